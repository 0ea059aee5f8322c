// The strut middle-pile chapter: design data beside the section figure, the loads, the acting and
// allowable stresses with their checks, and the bearing capacity.
#include "Support/KsarCalcMidPile.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Text/CalcHeading.h"
#include "Text/CheckStateLine.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/SteelCorrection.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"
#include "Units/MassUnits.h"

#include <cmath>

namespace
{
// Rows the section figure takes beside the design data.
constexpr LONG kFigureRows = 7;
constexpr int kFigureColumns = 14;

} // namespace

void CKsarCalcMidPile::WriteCalcJewonMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  // This must stay ahead of the unit texts: before a run m_pRoot is null, and the next step
  // dereferences it.
  if (!WriteCheckState(text, m_bResult, m_strReason, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  text.AddFormatText("$h%d.%d.%d 사용강재 :$m+05%s$n", static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                     MarkupLiteral(m_pSection->m_strName));
  text.AddFormatText("$h$n");
  // The section figure over the reserved rows, the design data beside it.
  text.PushRow();
  CSkedra canvas;
  canvas.SetScaleDim(10);
  DrawSectionFigure(canvas);
  text.InsertSkedra(&canvas, nullptr, kFigureRows, kFigureColumns);
  // Returns to the row saved before the figure, from which the table is set out beside it, shifted
  // to column d + 7.
  text.PopRow();
  text.GoPosition(-1, d + 7);
  text.AddTable(5, 9, 0, 5);
  text.AddFormatText("$h$me4$cW(%s)$m+05$me4$c$f3%.3f$m+05$n", unit.m_strWeightM, m_dUnitWeight);
  // Area, inertia, modulus and radii come from the members that Calculate has already converted to
  // millimetres, not from m_pSection, whose values are in the catalogue's cm units.
  text.AddFormatText("$h$me4$cA(㎟)$m+05$me4$c$f1%.1f$m+04$n", m_dArea);
  text.AddFormatText("$h$me4$c㏓(㎜⁴)$m+05$me4$c$f1%.1f$m+04$n", m_dInertia);
  text.AddFormatText("$h$me4$cZx(㎣)$m+05$me4$c$f1%.1f$m+04$n", m_dZx);
  text.AddFormatText("$h$me4$cRx(㎜)$m+05$me4$c$f1%.1f$m+04$n", m_dRx);
  text.AddFormatText("$h$me4$cRy(㎜)$m+05$me4$c$f1%.1f$m+04$n$n$n", m_dRy);
}

void CKsarCalcMidPile::WriteCalcLoadMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  // A pile without results gets no load lines at all; the design-data and stress methods are the
  // ones that hand its state to WriteCheckState.
  if (!IsChecked() || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  const CCalcUnitTexts unit(*m_pRoot);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 강재자중 및 축하중 산정$n", static_cast<int>(a), static_cast<int>(b),
                     static_cast<int>(c));
  text.GoPosition(-1, d + 2);
  // The factor kTonPerKg is the one Calculate uses, so the printed product gives the weight on the
  // next line: 0.094 × 15.000 = 1.410.
  text.AddFormatText("$h%s$m+05$c=$m+01$me1$c$f3%.3f$m+02$c×$m+01$me1$c$f3%.3f$m+03(중간말뚝 총길이)$n",
                     CString("(1) 중간말뚝 자중"), m_dUnitWeight * kTonPerKg, m_dPileLength);
  text.AddFormatText("$h$m+05$c=$m+01$me2$c$f3%.3f$m+03$c%s$n", m_dPileWeight, unit.m_strForce);
  text.AddFormatText("$h%s$m+05$c'=$m+01$me2$c$f3%.3f$m+03$c%s$n", CString("(2) 버팀보 자중"), m_dStrutWeight,
                     unit.m_strForce);
  // The strut's line load times the length one pile carries, per strut level.
  text.AddFormatText("$h$m+05$c=$m+01$me1$c$f3%.3f$m+02$c×$m+01$me1$c$f3%.3f$m+02$c×$m+01$me1$c%d$m+02(버팀보 단수)$n",
                     m_dStrutLineLoad, m_dStrutShare, static_cast<int>(m_nStrutLevels));
  text.AddFormatText("$h%s$m+05$c'=$m+01$me2$c$f3%.3f$m+03$c%s$n", CString("(3) ㄷ형강 자중"), m_dChannelWeight,
                     unit.m_strForce);
  text.AddFormatText("$h%s$m+05$c=$m+01$me1$c$f3%.3f$m+02$c%s$n", CString("(4) 기타하중"), m_dOtherLoad,
                     unit.m_strForce);
  // Printed from m_dSumPs, the value that the stress and bearing checks use, and not added up
  // again from the rounded terms above.
  text.AddFormatText("$h$m+03∑$m+01Ps$m+01$c=$m+01$me2$c$f3%0.3f$m+03$c%s$n", m_dSumPs, unit.m_strForce);
  text.AddFormatText("$h$n");
}

void CKsarCalcMidPile::WriteCalcStressMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  if (!WriteCheckState(text, m_bResult, m_strReason, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  const BOOL bNew = IsNewSteel(*m_pRoot);
  // The method writes three numbered parts, c, c + 1 and c + 2, so with c = 3 the next free number
  // for the caller is 6.
  const int A = static_cast<int>(a), B = static_cast<int>(b), C = static_cast<int>(c);

  text.AddFormatText("$h%d.%d.%d 작용응력 산정$n", A, B, C);
  text.AddFormatText("$h$n");
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h%s$n", CString("(1) 압축응력 - 연직력 최대시"));
  // The unit factor comes from the same call as in Calculate. The area is shown without decimals,
  // so fc recomputed by hand from this line can differ slightly from the printed value.
  text.AddFormatText(
      "$h$m+01$cfc$m+01$c=$m+01$me1$c∑ P$m+02$c/$m+01$cA$m+01$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me1$c%"
      ".0f$m+02$c/$m+01$me1$c$f0%.0f$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n$n",
      m_dSumPs, ForceOverMm2(bSI), m_dArea, m_dFc, unit.m_strStress);
  text.AddFormatText("$h%s$n", CString("(2) 휨응력 - 축하중의 편심이 없는 것으로 보아 fb = 0"));
  text.AddFormatText("$h$n");

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 허용응력 산정$n", A, B, C + 1);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h%s$n", CString("(1) 보정계수"));
  WriteCorrectionTable(text, bNew, ECorrectionRows::TemporaryWorks);
  text.AddFormatText("$h$n");
  const LONG nStd = m_pRoot->m_nDesignStandard;
  const LONG nSI = bSI ? 1 : 0;
  // These three objects serve only for the ratio, range and formula texts; the allowables
  // themselves are printed from the members. The arguments must match those in Calculate, or the
  // formula shown would not belong to the result beside it.
  const CAllowStress strong(nStd, bNew, m_dLenStrong / m_dRx, CAllowStress::kAxialCompression, nSI, 0);
  const CAllowStress weak(nStd, bNew, m_dLenWeak / m_dRy, CAllowStress::kAxialCompression, nSI, 0);
  const CAllowStress bend(nStd, bNew, m_dLenStrong / m_pSection->m_dB, CAllowStress::kBendingCompression, nSI, 0);
  text.AddFormatText("$h(2) 강축방향 허용압축응력$n");
  text.AddFormatText("$h$rℓ/R$m+02=$m+01$me1$f0%.0f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                     m_dLenStrong, m_dRx, strong.m_dRatio, strong.m_strRange);
  // m_dFcaStrong already contains the correction factor, so the bracket holds the uncorrected
  // formula: with a factor of 1.5 and a base value of 80 the line ends in 120.0.
  text.AddFormatText("$h$r$cfca$m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n", m_dC,
                     strong.m_strFormula, m_dFcaStrong, unit.m_strStress);
  text.AddFormatText("$h(3) 약축방향 허용압축응력$n");
  text.AddFormatText("$h$rℓ/R$m+02=$m+01$me1$f0%.0f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                     m_dLenWeak, m_dRy, weak.m_dRatio, weak.m_strRange);
  text.AddFormatText("$h$r$cfca$m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n", m_dC,
                     weak.m_strFormula, m_dFcaWeak, unit.m_strStress);
  text.AddFormatText("$h(4) 강축방향 휨응력$n");
  text.AddFormatText("$h$rℓ/B$m+02=$m+01$me1$f0%.0f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                     m_dLenStrong, m_pSection->m_dB, bend.m_dRatio, bend.m_strRange);
  text.AddFormatText("$h$r$cfba$m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n", m_dC,
                     bend.m_strFormula, m_dFba, unit.m_strStress);
  text.AddFormatText("$h(5) Euler공식에 의한 허용압축응력$n");
  const double dLr = m_dLenStrong / m_dRx;
  text.AddFormatText("$h$rℓ/R =$m+02$me1$f0%.0f$m+02/$m+01$me1$f1%.1f$m+02=$m+01$me1$f3%.3f$m+02$n", m_dLenStrong,
                     m_dRx, dLr);
  // The constants and the 1.5 are typed here as text and have to follow the expression for m_dFea
  // in Calculate, which also chooses by unit system.
  CString strEuler;
  if (bSI)
    strEuler.Format("1200000 / %.3f²× 1.5", dLr);
  else
    strEuler.Format("12000000 / %.3f²× 1.5", dLr);
  text.AddFormatText("$h$rfcax  =$m+02$f1%.1f$m+01×$m+01$me6%s$m+07=$m+01$me2$co$me1$f2$f3%.3f$m+03%s$n$n", m_dC,
                     strEuler, m_dFea, unit.m_strStress);

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 응력검토$n", A, B, C + 2);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h$m+01%s$n", CString("(1) 강축에 대한 검토"));
  const CCalcJudge& judge = StressJudge();
  struct CLine
  {
    const char* szTitle;
    const char* szAllow;
    const char* szActing;
    double dAllow;
    double dActing;
  };
  const CLine lines[] = {
      {"① 휨응력", "fba", "fb", m_dFba, m_dFb},
      {"② 압축응력", "fca", "fc", m_dFcaStrong, m_dFc},
      {"②' 약축 압축응력", "fca", "fc", m_dFcaWeak, m_dFc},
  };
  for (const CLine& line : lines)
  {
    // IsPass takes the acting stress first and the allowable second, while the line prints the
    // allowable on the left. The judge is the one behind IsBendingOk and IsCompressionOk, so the
    // chapter and those answers agree.
    const BOOL bPass = judge.IsPass(line.dActing, line.dAllow);
    text.AddFormatText("$h$m+02%s$n", CString(line.szTitle));
    text.AddFormatText("$h$r$r%s$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+02%s$m+02%s$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+01$"
                       "r$r$me1$c$a%s%s$m+02$n$n",
                       CString(line.szAllow), line.dAllow, unit.m_strStress, judge.GetSign(bPass),
                       CString(line.szActing), line.dActing, unit.m_strStress, CCalcJudge::GetColour(bPass),
                       judge.GetVerdict(bPass));
  }
  text.AddFormatText("$h$m+02③ 조합응력 $n");
  // The 1.0 printed here repeats the limit written in IsCombinedOk; the two must change together.
  text.AddFormatText("$h$r$me2fc/fca ＋$m+03$me1fb /$m+01/$m+01$me1[ fba$m+02×$m+01(1$m+01-$m+01$me2fc/fea )]$m+03≤$m+"
                     "01$me1$f3%.3f$m+02$n",
                     1.0);
  CString strAxial, strAmplify, strBend;
  strAxial.Format("%.1f/%.1f", m_dFcComb, m_dFcaStrong);
  // Nested into strBend next, so the pieces must be formatted in this order. For fba 140, fc' 60
  // and fea 500 the result is [140.0 × (1-60.0/500.0)].
  strAmplify.Format("(1-%.1f/%.1f)", m_dFcComb, m_dFea);
  strBend.Format("[%.1f × %s]", m_dFba, strAmplify.GetString());
  const BOOL bCombined = IsCombinedOk();
  const CCalcJudge& limit = LimitJudge();
  // An unbounded U is shown as ∞ and always with the failing verdict, which is also what
  // IsCombinedOk returns for it.
  if (!std::isfinite(m_dCombined))
    text.AddFormatText("$h$r$me2$c%s$m+03＋$m+01$me1$c$f3%.3f$m+02/$m+01$me6%s$m+07$c=$m+01$me1$c∞$m+02$r$me1$a%s%s$m+02$n",
                       strAxial, m_dFb, strBend, CCalcJudge::GetColour(FALSE), limit.GetVerdict(FALSE));
  else
    text.AddFormatText("$h$r$me2$c%s$m+03＋$m+01$me1$c$f3%.3f$m+02/$m+01$me6%s$m+07$c=$m+01$me1$c$f3%.3f$m+02$r$me1$a%"
                       "s%s$m+02$n",
                       strAxial, m_dFb, strBend, m_dCombined, CCalcJudge::GetColour(bCombined),
                       limit.GetVerdict(bCombined));
  text.AddFormatText("$h$n");
}

// Writes no text and only moves the position to column d + 1. The allowables are printed by
// WriteCalcStressMid as its second part, so output here would repeat them.
void CKsarCalcMidPile::WriteCalcAllowStressMid(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                               LONG d) const
{
  // The allowables are part of the stress chapter.
  pText->GoPosition(-1, d + 1);
}

void CKsarCalcMidPile::WriteCalcQuMid(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  if (!IsChecked() || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  const CCalcUnitTexts unit(*m_pRoot);
  // One answer drives the sign, colour and verdict of the last line, and it is negative for a Qa
  // of 0 whatever the load.
  const BOOL bPass = IsBearingOk();
  const CCalcJudge& limit = LimitJudge();
  text.GoPosition(-1, d + 2);
  // Qu = qd·N·Ap + skin friction, written out when its terms are known (a tip on soil).
  if (m_dTipArea > 0)
  {
    text.AddFormatText("$h$r극한지지력$m+03Qu$m+01$c=$m+01$me7qd × N × Ap ＋ 주면마찰력$m+08$n");
    // With 20.000 per unit N, N = 50, a tip of 0.090 m² and 15.000 of friction, the next line
    // shows 105.000. That total is m_dQu as Calculate stored it, not multiplied out again here.
    text.AddFormatText(
        "$h$m+04$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$c$f0%.0f$m+01$c×$m+01$me1$c$f3%.3f$m+02$c＋$m+01$"
        "me1$c$f3%.3f$m+02$n",
        m_dQdPerN, m_dTipN, m_dTipArea, m_dSkinFriction);
    text.AddFormatText("$h$m+04$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dQu, unit.m_strForce);
  }
  else
    text.AddFormatText("$h$r극한지지력$m+03Qu$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dQu, unit.m_strForce);
  // The 2.0 is plain text; the divisor itself is kBearingSafety in KsarCalcMidPile.cpp, not
  // visible here, so both have to be changed together. A Qu of 105 gives 52.5.
  text.AddFormatText("$h$r허용지지력$m+03Qa$m+01$c=$m+01$me1$cQu$m+02$c/$m+01$c2.0$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$n",
                     m_dQa, unit.m_strForce);
  // Load on the left, capacity on the right: the reverse of the stress lines, matching the
  // ActingAtMost signs of LimitJudge.
  text.AddFormatText("$h$r$r∑Ps$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+01$c%s$m+01$cQa$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+"
                     "01$r$r$me1$c$a%s%s$m+02$n$n",
                     m_dSumPs, unit.m_strForce, limit.GetSign(bPass), m_dQa, unit.m_strForce,
                     CCalcJudge::GetColour(bPass), limit.GetVerdict(bPass));
}
