// The boiling check: the sandy layer at the excavation bottom, Terzaghi's prism, the hydraulic
// gradient, and the chapter.
#include "Ground/KsarCalcBoiling.h"

#include "Driver/KsarCalcStd.h"
#include "Ground/LayerKinds.h"
#include "Ground/SideColumn.h"
#include "Fem/ElasticInputView.h"
#include "Fem/SideMembers.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"

#include "BoringData.h"
#include "Ground/KsarGeologicColSec.h"
#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
constexpr LONG kWaterTyped = 2;     // the pit's water level entered on the page
constexpr double kGammaWater = 1.0; // tonf/m³
// Positions in the project's m_dSafetyFactor table, read by GetRequiredSafety; the heaving check
// reads positions 4 and 5 of the same table.
constexpr int kBoilingWithHeadLoss = 6;
constexpr int kBoilingWithoutHeadLoss = 7;

// A factor passes at or above the required one, as the chapter's "≥" reads.
const CCalcJudge kBoilingJudge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::Therefore,
                               CCalcJudge::ESigns::AllowAtLeast);
} // namespace

// Assigning a fresh object puts each member back to its initialiser and keeps only the owner. A
// member added later is reset here as well, as long as it has an initialiser.
void CKsarCalcBoiling::ResetResults()
{
  *this = CKsarCalcBoiling(m_pCalcStd);
}

// Returns 0 without a project. CalculateFrom reads that same 0 in m_dRequired as "not set yet".
double CKsarCalcBoiling::GetRequiredSafety(BOOL bHeadLoss) const
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  if (!pRoot)
    return 0;
  return pRoot->m_dSafetyFactor[bHeadLoss ? kBoilingWithHeadLoss : kBoilingWithoutHeadLoss];
}

void CKsarCalcBoiling::CalculateAll()
{
  // The reset comes before the early return, so a side that can no longer be analysed leaves no
  // result and both verdicts read as failed.
  ResetResults();
  CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CAnalysisTarget* pTarget = pRoot ? &m_pCalcStd->GetSide() : nullptr;
  const CKsarAnalysisSoilInfo* pSide = pTarget ? pTarget->pSide : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pTarget ? pTarget->pInput : nullptr;
  // A null pInput also stands for a missing calculation, project or target, since each pointer
  // above falls to null with the one before it.
  if (!pInput || !pTarget->pSection || !m_pCalcStd->GetResultManager())
    return;
  // Set before water and sand are looked at: "no water" and "no sand" are results that pass, while
  // no result at all fails in IsPass.
  m_bResult = TRUE;
  m_dRequired = GetRequiredSafety(CElasticInputView(*pInput).IsHeadLoss());
  // The water behind the wall is the analysed side's, from the column at the side as the analysis
  // model takes it.
  const CSideColumn column = FindSideColumn(*pRoot, *pSide);
  const CKsarGeologicColSec* pColumn = column.pColumn;
  const CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
  // A side without a column or without boring data counts as dry, so the check ends as not needed.
  m_bWater = pBoring && pBoring->m_bWater ? TRUE : FALSE;
  const double dGround = pSide->m_dGroundLevel * kMPerMm;
  const double dH = pInput->m_dDepthFinal * kMPerMm;
  // Water at or below the bottom (levels, as the toe's) drives no flow under the wall.
  if (m_bWater && !(pBoring->m_dELWater > dGround - dH))
    m_bWater = FALSE;
  // m_bSand is still FALSE on this way out, so the chapter has to ask for water before it asks for
  // sand.
  if (!m_bWater)
    return;

  // The layer of the analysis input holding the bottom: sand needs the check.
  INT_PTR nSand = -1;
  for (INT_PTR i = 0; i < pInput->GetSizeSoilLayer(); ++i)
  {
    // Skips layers ending at or above the bottom; the last layer is taken whatever its depth. With
    // layer depths 3, 8 and 15 m and a bottom at 8 m, the second layer is skipped (8 is not
    // greater than 8) and the third is judged.
    if (!(pInput->m_arrDepth[i] > dH) && i + 1 < pInput->GetSizeSoilLayer())
      continue;
    if (IsSandLayer(pInput->m_arrSoilName[i]))
    {
      m_bSand = TRUE;
      nSand = i;
    }
    // Only the layer holding the bottom decides; sand further down does not call for the check.
    break;
  }
  if (!m_bSand)
    return;
  // The water in the pit: the level entered, else the final excavation level (the pit kept dry).
  const double dWaterIn = pInput->m_nGroundWater == kWaterTyped ? pInput->m_dGroundWater : dGround - dH;
  // A missing unit weight becomes 0, which makes W and Ic zero and so both factors 0, not a
  // skipped check.
  const double dGammaSub = nSand < pInput->m_arrGammaSub.GetSize() ? pInput->m_arrGammaSub[nSand] : 0.0;
  // The toe is the analysed wall's tip.
  const double dToe = (pSide->m_dGroundLevel - GetAnalysedToeDepth(*pInput)) * kMPerMm;
  // CalculateFrom sets the flags itself and replaces a required factor of 0 by the one without
  // head loss. The copies put back what was found here, so a 0 read from the project for the head
  // loss case stays 0.
  const BOOL bSand = m_bSand, bWater = m_bWater;
  const double dRequired = m_dRequired;
  CalculateFrom(pBoring->m_dELWater, dWaterIn, dToe, pInput->m_dEmbedLength * kMPerMm, dGammaSub);
  m_bSand = bSand;
  m_bWater = bWater;
  m_bResult = TRUE;
  m_dRequired = dRequired;
}

// Works on levels in metres and can be called without CalculateAll. Example: water at -2 behind
// the wall and -8 in the pit, toe at -12, embedment 4, γsub 0.9. Then hw = 6, ha = 3, D = 4, L =
// 10 + 2 = 12; W = 0.9 × 16 / 2 = 7.2 and U = 3 × 4 / 2 = 6 give 1.2; Ic = 0.9 and I = 6 / 12 =
// 0.5 give 1.8.
void CKsarCalcBoiling::CalculateFrom(double dWaterLevel, double dWaterIn, double dToe, double dEmbed,
                                     double dGammaSub)
{
  m_bResult = TRUE;
  m_bWater = TRUE;
  m_bSand = TRUE;
  // Keeps a factor already chosen, as CalculateAll does from the input's head loss setting; a
  // direct call on a fresh object gets the one without head loss.
  if (m_dRequired == 0)
    m_dRequired = GetRequiredSafety(FALSE);
  m_dWaterLevel = dWaterLevel;
  m_dWaterIn = dWaterIn;
  // The absolute value keeps the head positive whichever side stands higher.
  m_dHw = std::fabs(dWaterLevel - dWaterIn);
  m_dHa = m_dHw * 0.5;
  m_dDepthIn = std::fabs(dToe - dWaterIn);
  m_dGammaSub = dGammaSub;
  m_dGradientCrit = dGammaSub / kGammaWater;
  // The path runs from the water level behind the wall down to the toe, plus half the embedment on
  // the pit side.
  m_dSeepLength = std::fabs(dToe - dWaterLevel) + dEmbed * 0.5;
  m_dW = dGammaSub * m_dDepthIn * m_dDepthIn * 0.5;
  // Written as "not greater than zero" so that a NaN depth or length is caught as well as a zero
  // one.
  m_bNoDepth = !(m_dDepthIn > 0) || !(m_dSeepLength > 0) ? TRUE : FALSE;
  if (m_bNoDepth)
  {
    // Clears what an earlier call may have left. m_bNoHead is not touched on this path, which is
    // why IsPass and the chapter give m_bNoDepth precedence over it.
    m_dHaRatio = m_dU = m_dGradient = m_dSafetyW = m_dSafetyI = 0;
    return;
  }
  m_dHaRatio = m_dHa / m_dDepthIn;
  // The ratio times D² / 2 comes to ha × D / 2, the form the chapter prints.
  m_dU = m_dHaRatio * m_dDepthIn * m_dDepthIn * 0.5 * kGammaWater;
  m_dGradient = m_dHw / m_dSeepLength;
  // Without a head difference nothing drives the water: no factor, and no check needed.
  m_bNoHead = m_dHw > 0 ? FALSE : TRUE;
  m_dSafetyW = m_bNoHead ? 0 : m_dW / m_dU;
  m_dSafetyI = m_bNoHead ? 0 : m_dGradientCrit / m_dGradient;
  // A factor or weight that is not finite is handled like a missing depth: the verdict fails and
  // the chapter says the check cannot be made.
  if (!std::isfinite(m_dSafetyW) || !std::isfinite(m_dSafetyI) || !std::isfinite(m_dW))
  {
    m_bNoDepth = TRUE;
    m_dSafetyW = m_dSafetyI = 0;
  }
}

BOOL CKsarCalcBoiling::IsPass(double dSafety) const
{
  if (!m_bResult)
    return FALSE;
  // The order matters: dry ground, other soil or equal levels pass here with factors of 0, which
  // the comparison below would fail against a positive requirement. Equal levels count only when
  // there is a depth to check.
  if (!m_bWater || !m_bSand || (m_bNoHead && !m_bNoDepth))
    return TRUE; // no check needed
  return !m_bNoDepth && kBoilingJudge.IsPass(m_dRequired, dSafety);
}

BOOL CKsarCalcBoiling::IsPassTerzaghi() const
{
  return IsPass(m_dSafetyW);
}

BOOL CKsarCalcBoiling::IsPassGradient() const
{
  return IsPass(m_dSafetyI);
}

void CKsarCalcBoiling::WriteCalcBoiling(CXLFormatText* pText, LONG a, LONG b, LONG c) const
{
  if (!pText || !m_bResult)
    return;
  CXLFormatText& text = *pText;
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  text.GoPosition(-1, c + 1);
  // The reasons are tested in the order water, sand, depth, head, because a later flag has meaning
  // only once the earlier ones are settled. Three of them go with a passing verdict; the missing
  // depth goes with a failing one.
  if (!m_bWater)
  {
    text.AddFormatText("$h$r-지하수가 없으므로 보일링검토를 할 필요가 없다.");
    return;
  }
  if (!m_bSand)
  {
    text.AddFormatText("$h$r-굴착부가 사질토층이 아니므로 보일링검토를 할 필요가 없다.");
    return;
  }
  if (m_bNoDepth)
  {
    text.AddFormatText("$h-근입깊이가 없어 보일링검토를 할 수 없다.$n");
    return;
  }
  if (m_bNoHead)
  {
    text.AddFormatText("$h$r-배면측과 굴착측의 수위차가 없으므로 보일링검토를 할 필요가 없다.$n");
    return;
  }
  const int na = static_cast<int>(a), nb = static_cast<int>(b);
  const CCalcUnitTexts units(root);
  const CString& strLine = units.m_strLineLoad;
  // Forces and unit weights are converted for printing only; the members stay in tonf and m, and
  // lengths are printed as stored.
  const double dU = root.GetValueUnitTon_M(m_dU), dW = root.GetValueUnitTon_M(m_dW);
  const double dGammaSub = root.GetValueUnitTon_M3(m_dGammaSub),
               dGammaW = root.GetValueUnitTon_M3(kGammaWater);

  text.AddFormatText("$h%d.%d Terzaghi에 의한 Boiling 검토$n", na, nb);
  text.GoPosition(-1, c + 2);
  text.AddFormatText("$n$h%d.%d.%d 과잉간극수압 U$n", na, nb, 1);
  text.GoPosition(-1, c + 3);
  text.AddFormatText(
      "$h$chw$m+02$c=$m+01$c$me1$f3%.3f$m+02$c-$m+01$me1$c$f3%.3f$m+02$c=$m+01$me1$c$f3%.3f$m+02$cm$n",
      m_dWaterLevel, m_dWaterIn, m_dHw);
  text.AddFormatText("$h$cha$m+02$c=$m+01$c$me1$f3%.3f$m+02$c/$m+01$c2$m+01$c=$m+01$me1$f3%.3f$m+02$cm$n",
                     m_dHw, m_dHa);
  text.AddFormatText("$h$cU$m+02$c=$m+01$cγw$m+01$c×$m+01$cha$m+01$c×$m+01$cD/2$m+01$n");
  CString strD;
  // D / 2 is composed as one text so that it fills a single cell of the product.
  strD.Format("%.3f / 2", m_dDepthIn);
  // U and W run to hundreds of force units: three cells each, the unit left-aligned after them.
  text.AddFormatText("$h$m+02$c=$m+01$me1$c$f3%.3f$m+02$c×$m+01$me1$f3%.3f$m+02$c×$m+01$me2$c%s$m+03$c=$m+01$"
                     "me2$c$f3%.3f$m+03%s$n",
                     dGammaW, m_dHa, strD.GetString(), dU, strLine.GetString());
  text.AddFormatText("$n$h$r$r여기서,$m+02γw : 물의 단위중량$n");
  text.AddFormatText("$h$m+04 D  : 흙막이벽이 투수층에 근입된 깊이(m)$n");
  text.AddFormatText("$h$m+04 ha : 흙막이 벽의 선단에서 평균과잉수두 (일반적으로 ha=0.5hw)$n");
  text.AddFormatText("$h$m+04 hw : 배면측과 굴착측의 수위차$n");

  text.GoPosition(-1, c + 2);
  text.AddFormatText("$n$h%d.%d.%d 흙의 중량 W$n", na, nb, 2);
  text.GoPosition(-1, c + 3);
  text.AddFormatText("$h$cW$m+02$c=$m+01$me1$cγsub$m+02$c×$m+01$me1$cD²/2$m+02$n");
  strD.Format("%.3f² / 2", m_dDepthIn);
  text.AddFormatText("$h$m+02$c=$m+01$me1$c$f3%.3f$m+02$c×$m+01$me2$c%s$m+03$c=$m+01$me2$c$f3%.3f$m+03%s$n",
                     dGammaSub, strD.GetString(), dW, strLine.GetString());
  text.AddFormatText("$n$h$r$r여기서,$m+02γsub : 사질토의 수중단위중량$n");

  text.GoPosition(-1, c + 2);
  text.AddFormatText("$n$h%d.%d.%d 근입부의 안전율$n", na, nb, 3);
  text.GoPosition(-1, c + 3);
  // W and U go in converted, the factor as calculated, so the choice of units cannot tip the
  // verdict.
  WriteSafetyLines(text, "W / U", dW, dU, m_dSafetyW);

  text.GoPosition(-1, c + 1);
  text.AddFormatText("$n$n$h%d.%d 한계동수구배를 고려한 Boiling 검토$n", na, nb + 1);
  text.GoPosition(-1, c + 2);
  text.AddFormatText("$n$h%d.%d.%d 동수구배 (I)$n", na, nb + 1, 1);
  text.GoPosition(-1, c + 3);
  text.AddFormatText("$h$cI$m+02$c=$m+01$me1$c%s$m+02$c=$m+01$me1$c$f3%.3f$m+02$c/"
                     "$m+01$c$me1$f3%.3f$m+02$c=$m+01$c$me1$f3%.3f$m+02$n",
                     "H / L", m_dHw, m_dSeepLength, m_dGradient);
  text.GoPosition(-1, c + 2);
  text.AddFormatText("$n$h%d.%d.%d 한계동수구배 (Ic)$n", na, nb + 1, 2);
  text.GoPosition(-1, c + 3);
  // Both unit weights are shown converted, while Ic is the ratio of the unconverted values.
  text.AddFormatText("$h$cI$m+02$c=$m+01$me2$c%s$m+03$c=$m+01$me1$c$f3%.3f$m+02$c/"
                     "$m+01$c$me1$f3%.3f$m+02$c=$m+01$c$me1$f3%.3f$m+02$n",
                     "γsub / γw", dGammaSub, dGammaW, m_dGradientCrit);
  text.GoPosition(-1, c + 2);
  text.AddFormatText("$n$h%d.%d.%d 근입부의 안전율$n", na, nb + 1, 3);
  text.GoPosition(-1, c + 3);
  // Both gradients are plain ratios, so they go in without conversion.
  WriteSafetyLines(text, "Ic / I", m_dGradientCrit, m_dGradient, m_dSafetyI);
  text.AddFormatText("$n$h$r$r여기서,$m+02 H : 수위차(m)$n");
  text.AddFormatText("$h$m+04 L  : 모래층의 두께(m)$n");
  text.AddFormatText("$h$m+04γsub : 수중단위중량 (%s)$n", units.m_strUnitWeight.GetString());
  text.AddFormatText("$h$m+04 γw : 물의 단위중량 (%s)$n", units.m_strUnitWeight.GetString());
}

void CKsarCalcBoiling::WriteSafetyLines(CXLFormatText& text, const char* szRatio, double dTop, double dBottom,
                                        double dSafety) const
{
  // The values are shown in the project's units; the verdict is that of the base-unit factor.
  const double dShown = dBottom != 0 ? dTop / dBottom : 0;
  text.AddFormatText("$h$cS.F$m+02$c=$m+01$me1$c%s$m+02$c=$m+01$me2$c$f3%.3f$m+03$c/"
                     "$m+01$c$me2$f3%.3f$m+03$c=$m+01$c$me1$f3%.3f$m+02$n",
                     szRatio, dTop, dBottom, dShown);
  // Judged on dSafety, not on the printed quotient, so rounding in the conversion cannot turn a
  // pass into a fail.
  const BOOL bPass = IsPass(dSafety);
  // The passing line repeats the "S.F" label; the failing one leaves it to the line above.
  text.AddFormatText("$h%s$m+02$c=$m+01$me1$c$f3%.3f$m+02$c%s$m+01$me1$c$f1%.1f$m+03$r$me1$a%s%s$m+02$n",
                     bPass ? "$cS.F" : "", dShown, kBoilingJudge.GetSign(bPass).GetString(), m_dRequired,
                     CCalcJudge::GetColour(bPass), kBoilingJudge.GetVerdict(bPass).GetString());
}
