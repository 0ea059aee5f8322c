// The tie-cable check: losses, jacking force and elongation per level, the allowable tension of
// the most loaded level.
#include "Support/KsarCalcTieCable.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/SideMembers.h"
#include "Section/StandSupport.h"
#include "Support/StrandTension.h"
#include "Allow/ActingStress.h"
#include "Text/CalcJudge.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTieCable.h"
#include "Text/Rounding.h"
#include "Units/CentimetreUnits.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Both strengths are held in kgf/cm² and must go through GetValueUnitKg_Cm2 before use, as
// Calculate does.
constexpr double kFpu = 19000.0;          // kgf/cm²
constexpr double kFpy = 16000.0;          // kgf/cm²
constexpr double kSpareLength = 0.846;    // m
constexpr double kUsable = 0.95;
} // namespace

const CCalcJudge& CKsarCalcTieCable::TensionJudge()
{
  // Built on the first call and then shared, so the tension and jacking checks apply the same
  // comparison.
  static const CCalcJudge judge(CCalcJudge::ERule::ActingLessEqual, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::ActingAtMost);
  return judge;
}

double CKsarCalcTieCable::GetLossLength(double dFree, double dSpare)
{
  // Takes metres and returns millimetres, never under 4000. A free length of 5 m gives 2 × 5.846 ×
  // 1000 = 11692, while 0.5 m gives 2692 and is raised to 4000. The floor limits the stress loss
  // of short cables, since that loss is divided by this length.
  return std::max(RoundUp(2 * (dFree + dSpare) * kMmPerM, 0), 4000.0);
}

BOOL CKsarCalcTieCable::IsChecked(LONG i) const
{
  // An empty reason is what marks a level as calculated. An index out of range counts as
  // unchecked.
  return i >= 0 && i < m_arrReason.GetSize() && m_arrReason[i].IsEmpty() ? TRUE : FALSE;
}

BOOL CKsarCalcTieCable::IsTieOk() const
{
  // With no calculated level, or with a reason set for the whole check, the answer is FALSE rather
  // than a comparison against a zero allowable.
  return m_nMaxIndex >= 0 && m_strReason.IsEmpty() && TensionJudge().IsPass(m_dTmax, GetUsableTension());
}

BOOL CKsarCalcTieCable::IsTensionOk(LONG i) const
{
  return IsChecked(i) && m_nMaxIndex >= 0 && m_strReason.IsEmpty() &&
         TensionJudge().IsPass(std::fabs(m_arrForce[i]), GetUsableTension());
}

BOOL CKsarCalcTieCable::IsJackForceOk(LONG i) const
{
  // The limit comes from the governing level's area, whichever level is asked about.
  return IsChecked(i) && i < m_arrJackForce.GetSize() && m_strReason.IsEmpty() &&
         TensionJudge().IsPass(m_arrJackForce[i], GetUsableTension());
}

double CKsarCalcTieCable::GetUsableTension() const
{
  // With an allowable of 100 the limit is 95. It stays 0 until Calculate reaches its last line.
  return kUsable * m_dPa;
}

void CKsarCalcTieCable::ResetResults()
{
  // These arrays run parallel, one entry per level, so they must be emptied together. The stand,
  // step and cable keys are input and are kept.
  for (CDoubleArray* p : {&m_arrDepth, &m_arrCtc, &m_arrForce, &m_arrFreeLength, &m_arrSpareLength,
                          &m_arrArea, &m_arrPp, &m_arrPpr, &m_arrJackForce, &m_arrElongation, &m_arrFps})
    p->RemoveAll();
  m_arrType.RemoveAll();
  m_arrRodName.RemoveAll();
  m_arrReason.RemoveAll();
  m_strReason.Empty();
  m_dTmax = m_dPa = m_dPa1 = m_dPa2 = 0;
  m_nMaxIndex = -1;
  m_pRoot = nullptr;
}

double CKsarCalcTieCable::GetWireArea(LONG nIndex, int bUnit) const
{
  const CKsarDBDefault* pDB = m_pCalcStd ? m_pCalcStd->GetDBDefault() : nullptr;
  const CKsarDBTieRod* pRod =
      pDB && nIndex >= 0 && nIndex < pDB->GetTieRodSize() ? pDB->GetTieRod(nIndex) : nullptr;
  // An unknown rod gives zero area, which Calculate turns into a reason for skipping the level.
  if (!pRod)
    return 0;
  const BOOL bSI = m_pCalcStd->m_pDataStd && m_pCalcStd->m_pDataStd->IsSI();
  // Square metres only when bUnit is set and the project is in SI, otherwise square centimetres.
  return pRod->m_dArea * (bUnit && bSI ? kM2PerMm2 : kCm2PerMm2);
}

void CKsarCalcTieCable::CalculateAll()
{
  // Each pointer is null if the one before it was, so testing pInput below covers the whole chain.
  // Only pDB needs its own test.
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? m_pCalcStd->GetSide().pSection : nullptr;
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarAnalysisSoilInfo* pInfo = pDanmyun ? m_pCalcStd->GetSide().pSide : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pInfo ? m_pCalcStd->GetSide().pInput : nullptr;
  const CKsarDBDefault* pDB = m_pCalcStd ? m_pCalcStd->GetDBDefault() : nullptr;
  if (!pInput || !pDB)
  {
    ResetResults();
    return;
  }
  // The depths the analysis model gives the supports, below the wall top.
  const CDPointArray chain = GetSupportChain(*pDanmyun, *pInfo, *pInput);
  const LONG n = static_cast<LONG>(m_arrStepKey.GetSize());
  std::vector<CTieCableLevel> levels(static_cast<std::size_t>(n));
  for (LONG i = 0; i < n; ++i)
  {
    CTieCableLevel& level = levels[static_cast<std::size_t>(i)];
    const LONG nStand = i < m_arrStand.GetSize() ? static_cast<LONG>(m_arrStand[i]) : -1;
    const CKsarDanmyunStand* pStand = pDanmyun->GetDanmyunStand(nStand);
    const CKsarSppStep* pStep = pSite->GetDataSppStepKey(m_arrStepKey[i]);
    const CKsarTieCable* pCable =
        pStep && i < m_arrCableKey.GetSize() ? pStep->GetDataTieCable(m_arrCableKey[i]) : nullptr;
    if (!pCable || !pStand)
    {
      // The level keeps its place in the list, so result indices still match the step keys.
      level.strMissing = "타이케이블 또는 그 단을 찾을 수 없어 검토하지 않았습니다.";
      continue;
    }
    const LONG nIndex = pCable->GetIdxDB();
    const CKsarDBTieRod* pRod =
        nIndex >= 0 && nIndex < pDB->GetTieRodSize() ? pDB->GetTieRod(nIndex) : nullptr;
    GetStandDepth(chain, nStand, level.dDepth);
    // Spacing and length in metres, the stand's own when given, else the layout's.
    level.dSpacing = GetStandSpacing(*pSite, *pStand);
    level.dLength = GetStandLength(*pSite, *pStand);
    level.dForce = m_pCalcStd->GetTieCableAxialForce(nStand);
    level.strType = pRod ? pRod->m_strComposition : CString();
    level.strName = pRod ? pRod->m_strName : CString();
    level.dArea = GetWireArea(nIndex, 1);
  }
  Calculate(*pRoot, levels.data(), n);
}

void CKsarCalcTieCable::Calculate(const CKsarDataStd& root, const CTieCableLevel* pLevels, LONG nLevels)
{
  ResetResults();
  m_pRoot = &root;
  const BOOL bSI = root.IsSI();
  const double g = ForceOfStressArea(bSI);
  const double Ep = bSI ? kStrandEpSi : kStrandEpCgs;
  const double fpu = root.GetValueUnitKg_Cm2(kFpu), fpy = root.GetValueUnitKg_Cm2(kFpy);
  double dU = 0, dY = 0;
  const BOOL bCondition = GetStrandFactors(root.m_nStrandStressCase, dU, dY);
  // The lower of the two factored strengths, used for the relaxation part of the jacking force.
  const double fpt = std::min(dU * fpu, dY * fpy);
  for (LONG i = 0; i < nLevels; ++i)
  {
    const CTieCableLevel& in = pLevels[i];
    // The first reason found is kept: a missing cable, then no area or length, then no force.
    CString strReason = in.strMissing;
    if (strReason.IsEmpty() && (in.dArea <= 0 || in.dLength <= 0))
      strReason = "타이케이블의 단면적 또는 길이가 0이어서 검토하지 않았습니다.";
    if (strReason.IsEmpty() && in.dForce == 0)
      strReason = "해석 축력이 없어 검토하지 않았습니다 (해석 단계에 설치되지 않은 타이케이블).";
    m_arrReason.Add(strReason);
    m_arrType.Add(in.strType);
    m_arrRodName.Add(in.strName);
    if (!strReason.IsEmpty())
    {
      // Zeros keep a skipped level's row in step with the others, which lets m_nMaxIndex serve as
      // an index into every array.
      for (CDoubleArray* p : {&m_arrDepth, &m_arrCtc, &m_arrForce, &m_arrFreeLength, &m_arrSpareLength,
                              &m_arrArea, &m_arrPp, &m_arrPpr, &m_arrJackForce, &m_arrElongation, &m_arrFps})
        p->Add(0);
      continue;
    }
    // Half the cable length is the free length, and the formulas double it again.
    const double F = in.dLength * 0.5, S = kSpareLength, A = in.dArea;
    m_arrDepth.Add(in.dDepth);
    m_arrCtc.Add(in.dSpacing);
    m_arrForce.Add(in.dForce);
    m_arrFreeLength.Add(F);
    m_arrSpareLength.Add(S);
    m_arrArea.Add(A);
    // The loss length is turned into centimetres to match the 0.5. At the 4000 mm floor the strain
    // is 0.5 / 400 = 0.00125.
    const double fps = Ep * 0.5 / (GetLossLength(F, S) * kCmPerMm);
    const double Pp = A * fps * g;
    const double Ppr = kStrandRelaxation * A * fpt * g;
    // The force enters by magnitude, so its sign cannot reduce the jacking force.
    const double Jf = Ppr + std::fabs(in.dForce) + Pp;
    const double L = 2 * (F + S) * kMmPerM * (bSI ? kMPerMm : kCmPerMm);
    m_arrFps.Add(fps);
    m_arrPp.Add(Pp);
    m_arrPpr.Add(Ppr);
    m_arrJackForce.Add(Jf);
    // Force and length are brought to the units of A and Ep: MN and metres in SI, kgf and
    // centimetres otherwise. The elongation is therefore in metres or centimetres.
    m_arrElongation.Add(Jf * (bSI ? kMNPerKN : kKgfPerTonf) * L / (A * Ep));
    // The later of equal forces governs.
    if (m_nMaxIndex < 0 || in.dForce >= m_dTmax)
    {
      m_nMaxIndex = i;
      m_dTmax = in.dForce;
    }
  }
  if (m_nMaxIndex < 0)
    return;
  if (!bCondition)
  {
    // The levels keep their figures, but the allowable stays zero and this reason makes all the
    // pass checks answer FALSE.
    m_strReason = GetStrandConditionReason();
    return;
  }
  const double A = m_arrArea[m_nMaxIndex];
  m_dPa1 = g * A * fpu * dU;
  m_dPa2 = g * A * fpy * dY;
  m_dPa = std::min(m_dPa1, m_dPa2);
}
