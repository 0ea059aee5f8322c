// Strip unfolding: each point is placed in the plane by its true distances from the two points before
// it, by the meeting of two circles.
#include "Polygon/StripUnfold.h"

#include "Plane/CircleMatch.h"
#include "Plane/XyProducts.h"
#include "Polygon/PointOnTriangle.h"

#include <algorithm>

namespace
{

// Plan part of a 3-D vector.
CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// The plane point at distance ra from qa and rb from qb (qa, qb the unfolded places of pa, pb), to the
// right of qa → qb when bRight, else to its left. When the circles miss (a nearly straight triangle
// under rounding) the point is placed on the line qa → qb at the position of p along pa → pb.
CDPoint PlaceByDistances(const CDPoint& qa, const CDPoint& qb, const CVector& pa, const CVector& pb,
                         const CVector& p, double ra, double rb, bool bRight)
{
  CDPoint left;
  CDPoint right;
  if (GetXyMatchCircleAndCircle(qa, ra, qb, rb, &left, &right) > 0)
    return bRight ? right : left;
  const CVector along = pb - pa;
  const double length = along.GetLength();
  const CDPoint u = (qb - qa).GetUnitVector();
  if (length == 0.0 || IsXyZero(u))
  {
    // No line to place on: go the distance ra along the point's own plan direction.
    CDPoint d = Plan(p - pa).GetUnitVector();
    if (IsXyZero(d))
      d = CDPoint(0.0, -1.0);
    return qa + d * ra;
  }
  return qa + u * ((p - pa).Dot(along) / length);
}

} // namespace

void GetXyUnfoldedStrip(const CVectorArray& strip, CDPointArray& unfolded)
{
  unfolded.RemoveAll();
  const INT_PTR n = strip.GetSize();
  if (n == 0)
    return;
  const CVector& p0 = strip[0];
  unfolded.Add(Plan(p0));
  if (n == 1)
    return;
  const CVector& p1 = strip[1];
  CDPoint d = Plan(p1 - p0).GetUnitVector();
  if (IsXyZero(d))
    d = CDPoint(0.0, -1.0);
  unfolded.Add(Plan(p0) + d * (p1 - p0).GetLength());
  if (n == 2)
    return;
  // side 1: the first triangle turns counter-clockwise seen from above.
  const INT_PTR side = (p1 - p0).Cross(strip[2] - p0).z >= 0.0 ? 1 : 0;
  for (INT_PTR i = 2; i < n; ++i)
  {
    const CVector& p = strip[i];
    const double ra = (p - strip[i - 2]).GetLength();
    const double rb = (p - strip[i - 1]).GetLength();
    CDPoint q;
    if (ra == 0.0)
      q = unfolded[i - 2];
    else if (rb == 0.0)
      q = unfolded[i - 1];
    else
      q = PlaceByDistances(unfolded[i - 2], unfolded[i - 1], strip[i - 2], strip[i - 1], p, ra, rb,
                           i % 2 == side);
    unfolded.Add(q);
  }
}

CDPoint GetXyUnfoldedPoint(const CVector& P, const CVectorArray& strip, const CDPointArray& unfolded)
{
  const INT_PTR n = std::min(strip.GetSize(), unfolded.GetSize());
  for (INT_PTR i = 0; i + 2 < n; ++i)
  {
    CVector onTriangle;
    if (!GetXyzPointOnTriangle(P, strip[i], strip[i + 1], strip[i + 2], onTriangle))
      continue;
    const CDPoint& q0 = unfolded[i];
    const CDPoint& q1 = unfolded[i + 1];
    const CDPoint& q2 = unfolded[i + 2];
    const double r1 = (strip[i] - onTriangle).GetLength();
    const double r2 = (strip[i + 1] - onTriangle).GetLength();
    const bool bRight = XyCross(q1 - q0, q2 - q0) <= 0.0;
    return PlaceByDistances(q0, q1, strip[i], strip[i + 1], onTriangle, r1, r2, bRight);
  }
  return CDPoint();
}
