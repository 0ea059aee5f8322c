// The mark-up tokenizer, MarkupLiteral and the legacy colour palette.
#include "Markup/MarkupTokens.h"

#include "Markup/XLFormatText.h"

#include <array>
#include <string>

namespace
{

// Plain ASCII comparison: UTF-8 bytes and the '\0' that next() gives past the end are not digits.
bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}

// Reads up to maxDigits digits at i; -1 when there is none.
int ReadNumber(const std::string& s, std::size_t& i, std::size_t maxDigits)
{
  // i moves past the digits read. Digits beyond maxDigits stay in the input and become text:
  // "$#123" gives colour 12 and the text "3". The callers ask for three digits at most, so value
  // cannot overflow.
  int value = 0;
  std::size_t n = 0;
  while (i < s.size() && IsDigit(s[i]) && n < maxDigits)
  {
    value = value * 10 + (s[i++] - '0');
    ++n;
  }
  return n == 0 ? -1 : value;
}

// Byte length of the UTF-8 character at i (1 for a stray byte).
std::size_t CharAt(const std::string& s, std::size_t i)
{
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length, 0xEA for example 3 bytes. A character cut off by the end of
  // the string counts as 1, so substr and the index never pass the end.
  std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  return i + n <= s.size() ? n : 1;
}

// One pass over the string: Run copies the text up to each '$' and hands the index after it to
// Code, which returns where to go on. Run moves the tokens out, so an instance serves for one
// call.
class CTokenizer
{
public:
  explicit CTokenizer(const std::string& s) : m_s(s) {}

  std::vector<CMarkupToken> Run()
  {
    // "A$n$$5" gives Text "A", RowEnd and Text "$5". Code never returns less than the index it was
    // given, so each round gets past its '$' and the loop ends.
    std::size_t i = 0;
    while (i < m_s.size())
    {
      const std::size_t dollar = m_s.find('$', i);
      if (dollar == std::string::npos)
      {
        AddText(m_s.substr(i));
        break;
      }
      AddText(m_s.substr(i, dollar - i));
      i = Code(dollar + 1);
    }
    return std::move(m_tokens);
  }

private:
  void AddText(const std::string& text)
  {
    if (text.empty())
      return;
    // Joining matters to the writer, which looks for a "$f" number within one Text token; an
    // escaped character must not split the text there.
    if (!m_tokens.empty() && m_tokens.back().kind == EMarkup::Text)
      m_tokens.back().strText += text.c_str();
    else
      m_tokens.push_back({EMarkup::Text, CString(text), 0});
  }
  void Add(EMarkup kind, int value = 0) { m_tokens.push_back({kind, CString(), value}); }
  // The token keeps the source characters, '$' included, so that the cell shows what was typed;
  // reading goes on at to.
  std::size_t Malformed(std::size_t from, std::size_t to)
  {
    m_tokens.push_back({EMarkup::Malformed, CString(m_s.substr(from, to - from)), 0});
    return to;
  }

  // Reads the code after the '$' at p - 1; returns the index after it.
  std::size_t Code(std::size_t p)
  {
    const std::size_t start = p - 1;
    // A '$' at the very end has no code after it and is written as "$".
    if (p >= m_s.size())
      return Malformed(start, p);
    const char c = m_s[p];
    // Gives '\0' past the end, so the cases below can look ahead without a bounds test.
    const auto next = [&](std::size_t k) { return p + k < m_s.size() ? m_s[p + k] : '\0'; };
    switch (c)
    {
    case 'h':
      Add(EMarkup::RowStart);
      return p + 1;
    case 'n':
      Add(EMarkup::RowEnd);
      return p + 1;
    case 'r':
      Add(EMarkup::Right);
      return p + 1;
    case 'u':
      Add(EMarkup::Up);
      return p + 1;
    case 'l':
      Add(EMarkup::Left);
      return p + 1;
    case 'a':
      Add(EMarkup::Bold);
      return p + 1;
    case 'i':
      Add(EMarkup::Italic);
      return p + 1;
    case 'e':
    case 'j':
      Add(EMarkup::Emphasis);
      return p + 1;
    case 'c':
      // An 'o' right after "$c" always belongs to the code: "$cold" is Bold and the text "ld", not
      // a centred "old".
      Add(next(1) == 'o' ? EMarkup::Bold : EMarkup::Centre);
      return p + (next(1) == 'o' ? 2 : 1);
    case 't':
      // "$tb14" is a title size, but "$tb" without a digit is a Tab followed by the text "b".
      if (next(1) == 'b' && IsDigit(next(2)))
      {
        std::size_t i = p + 2;
        Add(EMarkup::TitleSize, ReadNumber(m_s, i, 2));
        return i;
      }
      Add(EMarkup::Tab);
      return p + 1;
    case 'm':
      if (next(1) == 'e')
      {
        std::size_t i = p + 2;
        // One digit only: "$me12" merges 1 cell and leaves "2" as text.
        const int n = ReadNumber(m_s, i, 1);
        if (n < 0)
          return Malformed(start, p + 2);
        Add(EMarkup::Merge, n);
        return i;
      }
      if (next(1) == '+')
      {
        std::size_t i = p + 2;
        if (i < m_s.size() && m_s[i] == ' ')
          ++i;
        // The optional 'd' is dropped only after a single digit with no space before it, which is
        // what i == p + 3 tests: "$m+3d" moves 3, while "$m+12d" moves 12 and writes "d".
        const int n = ReadNumber(m_s, i, 2);
        if (n < 0)
          return Malformed(start, p + 2);
        // The header prose writes "$m+3d" for a move of 3.
        if (i < m_s.size() && m_s[i] == 'd' && i == p + 3)
          ++i;
        Add(EMarkup::Move, n);
        return i;
      }
      break;
    case 'f':
      // Without its digit the code is not malformed: it falls to the literal case below and "$fx"
      // writes "fx". The same holds for "$#" and for an 'm', 's' or 'p' without its second
      // character.
      if (IsDigit(next(1)))
      {
        Add(EMarkup::Decimals, next(1) - '0');
        return p + 2;
      }
      break;
    case '#':
      if (IsDigit(next(1)))
      {
        std::size_t i = p + 1;
        Add(EMarkup::Colour, ReadNumber(m_s, i, 2));
        return i;
      }
      break;
    case 's':
      if (next(1) == '+')
      {
        std::size_t i = p + 2;
        const int n = ReadNumber(m_s, i, 3);
        if (n < 0)
          return Malformed(start, p + 2);
        Add(EMarkup::PageCheck, n);
        return i;
      }
      break;
    case 'p':
      if (next(1) == '[')
      {
        const std::size_t close = m_s.find(']', p + 2);
        // Without its "]" only the opening is text; the mark-up after it still counts.
        if (close == std::string::npos)
          return Malformed(start, p + 2);
        // The name runs to the first ']' and is taken as it stands; a '$' inside it starts no
        // code.
        m_tokens.push_back({EMarkup::Picture, CString(m_s.substr(p + 2, close - p - 2)), 0});
        return close + 1;
      }
      break;
    default:
      break;
    }
    // Any other character is text.
    const std::size_t n = CharAt(m_s, p);
    AddText(m_s.substr(p, n));
    return p + n;
  }

  // A reference, so the string must outlive the tokenizer; TokenizeMarkup creates and runs it
  // within one expression.
  const std::string& m_s;
  std::vector<CMarkupToken> m_tokens;
};

} // namespace

std::vector<CMarkupToken> TokenizeMarkup(const CString& text)
{
  return CTokenizer(text.str()).Run();
}

CString MarkupLiteral(const CString& text)
{
  // The tokenizer turns each "$$" back into "$", so "a$n" becomes "a$$n" and is written as "a$n"
  // instead of ending the row.
  CString out = text;
  out.Replace("$", "$$");
  return out;
}

COLORREF GetLegacyPaletteColour(int index)
{
  // clang-format off
  static constexpr std::array<std::uint32_t, 56> kPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
  };
  // clang-format on
  if (index < 1 || index > 56)
    return RGB(0, 0, 0);
  // The table holds red in the high byte, whereas COLORREF holds it in the low one, so the parts
  // are taken out and passed through RGB. Index 3 is 0xFF0000 and gives RGB(255, 0, 0).
  const std::uint32_t rgb = kPalette[static_cast<std::size_t>(index - 1)];
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
