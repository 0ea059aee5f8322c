// What drawing and picking need of the entities: the render data of each kind with non-finite
// points left out, the tree states that decide what is shown and selectable, the bound ranges per
// window and the order of the selection.
#include "SmartEntity.h"
#include "VxEttFace.h"
#include "VxEttLines.h"
#include "VxEttSolid.h"
#include "VxManage.h"
#include "VxRenderData.h"

#include "Arrays/VectorArray.h"
#include "Guid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

// Checks what entities hand to drawing and picking, and what the manager derives from the tree for
// views and selection. The RenderData tests use entities outside any manager and read the
// triangles, lines and strips that GetRenderData puts into a CVxRenderData. The RenderTree tests
// share a manager with a face inside a layer and an edge directly under the root, so a change to
// the layer affects the face and leaves the edge alone. Bound ranges follow from the shown
// entities and from a list set for one window, while the selection map follows the SetSelection
// calls.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

CVectorArray Points(std::initializer_list<CVector> pts)
{
  CVectorArray arr;
  for (const CVector& p : pts)
    arr.Add(p);
  return arr;
}

TEST(RenderData, EachKindDrawsItsGeometryWithItsLooks)
{
  CVxEttFace face;
  face.SetRectangle(CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 1, 0), CVector(0, 1, 0));
  face.SetDrawColor(0.1, 0.2, 0.3);
  face.SetTrans(0.4);
  face.SetShade(FALSE);
  // One object serves all the kinds below, so each GetRenderData call has to clear what the
  // previous one left behind.
  CVxRenderData data;
  face.GetRenderData(data);
  ASSERT_EQ(data.m_triangles.size(), 2u);
  // The first three corners give the edges (2,0,0) and (0,1,0), whose cross product (0,0,2)
  // normalises to z = 1.
  EXPECT_DOUBLE_EQ(data.m_triangles[0].normal.z, 1.0) << "counter-clockwise seen from +z";
  EXPECT_DOUBLE_EQ(data.m_vColor.y, 0.2);
  EXPECT_DOUBLE_EQ(data.m_dTrans, 0.4);
  EXPECT_FALSE(data.m_bShade);

  CVxEttSolid solid;
  auto pSide = std::make_unique<CVxEttFace>();
  pSide->SetTriangle(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 0, 1));
  solid.AddFace(std::move(pSide));
  auto pCopy = std::make_unique<CVxEttFace>();
  pCopy->CopyFrom(face);
  solid.AddFace(std::move(pCopy));
  solid.GetRenderData(data);
  // One triangle from pSide and two from the copied rectangle make three. The rectangle had its
  // shading switched off, so the shade flag below must come from the solid and not from the face
  // added last.
  EXPECT_EQ(data.m_triangles.size(), 3u) << "the triangles of every face";
  EXPECT_TRUE(data.m_bShade) << "in the solid's own looks";

  CVxEttEdge edge(CVector(0, 0, 0), CVector(3, 4, 0));
  edge.GetRenderData(data);
  ASSERT_EQ(data.m_lines.size(), 1u);
  EXPECT_TRUE(data.m_triangles.empty()) << "the previous geometry is cleared";

  CVxEttWire wire;
  wire.SetVectorArray(Points({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)}));
  wire.GetRenderData(data);
  ASSERT_EQ(data.m_strips.size(), 1u);
  // A wire stays one connected strip of three points and isn't split into two separate lines.
  EXPECT_EQ(data.m_strips[0].size(), 3u);

  CSmartEntity beam(CVector(0, 0, 0), CVector(0, 0, -5));
  beam.GetRenderData(data);
  ASSERT_EQ(data.m_lines.size(), 1u) << "a beam draws its axis";
  EXPECT_DOUBLE_EQ(data.m_lines[0].b.z, -5.0);

  CVxEntityObj group;
  group.GetRenderData(data);
  // This also shows that the beam's line is gone, although the group adds nothing of its own.
  EXPECT_TRUE(data.IsEmpty());
}

TEST(RenderData, NonFinitePointsAreLeftOutAndCounted)
{
  struct Case
  {
    const char* name;
    CVectorArray wire;
    size_t strips;
    int nonFinite;
  };
  const Case cases[] = {
      {"all finite", Points({CVector(0, 0, 0), CVector(1, 0, 0)}), 1, 0},
      {"a NaN in the middle breaks the strip", Points({CVector(0, 0, 0), CVector(1, 0, 0), CVector(kNaN, 0, 0), CVector(2, 0, 0), CVector(3, 0, 0)}), 2, 1},
      {"an infinite end leaves one point, no strip", Points({CVector(0, 0, 0), CVector(0, kInf, 0)}), 0, 1},
  };
  // With five points and a NaN at the third, points one and two form a strip and so do four and
  // five: two strips, one point counted. With an infinite second point just one point is left, too
  // few for a strip.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVxEttWire wire;
    wire.SetVectorArray(c.wire);
    CVxRenderData data;
    wire.GetRenderData(data);
    EXPECT_EQ(data.m_strips.size(), c.strips);
    EXPECT_EQ(data.m_nNonFinite, c.nonFinite);
    CVector lo, hi;
    // The check is conditional because a wire without strips may have no extent; where there is
    // one, both corners must be finite.
    if (data.GetExtent(lo, hi))
    {
      EXPECT_TRUE(IsFiniteVector(lo) && IsFiniteVector(hi));
    }
  }

  CVxEttFace face;
  face.AddVertex(CVector(0, 0, 0));
  face.AddVertex(CVector(1, 0, 0));
  face.AddVertex(CVector(0, 1, 0));
  face.AddVertex(CVector(0, kNaN, 0));
  face.AddTriangle(0, 1, 2);
  face.AddTriangle(0, 1, 3);
  face.AddTriangle(0, 1, 7); // index outside the vertices
  CVxRenderData data;
  face.GetRenderData(data);
  // Only triangle 0, 1, 2 is left. The one using the NaN vertex accounts for the count of one, and
  // the one with index 7 is dropped without being counted as non-finite.
  EXPECT_EQ(data.m_triangles.size(), 1u);
  EXPECT_EQ(data.m_nNonFinite, 1);
}

class RenderTree : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetGuidTestSequence(true, 1);
    pLayer = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem, "layer");
    pFace = new CVxEttFace;
    pFace->SetTriangle(CVector(0, 0, 0), CVector(20, 0, 0), CVector(0, 30, 0));
    pLayer->TakeLtEtt(pFace);
    pEdge = new CVxEttEdge(CVector(100, 100, 5), CVector(101, 100, 5));
    manage.GetRootItem()->TakeLtEtt(pEdge);
  }
  // The setting belongs to no fixture object and would outlast the test, so it's switched off for
  // the tests that follow.
  void TearDown() override { SetGuidTestSequence(false); }

  CVxManage manage;
  // The tree owns these three items; the pointers are valid only until their items are deleted
  // from it.
  CVxLtEntityItem* pLayer = nullptr;
  CVxEttFace* pFace = nullptr;
  CVxEttEdge* pEdge = nullptr;
};

TEST_F(RenderTree, ShownAndSelectableFollowEveryAncestor)
{
  EXPECT_TRUE(pFace->IsShownInTree());
  EXPECT_TRUE(pFace->IsSelectableInTree());
  pLayer->SetLtState(VX_LT_STATE_SHOWN, FALSE);
  EXPECT_FALSE(pFace->IsShownInTree()) << "hidden layer";
  EXPECT_TRUE(pFace->IsSelectableInTree());
  // The layer is shown again before its other state is cleared, so each check depends on a single
  // state.
  pLayer->SetLtState(VX_LT_STATE_SHOWN, TRUE);
  pLayer->SetLtState(VX_LT_STATE_SELECTABLE, FALSE);
  EXPECT_TRUE(pFace->IsShownInTree());
  EXPECT_FALSE(pFace->IsSelectableInTree()) << "non-selectable layer";
  pFace->SetVisible(FALSE);
  EXPECT_FALSE(pFace->IsShownInTree()) << "invisible entity";
  EXPECT_TRUE(pEdge->IsShownInTree());
}

TEST_F(RenderTree, BoundRangePerWindowAndMinimumSize)
{
  // The face starts at x = 0 and the edge ends at x = 101, y = 100. In z they span only 0 to 5,
  // which is widened about the centre 2.5 to run from -2.5 to 7.5.
  CCube all = manage.GetBoundRange(-1);
  EXPECT_DOUBLE_EQ(all.m_v1.x, 0.0);
  EXPECT_DOUBLE_EQ(all.m_v2.x, 101.0);
  EXPECT_DOUBLE_EQ(all.m_v2.y, 100.0);
  EXPECT_DOUBLE_EQ(all.m_v2.z - all.m_v1.z, 10.0) << "a flat extent is widened";
  EXPECT_DOUBLE_EQ(0.5 * (all.m_v1.z + all.m_v2.z), 2.5) << "round its centre";

  CPtrList list;
  list.AddTail(pEdge);
  manage.ResetBoundRangeForList(2, list);
  // The edge runs from x = 100 to 101, so its centre is 100.5 and the widened range starts at
  // 95.5.
  const CCube edgeOnly = manage.GetBoundRange(2);
  EXPECT_DOUBLE_EQ(edgeOnly.m_v1.x, 100.5 - 5.0) << "one point wide: 10 m round the centre";
  EXPECT_DOUBLE_EQ(manage.GetcbCenterVector(2).y, 100.0);
  EXPECT_DOUBLE_EQ(manage.GetBoundRange(1).m_v1.x, 0.0) << "other windows keep every entity";
  EXPECT_DOUBLE_EQ(manage.GetBoundRange(-1).m_v1.x, 0.0) << "-1: every shown entity";

  pLayer->SetLtState(VX_LT_STATE_SHOWN, FALSE);
  // Window 0 has no list of its own; with the layer hidden only the edge is left to bound.
  EXPECT_DOUBLE_EQ(manage.GetBoundRange(0).m_v1.x, 100.5 - 5.0) << "hidden entities do not count";
  // This deletes the layer, the face and the edge, so the fixture's pointers must not be followed
  // afterwards. Window 2 still has its list, whose single entry is now gone.
  manage.GetRootItem()->DeleteChild();
  const CCube empty = manage.GetBoundRange(2);
  EXPECT_DOUBLE_EQ(empty.m_v1.x, -5.0) << "deleted list entries drop out; empty scene round the origin";
  EXPECT_DOUBLE_EQ(empty.m_v2.z, 5.0);
}

TEST_F(RenderTree, SelectionMapKeepsTheOrderOfSelection)
{
  EXPECT_EQ(manage.GetLastSelectedObj(), nullptr);
  pEdge->SetSelection(TRUE);
  pFace->SetSelection(TRUE);
  EXPECT_EQ(manage.GetLastSelectedObj(), pFace);
  pEdge->SetSelection(FALSE);
  pEdge->SetSelection(TRUE);
  EXPECT_EQ(manage.GetLastSelectedObj(), pEdge) << "selected again: now the last";
  // After the edge was deselected and selected again, the face is the oldest selection left and
  // must come first. A plain hash map would not promise that order.
  const CMapStringToPtr::CPair* p = manage.m_mapSelected.PGetFirstAssoc();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->value, pFace);
}

} // namespace
