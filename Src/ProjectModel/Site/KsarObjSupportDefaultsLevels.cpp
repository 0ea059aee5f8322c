// The site's support-level operations beside its default supports: the tributary height of a
// rock-bolt level, elevations and keys by index and depth, the default level count and elevations,
// and the middle pile standing at a strut.
#include "Site/KsarObj.h"

#include "Root/KsarEasyBaseTempConst.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarRetainingWall.h"

#include "Lists.h"
#include "Space/LinesAndSegments.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{

// A middle pile counts as standing at a strut within this plan distance (m) of its axis.
constexpr double kMidPileAtStrut = 0.3;

// Orders by index, not by elevation. The sort is stable, so levels that share an index keep their
// map order and the numbering built on it does not vary for the same map.
std::vector<CKsarSppStep*> LevelsByIndex(const CMapStringToPtr& map)
{
  std::vector<CKsarSppStep*> levels = ksar::site::MapMembers<CKsarSppStep>(map);
  std::stable_sort(levels.begin(), levels.end(),
                   [](const CKsarSppStep* a, const CKsarSppStep* b) { return a->GetStep() < b->GetStep(); });
  return levels;
}

} // namespace

// Each level carries half the gap to its neighbours, and the outermost levels carry everything up
// to the wall's top or bottom. With top 0, bottom -10 and levels at -2, -5 and -8 the spans are
// 3.5, 3 and 3.5, which add up to the full 10. Missing data gives 0.
double CKsarObj::GetRockBlotVerSpan(LONG nSide, const CString& strStepKey) const
{
  const CKsarMapSoilAnalysis* pSec = GetDesingSec(nSide);
  const CKsarDanmyun* pDanmyun = pSec ? pSec->GetDanmyun() : nullptr;
  const CKsarAnalysisSoilInfo* pInfo = GetAnalysisSoilInfoByAna(nSide);
  const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  if (!pDanmyun || !pInfo || !GetRetainingWall(pInfo->GetGUID()) || !pStep)
    return 0.0;
  const double dTop = pDanmyun->GetSoilWallPos(pInfo, 1).z;
  const double dBottom = pDanmyun->GetSoilWallPos(pInfo, 0).z;
  const double el = pStep->GetElevation();
  std::vector<double> elevations;
  for (const CKsarSppStep* p : ksar::site::MapMembers<CKsarSppStep>(m_mapSppStep))
  {
    const double e = p->GetElevation();
    // Levels at the same elevation count once; otherwise such a twin would be taken as the
    // neighbour and make that half of the span 0.
    if (std::none_of(elevations.begin(), elevations.end(),
                     [e](double v) { return std::fabs(v - e) <= 1e-10; }))
      elevations.push_back(e);
  }
  // Highest first, so that i - 1 is the level above and i + 1 the level below.
  std::sort(elevations.begin(), elevations.end(), std::greater<double>());
  if (elevations.size() == 1)
    return (dTop - el) + (el - dBottom);
  for (size_t i = 0; i < elevations.size(); ++i)
  {
    // The level's own elevation is found by value, since the sorted list no longer tells which
    // level an entry came from.
    if (std::fabs(elevations[i] - el) > 0.00001)
      continue;
    const double dUpper = i == 0 ? dTop - el : (elevations[i - 1] - el) * 0.5;
    const double dLower = i + 1 == elevations.size() ? el - dBottom : (el - elevations[i + 1]) * 0.5;
    return dUpper + dLower;
  }
  return 0.0;
}

double CKsarObj::GetSppStepElevbyStep(LONG nIndex) const
{
  const CKsarSppStep* pStep = GetDataSppStep(nIndex);
  return pStep ? pStep->GetElevation() : -1.0;
}

void CKsarObj::SetDefaultSppStep(BOOL bFromQuickInput)
{
  if (bFromQuickInput && m_pEasyBaseTempConst)
  {
    // The quick input gives each level its height from the level above in metres, the unit the
    // levels keep it in.
    const CDPointArray& heights = m_pEasyBaseTempConst->m_xyArrSppStep;
    const std::vector<CKsarSppStep*> levels = ksar::site::MapMembers<CKsarSppStep>(m_mapSppStep);
    // Stops at the shorter of the two lists: surplus heights are ignored and surplus levels keep
    // the height they have.
    for (size_t i = 0; i < levels.size() && static_cast<INT_PTR>(i) < heights.GetSize(); ++i)
      levels[i]->SetHeightLayer(heights.GetAt(static_cast<INT_PTR>(i)).x);
  }
  CreateAndRemoveSppStepByDefault();
}

CString CKsarObj::GetKeyDataSppStep(double dDepth) const
{
  // Query and level depths are both rounded to three decimals before they are compared. With the
  // top at 25, a level at 22.4996 counts as 22.5 and so as depth 2.5, which a query of 2.5004 also
  // finds.
  const double d = RoundHalfUp(dDepth, 3);
  const double dTop = GetIPMaxSoilWall(3).z;
  for (const CMapStringToPtr::CPair* p = m_mapSppStep.PGetFirstAssoc(); p; p = m_mapSppStep.PGetNextAssoc(p))
  {
    // The map holds untyped pointers, so each is first taken as the common base; only from there
    // can the dynamic cast tell a level from another entry.
    const auto* pStep = dynamic_cast<const CKsarSppStep*>(static_cast<CKsarSmartData*>(p->value));
    if (pStep && std::fabs(d - RoundHalfUp(dTop - RoundHalfUp(pStep->GetElevation(), 3), 3)) <= 0.001)
      return p->key;
  }
  return CString();
}

// Unlike GetKeyDataSppStep it has no distance limit, so the key is empty only when the map holds
// no level.
CString CKsarObj::GetKeyNearSppStep(double dDepth) const
{
  const double d = RoundHalfUp(dDepth, 3);
  const double dTop = GetIPMaxSoilWall(3).z;
  CString strKey;
  double dBest = 0.0;
  for (const CMapStringToPtr::CPair* p = m_mapSppStep.PGetFirstAssoc(); p; p = m_mapSppStep.PGetNextAssoc(p))
  {
    const auto* pStep = dynamic_cast<const CKsarSppStep*>(static_cast<CKsarSmartData*>(p->value));
    if (!pStep)
      continue;
    const double dDist = std::fabs(d - RoundHalfUp(dTop - RoundHalfUp(pStep->GetElevation(), 3), 3));
    // Of equal distances the later level wins.
    if (strKey.IsEmpty() || dDist <= dBest)
    {
      dBest = dDist;
      strKey = p->key;
    }
  }
  return strKey;
}

void CKsarObj::CreateAndRemoveSppStepByDefault()
{
  // Level indices may have gaps or repeats after deletions: the levels are first numbered 0 .. n - 1
  // in their index order, so that new levels follow the last one and index i is the i-th level.
  std::vector<CKsarSppStep*> levels = LevelsByIndex(m_mapSppStep);
  for (size_t i = 0; i < levels.size(); ++i)
    levels[i]->SetStep(static_cast<LONG>(i));
  CDoubleArray elevations;
  GetArrElevRWalls(elevations);
  const LONG nCount = static_cast<LONG>(levels.size());
  // Positive means levels to add, negative levels to remove. With 3 levels and 5 elevations, two
  // levels are added with indices 3 and 4; the first three keep their own elevations.
  const LONG n = static_cast<LONG>(elevations.GetSize()) - nCount;
  for (LONG k = 0; k < n; ++k)
  {
    CKsarSppStep* pStep = AddDataSppStep(CString());
    pStep->SetStep(nCount + k);
    pStep->SetElevation(elevations.GetAt(nCount + k));
  }
  if (n < 0)
  {
    CStringList keys;
    // With 5 levels and 3 elevations, i runs over 4 and 3, so the last levels go. The keys are
    // gathered first because the pointers in levels must not be used once the removal has run.
    for (LONG i = nCount - 1; i >= nCount + n; --i)
      keys.AddTail(levels[static_cast<size_t>(i)]->GetKey());
    RemoveDataSppStep(keys);
  }
}

void CKsarObj::ModifySppStepByDefault()
{
  CDoubleArray elevations;
  GetArrElevRWalls(elevations);
  // Moves existing levels only: an index without a level is skipped, and levels beyond the default
  // count keep their elevation.
  for (INT_PTR i = 0; i < elevations.GetSize(); ++i)
    if (CKsarSppStep* pStep = GetDataSppStep(static_cast<LONG>(i)))
      pStep->SetElevation(RoundHalfUp(elevations.GetAt(i), 3));
}

CVector CKsarObj::GetVDirMidPile(const CString&) const
{
  return GetVDirSoilWall(GetFirstKeyDataRWall());
}

LONG CKsarObj::GetDBIdxMidPile(const CString& strStepKey, const CString& strStrutKey) const
{
  const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  CVector A;
  CVector B;
  if (!pStep || !pStep->GetVPosStrut(strStrutKey, A, B))
    return -1;
  for (const CMapStringToPtr::CPair* p = m_mapTMidPile.PGetFirstAssoc(); p;
       p = m_mapTMidPile.PGetNextAssoc(p))
  {
    const auto* pPile = dynamic_cast<const CKsarTMidPile*>(static_cast<CKsarSmartData*>(p->value));
    CVector S;
    CVector E;
    if (!pPile || !GetVPosMiddlePile(p->key, S, E))
      continue;
    // Both strut ends are brought to the pile's height, so the distance is measured in plan: a
    // pile 0.2 m beside the axis counts even if the strut lies metres lower. Beyond the strut's
    // ends the distance is taken to the nearer end. The first pile in map order within the limit
    // is the answer.
    const CVector a(A.x, A.y, S.z);
    const CVector b(B.x, B.y, S.z);
    if (GetXyzDistPointToSeg(S, a, b) <= kMidPileAtStrut)
      return pPile->GetIdxDB();
  }
  return -1;
}
