// Cells for the formula tests: a number and a formula.
#pragma once

#include "Workbook/SheetData.h"

namespace ksar::test
{

inline CSheetCell NumberCell(double v)
{
  CSheetCell c;
  c.kind = ESheetCellKind::Number;
  c.dValue = v;
  return c;
}

inline CSheetCell FormulaCell(const char* text)
{
  CSheetCell c;
  c.kind = ESheetCellKind::Formula;
  c.strText = text;
  return c;
}

} // namespace ksar::test
