// The raker-block check: components of the collected rakers, block weight, earth pressures and the
// sliding, overturning and bearing factors.
#include "Support/KsarCalcRakerBlock.h"

#include "Driver/KsarCalcStd.h"
#include "Section/StandSupport.h"
#include "Text/CalcJudge.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/AngleUnits.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// The chapter writers print this coefficient as a literal 0.6 in the material conditions and in
// the sliding check, so a change here has to be made there too.
constexpr double kFriction = 0.6;   // friction coefficient under the block
constexpr LONG kChamferedBlock = 1; // block type with a chamfered corner

// An index outside the array reads as 0, which lets the parallel arrays be shorter than the one
// that drives the loop or the layer test.
double Item(const CDoubleArray& arr, LONG i)
{
  return i >= 0 && i < arr.GetSize() ? arr[i] : 0.0;
}
} // namespace

const CCalcJudge& CKsarCalcRakerBlock::FactorJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::AllowGreater, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::AllowAtLeast);
  return judge;
}

const CCalcJudge& CKsarCalcRakerBlock::BearingJudge()
{
  static const CCalcJudge judge(CCalcJudge::ERule::ActingLessEqual, CCalcJudge::EStyle::Therefore,
                                CCalcJudge::ESigns::ActingAtMost);
  return judge;
}

BOOL CKsarCalcRakerBlock::IsSlidingOk() const
{
  // The required factor takes the place of the acting value and the computed factor that of the
  // allowable, so the computed one must be strictly greater. Testing m_bChecked first also keeps
  // m_pRoot from being read while it is null.
  return m_bChecked && FactorJudge().IsPass(m_pRoot->m_dSafetyRakerSliding, m_dFsSliding);
}

BOOL CKsarCalcRakerBlock::IsOverturningOk() const
{
  return m_bChecked && FactorJudge().IsPass(m_pRoot->m_dSafetyRakerOverturning, m_dFsOverturning);
}

BOOL CKsarCalcRakerBlock::IsBearingOk() const
{
  // Sliding and overturning can be judged while bearing is not. A bearing reason makes this FALSE,
  // and with it the verdict of the whole block.
  return m_bChecked && m_strBearingReason.IsEmpty() && BearingJudge().IsPass(m_dPmax, m_dQua);
}

BOOL CKsarCalcRakerBlock::IsRakerBlockOk() const
{
  return IsSlidingOk() && IsOverturningOk() && IsBearingOk();
}

void CKsarCalcRakerBlock::ResetResults()
{
  m_dWeight = m_dKp = m_dPp = m_dKa = m_dPa = m_dPv = m_dPh = m_dPmax = m_dPf = 0;
  m_dFsSliding = m_dMr = m_dMo = m_dFsOverturning = m_dQua = 0;
  m_dGammaC = m_dGammaT = m_dCohesion = m_dQu = m_dZc = m_dArmV = m_dArmH = 0;
  // Calculate appends to these arrays and adds to m_dPh and m_dPv, so a second run without this
  // clearing would count the rakers twice.
  for (CDoubleArray* p : {&m_arrForce, &m_arrAngle, &m_arrCtc, &m_arrPh, &m_arrPv})
    p->RemoveAll();
  m_strReason.Empty();
  m_strBearingReason.Empty();
  m_in = CRakerBlockInputs();
  m_pRoot = nullptr;
  m_bChecked = FALSE;
}

void CKsarCalcRakerBlock::CalculateAll()
{
  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  CKsarObj* pSite = pRoot ? m_pCalcStd->GetSide().pSite : nullptr;
  const CKsarMapSoilAnalysis* pSection =
      pSite && m_pCalcStd->m_nSection >= 0 ? m_pCalcStd->GetSide().pSection : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarAnalysisSoilInfo* pInfo = pDanmyun ? m_pCalcStd->GetSide().pSide : nullptr;
  const CKsarRetainingWall* pWall = pInfo ? pSite->GetRetainingWall(pInfo->GetGUID()) : nullptr;
  const CKsarSoilElasticAnalySis* pInput = pInfo ? m_pCalcStd->GetSide().pInput : nullptr;
  const CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(m_strStepKey) : nullptr;
  const CKsarRaker* pRaker = pStep ? pStep->GetDataRaker(m_strRakerKey) : nullptr;
  const CKsarDBDefault* pDB = m_pCalcStd ? m_pCalcStd->GetDBDefault() : nullptr;
  const CKsarDBRaker* pType = pRaker && pDB ? pDB->GetRaker(pRaker->GetIdxDB()) : nullptr;
  const CKsarDBRakerPile* pBlock = pRaker && pDB ? pDB->GetRakerPile(pRaker->GetIdxBaseDB()) : nullptr;
  CRakerBlockInputs in;
  if (!pRoot || !pType || !pBlock || !pWall || !pInput)
  {
    // With project data present the reason goes through Calculate, which stores it and sets
    // m_pRoot for the writers. Without it the results are just reset, and the writers fall back to
    // their general line.
    in.strMissing = "레이커 또는 받침블럭의 제원을 찾을 수 없어 검토하지 않았습니다.";
    if (pRoot)
      Calculate(*pRoot, in);
    else
      ResetResults();
    return;
  }
  in.nBlockType = pBlock->m_nBlockType;
  in.dWidth = pBlock->m_dBlockWidth;
  in.dHeight = pBlock->m_dBlockHeight;
  in.dLength = pBlock->m_dBlockLength;
  in.dChamferWidth = pBlock->m_dChamferWidth;
  in.dChamferHeight = pBlock->m_dChamferHeight;
  // The embedded length, like the raker spacing below, is carried for the chapter and enters no
  // formula in Calculate.
  in.dPileLength = pBlock->m_dEmbed;
  in.dPileHeight = pBlock->m_pBeam->m_dH;
  in.dRakerHeight = pType->m_pBeam->m_dH;
  in.dRakerFlange = pType->m_pBeam->m_dB;
  in.dRakerSpacing = pType->m_dSpace;

  CDoubleArray arrStand;
  m_pCalcStd->GetSingleLayerRakerBlock(pType->m_nRakerOpt, arrStand);
  for (INT_PTR i = 0; i < arrStand.GetSize(); ++i)
  {
    // The stand numbers arrive in an array of doubles and are cast back to an index.
    const LONG s = static_cast<LONG>(arrStand[i]);
    const CKsarDanmyunStand* pStand = pDanmyun->GetDanmyunStand(s);
    const CKsarSppStep* pLevel = pStand ? pSite->GetDataSppStepKey(pStand->GetStepKey()) : nullptr;
    const CKsarRaker* pOther = pLevel ? pLevel->GetDataRaker(pStand->GetKey()) : nullptr;
    // A stand that leads to no raker is skipped before anything is added, which keeps the four
    // input arrays parallel.
    if (!pOther)
      continue;
    in.arrForce.Add(m_pCalcStd->GetRakerAxialForce(s));
    in.arrAngle.Add(GetStandAngle(*pSite, *pStand));
    in.arrCtc.Add(GetStandSpacing(*pSite, *pStand));
    // The level number is the position of the level in the site's list counted from 1: the level
    // at index 2 is shown as 3.
    LONG nLevel = 0;
    while (nLevel < pSite->GetSizeDataSppStep() && pSite->GetDataSppStep(nLevel) != pLevel)
      ++nLevel;
    in.arrLevel.Add(nLevel + 1);
  }
  // The layer at the block: the raker's base width along its inclination below the level.
  const CKsarDanmyunStand* pOwn = pDanmyun->GetDanmyunStand(m_nStand);
  const double dAngle = pOwn ? GetStandAngle(*pSite, *pOwn) : 0.0;
  // The drop below the level is the base width times the tangent of the angle: a width of 5 at 45
  // degrees looks for the layer 5 lower. Without an own stand the angle and the drop are 0.
  const double t = pRaker->GetRakerBaseWidth() * std::tan(dAngle * kRadiansPerDegree);
  const LONG nLayer = m_pCalcStd->GetSoilNumber(m_strStepKey, t);
  // The friction angle array decides whether the layer exists. The other properties are read
  // through Item and become 0 if their arrays are shorter.
  in.bLayer = nLayer >= 0 && nLayer < pInput->m_arrPhi.GetSize() ? TRUE : FALSE;
  if (in.bLayer)
  {
    in.dPhi = pInput->m_arrPhi[nLayer];
    in.dGammaT = Item(pInput->m_arrGammaT, nLayer);
    in.dCohesion = Item(pInput->m_arrCohesion, nLayer);
    in.dQu = Item(pInput->m_arrBearing, nLayer);
  }
  Calculate(*pRoot, in);
}

void CKsarCalcRakerBlock::Calculate(const CKsarDataStd& root, const CRakerBlockInputs& in)
{
  ResetResults();
  m_pRoot = &root;
  m_in = in;
  const BOOL bSI = root.IsSI();
  m_dGammaC = root.GetValueUnitKg_M3(kRakerBlockConcreteWeight) * (bSI ? 1.0 : kTonfPerKgf); // tonf/m³ in CGS
  m_dGammaT = root.GetValueUnitTon_M3(in.dGammaT);
  m_dCohesion = root.GetValueUnitTon_M2(in.dCohesion);
  // Qu is a force: its conversion has the factor of a force.
  m_dQu = root.GetValueUnitTon_M3(in.dQu);
  // The components are summed before the test for missing data, so they are there for the writers
  // in either case. A force of 20 at 30 degrees adds 17.32 to Ph and 10 to Pv. The spacing is
  // recorded but does not scale the force.
  for (INT_PTR i = 0; i < in.arrForce.GetSize(); ++i)
  {
    const double R = in.arrForce[i], t = Item(in.arrAngle, static_cast<LONG>(i)) * kRadiansPerDegree;
    m_arrForce.Add(R);
    m_arrAngle.Add(Item(in.arrAngle, static_cast<LONG>(i)));
    m_arrCtc.Add(Item(in.arrCtc, static_cast<LONG>(i)));
    m_arrPh.Add(R * std::cos(t));
    m_arrPv.Add(R * std::sin(t));
    m_dPh += R * std::cos(t);
    m_dPv += R * std::sin(t);
  }
  if (!in.strMissing.IsEmpty())
  {
    m_strReason = in.strMissing;
    return;
  }
  const double B = in.dWidth, H = in.dHeight, L = in.dLength;
  const bool bChamfer = in.nBlockType == kChamferedBlock;
  // The chamfer removes a triangle: 2 × 1.5 m with a 0.6 × 0.5 m chamfer leaves 3 - 0.15 = 2.85
  // m².
  const double A = B * H - (bChamfer ? in.dChamferWidth * in.dChamferHeight * 0.5 : 0.0);
  m_dWeight = A * L * m_dGammaC;

  const double phi = in.dPhi * kRadiansPerDegree, c = m_dCohesion, g = m_dGammaT;
  // With a friction angle of 30 degrees Kp is tan²60° = 3 and Ka below is tan²30° = 1/3.
  m_dKp = std::pow(std::tan(std::numbers::pi / 4 + phi / 2), 2);
  m_dPp = (2 * c * std::sqrt(m_dKp) + 0.5 * m_dKp * g * H) * L * H;
  m_dKa = std::pow(std::tan(std::numbers::pi / 4 - phi / 2), 2);
  // The guard avoids dividing by zero. With c = 0.3, a unit weight of 1.8 and Ka = 1/3 the crack
  // is 0.6 / (1.8 × 0.577) = 0.577 m deep.
  m_dZc = g > 0 && m_dKa > 0 ? 2 * c / (g * std::sqrt(m_dKa)) : 0.0;
  // The active pressure acts over the block's length like the passive one; a tension crack that
  // reaches the block's base leaves no active thrust on it.
  m_dPa = m_dZc < H ? 0.5 * (H - m_dZc) * (m_dKa * g * H - 2 * c * std::sqrt(m_dKa)) * L : 0.0;
  m_dPmax = m_dPv + m_dWeight;
  m_dPf = kFriction * m_dPmax;
  if (bChamfer)
  {
    // For a chamfered block the arms are B - b1/2 and H - h1/2: a width of 2 m with a chamfer of
    // 0.6 m gives 1.7 m.
    m_dArmV = (kMmPerM * B - 500 * in.dChamferWidth) / kMmPerM;
    m_dArmH = (kMmPerM * H - 500 * in.dChamferHeight) / kMmPerM;
  }
  else
  {
    // The section sizes are in mm and the block in m, so the sum is made in mm: a pile and a raker
    // both 300 mm high on a block 2 m wide give (150 + 1000 + 300) / 1000 = 1.45 m.
    m_dArmV = (0.5 * in.dPileHeight + 500 * B + in.dRakerHeight) / kMmPerM;
    m_dArmH = (kMmPerM * H + 0.5 * in.dRakerFlange) / kMmPerM;
  }
  // The weight acts at B/2 for both block types, and the earth pressures act at a third of the
  // height.
  m_dMr = m_dPv * m_dArmV + m_dWeight * B / 2 + m_dPp * H / 3;
  m_dMo = m_dPh * m_dArmH + m_dPa * H / 3;
  const double dBearing = root.m_dSafetyRakerBearing;
  m_dQua = dBearing > 0 ? m_dQu / dBearing : 0.0;

  // These tests follow the intermediate results on purpose of order: weight, pressures and moments
  // stay available to the chapter even when no factor can be formed. The first test that matches
  // supplies the reason.
  if (!in.bLayer)
    m_strReason = "받침블럭 위치의 지층이 없어 검토하지 않았습니다.";
  else if (m_arrForce.GetSize() == 0 || m_dPh <= 0)
    m_strReason = "받침블럭에 작용하는 레이커가 없어 검토하지 않았습니다.";
  else if (m_dMo <= 0 || dBearing <= 0 || B <= 0 || H <= 0 || L <= 0)
    m_strReason = "받침블럭의 치수, 전도모멘트 또는 지지력 안전율이 0이어서 검토하지 않았습니다.";
  if (!m_strReason.IsEmpty())
    return;
  // Ph and Mo are known to be positive here, since the tests above return otherwise. The active
  // pressure reduces the resistance instead of being added to the driving force.
  m_dFsSliding = (m_dPf + m_dPp - m_dPa) / m_dPh;
  m_dFsOverturning = m_dMr / m_dMo;
  m_bChecked = TRUE;
  // The block stays checked, because a missing Qu affects bearing alone.
  if (!(m_dQu > 0))
    m_strBearingReason = "받침블럭 위치 지층의 극한지지력(Qu)이 없어 지지력을 검토하지 않았습니다.";
}
