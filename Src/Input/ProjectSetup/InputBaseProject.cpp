// The basic-data page: its template, the grid of project texts and their load and store.
#include "ProjectSetup/InputBaseProject.h"

#include "KsarInputStd.h"

#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "SkedraGLView.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <array>

namespace
{
// clang-format off
const CSize kPageSize{495, 117};
constexpr int kLabelWidth = 120;
constexpr int kTextWidth = 400;
constexpr int kRowHeight = 20;
constexpr COLORREF kTextCellColour = RGB(225, 250, 250);
const std::array<const char*, CInputBaseProject::kRows> kLabels = {"사 업 명", "발 주 처", "시 공 사", "설 계 사", "현 장 명"};
// The entries go with kLabels position by position: the designer label in row 3 reads stored text
// 4 and the site label in row 4 reads stored text 3. Moving a label means moving its entry here
// too, or texts land under the wrong heading.
constexpr std::array<int, CInputBaseProject::kRows> kStoredText = {0, 1, 2, 4, 3};
// clang-format on

CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption = "")
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  return item;
}

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputBaseProject::IDD;
  t.strCaption = "기초자료 설정";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout(t)
      .Line(Item(IDC_INPUT_TAB, DialogItemKind::TabStrip), 0, kTemplateButtonHeight)
      .Body(Item(IDC_INPUT_GRID, DialogItemKind::Grid))
      .BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CInputBaseProject::GetThisMessageMap()
{
  // Built once, on the first call, and chained to the base class map, so messages not listed here
  // are still looked up there.
  static const CMessageMap map =
      CMessageMapBuilder<CInputBaseProject>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnNotify(TCN_SELCHANGE, IDC_INPUT_TAB, &CInputBaseProject::OnSelchangeTab)
          .OnNotify(TCN_SELCHANGING, IDC_INPUT_TAB, &CInputBaseProject::OnSelchangingTab)
          .Build();
  return &map;
}

CInputBaseProject::CInputBaseProject() : CKsarInputBaseDlg(IDD)
{
  // The base receives only the id, so the template has to be in the resource table under that id
  // before the dialog window is created.
  RegisterTemplate();
}

// Row 3 gives 4, while -1 or 5 gives -1. The load and the store index m_strProject with the result
// unchecked, so they must stay within rows 0 to kRows - 1.
int CInputBaseProject::StoredTextOfRow(int nRow)
{
  return nRow >= 0 && nRow < kRows ? kStoredText[static_cast<std::size_t>(nRow)] : -1;
}

void CInputBaseProject::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_TAB, m_ctlTab);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

// Answers FALSE as long as the tab control has no window, so a load or store that comes too early
// leaves the texts alone.
BOOL CInputBaseProject::IsFirstTab() const
{
  return m_ctlTab.GetSafeHwnd() && m_ctlTab.GetCurSel() == 0 ? TRUE : FALSE;
}

void CInputBaseProject::DrawInputSkedraView(BOOL bZoom)
{
  if (!m_pView)
    return;
  if (m_pView->GetSafeHwnd() && m_pView->IsWindowVisible())
    m_pView->GetSkedra()->ClearEtt();
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}

void CInputBaseProject::OnPreInitDialog()
{
  // The tab goes first, because SetGridData and SetDataInit fill the grid only while tab 0 is
  // selected, which InitTabCtrl brings about.
  InitTabCtrl();
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  LoadPage();
}

void CInputBaseProject::InitTabCtrl()
{
  // Emptying the control first keeps a repeated call from adding a second tab.
  m_ctlTab.DeleteAllItems();
  if (m_pStd)
    m_pStd->SetTabCtrl(&m_ctlTab);
  m_ctlTab.InsertItem(0, "프로젝트설정");
  m_ctlTab.SetCurSel(0);
}

void CInputBaseProject::SetGridData()
{
  if (IsFirstTab())
  {
    m_Grid.SetGridDefault(kRows, 2, 0, 1);
    for (int r = 0; r < kRows; ++r)
    {
      m_Grid.SetRowHeight(r, kRowHeight);
      m_Grid.SetTextMatrix(r, 0, kLabels[static_cast<std::size_t>(r)]);
      m_Grid.SetItemBkColour(r, 1, kTextCellColour);
    }
    m_Grid.SetColumnWidth(0, kLabelWidth);
    m_Grid.SetColumnWidth(1, kTextWidth);
  }
  m_Grid.SetTextBkColor(kTextCellColour);
  m_Grid.Invalidate();
}

void CInputBaseProject::SetDataInit()
{
  // The rows and labels are laid out even when there is no project data; only the texts in column
  // 1 need it.
  SetGridData();
  const CKsarDataStd* pData = GetDataStd();
  if (!IsFirstTab() || !pData)
    return;
  for (int r = 0; r < kRows; ++r)
    m_Grid.SetTextMatrix(r, 1, pData->m_strProject[StoredTextOfRow(r)]);
}

void CInputBaseProject::SetDataSave()
{
  CKsarDataStd* pData = GetDataStd();
  if (IsFirstTab() && pData)
  {
    // Every text is checked before any is stored, so a refused one leaves all five as they were.
    for (int r = 0; r < kRows; ++r)
    {
      const CString strMessage = UnstorableTextMessage(m_Grid.GetTextMatrix(r, 1));
      if (strMessage.IsEmpty())
        continue;
      // Only the first refused row is reported. The return also skips the base class's
      // SetDataSave, which is still reached when another tab is selected or there is no project
      // data.
      RefuseCellEntry(m_Grid, r, 1, strMessage);
      return;
    }
    for (int r = 0; r < kRows; ++r)
      pData->m_strProject[StoredTextOfRow(r)] = m_Grid.GetTextMatrix(r, 1);
  }
  CKsarInputBaseDlg::SetDataSave();
}

void CInputBaseProject::OnSelchangeTab(NMHDR*, LRESULT*)
{
  LoadPage();
  DrawInputSkedraView(TRUE);
}

void CInputBaseProject::OnSelchangingTab(NMHDR*, LRESULT* pResult)
{
  // This notification arrives while the old tab is still selected, so IsFirstTab still answers for
  // the page being left.
  SaveIfLoaded();
  if (pResult)
    *pResult = 0;
}
