// What the summary tests read of a written table: the verdict cells and their rows, and the side
// pile of the closed-form case that passes every check.
#pragma once

#include "ChapterCells.h"
#include "Support/SupportSection.h"

#include "Wall/KsarCalcSidePile.h"

#include <gtest/gtest.h>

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
  return s == "O.K" || s == "N.G" || s == "범위초과";
}

// Each row's verdict is its check's: the cells "O.K", "N.G" and "범위초과" number the rows the
// table was opened with, in the verdict colours.
inline void ExpectRows(const CChapterSheet& sheet, size_t nRows, size_t nPass)
{
  sheet.ExpectNoMarkup();
  EXPECT_EQ(sheet.Find("O.K").size(), nPass);
  EXPECT_EQ(sheet.Find("N.G").size() + sheet.Find("범위초과").size(), nRows - nPass);
  for (const char* v : {"O.K", "N.G", "범위초과"})
    for (const auto& pos : sheet.Find(v))
      EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(CString(v) == "O.K" ? 5 : 3)) << v;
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
