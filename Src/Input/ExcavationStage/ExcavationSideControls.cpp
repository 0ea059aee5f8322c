// The excavation-stage page's side controls: which checks and earth-pressure settings each tab
// offers, and the handlers that keep the site's earth-pressure settings.
#include "ExcavationStage/InputFemExcavation.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Model/TDM_Manager.h"

#include <algorithm>

namespace
{
// The list position is the stored number of loads, so 없음 is 0 and 15개 is 15, the range to which
// SetSideControls clamps the count.
constexpr const char* kPointItems[] = {"없음", "1개", "2개",  "3개",  "4개",  "5개",  "6개",  "7개",
                                       "8개",  "9개", "10개", "11개", "12개", "13개", "14개", "15개"};
constexpr const char* kFrictionItems[] = {"0", "1/3Φ", "2/3Φ", "Φ", "사용자 입력"};
// Position of the last entry of kFrictionItems; it must move with that list.
constexpr LONG kFrictionTyped = 4;
constexpr const char* kSoilApplyItems[] = {"평균치 적용", "토층별 적용"};

void Fill(CComboBox& combo, std::initializer_list<const char*> items)
{
  // Emptying the list drops its selection too, so SetSideControls selects the formula again after
  // a fill.
  combo.ResetContent();
  for (const char* psz : items)
    combo.AddString(psz);
}

template <std::size_t N> void FillOnce(CComboBox& combo, const char* const (&items)[N])
{
  if (combo.GetCount() == 0)
    for (const char* psz : items)
      combo.AddString(psz);
}
} // namespace

// Copies the site's settings into the members and combos, then enables the controls of the current
// tab. Bound members reach their controls with a later UpdateData(FALSE), which the handlers for
// friction and empirical constants call themselves; member values not yet stored in the site are
// overwritten here.
void CInputFemExcavation::SetSideControls()
{
  FillOnce(m_cbLoadCount, kPointItems);
  FillOnce(m_cbFriction, kFrictionItems);
  FillOnce(m_cbSoilApply, kSoilApplyItems);
  const CKsarDataStd* pRoot = GetDataStd();
  const BOOL bDavor = !pRoot || pRoot->m_nAnalysisProgram != CTDM_Manager::kSolverExcav;
  // EXCAV offers two further earth-pressure formulas.
  if (bDavor)
    Fill(m_cbFormula, {"Rankine", "Coulomb"});
  else
    Fill(m_cbFormula, {"Rankine", "Coulomb", "Caquort", "정지토압"});
  const CKsarSoilElasticAnalySis* pInput = GetCurrentInput();
  CKsarObj* pSite = GetCurrentSite();
  LONG nFriction = 0;
  // An input implies a site, since GetCurrentInput returns null without one, so pSite needs no
  // check of its own.
  if (pInput)
  {
    pSite->m_bEmpiricalSoilConst = std::min<BOOL>(pSite->m_bEmpiricalSoilConst, 1);
    m_dWallFriction = pSite->m_dWallFrictionRatio;
    m_bEmpiricalSoil = pSite->m_bEmpiricalSoilConst ? 1 : 0;
    m_bDavorRun = pSite->m_bUseDavor ? 1 : 0;
    nFriction = pSite->m_nWallFrictionType;
    m_cbFormula.SetCurSel(static_cast<int>(pSite->m_nAnaOption1));
    m_cbFriction.SetCurSel(static_cast<int>(nFriction));
    m_cbSoilApply.SetCurSel(static_cast<int>(pSite->m_nSoilConstApply));
    m_cbLoadCount.SetCurSel(static_cast<int>(std::clamp<LONG>(pInput->m_nCountExtraLoad, 0, 15)));
  }
  // The heaving tab refreshes the values above but leaves visibility and enabled state as they
  // were.
  if (m_nTab == kTabHeaving)
    return;
  // The tabs (bits) on which each side control is enabled; the load tab shows none.
  constexpr int kEarth = 1 << kTabEarthPressure;
  const struct
  {
    UINT nID;
    int nTabs;
  } sides[] = {{IDC_FEM_DEPTH_FREE, 1 << kTabStage},
               {IDC_FEM_LAYER_THICK, 1 << kTabSoil},
               {IDC_FEM_MANUAL_DESIGN, 1 << kTabSupport},
               {IDC_FEM_FORMULA_LABEL, (1 << kTabSoil) | kEarth},
               {IDC_FEM_FORMULA, kEarth},
               {IDC_FEM_FRICTION_LABEL, kEarth},
               {IDC_FEM_FRICTION, kEarth},
               {IDC_FEM_FRICTION_RATIO, nFriction == kFrictionTyped ? kEarth : 0},
               {IDC_FEM_EMPIRICAL, kEarth},
               {IDC_FEM_SOIL_APPLY, m_bEmpiricalSoil ? kEarth : 0},
               {IDC_FEM_LOAD_COUNT_LABEL, kEarth},
               {IDC_FEM_LOAD_COUNT, bDavor ? kEarth : 0}};
  for (const auto& side : sides)
    if (CWnd* pItem = GetDlgItem(side.nID))
    {
      // Without an input the controls stay visible but disabled. On the soil tab, for example, the
      // formula label is enabled because its mask holds that tab's bit, while the formula combo is
      // not.
      pItem->ShowWindow(pInput && m_nTab == kTabLoad ? SW_HIDE : SW_SHOW);
      pItem->EnableWindow(pInput && (side.nTabs & (1 << m_nTab)) ? TRUE : FALSE);
    }
}

// The earth-pressure formula is the site's first analysis-page setting; the site's estimation
// formula ("※추정식") is the φ estimate from N that the soil-constant defaults use.
void CInputFemExcavation::OnSelchangeComboFormula()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!GetCurrentInput() || m_nTab != kTabEarthPressure)
    return;
  SetDataSave();
  // GetCurSel gives -1 when nothing is selected, which is stored as the first entry, 0.
  pSite->m_nAnaOption1 = std::max(0, m_cbFormula.GetCurSel());
  SetSideControls();
  SetGridData();
  SetDataInit();
}

void CInputFemExcavation::OnSelchangeComboFriction()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!GetCurrentInput())
    return;
  // Fetches the ratio in the edit box first, so that choosing the typed entry keeps it.
  UpdateData(TRUE);
  const int nChoice = std::max(0, m_cbFriction.GetCurSel());
  pSite->m_nWallFrictionType = nChoice;
  // A named fraction of φ sets the ratio; a typed ratio keeps the last one.
  if (const double dRatio = CKsarObj::GetWallFrictionRatioOfChoice(nChoice); dRatio >= 0)
    m_dWallFriction = dRatio;
  // The site must hold the ratio before SetSideControls runs, because that call reloads
  // m_dWallFriction from the site.
  pSite->m_dWallFrictionRatio = m_dWallFriction;
  SetSideControls();
  UpdateData(FALSE);
}

void CInputFemExcavation::OnChangeEditFriction()
{
  CKsarObj* pSite = GetCurrentSite();
  // A ratio derived from a named fraction is not overwritten by text changes in the box.
  if (!GetCurrentInput() || pSite->m_nWallFrictionType != kFrictionTyped)
    return;
  UpdateData(TRUE);
  pSite->m_dWallFrictionRatio = m_dWallFriction;
}

void CInputFemExcavation::OnSelchangeComboSoilApply()
{
  if (!GetCurrentInput())
    return;
  UpdateData(TRUE);
  GetCurrentSite()->m_nSoilConstApply = std::max(0, m_cbSoilApply.GetCurSel());
}

void CInputFemExcavation::OnCheckEmpiricalSoil()
{
  if (!GetCurrentInput())
    return;
  UpdateData(TRUE);
  // Stored before SetSideControls, which reads the flag back and enables the soil-apply combo from
  // it.
  GetCurrentSite()->m_bEmpiricalSoilConst = m_bEmpiricalSoil ? TRUE : FALSE;
  SetSideControls();
  UpdateData(FALSE);
}
