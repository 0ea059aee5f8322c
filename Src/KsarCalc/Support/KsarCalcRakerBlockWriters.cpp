// The raker-block chapter: the block, the ground and material conditions, the required factors,
// the rakers on the block, the block weight, the earth pressures, the forces, and the sliding,
// overturning and bearing checks. The sliding lines show Pa subtracted as the factor is computed.
#include "Support/KsarCalcRakerBlock.h"

#include "Driver/KsarCalcStd.h"
#include "Text/CalcJudge.h"
#include "Text/NotJudged.h"
#include "Text/CalcUnitTexts.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
// The heading numbers come in as LONG, while %d expects an int.
int I(LONG n)
{
  return static_cast<int>(n);
}
} // namespace

BOOL CKsarCalcRakerBlock::WriteNotRead(CXLFormatText& text, LONG d) const
{
  // TRUE means that the writer has to stop: either nothing was calculated or the block data could
  // not be read. A FALSE result guarantees that m_pRoot is set, which the callers rely on when
  // they dereference it. Other reasons, such as no soil layer or no raker, do not stop the
  // writers, so their figures still appear.
  if (m_pRoot && m_in.strMissing.IsEmpty())
    return FALSE;
  text.GoPosition(-1, d + 2);
  // The general sentence serves a block that was never calculated, where m_strReason is still
  // empty. It is wrapped in a CString so that both branches of the conditional have the same type.
  text.AddFormatText("$h%s$n", m_strReason.IsEmpty() ? CString("받침블럭을 검토하지 않았습니다.") : m_strReason);
  return TRUE;
}

void CKsarCalcRakerBlock::WriteCalcJewonRakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotRead(text, d))
    return;
  text.GoPosition(-1, d + 1);
  // The dimensions come from the stored inputs, not from results, so they are printed even when a
  // later test left the block unchecked.
  text.AddFormatText("$h%d.%d.%d 블 럭 높 이      : $m+06$me1$f3%.3f$m+02 m$n", I(a), I(b), I(c), m_in.dHeight);
  text.AddFormatText("$h%d.%d.%d 블 럭 폭        : $m+06$me1$f3%.3f$m+02 m$n", I(a), I(b), I(c + 1), m_in.dWidth);
  text.AddFormatText("$h%d.%d.%d 블 럭 길 이      : $m+06$me1$f3%.3f$m+02 m$n", I(a), I(b), I(c + 2), m_in.dLength);
  // The value has to agree with kChamferedBlock, which is local to the source file of the
  // calculation. The two extra lines take the numbers after c + 2, so the headings stay
  // consecutive and the section uses three or five of them.
  if (m_in.nBlockType == 1)
  {
    text.AddFormatText("$h%d.%d.%d 블 럭 모따기높이 : $m+06$me1$f3%.3f$m+02 m$n", I(a), I(b), I(c + 3),
                       m_in.dChamferHeight);
    text.AddFormatText("$h%d.%d.%d 블 럭 모따기폭   : $m+06$me1$f3%.3f$m+02 m$n", I(a), I(b), I(c + 4),
                       m_in.dChamferWidth);
  }
}

void CKsarCalcRakerBlock::WriteCalcConditionSol_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG /*c*/,
                                                          LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotRead(text, d))
    return;
  // The unit texts are built from the same project data that converted the values, so number and
  // unit agree.
  const CCalcUnitTexts unit(*m_pRoot);
  text.GoPosition(-1, d + 1);
  // The items of this section are numbered 1 to 8 whatever start number the caller passes, which
  // is why the parameter c has no name.
  text.AddFormatText("$h%d.%d.%d 콘크리트 단위중량(γc)       = $m+09$me1$f3%.3f$m+02 %s$n", I(a), I(b), 1, m_dGammaC,
                     unit.m_strUnitWeight);
  // The coefficient the sliding check uses, with the rule it stands for.
  text.AddFormatText("$h%d.%d.%d 마   찰   계   수            = $m+09$me1$f3%.3f$m+02 %s$n", I(a), I(b), 2, 0.6,
                     "(토사지반 → 2/3φ, 암반 → Min.(0.6,2/3φ))");
  text.AddFormatText("$h%d.%d.%d 근입된 H-Pile의 길이(Lf)     = $m+09$me1$f3%.3f$m+02 m$n", I(a), I(b), 3, m_in.dPileLength);
  text.AddFormatText("$h%d.%d.%d 근입된 H-Pile의 수평간격(Lf) = $m+09$me1$f3%.3f$m+02 m$n", I(a), I(b), 4,
                     m_in.dRakerSpacing);
  text.AddFormatText("$h%d.%d.%d 근입된 H-Pile의 폭(d)        = $m+09$me1$f3%.3f$m+02 m$n", I(a), I(b), 5,
                     m_in.dRakerHeight * kMPerMm);
  // The unit weight and the cohesion are the values converted to project units, not the stored
  // ones in m_in. The friction angle needs no conversion and is read from the inputs in degrees.
  // Without a soil layer all three print as 0.
  text.AddFormatText("$h%d.%d.%d 기초지반 습윤단위중량(γt)   = $m+09$me1$f3%.3f$m+02 %s$n", I(a), I(b), 6, m_dGammaT,
                     unit.m_strUnitWeight);
  text.AddFormatText("$h%d.%d.%d 점   착   력(c)              = $m+09$me1$f3%.3f$m+02 %s$n", I(a), I(b), 7, m_dCohesion,
                     unit.m_strPressure);
  text.AddFormatText("$h%d.%d.%d 내   부   마   찰  각(φ)    = $m+09$me1$f3%.3f$m+02 도$n", I(a), I(b), 8, m_in.dPhi);
}

void CKsarCalcRakerBlock::WriteCalcSafeFactor_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG /*c*/,
                                                        LONG d) const
{
  CXLFormatText& text = *pText;
  // The required factors are project settings, not results, so this section can be written before
  // any calculation by going to the owner's data. With neither source it writes nothing.
  const CKsarDataStd* pRoot = m_pRoot ? m_pRoot : (m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr);
  if (!pRoot)
    return;
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 활동의 안전율   = $m+07$me1$f3%.3f$m+02 $n", I(a), I(b), 1, pRoot->m_dSafetyRakerSliding);
  text.AddFormatText("$h%d.%d.%d 전도의 안전율   = $m+07$me1$f3%.3f$m+02 $n", I(a), I(b), 2,
                     pRoot->m_dSafetyRakerOverturning);
  text.AddFormatText("$h%d.%d.%d 지지력의 안전율 = $m+07$me1$f3%.3f$m+02 $n", I(a), I(b), 3, pRoot->m_dSafetyRakerBearing);
}

void CKsarCalcRakerBlock::WriteCalcRakerJewon_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotRead(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  // Each raker gets its own heading, counted on from c, so the section uses as many numbers as
  // there are rakers. With no rakers it stays empty.
  for (INT_PTR i = 0; i < m_arrForce.GetSize(); ++i)
  {
    CString strName;
    // The level numbers exist only in the inputs, as Calculate makes no member copy of them. If
    // that array is shorter than the forces, the position counted from 1 is shown instead: the
    // first raker then reads as level 1.
    strName.Format("지보단수 %d단의 Raker", static_cast<int>(m_in.arrLevel.GetSize() > i ? m_in.arrLevel[i] : i + 1));
    text.GoPosition(-1, d + 1);
    text.AddFormatText("$h%d.%d.%d %s $n", I(a), I(b), static_cast<int>(c + i), strName);
    text.GoPosition(-1, d + 2);
    // The angle is printed in degrees as it came in; Calculate converts to radians only in a local
    // variable.
    text.AddFormatText("$h(%d) 설치각도 (α)   = $m+06$me1$f2%.2f$m+02$n", 1, m_arrAngle[i]);
    text.AddFormatText("$h(%d) 작용축력 (P1)   = $m+06$me2$c$f3%.3f$m+03%s$n", 2, m_arrForce[i], unit.m_strForce);
    text.AddFormatText("$h(%d) 설치간격        = $m+06$me1$f3%.3f$m+02 m$n$n", 3, m_arrCtc[i]);
  }
}

void CKsarCalcRakerBlock::WriteCalcConW_RakerPile(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                  LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotRead(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  text.GoPosition(-1, d + 2);
  CString strA;
  // Both branches print the formula in symbols and then in numbers, and the result line after them
  // is shared. The branch has to follow the same block type test as the area in Calculate, or the
  // printed terms would not lead to the printed weight.
  if (m_in.nBlockType == 1)
  {
    text.AddFormatText("$hW$m+01=$m+01$me6%s$m+07×$m+01L$m+01×$m+01γc$n", "( B × H - b1 × h1 × 0.5)");
    // The bracket is built first so that it can be placed as one text field. A block of 2 × 1.5 m
    // with a chamfer of 0.6 × 0.5 m gives "(2.000×1.500 - 0.600×0.500×0.5)".
    strA.Format("(%.3f×%.3f - %.3f×%.3f×0.5)", m_in.dWidth, m_in.dHeight, m_in.dChamferWidth, m_in.dChamferHeight);
    text.AddFormatText("$h$m+01=$m+01$me8%s$m+09×$m+01$me1$f3%.3f$m+02×$m+01$me1$f3%.3f$m+02$n", strA, m_in.dLength,
                       m_dGammaC);
  }
  else
  {
    text.AddFormatText("$hW$m+01=$m+01$me2%s$m+03×$m+01L$m+01×$m+01γc$n", "( B × H )");
    strA.Format("(%.3f × %.3f)", m_in.dWidth, m_in.dHeight);
    text.AddFormatText("$h$m+01=$m+01$me3%s$m+04×$m+01$me1$f3%.3f$m+02×$m+01$me1$f3%.3f$m+02$n", strA, m_in.dLength,
                       m_dGammaC);
  }
  // Three cells, as the forces of the overturning check: a block's weight reaches hundreds of kN.
  text.AddFormatText("$h$m+01=$m+01$me2$f3%.3f$m+03%s$n", m_dWeight, unit.m_strForce);
}

void CKsarCalcRakerBlock::WriteCalcPp_RakerPile(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotRead(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h(%d) 수동토압계수(Kp)   = $m+06$me3%s$m+04$n", 1, "tan²(45＋φ/2)");
  // The angle is shown undivided because the /2 is part of the text: 30 degrees appears as 45 +
  // 30.000/2.
  text.AddFormatText("$h                       = $m+06$me1tan²($m+02$c45$m+01＋$m+01$me1$f3%.3f$m+02$c/2)$m+01$n", m_in.dPhi);
  text.AddFormatText("$h                       = $m+06$me1$f3%.3f$m+02$n", m_dKp);
  text.AddFormatText("$h(%d) 수동토압(Pp)  $n", 2);
  text.GoPosition(-1, d + 3);
  // This is the expression of Calculate multiplied out: (2c√Kp + 0.5 Kp γt H) × L × H becomes the
  // two terms shown, friction first and cohesion second.
  text.AddFormatText("$hPp  =$m+02$me3%s$m+04＋$m+01$me3%s$m+04$n", "0.5×Kp×γt×H²×L", "2c×√Kp×H×L");
  // The square is a character in the text, so the plain height is passed and the reader does the
  // squaring. The arguments must keep the order of the symbols in the line above.
  text.AddFormatText("$h    =$m+02$c0.5$m+01×$m+01$me1$f3%.3f$m+02×$m+01$me1$f3%.3f$m+02×$m+01$me1$f3%.3f²$m+02×$m+01$me1$f3%.3f$m+02$n",
                     m_dKp, m_dGammaT, m_in.dHeight, m_in.dLength);
  CString strRoot;
  // The coefficient itself is printed behind the root sign, not its root: a Kp of 3 gives
  // "√3.000".
  strRoot.Format("√%.3f", m_dKp);
  text.AddFormatText("$h     $m+02＋$m+01$c2$m+01×$m+01$me1$f3%.3f$m+02×$m+01$me1%s$m+02×$m+01$me1$f3%.3f$m+02×$m+01$me1$f3%.3f$m+02$n",
                     m_dCohesion, strRoot, m_in.dHeight, m_in.dLength);
  // The stored result is printed, not one worked out from the rounded terms, so a sum by hand from
  // the three decimals shown may differ slightly.
  text.AddFormatText("$h    =$m+02$me2$f3%.3f$m+03%s$n", m_dPp, unit.m_strForce);
}

void CKsarCalcRakerBlock::WriteCalcPa_RakerPile(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotRead(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  CString strRoot;
  // The text with Ka behind the root sign is used twice, in the pressure and again in the crack
  // depth.
  strRoot.Format("√%.3f", m_dKa);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h(%d) 주동토압계수(Ka)   = $m+07$me3%s$m+04$n", 1, "tan²(45-φ/2)");
  text.AddFormatText("$h                       = $m+07$me1tan²($m+02$c45$m+01-$m+01$me1$f3%.3f$m+02$c/2)$m+01$n", m_in.dPhi);
  text.AddFormatText("$h                       = $m+07$me1$f3%.3f$m+02$n", m_dKa);
  text.AddFormatText("$h(%d) 주동토압(Pa)  $n", 2);
  text.GoPosition(-1, d + 3);
  // Over the block length, as the passive pressure.
  text.AddFormatText("$hPa  =$m+02$me3%s$m+04×$m+01$me6%s$m+07×$m+01L$n", "0.5 × (H - Zc) ",
                     "(Ka ×γt × H - 2c ×√Ka)");
  // The numbers are shown as they are, so a crack deeper than the block gives a negative bracket
  // although the result line says 0. The note after the result explains that case.
  text.AddFormatText("$h    =$m+02$c0.5$m+01×($m+01$me1$f3%.3f$m+02-$m+01$me1$f3%.3f$m+02)$m+01$n", m_in.dHeight, m_dZc);
  text.AddFormatText("$h     $m+02×($m+01$me1$f3%.3f$m+02×$m+01$me1$f3%.3f$m+02×$m+01$me1$f3%.3f$m+02-$m+01$c2×$m+01$me1$f3%.3f$m+02×$m+01$me1%s)$m+02×$m+01$me1$f3%.3f$m+02$n",
                     m_dKa, m_dGammaT, m_in.dHeight, m_dCohesion, strRoot, m_in.dLength);
  text.AddFormatText("$h    =$m+02$me1$f3%.3f$m+02%s$n", m_dPa, unit.m_strForce);
  // The first condition is the opposite of the one under which Calculate gives a pressure. The
  // second keeps the note away from a block of zero height, where a crack depth of 0 would also
  // satisfy the first.
  if (m_dZc >= m_in.dHeight && m_in.dHeight > 0)
    text.AddFormatText("$h%s$n", "(인장균열깊이가 블럭 높이 이상이므로 Pa = 0)");
  // The crack depth is derived after the pressure that uses it, as an explanation of the Zc in the
  // formula above.
  text.AddFormatText("$h여기서,인장균열깊이 Zc =$m+07$c2c$m+01/$m+01(γ$m+01×$m+01$me1√Ka)$m+02$n");
  text.AddFormatText("$h                       =$m+07$c2×$m+01$me1$f3%.3f$m+02/$m+01($m+01$me1$f3%.3f$m+02×$me1%s$m+02)$n",
                     m_dCohesion, m_dGammaT, strRoot);
  text.AddFormatText("$h                       =$m+07$me1$f3%.3f$m+02 m$n", m_dZc);
}

void CKsarCalcRakerBlock::WriteComponents(CXLFormatText& text, BOOL bVertical) const
{
  // The project data is dereferenced without a test, so callers have to make sure that m_pRoot is
  // set.
  const CCalcUnitTexts unit(*m_pRoot);
  const INT_PTR n = m_arrForce.GetSize();
  // The lambda formats one raker as its force times the sine or cosine of its angle in degrees,
  // and returns the text by value. It captures by reference, which is fine because it is used only
  // within this call.
  const auto term = [&](INT_PTR i)
  {
    CString s;
    if (bVertical)
      s.Format("%.3f × sin(%.3f)", m_arrForce[i], m_arrAngle[i]);
    else
      s.Format("%.3f × cos(%.3f)", m_arrForce[i], m_arrAngle[i]);
    return s;
  };
  INT_PTR i = 0;
  // The first line carries the label and the first two terms, and each later line takes two more.
  // With five rakers the lines hold terms 0 and 1, then 2 and 3, and the last one alone.
  if (n >= 2)
  {
    if (bVertical)
      text.AddFormatText("$hRaker 수직력(Pv)       =$m+06$me5$c%s$m+06$c＋$m+01$me5$c%s$m+06$n", term(0), term(1));
    else
      text.AddFormatText("$hRaker 수평력(Ph)       =$m+06$me5$c%s$m+06$c＋$m+01$me5$c%s$m+06$n", term(0), term(1));
    i = 2;
    // The condition asks for a complete pair, so an odd last term is left over for the test after
    // the loop.
    for (; i + 1 < n; i += 2)
      text.AddFormatText("$h$m+06$c＋$m+01$me5$c%s$m+06$c＋$m+01$me5$c%s$m+06$n", term(i), term(i + 1));
  }
  if (i < n)
    text.AddFormatText("$h$m+06$c＋$m+01$me5$c%s$m+06$n", term(i));
  // The total is the sum made by Calculate, chosen to match the component shown. With no rakers
  // the method prints nothing at all.
  if (n > 0)
    text.AddFormatText("$h                       =$m+06$me2$c$f3%.3f$m+03%s$n", bVertical ? m_dPv : m_dPh,
                       unit.m_strForce);
}

void CKsarCalcRakerBlock::WriteCalcPhmax_RakerPile(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                   LONG d) const
{
  CXLFormatText& text = *pText;
  // Missing block data does not stop this writer, because Calculate sums the components before it
  // returns for that reason.
  if (!m_pRoot)
    return;
  WriteComponents(text, FALSE);
  // WriteComponents has printed nothing in this case. Since m_pRoot is set here, the line appears
  // only if the block data was missing.
  if (m_arrForce.GetSize() == 0)
    WriteNotRead(text, d);
}

void CKsarCalcRakerBlock::WriteCalcPvmax_RakerPile(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                   LONG d) const
{
  CXLFormatText& text = *pText;
  // As for the horizontal force, project data is enough to go on. Without rakers nothing is
  // printed and no reason is given here.
  if (!m_pRoot)
    return;
  text.GoPosition(-1, d + 2);
  WriteComponents(text, TRUE);
}

void CKsarCalcRakerBlock::WriteCalcPmax_RakerPile(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                  LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotRead(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  text.GoPosition(-1, d + 2);
  // Pmax adds the block weight to the vertical components of the rakers. The same value feeds both
  // the friction resistance and the bearing check.
  text.AddFormatText("$h(%d) Pmax               =$m+06$me1$cPv$m+02＋$m+01$me1$cW$m+02$n", 1);
  text.AddFormatText("$h                       =$m+06$me2$c$f3%.3f$m+03%s", m_dPmax, unit.m_strForce);
}

void CKsarCalcRakerBlock::WriteCalcHwaldong_RakerPile(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                      LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotRead(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h(%d) 받침블럭의 마찰저항력(Pf)  =$m+09$c f $m+01×$m+01Pmax$n", 1);
  // The literal has to equal kFriction of the calculation, or the product shown would not give the
  // printed Pf.
  text.AddFormatText("$h                               =$m+09$me1$f3%.3f$m+02×$m+01$me2$c$f3%.3f$m+03$n", 0.6, m_dPmax);
  text.AddFormatText("$h                               =$m+09$me2$c$f3%.3f$m+03%s$n", m_dPf, unit.m_strForce);
  text.AddFormatText("$h(%d) 안전율(Fs)                  =$m+09$me5%s$m+06$n", 2, "( Pf ＋ Pp - Pa ) / Ph");
  text.AddFormatText("$h                               =$m+09$me5( %.3f ＋ %.3f - %.3f ) / %.3f$m+06$n", m_dPf, m_dPp,
                     m_dPa, m_dPh);
  // The reason is printed in addition to the result line, not in its place. An unchecked block
  // shows a factor of 0.000 there with the failing sign and verdict, because IsSlidingOk is then
  // FALSE.
  if (!m_strReason.IsEmpty())
    text.AddFormatText("$h%s$n", m_strReason);
  const double dRequired = m_pRoot->m_dSafetyRakerSliding;
  // Sign, colour and verdict all come from this one result, so they cannot contradict each other
  // on the line.
  const BOOL bPass = IsSlidingOk();
  const CCalcJudge& judge = FactorJudge();
  text.AddFormatText(
      "$h                               =$m+09$me1$f3%.3f$m+02$r%s$m+01$r$me1$f3%.3f$m+02$r$r$a%s%s$n",
      m_dFsSliding, judge.GetSign(bPass), dRequired, CCalcJudge::GetColour(bPass), judge.GetVerdict(bPass));
}

void CKsarCalcRakerBlock::WriteCalcJewondo_RakerPile(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                     LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotRead(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const double B = m_in.dWidth, H = m_in.dHeight;
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$hA점을 중심으로$n");
  // The arm of Pv is the stored one, which depends on the block type, but B/2 and H/3 are formed
  // again here. If Calculate changes the point where the weight or the pressures act, these
  // arguments have to change with it.
  text.AddFormatText("$h(%d) 저항모멘트(Mr)$m+05$c=$m+01$cPv$m+01$c×$m+01$me1$f3%.3f$m+02$c＋$m+01$cW$m+01$c×$m+01$me1$f3%.3f$m+02$c＋$m+01$cPp$m+01$c×$m+01$me1$f3%.3f$m+02$n",
                     1, m_dArmV, B / 2, H / 3);
  text.AddFormatText("$h$m+05$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me1$f3%.3f$m+02"
                     "$c＋$m+01$me2$f3%.3f$m+03$c×$m+01$me1$f3%.3f$m+02$n",
                     m_dPv, m_dArmV, m_dWeight, B / 2);
  text.AddFormatText("$h$m+06$c＋$m+01$me2$f3%.3f$m+03$c×$m+01$me1$f3%.3f$m+02$n", m_dPp, H / 3);
  text.AddFormatText("$h$m+05$c=$m+01$me2$f3%.3f$m+03%s$n", m_dMr, unit.m_strMoment);
  text.AddFormatText("$h(%d) 전도모멘트(Mo)$m+05$c=$m+01$cPh$m+01$c×$m+01$me1$f3%.3f$m+02$c＋$m+01$cPa$m+01$c×$m+01$me1$f3%.3f$m+02$n",
                     2, m_dArmH, H / 3);
  // The overturning moment uses the arm of Ph and a third of the height for Pa, in the order in
  // which Calculate adds them.
  text.AddFormatText("$h$m+05$c=$m+01$me2$c$f3%.3f$m+03$c×$m+01$me1$f3%.3f$m+02$c＋$m+01$me1$f3%.3f$m+02$c×$m+01$me1$f3%.3f$m+02$n",
                     m_dPh, m_dArmH, m_dPa, H / 3);
  text.AddFormatText("$h$m+05$c=$m+01$me2$f3%.3f$m+03%s$n", m_dMo, unit.m_strMoment);
  text.AddFormatText("$h(%d) 안전율(Fs)$m+05$c=$m+01%s$n", 3, "저항모멘트(Mr) / 전도모멘트(Mo)");
  // As in the sliding check, the reason comes before a result line that then shows a factor of
  // 0.000 and fails.
  if (!m_strReason.IsEmpty())
    text.AddFormatText("$h%s$n", m_strReason);
  const double dRequired = m_pRoot->m_dSafetyRakerOverturning;
  const BOOL bPass = IsOverturningOk();
  const CCalcJudge& judge = FactorJudge();
  text.AddFormatText("$h$m+05$c=$m+01$me1$f3%.3f$m+02$c%s$m+01$me1$f3%.3f$m+02$r$r$a%s%s$n", m_dFsOverturning,
                     judge.GetSign(bPass), dRequired, CCalcJudge::GetColour(bPass), judge.GetVerdict(bPass));
}

void CKsarCalcRakerBlock::WriteCalcGigi_RakerPile(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG d) const
{
  CXLFormatText& text = *pText;
  if (WriteNotRead(text, d))
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const double dFactor = m_pRoot->m_dSafetyRakerBearing;
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h(%d) 최대축방향력(Pmax)        =$m+08$me2$c$f3%.3f$m+03%s$n", 1, m_dPmax, unit.m_strForce);
  text.AddFormatText("$h(%d) 안  전   율 (Fs  )        =$m+08$me1$f2%.2f$m+02$n", 2, dFactor);
  // The bearing forces take three cells as Pmax does: an ultimate bearing reaches thousands of kN.
  text.AddFormatText("$h(%d) 극한지지력  (Qu)          =$m+08$me2$f3%.3f$m+03%s$n", 3, m_dQu,
                     unit.m_strForce);
  // The division is shown with the stored Qu and the required factor, and the next line gives
  // m_dQua. If the factor is 0, Calculate stores 0 there instead of dividing.
  text.AddFormatText("$h(%d) 허용지지력  (Qua)         =$m+08$me2$f3%.3f$m+03 /$m+01$c$f1%.1f$m+01$n", 4,
                     m_dQu, dFactor);
  text.AddFormatText("$h                              =$m+08$me2$f3%.3f$m+03%s$n", m_dQua, unit.m_strForce);
  if (!m_strReason.IsEmpty())
    text.AddFormatText("$h%s$n", m_strReason);
  // A block that was checked but has no Qu gets the not-judged line and no verdict. If the whole
  // check failed, the reason above has been printed and the failing verdict below follows it.
  // Returning the call is allowed in a void method as long as the called function is void too.
  if (m_bChecked && !m_strBearingReason.IsEmpty())
    return WriteNotJudgedLine(text, m_strBearingReason);
  const BOOL bPass = IsBearingOk();
  const CCalcJudge& judge = BearingJudge();
  // The comparison names Pmax and Qua without their numbers, since both were printed above.
  text.AddFormatText("$h$me4최대축방향력(Pmax)$m+05$c%s$m+01$me4 허용지지력(Qua)$m+05$r$r$a%s%s$n",
                     judge.GetSign(bPass), CCalcJudge::GetColour(bPass), judge.GetVerdict(bPass));
}
