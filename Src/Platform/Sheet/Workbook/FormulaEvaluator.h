// The cached results of the formulas a workbook holds: sums of ranges and cells and plain
// arithmetic over the cells of the same sheet. Other formulas, and formulas that refer to their own
// cell directly or through other formulas, get no result.
#pragma once

#include "SheetData.h"

#include <map>
#include <optional>

class CSheetFormulaEvaluator
{
public:
  explicit CSheetFormulaEvaluator(const CSheetData& sheet) : m_sheet(sheet) {}

  // The result of the formula cell at the position, or none.
  std::optional<double> Evaluate(LONG row, LONG col);
  // TRUE when the formula at the position takes part in a circular reference.
  BOOL IsCircular(LONG row, LONG col) const;

private:
  friend class CFormulaParser;
  enum class EState : std::uint8_t
  {
    Running = 0,
    Done = 1,
    Circular = 2
  };
  struct CResult
  {
    EState state = EState::Running;
    std::optional<double> value;
  };
  // The value a reference gives: a number, 0 for an empty cell, a formula's result; none for text
  // (with bInSum, text counts as nothing: 0) and for a formula without a result.
  std::optional<double> ValueOf(LONG row, LONG col, bool bInSum, bool& circular);

  const CSheetData& m_sheet;
  std::map<std::pair<LONG, LONG>, CResult> m_results;
  int m_nDepth = 0; // formulas being evaluated inside each other
};
