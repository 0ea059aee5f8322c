// The bounded reader of the analysis listings.
#include "Listing/ListingReader.h"

#include "Cp949.h"

#include <algorithm>
#include <fstream>

// Turns a listing's raw bytes into display lines in stages. Read loads a bounded block and passes
// it to Split, which cuts it at line ends, expands tabs while the text is still CP949 and then
// converts each line to UTF-8. Wrap takes such UTF-8 lines later and measures them in CP949 bytes,
// so its widths agree with the tab stops.
std::string CListingReader::ExpandTabs(const std::string& line)
{
  std::string out;
  out.reserve(line.size());
  for (const char ch : line)
  {
    // The output length so far is the column: after "ab" a tab adds 8 - 2 = 6 blanks, and at
    // column 8 it adds a full 8.
    if (ch == '\t')
      out.append(kTabStop - out.size() % kTabStop, ' ');
    else
      out += ch;
  }
  return out;
}

namespace
{
// Bytes of the UTF-8 character that starts with lead.
std::size_t CharBytes(unsigned char lead)
{
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

constexpr const char* kContinuation = "  ";
constexpr std::size_t kContinuationColumns = 2;
} // namespace

std::size_t CListingReader::Columns(const CString& line)
{
  return Cp949ByteCount(line.str());
}

std::vector<CString> CListingReader::Wrap(const std::vector<CString>& lines, std::size_t nColumns)
{
  std::vector<CString> out;
  out.reserve(lines.size());
  for (const CString& line : lines)
  {
    std::string rest = line.str();
    while (!rest.empty() && rest.back() == ' ')
      rest.pop_back();
    // A width of two or less would leave no room after the indent, so such lines are only trimmed.
    // Passing npos as the width also asks for trimming alone.
    if (nColumns <= kContinuationColumns || Cp949ByteCount(rest) <= nColumns)
    {
      out.emplace_back(rest);
      continue;
    }
    std::string piece;
    std::size_t used = 0;
    std::size_t room = nColumns;
    for (std::size_t i = 0; i < rest.size();)
    {
      // The clamp keeps an incomplete character at the end of the line from reaching past it.
      const std::size_t n = std::min(CharBytes(static_cast<unsigned char>(rest[i])), rest.size() - i);
      const std::string ch = rest.substr(i, n);
      const std::size_t w = n == 1 ? 1 : Cp949ByteCount(ch);
      // With nColumns 5, "abcdefgh" gives "abcde" and then "  fgh": the indent counts against the
      // room.
      if (used + w > room)
      {
        out.emplace_back(piece);
        piece = kContinuation;
        used = kContinuationColumns;
        room = nColumns;
      }
      piece += ch;
      used += w;
      i += n;
    }
    out.emplace_back(piece);
  }
  return out;
}

void CListingReader::Split(const std::string& bytes, CListingLines& lines)
{
  lines.arrLine.clear();
  lines.bCut = FALSE;
  std::size_t start = 0;
  while (start < bytes.size())
  {
    // Tested only while bytes remain, so a file of exactly kMaxLines lines is not marked as cut.
    if (lines.arrLine.size() >= kMaxLines)
    {
      lines.bCut = TRUE;
      return;
    }
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos)
      end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.arrLine.emplace_back(Cp949ToUtf8(ExpandTabs(line)));
    start = end + 1;
  }
}

BOOL CListingReader::Read(const CString& strPath, CListingLines& lines, CString& strError)
{
  lines = CListingLines();
  std::ifstream in(strPath.str(), std::ios::binary);
  if (!in)
  {
    strError = "파일을 열 수 없습니다.";
    return FALSE;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0 || !in)
  {
    strError = "파일을 읽을 수 없습니다.";
    return FALSE;
  }
  // One byte more than the bound is asked for, which tells a file of exactly kMaxBytes from a
  // longer one.
  std::string bytes(std::min<std::size_t>(static_cast<std::size_t>(size), kMaxBytes + 1), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad())
  {
    strError = "파일을 읽을 수 없습니다.";
    return FALSE;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  const BOOL bTooLarge = bytes.size() > kMaxBytes;
  if (bTooLarge)
  {
    // The last line may be cut by the bound: it is left out.
    bytes.resize(kMaxBytes);
    // Without any line end in the kept bytes, nothing is kept.
    bytes.erase(bytes.find_last_of('\n') == std::string::npos ? 0 : bytes.find_last_of('\n') + 1);
  }
  Split(bytes, lines);
  lines.bCut = lines.bCut || bTooLarge;
  return TRUE;
}
