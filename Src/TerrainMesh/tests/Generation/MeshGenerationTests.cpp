// Tests of mesh generation: the regular corridor grid (cell and node counts, offsets and stations,
// elevations from the profile), the mapped corridor mesh with its shared centre line, meshes of a
// polygon, the base mesh with its ripple, and the generator's refusals.
#include "Generation/PlexorStd.h"
#include "Layer/MeshLayer.h"

#include "Exceptions.h"
#include "LineInfo.h"
#include "MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace
{

// Compared with elevations in metres.
constexpr double kTol = 1e-9;

// A straight alignment along +x from station 0 (mm), grade 1 %, cross slopes −2 % right, −3 % left.
CLineInfo StraightLine()
{
  CLineInfo line;
  line.SetPointStt(CDPoint(0, 0));
  line.SetPointEnd(CDPoint(1000000, 0));
  // The profile rises from 10000 to 20000 mm over 1000000 mm, which is the 1 % grade.
  line.m_arrVip = {{0.0, 10000.0, 0.0}, {1000000.0, 20000.0, 0.0}};
  line.SetSlopePairs({{0.0, -0.03, -0.02}});
  // The ground is level at 9000 mm, so a mesh on the ground line has z = 9.0 m at every node.
  line.m_arrEarth = {{0.0, 9000.0}, {1000000.0, 9000.0}};
  CString msg;
  // Called last, once the end points, profile, slopes and ground are in place. A failure is
  // recorded but the line is still returned.
  EXPECT_TRUE(line.SetDataIp(msg));
  return line;
}

// Signed area in plan, positive for counter-clockwise corners; z takes no part. The node lookups
// are dereferenced directly, so all three corners must exist in the layer.
double TriangleArea(const CMeshLayer& layer, const CMeshRecElement& c)
{
  const CVector a = *layer.GetCoodinate(c.m_nNode1), b = *layer.GetCoodinate(c.m_nNode2),
                d = *layer.GetCoodinate(c.m_nNode3);
  return 0.5 * ((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
}

TEST(MeshGeneration, NormalCorridorCountsOfTheDocumentedCases)
{
  struct Case
  {
    const char* name;
    double width, size, length; // m
    INT_PTR quads, nodes;
  };
  // Quadrilaterals are rows times columns, and nodes are one more of each multiplied together. In
  // the second case 100 / 5 gives 20 rows and 21 node rows, with 12 columns and 13 node lines; 102
  // / 5 = 20.4 is rounded up to 21 rows.
  const Case cases[] = {
      {"width of two sizes: k 1 becomes 2", 10, 5, 5, 2, 6},
      {"40 m wide, 5 m cells, 100 m in length", 40, 5, 100, 20 * 12, 21 * 13},
      {"a length that is not a whole multiple adds a last row", 40, 5, 102, 21 * 12, 22 * 13},
  };
  // The layer hands back this very address from GetLineInfo, so the line is declared outside the
  // loop and outlives each layer.
  CLineInfo line = StraightLine();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMeshLayer layer;
    // The table is in metres while the corridor call takes millimetres, hence the factors of 1000.
    layer.CreateMeshLayerFrLine(&line, 1, 10000.0, c.length * 1000, c.width * 1000, c.size * 1000, 1);
    EXPECT_TRUE(layer.IsTriangle());
    // Each quadrilateral is split into two triangles, so the second case has 480 cells.
    EXPECT_EQ(layer.GetCellCount(), 2 * c.quads);
    EXPECT_EQ(layer.GetNodeCount(), c.nodes);
    EXPECT_EQ(layer.GetLineInfo(), &line);
  }
}

TEST(MeshGeneration, NormalCorridorNodesSitOnTheGridInMetresAtThePlannedSurface)
{
  CLineInfo line = StraightLine();
  CMeshLayer layer;
  layer.CreateMeshLayerFrLine(&line, 1, 10000.0, 100000.0, 40000.0, 5000.0, 1);
  // The sets compare coordinates exactly. They shrink to 21 and 13 values only if nodes of one row
  // or column carry identical numbers, so rounding differences would show up as extra entries.
  std::set<double> xs, ys;
  for (const CMapPtrToPtr::CPair* p = layer.GetPtrRecNode()->PGetFirstAssoc(); p;
       p = layer.GetPtrRecNode()->PGetNextAssoc(p))
  {
    const CVector& v = static_cast<const CMeshRecNode*>(p->value)->m_vPoint;
    xs.insert(v.x);
    ys.insert(v.y);
    // Metres: station x, offset −y (positive offsets lie to the right, −y for a line heading +x).
    const double sta = v.x * 1000.0, dis = -v.y * 1000.0;
    // On the centre line either slope gives the same result, because the offset it multiplies is
    // 0.
    const double slope = dis < 0 ? -0.03 : -0.02;
    // At x = 10, y = -30 the station is 10000 and the offset 30000 mm to the right: 10000 + 100 -
    // 600 = 9500 mm, so z is 9.5 m.
    EXPECT_NEAR(v.z, (10000.0 + 0.01 * sta + std::fabs(dis) * slope) / 1000.0, kTol);
  }
  EXPECT_EQ(xs.size(), 21u);
  // The start station of 10000 mm and the length of 100000 mm give x from 10 to 110 m.
  EXPECT_DOUBLE_EQ(*xs.begin(), 10.0);
  EXPECT_DOUBLE_EQ(*xs.rbegin(), 110.0);
  EXPECT_EQ(ys.size(), 13u);
  // Twelve columns of 5 m span 60 m, so the grid reaches 30 m to each side although the width
  // passed is 40 m.
  EXPECT_DOUBLE_EQ(*ys.begin(), -30.0);
  EXPECT_DOUBLE_EQ(*ys.rbegin(), 30.0);

  CMeshLayer ground;
  // The last argument selects the surface: 0 takes elevations from the ground line, 1 from the
  // planned profile with its cross slopes.
  ground.CreateMeshLayerFrLine(&line, 1, 10000.0, 10000.0, 10000.0, 5000.0, 0);
  for (LONG id = 1; id <= ground.GetNodeCount(); ++id)
    EXPECT_DOUBLE_EQ(ground.GetCoodinate(id)->z, 9.0) << "the ground line";
}

TEST(MeshGeneration, GeneralCorridorSharesItsCentreLineAndEndsOneSizeShort)
{
  CLineInfo line = StraightLine();
  CMeshLayer layer;
  // The second argument 0 selects the mapped mesh. Here 40000 is the width of each half, so the
  // mesh spans 80 m, unlike the regular grid above.
  layer.CreateMeshLayerFrLine(&line, 0, 0.0, 100000.0, 40000.0, 5000.0, 1);
  EXPECT_TRUE(layer.IsTriangle());
  EXPECT_EQ(layer.GetHalfWidth(), 40000.0);
  EXPECT_EQ(layer.GetMeshSize(), 5000.0);
  // 20 stations 0 … 95 m; each half: 19 × 8 quadrilaterals; the 20 centre nodes are shared.
  EXPECT_EQ(layer.GetCellCount(), 2 * 2 * 19 * 8);
  // Each half has 20 stations of 9 nodes; 360 nodes less the 20 counted twice on the centre line
  // leave 340. Without merging, the halves would not be connected.
  EXPECT_EQ(layer.GetNodeCount(), 2 * 20 * 9 - 20);
  double maxX = 0, minY = 0, maxY = 0, area = 0;
  for (LONG id = 1; id <= layer.GetNodeCount(); ++id)
  {
    const CVector& v = *layer.GetCoodinate(id);
    maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  for (const CMapPtrToPtr::CPair* p = layer.GetPtrRecElement()->PGetFirstAssoc(); p;
       p = layer.GetPtrRecElement()->PGetNextAssoc(p))
  {
    const double a = TriangleArea(layer, *static_cast<const CMeshRecElement*>(p->value));
    // Checking each sign matters because a reversed cell would otherwise only lower the sum, where
    // an overlap elsewhere could hide it.
    EXPECT_GT(a, 0.0) << "every cell turns the same way";
    area += a;
  }
  EXPECT_DOUBLE_EQ(maxX, 95.0);
  EXPECT_DOUBLE_EQ(minY, -40.0);
  EXPECT_DOUBLE_EQ(maxY, 40.0);
  EXPECT_NEAR(area, 95.0 * 80.0, 1e-9);
}

TEST(MeshGeneration, PolygonMeshTilesTheQuadrilateralAtOneElevation)
{
  // The corners have four different elevations on purpose: the mesh must take the 4.5 passed in
  // and none of these.
  CVectorArray trapezoid;
  trapezoid.Add(CVector(0, 0, 5));
  trapezoid.Add(CVector(12, 0, 7));
  trapezoid.Add(CVector(9, 6, 3));
  trapezoid.Add(CVector(2, 6, 1));
  CMeshLayer layer;
  layer.CreateMeshDataGeneralWithEL(trapezoid, 2.0, 4.5);
  EXPECT_FALSE(layer.IsTriangle());
  // Sides 12 and 7 wide (6 parts), 6.32 high (4 parts).
  EXPECT_EQ(layer.GetCellCount(), 6 * 4);
  EXPECT_EQ(layer.GetNodeCount(), 7 * 5);
  // TriangleArea reads only three corners, so the quadrilaterals have to be split before areas are
  // summed.
  layer.ToTriangeMeshData();
  double area = 0;
  for (const CMapPtrToPtr::CPair* p = layer.GetPtrRecElement()->PGetFirstAssoc(); p;
       p = layer.GetPtrRecElement()->PGetNextAssoc(p))
    area += TriangleArea(layer, *static_cast<const CMeshRecElement*>(p->value));
  // Parallel sides of 12 and 7 at a height of 6 give 57.
  EXPECT_NEAR(area, 0.5 * (12 + 7) * 6, 1e-9);
  for (LONG id = 1; id <= layer.GetNodeCount(); ++id)
    EXPECT_EQ(layer.GetCoodinate(id)->z, 4.5);
}

TEST(MeshGeneration, BaseMeshFlatOrRippled)
{
  CMeshLayer flat;
  // The point is the centre of the base: 10 by 6 around (100, 200) runs from 95 to 105 and from
  // 197 to 203. Size 2 gives 5 by 3 quadrilaterals.
  flat.MakeMeshDataAsBase(CDPoint(100, 200), 12.0, 10.0, 6.0, 2.0, 0.0);
  EXPECT_TRUE(flat.IsTriangle());
  EXPECT_EQ(flat.GetCellCount(), 2 * 5 * 3);
  EXPECT_EQ(flat.GetNodeCount(), 6 * 4);
  EXPECT_EQ(flat.GetMinElevation(), 12.0);
  EXPECT_EQ(flat.GetMaxElevation(), 12.0);
  for (LONG id = 1; id <= flat.GetNodeCount(); ++id)
  {
    const CVector& v = *flat.GetCoodinate(id);
    EXPECT_TRUE(v.x >= 95.0 && v.x <= 105.0 && v.y >= 197.0 && v.y <= 203.0);
  }

  CMeshLayer rippled;
  rippled.MakeMeshDataAsBase(CDPoint(0, 0), 12.0, 10.0, 6.0, 2.0, 0.1);
  // The counter is raised before the remainder is taken, so in the order of the node map the
  // elevations run 12.1, 12.2, 12.0 and then repeat.
  LONG j = 0;
  for (const CMapPtrToPtr::CPair* p = rippled.GetPtrRecNode()->PGetFirstAssoc(); p;
       p = rippled.GetPtrRecNode()->PGetNextAssoc(p))
    EXPECT_NEAR(static_cast<const CMeshRecNode*>(p->value)->m_vPoint.z, 12.0 + (++j % 3) * 0.1, kTol);
}

TEST(MeshGeneration, BaseMeshReportsGeneratorErrors)
{
  auto box = std::make_unique<CRecordingMessageBox>();
  // Taken before the move below, after which box is empty and the scope owns the recorder.
  CRecordingMessageBox* calls = box.get();
  CScopedMessageBoxService scoped(std::move(box));
  CMeshLayer layer;
  // Mesh size 0 comes back as FALSE with a message box, whereas the corridor and generator calls
  // report refusals by exception.
  EXPECT_FALSE(layer.MakeMeshDataAsBase(CDPoint(0, 0), 0.0, 10.0, 6.0, 0.0, 0.0));
  ASSERT_EQ(calls->Calls().size(), 1u);
  EXPECT_EQ(calls->Texts()[0], "메시를 만들 수 없습니다: 메시 크기는 0보다 커야 합니다.\r\n"
                               "메시 크기(최소 길이)를 바꾸어 다시 만드십시오.");
  // The mask keeps only the icon bits, so the choice of buttons does not affect the comparison.
  EXPECT_EQ(calls->Calls()[0].type & MB_ICONMASK, MB_ICONERROR);
  EXPECT_EQ(layer.GetCellCount(), 0);
}

TEST(MeshGeneration, GeneratorRefusesWhatItCannotMeshAndMergesSharedNodes)
{
  CPlexorStd plexor;
  CVectorArray nodes;
  CIntFourArray elements;
  CVectorArray triangle;
  triangle.Add(CVector(0, 0, 0));
  triangle.Add(CVector(1, 0, 0));
  triangle.Add(CVector(0, 1, 0));
  EXPECT_THROW(plexor.MakeMesh2d(nodes, elements, &triangle, 1, 1.0), CException);
  CVectorArray square;
  // The outline is closed: the fifth point repeats the first.
  for (const CVector& v :
       {CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 2, 0), CVector(0, 2, 0), CVector(0, 0, 0)})
    square.Add(v);
  EXPECT_THROW(plexor.MakeMesh2d(nodes, elements, &square, 1, 0.0), CException);
  // Sides of 2 at 1e-6 would need two million parts each, about 4e12 cells, so the call has to
  // refuse before trying to build them.
  EXPECT_THROW(plexor.MakeMesh2d(nodes, elements, &square, 1, 1e-6), CException) << "absurd element count";

  CVectorArray n[2];
  CIntFourArray e[2];
  plexor.MakeMesh2d(n[0], e[0], &square, 1, 1.0);
  // Moving the square by its own width lays its left edge on the right edge of the first mesh at x
  // = 2, where three nodes coincide.
  square.Translate(CVector(2, 0, 0));
  plexor.MakeMesh2d(n[1], e[1], &square, 1, 1.0);
  MESH_RESULT merged;
  plexor.MergeRenumberingBySort(&merged, n, e, 2);
  // Each square has 3 by 3 nodes and 4 cells; the merge drops the three doubles and leaves 15
  // nodes, while all 8 cells remain.
  EXPECT_EQ(merged.nodes.GetSize(), 9 + 9 - 3);
  EXPECT_EQ(merged.elements.size(), 8u);
  // Node numbers in the merged cells start at 1, so 0 or anything above 15 would point outside the
  // merged list.
  for (const CIntFour& q : merged.elements)
    for (int k : q.n)
      EXPECT_TRUE(k >= 1 && k <= 15);
}

} // namespace

TEST(MeshGeneration, RefusedCorridorKeepsTheLayersMeshAndLine)
{
  struct Case
  {
    const char* name;
    LONG kind;
    double length, width, size; // mm
  };
  // A size of 0.1 mm would cut 100000 mm into a million rows. The other rows set one dimension to
  // 0.
  const Case cases[] = {
      {"cells too small for the length (normal)", 1, 100000.0, 40000.0, 0.1},
      {"mesh size 0 (normal)", 1, 100000.0, 40000.0, 0.0},
      {"mesh size 0 (general)", 0, 100000.0, 40000.0, 0.0},
      {"width 0", 1, 100000.0, 0.0, 5000.0},
      {"length 0", 1, 0.0, 40000.0, 5000.0},
  };
  CLineInfo line = StraightLine();
  // A second line with equal data but its own address, so that a layer which took over the new
  // line before refusing would be noticed.
  CLineInfo other = StraightLine();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMeshLayer layer;
    // Each case starts from a fresh, valid mesh, so there is something to lose and no case depends
    // on the one before.
    layer.CreateMeshLayerFrLine(&line, 1, 10000.0, 100000.0, 40000.0, 5000.0, 1);
    const INT_PTR cells = layer.GetCellCount(), nodes = layer.GetNodeCount();
    EXPECT_THROW(layer.CreateMeshLayerFrLine(&other, c.kind, 10000.0, c.length, c.width, c.size, 1), CException);
    EXPECT_EQ(layer.GetCellCount(), cells);
    EXPECT_EQ(layer.GetNodeCount(), nodes);
    EXPECT_EQ(layer.GetLineInfo(), &line);
  }
}
