// Writing the quantity workbook of a job.
#include "Workbook/BMWorkbookWriter.h"

#include "Workbook/BMSheetNames.h"

#include "Report/BMTreeInfo.h"
#include "Site/KsarOutBMObj.h"

#include "Base/QnBaseBMStd.h"
#include "Excel/SheetText.h"

#include "Control/XLControl.h"
#include "PaperColours.h"
#include "Workbook/SheetWorkbook.h"

#include <algorithm>
#include <set>

namespace
{
// Fills a workbook from a prepared job. All sheets are created first, cover in front, and their
// final names are read back into one list that every later step uses to find them: entry 0 is the
// cover, entry i + 1 belongs to node i. The nodes are then written from last to first, each by its
// kind, through a base object whose settings are changed only for the run. The cover text and the
// removal of the form sheets come last.
constexpr const char* kCover = "표지";
constexpr double kOutputColumnWidth = 13.0;

// The base object's settings for the run, restored however the run ends.
class COutputSettings
{
public:
  // The initializers save the old settings before the body overwrites them. The control is only
  // borrowed and must outlive this object.
  COutputSettings(CQnBaseBMStd& base, CXLControl& xl, int nSitesPerTable)
      : m_base(base), m_dBig(base.GetColWidthBig()), m_dMid(base.GetColWidthMid()),
        m_dSmall(base.GetColWidthSmall()), m_bRemove(base.GetRemoveEmptyRowExcel()),
        m_bDivide(base.GetDividePrintClass()), m_nSitesPerTable(base.GetSitesPerSumTable())
  {
    base.AttachExcel(&xl);
    base.SetColWidthBig(kOutputColumnWidth);
    base.SetColWidthMid(kOutputColumnWidth);
    base.SetColWidthSmall(kOutputColumnWidth);
    base.SetRemoveEmptyRowExcel(FALSE);
    base.SetDividePrintClass(TRUE);
    base.SetSitesPerSumTable(nSitesPerTable);
  }
  ~COutputSettings()
  {
    m_base.SetColWidthBig(m_dBig);
    m_base.SetColWidthMid(m_dMid);
    m_base.SetColWidthSmall(m_dSmall);
    m_base.SetRemoveEmptyRowExcel(m_bRemove);
    m_base.SetDividePrintClass(m_bDivide);
    m_base.SetSitesPerSumTable(m_nSitesPerTable);
    m_base.DiscardExcel();
  }
  // A copy would restore the settings and discard the control a second time.
  COutputSettings(const COutputSettings&) = delete;
  COutputSettings& operator=(const COutputSettings&) = delete;

private:
  CQnBaseBMStd& m_base;
  double m_dBig, m_dMid, m_dSmall;
  BOOL m_bRemove, m_bDivide;
  int m_nSitesPerTable;
};

// The position (from 1) of the sheet that AddSheet made: the one not among the sheets before.
int AddSheetPosition(CXLControl& xl)
{
  // Sheets are compared by address, so neither the place nor the name AddSheet picks matters.
  const CSheetWorkbook& book = *xl.GetWorkbook();
  std::set<const CSheetData*> before;
  for (int i = 0; i < book.GetSheetCount(); ++i)
    before.insert(book.GetSheet(i));
  xl.AddSheet();
  for (int i = 0; i < book.GetSheetCount(); ++i)
    if (!before.count(book.GetSheet(i)))
      return i + 1;
  return 0;
}

// One sheet per name, the first name first: each new sheet is moved to the front; its final name
// (the workbook's own rules) is read back into the list.
void CreateSheets(CXLControl& xl, CStringArray& names)
{
  // Runs backwards because every sheet goes to the front: for A, B, C the order grows as C, then B
  // C, then A B C.
  for (INT_PTR i = names.GetSize() - 1; i >= 0; --i)
  {
    if (!xl.SetActiveSheet(AddSheetPosition(xl)))
      continue;
    xl.SheetMoveCopy(1, 0, 0);
    xl.SetSheetName(names[i], 100);
    names[i] = xl.GetSheetName();
  }
}

void WriteNode(CXLControl& xl, CQnBaseBMStd& base, const CBMWorkbookJob& job, const CBMWorkbookNode& node,
               const CString& strSheet, const CStringArray& names)
{
  switch (node.nType)
  {
  case BMTREE_INFO::kBasis:
    base.PrintBMListToExcel(strSheet, node.pBasis, node.pRelated, node.nSite, -1, job.strProject,
                            node.strSiteName, node.bFigurePage);
    // The figures go onto the sheet the list was just printed to, whose first page was left free
    // by the same flag.
    if (node.bFigurePage)
      CKsarOutBMObj::DrawPageTemp(&xl, strSheet, node.figures);
    break;
  case BMTREE_INFO::kSummary:
    base.PrintBMSumListToExcel(strSheet, node.pSum, 2, names, 1, node.pRelated, node.nSite);
    // The title rows come from the tables of the print just made, so no other summary may be
    // printed in between.
    if (xl.SetActiveSheet(strSheet))
      PrintSumTitleToExcel(&xl, node, base.GetLastSumTables());
    break;
  case BMTREE_INFO::kAccount:
  {
    CKsarOutBMObj::PrintBMEarthWorkAccountToExcel(&xl, strSheet, TRUE, node.account);
    // The cut sheet is active now, under its final name.
    const CString strCut = xl.GetSheetName();
    CKsarOutBMObj::PrintBMEarthWorkAccountToExcel(&xl, strSheet, FALSE, node.account);
    // Needs both account sheets in place, as the figure sheet is put behind them; the cut sheet's
    // name was kept because the second print follows it.
    if (!node.figures.empty())
      CKsarOutBMObj::DrawFirstPageEarthWork(&xl, strCut, node.strFigureSheet, node.figures);
    // The node's own sheet only placed the account sheets.
    if (xl.SetActiveSheet(strSheet))
      xl.SheetDelete();
    break;
  }
  default:
    break;
  }
}
} // namespace

CStringArray GetBMWorkbookSheetNames(const CBMWorkbookJob& job)
{
  // The cover takes part in the uniqueness check, and being first it keeps its name; a node with
  // the same name gets the suffix.
  CStringArray names;
  names.Add(kCover);
  for (const CBMWorkbookNode& node : job.nodes)
    names.Add(node.strSheet);
  bm::MakeSheetNamesUnique(names);
  return names;
}

// Selects each form sheet by name and deletes it; a name that cannot be selected is skipped. Must
// run after all nodes, since figure sheets are copied from "DOM".
void DeleteBaseSheet(CXLControl* pXL)
{
  if (!pXL)
    return;
  for (const char* name : {"REBAR", "GEN", "DOM", "TOTAL", "TOTAL_GANGJAE", "TOGONG_TOTAL", "TOGONG_BASIS",
                           "TOGONG_ACC", "DEFAULT", "TITLE", "TOGONG_TITLE"})
    if (pXL->SetActiveSheet(name))
      pXL->SheetDelete();
}

// Expects the summary sheet to be active. The heading in row 0 is merged across the widest table,
// so it is sized only after all tables are done.
void PrintSumTitleToExcel(CXLControl* pXL, const CBMWorkbookNode& node,
                          const std::vector<CBMSumTable>& tables)
{
  if (!pXL)
    return;
  bm::SetSheetText(*pXL, 0, 0, node.strTitle.IsEmpty() ? CString("집계표") : node.strTitle);
  const LONG n = static_cast<LONG>(node.sumTitles.GetSize());
  // The four fixed titles, then one per quantity column.
  constexpr LONG kFixed = 4;
  LONG nWidest = std::min(n, kFixed);
  for (const CBMSumTable& table : tables)
  {
    const LONG row = table.nTitleRow;
    for (LONG c = 0; c < kFixed && c < n; ++c)
      bm::SetSheetText(*pXL, row, c, node.sumTitles[c], 6);
    // Each table starts again at column 4 while q runs on through the titles: a table of
    // quantities 6 to 11 puts titles 10 to 15 into columns 4 to 9.
    LONG c = kFixed;
    for (LONG q = table.nFirstQuantity; q <= table.nLastQuantity && kFixed + q < n; ++q, ++c)
      bm::SetSheetText(*pXL, row, c, node.sumTitles[kFixed + q], 6);
    nWidest = std::max(nWidest, c);
    pXL->SetMergeCell(row, 0, row, 2);
  }
  if (nWidest > 1)
    pXL->SetMergeCell(0, 0, 0, nWidest - 1);
}

bool WriteBMWorkbook(CXLControl& xl, CQnBaseBMStd& base, const CBMWorkbookJob& job,
                     const CBMWorkbookCallbacks& callbacks)
{
  CStringArray names = GetBMWorkbookSheetNames(job);
  // Without the template the output goes on in an empty new workbook.
  if (!xl.OpenXL(job.strTemplate, CString()))
    xl.NewXL();
  xl.SetRenderOptions(MakePaperRenderOptions(job.print));
  CreateSheets(xl, names);
  base.CheckStandardFont(&xl, 1, "돋움", 11.0, 0);
  // From here on every exit, including a cancelled run, restores the base object's settings.
  COutputSettings settings(base, xl, job.nSitesPerSumTable);
  const int nTotal = static_cast<int>(job.nodes.size());
  int nDone = 0;
  for (INT_PTR i = nTotal - 1; i >= 0; --i)
  {
    // Cancelling takes effect between nodes only. It leaves the workbook partly filled, with the
    // form sheets still in it, so the caller must heed the false result.
    if (callbacks.isCancelled && callbacks.isCancelled())
      return false;
    const CString& strSheet = names[i + 1];
    if (callbacks.status)
      callbacks.status(strSheet + " 출력중...");
    WriteNode(xl, base, job, job.nodes[static_cast<size_t>(i)], strSheet, names);
    // Progress counts finished nodes, not the index: of three nodes, the third is written first
    // and reported as 1 of 3.
    if (callbacks.progress)
      callbacks.progress(++nDone, nTotal);
  }
  base.MakeExcelMainPage(names[0], job.strProject + " 가시설 산출서", CString());
  DeleteBaseSheet(&xl);
  xl.SetActiveSheet(1);
  return true;
}
