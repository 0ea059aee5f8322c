// Tests of the plan and elevation angles of a direction and of the offset corner of a 3-D polyline.
#include "Space/Corners.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using ksar::test::ExpectNear;
using ksar::test::ExpectSame;

namespace
{

// Tolerance of every calculated coordinate in these tests (inputs are of order 1 to 10).
constexpr double kTol = 1e-9;

} // namespace

TEST(SpaceCorners, DirectionAngles)
{
  struct Case
  {
    const char* name;
    CVector V;
    CDPoint degrees;
  };
  const double r = 1.0 / std::sqrt(2.0);
  const Case cases[] = {
      {"along -y", {0, -1, 0}, {-90, 0}},
      {"along -x is +180, not -180", {-1, 0, 0}, {180, 0}},
      {"vertical up", {0, 0, 1}, {0, 90}},
      {"vertical down", {0, 0, -1}, {0, -90}},
      {"first diagonal", {r, r, 0}, {45, 0}},
      {"third quadrant", {-r, -r, 0}, {-135, 0}},
      {"rising at 45 degrees along +x", {r, 0, r}, {0, 45}},
      {"elevation just above 1 from rounding", {0, 0, 1.0000000000000002}, {0, 90}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CDPoint got = GetXyzDirAngle(c.V);
    ExpectNear(got, c.degrees, 1e-9);
  }
}

TEST(SpaceCorners, OffsetCorner)
{
  struct Case
  {
    const char* name;
    CVector A, B, C;
    double d;
    CVector out;
  };
  const double d = 0.5;
  const double r = 1.0 / std::sqrt(2.0);
  const CVector A(1, 0, 0);
  const Case cases[] = {
      {"straight horizontal: offset straight up", A, {0, 0, 0}, {2, 0, 0}, d, {1, 0, d}},
      {"straight rising: offset along the upward normal",
       {1, 0, 1},
       {0, 0, 0},
       {2, 0, 2},
       d,
       {1 - d * r, 0, 1 + d * r}},
      {"bend in plan: still straight up", A, {0, 0, 0}, {1, 1, 0}, d, {1, 0, d}},
      // The horizontal leg's line at height d cuts the bisector plane x + z = 1 at x = 1 − d; the
      // vertical leg has no offset and contributes A itself.
      {"vertical outgoing leg", A, {0, 0, 0}, {1, 0, 1}, d, {1 - d / 2, 0, d / 2}},
      {"U-turn: the legs' own offsets, not the origin", A, {0, 0, 0}, {0, 0, 0}, d, {1, 0, d}},
      {"zero-length incoming leg: the other leg's offset", A, A, {2, 0, 0}, d, {1, 0, d}},
      {"zero-length outgoing leg", A, {0, 0, 0}, A, d, {1, 0, d}},
      {"both legs of zero length", A, A, A, d, A},
      {"zero offset", {1, 2, 3}, {0, 0, 0}, {2, 5, 1}, 0.0, {1, 2, 3}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNear(GetXyzOffsetCorner(c.A, c.B, c.C, c.d), c.out, kTol);
  }
}

TEST(SpaceCorners, OffsetCornerIsTheSameBothWaysAlongThePolyline)
{
  // Running the polyline backwards keeps the upward normals and the bisector plane.
  const CVector A(1, 2, 3), B(-1, 0.5, 2), C(2, 4, 5.5);
  ExpectNear(GetXyzOffsetCorner(A, B, C, 0.7), GetXyzOffsetCorner(A, C, B, 0.7), kTol);
  const CVector same = GetXyzOffsetCorner(A, B, C, 0.0);
  ExpectSame(same, A);
}
