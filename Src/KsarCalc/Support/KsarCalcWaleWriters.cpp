// The wale chapter: its design data, the load across the wale and the beam's forces, the acting
// and allowable stresses and their checks.
#include "Support/KsarCalcWale.h"

#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/SteelCorrection.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Units/CentimetreUnits.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"

namespace
{
// Values of m_nKind that the writers branch on. WriteCalcLoadWale has no closing else for them, so
// another kind prints no derivation of Rmax while the Wmax, Mmax and Smax lines are still written.
constexpr LONG kStrut = 0;
constexpr LONG kAnchor = 1;
constexpr LONG kRaker = 2;
// The rows of the anchor figure (the template's Anchor and Anchor_S boxes): the force lines follow
// under it, so that the figure, however wide it prints, covers none of them.
constexpr LONG kAnchorFigureRows = 9;
// The figure and the force lines under it start a page together.
constexpr int kAnchorBlockRows = static_cast<int>(kAnchorFigureRows) + 5;

// Stands in for a chapter when results exist but the check was not made. The row uses "$#03", the
// mark CCalcJudge::GetColour gives a failure.
void WriteReason(CXLFormatText& text, const CString& strReason, LONG d)
{
  text.GoPosition(-1, d + 4);
  text.AddFormatText("$h$#03%s$n", strReason);
}
} // namespace

// Prints stored inputs and results without calculating a check value. This writer and
// WriteCalcCheckStressWale are the two that explain an unmade check; the load, stress and
// allowable writers return silently, so the reason is not repeated under each of their headings.
void CKsarCalcWale::WriteCalcJewonWale(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  // Without a result nothing is written, not even the reason. The reason line below is for a wale
  // that has results but could not be checked.
  if (!m_bResult || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  if (!IsChecked())
  {
    WriteReason(text, m_strReason, d);
    return;
  }
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  // A strut passes one more row to the table than the other kinds, because the spacing line near
  // the end is written for it alone. Adding or dropping a line below means changing both row
  // numbers.
  text.GoPosition(-1, d + 3);
  // The section values are those of one member; the members of the wale system follow them.
  text.AddTable(m_nKind == kStrut ? 8 : 7, 8, 0, 3);
  // The label comes from the project's units and the value is scaled here, so the two have to
  // change together: the input weight is in kgf per metre.
  text.AddFormatText("$h$me3$cW(%s)$m+04$me4$c$f1%.1f$m+05$n", unit.m_strWeightM,
                     m_in.dWeight * (bSI ? kNPerKgf : 1));
  // m_in and m_dAw hold centimetre values in both unit systems. The SI branch converts them only
  // for printing and needs more decimals, as the numbers shrink: an Ix of 4720 ㎝⁴ becomes
  // 0.00004720 m⁴, which two decimals would show as zero.
  if (bSI)
  {
    text.AddFormatText("$h$me3$cA(㎡)$m+04$me4$c$f5%.5f$m+05$n", m_in.dArea * kM2PerCm2);
    text.AddFormatText("$h$me3$cIx(m⁴)$m+04$me4$c$f8%.8f$m+05$n", m_in.dIx * kM4PerCm4);
    text.AddFormatText("$h$me3$cZx(㎥)$m+04$me4$c$f7%.7f$m+05$n", m_in.dZx * kM3PerCm3);
    text.AddFormatText("$h$me3$cAw(㎡)$m+04$me4$c$f6%.6f$m+05$n", m_dAw * kM2PerCm2);
    text.AddFormatText("$h$me3$cRx(m)$m+04$me4$c$f5%.5f$m+05$n", m_in.dRx * kMPerCm);
  }
  else
  {
    text.AddFormatText("$h$me3$cA(㎠)$m+04$me4$c$f2%.2f$m+05$n", m_in.dArea);
    text.AddFormatText("$h$me3$cIx(㎝⁴)$m+04$me4$c$f0%.0f$m+05$n", m_in.dIx);
    text.AddFormatText("$h$me3$cZx(㎤)$m+04$me4$c$f2%.2f$m+05$n", m_in.dZx);
    text.AddFormatText("$h$me3$cAw(㎠)$m+04$me4$c$f2%.2f$m+05$n", m_dAw);
    text.AddFormatText("$h$me3$cRx(㎝)$m+04$me4$c$f2%.2f$m+05$n", m_in.dRx);
  }
  // The cast gives the variadic call the int that %d reads, whatever the width of the stored
  // count.
  text.AddFormatText("$h$me3$c띠장 부재수$m+04$me4$c$f0%d$m+05$n", static_cast<int>(m_nSystemMembers));
  if (m_nKind == kStrut)
    text.AddFormatText("$h$me3$c버팀보 간격(m)$m+04$me4$c$f3%.3f$m+05$n", m_dSpacing);
  text.AddFormatText("$h$me3$c띠장 계산지간(m)$m+04$me4$c$f3%.3f$m+05$n", m_dSpan);
}

// Retells the calculation from support force to Rmax, then Wmax, Mmax and Smax. The formulas are
// text and the numbers are stored members, so a changed rule in the calculation has to be changed
// in these strings too, or the printed steps no longer lead to the printed result.
void CKsarCalcWale::WriteCalcLoadWale(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  if (!IsChecked() || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  const CCalcUnitTexts unit(*m_pRoot);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h(%d) 최대축력 적용$n$n", 1);
  text.GoPosition(-1, d + 3);
  text.AddFormatText("$h1) Rmax 산출$n");
  text.GoPosition(-1, d + 4);
  if (m_nKind == kStrut)
  {
    if (m_in.bPlanAngle)
      text.AddFormatText("$h- 버팀보와 띠장과의 평면상$m+07 설치 각도(Θp) : $m+05$me1$f2%.2f$m+02 도$n",
                         m_dAnglePlan);
    text.AddFormatText("$h- 버팀보와 띠장과의 단면상$m+07 설치 각도(Θs) : $m+05$me1$f2%.2f$m+02 도$n",
                       m_dAngleSection);
    // With a temperature load the line shows m_in.dForce plus m_in.dTemperature, and m_dForce
    // follows as their sum: 100.000 + 12.0 gives 112.000. Printing m_dForce as the first term
    // would count the temperature twice.
    if (m_in.dTemperature == 0)
      text.AddFormatText("$h$me1Rmax$m+02$c=$m+01$me2$c$f3%.3f$m+03%s/ea$m+01$r$r$n", m_dForce,
                         unit.m_strForce);
    else
    {
      text.AddFormatText("$h$me1Rmax$m+02$c=$m+01$me2$c$f3%.3f$m+03＋$m+01$me3$f1%.1f(온도하중)$m+04$n",
                         m_in.dForce, m_in.dTemperature);
      text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s/ea$m+01$r$r$n", m_dForce, unit.m_strForce);
    }
    // The plan angle adds a division by its sine to the printed formula. For a force of 100, Θp =
    // 45° and Θs = 0° it reads 100 / 0.7071 × 1 = 141.421; without a plan angle only the cosine of
    // Θs remains.
    if (m_in.bPlanAngle)
      text.AddFormatText(
          "$h$me1Rmax$m+02$c=$m+01$me2$c$f3%.3f$m+03$c/$m+01$me1$cSinΘp$m+02$c×$m+01$me1$cCosΘs$m+02$n",
          m_dForce);
    else
      text.AddFormatText("$h$me1Rmax$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me1$cCosΘs$m+02$n", m_dForce);
    text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dRmax, unit.m_strForce);
  }
  else if (m_nKind == kAnchor)
  {
    // The cosine is shown as a term, not as its value: an angle of 30 gives "cos30.0˚". Its value
    // is seen only through m_dRmax.
    CString strCos;
    strCos.Format("cos%.1f˚", m_in.dAngle);
    if (m_bDoubleWale)
    {
      text.GoPosition(-1, d + 1);
      // The number after "$s+" is 9 figure rows plus 5, so 14. If force lines are added under the
      // figure, the 5 in kAnchorBlockRows has to grow with them.
      text.AddFormatText("$s+%02d$n$h$m+03$p[Anchor]", kAnchorBlockRows);
      // The row is read after the figure line has been added, so the offset counts from where that
      // line left the position. The column moves from d + 1 for the figure to d + 4 for the
      // formulas.
      text.GoPosition(text.GetRowPostion() + kAnchorFigureRows, d + 4);
      text.AddFormatText("$h$me1Jfused$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dAnchorForce, unit.m_strForce);
      // The 1.00 m is fixed text here and a literal 1.0 in the product below, not a stored width.
      // A force of 300 at 30° reads 300.000 × cos30.0˚ × 1.000 = 259.808.
      text.AddFormatText("$h$me1Rmax$m+02$c=$m+01$me6%s$m+07$n", CString("Jfuse×cosθ×1.00 m"));
      text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me2$c%s$m+03$c×$m+01$me1$f3%.3f$m+02$n",
                         m_dAnchorForce, strCos, 1.0);
      text.AddFormatText("$h$m+02$c=$m+01$me2$f3%.3f$m+03%s$n$n", m_dRmax, unit.m_strForce);
    }
    else
    {
      // The single wale uses its own figure and names the anchor level its force comes from. Its
      // formula divides by a fixed 1 ea where the double wale multiplies by 1.00 m; neither alters
      // the number.
      text.GoPosition(-1, d + 1);
      text.AddFormatText("$s+%02d$n$h$m+03$p[Anchor_S]", kAnchorBlockRows);
      text.GoPosition(text.GetRowPostion() + kAnchorFigureRows, d + 4);
      // The anchor's force and its component across the wale, as the check takes them.
      text.AddFormatText("$h$me1P$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$m+01$r$r→$m+01$me2$a$cAnchor-%d$n",
                         m_dAnchorForce, unit.m_strForce, static_cast<int>(GetLevelNumber()));
      text.AddFormatText("$h$me1Rmax$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me1$c%s$m+02$c/"
                         "$m+01$c1$m+01ea$m+01$n",
                         m_dAnchorForce, strCos);
      text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n$n", m_dRmax, unit.m_strForce);
    }
  }
  else if (m_nKind == kRaker)
  {
    // The raker's force is turned by the cosine of its angle like an anchor's, with no figure to
    // make room for: 200 at 45° gives 141.421.
    CString strCos;
    strCos.Format("cos%.1f", m_in.dAngle);
    text.AddFormatText("$hRaker 설치각도$m+04$c:$m+01$me1$f2%.2f$m+02도$n", m_in.dAngle);
    text.AddFormatText("$h$me1Rmax$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$m+01$r$r→$m+01$me2$a$cRaker-%d$n",
                       m_dRakerForce, unit.m_strForce, static_cast<int>(GetLevelNumber()));
    text.AddFormatText(
        "$h$me1Rmax$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me2$c%s$m+03$c×$m+01$me1$f3%.3f$m+02$n",
        m_dRakerForce, strCos, 1.0);
    text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dRmax, unit.m_strForce);
  }

  text.GoPosition(-1, d + 3);
  text.AddFormatText("$n$h2)단면력 계산$n");
  text.GoPosition(-1, d + 5);
  // One flag picks the whole set of beam coefficients, so the three formulas must stay in step.
  // Continuous, with Rmax 110 and both lengths 4: Wmax = 10 × 110 / (11 × 4) = 25, Mmax = 25 × 4²
  // / 10 = 40, Smax = 6 × 25 × 4 / 10 = 60. Otherwise, with Rmax 130: Wmax = 12 × 130 / (13 × 4) =
  // 30, Mmax = 30 × 4² / 8 = 60, Smax = 30 × 4 / 2 = 60.
  const BOOL bCont = m_bContinuous ? TRUE : FALSE;
  text.AddFormatText("$h$me1Rmax$m+02$c=$m+01%s$n",
                     CString(bCont ? "11 × Wmax × L / 10" : "13 × Wmax × L / 12"));
  text.AddFormatText("$h$a∴$m+01$me1$cWmax$m+02$c=$m+01%s$n",
                     CString(bCont ? "10 × Rmax / (11 × L)" : "12 × Rmax / (13 × L)"));
  // The L of this step is m_dSpacing, while the moment and shear steps below print m_dSpan for
  // theirs. They are separate members and cannot be swapped for one another.
  if (bCont)
    text.AddFormatText("$h$m+03$c=$m+01$c10$m+01$c×$m+01$me2$c$f3%.3f$m+03$c/"
                       "$m+01$c($m+01$c11$m+01$c×$m+01$me1$f3%.3f$m+02$c)$m+01$n",
                       m_dRmax, m_dSpacing);
  else
    text.AddFormatText("$h$m+03$c=$m+01$c12$m+01$c×$m+01$me2$c$f3%.3f$m+03$c/"
                       "$m+01$c($m+01$c13$m+01$c×$m+01$me1$f3%.3f$m+02$c)$m+01$n",
                       m_dRmax, m_dSpacing);
  text.AddFormatText("$h$m+03$c=$m+01$me2$c$f3%.3f$m+03%s$n$n", m_dWmax, unit.m_strLineLoad);
  if (bCont)
  {
    text.AddFormatText("$h$me1$cMmax$m+02$c=$m+01$me1$cWmax$m+02$c×$m+01$cL²$m+01$c/$m+01$c10$n");
    text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me2$c$f3%.3f²$m+03$c/$m+01$c10$n", m_dWmax,
                       m_dSpan);
  }
  else
  {
    text.AddFormatText("$h$me1$cMmax$m+02$c=$m+01$me1$cWmax$m+02$c×$m+01$cL²$m+01$c/$m+01$c8$n");
    text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me2$c$f3%.3f²$m+03$c/$m+01$c8$n", m_dWmax,
                       m_dSpan);
  }
  text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n$n", m_dMmax, unit.m_strMoment);
  if (bCont)
  {
    text.AddFormatText(
        "$h$me1$cSmax$m+02$c=$m+01$c6$m+01$c×$m+01$me1$cWmax$m+02$c×$m+01$cL$m+01$c/$m+01$c10$n");
    text.AddFormatText(
        "$h$m+02$c=$m+01$c6$m+01$c×$m+01$me2$c$f3%.3f$m+03$c×$m+01$me1$c$f3%.3f$m+02$c/$m+01$c10$n", m_dWmax,
        m_dSpan);
  }
  else
  {
    text.AddFormatText(
        "$h$me1$cSmax$m+02$c=$m+01$c1$m+01$c×$m+01$me1$cWmax$m+02$c×$m+01$cL$m+01$c/$m+01$c2$n");
    text.AddFormatText(
        "$h$m+02$c=$m+01$c1$m+01$c×$m+01$me2$c$f3%.3f$m+03$c×$m+01$me1$c$f3%.3f$m+02$c/$m+01$c2$n", m_dWmax,
        m_dSpan);
  }
  text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n$n", m_dSmax, unit.m_strForce);
}

void CKsarCalcWale::WriteCalcStressWale(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                        LONG d) const
{
  if (!IsChecked() || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  // The wale system's section: its members' section values together.
  const double Z = m_nSystemMembers * m_in.dZx;
  // Used only for the printed divisor; the stresses themselves are the stored m_dFb and m_dTau.
  // Two members of 40 ㎠ each print as 80.0.
  const double Aw = m_nSystemMembers * m_dAw;
  text.GoPosition(-1, d + 3);
  text.AddFormatText("$h(%d) 휨응력(fb)$n", 1);
  text.GoPosition(-1, d + 4);
  text.AddFormatText("$h$me1$cfb$m+02$c=$m+01$me1$cMmax$m+02$c/$m+01$me1$cZx$m+02$n");
  // The factor brings the moment to the unit of the stress. In SI, 100 kN·m × 0.001 / 0.002 ㎥ = 50
  // N/mm²; otherwise 10 tonf·m × 100000 = 1,000,000 kgf·㎝, and over 1000 ㎤ that is 1000 kgf/㎠.
  if (bSI)
    text.AddFormatText(
        "$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+02$me1$c0.001$m+02$c/$m+01$me2$c$f6%.6f$m+03$n", m_dMmax,
        Z * kM3PerCm3);
  else
    text.AddFormatText(
        "$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+02$me1$c100000$m+02$c/$m+01$me2$c$f3%.3f$m+03$n", m_dMmax, Z);
  text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n$n", m_dFb, unit.m_strStress);
  text.GoPosition(-1, d + 3);
  text.AddFormatText("$h(%d) 전단응력(τ)$n", 2);
  text.GoPosition(-1, d + 4);
  text.AddFormatText("$h$me1$cτ$m+02$c=$m+01$me1$cSmax$m+02$c/$m+01$me1$cAw$m+02$n");
  // Shear needs 1000 where bending needs 100000, since only tonf to kgf is converted and no metre
  // to centimetre: 20 tonf × 1000 / 40 ㎠ = 500 kgf/㎠.
  if (bSI)
    text.AddFormatText(
        "$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+02$me1$c0.001$m+02$c/$m+01$me2$c$f6%.6f$m+03$n", m_dSmax,
        Aw * kM2PerCm2);
  else
    text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03$c×$m+02$me1$c1000$m+02$c/$m+01$me1$c$f1%.1f$m+02$n",
                       m_dSmax, Aw);
  text.AddFormatText("$h$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n$n", m_dTau, unit.m_strStress);
}

void CKsarCalcWale::WriteCalcAllowStressWale(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                             LONG d) const
{
  if (!IsChecked() || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bNew = IsNewSteel(*m_pRoot);
  text.GoPosition(-1, d + 3);
  WriteCorrectionNote(text, bNew);
  // BothSteels lists new and old steel and rings the one in use, so the note above and the ring
  // both follow bNew.
  WriteCorrectionTable(text, bNew, ECorrectionRows::BothSteels);
  text.GoPosition(-1, d + 3);
  text.AddFormatText("$h(%d)허용 휨응력(fba)$n", 1);
  text.GoPosition(-1, d + 4);
  CString strRatio, strRange;
  // The span is stored in metres and is brought to millimetres to match B: 3 m over 300 prints
  // "3000 / 300", and m_dLambda beside it is 10.000.
  strRatio.Format("%.0f / %.0f", m_dSpan * kMmPerM, m_in.dB);
  strRange.Format("(%s)", m_strAllowRange);
  text.AddFormatText("$h$me1$cL/B$m+02$c=$m+01$me3%s$m+04$c=$m+01$me1$c$f3%.3f$m+03%s$n", strRatio, m_dLambda,
                     strRange);
  // The allowable's formula and the L/B range it holds for are stored texts, passed as arguments.
  // They belong together: both describe the case behind m_dFba.
  text.AddFormatText("$h$me1$cfba$m+02$c=$m+01$c$f1%.1f$m+01$c×$m+01(%s)$n", m_dC, m_strAllowFormula);
  text.AddFormatText("$h$m+02$c=$m+01$me2$f3%.3f$m+03%s$n$n", m_dFba, unit.m_strStress);
  text.GoPosition(-1, d + 3);
  text.AddFormatText("$h(%d)허용 전단응력(τa)$n", 2);
  text.GoPosition(-1, d + 4);
  // The shear allowable has no L/B term, just the factor times a base value: 0.9 × 100 gives
  // 90.000.
  text.AddFormatText("$h$me1$cτa$m+02$c=$m+01$c$f1%.1f$m+01$c×$m+01$me1$c$f0%.0f$m+02$n", m_dC, m_dTauBase);
  text.AddFormatText("$h$m+02$c=$m+01$me2$f3%.3f$m+03%s$n$n", m_dTaua, unit.m_strStress);
}

void CKsarCalcWale::WriteCalcCheckStressWale(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                             LONG d) const
{
  if (!m_bResult || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  if (!IsChecked())
  {
    WriteReason(text, m_strReason, d);
    return;
  }
  const CCalcUnitTexts unit(*m_pRoot);
  // Sign, verdict and colour of a line all come from one BOOL, so they cannot contradict each
  // other. The allowable is printed on the left, which calls for a judge whose signs read from the
  // allowable to the acting value.
  const CCalcJudge& judge = StressJudge();
  const BOOL bBending = IsBendingOk();
  const BOOL bShear = IsShearOk();
  text.GoPosition(-1, d + 3);
  text.AddFormatText("$h(%d)휨응력$n", 1);
  text.GoPosition(-1, d + 4);
  // The colour mark has to come directly before the verdict in the argument list, because it is
  // markup that acts on the text after it.
  text.AddFormatText("$h$me1$cfba$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$m+01$r%s$m+01$r$cfb$m+01$c=$m+01$me2$c$f3%"
                     ".3f$m+03%s$m+01$r$a%s%s$n",
                     m_dFba, unit.m_strStress, judge.GetSign(bBending), m_dFb, unit.m_strStress,
                     CCalcJudge::GetColour(bBending), judge.GetVerdict(bBending));
  text.GoPosition(-1, d + 3);
  text.AddFormatText("$h(%d)전단응력$n", 2);
  text.GoPosition(-1, d + 4);
  text.AddFormatText("$h$me1$cτa$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$m+01$r%s$m+01$r$cτ$m+01$c=$m+01$me2$c$f3%."
                     "3f$m+03%s$m+01$r$a%s%s$n$n",
                     m_dTaua, unit.m_strStress, judge.GetSign(bShear), m_dTau, unit.m_strStress,
                     CCalcJudge::GetColour(bShear), judge.GetVerdict(bShear));
}
