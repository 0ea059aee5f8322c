// The steel tally page: its template, the tabs, the rebuild of the take-off lists, the stored buried
// quantities with their two copy buttons, and the premium popup.
#include "StructureLayout/Deck/InputLiningSteelTally.h"

#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"
#include "StructureLayout/Deck/DeckPageParts.h"
#include "StructureLayout/Deck/DlgSteelPremium.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Numbers.h"
#include "Resources/ResourceTable.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarPile.h"
#include "Site/TempJewon.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
const CSize kPageSize{460, 220};
// The position in this array is the tab number: InitTabCtrl inserts label i as tab i, and
// SelectTab stores the same number in m_nTab. A label moved here without moving its kTab constant
// would head the wrong table.
constexpr const char* kTabLabels[CInputLiningSteelTally::kTabs] = {
    "제원목록(기초DB)", "부재별 집계표", "규격별 집계표", "길이 그룹별 집계표", "파일 집계표", "앵커 집계표"};
// CopyBuriedIntoPiles stops at the first member record whose class differs from this code.
constexpr int kClassSidePile = 0;
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLiningSteelTally::IDD;
  t.strCaption = "강재 집계";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  // Running top edge of the rows. Each row is placed at nTop, which is then moved down before the
  // next one.
  int nTop = layout.GetNextTop();
  const int nLeft = PlaceSiteDeckSelectors(layout, nTop, false);
  PlaceTemplateRow(layout, nLeft + kTemplateGap, nTop,
                   {{IDC_TALLY_PREMIUM, DialogItemKind::PushButton, "할증률", 40},
                    {IDC_TALLY_SAME_GROUP, DialogItemKind::PushButton, "그룹별 매몰수량동일적용", 95},
                    {IDC_TALLY_SAME_CLASS, DialogItemKind::PushButton, "공종전체 매몰수량동일적용", 95}});
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  nTop += kTemplateButtonHeight + kTemplateGap;
  layout.Place(TemplateItem(IDC_INPUT_TAB, DialogItemKind::TabStrip),
               CRect(kTemplateMargin, nTop, nRight, nTop + kTemplateButtonHeight));
  // No gap is added here, so the table sits directly under the tab strip.
  nTop += kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTop, nRight, layout.GetAreaBottom()));
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

} // namespace

const CMessageMap* CInputLiningSteelTally::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputLiningSteelTally>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnNotify(TCN_SELCHANGE, IDC_INPUT_TAB, &CInputLiningSteelTally::OnTabSelChange)
          .OnBnClicked(IDC_TALLY_SAME_GROUP, &CInputLiningSteelTally::OnButtonSameGroup)
          .OnBnClicked(IDC_TALLY_SAME_CLASS, &CInputLiningSteelTally::OnButtonSameClass)
          .OnBnClicked(IDC_TALLY_PREMIUM, &CInputLiningSteelTally::OnButtonPremium)
          .Build();
  return &map;
}

CInputLiningSteelTally::CInputLiningSteelTally() : CKsarInputBaseDlg(IDD)
{
  // The base constructor only receives the id. The template has to be registered under that id
  // before the dialog is created from it.
  RegisterTemplate();
}

void CInputLiningSteelTally::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_TAB, m_Tab);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_TALLY_SAME_GROUP, m_btnSameGroup);
  DDX_Control(pDX, IDC_TALLY_SAME_CLASS, m_btnSameClass);
  DDX_Control(pDX, IDC_TALLY_PREMIUM, m_btnPremium);
}

void CInputLiningSteelTally::OnPreInitDialog()
{
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  // InitTabCtrl comes first because it resets m_nTab, which ShowCopyButtons reads to decide
  // whether the copy buttons are visible.
  InitTabCtrl();
  ShowCopyButtons();
  ResizeDlg();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
}

void CInputLiningSteelTally::InitTabCtrl()
{
  m_Tab.DeleteAllItems();
  for (int i = 0; i < kTabs; ++i)
    m_Tab.InsertItem(i, kTabLabels[i]);
  // Selecting a tab from code raises no TCN_SELCHANGE, so m_nTab is set by hand on the next line
  // to keep the two in step.
  m_Tab.SetCurSel(kTabList);
  m_nTab = kTabList;
}

void CInputLiningSteelTally::ShowCopyButtons()
{
  // CopyBuriedQuantity works on the member list alone, so its two buttons are hidden on the other
  // tabs.
  const int nShow = m_nTab == kTabList ? SW_SHOW : SW_HIDE;
  m_btnSameGroup.ShowWindow(nShow);
  m_btnSameClass.ShowWindow(nShow);
  // The rates belong to a site: without one there is nothing the popup could edit.
  m_btnPremium.EnableWindow(GetCurrentSite() ? TRUE : FALSE);
}

void CInputLiningSteelTally::SelectTab(int nTab)
{
  // Also covers the -1 a tab control returns when nothing is selected.
  if (nTab < 0 || nTab >= kTabs)
    return;
  m_nTab = nTab;
  // After a click the control is already on nTab; only a call from code has to move it.
  if (m_Tab.GetCurSel() != nTab)
    m_Tab.SetCurSel(nTab);
  // m_nTab must already hold the new tab here, because the table is built for the current tab.
  SetDataInit();
  ShowCopyButtons();
}

void CInputLiningSteelTally::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
  SelectTab(m_Tab.GetCurSel());
  if (pResult)
    *pResult = 0;
}

void CInputLiningSteelTally::OnSelchangeComboTemp()
{
  if (!m_pStd)
    return;
  const int nSel = m_cbSite.GetCurSel();
  // Choosing the site that is already current would rebuild the same table, so it is ignored, as
  // is an empty selection.
  if (nSel < 0 || nSel == m_pStd->m_nCurTempObj)
    return;
  m_pStd->m_nCurTempObj = nSel;
  SetDataInit();
  ShowCopyButtons();
}

// ---- the lists ---------------------------------------------------------------------------------------

void CInputLiningSteelTally::CopyBuriedIntoPiles(CKsarObj& site)
{
  // The side-pile records lead the member list; the walk ends at the first other record.
  for (INT_PTR i = 0; i < site.m_arrJewon.GetSize(); ++i)
  {
    // The second of the record's two keys is the one compared with the pile's data key; a record
    // with another number of keys ends the walk.
    const auto* pRec = static_cast<const CTempJewon*>(site.m_arrJewon[i]);
    if (!pRec || pRec->m_nClassBig != kClassSidePile || pRec->m_arrKey.GetSize() != 2)
      break;
    // The search goes on after a match, so every pile sharing the key receives the same buried
    // length.
    for (INT_PTR j = 0; j < site.m_arrPile.GetSize(); ++j)
      if (auto* pPile = static_cast<CKsarPile*>(site.m_arrPile[j]);
          pPile && pPile->GetKeyDataPile() == pRec->m_arrKey[1])
        pPile->m_dBuried = pRec->m_dLengthBurying;
  }
}

void CInputLiningSteelTally::MakeSourceList(CKsarObj& site, int nTab)
{
  switch (nTab)
  {
  case kTabList:
    site.MakeJewonListAll(0);
    break;
  case kTabBuje:
    site.MakeJewonListBuje();
    break;
  case kTabJewon:
    site.MakeJewonListJewon();
    break;
  case kTabLength:
    site.MakeJewonListLength();
    break;
  case kTabPile:
    // The array holds plain pointers and RemoveAll drops them without freeing the objects, so each
    // one is deleted first.
    for (INT_PTR i = 0; i < site.m_arrPile.GetSize(); ++i)
      delete site.m_arrPile[i];
    site.m_arrPile.RemoveAll();
    site.ComputePile(-1);
    // Recomputed piles need their buried lengths again. They come from m_arrJewon, so the member
    // list must be made before this tab's list; SetDataDefault does so on first entry by going
    // through the tabs from 0 upwards.
    CopyBuriedIntoPiles(site);
    break;
  case kTabAnchor:
    // Same ownership as the piles: delete the objects, then empty the array, then compute the new
    // ones.
    for (INT_PTR i = 0; i < site.m_arrAnchor.GetSize(); ++i)
      delete site.m_arrAnchor[i];
    site.m_arrAnchor.RemoveAll();
    site.ComputeAnchor();
    break;
  default:
    break;
  }
}

void CInputLiningSteelTally::SetDataDefault()
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData || !m_pStd)
    return;
  // The table's cells are bound to records the rebuild deletes.
  m_Grid.DeleteAllItems();
  // Runs over all sites, not just the current one, so a site entered for the first time gets its
  // lists even if another is on screen.
  for (INT_PTR i = 0; i < pData->GetTempObjSize(); ++i)
  {
    CKsarObj* pSite = pData->GetTempObj(i);
    const LONG nSite = static_cast<LONG>(i);
    if (!pSite)
      continue;
    if (IsFirst(nSite))
      for (int nTab = 0; nTab < kTabs; ++nTab)
        MakeSourceList(*pSite, nTab);
    else if (IsClickDefaultButton(nSite))
      MakeSourceList(*pSite, m_nTab);
    else
      continue;
    // Reached only when something was rebuilt; untouched sites leave through the continue above
    // and keep their state.
    pSite->SetDefaultedState(static_cast<LONG>(IDD), 1);
  }
}

void CInputLiningSteelTally::SetDataSave()
{
  // Typed quantities must reach the bound records first, since SetSaveBurying works from the site
  // and not from the grid.
  m_Grid.UpdateData(TRUE);
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->SetSaveBurying();
  CKsarInputBaseDlg::SetDataSave();
}

void CInputLiningSteelTally::CopyBuriedQuantity(BOOL bGroup)
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || m_nTab != kTabList)
    return;
  m_Grid.UpdateData(TRUE);
  const CCellID focus = m_Grid.GetFocusCell();
  // The last column carries the record's index in m_arrJewon as text, which ties a table row to
  // its record.
  const CString strPos = m_Grid.GetTextMatrix(focus.row, m_Grid.GetColumnCount() - 1);
  // An empty text is turned into -1 because _ttoi would give 0 and so name the first record.
  const INT_PTR nPos = strPos.IsEmpty() ? -1 : static_cast<INT_PTR>(_ttoi(strPos.GetString()));
  if (focus.row < m_Grid.GetFixedRowCount() || nPos < 0 || nPos >= pSite->m_arrJewon.GetSize())
    return;
  const auto* pFocus = static_cast<const CTempJewon*>(pSite->m_arrJewon[nPos]);
  // With the focus record in class 3, group 2, the class button reaches every other class 3
  // record, while the group button reaches just those of class 3 that are also in group 2.
  for (INT_PTR i = 0; i < pSite->m_arrJewon.GetSize(); ++i)
  {
    auto* pRec = static_cast<CTempJewon*>(pSite->m_arrJewon[i]);
    if (!pRec || pRec == pFocus || pRec->m_nClassBig != pFocus->m_nClassBig)
      continue;
    if (bGroup && pRec->m_nGroupIndex != pFocus->m_nGroupIndex)
      continue;
    pRec->m_dLengthBurying = pFocus->m_dLengthBurying;
  }
  // The loop changes the list records alone; this passes the values on before the table is built
  // again.
  pSite->SetSaveBurying();
  SetDataInit();
}

void CInputLiningSteelTally::OnButtonPremium()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  CDlgSteelPremium dlg(*pSite);
  if (dlg.DoModal() != IDOK)
    return;
  // The cells may point at records that the rebuild on the next line replaces, so the table is
  // emptied first. A cancelled popup returns earlier and leaves the list as it was.
  m_Grid.DeleteAllItems();
  pSite->MakeJewonListAll(0);
  SetDataInit();
}
