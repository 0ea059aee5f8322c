// Tests of the polygon routines of CVectorArray that work on the points alone: normal, order, moves,
// area and centroid, convexity, centre, strip outline and the normal of three points.
#include "Arrays/VectorArray.h"
#include "Polygon/Normal3Points.h"

#include "PolygonTestPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using ksar::test::ExpectNear3;
using ksar::test::kGeomTol;
using ksar::test::Points3;

namespace
{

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
    ExpectNear3(c.points.GetPolygonNormal(c.start), c.want);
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
  ExpectNear3(a[1], CVector(0, 2, 5));
  // A quarter turn about the z axis through (0, 0, 7).
  a.RotateByAxis(CVector(0, 0, 7), CVector(0, 0, 1), CDPoint(0, 1));
  ExpectNear3(a[0], CVector(0, 1, 0));
  ExpectNear3(a[1], CVector(-2, 0, 5));

  a += a;
  ASSERT_EQ(a.GetSize(), 4);
  ExpectNear3(a[2], a[0]);
  ExpectNear3(a[3], a[1]);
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
    EXPECT_NEAR(k.points.GetPolygonArea(FALSE), k.signedArea, kGeomTol);
    EXPECT_NEAR(k.points.GetPolygonArea(TRUE), std::abs(k.signedArea), kGeomTol);
  }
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
    EXPECT_NEAR(c.points.GetAreaCentroid(centroid, c.polygon), c.total, kGeomTol);
    ExpectNear3(centroid, c.centroid);
  }

  // Without area the centroid is not touched.
  const CVector untouched(7, 8, 9);
  CVector centroid = untouched;
  EXPECT_EQ(Points3({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).GetAreaCentroid(centroid, TRUE), 0.0);
  EXPECT_EQ(Points3({{0, 0, 0}, {1, 0, 0}}).GetAreaCentroid(centroid, FALSE), 0.0);
  ExpectNear3(centroid, untouched, 0.0);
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
  ExpectNear3(Points3({{0, 0, 0}, {2, 0, 4}, {1, 3, 2}}).GetCenter(), CVector(1, 1, 2));
  ExpectNear3(CVectorArray().GetCenter(), CVector(), 0.0);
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
  ExpectNear3(forward, CVector(0, 0, 1));
  const CVector backward = GetXyzNormal3Points(a, b, c, FALSE);
  EXPECT_EQ(backward.x, -forward.x);
  EXPECT_EQ(backward.y, -forward.y);
  EXPECT_EQ(backward.z, -forward.z);
  ExpectNear3(GetXyzNormal3Points(a, c, b, TRUE), CVector(0, 0, -1));
  EXPECT_TRUE(GetXyzNormal3Points(a, b, CVector(3, 0, 0), TRUE).IsZero());
}
