// The soil-nail check: bar strengths, the shear and tension where the nail crosses the failure
// line, and the lengths.
#include "Support/KsarCalcSoilNail.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/SideMembers.h"
#include "Section/StandSupport.h"
#include "Text/CalcJudge.h"

#include "Plane/LineMatch.h"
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
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"
#include "Units/ForceUnits.h"
#include "Units/StressUnits.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kBoreDia = 100;   // D, mm
constexpr double kAllowDisp = 25;  // y, mm
constexpr double kYieldSd300 = 30; // kgf/mm²
constexpr double kYieldSd400 = 40;
constexpr double kModulus = 20000;      // Es, kgf/mm²
constexpr double kFrictionSafety = 2.0; // Fs of the anchorage length

// A layer value, 0 when the list is shorter than the layer count.
double LayerValue(const CDoubleArray& arr, LONG i)
{
  return i >= 0 && i < arr.GetSize() ? arr[i] : 0;
}
} // namespace

const CCalcJudge& CKsarCalcSoilNail::ShearJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::ActingLess, CCalcJudge::EStyle::ThereforeBang,
                                CCalcJudge::ESigns::ActingBelow);
  return judge;
}

const CCalcJudge& CKsarCalcSoilNail::LengthJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::ActingLessEqual, CCalcJudge::EStyle::ThereforeBang,
                                CCalcJudge::ESigns::ActingAtMost);
  return judge;
}

BOOL CKsarCalcSoilNail::IsShearOk() const
{
  return IsChecked() && ShearJudge().IsPass(m_dVmax, m_dVf);
}

BOOL CKsarCalcSoilNail::IsForceOk() const
{
  return IsChecked() && LengthJudge().IsPass(GetDesignForce(), GetResistance());
}

BOOL CKsarCalcSoilNail::IsPlaneLengthOk() const
{
  return IsChecked() && LengthJudge().IsPass(m_dLengthPlane, m_dLength);
}

BOOL CKsarCalcSoilNail::IsAnchorageOk() const
{
  return IsChecked() && LengthJudge().IsPass(GetAnchorageNeeded(), m_dLength);
}

BOOL CKsarCalcSoilNail::IsSoilNailOk() const
{
  return IsShearOk() && IsForceOk() && IsPlaneLengthOk() && IsAnchorageOk();
}

void CKsarCalcSoilNail::ResetResults()
{
  for (double* p : {&m_dAxialForce, &m_dAs,     &m_dDs,          &m_dD,
                    &m_dfy,         &m_dfa,     &m_dI,           &m_dY,
                    &m_dRn,         &m_dRc,     &m_dPy,          &m_dLo,
                    &m_dMmax,       &m_dZa,     &m_dVmax,        &m_dBeta,
                    &m_dVf,         &m_dTf,     &m_dLengthPlane, &m_dLengthFriction,
                    &m_dEs,         &m_dKs,     &m_dVnail,       &m_dAngle,
                    &m_dPhi,        &m_dTpmax,  &m_dLengthMin,   &m_dSkinFriction,
                    &m_dVsoil,      &m_dLength, &m_dCtc,         &m_dHeadZ})
    *p = 0;
  m_ptReference = CDPoint(0, 0);
  m_nGrade = 1;
  m_strReason.Empty();
  m_bResult = 0;
  m_pRoot = nullptr;
}

void CKsarCalcSoilNail::CalculateAll()
{
  ResetResults();
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? m_pCalcStd->GetSide().pSection : nullptr;
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarAnalysisSoilInfo* pSide = pDanmyun ? m_pCalcStd->GetSide().pSide : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pSide ? m_pCalcStd->GetSide().pInput : nullptr;
  if (!pInput)
    return;
  const CKsarDanmyunStand* pStand = pDanmyun->GetDanmyunStand(m_nStand);
  const CKsarSppStep* pStep = pSite->GetDataSppStepKey(m_strStepKey);
  const CKsarSoilNail* pNail = pStep ? pStep->GetDataSoilNail(m_strNailKey) : nullptr;
  const CKsarDBSoilNail* pType = pNail ? pNail->GetDBSoilNail() : nullptr;
  CSoilNailInput in;
  if (!pStand || !pType)
    in.strMissing = "쏘일네일 또는 그 제원을 찾을 수 없어 검토하지 않았습니다.";
  else
  {
    in.dForce = m_pCalcStd->GetSoilNailAxialForce(m_nStand);
    in.nGrade = pType->m_nGrade;
    in.dAs = m_pCalcStd->GetRebarJewon(pType->m_dDiameter, 0);
    in.dDs = m_pCalcStd->GetRebarJewon(pType->m_dDiameter, 1);
    // The nail the analysis model has: its angle, spacing and length, and its head at its depth
    // in the support chain below the analysed wall's top.
    in.dAngle = GetStandAngle(*pSite, *pStand);
    in.dCtc = GetStandSpacing(*pSite, *pStand);
    in.dLength = GetStandLength(*pSite, *pStand);
    double dDepth = 0;
    in.dHeadZ = GetStandDepth(GetSupportChain(*pDanmyun, *pSide, *pInput), m_nStand, dDepth)
                    ? pSide->m_ptWallTop.y * kMPerMm - dDepth
                    : pNail->GetPositionStt().z;
    // The failure line starts at the excavation's final level at the wall.
    in.ptReference = CDPoint(pSide->m_ptWallTop.x, pSide->m_dGroundLevel - pInput->m_dDepthFinal) * kMPerMm;
    // The layer holding the nail's end; an end below every layer takes the deepest one.
    const LONG nLayers = static_cast<LONG>(pInput->GetSizeSoilLayer());
    const double z =
        pSide->m_dGroundLevel * kMPerMm - (in.dHeadZ - in.dLength * std::sin(ToRadianPiFirst(in.dAngle)));
    LONG nLayer = 0;
    while (nLayer < nLayers - 1 && LayerValue(pInput->m_arrDepth, nLayer) < z)
      ++nLayer;
    if (nLayers == 0)
      in.strMissing = "쏘일네일 위치의 지층이 없어 검토하지 않았습니다.";
    else
    {
      in.dKs = LayerValue(pInput->m_arrKs, nLayer);
      in.dPhi = LayerValue(pInput->m_arrPhi, nLayer);
      in.dFriction = LayerValue(pInput->m_arrFriction, nLayer);
    }
  }
  Calculate(*pRoot, in);
}

void CKsarCalcSoilNail::Calculate(const CKsarDataStd& root, const CSoilNailInput& in)
{
  ResetResults();
  m_pRoot = &root;
  m_bResult = 1;
  m_strReason = in.strMissing;
  m_nGrade = in.nGrade;
  if (m_strReason.IsEmpty() &&
      (in.dCtc <= 0 || in.dAs <= 0 || in.dDs <= 0 || in.dKs <= 0 || in.dFriction <= 0))
    m_strReason =
        "쏘일네일의 설치간격, 철근 제원, 수평지반반력계수 또는 주면마찰저항이 0이어서 검토하지 않았습니다.";
  if (!m_strReason.IsEmpty())
    return;
  m_dCtc = in.dCtc;
  // The analysis gives the force of one nail; T is the force per metre of wall.
  m_dAxialForce = in.dForce / in.dCtc;
  m_dAs = in.dAs;
  m_dDs = in.dDs;
  m_dD = kBoreDia;
  m_dfy = root.GetValueUnitKg_MM2(in.nGrade == 0 ? kYieldSd300 : kYieldSd400);
  m_dfa = 0.5 * m_dfy;
  m_dEs = root.GetValueUnitKg_MM2(kModulus);
  m_dY = kAllowDisp;
  m_dI = std::pow(m_dDs, 4) * std::numbers::pi / 64.0;
  m_dAngle = in.dAngle;
  m_dRn = m_dAs * m_dfa * kKNPerN; // N in kN, kgf in tonf alike
  m_dRc = 0.5 * m_dRn;
  // The layer values are stored in tonf units; the formulas take the project's.
  m_dKs = root.GetValueUnitTon_M3(in.dKs);
  m_dPhi = in.dPhi;
  m_dSkinFriction = root.GetValueUnitTon_M2(in.dFriction);
  m_dPy = m_dKs * m_dY * kMPerMm;
  m_dLo = std::pow(4 * m_dEs * m_dI / (m_dKs * m_dDs * kKgfMm3PerTonfM3), 0.25) * kMPerMm;
  m_dZa = m_dLo * std::numbers::pi / 4.0;
  m_dMmax = 0.16 * m_dPy * (m_dDs * kMPerMm) * m_dZa * m_dZa;
  m_dVsoil = 0.5 * m_dKs * (m_dY * kMPerMm) * (m_dD * kMPerMm) * m_dLo;
  m_dVnail = 0.5 * m_dMmax / (0.16 * m_dLo);
  m_dVmax = m_dVsoil < m_dVnail ? m_dVsoil : m_dVnail;
  m_dBeta = m_dAngle + 45.0 + m_dPhi / 2.0;
  const double t = std::tan(std::numbers::pi / 2.0 - ToRadianPiFirst(m_dBeta));
  m_dVf = m_dRc / std::sqrt(1 + 4 * t * t);
  m_dTf = 4 * m_dVf * t;
  // A shear beyond Rc leaves no tension to resist: the check fails rather than taking a root of a
  // negative.
  const double dLeft = 1 - m_dVmax * m_dVmax / (m_dRc * m_dRc);
  m_dTpmax = dLeft > 0 ? std::sqrt(dLeft * m_dRn * m_dRn) : 0;
  m_ptReference = in.ptReference;
  m_dHeadZ = in.dHeadZ;
  m_dLengthPlane = GetLengthGasang();
  m_dLengthMin = 3 * m_dLo;
  m_dLengthFriction =
      GetDesignForce() * kFrictionSafety / (std::numbers::pi * kMPerMm * m_dD * m_dSkinFriction);
  m_dLength = in.dLength;
}

double CKsarCalcSoilNail::GetLengthGasang() const
{
  if (!IsChecked())
    return 0;
  // The failure line rises at 45° + φ/2 towards the retained side; the nail runs from its head at
  // the wall down into the retained side at α.
  const double dLine = ToRadianPiFirst(45.0 + m_dPhi / 2.0);
  const CDPoint dirLine(std::cos(dLine), std::sin(dLine));
  const CDPoint dirNail(std::cos(ToRadianPiFirst(-m_dAngle)), std::sin(ToRadianPiFirst(-m_dAngle)));
  const CDPoint head(m_ptReference.x, m_dHeadZ);
  CDPoint meet;
  if (!GetXyMatchLineAndLine(m_ptReference, dirLine, head, dirNail, &meet))
    return 0;
  const CDPoint d = meet - head;
  // A meeting behind the head is no length the nail must reach.
  if (d.x * dirNail.x + d.y * dirNail.y < 0)
    return 0;
  return std::hypot(d.x, d.y);
}
