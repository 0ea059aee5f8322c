// Tests of the point-set moves: translation and rotation of arrays, frame-to-frame moves (pure
// translation, opposite normals, round trips, frame vectors taken from the array itself) and the plan
// and elevation placements.
#include "Space/Frames.h"

#include "GeometryExpect.h"
#include "RandomPoints.h"

#include <gtest/gtest.h>

#include <cmath>

using ksar::test::CRandomPoints;
using ksar::test::ExpectNear;
using ksar::test::Points3;

namespace
{

// Tolerance of every calculated coordinate in these tests (inputs are of order 1 to 10).
constexpr double kTol = 1e-9;

// A unit vector at right angles to the unit vector n, from a second random vector.
CVector PerpendicularTo(const CVector& n, const CVector& v)
{
  return (v - n * v.Dot(n)).Normalized();
}

} // namespace

TEST(SpaceFrames, MoveAndRotateArray)
{
  CVectorArray arr = Points3({{1, 0, 0}, {2, 1, 3}});
  MoveXyzArray(arr, CVector(1, -1, 2));
  ExpectNear(arr[0], CVector(2, -1, 2), kTol);
  ExpectNear(arr[1], CVector(3, 0, 5), kTol);

  // A quarter turn about the vertical through (1, 0, 0).
  arr = Points3({{2, 0, 5}, {1, 3, -1}});
  RotateXyzArray(arr, CVector(1, 0, 0), CVector(0, 0, 1), CDPoint(0, 1));
  ExpectNear(arr[0], CVector(1, 1, 5), kTol);
  ExpectNear(arr[1], CVector(-2, 0, -1), kTol);

  // The shift taken from the array itself moves every point by its value before the move.
  arr = Points3({{1, 2, 3}, {10, 10, 10}});
  MoveXyzArray(arr, arr[0]);
  ExpectNear(arr[0], CVector(2, 4, 6), kTol);
  ExpectNear(arr[1], CVector(11, 12, 13), kTol);
}

TEST(SpaceFrames, MoveToFrameCases)
{
  struct Case
  {
    const char* name;
    CVector O1, O2, N1, N2, X1, X2;
    CVector point; // relative to O1
    CVector moved; // relative to O2
  };
  const CVector ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
  const CVector O1(1, 2, 3), O2(-4, 5, 0.5);
  const Case cases[] = {
      {"same normal and reference: a translation", O1, O2, ez, ez, ex, ex, {1, 2, 3}, {1, 2, 3}},
      // Half a turn about X1 through O2: X1 stays, the normal and the third axis flip.
      {"opposite normals, same reference", O1, O1, ez, -ez, ex, ex, {1, 2, 3}, {1, -2, -3}},
      {"same normal, reference turned a quarter", O1, O2, ez, ez, ex, ey, {1, 2, 3}, {-2, 1, 3}},
      {"normal turned onto +y, reference kept", O1, O2, ez, ey, ex, ex, {1, 2, 3}, {1, 3, -2}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray arr = Points3({c.O1 + c.point});
    MoveXyzArrayToFrame(arr, c.O1, c.O2, c.N1, c.N2, c.X1, c.X2);
    ExpectNear(arr[0], c.O2 + c.moved, kTol);
  }
}

TEST(SpaceFrames, MoveToFrameCarriesTheFrameAndRoundTrips)
{
  // Random frames: the origin, the normal and the reference direction land on the target frame's, the
  // single-point move agrees with the array move, and moving back restores every point.
  CRandomPoints random(23, 5.0);
  for (int i = 0; i < 100; ++i)
  {
    SCOPED_TRACE(i);
    const CVector O1 = random.Next(), O2 = random.Next();
    const CVector N1 = random.Next().Normalized();
    // Every fourth frame pair has opposite normals.
    const CVector N2 = i % 4 == 0 ? -N1 : random.Next().Normalized();
    const CVector X1 = PerpendicularTo(N1, random.Next()), X2 = PerpendicularTo(N2, random.Next());
    const CVector P = random.Next();

    CVectorArray arr = Points3({O1, O1 + N1, O1 + X1, P});
    MoveXyzArrayToFrame(arr, O1, O2, N1, N2, X1, X2);
    ExpectNear(arr[0], O2, kTol);
    ExpectNear(arr[1], O2 + N2, kTol);
    ExpectNear(arr[2], O2 + X2, kTol);

    CVector single = P;
    MoveXyzPointToFrame(single, O1, O2, N1, N2, X1, X2);
    ExpectNear(single, arr[3], kTol);

    MoveXyzArrayToFrame(arr, O2, O1, N2, N1, X2, X1);
    ExpectNear(arr[3], P, kTol);
    MoveXyzPointToFrame(single, O2, O1, N2, N1, X2, X1);
    ExpectNear(single, P, kTol);
  }
}

TEST(SpaceFrames, OppositeNormalsWhoseCosineRoundsBeyondMinusOne)
{
  // For the unit vector of (1, 1, 1) and its negation the cosine of the angle comes out as
  // -1.0000000000000002, not -1: the normal must still be turned over.
  const CVector N1 = CVector(1, 1, 1).Normalized();
  const CVector X1 = PerpendicularTo(N1, CVector(1, 0, 0));
  const CVector O(0.5, -1, 2);
  CVectorArray arr = Points3({O + N1, O + X1});
  MoveXyzArrayToFrame(arr, O, O, N1, -N1, X1, X1);
  ExpectNear(arr[0], O - N1, kTol);
  ExpectNear(arr[1], O + X1, kTol);
}

TEST(SpaceFrames, FrameVectorsTakenFromTheArrayItself)
{
  // The origin and the reference point are the array's own points, read before anything moves.
  CVectorArray arr = Points3({{1, 1, 0}, {1, 3, 0}, {0, 1, 0}});
  MoveXyzArrayToFrame(arr, arr[0], CVector(), CVector(0, 0, 1), CVector(0, 0, 1), CVector(0, 1, 0),
                      CVector(1, 0, 0));
  ExpectNear(arr[0], CVector(0, 0, 0), kTol);
  ExpectNear(arr[1], CVector(2, 0, 0), kTol);
  ExpectNear(arr[2], CVector(0, 1, 0), kTol);

  CVector P(1, 1, 0);
  MoveXyzPointToFrame(P, P, CVector(5, 5, 5), CVector(0, 0, 1), CVector(0, 0, 1), CVector(1, 0, 0),
                      CVector(1, 0, 0));
  ExpectNear(P, CVector(5, 5, 5), kTol);
}

TEST(SpaceFrames, PlanAndElevationPlacement)
{
  struct Case
  {
    const char* name;
    bool elevation;
    CDPoint dir;
    CVector point; // relative to O1
    CVector moved; // relative to O2
  };
  const Case cases[] = {
      {"plan, direction +y", false, {0, 1}, {1, 0, 0}, {0, 1, 0}},
      {"plan, direction -x keeps heights", false, {-1, 0}, {1, 2, 3}, {-1, -2, 3}},
      {"plan, direction of any length", false, {0, 5}, {1, 0, 7}, {0, 1, 7}},
      {"elevation, direction +x", true, {1, 0}, {2, 0, 3}, {2, -3, 0}},
      {"elevation, direction +y", true, {0, 1}, {2, 0, 3}, {3, 2, 0}},
  };
  const CVector O1(1, 2, 3), O2(10, 20, 0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray arr = Points3({O1 + c.point});
    if (c.elevation)
      MoveXyzArrayElevationToPlan(arr, O1, O2, c.dir);
    else
      MoveXyzArrayInPlan(arr, O1, O2, c.dir);
    ExpectNear(arr[0], O2 + c.moved, kTol);
  }
}
