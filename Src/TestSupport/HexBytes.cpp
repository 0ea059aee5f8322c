// Parsing of the HexLines text of byte golden files.
#include "HexBytes.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace ksar::test
{

namespace
{

// The value 0 to 15 of a digit in either case, or -1 for any other character, which the callers
// turn into an error with the line number.
int HexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

[[noreturn]] void ThrowBadLine(int nLine, const std::string& line, const char* what)
{
  std::ostringstream message;
  // The classic locale keeps the line number free of the digit grouping a global locale might add.
  message.imbue(std::locale::classic());
  message << "hex line " << nLine << ": " << what << ": \"" << line << "\"";
  throw std::runtime_error(message.str());
}

} // namespace

Bytes BytesFromHexLines(const std::string& text)
{
  Bytes out;
  std::istringstream in(text);
  std::string line;
  int nLine = 0;
  while (std::getline(in, line))
  {
    // Counted before the skip of empty lines, so the number in an error is the line's place in the
    // text.
    ++nLine;
    if (line.empty())
      continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
      ThrowBadLine(nLine, line, "no offset");
    std::size_t offset = 0;
    for (std::size_t i = 0; i < colon; ++i)
    {
      const int d = HexDigit(line[i]);
      if (d < 0)
        ThrowBadLine(nLine, line, "offset is not hex");
      offset = offset * 16 + static_cast<std::size_t>(d);
    }
    // The offset proves that no line was lost, repeated or swapped: after one full line of 32
    // bytes the next must start at 000020. The colon test rejects a missing offset, which would
    // read as 0 and pass on the first line.
    if (colon == 0 || offset != out.size())
      ThrowBadLine(nLine, line, "offset does not follow the bytes before it");
    // Each byte takes three characters, a space and two digits. In "000000: 4b 53" the index goes
    // 7, 10, 13 and stops at the line's length; a trailing space or CR is an error.
    std::size_t i = colon + 1;
    while (i < line.size())
    {
      if (line[i] != ' ')
        ThrowBadLine(nLine, line, "bytes are not separated by one space");
      if (i + 2 >= line.size())
        ThrowBadLine(nLine, line, "incomplete byte");
      const int hi = HexDigit(line[i + 1]);
      const int lo = HexDigit(line[i + 2]);
      if (hi < 0 || lo < 0)
        ThrowBadLine(nLine, line, "byte is not hex");
      out.push_back(static_cast<BYTE>(hi * 16 + lo));
      i += 3;
    }
  }
  return out;
}

} // namespace ksar::test
