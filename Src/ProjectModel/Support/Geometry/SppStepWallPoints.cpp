// Support level: the points along a wall where the level's struts reach it, framed by the wall's
// start and end points, for the dimension chains of the plan drawings.
#include "Support/KsarSppStep.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/Geometry/WallPointFrame.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"

#include <utility>
#include <vector>

using namespace ksar::support;

// Callers get the wall's plan ends with both heights replaced by dElevation, so distances between
// a and b are plan distances.
const CKsarRetainingWall* ksar::support::GetWallFrame(const CKsarObj* pSite, const CString& strWall, double dElevation,
                                                      CVector& a, CVector& b)
{
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWall) : nullptr;
  if (!pWall)
    return nullptr;
  a = pWall->GetIPUpper(1);
  b = pWall->GetIPUpper(0);
  a.z = dElevation;
  b.z = dElevation;
  return pWall;
}

void CKsarSppStep::GetVPosStrutSoil(const CString& strWall, CVectorArray* pArr, int bMM) const
{
  CVector a;
  CVector b;
  const CKsarRetainingWall* pWall = pArr ? GetWallFrame(GetTempObj(), strWall, GetElevation(), a, b) : nullptr;
  if (!pWall)
    return;
  const CDPoint excave = pWall->GetExcavateDir();
  std::vector<WallHit> hits;
  for (CKsarStrut& strut : SmartItems<CKsarStrut>(m_mapStrut))
  {
    CVector p;
    CVector q;
    if (!GetBeamEnds(&strut, p, q))
      continue;
    const CDPoint u = (Plan(q) - Plan(p)).GetUnitVector();
    CDPoint x;
    if (!GetXyMatchSegAndLine(Plan(a), Plan(b), Plan(p) - u * 3.0, u, &x))
      continue;
    // The strut end nearer to the crossing is taken as the one at this wall, whichever way the
    // strut was drawn.
    const CVector m = (Plan(p) - x).GetLength() < (Plan(q) - x).GetLength() ? p : q;
    CDPoint y;
    // That end is then projected onto the wall along the excavation direction, not along the
    // strut. For a skew strut the point therefore lies square to the wall from the strut end, not
    // where the strut's axis crosses.
    if (!GetXyMatchSegAndLine(Plan(a), Plan(b), Plan(m), excave, &y))
      continue;
    const CVector v(y.x, y.y, p.z);
    AddUniqueWallHit(hits, (y - Plan(a)).GetLength(), v);
  }
  // Struts that all miss this wall add nothing to the array, while a level without struts still
  // gets the wall's start and end.
  if (hits.empty() && GetSizeDataStrut() > 0)
    return;
  AppendWallFrame(pArr, a, b, std::move(hits), bMM);
}
