// Distance routines of CVectorArray: from points and segments to a polygon or a strip, and between
// the outlines and surfaces of two point sets.
#include "Arrays/VectorArray.h"

#include "Polygon/PointOnTriangle.h"
#include "Polygon/PolygonCorners.h"
#include "Space/LinesAndSegments.h"

#include <algorithm>
#include <cmath>

namespace
{

// Boundary band of the crossing and inside tests behind the distances.
constexpr double kContactTolerance = 0.0001;

// The end of the edge of other that starts at i: the next point of a polygon, or the next point
// backwards along a strip's outline.
INT_PTR GetOutlineEdgeEnd(const CVectorArray& other, INT_PTR i, BOOL bOtherIsPolygon)
{
  if (bOtherIsPolygon)
    return CyclicIndex(i + 1, other.GetSize());
  return other.GetStripNextIndex(static_cast<int>(i), TRUE);
}

// Keeps the smaller of two distances, −1.0 standing for "nothing measured yet".
double KeepNearest(double best, double d)
{
  return best < 0.0 || d < best ? d : best;
}

// The least of measure(Pi, Pi+1) over the edges of the closed polygon, the closing edge included.
template <class MEASURE> double GetNearestEdge(const CVectorArray& polygon, MEASURE measure)
{
  const INT_PTR n = polygon.GetSize();
  double best = -1.0;
  for (INT_PTR i = 0; i < n; ++i)
    best = KeepNearest(best, measure(polygon[i], polygon[CyclicIndex(i + 1, n)]));
  return best;
}

// Measures every edge of other against the polygon (GetDistToSegment with normal) into best; TRUE at
// the first edge that touches or pierces it, whose distance (not above 0) is then in best.
bool MeasureOutlineEdges(const CVectorArray& polygon, const CVectorArray& other, BOOL bOtherIsPolygon,
                         const CVector& normal, double& best)
{
  for (INT_PTR i = 0; i < other.GetSize(); ++i)
  {
    const double d =
        polygon.GetDistToSegment(other[i], other[GetOutlineEdgeEnd(other, i, bOtherIsPolygon)], normal);
    if (d <= 0.0)
    {
      best = d;
      return true;
    }
    best = KeepNearest(best, d);
  }
  return false;
}

} // namespace

double CVectorArray::GetDistToSegment(const CVector& a, const CVector& b, CVector normal) const
{
  const INT_PTR n = GetSize();
  if (n < 3)
    return 0.0;
  normal = CompleteNormal(*this, normal);
  if (IsCrossSegment(a, b, normal, FALSE, kContactTolerance))
    return 0.0;
  const CVector& p0 = ElementAt(0);
  const double dA = (a - p0).Dot(normal);
  const double dB = (b - p0).Dot(normal);
  if (dA * dB >= 0.0)
  {
    // Both ends on one side: over the inside the nearer end is the nearest point.
    const CVector& nearer = std::abs(dB) > std::abs(dA) ? a : b;
    CVector projected;
    if (IsInPolygon(nearer, projected, normal, FALSE, kContactTolerance))
      return (nearer - projected).GetLength();
  }
  const auto toEdge = [&](const CVector& p, const CVector& q) { return GetXyzDistSegToSeg(a, b, p, q); };
  return GetNearestEdge(*this, toEdge);
}

double CVectorArray::GetDistToPoint(const CVector& point, CVector normal) const
{
  const INT_PTR n = GetSize();
  if (n < 3)
    return 0.0;
  CVector projected;
  if (IsInPolygon(point, projected, normal, FALSE, kContactTolerance))
    return (point - projected).GetLength();
  const auto toEdge = [&](const CVector& p, const CVector& q) { return GetXyzDistPointToSeg(point, p, q); };
  return GetNearestEdge(*this, toEdge);
}

double CVectorArray::GetDistStripToPoint(const CVector& point) const
{
  const INT_PTR n = GetSize();
  if (n < 3)
    return 0.0;
  double best = GetXyzDistPointToSeg(point, ElementAt(n - 2), ElementAt(n - 1));
  for (INT_PTR i = 0; i + 2 < n; ++i)
  {
    const CVector& p0 = ElementAt(i);
    const CVector& p1 = ElementAt(i + 1);
    const CVector& p2 = ElementAt(i + 2);
    CVector foot;
    if (GetXyzPointOnTriangle(point, p0, p1, p2, foot))
      best = std::min(best, (point - foot).GetLength());
    best = std::min(best, GetXyzDistPointToSeg(point, p0, p1));
    best = std::min(best, GetXyzDistPointToSeg(point, p0, p2));
  }
  return best;
}

double CVectorArray::GetDistToOutline(const CVectorArray& other, BOOL bOtherIsPolygon) const
{
  double best = -1.0;
  MeasureOutlineEdges(*this, other, bOtherIsPolygon, GetPolygonNormal(0), best);
  return best;
}

double CVectorArray::GetDistStripToOutline(const CVectorArray& other, BOOL bOtherIsPolygon) const
{
  double best = -1.0;
  CVectorArray triangle;
  for (INT_PTR r = 0; r + 2 < GetSize(); ++r)
  {
    triangle.RemoveAll();
    triangle.Add(ElementAt(r));
    triangle.Add(ElementAt(r + 1));
    triangle.Add(ElementAt(r + 2));
    // Each triangle takes its own normal.
    if (MeasureOutlineEdges(triangle, other, bOtherIsPolygon, CVector(), best))
      return best;
  }
  return best;
}

double CVectorArray::GetDistToSurface(const CVectorArray& other, BOOL bThisIsPolygon,
                                      BOOL bOtherIsPolygon) const
{
  if (GetSize() < 3 || other.GetSize() < 3)
    return 0.0;
  const double fromOther = bThisIsPolygon ? GetDistToOutline(other, bOtherIsPolygon)
                                          : GetDistStripToOutline(other, bOtherIsPolygon);
  const double fromThis = bOtherIsPolygon ? other.GetDistToOutline(*this, bThisIsPolygon)
                                          : other.GetDistStripToOutline(*this, bThisIsPolygon);
  return std::min(fromOther, fromThis);
}
