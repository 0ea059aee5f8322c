// The frame shared by the point lists along a wall: the hits members make on the wall, the
// repeat test, and the list wall start, hits by distance, wall end.
#pragma once

#include "Arrays/VectorArray.h"
#include "String.h"
#include "Units/LengthUnits.h"
#include "Values/Vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

class CKsarObj;
class CKsarRetainingWall;

namespace ksar::support
{

// The wall's upper start (a) and end (b) at the given elevation; null (a and b untouched) without
// the site or the wall.
const CKsarRetainingWall* GetWallFrame(const CKsarObj* pSite, const CString& strWall, double dElevation, CVector& a,
                                       CVector& b);

// A point on the wall and its plan distance from the wall start.
struct WallHit
{
  double dDist;
  CVector v;
};

// Adds the hit unless an earlier one lies at the same distance or the same point (1e-10).
inline void AddUniqueWallHit(std::vector<WallHit>& hits, double dDist, const CVector& v)
{
  for (const WallHit& h : hits)
    if (std::fabs(h.dDist - dDist) <= 1e-10 || (h.v - v).GetLength() <= 1e-10)
      return;
  hits.push_back({dDist, v});
}

// Appends a, the hits by increasing distance (equal distances in the order found) and b, all x 1000
// with bMM.
inline void AppendWallFrame(CVectorArray* pArr, const CVector& a, const CVector& b, std::vector<WallHit> hits,
                            int bMM)
{
  std::stable_sort(hits.begin(), hits.end(), [](const WallHit& l, const WallHit& r) { return l.dDist < r.dDist; });
  const double k = bMM ? kMmPerM : 1.0;
  pArr->Add(a * k);
  for (const WallHit& h : hits)
    pArr->Add(h.v * k);
  pArr->Add(b * k);
}

} // namespace ksar::support
