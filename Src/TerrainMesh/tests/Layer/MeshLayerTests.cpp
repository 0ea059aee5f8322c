// Tests of a layer's nodes and cells: merging of nodes, unique ids after imports with gaps, strips,
// the split into triangles and the cell lists of the nodes.
#include "Layer/MeshLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Gives the node ids of a cell in stored order. A null cell gives an empty list, so a missing cell
// shows up as a failed comparison and not as a crash. With bTriangle left TRUE the fourth node is
// not looked at.
std::vector<LONG> Nodes(const CMeshRecElement* c, BOOL bTriangle = TRUE)
{
  if (!c)
    return {};
  if (bTriangle)
    return {c->m_nNode1, c->m_nNode2, c->m_nNode3};
  return {c->m_nNode1, c->m_nNode2, c->m_nNode3, c->m_nNode4};
}

TEST(MeshLayer, PointsWithinTheToleranceAreOneNode)
{
  CMeshLayer layer;
  EXPECT_EQ(layer.AddNode(CVector(1, 2, 3)), 1);
  EXPECT_EQ(layer.AddNode(CVector(1, 2, 3)), 1);
  // The default tolerance is tested from both sides: 0.0000001 away in z still merges into node 1,
  // while 0.00001 away makes node 2.
  EXPECT_EQ(layer.AddNode(CVector(1, 2, 3.0000001)), 1);
  EXPECT_EQ(layer.AddNode(CVector(1, 2, 3.00001)), 2);
  layer.SetTolerance(0.1);
  // Nodes 1 and 2 both lie about 0.05 away, within the new tolerance of 0.1, so the answer 1 shows
  // which of the two is taken.
  EXPECT_EQ(layer.AddNode(CVector(1.05, 2, 3)), 1) << "the first node within the tolerance wins";
  EXPECT_EQ(layer.GetNodeCount(), 2);
}

TEST(MeshLayer, NewNodesTakeTheLargestIdPlusOneAfterGaps)
{
  // A layer whose ids have a gap (as imports leave them): nodes 1 and 5.
  CMeshLayer layer;
  layer.AddNode(CVector(0, 0, 0));
  layer.AddNode(CVector(1, 0, 0));
  CMeshRecNode* two = layer.GetMeshRecNode(2);
  ASSERT_NE(two, nullptr);
  // The record taken out is the one put back under key 5, so the layer still has two nodes and
  // only the key changes.
  layer.GetPtrRecNode()->RemoveKey(MeshKey(2));
  layer.GetPtrRecNode()->SetAt(MeshKey(5), two);
  EXPECT_EQ(layer.AddNode(CVector(2, 0, 0)), 6) << "count + 1 would have given 3; 5 + 1 is free";
  EXPECT_EQ(layer.AddNode(CVector(3, 0, 0)), 7);
  EXPECT_EQ(layer.GetNodeCount(), 4);
  EXPECT_EQ(layer.GetMaxNodeId(), 7);
}

TEST(MeshLayer, EnteredCellsMoveUpToAFreeId)
{
  CMeshLayer layer;
  for (LONG id : {5, 6})
  {
    auto c = std::make_unique<CMeshRecElement>();
    c->m_nID = id;
    layer.AddRecElement(c.release());
  }
  // Id 5 is taken and so is 6, so the cell gets 7. The layer owns the cell after release(); raw
  // only reads the id that the layer wrote into it.
  auto c = std::make_unique<CMeshRecElement>();
  c->m_nID = 5;
  CMeshRecElement* raw = c.get();
  layer.AddRecElement(c.release());
  EXPECT_EQ(raw->m_nID, 7);
  EXPECT_EQ(layer.GetMeshRecElement(7), raw);
}

TEST(MeshLayer, StripsOfTriangles)
{
  CMeshLayer layer;
  layer.AddNode(CVector(0, 0, 0));
  EXPECT_EQ(layer.AddCell(CVector(1, 0, 0)), nullptr) << "one node";
  layer.AddNode(CVector(0, 1, 0));
  // A cell from one point joins it to the last two nodes, the newest first: nodes 1 and 2 and the
  // new node 3 give 2, 1, 3. The next new point gives 3, 2, 4, as the merged point in between adds
  // no node.
  CMeshRecElement* c = layer.AddCell(CVector(1, 0, 0));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Nodes(c), (std::vector<LONG>{2, 1, 3}));
  EXPECT_EQ(c->m_nID, 1);
  EXPECT_EQ(layer.AddCell(CVector(0, 1, 0)), nullptr) << "a point that merges makes no cell";
  EXPECT_EQ(Nodes(layer.AddCell(CVector(1, 1, 0))), (std::vector<LONG>{3, 2, 4}));

  // The third corner falls on node 1 and reuses it, while the other two become nodes 5 and 6.
  CMeshRecElement* t = layer.AddCell(CVector(5, 5, 0), CVector(6, 5, 0), CVector(0, 0, 0));
  EXPECT_EQ(Nodes(t), (std::vector<LONG>{5, 6, 1}));

  CMeshLayer quads;
  // Once the layer is set to quadrilaterals, both forms of AddCell refuse to build a triangle and
  // return null.
  quads.SetTriangle(FALSE);
  quads.AddNode(CVector(0, 0, 0));
  quads.AddNode(CVector(0, 1, 0));
  EXPECT_EQ(quads.AddCell(CVector(1, 0, 0)), nullptr);
  EXPECT_EQ(quads.AddCell(CVector(1, 0, 0), CVector(2, 0, 0), CVector(3, 0, 0)), nullptr);
}

TEST(MeshLayer, QuadrilateralsSplitAlongTheirFirstDiagonal)
{
  CMeshLayer layer;
  layer.SetTriangle(FALSE);
  auto c = std::make_unique<CMeshRecElement>();
  c->m_nID = 1;
  // No nodes are added, since the split works on the ids alone: 1, 2, 3, 4 becomes 1, 2, 3 under
  // the old id 1 and 1, 3, 4 under the new id 2.
  c->m_nNode1 = 1, c->m_nNode2 = 2, c->m_nNode3 = 3, c->m_nNode4 = 4;
  layer.AddRecElement(c.release());
  layer.ToTriangeMeshData();
  EXPECT_TRUE(layer.IsTriangle());
  ASSERT_EQ(layer.GetCellCount(), 2);
  EXPECT_EQ(Nodes(layer.GetMeshRecElement(1)), (std::vector<LONG>{1, 2, 3}));
  EXPECT_EQ(Nodes(layer.GetMeshRecElement(2)), (std::vector<LONG>{1, 3, 4}));
  layer.ToTriangeMeshData();
  EXPECT_EQ(layer.GetCellCount(), 2) << "a triangle layer is left as it is";
}

TEST(MeshLayer, NodeCellListsAndRelations)
{
  CMeshLayer layer;
  layer.AddCell(CVector(0, 0, 1), CVector(1, 0, 2), CVector(0, 1, -3));
  // Two of these corners merge with nodes 2 and 3 of the first cell, so the second cell is 2, 4, 3
  // and shares an edge with the first.
  layer.AddCell(CVector(1, 0, 2), CVector(1, 1, 0), CVector(0, 1, -3));
  // The cell lists of the nodes are filled here, so the call has to come before m_arrElement is
  // read.
  layer.SetRecNodeElement();
  const CMeshRecNode* shared = layer.GetMeshRecNode(2);
  ASSERT_NE(shared, nullptr);
  ASSERT_EQ(shared->m_arrElement.GetSize(), 2);
  EXPECT_EQ(shared->m_arrElement[0], 1u);
  EXPECT_EQ(shared->m_arrElement[1], 2u);
  CMapPtrToPtr related;
  layer.GetRecElementRelationNode(related, 3);
  EXPECT_EQ(related.GetCount(), 2);
  EXPECT_EQ(layer.GetMaxElevation(), 2.0);
  EXPECT_EQ(layer.GetMinElevation(), -3.0);
  CMeshLayer empty;
  EXPECT_EQ(empty.GetMaxElevation(), 0.0);
  EXPECT_EQ(layer.GetCoodinate(9), nullptr);
}

TEST(MeshRecElement, StateBitsCopiesAndOwnEntity)
{
  CMeshRecElement c;
  c.SetState(0, TRUE);
  c.SetState(33, TRUE); // bit 1
  EXPECT_TRUE(c.GetState(0));
  EXPECT_TRUE(c.GetState(1));
  EXPECT_FALSE(c.GetState(2));
  // Bit numbers wrap at 32, so 32 clears bit 0, just as 33 above set bit 1.
  c.SetState(32, FALSE);
  EXPECT_FALSE(c.GetState(0));
  c.SetGUID("{K}");
  c.m_nFence = 4;
  CMeshRecElement copy(c);
  EXPECT_EQ(copy.GetGUID(), "{K}");
  EXPECT_EQ(copy.m_nFence, 4);
  EXPECT_EQ(copy.m_nState, c.m_nState);
  EXPECT_EQ(copy.GetEttAutoDelete(), nullptr);
}

} // namespace
