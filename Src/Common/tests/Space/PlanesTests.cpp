// Tests of the spatial plane routines: line and segment crossings with a plane (parallel, on the plane,
// touching, zero-length), the foot on a plane and the point common to three planes.
#include "Space/Planes.h"

#include "GeometryExpect.h"
#include "RandomPoints.h"

#include <gtest/gtest.h>

#include <cmath>

using ksar::test::CRandomPoints;
using ksar::test::ExpectNear;
using ksar::test::ExpectOutput;
using ksar::test::ExpectSame;
using ksar::test::Untouched;

namespace
{

// Tolerance of every calculated coordinate in these tests (inputs are of order 1 to 10).
constexpr double kTol = 1e-9;

// With kUp as the normal, a point's signed distance from this plane is z − 2, so the wanted values
// below can be checked by hand: (1, 2, 5) lies 3 above it.
const CVector kPlanePoint(0.0, 0.0, 2.0); // the plane z = 2
const CVector kUp(0.0, 0.0, 1.0);

} // namespace

TEST(SpacePlanes, LineMeetsPlane)
{
  struct Case
  {
    const char* name;
    CVector P0, N, Q, D;
    // Doubles as the written flag: in these rows FALSE goes with an untouched output, so the {} of
    // a FALSE row is never compared.
    BOOL result;
    CVector out;
  };
  // Gives (r, r, 0) unit length; through (1, 0, 0) the plane is r(x − 1) + ry = 0, that is x + y =
  // 1.
  const double r = 1.0 / std::sqrt(2.0);
  // The wanted points follow from Q + tD with t = N·(P0 − Q) / N·D. For D = (1, 1, 1) t is 2, for
  // (3, 3, 3) it is 2/3 and for (−1, 0, −1) it is −2; the normal (0, 0, 5) gives 10/5, again 2.
  // Where N·D is 0, a row succeeds only if Q is already on the plane, and the output is then Q
  // itself.
  const Case cases[] = {
      {"oblique line", kPlanePoint, kUp, {0, 0, 0}, {1, 1, 1}, TRUE, {2, 2, 2}},
      {"direction length does not matter", kPlanePoint, kUp, {0, 0, 0}, {3, 3, 3}, TRUE, {2, 2, 2}},
      {"direction pointing away: the line, not a ray",
       kPlanePoint,
       kUp,
       {0, 0, 0},
       {-1, 0, -1},
       TRUE,
       {2, 0, 2}},
      {"tilted plane x + y = 1", {1, 0, 0}, {r, r, 0}, {0, 0, 0}, {1, 0, 0}, TRUE, {1, 0, 0}},
      {"normal of any length", kPlanePoint, {0, 0, 5}, {0, 0, 0}, {1, 1, 1}, TRUE, {2, 2, 2}},
      {"line point on the plane, zero direction", kPlanePoint, kUp, {5, 5, 2}, {0, 0, 0}, TRUE, {5, 5, 2}},
      {"line point on the plane, parallel direction",
       kPlanePoint,
       kUp,
       {5, 5, 2},
       {1, 0, 0},
       TRUE,
       {5, 5, 2}},
      {"parallel, off the plane", kPlanePoint, kUp, {0, 0, 0}, {1, 0, 0}, FALSE, {}},
      {"zero direction, off the plane", kPlanePoint, kUp, {0, 0, 0}, {0, 0, 0}, FALSE, {}},
      {"zero normal", kPlanePoint, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, FALSE, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Set afresh for each row, so that a value left by an earlier row cannot pass for a write in
    // this one.
    CVector out = Untouched();
    // EXPECT_EQ compares the BOOL as an integer, so success has to be exactly TRUE and not just
    // any nonzero value.
    EXPECT_EQ(GetXyzMatchLineAndPlane(c.P0, c.N, c.Q, c.D, out), c.result);
    ExpectOutput(c.result, out, c.out, kTol);
  }
}

TEST(SpacePlanes, SegmentMeetsPlane)
{
  struct Case
  {
    const char* name;
    CVector A, B;
    // Lets a segment end slightly short: 1.999 misses z = 2 by 0.001, within 0.01. The wanted
    // output is still the crossing (0, 0, 2), not the end point.
    double tol;
    BOOL result;
    // Separate from the result because a FALSE return may still change the output; a caller has to
    // test the return value and not look for a changed point.
    BOOL written;
    CVector out;
  };
  const Case cases[] = {
      {"crossing inside", {0, 0, 0}, {1, 1, 4}, 0.0, TRUE, TRUE, {0.5, 0.5, 2}},
      {"end point on the plane", {0, 0, 0}, {1, 1, 2}, 0.0, TRUE, TRUE, {1, 1, 2}},
      {"start point on the plane", {1, 1, 2}, {3, 0, 7}, 0.0, TRUE, TRUE, {1, 1, 2}},
      {"short of the plane: the crossing is still written",
       {0, 0, 0},
       {1, 1, 1},
       0.0,
       FALSE,
       TRUE,
       {2, 2, 2}},
      {"just short, within the tolerance", {0, 0, 0}, {0, 0, 1.999}, 0.01, TRUE, TRUE, {0, 0, 2}},
      {"parallel, off the plane", {0, 0, 0}, {1, 0, 0}, 0.0, FALSE, FALSE, {}},
      {"lying in the plane", {0, 0, 2}, {1, 0, 2}, 0.0, TRUE, TRUE, {0, 0, 2}},
      {"zero length on the plane", {3, 3, 2}, {3, 3, 2}, 0.0, TRUE, TRUE, {3, 3, 2}},
      {"zero length off the plane", {3, 3, 1}, {3, 3, 1}, 0.0, FALSE, FALSE, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector out = Untouched();
    EXPECT_EQ(GetXyzMatchSegAndPlane(kPlanePoint, kUp, c.A, c.B, out, c.tol), c.result);
    ExpectOutput(c.written, out, c.out, kTol);
  }
}

TEST(SpacePlanes, FootOnPlane)
{
  struct Case
  {
    const char* name;
    // D decides only the return value here: (1, 2, 5) has the foot (1, 2, 2) both for (0, 1, 1)
    // and for (1, 0, 0).
    CVector N, Q, D;
    BOOL result;
    BOOL written;
    CVector out;
  };
  // With N = (0, 0, −3) and Q = (1, 2, −1), N·(Q − P0) is 9 and N·N is 9, so the foot is Q − N =
  // (1, 2, 2). Dividing by N·N is what makes the normal's length drop out.
  const Case cases[] = {
      {"point above, direction across the plane", kUp, {1, 2, 5}, {0, 1, 1}, TRUE, TRUE, {1, 2, 2}},
      {"direction parallel: foot written, FALSE", kUp, {1, 2, 5}, {1, 0, 0}, FALSE, TRUE, {1, 2, 2}},
      {"point on the plane: foot is the point, FALSE", kUp, {1, 2, 2}, {0, 0, 1}, FALSE, TRUE, {1, 2, 2}},
      {"normal of any length", {0, 0, -3}, {1, 2, -1}, {0, 0, 1}, TRUE, TRUE, {1, 2, 2}},
      {"zero normal", {0, 0, 0}, {1, 2, 5}, {0, 0, 1}, FALSE, FALSE, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector out = Untouched();
    EXPECT_EQ(GetXyzFootOnPlane(kPlanePoint, c.N, c.Q, c.D, out), c.result);
    ExpectOutput(c.written, out, c.out, kTol);
  }
}

TEST(SpacePlanes, FootAgreesWithLineAlongTheNormal)
{
  // The foot is where the line along the normal meets the plane, and lies at the point's distance
  // from the plane.
  CRandomPoints random(3, 5.0);
  for (int i = 0; i < 100; ++i)
  {
    SCOPED_TRACE(i);
    // N has to be a unit vector, or N·(Q − P0) below would be the distance times the length of N.
    const CVector P0 = random.Next(), N = random.Next().Normalized(), Q = random.Next();
    CVector foot;
    CVector crossing;
    // N is also passed as the direction, so it cannot be parallel to the plane. ASSERT ends the
    // whole test on FALSE, because the comparisons below would then read points that may not have
    // been set.
    ASSERT_TRUE(GetXyzFootOnPlane(P0, N, Q, N, foot));
    ASSERT_TRUE(GetXyzMatchLineAndPlane(P0, N, Q, N, crossing));
    ExpectNear(foot, crossing, kTol);
    EXPECT_NEAR((foot - Q).GetLength(), std::fabs(N.Dot(Q - P0)), kTol);
    // Checks the foot against the plane itself; agreement between the two routines alone would not
    // show an error they share.
    EXPECT_NEAR(N.Dot(foot - P0), 0.0, kTol);
  }
}

TEST(SpacePlanes, ThreePlanes)
{
  struct Case
  {
    const char* name;
    CVector P1, N1, P2, N2, P3, N3;
    CVector out;
  };
  const double r = 1.0 / std::sqrt(2.0);
  const CVector X1(1, 0, 0), Y2(0, 2, 0), Z3(0, 0, 3);
  const CVector ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
  // The oblique planes are x + y = 2, y + z = 2 and x + z = 2, which meet only at (1, 1, 1).
  const Case cases[] = {
      {"x = 1, y = 2, z = 3", X1, ex, Y2, ey, Z3, ez, {1, 2, 3}},
      {"other order", Z3, ez, X1, ex, Y2, ey, {1, 2, 3}},
      {"first normal of any length", X1, {-4, 0, 0}, Y2, ey, Z3, ez, {1, 2, 3}},
      {"oblique planes", {1, 1, 0}, {r, r, 0}, {0, 1, 1}, {0, r, r}, {1, 0, 1}, {r, 0, r}, {1, 1, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector out = Untouched();
    ASSERT_TRUE(GetXyzMatchThreePlanes(c.P1, c.N1, c.P2, c.N2, c.P3, c.N3, out));
    ExpectNear(out, c.out, kTol);
  }

  // Failures leave the output alone.
  CVector out = Untouched();
  EXPECT_FALSE(GetXyzMatchThreePlanes(X1, ex, CVector(5, 0, 0), ex, Z3, ez, out))
      << "planes 1 and 2 parallel";
  // Planes 1 and 2 meet in the vertical line x = 1, y = 2, which never reaches x = 5. The output
  // is shared with the call before, so the one exact comparison below covers both failures.
  EXPECT_FALSE(GetXyzMatchThreePlanes(X1, ex, Y2, ey, CVector(5, 0, 0), ex, out))
      << "common line parallel to plane 3";
  ExpectSame(out, Untouched());

  // Plane 3 holding the common line: a point of that line, on all three planes.
  ASSERT_TRUE(GetXyzMatchThreePlanes(X1, ex, Y2, ey, X1, ex, out));
  // Only x and y are fixed: each point (1, 2, z) lies on all three planes, so z is left unchecked.
  EXPECT_NEAR(out.x, 1.0, kTol);
  EXPECT_NEAR(out.y, 2.0, kTol);
}
