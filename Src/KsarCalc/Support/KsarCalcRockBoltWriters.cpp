// The rock-bolt chapter: the bolt types, the two required lengths per level, the length check and
// the resistance check.
#include "Support/KsarCalcRockBolt.h"

#include "Driver/KsarCalcStd.h"
#include "Support/LevelTable.h"
#include "Text/CalcJudge.h"
#include "Text/NotJudged.h"
#include "Text/CalcUnitTexts.h"

#include "Catalogue/KsarDBDefault.h"
#include "Markup/XLFormatText.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Root/KsarDataStd.h"
#include "Units/CentimetreUnits.h"

namespace
{
// Turns a zero-based level index into the printed label, so index 0 gives "RB-1". Callers pass the
// index in the full result lists, not a running row number, so a level left out of a table leaves
// a gap (RB-1, RB-3) and keeps the same name in every table and reason line.
CString LevelName(LONG i)
{
  CString s;
  s.Format("RB-%d", static_cast<int>(i + 1));
  return s;
}
} // namespace

// Writes one block per entry of m_arrTypeCount, taking the bar data from the catalogue and only
// the safety factor from the last run.
void CKsarCalcRockBolt::WriteCalcJewonRock(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const
{
  CXLFormatText& text = *pText;
  // A non-null pDB also proves m_pCalcStd non-null, which the area lookup in the loop relies on.
  const CKsarDBDefault* pDB = m_pCalcStd ? m_pCalcStd->GetDBDefault() : nullptr;
  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h$n");
  text.AddFormatText("$h%d.%d.%d 사용락볼트$n", static_cast<int>(a), static_cast<int>(b),
                     static_cast<int>(c));
  // The heading is already out at this point, so the numbered section exists even when there is
  // nothing to list.
  if (!m_pRoot || !pDB)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  for (INT_PTR i = 0; i < m_arrTypeCount.GetSize(); ++i)
  {
    // x holds the catalogue index and y the number of levels; only x is read here. An index for
    // which the catalogue returns no record is skipped.
    const CKsarDBRockBolt* pType = pDB->GetRockBolt(static_cast<LONG>(m_arrTypeCount[i].x));
    if (!pType)
      continue;
    CString strName, strLine;
    strName.Format("%s%.0f", pType->m_nGrade == 0 ? "D" : "H", pType->m_dDiameter);
    // The 2 is the number of bars in one bolt, not a count of levels. Grade 0 with diameter 25
    // gives the name D25 with SD30; another grade gives H25 with SD40.
    strLine.Format("%s (%s)   : %d ea", strName, pType->m_nGrade == 0 ? "SD30" : "SD40", 2);
    text.GoPosition(-1, w + 1);
    text.AddFormatText("$h-$m+01%s$n", strLine);
    text.GoPosition(-1, w + 2);
    // The extents are one less than what is filled: the five rows below go with 4, and their 5 + 6
    // = 11 columns with 10. Adding a row means raising the first number too.
    text.AddTable(4, 10, 0, 1);
    // Area of both bars, brought from cm² to mm²: one bar of 5.067 cm² gives 2 × 5.067 × 100 =
    // 1013.4 mm².
    const double As = 2 * m_pCalcStd->GetAreaRebar(pType->m_dDiameter) * kMm2PerCm2;
    // The strengths are in kgf/cm² and are converted to the project's stress unit, so the number
    // agrees with the unit text printed beside it.
    const double fy = m_pRoot->GetValueUnitKg_Cm2(pType->m_nGrade == 0 ? 3000.0 : 4000.0);
    text.AddFormatText("$h$me4단면적(A,㎟)$m+05$me5$c$f7%.7f$m+06$n", As);
    text.AddFormatText("$h$me4$유효경(D,㎜)$m+05$me5$c$f3%.3f$m+06$n", pType->m_dEffectiveDia);
    text.AddFormatText("$h$me4$안전율(Fs)$m+05$me5$c$f3%.3f$m+06$n", m_dSafety);
    text.AddFormatText("$h$me4단위중량(γ,%s)$m+05$me5$c$f3%.3f$m+06$n", unit.m_strUnitWeight,
                       m_pRoot->GetValueUnitTon_M3(pType->m_dUnitWeight));
    text.AddFormatText("$h$me4항복강도(fy,%s)$m+05$me5$c$f1%.1f$m+06$n", unit.m_strStress, fy);
  }
}

// Prints the two formulas, their legend and one table for each length. Nothing is recalculated:
// the rows read the per-level lists by a shared index, so those lists must keep one entry per
// level in the same order.
void CKsarCalcRockBolt::WriteCalcLengthRock(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const
{
  CXLFormatText& text = *pText;
  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h$n");
  text.AddFormatText("$h%d.%d.%d ROCKBOLT 길이$n", static_cast<int>(a), static_cast<int>(b),
                     static_cast<int>(c));
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const LONG n = GetLevelSize();
  // The tables list the levels that were computed; the others are named after the length check.
  LONG nChecked = 0;
  // This count sizes both tables, so it has to use the same IsChecked test as the row loops. With
  // five levels and one not checked, it is 4 and four rows are written.
  for (LONG i = 0; i < n; ++i)
    nChecked += IsChecked(i) ? 1 : 0;
  text.GoPosition(-1, w + 2);
  text.AddFormatText("$h▶ L1 = T×Fs / (π×D×τu)$n");
  text.AddFormatText("$h▶ L2 = 0.6×fy×As / (Fs×γ×(A×B))$n$n");
  text.GoPosition(-1, w + 3);
  // T is a force per bolt: labelled with the force unit.
  text.AddFormatText("$h$me1여기서,$m+02$me1$cT$m+02 $c: $m+01설계축력 (%s)$n", unit.m_strForce);
  text.AddFormatText("$h$m+02$me1$cfy$m+02$c:$m+01락볼트의 항복하중(%s)$n", unit.m_strStress);
  text.AddFormatText("$h$m+02$me1$cFs$m+02$c:$m+01락볼트의 안전율$n");
  text.AddFormatText("$h$m+02$me1$cAs$m+02$c:$m+01락볼트의 단면적(㎟)$n");
  text.AddFormatText("$h$m+02$me1$cD$m+02$c:$m+01락볼트의 유효경(mm)$n");
  text.AddFormatText("$h$m+02$me1$cτu$m+02$c:$m+01주변마찰저항(%s)$n", unit.m_strPressure);
  text.AddFormatText("$h$m+02$me1$cγ$m+02$c:$m+01부석의 단위중량(%s)$n", unit.m_strUnitWeight);
  text.AddFormatText("$h$m+02$me2$c(A×B)$m+03$c:$m+01락볼트의 설치간격(㎡)$n$n");

  text.GoPosition(-1, w + 2);
  text.AddFormatText("$h(1) L1의 길이 산정$n");
  text.GoPosition(-1, w);
  // The column widths add up to 24 and the extent passed is 23. The cell steps in the row format
  // below repeat these widths in order (2, 3, 3, 3, 3, 2, 2, 3, 3), so a changed width must be
  // changed in both places.
  WriteLevelTableHeader(text, nChecked + 1, 23,
                        {{"락볼트\nNO.", 2},
                         {"설치위치 \n(EL.m)", 3},
                         {"경사각\n(deg)", 3},
                         {TitleWithUnit("T", unit.m_strForce), 3},
                         {"수평간격\n(m)", 3},
                         {"Fs", 2},
                         {"D\n(mm)", 2},
                         {TitleWithUnit("τu", unit.m_strPressure), 3},
                         {"L1\n(m)", 3}});
  // Levels not checked hold zeros in the lists; printing them would show an L1 of 0.000 as if it
  // had been computed.
  for (LONG i = 0; i < n; ++i)
    if (IsChecked(i))
      text.AddFormatText(
          "$h$me1$c%s$m+02$me2$c$f3%.3f$m+03$me2$c$f2%.2f$m+03$me2$c$f3%.3f$m+03$me2$c$f2%.2f$m+"
          "03$me1$c$f1%.1f$m+02$me1$c$f1%.1f$m+02$me2$c$f1%.1f$m+03$me2$c$f3%.3f$m+03$n",
          LevelName(i), m_arrEl[i], m_arrAngle[i], m_arrAxialForce[i], m_arrCtc[i], m_dSafety, m_arrDia[i],
          m_arrTau[i], m_arrL1[i]);
  text.AddFormatText("$h$n");

  text.GoPosition(-1, w + 2);
  text.AddFormatText("$h(2) L2의 길이 산정$n");
  text.GoPosition(-1, w);
  // Same widths as the L1 table, with the friction inputs replaced by fy, As, γ and A×B. fy and As
  // come from the per-level lists, not from m_dFy and m_dAs, which belong to the resistance check.
  WriteLevelTableHeader(text, nChecked + 1, 23,
                        {{"락볼트\nNO.", 2},
                         {"설치위치 \n(EL.m)", 3},
                         {"경사각\n(deg)", 3},
                         {TitleWithUnit("fy", unit.m_strStress), 3},
                         {"As\n(㎟)", 3},
                         {"Fs", 2},
                         {TitleWithUnit("γ", unit.m_strUnitWeight), 2},
                         {"A×B", 3},
                         {"L2\n(m)", 3}});
  for (LONG i = 0; i < n; ++i)
    if (IsChecked(i))
      text.AddFormatText(
          "$h$me1$c%s$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f2%.2f$m+03$me2$c$f2%.2f$m+"
          "03$me1$c$f1%.1f$m+02$me1$c$f1%.1f$m+02$me2$c$f1%.1f$m+03$me2$c$f3%.3f$m+03$n",
          LevelName(i), m_arrEl[i], m_arrAngle[i], m_arrFy[i], m_arrAs[i], m_dSafety, m_arrGamma[i],
          m_arrArea[i], m_arrL2[i]);
}

// Unlike the two length tables, this one gives every level a row, checked or not, and then lists
// the reasons. It writes no heading, which is why the section numbers are unused.
void CKsarCalcRockBolt::WriteCalcCheckLengthRock(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                 LONG w) const
{
  CXLFormatText& text = *pText;
  const LONG n = GetLevelSize();
  text.GoPosition(-1, w);
  // Sized with n, not with the checked count, because unchecked levels get rows too. The widths
  // add up to 22, against an extent of 21.
  WriteLevelTableHeader(text, n + 1, 21,
              {{"락볼트\nNO.", 2},
               {"설치위치 \n(EL.m)", 3},
               {"규격", 3},
               {"L1\n(m)", 3},
               {"L2\n(m)", 3},
               {"Lmax\n(m)", 3},
               {"적용장\n(m)", 3},
               {"판정", 2}});
  const CCalcJudge& judge = LengthJudge();
  for (LONG i = 0; i < n; ++i)
  {
    const BOOL bPass = IsLengthOk(i);
    // An unchecked level shows dashes and the not-judged text in place of lengths and a verdict.
    // Both formats use the same cell steps, so the columns stay aligned whichever branch writes
    // the row.
    if (!IsChecked(i))
      text.AddFormatText("$h$me1$c%s$m+02$me2$c$f3%.3f$m+03$me2$c%s$m+03$me2$c-$m+03$me2$c-$m+03$"
                         "me2$c-$m+03$me2$c-$m+03$me1$c$a$#03%s$m+02$n",
                         LevelName(i), m_arrEl[i], m_arrName[i], CString(kNotJudged));
    else
      text.AddFormatText("$h$me1$c%s$m+02$me2$c$f3%.3f$m+03$me2$c%s$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$"
                         "me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me1$c$a%s%s$m+02$n",
                         LevelName(i), m_arrEl[i], m_arrName[i], m_arrL1[i], m_arrL2[i], GetLmax(i),
                         m_arrLength[i], CCalcJudge::GetColour(bPass), judge.GetVerdict(bPass));
  }
  WriteCalcNotCheckedRock(pText);
}

// Uses the list order and labels of the table above it, so each reason can be matched to its row.
// Writes nothing when every level was checked.
void CKsarCalcRockBolt::WriteCalcNotCheckedRock(CXLFormatText* pText) const
{
  for (LONG i = 0; i < GetLevelSize(); ++i)
    if (!IsChecked(i))
      pText->AddFormatText("$h%s : %s - %s$n", LevelName(i), CString(kNotJudged), m_arrReason[i]);
}

// Compares the resistance R with Tmax, using the single governing values m_dAs, m_dFy and m_dTmax
// instead of the per-level lists. It sets no position of its own and continues where the previous
// writer stopped.
void CKsarCalcRockBolt::WriteCalcCheckStressRock(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                 LONG /*w*/) const
{
  CXLFormatText& text = *pText;
  text.AddFormatText("$h$n");
  // Without a governing level the members below hold no computed result, so a sentence replaces
  // the whole comparison.
  if (!m_pRoot || !m_bResult)
  {
    text.AddFormatText("$h%s$n", "검토할 수 있는 락볼트가 없어 허용축력을 검토하지 않았습니다.");
    return;
  }
  const CCalcUnitTexts unit(*m_pRoot);
  text.AddFormatText("$h$me1$cTmax$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dTmax, unit.m_strForce);
  text.AddFormatText("$h$me1$cR$m+02$c=$m+01$me2$c%s$m+03$c=$m+01$me3$c%s$m+04$n", "Rmax / Fs",
                     "As × fy / Fs");
  text.AddFormatText("$h$m+02$c=$m+01$me1$f1%.1f$m+02$c×$m+01$me1$f1%.1f$m+02$c/$m+01$f1%.1f$m+01$n", m_dAs,
                     m_dFy, m_dSafety);
  const CCalcJudge& judge = ForceJudge();
  const BOOL bPass = IsForceOk();
  // R stands on the left and Tmax on the right, the order the judge's sign is meant for. Sign,
  // colour and verdict all come from the one bPass, so they cannot contradict each other.
  text.AddFormatText("$h$m+02$c=$m+01$me1$f2%.2f$m+02$m+01%s$m+02$me1$f2%.2f$m+02%s$m+01$r$r$a%s%s$n",
                     m_dAllowForce, judge.GetSign(bPass), m_dTmax, unit.m_strForce,
                     CCalcJudge::GetColour(bPass), judge.GetVerdict(bPass));
}
