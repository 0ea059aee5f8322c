// The analysis result summary popup: its template, the two tabs and the grid fill.
#include "AnalysisResult/DlgAnalysisResult.h"

#include "AnalysisResult/AnalysisResultRows.h"

#include "ProjectSetup/TemplateItem.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Driver/KsarCalcStd.h"
#include "Grid/GridNotify.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Summary/KsarCalcSummary.h"
#include "Text/CalcUnitTexts.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

namespace
{
using D = CDlgAnalysisResult;
// Shows the design checks of one side in a popup with two tabs and one grid. OnInitDialog sets up
// the tabs, the title and the diaphragm-wall flag, then calls Refresh; a tab click passes through
// OnTabSelChange to SelectTab, which stores the tab and refreshes again. Refresh rebuilds the grid
// from the row builders or hands over to FillSlurryTable, steered by m_nTab and m_bSlurry. The
// driver pointer and title must be set before the dialog opens.
constexpr int kRowHeight = 20;
constexpr COLORREF kFailColour = RGB(255, 0, 0);
constexpr COLORREF kTextColour = RGB(0, 0, 0);
constexpr int kColumns = 7;
// The first index is the tab, so m_nTab must be 0 or 1. Only the first column differs: 70 for
// walls, 90 for supports.
constexpr int kWidths[2][kColumns] = {{70, 90, 50, 100, 80, 80, 80}, {90, 90, 50, 100, 80, 80, 80}};
constexpr const char* kHeader[kColumns] = {"공종", "공종", "단위", "작용값", "허용값", "안전률", "판정"};

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = D::IDD;
  t.strCaption = "해석결과";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.size = {390, 300};
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(TemplateItem(D::IDC_RESULT_TAB, DialogItemKind::TabStrip), CRect(7, 7, 383, 21));
  layout.Place(TemplateItem(D::IDC_RESULT_GRID, DialogItemKind::Grid), CRect(7, 23, 383, 272));
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인"), CRect(333, 279, 383, 293));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgAnalysisResult::GetThisMessageMap()
{
  // Built once, on the first call, and shared by all objects of the class.
  static const CMessageMap map = CMessageMapBuilder<D>(CUserDialog::GetThisMessageMap())
                                     .OnNotify(TCN_SELCHANGE, IDC_RESULT_TAB, &D::OnTabSelChange)
                                     .Build();
  return &map;
}

CDlgAnalysisResult::CDlgAnalysisResult(CWnd* pParent) : CUserDialog(IDD, pParent)
{
  // The template must be registered before the dialog window is created from IDD. Each
  // construction registers it again.
  RegisterTemplate();
}

void CDlgAnalysisResult::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RESULT_TAB, m_Tab);
  DDX_GridControl(pDX, IDC_RESULT_GRID, m_Grid);
}

BOOL CDlgAnalysisResult::OnInitDialog()
{
  // This has to come first, because the tab and grid used below are attached to their controls
  // through DoDataExchange.
  CUserDialog::OnInitDialog();
  m_Tab.DeleteAllItems();
  // The positions must stay equal to the kTab constants, since SelectTab takes the control's
  // selection index as m_nTab.
  m_Tab.InsertItem(kTabWalls, "흙막이벽");
  m_Tab.InsertItem(kTabSupports, "지보공");
  m_Tab.SetCurSel(m_nTab);
  CString strCaption;
  strCaption.Format("%s 해석결과", m_strTitle.GetString());
  SetWindowText(strCaption);
  // Set once per opening; Refresh does not work it out again. Without a driver it is FALSE, which
  // keeps Refresh away from FillSlurryTable.
  m_bSlurry = m_pCalcStd && m_pCalcStd->m_pCalcSummary->GetTopBitType() == CKsarCalcSoilWall::kSlurryWall;
  Refresh();
  return TRUE;
}

void CDlgAnalysisResult::SelectTab(int nTab)
{
  // Any value but kTabSupports falls back to the walls tab, including the -1 of a control with no
  // selection, so the index into kWidths stays in range.
  m_nTab = nTab == kTabSupports ? kTabSupports : kTabWalls;
  // After a click the control already shows the tab; only a call from code has to move the
  // selection.
  if (m_Tab.GetCurSel() != m_nTab)
    m_Tab.SetCurSel(m_nTab);
  Refresh();
}

void CDlgAnalysisResult::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  SelectTab(m_Tab.GetCurSel());
}

void CDlgAnalysisResult::Refresh()
{
  // A diaphragm wall replaces the walls tab only; the supports tab keeps the common layout.
  if (m_bSlurry && m_nTab == kTabWalls)
  {
    FillSlurryTable();
    return;
  }
  CResultTable table;
  // Without a driver the table stays empty and the grid shows just its header row.
  if (m_pCalcStd)
    table = m_nTab == kTabWalls ? BuildWallRows(*m_pCalcStd) : BuildSupportRows(*m_pCalcStd);
  // One row more for the header: 5 result rows give 6 grid rows, and grid row r shows arrRow[r -
  // 1].
  const int nRows = static_cast<int>(table.arrRow.size()) + 1;
  m_Grid.SetGridDefault(nRows, kColumns, 1, 0);
  for (int c = 0; c < kColumns; ++c)
  {
    m_Grid.AddCell(0, c, kHeader[c], GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.SetColumnWidth(c, kWidths[m_nTab][c]);
  }
  for (int r = 0; r < nRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (int r = 1; r < nRows; ++r)
  {
    const CResultRow& row = table.arrRow[r - 1];
    // The order must match kHeader, as the column number indexes both.
    const CString* texts[kColumns] = {&row.strLabel, &row.strItem,   &row.strUnit,   &row.strActing,
                                      &row.strAllow, &row.strFactor, &row.strVerdict};
    for (int c = 0; c < kColumns; ++c)
      m_Grid.AddCell(r, c, *texts[c], GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  }
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 0, 0, 1);
  // Joins the first-column cells of each block. The span numbers are used as grid rows without a
  // shift, so they must already count the header.
  for (const auto& [nFirst, nLast] : table.arrSpan)
    m_Grid.SetMergeRow(nFirst, nLast, 0);
  for (int r = 1; r < nRows; ++r)
    m_Grid.SetItemFgColour(r, kColumns - 1, table.arrRow[r - 1].bPass ? kTextColour : kFailColour);
}

// Refresh comes here only with m_bSlurry set, which OnInitDialog does only for a non-null driver.
void CDlgAnalysisResult::FillSlurryTable()
{
  const std::vector<CSlurryRow> rows = BuildSlurryRows(*m_pCalcStd);
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts unit(root);
  const CString strLength = root.IsSI() ? "mm" : "cm";
  const CString strArea = root.IsSI() ? "mm²" : "cm²";
  // Must match the ten texts, 0 to 9, that BuildSlurryRows fills in each row.
  constexpr int kSlurryColumns = 10;
  // The blank headings carry a unit and are formatted below.
  CString header[kSlurryColumns] = {"구분", "위치(m)", "", "", "", "", "", "", "안전도", "비고"};
  header[2].Format("깊이(%s)", strLength.GetString());
  header[3].Format("dc(%s)", strLength.GetString());
  header[4].Format("Req.As(%s)", strArea.GetString());
  header[5].Format("철근량(%s)", strArea.GetString());
  header[6].Format("Mu(%s)", unit.m_strMoment.GetString());
  header[7].Format("ΦMn(%s)", unit.m_strMoment.GetString());
  const int nRows = static_cast<int>(rows.size()) + 1;
  m_Grid.SetGridDefault(nRows, kSlurryColumns, 1, 1);
  for (int c = 0; c < kSlurryColumns; ++c)
  {
    m_Grid.AddCell(0, c, header[c], GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.SetColumnWidth(c, c == 0 ? 50 : c == 5 ? 100 : c == 7 ? 80 : 70);
  }
  for (int r = 0; r < nRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (int r = 1; r < nRows; ++r)
    for (int c = 0; c < kSlurryColumns; ++c)
      m_Grid.AddCell(r, c, rows[r - 1].arrText[c], GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  m_Grid.UpdateData(FALSE);
  // Only the verdict in the last column is coloured.
  for (int r = 1; r < nRows; ++r)
    m_Grid.SetItemFgColour(r, kSlurryColumns - 1, rows[r - 1].bPass ? kTextColour : kFailColour);
}
