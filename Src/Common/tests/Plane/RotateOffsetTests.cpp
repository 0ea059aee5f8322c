// Tests of plane and spatial rotations, segment and corner offsets, and the station split.
#include "Plane/RotateOffset.h"
#include "Plane/StationSplit.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

using ksar::test::ExpectNear;
using ksar::test::ExpectSame;

namespace
{

// Rotations, offsets and the station split are checked against hand-worked results or the rotation
// formula written out. Paired entry points, such as angle against cosine and sine or pointer
// against reference, get the same input and must agree. Degenerate input such as a zero axis, a
// zero-length leg or a null pointer has a defined result, mostly the input unchanged.
constexpr double kTol = 1e-12;
constexpr double kPi = std::numbers::pi;

} // namespace

TEST(PlaneRotate, RotatePointAboutCentre)
{
  const CDPoint centre(1.0, 1.0);
  const CDPoint point(3.0, 2.0);
  for (const double angle : {0.0, kPi / 2.0, 2.0, -kPi / 3.0, kPi})
  {
    SCOPED_TRACE(angle);
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    // Positive angles turn counter-clockwise with y upwards. For a quarter turn dx = 2 and dy = 1
    // give (1 − 1, 1 + 2) = (0, 3).
    const CDPoint want(centre.x + dx * std::cos(angle) - dy * std::sin(angle),
                       centre.y + dx * std::sin(angle) + dy * std::cos(angle));
    ExpectNear(GetXyRotatePoint(centre, point, angle), want, kTol);
    ExpectNear(GetXyRotatePointCosSin(centre, point, std::cos(angle), std::sin(angle)), want, kTol);
  }
  // The centre comes first: the quarter turn of (2, 1) about (1, 1) is (1, 2).
  ExpectNear(GetXyRotatePoint(CDPoint(1, 1), CDPoint(2, 1), kPi / 2.0), CDPoint(1, 2), kTol);
}

TEST(PlaneRotate, RotatePointByAxis)
{
  // The pair holds cosine and sine, so (0, 1) is a quarter turn.
  const CDPoint quarter(0.0, 1.0);
  const CVector aboutZ =
      GetXyzRotatePointByAxis(CVector(1, 0, 5), CVector(0, 0, 0), CVector(0, 0, 1), quarter);
  EXPECT_NEAR(aboutZ.x, 0.0, kTol);
  EXPECT_NEAR(aboutZ.y, 1.0, kTol);
  EXPECT_NEAR(aboutZ.z, 5.0, kTol);

  // The arguments are the point, a point on the axis and the axis direction. Relative to (1, 1, 0)
  // the point is (0, 1, 0), which turns about +x into (0, 0, 1), giving (1, 1, 1).
  const CVector aboutX =
      GetXyzRotatePointByAxis(CVector(1, 2, 0), CVector(1, 1, 0), CVector(1, 0, 0), quarter);
  EXPECT_NEAR(aboutX.x, 1.0, kTol);
  EXPECT_NEAR(aboutX.y, 1.0, kTol);
  EXPECT_NEAR(aboutX.z, 1.0, kTol);

  // No angle (a zero pair) and no axis leave the point where it is.
  const CVector p(1, 2, 3);
  // A zero pair needs its own treatment: used as cosine 0 and sine 0 it would keep only the part
  // along the axis and turn (1, 2, 3) into (0, 0, 3).
  const CVector noAngle = GetXyzRotatePointByAxis(p, CVector(), CVector(0, 0, 1), CDPoint(0, 0));
  const CVector noAxis = GetXyzRotatePointByAxis(p, CVector(), CVector(), quarter);
  EXPECT_EQ(noAngle.x, 1.0);
  EXPECT_EQ(noAngle.z, 3.0);
  EXPECT_EQ(noAxis.y, 2.0);
}

TEST(PlaneOffset, OffsetSegment)
{
  struct Case
  {
    const char* name;
    CDPoint a, b;
    double distance;
    CDPoint wantA, wantB;
  };
  // A positive distance moves the segment to the right of its direction from a to b. The oblique
  // segment runs along (3, 4) with length 5, its right-hand unit normal is (0.8, −0.6), and
  // distance 5 shifts both ends by (4, −3).
  const Case cases[] = {
      {"along +x, positive moves to -y", {0, 0}, {4, 0}, 1.5, {0, -1.5}, {4, -1.5}},
      {"upwards, positive moves to +x", {0, 0}, {0, 4}, 2.0, {2, 0}, {2, 4}},
      {"negative moves to the left", {0, 0}, {4, 0}, -1.0, {0, 1}, {4, 1}},
      {"oblique segment of any length", {1, 1}, {4, 5}, 5.0, {5, -2}, {8, 2}},
      {"zero-length segment stays", {2, 3}, {2, 3}, 1.0, {2, 3}, {2, 3}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPoint a = c.a;
    CDPoint b = c.b;
    GetXyOffsetSegment(&a, &b, c.distance);
    ExpectNear(a, c.wantA, kTol);
    ExpectNear(b, c.wantB, kTol);
    CDPoint ra = c.a;
    CDPoint rb = c.b;
    GetXyOffsetSegment(ra, rb, c.distance);
    ExpectSame(ra, a);
    ExpectSame(rb, b);
  }
  CDPoint a(1, 1);
  // With one end missing there is no direction, so the other end must stay put.
  GetXyOffsetSegment(&a, nullptr, 1.0);
  ExpectSame(a, CDPoint(1, 1));
}

TEST(PlaneOffset, OffsetCorner)
{
  struct Case
  {
    const char* name;
    CDPoint p0, p1, p2;
    double d1, d2;
    CDPoint want;
  };
  // At a turn both legs shift towards the inside by the size of their distance, and the result is
  // where the shifted lines meet. With −0.5 and −0.25 the first leg moves to y = 0.5 and the
  // second to x = 0.75. Straight legs with 0.5 and 0.3 become parallel lines that never meet, so
  // the corner stays.
  const Case cases[] = {
      {"straight legs move to the right", {0, 0}, {1, 0}, {2, 0}, 0.5, 0.5, {1, -0.5}},
      {"straight legs with unequal distances stay", {0, 0}, {1, 0}, {2, 0}, 0.5, 0.3, {1, 0}},
      {"left turn moves inside to the left", {0, 0}, {1, 0}, {1, 1}, 0.5, 0.5, {0.5, 0.5}},
      {"right turn moves inside to the right", {0, 0}, {1, 0}, {1, -1}, 0.5, 0.5, {0.5, -0.5}},
      {"negative distances count by their size", {0, 0}, {1, 0}, {1, 1}, -0.5, -0.25, {0.75, 0.5}},
      {"zero-length first leg follows the second", {1, 0}, {1, 0}, {2, 0}, 0.5, 0.5, {1, -0.5}},
      {"zero-length second leg follows the first", {0, 0}, {0, 1}, {0, 1}, 0.5, 0.5, {0.5, 1}},
      {"both legs zero-length", {1, 1}, {1, 1}, {1, 1}, 0.5, 0.5, {1, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The corner point is passed first, before its two neighbours, while the table lists the
    // points in path order.
    ExpectNear(GetXyOffsetCorner(c.p1, c.p0, c.p2, c.d1, c.d2), c.want, kTol);
  }
}

TEST(PlaneStation, StationSplit)
{
  struct Case
  {
    const char* name;
    double value;
    int kilometres;
    double metres;
  };
  // Kilometres are cut towards zero and metres are never negative, so −500 gives 0 and 500 and the
  // sign appears in neither. The metres are compared exactly; 12345.6 − 12000.0 is written as a
  // subtraction because the literal 345.6 is a different double.
  const Case cases[] = {
      {"positive station", 12345.6, 12, 12345.6 - 12000.0},
      {"negative station", -1500.0, -1, 500.0},
      {"negative station within the first kilometre", -500.0, 0, 500.0},
      {"zero", 0.0, 0, 0.0},
      {"just below a kilometre", 999.9, 0, 999.9},
      {"whole kilometre", 2000.0, 2, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    int kilometres = -99;
    double metres = -99.0;
    GetStationSplit(c.value, &kilometres, &metres);
    EXPECT_EQ(kilometres, c.kilometres);
    EXPECT_EQ(metres, c.metres);
  }

  // Kilometres beyond the int range are clamped instead of overflowing the conversion.
  int kilometres = 0;
  GetStationSplit(1e13, &kilometres, nullptr);
  EXPECT_EQ(kilometres, INT_MAX);
  GetStationSplit(-1e13, &kilometres, nullptr);
  EXPECT_EQ(kilometres, INT_MIN);
  // The variable still holds INT_MIN from the call before, so the 0 shows that NaN is answered
  // with a written value.
  GetStationSplit(std::numeric_limits<double>::quiet_NaN(), &kilometres, nullptr);
  EXPECT_EQ(kilometres, 0);
}
