// The ground-information page: its template, the tabs with their child pages, the forwarded page
// protocol, the 3-D commands and the ground-class tree items.
#include "StructureLayout/GroundInfo/InputLayoutGroundInfo.h"

#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Controls/ControlExchange.h"
#include "Commands/GroundEntities.h"
#include "Dialog/DataExchange.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Tree/XTTreeCtrl.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
const CSize kPageSize{420, 230};
// Equals the height of 20 that the stratum and ground-water tool bars give their own templates.
constexpr int kBarHeight = 20;
// This array and the three AA arrays below are indexed by tab number, so a new or moved tab has to
// change them together with kTabCount.
constexpr const char* kTabs[] = {"주상도 위치", "주상도 상세", "암선 연결", "지하수입력"};
// GetCommandHelpAA replaces the null entry with kNoCommandHelp.
constexpr const char* kHelpAA[] = {"주상도 위치 입력", nullptr, "암선 연결(지반선연결);", "지하수 연결"};
constexpr LONG kActionsAA[] = {10031, 0, 10033, 10046};
constexpr const char* kActionNamesAA[] = {"Geocolsec", "", "Stratum", "GroundWater"};
constexpr LONG kActionBB = 10032;
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLayoutGroundInfo::IDD;
  t.strCaption = "지반정보 입력";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  // nTop runs down the page as the rows are placed, each row starting where the one before it left
  // off.
  int nTop = layout.GetNextTop();
  layout.Place(
      TemplateItem(IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL),
      CRect(kTemplateMargin, nTop, kTemplateMargin + 80, nTop + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_INPUT_SPIN_TEMP, DialogItemKind::Spin, "Spin1"),
               CRect(kTemplateMargin + 82, nTop, kTemplateMargin + 92, nTop + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  nTop += kTemplateButtonHeight + kTemplateGap;
  layout.Place(TemplateItem(IDC_INPUT_TAB, DialogItemKind::TabStrip, "Tab1"),
               CRect(kTemplateMargin, nTop, nRight, nTop + kTemplateButtonHeight));
  nTop += kTemplateButtonHeight;
  // The two empty statics are placeholders: PlaceChildren reads their rectangles and lays the tool
  // bars and grid pages over them.
  layout.Place(TemplateItem(IDC_GROUND_BAR_AREA, DialogItemKind::StaticLeft, ""),
               CRect(kTemplateMargin, nTop, nRight, nTop + kBarHeight));
  nTop += kBarHeight + kTemplateGap;
  // The button row is measured up from the bottom, and the grid area takes what remains between it
  // and the tool bar.
  const int nButtonTop = layout.GetAreaBottom() - kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_GROUND_GRID_AREA, DialogItemKind::StaticLeft, ""),
               CRect(kTemplateMargin, nTop, nRight, nButtonTop - kTemplateGap));
  const struct
  {
    UINT nID;
    const char* pszCaption;
    int cx;
  } buttons[] = {{IDC_GROUND_ARRANGE, "토층 통합", 50},
                 {IDC_GROUND_DIVIDE_ALL, "전체 굴착벽면 자동 분할", 90},
                 {IDC_GROUND_DIVIDE_SELECTED, "사용자 선택면만 분할", 80},
                 {IDC_INPUT_BUTTON_AA, "AA", 25},
                 {IDC_INPUT_BUTTON_BB, "BB", 25}};
  int nLeft = kTemplateMargin;
  // The buttons run from left to right: the first starts at the margin, the second 50 plus one gap
  // further on, the third 140 plus two gaps. Changing a width shifts those after it.
  for (const auto& b : buttons)
  {
    layout.Place(TemplateItem(b.nID, DialogItemKind::PushButton, b.pszCaption),
                 CRect(nLeft, nButtonTop, nLeft + b.cx, nButtonTop + kTemplateButtonHeight));
    nLeft += b.cx + kTemplateGap;
  }
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

} // namespace

const CMessageMap* CInputLayoutGroundInfo::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputLayoutGroundInfo>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnNotify(TCN_SELCHANGE, IDC_INPUT_TAB, &CInputLayoutGroundInfo::OnSelchangeTab)
          .OnBnClicked(IDC_GROUND_ARRANGE, &CInputLayoutGroundInfo::OnButtonArrangeStratum)
          .OnBnClicked(IDC_GROUND_DIVIDE_ALL, &CInputLayoutGroundInfo::OnButtonDivideAll)
          .OnBnClicked(IDC_GROUND_DIVIDE_SELECTED, &CInputLayoutGroundInfo::OnButtonDivideSelected)
          .OnBnClicked(IDC_INPUT_BUTTON_AA, &CInputLayoutGroundInfo::OnButtonAA)
          .OnBnClicked(IDC_INPUT_BUTTON_BB, &CInputLayoutGroundInfo::OnButtonBB)
          .Build();
  return &map;
}

// The page owns a tool bar and a grid page per tab as members and gives them its pointer before
// their windows exist. From then on it forwards grid setup, loading, saving and defaults to the
// current tab's children, and they call back through that pointer.
CInputLayoutGroundInfo::CInputLayoutGroundInfo() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
  for (int nTab = 0; nTab < kTabCount; ++nTab)
  {
    // The cast is unchecked, so whatever GetBar and GetGridPage return has to derive from
    // CInputGroundChild.
    static_cast<CInputGroundChild&>(GetBar(nTab)).SetHost(this);
    static_cast<CInputGroundChild&>(GetGridPage(nTab)).SetHost(this);
  }
}

// Must pair with GetGridPage: the same tab number selects the tool bar here and the grid below it
// there. Numbers without a case of their own, kTabLocation among them, get the default bar, so a
// reference is returned for every input.
CKsarInputBaseDlg& CInputLayoutGroundInfo::GetBar(int nTab)
{
  switch (nTab)
  {
  case kTabBoring:
    return m_barBoring;
  case kTabRockLine:
    return m_barStratum;
  case kTabWater:
    return m_barWater;
  default:
    return m_barRock;
  }
}

CKsarInputBaseDlg& CInputLayoutGroundInfo::GetGridPage(int nTab)
{
  switch (nTab)
  {
  case kTabBoring:
    return m_boringLog;
  case kTabRockLine:
    return m_rockLine;
  case kTabWater:
    return m_waterDepth;
  default:
    return m_boringList;
  }
}

void CInputLayoutGroundInfo::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_INPUT_TAB, m_ctlTab);
  DDX_Check(pDX, IDC_INPUT_SHOW_DETAIL, m_bShowDetail);
}

void CInputLayoutGroundInfo::OnPreInitDialog()
{
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_GROUND_BAR_AREA, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_GROUND_GRID_AREA, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  // The command buttons keep their size and stay in the bottom left corner.
  for (UINT nID : {IDC_GROUND_ARRANGE, IDC_GROUND_DIVIDE_ALL, IDC_GROUND_DIVIDE_SELECTED, IDC_INPUT_BUTTON_AA,
                   IDC_INPUT_BUTTON_BB})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  InitTabCtrl();
  // The children come before SetGridData and SetDataInit, because both skip a page that has no
  // window yet.
  CreateChildren();
  SetGridData();
  SetDataInit();
  ResizeDlg();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
}

void CInputLayoutGroundInfo::InitTabCtrl()
{
  if (m_pStd)
    m_pStd->SetTabCtrl(&m_ctlTab);
  // Clearing first keeps a repeated call from adding the tabs a second time.
  m_ctlTab.DeleteAllItems();
  for (int i = 0; i < kTabCount; ++i)
    m_ctlTab.InsertItem(i, kTabs[i]);
  m_ctlTab.SetCurSel(m_nCurTab);
}

void CInputLayoutGroundInfo::SetCurTab(int nTab)
{
  // A number outside the range, such as -1 or kTabCount, falls back to kTabLocation. Before the
  // window exists only the number is stored, and InitTabCtrl selects it later.
  m_nCurTab = nTab >= 0 && nTab < kTabCount ? nTab : kTabLocation;
  if (m_ctlTab.GetSafeHwnd())
    m_ctlTab.SetCurSel(m_nCurTab);
  if (GetSafeHwnd())
  {
    // Setting the selection from code sends no TCN_SELCHANGE, so the page switch is carried out
    // here as well.
    CreateChildren();
    SetGridData();
    SetDataInit();
  }
}

void CInputLayoutGroundInfo::CreateChildren()
{
  for (int nTab = 0; nTab < kTabCount; ++nTab)
    for (CKsarInputBaseDlg* pChild : {&GetBar(nTab), &GetGridPage(nTab)})
    {
      // The manager is passed on before Create, so the child's initialisation can already reach
      // it.
      pChild->SetParentStd(m_pStd);
      // Existing windows are kept, which lets tab changes call this method repeatedly; they then
      // just refresh the manager and the placement.
      if (!pChild->GetSafeHwnd())
        pChild->Create(pChild->GetIDD(), this);
    }
  PlaceChildren();
}

void CInputLayoutGroundInfo::PlaceChildren()
{
  CWnd* pBarArea = GetDlgItem(IDC_GROUND_BAR_AREA);
  CWnd* pGridArea = GetDlgItem(IDC_GROUND_GRID_AREA);
  if (!pBarArea || !pGridArea)
    return;
  CRect rcBar, rcGrid;
  pBarArea->GetWindowRect(&rcBar);
  // GetWindowRect returns screen coordinates, but MoveWindow on a child expects those of the
  // parent's client area.
  ScreenToClient(&rcBar);
  pGridArea->GetWindowRect(&rcGrid);
  ScreenToClient(&rcGrid);
  for (int nTab = 0; nTab < kTabCount; ++nTab)
  {
    // The children of the other tabs are moved too but hidden. The current tool bar is shown
    // regardless of m_bShowDetail, while its grid page needs that flag as well.
    const BOOL bCurrent = nTab == m_nCurTab;
    CKsarInputBaseDlg& bar = GetBar(nTab);
    CKsarInputBaseDlg& grid = GetGridPage(nTab);
    if (bar.GetSafeHwnd())
    {
      bar.MoveWindow(&rcBar);
      bar.ShowWindow(bCurrent ? SW_SHOW : SW_HIDE);
    }
    if (grid.GetSafeHwnd())
    {
      grid.MoveWindow(&rcGrid);
      grid.ShowWindow(bCurrent && m_bShowDetail ? SW_SHOW : SW_HIDE);
    }
  }
}

void CInputLayoutGroundInfo::RedrawAll() const
{
  if (CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr)
    pRender->InvalidateAllWnd();
}

// ---- forwarded protocol ---------------------------------------------------------------------------------

void CInputLayoutGroundInfo::SetDataInit()
{
  UpdateData(FALSE);
  // The combo lives in the boring tool bar, so that window has to exist, and the list is filled
  // before a column is selected in it.
  if (m_nCurTab == kTabBoring && m_barBoring.GetSafeHwnd())
  {
    m_barBoring.FillColumnCombo();
    m_barBoring.SelectCurrentColumn();
  }
  // Just the current tab's page is loaded; the others get their turn when OnSelchangeTab switches
  // to them.
  if (GetGridPage(m_nCurTab).GetSafeHwnd())
    GetGridPage(m_nCurTab).LoadPage();
}

void CInputLayoutGroundInfo::SetDataSave()
{
  if (!UpdateData(TRUE))
    return;
  // A refusal by the grid page becomes a refusal of the whole page, and the base class save is not
  // reached.
  if (!static_cast<CInputGroundChild&>(GetGridPage(m_nCurTab)).SaveFromHost())
  {
    RefuseSave();
    return;
  }
  CKsarInputBaseDlg::SetDataSave();
}

void CInputLayoutGroundInfo::SetGridData()
{
  // A column picked in 3-D becomes the current one, so the column combo and the log show it and it
  // stays current once the pick is cleared.
  if (const CKsarGeologicColSec* pPicked = GetPickedGeoColSec())
    m_strKeyColSec = pPicked->GetKey();
  if (GetGridPage(m_nCurTab).GetSafeHwnd())
    GetGridPage(m_nCurTab).SetGridData();
}

void CInputLayoutGroundInfo::SetDataDefault()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || !m_pStd)
    return;
  const LONG nSite = m_pStd->m_nCurTempObj;
  // A request comes either from the Default button or from a child through RunDefaultRequest.
  // Anything else counts as an entry to the page and applies only the first time for a site.
  const BOOL bRequest = IsClickDefaultButton(nSite) || m_bDefaultRequest;
  if (!bRequest)
  {
    if (!IsFirst(nSite))
      return;
    // Marks the site as defaulted for this page, so a later entry stops at the IsFirst test.
    pSite->SetDefaultedState(static_cast<LONG>(IDD), 1);
  }
  // The old value is put back at the end, so a call made inside RunDefaultRequest does not clear
  // the flag that method set.
  const BOOL bWasRequest = m_bDefaultRequest;
  m_bDefaultRequest = bRequest;
  // Children check this flag through IsDefaultForwarded and ignore defaults outside this stretch,
  // so it has to be reset after the switch.
  m_bForwardingDefault = TRUE;
  m_setNewlyLayered.clear();
  // Only the current tab's children receive the default; the rock-line tab has no case and changes
  // nothing. On a first entry at the water tab, for example, the depth page fills in just the
  // borings without the water flag.
  switch (m_nCurTab)
  {
  case kTabLocation:
    m_boringList.SetDataDefault();
    break;
  case kTabBoring:
    m_barBoring.SetDataDefault();
    m_boringLog.SetDataDefault();
    break;
  case kTabWater:
    m_waterDepth.SetDataDefault();
    break;
  default:
    break;
  }
  m_bForwardingDefault = FALSE;
  m_bDefaultRequest = bWasRequest;
}

void CInputLayoutGroundInfo::RunDefaultRequest()
{
  // The flag makes SetDataDefault treat the call as a request, so it also works when the site was
  // defaulted before.
  m_bDefaultRequest = TRUE;
  SetDataDefault();
  m_bDefaultRequest = FALSE;
  // The children change the data, not their grids, so the page is laid out and loaded again
  // afterwards.
  SetGridData();
  SetDataInit();
}

void CInputLayoutGroundInfo::OnButtonApply()
{
  // The rock-line page shows the state of the picked group and has no apply or default handling of
  // its own.
  if (m_nCurTab == kTabRockLine)
    return;
  GetGridPage(m_nCurTab).OnButtonApply();
}

void CInputLayoutGroundInfo::OnButtonDefault()
{
  if (m_nCurTab == kTabRockLine)
    return;
  GetGridPage(m_nCurTab).OnButtonDefault();
}

void CInputLayoutGroundInfo::OnSelchangeComboTemp()
{
  // Choosing the site that is already current reloads nothing. The combo index is used directly as
  // the site number.
  if (!m_pStd || m_cbSite.GetCurSel() == m_pStd->m_nCurTempObj)
    return;
  m_pStd->m_nCurTempObj = m_cbSite.GetCurSel();
  SetDataInit();
}

void CInputLayoutGroundInfo::ResizeDlg()
{
  if (CWnd* pArea = GetDlgItem(IDC_GROUND_GRID_AREA))
    pArea->ShowWindow(m_bShowDetail ? SW_SHOW : SW_HIDE);
  CKsarInputBaseDlg::ResizeDlg();
  // The tabs and their tool bars stay while the detail is hidden; only the grid pages go.
  if (CWnd* pTab = GetDlgItem(IDC_INPUT_TAB))
    pTab->ShowWindow(SW_SHOW);
  // Runs last because the base class may have moved the placeholder areas that the children are
  // fitted to.
  PlaceChildren();
}

void CInputLayoutGroundInfo::OnSelchangeTab(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  // An action still running is given this page's render window before the tab changes.
  if (CCmdActBase* pAction = pManage ? pManage->GetCurAction() : nullptr)
    pAction->SetRenderWnd(m_pStd->GetRenderWnd());
  m_nCurTab = m_ctlTab.GetCurSel();
  // GetCurSel returns -1 when no tab is selected, and m_nCurTab later indexes the tab arrays, so
  // it is brought back into range first.
  if (m_nCurTab < 0 || m_nCurTab >= kTabCount)
    m_nCurTab = kTabLocation;
  CreateChildren();
  SetGridData();
  SetDataInit();
  if (pResult)
    *pResult = 0;
}

// ---- 3-D commands ------------------------------------------------------------------------------

void CInputLayoutGroundInfo::ExecuteActionAA()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  // The check comes before the array access, so the boring tab, which has no AA command, does not
  // start an action.
  if (pManage && IsValidCommandAA())
    pManage->StartAction(kActionsAA[m_nCurTab], kActionNamesAA[m_nCurTab], 0);
}

void CInputLayoutGroundInfo::ExecuteActionBB()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (pManage && IsValidCommandBB())
    pManage->StartAction(kActionBB, "GeocolsecGroup", 0);
}

BOOL CInputLayoutGroundInfo::IsValidCommandAA() const
{
  return m_nCurTab != kTabBoring ? TRUE : FALSE;
}

BOOL CInputLayoutGroundInfo::IsValidCommandBB() const
{
  // Linking columns into a group is offered on the location tab alone; ExecuteActionBB and
  // GetCommandHelpBB follow the same condition.
  return m_nCurTab == kTabLocation ? TRUE : FALSE;
}

void CInputLayoutGroundInfo::GetCommandHelpAA(CString& strHelp)
{
  strHelp = kHelpAA[m_nCurTab] ? kHelpAA[m_nCurTab] : kNoCommandHelp;
}

void CInputLayoutGroundInfo::GetCommandHelpBB(CString& strHelp)
{
  strHelp = m_nCurTab == kTabLocation ? "주상도 연결망 연결" : kNoCommandHelp;
}

// ---- tree and drag-and-drop ------------------------------------------------------------------------

void CInputLayoutGroundInfo::SetTreeChildItem()
{
  CXTTreeCtrl* pTree = m_pStd ? m_pStd->GetInputTreeCtrl() : nullptr;
  HTREEITEM hItem = pTree ? m_pStd->GetTreeItemInput(kTreeItemText) : nullptr;
  if (!hItem)
    return;
  // The old children go first, so calling this again does not list the classes twice.
  m_pStd->SetDeleteChildItem(hItem);
  // One item for each of the classes 0 to 3, captioned by the project root.
  for (LONG nClass = 0; nClass < 4; ++nClass)
    pTree->InsertItem(CKsarDataStd::GetStrDigType(nClass, 0), 1, 1, hItem);
}

void CInputLayoutGroundInfo::SetCreateUserObj(LONG nIndex)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr;
  if (!pManage || !pRender)
    return;
  // The prototype is a local handed over by pointer, so it exists only until this method returns.
  // It carries the project root, while nIndex says which item was dropped.
  CSmartPieceStratumCell prototype;
  prototype.SetDataStd(GetDataStd());
  pManage->CreateSelectedEttsByDragDrop(pRender, &prototype, nIndex, 0);
  RedrawAll();
}

BOOL CInputLayoutGroundInfo::IsGroundInfoEditing() const
{
  const CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  const CVxEntityObj* pCur = pManage ? pManage->GetCurEtt() : nullptr;
  // Editing needs an idle manager, the boring tab with its detail shown, and a geologic column as
  // the current entity. A current entity implies a manager, so pManage is not tested again.
  return pCur && m_bShowDetail && !pManage->IsBusy() && m_nCurTab == kTabBoring &&
                 pCur->GetEttKind() == kEttKindGeologicColumn
             ? TRUE
             : FALSE;
}

// ---- lookups -----------------------------------------------------------------------------------

CKsarGeologicColSec* CInputLayoutGroundInfo::GetPickedGeoColSec() const
{
  CKsarDataStd* pData = GetDataStd();
  const CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  // The current entity counts as picked only while something is selected; with an empty selection
  // the result is null even if the manager still has a current entity.
  if (!pData || !pManage || pManage->m_mapSelected.IsEmpty())
    return nullptr;
  // The cast gives null for another kind of entity as well as for no entity, and both mean that no
  // column is picked.
  const auto* pCur = dynamic_cast<const CSmartBeamGeologicColSec*>(pManage->GetCurEtt());
  return pCur ? pData->GetGeoColSec(pCur->GetKeyData()) : nullptr;
}

CKsarGeologicColSec* CInputLayoutGroundInfo::GetCurGeoColSec() const
{
  // A picked column takes precedence. Otherwise the key remembered by SetGridData is used, so the
  // log keeps its column after the pick is cleared.
  if (CKsarGeologicColSec* pPicked = GetPickedGeoColSec())
    return pPicked;
  // Another object picked in 3-D leaves the column being edited.
  CKsarDataStd* pData = GetDataStd();
  return pData && m_pStd && m_pStd->GetManage() ? pData->GetGeoColSec(m_strKeyColSec) : nullptr;
}

CKsarGeologicColSecGroup* CInputLayoutGroundInfo::GetCurGeoColSecGroup() const
{
  CKsarDataStd* pData = GetDataStd();
  const CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  const CVxEntityObj* pCur = pManage ? pManage->GetCurEtt() : nullptr;
  if (!pData || !pCur)
    return nullptr;
  CString strKey;
  void* pValue = nullptr;
  // Groups are stored under their own keys, not those of their entities, so the map is searched
  // for the group whose entity is the current one.
  for (POSITION pos = pData->m_mapGeoColSecGroup.GetStartPosition(); pos;)
  {
    pData->m_mapGeoColSecGroup.GetNextAssoc(pos, strKey, pValue);
    CKsarGeologicColSecGroup* pGroup = pData->GetGeoColSecGroup(strKey);
    if (pGroup && pGroup->GetKeyEtt() == pCur->GetKey())
      return pGroup;
  }
  // Also reached when the current entity is not a group's, for example a single column; the
  // rock-line grid then shows its kNoGroup text.
  return nullptr;
}
