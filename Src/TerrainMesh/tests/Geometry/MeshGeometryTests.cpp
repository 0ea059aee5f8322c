// Tests of the layer's static geometry services and point types: points on segments, segment
// crossings, terrain elevations over faces, removal of straight vertices in any unit, flattening,
// polygon clashes, the point view and the three-vector value.
#include "Geometry/TripleVector.h"
#include "Geometry/VectorPtrArray.h"
#include "Layer/MeshLayer.h"

#include "VxEttFace.h"
#include "VxEttLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

CVectorArray Points(std::initializer_list<CVector> pts)
{
  CVectorArray a;
  for (const CVector& p : pts)
    a.Add(p);
  return a;
}

TEST(MeshGeometry, PointOnSegment)
{
  const CVector a(0, 0, 0), b(4, 2, 0);
  EXPECT_TRUE(CMeshLayer::IsInLine(CVector(2, 1, 0), a, b, 1e-6));
  // The point lies exactly on the line through a and b, so only the check against the segment's
  // end can reject it.
  EXPECT_FALSE(CMeshLayer::IsInLine(b + (b - a).Normalized(), a, b, 1e-6)) << "one beyond b";
  EXPECT_FALSE(CMeshLayer::IsInLine(CVector(2, 1.1, 0), a, b, 1e-6));
  // No distance can be within a negative tolerance, so the end points must be accepted by a
  // separate comparison.
  EXPECT_TRUE(CMeshLayer::IsInLine(a, a, b, -1.0)) << "an end point whatever the tolerance";
}

TEST(MeshGeometry, SegmentCrossings)
{
  // The expected point is compared only when cross is TRUE, so the other rows leave it empty.
  struct Case
  {
    const char* name;
    CVector a, b, c, d;
    BOOL cross;
    CVector at;
  };
  // The skew pair crosses in plan at (1, 0) but one unit apart in height, so a test in x and y
  // alone would wrongly accept it. In the last row the lines meet at x = 3, past the end of the
  // first segment at x = 1.
  const Case cases[] = {
      {"crossing inside both", {0, 0, 0}, {4, 4, 0}, {0, 4, 0}, {4, 0, 0}, TRUE, {2, 2, 0}},
      {"touching at an end point", {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 3, 0}, TRUE, {2, 0, 0}},
      {"parallel", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, FALSE, {}},
      {"skew lines apart", {0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, FALSE, {}},
      {"lines meeting beyond a segment", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, FALSE, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector x;
    EXPECT_EQ(CMeshLayer::GetCrossSegnSeg(c.a, c.b, c.c, c.d, x, 1e-9), c.cross);
    if (c.cross)
    {
      EXPECT_NEAR(x.x, c.at.x, 1e-12);
      EXPECT_NEAR(x.y, c.at.y, 1e-12);
    }
  }
}

TEST(MeshGeometry, ElevationOverStackedFaces)
{
  CVxEttFace low, high;
  low.SetRectangle(CVector(0, 0, 10), CVector(10, 0, 10), CVector(10, 10, 10), CVector(0, 10, 10));
  high.SetTriangle(CVector(0, 0, 12), CVector(10, 0, 12), CVector(0, 10, 12));
  CVxEttEdge edge(CVector(0, 0, 0), CVector(5, 5, 0)); // not a face: ignored
  // The list holds the addresses of the local objects, which must outlive it. The higher face is
  // added before the lower one so that list order cannot stand in for height.
  CPtrList list;
  list.AddTail(&edge);
  list.AddTail(&high);
  list.AddTail(&low);
  int found = -1;
  // The fourth argument chooses among stacked faces: 0 gives the lowest elevation, here 10, and 1
  // the highest, 12.
  EXPECT_DOUBLE_EQ(CMeshLayer::GetElevationAtPoint(list, CDPoint(2, 2), found, 0, 1e-8), 10.0);
  // Two faces cover the point and still the result is 1: it says whether a face was found, not how
  // many.
  EXPECT_EQ(found, 1);
  EXPECT_DOUBLE_EQ(CMeshLayer::GetElevationAtPoint(list, CDPoint(2, 2), found, 1, 1e-8), 12.0);
  // The triangle's long side is x + y = 10, and 8 + 8 lies beyond it.
  EXPECT_DOUBLE_EQ(CMeshLayer::GetElevationAtPoint(list, CDPoint(8, 8), found, 1, 1e-8), 10.0)
      << "outside the triangle only the square counts";
  EXPECT_DOUBLE_EQ(CMeshLayer::GetElevationAtPoint(list, CDPoint(20, 2), found, 0, 1e-8), 0.0);
  // An elevation of 0.0 could also be a real one, so a caller has to read this value to recognise
  // a miss.
  EXPECT_EQ(found, 0);
}

TEST(MeshGeometry, StraightVerticesAreFoundAlikeInMetresAndMillimetres)
{
  struct Case
  {
    const char* name;
    double scale;
  };
  // The corner at (1, 0) turns by 1e-3 rad: above a sine tolerance of 1e-4, so it stays in any unit;
  // the corner at (2, 0) is straight and goes.
  for (const Case& c : {Case{"metres", 1.0}, Case{"millimetres", 1000.0}, Case{"kilometres", 0.001}})
  {
    SCOPED_TRACE(c.name);
    // The cross product of neighbouring sides scales with the square of the unit: for the 1e-3
    // turn it is about 1e-3 in metres, 1e3 in millimetres and 1e-9 in kilometres. Only a sine,
    // freed from the side lengths, can be compared with one tolerance.
    CVectorArray pts = Points({{0, 0, 0}, {1, 0, 0}, {2, 1e-3, 0}, {3, 2e-3, 0}, {3, 1, 0}});
    for (INT_PTR i = 0; i < pts.GetSize(); ++i)
      pts[i] *= c.scale;
    CMeshLayer::RemoveTpInvalidVertex(pts, 1e-4);
    ASSERT_EQ(pts.GetSize(), 4);
    EXPECT_EQ(pts[1].x, 1.0 * c.scale);
    EXPECT_EQ(pts[2].x, 3.0 * c.scale);
  }
  // The point at (1, 0) goes, so (2, 0) moves up to index 1.
  CVectorArray documented = Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}});
  CMeshLayer::RemoveTpInvalidVertex(documented, 1e-4);
  ASSERT_EQ(documented.GetSize(), 3);
  EXPECT_EQ(documented[1].x, 2.0);
}

TEST(MeshGeometry, FlatteningPolygons)
{
  CVectorArray line = Points({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
  // Three points on one line reduce to two, which cannot form a polygon; the array is changed even
  // though the call returns FALSE.
  EXPECT_FALSE(CMeshLayer::ChangeTpArrayToFlat(line, 1e-5));
  EXPECT_EQ(line.GetSize(), 2);

  CVectorArray square = Points({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}, {0, 2, 1}});
  EXPECT_TRUE(CMeshLayer::ChangeTpArrayToFlat(square, 1e-5));
  EXPECT_EQ(square.GetSize(), 4) << "the repeated point goes";

  // The last corner lies 0.5 above the plane z = 1 set by the others. FALSE reports that the input
  // was not flat, and the corner is still moved onto the plane.
  CVectorArray bent = Points({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1.5}});
  EXPECT_FALSE(CMeshLayer::ChangeTpArrayToFlat(bent, 1e-5));
  EXPECT_NEAR(bent[3].z, 1.0, 1e-12) << "moved onto the plane of the first corners";
  EXPECT_EQ(bent[0].z, 1.0);
}

TEST(MeshGeometry, ClashOfTwoPolygons)
{
  const CVectorArray floor = Points({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
  const CVectorArray roof = Points({{0, 0, 3}, {4, 0, 3}, {4, 4, 3}, {0, 4, 3}});
  const CVectorArray wall = Points({{2, -1, -1}, {2, 5, -1}, {2, 5, 1}, {2, -1, 1}});
  // Filled beforehand, so the first call must empty the output even when it finds no clash.
  CVectorArray out = Points({{9, 9, 9}});
  EXPECT_FALSE(CMeshLayer::GetClashArrayPolygonAndPolygon(out, floor, roof, 1e-9));
  EXPECT_EQ(out.GetSize(), 0);
  ASSERT_TRUE(CMeshLayer::GetClashArrayPolygonAndPolygon(out, floor, wall, 1e-9));
  // The edges along y = 0 and y = 4 cross the wall's plane x = 2; the other two edges run parallel
  // to it and add nothing.
  ASSERT_EQ(out.GetSize(), 2) << "where the floor's edges pass through the wall";
  for (INT_PTR i = 0; i < out.GetSize(); ++i)
  {
    EXPECT_NEAR(out[i].x, 2.0, 1e-12);
    EXPECT_NEAR(out[i].z, 0.0, 1e-12);
  }
}

TEST(MeshGeometry, PointViewWrapsOnce)
{
  CVectorArray pts = Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  // Start 3 lies after end 1, so the view runs past the end of the array and continues from 0:
  // indexes 3, 0, 1.
  CVectorPtrArray view(&pts, 3, 1);
  ASSERT_EQ(view.GetSize(), 3);
  EXPECT_EQ(view.GetVector(0)->x, 3.0);
  EXPECT_EQ(view.GetVector(1)->x, 0.0);
  EXPECT_EQ(view.GetVector(2)->x, 1.0);
  // The view points at the elements of pts itself, so it is usable only while those elements stay
  // where they are.
  EXPECT_EQ(view.GetVector(0), &pts[3]) << "a view, not a copy";
  // With the number first, the constructor takes a count of points and then a start index, not a
  // start and an end.
  CVectorPtrArray counted(2, &pts, 1);
  EXPECT_EQ(counted.GetSize(), 2);
  CVectorPtrArray all(&pts);
  EXPECT_EQ(all.GetSize(), 4);
  // With four points the highest index accepted is 7, one wrap; 9 gives an empty view instead of a
  // second round.
  CVectorPtrArray beyond(&pts, 2, 9);
  EXPECT_EQ(beyond.GetSize(), 0) << "indexes past 2n − 1";
  // The old point must be replaced and not added to: the result has three points and not four.
  CVectorArray copy = Points({{7, 7, 7}});
  view.GetArray(copy);
  ASSERT_EQ(copy.GetSize(), 3);
  EXPECT_EQ(copy[0].x, 3.0);
}

TEST(MeshGeometry, TripleVectorCopies)
{
  const CTripleVector a(CVector(1, 0, 0), CVector(0, 2, 0), CVector(0, 0, 3));
  const CTripleVector b(&a);
  EXPECT_EQ(b.m_v2.y, 2.0);
  EXPECT_EQ(b.m_v3.z, 3.0);
  // The cast gives the null pointer the type that selects the same constructor as &a above; the
  // result is three zero vectors.
  const CTripleVector none(static_cast<const CTripleVector*>(nullptr));
  EXPECT_TRUE(none.m_v1.IsZero());
  CTripleVector c;
  c = a;
  EXPECT_EQ(c.m_v1.x, 1.0);
}

} // namespace
