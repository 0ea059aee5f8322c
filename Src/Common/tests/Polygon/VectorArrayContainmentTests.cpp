// Tests of the containment, crossing and distance routines of CVectorArray.
#include "Arrays/VectorArray.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using ksar::test::ExpectNear;
using ksar::test::Points3;

namespace
{

// Coordinates computed through square roots or trigonometry agree to this.
constexpr double kTol = 1e-12;

const CVectorArray kSquare = Points3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
const CVectorArray kLShape = Points3({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
// Passed as the normal, a zero vector makes the routines take the plane's normal from the
// polygon's own winding.
const CVector kZero;
const CVector kUp(0, 0, 1);

} // namespace

// The point is first projected onto the polygon's plane, so its height doesn't matter: (0.5, 0.5,
// 3) counts as inside. The projected point is an output that the table leaves unchecked and the
// calls after the loop compare.
TEST(VectorArrayContainment, IsInPolygon)
{
  struct Case
  {
    const char* name;
    CVectorArray polygon;
    CVector point;
    CVector normal;
    BOOL strict;
    // Width of the band around the outline that counts as boundary: x = 1.0005 lies 0.0005 beyond
    // the edge x = 1, within 0.001, and is accepted when strict is FALSE.
    double tolerance;
    BOOL inside;
  };
  // A given normal must agree with the winding; the opposite one yields FALSE even for the centre
  // of the square. In the L, (0.5, 1) lies on the extension of the edge from (2, 1) to (1, 1) but
  // not on the edge itself, so strict mode must still accept it.
  const Case cases[] = {
      {"above the centre", kSquare, {0.5, 0.5, 3}, kZero, FALSE, 0.001, TRUE},
      {"outside", kSquare, {2, 0.5, 0}, kZero, FALSE, 0.001, FALSE},
      {"on an edge, boundary counts", kSquare, {1, 0.5, 0}, kZero, FALSE, 0.001, TRUE},
      {"on an edge, strict", kSquare, {1, 0.5, 0}, kZero, TRUE, 0.001, FALSE},
      {"on a vertex, boundary counts", kSquare, {1, 1, 0}, kZero, FALSE, 0.001, TRUE},
      {"on a vertex, strict", kSquare, {1, 1, 0}, kZero, TRUE, 0.001, FALSE},
      {"just outside within the tolerance", kSquare, {1.0005, 0.5, 0}, kZero, FALSE, 0.001, TRUE},
      {"normal against the winding", kSquare, {0.5, 0.5, 0}, {0, 0, -1}, FALSE, 0.001, FALSE},
      {"given normal along the winding", kSquare, {0.5, 0.5, -2}, kUp, TRUE, 0.001, TRUE},
      {"concave polygon, inside its notch's bounding box",
       kLShape,
       {1.5, 1.5, 0},
       kZero,
       FALSE,
       0.001,
       FALSE},
      {"concave, strict, inside on the line of an edge", kLShape, {0.5, 1, 0}, kZero, TRUE, 1e-6, TRUE},
      {"repeated vertex, strict",
       Points3({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
       {0.5, 0.5, 0},
       kZero,
       TRUE,
       1e-6,
       TRUE},
      {"outline on one line encloses nothing",
       Points3({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}),
       {1, 0.1, 0},
       kZero,
       FALSE,
       0.001,
       FALSE},
      {"two points", Points3({{0, 0, 0}, {1, 0, 0}}), {0.5, 0, 0}, kZero, FALSE, 0.001, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector projected;
    EXPECT_EQ(c.polygon.IsInPolygon(c.point, projected, c.normal, c.strict, c.tolerance), c.inside);
  }

  CVector projected;
  // Asserted rather than expected, because the comparison that follows reads the output of a
  // successful call.
  ASSERT_TRUE(kSquare.IsInPolygon(CVector(0.5, 0.5, 3), projected, kZero, FALSE, 0.001));
  ExpectNear(projected, CVector(0.5, 0.5, 0), kTol);
  // A vertical square: the point is projected along its normal (1, 0, 0).
  const CVectorArray wall = Points3({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}});
  EXPECT_TRUE(wall.IsInPolygon(CVector(2, 0.5, 0.5), projected, kZero, TRUE, 1e-6));
  ExpectNear(projected, CVector(0, 0.5, 0.5), kTol);
}

TEST(VectorArrayContainment, SegmentAndLineCrossings)
{
  // A crossing needs the ends strictly on opposite sides of the plane, here z = 1 and z = -1, and
  // the piercing point inside the outline.
  EXPECT_TRUE(kSquare.IsCrossSegment(CVector(0.5, 0.5, 1), CVector(0.5, 0.5, -1), kZero, FALSE, 0.001));
  EXPECT_FALSE(kSquare.IsCrossSegment(CVector(0.5, 0.5, 1), CVector(0.5, 0.5, 0), kZero, FALSE, 0.001))
      << "an end in the plane";
  EXPECT_FALSE(kSquare.IsCrossSegment(CVector(0.5, 0.5, 2), CVector(0.5, 0.5, 1), kZero, FALSE, 0.001));
  EXPECT_FALSE(kSquare.IsCrossSegment(CVector(3, 0.5, 1), CVector(3, 0.5, -1), kZero, FALSE, 0.001));

  CVector cross;
  EXPECT_FALSE(kSquare.GetCrossPtByPlane(cross, CVector(0.5, 0.5, 2), CVector(0.5, 0.5, 1), TRUE, kZero,
                                         FALSE, 0.001));
  // With the flag FALSE the two points stand for an endless line, so the pair at z = 2 and z = 1
  // reaches the plane at z = 0; with TRUE, as in the call before, only the stretch between them
  // counts.
  EXPECT_TRUE(kSquare.GetCrossPtByPlane(cross, CVector(0.5, 0.5, 2), CVector(0.5, 0.5, 1), FALSE, kZero,
                                        FALSE, 0.001));
  ExpectNear(cross, CVector(0.5, 0.5, 0), kTol);
  EXPECT_FALSE(
      kSquare.GetCrossPtByPlane(cross, CVector(0, 0, 1), CVector(1, 0, 1), FALSE, kZero, FALSE, 0.001))
      << "parallel line";

  EXPECT_TRUE(kSquare.GetCrossPtWithLine(cross, CVector(0.5, 0.5, 1), CVector(0.5, 0.5, 2), FALSE, kZero,
                                         FALSE, 0.0001));
  ExpectNear(cross, CVector(0.5, 0.5, 0), kTol);
  EXPECT_FALSE(
      kSquare.GetCrossPtWithLine(cross, CVector(0, 0, 1), CVector(1, 0, 1), FALSE, kZero, FALSE, 0.0001))
      << "parallel line";
  EXPECT_FALSE(kSquare.GetCrossPtWithLine(cross, CVector(0.5, 0.5, 2), CVector(0.5, 0.5, 1), TRUE, kZero,
                                          FALSE, 0.0001))
      << "segment above the plane";
  // A line through an edge gives the edge's point, also in strict mode.
  cross = CVector();
  // This differs from IsInPolygon, which rejects the same point (1, 0.5, 0) in strict mode.
  EXPECT_TRUE(
      kSquare.GetCrossPtWithLine(cross, CVector(1, 0.5, 1), CVector(1, 0.5, -1), TRUE, kZero, TRUE, 0.0001));
  ExpectNear(cross, CVector(1, 0.5, 0), kTol);
  EXPECT_FALSE(kSquare.GetCrossPtWithLine(cross, CVector(3, 0.5, 1), CVector(3, 0.5, -1), FALSE, kZero, FALSE,
                                          0.0001));
}

TEST(VectorArrayContainment, DistancesToPolygonAndStrip)
{
  EXPECT_NEAR(kSquare.GetDistToPoint(CVector(2, 0.5, 0), kZero), 1.0, kTol);
  // Above the inside the perpendicular height counts; the nearest edge would be farther, at sqrt(4
  // + 0.25).
  EXPECT_NEAR(kSquare.GetDistToPoint(CVector(0.5, 0.5, 2), kZero), 2.0, kTol);
  EXPECT_NEAR(kSquare.GetDistToPoint(CVector(2, 2, 0), kZero), std::sqrt(2.0), kTol);
  // Fewer than three points give 0, so a result of 0 alone doesn't prove contact.
  EXPECT_EQ(Points3({{0, 0, 0}, {1, 0, 0}}).GetDistToPoint(CVector(5, 5, 5), kZero), 0.0);

  struct Case
  {
    const char* name;
    CVector a;
    CVector b;
    double distance;
  };
  // From (1, 0) in the x-z plane to the line through (0.5, 1) and (5, 0.5): |(0.5, −1) × (4.5, −0.5)| /
  // |(4.5, −0.5)|.
  const Case cases[] = {
      {"piercing", {0.5, 0.5, 1}, {0.5, 0.5, -1}, 0.0},
      {"parallel above", {0.2, 0.5, 1}, {0.8, 0.5, 1}, 1.0},
      {"beside in the plane", {2, 0, 0}, {2, 1, 0}, 1.0},
      {"from above the inside to far outside", {0.5, 0.5, 1}, {5, 0.5, 0.5}, 4.25 / std::sqrt(20.5)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The closest spot may lie within the segment. In the last case the ends are 1 and about 4.03
    // away from the square, yet the segment passes its edge x = 1 at about 0.94, so measuring the
    // ends alone would give too much. Swapping the ends must not change the result.
    EXPECT_NEAR(kSquare.GetDistToSegment(c.a, c.b, kZero), c.distance, kTol);
    EXPECT_NEAR(kSquare.GetDistToSegment(c.b, c.a, kZero), c.distance, kTol);
  }

  // Strip order: each point after the second forms a triangle with the two before it, here two
  // triangles covering the unit square. The last two checks measure to the strip's closing edge x
  // = 1 and its opening edge x = 0.
  const CVectorArray strip = Points3({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  EXPECT_NEAR(strip.GetDistStripToPoint(CVector(0.5, 0.5, 2)), 2.0, kTol);
  EXPECT_NEAR(strip.GetDistStripToPoint(CVector(3, 0.5, 0)), 2.0, kTol);
  EXPECT_NEAR(strip.GetDistStripToPoint(CVector(-1, 0.5, 0)), 1.0, kTol);
}

TEST(VectorArrayContainment, DistancesBetweenPointSets)
{
  const CVectorArray above = Points3({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
  const CVectorArray stripAbove = Points3({{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}});
  const CVectorArray stripBelow = Points3({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
  // A vertical square standing through the middle of kSquare.
  const CVectorArray through = Points3({{0.5, -1, -1}, {0.5, 2, -1}, {0.5, 2, 1}, {0.5, -1, 1}});

  EXPECT_NEAR(kSquare.GetDistToOutline(above, TRUE), 1.0, kTol);
  EXPECT_NEAR(kSquare.GetDistToOutline(stripAbove, FALSE), 1.0, kTol);
  // An empty outline gives -1, which can't be mistaken for a distance; callers have to test for it
  // before taking a minimum.
  EXPECT_EQ(kSquare.GetDistToOutline(CVectorArray(), TRUE), -1.0);
  EXPECT_NEAR(stripBelow.GetDistStripToOutline(above, TRUE), 1.0, kTol);
  EXPECT_EQ(stripBelow.GetDistStripToOutline(CVectorArray(), TRUE), -1.0);

  EXPECT_NEAR(kSquare.GetDistToSurface(above, TRUE, TRUE), 1.0, kTol);
  EXPECT_NEAR(stripBelow.GetDistToSurface(stripAbove, FALSE, FALSE), 1.0, kTol);
  // The first flag describes the array the method is called on and the second the argument, TRUE
  // for a polygon and FALSE for a strip. This mixed pair would be misread if the flags were
  // swapped.
  EXPECT_NEAR(above.GetDistToSurface(stripBelow, TRUE, FALSE), 1.0, kTol);
  // The standing square's edges miss the flat one, but the flat one's edges pierce the standing one.
  EXPECT_EQ(kSquare.GetDistToSurface(through, TRUE, TRUE), 0.0);
  // The edges y = 0 and y = 1 of the flat square pierce the standing one at (0.5, 0, 0) and (0.5,
  // 1, 0). Both call orders must find this, so the edges of each surface have to be tested against
  // the other.
  EXPECT_EQ(through.GetDistToSurface(kSquare, TRUE, TRUE), 0.0);
  // Here too few points give 0 although they lie 5 above the square, unlike the -1 that the
  // outline distances return for an empty array.
  EXPECT_EQ(kSquare.GetDistToSurface(Points3({{0, 0, 5}, {1, 0, 5}}), TRUE, TRUE), 0.0)
      << "fewer than 3 points";
}
