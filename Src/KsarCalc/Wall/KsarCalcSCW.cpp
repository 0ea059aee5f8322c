// The soil-cement wall check: the arch between two beams, its stresses, and the formula lines.
#include "Wall/KsarCalcSCW.h"

#include "Driver/KsarCalcStd.h"
#include "Text/CalcUnitTexts.h"
#include "Text/NoResultLine.h"
#include "Wall/WallBitRange.h"

#include "Markup/XLFormatText.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
constexpr LONG kPressureColumn = 2;
constexpr double kRiseAllowance = 5.0;   // mm off the half diameter
constexpr double kUnitHeight = 1000.0;   // mm of wall height
constexpr double kAxialCGS = 100000.0;   // tonf over mm² → kgf/cm²
constexpr double kAxialSI = 1000.0;      // kN over mm² → MPa
constexpr double kShearCGS = 300.0;      // 3 × 100
constexpr double kShearSI = 3.0;
} // namespace

void CKsarCalcSCW::ResetResults()
{
  m_dWmax = m_dArchRise = m_dPh = m_dPv = m_dAxialForce = m_dAreaAxial = m_dAxialStress = 0;
  m_dEffectiveWidth = m_dAreaShear = m_dShearStress = 0;
  m_bResult = m_bRefused = m_bSI = FALSE;
  m_dDiameter = m_dSpacing = m_dBeamH = m_dBeamB = 0;
}

void CKsarCalcSCW::CalculateAll()
{
  ResetResults();
  const auto [pSite, pSide, pWall, pRecord] = FindWallBitLinks(m_pCalcStd, m_strBitKey);
  double dFrom = 0, dTo = 0;
  if (!pRecord || !m_pCalcStd->GetSide().pSection || !m_pCalcStd->GetResultManager() ||
      !GetWallBitDepthRange(*pWall, *pSide, m_strBitKey, dFrom, dTo))
    return;
  const double dWmax = m_pCalcStd->GetSoilWallMax(kPressureColumn, 1, dFrom, dTo);
  CalculateFrom(dWmax, pRecord->m_dThick, pRecord->m_dSpace, pRecord->m_pStressBeam->m_dH,
                pRecord->m_pStressBeam->m_dB, m_pCalcStd->m_pDataStd->IsSI());
}

void CKsarCalcSCW::CalculateFrom(double dWmax, double dDiameter, double dSpacing, double dBeamH, double dBeamB, BOOL bSI)
{
  ResetResults();
  m_bResult = TRUE;
  m_bSI = bSI;
  m_dDiameter = dDiameter;
  m_dSpacing = dSpacing;
  m_dBeamH = dBeamH;
  m_dBeamB = dBeamB;
  m_dWmax = dWmax;
  m_dArchRise = dDiameter * kMmPerM * 0.5 - kRiseAllowance;
  // Without a rise the arch carries nothing: a column below 10 mm is no soil-cement wall.
  if (!(m_dArchRise > 0))
  {
    m_bRefused = TRUE;
    m_dArchRise = 0;
    return;
  }
  const double L = dSpacing;
  m_dPh = dWmax * L * L / (8.0 * m_dArchRise / kMmPerM);
  m_dPv = dWmax * L * 0.5;
  m_dAxialForce = std::sqrt(m_dPh * m_dPh + m_dPv * m_dPv);
  m_dAreaAxial = std::sqrt(std::pow(dBeamB * 0.5, 2) + std::pow(dBeamH * 0.5, 2)) * kUnitHeight;
  m_dEffectiveWidth = L * kMmPerM - dBeamB;
  m_dAreaShear = dBeamH * kUnitHeight;
  m_dAxialStress = m_dAxialForce * (bSI ? kAxialSI : kAxialCGS) / m_dAreaAxial;
  m_dShearStress = dWmax * m_dEffectiveWidth * (bSI ? kShearSI : kShearCGS) / (2 * m_dAreaShear);
  if (!std::isfinite(m_dAxialStress) || !std::isfinite(m_dShearStress))
  {
    const double dRise = m_dArchRise;
    ResetResults();
    m_bResult = TRUE;
    m_bRefused = TRUE;
    m_dArchRise = dRise;
  }
}

BOOL CKsarCalcSCW::WriteNoCheck(CXLFormatText& text) const
{
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return TRUE;
  }
  if (m_bRefused)
  {
    text.AddFormatText("$h-S.C.W 직경이 올바르지 않아 검토하지 않았습니다.$n");
    return TRUE;
  }
  return FALSE;
}

void CKsarCalcSCW::WriteCalcAxialLoadSCW(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  if (WriteNoCheck(text))
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const char* szForce = units.m_strForce.GetString();
  text.AddFormatText("$h$me1$cWmax$m+02$c=$m+01$me1$f1%.1f$m+02$me1%s$m+02$c×$m+01$c1.0$m+01$cm$m+01=$m+01$me1$f3%.3f$m+01%s$n",
                     m_dWmax, units.m_strPressure.GetString(), m_dWmax, units.m_strLineLoad.GetString());
  text.AddFormatText("$h$me1$cf$m+02$c=$m+01$me2S.C.W직경$m+03$c/$m+01$c2$m+01$c-$m+01$c5.0$m+01=$m+01$me1$f1%.1f$m+02$c/$m+01$c2$m+01-$m+01$c5.0$m+01=$m+01$me1$f1%.1f$m+02$cmm$m+01$n",
                     m_dDiameter * kMmPerM, m_dArchRise);
  text.AddFormatText("$h$me1$cPh$m+02$c=$m+01$me1$cWmax$m+02$c×$m+01L²$m+01$c/$m+01$c($m+01$c8$m+01$c×$m+01$cf$m+01$c)$m+01$n");
  text.AddFormatText("$h$m+02$c=$m+01$me1$f3%.3f$m+02$c×$m+01$me1$f3%.3f²$m+02$c/$m+01($m+01$c8$m+01$c×$m+01$me1$f3%.3f$m+02$c)$m+01$n",
                     m_dWmax, m_dSpacing, m_dArchRise / kMmPerM);
  text.AddFormatText("$h$m+02$c=$m+01$me1$f3%.3f$m+02%s$n", m_dPh, szForce);
  text.AddFormatText("$h$me1$cPv$m+02$c=$m+01$me1$cWmax$m+02$c×$m+01$cL$m+01$c/$m+01$c2$m+01$n");
  text.AddFormatText("$h$m+02$c=$m+01$me1$f3%.3f$m+02$c×$m+01$me1$f3%.3f$m+02$c/$m+01$c2$m+01$n", m_dWmax, m_dSpacing);
  text.AddFormatText("$h$m+02$c=$m+01$me1$f3%.3f$m+02%s$n", m_dPv, szForce);
  text.AddFormatText("$h$me1$cN(축력)$m+02$c=$m+01$c√$m+01$me3%s$m+04$n", "(Ph²＋ Pv²)");
  text.AddFormatText("$h$m+02$c=$m+01$c√$m+01$c($m+01$me1$f3%.3f²$m+02$c＋$m+01$me1$f3%.3f²$m+02$c)$m+01$n", m_dPh, m_dPv);
  text.AddFormatText("$h$m+02$c=$m+01$me1$f3%.3f$m+02%s$n", m_dAxialForce, szForce);
  text.GoPosition(-1, d);
  text.AddFormatText("$h$me2$cA(단면적)$m+03$c=$m+01$c√$m+01$me6%s$m+07$c×$m+01$me1$c단위높이$m+02$n",
                     "(강재폭/2)²＋ (강재높이/2)²");
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h$m+02$c=$m+01$c√$m+01$c($m+01$me1$f1%.1f$m+02$c/$m+01$c2$m+01$c)²$m+01$c＋$m+01$c($m+01$me1$f1%.1f$m+02$c/$m+01$c2$m+01$c)²$m+01$c×$m+01$me1$c1000$m+02$n",
                     m_dBeamB, m_dBeamH);
  // The row is ended here: the stress line that follows starts a row of its own, where it would
  // otherwise overwrite the area's cells.
  text.AddFormatText("$h$m+02$c=$m+01$me1$f0%.0f$m+02$c㎟$m+01$n", m_dAreaAxial);
  text.GoPosition(-1, d);
  if (m_bSI)
    text.AddFormatText("$h$me2∴ freq(A)$m+03$c=$m+01$me1%s$m+02$c=$m+01$me1$f3%.3f$m+02$c×$m+01$me1$c1000$m+02$c/$m+01$me1$f0%.0f$m+02$c=$m+01$me1$f3%.3f$m+02%s$n",
                       "N / A", m_dAxialForce, m_dAreaAxial, m_dAxialStress, units.m_strStress.GetString());
  else
    text.AddFormatText("$h$me2∴ freq(A)$m+03$c=$m+01$me1%s$m+02$c=$m+01$me1$f3%.3f$m+02$c×$m+01$me2$c100000$m+03$c/$m+01$me1$f0%.0f$m+02$c=$m+01$me1$f3%.3f$m+02%s$n",
                       "N / A", m_dAxialForce, m_dAreaAxial, m_dAxialStress, units.m_strStress.GetString());
}

void CKsarCalcSCW::WriteCalcShearSCW(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  if (WriteNoCheck(text))
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  text.AddFormatText("$hS.C.W 벽체의 전단강도는 일축압축강도의 1/3사용 $n");
  text.GoPosition(-1, d);
  text.AddFormatText("$h$me2$cLe(유효폭)$m+03$c=$m+01$me2강재설치간격$m+03$c-$m+01$c2$m+01×$m+01$me4강재플랜지 폭의 1/2$m+05$n");
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h$m+02$c=$m+01$me1$f1%.1f$m+02$c-$m+01$c2$m+01$c×$m+01$me1$f1%.1f$m+02$c/$m+01$c2$n",
                     m_dSpacing * kMmPerM, m_dBeamB);
  text.AddFormatText("$h$m+02$c=$m+01$me1$f1%.1f$m+02$cmm$n", m_dEffectiveWidth);
  text.GoPosition(-1, d);
  text.AddFormatText("$h$me2$cA(단면적)$m+03$c=$m+01$cHo$m+01$c×$m+01$me1단위높이$m+02$n");
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h$m+02$c=$m+01$me1$f1%.1f$m+02$c×$m+01$me1$c1000$m+02$n", m_dBeamH);
  text.AddFormatText("$h$m+02$c=$m+01$me1$f0%.0f$m+02$c㎟$n", m_dAreaShear);
  text.GoPosition(-1, d);
  text.AddFormatText("$h$me2∴ freq(A)$m+03$c=$m+01$c($m+01$c3$m+01$c×$m+01$me1$cWmax$m+02$c×$m+01$me1$cLe$m+02$c)$m+01$c/$m+01$c($m+01$c2$m+01$c×$m+01$me1$cA$m+02$c)$m+02$n");
  text.GoPosition(-1, d + 1);
  if (m_bSI)
    text.AddFormatText("$h$m+02$c=$m+01$c($m+01$c3$m+01$c×$m+01$me1$c$f2%.2f$m+02$c×$m+01$me1$c$f1%.1f$m+02$c)$m+01$c/$m+01$c($m+01$c2$m+01$c×$m+01$me1$c$f0%.0f$m+02$c)$m+02$n",
                       m_dWmax, m_dEffectiveWidth, m_dAreaShear);
  else
    text.AddFormatText("$h$m+02$c=$m+01$c($m+01$c3$m+01$c×$m+01$me1$c$f2%.2f$m+02$c×$m+01$me1$c$f1%.1f$m+02$c×$m+01$c100$m+01$c)$m+01$c/$m+01$c($m+01$c2$m+01$c×$m+01$me1$c$f0%.0f$m+02$c)$m+02$n",
                       m_dWmax, m_dEffectiveWidth, m_dAreaShear);
  text.AddFormatText("$h$m+02$c=$m+01$me1$f3%.3f$m+02%s$n", m_dShearStress, units.m_strStress.GetString());
}
