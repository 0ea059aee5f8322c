// Tests of the plan Delaunay triangulation: point sets with many points on edges (grids), in general
// position, on one circle; every triangle counter-clockwise, the triangles covering the hull exactly
// and no point inside a triangle's circumcircle; repeated, collinear and too few points.
#include "Geometry/Delaunay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace
{
using Triangles = std::vector<std::array<int, 3>>;

// Signed area: positive when the corners run counter-clockwise, 0 when they lie on one line.
double Area(const std::vector<CPlanPoint>& p, const std::array<int, 3>& t)
{
  const CPlanPoint &a = p[t[0]], &b = p[t[1]], &c = p[t[2]];
  return 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// The distance by which the deepest point lies inside a circumcircle, relative to its radius.
double WorstCircleIntrusion(const std::vector<CPlanPoint>& p, const Triangles& tris)
{
  // Points outside a circle give negative values and never replace this 0, so the result is 0 or
  // the deepest intrusion.
  double worst = 0.0;
  for (const auto& t : tris)
  {
    const CPlanPoint &a = p[t[0]], &b = p[t[1]], &c = p[t[2]];
    // This is four times the signed area and the divisor of the centre below. It must not be 0,
    // which the test ensures by asserting a positive area for each triangle first.
    const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    const double ux = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
    const double uy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
    const double r = std::hypot(a.x - ux, a.y - uy);
    // The triangle's own corners are included; they lie on the circle and contribute only
    // rounding.
    for (const CPlanPoint& q : p)
      worst = std::max(worst, (r - std::hypot(q.x - ux, q.y - uy)) / r);
  }
  return worst;
}

struct PointSet
{
  const char* pszName;
  std::vector<CPlanPoint> points;
  double dHullArea;
};

std::vector<PointSet> PointSets()
{
  std::vector<PointSet> sets;
  // Twelve by nine points 2 apart make 11 * 8 squares of area 4, a hull of 352. The offsets move
  // the grid away from the origin.
  PointSet grid{"grid 12 x 9 (every later point on an edge)", {}, 11.0 * 8.0 * 4.0};
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 9; ++j)
      grid.points.push_back({2.0 * i + 100.0, 2.0 * j - 50.0});
  sets.push_back(grid);
  // The four corners fix the hull at exactly 100 wherever the random points fall.
  PointSet random{
      "300 random points in a square with its corners", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100.0};
  // A fixed seed keeps the points the same from run to run, so a failure can be repeated.
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(0.0, 10.0);
  for (int i = 0; i < 300; ++i)
    random.points.push_back({u(gen), u(gen)});
  sets.push_back(random);
  PointSet circle{"40 points on a circle and its centre", {{0, 0}}, 0.0};
  for (int i = 0; i < 40; ++i)
  {
    const double a = 2.0 * std::numbers::pi * i / 40.0;
    circle.points.push_back({5.0 * std::cos(a), 5.0 * std::sin(a)});
  }
  // The hull is a 40-sided polygon and not the circle: 40 triangles of 0.5 * 25 * sin(9 degrees)
  // give about 78.22, against 78.54 for the full disc.
  circle.dHullArea = 0.5 * 40 * 25.0 * std::sin(2.0 * std::numbers::pi / 40.0);
  sets.push_back(circle);
  return sets;
}
} // namespace

TEST(Delaunay, TrianglesAreCounterClockwiseCoverTheHullAndHaveEmptyCircumcircles)
{
  for (const PointSet& set : PointSets())
  {
    SCOPED_TRACE(set.pszName);
    const Triangles tris = TriangulateDelaunay(set.points, 1e-9);
    ASSERT_FALSE(tris.empty());
    double dArea = 0.0;
    for (const auto& t : tris)
    {
      ASSERT_GT(Area(set.points, t), 0.0);
      dArea += Area(set.points, t);
    }
    EXPECT_NEAR(dArea, set.dHullArea, 1e-9 * set.dHullArea);
    // Grid squares and the ring have four or more points on one circle, so the intrusion is zero
    // only up to rounding and needs a small tolerance.
    EXPECT_LT(WorstCircleIntrusion(set.points, tris), 1e-9);
  }
}

TEST(Delaunay, RepeatedPointsAreLeftOutAndCollinearOrTooFewPointsGiveNothing)
{
  // Index 3 repeats index 1 exactly, and index 4 lies 1e-12 from index 0, within the 1e-9
  // tolerance. The four points left are the corners of a unit square, hence two triangles.
  const std::vector<CPlanPoint> repeated{{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1e-12, 0}, {1, 1}};
  const Triangles tris = TriangulateDelaunay(repeated, 1e-9);
  ASSERT_EQ(tris.size(), 2u);
  // The triangles index the caller's list as passed in; leaving out repeats must not renumber the
  // points after them, such as index 5.
  for (const auto& t : tris)
    for (int i : t)
      EXPECT_TRUE(i != 3 && i != 4) << "a repeat of an earlier point takes no part";
  EXPECT_TRUE(TriangulateDelaunay({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 1e-9).empty());
  EXPECT_TRUE(TriangulateDelaunay({{0, 0}, {1, 1}}, 1e-9).empty());
  EXPECT_TRUE(TriangulateDelaunay({}, 1e-9).empty());
}

TEST(Delaunay, ManyPointsFormTwoTrianglesPerPointLessTheHull)
{
  // 200 x 100 grid: (n - 1)(m - 1) squares of two triangles each.
  std::vector<CPlanPoint> pts;
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 100; ++j)
      pts.push_back({i * 1.5, j * 1.5});
  // This agrees with 2n - 2 - h: 20000 points with 596 on the hull's boundary give 40000 - 2 - 596
  // = 39402.
  EXPECT_EQ(TriangulateDelaunay(pts, 1e-9).size(), 2u * 199u * 99u);
}
