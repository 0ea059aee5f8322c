// Meeting points of lines, segments, circles and circular arcs.
#include "Plane/CircleMatch.h"

#include "Plane/Angles.h"
#include "Plane/ArcMeasure.h"
#include "Plane/XyProducts.h"

#include <cmath>

namespace
{

// Arc tests allow this much of an angle (radians) beyond either end.
constexpr double kArcTolerance = 1e-7;

// Whether x lies on the segment a–b (ends included), x being a point of its line.
bool IsOnSegment(const CDPoint& x, const CDPoint& a, const CDPoint& b)
{
  // The vectors from x to the two ends point opposite ways between them (negative) and one
  // vanishes at an end (zero). Off the line the sign would prove nothing, so x must come from a
  // line match.
  return XyDot(a - x, b - x) <= 0.0;
}

// Whether x, a point of the circle about centre, lies on the arc from start to end.
bool IsOnArc(const CDPoint& x, const CDPoint& centre, double start, double end)
{
  // Only the direction from the centre is tested; the distance is taken for granted.
  return IsAngleOnArc((x - centre).GetAngleInRadians(), start, end, kArcTolerance) ? true : false;
}

// Counts the circle points that pass the test: x1, then x2 when the circle gave two points; a lone
// hit found second is moved into x1.
template <class Test> int KeepHits(int found, CDPoint& x1, const CDPoint& x2, Test isHit)
{
  // Only x1 may be overwritten here. x2 keeps its value even when it failed or was moved, so
  // callers that promise (0, 0) for a lone hit clear it themselves.
  int count = isHit(x1) ? 1 : 0;
  if (found == 2 && isHit(x2))
  {
    ++count;
    // Already incremented, so 1 means that x1 failed the test.
    if (count == 1)
      x1 = x2;
  }
  return count;
}

} // namespace

int GetXyMatchLineAndCircle(const CDPoint& p, const CDPoint& dir, const CDPoint& centre, double radius,
                            CDPoint* pOut1, CDPoint* pOut2)
{
  // A unit direction makes the projection and the half chord below true distances.
  const CDPoint u = dir.GetUnitVector();
  if (IsXyZero(u))
    return 0;
  // The foot of the perpendicular from the centre is the midpoint of the chord. For the x axis and
  // a circle of radius 5 about (3, 4) the foot is (3, 0), the distance 4 and the half chord 3,
  // giving (6, 0) and (0, 0).
  const CDPoint foot = p + u * XyDot(centre - p, u);
  const double distance = (foot - centre).GetLength();
  if (distance > radius)
    return 0;
  const double half = std::sqrt(radius * radius - distance * distance);
  WriteXyPoint(pOut1, foot + u * half);
  // Tangency is an exact test; a line slightly inside yields two close points.
  if (half == 0.0)
  {
    WriteXyPoint(pOut2, CDPoint());
    return 1;
  }
  WriteXyPoint(pOut2, foot - u * half);
  return 2;
}

int GetXyMatchSegAndCircle(const CDPoint& a, const CDPoint& b, const CDPoint& centre, double radius,
                           CDPoint* pOut1, CDPoint* pOut2)
{
  // The matches go into locals because the filter needs both points even when the caller passes
  // null outputs.
  CDPoint x1;
  CDPoint x2;
  const int found = GetXyMatchLineAndCircle(a, (b - a).GetUnitVector(), centre, radius, &x1, &x2);
  if (found == 0)
    return 0;
  const int count = KeepHits(found, x1, x2, [&](const CDPoint& x) { return IsOnSegment(x, a, b); });
  WriteXyPoint(pOut1, x1);
  WriteXyPoint(pOut2, x2);
  return count;
}

int GetXyMatchCircleAndCircle(const CDPoint& c1, double r1, const CDPoint& c2, double r2, CDPoint* pOut1,
                              CDPoint* pOut2)
{
  const CDPoint axis = c2 - c1;
  const double distance = axis.GetLength();
  // Concentric circles have no meeting point, or (identical circles) no defined one.
  if (distance == 0.0)
    return 0;
  // Distance from c1 along the axis to the common chord, from r1² − along² = r2² − (distance −
  // along)². Centres 6 apart with radii of 5 give along 3 and across 4.
  const double along = (distance * distance + r1 * r1 - r2 * r2) / (2.0 * distance);
  // Covers circles too far apart as well as one inside the other: distance 1 with radii 5 and 1
  // gives 12.5 > 5. The negated form also rejects NaN.
  if (!(std::fabs(along) <= r1))
    return 0;
  const double across = std::sqrt(r1 * r1 - along * along);
  const CDPoint u = axis.GetUnitVector();
  const CDPoint foot = c1 + u * along;
  WriteXyPoint(pOut1, foot + u.GetRotateCCW90() * across);
  WriteXyPoint(pOut2, foot + u.GetRotateCW90() * across);
  return across == 0.0 ? 1 : 2;
}

int GetXyMatchCircleAndCircle(double x1, double y1, double r1, double x2, double y2, double r2,
                              CDPoint* pOut1, CDPoint* pOut2)
{
  return GetXyMatchCircleAndCircle(CDPoint(x1, y1), r1, CDPoint(x2, y2), r2, pOut1, pOut2);
}

int GetXyMatchLineAndArc(const CDPoint& p, const CDPoint& dir, const CDPoint& centre, double radius,
                         double start, double end, CDPoint* pOut1, CDPoint* pOut2)
{
  if (IsXyZero(dir))
    return 0;
  CDPoint x1;
  CDPoint x2;
  const int found = GetXyMatchLineAndCircle(p, dir.GetUnitVector(), centre, radius, &x1, &x2);
  if (found == 0)
    return 0;
  // When no point passes, the circle points are still written to the outputs, so callers must go
  // by the count.
  const int count = KeepHits(found, x1, x2, [&](const CDPoint& x) { return IsOnArc(x, centre, start, end); });
  if (count == 1)
    x2 = CDPoint();
  WriteXyPoint(pOut1, x1);
  WriteXyPoint(pOut2, x2);
  return count;
}

int GetXyMatchLineAndArc3Points(const CDPoint& p, const CDPoint& dir, const CDPoint& s, const CDPoint& m,
                                const CDPoint& e, CDPoint* pOut1, CDPoint* pOut2)
{
  if (IsXyZero(dir))
    return 0;
  // For collinear points the centre is s and the radius 0, so only a line through s can give a
  // point.
  const CDPoint centre = GetXyCircleCenter3Points(s, m, e);
  return GetXyMatchLineAndArc(p, dir.GetUnitVector(), centre, (s - centre).GetLength(),
                              (s - centre).GetAngleInRadians(), (e - centre).GetAngleInRadians(), pOut1,
                              pOut2);
}

int GetXyMatchSegAndArc(const CDPoint& a, const CDPoint& b, const CDPoint& centre, double radius,
                        double start, double end, CDPoint* pOut1, CDPoint* pOut2)
{
  if (IsXySamePoint(a, b))
    return 0;
  CDPoint x1;
  CDPoint x2;
  const int found = GetXyMatchLineAndCircle(a, (b - a).GetUnitVector(), centre, radius, &x1, &x2);
  if (found == 0)
    return 0;
  // Segment and arc are tested separately because they treat a miss differently: a point off the
  // segment is cleared, while one on the segment but off the arc keeps its coordinates and is just
  // not counted.
  int count = 0;
  if (!IsOnSegment(x1, a, b))
    x1 = CDPoint();
  else if (IsOnArc(x1, centre, start, end))
    count = 1;
  if (found == 2)
  {
    if (!IsOnSegment(x2, a, b))
      x2 = CDPoint();
    else if (IsOnArc(x2, centre, start, end))
    {
      ++count;
      // A lone second hit is copied, not moved, so both locals then hold it.
      if (count == 1)
        x1 = x2;
    }
  }
  WriteXyPoint(pOut1, x1);
  WriteXyPoint(pOut2, x2);
  return count;
}

int GetXyMatchArcAndArc(const CDPoint& c1, double r1, double start1, double end1, const CDPoint& c2,
                        double r2, double start2, double end2, CDPoint* pOut1, CDPoint* pOut2)
{
  CDPoint x1;
  CDPoint x2;
  // Concentric or identical circles give 0 here, so arcs that overlap along one circle report no
  // meeting point.
  const int found = GetXyMatchCircleAndCircle(c1, r1, c2, r2, &x1, &x2);
  if (found == 0)
    return 0;
  // Each arc is tested about its own centre, since the same point has a different angle on each
  // circle.
  const auto onBoth = [&](const CDPoint& x)
  { return IsOnArc(x, c1, start1, end1) && IsOnArc(x, c2, start2, end2); };
  const int count = KeepHits(found, x1, x2, onBoth);
  if (count == 1)
    x2 = CDPoint();
  WriteXyPoint(pOut1, x1);
  WriteXyPoint(pOut2, x2);
  return count;
}
