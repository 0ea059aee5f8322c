// Lines, tokens and numbers of a deck; numbers are read with the Core's locale-free parser after
// their form has been checked, so that a value is either exactly what the text says or refused.
#include "Deck/DeckText.h"

#include "Cp949.h"
#include "Numbers.h"
#include "String.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace
{

// Values from this size on are written with an exponent in messages.
constexpr double kPlainNumberLimit = 1e9;

// The first of the code points the CP949 conversion gives to bytes that are not CP949.
constexpr std::uint32_t kRawByteBase = 0x10FF00;

bool IsBlank(char c)
{
  return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// A decimal number ([sign] digits [. digits] [e [sign] digits]) of at most 64 characters, as the
// parser reads it (out of range: an infinity).
bool ReadDecimal(std::string_view token, double& value);

} // namespace

// Each line is a view into bytes, so the caller's buffer must outlive the result. A final line
// without a line end still counts, while a line end at the very end adds no empty line: "A\r\nB\n"
// gives "A" and "B". Empty lines in between are kept, so index plus one is the line number.
std::vector<std::string_view> SplitDeckLines(std::string_view bytes)
{
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size())
  {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos)
      end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    // Only one CR is taken off; a CR anywhere else stays in the line.
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

// A run of separators counts as one, so no token is ever empty: with bCommas, "1,,2" gives "1" at
// offset 0 and "2" at offset 3. Without bCommas a comma is part of the token.
std::vector<CDeckToken> TokeniseDeckLine(std::string_view line, bool bCommas)
{
  std::vector<CDeckToken> tokens;
  std::size_t i = 0;
  while (i < line.size())
  {
    while (i < line.size() && (IsBlank(line[i]) || (bCommas && line[i] == ',')))
      ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i]) && !(bCommas && line[i] == ','))
      ++i;
    if (i > start)
      tokens.push_back({line.substr(start, i - start), start});
  }
  return tokens;
}

// Blanks inside the rest are kept, which suits free text that must not be split into tokens. An
// offset at or past the end gives an empty view.
std::string_view DeckRest(std::string_view line, std::size_t offset)
{
  if (offset >= line.size())
    return {};
  std::string_view rest = line.substr(offset);
  while (!rest.empty() && IsBlank(rest.front()))
    rest.remove_prefix(1);
  while (!rest.empty() && IsBlank(rest.back()))
    rest.remove_suffix(1);
  return rest;
}

// On false, value may still have changed: "1e999" has a valid form and leaves an infinity there.
bool ReadDeckNumber(std::string_view token, double& value)
{
  return ReadDecimal(token, value) && std::isfinite(value);
}

// Tells a non-finite value apart from plain bad text once a number has been refused: "1e999" and
// "-INF" answer true, "12" and "abc" false.
bool IsNonFiniteDeckNumber(std::string_view token)
{
  double value = 0;
  if (ReadDecimal(token, value))
    return !std::isfinite(value);
  if (!token.empty() && (token.front() == '+' || token.front() == '-'))
    token.remove_prefix(1);
  const CString word{std::string(token)};
  return word.CompareNoCase("nan") == 0 || word.CompareNoCase("inf") == 0 ||
         word.CompareNoCase("infinity") == 0;
}

namespace
{

bool ReadDecimal(std::string_view token, double& value)
{
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-'))
    ++i;
  std::size_t digits = 0;
  while (i < token.size() && IsDigit(token[i]))
    ++i, ++digits;
  if (i < token.size() && token[i] == '.')
  {
    ++i;
    while (i < token.size() && IsDigit(token[i]))
      ++i, ++digits;
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass but "." and "-"
  // do not.
  if (digits == 0)
    return false;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E'))
  {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
      ++i;
    std::size_t exponent = 0;
    while (i < token.size() && IsDigit(token[i]))
      ++i, ++exponent;
    if (exponent == 0)
      return false;
  }
  // Anything left over, as in "12kN", refuses the token before it is copied.
  if (i != token.size() || token.size() > 64)
    return false;
  const std::string text(token);
  char* end = nullptr;
  const double parsed = _tcstod(text.c_str(), &end);
  if (end != text.c_str() + text.size())
    return false;
  value = parsed;
  return true;
}

} // namespace

bool ReadDeckInteger(std::string_view token, int& value)
{
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-'))
    negative = token[i++] == '-';
  // Nine digits at most, leading zeros included, keep parsed within 999999999, so a 32-bit int
  // cannot overflow and no range check is needed in the loop.
  if (i == token.size() || token.size() - i > 9)
    return false;
  int parsed = 0;
  for (; i < token.size(); ++i)
  {
    if (!IsDigit(token[i]))
      return false;
    parsed = parsed * 10 + (token[i] - '0');
  }
  value = negative ? -parsed : parsed;
  return true;
}

std::string GetShownDeckText(std::string_view cp949)
{
  const std::string utf8 = Cp949ToUtf8(cp949);
  std::string shown;
  CString escape;
  for (std::size_t i = 0; i < utf8.size();)
  {
    std::uint32_t cp = 0;
    const std::size_t length = DecodeUtf8At(utf8, i, cp);
    if (length == 0 || (cp < 0x20 && cp != '\t') || cp == 0x7F || cp >= kRawByteBase)
    {
      // A failed decode must be tested first, since cp then holds no character. A code point from
      // kRawByteBase on maps back to its byte: 0x10FF80 is shown as \x80.
      const unsigned byte = length == 0          ? static_cast<unsigned char>(utf8[i])
                            : cp >= kRawByteBase ? cp - kRawByteBase
                                                 : cp;
      escape.Format("\\x%02X", byte);
      shown += escape.str();
    }
    else
      shown.append(utf8, i, length);
    // A failed decode has length 0, so one byte is skipped to keep the loop moving.
    i += length == 0 ? 1 : length;
  }
  return shown;
}

// With two decimals 1234.5 gives "1234.50", while 2500000000 gives "2.5e+09"; infinities and NaN
// also take the second form.
std::string GetShownDeckNumber(double value, int decimals)
{
  CString text;
  if (std::isfinite(value) && std::fabs(value) < kPlainNumberLimit)
    text.Format("%.*f", decimals, value);
  else
    text.Format("%.6g", value);
  return text.str();
}
