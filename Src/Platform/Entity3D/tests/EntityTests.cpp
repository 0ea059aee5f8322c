// Tests of the geometric entities (faces, solids, wires, edges): line crossings, outlines, copies made
// by class name, moves, and the hand-over between managers.
#include "VxDrawingImporter.h"
#include "VxEttLines.h"
#include "VxEttSolid.h"
#include "VxManage.h"

#include "Guid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// SetUp turns the Guid test sequence on with 1 and TearDown turns it off, so the setting does not
// carry over from one test to the next.
class Entities : public ::testing::Test
{
protected:
  void SetUp() override { SetGuidTestSequence(true, 1); }
  void TearDown() override { SetGuidTestSequence(false); }
};

TEST_F(Entities, VerticalLineCrossesAFaceInsideOnEdgesAndAtCorners)
{
  CVxEttFace face;
  // A sloping unit square: z = x.
  face.SetRectangle(CVector(0, 0, 0), CVector(1, 0, 1), CVector(1, 1, 1), CVector(0, 1, 0));
  ASSERT_EQ(face.GetTriangleCount(), 2);

  struct Case
  {
    const char* name;
    double x, y;
    BOOL hit;
  };
  // The centre (0.5, 0.5) lies on both diagonals of the square, so that case holds whichever way
  // the face is split into its two triangles. Edges and corners count as hits; only x = 1.2, past
  // the edge at x = 1, misses.
  const Case cases[] = {
      {"inside the first triangle", 0.7, 0.2, TRUE}, {"on the shared diagonal", 0.5, 0.5, TRUE},
      {"on an outer edge", 1.0, 0.4, TRUE},          {"at a corner", 0.0, 1.0, TRUE},
      {"beside the face", 1.2, 0.5, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector out;
    // The line starts at z = 10, above the face, and points further up, so a hit lies behind its
    // start: for x = 0.7 the crossing is at z = 0.7. The line therefore counts as endless both
    // ways, not as a ray.
    EXPECT_EQ(face.GetCrossPointWithLine(CVector(c.x, c.y, 10), CVector(0, 0, 1), out), c.hit);
    if (c.hit)
    {
      EXPECT_NEAR(out.x, c.x, 1e-12);
      EXPECT_NEAR(out.y, c.y, 1e-12);
      // On the plane z = x the height of the crossing equals the x of the line.
      EXPECT_NEAR(out.z, c.x, 1e-12);
    }
  }
  CVector out;
  // The direction (1, 0, 1) runs within the slope z = x while the start (0, 0, 5) lies off it, so
  // there is no crossing point to return.
  EXPECT_FALSE(face.GetCrossPointWithLine(CVector(0, 0, 5), CVector(1, 0, 1), out))
      << "parallel to the plane";
}

TEST_F(Entities, OutlineAndFaceTest)
{
  CVxEttFace face;
  CVectorArray pts;
  EXPECT_TRUE(face.IsFace());
  // A face without vertices is still a face, but it has no outline to give.
  EXPECT_FALSE(face.GetOutlinePoints(pts));
  face.SetTriangle(CVector(0, 0, 1), CVector(2, 0, 1), CVector(0, 2, 1));
  EXPECT_TRUE(face.GetOutlinePoints(pts));
  EXPECT_EQ(pts.GetSize(), 3);
  CVxEttEdge edge(CVector(0, 0, 0), CVector(1, 0, 0), 0);
  EXPECT_FALSE(edge.IsFace());
  // The array still holds the triangle's three points here. The refused call has to empty it, so a
  // caller that ignores the result does not go on with an old outline.
  EXPECT_FALSE(edge.GetOutlinePoints(pts));
  EXPECT_EQ(pts.GetSize(), 0);
}

TEST_F(Entities, SolidAnswersWithItsFaces)
{
  CVxEttSolid solid;
  auto top = std::make_unique<CVxEttFace>();
  top->SetTriangle(CVector(0, 0, 5), CVector(4, 0, 5), CVector(0, 4, 5));
  solid.AddFace(std::move(top));
  EXPECT_EQ(solid.GetFaceCount(), 1);
  // With one face only index 0 is valid; an index past the end or below zero gives null.
  EXPECT_EQ(solid.GetFace(1), nullptr);
  EXPECT_EQ(solid.GetFace(-1), nullptr);
  CVector out;
  // The point (1, 1) lies inside the triangle because 1 + 1 is less than 4, so the solid passes on
  // its face's crossing at z = 5.
  ASSERT_TRUE(solid.GetCrossPointWithLine(CVector(1, 1, 0), CVector(0, 0, 1), out));
  EXPECT_DOUBLE_EQ(out.z, 5.0);
  // Moving the solid has to move the faces it holds: 5 - 2 puts the next crossing at z = 3.
  solid.Move(CVector(0, 0, -2));
  ASSERT_TRUE(solid.GetCrossPointWithLine(CVector(1, 1, 0), CVector(0, 0, 1), out));
  EXPECT_DOUBLE_EQ(out.z, 3.0);
}

TEST_F(Entities, ManagerRecreatesAnEntityOfTheSameClass)
{
  CVxManage manage;
  CVxEttFace face;
  face.SetTriangle(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0));
  face.SetDrawColor(1, 0, 0);
  face.SetTrans(0.5);
  // The new entity is not attached to the tree, so the caller owns it and holds it in a
  // unique_ptr.
  std::unique_ptr<CVxEntityObj> copy(manage.CreateEtt(face.GetRuntimeClassName()));
  ASSERT_NE(copy, nullptr);
  // The copy is made through the base class, yet the vertices, colour and transparency of the face
  // must arrive. The key must not, since it identifies one entity.
  copy->CopyFrom(face);
  auto* faceCopy = dynamic_cast<CVxEttFace*>(copy.get());
  ASSERT_NE(faceCopy, nullptr);
  EXPECT_EQ(faceCopy->GetVertexArray().GetSize(), 3);
  EXPECT_EQ(faceCopy->GetDrawColor().x, 1.0);
  EXPECT_EQ(faceCopy->GetTrans(), 0.5);
  EXPECT_NE(faceCopy->GetKey(), face.GetKey()) << "a copy is a new entity";
  // The copy knows the manager that made it, although it is not registered there until it is
  // attached.
  EXPECT_EQ(faceCopy->GetVxManage(), &manage);
  EXPECT_FALSE(faceCopy->IsRegistered());

  EXPECT_EQ(manage.CreateEtt("CNoSuchEntity"), nullptr);
  EXPECT_EQ(manage.CreateEtt("CVxLtEntityItem"), nullptr) << "a layer item is not an entity";
}

TEST_F(Entities, HandOverRenamesOnlyKeysTheTargetHolds)
{
  CVxManage main;
  auto* pMainFace = new CVxEttFace();
  main.GetRootItem()->TakeLtEtt(pMainFace);

  CVxManage work(1, 1);
  auto* pClash = new CVxEttFace();
  // The key can be set because the face is still free; the clash matters only when both managers'
  // items meet.
  pClash->SetKey(pMainFace->GetKey());
  auto* pOther = new CVxEttWire(0);
  work.GetRootItem()->TakeLtEtt(pClash);
  work.GetRootItem()->TakeLtEtt(pOther);
  // Kept from before the hand-over, to show that a key the target does not hold stays as it was.
  const CString otherKey = pOther->GetKey();

  // The items themselves move, they are not copied: the source ends with none, the target has 1 +
  // 2 = 3, and the old pointers are found in it. The item already there keeps its key and the
  // arriving one gets another.
  main << work;
  EXPECT_EQ(work.GetMapItem().GetCount(), 0);
  EXPECT_EQ(main.GetMapItem().GetCount(), 3);
  EXPECT_EQ(main.GetEtt(pMainFace->GetKey()), pMainFace);
  EXPECT_NE(pClash->GetKey(), pMainFace->GetKey());
  EXPECT_EQ(main.GetEtt(otherKey), pOther);

  // A working manager that knows its main manager avoids the clash from the start.
  CVxManage work2(1, 1);
  // This has to come before the item is attached, because the key is compared with those of the
  // main manager at that moment.
  work2.InitStartForNewOtherVxManage(&main);
  auto* pNew = new CVxEttFace();
  pNew->SetKey(pMainFace->GetKey());
  work2.GetRootItem()->TakeLtEtt(pNew);
  EXPECT_NE(pNew->GetKey(), pMainFace->GetKey());
  work2.InitEndForNewOtherVxManage();
}

TEST_F(Entities, MoveShiftsEveryEntity)
{
  CVxManage manage;
  auto* pEdge = new CVxEttEdge(CVector(0, 0, 0), CVector(1, 0, 0));
  auto* pWire = new CVxEttWire();
  CVectorArray pts;
  pts.Add(CVector(1, 1, 1));
  pWire->SetVectorArray(pts);
  // TakeLtEtt returns the item it took, so the edge goes below the new layer. The wire sits
  // directly under the root, which makes the move reach two different depths.
  manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("layer"))->TakeLtEtt(pEdge);
  manage.GetRootItem()->TakeLtEtt(pWire);
  manage.Move(CVector(10, 0, -1));
  EXPECT_EQ(pEdge->GetPointEnd().x, 11.0);
  EXPECT_EQ(pEdge->GetPointStt().z, -1.0);
  EXPECT_EQ(pWire->GetVectorArray()[0].x, 11.0);
}

// Puts two triangles side by side under the parent it is given and, if told to fail, throws only
// after both are attached, so the caller is left with a half-done import to undo.
class TwoFaceImporter : public IVxDrawingImporter
{
public:
  void ImportDrawing(const CString&, CVxEttManage&, CVxLtEntityItem* pParent) override
  {
    for (int i = 0; i < 2; ++i)
    {
      auto* pFace = new CVxEttFace();
      pFace->SetTriangle(CVector(i, 0, 0), CVector(i + 1, 0, 0), CVector(i, 1, 0));
      pParent->TakeLtEtt(pFace);
    }
    if (m_bFail)
      throw CException("broken drawing");
  }
  BOOL m_bFail = FALSE;
};

TEST_F(Entities, DrawingImportGoesThroughTheImporterAndRefusesDwg)
{
  CVxManage manage;
  // The missing importer is reported as an exception even though the file type is an accepted one.
  EXPECT_THROW(manage.ImportDwg("site.dxf", 0), CFileException) << "no importer set";
  TwoFaceImporter importer;
  manage.SetDrawingImporter(&importer);
  try
  {
    // The upper-case extension shows that the check does not depend on case. The exception is
    // caught by hand because its text is examined: it must name both the refused and the accepted
    // format.
    manage.ImportDwg("C:\\drawings\\SITE.DWG", 0);
    FAIL() << "a DWG file was accepted";
  }
  catch (const CFileException& e)
  {
    EXPECT_NE(e.GetMessageText().Find("DWG"), -1);
    EXPECT_NE(e.GetMessageText().Find("DXF"), -1);
  }
  EXPECT_EQ(manage.GetMapItem().GetCount(), 0);

  ASSERT_TRUE(manage.ImportDwg("drawings/site.dxf", 0));
  EXPECT_EQ(manage.GetCount(VxEttKind::Face), 2);
  // The layer takes its name from the path without folder and extension: "drawings/site.dxf" gives
  // "site".
  EXPECT_EQ(manage.GetRootItem()->GetChildItem()->GetLtName(), "site");

  importer.m_bFail = TRUE;
  EXPECT_THROW(manage.ImportDwg("other.dxf", 0), CException);
  // The importer had attached two more faces before it threw. The count stays 2, not 4, and the
  // root keeps one child, so no layer of the failed import remains either.
  EXPECT_EQ(manage.GetCount(VxEttKind::Face), 2) << "a failed import adds nothing";
  EXPECT_EQ(manage.GetRootItem()->GetChildCount(), 1);
}

TEST_F(Entities, FreeEntitiesMayOutliveTheirManager)
{
  // Cells keep copies of their faces made by the manager; the mesh library is deleted after the view's
  // manager, so such a copy must not reach back into it when it goes.
  auto manage = std::make_unique<CVxManage>();
  std::unique_ptr<CVxEntityObj> copy(manage->CreateEtt("CVxEttFace"));
  ASSERT_NE(copy, nullptr);
  // The child makes the later destruction cover a subtree and not just a single entity.
  copy->TakeLtEtt(new CVxEttEdge());
  manage.reset();
  // Renaming and selecting normally concern the manager as well, so both have to work after it is
  // gone.
  copy->SetLtName("still usable");
  copy->SetSelection(TRUE);
  EXPECT_FALSE(copy->IsRegistered());
  copy.reset();
}

} // namespace
