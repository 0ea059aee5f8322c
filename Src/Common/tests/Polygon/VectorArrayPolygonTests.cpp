// Tests of the polygon routines of CVectorArray that work on the points alone: normal, order, moves,
// area and centroid, convexity, centre, strip outline and the normal of three points.
#include "Arrays/VectorArray.h"
#include "Polygon/Normal3Points.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using ksar::test::ExpectNear;
using ksar::test::ExpectSame;
using ksar::test::Points3;

namespace
{

// Coordinates computed through square roots or trigonometry agree to this.
constexpr double kTol = 1e-12;

const CVectorArray kSquareCcw = Points3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
const CVectorArray kSquareCw = Points3({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
// L-shaped hexagon, counter-clockwise, the reflex corner (1, 1) at index 3; area 3.
const CVectorArray kLShape = Points3({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
// Rectangle 2 × 1 whose first three points lie on one line.
const CVectorArray kCollinearStart = Points3({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});

// x of every point, which the order tests use as the point's label.
std::vector<double> Labels(const CVectorArray& a)
{
  std::vector<double> x;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    x.push_back(a[i].x);
  return x;
}

CVectorArray Labelled(int n)
{
  CVectorArray a;
  for (int i = 0; i < n; ++i)
    a.Add(CVector(i, 0, 0));
  return a;
}

} // namespace

TEST(VectorArrayPolygon, NormalFollowsTheWinding)
{
  struct Case
  {
    const char* name;
    CVectorArray points;
    int start;
    CVector want;
  };
  const Case cases[] = {
      {"counter-clockwise square", kSquareCcw, 0, {0, 0, 1}},
      {"clockwise square", kSquareCw, 0, {0, 0, -1}},
      {"collinear corner at the start index", kCollinearStart, 1, {0, 0, 1}},
      {"reflex start corner is turned by the winding", kLShape, 3, {0, 0, 1}},
      {"start index taken cyclically", kSquareCw, 6, {0, 0, -1}},
      {"square in the plane x = 0", Points3({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}), 0, {1, 0, 0}},
      {"two points", Points3({{0, 0, 0}, {1, 0, 0}}), 0, {0, 0, 0}},
      {"all points on one line", Points3({{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}), 0, {0, 0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNear(c.points.GetPolygonNormal(c.start), c.want, kTol);
  }
}

TEST(VectorArrayPolygon, ReorderingInPlace)
{
  CVectorArray odd = Labelled(5);
  odd.Reverse();
  EXPECT_EQ(Labels(odd), (std::vector<double>{4, 3, 2, 1, 0}));
  CVectorArray even = Labelled(4);
  even.Reverse();
  EXPECT_EQ(Labels(even), (std::vector<double>{3, 2, 1, 0}));

  CVectorArray six = Labelled(6);
  six.SetStripToPolygon();
  EXPECT_EQ(Labels(six), (std::vector<double>{0, 2, 4, 5, 3, 1}));
  CVectorArray seven = Labelled(7);
  seven.SetStripToPolygon();
  EXPECT_EQ(Labels(seven), (std::vector<double>{0, 1, 3, 5, 6, 4, 2}));
}

TEST(VectorArrayPolygon, RemoveCollinearPoints)
{
  CVectorArray straight(kCollinearStart);
  straight.RemoveCollinearPoints();
  EXPECT_EQ(Labels(straight), (std::vector<double>{0, 2, 2, 0}));
  EXPECT_EQ(straight[0].y, 0.0);

  CVectorArray repeated = Points3({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  repeated.RemoveCollinearPoints();
  EXPECT_EQ(repeated.GetSize(), 4);

  // Nothing but straight corners: the removal stops at two points.
  CVectorArray line = Points3({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  line.RemoveCollinearPoints();
  EXPECT_EQ(line.GetSize(), 2);
}

TEST(VectorArrayPolygon, MovesAndAppend)
{
  CVectorArray a = Points3({{1, 0, 0}, {0, 2, 5}});
  a.Translate(CVector(1, 1, 1)).Translate(CVector(-1, -1, -1));
  ExpectNear(a[1], CVector(0, 2, 5), kTol);
  // A quarter turn about the z axis through (0, 0, 7).
  a.RotateByAxis(CVector(0, 0, 7), CVector(0, 0, 1), CDPoint(0, 1));
  ExpectNear(a[0], CVector(0, 1, 0), kTol);
  ExpectNear(a[1], CVector(-2, 0, 5), kTol);

  a += a;
  ASSERT_EQ(a.GetSize(), 4);
  ExpectNear(a[2], a[0], kTol);
  ExpectNear(a[3], a[1], kTol);
}

TEST(VectorArrayPolygon, PolygonArea)
{
  const double c = std::sqrt(0.5);
  struct Case
  {
    const char* name;
    CVectorArray points;
    double signedArea;
  };
  const Case cases[] = {
      {"counter-clockwise square", kSquareCcw, 1.0},
      {"clockwise square turns with its first corner", kSquareCw, 1.0},
      {"square in the plane x = 0", Points3({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}), 1.0},
      {"square tilted by 45 degrees", Points3({{0, 0, 0}, {1, 0, 0}, {1, c, c}, {0, c, c}}), 1.0},
      {"collinear start in the plane z = 0", kCollinearStart, 2.0},
      {"collinear start in a vertical plane",
       Points3({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 2, 1}, {0, 0, 1}}), 2.0},
      {"collinear start in a sloped plane", Points3({{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {2, 1, 2}, {0, 1, 0}}),
       2.0 * std::sqrt(2.0)},
      {"reflex first corner gives a negative sign",
       Points3({{2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}}), -3.0},
      {"two points", Points3({{0, 0, 0}, {1, 0, 0}}), 0.0},
      {"all points on one line", Points3({{0, 0, 0}, {1, 0, 0}, {5, 0, 0}}), 0.0},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    EXPECT_NEAR(k.points.GetPolygonArea(FALSE), k.signedArea, kTol);
    EXPECT_NEAR(k.points.GetPolygonArea(TRUE), std::abs(k.signedArea), kTol);
  }
}

// A tilted outline whose first corners are straight: rounding bends those corners by a few units in
// the last place, which must not decide the plane, the orientation or the size of the area.
TEST(VectorArrayPolygon, TiltedOutlineWithStraightStartCorner)
{
  struct Plane
  {
    const char* name;
    CVector origin;
    double yaw;  // plan direction of the plane's first axis (degrees)
    double tilt; // turn of the plane about that axis (degrees)
    double spin; // turn of the outline within the plane (degrees)
  };
  const Plane planes[] = {
      {"plan plane, outline turned", {0, 0, 0}, 0, 0, 33},
      {"gently tilted", {0, 0, 0}, 20, 30, 0},
      {"steep, edges skew", {3, -2, 5}, 135, 70, 25},
      {"vertical", {-1, 4, 2}, 40, 90, 10},
      {"facing down", {2, 2, -3}, 200, 150, -35},
      {"at site coordinates", {204512.37, 451230.81, 35.2}, 63, 41, 17},
  };
  struct Outline
  {
    const char* name;
    std::vector<CDPoint> points; // in the plane's own axes
    double signedArea;
    double normalSign; // +1 along the plane's normal, −1 against it
  };
  // The signed area follows the first corner that turns from P1 on; the normal runs counter-clockwise.
  const Outline outlines[] = {
      {"2 x 1 rectangle starting with three collinear points",
       {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}},
       2.0,
       1.0},
      {"the same rectangle listed clockwise", {{2, 0}, {1, 0}, {0, 0}, {0, 1}, {2, 1}}, 2.0, -1.0},
      {"L whose first turning corner is reflex",
       {{2, 1}, {1.5, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}},
       -3.0,
       1.0},
  };
  const double rad = std::numbers::pi / 180.0;
  for (const Plane& p : planes)
  {
    SCOPED_TRACE(p.name);
    const double a = p.yaw * rad;
    const double t = p.tilt * rad;
    const double r = p.spin * rad;
    const CVector u(std::cos(a), std::sin(a), 0);
    const CVector v(-std::sin(a) * std::cos(t), std::cos(a) * std::cos(t), std::sin(t));
    const CVector normal(std::sin(a) * std::sin(t), -std::cos(a) * std::sin(t), std::cos(t));
    // Coordinates far from the origin carry a larger rounding.
    const double tol = kTol * (1.0 + p.origin.GetLength());
    for (const Outline& o : outlines)
    {
      SCOPED_TRACE(o.name);
      CVectorArray points;
      for (const CDPoint& q : o.points)
      {
        const double x = q.x * std::cos(r) - q.y * std::sin(r);
        const double y = q.x * std::sin(r) + q.y * std::cos(r);
        points.Add(p.origin + u * x + v * y);
      }
      EXPECT_NEAR(points.GetPolygonArea(FALSE), o.signedArea, tol);
      EXPECT_NEAR(points.GetPolygonArea(TRUE), std::abs(o.signedArea), tol);
      // The start corner P1 is straight; the other start indexes must agree.
      for (int start : {1, 0, 2})
      {
        SCOPED_TRACE(::testing::Message() << "start " << start);
        ExpectNear(points.GetPolygonNormal(start), normal * o.normalSign, tol);
      }
    }
  }
}

TEST(VectorArrayPolygon, PointsOnATiltedLineHaveNoPlane)
{
  const CVector origin(3, -2, 5);
  const CVector dir(std::cos(0.3) * std::cos(0.7), std::sin(0.3) * std::cos(0.7), std::sin(0.7));
  CVectorArray line;
  for (double t : {0.0, 1.0, 2.7, 4.1, 1.9})
    line.Add(origin + dir * t);
  // The case shows something only where rounding has bent the line.
  ASSERT_FALSE((line[1] - line[0]).Cross(line[2] - line[1]).IsZero());
  for (int start : {0, 1, 2})
    ExpectSame(line.GetPolygonNormal(start), CVector());
  EXPECT_EQ(line.GetPolygonArea(FALSE), 0.0);
  EXPECT_EQ(line.GetPolygonArea(TRUE), 0.0);
}

TEST(VectorArrayPolygon, AreaCentroid)
{
  struct Case
  {
    const char* name;
    CVectorArray points;
    BOOL polygon;
    double total;
    CVector centroid;
  };
  // The L is the 2 × 2 square less its upper right unit square: (4·(1, 1) − (1.5, 1.5)) / 3.
  const double l = 2.5 / 3.0;
  const Case cases[] = {
      {"square as a polygon", kSquareCcw, TRUE, 1.0, {0.5, 0.5, 0}},
      {"clockwise square as a polygon", kSquareCw, TRUE, 1.0, {0.5, 0.5, 0}},
      {"concave polygon", kLShape, TRUE, 3.0, {l, l, 0}},
      {"collinear start", kCollinearStart, TRUE, 2.0, {1.0, 0.5, 0}},
      {"unit square as a strip of two triangles",
       Points3({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}),
       FALSE,
       1.0,
       {0.5, 0.5, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector centroid;
    EXPECT_NEAR(c.points.GetAreaCentroid(centroid, c.polygon), c.total, kTol);
    ExpectNear(centroid, c.centroid, kTol);
  }

  // Without area the centroid is not touched.
  const CVector untouched(7, 8, 9);
  CVector centroid = untouched;
  EXPECT_EQ(Points3({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).GetAreaCentroid(centroid, TRUE), 0.0);
  EXPECT_EQ(Points3({{0, 0, 0}, {1, 0, 0}}).GetAreaCentroid(centroid, FALSE), 0.0);
  ExpectNear(centroid, untouched, 0.0);
}

TEST(VectorArrayPolygon, IsConvex)
{
  struct Case
  {
    const char* name;
    CVectorArray points;
    BOOL convex;
  };
  const Case cases[] = {
      {"counter-clockwise square", kSquareCcw, TRUE},
      {"clockwise square", kSquareCw, TRUE},
      {"L-shaped hexagon", kLShape, FALSE},
      {"collinear start", kCollinearStart, TRUE},
      {"starts at a straight corner", Points3({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 0}}), TRUE},
      {"reflex corner between two straight corners",
       Points3({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {2, 5, 0}, {2, 6, 0}, {0, 6, 0}}),
       FALSE},
      {"two points", Points3({{0, 0, 0}, {1, 0, 0}}), FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.points.IsConvex(), c.convex);
  }
}

TEST(VectorArrayPolygon, CenterIsTheMean)
{
  ExpectNear(Points3({{0, 0, 0}, {2, 0, 4}, {1, 3, 2}}).GetCenter(), CVector(1, 1, 2), kTol);
  ExpectNear(CVectorArray().GetCenter(), CVector(), 0.0);
}

TEST(VectorArrayPolygon, StripNextIndexWalksTheOutline)
{
  const CVectorArray six = Labelled(6);
  const std::vector<int> forwards = {0, 2, 4, 5, 3, 1};
  for (std::size_t i = 0; i < forwards.size(); ++i)
  {
    const int from = forwards[i];
    const int to = forwards[(i + 1) % forwards.size()];
    EXPECT_EQ(six.GetStripNextIndex(from, FALSE), to) << from;
    EXPECT_EQ(six.GetStripNextIndex(to, TRUE), from) << to;
  }
  // The loop follows the outline order that SetStripToPolygon produces.
  CVectorArray outline = Labelled(6);
  outline.SetStripToPolygon();
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(six.GetStripNextIndex(static_cast<int>(outline[i].x), FALSE),
              static_cast<int>(outline[(i + 1) % 6].x));

  // An odd count still visits every point once and stays inside the array.
  const CVectorArray seven = Labelled(7);
  std::vector<bool> seen(7, false);
  int index = 0;
  for (int step = 0; step < 7; ++step)
  {
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 7);
    EXPECT_FALSE(seen[static_cast<std::size_t>(index)]) << index;
    seen[static_cast<std::size_t>(index)] = true;
    const int next = seven.GetStripNextIndex(index, FALSE);
    EXPECT_EQ(seven.GetStripNextIndex(next, TRUE), index);
    index = next;
  }
  EXPECT_EQ(index, 0);

  EXPECT_EQ(six.GetStripNextIndex(9, FALSE), 9);
  EXPECT_EQ(six.GetStripNextIndex(-1, TRUE), -1);
}

TEST(VectorArrayPolygon, NormalOfThreePoints)
{
  const CVector a(0, 0, 0);
  const CVector b(1, 0, 0);
  const CVector c(0, 1, 0);
  const CVector forward = GetXyzNormal3Points(a, b, c, TRUE);
  ExpectNear(forward, CVector(0, 0, 1), kTol);
  const CVector backward = GetXyzNormal3Points(a, b, c, FALSE);
  EXPECT_EQ(backward.x, -forward.x);
  EXPECT_EQ(backward.y, -forward.y);
  EXPECT_EQ(backward.z, -forward.z);
  ExpectNear(GetXyzNormal3Points(a, c, b, TRUE), CVector(0, 0, -1), kTol);
  EXPECT_TRUE(GetXyzNormal3Points(a, b, CVector(3, 0, 0), TRUE).IsZero());
}
