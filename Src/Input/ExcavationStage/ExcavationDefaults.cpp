// The excavation-stage page's defaults: the walks over the analyses on page creation, on Default
// and on the recommend command, and the default steps of the stage, soil-constant, load, support
// and heaving tabs.
#include "ExcavationStage/InputFemExcavation.h"

#include "ExcavationStage/DlgRecommendScope.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/SideSoilLayers.h"
#include "Section/StageDepthDefaults.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"

namespace
{
constexpr LONG kWaterAtExcavation = 1;           // boiling water level: the final excavation level
constexpr double kHeavingLengthDefault = 1000.0; // mm

// An analysis that was never set up: no final excavation depth or no soil layers.
BOOL IsIncomplete(const CKsarSoilElasticAnalySis& input)
{
  return input.m_dDepthFinal == 0.0 || input.m_arrSoilName.GetSize() == 0;
}

LONG CountAnalyses(const CKsarObj& site)
{
  LONG n = 0;
  while (site.GetSoilElasticAnalySis(n))
    ++n;
  return n;
}
} // namespace

void CInputFemExcavation::SetDataDefaultStage(LONG nSite, LONG nAnalysis)
{
  CKsarObj* pSite = GetSiteAt(nSite);
  const LONG g = nAnalysis < 0 ? m_nCurAnalysis : nAnalysis;
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(g) : nullptr;
  CKsarMapSoilAnalysis* pSection = pInput ? pSite->GetAnalysisByElas(g) : nullptr;
  const CKsarAnalysisSoilInfo* pSide = pSection ? pSite->GetAnalysisSoilInfoByAna(g) : nullptr;
  if (!pSide)
    return;
  SetDefaultStageDepths(*pSite, *pSection->GetDanmyun(), pSite->GetAnalysisSoilInfoIndex(g), *pSide, *pInput);
}

void CInputFemExcavation::SetDataDefaultSoil(LONG nSite, LONG nAnalysis)
{
  CKsarObj* pSite = GetSiteAt(nSite);
  const LONG g = nAnalysis < 0 ? m_nCurAnalysis : nAnalysis;
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(g) : nullptr;
  const CKsarAnalysisSoilInfo* pSide =
      pInput && pSite->GetAnalysisByElas(g) ? pSite->GetAnalysisSoilInfoByAna(g) : nullptr;
  // Without a column at the side there is nothing to take: the layers entered stay.
  if (pSide)
    SetSoilLayersFromGround(*pSite, *pSide, *pInput);
}

void CInputFemExcavation::SetDataDefaultLoad(LONG nSite, LONG nAnalysis)
{
  CKsarObj* pSite = GetSiteAt(nSite);
  const LONG g = nAnalysis < 0 ? m_nCurAnalysis : nAnalysis;
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(g) : nullptr;
  if (!pInput || !pSite->GetAnalysisByElas(g))
    return;
  // The load table and its switches; the lowering of the water level is the user's.
  pInput->SetDefaultLoadTable();
}

void CInputFemExcavation::SetDataDefaultHeaving(LONG nSite, LONG nAnalysis)
{
  CKsarObj* pSite = GetSiteAt(nSite);
  const LONG g = nAnalysis < 0 ? m_nCurAnalysis : nAnalysis;
  CKsarSoilElasticAnalySis* pInput = pSite ? pSite->GetSoilElasticAnalySis(g) : nullptr;
  const CKsarAnalysisSoilInfo* pSide =
      pInput && pSite->GetAnalysisByElas(g) ? pSite->GetAnalysisSoilInfoByAna(g) : nullptr;
  if (!pSide)
    return;
  if (pInput->m_dDepthRound == 0.0)
    pInput->m_dDepthRound = kHeavingLengthDefault;
  pInput->m_nGroundWater = kWaterAtExcavation;
  pInput->m_dGroundWater = GetFinalExcavationLevel(*pSide, *pInput);
}

void CInputFemExcavation::SetDataDefault()
{
  UpdateData(TRUE);
  const int nSaved = m_nCurAnalysis;
  const LONG nType = static_cast<LONG>(IDD);
  // One group's default step for an analysis; the earth-pressure settings have none.
  auto runGroup = [this](int nTab, LONG nSite, LONG g)
  {
    switch (nTab)
    {
    case kTabStage:
      SetDataDefaultStage(nSite, g);
      break;
    case kTabSoil:
      SetDataDefaultSoil(nSite, g);
      break;
    case kTabLoad:
      SetDataDefaultLoad(nSite, g);
      break;
    case kTabSupport:
      SetDataDefaultSupports(nSite, g);
      break;
    case kTabHeaving:
      SetDataDefaultHeaving(nSite, g);
      break;
    default:
      break;
    }
  };
  CKsarDataStd* pRoot = GetDataStd();
  if (IsDefaultClicked())
  {
    // Default and recommend: the current site, the analyses and tabs of the last recommend.
    if (CKsarObj* pSite = GetCurrentSite())
    {
      for (LONG g = 0; g < CountAnalyses(*pSite); ++g)
      {
        if (!m_bRecommendAll && g != nSaved)
          continue;
        for (int nTab = 0; nTab < kTabs; ++nTab)
          if (m_nRecommendScope < 0 || m_nRecommendScope == nTab)
            runGroup(nTab, -1, g);
      }
      pSite->SetDefaultedState(nType, 1);
    }
  }
  else
  {
    // Page creation: a site defaulted before keeps its complete analyses as they are.
    for (LONG s = 0; pRoot && s < pRoot->GetTempObjSize(); ++s)
    {
      CKsarObj* pSite = pRoot->GetTempObj(s);
      if (!pSite)
        continue;
      const BOOL bFirst = IsFirst(s);
      const LONG nCount = CountAnalyses(*pSite);
      BOOL bAnyIncomplete = FALSE;
      for (LONG g = 0; g < nCount; ++g)
        bAnyIncomplete = bAnyIncomplete || IsIncomplete(*pSite->GetSoilElasticAnalySis(g));
      if (!bFirst && !bAnyIncomplete)
        continue;
      for (LONG g = 0; g < nCount; ++g)
      {
        const BOOL bIncomplete = IsIncomplete(*pSite->GetSoilElasticAnalySis(g));
        m_nCurAnalysis = static_cast<int>(g);
        if (bIncomplete && !m_bLayerThickness)
          SetDataDefaultStage(s, g);
        if (bFirst || bIncomplete)
          for (int nTab = kTabSoil; nTab < kTabs; ++nTab)
            runGroup(nTab, s, g);
      }
      pSite->SetDefaultedState(nType, 1);
    }
  }
  m_nCurAnalysis = nSaved;
  SetGridData();
  SetDataInit();
}

void CInputFemExcavation::OnButtonDefault()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  SetDataSave();
  CDlgRecommendScope dlg;
  dlg.m_nMode = CDlgRecommendScope::kModeExcavation;
  dlg.m_nEntry = m_nTab + 1;
  if (dlg.DoModal() != IDOK)
    return;
  m_bRecommendAll = dlg.m_bSelectedOnly ? 0 : 1;
  m_nRecommendScope = dlg.m_nEntry - 1;
  m_bDefaultClicked = TRUE;
  SetDataDefault();
  m_bDefaultClicked = FALSE;
  SetSideControls();
  DrawInputSkedraView(TRUE);
}
