// The raker chapter: the design data, the section forces, the acting and the allowable stresses,
// and the stress check. A double raker shows the totals of the pair in its section table and one
// member's radii, moment and section modulus in the formulas, as computed.
#include "Support/KsarCalcRaker.h"

#include "Allow/AllowStress.h"
#include "Driver/KsarCalcStd.h"
#include "Text/SlendernessNote.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/NotJudged.h"
#include "Text/SteelCorrection.h"

#include "Markup/XLFormatText.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Root/KsarDataStd.h"
#include "Sections/SectionUnits.h"
#include "Units/CentimetreUnits.h"

namespace
{
int I(LONG n)
{
  return static_cast<int>(n);
}

// Binds a stress lookup to the project's standard, steel and unit system. The writers below take
// only the range and formula texts from it and print the stored stress beside them, so the
// slenderness passed in has to be the one behind that stored stress.
CAllowStress Allow(const CKsarDataStd& root, LONG nKind, double dRatio)
{
  return CAllowStress(root.m_nDesignStandard, IsNewSteel(root), dRatio, nKind, root.IsSI(), 0);
}
} // namespace

// Returns TRUE once it has printed why there is nothing to show. The caller must then stop,
// because what follows dereferences m_pRoot and m_pRecord.
BOOL CKsarCalcRaker::WriteNotChecked(CXLFormatText& text, LONG d) const
{
  if (m_pRoot && m_pRecord)
    return FALSE;
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h%s$n", m_strReason.IsEmpty() ? CString("레이커를 검토하지 않았습니다.") : m_strReason);
  return TRUE;
}

// Writes five items numbered c to c + 4, so a further item under the same a.b has to start at c +
// 5. Details are indented to d + 2, and the last item comes back to d + 1.
void CKsarCalcRaker::WriteCalcJewonRaker(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotChecked(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const CDBMatBeam& beam = *m_pRecord->m_pBeam;
  const double m = m_nMember;
  CString strSpan;
  // Only the working is built here. The length after the equals sign is m_dLength as stored, so
  // legs of 3.000 and 4.000 show 5.000 only when m_dLength was derived from the same two values.
  strSpan.Format("√(%.3f²＋ %.3f²)", m_dLengthHor, m_dLengthVer);
  text.AddFormatText("$h%d.%d.%d 설 계 지 간 : $m+05$me5$c%s$m+06$c=$m+01$me1$f3%.3f$m+02 m$n$n", I(a), I(b), I(c), strSpan,
                     m_dLength);
  text.AddFormatText("$h%d.%d.%d 설 치 간 격 : $m+05$me1$f3%.3f$m+02 m$n$n", I(a), I(b), I(c + 1), m_dCtc);
  text.AddFormatText("$h%d.%d.%d 사 용 강 재 : $m+05%s$n$n", I(a), I(b), I(c + 2), MarkupLiteral(beam.m_strName));
  text.AddFormatText("$h%d.%d.%d 단 면 제 원  $m+05$n", I(a), I(b), I(c + 3));
  text.GoPosition(-1, d + 2);
  // The areas, moments of inertia and moduli of the pair; the radii of one member.
  text.AddFormatText("$h(%d) 단 면 적 (A,㎠)         : $m+08$me1$f2%.2f$m+02$n", 1, m * beam.m_dArea);
  text.AddFormatText("$h(%d) 단면2차반경 (rx,㎝)     : $m+08$me1$f1%.1f$m+02$n", 2, beam.m_dRx);
  text.AddFormatText("$h(%d) 단면2차반경 (ry,㎝)     : $m+08$me1$f1%.1f$m+02$n", 3, beam.m_dRy);
  // The weight is per member too, so m is left out. In SI the stored figure is scaled by ten: 94.0
  // prints as 940.0.
  text.AddFormatText("$h(%d) 단위무게 (W,%s)        : $m+08$me1$f1%.1f$m+02$n", 4, unit.m_strWeightM,
                     beam.m_dWeight * (m_pRoot->IsSI() ? 10.0 : 1.0));
  text.AddFormatText("$h(%d) 단면2차모멘트 (Ix,㎝^4) : $m+08$me1$f1%.1f$m+02$n", 5, m * beam.m_dIx);
  text.AddFormatText("$h(%d) 단면2차모멘트 (Iy,㎝^4) : $m+08$me1$f1%.1f$m+02$n", 6, m * beam.m_dIy);
  text.AddFormatText("$h(%d) 단면계수 (Zx,㎝^3)      : $m+08$me1$f1%.1f$m+02$n", 7, m * beam.m_dZx);
  text.AddFormatText("$h(%d) 단면계수 (Zy,㎝^3)      : $m+08$me1$f1%.1f$m+02$n$n", 8, m * beam.m_dZy);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d Raker 개수  : $m+05%d$m+01 단$n$n", I(a), I(b), I(c + 4), I(m_nMember));
}

// Items are numbered through n because the temperature item is optional: from c = 1 the design
// moment is item 4 with it and item 3 without. Apart from the line load w, the figures are stored
// results.
void CKsarCalcRaker::WriteCalcSectionLoadRaker(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotChecked(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  LONG n = c;
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 최대축력  $m+05$n", I(a), I(b), I(n++));
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$hRmax  =$m+02$me2$c$co$me1$f2$f3%.3f$m+03%s$n$n", m_dRmax, unit.m_strForce);
  if (m_pRoot->m_bTemperatureLoad == 0)
  {
    text.GoPosition(-1, d + 1);
    text.AddFormatText("$h%d.%d.%d 온도차에 의한 축력  $m+05$n", I(a), I(b), I(n++));
    text.GoPosition(-1, d + 2);
    text.AddFormatText("$hT     =$m+02$me1$c$co$me1$f2$f1%.1f$m+02%s$n$n", m_dTemperature, unit.m_strForce);
  }
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 설계축력  $m+05$n", I(a), I(b), I(n++));
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$hPmax  =$m+02$me1$cRmax$m+02$c＋$m+01T$m+01$n");
  text.AddFormatText("$h      =$m+02$me2$c$f3%.3f$m+03＋$m+01$me1$f1%.1f$m+02$n", m_dRmax, m_dTemperature);
  text.AddFormatText("$h      =$m+02$me2$c$co$me1$f2$f3%.3f$m+03%s$n$n", m_dPmax, unit.m_strForce);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 설계휨모멘트  $m+05$n", I(a), I(b), I(n++));
  text.GoPosition(-1, d + 2);
  // The assumed load of half a tonf per metre is converted once, so that the formula and the note
  // under it quote the same figure.
  const double w = m_pRoot->GetValueUnitTon_M(0.5);
  // The members share the load equally, so a double raker's formula also divides by the count.
  // With w = 0.5 and L = 6.0 a single raker has 0.5 × 36 / 8 = 2.25, and each of two members
  // 1.125.
  if (m_nMember == 1)
  {
    text.AddFormatText("$hMmax  =$m+02$cW$m+01$c×$m+01L²$m+01$c/$m+01$c8$m+01$n");
    text.AddFormatText("$h      =$m+02$me1$f2%.3f$m+02$c×$m+01$me1$c$f3%.3f$m+02$c×$m+01$me1$c$f3%.3f$m+02$c/$m+01$c8$m+01$n", w,
                       m_dLength, m_dLength);
  }
  else
  {
    text.AddFormatText("$hMmax  =$m+02$cW$m+01$c×$m+01L²$m+01$c/$m+01$c8$m+01$c/$m+01$c%d단$n", I(m_nMember));
    text.AddFormatText("$h      =$m+02$me1$f2%.3f$m+02$c×$m+01$me1$c$f3%.3f$m+02$c×$m+01$me1$c$f3%.3f$m+02$c/$m+01$c8$m+01$c/$m+01$c/%d단$n",
                       w, m_dLength, m_dLength, I(m_nMember));
  }
  text.AddFormatText("$h      =$m+02$me2$co$me1$f2$f3%.3f$m+03%s$n", m_dMmax, unit.m_strMoment);
  CString strNote;
  strNote.Format("여기서, W :Raker의 자중 및 작업하중 %.1f%s로 가정", w, unit.m_strLineLoad);
  text.AddFormatText("$h%s$n$n", strNote);
}

// The two stresses use different bases for a double raker: bending takes one member's moment and
// modulus, compression the total force and the total area. Mixing the bases would misstate a
// stress by the member count.
void CKsarCalcRaker::WriteCalcStressRaker(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotChecked(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const CDBMatBeam& beam = *m_pRecord->m_pBeam;
  const BOOL bSI = m_pRoot->IsSI();
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 휨응력  $m+05$n", I(a), I(b), I(c));
  text.GoPosition(-1, d + 2);
  // The factor brings the moment to the stress unit. In SI, 50 kN·m × 1000 / 1000 cm³ gives 50
  // MPa; otherwise 5 tonf·m × 100000 / 1000 cm³ gives 500 kgf/cm².
  text.AddFormatText("$hfb   =$m+02$me1$cMmax$m+02$c/$m+01Zx$m+01$n");
  // The moment of one member over one member's section modulus.
  if (bSI)
    text.AddFormatText("$h     =$m+02$me2$f3%.3f$m+03$c×$m+01$me1$c1000$m+02$c/$m+01$me2$f5%.5f$m+03$n",
                       m_dMmax, beam.m_dZx);
  else
    text.AddFormatText("$h     =$m+02$me1$f3%.3f$m+02$c×$m+01$me1$c100000$m+02$c/$m+01$me2$f5%.5f$m+03$n", m_dMmax,
                       beam.m_dZx);
  text.AddFormatText("$h     =$m+02$me2$co$me1$f2$f3%.3f$m+03%s$n$n", m_dFb, unit.m_strStress);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 압축응력  $m+05$n", I(a), I(b), I(c + 1));
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$hfc   =$m+02$me1$cPmax$m+02$c/$m+01$cA$m+01$n");
  const double dArea = m_nMember * beam.m_dArea;
  // 1 kN/cm² is 10 MPa and 1 tonf is 1000 kgf, so on 100 cm² a force of 300 kN shows 30 MPa, and
  // 30 tonf shows 300 kgf/cm².
  if (bSI)
    text.AddFormatText("$h     =$m+02$me2$f3%.3f$m+03$c×$c10$c/$m+01$me2$f5%.5f$m+03$n", m_dPmax, dArea);
  else
    text.AddFormatText("$h     =$m+02$me2$f3%.3f$m+03$c×$me1$c1000$m+02$c/$m+01$me2$f5%.5f$m+03$n", m_dPmax,
                       dArea);
  text.AddFormatText("$h     =$m+02$me2$co$me1$f2$f3%.3f$m+03%s$n$n", m_dFc, unit.m_strStress);
}

void CKsarCalcRaker::WriteCalcAllowStressRaker(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotChecked(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const CDBMatBeam& beam = *m_pRecord->m_pBeam;
  // Printed in front of each bracketed formula, so the stored m_dFca, m_dFba and m_dFea have to
  // include this factor already for the lines to agree.
  const double dC = GetSteelCorrection(*m_pRoot);
  const BOOL bNew = IsNewSteel(*m_pRoot);
  text.GoPosition(-1, d + 1);
  WriteCorrectionNote(text, bNew);
  WriteCorrectionTable(text, bNew, ECorrectionRows::BothSteels);
  text.AddFormatText("$n$h");

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d  fcaz : 약축에 대한 허용축방향 압축응력 $n", I(a), I(b), I(c));
  text.GoPosition(-1, d + 2);
  // The length is turned into centimetres to match the radius: 6.0 m with ry = 7.50 cm shows
  // 600.0/7.50 = 80.000.
  const CAllowStress axial = Allow(*m_pRoot, CAllowStress::kAxialCompression, m_dLambdaY);
  text.AddFormatText("$hℓ/r$m+02=$m+01$me1$f1%.1f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                     m_dLength * kCmPerM, beam.m_dRy, m_dLambdaY, axial.m_strRange);
  // Above 0 and up to 20 inclusive the formula gets $me1 and a move of 2, otherwise $me7 and a
  // move of 8. The move is one more than the $me number, so change them as a pair.
  if (m_dLambdaY > 0 && m_dLambdaY <= 20)
    text.AddFormatText("$hfcaz$m+02=$m+01$f1%.1f$m+01×$m+01$me1[%s]$m+02=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n", dC,
                       axial.m_strFormula, m_dFca, unit.m_strStress);
  else
    text.AddFormatText("$hfcaz$m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n", dC,
                       axial.m_strFormula, m_dFca, unit.m_strStress);
  text.AddFormatText("$n$h");

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d  fbagy : 국부좌굴을 고려하지 않은 강축에 대한 허용휨압축응력 $n", I(a), I(b), I(c + 1));
  text.GoPosition(-1, d + 2);
  // Slenderness in bending is length over flange width, not over a radius: 600.0 cm over 30.00 cm
  // gives 20.000.
  const CAllowStress bending = Allow(*m_pRoot, CAllowStress::kBendingCompression, m_dLambdaB);
  text.AddFormatText("$hℓ/B$m+02=$m+01$me1$f1%.1f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03(%s)$n",
                     m_dLength * kCmPerM, FlangeWidthCm(beam), m_dLambdaB, bending.m_strRange);
  text.AddFormatText("$hfbagy$m+02=$m+01$f1%.1f$m+01×$m+01$me7[%s]$m+08=$m+01$me1$co$me1$f2$f1%.1f$m+02%s$n", dC,
                     bending.m_strFormula, m_dFba, unit.m_strStress);
  text.AddFormatText("$n$h");

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d  feay : 강축에 대한 허용Euler좌굴응력 $n", I(a), I(b), I(c + 2));
  text.GoPosition(-1, d + 2);
  const CString strLimit = SlendernessNote(m_dLambdaX);
  text.AddFormatText("$hℓ/r$m+02=$m+01$me1$f1%.1f$m+02/$m+01$me1$f2%.2f$m+02=$m+01$me2$f3%.3f$m+03%s$n",
                     m_dLength * kCmPerM, beam.m_dRx, m_dLambdaX, strLimit);
  // The constant follows the unit system. At ℓ/r = 50 the bracket is 1,200,000 / 2500 = 480 MPa,
  // or 4800 kgf/cm² with the larger constant, before the correction factor.
  text.AddFormatText("$hfeay$m+02=$m+01$f1%.1f$m+01×$m+01$me6[%s]$m+07=$m+01$me2$co$me1$f2$f1%.1f$m+03%s$n",
                     dC, m_pRoot->IsSI() ? "1,200,000 / (ℓ/r)²" : "12,000,000 / (ℓ/r)²", m_dFea,
                     unit.m_strStress);
}

// Has its own gate instead of WriteNotChecked. m_bInNoStage ends the section after one line, while
// an unchecked raker gets its reason and then the comparisons as well, provided m_pRoot is there
// to supply the units.
void CKsarCalcRaker::WriteCalcAllowStressExamineRaker(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  if (m_bInNoStage)
  {
    text.GoPosition(-1, d + 2);
    return WriteNotJudgedLine(text, m_strReason);
  }
  if (!m_bChecked)
  {
    text.GoPosition(-1, d + 2);
    text.AddFormatText("$h%s$n", m_strReason.IsEmpty() ? CString("레이커를 검토하지 않았습니다.") : m_strReason);
  }
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const CCalcJudge& stress = StressJudge();
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d  휨응력 $n", I(a), I(b), I(c));
  text.GoPosition(-1, d + 2);
  // One result drives sign, colour and verdict, so they cannot contradict each other. It comes
  // from IsBendingOk and not from the one-decimal figures, so two stresses that print alike may
  // still differ.
  BOOL bPass = IsBendingOk();
  text.AddFormatText("$hfbagy$m+02=$m+01$me1$f1%.1f$m+02$me1%s$m+02%s$m+01fbcy$m+02=$m+01$me1$f1%.1f$m+02$"
                     "me1%s$m+02$r$r$me1$a%s%s$m+02$n",
                     m_dFba, unit.m_strStress, stress.GetSign(bPass), m_dFb, unit.m_strStress,
                     CCalcJudge::GetColour(bPass), stress.GetVerdict(bPass));
  text.AddFormatText("$n$h");
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d  압축응력 $n", I(a), I(b), I(c + 1));
  text.GoPosition(-1, d + 2);
  bPass = IsAxialOk();
  text.AddFormatText("$hfcaz$m+02=$m+01$me1$f1%.1f$m+02$me1%s$m+02%s$m+01fc$m+02=$m+01$me1$f1%.1f$m+02$me1%s$"
                     "m+02$r$r$me1$a%s%s$m+02$n",
                     m_dFca, unit.m_strStress, stress.GetSign(bPass), m_dFc, unit.m_strStress,
                     CCalcJudge::GetColour(bPass), stress.GetVerdict(bPass));
  text.AddFormatText("$n$h");
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d  조합응력 $n", I(a), I(b), I(c + 2));
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h$me2fc/fcaz ＋$m+03$me1fbcy /$m+01/$m+01$me1[ fbagy$m+02×$m+01(1$m+01-$m+01$me2fc/feay )]$m+03≤$m+01$me1$f3%.3f$m+02$n",
                     1.0);
  // strEuler has to be formatted before strFb, which embeds it. With fc = 30, fcaz = 120, fbcy =
  // 70, fbagy = 140 and feay = 480, the bracket is 140 × (1 - 30/480) = 131.25 and the sum 30/120
  // + 70/131.25 = 0.783.
  CString strFc, strFb, strEuler;
  strFc.Format("%.1f/%.1f", m_dFc, m_dFca);
  strEuler.Format("(1-%.1f/%.1f)", m_dFc, m_dFea);
  strFb.Format("[%.1f × %s]", m_dFba, strEuler);
  bPass = IsRatioOk();
  const CCalcJudge& ratio = RatioJudge();
  text.AddFormatText(
      "$h$me2$c%s$m+03＋$m+01$me1$c$f1%.1f$m+02/$m+01$me6%s$m+07$c=$m+01$me2$f3%.3f$m+03$r$me1$a%s%s$m+02$n",
      strFc, m_dFb, strFb, m_dRatio, CCalcJudge::GetColour(bPass), ratio.GetVerdict(bPass));
}
