// Tests of the layer's display: cells drawn as face entities with unique keys, layers rebuilt from
// faces and solids, the alignment drawing, and the property grid listing and editing.
#include "PropertyGrid/PropertyGrid.h"
#include "Layer/MeshLayer.h"

#include "Guid.h"
#include "LineInfo.h"
#include "SmartEntityPiece.h"
#include "VxEttFace.h"
#include "VxEttLines.h"
#include "VxEttSolid.h"
#include "VxManage.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace
{

// Checks what a mesh layer puts into the entity tree and the property grid, and what it takes back
// from them. The cell tests fill the layer, render it below an item and find the drawn faces again
// by the cell's GUID, which links a cell record to its entity. Grid edits go the other way: they
// change nodes or node numbers in the layer, and the affected faces are drawn anew. GUIDs come
// from a fixed sequence, which SetUp starts before the first item is made and TearDown ends, as
// the setting outlives the fixture.
class MeshDisplay : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetGuidTestSequence(true, 1);
    pItem = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Mesh"));
    layer.SetVxManage(&manage);
  }
  void TearDown() override { SetGuidTestSequence(false); }

  // Two triangles sharing the edge between nodes 2 and 3.
  void TwoCells()
  {
    layer.AddCell(CVector(0, 0, 0), CVector(10, 0, 0), CVector(0, 10, 0));
    // Corners that coincide with earlier ones reuse their nodes. The first cell has nodes 1, 2, 3
    // and this one 2, 4, 3, because only (10, 10, 0) is new.
    layer.AddCell(CVector(10, 0, 0), CVector(10, 10, 0), CVector(0, 10, 0));
  }

  CVxManage manage;
  CVxLtEntityItem* pItem = nullptr;
  CMeshLayer layer;
};

TEST_F(MeshDisplay, EveryCellGetsAFaceNamedByItsKey)
{
  TwoCells();
  layer.AddCell(CVector(0, 0, 0), CVector(0, 10, 0), CVector(-10, 5, 0));
  layer.RenderMeshLayer(pItem);
  EXPECT_EQ(pItem->GetChildCount(), 3);
  for (CVxLtEntityItem* c = pItem->GetChildItem(); c; c = c->GetNextSiblingItem())
  {
    EXPECT_EQ(c->GetLtName(), "MeshElement");
    EXPECT_TRUE(c->GetEntity()->IsCallListValid());
  }
  for (LONG id = 1; id <= 3; ++id)
  {
    const CMeshRecElement* cell = layer.GetMeshRecElement(id);
    auto* face = dynamic_cast<CVxEttFace*>(manage.GetEtt(cell->GetGUID()));
    ASSERT_NE(face, nullptr) << "cell " << id;
    // Face vertices count from 0 and cell nodes from 1, so vertex 2 belongs to the third node. For
    // the third cell that is the corner at x = -10.
    EXPECT_EQ(face->GetVertexArray()[2].x, layer.GetCoodinate(cell->m_nNode3)->x);
  }
  layer.RenderMeshLayer(nullptr); // no item: nothing to draw into
}

// With a kind and a list, the layer draws pieces instead of plain faces and also hands them back.
// The list must follow the cell ids, because a caller has just the position to match a piece with
// its cell.
TEST_F(MeshDisplay, PiecesOfTheKindAreListedInCellOrder)
{
  TwoCells();
  CPtrList created;
  layer.RenderMeshLayer(pItem, static_cast<VxEttKind>(130), created);
  ASSERT_EQ(created.GetCount(), 2);
  ASSERT_EQ(pItem->GetChildCount(), 2);
  POSITION pos = created.GetHeadPosition();
  for (LONG id = 1; id <= 2; ++id)
  {
    // The list holds untyped pointers. They are first cast to the base type under which they were
    // stored; the dynamic cast to the piece works from there.
    auto* piece = dynamic_cast<CSmartEntityPiece*>(static_cast<CVxEntityObj*>(created.GetNext(pos)));
    ASSERT_NE(piece, nullptr) << "cell " << id;
    EXPECT_EQ(piece->GetEttKind(), static_cast<VxEttKind>(130));
    EXPECT_EQ(piece->GetParentItem(), pItem);
    EXPECT_EQ(piece->GetKey(), layer.GetMeshRecElement(id)->GetGUID());
    EXPECT_TRUE(piece->IsFlatPiece(1e-9));
  }
  CPtrList none;
  layer.RenderMeshLayer(nullptr, static_cast<VxEttKind>(129), none);
  EXPECT_TRUE(none.IsEmpty());
}

// Two rectangles of two triangles each give 4 cells, and 2 * 4 = 8 nodes as they lie at different
// heights. The broken face adds neither a cell nor its single vertex.
TEST_F(MeshDisplay, LayerRebuiltFromASolidSharesItsCorners)
{
  auto* solid = new CVxEttSolid();
  for (double z : {0.0, 5.0})
  {
    auto face = std::make_unique<CVxEttFace>();
    face->SetRectangle(CVector(0, 0, z), CVector(4, 0, z), CVector(4, 4, z), CVector(0, 4, z));
    solid->AddFace(std::move(face));
  }
  pItem->TakeLtEtt(solid);
  auto* bad = new CVxEttFace();
  bad->AddVertex(CVector(0, 0, 9));
  bad->AddTriangle(0, 1, 7); // indexes outside the face: skipped
  pItem->TakeLtEtt(bad);
  // Set to the opposite beforehand, so the later check proves that the rebuild itself sets the
  // triangle flag.
  layer.SetTriangle(FALSE);
  layer.CreateMeshLayerFrRender();
  EXPECT_TRUE(layer.IsTriangle());
  EXPECT_EQ(layer.GetCellCount(), 4);
  EXPECT_EQ(layer.GetNodeCount(), 8) << "the two triangles of a rectangle share two corners";
  EXPECT_EQ(solid->GetFace(0)->GetNoteNumber(), 2) << "the face notes its last cell";

  // The cells of one rectangle share its key; drawing them still gives every face a key of its own.
  CVxLtEntityItem* pDrawn = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Drawn"));
  // Drawing gives new keys to cells that share one, since the manager finds an entity by its key.
  // Before this call the four cells carry two keys, afterwards four.
  layer.RenderMeshLayer(pDrawn);
  std::set<CString> keys;
  for (LONG id = 1; id <= 4; ++id)
  {
    keys.insert(layer.GetMeshRecElement(id)->GetGUID());
    EXPECT_NE(manage.GetEtt(layer.GetMeshRecElement(id)->GetGUID()), nullptr);
  }
  EXPECT_EQ(keys.size(), 4u);
}

TEST_F(MeshDisplay, PropertyListsAndCellItems)
{
  layer.SetName("지표");
  TwoCells();
  layer.GetCoodinate(4)->z = 1.0;
  CXTPPropertyGrid grid;
  // A leftover from an earlier display. The count of 3 below shows that the grid is emptied before
  // it is filled.
  grid.AddCategory("old");
  layer.DisplayProp(&grid);
  ASSERT_EQ(grid.GetCategoryCount(), 3);
  EXPECT_EQ(grid.GetCategory(0)->GetCaption(), "Information 지표");
  EXPECT_EQ(grid.GetCategory(1)->GetCaption(), "JOINT(4)");
  EXPECT_EQ(grid.GetCategory(2)->GetCaption(), "SHELL(2)");
  EXPECT_TRUE(grid.IsVariableItemsHeight());
  EXPECT_TRUE(grid.GetCategory(1)->IsExpanded());
  // Children count from 0 and nodes from 1, so child 3 is node 4, with the height set above.
  EXPECT_EQ(grid.GetCategory(1)->GetChild(3)->GetValue(), "10.00, 10.00, 1.00");
  EXPECT_EQ(grid.GetCategory(2)->GetChild(1)->GetCaption(), "2");
  EXPECT_EQ(grid.GetCategory(2)->GetChild(1)->GetValue(), "2, 4, 3");

  layer.RenderMeshLayer(pItem);
  CXTPPropertyGridItem cell(PropertyItemKind::Category, 0, "cell");
  layer.AddChildItemMeshLayer(&cell, layer.GetMeshRecElement(2)->GetGUID());
  ASSERT_EQ(cell.GetChildCount(), 4);
  // The first item, 9009, stands for the cell's node numbers and the next three for its corners.
  // Hence 9011 is the second corner, and its caption "2-4" joins cell 2 and node 4.
  EXPECT_EQ(cell.GetChild(0)->GetID(), 9009u);
  EXPECT_EQ(cell.GetChild(2)->GetID(), 9011u);
  EXPECT_EQ(cell.GetChild(2)->GetCaption(), "2-4");
  EXPECT_EQ(cell.GetChild(2)->GetValue(), "10.00, 10.00, 1.00");
  CXTPPropertyGridItem none(PropertyItemKind::Category, 0, "none");
  layer.AddChildItemMeshLayer(&none, "{no such key}");
  EXPECT_EQ(none.GetChildCount(), 0);
}

TEST_F(MeshDisplay, EditedNodeMovesAndEveryCellOnItIsRedrawn)
{
  TwoCells();
  layer.RenderMeshLayer(pItem);
  CVxEntityObj* first = manage.GetEtt(layer.GetMeshRecElement(1)->GetGUID());
  CVxEntityObj* second = manage.GetEtt(layer.GetMeshRecElement(2)->GetGUID());
  // Only the first face is selected. The second must be redrawn because it shares the edited node.
  first->SetSelection(TRUE);

  // The id says which corner is edited and the caption says where: cell 1, node 2.
  CXTPPropertyGridItem item(PropertyItemKind::Text, 9011, "1-2");
  item.SetValue("1.5, 2");
  layer.SetPropertyGridCoordinate(&item);
  EXPECT_EQ(layer.GetCoodinate(2)->x, 10.0) << "two numbers change nothing";

  item.SetValue("1.5, 2, 3");
  // Drops the neighbour's display list, so that a valid list afterwards can only come from a
  // redraw.
  second->DeleteCallList(-1);
  layer.SetPropertyGridCoordinate(&item);
  EXPECT_EQ(layer.GetCoodinate(2)->x, 1.5);
  EXPECT_EQ(layer.GetCoodinate(2)->y, 2.0);
  EXPECT_EQ(layer.GetCoodinate(2)->z, 3.0);
  const auto* face2 = static_cast<const CVxEttFace*>(second);
  // The second cell is (2, 4, 3), so the moved node 2 is its vertex 0.
  EXPECT_EQ(face2->GetVertexArray()[0].z, 3.0) << "the neighbour that shares the node is redrawn";
  EXPECT_TRUE(face2->IsCallListValid());

  // Id 9009 edits the node numbers instead of a coordinate, and the caption is then the cell's id
  // alone.
  CXTPPropertyGridItem nodes(PropertyItemKind::Text, 9009, "1");
  nodes.SetValue("3, 2, 1");
  layer.SetPropertyGridCoordinate(&nodes);
  EXPECT_EQ(layer.GetMeshRecElement(1)->m_nNode1, 3);
  EXPECT_EQ(layer.GetMeshRecElement(1)->m_nNode3, 1);
}

TEST_F(MeshDisplay, AlignmentIsDrawnWithItsIntersectionPoints)
{
  CLineInfo line;
  line.SetStationStt(0.0);
  line.SetDrawStep(7000.0);
  line.SetPointStt(CDPoint(0, 0));
  line.AddIp(CLineSplit(CDPoint(100000, 0), 50000.0));
  line.SetPointEnd(CDPoint(100000, 100000));
  line.m_arrVip = {{0.0, 1000.0, 0.0}, {300000.0, 4000.0, 0.0}};
  CString msg;
  ASSERT_TRUE(line.SetDataIp(msg));
  layer.RenderLine(pItem);
  EXPECT_EQ(pItem->GetChildCount(), 0) << "no line yet";
  layer.SetLineInfo(&line);
  layer.RenderLine(pItem);

  auto* main = dynamic_cast<CVxEttWire*>(pItem->GetChildItem("MainLine"));
  auto* ips = dynamic_cast<CVxEttWire*>(pItem->GetChildItem("IPLine"));
  ASSERT_NE(main, nullptr);
  ASSERT_NE(ips, nullptr);
  const CVectorArray& pts = main->GetVectorArray();
  const CVector last = pts[pts.GetSize() - 1];
  // In the scene's metres, from the line's millimetres.
  EXPECT_NEAR(last.y, 100.0, 1e-9) << "the main line reaches the end point";
  EXPECT_NEAR(pts[1].x, 7.0, 1e-12);
  // The height rises from 1 m to 4 m over 300 m, a grade of 0.01, which gives 1.07 m at the first
  // step of 7 m.
  EXPECT_NEAR(pts[1].z, 1.0 + 0.01 * 7.0, 1e-12);
  // The start, the intersection point and the end; each of them also carries one upright line as a
  // child.
  EXPECT_EQ(ips->GetVectorArray().GetSize(), 3);
  EXPECT_EQ(ips->GetDrawColor().z, 1.0);
  EXPECT_EQ(ips->GetDrawColor().x, 0.0);
  ASSERT_EQ(ips->GetChildCount(), 3);
  const auto* up = dynamic_cast<const CVxEttEdge*>(ips->GetChildItem());
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->GetLtName(), "IPUpward Line");
  EXPECT_DOUBLE_EQ(up->GetPointEnd().z - up->GetPointStt().z, 400.0);
  // The upright line reaches 200 m below and above the point at height 1 m, from -199 to 201.
  EXPECT_DOUBLE_EQ(up->GetPointStt().z, 1.0 - 200.0);
}

} // namespace
