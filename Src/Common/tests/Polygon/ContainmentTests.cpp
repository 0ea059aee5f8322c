// Tests of the plane containment and crossing tests: segment across a polyline, point left of a line,
// on a segment, in a quadrangle and in a polygon, with rays through vertices and points on edges.
#include "Polygon/Containment.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <vector>

using ksar::test::ExpectNear;
using ksar::test::Points2;

namespace
{

// Coordinates computed through square roots or trigonometry agree to this.
constexpr double kTol = 1e-12;

// Counter-clockwise pentagon with a notch: its reflex vertex (2, 2) lies level with the points
// (1, 2) and (−1, 2), so their rays graze it.
const CDPointArray kNotched = Points2({{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}});
// Diamond whose vertices (1, 0) and (−1, 0) lie on the ray line of points with y = 0.
const CDPointArray kDiamond = Points2({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});

CDPointArray Reversed(const CDPointArray& points)
{
  CDPointArray r;
  for (INT_PTR i = points.GetSize() - 1; i >= 0; --i)
    r.Add(points[i]);
  return r;
}

} // namespace

TEST(Containment, CrossSegAndPolyline)
{
  const std::vector<CDPoint> line = {{0, 0}, {10, 0}, {10, 10}};
  const int n = static_cast<int>(line.size());
  CDPoint out;
  EXPECT_TRUE(GetXyCrossSegAndPolyline(CDPoint(5, -5), CDPoint(5, 5), line.data(), n, &out));
  ExpectNear(out, CDPoint(5, 0), kTol);
  // Two meetings: the one nearer b is kept.
  EXPECT_TRUE(GetXyCrossSegAndPolyline(CDPoint(12, 4), CDPoint(4, -4), line.data(), n, &out));
  ExpectNear(out, CDPoint(8, 0), kTol);
  EXPECT_TRUE(GetXyCrossSegAndPolyline(CDPoint(4, -4), CDPoint(12, 4), line.data(), n, &out));
  ExpectNear(out, CDPoint(10, 2), kTol);

  // A zero-length segment on an edge meets it, which the segment meeting routine refuses.
  out = CDPoint(-7, -7);
  EXPECT_TRUE(GetXyCrossSegAndPolyline(CDPoint(10, 3), CDPoint(10, 3), line.data(), n, &out));
  ExpectNear(out, CDPoint(10, 3), kTol);
  EXPECT_FALSE(GetXyMatchSegAndPolyline(CDPoint(10, 3), CDPoint(10, 3), line.data(), n, nullptr));

  out = CDPoint(-7, -7);
  EXPECT_FALSE(GetXyCrossSegAndPolyline(CDPoint(3, 3), CDPoint(3, 3), line.data(), n, &out));
  EXPECT_FALSE(GetXyCrossSegAndPolyline(CDPoint(20, -5), CDPoint(20, 5), line.data(), n, &out));
  EXPECT_FALSE(GetXyCrossSegAndPolyline(CDPoint(5, -5), CDPoint(5, 5), line.data(), 1, &out));
  EXPECT_FALSE(GetXyCrossSegAndPolyline(CDPoint(5, 0), CDPoint(5, 0), nullptr, 3, &out));
  ExpectNear(out, CDPoint(-7, -7), 0.0);
}

TEST(Containment, PointLeftOfLineAndOnSegment)
{
  EXPECT_TRUE(IsXyPointLeftOfLine(0, 1, 0, 0, 1, 0));
  EXPECT_FALSE(IsXyPointLeftOfLine(0, -1, 0, 0, 1, 0));
  EXPECT_TRUE(IsXyPointLeftOfLine(5, 0, 0, 0, 1, 0)) << "on the line";
  EXPECT_TRUE(IsXyPointLeftOfLine(5, -3, 2, 2, 2, 2)) << "no line";
  EXPECT_FALSE(IsXyPointLeftOfLine(0, 1, 1, 0, 0, 0)) << "the line reversed";

  struct Case
  {
    const char* name;
    CDPoint p;
    BOOL on;
  };
  const CDPoint a(0, 0);
  const CDPoint b(2, 1);
  const Case cases[] = {
      {"start", {0, 0}, TRUE},
      {"end", {2, 1}, TRUE},
      {"midpoint", {1, 0.5}, TRUE},
      {"1e-6 off the start in x", {-1e-6, 0}, TRUE},
      {"beyond the end", {4, 2}, FALSE},
      {"before the start", {-2, -1}, FALSE},
      {"beside the segment", {1, 0.6}, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsXyPointOnSeg(a, b, c.p), c.on);
    EXPECT_EQ(IsXyPointOnSeg(b, a, c.p), c.on);
  }
}

TEST(Containment, PointInQuad)
{
  const CVector square[4] = {{0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 5}};
  const CVector diamond[4] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
  struct Case
  {
    const char* name;
    const CVector* corners;
    double x, y;
    BOOL inside;
  };
  const Case cases[] = {
      {"centre", square, 1, 1, TRUE},
      {"on an edge", square, 2, 1, TRUE},
      {"on a vertex", square, 0, 2, TRUE},
      {"outside to the left, its ray crossing two edges", square, -1, 1, FALSE},
      {"outside above", square, 1, 3, FALSE},
      {"ray through a vertex from inside", diamond, -0.5, 0, TRUE},
      {"ray through two vertices from outside", diamond, -2, 0, FALSE},
      {"outside beyond the vertex on the ray", diamond, 2, 0, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsXyPointInQuad(c.corners, c.x, c.y), c.inside);
  }
  EXPECT_FALSE(IsXyPointInQuad(nullptr, 0, 0));
}

TEST(Containment, PointInPolygon)
{
  struct Case
  {
    const char* name;
    CDPointArray polygon;
    CDPoint p;
    BOOL inside;
  };
  const Case cases[] = {
      {"inside", kNotched, {3, 1}, TRUE},
      {"in the notch", kNotched, {2, 3}, FALSE},
      {"ray grazing the reflex vertex from inside", kNotched, {1, 2}, TRUE},
      {"ray grazing the reflex vertex from outside", kNotched, {-1, 2}, FALSE},
      {"ray along the bottom edge from outside", kNotched, {-1, 0}, FALSE},
      {"ray through a vertex from inside", kDiamond, {-0.5, 0}, TRUE},
      {"ray through two vertices from outside", kDiamond, {-2, 0}, FALSE},
      {"on an edge", kNotched, {2, 0}, TRUE},
      {"on a notch edge", kNotched, {3, 3}, TRUE},
      {"on a vertex", kNotched, {4, 4}, TRUE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsXyPointInPolygon(c.p, &c.polygon), c.inside);
    const CDPointArray clockwise = Reversed(c.polygon);
    EXPECT_EQ(IsXyPointInPolygon(c.p, &clockwise), c.inside) << "listed clockwise";
  }
  const CDPointArray empty;
  EXPECT_FALSE(IsXyPointInPolygon(CDPoint(0, 0), &empty));
  EXPECT_FALSE(IsXyPointInPolygon(CDPoint(0, 0), nullptr));
}

TEST(Containment, PlaneAndSpatialPolygonTestsAgree)
{
  // Away from the boundary (no grid point lies on an edge or its diagonal lines) the ray test and
  // the winding test of the point arrays give one answer.
  CVectorArray notched;
  for (INT_PTR i = 0; i < kNotched.GetSize(); ++i)
    notched.Add(CVector(kNotched[i]));
  for (double x = -0.75; x < 5; x += 0.5)
  {
    for (double y = -0.6; y < 5; y += 0.5)
    {
      CVector projected;
      const BOOL winding = notched.IsInPolygon(CVector(x, y, 0), projected, CVector(), TRUE, 1e-9);
      EXPECT_EQ(IsXyPointInPolygon(CDPoint(x, y), &kNotched), winding) << x << ", " << y;
    }
  }
}
