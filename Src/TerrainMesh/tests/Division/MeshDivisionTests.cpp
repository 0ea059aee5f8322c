// Tests of mesh division and fence states: points inside, on an edge and at a corner of a cell, wall
// lines crossing a mesh (ids, areas, progress without and with a bar), copies of the cells' entities,
// and the inside marks of fences.
#include "Layer/MeshLayer.h"

#include "Guid.h"
#include "VxEttFace.h"
#include "VxGeoCurve.h"
#include "VxManage.h"
#include "VxProgressBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace
{

// Checks how SetDivide cuts a layer's cells at points and along lines, and how
// SetStateInOutOnFence marks cells by their centres. The helpers read the layer back through its
// cell map: one turns it into comparable rows of id and nodes in map order, the other sums the
// plan areas. A split removes the old cell and gives its pieces new ids, while the total area has
// to stay the same. Both operations work in plan, so the heights of the given points and fences
// play no part.
std::vector<std::vector<LONG>> Cells(const CMeshLayer& layer)
{
  std::vector<std::vector<LONG>> out;
  for (const CMapPtrToPtr::CPair* p = layer.GetPtrRecElement()->PGetFirstAssoc(); p;
       p = layer.GetPtrRecElement()->PGetNextAssoc(p))
  {
    const auto* c = static_cast<const CMeshRecElement*>(p->value);
    out.push_back({c->m_nID, c->m_nNode1, c->m_nNode2, c->m_nNode3});
  }
  return out;
}

double Area(const CMeshLayer& layer)
{
  double area = 0.0;
  for (const CMapPtrToPtr::CPair* p = layer.GetPtrRecElement()->PGetFirstAssoc(); p;
       p = layer.GetPtrRecElement()->PGetNextAssoc(p))
  {
    const auto* c = static_cast<const CMeshRecElement*>(p->value);
    const CVector a = *layer.GetCoodinate(c->m_nNode1), b = *layer.GetCoodinate(c->m_nNode2),
                  d = *layer.GetCoodinate(c->m_nNode3);
    // The area is signed: corners running anticlockwise count as positive, so a piece that is
    // turned over lowers the sum just as a missing one does. The single test cell gives 0.5 * (4 *
    // 4 - 0) = 8.
    area += 0.5 * ((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
  }
  return area;
}

// One triangle (1, 2, 3) at z 1.
void OneCell(CMeshLayer& layer)
{
  layer.AddCell(CVector(0, 0, 1), CVector(4, 0, 1), CVector(0, 4, 1));
}

// A point is passed to the division as a curve whose two ends coincide.
CVxGeoCurveArray PointCurve(const CVector& p)
{
  CVxGeoCurveArray curves;
  curves.Add(CVxGeoCurve(p, p));
  return curves;
}

TEST(MeshDivision, OnePointSplitsTheCellItFallsIn)
{
  struct Case
  {
    const char* name;
    CVector pt;
    std::vector<std::vector<LONG>> cells; // id, nodes 1 to 3
  };
  // The new node 4 is joined to the sides of the cell, one piece for each side. A point on a side
  // would give a piece without area there, so just two pieces remain. At a corner or outside, the
  // cell keeps its id 1.
  const Case cases[] = {
      {"inside the triangle", CVector(1, 1, 0), {{2, 4, 1, 2}, {3, 4, 2, 3}, {4, 4, 3, 1}}},
      {"on the edge n2–n3", CVector(2, 2, 0), {{2, 4, 1, 2}, {3, 4, 3, 1}}},
      {"on the edge n1–n2", CVector(2, 0, 0), {{2, 4, 3, 1}, {3, 4, 2, 3}}},
      {"at a corner", CVector(4, 0, 7), {{1, 1, 2, 3}}},
      {"outside the mesh", CVector(9, 9, 0), {{1, 1, 2, 3}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMeshLayer layer;
    OneCell(layer);
    // No progress bar: the division runs silently.
    layer.SetDivide(PointCurve(c.pt), nullptr, "W1", 0);
    EXPECT_EQ(Cells(layer), c.cells);
    EXPECT_DOUBLE_EQ(Area(layer), 8.0);
    // More than one row means that the cell was split. The given point has z = 0, so a height of 1
    // must come from the cell's surface.
    if (c.cells.size() > 1)
    {
      const CVector* added = layer.GetCoodinate(4);
      ASSERT_NE(added, nullptr);
      EXPECT_DOUBLE_EQ(added->z, 1.0) << "the new node lies on the cell";
    }
  }
}

TEST(MeshDivision, WallLineCrossingASquareRunsAlongCellEdgesAfterwards)
{
  CMeshLayer layer;
  layer.AddCell(CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 10, 0));
  layer.AddCell(CVector(0, 0, 0), CVector(10, 10, 0), CVector(0, 10, 0));
  CVxGeoCurveArray curves;
  curves.Add(CVxGeoCurve(CVector(-5, 3, 0), CVector(15, 3, 0)));
  CVxRecordingProgressBar bar;
  layer.SetDivide(curves, &bar, "벽체", 20);

  // The line crosses x = 0, the diagonal at (3, 3) and x = 10.
  std::set<std::pair<double, double>> nodes;
  // Ids are tried up to the highest one and may have gaps, so a missing node is skipped.
  for (LONG id = 1; id <= layer.GetMaxNodeId(); ++id)
    if (const CVector* v = layer.GetCoodinate(id))
      nodes.insert({v->x, v->y});
  // The set compares coordinates exactly, without a tolerance, so the crossings must come out as
  // precisely 0, 3 and 10.
  for (const auto& xy : {std::pair<double, double>{0, 3}, {3, 3}, {10, 3}})
    EXPECT_TRUE(nodes.count(xy)) << xy.first << ", " << xy.second;
  // The four corners of the square and three crossings. The crossing on the diagonal belongs to
  // both cells and must be one shared node.
  EXPECT_EQ(layer.GetNodeCount(), 7);
  EXPECT_DOUBLE_EQ(Area(layer), 100.0);
  // No cell is crossed inside by the line any more: each lies on one side of y = 3.
  for (const CMapPtrToPtr::CPair* p = layer.GetPtrRecElement()->PGetFirstAssoc(); p;
       p = layer.GetPtrRecElement()->PGetNextAssoc(p))
  {
    const auto* c = static_cast<const CMeshRecElement*>(p->value);
    // Start values beyond any coordinate of the mesh, so the first node replaces both.
    double lo = 1e9, hi = -1e9;
    for (int k = 1; k <= 3; ++k)
    {
      lo = std::min(lo, layer.GetCoodinate(c->GetNode(k))->y);
      hi = std::max(hi, layer.GetCoodinate(c->GetNode(k))->y);
    }
    EXPECT_TRUE(hi <= 3.0 + 1e-12 || lo >= 3.0 - 1e-12) << "cell " << c->m_nID;
  }
  // Progress: both ends outside (two steps), then the three crossings, from 20 to 25.
  ASSERT_EQ(bar.Calls().size(), 5u);
  // The number after the name is the pass: the first handles the 2 ends, the second the 3
  // crossings, and the count starts again at 1. The position runs on through both, 20 + 2 = 22 and
  // 22 + 3 = 25.
  EXPECT_EQ(bar.Calls()[0].second, "굴착벽면 생성 ...(벽체(1) 1/2)");
  EXPECT_EQ(bar.Calls()[1].first, 22);
  EXPECT_EQ(bar.Calls()[2].second, "굴착벽면 생성 ...(벽체(2) 1/3)");
  EXPECT_EQ(bar.Calls().back().first, 25);
}

TEST(MeshDivision, LineEndOnANodeGivesNoCrossingOnTheEdgesMeetingThere)
{
  CMeshLayer layer;
  OneCell(layer);
  CVxGeoCurveArray curves;
  // From (a hair beside) corner (4, 0) across the cell to beyond its far edge, on the surface.
  curves.Add(CVxGeoCurve(CVector(4.000000001, 0, 1), CVector(-1, 1, 1)));
  layer.SetDivide(curves, nullptr, "", 0);
  // Only the crossing with the edge n3–n1 (x = 0) is new; none at the corner's own edges.
  EXPECT_EQ(layer.GetNodeCount(), 4);
  const CVector* added = layer.GetCoodinate(4);
  ASSERT_NE(added, nullptr);
  EXPECT_NEAR(added->x, 0.0, 1e-9);
  EXPECT_NEAR(added->y, 0.8, 1e-9);
}

TEST(MeshDivision, SplitCellsGetCopiesOfTheirFaceWithKeysOfTheirOwn)
{
  SetGuidTestSequence(true, 100);
  CVxManage manage;
  CVxLtEntityItem* pItem = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("mesh"));
  CMeshLayer layer;
  layer.SetVxManage(&manage);
  OneCell(layer);
  layer.AddCell(CVector(4, 0, 1), CVector(4, 4, 1), CVector(0, 4, 1));
  layer.RenderMeshLayer(pItem);
  auto* pFace = dynamic_cast<CVxEttFace*>(manage.GetEtt(layer.GetMeshRecElement(1)->GetGUID()));
  ASSERT_NE(pFace, nullptr);
  // The colour marks the original face. Pieces that carry it were copied from that face and not
  // made with default settings.
  pFace->SetDrawColor(1, 0, 0);
  const CString untouchedKey = layer.GetMeshRecElement(2)->GetGUID();

  layer.SetDivide(PointCurve(CVector(1, 1, 0)), nullptr, "", 0);
  std::set<CString> keys;
  for (const CMapPtrToPtr::CPair* p = layer.GetPtrRecElement()->PGetFirstAssoc(); p;
       p = layer.GetPtrRecElement()->PGetNextAssoc(p))
  {
    const auto* c = static_cast<const CMeshRecElement*>(p->value);
    keys.insert(c->GetGUID());
    if (c->m_nID == 2)
    {
      EXPECT_EQ(c->GetGUID(), untouchedKey) << "a cell that is not split still names its face";
      continue;
    }
    auto* pOwn = dynamic_cast<const CVxEttFace*>(c->GetEttAutoDelete());
    ASSERT_NE(pOwn, nullptr) << "cell " << c->m_nID;
    EXPECT_EQ(pOwn->GetDrawColor().x, 1.0);
    EXPECT_EQ(c->GetGUID(), pOwn->GetKey());
    // A piece's copy hangs on its cell and is not registered with the manager yet, although cell
    // and copy already agree on the key.
    EXPECT_FALSE(pOwn->IsRegistered());
  }
  // Three pieces of the split cell and the untouched neighbour.
  EXPECT_EQ(keys.size(), 4u) << "every cell has a key of its own";
  SetGuidTestSequence(false);
}

TEST(MeshFence, CellsInsideFencesAreMarkedInPlan)
{
  CMeshLayer layer;
  layer.AddCell(CVector(0, 0, 50), CVector(3, 0, 50), CVector(0, 3, 50));       // centre (1, 1)
  layer.AddCell(CVector(10, 10, 50), CVector(13, 10, 50), CVector(10, 13, 50)); // centre (11, 11)
  CVectorArray big, small;
  for (const CVector& v : {CVector(-1, -1, 7), CVector(5, -1, 7), CVector(5, 5, 7), CVector(-1, 5, 7)})
    big.Add(v);
  // The small fence also holds the centre (1, 1), so the first cell lies in both and the order of
  // the fences decides its index.
  for (const CVector& v : {CVector(0.5, 0.5, 0), CVector(2, 0.5, 0), CVector(2, 2, 0), CVector(0.5, 2, 0)})
    small.Add(v);
  CPtrArray fences;
  // The array stores addresses, so both fences have to live until the call has returned. The
  // position in this array is the index written to the cell.
  fences.Add(&big);
  fences.Add(&small);
  // An index that neither fence has, so any write to the outside cell would show.
  layer.GetMeshRecElement(2)->m_nFence = 9;
  layer.SetStateInOutOnFence(fences, FALSE);
  const CMeshRecElement* first = layer.GetMeshRecElement(1);
  const CMeshRecElement* second = layer.GetMeshRecElement(2);
  EXPECT_TRUE(first->GetState(0));
  EXPECT_EQ(first->m_nFence, 0) << "the first fence that holds the centre";
  EXPECT_FALSE(second->GetState(0));
  EXPECT_EQ(second->m_nFence, 9) << "a cell outside keeps its fence index";

  CPtrArray none;
  // With TRUE, a cell already marked inside stays marked even when no fence holds it. With FALSE,
  // the marks are worked out anew, and no fences means no cell inside.
  layer.SetStateInOutOnFence(none, TRUE);
  EXPECT_TRUE(first->GetState(0)) << "kept inside";
  layer.SetStateInOutOnFence(none, FALSE);
  EXPECT_FALSE(first->GetState(0));
}

} // namespace
