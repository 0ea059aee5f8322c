// The concrete earth wall check: the panel strip by working stresses, and its three chapters.
#include "Wall/KsarCalcEarthWall.h"

#include "Driver/KsarCalcStd.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/NoResultLine.h"
#include "Wall/NotCheckableLine.h"
#include "Wall/WallBitRange.h"
#include "Wall/WorkingStress.h"

#include "Markup/XLFormatText.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/CentimetreUnits.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"

#include <cmath>

namespace
{
// Checks a one-metre strip of the concrete panel between two wall beams as a simply supported span
// under the largest pressure of the bit. CalculateAll collects pressure, beam and panel from the
// owner, and CalculateFrom derives span, moment, shear, steel areas and stresses from them. The
// verdict methods and the three chapters read the stored members, so a calculation has to come
// first. Lengths are kept in m, while areas are m² per metre in SI and cm² per metre otherwise;
// the writers choose units and decimals by the same flag.
constexpr LONG kPressureColumn = 2;
constexpr double kFlangeShare = 0.75;
constexpr double kStripCm = 100.0; // b: the section is one metre of wall
// Used only for the printed formula; the calculation has this ratio inside its factor 20, so the
// two have to change together.
constexpr double kMinRebarRatio = 0.002;

// Acting below allowable, as the verdict lines read.
const CCalcJudge kWallJudge(CCalcJudge::ERule::ActingLess, CCalcJudge::EStyle::Therefore,
                            CCalcJudge::ESigns::ActingBelow);
} // namespace

void CKsarCalcEarthWall::ResetResults()
{
  m_dSpan = m_dLoad = m_dfca = m_dfsa = m_dN = m_dK = m_dJ = m_dMmax = m_dSmax = 0;
  m_dAsReq = m_dAsMin = m_dfc = m_dfs = m_dAs = m_dAsDist = 0;
  m_bResult = m_bRefused = m_bBadRecord = m_bSI = FALSE;
  m_dCtc = m_dBeamB = m_dDepth = m_dFck = m_dFy = 0;
  m_dMainDia = m_dMainCtc = m_dDistDia = m_dDistCtc = 0;
}

void CKsarCalcEarthWall::CalculateAll()
{
  // Cleared before the lookups, so that any return below leaves the check without a result rather
  // than with the values of an earlier bit.
  ResetResults();
  const auto [pSite, pSide, pWall, pRecord] = FindWallBitLinks(m_pCalcStd, m_strBitKey);
  double dFrom = 0, dTo = 0;
  // The record is tested first because the depth range dereferences the wall and the side; the
  // range is also what fills dFrom and dTo for the load.
  if (!pRecord || !m_pCalcStd->GetSide().pSection || !m_pCalcStd->GetResultManager() ||
      !GetWallBitDepthRange(*pWall, *pSide, m_strBitKey, dFrom, dTo))
    return;
  // The direction of the pressure does not matter for the strip, so only its size goes on.
  const double dLoad = std::fabs(m_pCalcStd->GetSoilWallMax(kPressureColumn, 1, dFrom, dTo));
  const CDBMatBeam& beam = *pRecord->m_pBeam;
  CalculateFrom(dLoad, pRecord->m_dSpace, beam.m_dH, beam.m_dB, beam.m_dT1, *pRecord->m_pEarthWall,
                m_pCalcStd->m_pDataStd->IsSI());
}

void CKsarCalcEarthWall::CalculateFrom(double dLoad, double dCtc, double dBeamH, double dBeamB,
                                       double dBeamT1, const CKsarDBEarthWall& panel, BOOL bSI)
{
  // The flags are set right after the reset, so a panel refused below still counts as a result,
  // one that carries a reason. The inputs are copied before the tests too.
  ResetResults();
  m_bResult = TRUE;
  m_bSI = bSI;
  m_dCtc = dCtc;
  m_dBeamB = dBeamB;
  m_dFck = panel.m_dFck;
  m_dFy = panel.m_dFy;
  m_dMainDia = panel.m_dMainDia;
  m_dMainCtc = panel.m_dMainCtc;
  m_dDistDia = panel.m_dDistDia;
  m_dDistCtc = panel.m_dDistCtc;
  // A panel without a span, bar spacing or depth to the bars cannot be checked.
  if (!(dCtc > 0) || !(panel.m_dMainCtc > 0) || !(panel.m_dDistCtc > 0) || !(dBeamH > dBeamT1) ||
      !(panel.m_dFck > 0))
  {
    m_bRefused = m_bBadRecord = TRUE;
    return;
  }
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  // Three quarters of the flange width come off the beam spacing: at 1.8 m with a 300 mm flange
  // the span is 1.8 - 0.75·0.3 = 1.575 m.
  m_dSpan = dCtc - kFlangeShare * dBeamB * kMPerMm;
  m_dLoad = dLoad;
  m_dfca = root.GetValueUnitKg_Cm2(0.4 * panel.m_dFck);
  // 0.75 is the 0.5×1.5 that WriteCalcConc prints; that text and the 0.4 of the concrete are
  // literals there and have to follow a change here.
  m_dfsa = root.GetValueUnitKg_Cm2(0.75 * panel.m_dFy);
  m_dN = GetModularRatio(panel.m_dFck);
  // This balanced axis serves both the required steel and the stresses below; no second axis is
  // computed from the bars actually placed.
  const CNeutralAxis balanced = GetBalancedAxis(m_dN, m_dfca, m_dfsa);
  m_dK = balanced.dK;
  m_dJ = balanced.dJ;
  // Simple beam: a load of 50 on 1.575 m gives a moment of 50·1.575²/8 = 15.504 and a shear of
  // 50·1.575/2 = 39.375 per metre of wall.
  m_dMmax = dLoad * m_dSpan * m_dSpan / 8.0;
  m_dSmax = dLoad * m_dSpan / 2.0;
  // The depth follows from the beam and not from the panel: 300 mm less 10 mm gives 0.290 m.
  m_dDepth = (dBeamH - dBeamT1) * kMPerMm;
  // The bar areas arrive in cm²; the factor keeps them so on the gravitational sheet and turns
  // them into m² for SI, where the required area comes out in m².
  const double dAreaFactor = bSI ? kM2PerCm2 : 1.0;
  // Area of one bar times the bars per metre: 2.865 cm² at 200 mm gives 2.865·1000/200 = 14.325
  // cm², or 0.0014325 m² in SI.
  m_dAs = m_pCalcStd->GetAreaRebar(panel.m_dMainDia) * kMmPerM / panel.m_dMainCtc * dAreaFactor;
  // 0.002 of the section in cm²: 0.002 · 100 cm · (100·d) cm = 20·d with d in m, so d = 0.29 m
  // needs 5.8 cm².
  m_dAsMin = 20.0 * m_dDepth * dAreaFactor;
  m_dAsDist = m_pCalcStd->GetAreaRebar(panel.m_dDistDia) * kMmPerM / panel.m_dDistCtc * dAreaFactor;
  if (bSI)
  {
    // kN·m over MPa × m: m² per metre; stresses in MPa.
    m_dAsReq = m_dMmax / (m_dfsa * m_dJ * m_dDepth * kKNPerMN);
    // The 1.0 is the strip width in m. kN·m over m³ gives kN/m², and the last factor makes it
    // MN/m², which equals MPa.
    m_dfc = 2.0 * m_dMmax / (m_dK * m_dJ * 1.0 * m_dDepth * m_dDepth) * kMNPerKN;
    m_dfs = m_dMmax / (m_dAs * m_dJ * m_dDepth) * kMNPerKN;
  }
  else
  {
    // tonf·m over kgf/cm² × m: 10⁵ kgf·cm / (kgf/cm² × 100 cm) gives cm² per metre.
    const double dDepthCm = m_dDepth * kCmPerM;
    m_dAsReq = kKgPerTon * m_dMmax / (m_dfsa * m_dJ * m_dDepth);
    m_dfc = 2.0 * m_dMmax * kKgfCmPerTonfM / (m_dK * m_dJ * kStripCm * dDepthCm * dDepthCm);
    m_dfs = m_dMmax * kKgfCmPerTonfM / (m_dAs * m_dJ * dDepthCm);
  }
  // A bar area of 0, for example, makes fs a division by zero. The check is then refused as not
  // checkable, and the record is not named as the cause.
  for (double dValue : {m_dAsReq, m_dfc, m_dfs, m_dK})
    if (!std::isfinite(dValue))
      m_bRefused = TRUE;
}

BOOL CKsarCalcEarthWall::IsPassRebar() const
{
  return m_bResult && !m_bRefused && kWallJudge.IsPass(m_dAsReq, m_dAs);
}

BOOL CKsarCalcEarthWall::IsPassConc() const
{
  return m_bResult && !m_bRefused && kWallJudge.IsPass(m_dfc, m_dfca);
}

BOOL CKsarCalcEarthWall::IsPassSteel() const
{
  return m_bResult && !m_bRefused && kWallJudge.IsPass(m_dfs, m_dfsa);
}

BOOL CKsarCalcEarthWall::IsPassDistRebar() const
{
  // Reaching the minimum exactly is enough here. WriteCalcRebar prints both areas without a
  // verdict, so this method is the place to ask for it.
  return m_bResult && !m_bRefused && m_dAsDist >= m_dAsMin;
}

BOOL CKsarCalcEarthWall::WriteNoCheck(CXLFormatText& text) const
{
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return TRUE;
  }
  // A bad record sets both flags, so the inner test picks the message; TRUE tells the chapter to
  // print no numbers.
  if (m_bRefused)
  {
    if (m_bBadRecord)
      text.AddFormatText("$h-토류벽 단면제원이 올바르지 않아 검토할 수 없습니다.$n");
    else
      WriteNotCheckableLine(text);
    return TRUE;
  }
  return FALSE;
}

void CKsarCalcEarthWall::WriteCalcDesignL(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nb = static_cast<int>(b), nc = static_cast<int>(c);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 설계지간(ℓ)$n", na, nb, nc);
  text.GoPosition(-1, d + 2);
  if (WriteNoCheck(text))
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  // The flange width is stored in mm and shown in m, so that the line can be followed by hand:
  // 1.800 - (3/4) × 0.300 = 1.575 m.
  text.AddFormatText(
      "$h$me2%s $m+03=$m+01$me1$f3%.3f$m+02- (3/4)$m+02×$m+01$me1$f3%.3f$m+02=$m+01$me1$f3%.3f$m+02 "
      "m$n$n",
      "L-(3/4)×b", m_dCtc, m_dBeamB * kMPerMm, m_dSpan);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 최대하중(W)$n", na, nb, nc + 1);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h$cW$m+02=$m+01$me2$f3%.3f$m+03%s$n$n", m_dLoad, units.m_strPressure.GetString());
}

void CKsarCalcEarthWall::WriteCalcConc(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nb = static_cast<int>(b), nc = static_cast<int>(c);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 콘크리트 허용휨압축응력(fca)$n", na, nb, nc);
  text.GoPosition(-1, d + 2);
  if (WriteNoCheck(text))
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  const char* szStress = units.m_strStress.GetString();
  text.AddFormatText(
      "$h$cfca$m+02=$m+01$c0.4$m+01×$m+01$cfck$m+01=$m+01$c0.4$m+01×$m+01$me1$f1%.1f$m+02=$m+01$me1$"
      "f3%.3f$m+02%s$n$n",
      root.GetValueUnitKg_Cm2(m_dFck), m_dfca, szStress);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 철근 허용인장응력(fsa)$n", na, nb, nc + 1);
  text.GoPosition(-1, d + 2);
  text.AddFormatText(
      "$h$cfsa$m+02=$m+01$c0.5×1.5$m+01×$m+01$cfy$m+01=$m+01$c0.5×1.5$m+01×$m+01$me1$f1%.1f$m+02=$"
      "m+01$me2$f3%.3f$m+03%s$n$n",
      root.GetValueUnitKg_Cm2(m_dFy), m_dfsa, szStress);
  text.GoPosition(-1, d + 4);
  // The formula takes fck in kgf/cm², as GetModularRatio receives it, whatever unit the sheet
  // shows: fck = 210 gives 2000000 / (15000·14.49) = 9.2, printed as 9.
  text.AddFormatText("$h$me3탄성계수비(n)$m+04$c=$m+01$me5%s$m+06$c≒$m+01$f0%.0f$m+01$n",
                     "2000000 / (15000×√fck)", m_dN);
  text.AddFormatText("$hk$m+04$c=$m+01$me5%s$m+06$c=$m+01$me1$f3%.3f$m+02$n", "n×fca / (n×fca＋fsa)", m_dK);
  text.AddFormatText("$hj$m+04$c=$m+01$me2%s$m+03$c=$m+01$me1$f3%.3f$m+02$n$n", "1 - (k/3)", m_dJ);
}

void CKsarCalcEarthWall::WriteCalcRebar(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nb = static_cast<int>(b), nc = static_cast<int>(c);
  text.GoPosition(-1, d + 1);
  // Tested before the first heading, so a check without numbers shows only its reason in this
  // chapter.
  if (WriteNoCheck(text))
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const char* szStress = units.m_strStress.GetString();
  const char* szArea = m_bSI ? "㎡" : "㎠";
  text.AddFormatText(
      "$hMmax$m+02$c=$m+01$me2%s$m+03$c=$m+01$me2$f3%.3f$m+03$c×$m+01$me1$f3%.3f²$m+02$c/$m+01$c8$m+"
      "01$c=$m+01$me2$f3%.3f$m+03%s$n",
      "wℓ²/ 8", m_dLoad, m_dSpan, m_dMmax, units.m_strMoment.GetString());
  text.AddFormatText(
      "$hSmax$m+02$c=$m+01$me2%s$m+03$c=$m+01$me2$f3%.3f$m+03$c×$m+01$me1$f3%.3f$m+02$c/$m+01$c2$m+"
      "01$c=$m+01$me2$f3%.3f$m+03%s$n$n",
      "wℓ/ 2", m_dLoad, m_dSpan, m_dSmax, units.m_strForce.GetString());

  // Main rebar: a header row and one data row of four cells.
  text.AddFormatText("$h%d.%d.%d 주철근량 산정$n", na, nb, nc);
  // Two lines each for header and data make 4 lines, and 3 + 5 + 5 + 3 make 16 cells; the table
  // takes both counts less one, as 3 and 15.
  text.AddTable(3, 15, 2, 0);
  CString strMomentHead, strAreaHead;
  strMomentHead.Format("Mmax\n(%s)", units.m_strMoment.GetString());
  strAreaHead.Format("사용 As\n(%s)", szArea);
  // Each merge covers one cell more than its count, so the step after it is 3 for a count of 2 and
  // 5 for a count of 4. Header and data row have to use the same steps to stay in line.
  text.AddMergeFormatText(1, 2, "$c%s", strMomentHead.GetString());
  text.AddFormatText("$m+03");
  text.AddMergeFormatText(1, 4, "$c%s", "As\n(Mmax/(fsa×j×d)))");
  text.AddFormatText("$m+05");
  text.AddMergeFormatText(1, 4, "$c%s", strAreaHead.GetString());
  text.AddFormatText("$m+05");
  text.AddMergeFormatText(1, 2, "$c%s", "비고");
  text.AddFormatText("$m+03");
  // Two line steps, because the header cells are two lines high.
  text.AddFormatText("$n$n$h");
  CString strUsed;
  // Areas in m² are small, so SI needs five decimals: 0.0014325 would shrink to 0.001 with the
  // three that are enough for cm².
  if (m_bSI)
    strUsed.Format("%s @ %.0f\n%.5f", GetBarMark(m_dFy, m_dMainDia).GetString(), m_dMainCtc, m_dAs);
  else
    strUsed.Format("%s @ %.0f\n%.3f", GetBarMark(m_dFy, m_dMainDia).GetString(), m_dMainCtc, m_dAs);
  text.AddMergeFormatText(1, 2, "$c$f3%.3f", m_dMmax);
  text.AddFormatText("$m+03");
  if (m_bSI)
    text.AddMergeFormatText(1, 4, "$c$f5%.5f", m_dAsReq);
  else
    text.AddMergeFormatText(1, 4, "$c$f3%.3f", m_dAsReq);
  text.AddFormatText("$m+05");
  text.AddMergeFormatText(1, 4, "$c%s", strUsed.GetString());
  text.AddFormatText("$m+05");
  text.AddMergeFormatText(1, 2, "$c$a%s%s", CCalcJudge::GetColour(IsPassRebar()),
                          IsPassRebar() ? "∴O.K" : "∴N.G");
  text.AddFormatText("$m+03");
  text.AddFormatText("$n$n$n$h");

  text.AddFormatText("$h%d.%d.%d 배력철근량 산정$n", na, nb, nc + 1);
  // Depth, width and ratio are shown in the unit of the result: 0.290 × 1.000 × 0.002 = 0.00058 ㎡
  // in SI, or 29.000 × 100.000 × 0.002 = 5.80 ㎠.
  if (m_bSI)
    text.AddFormatText(
        "$h$cAs$m+01$c=$m+01$me1$f3%.3f$m+02$c×$m+01$me1$f3%.3f$m+02$c×$m+01$me1$f3%.3f$m+02$c=$m+"
        "01$me2$f5%.5f$m+03%s$n",
        m_dDepth, 1.0, kMinRebarRatio, m_dAsMin, szArea);
  else
    text.AddFormatText(
        "$h$cAs$m+01$c=$m+01$me1$f3%.3f$m+02$c×$m+01$me1$f3%.3f$m+02$c×$m+01$me1$f3%.3f$m+02$c=$m+"
        "01$me1$f2%.2f$m+02%s$n",
        m_dDepth * kCmPerM, kStripCm, kMinRebarRatio, m_dAsMin, szArea);
  CString strDist;
  strDist.Format("%s @ %.0f", GetBarMark(m_dFy, m_dDistDia).GetString(), m_dDistCtc);
  if (m_bSI)
    text.AddFormatText("$h$c∴$m+01$cAs$m+01$c=$m+01$me2%s$m+03$c=$m+01$me2$f5%.5f$m+03%s$n$n",
                       strDist.GetString(), m_dAsDist, szArea);
  else
    text.AddFormatText("$h$c∴$m+01$cAs$m+01$c=$m+01$me2%s$m+03$c=$m+01$me1$f2%.2f$m+02%s$n$n",
                       strDist.GetString(), m_dAsDist, szArea);

  text.AddFormatText("$h%d.%d.%d 응력검토$n", na, nb, nc + 2);
  // Both stresses are printed beside their allowables from WriteCalcConc; sign, colour and verdict
  // come from one method, so they agree even where rounded numbers look equal.
  text.AddFormatText("$h$cfc$m+01$c=$m+01$me5%s$m+06$c=$m+01$me1$f3%.3f$m+02%s$m+02%s$m+01$r$me1$f3%.3f$m+02%"
                     "s$m+02$r$a%s%s$n",
                     "2Mmax / (k×j×b×d²)", m_dfc, szStress, IsPassConc() ? "＜" : "≥", m_dfca, szStress,
                     CCalcJudge::GetColour(IsPassConc()), IsPassConc() ? "∴O.K" : "∴N.G");
  text.AddFormatText("$h$cfs$m+01$c=$m+01$me5%s$m+06$c=$m+01$me1$f1%.1f$m+02%s$m+02%s$m+01$r$me1$f1%.1f$m+02%"
                     "s$m+02$r$a%s%s$n",
                     "Mmax / (As×j×d)", m_dfs, szStress, IsPassSteel() ? "＜" : "≥", m_dfsa, szStress,
                     CCalcJudge::GetColour(IsPassSteel()), IsPassSteel() ? "∴O.K" : "∴N.G");
}
