// The driver's readings of the analysis results: support forces by the model's support ordinal,
// governing wall results over the stages, the governing wall bits and the rakers of one block.
#include "Driver/KsarCalcStd.h"

#include "Fem/SupportOrdinal.h"

#include "Units/LengthUnits.h"

#include "Catalogue/KsarDBDefault.h"
#include "Model/TDM_Manager.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Turns the analysis results of the driver's current side into the figures the checks need.
// Support forces go from a stand index through the model's ordinal to the result getter of that
// support type, and wall results are searched stage by stage for the governing value. The choice
// of governing wall bits builds on GetSoilWallMax, and the raker list reads the same digging data
// as the support forces. The methods depend on the side already being set and give zero or an
// empty list when results are not there.
constexpr double kExcavSIFactor = 10.0; // EXCAV results in tonf, an SI project in kN
constexpr LONG kEarthPressureColumn = 2;
constexpr LONG kMomentColumn = 6;
// First and last result column that may be asked for by depth, both included. Column 1 holds the
// depth itself.
constexpr LONG kFirstValueColumn = 2;
constexpr LONG kLastValueColumn = 8;

// The analysed wall's supports of the side (stand index or -1 for the deck, depth mm).
CDPointArray DiggingData(CKsarDanmyun& danmyun, const CKsarAnalysisSoilInfo& side,
                         const CKsarSoilElasticAnalySis* pInput)
{
  // Without an input record the embedded length counts as 0. The keys are demanded by the call but
  // not used here.
  CDPointArray arrDigging;
  CStringArray arrKey;
  danmyun.GetDiggingDataAtRtWall(side.GetGUID(), arrDigging, pInput ? pInput->m_dEmbedLength : 0.0, arrKey);
  return arrDigging;
}
} // namespace

// Converts only when both conditions hold, an EXCAV result and an SI project: 12.5 tonf becomes
// 125 kN. In any other case the value passes unchanged, so it must be applied once, on the way
// out.
double CKsarCalcStd::ScaleExcavSI(const CTDM_Manager& result, double dValue) const
{
  return result.m_nSolver == CTDM_Manager::kSolverExcav && m_pDataStd && m_pDataStd->IsSI()
             ? dValue * kExcavSIFactor
             : dValue;
}

// Largest force of one support over the results, in project units. Returns 0 for no section, no
// side, no result, an unknown support or an unknown type, so a caller cannot tell a missing force
// from a zero one.
double CKsarCalcStd::GetSupportForce(LONG nStand, LONG nStandType) const
{
  const CAnalysisTarget& side = m_side;
  if (m_nSection < 0 || !side.pSide)
    return 0;
  const CTDM_Manager* pResult = GetResultManager();
  if (!pResult)
    return 0;
  const CDPointArray arrDigging = DiggingData(*side.pDanmyun, *side.pSide, side.pInput);
  // The results number supports in the model's own order, not by stand index. The ordinal is
  // therefore worked out from the digging list of this same wall, and a negative one means the
  // stand is not in the model.
  const LONG n = GetModelSupportOrdinal(*side.pDanmyun, arrDigging, nStand, nStandType);
  if (n < 0)
    return 0;
  double dForce = 0;
  switch (static_cast<EDanmyunStandType>(nStandType))
  {
  case EDanmyunStandType::Strut:
    dForce = pResult->GetValueStrutForceMax(n);
    break;
  case EDanmyunStandType::TieCable:
    dForce = pResult->GetValueTieForceMax(n);
    break;
  case EDanmyunStandType::EarthAnchor:
    dForce = pResult->GetValueAnchorForceMax(n);
    break;
  case EDanmyunStandType::Raker:
    dForce = pResult->GetValueRakerForceMax(n);
    break;
  case EDanmyunStandType::SoilNail:
    dForce = pResult->GetValueSoilNailForceMax(n);
    break;
  case EDanmyunStandType::RockBolt:
    dForce = pResult->GetValueRockForceMax(n);
    break;
  default:
    return 0;
  }
  return ScaleExcavSI(*pResult, dForce);
}

// clang-format off
double CKsarCalcStd::GetStrutAxialForce(LONG nStand) const    { return GetSupportForce(nStand, static_cast<LONG>(EDanmyunStandType::Strut)); }
double CKsarCalcStd::GetTieCableAxialForce(LONG nStand) const { return GetSupportForce(nStand, static_cast<LONG>(EDanmyunStandType::TieCable)); }
double CKsarCalcStd::GetAnchorAxialForce(LONG nStand) const   { return GetSupportForce(nStand, static_cast<LONG>(EDanmyunStandType::EarthAnchor)); }
double CKsarCalcStd::GetRakerAxialForce(LONG nStand) const    { return GetSupportForce(nStand, static_cast<LONG>(EDanmyunStandType::Raker)); }
double CKsarCalcStd::GetSoilNailAxialForce(LONG nStand) const { return GetSupportForce(nStand, static_cast<LONG>(EDanmyunStandType::SoilNail)); }
double CKsarCalcStd::GetRockAxialForce(LONG nStand) const     { return GetSupportForce(nStand, static_cast<LONG>(EDanmyunStandType::RockBolt)); }
// clang-format on

double CKsarCalcStd::GetSoilWallMax(LONG nColumn, int bLimited, double dFrom, double dTo) const
{
  // Goes through all stages and keeps the value of largest size with its sign: -12 and 9 give -12.
  // On equal size the later stage wins, so -8 followed by 8 gives 8. The unit conversion is
  // applied once, to the value kept.
  const CTDM_Manager* pResult = GetResultManager();
  if (!pResult)
    return 0;
  // Earth pressure acts above the excavation only; displacement, shear and moment are read down
  // the embedded part too, where a cantilever's largest moment lies.
  const bool bInRange = bLimited && nColumn != kEarthPressureColumn;
  // A lower limit of 0 means no limit in the range search, so the whole depth below dFrom is read.
  // The other search receives dTo as it is.
  const double dBottom = dTo == 0 ? std::numeric_limits<double>::infinity() : dTo;
  double dKept = 0;
  for (INT_PTR i = 0; i < pResult->m_arrResultStep.GetSize(); ++i)
  {
    const LONG nStep = static_cast<LONG>(i);
    const double dValue = bInRange ? pResult->GetValueResultMaxInRange(nStep, nColumn, 1, dFrom, dBottom)
                                   : pResult->GetValueResultMax(nStep, nColumn, 1, bLimited, dFrom, dTo);
    if (std::fabs(dValue) >= std::fabs(dKept))
      dKept = dValue;
  }
  return ScaleExcavSI(*pResult, dKept);
}

// Within a stage it takes the value of largest size, with its sign, from the rows down to dDepth;
// across the stages it takes the algebraically largest of these. Stage values of -9 and 4 give 4.
double CKsarCalcStd::GetSoilWallMaxAtDig(LONG nColumn, double dDepth) const
{
  const CTDM_Manager* pResult = GetResultManager();
  if (!pResult || nColumn < kFirstValueColumn || nColumn > kLastValueColumn)
    return 0;
  double dStepValue = 0; // a stage without rows above the depth keeps the previous stage's value
  double dResult = 0;
  for (INT_PTR i = 0; i < pResult->m_arrResultStep.GetSize(); ++i)
  {
    const CTDM_ResultStep* pStep = pResult->m_arrResultStep[i];
    const CDMatrix* pTable = pStep ? &pStep->m_matResult : nullptr;
    // A missing stage, an empty table, too few columns or a first row already below the depth all
    // leave dStepValue as it was.
    if (pTable && nColumn < pTable->m_nCols && pTable->m_nRows > 0 && (*pTable)(0, 1) <= dDepth)
    {
      dStepValue = (*pTable)(0, nColumn);
      // Stops at the first row below the depth, so the rows must be sorted by increasing depth.
      for (int r = 1; r < pTable->m_nRows && (*pTable)(r, 1) <= dDepth; ++r)
        if (std::fabs((*pTable)(r, nColumn)) >= std::fabs(dStepValue))
          dStepValue = (*pTable)(r, nColumn);
    }
    // The first stage sets the result directly; compared with the initial 0, a wall with only
    // negative values would return 0.
    dResult = i == 0 ? dStepValue : std::fmax(dResult, dStepValue);
  }
  return dResult;
}

// Picks one bit per wall kind, the one with the governing moment over its own height. The keys
// come out in the order in which the kinds first appear in the sorted bits. Without a side, a wall
// or bits the list stays empty.
void CKsarCalcStd::GetSortBitKeyArrayByOutput(CStringArray& arrKey) const
{
  arrKey.RemoveAll();
  const CAnalysisTarget& side = m_side;
  if (!side.pSide)
    return;
  const CKsarRetainingWall* pWall = side.pWall;
  if (!pWall)
    return;
  CStringArray arrSorted;
  pWall->GetSortedBitKeyArray(arrSorted);
  if (arrSorted.GetSize() == 0)
    return;
  // Depths are taken below the top of the top bit at the section's station along the wall.
  const double dStation = side.pSide->m_dDistOnWall * kMPerMm;
  CVector vTop, vBottom;
  const CKsarRetainingWallBit* pTopBit = pWall->GetBit(arrSorted[0]);
  if (pTopBit)
    pTopBit->GetDistVector(dStation, vTop, vBottom);
  const double dReference = vTop.z;

  struct Bit
  {
    CString strKey;
    LONG nType;
  };
  std::vector<Bit> remaining;
  for (INT_PTR i = 0; i < arrSorted.GetSize(); ++i)
  {
    // A bit without a catalogue record has no wall type to be checked by.
    const CKsarDBRetainingWall* pRecord = pWall->GetDBDataBit(arrSorted[i]);
    if (pRecord)
      remaining.push_back({arrSorted[i], pRecord->m_nWallKind});
  }
  // Each pass settles the kind of the first remaining bit and moves the others to rest. That first
  // bit always matches its own kind, so the list shrinks and the loop ends. Kinds 1, 2, 1 take two
  // passes and give two keys.
  while (!remaining.empty())
  {
    const LONG nType = remaining.front().nType;
    CString strBest;
    double dBest = -1; // below every moment, so a bit that does not cross the station loses
    std::vector<Bit> rest;
    for (const Bit& bit : remaining)
    {
      if (bit.nType != nType)
      {
        rest.push_back(bit);
        continue;
      }
      double dMoment = -1;
      const CKsarRetainingWallBit* pBit = pWall->GetBit(bit.strKey);
      CVector vBitTop, vBitBottom;
      // Turns elevations into depths below the reference: with the reference at 10, a bit from 6
      // down to 2 covers depths 4 to 8.
      if (pBit && pBit->GetDistVector(dStation, vBitTop, vBitBottom))
        dMoment = GetSoilWallMax(kMomentColumn, 1, dReference - vBitTop.z, dReference - vBitBottom.z);
      // The empty test makes the first bit of the kind a candidate whatever its moment. On a tie
      // the later bit in the sorted order wins.
      if (strBest.IsEmpty() || dMoment >= dBest)
      {
        strBest = bit.strKey;
        dBest = dMoment;
      }
    }
    arrKey.Add(strBest);
    remaining.swap(rest);
  }
}

// Collects the stands of this wall whose raker type carries the given block setting. The list is
// cleared only once a side and results exist; before that the caller's content stays as it was.
void CKsarCalcStd::GetSingleLayerRakerBlock(LONG nBlockSetting, CDoubleArray& arrStand) const
{
  const CAnalysisTarget& side = m_side;
  if (!side.pSide || !GetResultManager())
    return;
  arrStand.RemoveAll();
  const CKsarDBDefault* pCatalogue = GetDBDefault();
  if (!pCatalogue)
    return;
  const CDPointArray arrDigging = DiggingData(*side.pDanmyun, *side.pSide, side.pInput);
  for (INT_PTR i = 0; i < arrDigging.GetSize(); ++i)
  {
    // The x of a digging point is the stand index stored as a double. The deck's entry is -1, and
    // an entry without a raker stand is skipped.
    const CKsarDanmyunStand* pStand = side.pDanmyun->GetDanmyunStand(static_cast<LONG>(arrDigging[i].x));
    if (!pStand || pStand->GetType() != static_cast<LONG>(EDanmyunStandType::Raker))
      continue;
    const CKsarSppStep* pLevel = side.pSite->GetDataSppStepKey(pStand->GetStepKey());
    const CKsarRaker* pRaker = pLevel ? pLevel->GetDataRaker(pStand->GetKey()) : nullptr;
    const CKsarDBRaker* pType = pRaker ? pCatalogue->GetRaker(pRaker->GetIdxDB()) : nullptr;
    // The block setting belongs to the catalogue type, so a raker without a catalogue record is
    // left out.
    if (pType && pType->m_nRakerOpt == nBlockSetting)
      arrStand.Add(arrDigging[i].x);
  }
}
