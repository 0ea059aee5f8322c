// Tests of the spatial line and segment routines: feet and distances, nearest points of two lines, the
// three meeting routines on parallel, touching, end-on-end, skew and zero-length inputs, and the
// agreement of the distance and meeting routines.
#include "Space/LinesAndSegments.h"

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

} // namespace

TEST(SpaceLines, PerpendicularFootAndDistanceToLine)
{
  struct Case
  {
    const char* name;
    CVector P, A, U;
    CVector foot;
    double distance;
  };
  const double r = 1.0 / std::sqrt(2.0);
  const CVector A(1.0, 2.0, 3.0);
  const CVector U(r, r, 0.0);
  const Case cases[] = {
      {"foot at the line point", {3.0, 0.0, 5.0}, A, U, A, std::sqrt(12.0)},
      {"foot along the line", {4.0, 4.0, 3.0}, A, U, {3.5, 4.5, 3.0}, std::sqrt(0.5)},
      {"point on the line", {3.0, 4.0, 3.0}, A, U, {3.0, 4.0, 3.0}, 0.0},
      {"zero direction gives the line point", {4.0, 6.0, 3.0}, A, {}, A, 5.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNear(GetXyzPerpendicularFoot(c.P, c.A, c.U), c.foot, kTol);
    EXPECT_NEAR(GetXyzDistPointToLine(c.P, c.A, c.U), c.distance, kTol);
  }
}

TEST(SpaceLines, DistancePointToSegment)
{
  struct Case
  {
    const char* name;
    CVector P, A, B;
    double distance;
  };
  const CVector A(0.0, 0.0, 0.0);
  const CVector B(2.0, 0.0, 0.0);
  const Case cases[] = {
      {"foot inside", {1.0, 3.0, 4.0}, A, B, 5.0},
      {"level with an end", {2.0, 3.0, 4.0}, A, B, 5.0},
      {"beyond the end", {5.0, 0.0, 4.0}, A, B, 5.0},
      {"before the start", {-3.0, 4.0, 0.0}, A, B, 5.0},
      {"on the segment", {0.5, 0.0, 0.0}, A, B, 0.0},
      {"zero-length segment", {1.0, 1.0, 3.0}, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 2.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GetXyzDistPointToSeg(c.P, c.A, c.B), c.distance, kTol);
    EXPECT_NEAR(GetXyzDistPointToSeg(c.P, c.B, c.A), c.distance, kTol);
  }
}

TEST(SpaceLines, DistanceSegmentToSegment)
{
  struct Case
  {
    const char* name;
    CVector A, B, C, D;
    double distance;
  };
  const CVector A(-1.0, 0.0, 0.0);
  const CVector B(1.0, 0.0, 0.0);
  const Case cases[] = {
      {"crossing", A, B, {0.0, -1.0, 0.0}, {0.0, 1.0, 0.0}, 0.0},
      {"skew, apart in z", A, B, {0.0, -1.0, 2.0}, {0.0, 1.0, 2.0}, 2.0},
      {"parallel overlapping", A, B, {0.0, 1.0, 0.0}, {3.0, 1.0, 0.0}, 1.0},
      {"collinear, disjoint", A, B, {3.0, 0.0, 0.0}, {4.0, 0.0, 0.0}, 2.0},
      {"collinear, end on end", A, B, {1.0, 0.0, 0.0}, {4.0, 0.0, 0.0}, 0.0},
      {"nearest points beyond an end", A, B, {3.0, -1.0, 1.0}, {3.0, 1.0, 1.0}, std::sqrt(5.0)},
      {"end of one on the other", A, B, {0.5, 0.0, 0.0}, {0.5, 1.0, 0.0}, 0.0},
      {"corner end on end", A, B, {1.0, 0.0, 0.0}, {1.0, 1.0, 1.0}, 0.0},
      {"zero-length segment", A, B, {0.5, 0.0, 3.0}, {0.5, 0.0, 3.0}, 3.0},
      {"both of zero length", A, A, {-1.0, 3.0, 4.0}, {-1.0, 3.0, 4.0}, 5.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GetXyzDistSegToSeg(c.A, c.B, c.C, c.D), c.distance, kTol);
    // Symmetric in the two segments and in the direction of each.
    EXPECT_NEAR(GetXyzDistSegToSeg(c.C, c.D, c.A, c.B), c.distance, kTol);
    EXPECT_NEAR(GetXyzDistSegToSeg(c.B, c.A, c.D, c.C), c.distance, kTol);
  }
}

TEST(SpaceLines, NearestPointsOfTwoLines)
{
  struct Case
  {
    const char* name;
    CVector A, D1, B, D2;
    CVector out1, out2;
  };
  const Case cases[] = {
      {"intersecting lines meet in both outputs",
       {0, 0, 0},
       {1, 0, 0},
       {2, -1, 0},
       {0, 3, 0},
       {2, 0, 0},
       {2, 0, 0}},
      {"skew lines", {0, 0, 0}, {1, 0, 0}, {2, -1, 5}, {0, 1, 0}, {2, 0, 0}, {2, 0, 5}},
      {"direction lengths do not matter",
       {0, 0, 0},
       {7, 0, 0},
       {2, -1, 5},
       {0, -0.01, 0},
       {2, 0, 0},
       {2, 0, 5}},
      {"common point given", {1, 1, 1}, {1, 2, 3}, {1, 1, 1}, {-3, 0, 1}, {1, 1, 1}, {1, 1, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector out1;
    CVector out2;
    ASSERT_TRUE(GetXyzNearestLineAndLine(c.A, c.D1, c.B, c.D2, out1, out2));
    ExpectNear(out1, c.out1, kTol);
    ExpectNear(out2, c.out2, kTol);
  }
}

TEST(SpaceLines, NearestPointsAreMutuallyPerpendicular)
{
  // The closed form of the nearest points: out1 on line 1, out2 on line 2, and out1 − out2 at right
  // angles to both directions.
  CRandomPoints random(17, 5.0);
  for (int i = 0; i < 200; ++i)
  {
    SCOPED_TRACE(i);
    const CVector A = random.Next(), D1 = random.Next(), B = random.Next(), D2 = random.Next();
    CVector out1;
    CVector out2;
    ASSERT_TRUE(GetXyzNearestLineAndLine(A, D1, B, D2, out1, out2));
    const CVector gap = out1 - out2;
    EXPECT_NEAR(gap.Dot(D1.Normalized()), 0.0, 1e-8);
    EXPECT_NEAR(gap.Dot(D2.Normalized()), 0.0, 1e-8);
    EXPECT_NEAR((out1 - A).Cross(D1.Normalized()).GetLength(), 0.0, 1e-8);
    EXPECT_NEAR((out2 - B).Cross(D2.Normalized()).GetLength(), 0.0, 1e-8);
  }
}

TEST(SpaceLines, NearestPointsFailWithoutOneAnswer)
{
  struct Case
  {
    const char* name;
    CVector A, D1, B, D2;
  };
  const Case cases[] = {
      {"parallel lines", {0, 0, 0}, {1, 2, 3}, {1, 0, 0}, {-2, -4, -6}},
      {"coincident lines", {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {1, 0, 0}},
      {"first direction zero", {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      {"second direction zero", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector out1 = Untouched();
    CVector out2 = Untouched();
    EXPECT_FALSE(GetXyzNearestLineAndLine(c.A, c.D1, c.B, c.D2, out1, out2));
    ExpectSame(out1, Untouched());
    ExpectSame(out2, Untouched());
  }
}

TEST(SpaceLines, OneObjectForBothNearestPoints)
{
  CVector out;
  ASSERT_TRUE(GetXyzNearestLineAndLine(CVector(0, 0, 0), CVector(1, 0, 0), CVector(2, -1, 5),
                                       CVector(0, 1, 0), out, out));
  ExpectNear(out, CVector(2, 0, 5), kTol);
}

namespace
{

struct MeetCase
{
  const char* name;
  CVector A, B, C, D;
  double tol;
  BOOL segAndSeg;    // GetXyzMatchSegAndSeg
  BOOL lineAndSeg;   // GetXyzMatchLineAndSeg (tol)
  BOOL segAndSegTol; // GetXyzMatchSegAndSegTol (tol)
  BOOL lineWritten;  // whether GetXyzMatchSegAndSeg writes its point (the lines are not parallel)
  CVector point;     // the point on CD reported where a routine succeeds or writes
};

} // namespace

TEST(SpaceLines, MeetingRoutinesAgreeOnEachCase)
{
  const CVector A(-1.0, 0.0, 0.0);
  const CVector B(1.0, 0.0, 0.0);
  const CVector O(0.0, 0.0, 0.0);
  // clang-format off
  const MeetCase cases[] = {
      {"crossing inside both", A, B, {0, -1, 0}, {0, 1, 0}, 0.001, TRUE, TRUE, TRUE, TRUE, O},
      {"crossing inside both, tolerance 0", A, B, {0, -1, 0}, {0, 1, 0}, 0.0, TRUE, TRUE, TRUE, TRUE, O},
      {"corner touching end on end", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 1}, 0.001, TRUE, TRUE, TRUE, TRUE, {1, 0, 0}},
      {"end of CD on AB", A, B, {0.5, 0, 0}, {0.5, 1, 0}, 0.001, TRUE, TRUE, TRUE, TRUE, {0.5, 0, 0}},
      {"end of AB on CD", {0, 0, 0}, {0, 1, 0}, A, B, 0.001, TRUE, TRUE, TRUE, TRUE, O},
      {"skew, apart less than the tolerance", A, B, {0, -1, 0.0005}, {0, 1, 0.0005}, 0.001, TRUE, TRUE, TRUE, TRUE, {0, 0, 0.0005}},
      {"skew, apart more than the tolerance", A, B, {0, -1, 0.5}, {0, 1, 0.5}, 0.001, TRUE, FALSE, FALSE, TRUE, {0, 0, 0.5}},
      {"skew, exact test with tolerance 0", A, B, {0, -1, 1e-9}, {0, 1, 1e-9}, 0.0, TRUE, FALSE, FALSE, TRUE, {0, 0, 1e-9}},
      {"crossing beyond AB: only the line meets", A, B, {3, -1, 0}, {3, 1, 0}, 0.001, FALSE, TRUE, FALSE, TRUE, {3, 0, 0}},
      {"crossing beyond CD", A, B, {0, 1, 0}, {0, 2, 0}, 0.001, FALSE, FALSE, FALSE, TRUE, O},
      {"0.00005 beyond the end of AB", {0, 0, 0}, {1, 0, 0}, {1.00005, -1, 0}, {1.00005, 1, 0}, 0.001, TRUE, TRUE, FALSE, TRUE, {1.00005, 0, 0}},
      {"0.0002 beyond the end of AB", {0, 0, 0}, {1, 0, 0}, {1.0002, -1, 0}, {1.0002, 1, 0}, 0.001, FALSE, TRUE, FALSE, TRUE, {1.0002, 0, 0}},
      {"parallel", A, B, {-1, 1, 0}, {1, 1, 0}, 10.0, FALSE, FALSE, FALSE, FALSE, {}},
      {"collinear overlapping", A, B, {0, 0, 0}, {3, 0, 0}, 0.001, FALSE, FALSE, FALSE, FALSE, {}},
      {"collinear end on end", A, B, {1, 0, 0}, {3, 0, 0}, 0.001, FALSE, FALSE, FALSE, FALSE, {}},
      {"zero-length AB on CD", O, O, {0, -1, 0}, {0, 1, 0}, 0.001, FALSE, FALSE, FALSE, FALSE, {}},
      {"zero-length CD on AB", A, B, O, O, 0.001, FALSE, FALSE, FALSE, FALSE, {}},
  };
  // clang-format on
  for (const MeetCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector out = Untouched();
    EXPECT_EQ(GetXyzMatchSegAndSeg(c.A, c.B, c.C, c.D, out), c.segAndSeg);
    ExpectOutput(c.lineWritten, out, c.point, kTol);

    out = Untouched();
    EXPECT_EQ(GetXyzMatchLineAndSeg(c.A, c.B, c.C, c.D, out, c.tol), c.lineAndSeg);
    ExpectOutput(c.lineAndSeg, out, c.point, kTol);

    out = Untouched();
    EXPECT_EQ(GetXyzMatchSegAndSegTol(c.A, c.B, c.C, c.D, out, c.tol), c.segAndSegTol);
    ExpectOutput(c.segAndSegTol, out, c.point, kTol);
  }
}

TEST(SpaceLines, SkewSegmentsFarApartMeetWithoutDistanceTest)
{
  // The point of CD nearest line AB lies within the sphere on AB as diameter: accepted, 2 apart.
  CVector out;
  EXPECT_TRUE(
      GetXyzMatchSegAndSeg(CVector(-5, 0, 0), CVector(5, 0, 0), CVector(0, -5, 2), CVector(0, 5, 2), out));
  ExpectNear(out, CVector(0, 0, 2), kTol);
  EXPECT_FALSE(GetXyzMatchSegAndSegTol(CVector(-5, 0, 0), CVector(5, 0, 0), CVector(0, -5, 2),
                                       CVector(0, 5, 2), out, 0.001));
}

TEST(SpaceLines, ZeroDistanceMeansTheSegmentsMeet)
{
  // Segments built through a common point X, at any place along each (ends included), in random
  // non-parallel directions: the distance is zero and both tolerance routines find X, either way round.
  CRandomPoints random(5, 5.0);
  const double ends[] = {0.0, 1.0};
  for (int i = 0; i < 300; ++i)
  {
    SCOPED_TRACE(i);
    const CVector X = random.Next(), E1 = random.Next(), E2 = random.Next();
    // Every third pair touches at an end of each segment.
    const double t1 = i % 3 == 0 ? ends[i % 2] : random.Fraction();
    const double t2 = i % 3 == 0 ? ends[(i / 2) % 2] : random.Fraction();
    const CVector A = X - E1 * t1, B = A + E1;
    const CVector C = X - E2 * t2, D = C + E2;

    EXPECT_NEAR(GetXyzDistSegToSeg(A, B, C, D), 0.0, 1e-9);
    CVector out;
    ASSERT_TRUE(GetXyzMatchSegAndSegTol(A, B, C, D, out, 1e-9));
    ExpectNear(out, X, 1e-9);
    ASSERT_TRUE(GetXyzMatchSegAndSegTol(C, D, A, B, out, 1e-9));
    ExpectNear(out, X, 1e-9);
    ASSERT_TRUE(GetXyzMatchLineAndSeg(A, B, C, D, out, 1e-9));
    ASSERT_TRUE(GetXyzMatchSegAndSeg(A, B, C, D, out));
  }
}

TEST(SpaceLines, MeetingWithinToleranceMeansSmallDistance)
{
  // Random pairs with a generous tolerance: whenever the segments are said to meet, they come that
  // close (the 1e-7 end slack adds at most a few 1e-7), and the reported point lies on CD.
  CRandomPoints random(11, 2.0);
  const double tol = 0.5;
  int met = 0;
  for (int i = 0; i < 500; ++i)
  {
    SCOPED_TRACE(i);
    const CVector A = random.Next(), B = random.Next(), C = random.Next(), D = random.Next();
    CVector out;
    if (!GetXyzMatchSegAndSegTol(A, B, C, D, out, tol))
      continue;
    ++met;
    EXPECT_LE(GetXyzDistSegToSeg(A, B, C, D), tol + 1e-6);
    EXPECT_NEAR(GetXyzDistPointToSeg(out, C, D), 0.0, 1e-6);
  }
  EXPECT_GT(met, 20); // the sample exercises the accepting path
}
