// The workbook printers of the quantity output: basis sheets, summary sheets and the cover, laid
// out by code in the columns of the report's preview grids, on A4 pages of 50 rows.
#include "Base/QnBaseBMStd.h"

#include "Excel/SheetText.h"
#include "Record/BMString.h"

#include "Control/XLControl.h"
#include "Workbook/SheetWorkbook.h"

#include "Arrays.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr const char* kFont = "돋움";
constexpr double kTextSize = 9.0;
constexpr double kTitleSize = 12.0;
constexpr double kCoverSize = 24.0;
constexpr LONG kPage = CQnBaseBMStd::kExcelPageRows;
constexpr COLORREF kHeadingFill = RGB(228, 236, 250);
constexpr COLORREF kSubtotalFill = RGB(240, 240, 240);
constexpr COLORREF kTotalFill = RGB(222, 222, 222);
constexpr COLORREF kHeadFill = RGB(242, 242, 242);

// Activates the sheet; FALSE when the workbook has none of that name.
bool Activate(CXLControl* pXL, const CString& strSheet)
{
  return pXL && pXL->GetWorkbook() && pXL->SetActiveSheet(strSheet);
}

void Fill(CXLControl& xl, LONG row, LONG col1, LONG col2, COLORREF colour)
{
  CSheetStyle style;
  style.fill = colour;
  xl.GetWorkbook()->GetActiveSheet()->AddStyle({row, col1, row, col2}, style);
}

// A4 portrait fitted to the width, a page break at every page start up to the last row.
void SetPages(CXLControl& xl, LONG nLastRow)
{
  CSheetPrintSetup& print = xl.GetWorkbook()->GetActiveSheet()->GetPrint();
  print.bPortrait = true;
  print.bFitWidth = true;
  print.nPageRows = kPage;
  for (LONG r = kPage; r <= nLastRow; r += kPage)
    print.breaks.insert(r);
}

void HeadRow(CXLControl& xl, LONG row, const char* const* titles, int nCols)
{
  for (int c = 0; c < nCols; ++c)
    xl.SetXL(row, c, 6, titles[c], 0);
  Fill(xl, row, 0, nCols - 1, kHeadFill);
  xl.SetFonts(row, 0, row, nCols - 1, kTextSize, kFont, 1, 1);
}

bool AllZero(const CBMSumString& row)
{
  for (INT_PTR q = 0; q < row.m_dArrQuantity.GetSize(); ++q)
    if (row.m_dArrQuantity[q] != 0.0)
      return false;
  return true;
}

// The number of lines of the work item that starts at line i (a heading stands alone).
INT_PTR WorkItemLength(const CBMStringList& list, INT_PTR i)
{
  const CBMString& first = *list.GetAt(i);
  if (first.m_nKind == CBMString::Kind::Heading)
    return 1;
  INT_PTR n = 1;
  while (i + n < list.GetSize() && list.GetAt(i + n)->m_nKind != CBMString::Kind::Heading &&
         list.GetAt(i + n)->m_nCode == first.m_nCode)
    ++n;
  return n;
}
// The quantity cells of the lines a subtotal or total sums (lines not written are left out).
std::vector<std::pair<LONG, LONG>> SummedCells(const CBMString& line, const std::vector<LONG>& lineRows,
                                               LONG col)
{
  std::vector<std::pair<LONG, LONG>> cells;
  for (INT_PTR k : line.m_summedLines)
    if (k >= 0 && static_cast<std::size_t>(k) < lineRows.size() && lineRows[static_cast<std::size_t>(k)] >= 0)
      cells.emplace_back(lineRows[static_cast<std::size_t>(k)], col);
  return cells;
}
} // namespace

BOOL CQnBaseBMStd::CheckStandardFont(CXLControl* pXL, int, const CString& strFont, double dSize, int)
{
  if (!pXL || !pXL->GetWorkbook())
    return FALSE;
  CSheetWorkbook& book = *pXL->GetWorkbook();
  for (int i = 0; i < book.GetSheetCount(); ++i)
  {
    CSheetStyle& style = book.GetSheet(i)->GetDefaultStyle();
    style.font = strFont;
    style.size = dSize;
  }
  return TRUE;
}

void CQnBaseBMStd::PrintBMListToExcel(const CString& strSheet, const CBMStringList* pList,
                                      const CBMSumStringList* pSum, LONG, LONG, const CString& strProject,
                                      const CString& strSite, BOOL bFigure)
{
  if (!pList || !Activate(m_pXL, strSheet))
    return;
  CXLControl& xl = *m_pXL;
  constexpr int nCols = 6;
  xl.SetCellWidth(0, 0, m_dColWidthBig);
  xl.SetCellWidth(1, 1, m_dColWidthMid);
  xl.SetCellWidth(2, 2, m_dColWidthBig * 2.0);
  xl.SetCellWidth(3, 5, m_dColWidthSmall);
  LONG row = bFigure ? kPage : 0;
  bm::SetSheetText(xl, row, 0, strProject);
  xl.SetFonts(row, 0, row, nCols - 1, kTitleSize, kFont, 1, 1);
  ++row;
  // A site's sheet is named "<site> - <part>", its site name possibly changed by the sheet-name
  // rules: the title shows the site's own name with the part.
  const int nDash = strSheet.Find(" - ");
  const CString strPart = nDash >= 0 ? strSheet.Mid(nDash + 3) : strSheet;
  bm::SetSheetText(xl, row, 0, strSite.IsEmpty() ? strSheet : strSite + " - " + strPart);
  xl.SetFonts(row, 0, row, nCols - 1, kTitleSize, kFont, 1, 1);
  row += 2;
  const LONG nTextFirst = row;
  if (pSum && pSum->GetSize() > 0)
  {
    static const char* const kSumTitles[] = {"공 종", "규 격", "단 위", "수 량"};
    HeadRow(xl, row, kSumTitles, 4);
    const LONG nTableFirst = row++;
    for (INT_PTR i = 0; i < pSum->GetSize(); ++i)
    {
      const CBMSumString& sum = *pSum->GetAt(i);
      if (sum.IsBlank() || (m_bRemoveEmptyRowExcel && AllZero(sum)))
        continue;
      CString strItem = sum.m_strBigClass;
      if (!sum.m_strMidClass.IsEmpty())
        strItem += " " + sum.m_strMidClass;
      bm::SetSheetText(xl, row, 0, strItem);
      bm::SetSheetText(xl, row, 1, sum.m_strSize);
      bm::SetSheetText(xl, row, 2, sum.m_strUnit, 6);
      // The last column holds the total of the related table.
      const INT_PTR nQ = sum.m_dArrQuantity.GetSize();
      bm::SetSheetQuantity(xl, row, 3, nQ > 0 ? sum.m_dArrQuantity[nQ - 1] : 0.0);
      ++row;
    }
    xl.CellOutLine(nTableFirst, 0, row - 1, 3, 1, 1, 2);
    ++row;
  }
  static const char* const kTitles[] = {"공 종", "규 격", "산 출 식", "수 량", "단 위", "비 고"};
  HeadRow(xl, row, kTitles, nCols);
  const LONG nLinesFirst = row++;
  // The row each line was written at, for the subtotals and totals that sum them.
  std::vector<LONG> lineRows(static_cast<std::size_t>(pList->GetSize()), -1);
  for (INT_PTR i = 0; i < pList->GetSize();)
  {
    const INT_PTR nItem = WorkItemLength(*pList, i);
    // A work item that fits on one page does not straddle a page break.
    const LONG nInPage = row % kPage;
    if (m_bDividePrintClass && nItem <= kPage && nInPage + nItem > kPage)
      row += kPage - nInPage;
    for (INT_PTR k = 0; k < nItem; ++k, ++row)
    {
      const CBMString& line = *pList->GetAt(i + k);
      const bool bHeading = line.m_nKind == CBMString::Kind::Heading;
      bm::SetSheetText(xl, row, 0, line.m_strBigClass);
      bm::SetSheetText(xl, row, 1, line.GetJoinedSize());
      bm::SetSheetText(xl, row, 2, line.m_strShowFormula);
      lineRows[static_cast<std::size_t>(i + k)] = row;
      if (!line.m_summedLines.empty())
        bm::SetSheetSum(xl, row, 3, SummedCells(line, lineRows, 3));
      else if (!bHeading)
        bm::SetSheetQuantity(xl, row, 3, line.m_dResult);
      bm::SetSheetText(xl, row, 4, line.m_strUnit, 6);
      bm::SetSheetText(xl, row, 5, line.m_strRemark);
      if (bHeading)
        Fill(xl, row, 0, nCols - 1, kHeadingFill);
      else if (line.m_nKind == CBMString::Kind::Subtotal)
        Fill(xl, row, 0, nCols - 1, kSubtotalFill);
      else if (line.m_nKind == CBMString::Kind::Total)
        Fill(xl, row, 0, nCols - 1, kTotalFill);
      if (bHeading || line.m_nKind == CBMString::Kind::Total)
        xl.SetFonts(row, 0, row, nCols - 1, kTextSize, kFont, 1, 1);
    }
    i += nItem;
  }
  xl.CellOutLine(nLinesFirst, 0, std::max(nLinesFirst, row - 1), nCols - 1, 1, 1, 2);
  xl.SetFonts(nTextFirst, 0, std::max(nTextFirst, row - 1), nCols - 1, kTextSize, kFont, 1, 0);
  SetPages(xl, row - 1);
}

std::vector<CBMSumTable> CQnBaseBMStd::GetSumTables(LONG nQuantities, LONG nStartRow, LONG nRows) const
{
  // The last quantity column is the total; the ones before it are the sites.
  const LONG nSites = nQuantities - 1;
  const LONG k = m_nSitesPerSumTable;
  if (k <= 0 || nSites <= k)
    return {{nStartRow - 1, 0, std::max<LONG>(nQuantities, 1) - 1}};
  std::vector<CBMSumTable> tables;
  LONG nTitleRow = nStartRow - 1;
  for (LONG first = 0; first < nSites; first += k)
  {
    const LONG last = std::min(first + k, nSites) - 1;
    tables.push_back({nTitleRow, first, last + 1 < nSites ? last : nQuantities - 1});
    // A blank row between the tables.
    nTitleRow += nRows + 2;
  }
  return tables;
}

void CQnBaseBMStd::PrintBMSumListToExcel(const CString& strSheet, const CBMSumStringList* pList,
                                         int nStartRow, const CStringArray&, int, const CBMSumStringList*,
                                         LONG)
{
  if (!pList || !Activate(m_pXL, strSheet))
    return;
  CXLControl& xl = *m_pXL;
  INT_PTR nQuantities = 0;
  std::vector<const CBMSumString*> rows;
  for (INT_PTR i = 0; i < pList->GetSize(); ++i)
  {
    const CBMSumString& sum = *pList->GetAt(i);
    nQuantities = std::max(nQuantities, sum.m_dArrQuantity.GetSize());
    if (!sum.IsBlank() && !(m_bRemoveEmptyRowExcel && AllZero(sum)))
      rows.push_back(&sum);
  }
  const auto nRows = static_cast<LONG>(rows.size());
  m_lastSumTables = GetSumTables(static_cast<LONG>(nQuantities), nStartRow, nRows);
  const std::vector<CBMSumTable>& tables = m_lastSumTables;
  LONG nWidest = 0;
  for (const CBMSumTable& table : tables)
    nWidest = std::max(nWidest, table.nLastQuantity - table.nFirstQuantity + 1);
  const LONG nLastCol = 3 + nWidest;
  xl.SetCellWidth(0, 1, m_dColWidthBig);
  xl.SetCellWidth(2, 2, m_dColWidthMid);
  xl.SetCellWidth(3, nLastCol, m_dColWidthSmall);
  // The cell of quantity column q of the table row i; the last column (the total) sums the others.
  const LONG nTotal = static_cast<LONG>(nQuantities) - 1;
  const auto cellOf = [&](LONG q, LONG i)
  {
    for (const CBMSumTable& table : tables)
      if (q >= table.nFirstQuantity && q <= table.nLastQuantity)
        return std::pair<LONG, LONG>{table.nTitleRow + 1 + i, 4 + q - table.nFirstQuantity};
    return std::pair<LONG, LONG>{-1, -1};
  };
  LONG nLastRow = nStartRow;
  for (const CBMSumTable& table : tables)
  {
    LONG row = table.nTitleRow + 1;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
      const CBMSumString* pSum = rows[i];
      bm::SetSheetText(xl, row, 0, pSum->m_strBigClass);
      bm::SetSheetText(xl, row, 1, pSum->m_strMidClass);
      bm::SetSheetText(xl, row, 2, pSum->m_strSize);
      bm::SetSheetText(xl, row, 3, pSum->m_strUnit, 6);
      for (LONG q = table.nFirstQuantity; q <= table.nLastQuantity && q < pSum->m_dArrQuantity.GetSize(); ++q)
      {
        const LONG col = 4 + q - table.nFirstQuantity;
        if (q < nTotal || nTotal == 0)
        {
          bm::SetSheetQuantity(xl, row, col, pSum->m_dArrQuantity[q]);
          continue;
        }
        std::vector<std::pair<LONG, LONG>> cells;
        for (LONG k = 0; k < nTotal; ++k)
          cells.push_back(cellOf(k, static_cast<LONG>(i)));
        bm::SetSheetSum(xl, row, col, cells);
      }
      ++row;
    }
    const LONG nTableCol = 4 + table.nLastQuantity - table.nFirstQuantity;
    if (row > table.nTitleRow + 1)
      xl.CellOutLine(table.nTitleRow, 0, row - 1, nTableCol, 1, 1, 2);
    nLastRow = row;
  }
  // The title rows above the tables are written by the caller in the same frame and font.
  xl.SetFonts(0, 0, std::max<LONG>(1, nLastRow - 1), nLastCol, kTextSize, kFont, 1, 0);
  xl.SetFonts(0, 0, 0, nLastCol, kTitleSize, kFont, 1, 1);
  SetPages(xl, nLastRow - 1);
}

void CQnBaseBMStd::MakeExcelMainPage(const CString& strSheet, const CString& strTitle, const CString& strSub)
{
  if (!Activate(m_pXL, strSheet))
    return;
  CXLControl& xl = *m_pXL;
  constexpr LONG nTitleRow = kPage / 3;
  constexpr LONG nLastCol = 7;
  bm::SetSheetText(xl, nTitleRow, 0, strTitle);
  xl.SetMergeCell(nTitleRow, 0, nTitleRow, nLastCol);
  xl.SetHoriAlign(nTitleRow, 0, nTitleRow, nLastCol, 2);
  xl.SetVerAlign(nTitleRow, 0, nTitleRow, nLastCol, 2);
  xl.SetFonts(nTitleRow, 0, nTitleRow, nLastCol, kCoverSize, kFont, 1, 1);
  xl.SetCellHeight(nTitleRow, nTitleRow, 40.0);
  if (!strSub.IsEmpty())
  {
    bm::SetSheetText(xl, nTitleRow + 2, 0, strSub);
    xl.SetMergeCell(nTitleRow + 2, 0, nTitleRow + 2, nLastCol);
    xl.SetHoriAlign(nTitleRow + 2, 0, nTitleRow + 2, nLastCol, 2);
  }
  SetPages(xl, kPage - 1);
}
