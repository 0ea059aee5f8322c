// The excavation stages of the DAVOR model: the first excavation with everything the analysis takes
// once (theory, loads, pressures, water), then per support level its installation and the next
// excavation, the final excavation and, when asked for, the Peck stage.
#include "Fem/KsarSectionFem.h"
#include "Driver/KsarCalcStd.h"

#include "Fem/ElasticInputView.h"
#include "Fem/PeckStage.h"
#include "Fem/SectionFemSide.h"
#include "Ground/ExcavationWidth.h"

#include "Construction/KsarAnaysisConstruction.h"
#include "Model/TDM_Manager.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include "Text/Rounding.h"
#include "Units/LengthUnits.h"
#include "Units/PercentUnits.h"

#include <algorithm>
#include <memory>

namespace
{

constexpr LONG kStrut = 0, kAnchor = 1;
// The earth-pressure theories of the DAVOR deck.
constexpr LONG kTheoryRankine = 0, kTheoryCoulomb = 1;

// The name of a theory of the excavation-stage page that the deck does not know.
CString TheoryName(LONG nTheory)
{
  if (nTheory == 2)
    return "Caquort";
  if (nTheory == 3)
    return "정지토압";
  CString text;
  text.Format("%d", static_cast<int>(nTheory));
  return text;
}

void AddPoint(CDoubleArray& xs, CDoubleArray& ys, double x, double y)
{
  xs.Add(x);
  ys.Add(y);
}

// The retained soil's friction angle (degrees) averaged over the wall from its top to its tip; the
// layer depths are below the ground, shifted to the wall top by dShift (m).
double MeanFriction(const CKsarSoilElasticAnalySis& in, double dShift, double dTip)
{
  double dSum = 0.0;
  double dTop = 0.0;
  const INT_PTR n = in.GetSizeSoilLayer();
  for (INT_PTR i = 0; i < n && dTop < dTip; ++i)
  {
    const double dBottom = i == n - 1 ? dTip : std::min(dTip, in.m_arrDepth[i] + dShift);
    if (dBottom > dTop)
      dSum += (dBottom - dTop) * in.m_arrPhi[i];
    dTop = std::max(dTop, dBottom);
  }
  return dTip > 0.0 ? dSum / dTip : 0.0;
}

} // namespace

void CKsarSectionFem::MakeFirstStageLoads(const CSide& side, const CKsarSoilElasticAnalySis& input,
                                          CStepData_DAVOR& stage)
{
  const CElasticInputView view(input);
  const double x0 = view.IsSlope() ? view.GetSlope(1) : 0.0;
  CDoubleArray& xs = stage.m_arrLoadPos1;
  CDoubleArray& qs = stage.m_arrLoadValue1;
  switch (view.GetLoadType())
  {
  case 0:
  {
    stage.SetFlag(DavorCard::Surcharge, TRUE);
    stage.m_dSurcharge1 = side.Soil(view.GetRoadSurcharge());
    if (view.IsBuildingLoad())
    {
      const CElasticInputView::CBuildingLoad load = view.GetBuildingLoad();
      stage.SetFlag(DavorCard::Load1, TRUE);
      stage.m_dLoad1 = load.dFirst;
      AddPoint(xs, qs, load.x1, side.Pressure(load.q1));
      AddPoint(xs, qs, load.x2, side.Pressure(load.q2));
    }
    break;
  }
  case 1:
  {
    // Railway model 1 steps down under its own track width b.
    const CElasticInputView::CRailway rail = view.GetRailway(1);
    const double q1 = side.Pressure(rail.q1);
    const double q2 = side.Pressure(rail.q2);
    stage.SetFlag(DavorCard::Load1, TRUE);
    stage.m_dLoad1 = 0.0;
    if (rail.b < 2.0)
    {
      AddPoint(xs, qs, x0, q1 + q2);
      AddPoint(xs, qs, x0 + rail.b, q1 + q2);
      AddPoint(xs, qs, x0 + rail.b, q1);
      AddPoint(xs, qs, x0 + 2.0 * rail.b + rail.c, q1);
    }
    else
    {
      AddPoint(xs, qs, x0, q1 + q2);
      AddPoint(xs, qs, x0 + 2.0 * rail.b + rail.c, q1 + q2);
    }
    break;
  }
  case 2:
  {
    const CElasticInputView::CRailway rail = view.GetRailway(2);
    const double q1 = side.Pressure(rail.q1);
    const double q2 = side.Pressure(rail.q2);
    const double b = rail.b;
    const double c = rail.c;
    stage.SetFlag(DavorCard::Load1, TRUE);
    stage.m_dLoad1 = 0.0;
    if (b < 2.0)
    {
      AddPoint(xs, qs, x0, q1 + q2);
      AddPoint(xs, qs, x0 + 2.0 * b + c, q1 + q2);
    }
    else if (b <= 4.0)
    {
      AddPoint(xs, qs, x0, q1 + 1.1 * q2);
      AddPoint(xs, qs, x0 + 2.0 * b + c, q1 + 1.1 * q2);
    }
    else
    {
      AddPoint(xs, qs, x0, q1);
      AddPoint(xs, qs, x0 + b - c, q1);
      AddPoint(xs, qs, x0 + b - c, q1 + q2);
      AddPoint(xs, qs, x0 + b + c, q1 + q2);
      AddPoint(xs, qs, x0 + b + c, q1);
      AddPoint(xs, qs, x0 + 2.0 * b, q1);
    }
    break;
  }
  default:
    break;
  }
}

void CKsarSectionFem::MakeFirstStageWater(const CSide& side, const CKsarSoilElasticAnalySis& input,
                                          const CTDM_Manager& model, CStepData_DAVOR& stage,
                                          double dFirstDepth)
{
  const CElasticInputView view(input);
  BOOL bPressures = FALSE;
  const INT_PTR nEarth = view.GetEarthPressureCount();
  if (nEarth >= 1)
  {
    stage.SetFlag(DavorCard::EarthPressure, TRUE);
    for (INT_PTR i = 0; i < nEarth; ++i)
      AddPoint(stage.m_arrEarthDepth, stage.m_arrEarthPressure, view.GetEarthPressureDepth(i),
               side.Pressure(view.GetEarthPressure(i)));
    bPressures = TRUE;
  }
  if (view.IsSlope())
  {
    stage.SetFlag(DavorCard::Slope, TRUE);
    stage.m_dSlope1 = view.GetSlope(0);
    stage.m_dSlope2 = view.GetSlope(1);
    bPressures = TRUE;
  }
  if (view.IsUserWaterPressure())
  {
    stage.SetFlag(DavorCard::WaterPressure, TRUE);
    for (int i = 0; i < 3; ++i)
      AddPoint(stage.m_arrWaterDepth, stage.m_arrWaterPressure, view.GetWaterPressureDepth(i),
               side.Pressure(view.GetWaterPressure(i)));
    bPressures = TRUE;
  }
  if (bPressures)
    return;
  // Ground water: its depth below the wall top; none below the wall's tip.
  const double w = side.dBoringTop - side.dWaterLevel + side.dDatumShift * kMPerMm;
  if ((side.bWater || view.IsWaterLowering()) && model.m_arrVWall.GetSize() > 0 &&
      model.m_arrVWall[0]->m_dValue1 >= w)
  {
    const double g = view.IsWaterLowering() ? std::max(w, dFirstDepth - view.GetWaterLoweringMargin()) : w;
    stage.SetFlag(DavorCard::Gwl, TRUE);
    stage.m_dGWL1 = g;
    stage.m_dGWL2 = g;
  }
}

void CKsarSectionFem::MakeStepData(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel,
                                   int nMode)
{
  CKsarSoilElasticAnalySis& in = *pInput;
  const CKsarObj& site = *side.pSite;
  const CKsarAnaysisConstruction* pConstruction =
      nMode == 1 ? site.GetConstructionByEla(side.nSection) : nullptr;
  const CElasticInputView view(in);
  const CDPointArray& digging = side.arrDigging;
  // The page's depths are below the ground at the side, the deck's below the wall top.
  const double dShift = side.dDatumShift * kMPerMm;
  // Supports below the final excavation stand in the embedded part: the excavation never reaches
  // them, so they get no stages (the input's defaults leave them out as well). They come last.
  INT_PTR n = 0;
  while (n < digging.GetSize() && digging[n].y <= in.m_dDepthFinal + side.dDatumShift)
    ++n;
  for (INT_PTR i = n; i < digging.GetSize(); ++i)
  {
    CString text;
    text.Format("%d단 지보재는 최종 굴착 깊이보다 깊어 설치 단계를 만들지 않았습니다.",
                static_cast<int>(i + 1));
    AddMessage(text);
  }
  const CDoubleArray& depths = in.m_arrDepthDig;
  const double dFinal = in.m_dDepthFinal * kMPerMm + dShift;

  // The earth-pressure theory chosen on the excavation-stage page: the deck knows Rankine and
  // Coulomb, and takes Coulomb for any choice but Rankine. The Peck stage when the construction
  // data ask for it.
  const LONG nTheory = site.m_nAnaOption1 != kTheoryRankine ? kTheoryCoulomb : kTheoryRankine;
  if (site.m_nAnaOption1 != kTheoryRankine && site.m_nAnaOption1 != kTheoryCoulomb)
  {
    CString text;
    text.Format("선택한 토압 공식(%s)은 DAVOR에 없어 Coulomb 토압으로 해석했습니다.",
                TheoryName(site.m_nAnaOption1).GetString());
    AddMessage(text);
  }
  const BOOL bPeck = pConstruction && pConstruction->m_nPeckExcav != 0;

  auto pFirst = std::make_unique<CStepData_DAVOR>();
  CStepData_DAVOR& first = *pFirst;
  const double d1 = depths.GetSize() > 0 ? depths[0] * kMPerMm + dShift : dFinal;
  first.m_nStep = 1;
  first.m_strTitle.Format("1단계 굴착 : %.3f m", d1);
  first.m_nTheory = nTheory;
  // The site keeps the wall friction as a percentage of φ; the deck takes the angle δ in degrees.
  const double dPhi = MeanFriction(in, dShift, side.dHeight * kMPerMm);
  first.m_dTheory3 = RoundHalfUp(site.m_dWallFrictionRatio * kSharePerPercent * dPhi, 0);
  // The settlement's influence distance takes the width of the pit in front of the wall.
  const double dWidth = GetSettlementWidth(*side.pDanmyun, *side.pInfo, *side.pWall,
                                           m_pCalcStd ? m_pCalcStd->GetDBDefault() : nullptr) *
                        kMPerMm;
  if (depths.GetSize() == 0)
  {
    first.m_bDepthCheck = TRUE;
    first.m_bGroundSettlement = TRUE;
    first.m_dSettlementWidth = dWidth;
  }
  MakeFirstStageWater(side, in, *pModel, first, d1);
  MakeFirstStageLoads(side, in, first);
  first.SetFlag(DavorCard::Excavation, TRUE);
  first.m_dExcavation = d1;
  pModel->m_arrStepDAVOR.Add(pFirst.release());

  const double w = side.dBoringTop - side.dWaterLevel + dShift;
  LONG nStrut = 1, nAnchor = 1, nNext = 2;
  bool bEnded = false;
  for (INT_PTR j = 1; j <= n && !bEnded; ++j)
  {
    const CDPoint& point = digging[j - 1];
    const bool bDeck = j == 1 && point.x == -1.0;
    const CKsarDanmyunStand* pStand =
        bDeck || point.x == -1.0 ? nullptr : side.pDanmyun->GetDanmyunStand(static_cast<LONG>(point.x));
    if (bDeck ? !side.pDeckGirder : !pStand)
      continue;
    auto pInstall = std::make_unique<CStepData_DAVOR>();
    pInstall->m_nStep = nNext++;
    pInstall->m_strTitle.Format("%d단 지보 설치", static_cast<int>(j));
    LONG nKind = -1;
    if (bDeck)
      nKind = kStrut;
    else if (pStand->GetType() == 0 || pStand->GetType() == 3)
      nKind = kStrut;
    else if (pStand->GetType() == 1 || pStand->GetType() == 2 || pStand->GetType() == 4 ||
             pStand->GetType() == 5)
      nKind = kAnchor;
    if (nKind >= 0)
    {
      pInstall->SetFlag(DavorCard::Construction, TRUE);
      pInstall->m_nConstructKind[0] = nKind;
      pInstall->m_nConstructNumber[0] = nKind == kStrut ? nStrut++ : nAnchor++;
    }
    pModel->m_arrStepDAVOR.Add(pInstall.release());

    double d = 0.0;
    auto pDig = std::make_unique<CStepData_DAVOR>();
    if (j == n)
    {
      d = dFinal;
      pDig->m_strTitle.Format("최종 굴착 : %.3f m", d);
      pDig->m_bDepthCheck = TRUE;
      pDig->m_bGroundSettlement = TRUE;
      pDig->m_dSettlementWidth = dWidth;
    }
    else if (j < depths.GetSize())
    {
      d = depths[j] * kMPerMm + dShift;
      pDig->m_strTitle.Format("%d 단계 굴착 : %.3f m", static_cast<int>(j + 1), d);
    }
    else
    {
      CString text;
      text.Format("굴착 깊이 자료가 지보 단수보다 적어 %d단 지보 설치 뒤의 굴착 단계를 만들지 않았습니다.",
                  static_cast<int>(j));
      AddMessage(text);
      bEnded = true;
      break;
    }
    pDig->m_nStep = nNext++;
    pDig->SetFlag(DavorCard::Excavation, TRUE);
    pDig->m_dExcavation = d;
    if (side.bWater && view.IsWaterLowering())
    {
      pDig->SetFlag(DavorCard::Gwl, TRUE);
      pDig->m_dGWL1 = std::max(w, d - view.GetWaterLoweringMargin());
    }
    pModel->m_arrStepDAVOR.Add(pDig.release());
  }

  if (bPeck && !bEnded)
    pModel->m_arrStepDAVOR.Add(MakePeckStage(nNext, pConstruction->m_nPeckMethodExcav).release());
}
