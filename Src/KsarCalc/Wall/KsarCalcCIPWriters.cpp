// The five chapters of the CIP wall check.
#include "Wall/KsarCalcCIP.h"

#include "Driver/KsarCalcStd.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/NoResultLine.h"
#include "Wall/NotCheckableLine.h"
#include "Wall/WorkingStress.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Units/LengthUnits.h"
#include "Units/StressUnits.h"

namespace
{
// Writes the CIP check as calculation sheets: the section data, the loads of one pile, the
// allowable stresses, the reinforcement and the stresses. The chapters take their results from the
// members that CalculateFrom filled and recompute only small display values, so they need a
// finished calculation and change nothing in the object. WriteNoCheck is the common gate that
// replaces the numbers by a reason. Printed factors and formulas are texts of their own and have
// to follow the calculation by hand. Headings start at position d + 1 and their lines at d + 2.
constexpr double kTemporaryIncrease = 1.5;
// Both constants repeat those of the calculation and serve only the printed derivation; changing
// one side alone would show factors that do not lead to the printed result.
constexpr double kRebarTensionCap = 1800.0; // kgf/cm²
} // namespace

BOOL CKsarCalcCIP::WriteNoCheck(CXLFormatText& text) const
{
  // The order matters: a bad record also sets m_bRefused, so it has to be tested before the
  // general refusal, or its own message would never appear. A caller that gets TRUE has to stop
  // before printing numbers.
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return TRUE;
  }
  if (m_bBadRecord)
  {
    text.AddFormatText("$h-C.I.P 단면제원이 올바르지 않아 검토할 수 없습니다.$n");
    return TRUE;
  }
  if (m_bRefused)
  {
    WriteNotCheckableLine(text);
    return TRUE;
  }
  return FALSE;
}

void CKsarCalcCIP::WriteCalcJewonCIP(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d);
  // Only a missing result stops this chapter here. A refused check still shows its input, so that
  // the reader can find the wrong value, and gets its reason at the end.
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return;
  }
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  CString strFck, strFy;
  strFck.Format("콘크리트 설계기준강도\n(fck,%s)", units.m_strStress.GetString());
  strFy.Format("철근 항복강도\n(fy,%s)", units.m_strStress.GetString());
  // The rows fill 2 + 2 + 2 + 1 = 7 lines and 6 + 4 = 10 cells, one more each than the 6 and 9
  // given here. A new row or a wider cell has to change these numbers too.
  text.AddTable(6, 9, 0, 6);
  // Each row's two cells are merged over its two lines first, then written.
  const auto mergeRow = [&text](LONG nRows)
  {
    // Merge counts are one less than the cells covered: 5 here goes with the step of 6 that
    // follows, and 3 with the step of 4 in the row text. The same pairing holds for $me and $m+ in
    // the format strings, and breaking it shifts the cells that follow.
    text.AddMergeText(nRows, 5, CString(), 9);
    text.AddFormatText("$m+06");
    text.AddMergeText(nRows, 3, CString(), 9);
  };
  mergeRow(1);
  text.AddFormatText("$h$me5$c%s$m+06$me3$c$f3%.3f$m+04$n", strFck.GetString(),
                     root.GetValueUnitKg_Cm2(m_dFck));
  text.AddFormatText("$n$h");
  mergeRow(1);
  text.AddFormatText("$h$me5$c%s$m+06$me3$c$f3%.3f$m+04$n", strFy.GetString(),
                     root.GetValueUnitKg_Cm2(m_dFy));
  text.AddFormatText("$n$h");
  mergeRow(1);
  text.AddFormatText("$h$me5$c%s$m+06$me3$c$f1%.1f$m+04$n", "허용응력\n보정계수", kTemporaryIncrease);
  text.AddFormatText("$n$h");
  // This label has one line, so no further line is merged; the three labels above contain a line
  // break and need one more.
  mergeRow(0);
  text.AddFormatText("$h$me5$c%s$m+06$me3$c$f0%.0f$m+04$n", "탄성계수비(n)", m_dN);
  text.AddFormatText("$n$h");
  // The section the wall analysis took, so that its input can be checked against the chapter.
  if (m_dCompositeRatio > 0)
  {
    // The conversion also decides which way round the ratio is labelled: Ec/Es when concrete is
    // turned into steel, Es/Ec for the reverse.
    const bool bToSteel = m_nCompositeConvert == 0;
    text.AddFormatText("$h해석에 사용한 합성단면 (벽체 1 m 당, %s)$n",
                       bToSteel ? "콘크리트를 강재로 환산" : "강재를 콘크리트로 환산");
    text.AddFormatText("$h$rA = %.6f ㎡/m,  I = %.8f m⁴/m$n", m_dCompositeA, m_dCompositeI);
    text.AddFormatText("$h$rE = %.0f %s,  %s = %.4f$n", root.GetValueUnitKg_Cm2(m_dCompositeE),
                       units.m_strStress.GetString(), bToSteel ? "Ec/Es" : "Es/Ec", m_dCompositeRatio);
    text.AddFormatText("$n$h");
  }
  // The result flag is known to be set here, so this writes either the bad-record line or the
  // not-checkable line.
  if (m_bRefused)
    WriteNoCheck(text);
}

void CKsarCalcCIP::WriteCalcLoadCIP(CXLFormatText* pText, LONG a, LONG b, LONG /*c*/, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nb = static_cast<int>(b);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 최대 휨모멘트(Mmax)$n", na, nb, 1);
  text.GoPosition(-1, d + 2);
  // Refusal is not tested, because the loads are stored before the record is examined and remain
  // valid to show.
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return;
  }
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const double D = m_dDiameter;
  // The members hold the forces of one pile, so the value per metre is won back by division: 45 at
  // D = 0.5 m prints as 90.000 × 0.500 = 45.000. A diameter of 0 prints 0 instead of dividing.
  const double dMomentPerM = D > 0 ? m_dMmax / D : 0;
  const double dShearPerM = D > 0 ? m_dSmax / D : 0;
  text.AddFormatText("$hMmax$m+02=$m+01$me2$f3%.3f$m+03%s/m$m+01$n", dMomentPerM,
                     units.m_strMoment.GetString());
  text.AddFormatText("$h$m+02=$m+01$me2$c$f3%.3f$m+03×$m+01$me1$f3%.3f$m+02=$m+01$me2$f3%.3f$m+03%s$n",
                     dMomentPerM, D, m_dMmax, units.m_strMoment.GetString());
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 최대 전단력(Smax)$n", na, nb, 2);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$hSmax$m+02=$m+01$me2$f3%.3f$m+03%s/m$m+01$n", dShearPerM,
                     units.m_strForce.GetString());
  text.AddFormatText("$h$m+02=$m+01$me2$c$f3%.3f$m+03×$m+01$me1$f3%.3f$m+02=$m+01$me2$f3%.3f$m+03%s$n",
                     dShearPerM, D, m_dSmax, units.m_strForce.GetString());
}

void CKsarCalcCIP::WriteCalcAllowStressCIP(CXLFormatText* pText, LONG a, LONG b, LONG /*c*/, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nb = static_cast<int>(b);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 콘크리트 허용압축강도 (fca)$n", na, nb, 1);
  text.GoPosition(-1, d + 2);
  // Placed after the first heading, so a refused check shows that heading with the reason below it
  // and none of the later sections.
  if (WriteNoCheck(text))
    return;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  const char* szStress = units.m_strStress.GetString();
  // The ratios are read again from the data root, while the results were stored earlier. If the
  // root changes in between, the check has to be calculated again, or the printed factors no
  // longer give the printed stress.
  const double rc = root.m_dAllowCoef[0], rv = root.m_dAllowCoef[1], rs = root.m_dAllowCoef[2];
  const double dFck = root.GetValueUnitKg_Cm2(m_dFck);
  text.AddFormatText(
      "$h$cfca$m+02=$m+01$me1보정계수$m+02$c×$m+01$c$f1%.1f$m+01$c×$m+01$cfck$m+01=$m+01$f1%.1f$m+01×$"
      "m+01$c$f1%.1f$m+01×$m+01$me1$f3%.3f$m+02$n",
      rc, kTemporaryIncrease, rc, dFck);
  text.AddFormatText("$h$m+02=$m+01$me2$f3%.3f$m+03%s$n$n", m_dfca, szStress);

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 콘크리트 허용전단강도 (τa)$n", na, nb, 2);
  text.GoPosition(-1, d + 2);
  // The root is of fck in N/mm², where the coefficient holds; the gravitational sheet converts the
  // result with × 10.
  text.AddFormatText("$h$cτca$m+02=$m+01$me1보정계수$m+02$c×$m+01$me1$c$f2%.2f$m+02$c×$m+01$me1√fck$m+02$n",
                     rv);
  // The number under the root is in N/mm² on both sheets, unlike the fck of the line for fca,
  // which follows the project's unit.
  text.AddFormatText("$h$m+02=$m+01$f1%.1f$m+01×$m+01$me1$c$f2%.2f$m+02×$m+01$me2√$f3%.3f$m+03%s$n",
                     kTemporaryIncrease, rv, m_dFck * kMPaPerKgfCm2, m_bSI ? "(N/mm²)" : "(N/mm²) × 10");
  text.AddFormatText("$h$m+02=$m+01$me1$f3%.3f$m+02%s$n$n", m_dTauca, szStress);

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 철근의 허용 인장응력 (fsa)$n", na, nb, 3);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$hfsa$m+02=$m+01$me1보정계수$m+02×$m+01$c$f1%.1f$m+01$c×$m+01$cfy$m+01$n", rs);
  // The increase stands outside the Min., as in the calculation: rs = 0.5 and fy = 3000 kgf/cm²
  // give 1.5 × Min.(1500, 1800) = 2250, so the cap does not govern there.
  text.AddFormatText(
      "$h$m+02=$m+01$f1%.1f$m+01$c×$m+01$cMin.$m+01($m+01$c$f1%.1f$m+01$c×$m+01$me2$f2%.2f$m+03,$m+"
      "01$me2$f2%.2f$m+03%s$m+02)$m+01$n",
      kTemporaryIncrease, rs, root.GetValueUnitKg_Cm2(m_dFy), root.GetValueUnitKg_Cm2(kRebarTensionCap),
      szStress);
  text.AddFormatText("$h$m+02=$m+01$me2$f3%.3f$m+03%s$n$n", m_dfsa, szStress);
}

void CKsarCalcCIP::WriteCalcRebarCheckCIP(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nb = static_cast<int>(b), nc = static_cast<int>(c);
  // The chapter numbers its four sections nc to nc + 3; whatever follows on the same level has to
  // start after them.
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 환산단면$n", na, nb, nc);
  text.GoPosition(-1, d + 2);
  if (WriteNoCheck(text))
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const char* szStress = units.m_strStress.GetString();
  CString strArea;
  // The radius is half the diameter in mm: D = 0.5 m prints π(250)², and the next line gives its
  // root, B = 443.1 mm.
  strArea.Format("B²=πr²=π(%.0f)²", m_dDiameter * kMmPerM * 0.5);
  text.AddFormatText("$h$me8%s$m+09$n", strArea.GetString());
  text.AddFormatText("$h$c→$m+01$cB$m+01$c=$m+01$me1$f1%.1f$m+02mm$n$n", m_dWidth);

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 환산단면적$n", na, nb, nc + 1);
  text.GoPosition(-1, d + 2);
  text.AddFormatText(
      "$h$cb$m+01$c=$m+01$me1$f1%.1f$m+02$cmm$m+01$c,$m+01$cd$m+01$c=$m+01$me1$f1%.1f$m+02$c-$m+01$f0%"
      ".0f$m+01$c=$m+01$me1$f1%.1f$m+02mm$n",
      m_dWidth, m_dWidth, m_dCover, m_dDepth);
  text.AddFormatText("$h$cko$m+01$c=$m+01n×fca / (n×fca＋fsa)$n");
  // fca and fsa are in the same unit, so ko has none and the line holds for both unit systems.
  // These are the balanced values, used for the required steel only; the stress chapter has its
  // own k and j.
  text.AddFormatText(
      "$h$m+01$c=$m+01$f0%.0f$m+01$c×$m+01$me2$f3%.3f$m+03$c/$m+01$c($m+01$f0%.0f$m+01$c×$m+01$me2$f3%"
      ".3f$m+03$c＋$m+01$me2$f3%.3f$m+03$c)$m+01$n",
      m_dN, m_dfca, m_dN, m_dfca, m_dfsa);
  text.AddFormatText("$h$m+01$c=$m+01$me1$f3%.3f$m+02$n", m_dK0);
  text.AddFormatText(
      "$h$cjo$m+01$c=$m+01$c1$m+01$c-$m+01$cko$m+01$c/$m+01$c3$m+01$c=$m+01$me1$f3%.3f$m+02$n$n", m_dJ0);

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 휨에 대한 검토$n", na, nb, nc + 2);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h$me2소요철근량$m+03$c=$m+01Mmax / (fsa×j×d)$n");
  // The power of ten brings the moment to the units of fsa and mm. From kN·m to N·mm it is 10^6.
  // From tonf·m it is 10^5 to kgf·cm, 10 more for d in mm and 100 more for an area in mm²,
  // together 10^8.
  if (m_bSI)
    text.AddFormatText(
        "$h$m+03$c=$m+01$me2$f3%.3f$m+03$c×$m+01$me1$c10^6$m+02$c/$m+01$c($m+01$me2$f2%.2f$m+03$c×$m+"
        "01$me1$f3%.3f$m+02$c×$m+01$me1$f1%.1f$m+02$c)$m+01$n",
        m_dMmax, m_dfsa, m_dJ0, m_dDepth);
  else
    text.AddFormatText(
        "$h$m+03$c=$m+01$me2$f3%.3f$m+03$c×$m+01$me1$c10^8$m+02$c/$m+01$c($m+01$me2$f2%.2f$m+03$c×$m+"
        "01$me1$f3%.3f$m+02$c×$m+01$me1$f1%.1f$m+02$c)$m+01$n",
        m_dMmax, m_dfsa, m_dJ0, m_dDepth);
  text.AddFormatText("$h$m+03$c=$m+01$me2$f3%.3f$m+03㎟$n", m_dAsReq);
  // Shows the bars of the tension half, the same half m_dAs counts: 8 bars in the pile print as 4
  // ea.
  text.AddFormatText("$h$me3사용철근량(As) :$m+04$c%d$m+01$cea$m+01$me1%s$m+02$c=$m+01$me1$f1%.1f$m+02$n",
                     static_cast<int>(m_nBars / 2), GetBarMark(m_dFy, m_dMainDia).GetString(), m_dAs);
  // Sign, colour and verdict text come from the same method, so they cannot contradict each other.
  text.AddFormatText("$h$r$r소요철근량$m+03$c%s$m+02사용철근량$m+03$r→$m+01$a%s%s$n",
                     IsPassRebar() ? "＜" : "≥", CCalcJudge::GetColour(IsPassRebar()),
                     IsPassRebar() ? "∴O.K" : "∴N.G");

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 전단에 대한 검토$n", na, nb, nc + 3);
  text.GoPosition(-1, d + 2);
  // kN to N takes 1000. For tonf it is 1000 to kgf and 100 more, because the area is in mm² and
  // the stress per cm², which makes 100000.
  if (m_bSI)
    text.AddFormatText(
        "$h$cτ$m+01$c=$m+01Smax/(b×d)$m+03$c=$m+01$me2$f3%.3f$m+03$c×$m+01$me1$c1000$m+02$c/$m+01$c$"
        "me1($f1%.1f$m+02$c×$m+01$me1$f1%.1f)$m+02$c=$m+01$me1$f3%.3f$m+02%s$n",
        m_dSmax, m_dWidth, m_dDepth, m_dTau, szStress);
  else
    text.AddFormatText(
        "$h$cτ$m+01$c=$m+01Smax/(b×d)$m+03$c=$m+01$me2$f3%.3f$m+03$c×$m+01$me1$c100000$m+02$c/$m+01$"
        "me1($f1%.1f$m+02$c×$m+01$me1$f1%.1f)$m+02$c=$m+01$me1$f3%.3f$m+02%s$n",
        m_dSmax, m_dWidth, m_dDepth, m_dTau, szStress);
  // The refused case has already returned above, so FALSE from IsShearRebarNeeded really means τ ≤
  // τca here.
  const BOOL bConcreteAlone = !IsShearRebarNeeded();
  text.AddFormatText("$h$r$c∴$m+01τ$m+02%s$m+02τca$m+02$r→$m+01$a%s%s$n", bConcreteAlone ? "≤" : "＞",
                     CCalcJudge::GetColour(bConcreteAlone),
                     bConcreteAlone ? "∴전단철근 필요없음" : "∴전단철근 필요");
  // Nothing is left to prove for the ties: τa is τca plus their share, so it cannot be below τ.
  // The tie area, spacing and τa are therefore printed only when the concrete is not enough.
  if (bConcreteAlone)
    return;
  // The excess is positive from here on, because of the return above, and so is the required tie
  // area derived from it.
  text.AddFormatText(
      "$h$cτ'$m+01$c=$m+01$cτ$m+01$c-$m+01$me1$cτca$m+02$c=$m+01$me1$f3%.3f$m+02$c-$m+01$me1$f3%.3f$"
      "m+02$c=$m+01$me1$f3%.3f$m+02%s$n",
      m_dTau, m_dTauca, m_dTau - m_dTauca, szStress);
  text.AddFormatText("$h$me3사용철근량(As) :$m+04$c2$m+01$cea$m+01$me1%s$m+02$c=$m+01$me1$f1%.1f$m+02$n",
                     GetBarMark(m_dFy, m_dTieDia).GetString(), m_dAv);
  text.AddFormatText("$h$cs$m+01$c=$m+01$me1$f0%.0f$m+02mm$m+01간격으로 배치$n$n", m_dTieCtc);
  // The lines show the formulas the values are computed with.
  text.AddFormatText("$h$me1Av_req$m+02$c=$m+01$me3%s$m+04$n", "(τ-τca)×s×b / fsa");
  text.AddFormatText(
      "$h$m+02$c=$m+01$me1$f3%.3f$m+02$c×$m+01$me1$f1%.1f$m+02$c×$m+01$me1$f1%.1f$m+02$c/$m+01$me1$f2%."
      "2f$m+02$n",
      m_dTau - m_dTauca, m_dTieCtc, m_dWidth, m_dfsa);
  text.AddFormatText("$h$m+02$c=$m+01$me1$f1%.1f$m+02㎟$n", m_dAvReq);
  text.AddFormatText("$h$r$r사용철근량(Av)$m+04$c%s$m+02필요철근량(Av_rea)$m+04$r→$m+01$a%s%s$n",
                     IsPassShearRebar() ? "＞" : "≤", CCalcJudge::GetColour(IsPassShearRebar()),
                     IsPassShearRebar() ? "∴O.K" : "∴N.G");
  // This is the Av_req formula solved for the stress. Av > Av_req and τa > τ are therefore the
  // same condition in two forms, and the two verdicts differ at most by rounding at the limit.
  text.AddFormatText("$h$cτsa$m+02$c=$m+01Av×fsa / (s×b)$m+05$n");
  text.AddFormatText(
      "$h$m+02$c=$m+01$me2$f3%.3f$m+03$c×$m+01$me1$f1%.1f$m+02$c/$m+01$c($m+01$me1$f1%.1f$m+02$c×$m+"
      "01$me1$f1%.1f$m+02$c)$m+01$c=$m+01$me1$f3%.3f$m+02%s$n",
      m_dAv, m_dfsa, m_dTieCtc, m_dWidth, m_dTausa, szStress);
  text.AddFormatText(
      "$h$cτa$m+02$c=$m+01$me3%s$m+04$c=$m+01$me1$f3%.3f$m+02$c＋$m+01$me1$f3%.3f$m+02$c=$m+01$me1$f3%."
      "3f$m+02%s$n",
      "τca ＋ τsa", m_dTauca, m_dTausa, m_dTaua, szStress);
  text.AddFormatText("$h$r$c∴$m+01τ$m+02$c%s$m+01τa$m+02→$m+01$a%s%s$n", IsPassShear() ? "≤" : "＞",
                     CCalcJudge::GetColour(IsPassShear()), IsPassShear() ? "∴O.K" : "∴N.G");
}

void CKsarCalcCIP::WriteCalcStressCheckCIP(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                           LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h(%d) 압축응력검토$n", 1);
  text.GoPosition(-1, d + 2);
  // The gate is needed before the first formula, because a refused check may hold zeros or values
  // that are not finite.
  if (WriteNoCheck(text))
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const char* szStress = units.m_strStress.GetString();
  // The stresses are computed with 10⁶ (SI) or 10⁸ (gravitational, kgf/cm² from tonf·m and mm).
  text.AddFormatText(
      "$h$cρ$m+01$c=$m+01$me1$f1%.1f$m+02$c/$m+01$c($m+01$me1$f1%.1f$m+02$c×$m+01$me1$f1%.1f$m+02$c)$m+"
      "01$c=$m+01$me2$f4%.4f$m+03$n",
      m_dAs, m_dWidth, m_dDepth, m_dRho);
  // k comes from the actual ρ: for n = 9, n·ρ = 0.0641, so k = √(0.0041 + 0.1282) - 0.0641 = 0.300
  // and j = 1 - 0.300/3 = 0.900.
  text.AddFormatText("$h$ck$m+01$c=$m+01$me7%s$m+08$c=$m+01$me1$f3%.3f$m+02$n", "√((n·ρ)²+ 2·n·ρ) - n·ρ",
                     m_dK);
  text.AddFormatText(
      "$h$cj$m+01$c=$m+01$me2%s$m+03$c=$m+01$c1$m+01$c-$m+01$c($m+01$me1$f3%.3f$m+02$c/$m+01$c3$m+01$c)$"
      "m+01$c=$m+01$me1$f3%.3f$m+02$n",
      "1 - (k/3)", m_dK, m_dJ);
  text.AddFormatText("$h$cfc$m+01$c=$m+01$me6%s$m+07$n", "2·Mmax / (k·j·b·d²)");
  // Continuing with Mmax = 45 kN·m: 2·45·10⁶ / (0.300·0.900·443.1·363.1²) is about 5.7 N/mm².
  if (m_bSI)
    text.AddFormatText(
        "$h$m+01$c=$m+01$c2$m+01$c×$m+01$me2$f3%.3f$m+03$me2$c×1000000$m+03$c/($m+01$me1$f3%.3f$m+02$c×$"
        "m+01$me1$f3%.3f$m+02$c×$m+01$me1$f1%.1f$m+02$c×$m+01$me1$f1%.1f²)$m+02$n",
        m_dMmax, m_dK, m_dJ, m_dWidth, m_dDepth);
  else
    text.AddFormatText(
        "$h$m+01$c=$m+01$c2$m+01$c×$m+01$me2$f3%.3f$m+03$me2$c×100000000$m+03$c/($m+01$me1$f3%.3f$m+02$"
        "c×$m+01$me1$f3%.3f$m+02$c×$m+01$me1$f1%.1f$m+02$c×$m+01$me1$f1%.1f²)$m+02$n",
        m_dMmax, m_dK, m_dJ, m_dWidth, m_dDepth);
  text.AddFormatText("$h$m+01$c=$m+01$me2$f3%.3f$m+03%s$n", m_dfc, szStress);
  text.AddFormatText("$h$r$c∴$m+01fc$m+02$c%s$m+01fca$m+02→$m+01$a%s%s$n$n", IsPassConc() ? "＜" : "≥",
                     CCalcJudge::GetColour(IsPassConc()), IsPassConc() ? "∴O.K" : "∴N.G");

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h(%d) 인장응력검토$n", 2);
  text.GoPosition(-1, d + 2);
  // Both forms are equal because ρ·b·d = As. The calculation uses the first and the numbers below
  // follow the second: 45·10⁶ / (1146·0.900·363.1) is about 120 N/mm².
  text.AddFormatText("$h$cfs$m+01$c=$m+01$me5%s$m+06$c=$m+01$me4%s$m+05$n", "Mmax / (ρ·j·b·d²)",
                     "Mmax / (As·j·d)");
  if (m_bSI)
    text.AddFormatText(
        "$h$m+01$c=$m+01$me2$f3%.3f$m+03$me2$c×1000000$m+03$c/($m+01$me2$f2%.2f$m+03$c×$m+01$me1$f3%.3f$"
        "m+02$c×$m+01$me2$f3%.3f)$m+03$n",
        m_dMmax, m_dAs, m_dJ, m_dDepth);
  else
    text.AddFormatText(
        "$h$m+01$c=$m+01$me2$f3%.3f$m+03$me2$c×100000000$m+03$c/($m+01$me2$f2%.2f$m+03$c×$m+01$me1$f3%."
        "3f$m+02$c×$m+01$me2$f3%.3f)$m+03$n",
        m_dMmax, m_dAs, m_dJ, m_dDepth);
  text.AddFormatText("$h$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dfs, szStress);
  text.AddFormatText("$h$r$c∴$m+01fs$m+02$c%s$m+01fsa$m+02→$m+01$a%s%s$n", IsPassSteel() ? "＜" : "≥",
                     CCalcJudge::GetColour(IsPassSteel()), IsPassSteel() ? "∴O.K" : "∴N.G");
}
