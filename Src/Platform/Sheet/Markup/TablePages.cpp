// Tables over page ends: moved whole to the next page, or continued there under a copy of their
// heading rows.
#include "Markup/TablePages.h"

#include "Markup/MarkupWriter.h"
#include "Workbook/SheetWorkbook.h"

#include <algorithm>

namespace
{
// The caption lines right above a table that go with it to the next page.
constexpr LONG kMostCaptionLines = 2;
// The body rows a table longer than a page starts with under its heading on the first page.
constexpr LONG kFewestBodyRows = 3;

// The table's heading rows: its bold rows, or more where a heading cell of its first row is merged
// down over further rows; never the whole table.
LONG HeadingRows(const CSheetData& sheet, const CMarkupTable& t)
{
  LONG nRows = t.nHeaderRows;
  for (const CSheetRange& m : sheet.GetMerges())
    if (m.nRow1 == t.nTop && m.nCol1 >= t.nCol1 && m.nCol2 <= t.nCol2)
      nRows = std::max(nRows, m.nRow2 - t.nTop + 1);
  return std::min(nRows, t.nEnd - t.nTop);
}
} // namespace

void OpenTableOnPage(CMarkupWriter& w, CSheetData& sheet, CMarkupState& s, const CSheetRange& block,
                     LONG nHeaderRows)
{
  s.table = CMarkupTable();
  if (!s.bAutoPage)
    return;
  const LONG nRows = block.nRow2 - block.nRow1 + 1;
  const LONG start = w.GetPageStart(s.nRow);
  const LONG left = w.GetPageRows() - (s.nRow - start);
  // A table that fits a page prints whole on one; a longer one starts where its heading and its
  // first rows fit.
  const LONG need = nRows <= w.GetPageRows() ? nRows : nHeaderRows + kFewestBodyRows;
  if (need > left && need <= w.GetPageRows())
  {
    LONG first = s.nRow;
    while (first > start && s.nRow - first < kMostCaptionLines && sheet.HasCellInRow(first - 1))
      --first;
    if (first > start)
      sheet.GetPrint().breaks.insert(first);
  }
  if (nHeaderRows > 0 && nRows > w.GetPageRows())
    s.table = {block.nRow1, block.nRow2, block.nCol1, block.nCol2, nHeaderRows};
}

void ContinueTableOnPage(CMarkupWriter& w, CSheetWorkbook& book, CSheetData& sheet, CMarkupState& s)
{
  CMarkupTable& t = s.table;
  if (t.nTop < 0 || !s.bAutoPage)
    return;
  const LONG row = s.nRow;
  if (row > t.nEnd)
  {
    t = CMarkupTable();
    return;
  }
  const LONG nHeading = HeadingRows(sheet, t);
  const LONG nHeadingEnd = t.nTop + nHeading - 1;
  if (nHeading <= 0 || row <= nHeadingEnd || w.GetPageStart(row) != row)
    return;
  // Rows merged together across the page's start go to the next page with the heading; a merge
  // that reaches into the heading cannot be split, and rows that would not fit under it stay.
  LONG first = row;
  for (bool bMoved = true; bMoved;)
  {
    bMoved = false;
    for (const CSheetRange& m : sheet.GetMerges())
      if (m.nRow1 < first && m.nRow2 >= first && m.nRow1 >= t.nTop)
      {
        if (m.nRow1 <= nHeadingEnd)
          return;
        first = m.nRow1;
        bMoved = true;
      }
  }
  if (row - first + nHeading >= w.GetPageRows())
    return;
  // Nothing of the body would stay on the page before: the whole table starts the new page.
  if (first - 1 <= nHeadingEnd)
  {
    if (t.nTop > w.GetPageStart(row - 1))
      sheet.GetPrint().breaks.insert(t.nTop);
    return;
  }
  sheet.InsertCopyOfRows(t.nTop, nHeading, first);
  book.MoveReferencesTo(sheet, {true, first, nHeading});
  auto& breaks = sheet.GetPrint().breaks;
  breaks.erase(row + nHeading);
  breaks.insert(first);
  // The part on the page before closes with the table's outline.
  sheet.AddBorder({{first - 1, t.nCol1, first - 1, t.nCol2},
                   ESheetEdge::Bottom,
                   CSheetBorder{ESheetBorderWeight::Medium}});
  s.nRow += nHeading;
  for (LONG& kept : s.rowStack)
    if (kept >= first)
      kept += nHeading;
  t.nEnd += nHeading;
}
