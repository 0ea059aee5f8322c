// The CIP wall check: the equal-area square section by working stresses, and its verdicts.
#include "Wall/KsarCalcCIP.h"

#include "Allow/ActingStress.h"
#include "Driver/KsarCalcStd.h"
#include "Text/CalcJudge.h"
#include "Wall/WallBitRange.h"
#include "Wall/WorkingStress.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"
#include "Units/StressUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// Turns the largest wall moment and shear over a bit's depth into the forces of one pile and
// checks them on the square of equal area. CalculateAll fetches forces and record from the owner
// and hands them to CalculateFrom, which fills the members in a fixed order: allowables, balanced
// axis, steel areas, shear, then cracked axis and stresses. The verdict methods only read those
// members, so a calculation must come first. A refused check keeps its result flag, yet each
// verdict fails.
constexpr LONG kShearColumn = 5;
constexpr LONG kMomentColumn = 6;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kTemporaryIncrease = 1.5;
constexpr double kRebarTensionCap = 1800.0; // kgf/cm²

// Acting below allowable; the allowable shear above the shear stress; the reinforcement above
// the required one: as the verdict lines read.
const CCalcJudge kActingJudge(CCalcJudge::ERule::ActingLess, CCalcJudge::EStyle::Therefore,
                              CCalcJudge::ESigns::ActingBelow);
const CCalcJudge kAllowJudge(CCalcJudge::ERule::AllowGreater, CCalcJudge::EStyle::Therefore,
                             CCalcJudge::ESigns::AllowAbove);

// The allowable shear of the concrete, N/mm²: the coefficient holds for √fck with fck in N/mm².
double ConcreteShearMPa(double dFckKgfCm2, double dCoefficient)
{
  // A root is not proportional to its argument, so the stored fck goes to N/mm² before it;
  // CalculateFrom converts the result back to kgf/cm².
  return dCoefficient * kTemporaryIncrease * std::sqrt(dFckKgfCm2 / kKgfCm2PerMPa);
}
} // namespace

void CKsarCalcCIP::ResetResults()
{
  m_dMmax = m_dSmax = m_dfca = m_dTauca = m_dfsa = m_dWidth = m_dDepth = m_dK0 = m_dJ0 = 0;
  m_dAsReq = m_dAs = m_dTau = m_dAv = m_dAvReq = m_dTausa = m_dTaua = m_dK = m_dJ = m_dfc = m_dfs = 0;
  m_bResult = m_bRefused = m_bBadRecord = m_bSI = FALSE;
  m_dDiameter = m_dFck = m_dFy = m_dN = m_dRho = 0;
  m_dCover = m_dMainDia = m_dTieDia = m_dTieCtc = 0;
  m_nBars = 0;
  m_dCompositeA = m_dCompositeI = m_dCompositeE = m_dCompositeRatio = 0;
  m_nCompositeConvert = 0;
}

void CKsarCalcCIP::CalculateAll()
{
  // Cleared first, so that an early return below leaves no result instead of the numbers of an
  // earlier bit.
  ResetResults();
  const auto [pSite, pSide, pWall, pRecord] = FindWallBitLinks(m_pCalcStd, m_strBitKey);
  double dFrom = 0, dTo = 0;
  if (!pRecord || !m_pCalcStd->GetSide().pSection || !m_pCalcStd->GetResultManager() ||
      !GetWallBitDepthRange(*pWall, *pSide, m_strBitKey, dFrom, dTo))
    return;
  // One pile takes a width of its diameter of the wall's forces per metre.
  const double dDiameter = pRecord->m_dThick;
  // The sign is dropped; 90 per metre of wall on a 0.5 m pile becomes 45 for the pile.
  const double dMoment = std::fabs(m_pCalcStd->GetSoilWallMax(kMomentColumn, 1, dFrom, dTo) * dDiameter);
  const double dShear = std::fabs(m_pCalcStd->GetSoilWallMax(kShearColumn, 1, dFrom, dTo) * dDiameter);
  CalculateFrom(dMoment, dShear, dDiameter, *pRecord->m_pCIP, m_pCalcStd->m_pDataStd->IsSI());
  const double dSteel = m_pCalcStd->m_pDataStd->m_dEsSteel;
  // The composite values are set after CalculateFrom, because its ResetResults would zero them.
  m_dCompositeA = pRecord->GetAreaOrMomentCIP(0, dSteel);
  m_dCompositeI = pRecord->GetAreaOrMomentCIP(1, dSteel);
  m_dCompositeE = pRecord->GetModulusCIP(dSteel);
  m_dCompositeRatio = pRecord->GetModularRatioCIP(dSteel);
  m_nCompositeConvert = pRecord->m_nConvertType;
}

void CKsarCalcCIP::CalculateFrom(double dMoment, double dShear, double dDiameter, const CKsarDBCIP& cip,
                                 BOOL bSI)
{
  ResetResults();
  m_bResult = TRUE;
  m_bSI = bSI;
  m_dDiameter = dDiameter;
  m_dFck = cip.m_dFck;
  m_dFy = cip.m_dFy;
  m_dCover = cip.m_dCover;
  m_dMainDia = cip.m_dMainDia;
  m_dTieDia = cip.m_dTieDia;
  m_dTieCtc = cip.m_dTieCtc;
  m_nBars = cip.GetCountMainRebar();
  m_dMmax = dMoment;
  m_dSmax = dShear;
  // For D = 0.5 m, B = 1000·√(0.25·π/4) = 443.1 mm; a cover of 80 mm then leaves d = 363.1 mm.
  m_dWidth = kMmPerM * std::sqrt(dDiameter * dDiameter * kQuarterPi);
  m_dDepth = m_dWidth - cip.m_dCover;
  // Without main bars, an effective depth, a shear-bar spacing or a concrete strength the section
  // cannot be checked.
  if (m_nBars == 0 || !(m_dDepth > 0) || !(cip.m_dTieCtc > 0) || !(cip.m_dFck > 0))
  {
    m_bRefused = m_bBadRecord = TRUE;
    return;
  }
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const double rc = root.m_dAllowCoef[0], rv = root.m_dAllowCoef[1], rs = root.m_dAllowCoef[2];
  m_dfca = root.GetValueUnitKg_Cm2(cip.m_dFck) * rc * kTemporaryIncrease;
  m_dTauca = root.GetValueUnitKg_Cm2(ConcreteShearMPa(cip.m_dFck, rv) * kKgfCm2PerMPa);
  // The cap applies before the increase: with rs = 0.5, fy = 4000 gives min(2000, 1800)·1.5 = 2700
  // kgf/cm².
  m_dfsa = root.GetValueUnitKg_Cm2(kTemporaryIncrease * std::min(rs * cip.m_dFy, kRebarTensionCap));
  m_dN = GetModularRatio(cip.m_dFck);
  const CNeutralAxis balanced = GetBalancedAxis(m_dN, m_dfca, m_dfsa);
  m_dK0 = balanced.dK;
  m_dJ0 = balanced.dJ;
  // As = M / (fs j d) in mm²: the moment over mm³ as a stress, turned round.
  const double dMomentFactor = MomentOverMm3(bSI);
  m_dAsReq = dMoment * dMomentFactor / (m_dfsa * m_dJ0 * m_dDepth);
  // Half the bars count as tension steel and cm² becomes mm², hence 100/2 = 50: 8 bars of 2.865
  // cm² give 1146 mm².
  m_dAs = m_nBars * m_pCalcStd->GetAreaRebar(cip.m_dMainDia) * 50.0;
  m_dTau = dShear * ForceOverMm2(bSI) / (m_dWidth * m_dDepth);
  // Two legs at 100 mm² per cm² make the 200.
  m_dAv = m_pCalcStd->GetAreaRebar(cip.m_dTieDia) * 200.0;
  // Negative when the concrete alone carries the shear.
  m_dAvReq = (m_dTau - m_dTauca) * cip.m_dTieCtc * m_dWidth / m_dfsa;
  m_dTausa = m_dAv * m_dfsa / (cip.m_dTieCtc * m_dWidth);
  m_dTaua = m_dTauca + m_dTausa;
  m_dRho = m_dAs / (m_dWidth * m_dDepth);
  // The stresses take the axis of the steel really placed, not the balanced one, so m_dAs and
  // m_dRho must be known by now.
  const CNeutralAxis cracked = GetCrackedAxis(m_dN, m_dRho);
  m_dK = cracked.dK;
  m_dJ = cracked.dJ;
  m_dfc = 2.0 * dMoment * dMomentFactor / (m_dK * m_dJ * m_dWidth * m_dDepth * m_dDepth);
  m_dfs = dMoment * dMomentFactor / (m_dRho * m_dJ * m_dWidth * m_dDepth * m_dDepth);
  // A bar area of 0, for example, makes ρ and k zero and the stresses a division by zero. This
  // refuses the check without blaming the record.
  for (double dValue : {m_dAsReq, m_dTau, m_dAvReq, m_dTaua, m_dK, m_dfc, m_dfs})
    if (!std::isfinite(dValue))
      m_bRefused = TRUE;
}

BOOL CKsarCalcCIP::IsPassRebar() const
{
  return m_bResult && !m_bRefused && kActingJudge.IsPass(m_dAsReq, m_dAs);
}

BOOL CKsarCalcCIP::IsPassShear() const
{
  return m_bResult && !m_bRefused && kAllowJudge.IsPass(m_dTau, m_dTaua);
}

BOOL CKsarCalcCIP::IsPassShearRebar() const
{
  return m_bResult && !m_bRefused && kAllowJudge.IsPass(m_dAvReq, m_dAv);
}

BOOL CKsarCalcCIP::IsPassConc() const
{
  return m_bResult && !m_bRefused && kActingJudge.IsPass(m_dfc, m_dfca);
}

BOOL CKsarCalcCIP::IsPassSteel() const
{
  return m_bResult && !m_bRefused && kActingJudge.IsPass(m_dfs, m_dfsa);
}

BOOL CKsarCalcCIP::IsShearRebarNeeded() const
{
  // FALSE also without a result or when refused, so it alone does not prove that the concrete is
  // enough.
  return m_bResult && !m_bRefused && m_dTau > m_dTauca;
}
