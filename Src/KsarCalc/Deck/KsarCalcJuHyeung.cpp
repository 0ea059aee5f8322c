/*
 * Turns one girder's span, catalogue section and loads into moments, shears, stresses, a
 * deflection and a verdict. CalculateAll settles the span, section values, dead load and impact
 * factor first, since both load methods multiply their wheels by the stored impact factor. One
 * load method, chosen by the cross-section's truck direction, then fills the axle train of the
 * influence object the check owns, and that object returns the live and dead moments and shears.
 * Missing model records end the run silently, while unusable numbers go through Fail.
 */
#include "Deck/KsarCalcJuHyeung.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Deck/DeckGuards.h"
#include "Deck/DeckRecords.h"
#include "Deck/InfluenceLineData.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Driver/KsarCalcStd.h"
#include "Text/SteelCorrection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/SectionUnits.h"
#include "Site/KsarObj.h"
#include "Text/Rounding.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"

#include <cmath>

using deck::AllFinite;

namespace
{

// The one section name that is always re-read from the I-section table.
constexpr const char* kForcedISection = "I-700x300x13x24";
// Section-table kinds of the catalogue's lookup: H sections and I sections.
constexpr LONG kTableH = 0;
constexpr LONG kTableI = 4;

// Transverse wheel positions of the adjacent-wheel passes: step before each wheel and its class
// (0 class 24, 1 class 18, 2 class 13.5), repeating every six wheels.
struct CPassStep
{
  double dStep;
  int nClass;
};
// The steps add up outward from the wheel over the girder: this pass puts wheels at 1.8, 3.0, 4.8,
// 6.0 m and so on, kPass2 at 1.2, 3.0, 4.2, 6.0 m.
constexpr CPassStep kPass1[6] = {{1.8, 0}, {1.2, 1}, {1.8, 2}, {1.2, 0}, {1.8, 1}, {1.2, 2}};
constexpr CPassStep kPass2[6] = {{1.2, 0}, {1.8, 1}, {1.2, 2}, {1.8, 0}, {1.2, 1}, {1.8, 2}};
constexpr const char* kClassName[3] = {"24", "18", "13.5"};

} // namespace

// The influence object exists from construction on, so CalculateAll uses the pointer without a
// null test.
CKsarCalcJuHyeung::CKsarCalcJuHyeung() : m_pInfluence(std::make_unique<CInfluenceLineData>()) {}

// Defined here and not in the header, where CInfluenceLineData is only forward declared and
// unique_ptr could not delete it.
CKsarCalcJuHyeung::~CKsarCalcJuHyeung() = default;

// Records the verdict and reason only; it does not stop the run, so callers return with it at
// once.
void CKsarCalcJuHyeung::Fail(const char* szReason)
{
  m_strResult = "NG";
  m_strReason = szReason;
}

void CKsarCalcJuHyeung::CalculateAll()
{
  const deck::CDeckSection at =
      deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning);
  CKsarDataStd* pRoot = at.pRoot;
  CKsarObj* pSite = at.pSite;
  CKsarDanmyun* pDanmyun = at.pDanmyun;
  const CKsarDanmyunRegularLinning* pRegular = at.pRegular;
  const CKsarLinning* pDeck = at.pDeck;
  // The deck pointer stands for the whole lookup: the root, site, cross-section and regular deck
  // are dereferenced below without tests of their own.
  if (!pDeck || pDeck->GetMainGirderSize() == 0 || m_nGirder < 0)
    return;
  const CKsarMainGirderDesign* pDesign = pRegular->GetMainGirder(m_nGirder);
  if (!pDesign)
    return;
  const CKsarMainGirder* pGirder = pDeck->GetMainGirder(m_strMainGirder);
  CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  CKsarDBMainGirder* pRecord = pGirder && pDB ? pDB->GetJuhyeung(pGirder->GetDBIndex()) : nullptr;
  if (!pRecord)
    return;
  const CKsarDataStd& root = *pRoot;
  const bool bSI = root.IsSI() != FALSE;

  // Span: the site's clear span, else the section length less the two side piles, kept in the
  // cross-section so the pages and drawings show the span used.
  double L = pSite->GetLengthMainGirder(m_nSection, m_nRegularLinning, m_nGirder);
  // Only an exact 0 asks for the substitute span; a negative or non-finite span passes on to the
  // input tests below.
  if (L == 0)
  {
    const CKsarAnalysisSoilInfo* pSide = pSite->GetAnalysisSoilInfoByAna(m_nSection);
    const CKsarRetainingWall* pWall = pSide ? pSite->GetRetainingWall(pSide->GetGUID()) : nullptr;
    const double dPile = pWall ? pWall->GetWidthSidePile(1) : 0.0;
    // Lengths here are in mm: a section of 20000 with side piles of 300 gives (20000 − 600) / 1000
    // = 19.4 m. Without a wall the full length counts.
    L = (pDanmyun->GetLength(1) - 2 * dPile) * kMPerMm;
    if (std::isfinite(L) && L > 0)
      pDanmyun->m_dValue30 = L;
  }

  // Section, re-read by name where the record lacks it.
  CDBMatBeam& beam = *pRecord->m_pBeam;
  // beam is a reference into the catalogue record, so a re-read section stays there for later
  // users of the record. A read that has no flange width itself is not copied.
  if (beam.m_dB == 0)
  {
    if (const CDBMatBeam* pRead = pDB->SetCalcData(beam.m_nType == 1 ? kTableI : kTableH, beam.m_strName))
      if (pRead->m_dB != 0)
        beam = *pRead;
  }
  if (beam.m_strName == kForcedISection)
  {
    if (const CDBMatBeam* pRead = pDB->SetCalcData(kTableI, beam.m_strName))
      if (pRead->m_dB != 0)
        beam = *pRead;
  }
  m_strJewon = beam.m_strName;
  m_dB = beam.m_dB;
  m_dWeight = root.GetValueUnitKg_M(beam.m_dWeight);
  m_dArea = AreaMm2(beam);
  m_dIx = InertiaXMm4(beam);
  m_dIy = InertiaYMm4(beam);
  m_dZx = ModulusXMm3(beam);
  // Web height between the flanges times web thickness: H 700, T2 24 and T1 13 give (700 − 48) ×
  // 13 = 8476 mm².
  m_dAw = (beam.m_dH - 2 * beam.m_dT2) * beam.m_dT1;
  const double E = root.GetValueUnitKg_Cm2(root.m_dEsSteel);

  // Dead loads per metre of girder.
  const CKsarDBBokgong* pPlate = pDB->GetBokgong(pDeck->GetIdxBokgong());
  const double dPlateWeight = pPlate ? root.GetValueUnitKg_M(pPlate->m_dDim[4]) : 0.0;
  const double dPlateWidth = pPlate ? pPlate->m_dDim[0] : 0.0;
  const double s = pRecord->m_dGirderSpace * kMPerMm;
  // This test must come before the range tests, because a NaN compares false with everything and
  // would slip through each "<= 0".
  if (!AllFinite({L, m_dB, m_dWeight, m_dArea, m_dIx, m_dZx, m_dAw, E, dPlateWeight, dPlateWidth, s,
                  pDesign->m_dLoad}))
    return Fail("주형 자료에 수치가 아닌 값이 있습니다");
  if (L <= 0)
    return Fail("주형 지간이 0 이하입니다");
  if (s <= 0)
    return Fail("주형 간격이 0 이하입니다");
  if (m_dB <= 0 || m_dAw <= 0 || m_dIx <= 0 || m_dZx <= 0)
    return Fail("주형 플랜지 폭, 복부 단면적, 단면2차모멘트 또는 단면계수가 0 이하입니다");
  if (E <= 0)
    return Fail("강재 탄성계수가 0 이하입니다");
  m_dLength = L;
  // A missing plate record or a plate without width counts as no plate load and does not fail the
  // check.
  m_dWBokgong = dPlateWidth > 0 ? RoundHalfUp(dPlateWeight * kTonPerKg / (dPlateWidth * kMPerMm), 3) : 0.0;
  // Each part is rounded before the sum, so the total equals the sum of the three stored figures.
  m_dWGirder = RoundHalfUp(root.GetValueUnitTon(beam.m_dWeight * kTonPerKg), 3);
  m_dWEtc = RoundHalfUp(root.GetValueUnitTon(pDesign->m_dLoad), 3);
  m_dWd = m_dWGirder + m_dWBokgong + m_dWEtc;

  // A 20 m span gives 15 / 60 = 0.25; a 10 m span gives exactly 0.3, so the cap acts on spans
  // shorter than that.
  m_dImpactCalc = RoundHalfUp(15 / (L + 40), 3);
  m_dImpact = m_dImpactCalc > 0.3 ? 0.3 : m_dImpactCalc;

  // The influence object outlives a run; without clearing, a second run would append its axles to
  // the old train.
  m_pInfluence->m_arrAxle.RemoveAll();
  m_pInfluence->m_sArrAxleName.RemoveAll();
  if (pDanmyun->m_nBokgongCalcOption == 0)
    LoadsParallel(s, pDeck->GetVehicleClass());
  else
    LoadsPerpendicular(pDeck->GetVehicleClass());

  // Absolute values keep loads of opposite sign from cancelling to a false zero.
  double dWheels = 0;
  for (INT_PTR i = 0; i < m_pInfluence->m_arrAxle.GetSize(); ++i)
    dWheels += std::fabs(m_pInfluence->m_arrAxle[i].y);
  if (dWheels == 0)
    return Fail("차량 윤하중이 없습니다");
  // Span, dead load and axles must all be in place before the influence run, whose results are
  // copied out below.
  m_pInfluence->m_dLength = L;
  m_pInfluence->m_dDeadLoad = m_dWd;
  m_pInfluence->CalculateAll();
  m_dMl = m_pInfluence->m_dMmaxLive;
  m_dSl = m_pInfluence->m_dSmaxLive;
  m_dMd = m_pInfluence->m_dMd;
  m_dSd = m_pInfluence->m_dSd;
  m_dMmax = m_dMd + m_dMl;
  // A governing shear of either sign adds to the dead-load shear.
  m_dSmax = m_dSd + std::fabs(m_dSl);

  m_dFb = m_dMmax / m_dZx * MomentOverMm3(bSI);
  m_dTau = m_dSmax / m_dAw * ForceOverMm2(bSI);
  const double k = GetSteelCorrection(root);
  // Both lengths are in mm, unlike s, so the ratio is dimensionless: spacing 2000 over flange 300
  // gives 6.67.
  const double dRatio = pRecord->m_dGirderSpace / m_dB;
  m_dFba = k * deck::BaseAllowStress(root, dRatio, CAllowStress::kBendingCompression);
  m_dTaua = k * deck::BaseAllowStress(root, dRatio, CAllowStress::kShear);

  // Live-load deflection without impact from the uniform load of equal moment.
  const double M = m_dMl / (1 + m_dImpact);
  // Inverts M = wL²/8 of a simple beam: M = 100 and L = 10 give w = 8 per metre.
  const double w = 8 * M / (L * L);
  // The last factor brings the result to mm. L⁴ from m to mm gives 1e12, enough for kN/m with
  // N/mm²; for tf/m with kgf/cm² the modulus adds another 100.
  m_dDelta = 5 * w * std::pow(L, 4) / (384 * E * m_dIx) * (bSI ? 1e12 : 1e14);
  // 2.5 mm per metre is L/400; the 25 mm limit takes over above 10 m.
  m_dDeltaAllow = std::min(2.5 * L, 25.0);

  // A NaN would compare false in the verdict below and leave "OK" standing, so it is caught here
  // and the forces, stresses and deflection are zeroed.
  if (!AllFinite({m_dMmax, m_dSmax, m_dFb, m_dTau, m_dDelta, m_dFba, m_dTaua}))
  {
    for (double* p : {&m_dMd, &m_dMl, &m_dMmax, &m_dSd, &m_dSl, &m_dSmax, &m_dFb, &m_dTau, &m_dDelta})
      *p = 0;
    return Fail("주형 검토 결과가 수치가 아닙니다");
  }
  // The comparisons are strict: a value equal to its allowable passes.
  if (m_dFba < m_dFb || m_dTaua < m_dTau || m_dDeltaAllow < m_dDelta)
    m_strResult = "NG";
}

// Needs s > 0 and the impact factor already set; the first divides every lever term, the second
// scales every wheel.
void CKsarCalcJuHyeung::LoadsParallel(double s, LONG nVehicle)
{
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CKsarObj& site = *root.GetTempObj(m_nTempObj);
  for (CStringArray* p : {&m_sArrPfName, &m_sArrPrName, &m_sArrPfValue, &m_sArrPrValue})
    p->RemoveAll();
  // Only 1 selects the DB-18 truck; every other value is treated as DB-24.
  const bool bDB18 = nVehicle == 1;
  m_dPf = root.GetValueUnitTon(bDB18 ? site.m_dWheelFrontDB18 : site.m_dWheelFrontDB24);
  m_dPr = root.GetValueUnitTon(bDB18 ? site.m_dWheelRearDB18 : site.m_dWheelRearDB24);
  m_dPfi = m_dPf * (1 + m_dImpact);
  m_dPri = m_dPr * (1 + m_dImpact);
  // Class 24 is the design truck; class 18 the same for a DB-18 truck, else three quarters; class
  // 13.5 three quarters of class 18.
  double dFront[3], dRear[3];
  dFront[0] = m_dPfi;
  dRear[0] = m_dPri;
  dFront[1] = bDB18 ? m_dPfi : 0.75 * m_dPfi;
  dRear[1] = bDB18 ? m_dPri : 0.75 * m_dPri;
  dFront[2] = 0.75 * dFront[1];
  dRear[2] = 0.75 * dRear[1];

  // The share of each class in the design truck's wheel, as the wheel loads above.
  const double dShare[3] = {1, bDB18 ? 1 : 0.75, bDB18 ? 0.75 : 0.5625};
  // Starts at 1 for the wheel standing on the girder. The shares mirror the ratios in dFront and
  // dRear, so the factor stays equal to Rf / m_dPfi before rounding; change them together.
  m_dWheelFactor = 1;
  m_sArrWheelFactorTerm.RemoveAll();
  double Rf = dFront[0];
  double Rr = dRear[0];
  for (const CPassStep* pPass : {kPass1, kPass2})
  {
    double d = 0;
    for (int k = 0;; ++k)
    {
      const CPassStep& step = pPass[k % 6];
      d += step.dStep;
      // Wheels beyond the next girder add nothing, and as every step is positive this always ends
      // the loop. With s = 2, the passes add 0.2 / 2 = 0.1 and 0.8 / 2 = 0.4, both class 24, so
      // the factor is 1.5. A wheel at exactly s is still listed, with 0.
      if (d > s)
        break;
      const double f = (s - d) / s;
      Rf += dFront[step.nClass] * f;
      Rr += dRear[step.nClass] * f;
      m_dWheelFactor += dShare[step.nClass] * f;
      CString text;
      if (dShare[step.nClass] == 1)
        text.Format("%.2f / %.2f", s - d, s);
      else
        text.Format("%g × %.2f / %.2f", dShare[step.nClass], s - d, s);
      m_sArrWheelFactorTerm.Add(text);
      text.Format("Pf_%s × %.2f / %.2f", kClassName[step.nClass], s - d, s);
      m_sArrPfName.Add(text);
      text.Format("Pr_%s × %.2f / %.2f", kClassName[step.nClass], s - d, s);
      m_sArrPrName.Add(text);
      text.Format("%.3f × %.2f / %.2f", dFront[step.nClass], s - d, s);
      m_sArrPfValue.Add(text);
      text.Format("%.3f × %.2f / %.2f", dRear[step.nClass], s - d, s);
      m_sArrPrValue.Add(text);
    }
  }
  // Rounded only after summing, so the train carries the rounded loads while the wheel factor
  // stays unrounded.
  m_dRf = RoundHalfUp(Rf, 3);
  m_dRr = RoundHalfUp(Rr, 3);

  // Two trucks one after the other along the girder.
  const struct
  {
    // Distance from the axle before, not from the first: the axles stand at 0, 4.2, 8.4, 11.2,
    // 15.4 and 19.6 m.
    double dGap;
    bool bRear;
  } train[6] = {{0, false}, {4.2, true}, {4.2, true}, {2.8, false}, {4.2, true}, {4.2, true}};
  for (const auto& t : train)
  {
    m_pInfluence->m_arrAxle.Add(CDPoint(t.dGap, t.bRear ? m_dRr : m_dRf));
    m_pInfluence->m_sArrAxleName.Add(t.bRear ? "Pr" : "Pf");
  }
}

// Uses no girder spacing, since each wheel goes on the girder whole, without lever shares from
// neighbouring wheels.
void CKsarCalcJuHyeung::LoadsPerpendicular(LONG nVehicle)
{
  const CKsarDataStd& root = *m_pCalcStd->m_pDataStd;
  const CKsarObj& site = *root.GetTempObj(m_nTempObj);
  const double f = 1 + m_dImpact;
  m_dPf = RoundHalfUp(root.GetValueUnitTon(site.m_dWheelRearDB24), 3);
  // Only this load follows the vehicle class; for a DB-18 truck it equals m_dP2.
  m_dP1 =
      RoundHalfUp(root.GetValueUnitTon(nVehicle == 1 ? site.m_dWheelRearDB18 : site.m_dWheelRearDB24) * f, 3);
  m_dP2 = RoundHalfUp(root.GetValueUnitTon(site.m_dWheelRearDB18) * f, 3);
  m_dP3 = RoundHalfUp(root.GetValueUnitTon(site.m_dWheelRearDB135) * f, 3);
  // The rear wheels of five trucks side by side: 13.5, 18, 24, 18, 24 from the left.
  const struct
  {
    // 1.8 m separates the two wheels of one truck, 1.2 m the facing wheels of neighbouring trucks.
    double dGap;
    // Index into both dLoad and szName, whose orders must match; their slot 0 is a filler no wheel
    // uses.
    int nLoad;
  } train[10] = {{0, 3},   {1.8, 3}, {1.2, 2}, {1.8, 2}, {1.2, 1},
                 {1.8, 1}, {1.2, 2}, {1.8, 2}, {1.2, 1}, {1.8, 1}};
  const double dLoad[4] = {0, m_dP1, m_dP2, m_dP3};
  const char* szName[4] = {"", "P1", "P2", "P3"};
  for (const auto& t : train)
  {
    m_pInfluence->m_arrAxle.Add(CDPoint(t.dGap, dLoad[t.nLoad]));
    m_pInfluence->m_sArrAxleName.Add(szName[t.nLoad]);
  }
}
