// The print set-up of the calculation workbook's sheets.
#include "Generator/ReportPageSetup.h"

#include "Control/XLControl.h"
#include "Workbook/SheetWorkbook.h"

#include <algorithm>

namespace
{
// The fewest lines the last page of a chapter holds, and how far up a break may move for it.
constexpr LONG kFewestLastLines = 3;
constexpr LONG kMostRowsMoved = 12;

bool HasContent(const CSheetData& sheet, LONG row)
{
  if (sheet.HasCellInRow(row))
    return true;
  for (const CSheetPicture& p : sheet.GetPictures())
    if (row >= p.nRow && row < p.nRow + std::max<LONG>(p.nRows, 1))
      return true;
  return false;
}

// Whether a table's borders run on from the row above into the row.
bool IsInsideTable(const CSheetData& sheet, LONG row)
{
  return std::any_of(sheet.GetBorders().begin(), sheet.GetBorders().end(),
                     [row](const CSheetBorderRecord& b)
                     { return b.range.nRow1 < row && b.range.nRow2 >= row; });
}

// Whether a page may start at the row: not inside a picture, a merge over several rows or a table.
bool CanStartPage(const CSheetData& sheet, LONG row)
{
  if (IsInsideTable(sheet, row))
    return false;
  for (const CSheetPicture& p : sheet.GetPictures())
    if (row > p.nRow && row < p.nRow + p.nRows)
      return false;
  for (const CSheetRange& m : sheet.GetMerges())
    if (row > m.nRow1 && row <= m.nRow2)
      return false;
  return true;
}

// A last page of one or two lines takes the lines before it along, from the empty row above them
// when there is one near, so that a chapter never ends with a line or two on a page of their own.
void KeepLastLinesTogether(CSheetData& sheet, LONG nLastRow)
{
  auto& breaks = sheet.GetPrint().breaks;
  if (breaks.empty())
    return;
  const LONG nStart = *breaks.rbegin();
  const LONG nPrevious = breaks.size() > 1 ? *std::next(breaks.rbegin()) : 0;
  // A last page that continues a table starts under the table's repeated heading: it stays.
  if (IsInsideTable(sheet, nStart))
    return;
  LONG nLines = 0;
  for (LONG r = nStart; r <= nLastRow; ++r)
    nLines += HasContent(sheet, r) ? 1 : 0;
  if (nLines == 0 || nLines >= kFewestLastLines)
    return;
  // The nearest start that gives the page its lines, then the start of their paragraph.
  LONG nNew = nStart;
  while (nNew > nPrevious + 1 && (nLines < kFewestLastLines || !CanStartPage(sheet, nNew)))
  {
    --nNew;
    nLines += HasContent(sheet, nNew) ? 1 : 0;
  }
  if (nLines < kFewestLastLines || !CanStartPage(sheet, nNew))
    return;
  for (LONG r = nNew; r > nPrevious + 1 && nStart - r < kMostRowsMoved; --r)
    if (!HasContent(sheet, r - 1) && CanStartPage(sheet, r))
    {
      nNew = r;
      break;
    }
  breaks.erase(nStart);
  breaks.insert(nNew);
}
} // namespace

void SetChapterPages(CXLControl& control, LONG nLastColumn, bool bOnePage)
{
  CSheetWorkbook* book = control.GetWorkbook();
  CSheetData* sheet = book ? book->GetActiveSheet() : nullptr;
  if (!sheet)
    return;
  CSheetPrintSetup& print = sheet->GetPrint();
  print.bPortrait = true;
  print.bFixedRowHeights = true;
  print.bFitWidth = true;
  print.bFitPage = bOnePage;
  const LONG nLastRow = std::max<LONG>(sheet->GetUsedRowEnd() - 1, 0);
  print.bHasPrintArea = true;
  print.printArea = {0, 0, nLastRow, nLastColumn};
  // A break past the last row would only print an empty page.
  print.breaks.erase(print.breaks.upper_bound(nLastRow), print.breaks.end());
  if (bOnePage)
    print.breaks.clear();
  else
    KeepLastLinesTogether(*sheet, nLastRow);
}
