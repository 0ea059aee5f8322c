// Tests of the point-list routines: shifted copies and filling (also onto the array itself),
// flattening of planar polygons and the area of planar polygons whose first points are collinear.
#include "Space/PointLists.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using ksar::test::ExpectNear;
using ksar::test::Points3;

namespace
{

// Tolerance of every calculated coordinate in these tests (inputs are of order 1 to 10).
constexpr double kTol = 1e-9;

// The points turned rigidly about an oblique axis, to put a plane figure into a general plane.
std::vector<CVector> Tilted(const std::vector<CVector>& points)
{
  const CVector axisPoint(0.3, -1.0, 2.0);
  const CVector axisDir = CVector(1.0, 2.0, -0.5).Normalized();
  const CDPoint cosSin(std::cos(0.9), std::sin(0.9));
  std::vector<CVector> turned;
  for (const CVector& p : points)
    turned.push_back(p.GetRotateByAxis(axisPoint, axisDir, cosSin));
  return turned;
}

// Shoelace area of 2-D points, positive counter-clockwise.
double SignedArea(const CDPointArray& pts)
{
  double sum = 0.0;
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
  {
    const CDPoint& a = pts[i];
    const CDPoint& b = pts[(i + 1) % pts.GetSize()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2.0;
}

} // namespace

TEST(SpacePointLists, ShiftedCopy)
{
  const CVectorArray src = Points3({{1, 2, 3}, {4, 5, 6}});
  CVectorArray dst = Points3({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
  // The direction is used as given: (0, 0, 2) over 1.5 rises by 3.
  GetXyzArrayShifted(src, dst, CVector(0, 0, 2), 1.5);
  ASSERT_EQ(dst.GetSize(), 2);
  ExpectNear(dst[0], CVector(1, 2, 6), kTol);
  ExpectNear(dst[1], CVector(4, 5, 9), kTol);

  CVectorArray same = Points3({{1, 2, 3}, {4, 5, 6}});
  GetXyzArrayShifted(same, same, CVector(1, 0, 0), -1.0);
  ASSERT_EQ(same.GetSize(), 2);
  ExpectNear(same[0], CVector(0, 2, 3), kTol);
  ExpectNear(same[1], CVector(3, 5, 6), kTol);
}

TEST(SpacePointLists, FillFromList)
{
  const CVector list[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  CVectorArray arr = Points3({{0, 0, 0}});
  SetXyzArrayFromList(list, 3, arr);
  ASSERT_EQ(arr.GetSize(), 3);
  ExpectNear(arr[2], list[2], kTol);

  SetXyzArrayFromList(list, 0, arr);
  EXPECT_EQ(arr.GetSize(), 0);
  arr = Points3({{0, 0, 0}});
  SetXyzArrayFromList(nullptr, 5, arr);
  EXPECT_EQ(arr.GetSize(), 0);
  arr = Points3({{0, 0, 0}});
  SetXyzArrayFromList(list, -2, arr);
  EXPECT_EQ(arr.GetSize(), 0);

  // The list may be a point of the array being refilled.
  arr = Points3({{1, 1, 1}, {2, 2, 2}});
  SetXyzArrayFromList(&arr[1], 1, arr);
  ASSERT_EQ(arr.GetSize(), 1);
  ExpectNear(arr[0], CVector(2, 2, 2), kTol);
}

TEST(SpacePointLists, FlattenUnitSquareInVerticalPlane)
{
  CVectorArray poly = Points3({{0, 0, 5}, {0, 1, 5}, {0, 1, 6}, {0, 0, 6}});
  CDPointArray out;
  out.Add(CDPoint(9, 9)); // replaced
  FlattenXyzPolygon(poly, out);
  ASSERT_EQ(out.GetSize(), 4);
  // The normal is turned onto +z, so the flat polygon runs counter-clockwise.
  ExpectNear(out[0], CDPoint(0, 0), kTol);
  ExpectNear(out[1], CDPoint(1, 0), kTol);
  ExpectNear(out[2], CDPoint(1, 1), kTol);
  ExpectNear(out[3], CDPoint(0, 1), kTol);
  for (INT_PTR i = 0; i < poly.GetSize(); ++i)
    EXPECT_NEAR(poly[i].z, 0.0, kTol);
}

TEST(SpacePointLists, FlattenKeepsShapeAndTurnsCounterClockwise)
{
  struct Case
  {
    const char* name;
    std::vector<CVector> points;
    double area;
  };
  const Case cases[] = {
      {"tilted rectangle", Tilted({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}), 2.0},
      {"tilted, collinear first three points",
       Tilted({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}), 2.0},
      {"tilted, clockwise", Tilted({{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}}), 2.0},
      {"tilted concave L", Tilted({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}), 3.0},
      {"repeated first point", Tilted({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}), 2.0},
      // Rounding leaves the straight corners of a tilted outline slightly bent; they must not tip the plane.
      {"tilted, first point inside an edge", Tilted({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 0}}),
       2.0},
      {"tilted figure eight without net area", Tilted({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}), 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray poly = Points3(c.points);
    CDPointArray out;
    FlattenXyzPolygon(poly, out);
    ASSERT_EQ(out.GetSize(), static_cast<INT_PTR>(c.points.size()));
    ExpectNear(out[0], CDPoint(0, 0), kTol);
    // The first edge (to the first different point) lies along +x.
    const INT_PTR first = (c.points[1] - c.points[0]).IsZero() ? 2 : 1;
    EXPECT_NEAR(out[first].y, 0.0, kTol);
    EXPECT_GT(out[first].x, 0.0);
    // A rigid move: every distance is kept, and the polygon now lies flat.
    for (std::size_t i = 0; i < c.points.size(); ++i)
    {
      EXPECT_NEAR(poly[static_cast<INT_PTR>(i)].z, 0.0, kTol);
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_NEAR((out[static_cast<INT_PTR>(i)] - out[static_cast<INT_PTR>(j)]).GetLength(),
                    (c.points[i] - c.points[j]).GetLength(), kTol);
    }
    EXPECT_NEAR(SignedArea(out), c.area, kTol);
  }
}

TEST(SpacePointLists, FlattenDegeneratePolygons)
{
  // Points on one sloping line are laid along the x axis.
  CVectorArray line = Points3({{1, 1, 1}, {2, 3, 3}, {4, 7, 7}});
  CDPointArray out;
  FlattenXyzPolygon(line, out);
  ASSERT_EQ(out.GetSize(), 3);
  ExpectNear(out[1], CDPoint(3, 0), kTol);
  ExpectNear(out[2], CDPoint(9, 0), kTol);

  CVectorArray single = Points3({{4, 5, 6}});
  FlattenXyzPolygon(single, out);
  ASSERT_EQ(out.GetSize(), 1);
  ExpectNear(out[0], CDPoint(0, 0), kTol);

  CVectorArray empty;
  FlattenXyzPolygon(empty, out);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST(SpacePointLists, PolygonArea)
{
  struct Case
  {
    const char* name;
    std::vector<CVector> points;
    double area;
  };
  const double r = 1.0 / std::sqrt(2.0);
  const Case cases[] = {
      {"unit square in plan", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1.0},
      {"unit square in a vertical plane", {{0, 0, 5}, {0, 1, 5}, {0, 1, 6}, {0, 0, 6}}, 1.0},
      {"triangle tilted 45 degrees, legs 1 and 1", {{0, 0, 0}, {1, 0, 0}, {0, r, r}}, 0.5},
      {"collinear first three points", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, 2.0},
      {"tilted, collinear first three points",
       Tilted({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}), 2.0},
      {"tilted, clockwise", Tilted({{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}}), 2.0},
      {"tilted, first point inside an edge", Tilted({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 0}}),
       2.0},
      {"tilted concave L, reflex first corner",
       Tilted({{1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}}), 3.0},
      {"two points", {{0, 0, 0}, {1, 0, 0}}, 0.0},
      {"all on one line", {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GetXyzPolygonArea(static_cast<int>(c.points.size()), c.points.data()), c.area, kTol);
  }
  EXPECT_EQ(GetXyzPolygonArea(4, nullptr), 0.0);
}
