// The four deck-member pages: their templates, the deck middle-pile dimensions of the site, the
// drag-drop creation of deck middle piles and the stiffener page's command by the tree selection.
#include "StructureLayout/Deck/InputLiningDeckMembers.h"

#include "InputTreeRefill.h"
#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"
#include "StructureLayout/Deck/DeckPageParts.h"

#include "Command/CmdManage.h"
#include "Commands/DeckEntities.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Resources/ResourceTable.h"
#include "Site/KsarObj.h"
#include "Tree/XTTreeCtrl.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
const CSize kPageSize{420, 200};

// The template every member page starts from: the site selectors, the detail switch, the grid
// down to the optional row of extras, and the bottom bar.
void RegisterMemberTemplate(UINT nIDD, const char* pszCaption, std::initializer_list<CTemplateRowItem> extras,
                            bool bTab)
{
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = pszCaption;
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  int nTop = layout.GetNextTop();
  PlaceSiteDeckSelectors(layout, nTop, false);
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  nTop += kTemplateButtonHeight + kTemplateGap;
  if (extras.size() > 0)
  {
    PlaceTemplateRow(layout, kTemplateMargin, nTop, extras);
    nTop += kTemplateButtonHeight + kTemplateGap;
  }
  if (bTab)
  {
    layout.Place(TemplateItem(nIDD == CInputLiningGirderBracing::IDD ? IDC_INPUT_TAB : IDC_DECKPILE_TAB,
                              DialogItemKind::TabStrip),
                 CRect(kTemplateMargin, nTop, nRight, nTop + kTemplateButtonHeight));
    nTop += kTemplateButtonHeight;
  }
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTop, nRight, layout.GetAreaBottom()));
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// The site value the edit shows, stored when the page's value was read.
void StoreSiteValue(CKsarInputBaseDlg& page, CKsarObj* pSite, double& dSite, const double& dPage)
{
  if (pSite && page.UpdateData(TRUE))
    dSite = dPage;
}

} // namespace

// ---- the shared part --------------------------------------------------------------------------------

CInputLiningMemberPage::CInputLiningMemberPage(UINT nIDD, const char* pszTreeItem)
    : CKsarInputBaseDlg(nIDD), m_pszTreeItem(pszTreeItem)
{
}

void CInputLiningMemberPage::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputLiningMemberPage::SetTreeChildItem()
{
  RefillInputTreeItem(m_pStd, m_pszTreeItem);
}

// ---- girder bracing -----------------------------------------------------------------------------------

CInputLiningGirderBracing::CInputLiningGirderBracing() : CInputLiningMemberPage(IDD, "주형 브레이싱")
{
  RegisterMemberTemplate(IDD, "ㅈ", {}, true);
}

void CInputLiningGirderBracing::DoDataExchange(CDataExchange* pDX)
{
  CInputLiningMemberPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_TAB, m_Tab);
}

void CInputLiningGirderBracing::OnPreInitDialog()
{
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  InitTabCtrl();
  ResizeDlg();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
}

void CInputLiningGirderBracing::InitTabCtrl()
{
  m_Tab.DeleteAllItems();
  m_Tab.InsertItem(0, "1단");
  m_Tab.SetCurSel(0);
}

// ---- user-defined deck ----------------------------------------------------------------------------------

CInputLiningUser::CInputLiningUser() : CInputLiningMemberPage(IDD, nullptr)
{
  RegisterMemberTemplate(IDD, "사용자 정의 복공", {}, false);
}

void CInputLiningUser::DoDataExchange(CDataExchange* pDX)
{
  CInputLiningMemberPage::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_INPUT_SHOW_DETAIL, m_bShowDetail);
}

void CInputLiningUser::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_CENTER);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  ResizeDlg();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  SetGridData();
  SetDataInit();
}

void CInputLiningUser::SetGridData()
{
  m_Grid.SetGridDefault(1, 1, 1, 1, 1, 1);
}

void CInputLiningUser::SetDataInit()
{
  UpdateData(FALSE);
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 1, 0, m_Grid.GetColumnCount() - 1, TRUE, TRUE, 1, -1);
}

void CInputLiningUser::SetDataSave()
{
  if (!UpdateData(TRUE) || !m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  CKsarInputBaseDlg::SetDataSave();
}

// ---- deck middle piles ------------------------------------------------------------------------------------

const CMessageMap* CInputLiningMidPile::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputLiningMidPile>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnEnKillFocus(IDC_DECKPILE_PROTRUSION, &CInputLiningMidPile::OnKillfocusProtrusion)
          .OnEnKillFocus(IDC_DECKPILE_EMBED, &CInputLiningMidPile::OnKillfocusEmbed)
          .OnNotify(TCN_SELCHANGE, IDC_DECKPILE_TAB, &CInputLiningMidPile::OnTabSelChange)
          .Build();
  return &map;
}

CInputLiningMidPile::CInputLiningMidPile() : CInputLiningMemberPage(IDD, "중간파일 설정")
{
  RegisterMemberTemplate(IDD, "중간파일 설정",
                         {{14892, DialogItemKind::StaticLeft, "돌출높이(mm)", 50},
                          {IDC_DECKPILE_PROTRUSION, DialogItemKind::Edit, "", 50},
                          {14893, DialogItemKind::StaticLeft, "근잎깊이(mm)", 50},
                          {IDC_DECKPILE_EMBED, DialogItemKind::Edit, "", 50}},
                         true);
}

void CInputLiningMidPile::DoDataExchange(CDataExchange* pDX)
{
  CInputLiningMemberPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DECKPILE_TAB, m_Tab);
  DDX_Text(pDX, IDC_DECKPILE_PROTRUSION, m_dProtrusion);
  DDX_Text(pDX, IDC_DECKPILE_EMBED, m_dEmbed);
}

void CInputLiningMidPile::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_DECKPILE_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  ResizeDlg();
  if (const CKsarObj* pSite = GetCurrentSite())
  {
    m_dProtrusion = pSite->GetLMidPileProtrusion();
    m_dEmbed = pSite->GetLMidPileUnderDepth();
  }
  SetDataInit();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
}

void CInputLiningMidPile::SetDataInit()
{
  SetGridData();
  UpdateData(FALSE);
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 1, 0, m_Grid.GetColumnCount() - 1, TRUE, TRUE, 1, -1);
}

void CInputLiningMidPile::SetDataSave()
{
  if (!UpdateData(TRUE) || !m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  CKsarInputBaseDlg::SetDataSave();
}

void CInputLiningMidPile::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
  SetDataInit();
  if (pResult)
    *pResult = 0;
}

void CInputLiningMidPile::OnKillfocusProtrusion()
{
  CKsarObj* pSite = GetCurrentSite();
  if (pSite)
    StoreSiteValue(*this, pSite, pSite->m_dMidPileProtrusion, m_dProtrusion);
}

void CInputLiningMidPile::OnKillfocusEmbed()
{
  CKsarObj* pSite = GetCurrentSite();
  if (pSite)
    StoreSiteValue(*this, pSite, pSite->m_dMidPileEmbedDepth, m_dEmbed);
}

void CInputLiningMidPile::SetCreateUserObj(LONG nIndex)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr;
  if (!pManage || !pRender)
    return;
  // The prototype only names the kind to make; the handler makes its own entities.
  CSmartBeamLMidPile prototype;
  pManage->CreateSelectedEttsByDragDrop(pRender, &prototype, nIndex, 0);
  pRender->InvalidateAllWnd();
}

// ---- middle-pile stiffeners and bracing
// ---------------------------------------------------------------------

const CMessageMap* CInputLiningMidPileStiffener::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputLiningMidPileStiffener>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnEnKillFocus(IDC_PILESTIFF_PROTRUSION, &CInputLiningMidPileStiffener::OnKillfocusProtrusion)
          .Build();
  return &map;
}

CInputLiningMidPileStiffener::CInputLiningMidPileStiffener()
    : CInputLiningMemberPage(IDD, "중간파일 보강재 배치")
{
  RegisterMemberTemplate(IDD, "중간파일 보강재 배치",
                         {{14892, DialogItemKind::StaticLeft, "돌출길이(mm)", 50},
                          {IDC_PILESTIFF_PROTRUSION, DialogItemKind::Edit, "", 50}},
                         false);
}

void CInputLiningMidPileStiffener::DoDataExchange(CDataExchange* pDX)
{
  CInputLiningMemberPage::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_PILESTIFF_PROTRUSION, m_dProtrusion);
}

void CInputLiningMidPileStiffener::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  ResizeDlg();
  if (const CKsarObj* pSite = GetCurrentSite())
    m_dProtrusion = pSite->m_dMidPileStiffProtrusion;
  UpdateData(FALSE);
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
}

void CInputLiningMidPileStiffener::OnKillfocusProtrusion()
{
  CKsarObj* pSite = GetCurrentSite();
  if (pSite)
    StoreSiteValue(*this, pSite, pSite->m_dMidPileStiffProtrusion, m_dProtrusion);
}

LONG CInputLiningMidPileStiffener::GetParentIdxSelectItem(HTREEITEM& hItem) const
{
  const CXTTreeCtrl* pTree = m_pStd ? m_pStd->GetInputTreeCtrl() : nullptr;
  if (!pTree)
    return -1;
  for (HTREEITEM h = hItem; h; h = pTree->GetParentItem(h))
  {
    const CString strText = pTree->GetItemText(h);
    if (strText == kStiffenerItem)
      return 0;
    if (strText == kBracingItem)
      return 1;
  }
  return -1;
}

void CInputLiningMidPileStiffener::ExecuteActionAA()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  pManage->SetTemp(pSite);
  LONG nParent = -1, nIndex = -1;
  GetSelectItem(nParent, nIndex);
  if (nParent == 0)
    pManage->StartAction(10056, "MidPileStiffner", 0);
  else if (nParent == 1)
    pManage->StartAction(10093, "MidPileBracing", 0);
  else
  {
    static const UINT nStatusText = RegisterWindowMessage(kRegMsgStatsToolTip);
    if (HWND hMain = GetMainWindow())
      ::SendMessage(hMain, nStatusText, 0, 0, CString(kSelectSubMenu));
  }
}

void CInputLiningMidPileStiffener::GetCommandHelpAA(CString& strHelp)
{
  LONG nParent = -1, nIndex = -1;
  GetSelectItem(nParent, nIndex);
  strHelp = nParent == 0 ? "중간파일 보강재 설치" : nParent == 1 ? "중간파일 브레이싱 설치" : kNoCommandHelp;
}
