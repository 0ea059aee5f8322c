/*
 * Checks a pile that carries deck girders from two spans, under wheel loads and its own fixed
 * loads, for stress, buckling and ground bearing. CalculateAll reads the members, rejects unusable
 * input, finds the wheel reactions on both sides of the pile, spreads them over the girders and
 * brings them back to the pile by the lever rule. Stresses, allowable values and the combined
 * ratio follow. The steps pass their results to each other through member fields, so their order
 * is fixed. The verdict is also written to the pile's own record, both on failure and at the end
 * of a full run.
 */
#include "Deck/KsarCalcBokgongMid.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Deck/CalcMaxReactJuhyeung.h"
#include "Deck/DeckGuards.h"
#include "Deck/DeckRecords.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarPeaceBracket.h"
#include "Deck/PileReactionSearch.h"
#include "Driver/KsarCalcStd.h"
#include "Text/SteelCorrection.h"

#include "ObjectContainers.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBeam.h"
#include "Sections/SectionUnits.h"
#include "Site/DeckPileBracing.h"
#include "Site/KsarObj.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"

#include <algorithm>
#include <cmath>

using deck::AllFinite;

namespace
{

// Safety factor of the bearing capacity when the site's is not positive.
constexpr double kDefaultBearingSafety = 2.0;
// Girders per pile spacing beyond this are no deck; they would only make the lists endless.
constexpr double kMaxGirders = 1000.0;
// Lengths are compared with a tolerance because they are floating-point values that may have been
// stored and read back.
constexpr double kSameLength = 1e-9; // m

// The chapter's reason for the buckling lengths ℓx and ℓy (m) the check used: the rule's length
// with the strut levels that brace the pile or its free length, else the lengths the user entered.
CString BucklingReason(const CDeckPileBracing& bracing, double dLx, double dLy)
{
  // Both lengths must match the bracing rule to be described by it; a difference in just one of
  // them already makes the text say that they were entered.
  CString text;
  if (!bracing.bFound || std::fabs(dLx - bracing.dLength) > kSameLength ||
      std::fabs(dLy - bracing.dLength) > kSameLength)
    text = "입력값";
  else if (!bracing.arrLevels.empty())
    text.Format("버팀보 %d개 단에 연결됨: 복공 하면, 버팀보, 근입부 상단 사이의 최대 구간",
                static_cast<int>(bracing.arrLevels.size()));
  else
    text.Format("버팀보에 연결되지 않음: 자유장 (복공 하면 EL. %.3f ~ 근입부 상단 EL. %.3f)", bracing.dTop,
                bracing.dEmbedTop);
  return text;
}

} // namespace

// The beam is allocated once and later filled by assignment from the pile's section, so the other
// methods can dereference it without a null test.
CKsarCalcBokgongMid::CKsarCalcBokgongMid() : m_pMatBeam(std::make_unique<CDBMatBeam>()) {}

// The array holds plain pointers that MakeGirderReactions released into it, so their deletion
// falls to this class.
CKsarCalcBokgongMid::~CKsarCalcBokgongMid()
{
  DeleteObArrayEntries(m_arrMaxReact);
}

// Looks the pile up again by its keys, so it can be called from any step, and copies the verdict
// into the pile's record. Without a site, deck or pile only this object's fields change. The
// driver and its root must exist, as neither is tested.
void CKsarCalcBokgongMid::Fail(const char* szReason)
{
  m_strResult = "NG";
  m_strReason = szReason;
  CKsarDataStd* pRoot = m_pCalcStd->m_pDataStd;
  CKsarObj* pSite = pRoot->GetTempObj(m_nTempObj);
  const CKsarLinning* pDeck = pSite ? pSite->GetLining(m_strLinning) : nullptr;
  if (CKsarLMidPile* pPile = pDeck ? pDeck->GetMidPile(m_strMidPile) : nullptr)
    pPile->m_strCheckResult = m_strResult;
}

// Returns the first girder check stored for the same deck key, else a spare one computed on the
// spot. Although const, it can replace the driver's spare object. The pointer belongs to the
// driver and must not be deleted by the caller.
const CKsarCalcJuHyeung* CKsarCalcBokgongMid::FindGirderCheck() const
{
  for (INT_PTR i = 0; i < m_pCalcStd->m_arrCalcJuHyeung.GetSize(); ++i)
  {
    const auto* p = static_cast<const CKsarCalcJuHyeung*>(m_pCalcStd->m_arrCalcJuHyeung[i]);
    if (p->m_strLinning == m_strLinning)
      return p;
  }
  // No flagged girder on this deck: the spare check runs for the deck's first girder record.
  const CKsarMapSoilAnalysis* pSection = deck::FindDeckSide(m_pCalcStd, m_nTempObj, m_nSection).pSection;
  const CKsarDanmyunRegularLinning* pRegular = pSection->GetDanmyun()->GetRegularLinning(m_nRegularLinning);
  const CKsarMainGirderDesign* pRecord = pRegular->GetMainGirder(0);
  if (!pRecord)
    return nullptr;
  // Replaces the spare of an earlier call, so a pointer obtained from that call must no longer be
  // used.
  m_pCalcStd->m_pCalcJuHyeung = std::make_unique<CKsarCalcJuHyeung>();
  CKsarCalcJuHyeung& spare = *m_pCalcStd->m_pCalcJuHyeung;
  spare.m_pCalcStd = m_pCalcStd;
  spare.m_nSection = m_nSection;
  spare.m_nSide = m_nSide;
  spare.m_nTempObj = m_nTempObj;
  spare.m_strLinning = m_strLinning;
  spare.m_strMainGirder = pRecord->m_strKey;
  spare.m_nGirder = 0;
  spare.m_nRegularLinning = m_nRegularLinning;
  spare.CalculateAll();
  // A spare that has no positive length or that carries a failure reason is not usable; null makes
  // CalculateAll fail with its own message.
  return spare.m_dLength > 0 && spare.m_strReason.IsEmpty() ? &spare : nullptr;
}

// Fills the geometry, section values and fixed loads of the pile. The pile's section must already
// be in m_pMatBeam, because both the bracket fallback and the section values read it.
void CKsarCalcBokgongMid::ReadMembers(const CKsarDataStd& root, CKsarObj* pSite, const CKsarLinning& deck,
                                      const CDBMatBeam& bearing, const CKsarLMidPile& member)
{
  const CKsarLMidPile::CheckInputs& check = member.GetCheck();
  // A piece bracket on the pile without a section of its own takes the pile's.
  CString strBracket;
  // Cleared first so that a run without a bracket does not keep the weight of an earlier run.
  m_dUnitWBracket = 0;
  if (deck.IsPieceBracketKeyAtMid(m_strMidPile, strBracket))
    if (CKsarPeaceBracket_LMidPile* pBracket = deck.GetDataLMidPile_PeaceBracket(strBracket))
    {
      if (!pBracket->GetTempObj())
        pBracket->SetTempObj(pSite);
      if (CDBMatBeam* pSectionBracket = pBracket->GetDBPeaceBracket() ? pBracket->GetMatBeam() : nullptr)
      {
        // A zero width or height marks a section that was not given. The copy goes into the beam
        // object obtained from the bracket, not into a local one.
        if (pSectionBracket->m_dB * pSectionBracket->m_dH == 0)
          *pSectionBracket = *m_pMatBeam;
        m_dUnitWBracket = root.GetValueUnitKg_M(pSectionBracket->m_dWeight);
      }
    }
  m_dUnitWBearing = root.GetValueUnitKg_M(bearing.m_dWeight);

  m_dCtc = RoundHalfUp(check.m_dSpacePile, 3);
  m_dBearingB = bearing.m_dB * kMPerMm;
  m_dPileH = m_pMatBeam->m_dH * kMPerMm;
  // Pile depth plus bearing width in metres: 300 mm and 300 mm give 0.6. The reaction search takes
  // it as the gap, and FindInputFault requires L2 to be larger.
  m_dGap = m_dPileH + m_dBearingB;
  // The absolute value makes the order of the start and end points irrelevant.
  m_dLength = std::fabs(member.GetPositionStt().z - member.GetPositionEnd().z);

  const CDBMatBeam& pile = *m_pMatBeam;
  m_dWeight = root.GetValueUnitKg_M(pile.m_dWeight);
  m_dArea = AreaMm2(pile);
  m_dIx = InertiaXMm4(pile);
  m_dZx = ModulusXMm3(pile);
  m_dRx = RadiusXMm(pile);
  m_dRy = RadiusYMm(pile);
  // Web area between the flanges: depth 300, flange 15 and web 10 give (300 - 30) × 10 = 2700 mm².
  m_dAw = (pile.m_dH - 2 * pile.m_dT2) * pile.m_dT1;

  m_dWPile = m_dLength * m_dWeight * kTonPerKg;
  m_dWBearing = m_dCtc * m_dUnitWBearing * 0.002;
  m_dWBracket = m_dUnitWBracket * 0.5 * 2 * kTonPerKg;
  m_dPEtc = root.GetValueUnitTon(check.m_dAxialOther);
  // Sum of the loads that do not come from the girders. CalcStresses adds it whole, without
  // dividing it by n.
  m_dPs = m_dWPile + m_dWBearing + m_dWBracket + m_dPEtc;
}

// Returns the first reason found, or null when the input is usable. The two spans are read here
// but set by no step of CalculateAll, so they must be in place before it runs.
const char* CKsarCalcBokgongMid::FindInputFault(const CKsarLMidPile& member) const
{
  const CKsarLMidPile::CheckInputs& check = member.GetCheck();
  const CDBMatBeam& pile = *m_pMatBeam;
  const double L1 = m_dSpanLeft;
  const double L2 = m_dSpanRight;
  const double s = m_dGirderCtc;
  // Must come first: a NaN compares false with every limit below and would pass them all.
  if (!AllFinite({L1, L2, s, m_dCtc, m_dLoadFactor, m_dGap, m_dArea, m_dZx, m_dRx, m_dRy, pile.m_dB, m_dPs,
                  check.m_dBucklingStrong, check.m_dBucklingWeak}))
    return "중간파일 자료에 수치가 아닌 값이 있습니다";
  if (s <= 0)
    return "주형 간격이 0 이하입니다";
  // Needs the spacing test above because it divides by s. The upper limit also bounds the number
  // of girder objects that MakeGirderReactions creates.
  if (m_dCtc <= 0 || m_dCtc / s > kMaxGirders)
    return "중간파일 간격이 0 이하입니다";
  if (m_dLoadFactor <= 0)
    return "하중분배계수 n이 0 이하입니다";
  if (L1 <= 0 || L2 - m_dGap <= 0)
    return "주형 지간 L1 또는 L2 - Y가 0 이하입니다";
  if (pile.m_dB <= 0 || m_dArea <= 0 || m_dZx <= 0 || m_dRx <= 0 || m_dRy <= 0)
    return "중간파일 플랜지 폭, 단면적, 단면계수 또는 회전반경이 0 이하입니다";
  return nullptr;
}

// Direction 0 searches one wheel train and takes the eccentric reaction from the girder's shear
// divided by its wheel factor. Any other direction searches three lane cases and keeps the
// governing one. The loads must be set before CalcReaction, which reads them from the fields.
void CKsarCalcBokgongMid::CalcLiveReactions(const CKsarDataStd& root, const CKsarObj& site, LONG nDirection,
                                            const CKsarCalcJuHyeung& girder)
{
  const double L1 = m_dSpanLeft;
  const double L2 = m_dSpanRight;
  const double Wd = girder.m_dWd;
  m_dGirderWd = Wd;
  // The sign of the shear depends on the side of the girder; only its size counts as a reaction.
  const double Sl = std::fabs(girder.m_dSl);
  m_dSd1 = Wd * L1 * 0.5;
  m_dSd2 = Wd * L2 * 0.5;

  // The shorter span gives the larger impact, capped at 0.3: a span of 20 m gives 15 / 60 = 0.25,
  // while 5 m gives 0.333 and is cut to 0.3. The uncut value is kept separately.
  m_dImpactCalc = 15 / (40 + std::min(L1, L2));
  m_dImpact = m_dImpactCalc > 0.3 ? 0.3 : m_dImpactCalc;
  const double f = 1 + m_dImpact;
  if (nDirection == 0)
  {
    m_dPr = root.GetValueUnitTon(site.m_dWheelRearDB24 * f);
    m_dPf = root.GetValueUnitTon(site.m_dWheelFrontDB24 * f);
    CalcReaction(0, 0, 0);
    m_dRb18 = 0.75 * m_dRb24;
    m_dRc18 = 0.75 * m_dRc24;
    // The girder's live shear carries the adjacent wheels by the girder's own factor.
    m_sArrDistribution.RemoveAll();
    m_sArrDistribution.Add("1");
    m_sArrDistribution.Append(girder.m_sArrWheelFactorTerm);
    // Falling back to 1 keeps the division below defined. A shear of 12 with a factor of 1.5
    // leaves 8 for the eccentric reaction.
    const double N = girder.m_dWheelFactor > 0 ? girder.m_dWheelFactor : 1.0;
    m_dWheelFactor = N;
    m_dRbEcc = Sl / N;
    m_dRbEcc18 = 0.75 * m_dRbEcc;
    // The eccentric case loads one side only, which produces the unbalance that later bends the
    // pile.
    m_dRcEcc = m_dRcEcc18 = 0;
  }
  else
  {
    m_dPr24 = root.GetValueUnitTon(site.m_dWheelRearDB24 * f);
    m_dPr18 = root.GetValueUnitTon(site.m_dWheelRearDB18 * f);
    m_dPr135 = root.GetValueUnitTon(site.m_dWheelRearDB135 * f);
    m_dPf24 = root.GetValueUnitTon(site.m_dWheelFrontDB24 * f);
    m_dPf18 = root.GetValueUnitTon(site.m_dWheelFrontDB18 * f);
    m_dPf135 = root.GetValueUnitTon(site.m_dWheelFrontDB135 * f);
    // CalcReaction appends to these lists, so without clearing them a second run would mix old
    // lane cases with new ones.
    for (CDoubleArray* p : {&m_arrFarLeftF, &m_arrRbf, &m_arrRcf, &m_arrFarRightF, &m_arrFarLeft, &m_arrRbr,
                            &m_arrRcr, &m_arrFarRight, &m_arrLeadPos})
      p->RemoveAll();
    for (LONG t = 0; t < 3; ++t)
      CalcReaction(nDirection, t, 0);
    m_dRbEccR = Sl;
    m_dRbEccF = 0.25 * m_dRbEccR;
    m_dRcEccR = m_dRcEccF = 0;
    // The governing lane case by the longer span's reaction, the later case on equal values.
    const CDoubleArray& arr = L1 > L2 ? m_arrRbr : m_arrRcr;
    INT_PTR j = 0;
    for (INT_PTR i = 1; i < arr.GetSize(); ++i)
      if (arr[i] >= arr[j])
        j = i;
    if (arr.GetSize() > 0)
    {
      m_dRbr = m_arrRbr[j];
      m_dRbf = m_arrRbf[j];
      m_dRcr = m_arrRcr[j];
      m_dRcf = m_arrRcf[j];
      // Index 0 stands for two lanes, so the indices 0, 1 and 2 become 2, 3 and 4 lanes.
      m_nLane = static_cast<LONG>(j + 2);
    }
  }
}

// Builds one reaction object for each girder between this pile and the next, all with the same
// loads and differing only in position. Needs the results of CalcLiveReactions.
void CKsarCalcBokgongMid::MakeGirderReactions(LONG nDirection)
{
  const double s = m_dGirderCtc;
  DeleteObArrayEntries(m_arrMaxReact);
  // The cast drops the fraction and the added one counts the girder at the pile itself: a pile
  // spacing of 5 with girders every 2 gives 3, at 0, 2 and 4 m.
  const int nG = static_cast<int>(m_dCtc / s) + 1;
  for (int i = 0; i < nG; ++i)
  {
    auto pReact = std::make_unique<CCalcMaxReactJuhyeung>();
    pReact->m_pCalcStd = m_pCalcStd;
    pReact->m_nSection = m_nSection;
    pReact->m_nSide = m_nSide;
    pReact->m_nTempObj = m_nTempObj;
    pReact->m_nRegularLinning = m_nRegularLinning;
    pReact->m_nDirection = nDirection;
    pReact->m_strLinning = m_strLinning;
    pReact->m_dPos = i * s;
    pReact->m_dRbAdd = m_dSd1;
    pReact->m_dRcAdd = m_dSd2;
    pReact->m_dPileCtc = m_dCtc;
    if (nDirection == 0)
    {
      pReact->m_dRb1 = m_dRb24;
      pReact->m_dRc1 = m_dRc24;
      pReact->m_dRb2 = m_dRbEcc;
      pReact->m_dRc2 = m_dRcEcc;
    }
    else
    {
      // In all four lists the first entry is the governing lane case and the second the eccentric
      // case; keep the order the same in each.
      pReact->m_arrRearB.Add(m_dRbr);
      pReact->m_arrRearB.Add(m_dRbEccR);
      pReact->m_arrRearC.Add(m_dRcr);
      pReact->m_arrRearC.Add(m_dRcEccR);
      pReact->m_arrFrontB.Add(m_dRbf);
      pReact->m_arrFrontB.Add(m_dRbEccF);
      pReact->m_arrFrontC.Add(m_dRcf);
      pReact->m_arrFrontC.Add(m_dRcEccF);
    }
    pReact->CalculateAll();
    // Ownership passes to the array only after the calculation, so an exception in it does not
    // leak the object.
    m_arrMaxReact.Add(pReact.release());
  }
}

// Turns the lever-rule sums into pile forces and stresses. Needs LeverRule to have run and a
// positive n, area and modulus, which FindInputFault has ensured.
void CKsarCalcBokgongMid::CalcStresses(bool bSI, const CDBMatBeam& bearing)
{
  const CDBMatBeam& pile = *m_pMatBeam;
  const double n = m_dLoadFactor;
  // Pmax uses the full loading; Pp and Pm use the eccentric one. With eccentric sums of 20 and 8,
  // n = 2 and Ps = 3, Pp is 17 and the unbalance Pm is 6, which the fixed loads do not enter.
  m_dPmax = (m_dP1 + m_dP2) / n + m_dPs;
  m_dPp = (m_dP1Ecc + m_dP2Ecc) / n + m_dPs;
  m_dPm = (m_dP1Ecc - m_dP2Ecc) / n;
  const double k = ForceOverMm2(bSI);
  const double k2 = MomentOverMm3(bSI);
  m_dFc = m_dPmax * k / m_dArea;
  m_dFcEcc = m_dPp * k / m_dArea;
  const double e = (pile.m_dH + bearing.m_dB) * (0.5 * kMPerMm); // m: half the two depths
  // The unbalance bends the pile whichever side is heavier.
  m_dFb = e * std::fabs(m_dPm) * k2 / m_dZx;
}

// Sets the buckling lengths, the allowable stresses and the bearing capacity. It also changes the
// pile's record, because computed buckling lengths are stored there.
void CKsarCalcBokgongMid::CalcAllowables(const CKsarDataStd& root, CKsarObj& site, CKsarLMidPile& member)
{
  CKsarLMidPile::CheckInputs& check = member.GetCheck();
  const bool bSI = root.IsSI() != FALSE;
  const CDBMatBeam& pile = *m_pMatBeam;
  // The site's look-ups take the design section's index; m_nSection is the analysed side's.
  const LONG nDesignSection =
      site.GetIdxAnalysis(deck::FindDeckSide(m_pCalcStd, m_nTempObj, m_nSection).pSection);
  // Buckling lengths computed once and kept in the pile.
  m_dLx = check.m_dBucklingStrong;
  // Zero means not yet determined. Any other stored length is used as it stands, so it has to be
  // set back to 0 for the rule to be applied again.
  if (m_dLx == 0)
    m_dLx = check.m_dBucklingStrong =
        site.GetLengthMidPileBokgong(nDesignSection, m_strLinning, m_strMidPile, 1);
  m_dLy = check.m_dBucklingWeak;
  if (m_dLy == 0)
    m_dLy = check.m_dBucklingWeak =
        site.GetLengthMidPileBokgong(nDesignSection, m_strLinning, m_strMidPile, 0);
  m_strBuckling =
      BucklingReason(GetDeckPileBracing(site, nDesignSection, m_strLinning, m_strMidPile), m_dLx, m_dLy);
  // Slenderness with both lengths in mm: 6 m and a radius of 120 mm give 50. The bending ratio
  // below divides by the flange width instead, so 6 m and 300 mm give 20.
  const double dLambdaX = kMmPerM * m_dLx / m_dRx;
  const double dLambdaY = kMmPerM * m_dLy / m_dRy;
  const double dRatioB = kMmPerM * m_dLx / pile.m_dB;

  m_dSteelFactor = GetSteelCorrection(root);
  const double fs = m_dSteelFactor;
  m_dFca = fs * deck::BaseAllowStress(root, dLambdaX, CAllowStress::kAxialCompression);
  m_dFcaY = fs * deck::BaseAllowStress(root, dLambdaY, CAllowStress::kAxialCompression);
  m_dFba = fs * deck::BaseAllowStress(root, dRatioB, CAllowStress::kBendingCompression);
  // The axis with the lower allowable stress governs, whichever one it is.
  m_dFcaGovern = std::min(m_dFca, m_dFcaY);
  // Uses the strong-axis slenderness, matching the bending about that axis. In SI with a factor of
  // 1, a slenderness of 50 gives 1200000 / 2500 × 1.5 = 720. A zero length gives an infinite
  // value, which the finite test in CalculateAll rejects.
  m_dFea = fs * (bSI ? 1200000.0 : 12000000.0) / (dLambdaX * dLambdaX) * 1.5;

  // Bearing capacity of the ground at the pile tip with the site's safety factor.
  const double Q =
      site.GetMidPileQu(nDesignSection, m_strLinning, m_strMidPile, m_arrQuValue, m_arrQuFriction);
  m_dQu = root.GetValueUnitTon(Q);
  m_dSafetyFactor = site.m_dBearingSafetyFactor > 0 ? site.m_dBearingSafetyFactor : kDefaultBearingSafety;
  m_dQa = m_dQu / m_dSafetyFactor;
}

void CKsarCalcBokgongMid::CalculateAll()
{
  const deck::CDeckSection at =
      deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning);
  CKsarDataStd* pRoot = at.pRoot;
  CKsarObj* pSite = at.pSite;
  const CKsarDanmyun* pDanmyun = at.pDanmyun;
  const CKsarDanmyunRegularLinning* pRegular = at.pRegular;
  const CKsarLinning* pDeck = at.pDeck;
  // The deck stands for the whole lookup: the root, site, section and regular deck found with it
  // are dereferenced below without tests of their own.
  if (!pDeck)
    return;
  CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  const CKsarDBMainGirder* pGirder = deck::FindGirderRecord(pDB, *pRegular, *pDeck);
  CKsarLMidPile* pPile = pDeck->GetMidPile(m_strMidPile);
  const CKsarBearingBeam* pBearing = pDeck->GetBearing(m_strBearing);
  const CKsarDBBearingBeam* pBearingRecord =
      pBearing && pDB ? pDB->GetBearing(pBearing->GetDBIndex()) : nullptr;
  // A missing record ends the run without a verdict, unlike bad values, which go through Fail.
  if (!pGirder || !pPile || !pBearingRecord)
    return;
  const CKsarDataStd& root = *pRoot;
  const bool bSI = root.IsSI() != FALSE;
  CKsarLMidPile::CheckInputs& check = pPile->GetCheck();
  m_dGirderCtc = pGirder->m_dGirderSpace * kMPerMm;
  *m_pMatBeam = check.m_MatBeamCheck;

  const CDBMatBeam& bearing = *pBearingRecord->m_pBeam;
  // The pile's section is already copied at this point; the fault test below needs the loads,
  // spacing and gap that this call sets.
  ReadMembers(root, pSite, *pDeck, bearing, *pPile);
  m_dLoadFactor = check.m_dLoadFactor;
  if (const char* szFault = FindInputFault(*pPile))
    return Fail(szFault);
  // The girder values of the pile's own deck.
  const CKsarCalcJuHyeung* pGirderCheck = FindGirderCheck();
  if (!pGirderCheck)
    return Fail("중간파일이 받는 주형의 검토 결과가 없습니다");
  // Each call reads fields the one before it has set: reactions, then girder shares, then their
  // sum on the pile, then stresses. The same direction option must go to the first two, as it
  // decides which reaction fields are filled and read.
  CalcLiveReactions(root, *pSite, pDanmyun->m_nBokgongCalcOption, *pGirderCheck);
  MakeGirderReactions(pDanmyun->m_nBokgongCalcOption);
  LeverRule();
  CalcStresses(bSI, bearing);
  CalcAllowables(root, *pSite, *pPile);

  if (!AllFinite({m_dPmax, m_dPp, m_dPm, m_dFc, m_dFcEcc, m_dFb, m_dLx, m_dLy, m_dFca, m_dFcaY, m_dFba,
                  m_dFea, m_dQu, m_dQa}))
    return Fail("중간파일 검토 결과가 수치가 아닙니다");
  // Reduction of the bending capacity by the axial stress: 60 against 720 leaves 0.917. At zero or
  // below the combined formula has no meaning, so the run fails instead of dividing by it.
  const double dEuler = m_dFea > 0 ? 1 - m_dFcEcc / m_dFea : 0.0;
  if (dEuler <= 0)
    return Fail("1 - fc/fea가 0 이하입니다");
  // An allowable stress of 0 (slenderness beyond the tables) cannot carry any stress.
  if (m_dFcaGovern <= 0 || m_dFba <= 0)
    return Fail("세장비가 허용응력 산정 범위를 초과합니다");
  // With fc = 60, an axial allowable of 120, fb = 50, a bending allowable of 150 and 0.917 from
  // above, the ratio is 0.5 + 0.364 = 0.864, which passes.
  m_dCombined = m_dFcEcc / m_dFcaGovern + m_dFb / (m_dFba * dEuler);
  // The axial and bearing tests use the full loading, the bending and combined tests the eccentric
  // one. Values equal to their limit pass.
  const bool bOK = m_dFb <= m_dFba && m_dFc <= m_dFcaGovern && m_dCombined <= 1 && m_dQa >= m_dPmax;
  if (!bOK)
    m_strResult = "NG";
  pPile->m_strCheckResult = m_strResult;
}

// Gives the pile its share of each girder reaction, falling linearly to zero at the next pile.
// With a pile spacing of 5 and girders at 0, 2 and 4 m the shares are 1, 0.6 and 0.2, so reactions
// of 10 each add up to 18. The same terms are kept as text for the report.
void CKsarCalcBokgongMid::LeverRule()
{
  for (CStringArray* p : {&m_sArrP1Name, &m_sArrP1EccName, &m_sArrP2Name, &m_sArrP2EccName, &m_sArrP1Value,
                          &m_sArrP1EccValue, &m_sArrP2Value, &m_sArrP2EccValue})
    p->RemoveAll();
  double P1 = 0, P2 = 0, P1e = 0, P2e = 0;
  for (INT_PTR i = 0; i < m_arrMaxReact.GetSize(); ++i)
  {
    const double x = static_cast<double>(i) * m_dGirderCtc;
    // Rounding can place the last girder just beyond the next pile, where its share would turn
    // negative.
    if (x > m_dCtc)
      break;
    const auto& r = *static_cast<const CCalcMaxReactJuhyeung*>(m_arrMaxReact[i]);
    const double d = m_dCtc - x;
    P1 += d * r.m_dRb1Max / m_dCtc;
    P2 += d * r.m_dRc1Max / m_dCtc;
    P1e += d * r.m_dRb2Max / m_dCtc;
    P2e += d * r.m_dRc2Max / m_dCtc;
    const int nNo = static_cast<int>(i + 1);
    const struct
    {
      const char* szSuffix;
      double dReact;
      CStringArray* pName;
      CStringArray* pValue;
    } terms[4] = {{"b", r.m_dRb1Max, &m_sArrP1Name, &m_sArrP1Value},
                  {"c", r.m_dRc1Max, &m_sArrP2Name, &m_sArrP2Value},
                  {"b'", r.m_dRb2Max, &m_sArrP1EccName, &m_sArrP1EccValue},
                  {"c'", r.m_dRc2Max, &m_sArrP2EccName, &m_sArrP2EccValue}};
    // The symbolic and the numeric text of a term are added together, so both lists of a pair have
    // the same length and order.
    for (const auto& t : terms)
    {
      CString name;
      name.Format("G%d%s", nNo, t.szSuffix);
      CString text;
      text.Format("%s × %.3f / %.3f", name.GetString(), d, m_dCtc);
      t.pName->Add(text);
      text.Format("%.3f × %.3f / %.3f", t.dReact, d, m_dCtc);
      t.pValue->Add(text);
    }
  }
  m_dP1 = P1;
  m_dP2 = P2;
  m_dP1Ecc = P1e;
  m_dP2Ecc = P2e;
}

// Places the wheels, lets FindPileReaction look for the governing position and stores the result
// in fields. The return value is only the last position; it is 0, with nothing stored, when no
// position was found.
double CKsarCalcBokgongMid::CalcReaction(LONG nDirection, LONG nLaneCase, LONG /*nUnused*/)
{
  std::vector<CPileWheel> wheels;
  // Positions in metres from the first wheel, so the axles are 2.8, 4.2 and 4.2 apart.
  if (nDirection == 0)
    wheels = {{0, m_dPf}, {2.8, m_dPr}, {7.0, m_dPr}, {11.2, m_dPf}};
  else
  {
    // Reduction for several lanes loaded at once: 1.0 for two, 0.9 for three and 0.75 for four. It
    // scales every wheel, while the positions stay the same in all cases.
    const double f = nLaneCase == 1 ? 0.9 : nLaneCase == 2 ? 0.75 : 1.0;
    wheels = {{0, f * m_dPr18},   {1.8, f * m_dPr18}, {3.0, f * m_dPr24},  {4.8, f * m_dPr24},
              {6.0, f * m_dPr18}, {7.8, f * m_dPr18}, {9.0, f * m_dPr135}, {10.8, f * m_dPr135}};
  }
  const CPileSpans spans{m_dSpanLeft, m_dSpanRight, m_dGap};
  const CPileReaction r = FindPileReaction(wheels, spans);
  if (!r.bFound)
    return 0;
  if (nDirection == 0)
  {
    m_sArrLeft.Copy(r.arrLeft);
    m_sArrRight.Copy(r.arrRight);
    m_dRb24 = r.dLeft;
    m_dRc24 = r.dRight;
    m_dFarLeft = r.dFarLeft;
    m_dFarRight = r.dFarRight;
    m_dLeadPos = r.dLeadPos;
    return r.dLastPos;
  }
  CStringArray* pLeft[3] = {&m_sArrLeftLane2, &m_sArrLeftLane3, &m_sArrLeftLane4};
  CStringArray* pRight[3] = {&m_sArrRightLane2, &m_sArrRightLane3, &m_sArrRightLane4};
  // Keeps the lane case within the three text slots; the numeric lists below grow by one entry
  // either way.
  if (nLaneCase >= 0 && nLaneCase < 3)
  {
    pLeft[nLaneCase]->Copy(r.arrLeft);
    pRight[nLaneCase]->Copy(r.arrRight);
  }
  m_arrFarLeft.Add(r.dFarLeft);
  m_arrRbr.Add(r.dLeft);
  m_arrRcr.Add(r.dRight);
  m_arrFarRight.Add(r.dFarRight);
  // Front wheels count as a quarter of the rear reaction, the same ratio CalcLiveReactions uses
  // for the eccentric case; change both together.
  m_arrFarLeftF.Add(r.dFarLeft * 0.25);
  m_arrRbf.Add(r.dLeft * 0.25);
  m_arrRcf.Add(r.dRight * 0.25);
  m_arrFarRightF.Add(r.dFarRight * 0.25);
  m_arrLeadPos.Add(r.dLeadPos);
  return r.dLastPos;
}
