// Tests of arc rectangles and arc angles, mirror images, polygon and polyline offsets and the set-back
// side points.
#include "Polygon/ArcBounds.h"
#include "Polygon/Mirror.h"
#include "Polygon/PlaneOffsets.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using ksar::test::ExpectNear;
using ksar::test::Points2;

namespace
{

// Coordinates computed through square roots or trigonometry agree to this.
constexpr double kTol = 1e-12;

constexpr double kPi = std::numbers::pi;

} // namespace

// The ends of an arc don't bound it where it crosses an axis direction. The quarter about pi runs
// from 135 to 225 degrees with both ends at x = -h, yet its left side is -1 because it passes 180
// degrees.
TEST(ArcBounds, ArcRect)
{
  const double h = std::sqrt(0.5);
  struct Case
  {
    const char* name;
    double cx, cy, r, start, sweep;
    // Listed as left, top, right, bottom with y pointing up, so top is the larger y: the half
    // circle about (10, 20) with radius 2 has top 22 and bottom 18.
    CDRect want;
  };
  const Case cases[] = {
      {"full circle", 0, 0, 1, 0, 2 * kPi, {-1, 1, 1, -1}},
      {"first quarter", 0, 0, 1, 0, kPi / 2, {0, 1, 1, 0}},
      {"first quarter traversed backwards", 0, 0, 1, kPi / 2, -kPi / 2, {0, 1, 1, 0}},
      {"quarter about pi", 0, 0, 1, 3 * kPi / 4, kPi / 2, {-1, h, -h, -h}},
      {"quarter over the zero direction", 0, 0, 1, 7 * kPi / 4, kPi / 2, {h, h, 1, -h}},
      {"negative start", 0, 0, 1, -kPi / 4, kPi / 2, {h, h, 1, -h}},
      {"offset centre and radius", 10, 20, 2, kPi / 2, kPi, {8, 22, 10, 18}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CDRect got = GetXyArcRect(c.cx, c.cy, c.r, c.start, c.sweep);
    EXPECT_NEAR(got.left, c.want.left, kTol);
    EXPECT_NEAR(got.top, c.want.top, kTol);
    EXPECT_NEAR(got.right, c.want.right, kTol);
    EXPECT_NEAR(got.bottom, c.want.bottom, kTol);
  }
}

// The returned point holds the start angle in x and the counter-clockwise sweep in y, both in
// degrees. Counter-clockwise, the radius lies 90 degrees behind the tangent, so tangents 90 and
// 180 give start 0 and sweep 90.
TEST(ArcBounds, StartSweepFromEndTangents)
{
  ExpectNear(GetXyArcStartSweep(90, 180, 1), CDPoint(0, 90), kTol);
  ExpectNear(GetXyArcStartSweep(180, 90, -1), CDPoint(180, 90), kTol);
  ExpectNear(GetXyArcStartSweep(0, 270, 0), CDPoint(270, 270), kTol);
  // A negative sign means clockwise travel, so the start comes from the end tangent: 350 + 90 =
  // 440 wraps to 80, and the sweep 10 - 350 = -340 wraps to 20.
  ExpectNear(GetXyArcStartSweep(10, 350, -5), CDPoint(80, 20), kTol);
}

TEST(Mirror, PointsAndAngles)
{
  ExpectNear(GetXyMirrorPoint(0, 0, 1, 0, 1, 1), CDPoint(1, -1), kTol);
  // Two equal points define no line; the point is then reflected through them, while the angle
  // routine returns 0 for such a line.
  ExpectNear(GetXyMirrorPoint(0, 0, 0, 0, 1, 1), CDPoint(-1, -1), kTol);
  ExpectNear(GetXyMirrorPoint(0, 0, 3, 3, 2, 0), CDPoint(0, 2), kTol);
  ExpectNear(GetXyMirrorPoint(5, 1, 5, 7, 2, 3), CDPoint(8, 3), kTol);

  struct Case
  {
    const char* name;
    double ax, ay, bx, by, theta, degrees;
  };
  // Theta is in radians and the result in degrees: twice the line's direction less theta, wrapped
  // into [0, 360). In the y axis, 30 degrees gives 2 * 90 - 30 = 150; in the x axis, 45 gives -45,
  // hence 315.
  const Case cases[] = {
      {"45 degrees in the x axis", 0, 0, 1, 0, kPi / 4, 315},
      {"45 degrees in the line y = x", 0, 0, 1, 1, kPi / 4, 45},
      {"up in the x axis", 0, 0, 1, 0, kPi / 2, 270},
      {"along the x axis", 0, 0, 1, 0, 0, 0},
      {"along the line, drawn backwards", 2, 0, 0, 0, kPi, 180},
      {"30 degrees in the y axis", 0, 0, 0, 1, kPi / 6, 150},
      {"no line", 1, 1, 1, 1, kPi / 3, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const double got = GetXyMirrorAngle(c.ax, c.ay, c.bx, c.by, c.theta);
    EXPECT_NEAR(got, c.degrees, 1e-9);
    EXPECT_GE(got, 0.0);
    EXPECT_LT(got, 360.0);
  }
}

TEST(PlaneOffsets, OffsetPolygon)
{
  struct Case
  {
    const char* name;
    CDPointArray polygon;
    double d;
    XyOffsetStatus status;
    CDPointArray want; // the polygon afterwards
  };
  const CDPointArray ccw = Points2({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  const CDPointArray cw = Points2({{0, 0}, {0, 2}, {2, 2}, {2, 0}});
  const CDPointArray lShape = Points2({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  // The signed areas of the two loops cancel to 0, so neither side counts as the outside.
  const CDPointArray eight = Points2({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  // A positive distance means outwards for either winding. Moving the sides of the 2 x 2 square
  // inwards by 2 would leave a length of 2 - 2 * 2 = -2, so the edges would point backwards; the
  // call is refused and the points stay as they were.
  const Case cases[] = {
      {"counter-clockwise, outwards", ccw, 1, XyOffsetStatus::Moved,
       Points2({{-1, -1}, {3, -1}, {3, 3}, {-1, 3}})},
      {"clockwise, outwards", cw, 1, XyOffsetStatus::Moved, Points2({{-1, -1}, {-1, 3}, {3, 3}, {3, -1}})},
      {"inwards", ccw, -0.5, XyOffsetStatus::Moved,
       Points2({{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}})},
      {"concave, outwards", lShape, 0.5, XyOffsetStatus::Moved,
       Points2({{-0.5, -0.5}, {2.5, -0.5}, {2.5, 1.5}, {1.5, 1.5}, {1.5, 2.5}, {-0.5, 2.5}})},
      {"inwards past the centre reverses the edges", ccw, -2, XyOffsetStatus::EdgeReversed, ccw},
      {"clockwise, inwards too far", cw, -1.5, XyOffsetStatus::EdgeReversed, cw},
      {"zero offset", ccw, 0, XyOffsetStatus::ZeroOffset, ccw},
      {"figure-eight has no orientation", eight, 1, XyOffsetStatus::NoOrientation, eight},
      {"two points", Points2({{0, 0}, {1, 0}}), 1, XyOffsetStatus::NoOrientation, Points2({{0, 0}, {1, 0}})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPointArray polygon(c.polygon);
    // Starting from Moved makes a refused call that never writes the status fail the comparison
    // below.
    XyOffsetStatus status = XyOffsetStatus::Moved;
    const BOOL moved = GetXyOffsetPolygon(polygon, c.d, &status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(moved, c.status == XyOffsetStatus::Moved ? TRUE : FALSE);
    ExpectNear(polygon, c.want, kTol);
  }
  // The status output is optional.
  CDPointArray polygon(ccw);
  EXPECT_TRUE(GetXyOffsetPolygon(polygon, 1));
  EXPECT_FALSE(GetXyOffsetPolygon(polygon, 0));
}

TEST(PlaneOffsets, OffsetPolyline)
{
  struct Case
  {
    const char* name;
    CDPointArray line;
    double d, fx, fy;
    CDPointArray want;
  };
  // A positive distance moves the line to the right of its travel, and a corner goes where the two
  // moved lines meet: y = -1 and x = 11 give (11, -1). A line that turns back has no such meeting
  // point, so its corner takes the side of the incoming segment and its end that of the outgoing
  // one. The first point instead moves by d along (fx, fy), whatever the segment's direction.
  const Case cases[] = {
      {"one segment", Points2({{0, 0}, {10, 0}}), 1, 0, -1, Points2({{0, -1}, {10, -1}})},
      {"straight middle point is dropped", Points2({{0, 0}, {5, 0}, {10, 0}}), 1, 0, -1,
       Points2({{0, -1}, {10, -1}})},
      {"left turn", Points2({{0, 0}, {10, 0}, {10, 10}}), 1, 0, -1, Points2({{0, -1}, {11, -1}, {11, 10}})},
      {"negative distance moves left", Points2({{0, 0}, {10, 0}, {10, 10}}), -1, 0, -1,
       Points2({{0, 1}, {9, 1}, {9, 10}})},
      {"start direction is the caller's", Points2({{0, 0}, {10, 0}}), 2, 1, 0, Points2({{2, 0}, {10, -2}})},
      {"turning back on itself", Points2({{0, 0}, {10, 0}, {0, 0}}), 1, 0, -1,
       Points2({{0, -1}, {10, -1}, {0, 1}})},
      {"repeated start point", Points2({{0, 0}, {0, 0}, {10, 0}}), 1, 0, -1, Points2({{0, -1}, {10, -1}})},
      {"repeated corner", Points2({{0, 0}, {5, 0}, {5, 0}, {10, 0}}), 1, 0, -1,
       Points2({{0, -1}, {5, -1}, {10, -1}})},
      {"one point", Points2({{3, 3}}), 1, 0, -1, CDPointArray()},
      {"empty", CDPointArray(), 1, 0, -1, CDPointArray()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNear(GetXyOffsetPolyline(c.line, c.d, c.fx, c.fy), c.want, kTol);
  }
}

TEST(PlaneOffsets, ExtendAndSidePoints)
{
  const CDPoint a(0, 0);
  const CDPoint b(10, 0);
  ExpectNear(GetXyExtendPoint(a, b, TRUE, 2), CDPoint(-2, 0), kTol);
  ExpectNear(GetXyExtendPoint(a, b, FALSE, 2), CDPoint(12, 0), kTol);
  // The set-backs 1 and 2 differ to show which end each belongs to: the first applies before a,
  // the second beyond b. Left of the direction from a to b is +y here.
  ExpectNear(GetXySidePoint(a, b, 1, 2, 3, TRUE, TRUE), CDPoint(-1, 3), kTol);
  ExpectNear(GetXySidePoint(a, b, 1, 2, 3, FALSE, FALSE), CDPoint(12, -3), kTol);
  // The extend form is the side point with the same set-back at both ends.
  const CDPoint c(3, 4);
  const CDPoint e(-1, 7);
  for (const BOOL before : {TRUE, FALSE})
  {
    for (const BOOL left : {TRUE, FALSE})
    {
      ExpectNear(GetXySidePointByExtend(c, e, before, 1.5, left, 0.5),
                 GetXySidePoint(c, e, 1.5, 1.5, 0.5, before, left), kTol);
    }
  }
}
