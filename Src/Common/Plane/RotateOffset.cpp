// Rotations of plane points and 3-D points, and offsets of segments and polyline corners.
#include "Plane/RotateOffset.h"

#include "Plane/LineMatch.h"
#include "Plane/XyProducts.h"

#include <cmath>

CDPoint GetXyRotatePointCosSin(const CDPoint& centre, const CDPoint& point, double cosA, double sinA)
{
  const CDPoint d = point - centre;
  return centre + CDPoint(d.x * cosA - d.y * sinA, d.x * sinA + d.y * cosA);
}

CDPoint GetXyRotatePoint(const CDPoint& centre, const CDPoint& point, double angle)
{
  return GetXyRotatePointCosSin(centre, point, std::cos(angle), std::sin(angle));
}

CVector GetXyzRotatePointByAxis(const CVector& point, const CVector& axisPoint, const CVector& axisDir,
                                const CDPoint& cosSin)
{
  return point.GetRotateByAxis(axisPoint, axisDir, cosSin);
}

void GetXyOffsetSegment(CDPoint* pA, CDPoint* pB, double distance)
{
  if (pA == nullptr || pB == nullptr)
    return;
  GetXyOffsetSegment(*pA, *pB, distance);
}

void GetXyOffsetSegment(CDPoint& a, CDPoint& b, double distance)
{
  // A zero-length segment has the zero unit vector, so it stays where it is.
  const CDPoint move = (b - a).GetUnitVector().GetRotateCW90() * distance;
  a = a + move;
  b = b + move;
}

CDPoint GetXyOffsetCorner(const CDPoint& p1, const CDPoint& p0, const CDPoint& p2, double d1, double d2)
{
  const CDPoint u1 = (p1 - p0).GetUnitVector();
  const CDPoint u2 = (p2 - p1).GetUnitVector();
  // Towards the inside of the bend: left for a left turn, right otherwise.
  const double side = XyCross(p1 - p0, p2 - p1) > 0.0 ? 1.0 : -1.0;
  const CDPoint q1 = p1 + u1.GetRotateCCW90() * (side * std::fabs(d1));
  const CDPoint q2 = p1 + u2.GetRotateCCW90() * (side * std::fabs(d2));
  // A zero-length leg has no line of its own: the corner follows the other leg's offset.
  if (IsXyZero(u1) || IsXyZero(u2))
  {
    if (IsXyZero(u1) && IsXyZero(u2))
      return p1;
    return IsXyZero(u1) ? q2 : q1;
  }
  CDPoint corner;
  if (!GetXyMatchLineAndLine(q1, u1, q2, u2, &corner))
    return p1;
  return corner;
}
