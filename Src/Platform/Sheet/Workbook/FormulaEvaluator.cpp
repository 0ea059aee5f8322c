// A small recursive-descent evaluator: expression = term {(+|-) term}; term = factor {(*|/) factor};
// factor = [+|-] (number | cell | SUM(list) | "(" expression ")"); list = (range | expression) {, ...}.
#include "FormulaEvaluator.h"

#include "Numbers.h"
#include "Workbook/SheetNames.h"

#include <cctype>
#include <cmath>
#include <string>

namespace
{
// A SUM over more cells than this gets no result rather than a long walk over empty cells.
constexpr LONGLONG kMaxSumCells = 1'000'000;
// Formulas nested deeper than this (a chain of references) get no result rather than a deep stack.
constexpr int kMaxDepth = 2000;
} // namespace

// Parses and computes in one pass over the text after the '='. Two kinds of failure stay apart: a
// syntax error clears m_bOk, which stops the loops, while a missing value (text cell, division by
// zero) is an empty optional that travels up as parsing goes on. References go back to the
// evaluator, which may start another parser for the cell they name. The text is held by reference
// and must outlive the parser.
class CFormulaParser
{
public:
  CFormulaParser(CSheetFormulaEvaluator& e, const std::string& s) : m_e(e), m_s(s) {}

  // The value of the whole text, or none; circular is set when a reference loops back.
  std::optional<double> Run(bool& circular)
  {
    std::optional<double> v = Expression();
    // Copied before the checks, so a loop is reported even though the formula then yields no
    // value.
    circular = m_bCircular;
    Blanks();
    // Text left over after a complete expression, as in "1 2", is an error too, and an overflow to
    // infinity gives no result.
    if (!m_bOk || m_i != m_s.size() || !v || !std::isfinite(*v))
      return std::nullopt;
    return v;
  }

private:
  void Blanks()
  {
    while (m_i < m_s.size() && m_s[m_i] == ' ')
      ++m_i;
  }
  bool Take(char c)
  {
    Blanks();
    if (m_i < m_s.size() && m_s[m_i] == c)
    {
      ++m_i;
      return true;
    }
    return false;
  }
  std::optional<double> Fail()
  {
    m_bOk = false;
    return std::nullopt;
  }

  std::optional<double> Expression()
  {
    std::optional<double> v = Term();
    while (m_bOk)
    {
      if (Take('+'))
      {
        const auto t = Term();
        // Parsing continues after an operand without a value, so later syntax errors and circular
        // references are still found.
        v = v && t ? std::optional(*v + *t) : std::nullopt;
      }
      else if (Take('-'))
      {
        const auto t = Term();
        v = v && t ? std::optional(*v - *t) : std::nullopt;
      }
      else
        break;
    }
    return v;
  }
  std::optional<double> Term()
  {
    std::optional<double> v = Factor();
    while (m_bOk)
    {
      if (Take('*'))
      {
        const auto f = Factor();
        v = v && f ? std::optional(*v * *f) : std::nullopt;
      }
      else if (Take('/'))
      {
        const auto f = Factor();
        // A zero divisor is tested here and gives no value instead of an infinity.
        v = v && f && *f != 0.0 ? std::optional(*v / *f) : std::nullopt;
      }
      else
        break;
    }
    return v;
  }
  // A cell name at the cursor ("D6", "$D$6"); false leaves the cursor.
  bool Cell(LONG& row, LONG& col)
  {
    Blanks();
    std::size_t j = m_i;
    while (j < m_s.size() && (std::isalnum(static_cast<unsigned char>(m_s[j])) || m_s[j] == '$'))
      ++j;
    // The run of letters, digits and '$' is taken whole or not at all; the cursor moves only once
    // ParseCellName accepts it.
    if (j == m_i || !ParseCellName(CString(m_s.substr(m_i, j - m_i)), row, col))
      return false;
    m_i = j;
    return true;
  }
  std::optional<double> Factor()
  {
    if (Take('-'))
    {
      // The sign applies to one factor, so "-2*3" is (-2)*3 and "2*-3" parses as well.
      const auto f = Factor();
      return f ? std::optional(-*f) : std::nullopt;
    }
    if (Take('+'))
      return Factor();
    if (Take('('))
    {
      const auto v = Expression();
      return Take(')') ? v : Fail();
    }
    Blanks();
    if (m_i < m_s.size() && (std::isdigit(static_cast<unsigned char>(m_s[m_i])) || m_s[m_i] == '.'))
    {
      char* end = nullptr;
      const double v = _tcstod(m_s.c_str() + m_i, &end);
      m_i = static_cast<std::size_t>(end - m_s.c_str());
      return v;
    }
    // Tested before Cell, whose scan would take the letters of the function name as a cell name.
    if (m_s.compare(m_i, 4, "SUM(") == 0 || m_s.compare(m_i, 4, "sum(") == 0)
    {
      m_i += 4;
      return Sum();
    }
    LONG row = 0, col = 0;
    if (Cell(row, col))
      return Reference(row, col, false);
    return Fail();
  }
  std::optional<double> Reference(LONG row, LONG col, bool inSum)
  {
    bool circular = false;
    const auto v = m_e.ValueOf(row, col, inSum, circular);
    // Once set, the flag stays set for the rest of the formula, whatever later references give.
    m_bCircular = m_bCircular || circular;
    return v;
  }
  std::optional<double> Sum()
  {
    std::optional<double> total = 0.0;
    do
    {
      // Cell consumes a name before the ':' is known to follow. For "A1+1" the cursor returns to
      // this mark and the whole argument is read as an expression.
      const std::size_t mark = m_i;
      LONG r1 = 0, c1 = 0, r2 = 0, c2 = 0;
      if (Cell(r1, c1) && Take(':'))
      {
        if (!Cell(r2, c2))
          return Fail();
        if (r2 < r1)
          std::swap(r1, r2);
        if (c2 < c1)
          std::swap(c1, c2);
        // The product is computed in 64 bits because a full sheet has 1048576 * 16384 cells. A
        // whole column, 1048576 cells, is already over the limit; the empty total skips the walk
        // below, but the remaining arguments are still parsed.
        if (static_cast<LONGLONG>(r2 - r1 + 1) * (c2 - c1 + 1) > kMaxSumCells)
          total = std::nullopt;
        for (LONG r = r1; total && r <= r2; ++r)
          for (LONG c = c1; total && c <= c2; ++c)
          {
            const auto v = Reference(r, c, true);
            total = v ? std::optional(*total + *v) : std::nullopt;
          }
      }
      else
      {
        m_i = mark;
        const auto v = Expression();
        total = total && v ? std::optional(*total + *v) : std::nullopt;
      }
    } while (m_bOk && Take(','));
    return Take(')') ? total : Fail();
  }

  CSheetFormulaEvaluator& m_e;
  const std::string& m_s;
  std::size_t m_i = 0;
  bool m_bOk = true;
  bool m_bCircular = false;
};

std::optional<double> CSheetFormulaEvaluator::ValueOf(LONG row, LONG col, bool bInSum, bool& circular)
{
  const CSheetCell* cell = m_sheet.FindCell(row, col);
  if (cell == nullptr)
    return 0.0;
  switch (cell->kind)
  {
  case ESheetCellKind::Number:
    return cell->dValue;
  case ESheetCellKind::Text:
    if (cell->strText.IsEmpty() || bInSum)
      return 0.0;
    return std::nullopt;
  case ESheetCellKind::Formula:
  {
    // A formula still Running is one whose evaluation led here, so the reference closes a loop.
    // This must be checked before Evaluate, which returns none for such a cell without telling
    // why.
    const auto it = m_results.find({row, col});
    if (it != m_results.end() && it->second.state == EState::Running)
    {
      circular = true;
      return std::nullopt;
    }
    const auto v = Evaluate(row, col);
    // Passes the mark outwards: with A1 "=B1" and B1 "=A1", evaluating A1 finds A1 Running from
    // inside B1, marks B1 Circular, and this line then makes A1 Circular.
    circular = circular || IsCircular(row, col);
    return v;
  }
  }
  return std::nullopt;
}

// Each formula is computed once and its result kept for the evaluator's lifetime, so later changes
// to the sheet do not show in results already cached.
std::optional<double> CSheetFormulaEvaluator::Evaluate(LONG row, LONG col)
{
  const auto found = m_results.find({row, col});
  if (found != m_results.end())
    return found->second.state == EState::Done ? found->second.value : std::nullopt;
  const CSheetCell* cell = m_sheet.FindCell(row, col);
  // A cell refused for depth is not entered in m_results, so a later call at a smaller depth can
  // still compute it.
  if (cell == nullptr || cell->kind != ESheetCellKind::Formula || m_nDepth >= kMaxDepth)
    return std::nullopt;
  // The Running entry has to exist before the parser starts; without it a loop would recurse until
  // the depth limit instead of being recognised.
  m_results[{row, col}] = CResult{};
  // Drops the leading '='. The copy is a named local because the parser keeps only a reference to
  // it.
  const std::string text = cell->strText.str().substr(1);
  bool circular = false;
  ++m_nDepth;
  const std::optional<double> v = CFormulaParser(*this, text).Run(circular);
  --m_nDepth;
  CResult& r = m_results[{row, col}];
  r.state = circular ? EState::Circular : EState::Done;
  r.value = circular ? std::nullopt : v;
  return r.value;
}

// Answers from the cache alone: FALSE for a formula that Evaluate has not reached yet.
BOOL CSheetFormulaEvaluator::IsCircular(LONG row, LONG col) const
{
  const auto it = m_results.find({row, col});
  return it != m_results.end() && it->second.state == EState::Circular ? TRUE : FALSE;
}
