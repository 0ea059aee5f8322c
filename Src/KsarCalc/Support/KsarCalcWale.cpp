// The wale check: the support's force across the wale, the beam's load, moment and shear, and the
// stresses of the wale system against the allowables.
#include "Support/KsarCalcWale.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Driver/KsarCalcStd.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcTieCable.h"
#include "Text/CalcJudge.h"
#include "Text/SteelCorrection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Sections/DBMatBeam.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Units/AngleUnits.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
// These values are the ones held in CWaleInput::nKind. Calculate takes kStrut and kTieCable as the
// ends of the valid range and treats whatever its switch does not name as a tie cable, so a new
// kind needs changes in both places.
constexpr LONG kStrut = 0;
constexpr LONG kAnchor = 1;
constexpr LONG kRaker = 2;
constexpr LONG kTieCable = 3;
constexpr LONG kAnchorForceAnalysis = 1; // the project's anchor-force option: the analysis force
constexpr LONG kDoubleWaleType = 1;      // anchor type on a double wale
constexpr double kTemperatureForce = 12.0; // tonf, added to a strut's force when the project says so
// The span moments wL²/10 of a continuous wale and wL²/8 of a simple one.
constexpr double kContinuousMoment = 0.1;
constexpr double kSimpleMoment = 0.125;
} // namespace

const CCalcJudge& CKsarCalcWale::StressJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreater, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::AllowAbove);
  return judge;
}

// An unchecked wale returns FALSE just like a failed one; callers that must tell the two apart
// have to ask IsChecked first.
BOOL CKsarCalcWale::IsBendingOk() const
{
  return IsChecked() && StressJudge().IsPass(m_dFb, m_dFba);
}

BOOL CKsarCalcWale::IsShearOk() const
{
  return IsChecked() && StressJudge().IsPass(m_dTau, m_dTaua);
}

// Fills the section values only; kind, force, span and member count stay as the caller set them.
void CKsarCalcWale::SetSection(CWaleInput& in, const CDBMatBeam& beam)
{
  in.dWeight = beam.m_dWeight;
  in.dArea = beam.m_dArea;
  in.dIx = beam.m_dIx;
  in.dZx = beam.m_dZx;
  in.dRx = beam.m_dRx;
  in.dH = beam.m_dH;
  in.dB = beam.m_dB;
  in.dT1 = beam.m_dT1;
  in.dT2 = beam.m_dT2;
}

// Clears results and the stored input but leaves the owner's settings alone: kind, index, keys,
// m_pCalcStd and m_bContinuous. Calculate calls this first and reads m_bContinuous afterwards, so
// clearing that flag here would turn every wale into a simple beam.
void CKsarCalcWale::ResetResults()
{
  for (double* p : {&m_dForce, &m_dRmax, &m_dWmax, &m_dMmax, &m_dSmax, &m_dFb, &m_dTau, &m_dFba, &m_dTaua,
                    &m_dAnchorForce, &m_dRakerForce, &m_dAw, &m_dSpan, &m_dAnglePlan, &m_dAngleSection,
                    &m_dSpacing, &m_dLambda, &m_dC, &m_dTauBase})
    *p = 0;
  m_bDoubleWale = 0;
  m_nSystemMembers = 1;
  m_strAllowFormula.Empty();
  m_strAllowRange.Empty();
  m_strReason.Empty();
  m_bResult = 0;
  m_pRoot = nullptr;
  m_in = CWaleInput();
}

void CKsarCalcWale::CalculateAll()
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  // Without a site the check counts as not run: m_bResult stays 0 and no reason is given, unlike a
  // rejection in Calculate, which sets m_bResult and keeps a reason.
  if (!pSite)
  {
    ResetResults();
    return;
  }
  CWaleInput in;
  in.nKind = m_nKind;
  in.nIndex = m_nIndex;
  const CKsarSppStep* pStep = pSite->GetDataSppStepKey(m_strStepKey);
  in.nLevel = pStep ? pStep->GetStep() + 1 : 0;
  const CKsarWale* pWale = pStep ? pStep->GetWale(m_strWaleKey) : nullptr;
  // The wale of the step comes first; the site's own list is asked only when the step has none
  // under this key.
  if (!pWale)
    pWale = pSite->GetWale(m_strWaleKey);
  const CKsarCalcDanmyeon* pDispatch = m_pCalcStd->m_pCalcDanmyeon.get();
  // A failure only records its reason. Control still runs on to Calculate, which stores the reason
  // and stops before any division.
  if (!pStep || !pWale)
    in.strMissing = "띠장을 찾을 수 없어 검토하지 않았습니다.";
  else if (m_nKind == kStrut)
  {
    const CKsarCalcStrut* pCheck = pDispatch ? pDispatch->GetStrutCalc(m_nIndex) : nullptr;
    if (!pCheck || !pStep->GetDataStrut(m_strSupportKey))
      in.strMissing = "버팀보 또는 그 검토를 찾을 수 없어 검토하지 않았습니다.";
    else if (!pCheck->m_bChecked)
      in.strMissing = "버팀보가 검토되지 않아 띠장을 검토하지 않았습니다.";
    else
    {
      // The plan angle of the strut's own check, with its rule for an angle that cannot be formed.
      in.dAngle = pCheck->m_dAnglePlan;
      // The project option counts as on when it is 0, and so does the temperature load two lines
      // below.
      in.bPlanAngle = pRoot->m_bStrutPlanAngle == 0 ? TRUE : FALSE;
      in.dForce = m_pCalcStd->GetStrutAxialForce(pCheck->m_nStand);
      in.dTemperature = pRoot->m_bTemperatureLoad == 0 ? pRoot->GetValueUnitTon(kTemperatureForce) : 0;
      in.dSpan = pStep->GetCtcDoubleStand(0, m_strSupportKey, 1, 0, 1);
    }
  }
  else if (m_nKind == kAnchor)
    ReadAnchor(*pRoot, *pStep, in);
  else if (m_nKind == kRaker)
    ReadRaker(*pStep, in);
  else if (m_nKind == kTieCable)
    ReadTieCable(*pStep, in);
  else
    in.strMissing = "띠장이 받는 지지공의 검토를 찾을 수 없어 검토하지 않았습니다.";
  // The section is read even when the support could not be, so the stored input still describes
  // the wale.
  if (pWale)
  {
    SetSection(in, *pWale->GetDBMatBeam());
    in.nMembers = pWale->GetBeamCount();
  }
  Calculate(*pRoot, in);
}

// An earth anchor: the force of its level (the jacking force, or the analysis force when the
// project says so) at the type's inclination, over the anchor spacing.
void CKsarCalcWale::ReadAnchor(const CKsarDataStd& root, const CKsarSppStep& step, CWaleInput& in) const
{
  const CKsarCalcDanmyeon* pDispatch = m_pCalcStd->m_pCalcDanmyeon.get();
  const CKsarCalcAnchor* pCheck = pDispatch ? pDispatch->m_pCalcAnchor.get() : nullptr;
  const CKsarEarthAnchor* pMember = step.GetDataEarthAnchor(m_strSupportKey);
  const CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  const CKsarDBAnchor* pType = pMember && pDB ? pDB->GetAnchor(pMember->GetIdxDB()) : nullptr;
  // The index is tested against the list before it is used on it in the lines below.
  if (!pCheck || m_nIndex < 0 || m_nIndex >= pCheck->m_arrStandIndex.GetSize() || !pType)
  {
    in.strMissing = "어스앵커 또는 그 검토를 찾을 수 없어 검토하지 않았습니다.";
    return;
  }
  const LONG nStand = static_cast<LONG>(pCheck->m_arrStandIndex[m_nIndex]);
  // The analysis force does not depend on the anchor's own check. The jacking force is a result of
  // that check, so it is taken only from a level that was checked.
  if (root.m_bAnchorJackingInWale == kAnchorForceAnalysis)
    in.dForce = m_pCalcStd->GetAnchorAxialForce(nStand);
  else if (!pCheck->IsChecked(m_nIndex))
  {
    in.strMissing = "어스앵커가 검토되지 않아 긴장력이 없으므로 띠장을 검토하지 않았습니다.";
    return;
  }
  else
    in.dForce = pCheck->GetAnchorJackForce(m_nIndex);
  in.dAngle = pType->m_dAngle;
  in.bDoubleWale = pType->m_nWaleType == kDoubleWaleType ? TRUE : FALSE;
  in.dSpan = step.GetCtcSingleStand(1, m_strSupportKey, 1);
}

// A raker: the force of its type's check at the type's inclination, over the raker spacing that
// check takes (the spacing entered at its stand, else that of the rakers along the wale).
void CKsarCalcWale::ReadRaker(const CKsarSppStep& step, CWaleInput& in) const
{
  const CKsarCalcDanmyeon* pDispatch = m_pCalcStd->m_pCalcDanmyeon.get();
  const CKsarCalcRaker* pCheck = pDispatch ? pDispatch->GetRakerCalc(m_nIndex) : nullptr;
  const CKsarRaker* pMember = step.GetDataRaker(m_strSupportKey);
  const CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  const CKsarDBRaker* pType = pMember && pDB ? pDB->GetRaker(pMember->GetIdxDB()) : nullptr;
  if (!pCheck || !pType)
  {
    in.strMissing = "레이커 또는 그 검토를 찾을 수 없어 검토하지 않았습니다.";
    return;
  }
  in.dForce = m_pCalcStd->GetRakerAxialForce(pCheck->m_nStand);
  in.dAngle = pType->m_dAngle;
  // A spacing of 0 is not caught here; Calculate rejects it as a missing span.
  in.dSpan = pCheck->m_dCtc;
}

// A tie cable: the force of its level across the wale, over the cable spacing.
void CKsarCalcWale::ReadTieCable(const CKsarSppStep& step, CWaleInput& in) const
{
  const CKsarCalcDanmyeon* pDispatch = m_pCalcStd->m_pCalcDanmyeon.get();
  const CKsarCalcTieCable* pCheck = pDispatch ? pDispatch->m_pCalcTieCable.get() : nullptr;
  if (!pCheck || m_nIndex < 0 || m_nIndex >= pCheck->m_arrStand.GetSize() || !step.GetDataTieCable(m_strSupportKey))
  {
    in.strMissing = "타이케이블 또는 그 검토를 찾을 수 없어 검토하지 않았습니다.";
    return;
  }
  in.dForce = m_pCalcStd->GetTieCableAxialForce(static_cast<LONG>(pCheck->m_arrStand[m_nIndex]));
  in.dSpan = step.GetCtcDoubleStand(1, m_strSupportKey, 1, 1, 0);
}

void CKsarCalcWale::Calculate(const CKsarDataStd& root, const CWaleInput& in)
{
  ResetResults();
  m_pRoot = &root;
  m_in = in;
  m_bResult = 1;
  m_nKind = in.nKind;
  m_nIndex = in.nIndex;
  m_strReason = in.strMissing;
  // Web height between the flanges times web thickness, turned from mm² to cm²: H 300, flanges 15
  // and web 10 give 270 × 10 = 2700 mm², or 27 cm².
  m_dAw = (in.dH - 2 * in.dT2) * in.dT1 * kCm2PerMm2;
  // Span, section modulus, web area and flange width all end up as divisors below, so a zero in
  // one of them has to stop the check here.
  if (m_strReason.IsEmpty() && (in.dSpan <= 0 || in.dZx <= 0 || m_dAw <= 0 || in.dB <= 0))
    m_strReason = "띠장의 지간 또는 단면 제원이 0이어서 검토하지 않았습니다.";
  if (m_strReason.IsEmpty() && (in.nKind < kStrut || in.nKind > kTieCable))
    m_strReason = "띠장이 받는 지지공의 종류를 알 수 없어 검토하지 않았습니다.";
  if (!m_strReason.IsEmpty())
    return;
  m_bDoubleWale = in.nKind == kAnchor && in.bDoubleWale ? 1 : 0;
  // The whole force of one support goes on the wale system; its members share the section.
  m_nSystemMembers = in.nMembers == 2 || in.nKind == kTieCable || m_bDoubleWale ? 2 : 1;
  switch (in.nKind)
  {
  case kStrut:
    m_dAnglePlan = in.dAngle;
    m_dForce = std::fabs(in.dForce + in.dTemperature);
    m_dRmax = m_dForce;
    if (in.bPlanAngle)
      m_dRmax /= std::fabs(std::sin(ToRadian(in.dAngle)));
    break;
  case kAnchor:
    m_dAnchorForce = std::fabs(in.dForce);
    // The inclination reduces the force: 100 at 30° leaves 86.6 across the wale.
    m_dRmax = m_dAnchorForce * std::cos(ToRadian(in.dAngle));
    break;
  case kRaker:
    m_dRakerForce = std::fabs(in.dForce);
    m_dRmax = m_dRakerForce * std::cos(ToRadian(in.dAngle));
    break;
  default:
    m_dForce = m_dRmax = std::fabs(in.dForce);
    break;
  }
  m_dSpan = m_dSpacing = in.dSpan;
  const double L = m_dSpan;
  if (m_bContinuous)
  {
    // Solves R = 1.1 wL for the load. With R 110 and a span of 2 m, w is 1100 / 22 = 50, the
    // moment 50 × 4 × 0.1 = 20 and the shear 50 × 2 × 0.6 = 60.
    m_dWmax = m_dRmax * 10 / (11 * L);
    m_dMmax = m_dWmax * L * L * kContinuousMoment;
    m_dSmax = m_dWmax * L * 0.6;
  }
  else
  {
    // Here R = 13/12 wL: R 130 on 2 m gives w = 1560 / 26 = 60, a moment of 60 × 4 / 8 = 30 and a
    // shear of 60.
    m_dWmax = m_dRmax * 12 / (13 * L);
    m_dMmax = m_dWmax * L * L * kSimpleMoment;
    m_dSmax = m_dWmax * L * 0.5;
  }
  const BOOL bSI = root.IsSI();
  // The load is not split between the members; their section values are added up instead, so two
  // members halve both stresses.
  const double Z = m_nSystemMembers * in.dZx;
  const double Aw = m_nSystemMembers * m_dAw;
  m_dFb = MomentStress(m_dMmax, Z, bSI);
  m_dTau = ForceStress(m_dSmax, Aw, bSI);
  m_dC = GetSteelCorrection(root);
  // Span over flange width, both in metres: 2 m on a 300 mm flange is 2 / 0.3 = 6.67. Bending and
  // shear allowables are both looked up with this ratio.
  m_dLambda = L / (in.dB * kMPerMm);
  const CAllowStress bending(root.m_nDesignStandard, IsNewSteel(root), m_dLambda,
                             CAllowStress::kBendingCompression, bSI, 0);
  const CAllowStress shear(root.m_nDesignStandard, IsNewSteel(root), m_dLambda, CAllowStress::kShear, bSI, 0);
  m_dFba = m_dC * bending.m_dAllowStress;
  m_strAllowFormula = bending.m_strFormula;
  m_strAllowRange = bending.m_strRange;
  // The shear allowable is kept before the correction as well as after it, while for bending only
  // the corrected value is stored, together with its formula and range texts.
  m_dTauBase = shear.m_dAllowStress;
  m_dTaua = m_dC * m_dTauBase;
}
