// Support level: the points along a wall where the level's tie cables, rakers, earth anchors, rock
// bolts and soil nails reach it, framed by the wall's start and end points.
#include "Support/KsarSppStep.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/Geometry/WallPointFrame.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"

#include <utility>
#include <vector>

using namespace ksar::support;

namespace
{

// TRUE when the level holds the wale and the wale runs along the wall.
BOOL IsOnWaleOfWall(const CKsarSppStep& step, const CString& strWale, const CString& strWall)
{
  // A wale key this level does not hold gives FALSE, so the callers below skip such a member just
  // as they skip one on another wall.
  const CKsarWale* pWale = step.GetWale(strWale);
  return pWale && pWale->GetKeyRWall() == strWall;
}

} // namespace

// Cuts the plan line of each cable that uses the wall with the wall segment a-b. The cable goes in
// as a point and a direction, so its own length does not limit the match. With a wall from (0, 0)
// to (10, 0) and a cable from (4, 1, -2) to (4, 9, -2), the hit lies at distance 4 with the point
// (4, 0, -2): plan position from the crossing, height from the cable's start.
void CKsarSppStep::GetVPosTieCableSoil(const CString& strWall, CVectorArray* pArr, int bMM) const
{
  CVector a;
  CVector b;
  // The frame call fills a and b, which all the later steps measure from, so it has to succeed
  // before any cable is looked at. Each early return leaves the caller's array as it was.
  if (!pArr || !GetWallFrame(GetTempObj(), strWall, GetElevation(), a, b) || GetSizeDataTieCable(strWall) == 0)
    return;
  std::vector<WallHit> hits;
  for (CKsarTieCable& cable : SmartItems<CKsarTieCable>(m_mapTieCable))
  {
    CVector s;
    CVector e;
    if (!cable.IsUseRWall(strWall) || !GetVPosTieCable(cable.GetKey(), s, e))
      continue;
    CDPoint x;
    if (!GetXyMatchSegAndLine(Plan(a), Plan(b), Plan(s), Plan(e) - Plan(s), &x))
      continue;
    AddUniqueWallHit(hits, (x - Plan(a)).GetLength(), CVector(x.x, x.y, s.z));
  }
  // Without a hit nothing is appended, not even the wall's own start and end, so a caller can't
  // count on the frame points being there.
  if (!hits.empty())
    AppendWallFrame(pArr, a, b, std::move(hits), bMM);
}

void CKsarSppStep::GetVPosRaker(CVectorArray* pArr, const CString& strWall, int bMM) const
{
  CVector a;
  CVector b;
  if (!pArr || !GetWallFrame(GetTempObj(), strWall, GetElevation(), a, b) || GetSizeDataRaker() == 0)
    return;
  // Rakers stand at their placement distance; two at one distance are both kept.
  std::vector<WallHit> hits;
  for (CKsarRaker& raker : SmartItems<CKsarRaker>(m_mapRaker))
  {
    CVector p;
    CVector q;
    // The beam ends act partly as a filter here: a raker with a missing end is dropped. The order
    // along the wall comes from the stored distance and not from a crossing, so p is passed on as
    // it is, even when it lies off the line a-b.
    if (IsOnWaleOfWall(*this, raker.GetKeyDataWale(), strWall) && GetBeamEnds(&raker, p, q))
      hits.push_back({raker.GetDistance(), p});
  }
  if (!hits.empty())
    AppendWallFrame(pArr, a, b, std::move(hits), bMM);
}

void CKsarSppStep::GetVPosEarthAnchor(CVectorArray* pArr, const CString& strWall, int bMM) const
{
  CVector a;
  CVector b;
  if (!pArr || !GetWallFrame(GetTempObj(), strWall, GetElevation(), a, b) || GetSizeDataEarthAnchor() == 0)
    return;
  std::vector<WallHit> hits;
  for (CKsarEarthAnchor& anchor : SmartItems<CKsarEarthAnchor>(m_mapEarthAnchor))
  {
    CVector p;
    CVector q;
    if (!IsOnWaleOfWall(*this, anchor.GetKeyDataWale(), strWall) || !GetBeamEnds(&anchor, p, q))
      continue;
    CDPoint x;
    // Both sides are bounded segments, so an anchor is not lengthened to meet the wall as a tie
    // cable is; one whose plan beam does not reach the wall adds no point.
    if (!GetXyMatchSegAndSeg(Plan(a), Plan(b), Plan(p), Plan(q), &x, 0.001))
      continue;
    AddUniqueWallHit(hits, (x - Plan(a)).GetLength(), CVector(x.x, x.y, p.z));
  }
  if (!hits.empty())
    AppendWallFrame(pArr, a, b, std::move(hits), bMM);
}

void CKsarSppStep::GetVPosRockBolt(CVectorArray* pArr, const CString& strWall, int bMM) const
{
  CVector a;
  CVector b;
  if (!pArr || !GetWallFrame(GetTempObj(), strWall, GetElevation(), a, b) || GetSizeDataRockBolt() == 0)
    return;
  // The bolt's head counts when it lies on the wall; the bolts themselves are left as they are.
  std::vector<WallHit> hits;
  for (CKsarRockBolt& bolt : SmartItems<CKsarRockBolt>(m_mapRockBolt))
  {
    CVector h;
    CVector t;
    if (!IsOnWaleOfWall(*this, bolt.GetKeyDataWale(), strWall) || !GetVPosRockBolt(bolt.GetKey(), strWall, h, t))
      continue;
    CDPoint x;
    // The head is passed as both ends, which turns the segment match into a test of whether that
    // single point lies on the wall. The reported tip would add nothing, since GetVPosRockBolt
    // returns the head for it too.
    if (!GetXyMatchSegAndSeg(Plan(a), Plan(b), Plan(h), Plan(h), &x, 0.001))
      continue;
    AddUniqueWallHit(hits, (x - Plan(a)).GetLength(), CVector(x.x, x.y, h.z));
  }
  if (!hits.empty())
    AppendWallFrame(pArr, a, b, std::move(hits), bMM);
}

void CKsarSppStep::GetVPosSoilNail(CVectorArray* pArr, const CString& strWall, int bMM) const
{
  CVector a;
  CVector b;
  if (!pArr || !GetWallFrame(GetTempObj(), strWall, GetElevation(), a, b) || GetSizeDataSoilNail() == 0)
    return;
  std::vector<WallHit> hits;
  for (CKsarSoilNail& nail : SmartItems<CKsarSoilNail>(m_mapSoilNail))
  {
    CVector p;
    CVector q;
    if (!IsOnWaleOfWall(*this, nail.GetKeyDataWale(), strWall) || !GetBeamEnds(&nail, p, q))
      continue;
    CDPoint x;
    // The line starts at the nail's far end q and points back through p, so a nail that begins a
    // little off the wall still gets a point. The height is that of the start p, not the height at
    // the crossing.
    if (!GetXyMatchSegAndLine(Plan(a), Plan(b), Plan(q), Plan(p) - Plan(q), &x))
      continue;
    AddUniqueWallHit(hits, (x - Plan(a)).GetLength(), CVector(x.x, x.y, p.z));
  }
  if (!hits.empty())
    AppendWallFrame(pArr, a, b, std::move(hits), bMM);
}
