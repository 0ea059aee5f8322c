// The rock-bolt check: required lengths per level and the resistance of the most loaded level.
#include "Support/KsarCalcRockBolt.h"

#include "Driver/KsarCalcStd.h"
#include "Section/StandSupport.h"
#include "Text/CalcJudge.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"
#include "Units/ForceUnits.h"
#include "Units/StressUnits.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kDefaultFriction = 125.0; // tonf/m², for a layer without skin friction
constexpr double kYieldSd30 = 3000.0;      // kgf/cm²
constexpr double kYieldSd40 = 4000.0;
constexpr double kBars = 2;        // a bolt is two bars
// The loose rock block carries 0.6 fy As: L2 = 0.6 fy As / (Fs γ A×B).
constexpr double kLooseRockYieldShare = 0.6;
constexpr int kRockBoltSafety = 0; // the rock bolt's entry of the project's safety factors

void Append(CDoubleArray& arr, double d)
{
  arr.Add(d);
}
} // namespace

// The judge is built on the first call and shared by all objects. Callers pass the required value
// first and the available one second, here and for ForceJudge.
const CCalcJudge& CKsarCalcRockBolt::LengthJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::Plain,
                                CCalcJudge::ESigns::AllowAtLeast);
  return judge;
}

const CCalcJudge& CKsarCalcRockBolt::ForceJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::AllowAtLeast);
  return judge;
}

// An empty reason marks a checked level. An index out of range counts as unchecked.
BOOL CKsarCalcRockBolt::IsChecked(LONG i) const
{
  return i >= 0 && i < m_arrReason.GetSize() && m_arrReason[i].IsEmpty() ? TRUE : FALSE;
}

// Returns 0 for an index out of range, and also for an unchecked level, whose L1 and L2 are stored
// as 0. A caller has to ask IsChecked before reading 0 as a length that is easily met.
double CKsarCalcRockBolt::GetLmax(LONG i) const
{
  if (i < 0 || i >= GetLevelSize())
    return 0;
  // L2 when the two are equal.
  return m_arrL1[i] > m_arrL2[i] ? m_arrL1[i] : m_arrL2[i];
}

BOOL CKsarCalcRockBolt::IsLengthOk(LONG i) const
{
  return IsChecked(i) && LengthJudge().IsPass(GetLmax(i), m_arrLength[i]);
}

// m_bResult is tested first because both forces are 0 after a reset and would otherwise be
// compared as if they were results.
BOOL CKsarCalcRockBolt::IsForceOk() const
{
  return m_bResult && ForceJudge().IsPass(m_dTmax, m_dAllowForce);
}

// A single unchecked level fails the whole check. With no levels the loop passes, but IsForceOk
// then returns false because no result was set.
BOOL CKsarCalcRockBolt::IsRockBoltOk() const
{
  for (LONG i = 0; i < GetLevelSize(); ++i)
    if (!IsLengthOk(i))
      return FALSE;
  return IsForceOk();
}

// Clears the results but leaves the step keys, bolt keys, stand indexes and type counts, which
// CalculateAll still needs afterwards. A new per-level array has to be added here and to the
// zero-filling list in Calculate.
void CKsarCalcRockBolt::ResetResults()
{
  for (CDoubleArray* p : {&m_arrAxialForce, &m_arrL1, &m_arrL2, &m_arrTau, &m_arrArea, &m_arrFy, &m_arrAs,
                          &m_arrGamma, &m_arrDia, &m_arrCtc, &m_arrEl, &m_arrLength, &m_arrAngle})
    p->RemoveAll();
  m_arrName.RemoveAll();
  m_arrGradeName.RemoveAll();
  m_arrReason.RemoveAll();
  m_dTmax = m_dAllowForce = m_dAs = m_dFy = m_dSafety = 0;
  m_bResult = 0;
  m_pRoot = nullptr;
}

// Tallies the bolts by catalogue index, with x holding the index and y the count: indexes 3, 3, 5
// give (3, 2) and (5, 1). Entries whose step, bolt or stand is not found are left out.
void CKsarCalcRockBolt::GetLayerRockDBIndex()
{
  m_arrTypeCount.RemoveAll();
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? m_pCalcStd->GetSide().pSection : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pDanmyun)
    return;
  for (INT_PTR i = 0;
       i < m_arrStepKey.GetSize() && i < m_arrBoltKey.GetSize() && i < m_arrStandIndex.GetSize(); ++i)
  {
    const CKsarSppStep* pStep = pSite->GetDataSppStepKey(m_arrStepKey[i]);
    const CKsarRockBolt* pBolt = pStep ? pStep->GetDataRockBolt(m_arrBoltKey[i]) : nullptr;
    if (!pBolt || !pDanmyun->GetDanmyunStand(static_cast<LONG>(m_arrStandIndex[i])))
      continue;
    const double dIndex = pBolt->GetIdxDB();
    INT_PTR j = 0;
    while (j < m_arrTypeCount.GetSize() && m_arrTypeCount[j].x != dIndex)
      ++j;
    if (j == m_arrTypeCount.GetSize())
      m_arrTypeCount.Add(CDPoint(dIndex, 0));
    m_arrTypeCount[j].y += 1;
  }
}

// Collects the inputs of each level from the site, the section and the catalogue, then hands them
// to Calculate. Each pointer in the chain is null when the one before it is, so a few tests at the
// end cover them all.
void CKsarCalcRockBolt::CalculateAll()
{
  GetLayerRockDBIndex();
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? m_pCalcStd->GetSide().pSection : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarAnalysisSoilInfo* pInfo = pDanmyun ? m_pCalcStd->GetSide().pSide : nullptr;
  const CKsarRetainingWall* pWall = pInfo ? pSite->GetRetainingWall(pInfo->GetGUID()) : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pInfo ? m_pCalcStd->GetSide().pInput : nullptr;
  const CKsarDBDefault* pDB = m_pCalcStd ? m_pCalcStd->GetDBDefault() : nullptr;
  // A non-null pInput implies the site, section and side above it. The wall is deliberately not
  // required: without it only the levels' elevation falls back to 0.
  if (!pRoot || !pInput || !pDB)
  {
    ResetResults();
    return;
  }
  const LONG n = static_cast<LONG>(m_arrStepKey.GetSize());
  std::vector<CRockBoltLevel> levels(static_cast<std::size_t>(n));
  for (LONG i = 0; i < n; ++i)
  {
    CRockBoltLevel& level = levels[static_cast<std::size_t>(i)];
    const LONG nStand = i < m_arrStandIndex.GetSize() ? static_cast<LONG>(m_arrStandIndex[i]) : -1;
    const CKsarDanmyunStand* pStand = pDanmyun->GetDanmyunStand(nStand);
    const CKsarSppStep* pStep = pSite->GetDataSppStepKey(m_arrStepKey[i]);
    const CKsarRockBolt* pBolt =
        pStep && i < m_arrBoltKey.GetSize() ? pStep->GetDataRockBolt(m_arrBoltKey[i]) : nullptr;
    const CKsarDBRockBolt* pType = pBolt && pStand ? pDB->GetRockBolt(pBolt->GetIdxDB()) : nullptr;
    // The level keeps its slot with a reason instead of being dropped, so that index i means the
    // same level in the inputs and the results. Past this point pStand and pBolt are known to
    // exist.
    if (!pType)
    {
      level.strMissing = "락볼트 또는 그 제원을 찾을 수 없어 검토하지 않았습니다.";
      continue;
    }
    level.dEl = pWall ? pWall->GetSupportingStepEL(m_arrStepKey[i]) : 0;
    level.dBarArea = m_pCalcStd->GetAreaRebar(pType->m_dDiameter);
    level.dBarDia = pType->m_dDiameter;
    level.nGrade = pType->m_nGrade;
    level.dForce = m_pCalcStd->GetRockAxialForce(nStand);
    level.dEffectiveDia = pType->m_dEffectiveDia;
    level.dLength = GetStandLength(*pSite, *pStand);
    const LONG nLayer = m_pCalcStd->GetSoilNumber(m_arrStepKey[i], 0.0);
    level.bLayer = nLayer >= 0 ? TRUE : FALSE;
    // A negative layer number leaves the level unchecked through bLayer. A valid layer without a
    // friction entry gives 0 instead, which Calculate replaces with the default friction.
    level.dFriction =
        nLayer >= 0 && nLayer < pInput->m_arrFriction.GetSize() ? pInput->m_arrFriction[nLayer] : 0;
    level.dAngle = pType->m_dAngle;
    level.dUnitWeight = pType->m_dUnitWeight;
    level.dSpacing = GetStandSpacing(*pSite, *pStand);
    level.dVerSpacing = pSite->GetRockBlotVerSpan(m_pCalcStd->m_nSection, m_arrStepKey[i]);
  }
  Calculate(*pRoot, pRoot->m_dSafetyFactor[kRockBoltSafety], levels.data(), n);
}

// Works from its arguments alone and appends one entry per level to every result array, checked or
// not. The root is kept by address, so it must outlive the results.
void CKsarCalcRockBolt::Calculate(const CKsarDataStd& root, double dSafety, const CRockBoltLevel* pLevels,
                                  LONG nLevels)
{
  // Must come before the assignments below, since it sets m_pRoot to null and the safety factor to
  // 0.
  ResetResults();
  m_pRoot = &root;
  m_dSafety = dSafety;
  const BOOL bSI = root.IsSI();
  const double Fs = dSafety;
  LONG nGoverning = -1;
  for (LONG i = 0; i < nLevels; ++i)
  {
    const CRockBoltLevel& in = pLevels[i];
    CString strReason = in.strMissing;
    // A vertical spacing of 0 counts as 1.0, so with a spacing of 1.5 m the area is 1.5 m².
    const double dArea = (in.dVerSpacing != 0 ? in.dVerSpacing : 1.0) * in.dSpacing;
    // The first reason found is kept. The last test also protects the divisions below: Fs, the
    // diameter, the unit weight and the area are all divisors.
    if (strReason.IsEmpty() && !in.bLayer)
      strReason = "락볼트 위치의 지층이 없어 검토하지 않았습니다.";
    else if (strReason.IsEmpty() && in.dForce == 0)
      strReason = "해석 축력이 없어 검토하지 않았습니다 (해석 단계에 설치되지 않은 락볼트).";
    else if (strReason.IsEmpty() &&
             (Fs <= 0 || in.dEffectiveDia <= 0 || in.dUnitWeight <= 0 || dArea <= 0 || in.dBarArea <= 0))
      strReason =
          "락볼트의 안전율, 유효경, 부석 단위중량, 설치간격 또는 단면적이 0이어서 검토하지 않았습니다.";
    m_arrReason.Add(strReason);
    CString strName;
    strName.Format("%s%.0f", in.nGrade == 0 ? "D" : "H", in.dBarDia);
    m_arrName.Add(strName);
    m_arrGradeName.Add(in.nGrade == 0 ? "SD30" : "SD40");
    if (!strReason.IsEmpty())
    {
      for (CDoubleArray* p : {&m_arrAxialForce, &m_arrL1, &m_arrL2, &m_arrTau, &m_arrArea, &m_arrFy, &m_arrAs,
                              &m_arrGamma, &m_arrDia, &m_arrCtc, &m_arrEl, &m_arrLength, &m_arrAngle})
        Append(*p, 0);
      continue;
    }
    const double T = in.dForce;
    // Two bars of 5.067 cm² each give 1013.4 mm².
    const double As = kBars * in.dBarArea * kMm2PerCm2;
    const double tauU = root.GetValueUnitTon_M2(in.dFriction != 0 ? in.dFriction : kDefaultFriction);
    const double fy = root.GetValueUnitKg_Cm2(in.nGrade == 0 ? kYieldSd30 : kYieldSd40);
    const double gamma = root.GetValueUnitTon_M3(in.dUnitWeight);
    m_arrEl.Add(in.dEl);
    m_arrAs.Add(As);
    m_arrAxialForce.Add(T);
    m_arrDia.Add(in.dEffectiveDia);
    m_arrLength.Add(in.dLength);
    m_arrTau.Add(tauU);
    m_arrFy.Add(fy);
    m_arrAngle.Add(in.dAngle);
    m_arrGamma.Add(gamma);
    m_arrCtc.Add(in.dSpacing);
    m_arrArea.Add(dArea);
    // L1 is the bond length, the factored force over the hole's perimeter and friction. With Fs =
    // 2, T = 10 tonf, 50 mm and 125 tonf/m² it is 20 / (0.05 × 125 × π) = 1.02 m.
    m_arrL1.Add(Fs * T / (in.dEffectiveDia * kMPerMm * tauU * std::numbers::pi));
    // fy in kN/m² (SI) or tonf/m², As in m².
    m_arrL2.Add(fy * (bSI ? kKNPerMN : kTonfM2PerKgfCm2) * As * (kLooseRockYieldShare * kM2PerMm2) /
                (Fs * gamma * dArea));
    // The later of equal forces governs.
    if (nGoverning < 0 || T >= m_arrAxialForce[nGoverning])
      nGoverning = i;
  }
  // With no checked level m_bResult and the forces stay 0 from the reset.
  if (nGoverning < 0)
    return;
  m_bResult = 1;
  m_dTmax = m_arrAxialForce[nGoverning];
  m_dAs = m_arrAs[nGoverning];
  m_dFy = m_arrFy[nGoverning];
  // The full yield force over Fs, without the 0.6 share used for L2. For 1013.4 mm² at 3000
  // kgf/cm² and Fs = 2 it is 10.134 × 3 / 2 = 15.2 tonf. Fs is above 0 here because a governing
  // level exists.
  m_dAllowForce =
      bSI ? m_dAs * kM2PerMm2 * m_dFy * kKNPerMN / Fs : m_dAs * (kCm2PerMm2 * kTonfPerKgf) * m_dFy / Fs;
}
