// Writing a text of the user or the model into a workbook cell: always a text, never a number,
// a formula or mark-up, whatever it starts with.
#pragma once

#include "Control/XLControl.h"
#include "Workbook/SheetNames.h"
#include "Workbook/SheetWorkbook.h"

#include "String.h"
#include "Types.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace bm
{
inline void SetSheetText(CXLControl& xl, LONG row, LONG col, const CString& text, int nCode = 0)
{
  if (text.IsEmpty())
    return;
  if (nCode)
    xl.SetXL(row, col, nCode, "'" + text, 0);
  else
    xl.SetXL(row, col, "'" + text, 0);
}

// A quantity as a number cell shown with three decimals.
inline void SetSheetQuantity(CXLControl& xl, LONG row, LONG col, double d)
{
  CString s;
  s.Format("%.3f", d);
  xl.SetXL(row, col, s, 0);
}
// A total as a live formula: the sum of the cells (row, column), runs of consecutive cells of
// one column written as ranges: "=SUM(D5:D7,D9,F5)". No cells: the quantity 0. Shown with the
// three decimals of the quantities it sums.
inline void SetSheetSum(CXLControl& xl, LONG row, LONG col, std::vector<std::pair<LONG, LONG>> cells)
{
  if (cells.empty())
    return SetSheetQuantity(xl, row, col, 0.0);
  std::sort(cells.begin(), cells.end(),
            [](const auto& a, const auto& b)
            { return a.second != b.second ? a.second < b.second : a.first < b.first; });
  CString s = "=SUM(";
  for (std::size_t i = 0; i < cells.size();)
  {
    std::size_t j = i;
    while (j + 1 < cells.size() && cells[j + 1].second == cells[i].second &&
           cells[j + 1].first == cells[j].first + 1)
      ++j;
    if (i > 0)
      s += ",";
    s += GetCellName(cells[i].first, cells[i].second);
    if (j > i)
      s += ":" + GetCellName(cells[j].first, cells[j].second);
    i = j + 1;
  }
  xl.SetXL(row, col, s + ")", 0);
  if (CSheetCell* pCell = xl.GetWorkbook() ? xl.GetWorkbook()->GetActiveSheet()->FindCell(row, col) : nullptr)
    pCell->nDecimals = 3;
}
} // namespace bm
