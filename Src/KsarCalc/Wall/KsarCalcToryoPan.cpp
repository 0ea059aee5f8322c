// The timber lagging check: span, load, thickness and stresses of a board strip, and the stage
// table over the bit.
#include "Wall/KsarCalcToryoPan.h"

#include "Allow/ActingStress.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/SideMembers.h"
#include "Text/CalcJudge.h"
#include "Wall/WallBitRange.h"

#include "Catalogue/KsarDBDefault.h"
#include "Davor/StepDataDAVOR.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Text/Rounding.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/CentimetreUnits.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
constexpr LONG kPressureColumn = 2;
constexpr double kFlangeShare = 0.75;       // of the flange width off the pile spacing
constexpr double kStripCm = 100.0;          // board strip width, cm
constexpr double kRectangleShearPeak = 1.5; // peak over mean shear stress of a rectangle
constexpr double kSameDepth = 0.00001; // m: a stage repeating the previous stage's depth
constexpr double kLevelTol = 1.0e-6;   // m: a level at the bit's end lies on the bit

// The board passes each quantity strictly, as the chapter's lines state; the table rows and the
// predicates follow the same rule.
const CCalcJudge kBoardJudge(CCalcJudge::ERule::AllowGreater, CCalcJudge::EStyle::Therefore,
                             CCalcJudge::ESigns::AllowAtLeast);

// Required thickness (cm) of a 100 cm strip for the moment M against fba.
double RequiredThickness(double dMoment, double dAllowBend, BOOL bSI)
{
  return bSI ? std::sqrt(std::fabs(600.0 * dMoment / (dAllowBend * 10.0)))
             : std::sqrt(std::fabs(6000.0 * dMoment / dAllowBend));
}

// Section modulus of a one-metre strip of thickness t (cm): cm³, m³ in SI.
double StripModulus(double dThick, BOOL bSI)
{
  const double dZ = dThick * dThick * kStripCm / 6.0;
  return bSI ? dZ * kM3PerCm3 : dZ;
}

double BendStress(double dMoment, double dZ, BOOL bSI)
{
  return bSI ? dMoment * kMNPerKN / dZ : dMoment * kMomentOverCm3Cgs / dZ;
}

// The largest shear stress of the rectangular strip: 1.5 times the mean S / (b·t).
double ShearStress(double dShear, double dThick, BOOL bSI)
{
  return kRectangleShearPeak *
         (bSI ? dShear * kMNPerKN / (dThick * kMPerCm) : dShear * kForceOverCm2Cgs / (dThick * kStripCm));
}
} // namespace

void CKsarCalcToryoPan::ResetResults()
{
  m_dAllowBend = m_dAllowShear = m_dSpan = m_dLoad = m_dMmax = m_dSmax = 0;
  m_dThickReq = m_dThickUsed = m_dZ = m_dBendStress = m_dShearStress = m_dCtc = 0;
  for (CDoubleArray* pList : {&m_arrEL, &m_arrLoad, &m_arrMmax, &m_arrSmax, &m_arrThickReq, &m_arrThickUsed,
                              &m_arrBendStress, &m_arrShearStress})
    pList->RemoveAll();
  m_nDesignRow = -1;
  m_dTopEL = 0;
  m_bResult = m_bRefused = m_bSI = FALSE;
  m_dFlangeB = 0;
}

void CKsarCalcToryoPan::CalculateAll()
{
  ResetResults();
  const auto [pSite, pSide, pWall, pRecord] = FindWallBitLinks(m_pCalcStd, m_strBitKey);
  double dFrom = 0, dTo = 0, dBitTop = 0, dBitBottom = 0;
  if (!pRecord || !m_pCalcStd->GetSide().pSection || !m_pCalcStd->GetResultManager() ||
      !GetWallBitDepthRange(*pWall, *pSide, m_strBitKey, dFrom, dTo, dBitTop, dBitBottom))
    return;
  const CKsarDataStd* pRoot = m_pCalcStd->m_pDataStd;
  const double dCtc = GetSidePileSpacing(*pWall, *pSide);
  // The timber's allowables are kept in kgf/cm².
  const double dAllowBend = pRoot->GetValueUnitKg_Cm2(pRoot->m_dUserTimberBending);
  const double dAllowShear = pRoot->GetValueUnitKg_Cm2(pRoot->m_dUserTimberShear);
  const double dLoad = RoundHalfUp(m_pCalcStd->GetSoilWallMax(kPressureColumn, 1, dFrom, dTo), 3);
  // The lagging spans between the flanges of the side's pile, the section the analysis has.
  CDBMatBeam pile;
  CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  const double dFlange =
      pDB && GetSidePileSection(*pWall, *pSide, *pRecord, *pDB, pile) ? pile.m_dB : pRecord->m_pBeam->m_dB;
  CalculateFrom(dLoad, dCtc, dFlange, pRecord->m_dThick, dAllowBend, dAllowShear, pRoot->IsSI());
  BuildTable(pWall->GetELSttEnd(1, 1), dBitTop, dBitBottom, dFrom, dTo);
}

void CKsarCalcToryoPan::CalculateFrom(double dLoad, double dCtc, double dFlangeB, double dBoard,
                                      double dAllowBend, double dAllowShear, BOOL bSI)
{
  m_bResult = TRUE;
  m_bRefused = FALSE;
  m_bSI = bSI;
  m_dFlangeB = dFlangeB;
  m_dCtc = dCtc;
  m_dAllowBend = dAllowBend;
  m_dAllowShear = dAllowShear;
  m_dSpan = RoundHalfUp(dCtc - kFlangeShare * dFlangeB * kMPerMm, 3);
  m_dLoad = dLoad;
  m_dMmax = dLoad * m_dSpan * m_dSpan * 0.125;
  m_dSmax = dLoad * m_dSpan * 0.5;
  m_dThickReq = RequiredThickness(m_dMmax, dAllowBend, bSI);
  m_dThickUsed = dBoard * kCmPerM;
  m_dZ = StripModulus(m_dThickUsed, bSI);
  m_dBendStress = BendStress(m_dMmax, m_dZ, bSI);
  m_dShearStress = ShearStress(m_dSmax, m_dThickUsed, bSI);
  for (double dValue : {m_dThickReq, m_dZ, m_dBendStress, m_dShearStress})
    if (!std::isfinite(dValue))
      m_bRefused = TRUE;
}

void CKsarCalcToryoPan::AddRow(double dEL, double dLoad)
{
  const double dMoment = m_dSpan * m_dSpan * dLoad / 8.0;
  const double dShear = dLoad * m_dSpan / 2.0;
  const double dThickReq = RequiredThickness(dMoment, m_dAllowBend, m_bSI);
  const double dZ = StripModulus(m_dThickUsed, m_bSI);
  const double dBend = BendStress(dMoment, dZ, m_bSI);
  const double dShearStress = ShearStress(dShear, m_dThickUsed, m_bSI);
  for (double dValue : {dThickReq, dBend, dShearStress})
    if (!std::isfinite(dValue))
      m_bRefused = TRUE;
  // The governing row is the one of the largest pressure, the last of equal ones.
  if (m_nDesignRow < 0 || dLoad >= m_arrLoad[m_nDesignRow])
    m_nDesignRow = static_cast<LONG>(m_arrEL.GetSize());
  m_arrEL.Add(dEL);
  m_arrLoad.Add(dLoad);
  m_arrMmax.Add(dMoment);
  m_arrSmax.Add(dShear);
  m_arrThickReq.Add(dThickReq);
  m_arrThickUsed.Add(m_dThickUsed);
  m_arrBendStress.Add(dBend);
  m_arrShearStress.Add(dShearStress);
}

void CKsarCalcToryoPan::BuildTable(double dTopEL, double dBitTopEL, double dBitBottomEL, double dFrom,
                                   double dTo)
{
  m_dTopEL = dTopEL;
  // The EXCAV model builds no stage list, so only DAVOR stages give rows.
  const CTDM_Manager* pResult = m_pCalcStd->GetResultManager();
  if (!pResult || pResult->m_nSolver != CTDM_Manager::kSolverDavor)
    return;
  const INT_PTR nStages = std::min(pResult->m_arrResultStep.GetSize(), pResult->m_arrStepDAVOR.GetSize());
  for (INT_PTR i = 0; i < nStages; ++i)
  {
    const double dDepth = pResult->m_arrStepDAVOR[i]->m_dExcavation;
    if (i > 0 && std::fabs(dDepth - pResult->m_arrStepDAVOR[i - 1]->m_dExcavation) <= kSameDepth)
      continue;
    if (dDepth == 0)
      continue;
    const double dEL = dTopEL - dDepth;
    if (dEL > dBitTopEL + kLevelTol || dEL < dBitBottomEL - kLevelTol)
      continue;
    const double dLoad = pResult->GetValueResultMax(static_cast<LONG>(i), kPressureColumn, 1, 1, dFrom, dTo);
    if (dLoad == 0)
      continue;
    AddRow(dEL, dLoad);
  }
}

BOOL CKsarCalcToryoPan::IsPassThick() const
{
  return m_bResult && !m_bRefused && kBoardJudge.IsPass(m_dThickReq, m_dThickUsed);
}

BOOL CKsarCalcToryoPan::IsPassBend() const
{
  return m_bResult && !m_bRefused && kBoardJudge.IsPass(m_dBendStress, m_dAllowBend);
}

BOOL CKsarCalcToryoPan::IsPassShear() const
{
  return m_bResult && !m_bRefused && kBoardJudge.IsPass(m_dShearStress, m_dAllowShear);
}

BOOL CKsarCalcToryoPan::IsPassThick(INT_PTR nRow) const
{
  return m_bResult && !m_bRefused && nRow >= 0 && nRow < GetRowCount() &&
         kBoardJudge.IsPass(m_arrThickReq[nRow], m_arrThickUsed[nRow]);
}

BOOL CKsarCalcToryoPan::IsPassBend(INT_PTR nRow) const
{
  return m_bResult && !m_bRefused && nRow >= 0 && nRow < GetRowCount() &&
         kBoardJudge.IsPass(m_arrBendStress[nRow], m_dAllowBend);
}

BOOL CKsarCalcToryoPan::IsPassShear(INT_PTR nRow) const
{
  return m_bResult && !m_bRefused && nRow >= 0 && nRow < GetRowCount() &&
         kBoardJudge.IsPass(m_arrShearStress[nRow], m_dAllowShear);
}
