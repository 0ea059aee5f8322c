// The side-pile chapter: the section, the loads of one pile, the stresses, the allowables and the
// checks of the stresses, the combined ratio and the displacement.
#include "Wall/KsarCalcSidePile.h"

#include "Text/CalcHeading.h"
#include "Text/CheckStateLine.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/SteelCorrection.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Units/LengthUnits.h"
#include "Sections/SectionUnits.h"

#include <cmath>

namespace
{
// The same mode values as in Calculate, which copies the mode into m_nDisplaceMode. If the two
// sets differed, the chapter would explain another limit than the one applied.
constexpr LONG kLimitUser = 0;
constexpr LONG kLimitDepthRatio = 1;


// "%.3f × %.3f" of one term.
CString Product(double a, double b)
{
  CString str;
  // A weight of 0.5 and a share of 4 become "0.500 × 4.000", ready to be placed as one piece in a
  // line of the strut sum.
  str.Format("%.3f × %.3f", a, b);
  return str;
}
} // namespace

// Prints the section even though no stress depends on the text: the areas, radii and moduli shown
// here are the ones the later chapters divide by, so a reader can follow the figures from this
// list.
void CKsarCalcSidePile::WriteCalcJewonSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  // Receives the result flag and the reason, and a false return ends the chapter. That has to
  // happen before m_pRoot is dereferenced, since it is null until a run has reached Calculate.
  if (!WriteCheckState(text, m_bResult, m_strReason, d))
    return;
  CCalcHeading h = CCalcHeading::Chapter(a, b, c, d);
  const CCalcUnitTexts unit(*m_pRoot);
  const CDBMatBeam& s = m_section;
  h.GoHeading(text);
  // h.Next() is called once for each numbered heading, so an entry that is left out does not leave
  // a gap in the numbering. The section name comes from the model and goes through MarkupLiteral,
  // so that its characters are not taken for markup.
  text.AddFormatText("$h%d.%d.%d 사 용 강 재 : $m+05%s$n$n", h.A(), h.B(), h.Next(), MarkupLiteral(s.m_strName));
  text.AddFormatText("$h%d.%d.%d 단 면 제 원  $m+05$n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // Counts the items in brackets, so a property can be added or moved without renumbering the
  // others.
  int n = 1;
  text.AddFormatText("$h(%d) 단 면 적 (A,㎠)         : $m+08$me1$f2%.2f$m+02$n", n++, s.m_dArea);
  // The one figure of this list that is not read from the section record: Calculate derives it
  // from height, flange and web thickness.
  text.AddFormatText("$h(%d) Web 단면적 (Aw,㎠)      : $m+08$me1$f2%.2f$m+02$n", n++, m_dAw);
  text.AddFormatText("$h(%d) 단면2차반경 (rx,㎝)     : $m+08$me1$f1%.1f$m+02$n", n++, s.m_dRx);
  text.AddFormatText("$h(%d) 단면2차반경 (ry,㎝)     : $m+08$me1$f1%.1f$m+02$n", n++, s.m_dRy);
  text.AddFormatText("$h(%d) 단위무게 (W,%s)        : $m+08$me1$f1%.1f$m+02$n", n++, unit.m_strWeightM,
                     s.m_dWeight * (m_pRoot->IsSI() ? 10 : 1));
  text.AddFormatText("$h(%d) 단면2차모멘트 (Ix,㎝^4) : $m+08$me1$f1%.1f$m+02$n", n++, s.m_dIx);
  text.AddFormatText("$h(%d) 단면2차모멘트 (Iy,㎝^4) : $m+08$me1$f1%.1f$m+02$n", n++, s.m_dIy);
  text.AddFormatText("$h(%d) 단면계수 (Zx,㎝^3)      : $m+08$me1$f1%.1f$m+02$n", n++, s.m_dZx);
  text.AddFormatText("$h(%d) 단면계수 (Zy,㎝^3)      : $m+08$me1$f1%.1f$m+02$n", n++, s.m_dZy);
}

void CKsarCalcSidePile::WriteCalcLoadSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  // An unchecked pile gets no load chapter and no message here; the section chapter and the check
  // chapters are the ones that deal with the reason.
  if (!IsChecked() || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  CCalcHeading h = CCalcHeading::Chapter(a, b, c, d);
  const CCalcUnitTexts unit(*m_pRoot);
  h.GoHeading(text);
  // Factors and product are all stored results, so the line shows what entered Pmax and is not
  // calculated a second time.
  text.AddFormatText("$h%d.%d.%d 측면말뚝 자중       = $m+07$me1$f3%.3f$m+02$c×$m+01$me1$f3%.3f$m+02$c=$m+01$me2$f3%"
                     ".3f$m+03%s$n",
                     h.A(), h.B(), h.Next(), m_dUnitWeight, m_dLengthPile, m_dWeightPile, unit.m_strForce);

  // Struts, two terms a line; a single strut is headed like a single wale.
  const size_t nStrut = m_arrStrutWeight.size();
  // Steps by two, so three struts give a headed line with two terms and a second line with a
  // leading plus and the third term.
  for (size_t i = 0; i < nStrut; i += 2)
  {
    const CString first = Product(m_arrStrutWeight[i], m_arrStrutLength[i]);
    // An odd count leaves the last term alone. The flag keeps index i + 1 from being read past the
    // end of both arrays.
    const bool bPair = i + 1 < nStrut;
    const CString second = bPair ? Product(m_arrStrutWeight[i + 1], m_arrStrutLength[i + 1]) : CString();
    // Only the first line carries the heading and asks for a number; the continuation lines must
    // not call h.Next(), or the following entries would skip numbers.
    if (i == 0 && bPair)
      text.AddFormatText("$h%d.%d.%d 버팀보 자중         = $m+07$me4%s$m+05$c＋$m+01$me4%s$m+05$n", h.A(), h.B(),
                         h.Next(), first, second);
    else if (i == 0)
      text.AddFormatText("$h%d.%d.%d 버팀보 자중         = $m+07$me4%s$m+05$n", h.A(), h.B(), h.Next(), first);
    else if (bPair)
      text.AddFormatText("$h$m+07$c＋$m+01$me4%s$m+05$c＋$m+01$me4%s$m+05$n", first, second);
    else
      text.AddFormatText("$h$m+07$c＋$m+01$me4%s$m+05$n", first);
  }
  // The sum comes from Calculate, not from the rounded terms above, so the last digit can differ
  // from an addition by hand. Without struts the entry disappears together with its number, and
  // the wales move up.
  if (nStrut > 0)
    text.AddFormatText("$h$m+06$c=$m+01$me1$f3%.3f$m+02%s$n", m_dWeightStrut, unit.m_strForce);

  // Wales, two terms a line.
  const size_t nWale = m_arrWale.size();
  // Laid out like the struts, but each term shares one length: the pile spacing, over which a pile
  // carries the wale.
  for (size_t i = 0; i < nWale; i += 2)
  {
    const bool bPair = i + 1 < nWale;
    if (i == 0 && bPair)
      text.AddFormatText("$h%d.%d.%d 띠장 자중           = $m+07$me1$c$f3%.3f$m+02×$m+01$me1$c$f3%.3f$m+02＋$m+01$"
                         "me1$c$f3%.3f$m+02×$m+01$me1$c$f3%.3f$m+02$n",
                         h.A(), h.B(), h.Next(), m_arrWale[i], m_dCtc, m_arrWale[i + 1], m_dCtc);
    else if (i == 0)
      text.AddFormatText("$h%d.%d.%d 띠장 자중           = $m+07$me1$c$f3%.3f$m+02×$m+01$me1$c$f3%.3f$m+02$n",
                         h.A(), h.B(), h.Next(), m_arrWale[i], m_dCtc);
    else if (bPair)
      text.AddFormatText("$h$m+07$c＋$m+01$me1$c$f3%.3f$m+02×$m+01$me1$c$f3%.3f$m+02＋$m+01$me1$c$f3%.3f$m+02×$m+"
                         "01$me1$c$f3%.3f$m+02$n",
                         m_arrWale[i], m_dCtc, m_arrWale[i + 1], m_dCtc);
    else
      text.AddFormatText("$h$m+07$c＋$m+01$me1$c$f3%.3f$m+02×$m+01$me1$c$f3%.3f$m+02$n", m_arrWale[i], m_dCtc);
  }
  // The total has a line of its own, and it is left out when there are no wale terms to add up.
  if (nWale > 0)
    text.AddFormatText("$h                           = $m+07$me1$f3%.3f$m+02%s$n", m_dWeightWale, unit.m_strForce);

  // Unlike struts and wales, this entry is printed even when it is zero, as for a wall held by
  // struts alone.
  text.AddFormatText("$h%d.%d.%d 지보재 수직분력      = $m+07$me2$f3%.3f$m+03%s$n", h.A(), h.B(), h.Next(),
                     m_dVerticalSupport, unit.m_strForce);
  // The flags are set by Calculate when at least one support of the kind was counted, so only
  // formulas of supports that took part are shown. They explain the single sum above, which is not
  // split by kind.
  if (m_bAnchor)
    text.AddFormatText("$h$m+02%s$n", CString("∑(앵커 축력 × sinα × 말뚝간격/앵커간격)"));
  if (m_bSoilNail)
    text.AddFormatText("$h$m+02%s$n", CString(m_bAnchor ? "＋ ∑(소일네일 축력 × sinα × 말뚝간격/소일네일간격)"
                                                        : "∑(소일네일 축력 × sinα × 말뚝간격/소일네일간격)"));
  if (m_bRaker)
    text.AddFormatText("$h$m+02%s$n", CString("∑(레이커 축력 × sinα × 말뚝간격/레이커간격)"));

  text.AddFormatText("$h$n");
  // The sum of pile, strut, wale and support loads, the same figure that is repeated below as Pmax
  // and used for the compression stress.
  text.AddFormatText("$h$a    ∑ Ps  = $m+07$me2$f3%.3f$m+03%s$n", m_dPmax, unit.m_strForce);
  text.AddFormatText("$h$n");
  CString strMomentM;
  strMomentM.Format("%s/m", unit.m_strMoment.GetString());
  // The members hold values per pile, so dividing by the spacing gives back the wall's value per
  // metre: 180 at 1.8 m prints 100. IsChecked guarantees a spacing above 0.
  text.AddFormatText("$h$r최대휨모멘트, Mmax =$m+06$me2$f3%.3f$m+03%s$n", m_dMmax / m_dCtc, strMomentM);
  text.AddFormatText("$h$r최대전단력,   Smax =$m+06$me2$f3%.3f$m+03%s$n", m_dSmax / m_dCtc, unit.m_strLineLoad);
  text.AddFormatText("$h$n");
  text.AddFormatText("$h$r▶ Pmax $m+09=$m+01$me2$f3%.3f$m+03%s$n", m_dPmax, unit.m_strForce);
  // Shows the step the other way round, per metre times spacing, so the reader sees where the
  // value per pile comes from: 100 × 1.8 = 180.
  text.AddFormatText("$h$r▶ Mmax$m+02 =$m+01$me2$f3%.3f$m+03×$m+01$me1$f3%.3f$m+02=$m+01$me2$f3%.3f$m+03%s$n",
                     m_dMmax / m_dCtc, m_dCtc, m_dMmax, unit.m_strMoment);
  text.AddFormatText("$h$r▶ Smax$m+02 =$m+01$me2$f3%.3f$m+03×$m+01$me1$f3%.3f$m+02=$m+01$me2$f3%.3f$m+03%s$n",
                     m_dSmax / m_dCtc, m_dCtc, m_dSmax, unit.m_strForce);
}

void CKsarCalcSidePile::WriteCalcStressSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  // Past this test the area, modulus and web area are known to be positive, since Calculate gives
  // a reason otherwise. The printed divisions therefore have a real divisor.
  if (!IsChecked() || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  CCalcHeading h = CCalcHeading::Chapter(a, b, c, d);
  const CCalcUnitTexts unit(*m_pRoot);
  // One format for the three result lines of either unit system, so they stay aligned.
  const CString strResult = "$h$m+06$c=$m+01$me2$f3%.3f$m+03%s$n";
  h.GoHeading(text);
  // The factors printed here are text only; the stresses come from MomentStress and ForceStress,
  // and both have to express the same conversion. In SI a moment of 100 kN·m over 1000 cm³ gives
  // 100 × 1000 / 1000 = 100 MPa, and 500 kN over 100 cm² gives 500 × 10 / 100 = 50 MPa.
  if (m_pRoot->IsSI())
  {
    text.AddFormatText("$h%d.%d.%d 휨응력,   fb  = $m+06$cMmax$m+01$c/$m+01$cZx$m+01=$m+01$me2$c$f3%.3f$m+03$c×$m+"
                       "01$me1$c1000$m+02/$m+01$me1$f2%.2f$m+02$n",
                       h.A(), h.B(), h.Next(), m_dMmax, m_section.m_dZx);
    text.AddFormatText(strResult, m_dfb, unit.m_strStress);
    text.AddFormatText("$h%d.%d.%d 압축응력, fc  = $m+06$cPmax$m+01$c/$m+01$cA$m+01=$m+01$me2$c$f3%.3f$m+03$c×$m+"
                       "01$c10$m+01/$m+01$me1$c$f2%.2f$m+02$n",
                       h.A(), h.B(), h.Next(), m_dPmax, m_section.m_dArea);
    text.AddFormatText(strResult, m_dfc, unit.m_strStress);
    text.AddFormatText("$h%d.%d.%d 전단응력, τ  = $m+06$cSmax$m+01$c/$m+01$cAw$m+01=$m+01$me2$c$f3%.3f$m+03$c×$m+"
                       "01$c10$m+01/$m+01$me1$c$f2%.2f$m+02$n",
                       h.A(), h.B(), h.Next(), m_dSmax, m_dAw);
    text.AddFormatText(strResult, m_dTau, unit.m_strStress);
    return;
  }
  // In tons the moment goes to kgf·cm and the force to kgf: 10 over a modulus of 1000 cm³ gives 10
  // × 100000 / 1000 = 1000 kgf/cm², and 50 over 100 cm² gives 50 × 1000 / 100 = 500.
  text.AddFormatText("$h%d.%d.%d 휨응력,   fb  = $m+06$cMmax$m+01$c/$m+01$cZx$m+01=$m+01$me2$c$f3%.3f$m+03$c×$m+01$"
                     "me2$c100000$m+03/$m+01$me1$f2%.2f$m+02$n",
                     h.A(), h.B(), h.Next(), m_dMmax, m_section.m_dZx);
  text.AddFormatText(strResult, m_dfb, unit.m_strStress);
  text.AddFormatText("$h%d.%d.%d 압축응력, fc  = $m+06$cPmax$m+01$c/$m+01$cA$m+01=$m+01$me2$c$f3%.3f$m+03$c×$m+01$"
                     "me1$c1000$m+02/$m+01$me1$c$f2%.2f$m+02$n",
                     h.A(), h.B(), h.Next(), m_dPmax, m_section.m_dArea);
  text.AddFormatText(strResult, m_dfc, unit.m_strStress);
  text.AddFormatText("$h%d.%d.%d 전단응력, τ  = $m+06$cSmax$m+01$c/$m+01$cAw$m+01=$m+01$me2$c$f3%.3f$m+03$c×$m+01$"
                     "me1$c1000$m+02/$m+01$me1$c$f2%.2f$m+02$n",
                     h.A(), h.B(), h.Next(), m_dSmax, m_dAw);
  text.AddFormatText(strResult, m_dTau, unit.m_strStress);
}

void CKsarCalcSidePile::WriteCalcAllowStressSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!IsChecked() || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  CCalcHeading h = CCalcHeading::Chapter(a, b, c, d);
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bNew = IsNewSteel(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  // Width and radius are printed in mm, so the length is brought to mm as well. The quotient on
  // the page is then the stored ratio, apart from rounding.
  const double dLbMM = m_dLengthUnbraced * kMmPerM;
  h.GoHeading(text);
  // The correction comes first because each allowable below is printed as this factor times a
  // formula.
  WriteCorrectionNote(text, bNew);
  WriteCorrectionTable(text, bNew, ECorrectionRows::BothSteels);
  text.AddFormatText("$n$h");

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d 허용휨응력  $m+05$n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // The range in brackets is the one CAllowStress returned for this L/B, and it tells the reader
  // why the formula on the next line applies. For a ratio of 0 it is the first range.
  text.AddFormatText("$hL/B =$m+02$me1$f0%.0f$m+02/$m+01$me1$f1%.1f$m+02=$m+01$me1$f3%.3f$m+02$r$r(%s)$n", dLbMM,
                     m_section.m_dB, m_dLB, m_strRangeB);
  // Factor, formula text and result are all kept from the run, so the line stays in step with the
  // value the check uses.
  text.AddFormatText("$hfba   =$m+02$f1%.1f$m+01×$m+01$me6(%s)$m+07=$m+01$me2$co$me1$f2$f3%.3f$m+03%s$n", m_dC,
                     m_strFormulaB, m_dfba, unit.m_strStress);
  text.AddFormatText("$n$h");

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d 허용압축응력  $m+05$n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // Uses the same RadiusXMm conversion as Calculate; another radius here would print a division
  // that does not give the ratio beside it.
  text.AddFormatText("$hL/R =$m+02$me1$f0%.0f$m+02/$m+01$me1$f1%.1f$m+02=$m+01$me1$f3%.3f$m+02$r$r(%s)$n",
                     dLbMM, RadiusXMm(m_section), m_dLr, m_strRangeC);
  text.AddFormatText("$hfca   =$m+02$f1%.1f$m+01×$m+01$me6%s$m+07=$m+01$me2$co$me1$f2$f3%.3f$m+03%s$n", m_dC,
                     m_strFormulaC, m_dfca, unit.m_strStress);
  text.AddFormatText("$n$h");

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d Euler공식에 의한 허용압축응력  $m+05$n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  text.AddFormatText("$hL/R =$m+02$me1$f0%.0f$m+02/$m+01$me1$f1%.1f$m+02=$m+01$me1$f3%.3f$m+02$n", dLbMM,
                     RadiusXMm(m_section), m_dLr);
  // The same condition under which Calculate sets m_dfcax. At a ratio of 0 the formula would show
  // a division by zero, so the unbounded case gets its own text.
  if (m_dLr > 0)
  {
    CString strEuler;
    // The numerators and the 1.5 are written out by hand and must follow dEuler in Calculate. With
    // L/r of 50 and a correction of 1 the SI line ends in 720, the other in 7200.
    if (bSI)
      strEuler.Format("1200000 / %.3f²× 1.5", m_dLr);
    else
      strEuler.Format("12000000 / %.3f²× 1.5", m_dLr);
    text.AddFormatText("$hfcax  =$m+02$f1%.1f$m+01×$m+01$me6%s$m+07=$m+01$me2$co$me1$f2$f3%.3f$m+03%s$n", m_dC,
                       strEuler, m_dfcax, unit.m_strStress);
  }
  else
    // Without an unbraced length the Euler allowable is unbounded and the combined check omits it.
    text.AddFormatText("$hfcax  =$m+02$me6%s$m+07$n", CString("∞ (비지지길이 없음)"));
  text.AddFormatText("$n$h");

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d 허용전단응력  $m+05$n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // No ratio is printed for shear, although Calculate asked for this formula with the same L/r as
  // for compression.
  text.AddFormatText("$hτa  =$m+02$f1%.1f$m+01×$m+01$me1%s$m+02=$m+01$me2$co$me1$f2$f3%.3f$m+03%s$n", m_dC,
                     m_strFormulaT, m_dTaua, unit.m_strStress);
}

void CKsarCalcSidePile::WriteCalcCheckStressSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  if (!WriteCheckState(text, m_bResult, m_strReason, d))
    return;
  CCalcHeading h = CCalcHeading::Chapter(a, b, c, d);
  const CCalcUnitTexts unit(*m_pRoot);
  // The judge behind IsBendingOk, IsCompressionOk and IsShearOk, so the sign printed between two
  // stresses cannot contradict the verdict.
  const CCalcJudge& judge = StressJudge();
  // One row of the stress checks. The verdict is held in the row so that sign, colour and verdict
  // text all come from a single evaluation.
  struct CLine
  {
    const char* szHeading;
    const char* szAllow;
    const char* szActing;
    double dAllow;
    double dActing;
    BOOL bPass;
  };
  // The order of the rows is the order of the printed entries and of their numbers. A further
  // stress check needs only a row here and its Is...Ok method.
  const CLine lines[] = {
      {"휨응력", "fba", "fb", m_dfba, m_dfb, IsBendingOk()},
      {"압축응력", "fca", "fc", m_dfca, m_dfc, IsCompressionOk()},
      {"전단응력", "τa", "τ", m_dTaua, m_dTau, IsShearOk()},
  };
  for (const CLine& line : lines)
  {
    h.GoHeading(text);
    text.AddFormatText("$h%d.%d.%d  %s $n", h.A(), h.B(), h.Next(), CString(line.szHeading));
    h.GoFormula(text);
    // The allowable stands on the left, as the signs of StressJudge are written from its side. The
    // combined and displacement checks put the acting value first and use LimitJudge.
    text.AddFormatText("$h%s$m+01=$m+01$me2$c$f3%.3f$m+03$me1%s$m+02%s$m+01%s$m+02=$m+01$me2$f3%.3f$m+03$me1%s$m+02$"
                       "me1$a%s%s$m+02$n",
                       CString(line.szAllow), line.dAllow, unit.m_strStress, judge.GetSign(line.bPass),
                       CString(line.szActing), line.dActing, unit.m_strStress, CCalcJudge::GetColour(line.bPass),
                       judge.GetVerdict(line.bPass));
    text.AddFormatText("$n$h");
  }

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  합성응력 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // A stored Euler allowable of 0 means there is no unbraced length. The formula is then shown
  // without the amplification, just as Calculate used a factor of 1.
  const BOOL bEuler = m_dfcax > 0;
  text.AddFormatText("$hfco$m+02=$m+01$me1%s$m+02＋$m+01$me5%s$m+06$n", CString("fc/fca"),
                     CString(bEuler ? "fb/(fba×(1-(fc/fcax))" : "fb/fba"));
  text.AddFormatText("$h$m+02=$m+01$me2$c$f3%.3f$m+03/$m+01$me2$c$f3%.3f$m+03$n", m_dfc, m_dfca);
  CString strBend;
  // Repeats the formula with its numbers, for example 70 / (140 × (1 - (40/800))), which adds
  // 0.526 to the axial part of 40 / 100.
  if (bEuler)
    strBend.Format("＋ %.3f / ( %.3f × (1-(%.3f/%.3f)))", m_dfb, m_dfba, m_dfc, m_dfcax);
  else
    strBend.Format("＋ %.3f / %.3f", m_dfb, m_dfba);
  text.AddFormatText("$h%s$n", strBend);
  const BOOL bCombined = IsCombinedOk();
  const CCalcJudge& limit = LimitJudge();
  // The ratio is infinite when an allowable is 0 or when fc has reached the Euler allowable. A
  // number format has no readable form for that, so the sign for infinity is printed; IsCombinedOk
  // is false in this case and the line still ends with its verdict.
  if (std::isfinite(m_dCombined))
    text.AddFormatText("$h$m+02=$m+01$me1$f3%.3f$m+02$r%s$m+01$r$c1.0$r$r$a%s%s$n", m_dCombined,
                       limit.GetSign(bCombined), CCalcJudge::GetColour(bCombined), limit.GetVerdict(bCombined));
  else
    // An allowable of 0 leaves the ratio without bound.
    text.AddFormatText("$h$m+02=$m+01$me1%s$m+02$r%s$m+01$r$c1.0$r$r$a%s%s$n", CString("∞"),
                       limit.GetSign(bCombined), CCalcJudge::GetColour(bCombined), limit.GetVerdict(bCombined));
}

void CKsarCalcSidePile::WriteCalcCheckDisSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  if (!WriteCheckState(text, m_bResult, m_strReason, d))
    return;
  CCalcHeading h = CCalcHeading::Chapter(a, b, c, d);
  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  최대수평변위  =$m+06$me2$f3%.3f$m+03 mm $n", h.A(), h.B(), h.Next(),
                     m_dDisplace);
  // The mode was copied during the run, so the explanation matches the allowable even if the
  // root's setting has been changed since.
  if (m_nDisplaceMode == kLimitDepthRatio)
  {
    text.AddFormatText("$h%d.%d.%d  허용수평변위  =$m+06최종 굴착깊이의 %s $n", h.A(), h.B(), h.Next(),
                       CString("0.2%"));
    // The depth is not stored but worked back from the allowable: an allowable of 20 mm times 0.5
    // gives 10 m, and 10 × 1000 × 0.002 is 20 again. The 0.5 is 1 / (1000 × 0.002) and has to
    // change together with the ratio in Calculate.
    text.AddFormatText("$h                     =$m+06$me1$f3%.3f$m+02×$m+01$me1$c1000$m+02×$m+01$me1$c0.002$m+02=$"
                       "m+01$me1$f3%.3f$m+02 mm$n",
                       m_dDisplaceAllow * 0.5, m_dDisplaceAllow);
  }
  else if (m_nDisplaceMode == kLimitUser)
    text.AddFormatText("$h%d.%d.%d  허용수평변위  =$m+06$me1$f3%.3f$m+02 mm$n", h.A(), h.B(), h.Next(),
                       m_dDisplaceAllow);
  const BOOL bPass = IsDisplaceOk();
  const CCalcJudge& limit = LimitJudge();
  // Closes the chapter in words, without figures: the sign between the two names comes from the
  // same strict comparison as the verdict, so a displacement equal to its allowable fails.
  text.AddFormatText("$h$r$r∴$m+01최대수평변위$m+02$r$r%s$r$r허용수평변위$m+02$r$r$r$a%s%s$n", limit.GetSign(bPass),
                     CCalcJudge::GetColour(bPass), limit.GetVerdict(bPass));
}
