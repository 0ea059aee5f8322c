// The strut check: design forces, buckling lengths, stresses and allowables of a rolled or pipe
// strut and its knee bracket.
#include "Support/KsarCalcStrut.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Arrays/DPointArray.h"
#include "Driver/KsarCalcStd.h"
#include "Section/StandSupport.h"
#include "Text/CalcJudge.h"
#include "Text/SteelCorrection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Sections/SectionUnits.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"
#include "Units/ForceUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kOwnWeightAndWork = 0.5;  // own weight plus working load, tonf/m
constexpr double kTemperatureForce = 12.0; // tonf
constexpr double kEulerCgs = 18000000.0;   // kgf/cm²
constexpr double kEulerSi = 1800000.0;     // MPa
constexpr double kPipeUpper = 3900.0;      // fcao before correction, kgf/cm²
constexpr double kPipeSlope = 12.45;       // fcal's fall per unit of x above 25, kgf/cm²
constexpr double kPipeLimitRatio = 25.0;
// Below this plan angle (and above 180° less it) the angle is taken as not formed: the force
// R / sin θ would grow without bound.
constexpr double kMinPlanAngle = 5.0;

// Ratio allowable / value; 0 for a zero value.
StrutCheckResult MakeResult(double dValue, double dAllow)
{
  // A stress of 80 against an allowable of 140 gives 1.75. A ratio of 0 therefore means there was
  // no stress to divide by, not that the member failed.
  return StrutCheckResult{dValue, dAllow, dValue != 0 ? dAllow / dValue : 0};
}
} // namespace

// The catalogue sections and the project's factors of one run.
struct CKsarCalcStrut::CFactors
{
  const CKsarDataStd* pRoot = nullptr;
  const CKsarDBStrut* pRecord = nullptr;
  const CDBMatBeam* pBeam = nullptr;
  const CDBMatOBeam* pPipe = nullptr;
  double m = 1;  // member count
  double n = 1;  // bending multiplier
  double At = 0; // total area, cm²
  double Z = 0;  // section modulus of one member, cm³
  double c = 1;  // steel correction
  double C = 0;  // Euler constant
  double w = 0;  // line load
  LONG nStandard = 0;
  LONG bNewSteel = 0;
  LONG bSI = 0;
};

const CCalcJudge& CKsarCalcStrut::StressJudge()
{
  // One shared instance, built at the first call and alive until the program ends, so returning a
  // reference is sound. IsPass takes the acting stress first and the allowable second; swapping
  // them would turn the verdict round.
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreater, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::AllowAtLeast);
  return judge;
}

const CCalcJudge& CKsarCalcStrut::CombinedJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::ActingLessEqual, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::ActingAtMost);
  return judge;
}

BOOL CKsarCalcStrut::IsBendingOk() const
{
  return m_bChecked && StressJudge().IsPass(m_dFb, m_dFba);
}

BOOL CKsarCalcStrut::IsAxialOk() const
{
  // A pipe is judged on its allowable after the local buckling reduction, m_dFcaPipe, and not on
  // m_dFca, which holds the value before that reduction.
  return m_bChecked && StressJudge().IsPass(m_dFc, m_bPipe ? m_dFcaPipe : m_dFca);
}

BOOL CKsarCalcStrut::IsCombinedOk() const
{
  // An undefined combined value is stored as 0, which would pass a limit of 1, so the flag has to
  // be tested before the judge is asked.
  if (!m_bChecked || !m_bCombinedDefined)
    return FALSE;
  if (!m_bPipe)
    return CombinedJudge().IsPass(m_resCombined.dValue, 1.0);
  // The plain shear check is part of this verdict too, so a pipe that satisfies the three combined
  // values still fails when τ reaches τa.
  return CombinedJudge().IsPass(m_dPipeCombined, 1.0) && CombinedJudge().IsPass(m_dPipeLocalSum, m_dFcal) &&
         CombinedJudge().IsPass(m_dPipeShearCombined, 1.0) && StressJudge().IsPass(m_dTau, m_dTaua);
}

BOOL CKsarCalcStrut::IsBracketOk() const
{
  // Without a bracket this is TRUE even for a strut that was not checked; IsOk still fails then,
  // because the bending and axial predicates require m_bChecked.
  return !m_bBracket || (m_bChecked && StressJudge().IsPass(m_dBracketFc, m_dBracketFca));
}

BOOL CKsarCalcStrut::IsOk() const
{
  return IsBendingOk() && IsAxialOk() && IsCombinedOk() && IsBracketOk();
}

void CKsarCalcStrut::ResetResults()
{
  // A new numeric result has to be added to this list, or it keeps the value of the previous run.
  // The owner, the stand number and the three keys are left alone, because CalculateAll reads them
  // right after the reset.
  for (double* p : {&m_dBucklingLenY, &m_dBucklingLenX, &m_dMmax,         &m_dPmax,
                    &m_dFc,           &m_dFb,           &m_dFca,          &m_dFba,
                    &m_dFea,          &m_dAxialForce,   &m_dBracketW,     &m_dBracketP,
                    &m_dBracketFc,    &m_dBracketFca,   &m_dAnglePlan,    &m_dFcaPipe,
                    &m_dPipeLocalSum, &m_dFcao,         &m_dFcal,         &m_dF1,
                    &m_dF2,           &m_dPhi,          &m_dRtRatio,      &m_dTau,
                    &m_dTaua,         &m_dShear,        &m_dPipeCombined, &m_dPipeShearCombined,
                    &m_dCtc})
    *p = 0;
  m_resBending = m_resAxial = m_resCombined = StrutCheckResult{};
  m_bBracket = m_bChecked = m_bAngleDefault = m_bCombinedDefined = m_bPipe = m_bMiddlePile = 0;
  m_strBucklingTextX.Empty();
  m_strBucklingTextY.Empty();
  m_strReason.Empty();
  m_pRoot = nullptr;
  m_pRecord = nullptr;
}

void CKsarCalcStrut::CalculateAll()
{
  ResetResults();
  // Each lookup runs only if the one before it succeeded, so one test of pRecord at the end covers
  // the whole chain and the pointers used below it are known to be non-null.
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? m_pCalcStd->GetSide().pSection : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarDanmyunStand* pStand = pDanmyun ? pDanmyun->GetDanmyunStand(m_nStand) : nullptr;
  const CKsarSppStep* pStep = pStand ? pSite->GetDataSppStepKey(m_strStepKey) : nullptr;
  const CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(m_strStrutKey) : nullptr;
  const CKsarDBStrut* pRecord = pStrut ? pStrut->GetDBStrut() : nullptr;
  if (!pRecord)
  {
    m_strReason = "버팀보 또는 그 제원을 찾을 수 없어 검토하지 않았습니다.";
    return;
  }
  CStrutInputs in;
  in.dForce = m_pCalcStd->GetStrutAxialForce(m_nStand);
  in.dAngle = pStep->GetAngleStrutToSoil(m_strWallKey, m_strStrutKey);
  const LONG nSide = m_pCalcStd->m_nSide;
  CString strX, strY;
  in.dLengthX = pDanmyun->GetLengthFixedStrut(m_nStand, strX, nSide, 1, 1) * kMPerMm;
  in.dLengthY = pDanmyun->GetLengthFixedStrut(m_nStand, strY, nSide, 0, 1) * kMPerMm;
  in.dSpacing = GetStandSpacing(*pSite, *pStand);
  CDPointArray arrMiddle;
  pDanmyun->GetIdxMiddlePile(&arrMiddle);
  in.bMiddlePile = arrMiddle.GetSize() > 0 ? TRUE : FALSE;
  Calculate(*pRoot, *pRecord, in);
  // The texts are stored after Calculate because its reset empties both of them.
  m_strBucklingTextX = strX;
  m_strBucklingTextY = strY;
}

void CKsarCalcStrut::Calculate(const CKsarDataStd& root, const CKsarDBStrut& record, const CStrutInputs& in)
{
  ResetResults();
  // The addresses are kept for the writers, so root and record must outlive the writing of the
  // chapter. They are set before the early returns, where m_bChecked stays 0.
  m_pRoot = &root;
  m_pRecord = &record;
  CFactors f;
  f.pRoot = &root;
  f.pRecord = &record;
  f.pBeam = record.GetBeam(0);
  f.pPipe = record.m_bPipe == 1 ? record.m_pPipe.get() : nullptr;
  // A non-zero strut type means two members side by side. The area is doubled here, while Z stays
  // that of one member and is multiplied by n where the bending stress is formed.
  f.m = record.m_nStrutType != 0 ? 2 : 1;
  f.n = f.m;
  if (f.pPipe)
  {
    f.At = f.m * f.pPipe->m_dArea;
    f.Z = f.pPipe->m_dZ;
  }
  else if (f.pBeam)
  {
    f.At = f.m * f.pBeam->m_dArea;
    f.Z = f.pBeam->m_dZx;
  }
  f.bSI = root.IsSI();
  f.c = GetSteelCorrection(root);
  f.C = f.bSI ? kEulerSi : kEulerCgs;
  f.nStandard = root.m_nDesignStandard;
  f.bNewSteel = IsNewSteel(root);
  f.w = root.GetValueUnitTon_M(kOwnWeightAndWork);
  m_bPipe = f.pPipe ? 1 : 0;
  m_bMiddlePile = in.bMiddlePile ? 1 : 0;

  const double dRadius = f.pPipe ? f.pPipe->m_dR : (f.pBeam ? f.pBeam->m_dRy : 0);
  // These dimensions end up as divisors in the slenderness and stress formulas, so a zero in one
  // of them stops the run here with a reason.
  const bool bSection = f.pPipe ? (f.pPipe->m_dDia > 0 && f.pPipe->m_dThick > 0 && f.pPipe->m_dArea > 0)
                                : (f.pBeam && f.pBeam->m_dRx > 0 && f.pBeam->m_dB > 0);
  if (!bSection || f.At <= 0 || f.Z <= 0 || dRadius <= 0)
  {
    m_strReason = "버팀보 단면의 제원(단면적, 단면계수, 회전반경)이 0이어서 검토하지 않았습니다.";
    return;
  }
  if (in.dLengthX <= 0 || in.dLengthY <= 0)
  {
    m_strReason = "버팀보의 좌굴길이를 구할 수 없어 검토하지 않았습니다.";
    return;
  }

  // The plan angle: the force across the wale is R / |sin θ| of the angle itself; an angle that
  // cannot be formed (or lies within a few degrees of the wale) is taken as square to the wale.
  const double dAngle = RoundHalfUp(in.dAngle, 3);
  // With R = 100 and 30° the sine is 0.5 and the axial force 200. At 3° the sine, 0.052, lies
  // under the limit of 0.087, so 90° is used and the force stays 100. The finite test is needed
  // because a NaN compares false with the limit.
  double dSin = std::fabs(std::sin(ToRadian(dAngle)));
  m_dAnglePlan = dAngle;
  if (!std::isfinite(dSin) || dSin < std::sin(ToRadian(kMinPlanAngle)))
  {
    m_bAngleDefault = 1;
    m_dAnglePlan = 90.0;
    dSin = 1.0;
  }
  m_dAxialForce = in.dForce / dSin;
  m_dBucklingLenX = in.dLengthX;
  m_dBucklingLenY = in.dLengthY;
  m_dCtc = in.dSpacing;

  // The flag works in reverse: 0 includes the temperature force, another value leaves it out.
  const double T = root.m_bTemperatureLoad == 0 ? root.GetValueUnitTon(kTemperatureForce) : 0;
  const double Lx = m_dBucklingLenX;
  // The moment at midspan of a simple beam under a uniform load, wL²/8: w = 0.5 and L = 6 give
  // 2.25.
  m_dMmax = f.w * Lx * Lx * 0.125;
  // The temperature force counts once per member, the analysis force once for the strut: T = 12,
  // two members and 200 give 224.
  m_dPmax = T * f.n + m_dAxialForce;
  // In SI the force goes to MN and the area to m², which yields MPa: 2240 kN on 200 cm² is 2.24 /
  // 0.02 = 112.
  m_dFc = f.bSI ? m_dPmax * kMNPerKN / (f.At * kM2PerCm2) : m_dPmax * kForceOverCm2Cgs / f.At;
  m_dFb = f.bSI ? m_dMmax * kMNPerKN / (f.n * f.Z * kM3PerCm3) : m_dMmax * kMomentOverCm3Cgs / (f.n * f.Z);

  if (f.pPipe)
    CalcPipe(f);
  else
    CalcRolled(f);
  // The bracket comes last because its load is derived from m_dPmax and m_dCtc.
  if (record.m_bBracket)
    CalcBracket(f);
  m_bChecked = 1;
}

void CKsarCalcStrut::CalcRolled(const CFactors& f)
{
  const double Lx = m_dBucklingLenX, Ly = m_dBucklingLenY;
  // Axial buckling is checked about the weak axis with Ly and ry; the bending allowable and the
  // Euler stress below use the strong-axis length Lx.
  const double dLambdaY = Slenderness(Ly, f.pBeam->m_dRy);
  m_dFca = f.c * CAllowStress(f.nStandard, f.bNewSteel, dLambdaY, CAllowStress::kAxialCompression, f.bSI, 0)
                     .m_dAllowStress;
  // Two members side by side keep the flange width and the radius of gyration of one.
  const double dLambdaB = Slenderness(Lx, FlangeWidthCm(*f.pBeam));
  m_dFba = f.c * CAllowStress(f.nStandard, f.bNewSteel, dLambdaB, CAllowStress::kBendingCompression, f.bSI, 0)
                     .m_dAllowStress;
  const double dLambdaX = Slenderness(Lx, f.pBeam->m_dRx);
  m_dFea = dLambdaX > 0 ? f.c * f.C / (dLambdaX * dLambdaX) : 0;
  // U is defined only while the Euler term keeps its sign.
  m_bCombinedDefined = m_dFba > 0 && m_dFca > 0 && m_dFea > m_dFc ? 1 : 0;
  // With fc = 60, fca = 120, fb = 48, fba = 160 and fea = 300 the Euler term is 0.8, so U = 48 /
  // 128 + 0.5 = 0.875.
  const double U = m_bCombinedDefined ? m_dFb / (m_dFba * (1 - m_dFc / m_dFea)) + m_dFc / m_dFca : 0;
  m_resBending = MakeResult(m_dFb, m_dFba);
  m_resAxial = MakeResult(m_dFc, m_dFca);
  m_resCombined = StrutCheckResult{U, 1.0, U != 0 ? 1.0 / U : 0};
}

void CKsarCalcStrut::CalcPipe(const CFactors& f)
{
  const CDBMatOBeam& pipe = *f.pPipe;
  const double Lx = m_dBucklingLenX, Ly = m_dBucklingLenY;
  const double D = pipe.m_dDia, t = pipe.m_dThick;
  m_dShear = f.w * Lx * 0.5;
  const double Ro = OuterRadiusCm(pipe), ri = InnerRadiusCm(pipe);
  // The peak shear of a hollow circle. The radius term runs from 1 for a solid bar to 1.5 for a
  // very thin wall, so the peak lies between 4/3 and 2 times the mean shear.
  m_dTau = 4.0 / 3.0 * m_dShear / pipe.m_dArea * (Ro * Ro + Ro * ri + ri * ri) / (Ro * Ro + ri * ri) *
           (f.bSI ? kForceOverCm2Si : kForceOverCm2Cgs);
  const double dLambdaY = Slenderness(Ly, pipe.m_dR);
  m_dFca = f.c * CAllowStress(f.nStandard, f.bNewSteel, dLambdaY, CAllowStress::kAxialCompression, f.bSI, 1)
                     .m_dAllowStress;
  // The two edge stresses with compression negative: fc = 60 and fb = 40 give f1 = -100 and f2 =
  // -20, hence φ = 0.8 and α = 1.08 below.
  m_dF1 = -(m_dFb + m_dFc);
  m_dF2 = m_dFb - m_dFc;
  // Without axial force and bending there is no stress gradient: φ = 0, α = 1.
  m_dPhi = m_dF1 != 0 ? (m_dF1 - m_dF2) / m_dF1 : 0;
  const double dAlpha = 1 + m_dPhi / 10.0;
  m_dRtRatio = (D / 2) / (dAlpha * t);
  m_dFcao = f.c * f.pRoot->GetValueUnitKg_Cm2(kPipeUpper);
  // With D = 800, t = 10 and α = 1.08 the ratio is 37.04, so fcal = 3900 - 12.04 × 12.45, about
  // 3750 kgf/cm² before correction. At 25 the slope term is 0 and both branches give the upper
  // value.
  m_dFcal =
      m_dRtRatio <= kPipeLimitRatio
          ? m_dFcao
          : f.pRoot->GetValueUnitKg_Cm2(f.c * (kPipeUpper - (m_dRtRatio - kPipeLimitRatio) * kPipeSlope));
  m_dFcaPipe = m_dFcao != 0 ? m_dFca * m_dFcal / m_dFcao : 0;
  m_dFba = std::min(m_dFcao, m_dFcal);
  m_dFea = dLambdaY > 0 ? f.c * f.C / (dLambdaY * dLambdaY) : 0;
  // fea must exceed fc, otherwise the divisor 1 - fc / fea below would be zero or negative.
  m_bCombinedDefined = m_dFba > 0 && m_dFcaPipe > 0 && m_dFea > m_dFc ? 1 : 0;
  if (m_bCombinedDefined)
  {
    m_dPipeCombined = m_dFb / (m_dFba * (1 - m_dFc / m_dFea)) + m_dFc / m_dFcaPipe;
    m_dPipeLocalSum = m_dFc + m_dFb / (1 - m_dFc / m_dFea);
  }
  m_dTaua =
      f.c *
      CAllowStress(f.nStandard, f.bNewSteel, 0.5 * D / t, CAllowStress::kShear, f.bSI, 1).m_dAllowStress;
  const double dShearRatio = m_dTaua > 0 ? m_dTau / m_dTaua : 0;
  m_dPipeShearCombined = m_dFcaPipe > 0 ? std::fabs(m_dF1) / m_dFcaPipe + dShearRatio * dShearRatio : 0;
  // Without a shear allowable the shear ratio above was set to 0, which would look favourable;
  // clearing the flag makes IsCombinedOk fail instead.
  if (m_dTaua <= 0)
    m_bCombinedDefined = 0;
  m_resBending = MakeResult(m_dFb, m_dFba);
  m_resAxial = MakeResult(m_dFc, m_dFca);
  // A pipe has several combined values in members of their own, so this result carries only its
  // limit.
  m_resCombined = StrutCheckResult{0, 1.0, 0};
}

void CKsarCalcStrut::CalcBracket(const CFactors& f)
{
  m_bBracket = 1;
  const CKsarDBBracket& bracket = *f.pRecord->m_pBracket;
  const CDBMatBeam* pSection = bracket.m_bSameAsStrut ? f.pBeam : bracket.m_pBeam.get();
  const double a = bracket.m_dBraceLength;
  const double dSinBeta = std::sin(ToRadian(bracket.m_dAngle));
  const double b = a * std::tan(ToRadian(bracket.m_dAngle));
  const double dLen = std::sqrt(a * a + b * b);
  // With Pmax = 240, a spacing of 4 m, a = 1.5 m and 45°, W is 60, the bracket is 2.121 m long and
  // its force is 60 × 2.121 / 0.707 = 180.
  m_dBracketW = m_dCtc > 0 ? m_dPmax / m_dCtc : 0;
  m_dBracketP = dSinBeta > 0 ? m_dBracketW * dLen / dSinBeta : 0;
  // The bracket's stress is taken on the bracket's own section.
  const double dArea = pSection ? pSection->m_dArea : 0;
  m_dBracketFc = dArea > 0 ? ForceStress(m_dBracketP, dArea, f.bSI) : 0;
  const double dRx = pSection ? pSection->m_dRx : 0;
  // A missing section, spacing or angle leaves the allowable at 0, and since the judge wants it
  // strictly greater than the stress, the bracket then fails.
  m_dBracketFca = dRx > 0 && m_dCtc > 0 && dSinBeta > 0 && dArea > 0
                      ? f.c * CAllowStress(f.nStandard, f.bNewSteel, Slenderness(dLen, dRx),
                                           CAllowStress::kAxialCompression, f.bSI, 0)
                                  .m_dAllowStress
                      : 0;
}
