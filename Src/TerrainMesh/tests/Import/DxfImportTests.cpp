// Tests of the DXF surface import: polygons triangulated in their own plane (convex, concave, vertical,
// either way round) and closed polylines read into face entities under their layer.
#include "Import/MeshDxfImporter.h"
#include "Polygon/PolygonTriangulation.h"

#include "TempDir.h"
#include "TestFiles.h"
#include "VxEttFace.h"
#include "VxManage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Area of the triangles measured along the polygon's normal n (signed).
double Area(const std::vector<CVector>& p, const std::vector<std::array<int, 3>>& tris, const CVector& n)
{
  // Half the cross product, projected on n, is the signed area, so n must have unit length. The
  // triangle (0, 0), (4, 0), (4, 3) gives 6 along +z and -6 along -z; triangles turning the wrong
  // way therefore reduce the sum.
  double area = 0.0;
  for (const auto& t : tris)
    area += 0.5 * (p[static_cast<std::size_t>(t[1])] - p[static_cast<std::size_t>(t[0])])
                      .Cross(p[static_cast<std::size_t>(t[2])] - p[static_cast<std::size_t>(t[0])])
                      .Dot(n);
  return area;
}

TEST(PolygonTriangulation, CoversThePolygonTurningItsWay)
{
  struct Case
  {
    const char* name;
    std::vector<CVector> pts;
    CVector normal; // the way the polygon turns
    double area;
  };
  // The areas are worked out by hand: the L is 4 * 1 + 1 * 2 = 6, and the sloping face is 4 wide
  // and 4 * sqrt(2) long. Its point (2, 0, 0) lies on a straight edge.
  const Case cases[] = {
      {"convex quadrilateral", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, {0, 0, 1}, 12.0},
      {"concave L shape", {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}, {0, 0, 1}, 6.0},
      {"clockwise L shape",
       {{0, 3, 0}, {1, 3, 0}, {1, 1, 0}, {4, 1, 0}, {4, 0, 0}, {0, 0, 0}},
       {0, 0, -1},
       6.0},
      {"vertical wall", {{0, 0, 0}, {0, 5, 0}, {0, 5, 2}, {0, 0, 2}}, {1, 0, 0}, 10.0},
      {"sloping with a straight corner",
       {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 4, 4}, {0, 4, 4}},
       CVector(0, -1, 1).Normalized(),
       16.0 * std::sqrt(2.0)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const auto tris = TriangulatePolygon(c.pts);
    // A polygon of n corners splits into n - 2 triangles, so the straight corner has to be used
    // too: 5 corners give 3.
    EXPECT_EQ(tris.size(), c.pts.size() - 2);
    EXPECT_NEAR(Area(c.pts, tris, c.normal), c.area, 1e-9);
    // The total alone could hide a flipped triangle balanced by an overlap, or one without area,
    // so each is checked by itself.
    for (const auto& t : tris)
      EXPECT_GT(0.5 *
                    (c.pts[static_cast<std::size_t>(t[1])] - c.pts[static_cast<std::size_t>(t[0])])
                        .Cross(c.pts[static_cast<std::size_t>(t[2])] - c.pts[static_cast<std::size_t>(t[0])])
                        .Dot(c.normal),
                0.0);
  }
  EXPECT_TRUE(TriangulatePolygon({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}).empty()) << "no area";
  // Two points make no polygon; the answer is an empty list and not an error.
  EXPECT_TRUE(TriangulatePolygon({{0, 0, 0}, {1, 1, 1}}).empty());
}

TEST(DxfImport, ClosedPolylinesBecomeFacesUnderTheirLayer)
{
  ksar::test::TempDir dir;
  // Lines come in pairs of group code and value. For the polyline 8 is the layer, 70 with value 1
  // means closed, 38 is the elevation, and 10 and 20 are x and y of six corners forming an L.
  const std::string text =
      "0\nSECTION\n2\nENTITIES\n"
      "0\nLWPOLYLINE\n8\nPIT\n70\n1\n38\n-2.5\n"
      "10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n1\n10\n1\n20\n1\n10\n1\n20\n3\n10\n0\n20\n3\n"
      "0\n3DFACE\n8\nGROUND\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n12\n0\n22\n1\n32\n0\n"
      "0\nENDSEC\n0\nEOF\n";
  ksar::test::WriteAll(dir.File("pit.dxf"), text);
  CVxManage manage;
  CVxLtEntityItem* parent = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("pit"));
  CMeshDxfImporter importer;
  importer.ImportDrawing(dir.File("pit.dxf").c_str(), manage, parent);
  ASSERT_EQ(parent->GetChildCount(), 2);
  CVxLtEntityItem* pit = parent->GetChildItem("PIT");
  ASSERT_NE(pit, nullptr);
  auto* face = dynamic_cast<CVxEttFace*>(pit->GetChildItem());
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->GetLtName(), "LWPOLYLINE");
  // Six corners give 6 - 2 = 4 triangles.
  EXPECT_EQ(face->GetTriangleCount(), 4);
  // The corners carry no z of their own, so the elevation of the polyline supplies it.
  EXPECT_EQ(face->GetVertexArray()[0].z, -2.5);
  ASSERT_NE(parent->GetChildItem("GROUND"), nullptr);

  // Half the text ends among the corners of the polyline. The count below stays at the two layers
  // of the first import, so the reader must not attach items before the whole file has been read.
  ksar::test::WriteAll(dir.File("bad.dxf"), text.substr(0, text.size() / 2));
  EXPECT_THROW(importer.ImportDrawing(dir.File("bad.dxf").c_str(), manage, parent), CException);
  EXPECT_EQ(parent->GetChildCount(), 2) << "a bad file attaches nothing";
}

} // namespace
