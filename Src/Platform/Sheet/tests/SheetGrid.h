// A sheet as lines of text for exact comparison in tests: one line per cell in row order
// ("B1 \"text\"" or "I1 8/3" for a number with its decimals, then the cell's own marks), then the
// merges and the page breaks.
#pragma once

#include "Workbook/SheetData.h"
#include "Workbook/SheetNames.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ksar::test
{

inline std::string CellLine(LONG row, LONG col, const CSheetCell& cell)
{
  std::string line = GetCellName(row, col).str() + " ";
  CString part;
  switch (cell.kind)
  {
  case ESheetCellKind::Number:
    part.Format("%.10g/%d", cell.dValue, cell.nDecimals);
    line += part.str();
    break;
  case ESheetCellKind::Text:
    line += "\"" + cell.strText.str() + "\"";
    break;
  case ESheetCellKind::Formula:
    line += "formula " + cell.strText.str();
    break;
  }
  const CSheetStyle& s = cell.style;
  if (s.bold.value_or(false))
    line += " b";
  if (s.italic.value_or(false))
    line += " i";
  if (s.emphasis.value_or(false))
    line += " e";
  if (s.colour)
  {
    part.Format(" #%02X%02X%02X", GetRValue(*s.colour), GetGValue(*s.colour), GetBValue(*s.colour));
    line += part.str();
  }
  if (s.hAlign == ESheetHAlign::Centre)
    line += " centre";
  if (s.hAlign == ESheetHAlign::Left)
    line += " left";
  if (s.vAlign == ESheetVAlign::Centre)
    line += " middle";
  if (s.size)
  {
    part.Format(" size%g", *s.size);
    line += part.str();
  }
  return line;
}

inline std::vector<std::string> SheetGrid(const CSheetData& sheet)
{
  std::vector<std::string> lines;
  for (const auto& [pos, cell] : sheet.GetCells())
    lines.push_back(CellLine(pos.first, pos.second, cell));
  std::vector<CSheetRange> merges = sheet.GetMerges();
  std::sort(merges.begin(), merges.end(),
            [](const CSheetRange& a, const CSheetRange& b)
            { return std::pair(a.nRow1, a.nCol1) < std::pair(b.nRow1, b.nCol1); });
  for (const CSheetRange& m : merges)
    lines.push_back("merge " + GetCellName(m.nRow1, m.nCol1).str() + ":" +
                    GetCellName(m.nRow2, m.nCol2).str());
  for (LONG b : sheet.GetPrint().breaks)
  {
    CString line;
    line.Format("break %d", b);
    lines.push_back(line.str());
  }
  return lines;
}

} // namespace ksar::test
