// CKsarDanmyun: the dimension chains along the cut and down a wall, and the digging stages of a
// wall (its supports from the top down with their depths below the ground).
#include "Section/KsarDanmyun.h"

#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Sections/DBMatBeam.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/StandMember.h"
#include "Section/StrutBuckling.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include <cmath>
#include <vector>

namespace
{
// The level is ignored and the result has no sign. A point 3 m and 4 m away from the origin in
// plan gives 5000 whatever its z.
double PlanDistMM(const CVector& p, const CVector& origin)
{
  return std::hypot(p.x - origin.x, p.y - origin.y) * kMmPerM;
}
} // namespace

// Positions along the cut for one dimension chain, in mm. The chain number picks the source: 0
// takes the HStiffner stands, 1 the deck middle piles, 2 the MidPile stands and 3 the VStiffner
// stands. The wall tops of the first and last side are added in every case, so any other number
// gives just these two. Without sides the array stays empty. GetLengthFixedStrut builds its strut
// spans from chains 1 to 3.
void CKsarDanmyun::GetDimTopArray(CDoubleArray& arrOut, LONG nChain) const
{
  arrOut.RemoveAll();
  const INT_PTR nSide = GetAnalysisSoilInfoSize();
  if (nSide == 0)
    return;
  arrOut.Add(GetAnalysisSoilInfo(0)->m_ptWallTop.x);
  const auto kindOf = [](const CKsarDanmyunStand* p) { return static_cast<EDanmyunStandType>(p->GetType()); };
  // The chain number sits in the loop condition, so chain 1 skips the stands altogether, just as
  // the other chains skip the deck records below.
  for (INT_PTR i = 0; nChain != 1 && i < GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* p = GetDanmyunStand(static_cast<LONG>(i));
    if (nChain == 0 && kindOf(p) == EDanmyunStandType::HStiffner)
      arrOut.Add(p->GetPos().x);
    else if (nChain == 2 && kindOf(p) == EDanmyunStandType::MidPile)
      arrOut.Add(PlanDistMM(p->GetVPosStt(), m_vOrigin));
    else if (nChain == 3 && kindOf(p) == EDanmyunStandType::VStiffner)
      arrOut.Add(p->GetPos().x);
  }
  for (INT_PTR r = 0; nChain == 1 && r < GetRegularLinningSize(); ++r)
  {
    const CKsarDanmyunRegularLinning* pRec = GetRegularLinning(static_cast<LONG>(r));
    for (INT_PTR k = 0; k < pRec->m_arrMidPilePos.GetSize(); ++k)
      arrOut.Add(PlanDistMM(pRec->m_arrMidPilePos[k], m_vOrigin));
  }
  arrOut.Add(GetAnalysisSoilInfo(static_cast<LONG>(nSide - 1))->m_ptWallTop.x);
  // Values within 0.1 of an earlier one go; the rest sorted ascending.
  const CDoubleArray collected(arrOut);
  // The merge reads from a copy because arrOut is also its output. With a single side the first
  // and last wall top are the same value, and the merge leaves it once.
  const CDoubleArray* lists[] = {&collected};
  MergeRestraints(arrOut, lists, 1, 0.1);
}

// Levels in mm along one wall, ascending, for a vertical dimension chain. A nonzero bLevelsOnly
// leaves out the wall bottom and the stands, so just the embedment level and the ground level
// remain.
void CKsarDanmyun::GetDimSoilStand(const CString& strWallKey, CDoubleArray& arrOut, double& dPile, int bLevelsOnly) const
{
  arrOut.RemoveAll();
  const CKsarAnalysisSoilInfo* pInfo = GetAnalysisSoilInfo(strWallKey);
  // An unknown wall gives an empty array and leaves dPile as the caller passed it, so the caller
  // has to initialise it.
  if (!pInfo)
    return;
  const double dBottom = pInfo->m_ptWallBottom.y;
  if (!bLevelsOnly)
    arrOut.Add(dBottom);
  const CKsarRetainingWall* pWall = m_pTempObj ? m_pTempObj->GetRetainingWall(pInfo->GetGUID()) : nullptr;
  const CKsarSidePile* pPile = pWall ? pWall->GetSidePile(pInfo->GetSidePileKey()) : nullptr;
  dPile = 0.0;
  if (pPile)
  {
    dPile = pPile->GetEmbedment();
    // The embedment is measured upwards from the wall bottom: a bottom at -12000 with 3000 of
    // embedment adds -9000.
    arrOut.Add(dBottom + dPile);
  }
  for (INT_PTR i = 0; !bLevelsOnly && i < GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* p = GetDanmyunStand(static_cast<LONG>(i));
    const LONG nKind = p->GetType();
    if (nKind < 0 || nKind > static_cast<LONG>(EDanmyunStandType::RockBolt))
      continue;
    SStandMemberEnds ends;
    if (!GetStandMemberEnds(GetStandLevel(m_pTempObj, p->GetStepKey()), nKind, p->GetKey(), ends))
      continue;
    // This test and the range test above rely on the order of the enumerators: kinds up to
    // TieCable can meet a wall at either end, later ones up to RockBolt are matched by their first
    // wall alone.
    const BOOL bTwoWalls = nKind <= static_cast<LONG>(EDanmyunStandType::TieCable);
    if (bTwoWalls)
    {
      // The stand's wall keys only filter here. Which end gives the level is decided by the walls
      // found for the member itself, whose points are in metres.
      if (p->GetRtWall1() != strWallKey && p->GetRtWall2() != strWallKey)
        continue;
      // A member with no end on this wall gives no level here.
      if (ends.strWall1 == strWallKey)
        arrOut.Add(ends.vStt.z * kMmPerM);
      else if (ends.strWall2 == strWallKey)
        arrOut.Add(ends.vEnd.z * kMmPerM);
    }
    else if (p->GetRtWall1() == strWallKey)
      arrOut.Add(ends.vStt.z * kMmPerM);
  }
  // Added in both modes, so a wall that is found yields at least one level.
  arrOut.Add(pInfo->m_dGroundLevel);
  SortAscending(arrOut);
}

// Fills two parallel arrays, one entry per stage. In each stage point x is the stand's index, or
// -1 for the deck, and y is a depth in mm. The deck comes first and is measured from the wall top,
// while the stands follow from the highest down, measured from the ground level. It isn't const
// because it may place stands that have no position yet.
void CKsarDanmyun::GetDiggingDataAtRtWall(const CString& strWallKey, CDPointArray& arrStage, double /*dLevel*/,
                                          CStringArray& arrKey)
{
  arrStage.RemoveAll();
  arrKey.RemoveAll();
  const CKsarAnalysisSoilInfo* pInfo = GetAnalysisSoilInfo(strWallKey);
  if (!pInfo)
    return;
  const double dTop = pInfo->m_ptWallTop.y;
  const double dGround = pInfo->m_dGroundLevel;

  const CKsarDanmyunRegularLinning* pRec = GetRegularLinning(0);
  const CKsarLinning* pDeck = (pRec && m_pTempObj) ? m_pTempObj->GetLining(pRec->m_strLinningKey) : nullptr;
  if (pDeck && pRec->m_arrMainGirderStt.GetSize() > 0)
  {
    double dH = 0.0;
    if (pRec->m_arrMainGirderKey.GetSize() > 0)
    {
      const CKsarMainGirder* pGirder = pDeck->GetMainGirder(pRec->m_arrMainGirderKey[0]);
      const CDBMatBeam* pBeam = pGirder ? pGirder->GetBeam() : nullptr;
      dH = pBeam ? pBeam->m_dH : 0.0;
    }
    // The girder point lies at mid-depth, so half the section height is added to reach its top.
    // With a wall top at 10000, a point at 9.5 m and a 400 mm girder, the depth is 10000 - (9500 +
    // 200) = 300. A girder level with the wall top or above it makes no stage.
    const double dDepth = dTop - (pRec->m_arrMainGirderStt[0].z * kMmPerM + dH * 0.5);
    if (dDepth > 0.0)
    {
      arrStage.Add(CDPoint(-1.0, dDepth));
      arrKey.Add(pRec->m_strLinningKey);
    }
  }

  struct SCandidate
  {
    LONG nIndex;
    double dLevel;
    CString strKey;
  };
  std::vector<SCandidate> candidates;
  for (INT_PTR i = 0; i < GetDanmyunStandSize(); ++i)
  {
    const LONG n = static_cast<LONG>(i);
    CKsarDanmyunStand* p = GetDanmyunStand(n);
    if (p->GetRtWall1() != strWallKey && p->GetRtWall2() != strWallKey)
      continue;
    const CKsarSppStep* pStep = GetStandLevel(m_pTempObj, p->GetStepKey());
    // A start level of exactly 0 is taken as not yet placed. A stand that really lies at 0 is
    // merely worked out again.
    if (p->GetVPosStt().z == 0.0)
      SetStandVPos(n);
    // For a stand between two walls the level is read at the end that belongs to the wall asked
    // for.
    const BOOL bFar = p->IsBothSide() && p->GetRtWall1() != strWallKey;
    double dLevel = bFar ? p->GetVPosEnd().z : p->GetVPosStt().z;
    // If the member gave no level, the elevation of its support step stands in for it.
    if (dLevel == 0.0 && pStep)
      dLevel = pStep->GetElevation();
    candidates.push_back({n, dLevel * kMmPerM, p->GetKey()});
  }
  while (!candidates.empty())
  {
    std::size_t best = 0;
    // The strict comparison keeps stands of equal level in their stored order: levels -2000, -5000
    // and -2000 come out as stands 0, 2, 1.
    for (std::size_t k = 1; k < candidates.size(); ++k)
      if (candidates[k].dLevel > candidates[best].dLevel)
        best = k;
    arrStage.Add(CDPoint(candidates[best].nIndex, dGround - candidates[best].dLevel));
    arrKey.Add(candidates[best].strKey);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(best));
  }
}

LONG CKsarDanmyun::GetStandSizeAtRtWall(const CString& strWallKey, double dLevel, LONG nKind)
{
  CDPointArray arrStage;
  CStringArray arrKey;
  GetDiggingDataAtRtWall(strWallKey, arrStage, dLevel, arrKey);
  if (arrStage.GetSize() == 0)
    return 0;
  // The deck stage can only be the first entry, so looking at index 0 is enough. It counts as one
  // more support of kind 0.
  LONG n = (nKind == 0 && arrStage[0].x == -1.0) ? 1 : 0;
  for (INT_PTR i = 0; i < arrStage.GetSize(); ++i)
  {
    // The -1 of the deck is no stand index and must not reach GetDanmyunStand.
    if (arrStage[i].x == -1.0)
      continue;
    const CKsarDanmyunStand* p = GetDanmyunStand(static_cast<LONG>(arrStage[i].x));
    if (p && p->GetType() == nKind)
      ++n;
  }
  return n;
}
