// The strut chapter of the calculation workbook: buckling lengths, section forces, stresses, the
// allowable stresses and their checks (rolled or pipe), and the knee bracket.
#include "Support/KsarCalcStrut.h"

#include "Allow/AllowStress.h"
#include "Text/CalcHeading.h"
#include "Text/CalcJudge.h"
#include "Text/SlendernessNote.h"
#include "Text/VerdictLine.h"
#include "Text/CalcUnitTexts.h"
#include "Text/SteelCorrection.h"

#include "Markup/XLFormatText.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"
#include "Sections/SectionUnits.h"
#include "Units/AngleUnits.h"
#include "Units/CentimetreUnits.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"

#include <cmath>

namespace
{
// These values repeat the constants in KsarCalcStrut.cpp and must be changed together with them,
// or the inputs printed in a formula no longer lead to the result printed after it.
constexpr double kTemperatureForce = 12.0; // tonf
constexpr double kOwnWeightAndWork = 0.5;  // tonf/m
constexpr double kPipeUpper = 3900.0;      // kgf/cm²
constexpr double kPipeSlope = 12.45;       // kgf/cm²
constexpr double kBracketArm = 1.695;      // m, shown in the acting distance only

CAllowStress Allow(const CKsarDataStd& root, LONG nKind, double dRatio, LONG nFamily)
{
  // The writers take the range and formula texts from this object, while the printed allowables
  // come from the stored results. The arguments must therefore match those used in CalcRolled,
  // CalcPipe and CalcBracket, or text and number would belong to different ranges. The family is 0
  // for a rolled section and 1 for a pipe.
  return CAllowStress(root.m_nDesignStandard, IsNewSteel(root), dRatio, nKind, root.IsSI(), nFamily);
}

// The verdict line "allowable sign stress verdict" of one stress, in the colour of its verdict:
// each stress with the cells and decimals of its line ("bracket": the bracket's compression).
void WriteStressVerdict(CXLFormatText& text, const char* szAllow, double dAllow, const char* szStress,
                        double dStress, const CString& strUnit)
{
  // The first two fields are the key of a row, the rest is its layout. A null szStress accepts
  // whatever stress name is passed.
  struct CShape
  {
    const char* szAllow;
    const char* szStress;
    const char* szAllowLabel;
    int nAllowDecimals;
    const char* szActingLabel;
    int nActingDecimals;
    int nActingCells;
  };
  static const CShape kShapes[] = {
      {"fbagy", nullptr, "fbagy$m+02", 1, "fbcy$m+02", 3, 3},
      {"fcaz", nullptr, "fcaz$m+02", 1, "fc$m+02", 3, 3},
      {"fca", "fc", "fca$m+02", 3, "fc$m+02", 3, 2},
      {"fba", nullptr, "fba$m+02$c", 1, "fbcy$m+02", 3, 3},
      {"τa", nullptr, "τa$m+02$c", 3, "τ$m+02", 3, 2},
  };
  // The layout for a name pair that matches no row, which is how "bracket" gets here. A misspelt
  // name would also be printed in this form without notice.
  static const CShape kBracket = {nullptr, nullptr, "fca$m+01", 1, "fc$m+01", 1, 2};
  // Held as CString so that the comparison below is by text and not by pointer.
  const CString strName = szAllow, strActing = szStress;
  const CShape* pShape = &kBracket;
  for (const CShape& shape : kShapes)
    if (strName == shape.szAllow && (!shape.szStress || strActing == shape.szStress))
    {
      pShape = &shape;
      break;
    }
  // The verdict is formed from the values as passed in, not from the decimals printed. An
  // allowable shown with one decimal can therefore look equal to a stress that exceeds it
  // slightly.
  const CCalcJudge& judge = CKsarCalcStrut::StressJudge();
  WriteVerdictLine(text,
                   {pShape->szAllowLabel, dAllow, pShape->nAllowDecimals, pShape->szActingLabel, dStress,
                    pShape->nActingDecimals, strUnit, pShape->nActingCells},
                   judge, judge.IsPass(dStress, dAllow));
}

// A combined value against its limit: "≤ 1 ∴O.K" or "＞ 1 ∴N.G" (fcal for the pipe's local sum).
void WriteCombinedVerdict(CXLFormatText& text, double dValue, double dLimit, bool bLocalSum, bool bWide)
{
  // Sign, colour and verdict text follow from the same pass flag, so they cannot contradict one
  // another within the line.
  const CCalcJudge& judge = CKsarCalcStrut::CombinedJudge();
  const BOOL bPass = judge.IsPass(dValue, dLimit);
  const CString strSign = judge.GetSign(bPass), strColour = CCalcJudge::GetColour(bPass),
                strVerdict = judge.GetVerdict(bPass);
  // The limit is written as fixed text, fcal here and 1 in the other two forms, so dLimit has to
  // be 1.0 unless bLocalSum is set. bWide merely starts the line one cell further to the right.
  if (bLocalSum)
    text.AddFormatText("$h$m+01$c=$m+01$me2$f3%.3f$m+03$c%s$m+01$cfcal$m+02$a%s%s$n", dValue, strSign,
                       strColour, strVerdict);
  else if (bWide)
    text.AddFormatText("$h$m+02$c=$m+01$me2$f3%.3f$m+03$c%s$m+01$c1$m+02$a%s%s$n", dValue, strSign, strColour,
                       strVerdict);
  else
    text.AddFormatText("$h$m+01$c=$m+01$me2$f3%.3f$m+03$c%s$m+01$c1$m+02$a%s%s$n", dValue, strSign, strColour,
                       strVerdict);
}

// "$h(%d) 강축의 좌굴길이 …" and its weak-axis twin, with or without the formula text.
void WriteLength(CXLFormatText& text, int nItem, bool bStrong, const CString& strText, double dLength)
{
  // With a formula text the value gets a second line of its own under the equals sign; without one
  // the label and the value share a line. The text is data placed in a markup string, so it goes
  // through MarkupLiteral first.
  if (!strText.IsEmpty())
  {
    if (bStrong)
      text.AddFormatText("$h(%d) 강축의 좌굴길이$m+06=$m+01%s$n", nItem, MarkupLiteral(strText));
    else
      text.AddFormatText("$h(%d) 약축의 좌굴길이$m+06=$m+01%s$n", nItem, MarkupLiteral(strText));
    text.AddFormatText("$h$m+06=$m+01$c$me1$f3%.3f$m+02 m$m+01$n", dLength);
  }
  else if (bStrong)
    text.AddFormatText("$h(%d) 강축의 좌굴길이$m+06=$m+01$c$me1$f3%.3f$m+02 m$m+01$n", nItem, dLength);
  else
    text.AddFormatText("$h(%d) 약축의 좌굴길이$m+06=$m+01$c$me1$f3%.3f$m+02 m$m+01$n", nItem, dLength);
}
} // namespace

BOOL CKsarCalcStrut::WriteNotChecked(CXLFormatText& text, LONG c) const
{
  // The two pointers are tested along with the flag because the writers dereference them once this
  // returns FALSE.
  if (m_bChecked && m_pRoot && m_pRecord)
    return FALSE;
  text.GoPosition(-1, c + 2);
  // The reason is empty when the object was reset or not calculated yet; the general sentence then
  // stands in for it.
  text.AddFormatText("$h%s$n",
                     m_strReason.IsEmpty() ? CString("버팀보를 검토하지 않았습니다.") : m_strReason);
  return TRUE;
}

void CKsarCalcStrut::WriteCalcBuckling(CXLFormatText& text, LONG a, LONG b, LONG c, LONG nItem) const
{
  CCalcHeading h = CCalcHeading::Chapter(a, b, nItem, c);
  h.GoHeading(text);
  // The heading goes out before the check, so the chapter keeps its numbering and the reason
  // appears under a title.
  text.AddFormatText("$h%d.%d.%d 압 축 좌 굴 장  $m+05$n", h.A(), h.B(), h.Next());
  if (WriteNotChecked(text, c))
    return;
  h.GoFormula(text);
  WriteLength(text, 1, true, m_strBucklingTextX, m_dBucklingLenX);
  // With middle piles a rolled strut shows its weak-axis length as a product: 9 m appears as 6.00
  // × 1.5 = 9.000. The multiplier is the inverse of 1.5, so the stored length is not changed, and
  // the formula text of the Y direction is not printed in this case.
  if (m_bPipe || !m_bMiddlePile)
    WriteLength(text, 2, false, m_strBucklingTextY, m_dBucklingLenY);
  else
    text.AddFormatText("$h(%d) 약축의 좌굴길이$m+06=$m+01$c$me1$f2%.2f$m+02 "
                       "$c×$m+01$c1.5$m+01$c=$m+01$me1$f3%.3f$m+02 m$m+01$n",
                       2, m_dBucklingLenY * 0.6666666666666666, m_dBucklingLenY);
  if (m_bAngleDefault)
    text.AddFormatText("$h- 평면 설치각도를 구할 수 없어 90˚를 적용하였다.$n");
  text.AddFormatText("$n$h");
}

void CKsarCalcStrut::WriteCalcSectionForce(CXLFormatText& text, LONG a, LONG b, LONG c) const
{
  CCalcHeading h = CCalcHeading::Section(a, b, c);
  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d 최대 휨모멘트 Mmax $n", h.A(), h.B(), h.Next());
  if (WriteNotChecked(text, c))
    return;
  // This dereferences m_pRoot, so it has to stay below the WriteNotChecked test.
  const CCalcUnitTexts unit(*m_pRoot);
  // Converted in the same way as in Calculate, so that wℓ²/8 with the printed w and length
  // reproduces the printed Mmax.
  const double w = m_pRoot->GetValueUnitTon_M(kOwnWeightAndWork);
  h.GoFormula(text);
  text.AddFormatText("$h W = $m+02버팀보 자중$m+03 ＋$m+01작업하중$m+03 =$m+02 $me1$f3%.3f$m+02%s$n", w,
                     unit.m_strLineLoad);
  text.AddFormatText(
      "$h Mmax = $m+02 Wℓ²$m+02/ 8$m+01 = $m+01($m+01$me1$f3%.3f$m+02×$m+01$me1$f3%.3f²$m+02)$m+01/ "
      "8$m+01=$m+01 $me1$co$me1$f2$f3%.3f$m+02%s$n",
      w, m_dBucklingLenX, m_dMmax, unit.m_strMoment);
  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d 최대 축 방향력 Pmax $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  CString strSin;
  strSin.Format("sin(%.1f)", 90.0);
  // A non-zero flag leaves the temperature force out, as in Calculate, and the formula then shows
  // the strut force alone. Otherwise the 12 tonf, converted to the project's unit, is shown times
  // the number of members.
  if (m_pRoot->m_bTemperatureLoad != 0)
    text.AddFormatText("$h Pmax = $m+02 Rmax$m+02 × $m+01$me2%s$m+03 = $m+01$me2$co$me2$f2$f2%.2f$m+03%s$n",
                       strSin, m_dPmax, unit.m_strForce);
  else
    text.AddFormatText(
        "$h Pmax = $m+02 ($m+01Rmax$m+02＋$m+01$me3$f1%.1f(온도하중)$m+04×$m+01$f0%.0f$m+01)$m+01 × "
        "$m+01$me2%s$m+03 = $m+01$me2$co$me2$f2$f2%.2f$m+03%s$n",
        m_pRoot->GetValueUnitTon(kTemperatureForce), m_pRecord->m_nStrutType != 0 ? 2.0 : 1.0, strSin,
        m_dPmax, unit.m_strForce);
  text.AddFormatText("$h  여기서, 각도는 버팀보와 띠장간의 단면상의 설치각도이다.$n$n");
}

void CKsarCalcStrut::WriteCalcStress(CXLFormatText& text, LONG a, LONG b, LONG c) const
{
  CCalcHeading h = CCalcHeading::Section(a, b, c);
  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  fc : 축방향 압축응력 $n", h.A(), h.B(), h.Next());
  if (WriteNotChecked(text, c))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  // The member count, total area and modulus are not kept by the check, so they are formed again
  // from the record and must follow the rules for CFactors in Calculate.
  const double n = m_pRecord->m_nStrutType != 0 ? 2 : 1;
  // m_bPipe is set only when the record really holds a pipe, so it is the right test before
  // m_pPipe is dereferenced.
  const double dArea = m_bPipe ? m_pRecord->m_pPipe->m_dArea : m_pRecord->GetBeam(0)->m_dArea;
  const double At = n * dArea;
  const double Z = m_bPipe ? m_pRecord->m_pPipe->m_dZ : m_pRecord->GetBeam(0)->m_dZx;
  h.GoFormula(text);
  // SI prints N over mm²: 2240 kN on 200 cm² appears as 2240000 / 20000 = 112.000. The other
  // system prints kgf over cm². The result is the stored stress, not a new division of the rounded
  // figures.
  if (m_pRoot->IsSI())
    // A force of thousands of kN is seven digits in N: three cells.
    text.AddFormatText("$hfc$m+01$c=$m+01Pmax$m+02/$m+01A$m+01=$m+01$me2$f0%.0f$m+03/"
                       "$m+01$me2$f0%.0f$m+03=$m+01$me2$co$me1$f2$f3%.3f$m+03%s$n",
                       m_dPmax * kNPerKN, At * kMm2PerCm2, m_dFc, unit.m_strStress);
  else
    text.AddFormatText("$hfc$m+01$c=$m+01Pmax$m+02/$m+01A$m+01=$m+01$me2$f0%.0f$m+03/"
                       "$m+01$me1$f1%.1f$m+02=$m+01$me2$co$me1$f2$f3%.3f$m+03%s$n",
                       m_dPmax * kKgPerTon, At, m_dFc, unit.m_strStress);
  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  fbcy : 강축 의한 휨 압축응력 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // The same change of units for bending: 22.5 kN·m is printed as 22500000 N·mm and a modulus of
  // 2000 cm³ as 2000000 mm³, which gives 11.250. The modulus is that of one member times the
  // member count.
  if (m_pRoot->IsSI())
    text.AddFormatText("$hfbcy$m+02$c=$m+01Mmax$m+02/$m+01Zx$m+01=$m+01$me2$f0%.0f$m+03/"
                       "$m+01$me2$f0%.0f$m+03=$m+01$me2$co$me1$f2$f3%.3f$m+03%s$n",
                       m_dMmax * kNmmPerKNm, n * Z * kMm3PerCm3, m_dFb, unit.m_strStress);
  else
    text.AddFormatText("$hfbcy$m+02$c=$m+01Mmax$m+02/$m+01Zx$m+01=$m+01$me1$f0%.0f$m+02/"
                       "$m+01$me1$f1%.1f$m+02=$m+01$me2$co$me1$f2$f3%.3f$m+03%s$n",
                       m_dMmax * kKgfCmPerTonfM, n * Z, m_dFb, unit.m_strStress);
}

void CKsarCalcStrut::WriteCalcAllowStree(CXLFormatText& text, LONG a, LONG b, LONG c) const
{
  CCalcHeading h = CCalcHeading::Section(a, b, c);
  // Here the test comes before the first heading, so an unchecked strut leaves just the reason
  // line. The rest requires a rolled strut, since beam 0 of the record is dereferenced below.
  if (WriteNotChecked(text, c))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const CDBMatBeam& beam = *m_pRecord->GetBeam(0);
  // Printed as a separate factor in front of the formula. The stored allowables already contain
  // it, so they must not be multiplied by it again.
  const double dC = GetSteelCorrection(*m_pRoot);
  const BOOL bNew = IsNewSteel(*m_pRoot);
  h.GoFormula(text);
  WriteCorrectionNote(text, bNew);
  WriteCorrectionTable(text, bNew, ECorrectionRows::BothSteels);
  text.AddFormatText("$n$h");

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  fcaz : 약축에 대한 허용축방향 압축응력 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // The line below shows both lengths in cm: 6 m and a radius of 7.5 cm appear as 600.0 / 7.50 =
  // 80.000. The slenderness itself takes the length in metres and the radius in cm, as in
  // CalcRolled.
  const double dLambdaY = Slenderness(m_dBucklingLenY, beam.m_dRy);
  const CAllowStress axial = Allow(*m_pRoot, CAllowStress::kAxialCompression, dLambdaY, 0);
  text.AddFormatText("$hℓ/r$m+02=$m+01$me1$f1%.1f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                     m_dBucklingLenY * kCmPerM, beam.m_dRy, dLambdaY, axial.m_strRange);
  // Up to a ratio of 20 the formula text gets one cell, above it seven, and the columns after it
  // move accordingly. A ratio of 0 or less takes the wide form.
  if (dLambdaY <= 0 || dLambdaY > 20)
    text.AddFormatText("$hfcaz$m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n",
                       dC, axial.m_strFormula, m_dFca, unit.m_strStress);
  else
    text.AddFormatText("$hfcaz$m+02=$m+01$f1%.1f$m+01×$m+01$me1[%s]$m+02=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n",
                       dC, axial.m_strFormula, m_dFca, unit.m_strStress);

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  fbagy : 국부좌굴을 고려하지 않은 강축에 대한 허용휨압축응력 $n", h.A(),
                     h.B(), h.Next());
  h.GoFormula(text);
  // Two members side by side keep the flange width of one.
  const double dWidth = FlangeWidthCm(beam);
  // Lateral buckling in bending depends on the strong-axis length over the flange width: 6 m and
  // 30 cm give 20.
  const double dLambdaB = Slenderness(m_dBucklingLenX, dWidth);
  const CAllowStress bending = Allow(*m_pRoot, CAllowStress::kBendingCompression, dLambdaB, 0);
  text.AddFormatText("$hℓ/B$m+02=$m+01$me1$f1%.1f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                     m_dBucklingLenX * kCmPerM, dWidth, dLambdaB, bending.m_strRange);
  text.AddFormatText("$hfbagy$m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n",
                     dC, bending.m_strFormula, m_dFba, unit.m_strStress);

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  feay : 강축에 대한 허용Euler좌굴응력 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // The Euler stress belongs to bending about the strong axis, hence Lx and rx here where the
  // axial allowable above takes Ly and ry.
  const double dLambdaX = Slenderness(m_dBucklingLenX, beam.m_dRx);
  text.AddFormatText("$hℓ/r$m+02=$m+01$me1$f1%.1f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03%s$n",
                     m_dBucklingLenX * kCmPerM, beam.m_dRx, dLambdaX, SlendernessNote(dLambdaX));
  // The numerator in the text stands for kEulerSi or kEulerCgs of the check and has to be changed
  // along with them. At a ratio of 60 the SI form gives 500 MPa before the correction factor.
  text.AddFormatText("$hfeay$m+02=$m+01$f1%.1f$m+01×$m+01$me6[%s]$m+07=$m+01$me2$co$me1$f2$f1%.1f$m+03%s$n",
                     dC, m_pRoot->IsSI() ? "1,800,000 / (ℓ/r)²" : "18,000,000 / (ℓ/r)²", m_dFea,
                     unit.m_strStress);
}

void CKsarCalcStrut::WriteCalcExamineStree(CXLFormatText& text, LONG a, LONG b, LONG c) const
{
  CCalcHeading h = CCalcHeading::Section(a, b, c);
  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  휨응력 $n", h.A(), h.B(), h.Next());
  if (WriteNotChecked(text, c))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  h.GoFormula(text);
  // The names passed here are the keys of kShapes; renaming one in a single place moves the line
  // to the bracket layout.
  WriteStressVerdict(text, "fbagy", m_dFba, "fbcy", m_dFb, unit.m_strStress);
  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  압축응력 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  WriteStressVerdict(text, "fcaz", m_dFca, "fc", m_dFc, unit.m_strStress);
  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  조합응력 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // The criterion is written before the definedness test, so the reader sees which condition could
  // not be evaluated.
  text.AddFormatText("$h$me2fc/fcaz ＋$m+03$me1fbcy /$m+01/$m+01$me1[ "
                     "fbagy$m+02×$m+01(1$m+01-$m+01$me2fc/feay )]$m+03≤$m+01$me1$f3%.3f$m+02$n",
                     1.0);
  // U is stored as 0 when it is undefined, and 0 would pass the limit of 1, so the verdict line
  // must not be reached.
  if (!m_bCombinedDefined)
  {
    text.AddFormatText("$h현재 허용범위를 초과하여 조합응력을 구할 수 없습니다.$n");
    return;
  }
  CString strFirst, strEuler, strBracket;
  // The parts are shown with one decimal while U comes from the full values. For fc = 60, fca =
  // 120, fb = 48, fba = 160 and fea = 300 the line reads 60.0/120.0 ＋ 48.000 / [160.0 ×
  // (1-60.0/300.0)] = 0.875.
  strFirst.Format("%.1f/%.1f", m_dFc, m_dFca);
  strEuler.Format("(1-%.1f/%.1f)", m_dFc, m_dFea);
  strBracket.Format("[%.1f × %s]", m_dFba, strEuler);
  const double U = m_resCombined.dValue;
  const CCalcJudge& judge = CombinedJudge();
  const BOOL bPass = judge.IsPass(U, 1.0);
  text.AddFormatText("$h$me2$c%s$m+03＋$m+01$me1$c$f3%.3f$m+02/"
                     "$m+01$me6%s$m+07$c=$m+01$me2$f3%.3f$m+03$r$me1$a%s%s$m+02$n",
                     strFirst, m_dFb, strBracket, U, CCalcJudge::GetColour(bPass), judge.GetVerdict(bPass));
}

void CKsarCalcStrut::WriteCalcAllowStressCheck(CXLFormatText& text, LONG a, LONG b, LONG c) const
{
  CCalcHeading h = CCalcHeading::Section(a, b, c);
  // Also tested before the first heading. What follows requires a pipe strut, because the record's
  // m_pPipe is dereferenced.
  if (WriteNotChecked(text, c))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const CDBMatOBeam& pipe = *m_pRecord->m_pPipe;
  const double dC = GetSteelCorrection(*m_pRoot);
  const BOOL bNew = IsNewSteel(*m_pRoot);
  // The upper value in the project's unit but without the steel correction, which the lines below
  // print as a factor of its own.
  const double dUpper = m_pRoot->GetValueUnitKg_Cm2(kPipeUpper);
  h.GoFormula(text);
  WriteCorrectionNote(text, bNew);
  WriteCorrectionTable(text, bNew, ECorrectionRows::BothSteels);
  text.AddFormatText("$n$h");

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d 압축응력 검토 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  const double dLambdaY = Slenderness(m_dBucklingLenY, pipe.m_dR);
  const CAllowStress axial = Allow(*m_pRoot, CAllowStress::kAxialCompression, dLambdaY, 1);
  text.AddFormatText("$hℓ/R$m+02$c=$m+01$me1$f1%.1f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                     m_dBucklingLenY * kCmPerM, pipe.m_dR, dLambdaY, axial.m_strRange);
  // The same switch between a wide and a narrow formula cell as for a rolled strut, but at a ratio
  // of 18.
  if (dLambdaY <= 0 || dLambdaY > 18)
    text.AddFormatText("$hfcag$m+02$c=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me2$c$f3%.3f$m+03%s$n", dC,
                       axial.m_strFormula, m_dFca, unit.m_strStress);
  else
    text.AddFormatText("$hfcag$m+02$c=$m+01$f1%.1f$m+01×$m+01$me1[%s]$m+02=$m+01$me2$c$f3%.3f$m+03%s$n", dC,
                       axial.m_strFormula, m_dFca, unit.m_strStress);
  text.AddFormatText("$hfc$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dFc, unit.m_strStress);
  // fbc and fbt print the same number because a round section has equal bending stress at its
  // compressed and its stretched edge.
  text.AddFormatText("$hfbc$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dFb, unit.m_strStress);
  text.AddFormatText("$hfbt$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$n", m_dFb, unit.m_strStress);
  // Compression is negative in f1 and f2, hence the factors of -1: fc = 60 and fbc = 40 give f1 =
  // -100 here and f2 = 20 - 40 = -20 in the next line, once 60 is entered with its sign.
  text.AddFormatText("$hf1$m+02$c=$m+01$c-1$m+01$c×$m+01$cfc$m+01$c＋$m+01$c-1$m+01$c×$m+01$cfbc$m+01$c=$m+"
                     "01$c$me2$f3%.3f$m+03%s$n",
                     m_dF1, unit.m_strStress);
  text.AddFormatText(
      "$hf2$m+02$c=$m+01$cfc$m+01$c＋$m+01$c-1$m+01$c×$m+01$cfbc$m+01$c=$m+01$c$me2$f3%.3f$m+03%s$n", m_dF2,
      unit.m_strStress);
  text.AddFormatText("$hφ$m+02$c=$m+01$me2%s$m+03$c=$m+01$c($m+01$me2$c$f3%.3f$m+03$c－$m+01$me1$c$f3%.3f$m+"
                     "02$c)$m+01$c/$m+01$me2$c$f3%.3f$m+03$c=$m+01$c$me1$f3%.3f$m+02$n",
                     "(f1-f2) / f1", m_dF1, m_dF2, m_dF1, m_dPhi);
  // α is not stored by the check, so it is formed again with the expression used in CalcPipe; φ =
  // 0.8 gives 1.08.
  const double dAlpha = 1 + m_dPhi / 10;
  text.AddFormatText("$hα$m+02$c=$m+01$me2%s$m+03$c=$m+01$c1$m+01$c＋$m+01$me1$f3%.3f$m+02$c/"
                     "$m+01$c10$m+01$c=$m+01$me1$f3%.3f$m+02$n",
                     "1 ＋ φ/10", m_dPhi, dAlpha);
  text.AddFormatText(
      "$h%s$m+03$c=$m+01$me1$c$f3%.3f$m+02$c/"
      "$m+01$c($m+01$me1$f3%.3f$m+02$c×$m+01$me1$c$f2%.2f$m+02$c)$m+01$c=$m+01$me1$f3%.3f$m+02$n",
      "r/(α×t)", pipe.m_dDia * 0.5, dAlpha, pipe.m_dThick, m_dRtRatio);
  // The limit is kPipeLimitRatio of CalcPipe. Above it the line shows the reduction: a ratio of
  // 37.04 takes 12.04 × 12.45, about 150 kgf/cm², off the upper value of 3900. Up to 25 fcal
  // equals fcao and the reduction term is left out.
  if (m_dRtRatio > 25)
    text.AddFormatText("$hfcal$m+02$c=$m+01$c$f1%.1f$m+01$c×$m+01$c$me1$f0%.0f$m+02$c－$m+01$c$me1$f2%.2f×$m+"
                       "02$c%s$m+03$c=$m+01$me1$c$f2%.2f$m+02%s$n",
                       dC, dUpper, m_pRoot->GetValueUnitKg_Cm2(kPipeSlope), "(R/at - 25)", m_dFcal,
                       unit.m_strStress);
  else
    text.AddFormatText(
        "$hfcal$m+02$c=$m+01$c$f1%.1f$m+01$c×$m+01$c$me1$f0%.0f$m+02$c=$m+01$me1$c$f2%.2f$m+02%s$n", dC,
        dUpper, m_dFcal, unit.m_strStress);
  text.AddFormatText(
      "$hfcao$m+02$c=$m+01$c$f1%.1f$m+01$c×$m+01$c$me1$f0%.0f$m+02$c=$m+01$me1$c$f2%.2f$m+02%s$n$n", dC,
      dUpper, m_dFcao, unit.m_strStress);
  // The column buckling allowable is scaled by the share that local buckling leaves: fcag = 1200
  // with fcal = 3750 and fcao = 3900 gives about 1154.
  text.AddFormatText("$hfca$m+02$c=$m+01%s$n", "fcag × fcal / fcao");
  text.AddFormatText("$h$m+02$c=$m+01$c$me1$f3%.3f$m+02$c×$m+01$me1$c$f3%.3f$m+02$c/"
                     "$m+01$me1$c$f3%.3f$m+02$c=$m+01$me1$co$me1$f2$f3%.3f$m+02%s$n",
                     m_dFca, m_dFcal, m_dFcao, m_dFcaPipe, unit.m_strStress);
  text.AddFormatText("$h$m+01-여기서 fca  : 허용축방향압축응력,$n");
  text.AddFormatText("$h$m+01        fcag : 국부좌굴을 고려하지 않은 허용축방향압축응력,$n");
  text.AddFormatText("$h$m+01        fcal : 국부좌굴에 대한 허용응력,$n");
  text.AddFormatText("$h$m+01        fcao : 국부좌굴을 고려하지 않은 허용축방향압축응력의 상한값$n");
  // Both names are needed here, because the row for "fca" is the one that also asks for the stress
  // "fc".
  WriteStressVerdict(text, "fca", m_dFcaPipe, "fc", m_dFc, unit.m_strStress);

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  휨압축응력 검토$n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  CString strMin;
  strMin.Format("min(%.1f × %.0f, fcal)", dC, dUpper);
  text.AddFormatText("$hfba$m+02$c=$m+01%s$n", strMin);
  // When fcal governs, its derivation already stands above and the value alone is printed. Equal
  // values, as at a ratio of 25 or less, take this branch too.
  if (m_dFcao >= m_dFcal)
    text.AddFormatText("$h$m+02$c=$m+01$me1$f3%.3f$m+02%s$n", m_dFba, unit.m_strStress);
  else
    text.AddFormatText("$h$m+02$c=$m+01$c$f1%.1f$m+01$c×$m+01$me1$c$f0%.0f$m+02$c=$m+01$me1$f3%.3f$m+02%s$n",
                       dC, dUpper, m_dFba, unit.m_strStress);
  WriteStressVerdict(text, "fba", m_dFba, "fbcy", m_dFb, unit.m_strStress);

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  축방향력과 휨모멘트를 동시에 받는 부재의 합성응력 검토 $n", h.A(), h.B(),
                     h.Next());
  h.GoFormula(text);
  text.AddFormatText("$h- Euler의 좌굴응력 : fea$n");
  h.GoColumn(text, 3);
  text.AddFormatText("$hfea$m+01$c=$m+01$f1%.1f$m+01×$m+01$me6[%s]$m+07=$m+01$me2$co$me1$f2$f1%.1f$m+03%s$n",
                     dC, m_pRoot->IsSI() ? "1,800,000 / (ℓ/R)²" : "18,000,000 / (ℓ/R)²", m_dFea,
                     unit.m_strStress);
  // Unlike the rolled chapter, this one goes on after the message, since the shear items below
  // still have to be written.
  if (!m_bCombinedDefined)
    text.AddFormatText("$h현재 허용범위를 초과하여 조합응력을 구할 수 없습니다.$n");
  else
  {
    CString strDen;
    text.AddFormatText("$hF$m+01$c=$m+01$cfc$m+01$c/$m+01$cfca$m+01$c＋$m+01$cfb$m+01$c/$m+01%s$n",
                       "(fba × (1 - fc / fea))");
    // The bracketed divisor is built as one string so that it can be placed in the line as a
    // single text.
    strDen.Format("(%.3f × (1 - %.3f / %.3f))", m_dFba, m_dFc, m_dFea);
    text.AddFormatText(
        "$h$m+01$c=$m+01$me1$c$f3%.3f$m+02$c/$m+01$me1$c$f3%.3f$m+02$c＋$m+01$me1$c$f3%.3f$m+02$c/$m+01%s$n",
        m_dFc, m_dFcaPipe, m_dFb, strDen);
    WriteCombinedVerdict(text, m_dPipeCombined, 1.0, false, false);
    text.AddFormatText("$hF$m+01$c=$m+01$cfc$m+01$c＋$m+01$cfb$m+01$c/$m+01%s$n", "(1 - fc / fea)");
    strDen.Format("(1 - %.3f / %.3f)", m_dFc, m_dFea);
    text.AddFormatText("$h$m+01$c=$m+01$me1$c$f3%.3f$m+02$c＋$m+01$me1$c$f3%.3f$m+02$c/$m+01%s$n", m_dFc,
                       m_dFb, strDen);
    // The second condition compares a stress with fcal instead of a ratio with 1: fc = 60, fb = 48
    // and fea = 300 give 60 + 48 / 0.8 = 120.
    WriteCombinedVerdict(text, m_dPipeLocalSum, m_dFcal, true, false);
  }

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  전단응력 검토 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // Shear uses the plain radius over thickness, without α: D = 800 and t = 10 give 40 here where
  // the compression check has 37.04. CalcPipe looks up τa with the same ratio.
  const double dRt = pipe.m_dDia * 0.5 / pipe.m_dThick;
  const CAllowStress shear = Allow(*m_pRoot, CAllowStress::kShear, dRt, 1);
  text.AddFormatText(
      "$hr/t$m+02$c=$m+01$me1$c$f3%.3f$m+02$c/$m+01$me1$c$f3%.3f$m+02$c=$m+01$me1$c$f3%.3f$m+02$r%s$n",
      OuterRadiusCm(pipe), ThicknessCm(pipe), dRt, shear.m_strRange);
  text.AddFormatText("$hτa$m+02$c=$m+01$f1%.1f$m+01×$m+01$me6$c[%s]$m+07=$m+01$me2$c$f3%.3f$m+03%s$n", dC,
                     shear.m_strFormula, m_dTaua, unit.m_strStress);
  WriteStressVerdict(text, "τa", m_dTaua, "τ", m_dTau, unit.m_strStress);

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  축방향압축응력과 전단응력의 조합응력 검토 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  text.AddFormatText("$hF$m+02$c=$m+01$cf$m+01$c/$m+01$cfca$m+01$c＋$m+01%s$n", "(τ / τa)²");
  CString strShear;
  // The squared shear ratio is added to the axial part: |f1| = 100, fca = 125, τ = 20 and τa = 80
  // give 0.8 + 0.0625 = 0.8625, within the limit of 1.
  strShear.Format("(%.3f / %.3f)²", m_dTau, m_dTaua);
  text.AddFormatText("$h$m+02$c=$m+01$me1$c$f3%.3f$m+02$c/$m+01$me1$c$f3%.3f$m+02$c＋$m+01%s$n",
                     std::fabs(m_dF1), m_dFcaPipe, strShear);
  WriteCombinedVerdict(text, m_dPipeShearCombined, 1.0, false, true);
}

void CKsarCalcStrut::WriteCalcBracket(CXLFormatText& text, LONG a, LONG b, LONG c) const
{
  CCalcHeading h = CCalcHeading::Section(a, b, c);
  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  설 계 제 원 $n", h.A(), h.B(), h.Next());
  // The order matters: an unchecked strut gets its reason line first, while a checked strut
  // without a bracket ends quietly after the heading.
  if (WriteNotChecked(text, c) || !m_bBracket)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const CKsarDBBracket& bracket = *m_pRecord->m_pBracket;
  // The choice CalcBracket makes: the strut's own beam when the flag is set, else the bracket's
  // section. The printed area and radius must come from the section the stored stresses were
  // formed with.
  const CDBMatBeam& section = bracket.m_bSameAsStrut ? *m_pRecord->GetBeam(0) : *bracket.m_pBeam;
  const double dC = GetSteelCorrection(*m_pRoot);
  const double dA = bracket.m_dBraceLength;
  // The second leg and the sloping length are not stored, so they are worked out again as in
  // CalcBracket: a = 1.5 m at 45° gives b = 1.5 m and a length of 2.121 m.
  const double dB = dA * std::tan(ToRadian(bracket.m_dAngle));
  const double dLen = std::sqrt(dA * dA + dB * dB);
  h.GoFormula(text);
  text.AddFormatText("$h(%d) 사 용 강 재 : $m+05%s$n", 1, MarkupLiteral(bracket.GetSectionName()));
  text.AddFormatText("$h(%d) 작 용 거 리 (ℓ₁) $m+05$n", 2);
  h.GoColumn(text, 3);
  // A second leg of 1.305 m gives (1.305 + 1.695) / 2 = 1.500 m. The load and force below do not
  // use this distance.
  text.AddFormatText(
      "$h 1/2×$m+02($m+01$me1$f3%.3f$m+02＋$m+01$me1$f3%.3f$m+02)$m+01=$m+01$me1$f3%.3f$m+02 m$n", dB,
      kBracketArm, (dB + kBracketArm) * 0.5);
  h.GoFormula(text);
  text.AddFormatText("$h(%d) 좌 굴 거 리 (ℓ) $m+05$n", 3);
  h.GoColumn(text, 3);
  text.AddFormatText("$h√($m+01$me1$f3%.3f²$m+02＋$m+01$me1$f3%.3f²$m+02)$m+01=$m+01$me1$f3%.3f$m+02 m$n", dB,
                     dA, dLen);

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  단면력 산정 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  // The strut's design force spread over the strut spacing gives a load per metre: 240 over 4 m is
  // 60.
  text.AddFormatText("$hW  =$m+02$me2$f3%.3f /$m+03$me1$f2%.2f$m+02=$m+01$me2$co$me1$f2$$f3%.3f$m+03%s$n",
                     m_dPmax, m_dCtc, m_dBracketW, unit.m_strLineLoad);
  CString strSin;
  strSin.Format("sin(%.1f)", bracket.m_dAngle);
  // The line load times the sloping length, divided by the sine of the bracket angle: 60 × 2.121 /
  // sin 45° is 180.
  text.AddFormatText("$hPmax = $m+02($m+01$me2$f3%.3f "
                     "×$m+03$me1$f3%.3f$m+02)$m+01/$m+01$me2%s$m+03=$m+01$me2$co$me1$f2$$f3%.3f$m+03%s$n",
                     m_dBracketW, dLen, strSin, m_dBracketP, unit.m_strForce);

  h.GoHeading(text);
  text.AddFormatText("$h%d.%d.%d  응력 검토 $n", h.A(), h.B(), h.Next());
  h.GoFormula(text);
  text.AddFormatText("$h(%d) 작용 휨응력(fc) $n", 1);
  h.GoColumn(text, 3);
  // The bracket's stress is taken on the bracket's own section.
  if (m_pRoot->IsSI())
    text.AddFormatText("$h$me2Pmax / A$m+03=$m+01$me2$f6%.6f$m+03/$m+01$me1$f5%.5f$m+02 = "
                       "$m+01$me1$co$me1$f2$$f1%.1f$m+02%s$n",
                       m_dBracketP * kMNPerKN, AreaM2(section), m_dBracketFc, unit.m_strStress);
  else
    text.AddFormatText("$h$me2Pmax / A$m+03=$m+01$me2$f3%.3f$m+03/$m+01$me1$f2%.2f$m+02 = "
                       "$m+01$me1$co$me1$f2$$f1%.1f$m+02%s$n",
                       m_dBracketP * kKgPerTon, section.m_dArea, m_dBracketFc, unit.m_strStress);
  h.GoFormula(text);
  text.AddFormatText("$h(%d) 허용 휨응력(fca) $n", 2);
  h.GoColumn(text, 3);
  // A section without a radius of gyration gets a ratio of 0, which avoids the division and
  // matches the zero allowable CalcBracket stores in that case.
  const double dLambda = section.m_dRx > 0 ? Slenderness(dLen, section.m_dRx) : 0;
  const CAllowStress axial = Allow(*m_pRoot, CAllowStress::kAxialCompression, dLambda, 0);
  // The ratio of 20 switches the width of the formula cell, as for the axial allowable of a rolled
  // strut, whose table family 0 the bracket shares.
  if (dLambda <= 0 || dLambda > 20)
    text.AddFormatText("$h$me1$f2%.2f$m+02×$m+01$me7%s$m+08=$m+01$me1$co$me1$f2$$f1%.1f$m+02%s$n", dC,
                       axial.m_strFormula, m_dBracketFca, unit.m_strStress);
  else
    text.AddFormatText("$h$me1$f2%.2f$m+02×$m+01$me1%s$m+02=$m+01$me1$co$me1$f2$$f1%.1f$m+02%s$n", dC,
                       axial.m_strFormula, m_dBracketFca, unit.m_strStress);
  text.AddFormatText(
      "$h여기서,$m+03ℓ/r$m+02=$m+01$me1$f1%.1f$m+02/$m+01$me1$f1%.1f$m+02=$m+01$me1$f3%.3f$m+02$m+01(%s)$n",
      dLen * kCmPerM, section.m_dRx, dLambda, axial.m_strRange);
  h.GoFormula(text);
  text.AddFormatText("$h(%d) 응력검토 $n", 3);
  // "bracket" is deliberately absent from kShapes, so the line takes the fallback layout with one
  // decimal for both stresses.
  WriteStressVerdict(text, "bracket", m_dBracketFca, "fc", m_dBracketFc, unit.m_strStress);
}
