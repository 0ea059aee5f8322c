// The raker check: span, design force and moment, stresses, allowable stresses and the combined
// ratio of the governing raker of one raker type.
#include "Support/KsarCalcRaker.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Driver/KsarCalcStd.h"
#include "Section/StandSupport.h"
#include "Text/CalcJudge.h"
#include "Text/SteelCorrection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/SectionUnits.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Units/AngleUnits.h"
#include "Wall/KsarRetainingWall.h"

#include <cmath>

namespace
{
constexpr double kOwnWeightAndWork = 0.5;  // own weight plus working load, tonf/m
constexpr double kTemperatureForce = 12.0; // tonf
// The Euler numerators are divided by the slenderness squared and differ by a factor of ten, so
// the one chosen has to match the unit system of the stresses it is compared with.
constexpr double kEulerCgs = 12000000.0;   // kgf/cm²
constexpr double kEulerSi = 1200000.0;     // N/mm²
} // namespace

const CCalcJudge& CKsarCalcRaker::StressJudge()
{
  // The static local is built on the first call and lives to the end of the program, so callers
  // may keep the reference. IsPass takes the acting stress first and the allowable second.
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreater, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::AllowAtLeast);
  return judge;
}

const CCalcJudge& CKsarCalcRaker::RatioJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::ActingLessEqual, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::ActingAtMost);
  return judge;
}

BOOL CKsarCalcRaker::IsBendingOk() const
{
  // Until Calculate reaches its last line m_bChecked is FALSE, so an unfinished check fails here
  // whatever stresses it has stored.
  return m_bChecked && StressJudge().IsPass(m_dFb, m_dFba);
}

BOOL CKsarCalcRaker::IsAxialOk() const
{
  return m_bChecked && StressJudge().IsPass(m_dFc, m_dFca);
}

BOOL CKsarCalcRaker::IsRatioOk() const
{
  return m_bChecked && RatioJudge().IsPass(m_dRatio, 1.0);
}

BOOL CKsarCalcRaker::IsRakerOk() const
{
  // The figure marks failures only: a raker in no stage is not judged, so it is not marked.
  if (m_bInNoStage)
    return TRUE;
  return IsBendingOk() && IsAxialOk() && IsRatioOk();
}

void CKsarCalcRaker::ResetResults()
{
  // The keys, the stand number and the owner pointer are left alone because they are inputs:
  // CalculateAll resets first and then looks the raker up by them.
  m_dLengthHor = m_dLengthVer = m_dLength = m_dCtc = m_dRmax = m_dTemperature = m_dPmax = m_dMmax = 0;
  m_dFb = m_dFc = m_dRatio = m_dFcCheck = m_dFbCheck = m_dFca = m_dFba = m_dFea = 0;
  m_dLambdaY = m_dLambdaB = m_dLambdaX = 0;
  m_strReason.Empty();
  m_pRoot = nullptr;
  m_pRecord = nullptr;
  m_nMember = 0;
  m_bChecked = FALSE;
  m_bInNoStage = FALSE;
}

void CKsarCalcRaker::CalculateAll()
{
  // The early return below never reaches Calculate, so results of a previous run have to be
  // cleared here.
  ResetResults();
  // Each lookup runs only when the one before it succeeded. A non-null pRecord therefore implies
  // the site, section, stand, level and raker, and testing it together with pWall covers the whole
  // chain.
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection =
      pSite && m_pCalcStd->m_nSection >= 0 ? m_pCalcStd->GetSide().pSection : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarAnalysisSoilInfo* pInfo = pDanmyun ? m_pCalcStd->GetSide().pSide : nullptr;
  const CKsarRetainingWall* pWall = pInfo ? pSite->GetRetainingWall(pInfo->GetGUID()) : nullptr;
  const CKsarDanmyunStand* pStand = pDanmyun ? pDanmyun->GetDanmyunStand(m_nStand) : nullptr;
  const CKsarSppStep* pStep = pStand ? pSite->GetDataSppStepKey(m_strStepKey) : nullptr;
  const CKsarRaker* pRaker = pStep ? pStep->GetDataRaker(m_strRakerKey) : nullptr;
  const CKsarDBDefault* pDB = m_pCalcStd ? m_pCalcStd->GetDBDefault() : nullptr;
  const CKsarDBRaker* pRecord = pRaker && pDB ? pDB->GetRaker(pRaker->GetIdxDB()) : nullptr;
  if (!pRecord || !pWall)
  {
    m_strReason = "레이커 또는 그 제원을 찾을 수 없어 검토하지 않았습니다.";
    return;
  }
  // The raker the analysis model has: its length and its installation angle below the horizontal.
  const double L = GetStandLength(*pSite, *pStand);
  // The angle is turned into radians for cos and sin. A 10 m raker at 30 degrees gives projections
  // of 8.66 m and 5 m, which Calculate joins again into a span of 10 m.
  const double dAngle = ToRadian(GetStandAngle(*pSite, *pStand));
  CRakerInputs in;
  in.dLengthHor = L * std::cos(dAngle);
  in.dLengthVer = L * std::sin(dAngle);
  in.dForce = m_pCalcStd->GetRakerAxialForce(m_nStand);
  in.dSpacing = GetStandSpacing(*pSite, *pStand);
  Calculate(*pRoot, *pRecord, in);
}

void CKsarCalcRaker::Calculate(const CKsarDataStd& root, const CKsarDBRaker& record, const CRakerInputs& in)
{
  ResetResults();
  // Only the addresses of the project data and the raker type are kept, so both objects must
  // outlive these results or the next reset.
  m_pRoot = &root;
  m_pRecord = &record;
  const BOOL bSI = root.IsSI();
  const CDBMatBeam& beam = *record.m_pBeam;
  const double m = record.IsSingle() ? 1 : 2;
  m_nMember = static_cast<LONG>(m);
  m_dLengthHor = in.dLengthHor;
  m_dLengthVer = in.dLengthVer;
  m_dLength = std::sqrt(in.dLengthHor * in.dLengthHor + in.dLengthVer * in.dLengthVer);
  m_dCtc = in.dSpacing;
  m_dRmax = in.dForce;
  // The flag works in reverse: 0 adds the temperature force, any other value leaves it out.
  m_dTemperature = root.m_bTemperatureLoad == 0 ? root.GetValueUnitTon(kTemperatureForce) : 0;
  m_dPmax = m_dTemperature + m_dRmax;
  // The analysis force is tested, not m_dPmax, which the temperature force can make non-zero even
  // for a raker in no stage. This test comes before the span and section tests, so such a raker is
  // left unjudged instead of failing.
  if (in.dForce == 0)
  {
    m_bInNoStage = TRUE;
    m_strReason = "해석 축력이 없어 검토하지 않았습니다 (해석 단계에 설치되지 않은 레이커).";
    return;
  }
  // A zero span would give zero slenderness, and the Euler stress divides by its square.
  if (m_dLength <= 0)
  {
    m_strReason = "레이커의 설계지간이 0이어서 검토하지 않았습니다.";
    return;
  }
  if (beam.m_dArea <= 0 || beam.m_dZx <= 0 || beam.m_dRx <= 0 || beam.m_dRy <= 0 || beam.m_dB <= 0)
  {
    m_strReason = "레이커 단면의 제원(단면적, 단면계수, 회전반경, 폭)이 0이어서 검토하지 않았습니다.";
    return;
  }
  const double L = m_dLength;
  // Each member of a double raker carries its share of the line load with its own section: the
  // moment of one member over one member's section modulus, and one member's slenderness.
  const double w = root.GetValueUnitTon_M(kOwnWeightAndWork);
  // This is wL²/8 shared between the members: with 0.5 tonf/m, a span of 8 m and two members, 4
  // tonf·m becomes 2 tonf·m each.
  m_dMmax = w * L * L * 0.125 / m;
  m_dFb = MomentStress(m_dMmax, beam.m_dZx, bSI);
  m_dFbCheck = m_dFb;
  // The axial force is spread over the area of all members, while the bending stress above already
  // belongs to one member.
  m_dFc = ForceStress(m_dPmax, m * beam.m_dArea, bSI);
  m_dFcCheck = m_dFc;
  const double c = GetSteelCorrection(root);
  const LONG nStandard = root.m_nDesignStandard;
  const LONG bNew = IsNewSteel(root);
  m_dLambdaY = Slenderness(L, beam.m_dRy);
  m_dFca =
      c * CAllowStress(nStandard, bNew, m_dLambdaY, CAllowStress::kAxialCompression, bSI, 0).m_dAllowStress;
  m_dLambdaB = Slenderness(L, FlangeWidthCm(beam));
  m_dFba =
      c * CAllowStress(nStandard, bNew, m_dLambdaB, CAllowStress::kBendingCompression, bSI, 0).m_dAllowStress;
  m_dLambdaX = Slenderness(L, beam.m_dRx);
  // The steel correction scales the Euler stress as it does the other allowables. With a
  // correction of 1 and a slenderness of 100, SI gives 1200000 / 10000 = 120 N/mm².
  m_dFea = c * (bSI ? kEulerSi : kEulerCgs) / (m_dLambdaX * m_dLambdaX);
  if (m_dFca <= 0 || m_dFba <= 0)
  {
    m_strReason = "레이커의 세장비가 허용범위를 넘어 허용응력을 구할 수 없습니다.";
    return;
  }
  // At fc = fea the ratio below would divide by zero, and above it the bending term would turn
  // negative and lower the ratio. The stresses stay stored, but the verdicts fail.
  if (m_dFc >= m_dFea)
  {
    m_strReason = "압축응력이 허용Euler좌굴응력 이상이어서 조합응력을 구할 수 없습니다.";
    return;
  }
  // The bending term grows as fc nears fea. With fc 60, fca 120, fb 30, fba 100 and fea 240 the
  // ratio is 0.5 + 30 / (100 × 0.75) = 0.9, which passes the limit of 1.
  m_dRatio = m_dFc / m_dFca + m_dFb / (m_dFba * (1 - m_dFc / m_dFea));
  m_bChecked = TRUE;
}
