// The division of a face: at the vertical line through a point and along the lines where surfaces
// meet its plane, with the areas and shared edges of closed forms; the rows of a wall face.
#include "Commands/FaceDivision.h"
#include "Commands/RetWallLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kTol = 1e-9;

CVectorArray Points(std::initializer_list<CVector> pts)
{
  CVectorArray arr;
  for (const CVector& p : pts)
    arr.Add(p);
  return arr;
}

// A vertical 10 m x 10 m face in the plane y = 0, x and z from 0 to 10.
CVectorArray Face()
{
  return Points({CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 0, 10), CVector(0, 0, 10)});
}

std::vector<double> SortedAreas(const std::vector<CVectorArray>& pieces)
{
  std::vector<double> areas;
  for (const CVectorArray& piece : pieces)
    areas.push_back(piece.GetPolygonArea(TRUE));
  std::sort(areas.begin(), areas.end());
  return areas;
}

// The points of the piece whose coordinate (x: 0, z: 2) equals the value.
int CountAt(const CVectorArray& piece, int nAxis, double dValue)
{
  int n = 0;
  for (INT_PTR i = 0; i < piece.GetSize(); ++i)
  {
    const CVector p = piece.GetAt(i);
    n += std::fabs((nAxis == 0 ? p.x : p.z) - dValue) < 1e-9 ? 1 : 0;
  }
  return n;
}

TEST(FaceDivision, AHorizontalBandCutsTheFaceAtItsElevation)
{
  // A level band at z = 4 reaching past the face on both sides.
  const CVectorArray band =
      Points({CVector(-5, -5, 4), CVector(15, -5, 4), CVector(15, 5, 4), CVector(-5, 5, 4)});
  const std::vector<CVectorArray> pieces = DivideFaceBySurfaces(Face(), {band});
  ASSERT_EQ(pieces.size(), 2u);
  const std::vector<double> areas = SortedAreas(pieces);
  EXPECT_NEAR(areas[0], 40.0, kTol);
  EXPECT_NEAR(areas[1], 60.0, kTol);
  for (const CVectorArray& piece : pieces)
  {
    EXPECT_EQ(CountAt(piece, 2, 4.0), 2) << "both pieces end on the line z = 4";
    for (INT_PTR i = 0; i < piece.GetSize(); ++i)
      EXPECT_NEAR(piece.GetAt(i).y, 0.0, kTol) << "the pieces stay in the face's plane";
  }
}

TEST(FaceDivision, ASlopedTriangleFanCutsAlongItsChainedLine)
{
  // Two triangles of the plane z = 2 + 0.2 x that meet the face from (0, 0, 2) to (10, 0, 4): the
  // cut is one polyline through the triangles' shared edge.
  const CVectorArray tri1 = Points({CVector(-1, -1, 1.8), CVector(17, -1, 5.4), CVector(5, 1, 3)});
  const CVectorArray tri2 = Points({CVector(-1, -1, 1.8), CVector(5, 1, 3), CVector(-1, 1, 1.8)});
  const std::vector<CVectorArray> pieces = DivideFaceBySurfaces(Face(), {tri1, tri2});
  ASSERT_EQ(pieces.size(), 2u);
  const std::vector<double> areas = SortedAreas(pieces);
  EXPECT_NEAR(areas[0], 30.0, 1e-6) << "below the line: (2 + 4) / 2 x 10";
  EXPECT_NEAR(areas[1], 70.0, 1e-6);
}

TEST(FaceDivision, ASurfaceThatDoesNotCrossTheFaceLeavesIt)
{
  struct Case
  {
    const char* name;
    CVectorArray surface;
  };
  const Case cases[] = {
      {"above the face", Points({CVector(-5, -5, 12), CVector(15, -5, 12), CVector(15, 5, 12)})},
      {"beside the face",
       Points({CVector(20, -5, 4), CVector(30, -5, 4), CVector(30, 5, 4), CVector(20, 5, 4)})},
      {"ending inside the face",
       Points({CVector(2, -5, 4), CVector(8, -5, 4), CVector(8, 5, 4), CVector(2, 5, 4)})},
      {"in the face's own plane", Points({CVector(1, 0, 1), CVector(5, 0, 1), CVector(5, 0, 5)})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(DivideFaceBySurfaces(Face(), {c.surface}).empty());
  }
}

TEST(FaceDivision, AVerticalLineSplitsTheFaceWherePointsLieOnIt)
{
  struct Case
  {
    const char* name;
    CVector point;
    std::vector<double> areas;
  };
  const Case cases[] = {
      {"at x = 3", CVector(3, 0, 0), {30.0, 70.0}},
      {"a point within the tolerance off the plane", CVector(3, 0.0005, 7), {30.0, 70.0}},
      {"off the plane", CVector(3, 1, 0), {}},
      {"beyond the face's end", CVector(12, 0, 0), {}},
      {"on the face's edge: no piece without area", CVector(10, 0, 0), {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::vector<CVectorArray> pieces = DivideFaceAtPoint(Face(), c.point, 0.001);
    ASSERT_EQ(pieces.size(), c.areas.size());
    const std::vector<double> areas = SortedAreas(pieces);
    for (std::size_t i = 0; i < areas.size(); ++i)
      EXPECT_NEAR(areas[i], c.areas[i], kTol);
    for (const CVectorArray& piece : pieces)
      EXPECT_EQ(CountAt(piece, 0, 3.0), 2) << "the pieces meet along x = 3";
  }
  const CVectorArray level = Points({CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 10, 0)});
  EXPECT_TRUE(DivideFaceAtPoint(level, CVector(3, 3, 0), 0.001).empty())
      << "a level face has no vertical line";
}

TEST(FaceDivision, TheRowsOfAWallFaceRunAlongTheWall)
{
  // The face with a ground point in the middle of its top, written from the far lower corner.
  const CVectorArray face =
      Points({CVector(10, 0, 0), CVector(10, 0, 9), CVector(5, 0, 11), CVector(0, 0, 10), CVector(0, 0, 0)});
  CVectorArray upper, lower;
  ASSERT_TRUE(GetFaceRows(face, CVector(1, 0, 0), upper, lower));
  ASSERT_EQ(upper.GetSize(), 3);
  EXPECT_NEAR(upper.GetAt(0).x, 0.0, kTol);
  EXPECT_NEAR(upper.GetAt(1).z, 11.0, kTol);
  EXPECT_NEAR(upper.GetAt(2).x, 10.0, kTol);
  ASSERT_EQ(lower.GetSize(), 2);
  EXPECT_NEAR(lower.GetAt(0).x, 0.0, kTol);
  EXPECT_NEAR(lower.GetAt(1).x, 10.0, kTol);

  const CVectorArray clipped =
      ClipRowBetween(upper, CVector(1, 0, 0), CVector(7.5, 3, 0), CVector(2.5, -3, 0));
  ASSERT_EQ(clipped.GetSize(), 3);
  EXPECT_NEAR(clipped.GetAt(0).x, 2.5, kTol);
  EXPECT_NEAR(clipped.GetAt(0).z, 10.5, kTol);
  EXPECT_NEAR(clipped.GetAt(2).x, 7.5, kTol);
  EXPECT_NEAR(clipped.GetAt(2).z, 10.0, kTol);
  EXPECT_EQ(ClipRowBetween(upper, CVector(1, 0, 0), CVector(20, 0, 0), CVector(30, 0, 0)).GetSize(), 0);

  CVectorArray none1, none2;
  EXPECT_FALSE(GetFaceRows(Points({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)}), CVector(1, 0, 0),
                           none1, none2))
      << "a level face has no rows";
}

} // namespace
