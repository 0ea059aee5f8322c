// The earthwork account sheets of the quantity workbook: pages of 23 rows copied from the form
// "TOGONG_ACC", 18 sections a page, and a total row whose cells are =SUM formulas over the pages'
// section rows. The values come from the account computed on the UI thread.
#include "Site/KsarOutBMObj.h"

#include "Excel/SheetText.h"

#include "Control/XLControl.h"
#include "Workbook/SheetWorkbook.h"

#include <algorithm>

namespace
{
// A page is full to its last row: 5 head rows and 18 section rows make 23. Changing one of the
// three numbers without the others makes pages overlap or leaves gaps inside the =SUM ranges.
constexpr LONG kPageRows = 23;
constexpr LONG kSectionsPerPage = 18;
constexpr LONG kFirstSectionRow = 5;
constexpr LONG kFormSoils = 5;
constexpr const char* kFont = "돋움";
constexpr const char* kFormSheet = "TOGONG_ACC";
constexpr LONG kCutKind = 8;

// Zero-based index of the last column in use: the section number, the distance, then two columns
// per soil class from column 2. It does not go below the form's five classes: 3 classes give
// max(7, 11) = 11, 7 classes give 15.
LONG LastColumn(const CEarthWorkAccountValues& values)
{
  return std::max<LONG>(1 + 2 * values.GetSoilCount(), 1 + 2 * kFormSoils);
}

CString Fixed3(double d)
{
  CString s;
  s.Format("%3.3f", d);
  return s;
}

// The heads of one page for every soil class: the soil name over its two columns, the two value
// heads, thin frames; the form's heads of classes the site lacks are emptied.
void WriteSoilHeads(CXLControl& xl, LONG nTop, LONG nKind, const CEarthWorkAccountValues& values)
{
  CSheetData& sheet = *xl.GetWorkbook()->GetActiveSheet();
  const LONG S = values.GetSoilCount();
  const bool bCut = nKind == kCutKind;
  // Runs over the larger of the site's and the form's class counts, so that with 3 classes the
  // form's heads 4 and 5 are still emptied, and with 7 the two extra ones are still written.
  for (LONG j = 0; j < std::max(S, kFormSoils); ++j)
  {
    const LONG c = 2 + 2 * j;
    sheet.EraseCell(nTop + 3, c);
    sheet.EraseCell(nTop + 4, c);
    sheet.EraseCell(nTop + 4, c + 1);
    if (j >= S)
      continue;
    bm::SetSheetText(xl, nTop + 3, c, values.soilNames[j], 6);
    xl.SetMergeCell(nTop + 3, c, nTop + 3, c + 1);
    xl.SetXL(nTop + 4, c, 6, bCut ? "A" : "L", 0);
    xl.SetXL(nTop + 4, c + 1, 6, bCut ? "V" : "D", 0);
  }
  const LONG nLast = LastColumn(values);
  const LONG nBottom = nTop + kPageRows - 1;
  // The form draws frames for its five classes only. Columns 12 and up need their own thin lines,
  // and the outline is then drawn again around the widened table.
  if (S > kFormSoils)
  {
    for (int edge : {7, 8, 9, 10})
      xl.CellLine(nTop + 3, 2 + 2 * kFormSoils, nBottom, nLast, edge, 1, 2);
    xl.CellOutLine(nTop + 3, 0, nBottom, nLast, 1, 1, -4138);
  }
  xl.SetHoriAlign(nTop + 3, 0, nBottom, nLast, 2);
}
} // namespace

// Page 0 makes the node's account sheet and activates it; later pages write to whatever sheet is
// active. Pages must therefore come in order from 0, with no other sheet activated in between.
void CKsarOutBMObj::SetExcelEarthWorkAccountTitle(CXLControl* pXL, LONG nKind, LONG nPage,
                                                  const CString& strSheet,
                                                  const CEarthWorkAccountValues& values)
{
  if (!pXL || !pXL->GetWorkbook())
    return;
  CXLControl& xl = *pXL;
  const bool bCut = nKind == kCutKind;
  if (nPage == 0)
  {
    CSheetWorkbook& book = *xl.GetWorkbook();
    const int nPlace = book.FindSheet(strSheet);
    if (nPlace < 0 || !xl.SetActiveSheet(kFormSheet))
      return;
    // The levelling sheet follows the cut sheet, which the cut call placed after the node's sheet.
    CString strAfter = strSheet;
    const CSheetData* pNext = book.GetSheet(nPlace + 1);
    if (!bCut && pNext && pNext->GetName().Find("(절토)") >= 0)
      strAfter = pNext->GetName();
    const CString strNew = strSheet + (bCut ? "(절토)" : "(면고르기)");
    xl.SheetMoveCopy(strAfter, 1, strNew);
    // The copy stands one place after strAfter. FindSheet counts from 0 and SetActiveSheet from 1,
    // so with strAfter at index 3 the copy is sheet 5.
    xl.SetActiveSheet(book.FindSheet(strAfter) + 2);
  }
  const LONG nTop = kPageRows * nPage;
  xl.SetCellHeight(nTop, nTop + 1, 19.0);
  // Page 0 is already filled when it is copied, so the new page arrives with its section values.
  // The caller overwrites the rows it uses, erases the total row and deletes the rest.
  if (nPage > 0)
    xl.InsertCopyRowLine(1, kPageRows, nTop + 1);
  CString strTitle;
  strTitle.Format(" - %2d Page", static_cast<int>(nPage + 1));
  bm::SetSheetText(xl, nTop, 0, xl.GetSheetName() + strTitle);
  xl.SetFonts(nTop, 0, 12, "돋음체", 1, 1);
  const LONG nLast = LastColumn(values);
  xl.SetXL(nTop + 2, 2, 6,
           bCut ? "절                                                 토"
                : "면               고                 르                 기",
           0);
  xl.SetMergeCell(nTop + 2, 2, nTop + 2, nLast);
  xl.SetFonts(nTop + 2, 2, 10, "돋음체", 1, 1);
  WriteSoilHeads(xl, nTop, nKind, values);
}

void CKsarOutBMObj::PrintBMEarthWorkAccountToExcel(CXLControl* pXL, const CString& strSheet, BOOL bCut,
                                                   const CEarthWorkAccountValues& values)
{
  if (!pXL || !pXL->GetWorkbook() || pXL->GetWorkbook()->FindSheet(strSheet) < 0)
    return;
  CXLControl& xl = *pXL;
  const LONG n = static_cast<LONG>(values.rows.size());
  const LONG S = values.GetSoilCount();
  const LONG nLast = LastColumn(values);
  // One row is reserved for the total: 17 sections fit on one page with it, 18 need a second page
  // that holds the total alone, and no sections still give one page.
  const LONG nPages = (n + 1 + kSectionsPerPage - 1) / kSectionsPerPage;
  const LONG nKind = bCut ? kCutKind : kCutKind + 1;
  std::vector<CString> ranges(S);
  LONG s = 0;
  LONG nTotalRow = kFirstSectionRow;
  for (LONG p = 0; p < nPages; ++p)
  {
    const LONG f = kFirstSectionRow + kPageRows * p;
    // The last page takes the remainder, 0 to 17 rows, so the total row always finds a place on
    // it.
    const LONG nRows = p + 1 < nPages ? kSectionsPerPage : n - kSectionsPerPage * p;
    SetExcelEarthWorkAccountTitle(pXL, nKind, p, strSheet, values);
    if (nRows > 0)
      xl.SetFonts(f, 0, f + nRows - 1, nLast, 9, kFont, 1, 0);
    for (LONG k = 0; k < nRows; ++k, ++s)
    {
      const CEarthWorkAccountRow& row = values.rows[s];
      CString strNo;
      strNo.Format("No.%2d", static_cast<int>(s + 1));
      xl.SetXL(f + k, 0, 6, strNo, 0);
      xl.SetXL(f + k, 1, 6, Fixed3(row.dDistance), 0);
      const std::vector<double>& base = bCut ? row.a : row.l;
      const std::vector<double>& volume = bCut ? row.v : row.d;
      // The loop is bounded by the base values alone, so the volume vector of a row must be at
      // least as long.
      for (size_t j = 0; j < base.size(); ++j)
      {
        xl.SetXL(f + k, 2 + 2 * static_cast<LONG>(j), 6, Fixed3(base[j]), 0);
        xl.SetXL(f + k, 3 + 2 * static_cast<LONG>(j), 6, Fixed3(volume[j]), 0);
      }
    }
    // A page without section rows adds no range: its range would take in the total cell itself.
    for (LONG j = 0; j < S && nRows > 0; ++j)
    {
      // With 40 sections, soil 0 collects D6:D23, D29:D46 and D52:D55, joined by commas into one
      // SUM; the head rows between the pages stay out of it.
      const CString strRange = xl.GetCellStr(f, 3 + 2 * j) + ":" + xl.GetCellStr(f + nRows - 1, 3 + 2 * j);
      ranges[j] += (ranges[j].IsEmpty() ? "" : ",") + strRange;
    }
    nTotalRow = f + std::max<LONG>(nRows, 0);
  }
  const LONG t = nTotalRow;
  CSheetData& sheet = *xl.GetWorkbook()->GetActiveSheet();
  // On a copied page this row still holds a section of page 0, which would otherwise show beside
  // the total.
  for (LONG c = 0; c <= nLast; ++c)
    sheet.EraseCell(t, c);
  xl.SetFonts(t, 0, t, nLast, 9, kFont, 1, 0);
  xl.SetXL(t, 0, 6, "계", 0);
  // Only the second column of each soil pair is totalled. Without any section there is no range,
  // and an empty =SUM() is not a valid formula, so the fixed text goes in.
  for (LONG j = 0; j < S; ++j)
    xl.SetXL(t, 3 + 2 * j, 6, ranges[j].IsEmpty() ? CString("0.000") : "=SUM(" + ranges[j] + ")", 0);
  xl.SetMergeCell(t, 0, t, 1);
  // What follows the total on the last page is blank form or copied values of page 0, so it goes.
  xl.DeleteRowLineDirect(t + 1, kPageRows * nPages);
  xl.CellLine(t, 0, t, nLast, 9, 1, -4138);
}
