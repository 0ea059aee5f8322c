// Tests of the point-set outlines: polygon orientation, concave-corner removal, convex hull, oriented
// bounding rectangles, the point-on-triangle projection and strip unfolding.
#include "Polygon/BoundRect.h"
#include "Polygon/ConvexHull.h"
#include "Polygon/PointOnTriangle.h"
#include "Polygon/PolygonOrientation.h"
#include "Polygon/StripUnfold.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using ksar::test::ExpectNear;
using ksar::test::Points2;
using ksar::test::Points3;

namespace
{

// Coordinates computed through square roots or trigonometry agree to this.
constexpr double kTol = 1e-12;

// The two squares list the same corners from the same start in opposite senses, so they serve both
// as input and as expected output.
const CDPointArray kSquareCcw = Points2({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
const CDPointArray kSquareCw = Points2({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
// The two loops run in opposite senses and their signed areas cancel, which leaves the polygon
// without a direction.
const CDPointArray kFigureEight = Points2({{0, 0}, {1, 1}, {1, 0}, {0, 1}});

} // namespace

TEST(PolygonOrientation, Direction)
{
  struct Case
  {
    const char* name;
    CDPointArray points;
    int direction;
  };
  // The result is the sign of the enclosed area: 1 counter-clockwise, −1 clockwise, 0 when nothing
  // is enclosed or the loops cancel. In the triangle with repeated corners every point has a
  // zero-length edge beside it, so the turn at any single point is 0, yet the area is 50. The
  // concave polygon turns the other way at (1, 1), so one corner cannot decide the sense either.
  const Case cases[] = {
      {"counter-clockwise square", kSquareCcw, 1},
      {"clockwise square", kSquareCw, -1},
      {"figure-eight", kFigureEight, 0},
      {"empty", CDPointArray(), 0},
      {"two points", Points2({{0, 0}, {1, 0}}), 0},
      {"points on one line", Points2({{0, 0}, {1, 0}, {2, 0}}), 0},
      {"square with a repeated corner", Points2({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}), 1},
      {"triangle with every corner repeated", Points2({{0, 0}, {10, 0}, {10, 0}, {0, 10}, {0, 10}, {0, 0}}),
       1},
      {"clockwise concave polygon", Points2({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}), -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetXyPolygonDirection(c.points), c.direction);
  }
}

TEST(PolygonOrientation, RemoveConcavePoints)
{
  struct Case
  {
    const char* name;
    CDPointArray points;
    CDPointArray want;
  };
  // A corner is concave relative to the polygon's own sense, and a point in the middle of a side,
  // where there is no turn, is removed too. The remaining points keep their order, also when the
  // first one is removed. Without a direction no corner can be judged, so the figure-eight and the
  // points on one line stay whole.
  const Case cases[] = {
      {"point in the middle of a side", Points2({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}}), kSquareCcw},
      {"arrow-head", Points2({{0, 0}, {2, 1}, {0, 2}, {1, 1}}), Points2({{0, 0}, {2, 1}, {0, 2}})},
      {"arrow-head starting at its reflex corner", Points2({{1, 1}, {0, 0}, {2, 1}, {0, 2}}),
       Points2({{0, 0}, {2, 1}, {0, 2}})},
      {"clockwise square with a side point", Points2({{0, 0}, {0, 1}, {1, 1}, {1, 0.5}, {1, 0}}), kSquareCw},
      {"figure-eight unchanged", kFigureEight, kFigureEight},
      {"points on one line unchanged", Points2({{0, 0}, {1, 0}, {2, 0}}), Points2({{0, 0}, {1, 0}, {2, 0}})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The routine edits the array it is given, so it works on a copy of the constant case.
    CDPointArray points(c.points);
    RemoveXyConcavePoints(points);
    // Zero tolerance is right here because points are only dropped, never recalculated.
    ExpectNear(points, c.want, 0.0);
  }
}

TEST(ConvexHull, GiftWrapping)
{
  struct Case
  {
    const char* name;
    CDPointArray points;
    CDPointArray hull;
  };
  const CDPointArray squareHull = Points2({{1, 0}, {1, 1}, {0, 1}, {0, 0}});
  // The hull runs counter-clockwise and ends with its starting point, the first listed among the
  // lowest: (1, 0) in the triangle, although (0, 0) is equally low. Points inside, on a hull edge
  // or repeated are left out, so three points on a line shrink to their two ends.
  const Case cases[] = {
      {"square and its centre", Points2({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}}), squareHull},
      {"duplicates do not change the hull",
       Points2({{1, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}, {0, 0}, {1, 0}}),
       Points2({{1, 0}, {1, 1}, {0, 1}, {0, 0}})},
      {"lowest point lying right of the others", Points2({{1, 0}, {0, 1}, {0, 0}}),
       Points2({{0, 1}, {0, 0}, {1, 0}})},
      {"points on one line run out and back", Points2({{0, 0}, {1, 0}, {2, 0}}), Points2({{2, 0}, {0, 0}})},
      {"one point", Points2({{3, 4}}), Points2({{3, 4}})},
      {"all points equal", Points2({{3, 4}, {3, 4}, {3, 4}}), Points2({{3, 4}})},
      {"empty", CDPointArray(), CDPointArray()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPointArray hull;
    GetXyConvexHull(c.points, hull);
    ExpectNear(hull, c.hull, 0.0);
  }

  // The receiving array is appended to, not emptied.
  CDPointArray hull = Points2({{9, 9}});
  GetXyConvexHull(kSquareCcw, hull);
  // The (9, 9) already there plus four hull points make 5. The assertion stops the test before an
  // empty array could be indexed.
  ASSERT_EQ(hull.GetSize(), 5);
  ExpectNear(hull[0], CDPoint(9, 9), 0.0);
}

TEST(BoundRect, SearchAndGivenDirection)
{
  const CDPointArray rect = Points2({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
  struct Case
  {
    const char* name;
    CDPointArray points;
    int order;
    int mode;
    BOOL search;
    CDPoint dir;
    CDPoint want;
  };
  // The meaning of the returned point depends on mode: 0 to 3 give a corner, 4 the extents along
  // and across the axis, 5 the unit axis, and an unknown mode gives (0, 0). With search TRUE, dir
  // is a reference for choosing among the sides; with FALSE it is the axis itself, and a zero dir
  // falls back to the first edge.
  const double c30 = std::cos(std::numbers::pi / 6.0);
  const double s30 = 0.5;
  // The same 4 × 2 rectangle turned by 30 degrees about the origin.
  const CDPointArray turned =
      Points2({{0, 0}, {4 * c30, 4 * s30}, {4 * c30 - 2 * s30, 4 * s30 + 2 * c30}, {-2 * s30, 2 * c30}});
  // Order 0 lists the points in pairs across a strip, so its first side runs from point 0 to point
  // 2: (0, 0) to (2, 0) gives the axis (1, 0), where order 1 would take point 1. Points without
  // area still work: (0, 0) and (3, 4) give the extents 5 and 0.
  const Case cases[] = {
      {"extents", rect, 1, 4, TRUE, {0, 0}, {4, 2}},
      {"axis", rect, 1, 5, TRUE, {0, 0}, {1, 0}},
      {"corner u min v min", rect, 1, 0, TRUE, {0, 0}, {0, 0}},
      {"corner u min v max", rect, 1, 1, TRUE, {0, 0}, {0, 2}},
      {"corner u max v min", rect, 1, 2, TRUE, {0, 0}, {4, 0}},
      {"corner u max v max", rect, 1, 3, TRUE, {0, 0}, {4, 2}},
      {"unknown mode", rect, 1, 6, TRUE, {0, 0}, {0, 0}},
      {"reference picks the short side", rect, 1, 5, TRUE, {0, 1}, {0, 1}},
      {"turned rectangle extents", turned, 1, 4, TRUE, {0, 0}, {4, 2}},
      {"strip pairs", Points2({{0, 0}, {0, 2}, {1, 0}, {1, 2}, {4, 0}, {4, 2}}), 0, 4, TRUE, {0, 0}, {4, 2}},
      {"given direction", Points2({{0, 0}, {3, 1}, {1, 2}}), 1, 4, FALSE, {1, 0}, {3, 2}},
      {"zero direction takes the first edge", Points2({{0, 0}, {0, 3}, {1, 2}}), 1, 5, FALSE, {0, 0}, {0, 1}},
      {"zero direction along a strip's first side",
       Points2({{0, 0}, {0, 1}, {2, 0}, {2, 1}}),
       0,
       5,
       FALSE,
       {0, 0},
       {1, 0}},
      {"points on one line", Points2({{0, 0}, {1, 0}, {3, 0}}), 1, 4, TRUE, {0, 0}, {3, 0}},
      {"points on one line with a repeated first point",
       Points2({{0, 0}, {0, 0}, {3, 0}}),
       1,
       5,
       TRUE,
       {0, 0},
       {1, 0}},
      {"two points", Points2({{0, 0}, {3, 4}}), 1, 4, TRUE, {0, 0}, {5, 0}},
      {"one point, corner", Points2({{5, 5}}), 1, 0, FALSE, {0, 0}, {5, 5}},
      {"one point, extents", Points2({{5, 5}}), 1, 4, TRUE, {0, 0}, {0, 0}},
      {"empty", CDPointArray(), 1, 4, TRUE, {1, 0}, {0, 0}},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    const CDPointArray before(k.points);
    ExpectNear(GetXyBoundRectPoint(k.points, k.order, k.mode, k.search, k.dir), k.want, kTol);
    // The search works on a copy: the caller's points keep their order and number.
    ExpectNear(k.points, before, 0.0);
  }

  // Every side of the turned rectangle gives the same area: the axis found lies along the 4 m side,
  // the reference's side, in one sense or the other.
  const CDPoint axis = GetXyBoundRectPoint(turned, 1, 5, TRUE, CDPoint());
  EXPECT_NEAR(std::abs(axis.x * c30 + axis.y * s30), 1.0, kTol);
  // The product above could also reach 1 with a longer vector at an angle; together with unit
  // length it proves the axis is parallel to the long side.
  EXPECT_NEAR(axis.GetLength(), 1.0, kTol);
}

TEST(BoundRect, DirectionInAPlane)
{
  const double c30 = std::cos(std::numbers::pi / 6.0);
  const double s30 = 0.5;
  const CVectorArray turned = Points3(
      {{0, 0, 0}, {4 * c30, 4 * s30, 0}, {4 * c30 - 2 * s30, 4 * s30 + 2 * c30, 0}, {-2 * s30, 2 * c30, 0}});
  struct Case
  {
    const char* name;
    CVectorArray points;
    CVector normal;
    CVector reference;
    CVector want;
  };
  // The result is the side direction closest to the reference, with the sense that agrees with it.
  // For the reference (0, 1, 0) the long side gives a product of 0.5 and the short side 0.866, so
  // the short side wins. In the plane x = 0 the products are 0.8 for y and 0.6 for z, giving (0,
  // 1, 0). Reversing the normal changes nothing.
  const Case cases[] = {
      {"plan rectangle, normal up", turned, {0, 0, 1}, {1, 0, 0}, {c30, s30, 0}},
      {"plan rectangle, normal down", turned, {0, 0, -1}, {1, 0, 0}, {c30, s30, 0}},
      {"reference against the side", turned, {0, 0, 1}, {-1, 0, 0}, {-c30, -s30, 0}},
      {"reference nearer the short side", turned, {0, 0, 1}, {0, 1, 0}, {-s30, c30, 0}},
      {"rectangle in the plane x = 0",
       Points3({{0, 0, 0}, {0, 4, 0}, {0, 4, 2}, {0, 0, 2}}),
       {1, 0, 0},
       {0, 0.8, 0.6},
       {0, 1, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNear(GetXyzBoundRectDirection(c.points, c.normal, c.reference), c.want, kTol);
  }
}

TEST(PointOnTriangle, Projection)
{
  // The sloped triangle lies in the plane z = x.
  const CVector a(0, 0, 0);
  const CVector b(1, 0, 1);
  const CVector c(0, 1, 0);
  CVector out;
  // A point with z = 0 is taken as a plan position and lifted vertically, so z = x gives 0.2.
  EXPECT_TRUE(GetXyzPointOnTriangle(CVector(0.2, 0.2, 0), a, b, c, out)) << "plan point: straight up";
  ExpectNear(out, CVector(0.2, 0.2, 0.2), kTol);
  EXPECT_TRUE(GetXyzPointOnTriangle(CVector(0.2, 0.2, 1), a, b, c, out)) << "3-D point: along the normal";
  // With z = 1 the point is dropped along the normal instead: x and z differ by 0.8 and each takes
  // half of it, 0.2 + 0.4 and 1 − 0.4.
  ExpectNear(out, CVector(0.6, 0.2, 0.6), kTol);
  EXPECT_FALSE(GetXyzPointOnTriangle(CVector(1, 1, 0), a, b, c, out));
  ExpectNear(out, CVector(1, 1, 1), kTol); // written also when outside

  const CVector flatB(1, 0, 0);
  EXPECT_TRUE(GetXyzPointOnTriangle(CVector(0.5, 0, 0), a, flatB, c, out)) << "on an edge";
  EXPECT_TRUE(GetXyzPointOnTriangle(CVector(0, 1, 0), a, flatB, c, out)) << "on a vertex";

  // A vertical triangle has no single height above a plan point, and corners on one line define no
  // plane. Both must return FALSE without writing, unlike a point that merely falls outside.
  const CVector untouched(7, 7, 7);
  out = untouched;
  EXPECT_FALSE(GetXyzPointOnTriangle(CVector(0.2, 0, 0), a, flatB, CVector(0, 0, 1), out))
      << "vertical triangle";
  EXPECT_FALSE(GetXyzPointOnTriangle(CVector(0.2, 0, 0), a, flatB, CVector(2, 0, 0), out)) << "degenerate";
  ExpectNear(out, untouched, 0.0);
}

TEST(StripUnfold, UnfoldedStripAndPoints)
{
  // A flat zig-zag strip keeps its plan positions.
  const CVectorArray flat = Points3({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  // The old entry (9, 9) must be gone afterwards: unlike the hull routine, unfolding replaces the
  // contents of the array.
  CDPointArray unfolded = Points2({{9, 9}});
  GetXyUnfoldedStrip(flat, unfolded);
  ExpectNear(unfolded, Points2({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}), kTol);

  // Bent along x = 1, the part beyond rising at 45 degrees: it unfolds to x = 1 + √2.
  const double r2 = std::sqrt(2.0);
  // From (1, 0, 0) to (2, 0, 1) the true length is √2, and this length, not the plan distance 1,
  // is laid out in the plane.
  const CVectorArray bent = Points3({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 1}, {2, 1, 1}});
  GetXyUnfoldedStrip(bent, unfolded);
  ExpectNear(unfolded, Points2({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1 + r2, 0}, {1 + r2, 1}}), kTol);
  // Every unfolded point keeps its true distances to the two before it.
  for (INT_PTR i = 2; i < bent.GetSize(); ++i)
  {
    EXPECT_NEAR((unfolded[i] - unfolded[i - 1]).GetLength(), (bent[i] - bent[i - 1]).GetLength(), kTol);
    EXPECT_NEAR((unfolded[i] - unfolded[i - 2]).GetLength(), (bent[i] - bent[i - 2]).GetLength(), kTol);
  }

  // The point is half-way up the sloped part, so it lands half of √2 beyond the bend. Each strip
  // triangle must pair with the same three indices in the unfolded array.
  ExpectNear(GetXyUnfoldedPoint(CVector(1.5, 0.25, 0.5), bent, unfolded), CDPoint(1 + 0.5 * r2, 0.25), kTol);
  ExpectNear(GetXyUnfoldedPoint(CVector(0.25, 0.25, 0), bent, unfolded), CDPoint(0.25, 0.25), kTol);
  // A point over none of the strip's triangles is answered with (0, 0).
  ExpectNear(GetXyUnfoldedPoint(CVector(5, 5, 0), bent, unfolded), CDPoint(0, 0), 0.0);
  // Too few unfolded points for any triangle.
  ExpectNear(GetXyUnfoldedPoint(CVector(1.5, 0.25, 0.5), bent, Points2({{0, 0}})), CDPoint(0, 0), 0.0);

  // Short strips: a vertical first edge is laid along (0, −1).
  GetXyUnfoldedStrip(Points3({{1, 2, 0}, {1, 2, 3}}), unfolded);
  // The edge has length 3 and no plan direction, so its second point lands at (1, 2 − 3) = (1,
  // −1).
  ExpectNear(unfolded, Points2({{1, 2}, {1, -1}}), kTol);
  GetXyUnfoldedStrip(Points3({{1, 2, 5}}), unfolded);
  ExpectNear(unfolded, Points2({{1, 2}}), kTol);
  GetXyUnfoldedStrip(CVectorArray(), unfolded);
  // An empty strip must also clear the point left by the call before.
  EXPECT_EQ(unfolded.GetSize(), 0);

  // A straight strip, where rounding can keep the two distance circles apart, stays on its line.
  const CVectorArray straight = Points3({{0, 0, 0}, {0.1, 0.3, 0.7}, {0.2, 0.6, 1.4}, {0.3, 0.9, 2.1}});
  GetXyUnfoldedStrip(straight, unfolded);
  ASSERT_EQ(unfolded.GetSize(), 4);
  // The points are equally spaced in space, so the point with index i must lie i steps from the
  // origin along the first edge's plan direction.
  const double step = (straight[1] - straight[0]).GetLength();
  const CDPoint along = CDPoint(0.1, 0.3).GetUnitVector();
  // The looser 1e-7 is needed because the sideways offset comes from a square root: a rounding
  // error near 1e-16 in its square becomes about 1e-8 in the coordinate.
  for (INT_PTR i = 0; i < 4; ++i)
    ExpectNear(unfolded[i], along * (step * static_cast<double>(i)), 1e-7);
}
