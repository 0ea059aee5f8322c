// Deck against a retaining wall: the deck outline along the wall line, and the top points of the
// wall's excavation face (outline points with no outline edge of the wall above them).
#include "Deck/BearingWallFace.h"

#include "Member/SmartContainers.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Arrays/VectorArray.h"
#include "VxEntityObj.h"
#include "Plane/LineMatch.h"
#include "Space/LinesAndSegments.h"

#include <cmath>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

std::vector<CVectorArray> WallOutlines(const CKsarRetainingWall& wall)
{
  std::vector<CVectorArray> outlines;
  for (const CKsarRetainingWallBit& bit : SmartItems<const CKsarRetainingWallBit>(wall.GetMapBit()))
    outlines.push_back(bit.GetBoundaryExcvWall());
  return outlines;
}

// TRUE when an edge of one of the outlines meets the vertical segment P-top anywhere but at P.
bool IsCoveredFromAbove(const std::vector<CVectorArray>& outlines, const CVector& vP, const CVector& vTop)
{
  for (const CVectorArray& outline : outlines)
  {
    const INT_PTR n = outline.GetSize();
    for (INT_PTR j = 0; j < n; ++j)
    {
      CVector vHit;
      if (GetXyzMatchSegAndSeg(vP, vTop, outline[j], outline[(j + 1) % n], vHit) &&
          !CVxEntityObj::EQUAL_Vec(vHit, vP, 0.0001))
        return true;
    }
  }
  return false;
}

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

} // namespace

bool IsDeckOutlineAlongWall(const CVectorArray& outline, const CKsarRetainingWall& wall)
{
  const double dTol = 0.00125 * wall.GetWidthSidePile(1);
  const CDPoint u1 = Plan(wall.GetIPUpper(1));
  const CDPoint u0 = Plan(wall.GetIPUpper(0));
  const CDPoint e = Plan(wall.GetVDirExcave());
  const INT_PTR n = outline.GetSize();
  bool bMeets = false;
  for (INT_PTR i = 0; i < n && !bMeets; ++i)
  {
    const CDPoint a = Plan(outline.GetAt(i));
    const CDPoint b = Plan(outline.GetAt((i + 1) % n));
    CDPoint x;
    bMeets = GetXyMatchSegAndLine(a, b, u1, e, &x) || GetXyMatchSegAndLine(a, b, u0, e, &x) ||
             GetXyMatchSegAndSeg(a, b, u1, u0, &x, 0.001);
  }
  if (!bMeets)
    return false;
  LONG nNear = 0;
  for (INT_PTR i = 0; i < n; ++i)
  {
    CVector vLocal;
    wall.GetDistDataAxisRetWFrStt(vLocal, outline.GetAt(i));
    if (std::fabs(vLocal.y) < dTol)
      ++nNear;
  }
  return nNear > 1;
}

void GetWallFaceTopPoints(CVectorArray& points, const CKsarRetainingWall& wall)
{
  points.RemoveAll();
  const double dHeight = wall.GetMaxEL(1) - wall.GetMaxEL(0);
  const std::vector<CVectorArray> outlines = WallOutlines(wall);

  std::vector<CVector> kept;
  for (const CVectorArray& outline : outlines)
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
    {
      const CVector vP = outline[i];
      if (!IsCoveredFromAbove(outlines, vP, vP + CVector(0, 0, dHeight)))
        kept.push_back(vP);
    }

  std::vector<CVector> unique;
  for (const CVector& v : kept)
  {
    bool bRepeat = false;
    for (const CVector& u : unique)
      bRepeat = bRepeat || (v - u).GetLength() < 1e-10;
    if (!bRepeat)
      unique.push_back(v);
  }

  // Farthest along the wall first; a stable sort keeps equal distances in their order.
  std::vector<std::pair<double, CVector>> along;
  for (const CVector& v : unique)
  {
    CVector vLocal;
    wall.GetDistDataAxisRetWFrStt(vLocal, v);
    along.emplace_back(vLocal.x, v);
  }
  std::stable_sort(along.begin(), along.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& item : along)
    points.Add(item.second);
}
