// Containment and crossing routines of CVectorArray: a point in the polygon, and the crossing of a
// line or segment with the polygon.
#include "Arrays/VectorArray.h"

#include "Polygon/PolygonCorners.h"
#include "Space/LinesAndSegments.h"
#include "Space/Planes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// A foot of a perpendicular within this (in squared length units) of an edge's ends lies on the edge.
constexpr double kOnEdge = 1e-9;
// Upper bound of the tolerance of the parallel test in GetCrossPtWithLine.
constexpr double kParallelLimit = 0.1;

} // namespace

BOOL CVectorArray::IsInPolygon(const CVector& point, CVector& projected, CVector normal, BOOL bStrict,
                               double dTolerance) const
{
  const INT_PTR n = GetSize();
  if (n < 3)
    return FALSE;
  normal = CompleteNormal(*this, normal);
  const CVector& p0 = ElementAt(0);
  projected = point + normal * (p0 - point).Dot(normal);

  if (!bStrict)
  {
    for (INT_PTR i = 0; i < n; ++i)
    {
      const CVector& a = ElementAt(i);
      const CVector& b = ElementAt(CyclicIndex(i + 1, n));
      const CVector foot = GetXyzPerpendicularFoot(projected, a, (b - a).Normalized());
      if ((a - foot).Dot(b - foot) <= kOnEdge && (foot - projected).GetLength() < dTolerance)
        return TRUE;
    }
  }
  // Outlines whose points all lie on one line enclose nothing.
  if (normal.IsZero())
    return FALSE;

  // Winding: the angles seen from the point between consecutive vertices add up to 2π inside and
  // to 0 outside.
  double sum = 0.0;
  CVector q = ElementAt(n - 1) - projected;
  for (INT_PTR j = 0; j < n; ++j)
  {
    const CVector r = ElementAt(j) - projected;
    const double angle = GetSignedTurnAngle(q, r, normal);
    // In strict mode a point on a vertex or between the two ends of an edge is outside. Vertices in
    // the same direction (a point on the line of an edge but beyond it, or a repeated vertex) are
    // not a boundary and do not count here.
    if (bStrict && (q.IsZero() || r.IsZero() || std::abs(std::abs(angle) - std::numbers::pi) <= dTolerance))
      return FALSE;
    sum += angle;
    q = r;
  }
  return sum > std::numbers::pi ? TRUE : FALSE;
}

BOOL CVectorArray::IsCrossSegment(const CVector& a, const CVector& b, CVector normal, BOOL bStrict,
                                  double dTolerance) const
{
  CVector cross;
  return GetCrossPtByPlane(cross, a, b, TRUE, normal, bStrict, dTolerance);
}

BOOL CVectorArray::GetCrossPtByPlane(CVector& cross, const CVector& a, const CVector& b, BOOL bSegment,
                                     CVector normal, BOOL bStrict, double dTolerance) const
{
  if (GetSize() < 3)
    return FALSE;
  normal = CompleteNormal(*this, normal);
  const CVector& p0 = ElementAt(0);
  if (bSegment && (a - p0).Dot(normal) * (b - p0).Dot(normal) >= 0.0)
    return FALSE;
  if (!GetXyzMatchLineAndPlane(p0, normal, a, (b - a).Normalized(), cross))
    return FALSE;
  CVector projected;
  return IsInPolygon(cross, projected, normal, bStrict, dTolerance);
}

BOOL CVectorArray::GetCrossPtWithLine(CVector& cross, const CVector& a, const CVector& b, BOOL bSegment,
                                      CVector normal, BOOL bStrict, double dTolerance) const
{
  const INT_PTR n = GetSize();
  if (n < 3)
    return FALSE;
  normal = CompleteNormal(*this, normal);
  const double t = std::min(dTolerance, kParallelLimit);
  const CVector& p0 = ElementAt(0);
  if (bSegment && (a - p0).Dot(normal) * (b - p0).Dot(normal) > t)
    return FALSE;
  if (std::abs((a - b).Dot(normal)) < t)
    return FALSE;
  // A line passing through the boundary meets an edge: that point is exact where the plane
  // intersection and the inside test would hang on the tolerance.
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector& e1 = ElementAt(i);
    const CVector& e2 = ElementAt(CyclicIndex(i + 1, n));
    CVector meet;
    const BOOL met = bSegment ? GetXyzMatchSegAndSegTol(a, b, e1, e2, meet, dTolerance)
                              : GetXyzMatchLineAndSeg(a, b, e1, e2, meet, dTolerance);
    if (met)
    {
      cross = meet;
      return TRUE;
    }
  }
  return GetCrossPtByPlane(cross, a, b, FALSE, normal, bStrict, dTolerance);
}
