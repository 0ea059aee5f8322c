// The heaving chapter: the bearing-capacity method with its term lists, then the moment method.
#include "Ground/KsarCalcHeaving.h"

#include "Driver/KsarCalcStd.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Wall/NotCheckableLine.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"

namespace
{
// The members of the term-list layout.
enum class ETermList
{
  Gamma,    // γ = (Σ γi×ti) / H
  Cohesion, // C_avg = (Σ ci×ti) / H
  Phi,      // φavg = (Σ φi×ti) / H, no unit
  Sigma,    // σ = Σ γi×ti
};

CString Number3(double dValue)
{
  // The term-list rows go to AddText as finished strings without arguments, so their numbers are
  // turned into text here, with three decimals.
  CString strValue;
  strValue.Format("%.3f", dValue);
  return strValue;
}

// The value line closing a list: "= value unit".
CString ValueLine(double dValue, const CString& strUnit)
{
  // Closes lists of two terms and of more than three. Lists of one or three terms put the value on
  // a row they lay out themselves.
  return "$h$m+02$c=$m+01$me2$c$f3" + Number3(dValue) + "$m+03" + strUnit + "$n";
}

// An index past the end gives an empty string, so WriteTermList can fetch a full group of three
// before it knows how many terms are left.
CString Term(const CStringArray& arr, INT_PTR i)
{
  return i < arr.GetSize() ? arr[i] : CString();
}

// Three terms a line; the averages close with "/ H" and the value, the sum with its value. The
// terms are numbers written by the check, so the lines are built as mark-up here.
void WriteTermList(CXLFormatText& text, ETermList kind, const CStringArray& arr, double dH, double dValue,
                   const CString& strUnit)
{
  // An empty list writes nothing at all, not even its label or value.
  const INT_PTR n = arr.GetSize();
  if (n == 0)
    return;
  // σ is the plain sum, the three others are the sum divided by H, so they need a bracket and a
  // divisor. With 2 m at 1.8 and 3 m at 1.9 the terms add up to 3.6 + 5.7 = 9.3: σ prints 9.3,
  // while γ over H = 5 prints 1.86.
  const bool bSum = kind == ETermList::Sigma;
  const CString strLabel = kind == ETermList::Gamma      ? "$h$cγ"
                           : kind == ETermList::Cohesion ? "$h$cC_avg"
                           : kind == ETermList::Phi      ? "$h$c$me1φavg"
                                                         : "$h$cσ";
  const CString strH = Number3(dH);
  const CString strDivide = bSum ? CString("$m+01") : "$m+01$c/$m+01$me1$f3" + strH + "$m+02";
  // The terms come from the check with their factor into the project's units already applied.
  // dValue must therefore arrive converted as well, or the printed sum would not match its terms.
  const CString t0 = Term(arr, 0), t1 = Term(arr, 1), t2 = Term(arr, 2);
  // A single term needs no bracket, and its division and value fit on the same row.
  if (n == 1)
  {
    const CString strValueCell = kind == ETermList::Cohesion ? "$me1$f3" : "$me1$c$f3";
    if (bSum)
      text.AddText(strLabel + "$m+02$c=$m+01$me3$c" + t0 + "$m+04$c=$m+01" + strValueCell + Number3(dValue) +
                   "$m+02" + strUnit + "$n");
    else
      text.AddText(strLabel + "$m+02$c=$m+01$me3$c" + t0 + "$m+04$c/$m+01$me1$f3" + strH + "$m+02$c=$m+01" +
                   strValueCell + Number3(dValue) + "$m+02" + strUnit + "$n");
    return;
  }
  // Two terms leave room for the division on the first row, but the value moves to a row of its
  // own.
  if (n == 2)
  {
    if (bSum)
      text.AddText(strLabel + "$m+02$c=$m+01$me3$c" + t0 + "$m+04＋$m+01$me3$c" + t1 + "$m+04$n");
    else
      text.AddText(strLabel + "$m+02$c=$m+01$c($m+01$me3$c" + t0 + "$m+04＋$m+01$me3$c" + t1 + "$m+04$c)" +
                   strDivide + "$n");
    text.AddText(ValueLine(dValue, strUnit));
    return;
  }
  const CString strOpen = bSum ? CString("$m+02$c=$m+01") : CString("$m+02$c=$m+01$c($m+01");
  const CString strThree =
      "$me3$c" + t0 + "$m+04$c＋$m+01$me3$c" + t1 + "$m+04$c＋$m+01$me3$c" + t2 + "$m+04";
  // Three terms fill the row, so the bracket closes at its end and the division by H opens the
  // next row together with the value.
  if (n == 3)
  {
    if (bSum)
    {
      text.AddText(strLabel + strOpen + strThree + "$n");
      text.AddText("$h$c=$m+01$me2$c$f3" + Number3(dValue) + "$m+03" + strUnit + "$n");
    }
    else
    {
      text.AddText(strLabel + strOpen + strThree + "$c)$n");
      text.AddText("$h$m+04$c/$m+01$me1$f3" + strH + "$m+02$c=$m+01$me2$c$f3" + Number3(dValue) + "$m+03" +
                   strUnit + "$n");
    }
    return;
  }
  // From four terms on, the bracket opened here stays open across the rows and is closed by
  // strClose in the loop below.
  text.AddText(strLabel + strOpen + strThree + "$n");
  // Holds the closing bracket with "/ H" for an average and nothing for σ. It belongs on the last
  // row alone.
  const CString strClose = bSum ? CString() : "$c)" + strDivide;
  // Starts at the fourth term, since the first three are already written. Seven terms give a row
  // of three at k = 3, where four are left, and a closing row of one at k = 6.
  for (INT_PTR k = 3; k < n; k += 3)
  {
    const CString a0 = Term(arr, k), a1 = Term(arr, k + 1), a2 = Term(arr, k + 2);
    const INT_PTR nLeft = n - k;
    // More than three terms left means another row follows, so this one must not close the
    // bracket. Exactly three left is the last row, which is why the two cases are kept apart
    // although both print three terms.
    if (nLeft > 3)
      text.AddText("$h$m+04$c＋$m+01$me3$c" + a0 + "$m+04$c＋$m+01$me3$c" + a1 + "$m+04$c＋$m+01$me3$c" + a2 +
                   "$m+04$n");
    else if (nLeft == 3)
      text.AddText("$h$m+06$c＋$m+01$me3$c" + a0 + "$m+04$c＋$m+01$me3$c" + a1 + "$m+04$c＋$m+01$me3$c" + a2 +
                   "$m+04" + strClose + "$n");
    else if (nLeft == 2)
      text.AddText("$h$m+04$c＋$m+01$me3$c" + a0 + "$m+04＋$m+01$me3$c" + a1 + "$m+04" + strClose + "$n");
    else
      text.AddText("$h$m+04$c＋$m+01$me3$c" + a0 + "$m+04" + strClose + "$n");
  }
  text.AddText(ValueLine(dValue, strUnit));
}
} // namespace

void CKsarCalcHeaving::WriteCalcHeaving(CXLFormatText* pText, LONG a, LONG c, LONG d) const
{
  // Without a result not even the heading is written.
  if (!pText || !m_bResult)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nc = static_cast<int>(c);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d 지지력 공식에 의한 안정성 검토$n", na, nc);
  // The order of the three tests decides which reason is printed. A bottom that is not clay needs
  // no check, so that reason wins even when the numbers were refused. The refusal in turn comes
  // before the test for the firm layer.
  if (!m_bClay)
  {
    text.AddFormatText("$h$r-굴착부가 점토질층이 아니므로 히빙검토를 할 필요가 없다.");
    return;
  }
  if (m_bRefused)
  {
    WriteNotCheckableLine(text);
    return;
  }
  if (!m_bFirm)
  {
    text.AddFormatText("$h$r-근입부 이후에 단단한 지반이 없으므로 히빙검토를 할 필요가 없다.");
    return;
  }
  // Past the three tests IsChecked() holds, which both writers rely on: WriteBearing divides by
  // the width without testing it. This is also the one path that uses the two section numbers c
  // and c + 1; the early returns use c alone.
  WriteBearing(text, na, nc, d);
  WriteMoment(text, na, nc + 1, d);
}

// Prints one of two layouts. The deep one has three subsections and returns early; the shallow one
// has four, as Qu and Q each get their own. The results are read from the members and nothing is
// stored. The owner and its m_pDataStd must be set, as both are dereferenced at once.
void CKsarCalcHeaving::WriteBearing(CXLFormatText& text, int na, int nc, LONG d) const
{
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  // Points into a string owned by units, so units has to outlive each use of it.
  const char* szStress = units.m_strPressure.GetString();
  // The members stay in tonf and metres; the converted copies are for printing only. Lengths are
  // printed in metres as they are.
  const double Cu = root.GetValueUnitTon_M2(m_dCu), C = root.GetValueUnitTon_M2(m_dCavg);
  const double gamma = root.GetValueUnitTon_M3(m_dGammaAvg), q = root.GetValueUnitTon_M2(m_dSurcharge);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$n$h%d.%d.%d 히빙검토방법$n", na, nc, 1);
  text.GoPosition(-1, d + 3);
  CString strRatio;
  // Equality counts as deep: H = 10 and B = 10 print a ratio of 1.000 with the sign ≥.
  if (IsDeep())
  {
    strRatio.Format("H / B = %.3f / %.3f = %.3f  ≥  1", m_dH, m_dB, m_dH / m_dB);
    text.AddFormatText("$h%s$n", strRatio.GetString());
    if (m_bLength)
      text.AddFormatText("$h-굴착길이 고려하고, 깊은 굴착이므로 Bjerrum & Eide 방법으로 검토한다.$n");
    else
      text.AddFormatText("$h-굴착길이 비고려하고, 깊은 굴착이므로 Bjerrum & Eide 방법으로 검토한다.$n");
    text.AddFormatText("$hCu$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", Cu, szStress);
    text.AddFormatText("$h$cB$m+02$c=$m+01$me1$c$f3%.3f$m+02$cm$m+01$n", m_dB);
    // Without the length the strip value B/L = 0 is used.
    if (m_bLength)
      text.AddFormatText("$h$cL$m+02$c=$m+01$me1$c$f3%.3f$m+02$cm$m+01$n", m_dLength);
    else
      text.AddFormatText("$h$cL$m+02$c=$m+01$me2$c%s$m+03$n", "비고려(B/L = 0)");
    text.AddFormatText("$h$cd$m+02$c=$m+01$me1$c$f3%.3f$m+02$cm$m+01$n", m_dEmbed);
    WriteTermList(text, ETermList::Gamma, m_arrGamma, m_dH, gamma, units.m_strUnitWeight);
    text.AddFormatText("$h$cq$m+02$c=$m+01$c$me2$f3%.3f$m+03%s$n", q, szStress);

    text.GoPosition(-1, d + 2);
    text.AddFormatText("$n$h%d.%d.%d 지지력계수(Nc)$n", na, nc, 2);
    text.GoPosition(-1, d + 3);
    // The formula is fixed text and the value below comes from m_dNc, so a change to the way Nc is
    // computed has to be repeated here. By this formula B = 10 and L = 20 give 5.14 × 1.1 = 5.654,
    // and B/L = 0 leaves 5.14.
    text.AddFormatText("$h$cNc$m+02$c=$m+01$me3$c%s$m+04$c×$m+01$c$me8%s$m+09$n", "5.14", "( 1＋0.2×B/L )");
    text.AddFormatText("$h$m+02$c=$m+01$c$me2$f3%.3f$m+03$n", m_dNc);

    // The two halves of the quotient are rebuilt from converted values for display. The factor
    // that is printed and judged comes from GetSafetyBearing.
    const double dTop = Cu * m_dNc, dBottom = gamma * m_dH + q;
    const double dSafety = GetSafetyBearing();
    text.GoPosition(-1, d + 2);
    text.AddFormatText("$n$h%d.%d.%d 안전율$n", na, nc, 3);
    text.GoPosition(-1, d + 3);
    text.AddFormatText("$h$cS.F$m+02$c=$m+01$me4$c%s$m+05$n", "cu×Nc / (γ×H＋q)");
    text.AddFormatText("$h$m+02$c=$m+01$c$me2$f3%.3f$m+03$c/$m+01$me1$c$f3%.3f$m+02$n", dTop, dBottom);
    // Sign, colour and verdict are all taken from IsPassBearing, so they cannot contradict one
    // another.
    text.AddFormatText("$h$m+02$c=$m+01$me1$c$f3%.3f$m+02$c%s$m+01$me1$c$f1%.1f$m+03$r$me1$a%s%s$m+02$n",
                       dSafety, IsPassBearing() ? "≥" : "＜", GetRequiredBearing(),
                       CCalcJudge::GetColour(IsPassBearing()), IsPassBearing() ? "∴O.K" : "∴N.G");
    return;
  }

  // From here on H < B, the shallow case, where the choice between the two methods hangs on
  // m_bLength alone.
  strRatio.Format("H / B = %.3f / %.3f = %.3f  <  1", m_dH, m_dB, m_dH / m_dB);
  text.AddFormatText("$h%s$n", strRatio.GetString());
  if (m_bLength)
    text.AddFormatText("$h-굴착길이 고려하고, 얖은 굴착이므로 Tschebotarioff 방법으로 검토한다.$n");
  else
    text.AddFormatText("$h-굴착길이 비고려이고, 얖은 굴착이므로 Terzaghi-Peck 방법으로 검토한다.$n");
  if (m_dB1 < 0.7 * m_dB)
    text.AddFormatText(
        "$h$cD$m+01$c≤$m+01$c0.7$m+01$c×$m+01$cB$m+01$c($m+01$cD$m+01$c=$m+01$me1$c$f3%.3f$m+02$c,$m+"
        "01$cB$m+01$c=$m+01$me1$c$f3%.3f$m+02$c)$m+01$n$n",
        m_dB1, m_dB);
  else
    text.AddFormatText(
        "$h$cD$m+01$c＞$m+01$c0.7$m+01$c×$m+01$cB$m+01$c($m+01$cD$m+01$c=$m+01$me1$c$f3%.3f$m+02$c,$m+"
        "01$cB$m+01$c=$m+01$me1$c$f3%.3f$m+02$c)$m+01$n$n",
        m_dB1, m_dB);
  text.AddFormatText("$hCu$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", Cu, szStress);
  WriteTermList(text, ETermList::Cohesion, m_arrCohesion, m_dH, C, units.m_strPressure);
  WriteTermList(text, ETermList::Gamma, m_arrGamma, m_dH, gamma, units.m_strUnitWeight);
  text.AddFormatText("$h$cq$m+02$c=$m+01$c$me2$f3%.3f$m+03%s$n", q, szStress);

  // Terzaghi-Peck's Qu and Q are per metre of the block's length, Tschebotarioff's pressures.
  const CString& strQUnit = m_bLength ? units.m_strPressure : units.m_strLineLoad;
  // m_dQu and m_dQ change their dimension with the method: a force per metre without the length, a
  // pressure with it. The converter has to follow the same flag as strQUnit, or the number and its
  // unit would disagree.
  const double Qu = m_bLength ? root.GetValueUnitTon_M2(m_dQu) : root.GetValueUnitTon_M(m_dQu);
  const double Q = m_bLength ? root.GetValueUnitTon_M2(m_dQ) : root.GetValueUnitTon_M(m_dQ);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$n$h%d.%d.%d 극한지지력(Qu)$n", na, nc, 2);
  text.GoPosition(-1, d + 3);
  if (m_bLength)
  {
    // The same width m_dB1 is printed as D in the formulas of Qu and as B₁ in those of the load.
    const double L = m_dLength, B1 = m_dB1;
    // The bracket falls as the block gets longer, and the cases meet at their limits. With B1 = 7,
    // L = 7 gives 1 + 0.44 × 7 / 7 = 1.44 by this case and by the next one; L = 10 gives 1 + 0.44
    // × 4 / 10 = 1.176; at L = 14 the bracket is 1, and beyond that only 5.14 × cu remains.
    if (L <= B1)
    {
      text.AddFormatText(
          "$h$cQu$m+02$c=$m+01$c5.14$m+01$c×$m+01$ccu$m+01$c×$m+01$c($m+01$c1$m+01$c＋$m+01$c0.44$m+"
          "01$c×$cD$m+01$c/$m+01$cL$m+01$c)$m+01$n");
      text.AddFormatText(
          "$h$m+02$c=$m+01$c5.14$m+01$c×$m+01$c$me1$f3%.3f$m+02$c×$m+01$c($m+01$c1$m+01$c＋$m+01$c0."
          "44$m+01$c×$me1$c$f3%.3f$m+02$c/$m+01$c$me1$f3%.3f$m+02$n",
          Cu, B1, L);
    }
    else if (L <= 2 * B1)
    {
      text.AddFormatText(
          "$h$cQu$m+02$c=$m+01$c5.14$m+01$c×$m+01$ccu$m+01$c×$m+01$c($m+01$c1$m+01$c＋$m+01$c0.44$m+"
          "01$c×$c($m+01$c2D$m+01$c-$m+01$cL$m+01$c)$m+01$c/$m+01$cL$m+01$c)$m+01$n");
      text.AddFormatText(
          "$h$m+02$c=$m+01$c5.14$m+01$c×$m+01$c$me1$f3%.3f$m+02$c×$m+01$c($m+01$c1$m+01$c＋$m+01$c0."
          "44$m+01$c×$c($m+01$me1$c$f3%.3f$m+02$c-$m+01$me1$f3%.3f$m+02$c)$m+01$c/$m+01$c$me1$f3%."
          "3f$m+02$n",
          Cu, 2 * B1, L, L);
    }
    else
    {
      text.AddFormatText("$h$cQu$m+02$c=$m+01$c5.14$m+01$c×$m+01$ccu$m+01$n");
      text.AddFormatText("$h$m+02$c=$m+01$c5.14$m+01$c×$m+01$c$me1$f3%.3f$m+02$n", Cu);
    }
  }
  else
    text.AddFormatText(
        "$h$cQu$m+02$c=$m+01$c5.7$m+01$c×$m+01$ccu$m+01$c×$m+01$cB₁$m+01$c=$m+01$c5.7$m+01$c×$m+01$c$"
        "me1$f3%.3f$m+02$c×$m+01$c$me2$f3%.3f$m+03$n",
        Cu, m_dB1);
  text.AddFormatText("$h$m+02$c=$m+01$c$me2$f3%.3f$m+03%s$n", Qu, strQUnit.GetString());

  text.GoPosition(-1, d + 2);
  text.AddFormatText("$n$h%d.%d.%d 재하중 강도(Q)$n", na, nc, 3);
  text.GoPosition(-1, d + 3);
  // The formula of the case the load was computed by, with its numbers; the cohesion's factor k of
  // a bounded length on a line of its own.
  CString strFormula, strNumbers, strFactor, strFactorNumbers;
  // H, B1 and L are in metres, while gamma, q and C are already converted, so the printed numbers
  // belong to the project's units.
  const double H = m_dH, B1 = m_dB1, L = m_dLength;
  double k = 0;
  // The texts built here only explain the load: the value printed under them is m_dQ, not a result
  // of evaluating them. The case limits B1 and 2 × B1 are the ones used for Qu above.
  if (!m_bLength)
  {
    strFormula = "B₁ × H × [ (γ ＋ q / H) - C_avg / B₁ ]";
    strNumbers.Format("%.3f × %.3f × [ (%.3f ＋ %.3f / %.3f) - %.3f / %.3f ]", B1, H, gamma, q, H, C, B1);
  }
  else if (L > 2 * B1)
  {
    strFormula = "H × [ (γ ＋ q / H) - C_avg / L ]";
    strNumbers.Format("%.3f × [ (%.3f ＋ %.3f / %.3f) - %.3f / %.3f ]", H, gamma, q, H, C, L);
  }
  else
  {
    // Both forms of k agree at L = B1: for 7 m, 1/14 + 1/7 and 7/49 + 1/14 are each 0.214. For B1
    // = 7 and L = 10 the second form gives 4/70 + 1/14 = 0.129.
    if (L <= B1)
    {
      k = 1.0 / (2.0 * B1) + 1.0 / L;
      strFactor = "1 / (2 × B₁) ＋ 1 / L";
      strFactorNumbers.Format("1 / (2 × %.3f) ＋ 1 / %.3f", B1, L);
    }
    else
    {
      k = (2.0 * B1 - L) / (B1 * L) + 1.0 / (2.0 * B1);
      strFactor = "(2 × B₁ - L) / (B₁ × L) ＋ 1 / (2 × B₁)";
      strFactorNumbers.Format("(2 × %.3f - %.3f) / (%.3f × %.3f) ＋ 1 / (2 × %.3f)", B1, L, B1, L, B1);
    }
    strFormula = "H × [ (γ ＋ q / H) - 2 × C_avg × k ]";
    strNumbers.Format("%.3f × [ (%.3f ＋ %.3f / %.3f) - 2 × %.3f × %.3f ]", H, gamma, q, H, C, k);
  }
  // An empty factor text marks the cases whose formula has no k, so the two lines for k appear
  // only when the length counts and L ≤ 2 × B1.
  if (!strFactor.IsEmpty())
  {
    text.AddFormatText("$h$ck$m+02$c=$m+01%s$n", strFactor);
    text.AddFormatText("$h$m+02$c=$m+01%s = %.3f$n", strFactorNumbers, k);
  }
  text.AddFormatText("$h$cQ$m+02$c=$m+01%s$n", strFormula);
  text.AddFormatText("$h$m+02$c=$m+01%s$n", strNumbers);
  text.AddFormatText("$h$m+02$c=$m+01$me2$f3%.3f$m+03%s$n", Q, strQUnit.GetString());

  // The factor is asked from GetSafetyBearing and not divided again from the converted Qu and Q
  // printed beside it.
  const double dSafety = GetSafetyBearing();
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$n$h%d.%d.%d 안전율$n", na, nc, 4);
  text.GoPosition(-1, d + 3);
  text.AddFormatText(
      "$h$cS.F$m+02$c=$m+01$cQu$m+01$c/$m+01$cQ$m+01$c=$m+01$me2$c$f3%.3f$m+03$c/$m+01$me2$f3%.3f$m+"
      "03$c=$m+01$me2$c$f3%.3f$m+03$n",
      Qu, Q, dSafety);
  text.AddFormatText("$h$m+02$c=$m+01$me1$c$f3%.3f$m+02$c%s$m+01$me1$c$f1%.1f$m+03$r$me1$a%s%s$m+02$n",
                     dSafety, IsPassBearing() ? "≥" : "＜", GetRequiredBearing(),
                     CCalcJudge::GetColour(IsPassBearing()), IsPassBearing() ? "∴O.K" : "∴N.G");
}

// Prints the lists of σ and φavg, then Mr, Md and their ratio. C_avg and γ are used without their
// term lists. WriteCalcHeaving calls it after WriteBearing, with the next section number.
void CKsarCalcHeaving::WriteMoment(CXLFormatText& text, int na, int nc, LONG d) const
{
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$n$h%d.%d 말뚝강성 및 근입깊이 고려에 의한 안정성 검토$n", na, nc);
  text.GoPosition(-1, d + 3);
  // The heading is already out, so a skipped method keeps its section number and gives its reason.
  // As the caller has ensured IsChecked(), the reason is that the toe does not lie below the
  // bottom.
  if (!HasMomentMethod())
  {
    text.AddFormatText("$h-근입부가 굴착저면 아래에 없어 검토를 생략한다.$n");
    return;
  }
  const double sigma = root.GetValueUnitTon_M2(m_dSigma), Cu = root.GetValueUnitTon_M2(m_dCu);
  const double C = root.GetValueUnitTon_M2(m_dCavg), gamma = root.GetValueUnitTon_M3(m_dGammaAvg);
  const double q = root.GetValueUnitTon_M2(m_dSurcharge);
  const double Su = root.GetValueUnitTon_M2(m_dSu), Savg = root.GetValueUnitTon_M2(m_dSavg);
  const double Mr = root.GetValueUnitTonM(m_dMr), Md = root.GetValueUnitTonM(m_dMd);
  const char* szStress = units.m_strPressure.GetString();
  const char* szMoment = units.m_strMoment.GetString();
  WriteTermList(text, ETermList::Sigma, m_arrSigma, m_dH, sigma, units.m_strPressure);
  // φavg stays in degrees in every unit system, so it is passed unconverted and with an empty
  // unit.
  WriteTermList(text, ETermList::Phi, m_arrPhi, m_dH, m_dPhiAvg, CString());

  CString strTan, strD2;
  // The square is printed as a sign after d, not multiplied out: d = 3 shows as "3.000²". The text
  // serves both Mr and Md.
  strD2.Format("%.3f²", m_dEmbed);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$n$h%d.%d.%d 저항모멘트 Mr$n", na, nc, 1);
  text.GoPosition(-1, d + 3);
  // Su and Savg share σ but differ in their soil values: Su takes m_dCu and m_dPhi, Savg the
  // averages over the depth H. With Cu = 2, σ = 9.3 and φ = 30° Su is 2 + 9.3 × 0.577 = 7.369.
  text.AddFormatText("$h$cSu$m+02$c=$m+01$cCu$m+01$c＋$m+01$cσ$m+01$c×$m+01tan(φ)$m+02$n");
  strTan.Format("tan(%.3f)", m_dPhi);
  text.AddFormatText(
      "$h$m+02$c=$m+01$me1$c$f3%.3f$m+02$c＋$m+01$me2$c$f3%.3f$m+03$c×$m+01$me2$c%s$m+03$c=$m+01$"
      "me2$c$f3%.3f$m+03%s$n",
      Cu, sigma, strTan.GetString(), Su, szStress);
  text.AddFormatText("$h$cSavg$m+02$c=$m+01$c$me1C_avg$m+02$c＋$m+01$cσ$m+01$c×$m+01tan(φavg)$m+03$n");
  strTan.Format("tan(%.3f)", m_dPhiAvg);
  text.AddFormatText(
      "$h$m+02$c=$m+01$me1$c$f3%.3f$m+02$c＋$m+01$me2$c$f3%.3f$m+03$c×$m+01$me2$c%s$m+03$c=$m+01$"
      "me2$c$f3%.3f$m+03%s$n",
      C, sigma, strTan.GetString(), Savg, szStress);
  // For Su = 2, d = 3, H = 10 and Savg = 3 the formula gives π × 2 × 9 + 10 × 3 × 3 = 146.549.
  text.AddFormatText(
      "$h$cMr$m+02$c=$m+01$cπ$m+01$c×$m+01$cSu$m+01$c×$m+01$cd²$m+01$c＋$m+01$cH$m+01$c×$m+01$c$me1Savg$"
      "m+02$c×$m+01$cd$m+01$n");
  text.AddFormatText(
      "$h$m+02$c=$m+01$cπ$m+01$c×$m+01$me1$c$f3%.3f$m+02$c×$m+01$c$me1%s$m+02$c＋$m+01$c$me1$f3%.3f$m+"
      "02$c×$m+01$c$me1$f3%.3f$m+02$c×$m+01$c$me1$f3%.3f$m+02$n",
      Su, strD2.GetString(), m_dH, Savg, m_dEmbed);
  text.AddFormatText("$h$m+02$c=$m+01$c$me2$f3%.3f$m+03%s$n", Mr, szMoment);

  text.GoPosition(-1, d + 2);
  text.AddFormatText("$n$h%d.%d.%d 회전모멘트 Md$n", na, nc, 2);
  text.GoPosition(-1, d + 3);
  // Continuing that example with γ = 1.8 and q = 1, Md is (18 + 1) × 9 / 2 = 85.5, which makes the
  // safety factor 146.549 / 85.5 = 1.714.
  text.AddFormatText(
      "$h$cMd$m+02$c=$m+01$c($m+01$cγ$m+01$c×$m+01$cH$m+01$c＋$m+01$cq$m+01$c)$m+01$c×$m+01$cd²$m+"
      "01$c/$m+01$c2$m+01$n");
  text.AddFormatText(
      "$h$m+02$c=$m+01$c($m+01$c$me1$f3%.3f$m+02$c×$m+01$c$me1$f3%.3f$m+02$c＋$m+01$c$me1$f3%.3f$m+02$"
      "c)$m+01$c×$m+01$c$me1%s$m+02$c/$m+01$c2$m+01$n",
      gamma, m_dH, q, strD2.GetString());
  text.AddFormatText("$h$m+02$c=$m+01$c$me2$f3%.3f$m+03%s$n", Md, szMoment);

  // A zero Md prints a factor of 0 instead of being divided by. This local value is for display;
  // the verdict below comes from IsPassMoment, which works from the members.
  const double dSafety = Md != 0 ? Mr / Md : 0.0;
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$n$n$h%d.%d.%d 안전율$n", na, nc, 3);
  text.GoPosition(-1, d + 3);
  text.AddFormatText(
      "$h$cS.F$m+02$c=$m+01$cMr$m+01$c/$m+01$cMd$m+01$c=$m+01$me2$c$f3%.3f$m+03$c/$m+01$me2$f3%.3f$m+"
      "03$c=$m+01$me2$c$f3%.3f$m+03$n",
      Mr, Md, dSafety);
  text.AddFormatText("$h$cS.F$m+02$c=$m+01$me1$c$f3%.3f$m+02$c%s$m+01$me1$c$f1%.1f$m+03$r$me1$a%s%s$m+02$n",
                     dSafety, IsPassMoment() ? "≥" : "＜", GetRequiredMoment(),
                     CCalcJudge::GetColour(IsPassMoment()), IsPassMoment() ? "∴O.K" : "∴N.G");
}
