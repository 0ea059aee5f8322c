// The 3-D view's general actions on a real command manager, driven through the interactive path:
// copy and move with their undo and redo, drawing on the current layers, distance, purge, the layer
// actions, the modify step, snaps, typed points, the command entities' stream and the stand-ins.
#include "Command/Actions/CmdActExtend.h"
#include "Command/Actions/CmdActHelpers.h"
#include "Command/Actions/ViewActions.h"
#include "Command/CmdEttLine.h"
#include "Command/CmdEttPolyline.h"
#include "Command/CmdEttText.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "ArchiveBytes.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "SmartEntity.h"
#include "SmartEntityPiece.h"
#include "VxEttFace.h"
#include "VxManage.h"

#include <gtest/gtest.h>

#include <vector>

using ksar::test::LoadBytes;
using ksar::test::StoreBytes;

namespace
{

// Sends picks, typed text and keys through a CCmdInputRouter to the action that is current in a
// real CCmdManage, then checks what the action left behind. Results are read from three places:
// the layers of the entity tree, the undo history, and the log lines that actions post to the main
// window, which the fixture replaces with its own bus target. An action is started first and then
// takes its inputs in a fixed order; a refused input logs a line and leaves the action waiting.
// The editing tests further down share the fixture through an alias and add extrude, stretch,
// extend, trim and the shifted view.
CVectorArray Points(std::initializer_list<CVector> pts)
{
  CVectorArray arr;
  for (const CVector& p : pts)
    arr.Add(p);
  return arr;
}

// The tolerance is absolute and allows for rounding only, so a point that missed its snap or its
// projection fails.
void ExpectNear(const CVector& a, const CVector& b)
{
  EXPECT_NEAR(a.x, b.x, 1e-12);
  EXPECT_NEAR(a.y, b.y, 1e-12);
  EXPECT_NEAR(a.z, b.z, 1e-12);
}

// Member order matters: m_router is built from the manager inside m_orbent. The callback of m_main
// writes to m_log, which is built after it and destroyed before it, so the window is installed in
// the constructor body and taken out again in the destructor body.
class ViewActions : public ::testing::Test
{
protected:
  ViewActions()
      : m_router(*m_orbent.GetCmdManage()),
        m_main(
            [this](const CBusMessage& m)
            {
              // RegisterWindowMessage gives the same number for the same name throughout the
              // session, so one lookup serves all the tests.
              static const UINT nLog = RegisterWindowMessage(kRegMsgStatsToolTip);
              // Other messages on the bus are dropped, as is a log message without text. The
              // string is copied, so the log does not depend on the sender's payload.
              if (m.message == nLog && m.Payload<CString>())
                m_log.push_back(*m.Payload<CString>());
              return LRESULT{0};
            })
  {
    RegisterView3DActions();
    m_orbent.CreateFixedLt();
    // Drawing actions put their results on the current layers; a test that needs another layer
    // sets it again before it starts the action.
    Manage().SetLtCurrentLine(m_orbent.GetLtLineItem());
    Manage().SetLtCurrentFace(m_orbent.GetLtFaceItem());
    // The common operand, 10 m along x at z = 1. With no parent given it lies on the line layer,
    // where the tests count it as a child, and making it leaves no undo step.
    m_pLine = m_orbent.MakePolyLine(Points({{0, 0, 1}, {10, 0, 1}}), nullptr, "L", 0);
    // Read before the replacement, so that the destructor can put the earlier window back.
    m_hPrevious = GetMainWindow();
    SetMainWindow(m_main);
  }
  ~ViewActions() override { SetMainWindow(m_hPrevious); }

  CCmdManage& Manage() { return *m_orbent.GetCmdManage(); }
  void Start(LONG nId, const char* pszName) { Manage().StartAction(nId, pszName, 0); }
  void Pick(const CVector& p) { m_router.OnPickPoint(p, 0); }

  COrbentStd m_orbent;
  CCmdInputRouter m_router;
  CBusTarget m_main;
  HWND m_hPrevious = nullptr;
  std::vector<CString> m_log;
  CCmdEttPolyline* m_pLine = nullptr;
};

TEST_F(ViewActions, CopyAndMoveLeaveOneStepEachThatUndoAndRedoRestoreExactly)
{
  const CString strKey = m_pLine->GetKey();
  // With a selection in place Copy does not ask for entities, so the one typed displacement
  // completes it.
  m_pLine->SetSelection(TRUE);
  Start(kViewActionCopy, "Copy");
  ASSERT_TRUE(m_router.OnCommandText("1.5, -2, 0.25"));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
  ASSERT_EQ(Manage().GetHistory().GetUndoStep()->GetAddedKeys().GetSize(), 1);
  // The copy gets its own key, which the undo step lists as added; that is the way to find it in
  // the tree.
  const CString strCopy = Manage().GetHistory().GetUndoStep()->GetAddedKeys()[0];
  auto* pCopy = dynamic_cast<CCmdEttPolyline*>(Manage().GetEtt(strCopy));
  ASSERT_NE(pCopy, nullptr);
  EXPECT_EQ(pCopy->GetParentItem(), m_orbent.GetLtLineItem());
  // The end (10, 0, 1) plus the typed (1.5, -2, 0.25).
  ExpectNear(pCopy->GetVectorArray()[1], CVector(11.5, -2, 1.25));

  // Move by two picks; the first click's point comes before its entity and is no base point.
  m_pLine->SetSelection(FALSE);
  Start(kViewActionMove, "Move");
  Pick(CVector(5, 0, 1));
  m_router.OnPickEntity(m_pLine, 0);
  // Base and target give the displacement (4, 5, 1) - (1, 1, 1) = (3, 4, 0), so the start (0, 0,
  // 1) goes to (3, 4, 1) and the end to (13, 4, 1).
  Pick(CVector(1, 1, 1));
  Pick(CVector(4, 5, 1));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 2u);
  ExpectNear(m_pLine->GetVectorArray()[0], CVector(3, 4, 1));

  ASSERT_TRUE(Manage().UnDoCmdHsry());
  // Looked up by key again, since the test does not assume that undo keeps the same object.
  auto* pLine = dynamic_cast<CCmdEttPolyline*>(Manage().GetEtt(strKey));
  ASSERT_NE(pLine, nullptr);
  ExpectNear(pLine->GetVectorArray()[0], CVector(0, 0, 1));
  ExpectNear(pLine->GetVectorArray()[1], CVector(10, 0, 1));
  // The second undo reaches the copy. The two redos then run in the original order, the copy first
  // and the move after it.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Manage().GetEtt(strCopy), nullptr);
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_NE(Manage().GetEtt(strCopy), nullptr);
  ExpectNear(pLine->GetVectorArray()[1], CVector(13, 4, 1));
}

TEST_F(ViewActions, APolylineOfFourPicksLiesOnTheCurrentLineLayerAndEscKeepsWhatWasMade)
{
  // Changed before the start: the polyline and the lines below must land here and not on the
  // fixture's line layer.
  Manage().SetLtCurrentLine(m_orbent.GetFixedLt(OrbentFixedLt::Obstacle));
  Start(kViewActionPolyline, "PLine");
  EXPECT_TRUE(m_router.IsTakingInput());
  for (const CVector& p : {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 2)})
    Pick(p);
  // The rubber band: the picks so far, then the pointer.
  m_router.OnMouseMovePoint(CVector(7, 7, 7));
  // Four picks and the pointer make five points. The pointer is preview only, and the finished
  // polyline has four.
  CVectorArray band;
  m_router.GetRubberBand(band);
  ASSERT_EQ(band.GetSize(), 5);
  ExpectNear(band[3], CVector(0, 1, 2));
  ExpectNear(band[4], CVector(7, 7, 7));
  // Return (0x0D) ends the open-ended picking; the point count alone never does.
  m_router.OnKey(0x0D);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  // band still holds five points from the call above, so a size of 0 also shows that the call
  // empties the array it is given.
  m_router.GetRubberBand(band);
  EXPECT_EQ(band.GetSize(), 0) << "no band without an action";
  CVxLtEntityItem* pLayer = m_orbent.GetFixedLt(OrbentFixedLt::Obstacle);
  ASSERT_EQ(pLayer->GetChildCount(), 1);
  auto* pMade = dynamic_cast<CCmdEttPolyline*>(pLayer->GetChildItem());
  ASSERT_NE(pMade, nullptr);
  EXPECT_EQ(pMade->GetVectorArray().GetSize(), 4);

  // Lines chain from pick to pick; Esc ends and keeps the two lines in one step.
  Start(kViewActionLine, "Line");
  // Three picks make two lines, the second starting where the first ended. With the polyline the
  // layer then has three children.
  for (const CVector& p : {CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 2, 0)})
    Pick(p);
  m_router.OnCancel();
  EXPECT_EQ(pLayer->GetChildCount(), 3);
  EXPECT_EQ(pLayer->GetChildItem()->GetNextSiblingItem()->GetEntity()->GetEttKind(),
            static_cast<VxEttKind>(111));
  EXPECT_EQ(Manage().GetHistory().GetUndoStep()->GetAddedKeys().GetSize(), 2);

  // A triangle goes to the current face layer; three points on a line make nothing.
  Start(kViewActionTriangle, "Trangle");
  // The refused triple is dropped but the action stays current, so the next three picks make the
  // triangle without another start. That triangle then ends the action.
  for (const CVector& p : {CVector(0, 0, 0), CVector(1, 0, 0), CVector(2, 0, 0)})
    Pick(p);
  EXPECT_EQ(m_orbent.GetLtFaceItem()->GetChildCount(), 0);
  for (const CVector& p : {CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0)})
    Pick(p);
  EXPECT_EQ(m_orbent.GetLtFaceItem()->GetChildCount(), 1);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
}

TEST_F(ViewActions, DistanceWritesTheDistanceAndItsComponents)
{
  Start(kViewActionDist, "Dist");
  ASSERT_TRUE(m_router.OnCommandText("1,2,3"));
  // Each typed point is logged as it was read, in metres: a number meant as millimetres shows.
  ASSERT_FALSE(m_log.empty());
  EXPECT_EQ(m_log.back(), "X = 1.000 m, Y = 2.000 m");
  // The @ adds to the last point: (1, 2, 3) + (3, 4, 0) = (4, 6, 3). This input logs two lines,
  // the point as read and then the result, with the distance √(9 + 16) = 5.
  ASSERT_TRUE(m_router.OnCommandText("@3,4,0"));
  ASSERT_GE(m_log.size(), 2u);
  EXPECT_EQ(m_log[m_log.size() - 2], "X = 4.000 m, Y = 6.000 m") << "a relative point as its sum";
  EXPECT_EQ(m_log.back(), "거리 = 5.000 (dx 3.000, dy 4.000, dz 0.000)");
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 0u) << "a measurement changes nothing";
}

// Emptiness is judged through the whole branch: a layer that holds nothing but an empty layer goes
// with it, while a layer with an entity stays and loses only its empty child.
TEST_F(ViewActions, PurgeDeletesEmptyLayersButKeepsTheFixedOnesAndUndoBringsThemBack)
{
  CVxLtEntityItem* pRoot = Manage().GetRootItem();
  CVxLtEntityItem* pEmpty = pRoot->TakeLtEtt(new CVxLtEntityItem("빈 레이어"));
  pEmpty->TakeLtEtt(new CVxLtEntityItem("하위"));
  CVxLtEntityItem* pKept = pRoot->TakeLtEtt(new CVxLtEntityItem("사용 레이어"));
  pKept->TakeLtEtt(new CVxLtEntityItem("빈 하위"));
  pKept->TakeLtEtt(new CCmdEttLine(CVector(0, 0, 0), CVector(1, 0, 0)));
  const CString strEmpty = pEmpty->GetKey();
  // Children of the root without the two layers added above. After the purge pKept alone comes on
  // top of this number.
  const INT_PTR nFixedBefore = pRoot->GetChildCount() - 2;
  Start(kViewActionPurge, "Purge");
  EXPECT_EQ(Manage().GetItem(strEmpty), nullptr);
  EXPECT_EQ(pKept->GetChildCount(), 1) << "the empty child of a used layer goes too";
  EXPECT_EQ(pRoot->GetChildCount(), nFixedBefore + 1);
  // The fixed layers must survive even when they are empty, because GetFixedLt is still asked for
  // them afterwards.
  for (int i = 0; i < kOrbentFixedLtCount; ++i)
    EXPECT_NE(m_orbent.GetFixedLt(static_cast<OrbentFixedLt>(i)), nullptr) << i;
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  ASSERT_NE(Manage().GetItem(strEmpty), nullptr);
  // The undo restores the nested empty layer too, not just the top of the deleted branch.
  EXPECT_EQ(Manage().GetItem(strEmpty)->GetChildCount(), 1);
  EXPECT_EQ(pKept->GetChildCount(), 2);
}

TEST_F(ViewActions, LayerActionsTurnLayersOffAsOneUndoableStep)
{
  CVxLtEntityItem* pFace = m_orbent.GetLtFaceItem();
  // Added straight to the layer, without an action, so the history is still empty when the first
  // layer action runs.
  auto* pTri = static_cast<CVxEttFace*>(pFace->TakeLtEtt(new CVxEttFace()));
  pTri->SetTriangle(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0));
  // 10072: only the picked entity's layer stays shown.
  Start(kViewActionOnlyLayer, "JJ");
  m_router.OnPickEntity(pTri, 0);
  EXPECT_TRUE(pFace->GetLtState(VX_LT_STATE_SHOWN));
  EXPECT_FALSE(m_orbent.GetLtLineItem()->GetLtState(VX_LT_STATE_SHOWN));
  EXPECT_FALSE(m_orbent.GetFixedLt(OrbentFixedLt::Existing)->GetLtState(VX_LT_STATE_SHOWN));
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(m_orbent.GetLtLineItem()->GetLtState(VX_LT_STATE_SHOWN));
  EXPECT_TRUE(m_orbent.GetFixedLt(OrbentFixedLt::Existing)->GetLtState(VX_LT_STATE_SHOWN));
  // 10097: the layers of the selection.
  pTri->SetSelection(TRUE);
  m_pLine->SetSelection(TRUE);
  // Two layers are turned off, yet the count below is 1: the undo above took the earlier step off
  // the undo side, and this action files a single step for both layers.
  Start(kViewActionSelectedLayerOff, "SelectedLayerOff");
  EXPECT_FALSE(pFace->GetLtState(VX_LT_STATE_SHOWN));
  EXPECT_FALSE(m_orbent.GetLtLineItem()->GetLtState(VX_LT_STATE_SHOWN));
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(pFace->GetLtState(VX_LT_STATE_SHOWN));
}

// The colour is changed after the start has returned. Undo still gives red, so the old state is
// kept at the start, and redo gives the theme colour, so the new state is not fixed at that
// moment.
TEST_F(ViewActions, ModifyKeepsTheOperandsSoUndoRestoresTheirLooks)
{
  m_pLine->SetDrawColor(1.0, 0.0, 0.0);
  // Must be queued before the start: the action keeps the old state of the entities it finds in
  // the list.
  Manage().AddObjForNextAction(m_pLine);
  Start(kViewActionModify, "Modify Color");
  m_pLine->SetDrawColor(m_pLine->GetThemeColor());
  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  ExpectNear(m_pLine->GetDrawColor(), CVector(1, 0, 0));
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  ExpectNear(m_pLine->GetDrawColor(), m_pLine->GetThemeColor());

  // "EL. 삭제" drops the elevation of plain lines and nodes.
  auto* pEdge = static_cast<CCmdEttLine*>(
      m_orbent.GetLtLineItem()->TakeLtEtt(new CCmdEttLine(CVector(0, 0, 4), CVector(1, 1, -3))));
  // Both entities are selected so that one start flattens a two-point line and a polyline; the
  // undo has to return different elevations, 4 and 1.
  pEdge->SetSelection(TRUE);
  m_pLine->SetSelection(TRUE);
  Start(kViewActionZzero, "Zzero");
  EXPECT_EQ(pEdge->GetPointEnd().z, 0.0);
  EXPECT_EQ(m_pLine->GetVectorArray()[1].z, 0.0);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(pEdge->GetPointStt().z, 4.0);
  EXPECT_EQ(m_pLine->GetVectorArray()[0].z, 1.0);
}

TEST_F(ViewActions, PicksSnapToTheNearestEndOrMiddleAndTheOneShotModeLastsOnePick)
{
  Manage().m_dwSnapMode = kCmdSnapEnd;
  // The one-shot mode replaces the running mode for the next pick and is then cleared to 0.
  Manage().m_dwSnapOnce = kCmdSnapMiddle;
  Start(kViewActionDist, "Dist");
  // (5.2, 0.1, 1) snaps to the middle (5, 0, 1) and (9.8, -0.2, 1) to the end (10, 0, 1), which
  // gives exactly 5. The raw picks would give a dx of 4.6.
  Pick(CVector(5.2, 0.1, 1));  // the middle of the line
  Pick(CVector(9.8, -0.2, 1)); // its end, by the running mode
  EXPECT_EQ(m_log.back(), "거리 = 5.000 (dx 5.000, dy 0.000, dz 0.000)");
  EXPECT_EQ(Manage().m_dwSnapOnce, 0u);
  CVector snapped;
  UINT nKind = 0;
  // The point is 3 m from the middle of the line, its nearest candidate.
  EXPECT_FALSE(m_router.SnapPoint(CVector(5, 3, 1), kCmdSnapEnd | kCmdSnapMiddle, snapped, nKind))
      << "nothing within the tolerance";
}

TEST(TypedPoint, ReadsAbsoluteAndRelativeCoordinatesAndRefusesTheRest)
{
  const CVector base(1, 1, 1);
  struct Case
  {
    const char* text;
    bool ok;
    CVector pt;
  };
  // Two numbers are enough and leave z at 0, and blanks round a number are skipped. With the base
  // (1, 1, 1), "@1,0,2" reads as (2, 1, 3). A single number, a fourth one, text, nan and an empty
  // line are refused.
  for (const Case& c : {Case{"1,2,3", true, {1, 2, 3}}, Case{" 1.5 , -2 ", true, {1.5, -2, 0}},
                        Case{"@1,0,2", true, {2, 1, 3}}, Case{"1", false, {}}, Case{"1,2,3,4", false, {}},
                        Case{"1,x", false, {}}, Case{"1,nan", false, {}}, Case{"", false, {}}})
  {
    CVector pt;
    EXPECT_EQ(ParseTypedPoint(c.text, &base, pt), c.ok ? TRUE : FALSE) << c.text;
    // The point is compared only after a success; a refusal promises nothing about its content.
    if (c.ok)
      ExpectNear(pt, c.pt);
  }
  CVector pt;
  EXPECT_FALSE(ParseTypedPoint("@1,2", nullptr, pt)) << "relative without a last point";
}

// The reach is the model's plan box widened on every side by the box's longer side. A 40 by 20 m
// site reaches x -40 to 80 m and y -40 to 60 m; a 2 by 1 m model is first widened to 10 by 10 m
// round its centre (x -4 to 6 m, y -4.5 to 5.5 m) and reaches x -14 to 16 m; an empty model takes
// every point. The height is not read.
TEST(TypedPoint, LiesWithinTheSitesReachAtMostTheSitesSizeOutsideIt)
{
  // bAny tells whether the model has any extent at all. When it is FALSE, lo and hi carry no
  // meaning and the point is accepted.
  struct Case
  {
    const char* name;
    CVector lo, hi;
    BOOL bAny;
    CVector pt;
    BOOL bWithin;
  };
  const CVector site0(0, 0, 0), site1(40, 20, 5), small1(2, 1, 0);
  // The limits belong to the reach: x = 80, y = 60 and x = 16 are inside, while half a metre more
  // is outside. The z of 900 shows that the height plays no part.
  const Case kCases[] = {
      {"inside the site", site0, site1, TRUE, {20, 10, 0}, TRUE},
      {"on the reach's corner", site0, site1, TRUE, {80, 60, 0}, TRUE},
      {"far below or above is still in plan", site0, site1, TRUE, {-40, -40, 900}, TRUE},
      {"just beyond in x", site0, site1, TRUE, {80.5, 10, 0}, FALSE},
      {"just beyond in y", site0, site1, TRUE, {20, -40.5, 0}, FALSE},
      {"typed in mm", site0, site1, TRUE, {12500, 3000, 0}, FALSE},
      {"a small model's reach", site0, small1, TRUE, {16, 0, 0}, TRUE},
      {"beyond a small model's reach", site0, small1, TRUE, {16.5, 0, 0}, FALSE},
      {"an empty model", site0, site0, FALSE, {1e6, 1e6, 0}, TRUE},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(IsWithinSiteReach(c.pt, c.bAny, c.lo, c.hi), c.bWithin) << c.name;
}

TEST_F(ViewActions, IdsWithoutNameOrCallerAreRefusedWithoutAStep)
{
  for (LONG nId :
       {10006, 10007, 10008, 10010, 10013, 10014, 10016, 10017, 10018, 10021, 10023, 10025, 10027, 10065})
  {
    SCOPED_TRACE(nId);
    // Cleared for each id, so that a size of 1 means exactly one refusal line for this id.
    m_log.clear();
    Start(nId, "");
    EXPECT_EQ(Manage().GetCurAction(), nullptr);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0], "사용할 수 없는 명령입니다.");
  }
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 0u);
}

TEST_F(ViewActions, TextsAndNodesAreMadeByPicksAndStoredWithTheManager)
{
  Start(kViewActionText, "Text");
  // Text takes its position first and its content second. The typed line is used whole, with its
  // blank, and is not read as a coordinate.
  Pick(CVector(2, 3, 4));
  ASSERT_TRUE(m_router.OnCommandText("굴착 A"));
  Start(kViewActionNode, "Node");
  Pick(CVector(7, 8, 9));
  CVxLtEntityItem* pLayer = m_orbent.GetLtLineItem();
  // The fixture's line, the text and the node, in that order; the sibling steps below count on it.
  ASSERT_EQ(pLayer->GetChildCount(), 3);
  auto* pText = dynamic_cast<CCmdEttText*>(pLayer->GetChildItem()->GetNextSiblingItem());
  ASSERT_NE(pText, nullptr);
  EXPECT_EQ(pText->GetEttKind(), static_cast<VxEttKind>(204));
  pText->SetHeight(2.5);
  // The refused value leaves the earlier 2.5 in place, and that is also the height expected back
  // from the stream.
  pText->SetHeight(-1.0);
  EXPECT_EQ(pText->GetHeight(), 2.5) << "a height that is not positive is refused";

  // Both kinds of the command generator come back from the manager's stream as they were.
  pLayer->TakeLtEtt(new CCmdEttLine(CVector(1, 2, 3), CVector(4, 5, 6)));
  const auto bytes = StoreBytes([&](CArchive& ar) { Manage().Serialize(ar, 0); });
  // A plain CVxManage reads what the command manager wrote, so the stream itself must name the
  // command generator's entity classes for them to come back as such.
  CVxManage loaded;
  LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0); });
  auto* pText2 = dynamic_cast<CCmdEttText*>(loaded.GetEtt(pText->GetKey()));
  ASSERT_NE(pText2, nullptr);
  EXPECT_EQ(pText2->GetText(), "굴착 A");
  EXPECT_EQ(pText2->GetHeight(), 2.5);
  ExpectNear(pText2->GetPosition(), CVector(2, 3, 4));
  // The fourth child is the line added just before storing, behind the polyline, the text and the
  // node. Keys survive the stream, so the original's key finds the loaded entity.
  auto* pLine2 = dynamic_cast<CCmdEttLine*>(loaded.GetEtt(
      pLayer->GetChildItem()->GetNextSiblingItem()->GetNextSiblingItem()->GetNextSiblingItem()->GetKey()));
  ASSERT_NE(pLine2, nullptr);
  ExpectNear(pLine2->GetPointEnd(), CVector(4, 5, 6));
}

} // namespace

namespace
{
using EditingActions = ViewActions;

// The face pieces under the layer, in order.
std::vector<CSmartEntityPiece*> PiecesUnder(CVxLtEntityItem* pLayer)
{
  // Looks at the direct children only and skips entities of other classes, so an index here is not
  // always the child index on the layer.
  std::vector<CSmartEntityPiece*> pieces;
  for (CVxLtEntityItem* p = pLayer->GetChildItem(); p; p = p->GetNextSiblingItem())
    if (auto* pPiece = dynamic_cast<CSmartEntityPiece*>(p))
      pieces.push_back(pPiece);
  return pieces;
}

// The inputs come in the order path, Return, upper elevation, lower elevation. Three points make
// two segments and therefore two faces, filed as one step.
TEST_F(EditingActions, ExtrudeMakesOneVerticalFacePerSegmentBetweenTheTypedElevations)
{
  CCmdEttPolyline* pPoly = m_orbent.MakePolyLine(Points({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}), nullptr, "P", 0);
  Start(kViewActionExtrude, "Extrude");
  m_router.OnPickEntity(pPoly, 0);
  m_router.OnKey(0x0D);
  ASSERT_NE(Manage().GetCurAction(), nullptr) << "Return ends the picks, not the action";
  // TRUE means that the action consumed the text, not that it accepted the value; the refusal
  // shows only in the log.
  EXPECT_TRUE(m_router.OnCommandText("abc"));
  EXPECT_EQ(m_log.back(), "숫자를 입력하십시오.");
  // 10 is the upper elevation. The 12 that follows is refused because the lower one must lie below
  // it, and 10 is kept, so typing 2 completes the action.
  EXPECT_TRUE(m_router.OnCommandText("10"));
  EXPECT_TRUE(m_router.OnCommandText("12"));
  EXPECT_EQ(m_log.back(), "하단 EL.은 상단 EL.보다 낮아야 합니다.");
  EXPECT_TRUE(m_router.OnCommandText("2"));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  const std::vector<CSmartEntityPiece*> pieces = PiecesUnder(m_orbent.GetLtFaceItem());
  ASSERT_EQ(pieces.size(), 2u);
  CVectorArray b;
  // The second face stands on the segment from (4, 0) to (4, 3). Its boundary runs along the lower
  // edge at z = 2 first and returns along the upper edge at z = 10.
  pieces[1]->GetArrayBoundary(b);
  ASSERT_EQ(b.GetSize(), 4);
  ExpectNear(b[0], CVector(4, 0, 2));
  ExpectNear(b[1], CVector(4, 3, 2));
  ExpectNear(b[2], CVector(4, 3, 10));
  EXPECT_TRUE(pieces[0]->IsFlatPiece(1e-9));
  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(PiecesUnder(m_orbent.GetLtFaceItem()).empty());
}

TEST_F(EditingActions, PieceBoundaryAndEasyFaceGoBetweenFacesAndClosedPolylines)
{
  // EasyFace: the fourth point off the plane of the first three is refused, a planar one is taken.
  Start(kViewActionEasyFace, "EasyFace");
  for (const CVector& p : {CVector(0, 0, 5), CVector(2, 0, 5), CVector(2, 2, 5)})
    Pick(p);
  // 2 mm off the plane z = 5 is refused and 0.5 mm is taken, so the tolerance lies between them.
  // The refused pick leaves the first three points in place.
  Pick(CVector(0, 2, 5.002));
  EXPECT_EQ(m_log.back(), "첫 세 점의 평면 위에 있지 않은 점입니다.");
  Pick(CVector(0, 2, 5.0005));
  m_router.OnKey(0x0D);
  const std::vector<CSmartEntityPiece*> pieces = PiecesUnder(m_orbent.GetLtFaceItem());
  ASSERT_EQ(pieces.size(), 1u);
  CVectorArray b;
  pieces[0]->GetArrayBoundary(b);
  EXPECT_EQ(b.GetSize(), 4);

  // PieceBoundary: the line m_pLine is refused, the face gives its closed outline.
  const INT_PTR nLines = m_orbent.GetLtLineItem()->GetChildCount();
  Start(kViewActionPieceBoundary, "PieceBoundary");
  m_router.OnPickEntity(m_pLine, 0);
  EXPECT_EQ(m_log.back(), "선택할 수 없는 객체입니다.");
  m_router.OnPickEntity(pieces[0], 0);
  m_router.OnKey(0x0D);
  ASSERT_EQ(m_orbent.GetLtLineItem()->GetChildCount(), nLines + 1);
  CVxLtEntityItem* pLast = m_orbent.GetLtLineItem()->GetChildItem();
  // New children are appended, so the last sibling is the outline just made.
  while (pLast->GetNextSiblingItem())
    pLast = pLast->GetNextSiblingItem();
  auto* pOutline = dynamic_cast<CCmdEttPolyline*>(pLast);
  ASSERT_NE(pOutline, nullptr);
  EXPECT_TRUE(pOutline->IsClosed());
  // Four points and not five: the closed flag stands for the last side, and the first point is not
  // repeated.
  ASSERT_EQ(pOutline->GetVectorArray().GetSize(), 4);
  ExpectNear(pOutline->GetVectorArray()[2], b[2]);
  // One step for the face and one for the outline; the refused picks add nothing.
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 2u);
}

TEST_F(EditingActions, AnisotropicScaleStretchesPlainLinesAboutTheBaseAndRefusesMemberEntities)
{
  CSmartEntity* pMember = new CSmartEntity(CVector(0, 5, 0), CVector(5, 5, 0));
  m_orbent.GetLtLineItem()->TakeLtEtt(pMember, "member");
  Start(kViewActionAnisotropicScale, "AnisotropicScale");
  // The refusal keeps the member out of the operands but leaves the action picking, so the line
  // can still be added.
  m_router.OnPickEntity(pMember, 0);
  EXPECT_EQ(m_log.back(), "부재 객체는 변형할 수 없습니다.");
  m_router.OnPickEntity(m_pLine, 0);
  m_router.OnKey(0x0D);
  Pick(CVector(0, 0, 0));
  // A factor of 0 would flatten the line and could not be reversed, so the whole triple is refused
  // and asked for again.
  EXPECT_TRUE(m_router.OnCommandText("2,0,1"));
  EXPECT_EQ(m_log.back(), "0이 아닌 배율을 입력하십시오.");
  EXPECT_TRUE(m_router.OnCommandText("2,1,1"));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  // About the base (0, 0, 0) the factors (2, 1, 1) take (10, 0, 1) to (20, 0, 1).
  ExpectNear(m_pLine->GetVectorArray()[1], CVector(20, 0, 1));
  ExpectNear(pMember->GetPositionEnd(), CVector(5, 5, 0));
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  auto* pLine = dynamic_cast<CCmdEttPolyline*>(Manage().GetEtt(m_pLine->GetKey()));
  ASSERT_NE(pLine, nullptr);
  ExpectNear(pLine->GetVectorArray()[1], CVector(10, 0, 1));
}

TEST_F(EditingActions, StretchMovesThePickedEndAndSpecialStretchMovesItAlongTheAxis)
{
  // The click near the end at x = 10 picks that end; the next pick is where it goes.
  Start(kViewActionStretch, "Stretch");
  // Here the point that comes before the entity matters: it tells which end was clicked. Move, in
  // contrast, ignores it.
  Pick(CVector(9.8, 0, 1));
  m_router.OnPickEntity(m_pLine, 0);
  Pick(CVector(12, 3, 1));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ExpectNear(m_pLine->GetVectorArray()[1], CVector(12, 3, 1));
  ExpectNear(m_pLine->GetVectorArray()[0], CVector(0, 0, 1));

  // SpecialStretch of the start by 0.5 m along the axis away from the other end.
  Start(kViewActionSpecialStretch, "SpecialStretch");
  Pick(CVector(0.1, 0, 1));
  m_router.OnPickEntity(m_pLine, 0);
  // A refused distance keeps the picked end, so the next number applies to the same end.
  EXPECT_TRUE(m_router.OnCommandText("x"));
  EXPECT_EQ(m_log.back(), "숫자를 입력하십시오.");
  EXPECT_TRUE(m_router.OnCommandText("0.5"));
  // The axis points from the other end to the moved one: (-12, -3, 0) / 12.37 is about (-0.970,
  // -0.243, 0). A distance of 0.5 therefore puts the start near (-0.485, -0.121, 1) and lengthens
  // the line.
  const CVector u = (CVector(0, 0, 1) - CVector(12, 3, 1)).Normalized();
  ExpectNear(m_pLine->GetVectorArray()[0], CVector(0, 0, 1) + u * 0.5);

  // A stretch onto the other end is refused.
  Start(kViewActionStretch, "Stretch");
  Pick(CVector(12, 3, 1));
  m_router.OnPickEntity(m_pLine, 0);
  // The target is the line's other end, which would leave no length. The refused pick keeps the
  // action running, hence the cancel below, and the history stays at two steps.
  Pick(m_pLine->GetVectorArray()[0]);
  EXPECT_EQ(m_log.back(), "길이가 0인 부재는 만들 수 없습니다.");
  m_router.OnCancel();

  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 2u);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  auto* pLine = dynamic_cast<CCmdEttPolyline*>(Manage().GetEtt(m_pLine->GetKey()));
  ASSERT_NE(pLine, nullptr);
  ExpectNear(pLine->GetVectorArray()[1], CVector(10, 0, 1));
}

TEST_F(EditingActions, ExtendMeetsFacesAndLinesWithinTheirExtentUnlessEdgeModeIsOn)
{
  auto* pWall = new CSmartEntityPiece;
  // The wall stands at x = 15 over y -2 to 2 and z 0 to 5, so the axis of the line, at y = 0 and z
  // = 1, meets it inside its boundary.
  pWall->SetBoundaryArray(Points({{15, -2, 0}, {15, 2, 0}, {15, 2, 5}, {15, -2, 5}}));
  m_orbent.GetLtFaceItem()->TakeLtEtt(pWall, "wall");
  // At x = 20 but only over y 2 to 5, so the axis at y = 0 passes its end by 2 m.
  CCmdEttPolyline* pShort = m_orbent.MakePolyLine(Points({{20, 5, 0}, {20, 2, 0}}), nullptr, "short", 0);

  // The line's end nearer the face goes out to the face.
  Start(kViewActionExtend, "Extend");
  // Boundaries are picked first and closed with Return, then the targets, again closed with
  // Return.
  m_router.OnPickEntity(pWall, 0);
  m_router.OnKey(0x0D);
  m_router.OnPickEntity(m_pLine, 0);
  m_router.OnKey(0x0D);
  ExpectNear(m_pLine->GetVectorArray()[1], CVector(15, 0, 1));
  ExpectNear(m_pLine->GetVectorArray()[0], CVector(0, 0, 1));

  // A boundary that ends short of the axis counts only with the edge mode on.
  auto extendToShort = [&]
  {
    Start(kViewActionExtend, "Extend");
    m_router.OnPickEntity(pShort, 0);
    m_router.OnKey(0x0D);
    m_router.OnPickEntity(m_pLine, 0);
    m_router.OnKey(0x0D);
  };
  extendToShort();
  EXPECT_EQ(m_log.back(), "경계와 만나지 않습니다.");
  ExpectNear(m_pLine->GetVectorArray()[1], CVector(15, 0, 1));
  const std::size_t nSteps = Manage().GetHistory().GetUndoCount();
  Start(kViewActionEdgeMode, "EdgeMode");
  EXPECT_TRUE(m_router.OnCommandText("2"));
  EXPECT_EQ(m_log.back(), "0 또는 1을 입력하십시오.");
  EXPECT_TRUE(m_router.OnCommandText("1"));
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), nSteps) << "the mode makes no step";
  extendToShort();
  // The boundary lies at z = 0 and the line at z = 1: the meeting point is found in plan and the
  // line keeps its own elevation.
  ExpectNear(m_pLine->GetVectorArray()[1], CVector(20, 0, 1));
  Start(kViewActionEdgeMode, "EdgeMode");
  m_router.OnKey(0x0D);
  // The mode is read through a free function and does not belong to the fixture, so it has to be
  // off again before the test ends or it would carry over into later ones.
  EXPECT_FALSE(GetCmdEdgeMode()) << "Return toggles it off again";

  // Trim at a crossing line removes the part on the picked side.
  CCmdEttPolyline* pCut = m_orbent.MakePolyLine(Points({{5, -3, 0}, {5, 3, 0}}), nullptr, "cut", 0);
  Start(kViewActionTrim, "Trim");
  m_router.OnPickEntity(pCut, 0);
  m_router.OnKey(0x0D);
  // The click at x = 18 lies beyond the cut at x = 5, so the part from 5 to 20 goes and the start
  // stays.
  Pick(CVector(18, 0, 1));
  m_router.OnPickEntity(m_pLine, 0);
  m_router.OnKey(0x0D);
  ExpectNear(m_pLine->GetVectorArray()[1], CVector(5, 0, 1));
  ExpectNear(m_pLine->GetVectorArray()[0], CVector(0, 0, 1));
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  auto* pLine = dynamic_cast<CCmdEttPolyline*>(Manage().GetEtt(m_pLine->GetKey()));
  ASSERT_NE(pLine, nullptr);
  ExpectNear(pLine->GetVectorArray()[1], CVector(20, 0, 1));
}
// The points of a line or polyline.
CVectorArray PathOf(const CVxEntityObj& ett)
{
  // A line gives its two ends and a polyline its vertices. Any other class makes the reference
  // cast throw std::bad_cast, which fails the test.
  if (const auto* pEdge = dynamic_cast<const CVxEttEdge*>(&ett))
    return Points({pEdge->GetPointStt(), pEdge->GetPointEnd()});
  return dynamic_cast<const CVxEttWire&>(ett).GetVectorArray();
}

void ExpectPath(const CVectorArray& got, const std::vector<CVector>& want)
{
  // ASSERT leaves this helper when the sizes differ, so the loop never reads past the end of got;
  // the calling test goes on.
  ASSERT_EQ(got.GetSize(), static_cast<INT_PTR>(want.size()));
  for (std::size_t i = 0; i < want.size(); ++i)
    ExpectNear(got[static_cast<INT_PTR>(i)], want[i]);
}

// Cuts are measured along the target's path and the click chooses the stretch between two
// neighbouring cuts. What remains is one or two pieces: the target itself becomes the first, and a
// new entity of the same class takes the second.
TEST_F(EditingActions, TrimRemovesThePieceBetweenTheCutsAroundTheClickAndSplitsALineCutOnBothSides)
{
  // The cutting square, closed: its sides x = 3 (the closing segment) and x = 7 cross y = 0.
  CCmdEttPolyline* pSquare =
      m_orbent.MakePolyLine(Points({{3, -2, 0}, {7, -2, 0}, {7, 2, 0}, {3, 2, 0}}), nullptr, "square", 0);
  // Without the closed flag the side x = 3 would not exist, and the cases that expect a cut there
  // would fail.
  pSquare->SetClosed(TRUE);
  struct Case
  {
    const char* name;
    std::vector<CVector> target;
    enum
    {
      Line,
      Open,
      Closed
    } shape;
    CVector click;
    std::vector<std::vector<CVector>> pieces; // what stays; none: nothing meets
  };
  // In the corner case the path is cut at (3, 0) and at (5, 2), and the stretch through (5, 0)
  // between them goes. The closed target is cut at (3, -1) and (3, 1); its remainder runs from one
  // cut through the old first point to the other and so forms a single open path. The last target
  // meets the square at one point only, which bounds no piece, so nothing is removed.
  const Case cases[] = {
      {"a line cut on both sides of the click is split in two",
       {{0, 0, 0}, {10, 0, 0}},
       Case::Line,
       {5, 0, 0},
       {{{0, 0, 0}, {3, 0, 0}}, {{7, 0, 0}, {10, 0, 0}}}},
      {"beyond the last cut the end comes back to it",
       {{0, 0, 0}, {10, 0, 0}},
       Case::Line,
       {9, 0, 0},
       {{{0, 0, 0}, {7, 0, 0}}}},
      {"before the first cut the start goes forward to it",
       {{0, 0, 0}, {10, 0, 0}},
       Case::Open,
       {1, 0, 0},
       {{{3, 0, 0}, {10, 0, 0}}}},
      {"a polyline loses the piece round its corner",
       {{0, 0, 0}, {5, 0, 0}, {5, 10, 0}},
       Case::Open,
       {5, 0, 0},
       {{{0, 0, 0}, {3, 0, 0}}, {{5, 2, 0}, {5, 10, 0}}}},
      {"a closed polyline opens where it was cut",
       {{0, -1, 0}, {5, -1, 0}, {5, 1, 0}, {0, 1, 0}},
       Case::Closed,
       {5, 0, 0},
       {{{3, 1, 0}, {0, 1, 0}, {0, -1, 0}, {3, -1, 0}}}},
      {"a line the square misses stays", {{0, 5, 0}, {10, 5, 0}}, Case::Line, {5, 5, 0}, {}},
      {"a closed polyline touching the square at its first corner stays",
       {{3, 0, 0}, {5, -1, 0}, {5, 1, 0}},
       Case::Closed,
       {5, 0, 0},
       {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray pts;
    for (const CVector& p : c.target)
      pts.Add(p);
    CVxEntityObj* pTarget = nullptr;
    // A two-point line and a polyline are different classes, and the split has to work for both.
    if (c.shape == Case::Line)
      pTarget = static_cast<CVxEntityObj*>(
          m_orbent.GetLtLineItem()->TakeLtEtt(new CCmdEttLine(c.target.front(), c.target.back())));
    else
    {
      CCmdEttPolyline* pPoly = m_orbent.MakePolyLine(pts, nullptr, "target", 0);
      pPoly->SetClosed(c.shape == Case::Closed);
      pTarget = pPoly;
    }
    // Counted after the target was added. Targets of earlier cases stay on the layer, so only
    // differences within one case mean anything.
    const INT_PTR nLines = m_orbent.GetLtLineItem()->GetChildCount();
    const std::size_t nSteps = Manage().GetHistory().GetUndoCount();
    Start(kViewActionTrim, "Trim");
    m_router.OnPickEntity(pSquare, 0);
    m_router.OnKey(0x0D);
    // The click point has to come before the entity, as it chooses the piece to remove.
    Pick(c.click);
    m_router.OnPickEntity(pTarget, 0);
    m_router.OnKey(0x0D);
    // With nothing to cut, the trim logs the refusal, files no step and leaves the target as it
    // was.
    if (c.pieces.empty())
    {
      EXPECT_EQ(m_log.back(), "경계와 만나지 않습니다.");
      EXPECT_EQ(Manage().GetHistory().GetUndoCount(), nSteps);
      ExpectPath(PathOf(*pTarget), c.target);
      continue;
    }
    ASSERT_EQ(Manage().GetHistory().GetUndoCount(), nSteps + 1) << "one step";
    // The target object is shortened in place and keeps its key; the undo and redo checks below
    // find it by that key.
    ExpectPath(PathOf(*pTarget), c.pieces[0]);
    // A trimmed polyline must be open even if it was closed before, or its closing side would
    // bridge the gap just cut.
    if (auto* pPoly = dynamic_cast<CCmdEttPolyline*>(pTarget))
    {
      EXPECT_FALSE(pPoly->IsClosed());
    }
    ASSERT_EQ(m_orbent.GetLtLineItem()->GetChildCount(), nLines + (c.pieces.size() > 1 ? 1 : 0));
    CVxLtEntityItem* pLast = m_orbent.GetLtLineItem()->GetChildItem();
    while (pLast->GetNextSiblingItem())
      pLast = pLast->GetNextSiblingItem();
    // Kept so that the redo can be checked to bring the second piece back under the same key. It
    // is read before the undo, which removes that piece.
    const CString strSecond = c.pieces.size() > 1 ? pLast->GetKey() : CString();
    if (c.pieces.size() > 1)
    {
      EXPECT_EQ(pLast->GetEntity()->GetRuntimeClassName(), pTarget->GetRuntimeClassName());
      ExpectPath(PathOf(*pLast->GetEntity()), c.pieces[1]);
    }
    ASSERT_TRUE(Manage().UnDoCmdHsry());
    CVxEntityObj* pBack = Manage().GetEtt(pTarget->GetKey());
    ASSERT_NE(pBack, nullptr);
    ExpectPath(PathOf(*pBack), c.target);
    // The undo must take the second piece away as well as restore the full target, since both
    // belong to the one step.
    EXPECT_EQ(m_orbent.GetLtLineItem()->GetChildCount(), nLines);
    ASSERT_TRUE(Manage().ReDoCmdHsry());
    ExpectPath(PathOf(*Manage().GetEtt(pTarget->GetKey())), c.pieces[0]);
    if (c.pieces.size() > 1)
    {
      ASSERT_NE(Manage().GetEtt(strSecond), nullptr);
      ExpectPath(PathOf(*Manage().GetEtt(strSecond)), c.pieces[1]);
    }
  }
}

// The action changes display offsets only. Stored points and history stay untouched, so ending the
// action has to clear the offsets itself, without an undo.
TEST_F(EditingActions, DistictViewDrawsTheKthGroupShiftedByKDistancesUntilEscOrTheNextStart)
{
  // Group 1: the face layer listed for the action (two faces); group 2: the picked line.
  auto* pFace1 = new CSmartEntityPiece;
  pFace1->SetBoundaryArray(Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  m_orbent.GetLtFaceItem()->TakeLtEtt(pFace1, "f1");
  auto* pFace2 = new CSmartEntityPiece;
  pFace2->SetBoundaryArray(Points({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}}));
  m_orbent.GetLtFaceItem()->TakeLtEtt(pFace2, "f2");
  const std::size_t nSteps = Manage().GetHistory().GetUndoCount();
  // A layer in the list stands for all its entities together, so both faces share the first
  // offset.
  Manage().AddObjForNextAction(m_orbent.GetLtFaceItem());
  Start(kViewActionDistictView, "DistictView");
  m_router.OnPickEntity(m_pLine, 0);
  m_router.OnPickEntity(pFace1, 0); // already in the first group: it stays there
  m_router.OnKey(0x0D);
  Pick(CVector(0, 0, 0));
  // The second point equals the first and gives no direction; it is refused while the first point
  // is kept.
  Pick(CVector(0, 0, 0));
  EXPECT_EQ(m_log.back(), "방향의 끝점은 시작점과 달라야 합니다.");
  Pick(CVector(2, 0, 0));
  EXPECT_TRUE(m_router.OnCommandText("abc"));
  EXPECT_EQ(m_log.back(), "숫자를 입력하십시오.");
  EXPECT_TRUE(m_router.OnCommandText("0"));
  EXPECT_EQ(m_log.back(), "0이 아닌 간격을 입력하십시오.");
  // The direction is reduced to its unit vector (1, 0, 0), so its length of 2 does not count once
  // a distance is typed. Group 1 moves by 1 × 1.5 and group 2 by 2 × 1.5 = 3.
  EXPECT_TRUE(m_router.OnCommandText("1.5"));
  ExpectNear(pFace1->GetDisplayOffset(), CVector(1.5, 0, 0));
  ExpectNear(pFace2->GetDisplayOffset(), CVector(1.5, 0, 0));
  ExpectNear(m_pLine->GetDisplayOffset(), CVector(3, 0, 0));
  ExpectNear(m_pLine->GetVectorArray()[0], CVector(0, 0, 1)); // the geometry stays
  ASSERT_NE(Manage().GetCurAction(), nullptr) << "shown while the action runs";
  m_router.OnCancel();
  for (const CVxEntityObj* pEtt : {static_cast<CVxEntityObj*>(pFace1), static_cast<CVxEntityObj*>(pFace2),
                                   static_cast<CVxEntityObj*>(m_pLine)})
    ExpectNear(pEtt->GetDisplayOffset(), CVector());

  // The selection makes a group per layer item; Return at the distance takes the two points'
  // distance; the next start restores the view.
  m_pLine->SetSelection(TRUE);
  Start(kViewActionDistictView, "DistictView");
  // The selected line is already a group, so Return can end the picking without a single pick.
  m_router.OnKey(0x0D);
  Pick(CVector(0, 0, 0));
  Pick(CVector(0, 2, 0));
  // Without a typed number the distance between (0, 0, 0) and (0, 2, 0) is used, so the first
  // group moves by 1 × 2 along y.
  m_router.OnKey(0x0D);
  ExpectNear(m_pLine->GetDisplayOffset(), CVector(0, 2, 0));
  Start(kViewActionDistictView, "DistictView");
  // The offset is gone as soon as the new start returns, before any input, so offsets of two runs
  // cannot add up.
  ExpectNear(m_pLine->GetDisplayOffset(), CVector());
  m_router.OnCancel();
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), nSteps) << "no step";
}
} // namespace
