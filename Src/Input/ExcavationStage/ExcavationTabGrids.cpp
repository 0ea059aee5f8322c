// The excavation-stage page's tabs and the main grid of the stage, soil-constant and heaving
// tabs: the layouts, their bindings and edit rules.
#include "ExcavationStage/InputFemExcavation.h"

#include "Arrays/DPointArray.h"
#include "Grid/GridCell.h"
#include "Grid/GridNotify.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/StageDepthDefaults.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"

#include <initializer_list>

namespace
{
constexpr const char* kTabLabels[CInputFemExcavation::kTabs] = {
    "굴착단계", "지반정수", "추가하중", "토압설정", "지보재축력및설계변수", "히빙,보일링"};
// Boiling water-level choices of the heaving tab.
constexpr LONG kWaterNone = 0, kWaterAtExcavation = 1, kWaterTyped = 2;
// Columns of the heaving tab.
constexpr int kColHeavingLength = 1, kColWaterChoice = 2, kColWaterLevel = 3;

void Header(CGridCtrlMng& grid, int nRow, int nCol, const CString& text)
{
  grid.AddCell(nRow, nCol, text, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
}
} // namespace

void CInputFemExcavation::InitTabCtrl()
{
  m_Tab.DeleteAllItems();
  for (int i = 0; i < kTabs; ++i)
    m_Tab.InsertItem(i, kTabLabels[i]);
  m_Tab.SetCurSel(m_nTab);
}

void CInputFemExcavation::OnTabSelchange(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  SetDataSave();
  m_nTab = m_Tab.GetCurSel() < 0 ? kTabStage : m_Tab.GetCurSel();
  SetSideControls();
  SetGridData();
  SetDataInit();
  if (m_nTab == kTabHeaving)
    DrawInputSkedraView(TRUE);
}

void CInputFemExcavation::OnCheckRefresh()
{
  UpdateData(TRUE);
  SetGridData();
  SetDataInit();
}

void CInputFemExcavation::SetGridDataStage()
{
  CKsarObj* pSite = GetCurrentSite();
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(m_nCurAnalysis) : nullptr;
  if (!pInput || !pSite->GetAnalysisByElas(m_nCurAnalysis))
  {
    m_Grid.SetGridDefault(1, 1, 1, 0);
    return;
  }
  const int n = static_cast<int>(pInput->m_arrDepthSupport.GetSize());
  // The depth list follows the support list; a shorter one would leave cells unbound.
  while (pInput->m_arrDepthDig.GetSize() < n)
    pInput->m_arrDepthDig.Add(0.0);
  // The supports are analysed at their members' levels: the row shows those, whatever the stage
  // list kept from its defaults, and only the excavation depths are the page's to change.
  CDPointArray arrSupports;
  GetSupportPoints(*pSite, m_nCurAnalysis, arrSupports);
  m_Grid.SetGridDefault(3, n + 2, 1, 1);
  const UINT nAttr = m_bDepthFree ? 0 : GRID_ATTR_READONLY;
  Header(m_Grid, 0, 0, "구 분");
  Header(m_Grid, 1, 0, "지보재 위치");
  Header(m_Grid, 2, 0, "굴착깊이(mm)");
  for (int i = 0; i < n; ++i)
  {
    CString strStage;
    strStage.Format("%d", i + 1);
    Header(m_Grid, 0, i + 1, strStage);
    CString strSupport;
    if (i < arrSupports.GetSize())
      strSupport.Format("%.0f", arrSupports[i].y);
    Header(m_Grid, 1, i + 1, strSupport);
    m_Grid.AddCell(2, i + 1, &pInput->m_arrDepthDig[i], GRID_FORMAT_DEFAULT, nAttr);
    m_Grid.SetCellDec(0);
  }
  Header(m_Grid, 0, n + 1, "최종");
  Header(m_Grid, 1, n + 1, "");
  // With depth-free stages the final depth is typed too: the pit's bottom moves with it.
  m_Grid.AddCell(2, n + 1, &pInput->m_dDepthFinal, GRID_FORMAT_DEFAULT, nAttr);
  m_Grid.SetCellDec(0);
  m_Grid.SetRowHeight(0, 35);
  for (int r = 1; r < 3; ++r)
    m_Grid.SetRowHeight(r, 20);
  m_Grid.SetColumnWidth(0, 130);
  for (int c = 1; c <= n; ++c)
    m_Grid.SetColumnWidth(c, c == 1 ? 80 : 50);
  m_Grid.SetColumnWidth(n + 1, 60);
}

void CInputFemExcavation::SetGridDataSoil()
{
  CKsarObj* pSite = GetCurrentSite();
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(m_nCurAnalysis) : nullptr;
  const CKsarDataStd* pRoot = GetDataStd();
  if (!pInput || !pRoot || !pSite->GetAnalysisByElas(m_nCurAnalysis))
  {
    m_Grid.SetGridDefault(1, 1, 1, 0);
    return;
  }
  // Layers that do not form a complete table are taken from the geological column again.
  if (pSite->IsDefaultGibanGeonSu(m_nCurAnalysis))
    SetDataDefaultSoil(-1, m_nCurAnalysis);
  const int n = static_cast<int>(pInput->m_arrSoilName.GetSize());
  CDoubleArray* lists[] = {&pInput->m_arrN,        &pInput->m_arrDepth,    &pInput->m_arrGammaT,
                           &pInput->m_arrGammaSub, &pInput->m_arrCohesion, &pInput->m_arrKs,
                           &pInput->m_arrPhi,      &pInput->m_arrFriction, &pInput->m_arrBond,
                           &pInput->m_arrBearing};
  // Every soil list has one value per layer: a short list is filled with 0 so no cell binds past
  // its end.
  for (CDoubleArray* pList : lists)
    while (pList->GetSize() < n)
      pList->Add(0.0);
  while (pInput->m_arrLayerChange.GetSize() < n)
    pInput->m_arrLayerChange.Add(CString());

  const CString strWeight = pRoot->GetStringUnitType("tonf/m³");
  const CString strPressure = pRoot->GetStringUnitType("tonf/m²");
  const CString strForce = pRoot->GetStringUnitType("tonf");
  const auto withUnit = [](const char* pszName, const CString& strUnit)
  { return CString(pszName) + "(" + strUnit + ")"; };
  struct CColumn
  {
    CString strHeader;
    int nWidth;
    const char* pszStored; // the unit the value is stored in; null: shown as stored
    BOOL bEditable;
  };
  const CColumn columns[] = {{"N값", 50, nullptr, FALSE},
                             {"깊이(m)", 60, nullptr, m_bLayerThickness},
                             {withUnit("rt", strWeight), 70, "tonf/m³", TRUE},
                             {withUnit("r'", strWeight), 70, "tonf/m³", TRUE},
                             {withUnit("c", strPressure), 70, "tonf/m²", TRUE},
                             {withUnit("Ks", strWeight), 80, "tonf/m³", TRUE},
                             {"φ(도)", 60, nullptr, FALSE},
                             {withUnit("마찰저항값", strPressure), 120, "tonf/m²", TRUE},
                             {withUnit("허용부착응력", strPressure), 130, "tonf/m²", TRUE},
                             {withUnit("극한지지력", strForce), 130, "tonf", TRUE}};
  constexpr int kColumns = 12;
  m_Grid.SetGridDefault(n + 1, kColumns, 1, 1);
  Header(m_Grid, 0, 0, "지반명칭");
  for (int c = 0; c < 10; ++c)
    Header(m_Grid, 0, c + 1, columns[c].strHeader);
  Header(m_Grid, 0, 11, "토층변화");
  for (int r = 1; r <= n; ++r)
  {
    const int i = r - 1;
    m_Grid.AddCell(r, 0, &pInput->m_arrSoilName[i], GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    for (int c = 0; c < 10; ++c)
    {
      const CColumn& column = columns[c];
      m_Grid.AddCell(r, c + 1, &(*lists[c])[i], GRID_FORMAT_DEFAULT,
                     column.bEditable ? 0 : GRID_ATTR_READONLY);
      m_Grid.SetCellDec(c == 0 ? 0 : 3);
      if (column.pszStored)
        m_Grid.SetCellUnit(column.pszStored, pRoot->GetStringUnitType(column.pszStored));
    }
    m_Grid.AddCell(r, 11, &pInput->m_arrLayerChange[i], GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  }
  for (int r = 0; r <= n; ++r)
    m_Grid.SetRowHeight(r, 20);
  m_Grid.SetColumnWidth(0, 100);
  for (int c = 0; c < 10; ++c)
    m_Grid.SetColumnWidth(c + 1, columns[c].nWidth);
  m_Grid.SetColumnWidth(11, 80);
}

void CInputFemExcavation::OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarObj* pSite = GetCurrentSite();
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(m_nCurAnalysis) : nullptr;
  if (!pInput || !pSite->GetAnalysisByElas(m_nCurAnalysis))
    return;
  const double dOldFinal = pInput->m_dDepthFinal;
  SetDataSave();
  if (m_nTab == kTabStage && pInput->m_dDepthFinal != dOldFinal)
    MoveFinalDepth(*pInput, dOldFinal);
  else if (m_nTab == kTabLoad && pNotify)
    OnLoadCellChanged(*pInput, pNotify->iRow);
  else if (m_nTab == kTabHeaving && pNotify)
    OnHeavingCellChanged(*pInput, pNotify->iColumn);
  else if (m_nTab == kTabSupport)
    SaveSupportDesignValues();
  else if (m_nTab == kTabStage)
    pInput->m_nValue8 = 1; // the stages were edited by hand
  // An input the analysis reads changed: the list judges the sides again.
  RefreshVerdicts();
  SetGridData();
  SetDataInit();
  if (m_nTab == kTabHeaving)
    DrawInputSkedraView(TRUE);
}

void CInputFemExcavation::OnCellButtonClick(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  CKsarObj* pSite = GetCurrentSite();
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(m_nCurAnalysis) : nullptr;
  if (!pInput || m_nTab != kTabStage)
    return;
  pInput->m_nValue8 = 0;
  SetGridData();
  SetDataInit();
}

void CInputFemExcavation::SetGridDataHeaving()
{
  CKsarSoilElasticAnalySis* pInput = GetCurrentInput();
  if (!pInput)
  {
    m_Grid.SetGridDefault(1, 1, 1, 0);
    return;
  }
  CStringArray considered, water;
  for (const char* psz : {"고려하지 않음", "고려함"})
    considered.Add(psz);
  for (const char* psz : {"수위없음", "최종굴착위치", "직접입력"})
    water.Add(psz);
  m_Grid.SetGridDefault(3, 5, 2, 0);
  const char* headers[][2] = {{"Heaving", "굴착길이(L)고려"},
                              {"Heaving", "굴착길이(m)"},
                              {"Boiling", "선택"},
                              {"Boiling", "굴착측 수위(EL.)"},
                              {"Boiling", "배면부 수두손실 고려"}};
  for (int c = 0; c < 5; ++c)
  {
    Header(m_Grid, 0, c, headers[c][0]);
    Header(m_Grid, 1, c, headers[c][1]);
  }
  m_Grid.AddCell(2, 0, &pInput->m_nDepthRound, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(),
                 GRID_KIND_COMBO, &considered);
  if (pInput->m_nDepthRound)
  {
    // Stored in mm, shown in m.
    m_Grid.AddCell(2, kColHeavingLength, &pInput->m_dDepthRound);
    m_Grid.SetCellDec(3);
    m_Grid.SetCellUnit("mm", "m");
  }
  else
    Header(m_Grid, 2, kColHeavingLength, "");
  m_Grid.AddCell(2, kColWaterChoice, &pInput->m_nGroundWater, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(),
                 GRID_KIND_COMBO, &water);
  if (pInput->m_nGroundWater == kWaterNone)
    Header(m_Grid, 2, kColWaterLevel, "");
  else
  {
    m_Grid.AddCell(2, kColWaterLevel, &pInput->m_dGroundWater, GRID_FORMAT_DEFAULT,
                   pInput->m_nGroundWater == kWaterTyped ? 0 : GRID_ATTR_READONLY);
    m_Grid.SetCellDec(3);
  }
  m_Grid.AddCell(2, 4, &pInput->m_nValue39, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                 &considered);
  for (int r = 0; r < 3; ++r)
    m_Grid.SetRowHeight(r, 20);
  const int widths[] = {120, 100, 100, 120, 140};
  for (int c = 0; c < 5; ++c)
    m_Grid.SetColumnWidth(c, widths[c]);
}

namespace
{
// The boiling water level of an input for its own side: the side's final excavation level, or the
// stored level for the other choices. (The site's GetWaterEL_Dig answers for a section's first
// analysed input only, which is wrong for the second side of a section.)
double GetBoilingWaterLevel(const CKsarSoilElasticAnalySis& input, const CKsarAnalysisSoilInfo& side)
{
  if (input.m_nGroundWater != kWaterAtExcavation)
    return input.m_dGroundWater;
  return GetFinalExcavationLevel(side, input);
}
} // namespace

void CInputFemExcavation::OnHeavingCellChanged(CKsarSoilElasticAnalySis& input, int nCol)
{
  if (nCol != kColWaterChoice)
    return;
  // The level of the chosen water: at the final excavation of this analysis's own side.
  if (const CKsarAnalysisSoilInfo* pSide = GetCurrentSite()->GetAnalysisSoilInfoByAna(m_nCurAnalysis))
    input.m_dGroundWater = GetBoilingWaterLevel(input, *pSide);
}

CKsarSoilElasticAnalySis* CInputFemExcavation::GetCurrentInput() const
{
  CKsarObj* pSite = GetCurrentSite();
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(m_nCurAnalysis) : nullptr;
  return pInput && pSite->GetAnalysisByElas(m_nCurAnalysis) ? pInput : nullptr;
}
