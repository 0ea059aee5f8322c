// Tests of the directions and points built from slope data.
#include "Space/Slopes.h"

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

TEST(SpaceSlopes, DirectionFromSlopes)
{
  struct Case
  {
    const char* name;
    CDPoint P;
    double s1, s2;
    CVector raw; // the direction before it is made a unit vector
  };
  const Case cases[] = {
      {"along x: the first slope acts", {1, 0}, 0.5, 3.0, {1, 0, 0.5}},
      {"along y: the second slope acts", {0, 1}, 0.5, 2.0, {0, 1, 2}},
      {"oblique: both slopes add", {3, 4}, 0.1, 0.2, {3, 4, 0.3 + 0.8}},
      {"falling slopes", {2, 0}, -1.0, 0.0, {2, 0, -2}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNear(GetXyzDirBySlopes(c.P, c.s1, c.s2), c.raw.Normalized(), kTol);
  }
}

TEST(SpaceSlopes, DirectionFromSlopeDirections)
{
  const double r = 1.0 / std::sqrt(2.0);
  // Rise 1 per run 1 along x, flat along y.
  ExpectNear(GetXyzDirBySlopeDirs(CDPoint(2, 3), CDPoint(r, r), CDPoint(1, 0)), CVector(2, 3, 2).Normalized(),
             kTol);
  // A zero run that would act leaves the direction undefined: the zero vector, no division by zero.
  ExpectSame(GetXyzDirBySlopeDirs(CDPoint(2, 3), CDPoint(0, 1), CDPoint(1, 0)), CVector());
  // A zero run with nothing to act on is harmless.
  ExpectNear(GetXyzDirBySlopeDirs(CDPoint(0, 3), CDPoint(0, 1), CDPoint(1, 0)), CVector(0, 1, 0), kTol);
  ExpectSame(GetXyzDirBySlopeDirs(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1, 0)), CVector());
}

TEST(SpaceSlopes, PointOnSlopes)
{
  struct Case
  {
    const char* name;
    double a, b, c, e;
    CDPoint dir;
    double d;
    int secondSign; // −1 falling, +1 rising, 0 not acting
  };
  const double r = 1.0 / std::sqrt(2.0);
  const double h = std::sqrt(3.0) / 2.0;
  const Case cases[] = {
      {"first quadrant falls", 2.0, 1.0, 4.0, 1.0, {r, r}, 3.0, -1},
      {"second quadrant rises", 2.0, 1.0, 4.0, 1.0, {-0.5, h}, 3.0, +1},
      {"third quadrant falls", 2.0, 1.0, 4.0, 1.0, {-r, -r}, 3.0, -1},
      {"fourth quadrant rises", 2.0, 1.0, 4.0, 1.0, {0.5, -h}, 3.0, +1},
      {"on the y axis the second slope does not act", 2.0, 1.0, 4.0, 1.0, {0, 1}, 3.0, 0},
      {"negative distance", 2.0, 1.0, 4.0, 1.0, {r, r}, -1.5, -1},
  };
  const CVector P(1, 2, 3);
  const double gx = 0.3, gy = -0.7;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const double across = std::fabs(c.dir.y);
    const double second = c.d / c.dir.y * c.dir.x / c.c * c.e;
    const CVector want(P.x + gx * c.d / across, P.y + gy * c.d / across,
                       P.z + c.d / c.a * c.b + c.secondSign * second);
    ExpectNear(GetXyzPointOnSlopes(P, c.a, c.b, c.c, c.e, c.dir, gx, gy, c.d), want, kTol);
  }

  // Exact by design: no distance, no move.
  ExpectSame(GetXyzPointOnSlopes(P, 2.0, 1.0, 4.0, 1.0, CDPoint(r, r), gx, gy, 0.0), P);
  // Along x there is no plan offset and only the first slope acts.
  ExpectNear(GetXyzPointOnSlopes(P, 2.0, 1.0, 4.0, 1.0, CDPoint(1, 0), gx, gy, 3.0), CVector(1, 2, 3 + 1.5),
             kTol);
  // Runs of 0 leave their slopes out rather than dividing by zero.
  ExpectNear(GetXyzPointOnSlopes(P, 0.0, 1.0, 0.0, 1.0, CDPoint(r, r), 0.0, 0.0, 3.0), P, kTol);
}
