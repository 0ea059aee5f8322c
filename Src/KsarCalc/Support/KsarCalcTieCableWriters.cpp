// The tie-cable chapter: the table of the levels, the allowable tension with its check, the losses
// by draw-in and by relaxation, and the jacking force with the elongation.
#include "Support/KsarCalcTieCable.h"

#include "Support/LevelTable.h"
#include "Support/StrandTension.h"
#include "Allow/ActingStress.h"
#include "Text/CalcJudge.h"
#include "Text/NotJudged.h"
#include "Text/CalcUnitTexts.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Units/CentimetreUnits.h"

#include <algorithm>

namespace
{
// Both values are held in kgf/cm² and go through GetValueUnitKg_Cm2 before they are printed; a use
// that skips the conversion would show a kgf/cm² figure in an SI project.
constexpr double kFpu = 19000.0; // kgf/cm²
constexpr double kFpy = 16000.0;

// Merges the title over nWidth columns, then steps on by the same number: width 3 gives the merge
// (1, 2) and the step $m+03. The widths of one header row therefore have to add up to the column
// count given to AddTable.
void WriteHeaderCell(CXLFormatText& text, const CString& strTitle, int nWidth)
{
  text.AddMergeFormatText(1, nWidth - 1, "$c%s", strTitle);
  text.AddFormatText("$m+%02d", nWidth);
}
} // namespace

// Prints stored results and computes nothing. The unit texts come from the project, so without one
// the table is left out whole.
void CKsarCalcTieCable::WriteCalcJewonTie(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const LONG n = GetLevelSize();
  text.GoPosition(-1, d + 1);
  // One heading row plus one row per level; the 18 columns are the sum of the header widths 2 + 3
  // + 3 + 3 + 3 + 4.
  text.AddTable(n + 1, 18, 2, 2);
  CString strForce;
  strForce.Format("%s\n(%s/ea)", "설계축력", unit.m_strForce);
  WriteHeaderCell(text, "NO.", 2);
  WriteHeaderCell(text, "설치심도\n(m)", 3);
  WriteHeaderCell(text, "설치간격\n(m)", 3);
  WriteHeaderCell(text, "자유장\n(m)", 3);
  WriteHeaderCell(text, strForce, 3);
  WriteHeaderCell(text, "TIE CABLE\nTYPE", 4);
  text.AddFormatText("$n$n$h");
  // The $m steps of a row repeat the header widths, so a column changed in one place has to change
  // in the other. An unchecked level keeps its row too, which keeps the row number equal to the
  // level number.
  for (LONG i = 0; i < n; ++i)
    text.AddFormatText("$h$me1$c%d$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me3$c%s$m+04$n",
                       static_cast<int>(i + 1), m_arrDepth[i], m_arrCtc[i], m_arrFreeLength[i], m_arrForce[i],
                       MarkupLiteral(m_arrType[i]));
  // The zeros in the row of an unchecked level explain nothing by themselves, so its reason
  // follows below the table under the same number.
  for (LONG i = 0; i < n; ++i)
    if (!IsChecked(i))
      text.AddFormatText("$h%d : %s - %s$n", static_cast<int>(i + 1), kNotJudged, m_arrReason[i]);
  text.AddText("$n");
}

// Shows the allowable tension of one level, the one at m_nMaxIndex, and judges m_dTmax against it.
// The printed factors come from GetStrandFactors, while the figures after the equals signs are the
// stored m_dPa1, m_dPa2 and m_dPa, so a change of rule has to reach both the calculation and this
// text.
void CKsarCalcTieCable::WriteCalcAllowTie(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 최대 설계 축력$n", static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
  // The heading is already written, so the section keeps its number even when nothing can be
  // judged. A negative index must not pass this point, because it would be used on m_arrArea and
  // m_arrRodName.
  if (!m_pRoot || m_nMaxIndex < 0)
  {
    text.GoPosition(-1, d + 2);
    WriteNotJudgedLine(text, "검토할 수 있는 타이케이블이 없어 허용인장력을 검토하지 않았습니다.");
    return;
  }
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  const LONG nCondition = m_pRoot->m_nStrandStressCase;
  const double A = m_arrArea[m_nMaxIndex];
  text.GoPosition(-1, d + 2);
  CString strWhere;
  strWhere.Format("%d단 TIECABLE - %s", static_cast<int>(m_nMaxIndex + 1), m_arrRodName[m_nMaxIndex]);
  text.AddFormatText("$h(%d) 위치             :$m+06 %s$n", 1, MarkupLiteral(strWhere));
  text.AddFormatText("$h(%d) 설계 축력        :$m+06$me2$c$f3%.3f$m+03%s/ea$n", 2, m_dTmax, unit.m_strForce);
  // Square metres need more decimals than square centimetres: 5.5484 cm² is 0.00055484 m², which
  // prints as 0.0005548 here and would shrink to 0.0006 with the four decimals of the other
  // branch.
  if (bSI)
    text.AddFormatText("$h(%d) 단면적(A,㎡/ea)  :$m+06$me5$c$f7%.7f$m+06$n", 3, A);
  else
    text.AddFormatText("$h(%d) 단면적(A,㎠/ea)  :$m+06$me5$c$f4%.4f$m+06$n", 3, A);
  text.AddFormatText("$h(%d) 허용인장력$n", 4);

  text.GoPosition(-1, d + 2);
  text.AddTable(4, 21, 1, 2);
  WriteHeaderCell(text, "종 류", 5);
  WriteHeaderCell(text, "사용기간", 3);
  WriteHeaderCell(text, "인장재 극한하중\n(Pu)에 대하여", 5);
  WriteHeaderCell(text, "인장재 항복하중\n(Py)에 대하여", 5);
  WriteHeaderCell(text, "비 고", 3);
  text.AddFormatText("$n$n$h");
  // The row of the condition in force gets the extra $a$#03 codes and the word 적용: 0 marks the
  // temporary row, 1 the permanent row for normal times, 2 the one for earthquakes. The factors in
  // these rows are fixed text and have to agree with those GetStrandFactors gives.
  if (nCondition == 0)
    text.AddFormatText("$h$me4$c가 설$m+05$me2$c2년미만$m+03$me4$a$#03$c0.65Pu$m+05$me4$a$#03$c0.80Py$m+05$me2$c적용$m+03$n");
  else
    text.AddFormatText("$h$me4가 설$m+05$me2$c2년미만$m+03$me4$c0.65Pu$m+05$me4$c0.80Py$m+05$me2$m+03$n");
  // "영 구" spans the kind column of both permanent rows; the rows leave that column to it.
  text.GoPosition(-1, d + 2);
  text.AddMergeFormatText(1, 2, "$c%s", "영 구");
  // $m+03 passes over the merged cell and $m+02 covers the rest of the 5-column kind cell, so the
  // row still fills the 21 columns of the table.
  if (nCondition == 1)
    text.AddFormatText("$h$m+03$me1$c상시$m+02$me2$c2년이상$m+03$me4$a$#03$c0.60Pu$m+05$me4$a$#03$c0.75Py$m+05$me2$c적용$m+03$n");
  else
    text.AddFormatText("$h$m+03$me1$c상시$m+02$me2$c2년이상$m+03$me4$c0.60Pu$m+05$me4$c0.75Py$m+05$me2$m+03$n");
  if (nCondition == 2)
    text.AddFormatText("$h$m+03$me1$c지진시$m+02$me2$c2년이상$m+03$me4$a$#03$c0.75Pu$m+05$me4$a$#03$c0.90Py$m+05$me2$c적용$m+03$n");
  else
    text.AddFormatText("$h$m+03$me1$c지진시$m+02$me2$c2년이상$m+03$me4$c0.75Pu$m+05$me4$c0.90Py$m+05$me2$m+03$n");

  text.GoPosition(-1, d + 3);
  text.AddFormatText("$h-허용인장력(Pa)는 다음중 작은 값 적용$n");
  text.GoPosition(-1, d + 2);
  double dU = 0, dY = 0;
  GetStrandFactors(nCondition, dU, dY);
  const double fpu = m_pRoot->GetValueUnitKg_Cm2(kFpu), fpy = m_pRoot->GetValueUnitKg_Cm2(kFpy);
  // The constant in the printed product follows the units: a stress of 1 MPa on 1 m² is 1000 kN,
  // while kgf/cm² times cm² gives kgf and needs 1/1000 to become tonf.
  if (bSI)
  {
    text.AddFormatText("$h$me1$cPa1$m+02$c=$m+01$me1$f2%.2f$m+02$c×$m+01$me1$f0%.0f$m+02$c×$m+01$me2$f8%.8f$"
                       "m+03$c×$m+01$me1$c1000$m+02$c=$m+01$me2$f3%.3f$m+03%s/ea$m+02$n",
                       dU, fpu, A, m_dPa1, unit.m_strForce);
    text.AddFormatText("$h$me1$cPa2$m+02$c=$m+01$me1$f2%.2f$m+02$c×$m+01$me1$f0%.0f$m+02$c×$m+01$me2$f8%.8f$"
                       "m+03$c×$m+01$me1$c1000$m+02$c=$m+01$me2$f3%.3f$m+03%s/ea$m+02$n",
                       dY, fpy, A, m_dPa2, unit.m_strForce);
  }
  else
  {
    // With the factors 0.65 and 0.80 and an area of 5.548 cm², Pa1 is 0.65 × 19000 × 5.548 / 1000
    // = 68.518 and Pa2 is 0.80 × 16000 × 5.548 / 1000 = 71.014, so the smaller, 68.518, becomes
    // Pa.
    text.AddFormatText("$h$me1$cPa1$m+02$c=$m+01$me1$f2%.2f$m+02$c×$m+01$me1$f0%.0f$m+02$c×$m+01$me1$f3%.3f$"
                       "m+02$c×$m+01$me1$c1/1000$m+02$c=$m+01$me2$f3%.3f$m+03%s/ea$m+02$n",
                       dU, fpu, A, m_dPa1, unit.m_strForce);
    text.AddFormatText("$h$me1$cPa2$m+02$c=$m+01$me1$f2%.2f$m+02$c×$m+01$me1$f0%.0f$m+02$c×$m+01$me1$f3%.3f$"
                       "m+02$c×$m+01$me1$c1/1000$m+02$c=$m+01$me2$f3%.3f$m+03%s/ea$m+02$n",
                       dY, fpy, A, m_dPa2, unit.m_strForce);
  }
  CString strMin;
  strMin.Format("Min(%.3f,%.3f)", m_dPa1, m_dPa2);
  text.AddFormatText("$h$c∴$m+01$me3허용인장력(Pa)$m+04$c=$m+01$me5%s$m+06$c=$m+01$me2$f3%.3f$m+03%s/ea$n$n",
                     strMin, m_dPa, unit.m_strForce);
  text.GoPosition(-1, d + 1);
  // Without an allowable tension there is nothing to judge the design force against.
  if (!m_strReason.IsEmpty())
  {
    WriteNotJudgedLine(text, m_strReason);
    text.AddText("$n");
    return;
  }
  const CCalcJudge& judge = TensionJudge();
  const BOOL bPass = IsTieOk();
  CString strActing, strAllow, strPa;
  strActing.Format("설계축력 %.3f %s/ea", m_dTmax, unit.m_strForce);
  // The limit shown is already reduced: a Pa of 68.518 leaves 65.092, so a design force of 66
  // fails although it is below Pa. The text in strPa explains the difference to the reader.
  strAllow.Format("허용인장력 %.3f %s", GetUsableTension(), unit.m_strForce);
  strPa.Format("(∵%.3f×0.95)", m_dPa);
  // Sign, colour and verdict are all taken from the one bPass, so the line cannot contradict
  // itself.
  text.AddFormatText("$h$a$me5%s$m+06$m+01$c%s$m+02$a$me5%s$m+06$me4%s$m+05$a%s%s$n", strActing,
                     judge.GetSign(bPass), strAllow, strPa, CCalcJudge::GetColour(bPass),
                     judge.GetVerdict(bPass));
  text.AddText("$n");
}

void CKsarCalcTieCable::WriteCalcJackingForce(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 정착장치의 활동에 의한 Prestress의 감소$n", static_cast<int>(a), static_cast<int>(b),
                     static_cast<int>(c));
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  // Factor that takes stress times area to the project's force unit. It is multiplied into the
  // printed stress, so that the rest of the line reads as a plain product with the area.
  const double g = ForceOfStressArea(bSI);
  const LONG n = GetLevelSize();
  if (m_nMaxIndex >= 0)
  {
    const LONG m = m_nMaxIndex;
    // The loss length is in mm and has a floor, so it can differ from the total length in the
    // table below: 1.0 m free and 0.5 m spare give 3.000 m there, but 4000 mm here.
    const double L = GetLossLength(m_arrFreeLength[m], m_arrSpareLength[m]);
    text.GoPosition(-1, d + 2);
    // Slip and length have to be in the same unit for the ratio to hold: 5.0 mm over 4000 mm in SI
    // and 0.5 cm over 400 cm otherwise both give 0.00125, which is then multiplied by Ep in the
    // stress unit.
    text.AddFormatText(
        "$hΔfps = Ep × ΔL / L $m+06 "
        "$c=$m+01$me2$f0%.0f$m+03$c×$m+01$c$f1%.1f$m+01$c/$m+01$me1$f0%.0f$m+02$c=$m+01$me2$f3%.3f$m+03%s$n",
        bSI ? kStrandEpSi : kStrandEpCgs, bSI ? 5.0 : 0.5, bSI ? L : L * kCmPerMm, m_arrFps[m],
        unit.m_strStress);
    text.AddFormatText("$hΔPp  = Δfps × A $m+05 $c=$m+01$me1$f0%.0f$m+02$c×$m+01$me2$f7%.7f$m+03$c=$m+01$me2$f3%.3f$m+03%s$n",
                       m_arrFps[m] * g, m_arrArea[m], m_arrPp[m], unit.m_strForce);
    WriteSlipLossLegend(text, unit.m_strStress, unit.m_strForce, "(=0.5cm)");
  }
  text.GoPosition(-1, d + 1);
  // The widths 2 + 7 × 3 make the 23 columns, and the steps in the rows below follow them.
  WriteLevelTableHeader(text, n + 1, 23,
                        {{"NO.", 2},
                         {"여유장 \n(m)", 3},
                         {"자유장 \n(m)", 3},
                         {"총길이 \n(m)", 3},
                         {"단면적\n(㎠)", 3},
                         {TitleWithUnit("Δfps", unit.m_strStress), 3},
                         {TitleWithUnit("ΔPp", unit.m_strForce), 3},
                         {"비고", 3}});
  // The area heading is fixed to ㎠, so an SI area is turned back from m² first: 0.00055484 m²
  // prints as 5.548. The total length is the plain 2 (F + S), without the rounding and the floor
  // of the loss length.
  for (LONG i = 0; i < n; ++i)
    text.AddFormatText("$h$me1$c%d$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+"
                       "03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$m+03$n",
                       static_cast<int>(i + 1), m_arrSpareLength[i], m_arrFreeLength[i],
                       2 * (m_arrFreeLength[i] + m_arrSpareLength[i]), m_arrArea[i] * (bSI ? kCm2PerM2 : 1.0),
                       m_arrFps[i], m_arrPp[i]);
  for (LONG i = 0; i < n; ++i)
    if (!IsChecked(i))
      text.AddFormatText("$h%d : %s$n", static_cast<int>(i + 1), m_arrReason[i]);
  text.AddText("$n");
}

void CKsarCalcTieCable::WriteCalcJackingForce_Prestree(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d RELAXATION에 의한 Prestress의 감소$n", static_cast<int>(a), static_cast<int>(b),
                     static_cast<int>(c));
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  const double g = ForceOfStressArea(bSI);
  const LONG u = m_pRoot->m_nStrandStressCase;
  text.GoPosition(-1, d + 2);
  WriteRelaxationLegend(text, unit.m_strStress, unit.m_strForce, u);
  double dU = 0, dY = 0;
  GetStrandFactors(u, dU, dY);
  const double fpu = m_pRoot->GetValueUnitKg_Cm2(kFpu), fpy = m_pRoot->GetValueUnitKg_Cm2(kFpy);
  // The smaller product governs. In kgf/cm² the factors 0.65 and 0.80 give 12350 against 12800, so
  // fpt is 12350. It is worked out again here only to be printed, and has to follow the same rule
  // as the stored m_arrPpr beside it.
  const double fpt = std::min(dU * fpu, dY * fpy);
  for (LONG i = 0; i < GetLevelSize(); ++i)
  {
    // An unchecked level is passed over without its reason, so the numbers of the printed lines
    // can have gaps.
    if (!IsChecked(i))
      continue;
    text.GoPosition(-1, d + 2);
    if (bSI)
      text.AddFormatText("$h$me1$cΔPpr%d$m+02$c=$m+01$me1$c0.050$m+02$c×$m+01$me2$f0%.0f$m+03$c×$m+01$me2$f7%.7f$m+03$c=$m+01$a$me1$f3%.3f$m+02%s$n",
                         static_cast<int>(i + 1), fpt * g, m_arrArea[i], m_arrPpr[i], unit.m_strForce);
    else
      text.AddFormatText("$h$me1$cΔPpr%d$m+02$c=$m+01$me1$c0.050$m+02$c×$m+01$me2$f0%.0f$m+03$c×$m+01$me1$f4%.4f$m+02$c=$m+01$a$me1$f3%.3f$m+02%s$n",
                         static_cast<int>(i + 1), fpt * g, m_arrArea[i], m_arrPpr[i], unit.m_strForce);
    text.GoPosition(-1, d + 3);
    WriteFptLines(text, dU, dY, fpu, fpy, unit.m_strStress);
  }
  if (!m_strReason.IsEmpty())
  {
    text.GoPosition(-1, d + 2);
    text.AddFormatText("$h%s$n", m_strReason);
  }
}

void CKsarCalcTieCable::WriteCalcJackingForce_Elongation(CXLFormatText* pText, LONG a, LONG b, LONG c,
                                                         LONG d) const
{
  CXLFormatText& text = *pText;
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d Jacking Force 및 늘음량(Elongation)$n", static_cast<int>(a), static_cast<int>(b),
                     static_cast<int>(c));
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const LONG n = GetLevelSize();
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h(1) Jacking Force(Jf) = Tmax ＋ ΔPp ＋ ΔPpr$n");
  text.AddFormatText("$h(2) Elongation(ε) = Jacking Force × L / (Ep × A)$n");
  // The jacking force stands against the allowable tension the design force is checked with.
  text.AddFormatText("$h(3) Jf ≤ 허용인장력 0.95 × Pa = 0.95 × %.3f = %.3f %s/ea$n$n", m_dPa,
                     GetUsableTension(), unit.m_strForce);
  text.GoPosition(-1, d + 1);
  WriteLevelTableHeader(text, n + 1, 23,
                        {{"NO.", 2},
                         {TitleWithUnit("최소축력", unit.m_strForce), 3},
                         {TitleWithUnit("ΔPp", unit.m_strForce), 3},
                         {TitleWithUnit("ΔPpr", unit.m_strForce), 3},
                         {TitleWithUnit("Jacking\nForce", unit.m_strForce), 3},
                         {"총길이\n(m)", 3},
                         {ElongationTitle(m_pRoot->IsSI()), 3},
                         {"비고", 3}});
  for (LONG i = 0; i < n; ++i)
  {
    // The remark cell holds the level's jacking-force verdict when it could be judged.
    CString strVerdict;
    // IsJackForceOk also returns FALSE for an unchecked level or a missing allowable tension.
    // Without this test such rows would be marked as failed instead of keeping an empty remark.
    if (IsChecked(i) && m_strReason.IsEmpty())
    {
      const BOOL bPass = IsJackForceOk(i);
      // The text carries markup codes for the colour, so it goes into the row as it is and must
      // not be passed through MarkupLiteral.
      strVerdict.Format("$a%s%s", CCalcJudge::GetColour(bPass), TensionJudge().GetVerdict(bPass).GetString());
    }
    // A row with a force of 60.000 and losses of 1.500 and 3.426 shows a jacking force of 64.926,
    // which still passes a limit of 65.092.
    text.AddFormatText("$h$me1$c%d$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+"
                       "03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c%s$m+03$n",
                       static_cast<int>(i + 1), m_arrForce[i], m_arrPp[i], m_arrPpr[i], m_arrJackForce[i],
                       2 * (m_arrFreeLength[i] + m_arrSpareLength[i]), m_arrElongation[i],
                       strVerdict.GetString());
  }
  for (LONG i = 0; i < n; ++i)
    if (!IsChecked(i))
      text.AddFormatText("$h%d : %s$n", static_cast<int>(i + 1), m_arrReason[i]);
  text.AddText("$n");
}
