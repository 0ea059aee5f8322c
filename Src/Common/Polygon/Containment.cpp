// Plane containment tests. Points in a quadrangle or polygon are decided by an on-edge test and then
// by the crossings of a ray towards +x under the half-open rule: an edge counts only when one end lies
// above the ray's line and the other on or below it, so a ray through a vertex counts that vertex once.
#include "Polygon/Containment.h"

#include "Plane/LineMatch.h"
#include "Plane/XyProducts.h"
#include "Solvers/Tolerance.h"

namespace
{

constexpr double kSegmentTolerance = 0.001;
constexpr double kSamePoint = 1e-5;

// Inside-or-on test of the closed ring of n points given by at(i).
template <class POINT_AT> BOOL IsXyPointInRing(const POINT_AT& at, int n, const CDPoint& p)
{
  int crossings = 0;
  for (int i = 0; i < n; ++i)
  {
    const CDPoint a = at(i);
    const CDPoint b = at((i + 1) % n);
    if (IsXyPointOnSeg(a, b, p))
      return TRUE;
    if ((a.y > p.y) != (b.y > p.y))
    {
      const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x)
        ++crossings;
    }
  }
  return crossings % 2 == 1 ? TRUE : FALSE;
}

} // namespace

BOOL GetXyCrossSegAndPolyline(CDPoint a, CDPoint b, const CDPoint* pPoints, int nCount, CDPoint* pOut)
{
  if (!IsXySamePoint(a, b))
    return GetXyMatchSegAndPolyline(a, b, pPoints, nCount, pOut);
  if (pPoints == nullptr)
    return FALSE;
  // A point has distance 0 from b at any meeting, so the first edge holding it wins.
  for (int i = 0; i + 1 < nCount; ++i)
  {
    CDPoint meet;
    if (GetXyMatchSegAndSeg(pPoints[i], pPoints[i + 1], a, b, &meet, kSegmentTolerance))
    {
      if (pOut != nullptr)
        *pOut = meet;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL IsXyPointLeftOfLine(double px, double py, double ax, double ay, double bx, double by)
{
  const CDPoint a(ax, ay);
  const CDPoint u = (CDPoint(bx, by) - a).GetUnitVector();
  return XyCross(u, CDPoint(px, py) - a) >= 0.0 ? TRUE : FALSE;
}

BOOL IsXyPointOnSeg(CDPoint a, CDPoint b, CDPoint p)
{
  if (ComparePoint(p, a, "=", kSamePoint) || ComparePoint(p, b, "=", kSamePoint))
    return TRUE;
  return ComparePoint((a - p).GetUnitVector(), (p - b).GetUnitVector(), "=", kSamePoint);
}

BOOL IsXyPointInQuad(const CVector* corners, double px, double py)
{
  if (corners == nullptr)
    return FALSE;
  return IsXyPointInRing([corners](int i) { return CDPoint(corners[i].x, corners[i].y); }, 4,
                         CDPoint(px, py));
}

BOOL IsXyPointInPolygon(CDPoint p, const CDPointArray* poly)
{
  if (poly == nullptr || poly->GetSize() == 0)
    return FALSE;
  const CDPointArray& points = *poly;
  return IsXyPointInRing([&points](int i) { return points[i]; }, static_cast<int>(points.GetSize()), p);
}
