// Tests of contour meshing: sampling at the unit distance with interpolated elevations, the plan
// triangulation into the layer, and the refusals (too many points, points on one line) that keep the
// layer as it was.
#include "Layer/MeshLayer.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using Polylines = std::vector<std::vector<CVector>>;

std::multiset<double> Elevations(const CMeshLayer& layer)
{
  std::multiset<double> z;
  for (LONG id = 1; id <= layer.GetMaxNodeId(); ++id)
    if (const CVector* p = layer.GetCoodinate(id))
      z.insert(p->z);
  return z;
}

double PlanArea(const CMeshLayer& layer)
{
  double dArea = 0.0;
  const CMapPtrToPtr* cells = layer.GetPtrRecElement();
  for (const CMapPtrToPtr::CPair* p = cells->PGetFirstAssoc(); p; p = cells->PGetNextAssoc(p))
  {
    const auto* c = static_cast<const CMeshRecElement*>(p->value);
    const CVector a = *layer.GetCoodinate(c->m_nNode1), b = *layer.GetCoodinate(c->m_nNode2),
                  d = *layer.GetCoodinate(c->m_nNode3);
    const double s = 0.5 * ((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
    EXPECT_GT(s, 0.0) << "cell " << c->m_nID << " counter-clockwise in plan";
    dArea += s;
  }
  return dArea;
}
} // namespace

TEST(MeshContours, PolylinesAreSampledAtTheUnitDistanceAndTriangulatedInPlan)
{
  // Two contours 10 m long, 4 m apart, at EL 10 and 12, and a 3-D polyline rising from 11 to 13 across.
  const Polylines lines{{CVector(0, 0, 10), CVector(10, 0, 10)},
                        {CVector(0, 4, 12), CVector(10, 4, 12)},
                        {CVector(12, 0, 11), CVector(12, 4, 13)}};
  CMeshLayer layer;
  layer.CreateMeshLayerFrContours(lines, 2.5);
  // 5 points on each contour (4 parts of 2.5 m), 3 on the cross line (2 parts of 2 m).
  EXPECT_EQ(layer.GetNodeCount(), 13);
  EXPECT_TRUE(layer.IsTriangle());
  const std::multiset<double> z = Elevations(layer);
  EXPECT_EQ(z.count(10.0), 5u);
  EXPECT_EQ(z.count(12.0), 6u) << "the cross line's midpoint lies at 12 between 11 and 13";
  EXPECT_EQ(z.count(11.0), 1u);
  EXPECT_EQ(z.count(13.0), 1u);
  // The hull: the 10 x 4 band and the 2 m strip to the cross line.
  EXPECT_NEAR(PlanArea(layer), 48.0, 1e-9);
  EXPECT_EQ(layer.GetCellCount(), 2 * 13 - 2 - 13) << "every point lies on the hull's boundary";
}

TEST(MeshContours, WithoutAUnitDistanceOnlyTheVerticesAreMeshedAndRepeatsMerge)
{
  const Polylines closed{
      {CVector(0, 0, 5), CVector(8, 0, 5), CVector(8, 8, 5), CVector(0, 8, 5), CVector(0, 0, 5)},
      {CVector(4, 4, 7)}};
  CMeshLayer layer;
  layer.CreateMeshLayerFrContours(closed, 0.0);
  EXPECT_EQ(layer.GetNodeCount(), 5) << "the closing point repeats the first";
  EXPECT_EQ(layer.GetCellCount(), 4);
  EXPECT_NEAR(PlanArea(layer), 64.0, 1e-9);
}

TEST(MeshContours, RefusedContoursKeepTheLayer)
{
  CMeshLayer layer;
  layer.CreateMeshLayerFrContours({{CVector(0, 0, 1), CVector(1, 0, 1)}, {CVector(0, 1, 2)}}, 0.0);
  ASSERT_EQ(layer.GetCellCount(), 1);
  struct Case
  {
    const char* pszName;
    Polylines lines;
    double dUnit;
    const char* pszMessage;
  };
  const Case cases[] = {
      {"more than 200,000 points",
       {{CVector(0, 0, 0), CVector(1000, 0, 0)}, {CVector(0, 5, 0)}},
       0.004,
       "등고선 점의 수(250002)가 너무 많습니다. 최소길이를 늘려 주십시오."},
      {"a unit distance far too small", {{CVector(0, 0, 0), CVector(1000, 0, 0)}}, 1e-300, "등고선 점의 수("},
      {"one straight contour",
       {{CVector(0, 0, 0), CVector(10, 0, 0)}},
       1.0,
       "등고선으로 지반면을 만들 수 없습니다."},
      {"nothing", {}, 1.0, "등고선으로 지반면을 만들 수 없습니다."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.pszName);
    try
    {
      layer.CreateMeshLayerFrContours(c.lines, c.dUnit);
      ADD_FAILURE() << "not refused";
    }
    catch (const CException& e)
    {
      EXPECT_EQ(CString(e.what()).Find(c.pszMessage), 0) << e.what();
    }
    EXPECT_EQ(layer.GetCellCount(), 1);
    EXPECT_EQ(layer.GetNodeCount(), 3);
  }
}
