// The worker's half of the workbook figures: the canvases drawn on the UI thread placed on the
// calculation-basis sheets and on the figure sheets made from the form "DOM", and shown in the
// figure viewer.
#include "Site/KsarOutBMObj.h"

#include "Workbook/BMWorkbookJob.h"

#include "Excel/SheetText.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Viewer/WmfViewerDlg.h"
#include "Workbook/SheetWorkbook.h"

#include "Skedra/Skedra.h"

#include <algorithm>

namespace
{
constexpr LONG kPageRows = 50;
constexpr LONG kLastColumn = 25;
constexpr LONG kTitleColumn = 13;
constexpr double kFigureRowHeight = 13.0; // points
constexpr const char* kFormSheet = "DOM";

// Each figure's title two rows above its picture, the picture over the rows it was given (at most
// to its page's end) across the print width, and in the figure viewer under its title; both share
// the drawn canvas.
void PlaceFigures(CXLControl& xl, const std::vector<CBMFigure>& figures)
{
  CXLFormatText text(&xl, 0, 0);
  text.SetAutoDivePage(FALSE);
  for (const CBMFigure& figure : figures)
  {
    if (!figure.pCanvas)
      continue;
    if (figure.nRow >= 2)
      bm::SetSheetText(xl, figure.nRow - 2, kTitleColumn, figure.strTitle, 6);
    text.GoPosition(figure.nRow, 1);
    text.InsertSharedSkedra(figure.pCanvas, figure.nRows, 1);
    CXLControl::GetWmfViewer()->InsertSharedSkedra(figure.pCanvas, figure.strTitle);
  }
}
} // namespace

BOOL CKsarOutBMObj::SetExcelDomForm(CXLControl* pXL, const CString& strAfter, const CString& strNew)
{
  CSheetWorkbook* pBook = pXL ? pXL->GetWorkbook() : nullptr;
  if (!pBook || pBook->FindSheet(strAfter) < 0 || !pXL->SetActiveSheet(kFormSheet))
    return FALSE;
  if (!pXL->SheetMoveCopy(strAfter, 1, strNew))
    return FALSE;
  return pXL->SetActiveSheet(pBook->FindSheet(strAfter) + 2);
}

void CKsarOutBMObj::PlaceFigureSheet(CXLControl* pXL, const CString& strAfter, const CString& strNew,
                                     const std::vector<CBMFigure>& figures)
{
  if (figures.empty() || !SetExcelDomForm(pXL, strAfter, strNew))
    return;
  CXLControl& xl = *pXL;
  // Page 0: the sheet's title block.
  bm::SetSheetText(xl, 20, 0, xl.GetSheetName(), 6);
  xl.SetMergeCell(20, 0, 21, kLastColumn);
  xl.SetFonts(20, 0, 20, kLastColumn, 16, "돋움", 1, 1);
  PlaceFigures(xl, figures);
  // The pages up to the last figure's (a picture ends with its page).
  LONG nPages = 1;
  for (const CBMFigure& figure : figures)
    nPages = std::max(nPages, figure.nRow / kPageRows + 1);
  for (LONG p = 0; p < nPages; ++p)
    xl.CellOutLine(kPageRows * p, 0, kPageRows * p + kPageRows - 1, kLastColumn, 1, 1, 2);
  // The form prints one page; the sheet prints all of its pages, each framed page on a printed
  // page of its own (rows low enough that 50 fit on A4 within the margins).
  xl.SetCellHeight(0, kPageRows * nPages - 1, kFigureRowHeight);
  CSheetPrintSetup& print = xl.GetWorkbook()->GetActiveSheet()->GetPrint();
  print.bHasPrintArea = true;
  print.printArea = {0, 0, kPageRows * nPages - 1, kLastColumn};
  for (LONG p = 1; p < nPages; ++p)
    print.breaks.insert(kPageRows * p);
}

void CKsarOutBMObj::DrawPageTemp(CXLControl* pXL, const CString& strSheet,
                                 const std::vector<CBMFigure>& figures)
{
  if (!pXL || figures.empty() || !pXL->SetActiveSheet(strSheet))
    return;
  PlaceFigures(*pXL, figures);
}

void CKsarOutBMObj::DrawFirstPageEarthWork(CXLControl* pXL, const CString& strSheet,
                                           const CString& strFigureSheet,
                                           const std::vector<CBMFigure>& figures)
{
  const CSheetWorkbook* pBook = pXL ? pXL->GetWorkbook() : nullptr;
  const int nCut = pBook ? pBook->FindSheet(strSheet) : -1;
  if (nCut < 0)
    return;
  // After the levelling sheet, which follows the cut sheet.
  CString strAfter = strSheet;
  if (const CSheetData* pNext = pBook->GetSheet(nCut + 1); pNext && pNext->GetName().Find("(면고르기)") >= 0)
    strAfter = pNext->GetName();
  PlaceFigureSheet(pXL, strAfter, strFigureSheet, figures);
}
