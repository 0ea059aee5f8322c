// What the summary tests read of a written table: the verdict cells and their rows, and the side
// pile of the closed-form case that passes every check.
#pragma once

#include "ChapterCells.h"
#include "Support/SupportSection.h"

#include "Wall/KsarCalcSidePile.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace ksar::test
{

// A side pile of the closed-form case that passes every check.
inline CSidePileInput PassingPile()
{
  CSidePileInput in;
  SetH300(in.section);
  in.section.m_strName = "H-300x300x10x15";
  in.dCtc = 1.8;
  in.dLength = 15;
  in.arrWaleWeight = {0.094};
  in.dMomentPerM = 5.0;
  in.dShearPerM = 4.0;
  in.dLb = 3.0;
  in.dDisplace = 12;
  in.dDepthFinal = 15000;
  return in;
}

inline bool IsVerdictText(const CString& s)
{
  return s == "O.K" || s == "N.G" || s == "범위초과" || s == "검토 불가";
}

// The verdict cell of every row (the last verdict text of the row, so that a "범위초과" standing in
// an acting cell does not count): nRows rows in all, nPass of them "O.K", each in its verdict's
// colour, and no mark-up left.
inline void ExpectRows(const CChapterSheet& sheet, size_t nRows, size_t nPass)
{
  sheet.ExpectNoMarkup();
  std::map<LONG, std::pair<LONG, LONG>> verdicts; // row -> position of its verdict cell
  for (const auto& [pos, cell] : sheet.Sheet().GetCells())
    if (cell.kind != ESheetCellKind::Number && IsVerdictText(cell.strText))
      verdicts[pos.first] = pos;
  size_t nOk = 0;
  for (const auto& [row, pos] : verdicts)
  {
    const bool bOk = sheet.Sheet().GetCells().at(pos).strText == "O.K";
    nOk += bOk ? 1 : 0;
    EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(bOk ? 5 : 3)) << row;
  }
  EXPECT_EQ(verdicts.size(), nRows);
  EXPECT_EQ(nOk, nPass);
}

// The row of the first cell holding that text, -1 when none.
inline LONG RowOf(const CChapterSheet& sheet, const CString& text)
{
  const auto cells = sheet.Find(text);
  return cells.empty() ? -1 : cells.front().first;
}

// The verdict cell's text of a row ("" when the row has none); the verdict column is the one
// right of the safety factor, so a "범위초과" in the acting cell does not count.
inline CString VerdictInRow(const CChapterSheet& sheet, LONG nRow)
{
  CString strLast;
  for (const auto& [pos, cell] : sheet.Sheet().GetCells())
    if (pos.first == nRow && cell.kind != ESheetCellKind::Number && IsVerdictText(cell.strText))
      strLast = cell.strText;
  return strLast;
}

} // namespace ksar::test
