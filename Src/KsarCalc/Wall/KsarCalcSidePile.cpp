// The side-pile check: the loads of one pile read from the model and the analysis, the stresses
// of its H-section, the allowables and the combined and displacement checks.
#include "Wall/KsarCalcSidePile.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/SideMembers.h"
#include "Section/StandSupport.h"
#include "Records/Wall/WallKinds.h"
#include "Text/CalcJudge.h"
#include "Text/SteelCorrection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Sections/SectionUnits.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Units/AngleUnits.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"
#include "Units/UnitText.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include <cmath>
#include <limits>

namespace
{
// Column numbers handed to GetSoilWallMax. CalculateAll reads the largest moment, shear and
// displacement of the wall through them, so a wrong number silently checks another quantity.
constexpr LONG kMomentColumn = 6;
constexpr LONG kShearColumn = 5;
constexpr LONG kDisplacementColumn = 3;
// Values of the root's displacement limit mode. Under any other value Calculate leaves the
// allowable at 0, which no displacement can stay below.
constexpr LONG kLimitUser = 0;
constexpr LONG kLimitDepthRatio = 1;
// Share of the final excavation depth allowed as displacement. Both are in mm, so a depth of 10000
// mm allows 20 mm.
constexpr double kDepthRatio = 0.002;
// Stand types as GetType returns them. The inclined kinds also travel in CInclined::nKind, so they
// have to agree with the numbers listed there; stands of other types add no load.
constexpr LONG kStrutStand = 0;
constexpr LONG kAnchorStand = 2;
constexpr LONG kRakerStand = 3;
constexpr LONG kNailStand = 4;

// A slenderness ratio of 0 (no unbraced length) takes the first range of the allowable: the pile
// is braced everywhere, and CAllowStress gives nothing for a ratio that is not positive.
CAllowStress Allowable(const CKsarDataStd& root, double dRatio, LONG nKind)
{
  // The smallest positive normalised double stands in for 0: it is greater than 0, yet too small
  // to leave the first range.
  const double dAsked = dRatio > 0 ? dRatio : std::numeric_limits<double>::min();
  return CAllowStress(root.m_nDesignStandard, IsNewSteel(root), dAsked, nKind, root.IsSI() ? 1 : 0, 0);
}
} // namespace

CKsarCalcSidePile::~CKsarCalcSidePile() = default;

// Built on the first call and shared by the Is...Ok methods and the chapter, so a printed sign or
// verdict follows the same rule as the result. The acting stress goes in first, the allowable
// second.
const CCalcJudge& CKsarCalcSidePile::StressJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreater, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::AllowAtLeast);
  return judge;
}

const CCalcJudge& CKsarCalcSidePile::LimitJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::ActingLess, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::ActingBelow);
  return judge;
}

// IsChecked comes first because an unchecked pile holds zeros that mean nothing. Such a pile
// counts as failed, not as passed.
BOOL CKsarCalcSidePile::IsBendingOk() const
{
  return IsChecked() && StressJudge().IsPass(m_dfb, m_dfba);
}

BOOL CKsarCalcSidePile::IsCompressionOk() const
{
  return IsChecked() && StressJudge().IsPass(m_dfc, m_dfca);
}

BOOL CKsarCalcSidePile::IsShearOk() const
{
  return IsChecked() && StressJudge().IsPass(m_dTau, m_dTaua);
}

// Calculate stores infinity when an allowable is used up or zero, and that is rejected here before
// the comparison with 1.0.
BOOL CKsarCalcSidePile::IsCombinedOk() const
{
  return IsChecked() && std::isfinite(m_dCombined) && LimitJudge().IsPass(m_dCombined, 1.0);
}

// This verdict stands apart: IsSidePileOk joins the stress and combined checks only, so a caller
// who cares about displacement has to ask for it as well.
BOOL CKsarCalcSidePile::IsDisplaceOk() const
{
  return IsChecked() && LimitJudge().IsPass(m_dDisplace, m_dDisplaceAllow);
}

// Clears results only. The owner, the indices and the keys stay, so CalculateAll can run again on
// the same object. A new result field has to be added here, or it would carry its value into the
// next run.
void CKsarCalcSidePile::ResetResults()
{
  for (double* p : {&m_dWeightPile, &m_dLengthPile, &m_dWeightWale, &m_dWeightStrut, &m_dVerticalSupport,
                    &m_dPmax, &m_dMmax, &m_dSmax, &m_dfb, &m_dfc, &m_dTau, &m_dfba, &m_dfca, &m_dfcax,
                    &m_dTaua, &m_dCombined, &m_dDisplace, &m_dDisplaceAllow, &m_dLengthUnbraced, &m_dCtc,
                    &m_dUnitWeight, &m_dAw, &m_dLr, &m_dLB, &m_dC})
    *p = 0;
  m_nSectionId = 0;
  m_bAnchor = m_bSoilNail = m_bRaker = 0;
  m_arrStrutWeight.clear();
  m_arrStrutLength.clear();
  m_arrWale.clear();
  m_section = CDBMatBeam();
  for (CString* p : {&m_strReason, &m_strRangeB, &m_strFormulaB, &m_strRangeC, &m_strFormulaC, &m_strFormulaT})
    p->Empty();
  m_nDisplaceMode = 0;
  m_bResult = 0;
  // The root is borrowed from the caller of Calculate and must outlive the writing of the chapter,
  // which reads its units and standard through this pointer.
  m_pRoot = nullptr;
}

// Collects everything into a CSidePileInput and leaves the arithmetic to Calculate. Without the
// analysis input it stops with no result at all; data missing after that point become a reason,
// which counts as a run that could not check the pile.
void CKsarCalcSidePile::CalculateAll()
{
  ResetResults();
  // A missing owner or root makes each pointer below null in turn, so the single test of pInput
  // covers them too.
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  // The driver's side (its indices are the ones copied into m_nStructure and m_nSection).
  const CAnalysisTarget* pTarget = pRoot ? &m_pCalcStd->GetSide() : nullptr;
  CKsarObj* pSite = pTarget ? pTarget->pSite : nullptr;
  CKsarDanmyun* pDanmyun = pTarget ? pTarget->pDanmyun : nullptr;
  const CKsarAnalysisSoilInfo* pSide = pTarget ? pTarget->pSide : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pTarget ? pTarget->pInput : nullptr;
  if (!pInput)
    return;
  const CKsarRetainingWall* pWall = pTarget->pWall;
  CKsarSidePile* pPile = pWall ? pWall->GetSidePile(m_strSidePileKey) : nullptr;
  CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  const BOOL bSI = pRoot->IsSI();
  // Turns a catalogue weight in kgf/m into the force unit per metre: tons, multiplied by
  // kUnitGravity in SI.
  const double dWeightUnit = kTonPerKg * (bSI ? kUnitGravity : 1.0);

  CSidePileInput in;
  const CKsarDBRetainingWall* pRecord = pWall ? pWall->GetDBDataLast() : nullptr;
  // A pile is only found through a wall, so once this test has passed the other branches can use
  // pWall and pRecord directly.
  if (!pPile || !pDB || !pRecord)
    in.strMissing = "측면말뚝을 찾을 수 없어 검토하지 않았습니다.";
  else if (pWall->GetSidePileBeamType() != kSidePileH)
    in.strMissing = "측면말뚝이 H형강이 아니어서 검토하지 않았습니다.";
  else
  {
    // The pile the analysis model has: the side pile's section and the analysed wall's length.
    if (!GetSidePileSection(*pWall, *pSide, *pRecord, *pDB, in.section))
    {
      // The entered name decides the message: an empty one means no section was given, any other
      // is reported as not found in the catalogue.
      const CString strEntered = pPile->GetMatBeam().m_strName;
      if (strEntered.IsEmpty())
        in.strMissing =
            "측면말뚝에 단면이 입력되지 않았고 벽체 형식에도 H형강 단면이 없어 검토하지 않았습니다.";
      else
        in.strMissing.Format("측면말뚝의 단면 %s을(를) 단면 자료에서 찾을 수 없어 검토하지 않았습니다.",
                             strEntered.GetString());
    }
    in.dCtc = GetSidePileSpacing(*pWall, *pSide);
    in.dLength = GetAnalysedWallLength(*pSide, *pInput) * kMPerMm;
  }
  // Set before Calculate, which carries it over its own reset. The id therefore survives even when
  // the pile is not checked.
  m_nSectionId = in.section.m_nID;

  if (in.strMissing.IsEmpty())
  {
    // The weights are taken from the owner's wale loads as they stand, so those have to be filled
    // before this method runs.
    for (INT_PTR i = 0; i < m_pCalcStd->m_arrWaleLoad.GetSize(); ++i)
      in.arrWaleWeight.push_back(static_cast<const CKsarCalcWaleLoad*>(m_pCalcStd->m_arrWaleLoad[i])->m_dWeight);

    const CDPointArray arrDigging = GetSupportChain(*pDanmyun, *pSide, *pInput);
    CDoubleArray arrTop;
    pDanmyun->GetDimTopArray(arrTop, 1);
    const CKsarAnalysisSoilInfo* pFirstSide = pDanmyun->GetAnalysisSoilInfo(0);
    const BOOL bFirstSide = pFirstSide && pFirstSide->GetGUID() == pSide->GetGUID();
    for (INT_PTR i = 0; i < arrDigging.GetSize(); ++i)
    {
      // The x of a chain point holds the index of its stand, and a negative one has no stand.
      // Skipping a level in this loop drops only its load; the point stays in arrDigging and still
      // counts for the unbraced length.
      const LONG nStand = static_cast<LONG>(arrDigging[i].x);
      const CKsarDanmyunStand* pStand = nStand >= 0 ? pDanmyun->GetDanmyunStand(nStand) : nullptr;
      const CKsarSppStep* pStep = pStand ? pSite->GetDataSppStepKey(pStand->GetStepKey()) : nullptr;
      if (!pStep)
        continue;
      const CString strKey = pStand->GetKey();
      const LONG nType = pStand->GetType();
      if (nType == kStrutStand)
      {
        const CKsarStrut* pStrut = pStep->GetDataStrut(strKey);
        CVector s, e;
        if (!pStrut || !pStrut->GetBeamPosStt(s) || !pStrut->GetBeamPosEnd(e))
          continue;
        const CKsarDBStrut* pType = pDB->GetStrut(pStrut->GetIdxDB());
        const CDBMatBeam* pBeam = pType ? pType->GetBeam(0) : nullptr;
        // A strut type without a beam weighs 0 but still gets its term, so the chapter lists it.
        const double ws = (pBeam ? pBeam->m_dWeight : 0) * dWeightUnit;
        // Half of the strut goes to this side. This length is used only when the top dimensions
        // give fewer than two positions.
        double share = (e - s).GetLength() * 0.5;
        if (arrTop.GetSize() >= 2)
        {
          const INT_PTR n = arrTop.GetSize();
          // The factor 0.0005 is one half times mm to m: positions 0 and 8000 give a share of 4 m.
          // The first side uses the first span, any other side the last one.
          share = bFirstSide ? (arrTop[1] - arrTop[0]) * 0.0005 : (arrTop[n - 1] - arrTop[n - 2]) * 0.0005;
        }
        in.arrStrut.emplace_back(ws, share);
        continue;
      }
      CSidePileInput::CInclined term;
      term.nKind = nType;
      if (nType == kAnchorStand)
      {
        const CKsarEarthAnchor* pAnchor = pStep->GetDataEarthAnchor(strKey);
        const CKsarDBAnchor* pType = pAnchor ? pDB->GetAnchor(pAnchor->GetIdxDB()) : nullptr;
        // A member whose record or catalogue type cannot be found is passed over and gives no
        // vertical load; nails and rakers are treated alike.
        if (!pType)
          continue;
        term.dForce = m_pCalcStd->GetAnchorAxialForce(nStand);
      }
      else if (nType == kNailStand)
      {
        const CKsarSoilNail* pNail = pStep->GetDataSoilNail(strKey);
        const CKsarDBSoilNail* pType = pNail ? pDB->GetSoilNail(pNail->GetIdxDB()) : nullptr;
        if (!pType)
          continue;
        term.dForce = m_pCalcStd->GetSoilNailAxialForce(nStand);
      }
      else if (nType == kRakerStand)
      {
        const CKsarRaker* pRaker = pStep->GetDataRaker(strKey);
        const CKsarDBRaker* pType = pRaker ? pDB->GetRaker(pRaker->GetIdxDB()) : nullptr;
        if (!pType)
          continue;
        term.dForce = m_pCalcStd->GetRakerAxialForce(nStand);
      }
      else
        continue;
      // The spacing and angle the analysis model gives the member.
      term.dCtc = GetStandSpacing(*pSite, *pStand);
      // A spacing of 0 is not filtered out here. Calculate finds it and leaves the whole pile
      // unchecked with a reason.
      term.dAngle = GetStandAngle(*pSite, *pStand);
      in.arrInclined.push_back(term);
    }

    // Only the size counts in the checks, so the signs are dropped. Moment and shear are per metre
    // of wall until Calculate multiplies them by the pile spacing.
    in.dMomentPerM = std::fabs(m_pCalcStd->GetSoilWallMax(kMomentColumn, 0, 0, 0));
    in.dShearPerM = std::fabs(m_pCalcStd->GetSoilWallMax(kShearColumn, 0, 0, 0));
    in.dDisplace = std::fabs(m_pCalcStd->GetSoilWallMax(kDisplacementColumn, 0, 0, 0));
    in.dDepthFinal = pInput->m_dDepthFinal;

    // The unbraced length: the largest gap of the wall's support chain down to the excavation level,
    // over the supports the analysis installs. Its stages install the levels in digging order, each
    // after an excavation stage of the input's list, so levels beyond the list's count are never
    // installed and brace nothing (the first is installed without a list).
    const INT_PTR nInstalled =
        std::min(arrDigging.GetSize(), std::max<INT_PTR>(pInput->m_arrDepthDig.GetSize(), 1));
    // With five chain points and a digging list of three, the first three brace the wall. An empty
    // list still leaves one, and a chain without points leaves none.
    CDPointArray arrBracing;
    for (INT_PTR i = 0; i < nInstalled; ++i)
      arrBracing.Add(arrDigging[i]);
    in.dLb = GetLargestSupportGap(arrBracing, GetFinalExcavationDepth(*pSide, *pInput));
  }
  // Called with a missing reason too, so that the reason is stored and can be printed.
  Calculate(*pRoot, in);
}

// Works from the given inputs alone, without the owner. The reasons are settled first, because the
// later steps divide by the values tested there.
void CKsarCalcSidePile::Calculate(const CKsarDataStd& root, const CSidePileInput& in)
{
  const LONG nSectionId = m_nSectionId;
  ResetResults();
  m_nSectionId = nSectionId;
  m_pRoot = &root;
  m_bResult = 1;
  m_strReason = in.strMissing;
  m_section = in.section;
  // Web height between the flanges times web thickness: H 300, flange 15 and web 10 mm give 270 ×
  // 10 = 2700 mm², or 27 cm².
  m_dAw = (in.section.m_dH - 2 * in.section.m_dT2) * in.section.m_dT1 * kCm2PerMm2;
  // The first reason found is kept, as each later test requires an empty one. The spacing must be
  // positive because the chapter divides by it to get back to values per metre.
  if (m_strReason.IsEmpty() && in.dCtc <= 0)
    m_strReason = "측면말뚝의 간격이 0이어서 검토하지 않았습니다.";
  // Each of these is a divisor further down: area, modulus and web area in the stresses, width and
  // radius in the slenderness ratios.
  if (m_strReason.IsEmpty() && (in.section.m_dArea <= 0 || in.section.m_dZx <= 0 || m_dAw <= 0 ||
                                in.section.m_dB <= 0 || in.section.m_dRx <= 0))
    m_strReason.Format("측면말뚝 단면(%s)의 제원(단면적, 단면계수, 폭, 회전반경)이 단면 자료에 없어 "
                       "검토하지 않았습니다.",
                       in.section.m_strName.IsEmpty() ? "이름 없음" : in.section.m_strName.GetString());
  for (const CSidePileInput::CInclined& t : in.arrInclined)
    if (m_strReason.IsEmpty() && t.dCtc <= 0)
      m_strReason = "경사 지보재의 설치간격이 0이어서 측면말뚝을 검토하지 않았습니다.";
  if (!m_strReason.IsEmpty())
    return;

  const BOOL bSI = root.IsSI();
  m_dCtc = in.dCtc;
  m_dUnitWeight = in.section.m_dWeight * kTonPerKg * (bSI ? kUnitGravity : 1.0);
  m_dLengthPile = in.dLength;
  m_dWeightPile = m_dLengthPile * m_dUnitWeight;
  for (const double w : in.arrWaleWeight)
  {
    m_arrWale.push_back(w);
    // One pile carries the wale over one pile spacing: 0.1 per metre at 1.8 m adds 0.18.
    m_dWeightWale += w * m_dCtc;
  }
  for (const auto& [ws, share] : in.arrStrut)
  {
    m_arrStrutWeight.push_back(ws);
    m_arrStrutLength.push_back(share);
    m_dWeightStrut += ws * share;
  }
  // Each inclined support is one member spaced at its own spacing: the pile takes its share.
  for (const CSidePileInput::CInclined& t : in.arrInclined)
  {
    // A force of 400 at 30 degrees, with piles at 1.8 m and members at 3.6 m, gives 400 × 0.5 ×
    // 1.8 / 3.6 = 100 per pile.
    m_dVerticalSupport += std::sin(t.dAngle * kRadiansPerDegree) * t.dForce * m_dCtc / t.dCtc;
    (t.nKind == kAnchorStand ? m_bAnchor : t.nKind == kNailStand ? m_bSoilNail : m_bRaker) = 1;
  }
  m_dPmax = m_dWeightWale + m_dWeightPile + m_dVerticalSupport + m_dWeightStrut;
  m_dMmax = in.dMomentPerM * m_dCtc;
  m_dSmax = in.dShearPerM * m_dCtc;

  const CDBMatBeam& s = in.section;
  m_dfb = MomentStress(m_dMmax, s.m_dZx, bSI);
  m_dfc = ForceStress(m_dPmax, s.m_dArea, bSI);
  m_dTau = ForceStress(m_dSmax, m_dAw, bSI);

  m_dLengthUnbraced = in.dLb;
  m_dC = GetSteelCorrection(root);
  // Metres become mm to match the section: 3 m over a width of 300 mm gives 10.
  m_dLB = m_dLengthUnbraced * kMmPerM / s.m_dB;
  m_dLr = m_dLengthUnbraced * kMmPerM / RadiusXMm(s);
  // Bending picks its range by L/B, compression and shear by L/r. Each object brings the value,
  // the range and the formula text that the chapter prints.
  const CAllowStress bending = Allowable(root, m_dLB, CAllowStress::kBendingCompression);
  const CAllowStress compression = Allowable(root, m_dLr, CAllowStress::kAxialCompression);
  const CAllowStress shear = Allowable(root, m_dLr, CAllowStress::kShear);
  m_dfba = m_dC * bending.m_dAllowStress;
  m_strRangeB = bending.m_strRange;
  m_strFormulaB = bending.m_strFormula;
  m_dfca = m_dC * compression.m_dAllowStress;
  m_strRangeC = compression.m_strRange;
  m_strFormulaC = compression.m_strFormula;
  m_dTaua = m_dC * shear.m_dAllowStress;
  m_strFormulaT = shear.m_strFormula;
  // Euler's allowable; without an unbraced length it is unbounded and its term drops out.
  const double dEuler = bSI ? 1200000.0 : 12000000.0;
  // With a correction of 1 and L/r of 50 in SI: 1200000 / 2500 × 1.5 = 720. The stored 0 marks an
  // unbounded allowable, not a strength of zero.
  m_dfcax = m_dLr > 0 ? m_dC * dEuler / (m_dLr * m_dLr) * 1.5 : 0;

  // A zero allowable (a ratio beyond every range) or a compression at Euler's allowable leaves the
  // ratio unbounded: the check fails.
  const double dInf = std::numeric_limits<double>::infinity();
  const double dAxial = m_dfca > 0 ? m_dfc / m_dfca : dInf;
  // The nearer fc comes to the Euler allowable, the smaller this factor gets and the more bending
  // weighs. At or beyond it the factor is zero or negative, which the denominator test turns into
  // infinity.
  const double dAmplify = m_dfcax > 0 ? 1 - m_dfc / m_dfcax : 1;
  const double dDenominator = m_dfba * dAmplify;
  const double dBend = dDenominator > 0 ? m_dfb / dDenominator : dInf;
  // With fc 40, fca 100, fb 70, fba 140 and fcax 800: 0.4 + 70 / (140 × 0.95) = 0.926, which
  // passes.
  m_dCombined = dAxial + dBend;

  // The sign is dropped again because inputs may reach this method without passing through
  // CalculateAll.
  m_dDisplace = std::fabs(in.dDisplace);
  m_nDisplaceMode = root.m_nDisplacementLimitMode;
  if (m_nDisplaceMode == kLimitUser)
    m_dDisplaceAllow = root.m_dUserDisplacementLimit;
  else if (m_nDisplaceMode == kLimitDepthRatio)
    m_dDisplaceAllow = kDepthRatio * in.dDepthFinal;
}
