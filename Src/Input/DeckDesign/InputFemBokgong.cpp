// The deck design page: its template, preparation, recommended values, the ultimate-capacity
// controls and the calculate buttons.
#include "DeckDesign/InputFemBokgong.h"

#include "DeckDesign/DeckDesignChecks.h"
#include "DeckDesign/DeckDesignRows.h"

#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Controls/ControlExchange.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Dialog/DataExchange.h"
#include "Driver/KsarCalcStd.h"
#include "Grid/GridNotify.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace
{
// clang-format off
const CSize kPageSize{563, 195};
// Runs a page on which four tabs share one grid, with the current site as the data behind it.
// Initialization completes derived values in the site; after that, handlers write an edit to the
// site first and reload the page from it. The calculate buttons save, compute section by section,
// then reload. m_nTab ties the parts together: it picks the rows, the selection index, the scope
// of requested defaults and whether the capacity inputs are enabled. The captions below must
// therefore stay in the order of the kDeckTab constants.
constexpr const char* kTabs[] = {"복공설계", "주형설계", "주형받침보", "중간파일"};
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputFemBokgong::IDD;
  t.strCaption = "";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD;
  CTemplateLayout layout(t);
  const int nTop = layout.GetNextTop();
  const int nH = kTemplateButtonHeight;
  int nLeft = kTemplateMargin;
  // Puts a control at the running left edge and moves that edge on by its width plus the gap, so
  // the order of the calls is the order on screen. dy lowers a control within the line; labels use
  // 6 and inputs 4.
  const auto place = [&](UINT nID, DialogItemKind kind, const char* pszText, int cx, int dy = 0)
  {
    layout.Place(TemplateItem(nID, kind, pszText), CRect(nLeft, nTop + dy, nLeft + cx, nTop + dy + nH));
    nLeft += cx + kTemplateGap;
  };
  layout.Place(
      TemplateItem(IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL),
      CRect(nLeft, nTop + 4, nLeft + 80, nTop + 4 + nH));
  nLeft += 80 + kTemplateGap;
  place(IDC_INPUT_SPIN_TEMP, DialogItemKind::Spin, "", 10, 4);
  // The ultimate-capacity group: its controls on one line inside the frame.
  const int nGroupLeft = nLeft + 6;
  layout.Place(TemplateItem(IDC_DECK_QU_GROUP, DialogItemKind::GroupBox, ""),
               CRect(nGroupLeft, nTop - 3, kPageSize.cx - kTemplateMargin, nTop + nH + 6));
  nLeft = nGroupLeft + 6;
  place(IDC_DECK_USER_QU, DialogItemKind::AutoCheckBox, "극한지지력 사용자 입력", 95, 4);
  place(IDC_DECK_QD_LABEL, DialogItemKind::StaticRight, "토사 선단지지력 ", 62, 6);
  place(IDC_DECK_QD_NAME, DialogItemKind::StaticRight, "qd =", 18, 6);
  place(IDC_DECK_QD, DialogItemKind::Edit, "", 40, 4);
  place(IDC_DECK_QD_UNIT, DialogItemKind::StaticLeft, "N", 10, 6);
  place(IDC_DECK_SAFETY_LABEL, DialogItemKind::StaticRight, "허용지지력 안전율", 68, 6);
  place(IDC_DECK_SAFETY, DialogItemKind::Edit, "", 40, 4);

  // The group frame reaches 6 units below the top line, so an offset of 10 leaves 4 units between
  // it and the tab strip.
  const int nBodyTop = nTop + nH + 10;
  const int nButtonTop = layout.GetAreaBottom() - nH;
  const int nRight = kPageSize.cx - kTemplateMargin;
  layout.Place(TemplateItem(IDC_INPUT_TAB, DialogItemKind::TabStrip, "Tab1"),
               CRect(kTemplateMargin, nBodyTop, nRight, nBodyTop + 14));
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nBodyTop + 16, nRight, nButtonTop - kTemplateGap));
  // "전체 계산" and "선택 계산" follow "권고안(&D)" of the bottom bar.
  nLeft = kTemplateMargin + kTemplateButtonWidth + kTemplateGap;
  for (const auto& [nID, pszCaption] :
       {std::pair{IDC_DECK_CALC_ALL, "전체 계산"}, std::pair{IDC_DECK_CALC_SELECT, "선택 계산"}})
  {
    layout.Place(TemplateItem(nID, DialogItemKind::PushButton, pszCaption),
                 CRect(nLeft, nButtonTop, nLeft + kTemplateButtonWidth, nButtonTop + nH));
    nLeft += kTemplateButtonWidth + kTemplateGap;
  }
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// The vehicle kind of a stored load; -1 for a load of no kind.
int VehicleKindOfLoad(double dLoad)
{
  // The match is exact: 32.4 gives kind 1, while 32.5 gives -1 and the caller then leaves the
  // vehicle class alone.
  for (int k = 0; k < kDeckVehicleKinds; ++k)
    if (dLoad == kDeckVehicleLoads[k])
      return k;
  return -1;
}
} // namespace

const CMessageMap* CInputFemBokgong::GetThisMessageMap()
{
  using P = CInputFemBokgong;
  // Built once, on the first call, and chained to the base map, so messages not listed here are
  // still looked up there.
  static const CMessageMap map = CMessageMapBuilder<P>(CKsarInputBaseDlg::GetThisMessageMap())
                                     .OnBnClicked(IDC_DECK_USER_QU, &P::OnCheckUserQu)
                                     .OnEnKillFocus(IDC_DECK_QD, &P::OnKillfocusQd)
                                     .OnEnKillFocus(IDC_DECK_SAFETY, &P::OnKillfocusSafetyFactor)
                                     .OnNotify(TCN_SELCHANGE, IDC_INPUT_TAB, &P::OnSelchangeTab)
                                     .OnBnClicked(IDC_DECK_CALC_SELECT, &P::OnButtonCalcSelect)
                                     .OnBnClicked(IDC_DECK_CALC_ALL, &P::OnButtonCalcAll)
                                     .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &P::OnGridDialogOpen)
                                     .Build();
  return &map;
}

CInputFemBokgong::CInputFemBokgong() : CKsarInputBaseDlg(IDD), m_pCalcStd(std::make_unique<CKsarCalcStd>())
{
  // The page has no detail switch: it is always loaded whole.
  m_bShowDetail = TRUE;
  RegisterTemplate();
}

// Defaulted here, where KsarCalcStd.h is included, because destroying the unique_ptr member needs
// the complete type.
CInputFemBokgong::~CInputFemBokgong() = default;

void CInputFemBokgong::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_INPUT_TAB, m_ctlTab);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Check(pDX, IDC_DECK_USER_QU, m_bUserQu);
  DDX_Text(pDX, IDC_DECK_QD, m_dQd);
  DDX_Text(pDX, IDC_DECK_SAFETY, m_dSafetyFactor);
}

CDeckDesignContext CInputFemBokgong::MakeContext() const
{
  // Without m_pStd the context carries null database and option pointers and site index 0.
  return {GetDataStd(), m_pStd ? m_pStd->GetDBDataStd() : nullptr, m_pStd ? m_pStd->GetOptionStd() : nullptr,
          m_pStd ? m_pStd->m_nCurTempObj : 0};
}

BOOL CInputFemBokgong::OnInitDialog()
{
  CKsarInputBaseDlg::OnInitDialog();
  SetRowHeights();
  return TRUE;
}

void CInputFemBokgong::OnPreInitDialog()
{
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_DECK_CALC_ALL, IDC_DECK_CALC_SELECT})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  InitTabCtrl();
  SetDataUltimateCapacity();
  SetDataDesignAtInit();
  // Runs after SetDataDesignAtInit, so the site already holds the girder lengths and pile spans
  // filled in there.
  SetCalcMidPileQu();
}

void CInputFemBokgong::InitTabCtrl()
{
  // The strip is also refilled on a site change; without clearing it first, the four tabs would be
  // added again.
  m_ctlTab.DeleteAllItems();
  for (int i = 0; i < static_cast<int>(std::size(kTabs)); ++i)
    m_ctlTab.InsertItem(i, kTabs[i]);
  // Restores the tab from m_nTab, so changing the site keeps the user on the same tab.
  m_ctlTab.SetCurSel(m_nTab);
}

void CInputFemBokgong::OnSelchangeComboTemp()
{
  // Choosing the site that is already current does nothing, which avoids a needless reload.
  if (!m_pStd || m_cbSite.GetCurSel() < 0 || m_cbSite.GetCurSel() == m_pStd->m_nCurTempObj)
    return;
  m_pStd->m_nCurTempObj = m_cbSite.GetCurSel();
  InitTabCtrl();
  SetDataUltimateCapacity();
  LoadPage();
}

void CInputFemBokgong::SetDataUltimateCapacity()
{
  const BOOL bPileTab = m_nTab == kDeckTabPile ? TRUE : FALSE;
  // The inputs stay visible on all tabs but accept entries only on the middle-pile tab.
  for (UINT nID : {IDC_DECK_USER_QU, IDC_DECK_QD, IDC_DECK_SAFETY})
    if (CWnd* p = GetDlgItem(static_cast<int>(nID)))
      p->EnableWindow(bPileTab);
  if (const CKsarObj* pSite = GetCurrentSite())
  {
    const BOOL bSI = GetDataStd() && GetDataStd()->m_nUnitType == 1;
    // The site keeps qd in tonf; unit type 1 shows it in kN. OnKillfocusQd does the reverse
    // conversion, so the two must change together.
    m_dQd = bSI ? pSite->m_dBearingQdFactor * kKNPerTonf : pSite->m_dBearingQdFactor;
    m_dSafetyFactor = pSite->m_dBearingSafetyFactor;
    m_bUserQu = pSite->m_bUserUltimateBearing ? 1 : 0;
  }
  // Pushes the members to the controls, which also replaces a rejected entry when a kill-focus
  // handler calls this method.
  UpdateData(FALSE);
}

void CInputFemBokgong::SetDataDesignAtInit()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  for (LONG s = 0; s < pSite->GetDesignSecSize(); ++s)
    if (CKsarDanmyun* pDanmyun = pSite->GetDesingSec(s) ? pSite->GetDesingSec(s)->GetDanmyun() : nullptr)
      pDanmyun->SetCalcBokgong(pSite, s);
  // The plate tab has one row per listed record, so this visits each such record once, whichever
  // tab is showing.
  for (const CDeckDesignRow& row : GetDeckDesignRows(*pSite, kDeckTabPlate))
  {
    CKsarLinning& deck = *row.pDeck;
    CKsarDanmyunRegularLinning& rec = *row.pRecord;
    // A stored load of 24.3 sets class 2; a load that matches no kind keeps the class the deck
    // already has.
    if (const int nKind = VehicleKindOfLoad(deck.GetLoadVehicle()); nKind >= 0)
      deck.SetVehicleClass(nKind);
    for (LONG k = 0; k < static_cast<LONG>(rec.GetMainGirderSize()); ++k)
    {
      CKsarMainGirderDesign* pGirder = rec.GetMainGirder(k);
      // Zero stands for a length not yet set; another value is kept.
      if (!pGirder || pGirder->m_dLength != 0.0)
        continue;
      // Key, start and end are parallel arrays. The shortest bounds the search: with 3 keys, 3
      // starts and 2 ends, only the first 2 entries are looked at.
      const INT_PTR n = std::min({rec.m_arrMainGirderKey.GetSize(), rec.m_arrMainGirderStt.GetSize(),
                                  rec.m_arrMainGirderEnd.GetSize()});
      for (INT_PTR j = 0; j < n; ++j)
        if (rec.m_arrMainGirderKey[j] == pGirder->m_strKey)
        {
          // The length is the distance between the girder's start and end points; the first entry
          // with a matching key wins.
          pGirder->m_dLength = (rec.m_arrMainGirderEnd[j] - rec.m_arrMainGirderStt[j]).GetLength();
          break;
        }
    }
    CDoubleArray arrTop;
    row.pSection->GetDanmyun()->GetDimTopArray(arrTop, 1);
    // Pile j is taken to stand at top position j + 1, between positions j and j + 2. Positions 0,
    // 4000 and 9000 mm give pile 0 a left span of 4 m and a right span of 5 m. The bound on j + 2
    // ends the loop when no right neighbour is left, so further piles keep their spans.
    for (INT_PTR j = 0; j < rec.m_arrMidPileKey.GetSize() && j + 2 < arrTop.GetSize(); ++j)
    {
      CKsarLMidPile* pPile = deck.GetMidPile(rec.m_arrMidPileKey[j]);
      if (!pPile)
        continue;
      CKsarLMidPile::CheckInputs& in = pPile->GetCheck();
      // Each side is filled on its own and only while it is zero, so a span already set on one
      // side survives.
      if (in.m_dSpanLeft == 0.0)
        in.m_dSpanLeft = (arrTop[j + 1] - arrTop[j]) * kMPerMm;
      if (in.m_dSpanRight == 0.0)
        in.m_dSpanRight = (arrTop[j + 2] - arrTop[j + 1]) * kMPerMm;
    }
  }
}

void CInputFemBokgong::SetCalcMidPileQu()
{
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->SetCalcMidPileBokgong_Qu();
}

void CInputFemBokgong::SetDataDefault()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  // An explicit request passes the current tab with -1 as the section and overwrites regardless of
  // what is set; the path below passes -1 as the tab with one section at a time.
  if (IsDefaultClicked())
  {
    pSite->SetDefaultBokgongCalc(m_nTab, -1);
    return;
  }
  // Without a request only the sections with a deck whose loads were never set get the
  // recommended data; what the user entered stays.
  std::set<LONG> unset;
  // The set holds a section once even if several of its decks are unset. Collecting first also
  // means the defaults are applied after the rows, with their raw pointers, are no longer in use.
  for (const CDeckDesignRow& row : GetDeckDesignRows(*pSite, kDeckTabPlate))
    if (row.pDeck->GetLoadVehicle() == 0.0 || row.pDeck->GetWeightTotal() == 0.0)
      unset.insert(row.nSection);
  for (LONG nSection : unset)
    pSite->SetDefaultBokgongCalc(-1, nSection);
}

void CInputFemBokgong::SetDataInit()
{
  // The grid must be filled from the site before its contents are pushed to the screen.
  SetGridData();
  m_Grid.UpdateData(FALSE);
  UpdateData(FALSE);
}

void CInputFemBokgong::SetDataSave()
{
  CKsarInputBaseDlg::SetDataSave();
  UpdateData(TRUE);
  // If the grid does not accept its cells, the save is refused and WritePlateCells is skipped, so
  // the plate cells are not written from a failed transfer.
  if (!m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  WritePlateCells();
}

void CInputFemBokgong::OnCheckUserQu()
{
  UpdateData(TRUE);
  // The flag goes into the site before LoadPage, so the reload works from the new choice.
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->m_bUserUltimateBearing = m_bUserQu ? 1 : 0;
  LoadPage();
}

void CInputFemBokgong::OnKillfocusQd()
{
  CKsarObj* pSite = GetCurrentSite();
  // A false result from UpdateData means the text could not be taken over, and the site keeps its
  // value.
  if (!pSite || !UpdateData(TRUE))
    return;
  // Zero and negative entries are refused: the site is untouched and the stored value returns to
  // the edit box.
  if (m_dQd <= 0.0)
  {
    AfxMessageBox("0보다 큰 값을 입력하십시오.", MB_OK | MB_ICONWARNING);
    SetDataUltimateCapacity();
    return;
  }
  const BOOL bSI = GetDataStd() && GetDataStd()->m_nUnitType == 1;
  // Converts back to the stored unit. Without this, qd would grow by the factor kKNPerTonf with
  // each display and loss of focus in SI units.
  pSite->m_dBearingQdFactor = bSI ? m_dQd * kTonfPerKN : m_dQd; // shown in kN/m²
}

void CInputFemBokgong::OnKillfocusSafetyFactor()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || !UpdateData(TRUE))
    return;
  if (m_dSafetyFactor <= 0.0)
  {
    AfxMessageBox("0보다 큰 값을 입력하십시오.", MB_OK | MB_ICONWARNING);
    SetDataUltimateCapacity();
    return;
  }
  // The factor has no unit, so it is stored exactly as shown.
  pSite->m_dBearingSafetyFactor = m_dSafetyFactor;
}

void CInputFemBokgong::OnSelchangeTab(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // A strip with no selection returns -1, which becomes tab 0; m_nTab thus stays a valid tab
  // index.
  m_nTab = std::clamp(m_ctlTab.GetCurSel(), kDeckTabPlate, kDeckTabPile);
  SetDataUltimateCapacity();
  LoadPage();
}

std::vector<CDeckDesignRow> CInputFemBokgong::GetRows() const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pSite ? GetDeckDesignRows(*pSite, m_nTab) : std::vector<CDeckDesignRow>();
}

LONG CInputFemBokgong::GetSelectedSection() const
{
  // Listed in the order of the tab constants, because m_nTab indexes this array; each tab
  // remembers its own selected row.
  const int nSelected[] = {m_nSelBokgong, m_nSelJuhyeung, m_nSelBearingBeam, m_nSelMidPile};
  const std::vector<CDeckDesignRow> rows = GetRows();
  const int nRow = nSelected[std::clamp(m_nTab, kDeckTabPlate, kDeckTabPile)];
  // The selected row is an index into the same enumeration the grid uses. With 5 rows, 4 is the
  // last valid index; 5 or -1 yields -1, and CalcSelect then calculates nothing.
  return nRow >= 0 && nRow < static_cast<int>(rows.size()) ? rows[nRow].nSection : -1;
}

void CInputFemBokgong::Calculate(LONG nSection)
{
  // The context is made anew for each section, so it reflects the site index current at the time
  // of the call.
  CalculateDeckDesignSection(*m_pCalcStd, MakeContext(), nSection);
}

void CInputFemBokgong::CalcSelect()
{
  if (!GetCurrentSite())
    return;
  // The whole section of the selected row is calculated, not just the girder, beam or pile in that
  // row.
  if (const LONG nSection = GetSelectedSection(); nSection >= 0)
    Calculate(nSection);
}

void CInputFemBokgong::CalcAll()
{
  const CKsarObj* pSite = GetCurrentSite();
  // Goes through the design sections themselves rather than the rows, so the result does not
  // depend on the tab shown.
  for (LONG s = 0; pSite && s < pSite->GetDesignSecSize(); ++s)
    Calculate(s);
}

void CInputFemBokgong::OnButtonCalcSelect()
{
  // Saving comes first so that the calculation sees what was just typed; if it fails, nothing is
  // calculated or reloaded.
  if (!GetCurrentSite() || !SaveIfLoaded())
    return;
  CalcSelect();
  LoadPage();
}

void CInputFemBokgong::OnButtonCalcAll()
{
  if (!GetCurrentSite() || !SaveIfLoaded())
    return;
  CalcAll();
  // Reloads once after the last section, so the page shows the site as the calculation left it.
  LoadPage();
}
