// Tests of the arc measures, the circle centres, the fillets and the tangents to circles.
#include "Plane/ArcMeasure.h"
#include "Plane/Fillet.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using ksar::test::ExpectNear;
using ksar::test::ExpectSame;
using ksar::test::UntouchedXy;

namespace
{

constexpr double kTol = 1e-12;
constexpr double kPi = std::numbers::pi;

} // namespace

// The arc lies on the upper half of a circle about the origin, where abscissa x sits at the angle
// acos(x / r). From 0 to 2 with radius 2 the length is 2 · (π/2 − 0) = π.
TEST(PlaneArcMeasure, ArcLengthByAbscissa)
{
  struct Case
  {
    const char* name;
    double x1, x2, radius;
  };
  const Case cases[] = {
      {"whole upper half", -2.0, 2.0, 2.0},
      {"quarter from the top", 0.0, 2.0, 2.0},
      {"abscissae in reverse order", 1.5, -0.5, 2.0},
      {"short arc", 0.2, 0.3, 5.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // acos falls as x grows, so the smaller abscissa has the larger angle. Sorting keeps the
    // expected length positive and lets the reversed row demand the same answer as an ordered one.
    const double lo = std::fmin(c.x1, c.x2);
    const double hi = std::fmax(c.x1, c.x2);
    const double want = c.radius * (std::acos(lo / c.radius) - std::acos(hi / c.radius));
    EXPECT_NEAR(GetXyArcLengthByAbscissa(c.x1, c.x2, c.radius), want, kTol);
  }
  // −3 lies outside a circle of radius 2, where acos is undefined; the answer must be 0 and not
  // NaN.
  EXPECT_EQ(GetXyArcLengthByAbscissa(-3.0, 1.0, 2.0), 0.0);
  EXPECT_EQ(GetXyArcLengthByAbscissa(1.0, 1.0, 2.0), 0.0);
}

// The centre is the middle argument and the radius comes from the points. The length has no sign
// and takes the shorter way: east to south is three quarters counter-clockwise, yet it measures
// one quarter, πr/2.
TEST(PlaneArcMeasure, ArcLengthsTakeTheShorterArc)
{
  const double r = 2.0;
  const CDPoint centre(1.0, -1.0);
  const CDPoint east = centre + CDPoint(r, 0);
  const CDPoint north = centre + CDPoint(0, r);
  const CDPoint west = centre + CDPoint(-r, 0);
  const CDPoint south = centre + CDPoint(0, -r);
  EXPECT_NEAR(GetXyArcLength(east, centre, west), kPi * r, kTol);
  EXPECT_NEAR(GetXyArcLength(east, centre, north), kPi * r / 2.0, kTol);
  EXPECT_NEAR(GetXyArcLength(north, centre, east), kPi * r / 2.0, kTol);
  EXPECT_NEAR(GetXyArcLength(east, centre, south), kPi * r / 2.0, kTol);

  // This form has to work out the centre from the three points first, so its bound is looser than
  // that of the calls given a centre.
  EXPECT_NEAR(GetXyArcLength3Points(east, north, west), kPi * r, 1e-9);
  // r/√2 along each axis puts the point on the circle at 45°, halfway along the quarter.
  const CDPoint northEast = centre + CDPoint(r / std::sqrt(2.0), r / std::sqrt(2.0));
  EXPECT_NEAR(GetXyArcLength3Points(east, northEast, north), kPi * r / 2.0, 1e-9);
  // Collinear points have no circle: centre at the first point, radius 0.
  EXPECT_EQ(GetXyArcLength3Points(CDPoint(0, 0), CDPoint(1, 1), CDPoint(2, 2)), 0.0);
}

// The area follows r²/2 · (φ − sin φ) and ignores the turning sense, while the length from
// GetXyArcLengthAtPoint is negative for a clockwise turn. The points give directions only: (1, 0)
// is not on the circle of radius 2 passed separately.
TEST(PlaneArcMeasure, SegmentAreaAndSignedLength)
{
  const double r = 2.0;
  const CDPoint o(0, 0);
  // A quarter: sector πr²/4 minus the triangle r²/2, whichever way the angle runs.
  EXPECT_NEAR(GetXyCircularSegmentArea(CDPoint(1, 0), o, CDPoint(0, 1), r), kPi * r * r / 4.0 - r * r / 2.0,
              kTol);
  EXPECT_NEAR(GetXyCircularSegmentArea(CDPoint(0, 1), o, CDPoint(1, 0), r), kPi * r * r / 4.0 - r * r / 2.0,
              kTol);
  // With radius 2 the sixty-degree segment has the area 2 · (1.0472 − 0.8660), about 0.362.
  const double sixty = kPi / 3.0;
  EXPECT_NEAR(GetXyCircularSegmentArea(CDPoint(1, 0), o, CDPoint(std::cos(sixty), std::sin(sixty)), r),
              r * r / 2.0 * (sixty - std::sin(sixty)), kTol);

  EXPECT_NEAR(GetXyArcLengthAtPoint(CDPoint(1, 0), o, CDPoint(0, 1), r), r * kPi / 2.0, kTol);
  EXPECT_NEAR(GetXyArcLengthAtPoint(CDPoint(0, 1), o, CDPoint(1, 0), r), -r * kPi / 2.0, kTol);
}

// The rise is r − √(r² − (chord/2)²): chord 2 and radius 5 give 5 − √24, about 0.101. A chord of
// 12 would put 25 − 36 under the root, so from the diameter upwards the answer stays at the
// radius.
TEST(PlaneArcMeasure, ArcRise)
{
  struct Case
  {
    const char* name;
    double chord, radius, want;
  };
  const Case cases[] = {
      {"short chord", 2.0, 5.0, 5.0 - std::sqrt(24.0)},
      {"chord equal to the diameter", 10.0, 5.0, 5.0},
      {"chord longer than the diameter", 12.0, 5.0, 5.0},
      {"zero chord", 0.0, 5.0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GetXyArcRise(CDPoint(1, 1), CDPoint(1 + c.chord, 1), c.radius), c.want, kTol);
  }
}

// Three points set at known angles on a known circle must give its centre back. Points in line,
// and points that coincide, have no single circle and are answered with the first point.
TEST(PlaneArcMeasure, CircleCentres)
{
  const CDPoint centre(3.0, -2.0);
  const double r = 5.0;
  const CDPoint p1 = centre + CDPoint(r * std::cos(0.3), r * std::sin(0.3));
  const CDPoint p2 = centre + CDPoint(r * std::cos(2.0), r * std::sin(2.0));
  const CDPoint p3 = centre + CDPoint(r * std::cos(4.0), r * std::sin(4.0));
  ExpectNear(GetXyCircleCenter3Points(p1, p2, p3), centre, 1e-9);
  ExpectSame(GetXyCircleCenter3Points(CDPoint(1, 1), CDPoint(2, 2), CDPoint(4, 4)), CDPoint(1, 1));
  ExpectSame(GetXyCircleCenter3Points(CDPoint(1, 1), CDPoint(1, 1), CDPoint(1, 1)), CDPoint(1, 1));

  // Chord (−c, 0)–(c, 0): the arc of rise h bulges to +y, the radius is (c² + h²) / (2h).
  const double c = 4.0;
  struct Case
  {
    const char* name;
    // Signed height of the arc above the middle of the chord; a negative value puts the arc on the
    // −y side.
    double rise;
  };
  const Case cases[] = {
      {"flat arc", 1.0}, {"half circle", 4.0}, {"more than half", 6.0}, {"bulging to -y", -2.0}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    const double h = k.rise;
    // The radius term takes the sign of h, so one formula serves both sides. With c = 4, h = 1
    // gives 1 − 8.5 = −7.5, h = 6 gives about 1.667, on the side of the bulge, and h = −2 gives −2
    // + 5 = 3.
    const CDPoint want(0.0, h - (c * c + h * h) / (2.0 * h));
    ExpectNear(GetXyArcCenterByRise(CDPoint(-c, 0), CDPoint(c, 0), h), want, kTol);
    // With the normal along +z the spatial routine must match the plane one and keep the chord's
    // own height, 7.
    const CVector spatial = GetXyzArcCenterByRise(CVector(-c, 0, 7), CVector(c, 0, 7), CVector(0, 0, 1), h);
    ExpectNear(spatial, CVector(want.x, want.y, 7.0), kTol);
  }
  // No rise: a straight chord, answered with its midpoint instead of a division by zero.
  ExpectSame(GetXyArcCenterByRise(CDPoint(-c, 0), CDPoint(c, 2), 0.0), CDPoint(0, 1));
  const CVector flat = GetXyzArcCenterByRise(CVector(0, 0, 0), CVector(2, 0, 2), CVector(0, 1, 0), 0.0);
  EXPECT_EQ(flat.x, 1.0);
  EXPECT_EQ(flat.z, 1.0);
}

TEST(PlaneFillet, FilletOfCorners)
{
  struct Case
  {
    const char* name;
    double angle; // between the legs, counter-clockwise from the first
  };
  const Case cases[] = {{"right angle", kPi / 2.0}, {"sixty degrees", kPi / 3.0}, {"obtuse", 2.5}};
  const CDPoint corner(1.0, 2.0);
  // For the right angle this puts the centre 2 / sin 45°, about 2.828, from the corner, which is
  // (3, 4), and the tangent points 2 along the legs. In all rows the legs of 10 are longer than
  // the tangent length, at most about 3.46.
  const double r = 2.0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CDPoint b = corner + CDPoint(10, 0);
    const CDPoint leg2(std::cos(c.angle), std::sin(c.angle));
    const CDPoint cPoint = corner + leg2 * 10.0;
    // The centre lies on the bisector at r / sin(φ/2); the tangent points r / tan(φ/2) along the legs.
    const double half = c.angle / 2.0;
    const CDPoint wantCentre = corner + CDPoint(std::cos(half), std::sin(half)) * (r / std::sin(half));
    const double tangentLength = r / std::tan(half);
    ExpectNear(GetXyFilletCenter(corner, b, cPoint, r), wantCentre, 1e-9);
    EXPECT_NEAR(GetXyFilletTangentLength(corner, b, cPoint, r), tangentLength, 1e-9);

    CDPoint centre, t1, t2;
    EXPECT_EQ(GetXyFillet(corner, b, cPoint, r, &centre, &t1, &t2), 2);
    ExpectNear(centre, wantCentre, 1e-9);
    // The tangent points come in the reverse order of the legs: t1 lies on the leg to the third
    // argument, t2 on the leg to the second. A caller that trims the legs must pair them that way.
    ExpectNear(t1, corner + leg2 * tangentLength, 1e-9);
    ExpectNear(t2, corner + CDPoint(tangentLength, 0), 1e-9);
  }
}

TEST(PlaneFillet, DegenerateCorners)
{
  const CDPoint corner(0, 0);
  // The preset shows that the outputs are written even when the count is 0: with no fillet they
  // are set to the corner.
  CDPoint centre = UntouchedXy(), t1 = UntouchedXy(), t2 = UntouchedXy();
  EXPECT_EQ(GetXyFillet(corner, CDPoint(1, 0), CDPoint(0, 1), 0.0, &centre, &t1, &t2), 0);
  ExpectSame(centre, corner);
  ExpectSame(t1, corner);
  ExpectSame(t2, corner);
  EXPECT_EQ(GetXyFillet(corner, corner, CDPoint(0, 1), 1.0, &centre, &t1, &t2), 0);
  EXPECT_EQ(GetXyFillet(corner, CDPoint(0, 1), CDPoint(0, 1), 1.0, &centre, &t1, &t2), 0);

  // One leg missing: the circle sits beside the other leg.
  ExpectNear(GetXyFilletCenter(corner, corner, CDPoint(0, 5), 2.0), CDPoint(2, 0), kTol);
  // The side follows the counter-clockwise sense from the first leg to the second, so the circle
  // lies left of a lone first leg and right of a lone second leg.
  ExpectNear(GetXyFilletCenter(corner, CDPoint(5, 0), corner, 2.0), CDPoint(0, 2), kTol);

  // Straight legs: the circle touches the line at the corner itself.
  ExpectNear(GetXyFilletCenter(corner, CDPoint(3, 0), CDPoint(-3, 0), 2.0), CDPoint(0, 2), kTol);
  // The answer must be exactly 0. Here r / tan(φ/2) with a rounded π/2 would leave about 1e-16.
  EXPECT_EQ(GetXyFilletTangentLength(corner, CDPoint(3, 0), CDPoint(-3, 0), 2.0), 0.0);

  // Both legs along one ray: no fillet, and finite answers instead of NaN.
  ExpectSame(GetXyFilletCenter(corner, CDPoint(3, 0), CDPoint(5, 0), 2.0), corner);
  EXPECT_EQ(GetXyFilletTangentLength(corner, CDPoint(3, 0), CDPoint(5, 0), 2.0), 0.0);
  // The earlier calls left the corner in these variables, so without a new preset the checks below
  // would pass even if nothing were written.
  centre = t1 = t2 = UntouchedXy();
  EXPECT_EQ(GetXyFillet(corner, CDPoint(3, 0), CDPoint(5, 0), 2.0, &centre, &t1, &t2), 0);
  ExpectSame(centre, corner);
  ExpectSame(t1, corner);
}

// The point is 2 from the centre of a unit circle, so the tangent points stand at acos(1/2) = 60°
// either side of the direction to it: 0.5 along and √0.75 across.
TEST(PlaneFillet, TangentPointsToCircle)
{
  const CDPoint centre(1, 1);
  CDPoint out1 = UntouchedXy(), out2 = UntouchedXy();
  EXPECT_EQ(GetXyTangentPointsToCircle(CDPoint(3, 1), centre, 1.0, &out1, &out2), 2);
  // Right, then left of the direction centre → point; each radius square to its tangent.
  ExpectNear(out1, CDPoint(1.5, 1 - std::sqrt(0.75)), kTol);
  ExpectNear(out2, CDPoint(1.5, 1 + std::sqrt(0.75)), kTol);
  for (const CDPoint& t : {out1, out2})
  {
    const CDPoint radius = t - centre;
    const CDPoint tangent = t - CDPoint(3, 1);
    EXPECT_NEAR(radius.x * tangent.x + radius.y * tangent.y, 0.0, kTol);
  }

  // A point on the circle is its own tangent point, given in both outputs with the count 1.
  EXPECT_EQ(GetXyTangentPointsToCircle(CDPoint(2, 1), centre, 1.0, &out1, &out2), 1);
  ExpectSame(out1, CDPoint(2, 1));
  ExpectSame(out2, CDPoint(2, 1));

  // For a point inside the circle the outputs must stay as they were, unlike GetXyFillet, which
  // fills them on 0. The preset makes that visible.
  out1 = out2 = UntouchedXy();
  EXPECT_EQ(GetXyTangentPointsToCircle(CDPoint(1.5, 1), centre, 1.0, &out1, &out2), 0);
  EXPECT_EQ(GetXyTangentPointsToCircle(centre, centre, 1.0, &out1, &out2), 0);
  ExpectSame(out1, UntouchedXy());
  ExpectSame(out2, UntouchedXy());
  // A circle of radius 0 is its centre: the centre lies on it.
  EXPECT_EQ(GetXyTangentPointsToCircle(centre, centre, 0.0, &out1, &out2), 1);
  ExpectSame(out1, centre);
}

// The first pair of outputs belongs to the first circle and the second pair to the second.
// Crossing tangents need separate circles: centres 2 apart with radii 1 and 2 are refused, and so
// is a radius of 0.
TEST(PlaneFillet, CrossTangentsOfCircles)
{
  const CDPoint c1(0, 0);
  const CDPoint c2(6, 0);
  const double r1 = 1.0;
  const double r2 = 2.0;
  CDPoint t1a, t1b, t2a, t2b;
  EXPECT_TRUE(GetXyCrossTangentsOfCircles(c1, r1, c2, r2, &t1a, &t1b, &t2a, &t2b));
  // The crossing point divides the centres 1 : 2; each tangent line through it touches both circles.
  const CDPoint h(2, 0);
  for (const CDPoint& t : {t1a, t1b})
  {
    EXPECT_NEAR((t - c1).GetLength(), r1, kTol);
    const CDPoint u = (t - h).GetUnitVector();
    EXPECT_NEAR(std::fabs(u.x * (c2.y - h.y) - u.y * (c2.x - h.x)), r2, 1e-9);
  }
  for (const CDPoint& t : {t2a, t2b})
    EXPECT_NEAR((t - c2).GetLength(), r2, kTol);

  EXPECT_FALSE(GetXyCrossTangentsOfCircles(c1, 1.0, CDPoint(2, 0), 2.0, &t1a, &t1b, &t2a, &t2b));
  EXPECT_FALSE(GetXyCrossTangentsOfCircles(c1, 1.0, c2, 0.0, &t1a, &t1b, &t2a, &t2b));
  EXPECT_FALSE(GetXyCrossTangentsOfCircles(c1, 0.0, c2, 0.0, &t1a, &t1b, &t2a, &t2b));
}
