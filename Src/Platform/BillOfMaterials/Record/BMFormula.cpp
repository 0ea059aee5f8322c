// The formula evaluator: a scanner that turns the text into numbers, operators and parentheses
// (unit words dropped), and a recursive-descent parser over them with bounded nesting.
#include "BMFormula.h"

#include "Numbers.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

// Evaluates a formula text to a double in two steps. The text is decoded from UTF-8 to code points
// and cut into a flat token list, where each token carries its 1-based character position. The
// parser then walks that list once, forward, and computes the value as it descends, without
// building a tree. An error in either step is thrown as a FormulaError with a finished message,
// which Evaluate turns into a false return. The parser refers to the token list, so the list must
// outlive it.
constexpr double kPi = 3.14159265358979323846;

enum class TokenKind : std::int32_t
{
  Number = 0,
  Plus = 1,
  Minus = 2,
  Times = 3,
  Divide = 4,
  Open = 5,
  Close = 6,
  Square = 7,
  Cube = 8,
};

struct Token
{
  TokenKind kind;
  // Set for Number tokens; the other kinds carry 0.
  double value;
  int position; // character position from 1
};

// Thrown inside the evaluator only; Evaluate turns it into its message.
struct FormulaError
{
  CString message;
};

// Must not return: Factor has no break after its Fail cases and reads t right after the null
// check.
[[noreturn]] void Fail(int position, const char* what)
{
  CString s;
  s.Format("%d번째 글자: %s", position, what);
  throw FormulaError{s};
}

// One code point of UTF-8 text at byte i (advanced past it); 0xFFFFFFFF for a byte that starts no
// valid sequence (one byte is consumed).
std::uint32_t NextCodePoint(const std::string& s, std::size_t& i)
{
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80)
  {
    ++i;
    return b0;
  }
  int extra = 0;
  std::uint32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0)
  {
    extra = 1;
    cp = b0 & 0x1F;
  }
  else if ((b0 & 0xF0) == 0xE0)
  {
    extra = 2;
    cp = b0 & 0x0F;
  }
  else if ((b0 & 0xF8) == 0xF0)
  {
    extra = 3;
    cp = b0 & 0x07;
  }
  else
  {
    ++i;
    return 0xFFFFFFFFu;
  }
  // The last continuation byte sits at i + extra, so a sequence cut off by the end of the text
  // counts as invalid instead of being read past the end.
  if (i + extra >= s.size())
  {
    ++i;
    return 0xFFFFFFFFu;
  }
  for (int k = 1; k <= extra; ++k)
  {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80)
    {
      // Steps over the lead byte alone, so the byte that broke the sequence is decoded afresh as a
      // possible character of its own.
      ++i;
      return 0xFFFFFFFFu;
    }
    // For π, bytes CF 80: 0xCF & 0x1F gives 0x0F, and (0x0F << 6) | 0x00 gives 0x3C0.
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

struct CodePoint
{
  std::uint32_t cp;
  // Half-open byte range in the source text, so Scan can cut out numbers and words while it counts
  // in characters.
  std::size_t byteStart;
  std::size_t byteEnd;
};

bool IsBlank(std::uint32_t cp)
{
  return cp == ' ' || cp == '\t' || cp == '\r' || cp == '\n' || cp == 0x3000;
}
bool IsDigit(std::uint32_t cp)
{
  return cp >= '0' && cp <= '9';
}
bool IsAsciiLetter(std::uint32_t cp)
{
  return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
}

// Code points with a meaning of their own; every other non-ASCII code point belongs to a word.
bool IsSymbol(std::uint32_t cp)
{
  switch (cp)
  {
  case 0x2212: // −
  case 0x00D7: // ×
  case 0x00F7: // ÷
  case 0xFF08: // （
  case 0xFF09: // ）
  case 0xFF0C: // ，
  case 0x03C0: // π
  case 0x00B2: // ²
  case 0x00B3: // ³
    return true;
  default:
    return false;
  }
}

bool IsWordPart(std::uint32_t cp)
{
  // The invalid mark 0xFFFFFFFF is above 0x80 too; without its exclusion a broken byte would
  // vanish as a unit word instead of raising an error.
  return IsAsciiLetter(cp) || (cp >= 0x80 && cp != 0xFFFFFFFFu && !IsSymbol(cp) && !IsBlank(cp));
}

std::vector<Token> Scan(const std::string& text)
{
  std::vector<CodePoint> cps;
  for (std::size_t i = 0; i < text.size();)
  {
    const std::size_t start = i;
    const std::uint32_t cp = NextCodePoint(text, i);
    cps.push_back({cp, start, i});
    // Tested inside the loop, so decoding stops at the first character over the limit.
    if (static_cast<int>(cps.size()) > CBMFormula::kMaxCharacters)
    {
      CString s;
      s.Format("수식이 너무 깁니다(%d자 초과).", CBMFormula::kMaxCharacters);
      throw FormulaError{s};
    }
  }
  std::vector<Token> tokens;
  const std::size_t n = cps.size();
  auto push = [&](TokenKind kind, std::size_t at, double value = 0.0) {
    tokens.push_back({kind, value, static_cast<int>(at) + 1});
  };
  for (std::size_t k = 0; k < n;)
  {
    const std::uint32_t cp = cps[k].cp;
    // A comma separates like a blank and does not join digit groups: "1,500" gives the two numbers
    // 1 and 500, which the parser rejects.
    if (IsBlank(cp) || cp == ',' || cp == 0xFF0C)
    {
      ++k;
      continue;
    }
    // A dot opens a number when a digit follows, as in ".5"; a lone dot falls through to the
    // unusable-character error. A trailing dot, as in "2.", stays part of its number.
    if (IsDigit(cp) || (cp == '.' && k + 1 < n && IsDigit(cps[k + 1].cp)))
    {
      const std::size_t first = k;
      while (k < n && IsDigit(cps[k].cp))
        ++k;
      if (k < n && cps[k].cp == '.')
      {
        ++k;
        while (k < n && IsDigit(cps[k].cp))
          ++k;
      }
      const std::string digits = text.substr(cps[first].byteStart, cps[k - 1].byteEnd - cps[first].byteStart);
      push(TokenKind::Number, first, _tcstod(digits.c_str(), nullptr));
      continue;
    }
    switch (cp)
    {
    case '+':
      push(TokenKind::Plus, k);
      ++k;
      continue;
    case '-':
    case 0x2212:
      push(TokenKind::Minus, k);
      ++k;
      continue;
    case '*':
    case 0x00D7:
      push(TokenKind::Times, k);
      ++k;
      continue;
    case '/':
    case 0x00F7:
      push(TokenKind::Divide, k);
      ++k;
      continue;
    case '(':
    case 0xFF08:
      push(TokenKind::Open, k);
      ++k;
      continue;
    case ')':
    case 0xFF09:
      push(TokenKind::Close, k);
      ++k;
      continue;
    case 0x03C0:
      push(TokenKind::Number, k, kPi);
      ++k;
      continue;
    case 0x00B2:
      push(TokenKind::Square, k);
      ++k;
      continue;
    case 0x00B3:
      push(TokenKind::Cube, k);
      ++k;
      continue;
    default:
      break;
    }
    if (!IsWordPart(cp))
      Fail(static_cast<int>(k) + 1, "수식에 쓸 수 없는 문자입니다.");
    // The whole run is taken as one word, so the x in "EAx" is dropped with its unit and does not
    // multiply.
    const std::size_t first = k;
    while (k < n && IsWordPart(cps[k].cp))
      ++k;
    const std::string word = text.substr(cps[first].byteStart, cps[k - 1].byteEnd - cps[first].byteStart);
    if (word == "PI" || word == "pi" || word == "Pi")
    {
      push(TokenKind::Number, first, kPi);
      continue;
    }
    if (word != "x" && word != "X")
      continue; // a unit or a counting word
    const bool bBlankBefore = first > 0 && IsBlank(cps[first - 1].cp);
    const bool bBlankAfter = k < n && IsBlank(cps[k].cp);
    bool bBetweenValues = false;
    // Covers "2x3" and "(1+1)x(2+1)", where no blanks surround the x. Both neighbours must exist,
    // so an x at the start or end of the text never multiplies.
    if (first > 0 && k < n)
    {
      const std::uint32_t before = cps[first - 1].cp;
      const std::uint32_t after = cps[k].cp;
      const bool bValueBefore = IsDigit(before) || before == '.' || before == ')' || before == 0xFF09 ||
                                before == 0x00B2 || before == 0x00B3 || before == 0x03C0;
      const bool bValueAfter =
          IsDigit(after) || after == '.' || after == '(' || after == 0xFF08 || after == 0x03C0;
      bBetweenValues = bValueBefore && bValueAfter;
    }
    // An x that passes neither test is dropped like a unit. "2x 3" has a blank on one side only,
    // so 2 and 3 end up side by side and the parser reports a missing operator.
    if ((bBlankBefore && bBlankAfter) || bBetweenValues)
      push(TokenKind::Times, first);
  }
  return tokens;
}

// Serves one run: m_at moves forward only, and after a failure the depth is not restored.
// Expression calls Term, Term calls Factor, and Factor calls Expression again for a parenthesis,
// which gives the precedence.
class Parser
{
public:
  Parser(const std::vector<Token>& tokens, int endPosition) : m_tokens(tokens), m_end(endPosition) {}

  double Run()
  {
    if (m_tokens.empty())
      throw FormulaError{CString("수식이 비어 있습니다.")};
    const double v = Expression();
    // Expression stops at the first token it cannot use, so anything left is an error: "2 3" stops
    // at the 3, "2 + 3)" at the parenthesis.
    if (m_at < m_tokens.size())
    {
      const Token& t = m_tokens[m_at];
      if (t.kind == TokenKind::Close)
        Fail(t.position, "여는 괄호가 없는 닫는 괄호입니다.");
      Fail(t.position, "값 사이에 연산자가 없습니다.");
    }
    return v;
  }

private:
  const Token* Peek() const { return m_at < m_tokens.size() ? &m_tokens[m_at] : nullptr; }
  int Position() const { return m_at < m_tokens.size() ? m_tokens[m_at].position : m_end; }

  // Applied after each operation rather than once at the end, so the message points at the
  // operator or power sign where the value overflowed.
  static double Checked(double v, int position)
  {
    if (!std::isfinite(v))
      Fail(position, "값이 유한하지 않습니다.");
    return v;
  }

  // The leading sign covers the whole first term, powers included: "-2²" is -(2²) = -4. Signs are
  // not accepted after another operator, so "3 * -2" fails while "3 * (-2)" gives -6.
  double Expression()
  {
    double sign = 1.0;
    if (const Token* t = Peek(); t && (t->kind == TokenKind::Plus || t->kind == TokenKind::Minus))
    {
      sign = t->kind == TokenKind::Minus ? -1.0 : 1.0;
      ++m_at;
    }
    double v = sign * Term();
    while (const Token* t = Peek())
    {
      if (t->kind != TokenKind::Plus && t->kind != TokenKind::Minus)
        break;
      const bool bMinus = t->kind == TokenKind::Minus;
      const int at = t->position;
      ++m_at;
      const double r = Term();
      v = Checked(bMinus ? v - r : v + r, at);
    }
    return v;
  }

  double Term()
  {
    double v = Factor();
    while (const Token* t = Peek())
    {
      if (t->kind != TokenKind::Times && t->kind != TokenKind::Divide)
        break;
      const bool bDivide = t->kind == TokenKind::Divide;
      const int at = t->position;
      ++m_at;
      const double r = Factor();
      // Comes before the division so that a zero divisor gets its own message, not the one for
      // non-finite values.
      if (bDivide && r == 0.0)
        Fail(at, "0으로 나눌 수 없습니다.");
      v = Checked(bDivide ? v / r : v * r, at);
    }
    return v;
  }

  double Factor()
  {
    const Token* t = Peek();
    if (!t)
      Fail(m_end, "연산자 뒤에 값이 없습니다.");
    double v = 0.0;
    switch (t->kind)
    {
    case TokenKind::Number:
      v = t->value;
      ++m_at;
      break;
    case TokenKind::Open:
    {
      const int open = t->position;
      // Bounds the recursion, since each open parenthesis adds a round of Expression, Term and
      // Factor to the stack.
      if (++m_depth > CBMFormula::kMaxDepth)
        Fail(open, "괄호가 너무 깊게 겹쳐 있습니다.");
      ++m_at;
      v = Expression();
      const Token* c = Peek();
      // If another token stands where the parenthesis should close, the error names that token; if
      // the text has run out, it names the opening parenthesis.
      if (!c || c->kind != TokenKind::Close)
      {
        if (c && c->kind != TokenKind::Close)
          Fail(c->position, "값 사이에 연산자가 없습니다.");
        Fail(open, "닫는 괄호가 없습니다.");
      }
      ++m_at;
      // Counts nesting, not parentheses in total, so "(1) + (2)" never goes deeper than 1.
      --m_depth;
      break;
    }
    case TokenKind::Close:
      Fail(t->position, "괄호 안에 값이 없습니다.");
    case TokenKind::Square:
    case TokenKind::Cube:
      Fail(t->position, "제곱 앞에 값이 없습니다.");
    default:
      Fail(t->position, "연산자가 연속되었습니다.");
    }
    // Powers bind to the value just read, a number or a parenthesis, and apply in turn: "2²³"
    // gives 4, then 64.
    while (const Token* p = Peek())
    {
      if (p->kind == TokenKind::Square)
        v = Checked(v * v, p->position);
      else if (p->kind == TokenKind::Cube)
        v = Checked(v * v * v, p->position);
      else
        break;
      ++m_at;
    }
    return v;
  }

  const std::vector<Token>& m_tokens;
  int m_end;
  std::size_t m_at = 0;
  int m_depth = 0;
};

} // namespace

// On failure dValue keeps the caller's value; on success strError is emptied, so an old message
// does not linger.
bool CBMFormula::Evaluate(const CString& strFormula, double& dValue, CString& strError)
{
  try
  {
    const std::string text(strFormula.GetString());
    const std::vector<Token> tokens = Scan(text);
    // Counted over the whole text because dropped units and trailing blanks leave no token to mark
    // the end. "2 +" has 3 characters, so the missing value is reported at 4.
    int nCharacters = 0;
    for (std::size_t i = 0; i < text.size(); ++nCharacters)
      NextCodePoint(text, i);
    Parser parser(tokens, nCharacters + 1);
    const double v = parser.Run();
    // A lone number passes through no operation and so through no Checked call; a literal too
    // large for a double is caught here.
    if (!std::isfinite(v))
      Fail(nCharacters + 1, "값이 유한하지 않습니다.");
    dValue = v;
    strError.Empty();
    return true;
  }
  catch (const FormulaError& e)
  {
    strError = e.message;
    return false;
  }
}
