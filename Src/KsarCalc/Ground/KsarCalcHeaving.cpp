// The heaving check: the layers at the side, the averages above the bottom, the stress at the toe,
// the bearing-capacity method by depth and the moment method.
#include "Ground/KsarCalcHeaving.h"

#include "Driver/KsarCalcStd.h"
#include "Ground/ExcavationWidth.h"
#include "Ground/LayerKinds.h"
#include "Fem/ElasticInputView.h"
#include "Fem/SideMembers.h"
#include "Text/CalcJudge.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/AngleUnits.h"

#include <cmath>
#include <limits>

namespace
{
// Positions in the project's m_dSafetyFactor table, not factors themselves.
constexpr int kHeavingDeepFactor = 4;    // Bjerrum & Eide
constexpr int kHeavingShallowFactor = 5; // the shallow methods and the moment method
constexpr double kPi = 3.141592653589793;

// A safety factor passes at or above the required one, as the chapter's "≥" reads.
const CCalcJudge kHeavingJudge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::Therefore,
                               CCalcJudge::ESigns::AllowAtLeast);

// Bottom of layer i in the walks: the last layer reaches without end.
double LayerBottom(const std::vector<CHeavingLayer>& layers, std::size_t i)
{
  // With an endless last layer a walk finds a layer at any depth, even when the toe lies below the
  // deepest depth entered.
  return i + 1 == layers.size() ? std::numeric_limits<double>::infinity() : layers[i].m_dDepth;
}
} // namespace

void CKsarCalcHeaving::ResetResults()
{
  CKsarCalcStd* pCalcStd = m_pCalcStd;
  *this = CKsarCalcHeaving(pCalcStd);
}

// Adds value × thickness from the ground down to dDepth. The sum stays in base units; dDisplay
// scales only the printed terms. With unit weights 1.8, 1.9 and 2.0 down to 3, 8 and 15 m and
// dDepth 10: 1.8 × 3 + 1.9 × 5 + 2.0 × 2 = 18.9, in three terms.
double CKsarCalcHeaving::SumOverDepth(const std::vector<CHeavingLayer>& layers, double dDepth,
                                      double CHeavingLayer::*pValue, double dDisplay, CStringArray& arrTerms)
{
  arrTerms.RemoveAll();
  double dSum = 0, dPrevious = 0;
  for (std::size_t i = 0; i < layers.size(); ++i)
  {
    const double dBottom = LayerBottom(layers, i);
    // A layer ending exactly at dDepth is the last one, so no term of zero thickness follows it.
    const bool bLast = !(dBottom < dDepth);
    const double t = (bLast ? dDepth : dBottom) - dPrevious;
    const double dValue = layers[i].*pValue;
    dSum += dValue * t;
    CString strTerm;
    strTerm.Format("%.3f×%.3f", dValue * dDisplay, t);
    arrTerms.Add(strTerm);
    if (bLast)
      break;
    dPrevious = dBottom;
  }
  return dSum;
}

void CKsarCalcHeaving::CalculateAll()
{
  ResetResults();
  CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CAnalysisTarget* pTarget = pRoot ? &m_pCalcStd->GetSide() : nullptr;
  const CKsarDanmyun* pDanmyun = pTarget ? pTarget->pDanmyun : nullptr;
  const CKsarAnalysisSoilInfo* pSide = pTarget ? pTarget->pSide : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pTarget ? pTarget->pInput : nullptr;
  const CKsarRetainingWall* pWall = pInput ? pTarget->pWall : nullptr;
  if (!pWall || !m_pCalcStd->GetResultManager())
    return;

  // The layers of the analysed side as its analysis input has them.
  std::vector<CHeavingLayer> layers;
  for (INT_PTR i = 0; i < pInput->GetSizeSoilLayer(); ++i)
  {
    const CString strName = pInput->m_arrSoilName[i];
    CHeavingLayer layer;
    layer.m_dDepth = pInput->m_arrDepth[i];
    // A property array shorter than the layer list gives 0 for the layers it does not reach.
    layer.m_dGamma = i < pInput->m_arrGammaT.GetSize() ? pInput->m_arrGammaT[i] : 0.0;
    layer.m_dCohesion = i < pInput->m_arrCohesion.GetSize() ? pInput->m_arrCohesion[i] : 0.0;
    layer.m_dPhi = i < pInput->m_arrPhi.GetSize() ? pInput->m_arrPhi[i] : 0.0;
    layer.m_bClay = IsClayLayer(strName);
    layer.m_bRock = IsRockLayer(strName);
    layers.push_back(layer);
  }

  const CElasticInputView view(*pInput);
  CHeavingCase data;
  data.m_dH = pInput->m_dDepthFinal * kMPerMm;
  data.m_dEmbed = pInput->m_dEmbedLength * kMPerMm;
  // The width is 0 for a section that meets one wall only; CalculateFrom then refuses the check if
  // there is clay under the bottom.
  data.m_dB = GetExcavationWidth(*pDanmyun, *pSide, *pWall, m_pCalcStd->GetDBDefault()) * kMPerMm;
  data.m_dSurcharge = view.GetRoadSurcharge();
  data.m_bLength = view.IsExcavationLength();
  data.m_dLength = view.GetExcavationLength();
  // The toe is the analysed wall's tip, as a depth below the side's ground.
  data.m_dToe = GetAnalysedToeDepth(*pInput) * kMPerMm;
  // CalculateFrom resets the object again, so whatever it needs has to travel in layers and data;
  // a member set before this call would be lost.
  CalculateFrom(layers, data);
}

void CKsarCalcHeaving::CalculateFrom(const std::vector<CHeavingLayer>& layers, const CHeavingCase& data)
{
  ResetResults();
  m_bResult = TRUE;
  m_dH = data.m_dH;
  m_dB = data.m_dB;
  m_dEmbed = data.m_dEmbed;
  m_dToeDepth = data.m_dToe;
  m_dSurcharge = data.m_dSurcharge;
  m_bLength = data.m_bLength;
  m_dLength = data.m_dLength;

  // The clay under the bottom: the first clay layer reaching below H.
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (LayerBottom(layers, i) > m_dH && layers[i].m_bClay)
    {
      // The clay need not hold the bottom itself: with sand from 3 to 8 m, clay from 8 to 15 m and
      // H = 5, the clay still counts and gives Cu.
      m_bClay = TRUE;
      m_dCu = layers[i].m_dCohesion;
      break;
    }
  if (!m_bClay)
    return;

  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  // Converting 1.0 yields the display factor for the printed terms; without a project they stay in
  // base units.
  const double dStress = pRoot ? pRoot->GetValueUnitTon_M2(1.0) : 1.0;
  const double dWeight = pRoot ? pRoot->GetValueUnitTon_M3(1.0) : 1.0;
  // A bottom at the surface or no width leaves nothing to average or to divide by.
  if (!(m_dH > 0) || !(m_dB > 0))
  {
    // Refused is not the same as not needed: there is clay, so both verdicts fail.
    m_bRefused = TRUE;
    return;
  }
  m_dCavg = SumOverDepth(layers, m_dH, &CHeavingLayer::m_dCohesion, dStress, m_arrCohesion) / m_dH;
  m_dGammaAvg = SumOverDepth(layers, m_dH, &CHeavingLayer::m_dGamma, dWeight, m_arrGamma) / m_dH;
  m_dPhiAvg = SumOverDepth(layers, m_dH, &CHeavingLayer::m_dPhi, 1.0, m_arrPhi) / m_dH;
  // Not divided by a depth like the averages above: this is the whole weight of soil per area down
  // to the toe, without the surcharge.
  m_dSigma = SumOverDepth(layers, m_dToeDepth, &CHeavingLayer::m_dGamma, dWeight, m_arrSigma);

  // The firm layer: the shallowest rock layer reaching below the toe.
  std::size_t k = layers.size();
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (LayerBottom(layers, i) > m_dToeDepth && layers[i].m_bRock)
    {
      k = i;
      break;
    }
  // Without rock below the toe the check ends as not needed, and both verdicts pass.
  if (k == layers.size())
    return;
  m_bFirm = TRUE;
  // The layer resting on the rock gives D, from the excavation bottom to the rock's top, and the φ
  // used at the toe. Rock ending at 25 m under a layer ending at 20 m, with H = 8, gives D = 12.
  // Rock as the first layer stands in for itself.
  const std::size_t j = k > 0 ? k - 1 : 0;
  m_dD = layers[j].m_dDepth - m_dH;
  m_dPhi = layers[j].m_dPhi;

  const double H = m_dH, B = m_dB, L = m_dLength, D = m_dD, q = m_dSurcharge;
  const double Cu = m_dCu, C = m_dCavg, gamma = m_dGammaAvg;
  // GetSafetyBearing and GetRequiredBearing ask IsDeep again, so formula, factor and requirement
  // stay matched. The deep case fills only Nc and leaves Qu and Q at 0.
  if (IsDeep())
  {
    // Without the length the excavation is a strip: B/L = 0.
    m_dNc = 5.14 * (1.0 + (m_bLength ? 0.2 * B / L : 0.0));
  }
  else if (!m_bLength)
  {
    // The loaded width is D where the firm layer cuts the slip surface short, else B / √2. For B =
    // 10: D = 5 gives 5, D = 12 gives 7.07. D = 0 makes Q not finite, and the check is refused.
    m_dB1 = 0.7 * B >= D ? D : B / std::sqrt(2.0);
    m_dQu = 5.7 * Cu * m_dB1;
    m_dQ = m_dB1 * H * (gamma + q / H - C / m_dB1);
  }
  else
  {
    // With a length, Qu and Q are per area instead of per metre of wall as in the strip case;
    // their ratio serves both. The formula depends on L against B1: for B1 = 6, L = 5 takes the
    // first branch, L = 10 the second (1 + 0.44 × 2 / 10 = 1.088) and L = 15 the third.
    const double B1 = D < B ? D : B;
    m_dB1 = B1;
    if (L <= B1)
    {
      m_dQu = 5.14 * Cu * (1.0 + 0.44 * B1 / L);
      m_dQ = H * (gamma + q / H - 2.0 * C * (1.0 / (2.0 * B1) + 1.0 / L));
    }
    else if (L <= 2.0 * B1)
    {
      m_dQu = 5.14 * Cu * (1.0 + 0.44 * (2.0 * B1 - L) / L);
      m_dQ = H * (gamma + q / H - 2.0 * C * ((2.0 * B1 - L) / (B1 * L) + 1.0 / (2.0 * B1)));
    }
    else
    {
      m_dQu = 5.14 * Cu;
      m_dQ = H * (gamma + q / H - C / L);
    }
  }

  // Without a toe below the bottom there is no slip circle, and both moments stay at 0 from the
  // reset.
  if (m_dToeDepth > H)
  {
    const double d = m_dEmbed;
    m_dMd = (H * gamma + q) * d * d * 0.5;
    m_dSu = Cu + m_dSigma * std::tan(m_dPhi * kRadiansPerDegree);
    m_dSavg = C + m_dSigma * std::tan(m_dPhiAvg * kRadiansPerDegree);
    // Resistance along a half circle of radius d (length πd, arm d) plus that along the height H
    // at arm d. With H = 8, d = 4, γ = 1.8, q = 1, Su = 3 and Savg = 2.5: Mr = (37.7 + 20) × 4 =
    // 230.8, Md = 15.4 × 8 = 123.2, factor 1.87.
    m_dMr = (kPi * m_dSu * d + H * m_dSavg) * d;
  }
  const double dBearing = GetSafetyBearing();
  // The 0 avoids 0 / 0, which would refuse the bearing method too just because the wall has no
  // embedment.
  const double dMoment = m_dToeDepth > H ? GetSafetyMoment() : 0.0;
  for (double dValue : {dBearing, dMoment, m_dNc, m_dQu, m_dQ, m_dMr, m_dMd, m_dSigma})
    if (!std::isfinite(dValue))
      m_bRefused = TRUE;
}

double CKsarCalcHeaving::GetSafetyBearing() const
{
  if (IsDeep())
    return m_dCu * m_dNc / (m_dGammaAvg * m_dH + m_dSurcharge);
  return m_dQu / m_dQ;
}

// Divides by Md, so callers first make sure that the moments were calculated.
double CKsarCalcHeaving::GetSafetyMoment() const
{
  return m_dMr / m_dMd;
}

double CKsarCalcHeaving::GetRequiredBearing() const
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  return pRoot ? pRoot->m_dSafetyFactor[IsDeep() ? kHeavingDeepFactor : kHeavingShallowFactor] : 0.0;
}

// Takes the shallow factor for deep excavations too, unlike GetRequiredBearing.
double CKsarCalcHeaving::GetRequiredMoment() const
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  return pRoot ? pRoot->m_dSafetyFactor[kHeavingShallowFactor] : 0.0;
}

BOOL CKsarCalcHeaving::IsPassBearing() const
{
  if (!m_bResult)
    return FALSE;
  // A refusal for zero H or B comes before the search for rock and leaves m_bFirm FALSE; without
  // the m_bRefused test it would pass as "no check needed".
  if (!m_bClay || (!m_bFirm && !m_bRefused))
    return TRUE; // no check needed
  return !m_bRefused && kHeavingJudge.IsPass(GetRequiredBearing(), GetSafetyBearing());
}

BOOL CKsarCalcHeaving::IsPassMoment() const
{
  if (!m_bResult)
    return FALSE;
  if (!m_bClay || (!m_bFirm && !m_bRefused))
    return TRUE;
  // HasMomentMethod is asked first, so the ratio is not formed when the method does not apply;
  // with clay and rock present that counts as a fail.
  return HasMomentMethod() && kHeavingJudge.IsPass(GetRequiredMoment(), GetSafetyMoment());
}
