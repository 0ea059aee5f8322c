// What one quantity workbook output writes, frozen on the UI thread before the worker starts: the
// chosen nodes with their sheet names and the lists they print, the account values, the names and
// the target. The worker reads only this and the quantity lists, which stay unchanged while the
// printing flag is set.
#pragma once

#include "Earthwork/EarthworkAccountValues.h"

#include "Base/BMList.h"
#include "Record/BMString.h"

#include "Arrays.h"
#include "PrintSettings.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CSkedra;

// A figure drawn on the UI thread and placed by the worker: the framed canvas, the sheet row its
// picture starts at and the rows passed with it, and its title one row pair above.
struct CBMFigure
{
  std::shared_ptr<const CSkedra> pCanvas;
  LONG nRow = 0;
  LONG nRows = 0;
  CString strTitle; // written at (nRow - 2, 13)
};

struct CBMWorkbookNode
{
  int nType = 0;    // the node kind of BMTREE_INFO: 0 basis, 1 summary, 2 earthwork account
  CString strSheet; // the sheet name from the title (made unique and final by the writer)
  CString strTitle; // the node's title (the summary's title row)
  const CBMStringList* pBasis = nullptr;
  const CBMSumStringList* pSum = nullptr;
  const CBMSumStringList* pRelated = nullptr; // the summary printed with a basis sheet
  LONG nSite = -1;
  CString strSiteName;
  BOOL bFigurePage = FALSE; // the basis sheet's first page is left to prepared figures
  // A basis sheet's first-page figures, or an account node's earthwork section figures, which then
  // go on the sheet strFigureSheet.
  std::vector<CBMFigure> figures;
  CString strFigureSheet;
  CStringArray sumTitles;   // the summary's column titles
  CEarthWorkAccountValues account;
};

struct CBMWorkbookJob
{
  std::vector<CBMWorkbookNode> nodes;
  CString strProject;
  CString strPath;
  CString strTemplate = "DravoExcelBM.dll";
  int nSitesPerSumTable = 0; // the root's sites per summary table (0: one table)
  CPrintSettings print;      // the figure pages' paper colours
};
