// The ground actions driven through the picking path: columns at picked points with their tops on
// the natural ground (or at the picked height), and a column group of picked columns with the
// count its input mode needs; each one step whose undo returns the project.
#include "PlacementActionFixture.h"

#include "BoringData.h"
#include "Command/OrbentStd.h"
#include "Commands/Actions/GroundActions.h"
#include "Commands/GroundEntities.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarStratum.h"
#include "Root/KsarDataStd.h"
#include "SmartEntityPiece.h"
#include "VxLtEntityItem.h"

#include "Dialog/EntryCheck.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{
// Gives the tests below access to the root data and the column entities, and an optional sloping
// ground. Columns are made by running the real column action, so the group, water and stratum
// tests depend on that action working first.
class GroundActions : public PlacementActions
{
protected:
  CKsarDataStd& Root() { return m_project.Root(); }
  std::vector<CSmartBeamGeologicColSec*> Columns()
  {
    std::vector<CSmartBeamGeologicColSec*> out;
    CPtrArray etts;
    Manage().GetEttsOfKind(kEttKindGeologicColumn, etts);
    // The array holds untyped pointers, so each one goes back to CVxEntityObj before the cast down
    // to the column class. Both casts are unchecked; only the kind asked for above makes them
    // valid.
    for (INT_PTR i = 0; i < etts.GetSize(); ++i)
      out.push_back(static_cast<CSmartBeamGeologicColSec*>(static_cast<CVxEntityObj*>(etts[i])));
    return out;
  }
  // A natural-ground face over x, y in 0..10 rising from el. 20 at x = 0 to 30 at x = 10.
  void AddNaturalGround()
  {
    // Kind 129 is also the kind the outline action's own face is expected to carry further down.
    auto* pFace = new CSmartEntityPiece(static_cast<VxEttKind>(129));
    CVectorArray pts;
    // The four corners lie on the plane z = 20 + x, so the expected top at a picked x can be
    // worked out directly, and y does not matter.
    for (const CVector& v : {CVector(0, 0, 20), CVector(10, 0, 30), CVector(10, 10, 30), CVector(0, 10, 20)})
      pts.Add(v);
    pFace->SetBoundaryArray(pts);
    m_project.Orbent().GetFixedLt(OrbentFixedLt::Topographic)->TakeLtEtt(pFace, "ground");
  }
};

TEST_F(GroundActions, ColumnsStandOnTheNaturalGroundOrAtThePickedHeight)
{
  // The ground goes in before the state is captured. It is not part of the action's step, so an
  // undo would otherwise never compare equal to the captured state.
  AddNaturalGround();
  const CState before = State();
  // The data count is compared with this starting count, while the entity count below is absolute,
  // so the test needs a project that starts without column entities.
  const INT_PTR nBefore = Root().GetGeoColSecCount();
  Start(kCmdActionGeoColumn, "Geocolsec");
  // The typed height 0 is overridden inside the face: at x = 5 the plane gives 20 + 5 = 25.
  Type(CVector(5, 5, 0));   // on the ground: its top at el. 25
  Type(CVector(30, 30, 7)); // off it: at the picked height
  Return();
  ASSERT_EQ(Steps(), 1u);
  ASSERT_EQ(Root().GetGeoColSecCount(), nBefore + 2);
  const std::vector<CSmartBeamGeologicColSec*> columns = Columns();
  ASSERT_EQ(columns.size(), 2u);
  for (const CSmartBeamGeologicColSec* pEtt : columns)
  {
    const CKsarGeologicColSec* pColumn = pEtt->GetGeoColSec();
    ASSERT_NE(pColumn, nullptr);
    EXPECT_EQ(pColumn->GetSizeBoring(), 1) << "one default layer";
    EXPECT_EQ(pColumn->GetKeyEtt(), pEtt->GetKey());
    const double zTop = pColumn->GetBoringDataEx()->m_dELTop;
    // Tells the two columns apart by position (x = 5 or x = 30), so the order in which the
    // entities are listed does not matter.
    if (pColumn->m_dX < 10.0)
      EXPECT_NEAR(zTop, 25.0, 1e-9);
    else
      EXPECT_NEAR(zTop, 7.0, 1e-9);
  }
  // The helper leaves the step redone, which is why the checks after the cancelled action still
  // expect one step and two more columns.
  ExpectUndoAndRedo(before);

  // Esc after a point leaves no column.
  Start(kCmdActionGeoColumn, "Geocolsec");
  Type(CVector(2, 2, 0));
  Router().OnCancel();
  EXPECT_EQ(Steps(), 1u);
  EXPECT_EQ(Root().GetGeoColSecCount(), nBefore + 2);
}

TEST_F(GroundActions, AGroupNeedsThreeColumnsOrTwoInLineMode)
{
  Start(kCmdActionGeoColumn, "Geocolsec");
  for (const CVector& p : {CVector(0, 0, 10), CVector(10, 0, 10), CVector(0, 10, 10)})
    Type(p);
  Return();
  // Drops the step that made the columns, so Steps() counts the group action alone and no undo can
  // take away the columns whose pointers are used until the end of the test.
  Manage().GetHistory().Clear();
  const std::vector<CSmartBeamGeologicColSec*> columns = Columns();
  ASSERT_EQ(columns.size(), 3u);
  const CState before = State();

  Start(kCmdActionGeoGroup, "GeocolsecGroup");
  Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.5));
  EXPECT_TRUE(Logged(kPickWrongKind)) << "a wale where columns are asked";
  Click(*columns[0], columns[0]->GetPositionStt());
  // The repeated click must not add a second entry: the picks are then columns 0 and 1, two of the
  // three needed, and Return is refused. The refused Return keeps them, so one click on column 2
  // is enough to finish.
  Click(*columns[0], columns[0]->GetPositionStt());
  Click(*columns[1], columns[1]->GetPositionStt());
  Return();
  EXPECT_TRUE(Logged(kTooFewColumns)) << "one column twice counts once";
  ASSERT_NE(Manage().GetCurAction(), nullptr) << "the action waits for another column";
  Click(*columns[2], columns[2]->GetPositionStt());
  Return();
  ASSERT_EQ(Steps(), 1u);
  ASSERT_EQ(Root().GetGeoColSecGroupCount(), 1);
  CPtrArray cells;
  Manage().GetEttsOfKind(kEttKindColumnGroupCell, cells);
  ASSERT_EQ(cells.GetSize(), 1);
  auto* pCell = static_cast<CSmartPieceGeoGroupCell*>(static_cast<CVxEntityObj*>(cells[0]));
  const CKsarGeologicColSecGroup* pGroup = pCell->GetGroup();
  ASSERT_NE(pGroup, nullptr);
  CStringArray keys;
  pGroup->GetArrKeyGeoColSec(keys);
  ASSERT_EQ(keys.GetSize(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(keys[i], columns[i]->GetKeyData()) << "in the order picked";
  EXPECT_EQ(pGroup->GetKeyEtt(), pCell->GetKey());
  ExpectUndoAndRedo(before);

  // In line mode two columns make a group.
  Root().SetInputLineMode(1);
  // Columns 1 and 2 already belong to the first group, so this also shows that a column may be in
  // more than one group.
  Start(kCmdActionGeoGroup, "GeocolsecGroup");
  Click(*columns[1], columns[1]->GetPositionStt());
  Click(*columns[2], columns[2]->GetPositionStt());
  Return();
  EXPECT_EQ(Root().GetGeoColSecGroupCount(), 2);
}

TEST_F(GroundActions, TheWaterCellRunsThroughTheWaterLevelsOfTheGroupsColumns)
{
  Start(kCmdActionGeoColumn, "Geocolsec");
  // The fourth column, at (20, 20), is left out of the group below so that there is one the water
  // action has to refuse.
  for (const CVector& p : {CVector(0, 0, 10), CVector(10, 0, 10), CVector(0, 10, 10), CVector(20, 20, 10)})
    Type(p);
  Return();
  std::vector<CSmartBeamGeologicColSec*> columns = Columns();
  ASSERT_EQ(columns.size(), 4u);
  Start(kCmdActionGeoGroup, "GeocolsecGroup");
  for (int i = 0; i < 3; ++i)
    Click(*columns[i], columns[i]->GetPositionStt());
  Return();
  // Levels 7, 8, 9 and 10 differ from column to column, so a corner taken from the wrong column
  // shows in its height. They are written straight into the data, not through a command, so the
  // state to return to is captured only afterwards.
  for (int i = 0; i < 4; ++i)
    columns[i]->GetGeoColSec()->GetBoringDataEx()->m_dELWater = 7.0 + i;
  Manage().GetHistory().Clear();
  ASSERT_EQ(Root().GetGroundWaterCount(), 0);
  const CState before = State();

  Start(kCmdActionGroundWater, "GroundWater");
  Click(*columns[0], columns[0]->GetPositionStt());
  Click(*columns[3], columns[3]->GetPositionStt());
  EXPECT_TRUE(Logged("같은 주상도그룹의 주상도를 선택하십시오.")) << "a column of no group with the first";
  // The refused pick is not counted: columns 1 and 2 are still needed, and the third accepted
  // column ends the action without a Return.
  Click(*columns[1], columns[1]->GetPositionStt());
  EXPECT_NE(Manage().GetCurAction(), nullptr);
  Click(*columns[2], columns[2]->GetPositionStt());
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), 1u);
  CPtrArray cells;
  Manage().GetEttsOfKind(kEttKindGroundWaterCell, cells);
  ASSERT_EQ(cells.GetSize(), 1);
  const auto* pCell = static_cast<CSmartPieceGroundWaterCell*>(static_cast<CVxEntityObj*>(cells[0]));
  const CVectorArray& shape = pCell->GetShape();
  ASSERT_EQ(shape.GetSize(), 3);
  for (INT_PTR i = 0; i < 3; ++i)
    EXPECT_NEAR(shape[i].z, 7.0 + i, 1e-9) << "at column " << i << "'s water level";
  EXPECT_EQ(Root().GetGroundWaterCount(), 1) << "the cell's level made for it";
  ExpectUndoAndRedo(before);
}

// Twice the plan area of the triangle.
double PlanArea2(const CVector& a, const CVector& b, const CVector& c)
{
  // The cross product of the two edges from a, with z ignored. The absolute value makes the
  // winding irrelevant: (0,0), (4,0), (4,1) gives |4 * 1 - 4 * 0| = 4, for an area of 2.
  return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

TEST_F(GroundActions, AnOutlineMakesAGroundFaceUnderItsExteriorItemTriangulatedInPlan)
{
  CVxLtEntityItem* pGround = m_project.Orbent().GetFixedLt(OrbentFixedLt::Topographic);
  CVxLtEntityItem* pExterior = m_project.Orbent().GetFixedLt(OrbentFixedLt::TopographicExterior);
  ASSERT_NE(pExterior, nullptr);
  const CState before = State();
  // As the natural-ground page starts it: the ground item handed to the action.
  Manage().AddObjForNextAction(pGround);
  Start(kCmdActionGroundOutline, "TopoGroud");
  // An L-shaped outline of 12 m², which a fan from its first corner would leave.
  for (const CVector& p : {CVector(0, 0, 10), CVector(4, 0, 10), CVector(4, 1, 10), CVector(1, 1, 11),
                           CVector(1, 4, 11), CVector(0, 4, 10)})
    Type(p);
  Return();
  ASSERT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), 1u);
  // The action was handed the ground item, yet the face is looked for under the exterior item.
  auto* pFace = dynamic_cast<CSmartEntityPiece*>(pExterior->GetChildItem());
  ASSERT_NE(pFace, nullptr);
  EXPECT_EQ(pFace->GetEttKind(), static_cast<VxEttKind>(129));
  ASSERT_EQ(pFace->GetVertexArray().GetSize(), 6);
  // A simple outline of n corners splits into n - 2 triangles, here 6 - 2 = 4.
  ASSERT_EQ(pFace->GetTriangleCount(), 4);
  double dArea2 = 0.0;
  for (INT_PTR i = 0; i < pFace->GetTriangleCount(); ++i)
  {
    const CVxThreeNode& t = pFace->GetTriangle(i);
    const CVectorArray& v = pFace->GetVertexArray();
    dArea2 += PlanArea2(v[t.n1], v[t.n2], v[t.n3]);
  }
  // The L is a 4 by 1 strip plus a 1 by 3 strip, 7 in plan. Overlapping triangles would add to the
  // sum and a gap would lower it. The corner heights of 10 and 11 play no part.
  EXPECT_NEAR(dArea2 / 2.0, 7.0, 1e-9) << "the triangles cover the outline and nothing else";
  ExpectUndoAndRedo(before);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(pExterior->GetChildItem(), nullptr);
}

TEST_F(GroundActions, AnObstacleIsTheOutlinesPrismBetweenTheTypedElevations)
{
  CVxLtEntityItem* pObstacles = m_project.Orbent().GetFixedLt(OrbentFixedLt::Obstacle);
  Start(kCmdActionGroundOutline, "Utility");
  // As the obstacle wizard sets them once the action runs.
  Manage().GetCurAction()->SetParentItem(pObstacles);
  // Both settings need the running action, so they come after Start, and they come before the
  // first corner is typed.
  Manage().GetCurAction()->SetEttKind(kEttKindObstacle);
  for (const CVector& p : {CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 3, 0)})
    Type(p);
  Return();
  EXPECT_NE(Manage().GetCurAction(), nullptr) << "the elevations come next";
  // The two elevations are asked in turn, top then bottom, and a refused entry asks the same one
  // again. "abc" leaves the top open, 8.5 sets it, 9 is refused as a bottom above 8.5, and 6
  // completes the prism. Refused text still counts as handled, so the router returns true each
  // time.
  EXPECT_TRUE(Router().OnCommandText("abc"));
  EXPECT_TRUE(Logged(NotANumberMessage()));
  EXPECT_TRUE(Router().OnCommandText("8.5"));
  EXPECT_TRUE(Router().OnCommandText("9"));
  EXPECT_TRUE(Logged("지장물 하단 EL.은 상단 EL.보다 낮아야 합니다."));
  EXPECT_TRUE(Router().OnCommandText("6"));
  ASSERT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), 1u);
  auto* pPrism = dynamic_cast<CSmartEntityPiece*>(pObstacles->GetChildItem());
  ASSERT_NE(pPrism, nullptr);
  EXPECT_EQ(pPrism->GetEttKind(), kEttKindObstacle);
  EXPECT_EQ(pPrism->GetLtName(), CString("지장물1"));
  const CVectorArray& v = pPrism->GetVertexArray();
  ASSERT_EQ(v.GetSize(), 6);
  // The top ring comes first, vertices 0 to 2, then the bottom ring in 3 to 5. The heights come
  // from the typed elevations, not from the corners' z of 0.
  for (INT_PTR i = 0; i < 3; ++i)
  {
    EXPECT_DOUBLE_EQ(v[i].z, 8.5);
    EXPECT_DOUBLE_EQ(v[i + 3].z, 6.0);
  }
  // Each triangular cap is one triangle and each of the three sides is a quad of two, 8 in all.
  EXPECT_EQ(pPrism->GetTriangleCount(), 2 + 6) << "two caps and three sides";

  // Esc while the elevations are asked leaves nothing.
  Start(kCmdActionGroundOutline, "Utility");
  for (const CVector& p : {CVector(5, 0, 0), CVector(7, 0, 0), CVector(7, 3, 0)})
    Type(p);
  Return();
  Router().OnCancel();
  EXPECT_EQ(Steps(), 1u);
}

TEST_F(GroundActions, AStratumCellTakesTheBoundaryNearestToEachPickAndTheFirstLayersClass)
{
  Start(kCmdActionGeoColumn, "Geocolsec");
  for (const CVector& p : {CVector(0, 0, 10), CVector(10, 0, 10), CVector(0, 10, 10)})
    Type(p);
  Return();
  std::vector<CSmartBeamGeologicColSec*> columns = Columns();
  ASSERT_EQ(columns.size(), 3u);
  Start(kCmdActionGeoGroup, "GeocolsecGroup");
  for (CSmartBeamGeologicColSec* pColumn : columns)
    Click(*pColumn, pColumn->GetPositionStt());
  Return();
  // One soft-rock layer of 5 m in every column.
  for (CSmartBeamGeologicColSec* pColumn : columns)
  {
    CBoringData* pLayer = pColumn->GetGeoColSec()->GetBoringDataEx()->GetBoringByIndex(0);
    // With the column tops at 10, a depth of 5 puts the layer's bottom at 5, so each column offers
    // two boundaries, 10 and 5.
    pLayer->m_dDepth = 5.0;
    pLayer->m_nType = 2;
    pColumn->Make();
  }
  Manage().GetHistory().Clear();
  const CState before = State();
  Start(kCmdActionStratumCell, "Stratum");
  // Near the bottom of the first two columns, near the top of the third.
  Click(*columns[0], CVector(0, 0, 5.4));
  // The nearer boundary wins: 5.4 is 0.4 from 5 and 4.6 from 10, 6.0 is 1 from 5 and 4 from 10,
  // while 9.0 on the third column is 1 from 10 and so goes to the top.
  Click(*columns[1], CVector(10, 0, 6.0));
  Click(*columns[2], CVector(0, 10, 9.0));
  ASSERT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), 1u);
  CPtrArray cells;
  Manage().GetEttsOfKind(kEttKindStratumCell, cells);
  ASSERT_EQ(cells.GetSize(), 1);
  auto* pEtt = static_cast<CSmartPieceStratumCell*>(static_cast<CVxEntityObj*>(cells[0]));
  const CKsarGroundInfoStratumCell* pCell = pEtt->GetStratumCell();
  ASSERT_NE(pCell, nullptr);
  EXPECT_EQ(pCell->GetStratumType(), 2) << "the class of the layer above the first node";
  const CVectorArray& shape = pEtt->GetShape();
  ASSERT_EQ(shape.GetSize(), 3);
  EXPECT_NEAR(shape[0].z, 5.0, 1e-9);
  EXPECT_NEAR(shape[1].z, 5.0, 1e-9);
  EXPECT_NEAR(shape[2].z, 10.0, 1e-9);
  // The project had no stratum: the first of the class, named as the ground page numbers them,
  // with its group entity under the class's stratum item holding the cell.
  ASSERT_EQ(Root().GetStratumCount(), 1);
  const CKsarStratum* pStratum = pCell->GetStratum();
  ASSERT_NE(pStratum, nullptr);
  EXPECT_EQ(pStratum->GetName(), CKsarDataStd::GetStrDigType(2, 0) + "1");
  EXPECT_EQ(pStratum->GetStratumType(), 2);
  auto* pGroupEtt = dynamic_cast<CSmartPieceStratum*>(pEtt->GetParentItem());
  ASSERT_NE(pGroupEtt, nullptr);
  EXPECT_EQ(pGroupEtt->GetEttKind(), kEttKindStratum);
  EXPECT_EQ(pGroupEtt->GetStratum(), pStratum);
  EXPECT_EQ(pGroupEtt->GetParentItem(), m_project.Orbent().GetFixedLt(OrbentFixedLt::StratumSoftRock));
  // The key is copied out because the entity is looked up after the undo, when its pointer can no
  // longer be relied on.
  const CString strGroupEtt = pGroupEtt->GetKey();
  ExpectUndoAndRedo(before);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Root().GetStratumCount(), 0) << "the undo takes the new stratum out";
  EXPECT_EQ(Manage().GetEtt(strGroupEtt), nullptr) << "and its entity";
  // Puts the first stratum back, since the second cell below has to find it and make step 2 and
  // stratum 2.
  ASSERT_TRUE(Manage().ReDoCmdHsry());

  // A second cell of the class in the same group does not continue the first (cells continue
  // across groups): it gets the class's next stratum, and the first keeps its entity.
  Start(kCmdActionStratumCell, "Stratum");
  // All three picks are 0.4 from the top boundary at 10, which has no layer above it; the new
  // stratum is still expected in class 2.
  Click(*columns[0], CVector(0, 0, 9.6));
  Click(*columns[1], CVector(10, 0, 9.6));
  Click(*columns[2], CVector(0, 10, 9.6));
  ASSERT_EQ(Steps(), 2u);
  ASSERT_EQ(Root().GetStratumCount(), 2);
  CPtrArray strata;
  Manage().GetEttsOfKind(kEttKindStratum, strata);
  ASSERT_EQ(strata.GetSize(), 2);
  const CKsarStratum* pSecond = nullptr;
  // The second stratum is found as the one that is not pStratum, whatever the listing order. That
  // comparison needs the redo to have restored the same object, not a copy.
  for (INT_PTR i = 0; i < strata.GetSize(); ++i)
    if (auto* p = static_cast<CSmartPieceStratum*>(static_cast<CVxEntityObj*>(strata[i]));
        p->GetStratum() != pStratum)
      pSecond = p->GetStratum();
  ASSERT_NE(pSecond, nullptr);
  EXPECT_EQ(pSecond->GetName(), CKsarDataStd::GetStrDigType(2, 0) + "2");
  // One cell in each stratum shows that the new cell did not join the first one.
  EXPECT_EQ(pSecond->GetCellCount(), 1);
  EXPECT_EQ(pStratum->GetCellCount(), 1);
}

} // namespace
