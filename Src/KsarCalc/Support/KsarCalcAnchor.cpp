// The earth-anchor check: per level the allowable tension, free length, losses, jacking force,
// elongation, required strands and required bond length.
#include "Support/KsarCalcAnchor.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/SideMembers.h"
#include "Section/StandSupport.h"
#include "Support/StrandTension.h"
#include "Allow/ActingStress.h"
#include "Text/CalcJudge.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Sections/DBMatWire.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Units/CentimetreUnits.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"
#include "Wall/AnchorFailureZone.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double kSlipCm = 0.3;                           // anchorage slip ΔL, cm
constexpr double kMinSlipLength = 4000;                   // mm
constexpr double kMinUsedFree = 4.0;                      // m
constexpr double kBoreDiaCm = 10.0;                       // shown in the installation table
constexpr double kBorePerimeter = kBoreDiaCm * kMPerCm * std::numbers::pi; // π D, m

double Item(const CDoubleArray& arr, LONG i)
{
  return i >= 0 && i < arr.GetSize() ? arr[i] : 0.0;
}
} // namespace

// ---- judges ------------------------------------------------------------------------------------

const CCalcJudge& CKsarCalcAnchor::FreeLengthJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreater, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::AllowAbove);
  return judge;
}

const CCalcJudge& CKsarCalcAnchor::BondJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::ActingLess, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::ActingBelow);
  return judge;
}

const CCalcJudge& CKsarCalcAnchor::TensionJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::ThereforeBang,
                                CCalcJudge::ESigns::ActingAtMost);
  return judge;
}

const CCalcJudge& CKsarCalcAnchor::StrandJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreater, CCalcJudge::EStyle::ThereforeBang,
                                CCalcJudge::ESigns::ActingBelow);
  return judge;
}

BOOL CKsarCalcAnchor::IsChecked(LONG i) const
{
  return i >= 0 && i < m_arrReason.GetSize() && m_arrReason[i].IsEmpty() ? TRUE : FALSE;
}

// The free length in the ground is the design free length: the extra length for the jack lies
// outside the ground and is no part of it.
BOOL CKsarCalcAnchor::IsFreeLengthOk(LONG i) const
{
  return IsChecked(i) && FreeLengthJudge().IsPass(m_arrFreeLenAnalysis[i], m_arrFreeLenDesign[i]);
}

BOOL CKsarCalcAnchor::IsBondOk(LONG i) const
{
  return IsChecked(i) && m_arrBondReason[i].IsEmpty() &&
         BondJudge().IsPass(m_arrBondLength[i], m_arrLevel[static_cast<std::size_t>(i)].dLenBond * kMPerMm);
}

BOOL CKsarCalcAnchor::IsTensionOk(LONG i) const
{
  return IsChecked(i) && TensionJudge().IsPass(m_arrJackForce[i], m_arrAllowTension[i]) &&
         TensionJudge().IsPass(std::fabs(m_arrAxialForce[i]), m_arrAllowTension[i]);
}

BOOL CKsarCalcAnchor::IsStrandOk(LONG i) const
{
  return IsChecked(i) && StrandJudge().IsPass(m_arrWireSuReq[i], m_arrWireSu[i]);
}

BOOL CKsarCalcAnchor::IsAnchorOk(const CString& strAnchorKey) const
{
  for (LONG i = 0; i < GetLevelSize() && i < m_arrAnchorKey.GetSize(); ++i)
    if (m_arrAnchorKey[i] == strAnchorKey)
      return IsFreeLengthOk(i) && IsBondOk(i) && IsTensionOk(i);
  return TRUE;
}

// ---- the run -----------------------------------------------------------------------------------

void CKsarCalcAnchor::ResetResults()
{
  for (CDoubleArray* p : {&m_arrAllowTension, &m_arrDepth,
                          &m_arrCtc,          &m_arrAngle,
                          &m_arrAxialForce,   &m_arrWireSu,
                          &m_arrBoreDia,      &m_arrMinAxialForce,
                          &m_arrFps,          &m_arrPp,
                          &m_arrPpr,          &m_arrElongation,
                          &m_arrJackForce,    &m_arrWireSuReq,
                          &m_arrBondLength,   &m_arrFreeLenAnalysis,
                          &m_arrFreeLenUsed,  &m_arrTensionFpu,
                          &m_arrTensionFpy,   &m_arrFailDepth,
                          &m_arrBondDepth,    &m_arrFreeLenDesign,
                          &m_arrFailDist,     &m_arrSafeDist})
    p->RemoveAll();
  m_arrReason.RemoveAll();
  m_arrBondReason.RemoveAll();
  m_arrLevel.clear();
  m_arrLayer.clear();
  m_pRoot = nullptr;
}

double CKsarCalcAnchor::GetAnchorWireArea(LONG nDBIndex, int bUnit) const
{
  const CKsarDBDefault* pDB = m_pCalcStd ? m_pCalcStd->GetDBDefault() : nullptr;
  const CKsarDBAnchor* pType = pDB ? pDB->GetAnchor(nDBIndex) : nullptr;
  if (!pType)
    return 0;
  const BOOL bSI = m_pCalcStd->m_pDataStd && m_pCalcStd->m_pDataStd->IsSI();
  return pType->m_pWire->m_dArea * (bUnit && bSI ? kM2PerMm2 : kCm2PerMm2);
}

void CKsarCalcAnchor::GetLayerAnchorDBIndex()
{
  m_arrTypeCount.RemoveAll();
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  if (!pSite || m_pCalcStd->m_nSection < 0)
    return;
  for (INT_PTR i = 0; i < m_arrStepKey.GetSize() && i < m_arrAnchorKey.GetSize(); ++i)
  {
    const CKsarSppStep* pStep = pSite->GetDataSppStepKey(m_arrStepKey[i]);
    const CKsarEarthAnchor* pAnchor = pStep ? pStep->GetDataEarthAnchor(m_arrAnchorKey[i]) : nullptr;
    if (!pAnchor)
      continue;
    const double dIndex = pAnchor->GetIdxDB();
    INT_PTR j = 0;
    while (j < m_arrTypeCount.GetSize() && std::fabs(m_arrTypeCount[j].x - dIndex) > 0.00001)
      ++j;
    if (j == m_arrTypeCount.GetSize())
      m_arrTypeCount.Add(CDPoint(dIndex, 0));
    m_arrTypeCount[j].y += 1;
  }
}

double CKsarCalcAnchor::GetBondDepth(const CAnchorLevel& level)
{
  const double t = level.dAngle * kRadiansPerDegree;
  return (level.dLenBond * std::cos(t) + level.dLenFree * std::cos(t)) * std::sin(t) * kMPerMm;
}

void CKsarCalcAnchor::CalculateAll()
{
  GetLayerAnchorDBIndex();
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection =
      pSite && m_pCalcStd->m_nSection >= 0 ? m_pCalcStd->GetSide().pSection : nullptr;
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarAnalysisSoilInfo* pInfo = pDanmyun ? m_pCalcStd->GetSide().pSide : nullptr;
  const CKsarRetainingWall* pWall = pInfo ? pSite->GetRetainingWall(pInfo->GetGUID()) : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pInfo ? m_pCalcStd->GetSide().pInput : nullptr;
  const CKsarDBDefault* pDB = m_pCalcStd ? m_pCalcStd->GetDBDefault() : nullptr;
  if (!pInput || !pDB)
  {
    ResetResults();
    return;
  }
  std::vector<CAnchorLayer> arrLayer(static_cast<std::size_t>(pInput->m_arrSoilName.GetSize()));
  for (INT_PTR j = 0; j < pInput->m_arrSoilName.GetSize(); ++j)
  {
    CAnchorLayer& layer = arrLayer[static_cast<std::size_t>(j)];
    layer.strName = pInput->m_arrSoilName[j];
    layer.dN = Item(pInput->m_arrN, static_cast<LONG>(j));
    layer.dDepth = Item(pInput->m_arrDepth, static_cast<LONG>(j));
    layer.dPhi = Item(pInput->m_arrPhi, static_cast<LONG>(j));
    layer.dFriction = Item(pInput->m_arrFriction, static_cast<LONG>(j));
    layer.dBond = Item(pInput->m_arrBond, static_cast<LONG>(j));
  }
  // The depths the analysis model gives the supports, below the wall top.
  const CDPointArray chain = GetSupportChain(*pDanmyun, *pInfo, *pInput);
  const LONG n = static_cast<LONG>(m_arrStepKey.GetSize());
  std::vector<CAnchorLevel> levels(static_cast<std::size_t>(n));
  for (LONG i = 0; i < n; ++i)
  {
    CAnchorLevel& level = levels[static_cast<std::size_t>(i)];
    const LONG nStand = static_cast<LONG>(Item(m_arrStandIndex, i));
    const CKsarDanmyunStand* pStand = pDanmyun->GetDanmyunStand(nStand);
    const CKsarSppStep* pStep = pSite->GetDataSppStepKey(m_arrStepKey[i]);
    const CKsarEarthAnchor* pAnchor =
        pStep && i < m_arrAnchorKey.GetSize() ? pStep->GetDataEarthAnchor(m_arrAnchorKey[i]) : nullptr;
    const CKsarDBAnchor* pType = pAnchor && pStand ? pDB->GetAnchor(pAnchor->GetIdxDB()) : nullptr;
    if (!pType || !pWall)
    {
      level.strMissing = "어스앵커 또는 그 제원을 찾을 수 없어 검토하지 않았습니다.";
      continue;
    }
    level.nIdxDB = pAnchor->GetIdxDB();
    level.dForce = m_pCalcStd->GetAnchorAxialForce(nStand);
    GetStandDepth(chain, nStand, level.dDepth);
    level.dSpacing = GetStandSpacing(*pSite, *pStand);
    level.dAngle = GetStandAngle(*pSite, *pStand);
    level.nWireSu = m_pCalcStd->GetAnchorWireSu(level.nIdxDB);
    level.dArea = GetAnchorWireArea(level.nIdxDB, 1);
    level.dAreaCm2 = GetAnchorWireArea(level.nIdxDB, 0);
    level.dPerimeter = m_pCalcStd->GetAnchorU(level.nIdxDB);
    level.dFpy = pType->m_dFpy;
    level.dFpu = pType->m_dFpu;
    // The free length the analysis model has (m), in mm as the losses take it.
    level.dFreeDesign = GetStandLength(*pSite, *pStand);
    level.dLenFree = level.dFreeDesign * kMmPerM;
    level.dLenBond = pAnchor->GetLenBond();
    // The failure plane and the safety distance from the anchor's depth in the analysed side.
    level.dFailDist = GetSideAnchorFailureLength(*pInfo, *pInput, level.dDepth, level.dAngle);
    level.dSafeDist = GetAnchorSafeLength(level.dDepth);
    level.strWire = pType->m_pWire->m_strName;
    level.strWire2 = pType->m_pWire->m_strSymbol;
    const double dFailDepth = std::sin(level.dAngle * kRadiansPerDegree) * level.dFreeDesign;
    level.nFailLayer = m_pCalcStd->GetSoilNumber(m_arrStepKey[i], dFailDepth);
    level.nBondLayer = m_pCalcStd->GetSoilNumber(m_arrStepKey[i], GetBondDepth(level));
  }
  Calculate(*pRoot, levels.data(), n, arrLayer);
}

void CKsarCalcAnchor::Calculate(const CKsarDataStd& root, const CAnchorLevel* pLevels, LONG nLevels,
                                const std::vector<CAnchorLayer>& arrLayer)
{
  ResetResults();
  m_pRoot = &root;
  m_arrLayer = arrLayer;
  for (LONG i = 0; i < nLevels; ++i)
    AddLevel(pLevels[i]);
}

double CKsarCalcAnchor::UsedFreeLength(double dFreeDesign)
{
  return std::max(RoundUp(kAnchorExtraLength * kMPerMm + dFreeDesign, 0), kMinUsedFree);
}

void CKsarCalcAnchor::AddLevel(const CAnchorLevel& in)
{
  const LONG nLayers = static_cast<LONG>(m_arrLayer.size());
  double c1 = 0, c2 = 0;
  const BOOL bCondition = GetStrandFactors(m_pRoot->m_nStrandStressCase, c1, c2);
  CString strReason = in.strMissing;
  if (strReason.IsEmpty() && in.dForce == 0)
    strReason = "해석 축력이 없어 검토하지 않았습니다 (해석 단계에 설치되지 않은 앵커).";
  else if (strReason.IsEmpty() && !bCondition)
    strReason = GetStrandConditionReason();
  else if (strReason.IsEmpty() && (in.nWireSu <= 0 || in.dArea <= 0))
    strReason = "어스앵커의 강선수 또는 강선 단면적이 0이어서 검토하지 않았습니다.";
  else if (strReason.IsEmpty() &&
           (in.nFailLayer < 0 || in.nFailLayer >= nLayers || in.nBondLayer < 0 || in.nBondLayer >= nLayers))
    strReason = "어스앵커 위치의 지층이 없어 검토하지 않았습니다.";
  m_arrReason.Add(strReason);
  m_arrLevel.push_back(in);
  const LONG i = static_cast<LONG>(m_arrLevel.size()) - 1;
  // The design bond length is the larger of the friction and the tendon-bond lengths; a length
  // whose input is missing (τ, τa or the tendon perimeter 0) is 0 and the other governs. Without
  // either the bond length is not judged.
  CString strBond;
  const double dSettle = strReason.IsEmpty() ? GetAnchorSettleLength(i, GetBondDepth(in)) * kMPerMm : 0.0;
  if (strReason.IsEmpty() && GetSafetyFactor() <= 0)
    strBond = "앵커 안전율을 알 수 없어 정착길이를 검토하지 않았습니다.";
  else if (strReason.IsEmpty() && !(dSettle > 0))
    strBond = "주변마찰저항과 허용부착응력이 없어 정착길이를 검토하지 않았습니다.";
  m_arrBondReason.Add(strBond);
  if (!strReason.IsEmpty())
  {
    for (CDoubleArray* p : {&m_arrAllowTension, &m_arrDepth,
                            &m_arrCtc,          &m_arrAngle,
                            &m_arrAxialForce,   &m_arrWireSu,
                            &m_arrBoreDia,      &m_arrMinAxialForce,
                            &m_arrFps,          &m_arrPp,
                            &m_arrPpr,          &m_arrElongation,
                            &m_arrJackForce,    &m_arrWireSuReq,
                            &m_arrBondLength,   &m_arrFreeLenAnalysis,
                            &m_arrFreeLenUsed,  &m_arrTensionFpu,
                            &m_arrTensionFpy,   &m_arrFailDepth,
                            &m_arrBondDepth,    &m_arrFreeLenDesign,
                            &m_arrFailDist,     &m_arrSafeDist})
      p->Add(0);
    return;
  }
  const BOOL bSI = m_pRoot->IsSI();
  const double k = ForceOfStressArea(bSI);
  const double fpu = m_pRoot->GetValueUnitKg_Cm2(in.dFpu), fpy = m_pRoot->GetValueUnitKg_Cm2(in.dFpy);
  const double dPa1 = k * in.dArea * fpu * c1, dPa2 = k * in.dArea * fpy * c2;
  const double t = in.dAngle * kRadiansPerDegree;
  m_arrSafeDist.Add(in.dSafeDist * kMPerMm);
  m_arrFailDist.Add(in.dFailDist * kMPerMm);
  m_arrBondDepth.Add(GetBondDepth(in));
  m_arrTensionFpu.Add(dPa1);
  m_arrTensionFpy.Add(dPa2);
  m_arrAllowTension.Add(in.nWireSu * std::min(dPa1, dPa2));
  m_arrFailDepth.Add(std::sin(t) * in.dFreeDesign);
  m_arrFreeLenDesign.Add(in.dFreeDesign);
  m_arrFreeLenAnalysis.Add((in.dFailDist + in.dSafeDist) * kMPerMm);
  m_arrFreeLenUsed.Add(UsedFreeLength(in.dFreeDesign));
  m_arrDepth.Add(in.dDepth);
  m_arrCtc.Add(in.dSpacing);
  m_arrAngle.Add(in.dAngle);
  m_arrAxialForce.Add(in.dForce);
  m_arrWireSu.Add(in.nWireSu);
  m_arrBoreDia.Add(kBoreDiaCm);
  m_arrMinAxialForce.Add(RoundUp(in.dForce, 0));
  // The per-level getters read the level's inputs and its reason, which are in place now.
  m_arrFps.Add(GetAnchorfps(i));
  m_arrPp.Add(GetAnchorPp(i));
  m_arrPpr.Add(GetAnchorPpr(i));
  m_arrElongation.Add(GetAnchorElogation(i));
  m_arrJackForce.Add(GetAnchorJackForce(i));
  m_arrWireSuReq.Add(GetAnchorWireSuCalc(i));
  m_arrBondLength.Add(dSettle);
}

// ---- per level ---------------------------------------------------------------------------------

const CAnchorLevel* CKsarCalcAnchor::Level(LONG i) const
{
  return m_pRoot && i >= 0 && i < static_cast<LONG>(m_arrLevel.size()) && IsChecked(i)
             ? &m_arrLevel[static_cast<std::size_t>(i)]
             : nullptr;
}

const CAnchorLayer* CKsarCalcAnchor::Layer(LONG j) const
{
  return j >= 0 && j < static_cast<LONG>(m_arrLayer.size()) ? &m_arrLayer[static_cast<std::size_t>(j)]
                                                            : nullptr;
}

LONG CKsarCalcAnchor::LayerAt(LONG i, double dDepth) const
{
  const CAnchorLevel* pLevel = Level(i);
  if (!pLevel)
    return -1;
  if (m_pCalcStd && i < m_arrStepKey.GetSize())
    return m_pCalcStd->GetSoilNumber(m_arrStepKey[i], dDepth);
  return pLevel->nBondLayer;
}

double CKsarCalcAnchor::GetSafetyFactor() const
{
  if (!m_pRoot)
    return 0;
  switch (m_pRoot->m_nAnchorSafetyCase)
  {
  case 0:
    return 1.5;
  case 1:
    return 2.5;
  case 2:
    return 2.0;
  case 3:
    return m_pRoot->m_dUserAnchorSafety;
  default:
    return 0;
  }
}

double CKsarCalcAnchor::GetStrandAllowable(const CAnchorLevel& level) const
{
  double c1 = 0, c2 = 0;
  GetStrandFactors(m_pRoot->m_nStrandStressCase, c1, c2);
  const double k = ForceOfStressArea(m_pRoot->IsSI());
  const double fpu = m_pRoot->GetValueUnitKg_Cm2(level.dFpu), fpy = m_pRoot->GetValueUnitKg_Cm2(level.dFpy);
  return std::min(k * level.dArea * c1 * fpu, k * level.dArea * c2 * fpy);
}

double CKsarCalcAnchor::GetSlipLength(LONG i) const
{
  const CAnchorLevel* p = Level(i);
  return p ? std::max(RoundUp(p->dLenFree, 0), kMinSlipLength) : 0.0;
}

double CKsarCalcAnchor::GetAnchorfps(LONG i) const
{
  if (!Level(i))
    return 0;
  const double Ep = m_pRoot->IsSI() ? kStrandEpSi : kStrandEpCgs;
  return Ep * kSlipCm / (GetSlipLength(i) * kCmPerMm);
}

double CKsarCalcAnchor::GetAnchorPp(LONG i) const
{
  const CAnchorLevel* p = Level(i);
  if (!p)
    return 0;
  const double k = ForceOfStressArea(m_pRoot->IsSI());
  return p->nWireSu * p->dArea * GetAnchorfps(i) * k;
}

double CKsarCalcAnchor::GetAnchorPpr(LONG i) const
{
  const CAnchorLevel* p = Level(i);
  if (!p)
    return 0;
  double c1 = 0, c2 = 0;
  GetStrandFactors(m_pRoot->m_nStrandStressCase, c1, c2);
  const double k = ForceOfStressArea(m_pRoot->IsSI());
  const double fpu = m_pRoot->GetValueUnitKg_Cm2(p->dFpu), fpy = m_pRoot->GetValueUnitKg_Cm2(p->dFpy);
  const double fpt = std::min(k * c1 * fpu, k * c2 * fpy);
  return kStrandRelaxation * p->dArea * p->nWireSu * fpt;
}

double CKsarCalcAnchor::GetAnchorJackForce(LONG i) const
{
  const CAnchorLevel* p = Level(i);
  return p ? std::fabs(p->dForce) + GetAnchorPp(i) + GetAnchorPpr(i) : 0.0;
}

double CKsarCalcAnchor::GetAnchorElogation(LONG i) const
{
  const CAnchorLevel* p = Level(i);
  if (!p)
    return 0;
  const BOOL bSI = m_pRoot->IsSI();
  const double Ep = bSI ? kStrandEpSi : kStrandEpCgs;
  return GetAnchorJackForce(i) * (bSI ? kMNPerKN : kKgfPerTonf) * p->dLenFree * (bSI ? kMPerMm : kCmPerMm) /
         (p->nWireSu * p->dArea * Ep);
}

double CKsarCalcAnchor::GetAnchorWireSuCalc(LONG i) const
{
  const CAnchorLevel* p = Level(i);
  const double dAllow = p ? GetStrandAllowable(*p) : 0.0;
  return dAllow > 0 ? GetAnchorJackForce(i) / dAllow : 0.0;
}

double CKsarCalcAnchor::GetAnchorFrictionLength(LONG i, double dDepth) const
{
  const CAnchorLayer* pLayer = Layer(LayerAt(i, dDepth));
  if (!pLayer)
    return 0;
  const double tau = m_pRoot->GetValueUnitTon_M2(pLayer->dFriction);
  if (tau == 0)
    return 0;
  return std::fabs(GetSafetyFactor() * GetAnchorJackForce(i) * kMmPerM / (tau * kBorePerimeter));
}

double CKsarCalcAnchor::GetAnchorAdhesiveLength(LONG i, double dDepth) const
{
  const CAnchorLevel* p = Level(i);
  const CAnchorLayer* pLayer = Layer(LayerAt(i, dDepth));
  if (!p || !pLayer)
    return 0;
  const double tauA = m_pRoot->GetValueUnitTon_M2(pLayer->dBond);
  const double U = p->dPerimeter * kMPerCm;
  if (tauA == 0 || U == 0)
    return 0;
  return std::fabs(GetAnchorJackForce(i) * kMmPerM / (p->nWireSu * tauA * U));
}

double CKsarCalcAnchor::GetAnchorSettleLength(LONG i, double dDepth) const
{
  const double L1 = GetAnchorFrictionLength(i, dDepth), L2 = GetAnchorAdhesiveLength(i, dDepth);
  return L2 < L1 ? std::fabs(L1) : std::fabs(L2);
}
