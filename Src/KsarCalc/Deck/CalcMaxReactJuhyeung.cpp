/*
 * Sums what a line of wheels or axles puts on one girder, weighting loads by a triangle that is 1
 * at the girder and falls to 0 one girder spacing away on either side. CalculateAll finds the
 * spacing in the catalogue and hands it to CalculateShares, which clears old results, checks the
 * range and picks the parallel or perpendicular train. Both trains collect four sums side by side,
 * together with matching name and value texts for the calculation sheet. Fixed addends go in once
 * at the end, into the sums only.
 */
#include "Deck/CalcMaxReactJuhyeung.h"

#include "Deck/DeckRecords.h"
#include "Deck/KsarLinning.h"
#include "Driver/KsarCalcStd.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{

constexpr double kMaxWidth = 1000.0;

// Wheel classes of the parallel case: 24, 18, 13.5.
constexpr double kClassFactor[3] = {1.0, 0.75, 0.5625};
constexpr const char* kLabelB[3] = {"Rb24", "Rb18", "Rb13.5"};
constexpr const char* kLabelC[3] = {"Rc24", "Rc18", "Rc13.5"};

// The transverse wheel line of trucks side by side (step added before the wheel, class index).
struct CStep
{
  double dStep;
  int nClass;
};
// Adding up the steps puts wheels at 1.8, 3.0, 4.8, 6.0, 7.8 and 9.0 m; the pattern then repeats
// every 9.0 m.
constexpr CStep kTrainT[6] = {{1.8, 0}, {1.2, 1}, {1.8, 1}, {1.2, 2}, {1.8, 2}, {1.2, 0}};
// The other side of the girder at H = 0.
constexpr CStep kTrainMirror[6] = {{1.2, 1}, {1.8, 1}, {1.2, 2}, {1.8, 2}, {1.2, 0}, {1.8, 0}};

// A missing entry counts as a load of 0, so a short axle array does not stop the calculation.
double Element(const CDoubleArray& arr, INT_PTR i)
{
  return i < arr.GetSize() ? arr[i] : 0.0;
}

// "label × (numerator / s)".
CString NameTerm(const char* szLabel, double dNumerator, double s)
{
  CString text;
  text.Format("%s × (%.3f / %.3f)", szLabel, dNumerator, s);
  return text;
}

} // namespace

void CCalcMaxReactJuhyeung::Clear()
{
  m_dRb1Max = m_dRc1Max = m_dRb2Max = m_dRc2Max = 0;
  for (CStringArray* p : {&m_sArrRb1Name, &m_sArrRb1Value, &m_sArrRc1Name, &m_sArrRc1Value, &m_sArrRb2Name,
                          &m_sArrRb2Value, &m_sArrRc2Name, &m_sArrRc2Value})
    p->RemoveAll();
}

void CCalcMaxReactJuhyeung::CalculateAll()
{
  // Clearing before the lookups makes a failed lookup end with zero sums and empty texts rather
  // than the results of an earlier run.
  Clear();
  CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const deck::CDeckSide side = deck::FindDeckSide(m_pCalcStd, m_nTempObj, m_nSection);
  CKsarObj* pSite = side.pSite;
  CKsarMapSoilAnalysis* pSection = side.pSection;
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  CKsarDanmyunRegularLinning* pRegular = pDanmyun ? pDanmyun->GetRegularLinning(m_nRegularLinning) : nullptr;
  CKsarLinning* pDeck = pSite ? pSite->GetLining(m_strLinning) : nullptr;
  if (!pRegular || pDanmyun->GetCountLinning() < 0 || !pDeck)
    return;
  const CKsarDBMainGirder* pCatalogue = deck::FindGirderRecord(m_pCalcStd->GetDBDefault(), *pRegular, *pDeck);
  if (!pCatalogue)
    return;
  CalculateShares(pCatalogue->m_dGirderSpace * kMPerMm);
}

// The spacing s is in metres, as is the girder position m_dPos. Rejected input leaves the sums at
// 0, without even the addends.
void CCalcMaxReactJuhyeung::CalculateShares(double s)
{
  Clear();
  // Positions beyond any deck would only make the wheel trains endless.
  if (!std::isfinite(s) || s <= 0 || s > kMaxWidth || !std::isfinite(m_dPos) || m_dPos < 0 ||
      m_dPos > kMaxWidth)
    return;
  if (m_nDirection == 0)
    Parallel(s);
  else
    Perpendicular(s);
}

// dNumerator is the wheel's distance from the far end of its window, 0 to s. With s = 2.0 a wheel
// 0.5 from the girder has numerator 1.5 and factor 0.75. The order b1, c1, b2, c2 must be the same
// in the sums, the text arrays and CWheel.
void CCalcMaxReactJuhyeung::AddShare(const CWheel& wheel, double dNumerator, double s)
{
  const double f = dNumerator / s;
  double* pSum[4] = {&m_dRb1Max, &m_dRc1Max, &m_dRb2Max, &m_dRc2Max};
  CStringArray* pName[4] = {&m_sArrRb1Name, &m_sArrRc1Name, &m_sArrRb2Name, &m_sArrRc2Name};
  CStringArray* pValue[4] = {&m_sArrRb1Value, &m_sArrRc1Value, &m_sArrRb2Value, &m_sArrRc2Value};
  for (int j = 0; j < 4; ++j)
  {
    *pSum[j] += wheel.v[j] * f;
    pName[j]->Add(NameTerm(wheel.szLabel[j], dNumerator, s));
    CString value;
    value.Format("%.3f × %.3f", wheel.v[j], f);
    pValue[j]->Add(value);
  }
}

void CCalcMaxReactJuhyeung::AddWhole(const CWheel& wheel)
{
  double* pSum[4] = {&m_dRb1Max, &m_dRc1Max, &m_dRb2Max, &m_dRc2Max};
  CStringArray* pName[4] = {&m_sArrRb1Name, &m_sArrRc1Name, &m_sArrRb2Name, &m_sArrRc2Name};
  CStringArray* pValue[4] = {&m_sArrRb1Value, &m_sArrRc1Value, &m_sArrRb2Value, &m_sArrRc2Value};
  for (int j = 0; j < 4; ++j)
  {
    *pSum[j] += wheel.v[j];
    pName[j]->Add(CString(wheel.szLabel[j]));
    CString value;
    value.Format("%.3f", wheel.v[j]);
    pValue[j]->Add(value);
  }
}

void CCalcMaxReactJuhyeung::AddAddends()
{
  // The addends get no entry in the name and value lists, so the listed terms alone add up to less
  // than the sums when an addend is positive.
  m_dRb1Max += m_dRbAdd;
  m_dRb2Max += m_dRbAdd;
  m_dRc1Max += m_dRcAdd;
  m_dRc2Max += m_dRcAdd;
}

CCalcMaxReactJuhyeung::CWheel CCalcMaxReactJuhyeung::ParallelWheel(int nClass) const
{
  // The members hold the class-24 reactions; the other classes scale them by weight, so 9.6
  // becomes 7.2 for class 18 and 5.4 for class 13.5.
  const double k = kClassFactor[nClass];
  return {{m_dRb1 * k, m_dRc1 * k, m_dRb2 * k, m_dRc2 * k},
          {kLabelB[nClass], kLabelC[nClass], kLabelB[nClass], kLabelC[nClass]}};
}

CCalcMaxReactJuhyeung::CWheel CCalcMaxReactJuhyeung::AxleWheel(bool bRear) const
{
  if (bRear)
    return {{Element(m_arrRearB, 0), Element(m_arrRearC, 0), Element(m_arrRearB, 1), Element(m_arrRearC, 1)},
            {"Rbr", "Rcr", "Rbr", "Rcr"}};
  return {
      {Element(m_arrFrontB, 0), Element(m_arrFrontC, 0), Element(m_arrFrontB, 1), Element(m_arrFrontC, 1)},
      {"Rbf", "Rcf", "Rbf", "Rcf"}};
}

void CCalcMaxReactJuhyeung::Parallel(double s)
{
  const double H = m_dPos;
  if (H == 0.0)
  {
    AddShare(ParallelWheel(0), s, s); // the class-24 wheel on the girder
    double r = 0;
    for (int k = 0;; ++k)
    {
      const CStep& step = kTrainMirror[k % 6];
      r += step.dStep;
      // A wheel exactly at s is still listed, with factor 0. The loop ends because the steps are
      // positive and s is bounded.
      if (r > s)
        break;
      AddShare(ParallelWheel(step.nClass), s - r, s);
    }
  }
  else
  {
    // Left window [H − s, H): wheels before it add nothing; the pass ends at the girder.
    double r = 0;
    for (int k = 0;; ++k)
    {
      const CStep& step = kTrainT[k % 6];
      r += step.dStep;
      // The left pass stops at a wheel exactly on the girder and the right pass accepts it, so it
      // is counted once, with the full factor.
      if (r >= H)
        break;
      if (r >= H - s)
        AddShare(ParallelWheel(step.nClass), r - (H - s), s);
    }
  }
  // Right window [H, H + s].
  double r = 0;
  // The train is walked again from 0, because the left pass stopped at its own limit.
  for (int k = 0;; ++k)
  {
    const CStep& step = kTrainT[k % 6];
    r += step.dStep;
    if (r > H + s)
      break;
    if (r >= H)
      AddShare(ParallelWheel(step.nClass), H + s - r, s);
  }
  AddAddends();
}

void CCalcMaxReactJuhyeung::Perpendicular(double s)
{
  const double H = m_dPos;
  // Axles from 0: front after +2.8, rear after +4.2, alternating.
  auto axle = [](int k, double& r)
  {
    // Changes the caller's r, so it must be called once per k, in order. The axles fall at 2.8
    // (front), 7.0 (rear), 9.8 (front) and 14.0 (rear).
    r += k % 2 == 0 ? 2.8 : 4.2;
    return k % 2 != 0; // rear
  };
  if (H == 0.0)
  {
    // A rear axle stands on the girder at full weight, and the loop below adds the axles on one
    // side only.
    AddWhole(AxleWheel(true));
    double r = 0;
    for (int k = 0;; ++k)
    {
      const bool bRear = axle(k, r);
      if (r > s)
        break;
      AddShare(AxleWheel(bRear), s - r, s);
    }
  }
  else
  {
    // With H = 8 and s = 3 this pass takes the rear axle at 7.0 with factor 2/3, and the next one
    // takes the front axle at 9.8 with factor 0.4.
    double r = 0;
    for (int k = 0;; ++k)
    {
      const bool bRear = axle(k, r);
      if (r >= H)
        break;
      if (r >= H - s)
        AddShare(AxleWheel(bRear), r - (H - s), s);
    }
    r = 0;
    for (int k = 0;; ++k)
    {
      const bool bRear = axle(k, r);
      if (r > H + s)
        break;
      if (r >= H)
        AddShare(AxleWheel(bRear), H + s - r, s);
    }
  }
  // The dead-load reactions of the girders are added in every case, the girder at the pile too.
  AddAddends();
}
