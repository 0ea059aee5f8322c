// The texts of DXF files as the canvas holds them.
#include "DxfTextCodes.h"

#include "Cp949.h"
#include "Model/Utf8Text.h"

#include <cctype>

namespace
{

// Turns raw DXF strings into plain UTF-8 text and checks such text for bytes that failed to
// decode. Both public decoders first run DecodePercent over the whole string, then walk its result
// for backslash codes, trying UnicodeEscape at each one. The TEXT decoder keeps other backslash
// codes as they are, while the MTEXT decoder also resolves or drops formatting. IsCleanDxfText
// changes nothing and stands apart from the decoding.
int HexValue(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// Decodes "\U+XXXX" at s[i] (i at the backslash); returns the length used, 0 when it is none.
std::size_t UnicodeEscape(const std::string& s, std::size_t i, std::string& out)
{
  if (i + 7 <= s.size() && (s[i + 1] == 'U' || s[i + 1] == 'u') && s[i + 2] == '+')
  {
    std::uint32_t cp = 0;
    for (std::size_t k = 3; k < 7; ++k)
    {
      // Nothing is appended until all four digits are read, so a bad digit returns 0 with out
      // untouched and the caller keeps the backslash as text.
      const int v = HexValue(s[i + k]);
      if (v < 0)
        return 0;
      cp = cp * 16 + static_cast<std::uint32_t>(v);
    }
    AppendUtf8(out, cp);
    return 7;
  }
  // \M+NXXXX: a double-byte character of code page N as two hex bytes.
  if (i + 8 <= s.size() && (s[i + 1] == 'M' || s[i + 1] == 'm') && s[i + 2] == '+')
  {
    int bytes[2];
    for (int k = 0; k < 2; ++k)
    {
      const int hi = HexValue(s[i + 4 + 2 * k]), lo = HexValue(s[i + 5 + 2 * k]);
      if (hi < 0 || lo < 0)
        return 0;
      // Two hex digits make one byte: "B0" gives 11 * 16 + 0 = 176.
      bytes[k] = hi * 16 + lo;
    }
    const std::string pair{static_cast<char>(bytes[0]), static_cast<char>(bytes[1])};
    out += Cp949ToUtf8(pair);
    return 8;
  }
  return 0;
}

std::string DecodePercent(const std::string& s)
{
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    // A "%%" at the very end has no code letter after it and is copied as it stands.
    if (s[i] == '%' && i + 2 < s.size() && s[i + 1] == '%')
    {
      // The cast matters because bytes of UTF-8 characters can be negative as char, which tolower
      // does not accept.
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i + 2])));
      if (c == 'c')
      {
        out += "\xC3\x98"; // Ø
        i += 2;
        continue;
      }
      if (c == 'd')
      {
        out += "\xC2\xB0"; // °
        i += 2;
        continue;
      }
      if (c == 'p')
      {
        out += "\xC2\xB1"; // ±
        i += 2;
        continue;
      }
      if (c == '%')
      {
        out += '%';
        i += 2;
        continue;
      }
      if (c == 'u' || c == 'o')
      {
        i += 2;
        continue;
      }
      // All three digits are required: "%%065" gives 0 * 100 + 6 * 10 + 5 = 65, the letter A. With
      // fewer, the percent signs stay in the text.
      if (std::isdigit(static_cast<unsigned char>(s[i + 2])) && i + 4 < s.size() &&
          std::isdigit(static_cast<unsigned char>(s[i + 3])) &&
          std::isdigit(static_cast<unsigned char>(s[i + 4])))
      {
        const int code = (s[i + 2] - '0') * 100 + (s[i + 3] - '0') * 10 + (s[i + 4] - '0');
        AppendUtf8(out, static_cast<std::uint32_t>(code));
        i += 4;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

} // namespace

CString DecodeDxfText(const CString& text)
{
  const std::string s = DecodePercent(text.str());
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    if (s[i] == '\\')
    {
      const std::size_t used = UnicodeEscape(s, i, out);
      if (used > 0)
      {
        // The loop's own ++i adds the last step, so a seven-character escape moves i by 6 here.
        i += used - 1;
        continue;
      }
    }
    out += s[i];
  }
  return CString(out);
}

CString DecodeDxfMText(const CString& text)
{
  const std::string s = DecodePercent(text.str());
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    const char c = s[i];
    // Only bare braces get here; an escaped "\{" is consumed as a pair in the switch below and
    // keeps its brace.
    if (c == '{' || c == '}')
      continue; // groups of formatting
    if (c != '\\' || i + 1 >= s.size())
    {
      out += c;
      continue;
    }
    // Must come before the switch, whose default case would keep the backslash of "\U+XXXX" and
    // leave the escape undecoded.
    const std::size_t used = UnicodeEscape(s, i, out);
    if (used > 0)
    {
      i += used - 1;
      continue;
    }
    const char code = s[i + 1];
    switch (code)
    {
    case 'P':
    case 'X':
      out += '\n';
      ++i;
      break;
    case '~':
      out += ' ';
      ++i;
      break;
    case '\\':
    case '{':
    case '}':
      out += code;
      ++i;
      break;
    case 'L':
    case 'l':
    case 'O':
    case 'o':
    case 'K':
    case 'k':
      ++i;
      break;
    case 'S':
    {
      // A stacked fraction "\Sa^b;" (or a/b, a#b) as "a/b".
      const std::size_t end = s.find(';', i + 2);
      // "\S1^2;" gives the body "1^2", written as "1/2". Without a ';' the rest of the text is the
      // body.
      std::string body = s.substr(i + 2, end == std::string::npos ? std::string::npos : end - i - 2);
      for (char& ch : body)
        if (ch == '^' || ch == '#')
          ch = '/';
      out += body;
      i = end == std::string::npos ? s.size() : end;
      break;
    }
    default:
    {
      // Codes with a value up to ';' (\A, \C, \c, \f, \F, \H, \p, \Q, \T, \W); anything else as it is.
      if (std::string_view("ACcfFHpQTW").find(code) != std::string_view::npos)
      {
        const std::size_t end = s.find(';', i + 2);
        // Stops on the ';', which ++i then passes: "\H2.5;abc" leaves "abc". With no ';' the rest
        // of the text is dropped.
        i = end == std::string::npos ? s.size() : end;
      }
      else
        out += c;
      break;
    }
    }
  }
  return CString(out);
}

bool IsCleanDxfText(const CString& text)
{
  const std::string& s = text.str();
  std::size_t pos = 0;
  while (pos < s.size())
  {
    const std::size_t start = pos;
    const std::uint32_t cp = NextCodePoint(s, pos);
    // U+FFFD may stand for a decoding failure or be a real character in the text; only the real
    // one is spelled by the three bytes EF BF BD.
    if (cp == 0xFFFD && !(pos - start == 3 && s.compare(start, 3, "\xEF\xBF\xBD") == 0))
      return false; // not UTF-8
    if (cp >= 0x10FF00 && cp <= 0x10FFFF)
      return false; // a byte the code page does not map
  }
  // Empty text also ends here, since the loop never runs.
  return true;
}
