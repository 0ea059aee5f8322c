// The soil-nail chapter: the bar's data and the method, the strength and shear checks, the lengths.
#include "Support/KsarCalcSoilNail.h"

#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Units/LengthUnits.h"
#include "Units/StressUnits.h"

namespace
{
// Casts section numbers so that the argument has exactly the type %d expects.
int I(LONG n)
{
  return static_cast<int>(n);
}

// The reason line of a nail that could not be checked.
void WriteReason(CXLFormatText& text, const CString& strReason, LONG d)
{
  // Starts one step further in than the section headings, which are placed at d + 1.
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h$#03%s$n", strReason);
}
} // namespace

// Writes two numbered sections, c and c + 1: the bar data, then the assumptions of the method. A
// nail that was not checked gets only the first heading and its reason.
void CKsarCalcSoilNail::WriteCalcJewonNail(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  // Two cases are kept apart: before any run nothing is written, while a run that rejected its
  // input still has m_bResult at 1 and reaches the reason below. m_pRoot is the address of the
  // object handed to Calculate, so that object must still exist when the chapter is written.
  if (!m_bResult || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  const CCalcUnitTexts unit(*m_pRoot);
  // Es, fy and fa in N/mm² in SI, the direct counterpart of kgf/mm².
  const CString strStress = m_pRoot->GetUnitText(UnitSlot::Kg_MM2);
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d 사용NAILING$n", I(a), I(b), I(c));
  if (!IsChecked())
  {
    WriteReason(text, m_strReason, d);
    return;
  }
  // The same split on grade 0 selects the yield strength in Calculate. The name is the nominal
  // diameter rounded to a whole number: 25.4 mm prints as 25 and 28.6 mm as 29.
  if (m_nGrade == 0)
    text.AddFormatText("$h-$m+01D%.0f (SD300)$n", m_dDs);
  else
    text.AddFormatText("$h-$m+01H%.0f (SD400)$n", m_dDs);
  text.GoPosition(-1, d + 2);
  // Extents are one less than the cells filled: eight rows give 7, and 3 + 4 columns give 6.
  text.AddTable(7, 6, 0, 1);
  text.AddFormatText("$h$c$me2As(㎟)$m+03$me3$c$f1%.1f$m+04$n", m_dAs);
  text.AddFormatText("$h$c$me2Ds(㎜)$m+03$me3$c$f1%.1f$m+04$n", m_dDs);
  text.AddFormatText("$h$c$me2D(㎜)$m+03$me3$c$f1%.1f$m+04$n", m_dD);
  text.AddFormatText("$h$c$me2I(㎜^4)$m+03$me3$c$f3%.3f$m+04$n", m_dI);
  text.AddFormatText("$h$c$me2Es(%s)$m+03$me3$c$f0%.0f$m+04$n", strStress, m_dEs);
  text.AddFormatText("$h$c$me2fy(%s)$m+03$me3$c$f0%.0f$m+04$n", strStress, m_dfy);
  // fa is half of fy: 20 kgf/mm² for a yield strength of 40.
  text.AddFormatText("$h$c$me2fa(%s)$m+03$me3$c$f0%.0f$m+04$n", strStress, m_dfa);
  text.AddFormatText("$h$c$me2y(㎜)$m+03$me3$c$f1%.1f$m+04$n", m_dY);

  // This section is fixed prose that reads no results. If the method in Calculate changes, the
  // text has to be changed by hand.
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$n$h%d.%d.%d 한계평형에 의한 안정해석시 가정사항$n", I(a), I(b), I(c + 1));
  text.GoPosition(-1, d + 2);
  text.AddFormatText(
      "$h- 본 해석방법은 SCHLOSSER(1983)에 의한 프랑스 방법으로 해석을 실시하였으며, 파괴면 형상은$n");
  text.AddFormatText("$h  비원호 형태이고 전체 사면의 안정성에 대한 평가는 절편법을 이용하였다.$n");
  text.AddFormatText(
      "$h  또한, 파괴 메카니즘은 네일의 인발 저항력과 항복 응력 중 작은 것을 선택하는 다음과 같은 $n");
  text.AddFormatText("$h  혼합된 메커니즘을 사용하였다.$n");
  text.GoPosition(-1, d + 3);
  text.AddFormatText("$h▶ 지반의 전단 저항력에 대한 파괴 규준$n");
  text.AddFormatText("$h▶ 지반과 네일 사이에서 발생하는 마찰력에 대한 파괴 규준$n");
  text.AddFormatText("$h▶ 네일에 작용하는 토압에 대한 파괴 규준$n");
  text.AddFormatText("$h▶ 네일의 강도에 의한 파괴 규준$n$n");
  text.GoPosition(-1, d + 2);
  text.AddFormatText(
      "$h- 인장력(Tmax)과 전단력(Vmax)을 고려하는 네일은 Tresca파괴 규준에 따른 최대 소성일의 원리에$n");
  text.AddFormatText(
      "$h  의해 계산되며, 네일에 발생하는 최대 인장 저항력(Tmax)에 대한 전단력(Vmax)의 비는 가상 파괴면에$n");
  text.AddFormatText("$h  대한 네일 설치 경사 각도에 따라 결정된다.$n");
}

// Retraces Calculate step by step over three numbered sections, c to c + 2, with steps (1) to (6)
// under the last. The operands and results are stored members printed with rounding, so
// multiplying the printed figures may differ in the last digit. A formula changed in Calculate
// must be changed here as well.
void CKsarCalcSoilNail::WriteCalcCheckAllowStress(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!m_bResult || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  const CCalcUnitTexts unit(*m_pRoot);
  text.GoPosition(-1, d + 1);
  text.AddFormatText(
      "$h▶ 설치된 Nail의 설계 축력(T)은 Nail의 저항력보다 작아야 하는데, 이 때 Nail의 저항력은 $n");
  text.AddFormatText("$h   허용인장강도(Rn)와 인발저항력(Tp)증 작은 값을 사용한다. $n$n");
  text.AddFormatText("$h▶ Tmax = min(Rn , Tp)$n");
  text.AddFormatText("$h   여기서, Tmax : Nail의 저항력$n");
  text.AddFormatText("$h           Rn   : Nail의 허용인장강도$n");
  text.AddFormatText("$h          Tpmax : Nail의 최대인발 저항력$n");
  text.AddFormatText("$h%d.%d.%d 설계제원$n", I(a), I(b), I(c));
  // The introduction and first heading come before this test, so an unchecked nail still gets
  // them, followed by its reason.
  if (!IsChecked())
  {
    WriteReason(text, m_strReason, d);
    return;
  }
  text.GoPosition(-1, d + 2);
  text.AddTable(3, 12, 0, 1);
  // T is per metre of wall, hence the line-load unit; the force of one nail appears only in step
  // (6).
  text.AddFormatText("$h$c$me7축력(%s)$m+08$me4$c$f0%.0f$m+05$n", unit.m_strLineLoad, m_dAxialForce);
  // A subgrade reaction coefficient is force per volume, so it shares the unit text of a unit
  // weight.
  text.AddFormatText("$h$c$me7수평지반반력계수(%s)$m+08$me4$c$f0%.0f$m+05$n", unit.m_strUnitWeight, m_dKs);
  text.AddFormatText("$h$c$me7Nail 설치각도(˚)$m+08$me4$c$f0%.0f$m+05$n", m_dAngle);
  text.AddFormatText("$h$c$me7지반의 내부 마찰각(˚)$m+08$me4$c$f0%.0f$m+05$n", m_dPhi);

  text.GoPosition(-1, d + 1);
  text.AddFormatText("$n$h%d.%d.%d Nail의 허용인장강도(Rn)와 허용전단강도(Rc)의 산정$n", I(a), I(b),
                     I(c + 1));
  text.AddFormatText("$h▶$m+01$me5허용인장강도(Rn)$m+06$c=$m+01$c$me1fa$m+02$c×$m+01$c$me1As$m+02$n");
  // The product is in N or kgf, while the result line below is in kN or tonf, a thousandth of it:
  // 20 kgf/mm² × 506.7 mm² = 10134 kgf, printed as 10.134 tonf. Rc is half of that, 5.067.
  text.AddFormatText("$h$m+01$m+06$c=$m+01$c$me1$f0%.0f$m+02$c×$m+01$me1$f3%.3f$m+02$n", m_dfa, m_dAs);
  text.AddFormatText("$h$m+01$m+06$c=$m+01$c$me2$f3%.3f$m+03%s$n", m_dRn, unit.m_strForce);
  text.AddFormatText("$h▶$m+01$me5허용전단강도(Rc)$m+06$c=$m+01$c$me1Rn$m+02$c/$m+01 2$m+01$n");
  text.AddFormatText("$h$m+01$m+06$c=$m+01$c$me2$f3%.3f$m+03%s$n$n", m_dRc, unit.m_strForce);

  text.AddFormatText("$h%d.%d.%d 가상파괴면과 Nail의 교점에서 발생된 최대전단력(Vmax)의 검토$n", I(a), I(b),
                     I(c + 2));
  text.AddFormatText(
      "$h$r▶ Nail에 발생하는 전단력과 휨모멘트는 Nail의 탄성휨변형량을 고려하고 암반은 일련의 탄소성$n");
  text.AddFormatText("$h$r   스프링으로 가정하여 산정한다.$n");
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h(1) 수평토압산정$n");
  // y is held in mm and shown in m to suit Ks per m³: 2000 tonf/m³ × 0.025 m = 50 tonf/m².
  text.AddFormatText("$h$r$me1P(y)$m+02$c=$m+01Ks$m+01$c×$m+01y$m+01$c=$m+01$c$me2$f3%.3f$m+03$c×$m+01$c$me1$"
                     "f3%.3f$m+02$c=$m+01$me2$f3%.3f$m+03%s$n",
                     m_dKs, m_dY * kMPerMm, m_dPy, unit.m_strPressure);
  text.AddFormatText("$h$r여기서, Ks = 수평지반반력계수$n");
  text.AddFormatText("$h$r        y  = Nail허용수평변위$n$n");

  text.AddFormatText("$h(2) 전이길이(Transfer Length) 계산$n");
  text.AddFormatText("$h$rLo$m+01$c=$m+01⁴√$m+01［（4Es·I）/ （Ks·Ds）］$n");
  // Ks is scaled to kgf/mm³ so that everything under the root is in mm, as in Calculate. Ks = 2000
  // tonf/m³ becomes 0.002; with Es = 20000, I = 20432 and Ds = 25.4 the root is about 423.5 mm.
  // The next line gives the same length in mm and in m, and the later steps use metres.
  text.AddFormatText("$h$r$m+01$c=$m+01⁴√$m+01(4$m+01$c×$m+01$me2$f0%.0f$m+03$c×$m+01$me2$f3%.3f$m+03)$m+01$"
                     "c/$m+01($m+01$me1$f3%.3f$m+02$c×$m+01$me1$f3%.3f$m+02)$m+01$n",
                     m_dEs, m_dI, m_dKs * kKgfMm3PerTonfM3, m_dDs);
  text.AddFormatText("$h$r$m+01$c=$m+01$me2$f3%.3f$m+03㎜$m+01$c=$m+01$me1$f3%.3f$m+02$cm$m+01$n$n",
                     m_dLo * kMmPerM, m_dLo);

  text.AddFormatText("$h(3) 최대 휨모멘트$n");
  text.AddFormatText("$h$r$me1Mmax$m+02$c=$m+01$me1$c0.16$m+02$c×$m+01$me1$cP(y)$m+02$c×$m+01$c$me1Ds$m+02$"
                     "c×$m+01$me1$cZa²$m+02$n");
  // Ds is converted to metres to go with Py and Za. With Py = 50, Ds = 0.0254 and Za = π × 0.4235
  // / 4 = 0.333 the moment is about 0.022 tonf·m.
  text.AddFormatText("$h$r$m+02$c=$m+01$me1$c0.16$m+02$c×$m+01$me2$f3%.3f$m+03$c×$m+01$me2$f3%.3f$m+03$c×$m+"
                     "01$me2$f3%.3f²$m+03$n",
                     m_dPy, m_dDs * kMPerMm, m_dZa);
  text.AddFormatText("$h$r$m+02$c=$m+01$c$me2$f3%.3f$m+03%s$n$n", m_dMmax, unit.m_strMoment);
  text.AddFormatText("$h$r여기서, Za는 모멘트 팔길이로 $n");
  text.AddFormatText(
      "$h$r$me1Za$m+02$c=$m+01(π × "
      "Lo)$m+03$c/$m+01$c4$m+01$c=$m+01(π×%.3f)$m+03$c/$m+01$c4$m+01$c=$m+01$me1$f3%.3f$m+02$cm$n$n",
      m_dLo, m_dZa);

  text.AddFormatText("$h(4) 최대 전단력$n");
  text.AddFormatText("$h$r▶ 최대 전단력은 아래값 중 작은 값을 적용한다.$n");
  text.AddFormatText("$h$c$me3Vmax(Soil)$m+04$c=$m+01$me1$c0.5$m+02$c×$m+01$c$me1Ks$m+02$c×$m+01$cy$m+01$c×$"
                     "m+01$cD$m+01$c×$m+01$cLs$m+01$n");
  // The width here is the bore diameter D, not the bar diameter Ds used in the moment: 0.5 × 2000
  // × 0.025 × 0.1 × 0.4235 is about 1.059 tonf.
  text.AddFormatText("$h$c$m+04$c=$m+01$me1$c0.5$m+02$c×$m+01$c$me3$f3%.3f$m+04$c×$m+01$c$me2$f3%.3f$m+03$c×$"
                     "m+01$c$me1$f3%.3f$m+02$c×$m+01$c$me1$f3%.3f$m+02$n",
                     m_dKs, m_dY * kMPerMm, m_dD * kMPerMm, m_dLo);
  text.AddFormatText("$h$c$m+04$c=$m+01$c$me2$f3%.3f$m+03%s$n", m_dVsoil, unit.m_strForce);
  text.AddFormatText(
      "$h$c$me3Vmax(nail)$m+04$c=$m+01$me1$c0.5$m+02$c×$m+01$c$me1Mmax$m+02$c/$m+01(0.16×Lo)$n");
  // The denominator is formatted beforehand because it goes into one merged cell as a single text.
  CString strLo;
  strLo.Format("( 0.16 × %.3f)", m_dLo);
  text.AddFormatText("$h$c$m+04$c=$m+01$me1$c0.5$m+02$c×$m+01$c$me2$f3%.3f$m+03$c/"
                     "$m+01$me3%s$m+04$c=$m+01$c$me2$f3%.3f$m+03%s$n$n",
                     m_dMmax, strLo, m_dVnail, unit.m_strForce);
  // The smaller of the two shears governs. In the example the nail gives 0.5 × 0.0225 / (0.16 ×
  // 0.4235), about 0.166 tonf, below the soil's 1.059.
  text.AddFormatText("$h$r∴$m+01$c$me2Vmax$m+03$c=$m+01$me2$f3%.3f$m+03%s$n", m_dVmax, unit.m_strForce);

  text.AddFormatText("$h$r▶ 가상파괴면과 Nail이 이루는 각도 계산$n");
  text.AddFormatText("$h$r$rβ$m+01$c=$m+01$c$me5Nail의 설치각도$m+06$c＋$m+01$c$me5가상전단파괴각도$m+06$n");
  CString strPhi;
  strPhi.Format("(45 ＋ %.1f/2)", m_dPhi);
  // β adds the nail's angle to that of the failure line: 15° and φ = 30° give 15 + 45 + 15 = 75°.
  text.AddFormatText(
      "$h$r$r$m+01$c=$m+01$c$me1$f0%.0f$m+02$c＋$m+01$me4%s$m+05$c=$m+01$c$me1$f1%.1f$m+02˚$n$n", m_dAngle,
      strPhi, m_dBeta);

  text.AddFormatText("$h$r▶ 파괴시 Nail의 전단력(Vf)과 인장력(Tf)의 계산$n");
  // With β = 75° the tangent is tan 15° = 0.268, so Rc = 5.067 gives Vf of about 4.466. At β = 90°
  // the tangent is zero, leaving Vf equal to Rc and Tf zero.
  text.AddFormatText("$h$r$cVf$m+01$c=$m+01$cRc$m+01$c/"
                     "$m+01$c[$m+01$c1$m+01$c＋$m+01$c4$m+01$c×$m+01$c$me1tan²$m+02$c(π$m+01$c/"
                     "$m+01$c2$m+01$c-$m+01$cβ$m+01$c)]$m+01$c½$m+01$c=$m+01$me2$f3%.3f$m+03%s$n",
                     m_dVf, unit.m_strForce);
  text.AddFormatText("$h$r$cTf$m+01$c=$m+01$c4$m+01$c×$m+01$cVf$m+01$c×$m+01$c$me1tan($m+02$cπ$m+01$c/"
                     "2$m+01$c-$m+01$cβ$m+01$c)$m+01$n");
  // β is printed in degrees beside π/2; Calculate converts it to radians before taking the
  // tangent. Tf is reported but enters none of the verdicts.
  text.AddFormatText("$h$r$c$m+01$c=$m+01$c4$m+01$c×$m+01$c$me2$f3%.3f$m+03$c×$m+01$c$me1tan($m+02$cπ$m+01$c/"
                     "2$m+01$c-$m+01$c$me1$f1%.1f$m+02$c)$m+01$n",
                     m_dVf, m_dBeta);
  text.AddFormatText("$h$r$m+01$c=$m+01$c$me2$f3%.3f$m+03%s$n$n", m_dTf, unit.m_strForce);

  const CCalcJudge& shear = ShearJudge();
  // This judge is strict: Vmax equal to Vf fails, whereas the force and length checks accept
  // equality.
  const BOOL bShear = IsShearOk();
  text.AddFormatText("$h$r▶ 발생 최대 전단력(Vmax)에 대한 검토$n");
  text.AddFormatText("$h$r$c$me1Vmax$m+02$c=$m+01$c$me2$f3%.3f$m+03$c%s$m+01$r$c%s$m+01$r$me1Vf$m+02$c=$m+01$"
                     "me2$f3%.3f$m+03$c%s$m+01$r$r$a%s%s$n$n",
                     m_dVmax, unit.m_strForce, shear.GetSign(bShear), m_dVf, unit.m_strForce,
                     CCalcJudge::GetColour(bShear), shear.GetVerdict(bShear));

  text.AddFormatText("$h(5) 최대 인장력$n");
  text.AddFormatText("$h$r▶ Nail은 Trescar파괴규준을 적용하고 보강재에 발생하는 응력은 Mohr원을 이용하여$n");
  text.AddFormatText("$h$r   인장과 전단을 고려한다.$n");
  text.AddFormatText(
      "$h$r$r$c($m+01$c$me1Tpmax$m+02$c/$m+01$cRn$m+01$c)²$m+01$c＋$m+01$c($m+01$c$me2Vmax$m+03$c/"
      "$m+01$cRc$m+01$c)²$m+01$c=$m+01$c1$m+01(Trescar파괴규준)$n");
  text.AddFormatText("$h$r$r$me1Tpmax$m+02$c=$m+01$c√$m+01$c[$m+01$c($m+01$c1$m+01$c-$m+01$c$me1Vmax²$m+02$c/"
                     "$m+01$c$me1Rc²$m+02$c)$m+01$c×$m+01$c$me1Rn²$m+02$c]$m+01$n");
  // When Vmax reaches or exceeds Rc the bracket is zero or negative, and Calculate stores Tpmax as
  // 0 instead of taking the root. The operands are still printed, the result reads 0.000, and any
  // positive design force then fails in step (6).
  text.AddFormatText("$h$r$r$me1Tpmax$m+02$c=$m+01$c√$m+01$c[$m+01$c($m+01$c1$m+01$c-$m+01$c$me2$f3%.3f²$m+"
                     "03$c/$m+01$c$me2$f3%.3f²$m+03$c)$m+01$c×$m+01$c$me2$f3%.3f²$m+03$c]$m+01$n",
                     m_dVmax, m_dRc, m_dRn);
  text.AddFormatText("$h$r$r$m+02$c=$m+01$c$me2$f3%.3f$m+03%s$n", m_dTpmax, unit.m_strForce);

  // The length judge serves the force check too, since both use the "at most" rule.
  const CCalcJudge& force = LengthJudge();
  const BOOL bForce = IsForceOk();
  text.AddFormatText("$h(6) Nail의 최대 허용 응력 검토$n");
  text.AddFormatText("$h$c$me4최대설계축력$m+05$c=$m+01$c$me2$f3%.3f$m+03%s$n", m_dAxialForce,
                     unit.m_strLineLoad);
  // Multiplying by the spacing returns from force per metre to the force of one nail, which is
  // what Rn and Tpmax refer to: 4 tonf/m × 1.5 m = 6 tonf.
  text.AddFormatText("$h$m+05$c=$m+01$c$me2$f3%.3f$m+03$c×$m+01$c$me1$f3%.3f$m+02$n", m_dAxialForce, m_dCtc);
  text.AddFormatText("$h$m+05$c=$m+01$c$me2$f3%.3f$m+03%s$n$n", GetDesignForce(), unit.m_strForce);
  // Tpmax is Rn reduced by the shear term, so it does not exceed Rn, and the printed minimum is in
  // effect Tpmax.
  text.AddFormatText("$h$c$me4최대설계축력$m+05$c=$m+01$c$me2$f3%.3f$m+03%s$m+01$r$c%s$m+01$r$me3%s$m+04$c=$"
                     "m+01$c$me2$f3%.3f$m+03%s$m+01$r$r$a%s%s$n$n",
                     GetDesignForce(), unit.m_strForce, force.GetSign(bForce), CString("min(Rn,Tpmax)"),
                     GetResistance(), unit.m_strForce, CCalcJudge::GetColour(bForce),
                     force.GetVerdict(bForce));
}

// Writes two numbered sections, c and c + 1: the length to the failure line, then the anchorage,
// which is the larger of a minimum and a friction length.
void CKsarCalcSoilNail::WriteCalcCheckLength(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const
{
  if (!m_bResult || !m_pRoot)
    return;
  CXLFormatText& text = *pText;
  const CCalcUnitTexts unit(*m_pRoot);
  const CCalcJudge& judge = LengthJudge();
  text.GoPosition(-1, d + 1);
  text.AddFormatText("$h%d.%d.%d Nail의 가상파괴면까지의 길이$n", I(a), I(b), I(c));
  if (!IsChecked())
  {
    WriteReason(text, m_strReason, d);
    return;
  }
  // A needed length of 0.000 can mean that GetLengthGasang found no crossing ahead of the nail's
  // head.
  const BOOL bPlane = IsPlaneLengthOk();
  text.AddFormatText("$h$r$c$me3필요Nail길이$m+04$c=$m+01$c$me1$f3%.3f$m+02m$m+01$c%s$m+01$"
                     "me3적용Nail길이$m+04$c=$m+01$c$me1$f3%.3f$m+02m$m+01$r$a%s%s$n$n",
                     m_dLengthPlane, judge.GetSign(bPlane), m_dLength, CCalcJudge::GetColour(bPlane),
                     judge.GetVerdict(bPlane));

  text.AddFormatText("$h%d.%d.%d Nail의 정착길이$n", I(a), I(b), I(c + 1));
  text.GoPosition(-1, d + 2);
  text.AddFormatText("$h(1) Nail의 최소 정착길이$n");
  // The minimum is three transfer lengths: Lo = 0.4235 m gives about 1.271 m.
  text.AddFormatText("$h$r$cLa$m+01$c≥$m+01$c3$m+01$c×$m+01$c$me1$f3%.3f$m+02$c=$m+01$c$me2$f3%.3f$m+03m$n$n",
                     m_dLo, m_dLengthMin);
  text.AddFormatText("$h(2) 마찰저항력에 따른 Nail의 정착길이$n");
  text.AddFormatText("$h$r$cLa$m+01$c=$m+01$c($m+01$c$me2Tmax$m+03$c×$m+01$cFs$m+01$c)$m+01$c/"
                     "$m+01$c($m+01$cπ$m+01$c×$m+01$c$me1D$m+02$c×$m+01$cτ$m+01$c)$m+01$n");
  // Uses the force of one nail and the bore diameter in metres: 6 × 2 / (π × 0.1 × 15) is about
  // 2.546 m. The literal 2.0 here and in the Fs line repeats kFrictionSafety, which is local to
  // the calculation's source, so all three must change together.
  text.AddFormatText("$h$r$c$m+01$c=$m+01$c($m+01$c$me2$f3%.3f$m+03$c×$m+01$c$f1%.1f$m+01$c)$m+01$c/"
                     "$m+01$c($m+01$cπ$m+01$c×$m+01$c$me1$f3%.3f$m+02$c×$m+01$c$f0%.0f$m+01$c)$m+01$n",
                     GetDesignForce(), 2.0, m_dD * kMPerMm, m_dSkinFriction);
  text.AddFormatText("$h$r$m+01$c=$m+01$c$me2$f3%.3f$m+03$cm$m+01$n", m_dLengthFriction);
  text.AddFormatText("$h$r여기서 Fs(안전율)$m+08$c=$m+01$c$me1$f1%.1f$m+02$n$n", 2.0);
  text.AddFormatText("$h$r        τ(주면마찰저항력)$m+08$c=$m+01$c$me1$f0%.0f$m+02%s$n", m_dSkinFriction,
                     unit.m_strPressure);
  // The needed length is the larger of the two above, 2.546 m against 1.271 m in the example, and
  // is compared with the same m_dLength as the failure-line check.
  const BOOL bAnchor = IsAnchorageOk();
  text.AddFormatText(
      "$h$r$c$me4필요Nail 정착길이$m+05$c=$m+01$c$me1$f3%.3f$m+02m$m+01$r$c%s$m+01$r$me4적용Nail "
      "정착길이$m+05$c=$m+01$c$me1$f3%.3f$m+02m$m+01$r$r$a%s%s$n$n",
      GetAnchorageNeeded(), judge.GetSign(bAnchor), m_dLength, CCalcJudge::GetColour(bAnchor),
      judge.GetVerdict(bAnchor));
}
