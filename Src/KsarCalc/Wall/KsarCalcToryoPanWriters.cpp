// The six chapters of the timber lagging check.
#include "Wall/KsarCalcToryoPan.h"

#include "Driver/KsarCalcStd.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/NoResultLine.h"
#include "Wall/NotCheckableLine.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

namespace
{
// Writes a stored lagging check into a calculation sheet as numbered sections: the allowable
// stresses, the span, the load with its moment and shear, the required thickness, the stresses,
// and a table of rows. Apart from unit conversions nothing is calculated here: values and verdicts
// come from members that must be filled before a writer runs, and m_bResult and m_bRefused tell
// whether they can be printed. The writers change none of these members and only append to the
// text. m_bSI picks the factors shown in the formulas, so it has to match the units in which the
// members were stored.
const char* DesignStandardText(LONG nStandard)
{
  switch (nStandard)
  {
  case 0:
    return "도로교 설계기준";
  case 1:
    return "지하철 설계기준(2005)";
  case 2:
    return "철도교 설계기준(일반)";
  case 3:
    return "철도교 설계기준(철도하중 직접지지)";
  default:
    return "";
  }
}

// An unlisted kind gives an empty text, so the heading row is still written, with nothing after
// its colon. The kind selects a label only; the stresses printed under it come from the members.
const char* TimberKindText(LONG nKind)
{
  switch (nKind)
  {
  case 0:
    return "소나무,해송,낙엽송 등";
  case 1:
    return "삼나무,가문비나무 등";
  case 2:
    return "참나무";
  case 3:
    return "밤나무,느티나무 등";
  case 4:
    return "사용자 직접입력";
  default:
    return "";
  }
}

// One verdict cell of a table row, in its colour.
void WriteRowVerdict(CXLFormatText& text, BOOL bPass)
{
  // The first %s takes the colour directly behind $a and the second takes the verdict, so the two
  // arguments cannot change places.
  text.AddFormatText("$me1$c$a%s%s$m+02", CCalcJudge::GetColour(bPass), bPass ? "O.K" : "N.G");
}
} // namespace

// TRUE means that the line replacing the numbers has been written and the caller must stop; FALSE
// leaves the text as it was. The missing result is tested first, so it wins when m_bRefused is set
// as well.
BOOL CKsarCalcToryoPan::WriteNoCheck(CXLFormatText& text) const
{
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return TRUE;
  }
  if (m_bRefused)
  {
    WriteNotCheckableLine(text);
    return TRUE;
  }
  return FALSE;
}

// Tests m_bResult alone instead of calling WriteNoCheck, so a refused check still shows its
// allowable stresses.
void CKsarCalcToryoPan::WriteCalcAllowStress(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return;
  }
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CCalcUnitTexts units(root);
  // A variadic call does not turn a LONG into the int that %d reads, so the section numbers are
  // cast first.
  const int na = static_cast<int>(a), nb = static_cast<int>(b), nc = static_cast<int>(c);
  text.AddFormatText("$h$r-%s :%s$n", DesignStandardText(root.m_nDesignStandard),
                     TimberKindText(root.m_nTimberKind));
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 허용휨응력(fca)      : $m+07$me2$f3%.3f$m+03 %s$n", na, nb, nc, m_dAllowBend,
                     units.m_strStress.GetString());
  text.AddFormatText("$h%d.%d.%d 허용전단응력(fva)    : $m+07$me2$f3%.3f$m+03 %s$n", na, nb, nc + 1,
                     m_dAllowShear, units.m_strStress.GetString());
  text.AddFormatText("$h$n");
}

// The numbered title is written before the result test, so the section keeps its title even when
// the no-result line is all that follows. A refused check still prints its span.
void CKsarCalcToryoPan::WriteCalcDesignL(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 설계지간(ℓ)$n", static_cast<int>(a), static_cast<int>(b),
                     static_cast<int>(c));
  text.GoPosition(-1, d + 2);
  if (!m_bResult)
  {
    WriteNoResultLine(text);
    return;
  }
  // The flange width is held in mm and shown in m. A spacing of 1.8 m and a flange of 300 mm read
  // 1.8 - (3/4) × 0.3, which belongs to a span of 1.575 m on the next row.
  text.AddFormatText("$h$me2%s $m+03=$m+01$me1$f3%.3f$m+02- (3/4)$m+02×$m+01$me1$f3%.3f$m+02$n", "L-(3/4)×b",
                     m_dCtc, m_dFlangeB * kMPerMm);
  text.AddFormatText("$h$m+03=$m+01$me1$f3%.3f$m+02 m$n$n", m_dSpan);
}

// One call uses three section numbers, c to c + 2, for the load, the moment and the shear.
void CKsarCalcToryoPan::WriteCalcLoad(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nb = static_cast<int>(b), nc = static_cast<int>(c);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 최대하중(W)$n", na, nb, nc);
  text.GoPosition(-1, d + 2);
  // Stopping here leaves the load title with the reason under it; the titles of the moment and the
  // shear are not written.
  if (WriteNoCheck(text))
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  text.AddFormatText("$h$cW$m+02=$m+01$me1$f3%.3f$m+02%s$n$n", m_dLoad, units.m_strPressure.GetString());
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 최대모멘트(Mmax)$n", na, nb, nc + 1);
  text.GoPosition(-1, d + 2);
  // The stored moment is printed beside its factors and is not worked out again. For W = 20 and ℓ
  // = 1.5 the matching value is 20 × 1.5² / 8 = 5.625, and the shear below is 20 × 1.5 / 2 = 15.
  text.AddFormatText("$h$cMmax$m+02=$m+01$me2%s$m+03=$m+01($m+01$me1$f3%.3f$m+02×$m+01$me1$f3%.3f²$m+02)/"
                     "$m+01$c8$m+01=$m+01$me1$f3%.3f$m+02%s$n$n",
                     "Wℓ²/8", m_dLoad, m_dSpan, m_dMmax, units.m_strMoment.GetString());
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 최대전단력(Smax)$n", na, nb, nc + 2);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h$cSmax$m+02=$m+01$me2%s$m+03=$m+01($m+01$me1$f3%.3f$m+02×$m+01$me1$f3%.3f$m+02)/"
                     "$m+01$c2$m+01=$m+01$me1$f3%.3f$m+02%s$n$n",
                     "Wℓ / 2", m_dLoad, m_dSpan, m_dSmax, units.m_strForce.GetString());
}

// The test stands before the first title here, so without usable numbers the chapter consists of
// the reason line alone.
void CKsarCalcToryoPan::WriteCalcThick(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nb = static_cast<int>(b), nc = static_cast<int>(c);
  text.GoPosition(-1, d + 1);
  if (WriteNoCheck(text))
    return;
  text.AddFormatText("$h%d.%d.%d 토류판 필요두께 $m+06=$m+01%s$n", na, nb, nc, "√((6×Mmax)/(fca×b))");
  // The factor brings the root to cm for a strip 1 m wide. In SI, 6 kN·m and 10 N/mm² give √(6 × 6
  // × 10 / 10) = 6 cm; in gravitational units, 0.6 tf·m and 100 kgf/cm² give √(6 × 0.6 × 1000 /
  // 100) = 6 cm.
  if (m_bSI)
    text.AddFormatText(
        "$h$m+06=$m+01√($m+01($m+01$c6×$m+01$me1$f3%.3f$m+02$c×$m+01$c10)$m+01 $c/$m+01$me1$f3%"
        ".3f$m+02$c)$m+01$n",
        m_dMmax, m_dAllowBend);
  else
    text.AddFormatText("$h$m+06=$m+01√($m+01($m+01$c6×$m+01$me1$f3%.3f$m+02×$m+01$me1$c1000)$m+02$m+01 $c/$m+"
                       "01$me2$f3%.3f$m+03)$m+01$n",
                       m_dMmax, m_dAllowBend);
  text.AddFormatText("$h$m+06$c=$m+01$me1$f3%.3f$m+02 cm$n", m_dThickReq);
  // The sign, the colour and the verdict all come from IsPassThick(), so they cannot contradict
  // each other.
  text.AddFormatText("$h%d.%d.%d 토류판 사용두께 $m+06=$m+01$me1$f3%.3f$m+02 "
                     "cm$m+01$r%s$m+01$r$me1$f3%.3f$m+02 cm$m+01$r$a%s%s$n$n",
                     na, nb, nc + 1, m_dThickUsed, IsPassThick() ? "≥" : "＜", m_dThickReq,
                     CCalcJudge::GetColour(IsPassThick()), IsPassThick() ? "∴O.K" : "∴N.G");
}

// The section modulus comes first because the bending stress divides by it; the shear stress uses
// the thickness directly. Each stress is followed by its comparison with the allowable value.
void CKsarCalcToryoPan::WriteCalcStress(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  const int na = static_cast<int>(a), nb = static_cast<int>(b), nc = static_cast<int>(c);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 단면계수(Z)$n", na, nb, nc);
  text.GoPosition(-1, d + 2);
  if (WriteNoCheck(text))
    return;
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  const char* szStress = units.m_strStress.GetString();
  // m_dZ is in m³ for SI and in cm³ otherwise, for a strip 1 m wide. A board of 8 cm gives 0.08² /
  // 6 = 0.001067 m³ or 100 × 8² / 6 = 1066.67 cm³, which is why the SI text needs six decimals.
  if (m_bSI)
    text.AddFormatText(
        "$h$cZ$m+01=$m+01$me2%s$m+03=$m+01$c($m+01$c1$m+01×$m+01$me1$f3%.3f²$m+02)$m+01$c/$m+01$"
        "c6$m+01=$m+01$me2$f6%.6f$m+03㎥$n$n",
        "b×h²/ 6", m_dThickUsed * kMPerCm, m_dZ);
  else
    text.AddFormatText(
        "$h$cZ$m+01=$m+01$me2%s$m+03=$m+01$c($m+01$c100$m+01×$m+01$me1$f1%.1f²$m+02)$m+01$c/$m+"
        "01$c6$m+01=$m+01$me2$f2%.2f$m+03㎤$n$n",
        "b×h²/ 6", m_dThickUsed, m_dZ);

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 설계휨응력(fc)$n", na, nb, nc + 1);
  text.GoPosition(-1, d + 2);
  // The factor leads to N/mm² or kgf/cm². With the 8 cm board, 6 kN·m gives 6 × 0.001 / 0.00106667
  // = 5.625, and 0.6 tf·m gives 0.6 × 100000 / 1066.67 = 56.25.
  if (m_bSI)
    text.AddFormatText(
        "$h$cfc$m+01=$m+01$me2%s$m+03=$m+01$me2$f3%.3f$m+03$c×$m+01$me1$c0.001$m+02/$m+01$me2$f6%"
        ".6f$m+03=$m+01$me2$f3%.3f$m+03%s$n",
        "Mmax / Z", m_dMmax, m_dZ, m_dBendStress, szStress);
  else
    text.AddFormatText(
        "$h$cfc$m+01=$m+01$me2%s$m+03=$m+01$me2$f3%.3f$m+03$c×$m+01$me2$c100000$m+03/$m+01$me2$f1%"
        ".1f$m+03=$m+01$me2$f3%.3f$m+03%s$n",
        "Mmax / Z", m_dMmax, m_dZ, m_dBendStress, szStress);
  text.AddFormatText(
      "$h$r$c fca $m+01=$m+01$me2$f3%.3f$m+03%s$m+01$r%s$r$me2$f3%.3f$m+03%s$m+01$r$r$r$a%s%s$n$n",
      m_dAllowBend, szStress, IsPassBend() ? "≥" : "＜", m_dBendStress, szStress,
      CCalcJudge::GetColour(IsPassBend()), IsPassBend() ? "∴O.K" : "∴N.G");

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 설계전단응력(v)$n", na, nb, nc + 2);
  text.GoPosition(-1, d + 2);
  // The SI text leaves out the width because it is 1 m: 15 kN on 8 cm gives 1.5 × 15 × 0.001 /
  // 0.08 = 0.281. The other text shows it as 100 cm: 1.5 tf gives 1.5 × 1.5 × 1000 / (100 × 8) =
  // 2.813.
  if (m_bSI)
  {
    text.AddFormatText("$h$cvc$m+01=$m+01");
    text.AddFormatText("$me3%s$m+04=$m+01$c1.5$m+01$c×$m+01$me1$f1%.1f$m+02$c×$m+01$me1$c0.001$m+02/$m+01 "
                       "$me1$f3%.3f$m+02=$m+01$"
                       "me2$f3%.3f$m+03%s$n",
                       "1.5 × Smax / (b×h)", m_dSmax, m_dThickUsed * kMPerCm, m_dShearStress, szStress);
  }
  else
    text.AddFormatText("$h$cvc$m+01=$m+01$me3%s$m+04=$m+01$c1.5$m+01$c×$m+01$me1$f1%.1f$m+02$c×$m+01$me1$"
                       "c1000$m+02/ ($m+01$c100$"
                       "m+01$c×$m+01$me1$f1%.1f$m+01)$m+01=$m+01$me2$f3%.3f$m+03%s$n",
                       "1.5 × Smax / (b×h)", m_dSmax, m_dThickUsed, m_dShearStress, szStress);
  text.AddFormatText(
      "$h$r$cvca$m+01=$m+01$me2$f3%.3f$m+03%s$m+01$r%s$r$me2$f3%.3f$m+03%s$m+01$r$r$r$a%s%s$n$n",
      m_dAllowShear, szStress, IsPassShear() ? "≥" : "＜", m_dShearStress, szStress,
      CCalcJudge::GetColour(IsPassShear()), IsPassShear() ? "∴O.K" : "∴N.G");
}

// With no result or no rows nothing at all is written, not even a reason line. The section numbers
// are unused because the table has no numbered title.
void CKsarCalcToryoPan::WriteCalcTable(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  if (!pText || !m_bResult || GetRowCount() == 0)
    return;
  CXLFormatText& text = *pText;
  if (m_bRefused)
  {
    WriteNotCheckableLine(text);
    return;
  }
  const CCalcUnitTexts units(*m_pCalcStd->m_pDataStd);
  text.GoPosition(-1, d - 2);
  text.AddTable(static_cast<LONG>(GetRowCount()) + 2, 25, 2, 3);
  // The pressure column takes the pressure unit: the stage values are pressures.
  CString strPressure, strMoment, strShear, strBend, strShearStress;
  strPressure.Format("작용토압\n(%s)", units.m_strPressure.GetString());
  strMoment.Format("Mmax\n(%s)", units.m_strMoment.GetString());
  strShear.Format("Smax\n(%s)", units.m_strForce.GetString());
  strBend.Format("휨응력\n(%s)", units.m_strStress.GetString());
  strShearStress.Format("전단\n응력\n(%s)", units.m_strStress.GetString());
  // The order of the heads must follow the order of the values in the row formats below, with the
  // three verdicts last.
  const struct
  {
    CString strText;
    bool bWide;
  } heads[] = {{"굴착깊이\n(m)", true},
               {strPressure, true},
               {"계산\n두께\n(cm)", false},
               {"사용\n두께\n(cm)", false},
               {strMoment, true},
               {strShear, true},
               {strBend, false},
               {strShearStress, false},
               {"두께\n검토", false},
               {"휨응력\n검토", false},
               {"전단\n응력\n검토", false}};
  for (const auto& head : heads)
  {
    // A wide head advances by 3 and a narrow one by 2. The row formats and WriteRowVerdict repeat
    // these same steps, so a change of width has to be made in both places.
    if (head.bWide)
    {
      text.AddMergeFormatText(2, 2, "$c%s", head.strText.GetString());
      text.AddFormatText("$m+03");
    }
    else
    {
      text.AddMergeFormatText(2, 1, "$c%s", head.strText.GetString());
      text.AddFormatText("$m+02");
    }
  }
  text.AddFormatText("$n$n$n$h");
  // One index reads every array, so each must hold at least GetRowCount() entries.
  for (INT_PTR i = 0; i < GetRowCount(); ++i)
  {
    // Stresses in kgf/cm² take one decimal, as the chapter's other kgf/cm² stresses: three would not
    // fit their column.
    if (m_bSI)
      text.AddFormatText(
          "$h$c$me2$f3%.3f$m+03$me2$c$f3%.3f$m+03$me1$c$f3%.3f$m+02$me1$c$f3%.3f$m+02$me2$c$f3%.3f$m+03$"
          "me2$c$f3%.3f$m+03$me1$c$f3%.3f$m+02$me1$c$f3%.3f$m+02",
          GetRowDepth(i), m_arrLoad[i], m_arrThickReq[i], m_arrThickUsed[i], m_arrMmax[i], m_arrSmax[i],
          m_arrBendStress[i], m_arrShearStress[i]);
    else
      text.AddFormatText(
          "$h$c$me2$f3%.3f$m+03$me2$c$f3%.3f$m+03$me1$c$f3%.3f$m+02$me1$c$f3%.3f$m+02$me2$c$f3%.3f$m+03$"
          "me2$c$f3%.3f$m+03$me1$c$f1%.1f$m+02$me1$c$f1%.1f$m+02",
          GetRowDepth(i), m_arrLoad[i], m_arrThickReq[i], m_arrThickUsed[i], m_arrMmax[i], m_arrSmax[i],
          m_arrBendStress[i], m_arrShearStress[i]);
    WriteRowVerdict(text, IsPassThick(i));
    WriteRowVerdict(text, IsPassBend(i));
    WriteRowVerdict(text, IsPassShear(i));
    text.AddFormatText("$n");
  }
}
