// The earth-anchor chapter: the tendons, the allowable tension, the ground, the installation table,
// the free length, the losses and the jacking force, the bond length, the length summaries and the
// tension and strand checks. A level that was not checked shows zeros, failing verdicts and its
// reason line.
#include "Support/KsarCalcAnchor.h"

#include "Support/LevelTable.h"
#include "Support/StrandTension.h"
#include "Allow/ActingStress.h"
#include "Text/CalcJudge.h"
#include "Text/NotJudged.h"
#include "Text/CalcUnitTexts.h"

#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Text/Rounding.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>

namespace
{
int I(LONG n)
{
  return static_cast<int>(n);
}

CString StrandText(const CAnchorLevel& level)
{
  CString s;
  s.Format("PC strand %s (%s)", MarkupLiteral(level.strWire), MarkupLiteral(level.strWire2));
  return s;
}

// The reason lines of the levels that were not checked.
void WriteReasons(CXLFormatText& text, const CStringArray& arrReason)
{
  for (INT_PTR i = 0; i < arrReason.GetSize(); ++i)
    if (!arrReason[i].IsEmpty())
      text.AddFormatText("$h%d : %s$n", static_cast<int>(i + 1), arrReason[i]);
}
} // namespace

void CKsarCalcAnchor::WriteCalcJewonAnchor(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h%d.%d.%d 사용앵커$n", I(a), I(b), I(c));
  for (LONG i = 0; i < GetLevelSize(); ++i)
  {
    const CAnchorLevel& level = m_arrLevel[static_cast<std::size_t>(i)];
    if (!level.strMissing.IsEmpty())
    {
      text.GoPosition(-1, w + 1);
      text.AddFormatText("$h%d : %s$n", I(i + 1), level.strMissing);
      continue;
    }
    CString strLine;
    strLine.Format("PC strand %s (%s)   : %d ea", MarkupLiteral(level.strWire), MarkupLiteral(level.strWire2),
                   I(level.nWireSu));
    text.GoPosition(-1, w + 1);
    text.AddFormatText("$h-$m+01%s$n", strLine);
    text.GoPosition(-1, w + 2);
    text.AddTable(5, 10, 0, 1);
    CString strWire;
    strWire.Format("PC strand %s", MarkupLiteral(level.strWire));
    text.AddFormatText("$h$me4사용PC강선$m+05$me5$c%s$m+06$n", strWire);
    if (bSI)
    {
      text.AddFormatText("$h$me4단면적(A,㎡/ea)$m+05$me5$c$f7%.7f$m+06$n", level.dArea);
      text.AddFormatText("$h$me4주변장(U,m)$m+05$me5$c$f3%.3f$m+06$n", level.dPerimeter * kMPerCm);
    }
    else
    {
      text.AddFormatText("$h$me4단면적(A,㎠/ea)$m+05$me5$c$f4%.4f$m+06$n", level.dArea);
      text.AddFormatText("$h$me4주변장(U,㎝)$m+05$me5$c$f3%.3f$m+06$n", level.dPerimeter);
    }
    text.AddFormatText("$h$me4탄성계수(Ep,%s)$m+05$me5$c$f0%.0f$m+06$n", unit.m_strStress,
                       m_pRoot->GetValueUnitKg_Cm2(kStrandEpCgs));
    text.AddFormatText("$h$me4항복강도(fpy,%s)$m+05$me5$c$f1%.1f$m+06$n", unit.m_strStress,
                       m_pRoot->GetValueUnitKg_Cm2(level.dFpy));
    text.AddFormatText("$h$me4극한강도(fpu,%s)$m+05$me5$c$f1%.1f$m+06$n$n", unit.m_strStress,
                       m_pRoot->GetValueUnitKg_Cm2(level.dFpu));
  }
}

void CKsarCalcAnchor::WriteCalcAllowTension(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  const LONG u = m_pRoot->m_nStrandStressCase;
  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h%d.%d.%d Anchor의 허용인장력$n", I(a), I(b), I(c));
  text.GoPosition(-1, w + 1);
  WriteLevelTableHeader(text, 4, 20,
                        {{"앵커의 종류", 5},
                         {"사용기간", 3},
                         {"인장재 극한하중\n(Pu)에 대하여", 5},
                         {"인장재 항복하중\n(Py)에 대하여", 5},
                         {"비 고", 3}},
                        5);
  if (u == 0)
    text.AddFormatText("$h$me4$c가설앵커$m+05$me2$c2년미만$m+03$me4$a$#03$c0.65Pu$m+05$me4$a$#03$c0.80Py$m+05$me2$c적용$m+03$n");
  else
    text.AddFormatText("$h$me4가설앵커$m+05$me2$c2년미만$m+03$me4$c0.65Pu$m+05$me4$c0.80Py$m+05$me2$m+03$n");
  text.GoPosition(-1, w + 1);
  text.AddMergeFormatText(1, 2, "$c영구앵커");
  if (u == 1)
    text.AddFormatText("$h$me2$m+03$me1$c상시$m+02$me2$c2년이상$m+03$me4$a$#03$c0.60Pu$m+05$me4$a$#03$c0.75Py$m+05$me2$c적용$m+03$n");
  else
    text.AddFormatText("$h$me2$m+03$me1$c상시$m+02$me2$c2년이상$m+03$me4$c0.60Pu$m+05$me4$c0.75Py$m+05$me2$m+03$n");
  if (u == 2)
    text.AddFormatText("$h$me2$m+03$me1$c지진시$m+02$me2$c2년이상$m+03$me4$a$#03$c0.75Pu$m+05$me4$a$#03$c0.90Py$m+05$me2$c적용$m+03$n");
  else
    text.AddFormatText("$h$me2$m+03$me1$c지진시$m+02$me2$c2년이상$m+03$me4$c0.75Pu$m+05$me4$c0.90Py$m+05$me2$m+03$n");

  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h-허용인장력(Pa)는 다음중 작은 값 적용$n");
  double c1 = 0, c2 = 0;
  const BOOL bCondition = GetStrandFactors(u, c1, c2);
  const LONG n = GetLevelSize();
  for (LONG i = 0; i < n; ++i)
  {
    // A level not checked has no results: its reason stands in the anchor tables.
    if (!IsChecked(i))
      continue;
    const CAnchorLevel& level = m_arrLevel[static_cast<std::size_t>(i)];
    const double fpu = m_pRoot->GetValueUnitKg_Cm2(level.dFpu), fpy = m_pRoot->GetValueUnitKg_Cm2(level.dFpy);
    text.GoPosition(-1, w + 2);
    if (n > 1)
      text.AddFormatText("$h%d)$m+01%s$n", I(i + 1), StrandText(level));
    if (bSI)
    {
      text.AddFormatText("$h$me1$cPa1$m+02$c=$m+01$me1$f2%.2f$m+02$c×$m+01$me1$f0%.0f$m+02$c×$m+01$me2$f8%."
                         "8f$m+03$c×$m+01$me1$c1000$m+02$c=$m+01$me2$f3%.3f$m+03%s/ea$m+02$n",
                         c1, fpu, level.dArea, m_arrTensionFpu[i], unit.m_strForce);
      text.AddFormatText("$h$me1$cPa2$m+02$c=$m+01$me1$f2%.2f$m+02$c×$m+01$me1$f0%.0f$m+02$c×$m+01$me2$f8%."
                         "8f$m+03$c×$m+01$me1$c1000$m+02$c=$m+01$me2$f3%.3f$m+03%s/ea$m+02$n",
                         c2, fpy, level.dArea, m_arrTensionFpy[i], unit.m_strForce);
    }
    else
    {
      text.AddFormatText("$h$me1$cPa1$m+02$c=$m+01$me1$f2%.2f$m+02$c×$m+01$me1$f0%.0f$m+02$c×$m+01$me1$f3%."
                         "3f$m+02$c×$m+01$me1$c1/1000$m+02$c=$m+01$me2$f3%.3f$m+03%s/ea$m+02$n",
                         c1, fpu, level.dArea, m_arrTensionFpu[i], unit.m_strForce);
      text.AddFormatText("$h$me1$cPa2$m+02$c=$m+01$me1$f2%.2f$m+02$c×$m+01$me1$f0%.0f$m+02$c×$m+01$me1$f3%."
                         "3f$m+02$c×$m+01$me1$c1/1000$m+02$c=$m+01$me2$f3%.3f$m+03%s/ea$m+02$n",
                         c2, fpy, level.dArea, m_arrTensionFpy[i], unit.m_strForce);
    }
    CString strMin;
    strMin.Format("Min(%.3f,%.3f)", m_arrTensionFpu[i], m_arrTensionFpy[i]);
    text.AddFormatText("$h$c∴$m+01$me3허용인장력(Pa)$m+04$c=$m+01$me5%s$m+06$c=$m+01$me2$f3%.3f$m+03%s/ea$n",
                       strMin, std::min(m_arrTensionFpu[i], m_arrTensionFpy[i]), unit.m_strForce);
  }
  if (!bCondition)
  {
    text.GoPosition(-1, w + 2);
    text.AddFormatText("$h%s$n", GetStrandConditionReason());
  }
}

void CKsarCalcAnchor::WriteCalcGroundInfo(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h%d.%d.%d 굴착지반의 지층구성$n", I(a), I(b), I(c));
  const LONG m = static_cast<LONG>(m_arrLayer.size());
  text.GoPosition(-1, w + 1);
  WriteLevelTableHeader(text, m + 1, 17,
                        {{"NO.", 3}, {"심도\n(m)", 3}, {"φ\n(deg)", 3}, {"N치", 3}, {"토질", 3}, {"비 고", 3}}, 5);
  for (LONG j = 0; j < m; ++j)
  {
    const CAnchorLayer& layer = m_arrLayer[static_cast<std::size_t>(j)];
    text.AddFormatText("$h$me2$c%d$m+03$me2$c$f2%.2f$m+03$me2$c$f1%.1f$m+03$me2$c$f0%.0f$m+03$me2$c%s$m+03$me2$m+03$n",
                       I(j + 1), layer.dDepth, layer.dPhi, layer.dN, MarkupLiteral(layer.strName));
  }
  text.AddText("$n");
}

void CKsarCalcAnchor::WriteCalcSetJewon(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const LONG n = GetLevelSize();
  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h%d.%d.%d GROUND ANCHOR의 설치 제원$n", I(a), I(b), I(c));
  text.GoPosition(-1, w + 1);
  WriteLevelTableHeader(text, n + 1, 22,
                        {{"NO.", 2},
                         {"설치심도\n(m)", 3},
                         {"설치간격\n(m)", 3},
                         {"경사각\n(deg)", 3},
                         {TitleWithUnit("반력", unit.m_strForce), 3},
                         {"강선수\n(ea)", 3},
                         {"천공직경\n(cm)", 3},
                         {TitleWithUnit("최소축력", unit.m_strForce), 3}});
  for (LONG i = 0; i < n; ++i)
    text.AddFormatText("$h$me1$c%d$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f0%.0f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$n",
                       I(i + 1), m_arrDepth[i], m_arrCtc[i], m_arrAngle[i], m_arrAxialForce[i], m_arrWireSu[i],
                       m_arrBoreDia[i], m_arrMinAxialForce[i]);
  WriteReasons(text, m_arrReason);
  text.AddText("$n");
}

void CKsarCalcAnchor::WriteCalcFreeLength(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const LONG n = GetLevelSize();
  text.GoPosition(-1, w + 1);
  WriteLevelTableHeader(text, n + 1, 22,
                        {{"앵커\nNO.", 2},
                         {"파괴면\n각도(˚)", 3},
                         {"적용\n토층", 3},
                         {"파괴면\n거리(m)", 3},
                         {"안전거리\n(m)", 3},
                         {"해석장\n(m)", 3},
                         {"설계장\n(m)", 3},
                         {"비고", 3}});
  for (LONG i = 0; i < n; ++i)
  {
    const CAnchorLevel& level = m_arrLevel[static_cast<std::size_t>(i)];
    const CAnchorLayer* pLayer = IsChecked(i) ? Layer(level.nFailLayer) : nullptr;
    const BOOL bPass = IsFreeLengthOk(i);
    const CString strVerdict = FreeLengthJudge().GetVerdict(bPass);
    const double dAngle = pLayer ? 45 + pLayer->dPhi / 2 : 0.0;
    const CString strLayer = pLayer ? MarkupLiteral(pLayer->strName) : CString("-");
    text.AddFormatText("$h$me1$c%d$m+02$me2$c$f2%.2f$m+03$me2$c%s$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$"
                       "me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$a%s%s$m+03$n",
                       I(i + 1), dAngle, strLayer, m_arrFailDist[i], m_arrSafeDist[i],
                       m_arrFreeLenAnalysis[i], m_arrFreeLenDesign[i], CCalcJudge::GetColour(bPass),
                       strVerdict);
  }
  WriteReasons(text, m_arrReason);
  text.AddText("$n");
}

void CKsarCalcAnchor::WriteCalcJackingForce(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  const double k = ForceOfStressArea(bSI);
  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h%d.%d.%d 정착장치의 활동에 의한 Prestress의 감소$n", I(a), I(b), I(c));
  const LONG n = GetLevelSize();
  if (n == 0 || !IsChecked(0))
    return;
  const CAnchorLevel& first = m_arrLevel[0];
  text.GoPosition(-1, w + 2);
  text.AddFormatText(
      "$hΔfps = Ep × ΔL / L $m+06 "
      "$c=$m+01$me2$f0%.0f$m+03$c×$m+01$c$f1%.1f$m+01$c/$m+01$me1$f0%.0f$m+02$c=$m+01$me1$f0%.0f$m+02%s$n",
      m_pRoot->GetValueUnitKg_Cm2(kStrandEpCgs), bSI ? 3.0 : 0.3, GetSlipLength(0) * (bSI ? 1.0 : kCmPerMm),
      m_arrFps[0], unit.m_strStress);
  // SI: Δfps in MPa on A in mm², N to kN by the printed 1000; CGS: Δfps in tonf/cm² (a fraction,
  // so three decimals to reproduce the product) on A in cm².
  if (bSI)
    text.AddFormatText(
        "$hΔPp  = Δfps × A × N $m+06 "
        "$c=$m+01$me2$f3%.3f$m+03$c×$m+01$me1$f2%.2f$m+02$c×$m+01%d$m+01$me1$c/ 1000$m+02$c=$m+01$"
        "me2$f3%.3f$m+03%s$n",
        m_arrFps[0], first.dArea * kMm2PerM2, I(first.nWireSu), m_arrPp[0], unit.m_strForce);
  else
    text.AddFormatText(
        "$hΔPp  = Δfps × A × N $m+06 "
        "$c=$m+01$me1$f3%.3f$m+02$c×$m+01$me2$f7%.7f$m+03$c×$m+01%d$m+01$c=$m+01$me2$f3%.3f$m+03%s$n",
        m_arrFps[0] * k, first.dArea, I(first.nWireSu), m_arrPp[0], unit.m_strForce);
  WriteSlipLossLegend(text, unit.m_strStress, unit.m_strForce, "(=0.3cm)");
  text.AddFormatText("$h$m+02$me1$cN$m+02$c:$m+01사용 P.C강선의 강선수$n");
  text.AddFormatText("$h$m+02$me1$cL$m+02$c:$m+01자유장 (4.0 m 미만은 4.0 m)$n$n");

  text.GoPosition(-1, w + 1);
  WriteLevelTableHeader(text, n + 1, 19,
                        {{"앵커\nNO.", 2},
                         {"자유장 \n(m)", 3},
                         {"단면적\n(㎠)", 3},
                         {"강선수\n(개)", 3},
                         {TitleWithUnit("Δfps", unit.m_strStress), 3},
                         {TitleWithUnit("ΔPp", unit.m_strForce), 3},
                         {"비고", 3}});
  for (LONG i = 0; i < n; ++i)
  {
    const CAnchorLevel& level = m_arrLevel[static_cast<std::size_t>(i)];
    text.AddFormatText("$h$me1$c%d$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f0%.0f$m+03$me2$c$f1%.1f$m+03$me2$c$f3%.3f$m+03$me2$m+03$n",
                       I(i + 1), m_arrFreeLenDesign[i], IsChecked(i) ? level.dAreaCm2 : 0.0, m_arrWireSu[i],
                       m_arrFps[i], m_arrPp[i]);
  }
  WriteReasons(text, m_arrReason);
  text.AddText("$n");
}

void CKsarCalcAnchor::WriteCalcJackingForce_Prestree(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  const double k = ForceOfStressArea(bSI);
  const LONG u = m_pRoot->m_nStrandStressCase;
  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h%d.%d.%d RELAXATION에 의한 Prestress의 감소$n", I(a), I(b), I(c));
  text.GoPosition(-1, w + 2);
  WriteRelaxationLegend(text, unit.m_strStress, unit.m_strForce, u);
  double c1 = 0, c2 = 0;
  GetStrandFactors(u, c1, c2);
  for (LONG i = 0; i < GetLevelSize(); ++i)
  {
    // A level not checked has no results: its reason stands in the anchor tables.
    if (!IsChecked(i))
      continue;
    const CAnchorLevel& level = m_arrLevel[static_cast<std::size_t>(i)];
    const double fpu = m_pRoot->GetValueUnitKg_Cm2(level.dFpu), fpy = m_pRoot->GetValueUnitKg_Cm2(level.dFpy);
    const double fpt = std::min(c1 * fpu, c2 * fpy);
    text.GoPosition(-1, w + 2);
    // fpt as the lines below give it (MPa on A in mm², to kN by 1000; tonf/cm² on A in cm²).
    if (bSI)
      text.AddFormatText(
          "$h$me1$cΔPpr%d$m+02$c=$m+01$me1$c0.050$m+02$c×$m+01$me2$f1%.1f$m+03$c×$m+01$me2$f2%.2f$m+03$c×$m+"
          "01$me1$f0%.0fea$m+02$me1$c/ 1000$m+02$c=$m+01$a$me1$f3%.3f$m+02%s$n",
          I(i + 1), fpt, level.dArea * kMm2PerM2, static_cast<double>(level.nWireSu), m_arrPpr[i],
          unit.m_strForce);
    else
      text.AddFormatText("$h$me1$cΔPpr%d$m+02$c=$m+01$me1$c0.050$m+02$c×$m+01$me2$f3%.3f$m+03$c×$m+01$me1$f4%"
                         ".4f$m+02$c×$m+01$me1$f0%.0fea$m+02$c=$m+01$a$me1$f3%.3f$m+02%s$n",
                         I(i + 1), fpt * k, level.dArea, static_cast<double>(level.nWireSu), m_arrPpr[i],
                         unit.m_strForce);
    text.GoPosition(-1, w + 3);
    WriteFptLines(text, c1, c2, fpu, fpy, unit.m_strStress);
  }
  text.GoPosition(-1, w + 2);
  WriteReasons(text, m_arrReason);
}

void CKsarCalcAnchor::WriteCalcJackingForce_Elongation(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const BOOL bSI = m_pRoot->IsSI();
  const LONG n = GetLevelSize();
  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h%d.%d.%d Jacking Force 및 늘음량(Elongation)$n", I(a), I(b), I(c));
  text.GoPosition(-1, w + 2);
  text.AddFormatText("$h(1) Jacking Force(Jf) = Tmax ＋ ΔPp ＋ ΔPpr$n");
  text.AddFormatText("$h(2) Elongation(ε) = Jacking Force × L / (Ep × A × N)$n$n");
  text.GoPosition(-1, w + 1);
  WriteLevelTableHeader(text, n + 1, 22,
                        {{"앵커\nNO.", 2},
                         {TitleWithUnit("최소축력", unit.m_strForce), 3},
                         {TitleWithUnit("ΔPp", unit.m_strForce), 3},
                         {TitleWithUnit("ΔPpr", unit.m_strForce), 3},
                         {TitleWithUnit("Jacking\nForce", unit.m_strForce), 3},
                         {"자유장\n(m)", 3},
                         {ElongationTitle(bSI), 3},
                         {"비고", 3}});
  for (LONG i = 0; i < n; ++i)
    text.AddFormatText("$h$me1$c%d$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$m+03$n",
                       I(i + 1), m_arrAxialForce[i], m_arrPp[i], m_arrPpr[i], m_arrJackForce[i],
                       m_arrFreeLenDesign[i], m_arrElongation[i]);
  WriteReasons(text, m_arrReason);
  text.AddText("$n");
}

void CKsarCalcAnchor::WriteCalcAnchorSettle(CXLFormatText* pText, LONG a, LONG b, LONG /*c*/, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const double Fs = GetSafetyFactor();
  for (LONG i = 0; i < GetLevelSize(); ++i)
  {
    const CAnchorLevel& level = m_arrLevel[static_cast<std::size_t>(i)];
    text.GoPosition(-1, w + 1);
    text.AddFormatText("$h%d.%d.%d GROUND ANCHOR No.%d$n", I(a), I(b), I(i + 1), I(i + 1));
    text.GoPosition(-1, w + 2);
    if (!IsChecked(i))
    {
      text.AddFormatText("$h%s$n", m_arrReason[i]);
      text.AddFormatText("$h∴$m+01$me3설계정착길이$m+04$c-$m+01$r$a$#03%s$n$n", CString(kNotJudged));
      continue;
    }
    const double d = m_arrBondDepth[i];
    const double Jf = m_arrJackForce[i];
    const CAnchorLayer* pLayer = Layer(LayerAt(i, d));
    const double tau = pLayer ? m_pRoot->GetValueUnitTon_M2(pLayer->dFriction) : 0.0;
    const double tauA = pLayer ? m_pRoot->GetValueUnitTon_M2(pLayer->dBond) : 0.0;
    const CString strName = pLayer ? MarkupLiteral(pLayer->strName) : CString("-");
    text.AddFormatText("$h$me6(%d) 설계축력(Jacking Force)$m+07$c:$m+01$me1Tmax$m+02$c=$m+01$me2$f3%.3f$m+03%s$n", 1, Jf,
                       unit.m_strForce);
    text.AddFormatText("$h$me5(%d) 주변마찰저항력(τ)$m+06$c:$m+01$me2$f3%.3f$m+03%s (%s, N=%0.f)$n", 2, tau,
                       unit.m_strPressure, strName, pLayer ? pLayer->dN : 0.0);
    text.AddFormatText("$h$me5(%d) 허용부착응력(τa)$m+06$c:$m+01$me2$f3%.3f$m+03%s$n", 3, tauA,
                       unit.m_strPressure);
    // A length whose stress is 0 is not computed: the line says so instead of dividing by 0.
    if (tau != 0)
    {
      text.AddFormatText("$h$me4(%d) "
                         "마찰저항길이$m+05$c=$m+01$me2$f3%.3f$m+03$c×$m+01$f1%.1f$m+01$c/"
                         "$m+01$c($m+01π$m+01$c×$m+01$me1$f3%.3f$m+02$c×$m+01$me1$f1%.1f$m+02$c)$m+01$n",
                         4, Jf, Fs, 0.1, tau);
      text.AddFormatText("$h$m+05$c=$m+01$me1$f3%.3f$m+02 m$n", GetAnchorFrictionLength(i, d) * kMPerMm);
    }
    else
      text.AddFormatText("$h$me4(%d) 마찰저항길이$m+05$c:$m+01주변마찰저항력(τ)이 0이어서 산정하지 않음$n",
                         4);
    if (tauA != 0 && level.dPerimeter != 0)
    {
      text.AddFormatText(
          "$h$me4(%d) "
          "부착저항길이$m+05$c=$m+01$me2$f3%.3f$m+03$c/"
          "$m+01$c($m+01$me1$f3%.3f$m+02$c×$m+01$f0%.0f$m+01$c×$m+01$me1$f1%.1f$m+02$c)$m+01$n",
          5, Jf, level.dPerimeter * kMPerCm, static_cast<double>(level.nWireSu), tauA);
      text.AddFormatText("$h$m+05$c=$m+01$me1$f3%.3f$m+02 m$n", GetAnchorAdhesiveLength(i, d) * kMPerMm);
    }
    else
      text.AddFormatText("$h$me4(%d) 부착저항길이$m+05$c:$m+01허용부착응력(τa)이 0이어서 산정하지 않음$n", 5);
    if (!m_arrBondReason[i].IsEmpty())
    {
      text.AddFormatText("$h%s$n", m_arrBondReason[i]);
      text.AddFormatText("$h∴$m+01$me3설계정착길이$m+04$c-$m+01$r$a$#03%s$n$n", CString(kNotJudged));
      continue;
    }
    const BOOL bPass = IsBondOk(i);
    const CString strSign = BondJudge().GetSign(bPass), strVerdict = BondJudge().GetVerdict(bPass);
    text.AddFormatText("$h∴$m+01$me3설계정착길이$m+04$c=$m+01$me1$f3%.3f$m+02$cm$m+01$r$c%s$m+01$r$me1$f3%."
                       "3f$m+02 m$m+01$r$r$a%s%s$n$n",
                       m_arrBondLength[i], strSign, level.dLenBond * kMPerMm, CCalcJudge::GetColour(bPass),
                       strVerdict);
  }
}

void CKsarCalcAnchor::WriteCalcAnchorLengthSummary(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/,
                                                   LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const LONG n = GetLevelSize();
  text.GoPosition(-1, w + 1);
  WriteLevelTableHeader(text, n + 1, 16,
                        {{"앵커\nNO.", 2},
                         {"자유장\n(m)", 3},
                         {"정착장\n(m)", 3},
                         {"여유장\n(m)", 3},
                         {"계\n(m)", 3},
                         {"비고", 3}});
  for (LONG i = 0; i < n; ++i)
  {
    const double Ld = m_arrFreeLenDesign[i];
    const double Lb = IsChecked(i) ? m_arrLevel[static_cast<std::size_t>(i)].dLenBond * kMPerMm : 0.0;
    const double Le = IsChecked(i) ? kAnchorExtraLength * kMPerMm : 0.0;
    text.AddFormatText("$h$me1$c%d$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$me2$m+03$n",
                       I(i + 1), Ld, Lb, Le, Ld + Le + Lb);
  }
  WriteReasons(text, m_arrReason);
  text.AddText("$n");
}

void CKsarCalcAnchor::WriteCalcAnchorSummary(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const LONG n = GetLevelSize();
  text.GoPosition(-1, w + 1);
  WriteLevelTableHeader(text, n + 1, 21,
                        {{"앵커\nNO.", 2},
                         {"규격\n(P.C Strand)", 4},
                         {"강선수\n(ea)", 2},
                         {"경사각\n(deg)", 2},
                         {"자유장\n(m)", 2},
                         {"정착장\n(m)", 2},
                         {"여유장\n(m)", 2},
                         {"계\n(m)", 3},
                         {TitleWithUnit("Jacking\nForce", unit.m_strForce), 3}});
  for (LONG i = 0; i < n; ++i)
  {
    const CAnchorLevel& level = m_arrLevel[static_cast<std::size_t>(i)];
    const BOOL bChecked = IsChecked(i);
    const double Ld = m_arrFreeLenDesign[i];
    const double Lb = bChecked ? level.dLenBond * kMPerMm : 0.0;
    const double Le = bChecked ? kAnchorExtraLength * kMPerMm : 0.0;
    const CString strWire = bChecked ? MarkupLiteral(level.strWire) : CString("-");
    text.AddFormatText("$h$me1$c%d$m+02$me3$c%s$m+04$me1$c%d$m+02$me1$c$f3%.3f$m+02$me1$c$f3%.3f$m+02$me1$c$f3%.3f$m+02$me1$c$f3%.3f$m+02$me2$c$f3%.3f$m+03$me2$c$f3%.3f$m+03$n",
                       I(i + 1), strWire, I(bChecked ? level.nWireSu : 0), m_arrAngle[i], Ld, Lb, Le, Ld + Lb + Le,
                       m_arrJackForce[i]);
  }
  WriteReasons(text, m_arrReason);
  text.AddText("$n");
}

void CKsarCalcAnchor::WriteCalcAnchorAllowCheck(CXLFormatText* pText, LONG /*a*/, LONG /*b*/, LONG /*c*/, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcUnitTexts unit(*m_pRoot);
  const CCalcJudge& judge = TensionJudge();
  const LONG n = GetLevelSize();
  if (n > 0 && IsChecked(0))
  {
    const LONG nWire = m_arrLevel[0].nWireSu;
    const double p = m_arrAllowTension[0] / nWire;
    const double Pa = nWire * p;
    text.GoPosition(-1, w + 2);
    text.AddFormatText("$hPa$m+01$c=$m+01$me2$c$f3%.3f$m+03$me1%s/ea$m+02$c×$m+01%d$m+01ea$m+01$c=$m+01$me2$f3%.3f$m+03%s$n",
                       p, unit.m_strForce, I(nWire), Pa, unit.m_strForce);
    const BOOL bPass = IsTensionOk(0);
    text.AddFormatText("$hJf$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+02%s$m+02Pa$m+02$me1$c$a%s%s$m+02$n",
                       m_arrJackForce[0], unit.m_strForce, judge.GetSign(bPass), CCalcJudge::GetColour(bPass),
                       judge.GetVerdict(bPass));
    text.AddFormatText("$n$h");
  }
  text.GoPosition(-1, w + 1);
  WriteLevelTableHeader(text, n + 1, 17,
                        {{"앵커\nNO.", 2},
                         {TitleWithUnit("Pa", unit.m_strForce), 3},
                         {TitleWithUnit("Jacking Force", unit.m_strForce), 4},
                         {"안전율", 3},
                         {"판정", 3},
                         {"비고", 3}});
  for (LONG i = 0; i < n; ++i)
  {
    const double Pa = m_arrAllowTension[i], Jf = m_arrJackForce[i];
    const BOOL bPass = IsTensionOk(i);
    // The table's verdict is the judge's without the leading "∴"; a level not checked is not judged.
    const CString strVerdict = !IsChecked(i) ? CString(kNotJudged) : bPass ? "O.K!" : "N.G!";
    const double dRatio = Jf != 0 ? Pa / Jf : 0.0;
    text.AddFormatText(
        "$h$me1$c%d$m+02$me2$c$f3%.3f$m+03$me3$c$f3%.3f$m+04$me2$c$f3%.3f$m+03$me2$c$c$a%s%s$m+03$me2$m+03$n",
        I(i + 1), Pa, Jf, dRatio, CCalcJudge::GetColour(bPass), strVerdict);
  }
  WriteReasons(text, m_arrReason);
  text.AddText("$n");
}

void CKsarCalcAnchor::WriteCalcAnchorWireSu(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const
{
  CXLFormatText& text = *pText;
  if (!m_pRoot)
    return;
  const CCalcJudge& judge = StrandJudge();
  text.GoPosition(-1, w + 1);
  text.AddFormatText("$h%d.%d.%d GROUTING ANCHOR의 강선수 검토$n", I(a), I(b), I(c));
  text.GoPosition(-1, w + 2);
  text.AddFormatText("$h-허용인장력(Pa)는 다음중 작은 값 적용$n");
  for (LONG i = 0; i < GetLevelSize(); ++i)
  {
    if (!IsChecked(i))
    {
      text.AddFormatText("$h(%d)$m+01%s$n", I(i + 1), m_arrReason[i]);
      continue;
    }
    const CAnchorLevel& level = m_arrLevel[static_cast<std::size_t>(i)];
    const double Pa = GetStrandAllowable(level);
    const double N = m_arrWireSuReq[i];
    text.AddFormatText("$h(%d)$m+01$me2$cN(%d단 강선수)$m+03$c=$m+01$me5%s$m+06$c=$m+01$me1$f3%.3f$m+02$c/$m+01$me1$f3%.3f$m+02$c=$m+01$me1$f2%.2f$m+02 ea$n",
                       I(i + 1), I(i + 1), "Jacking Force/허용인장력", m_arrJackForce[i], Pa, N);
    const BOOL bPass = IsStrandOk(i);
    text.AddFormatText(
        "$h$r∴$m+01$me2$cN(%d단 "
        "강선수)$m+03$c=$m+01$me1$f2%.2f$m+02ea$m+01$c%s$m+01$me1$f1%.1f$m+02ea$m+01$r$r%s%s$n",
        I(i + 1), N, judge.GetSign(bPass), static_cast<double>(level.nWireSu), CCalcJudge::GetColour(bPass),
        judge.GetVerdict(bPass));
  }
}
