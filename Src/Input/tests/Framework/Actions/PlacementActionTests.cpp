// The support-placing actions started as the support page starts them and driven through the
// picking path of the 3-D view (typed points, clicks that give a point and then the entity): the
// members and entities they make, their one history step with its undo and redo, and what they
// refuse (no site, a pick of the wrong kind, two picks on one point, a text that is no number, Esc).
#include "PlacementActionFixture.h"

#include "ArchiveBytes.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/Actions/ViewActions.h"
#include "Command/CmdInputRouter.h"
#include "Command/MemberEttKinds.h"
#include "Commands/RakerBaseEntity.h"
#include "Commands/Actions/WaleActions.h"
#include "Commands/InputCommands.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportingActions.h"
#include "KsarMessages.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Support/KsarRaker.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Space/LinesAndSegments.h"
#include "Support/MemberCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace ksar::test;

namespace
{
// The cases run on one project and are not reset between them: a case ends with its redo, so its
// members stay in place while the next case runs. That is why the state, the step count and the
// entities of the kind are taken again at the top of the loop and compared as differences.
TEST_F(PlacementActions, EachActionMakesItsMembersAsOneStepThatUndoAndRedoExactly)
{
  struct Case
  {
    const char* name;
    LONG nId;
    std::function<void()> drive;
    VxEttKind kind;
    LONG nMembers;
  };
  const Case cases[] = {
      {"strut", kCmdActionStrut,
       [this]
       {
         // A typed point alone is enough to name the first wale; no entity click follows it.
         Type(OnWale(*m_pWaleA, 0.25));
         // The clicked point lies 0.15 above the wale's axis, as a pointer on the profile would
         // give it, and the entity click then names the wale. No Return is sent, so the strut has
         // to finish by itself at the second wale.
         Click(WaleEtt(*m_pWaleB), OnWale(*m_pWaleB, 0.5) + CVector(0, 0, 0.15));
       },
       kEttKindStrut, 1},
      {"tie cable", kCmdActionTieCable,
       [this]
       {
         Type(OnWale(*m_pWaleA, 0.5));
         Type(OnWale(*m_pWaleB, 0.5));
       },
       kEttKindTieCable, 1},
      {"earth anchors", kCmdActionEarthAnchor,
       [this]
       {
         // Anchors are placed one a point, at 0.25 and 0.75 of the wale, until Return closes the
         // action. The second point comes as a click, and its point and entity together must count
         // as one anchor: 2 in all, not 3.
         Type(OnWale(*m_pWaleA, 0.25));
         Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.75));
         Return();
       },
       kEttKindEarthAnchor, 2},
      {"raker", kCmdActionRaker, [this] { Type(OnWale(*m_pWaleA, 0.5)); }, kEttKindRaker, 1},
      {"rock bolts", kCmdActionRockBolt,
       [this]
       {
         // Three points and then Return: three bolts, but still one history step.
         Type(OnWale(*m_pWaleA, 0.2));
         Type(OnWale(*m_pWaleA, 0.4));
         Type(OnWale(*m_pWaleA, 0.6));
         Return();
       },
       kEttKindRockBolt, 3},
      {"soil nail", kCmdActionSoilNail,
       [this]
       {
         Type(OnWale(*m_pWaleB, 0.5));
         Return();
       },
       kEttKindSoilNail, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CState before = State();
    const std::size_t nSteps = Steps();
    CPtrArray had;
    // Entities of this kind that are there before the action are subtracted below, so the case
    // needs no empty site.
    Manage().GetEttsOfKind(c.kind, had);
    Start(c.nId, c.name);
    c.drive();
    EXPECT_EQ(Manage().GetCurAction(), nullptr);
    // A hard stop, because the undo below would otherwise take back a step that is not this
    // action's.
    ASSERT_EQ(Steps(), nSteps + 1);
    CPtrArray made;
    Manage().GetEttsOfKind(c.kind, made);
    EXPECT_EQ(made.GetSize() - had.GetSize(), c.nMembers);
    for (INT_PTR i = 0; i < made.GetSize(); ++i)
      EXPECT_NE(static_cast<CVxEntityObj*>(made[i])->GetSyncData(), nullptr) << "every entity has its member";
    // The state holds the root's stored bytes and the entity keys in item order, so a redo that
    // made equal members under new keys, or put them in another order, would fail the comparison.
    const CState after = State();
    ASSERT_TRUE(Manage().UnDoCmdHsry());
    EXPECT_TRUE(State() == before) << "undo returns the project as it was";
    ASSERT_TRUE(Manage().ReDoCmdHsry());
    EXPECT_TRUE(State() == after) << "redo makes the same members again";
  }
}

TEST_F(PlacementActions, AStrutRunsSquarelyAcrossFromThePointOnTheFirstWaleAndIsCutBackToTheWaleFaces)
{
  Start(kCmdActionStrut, "Strut");
  const CVector a = OnWale(*m_pWaleA, 0.25);
  Type(a);
  // The second pick is at 0.9 of wale B although the strut starts at 0.25 of wale A. The pick
  // chooses the wale and not the end point: the end has to come out at the foot of the
  // perpendicular from the first point.
  Click(WaleEtt(*m_pWaleB), OnWale(*m_pWaleB, 0.9));
  const std::vector<CKsarStrut*> struts = MembersOf<CKsarStrut>(Level(m_level1).m_mapStrut);
  ASSERT_EQ(struts.size(), 1u);
  const CKsarStrut& strut = *struts[0];
  const CVxEntityObj& b = WaleEtt(*m_pWaleB);
  // The expected end is the point of wale B's axis nearest to the start. It is clamped to the
  // segment, so it would be an end of the wale if the foot lay beyond it.
  const CVector bFoot = CCmdActPlacement::NearestOnSegment(a, b.GetPositionStt(), b.GetPositionEnd());
  EXPECT_NEAR((strut.GetPositionStt() - a).GetLength(), 0.0, 1e-9);
  EXPECT_NEAR((strut.GetPositionEnd() - bFoot).GetLength(), 0.0, 1e-9);
  EXPECT_EQ(strut.GetPosJack(), 0) << "the jack is at the start";
  // Coordinates are in metres and the station in millimetres: a start 5 m along the wale has
  // station 5000. The tolerance of 1e-6 mm is thus the same 1e-9 m as for the points above.
  EXPECT_NEAR(strut.GetStation(), (a - WaleEtt(*m_pWaleA).GetPositionStt()).GetLength() * 1000.0, 1e-6);
  auto* pEtt = dynamic_cast<CSmartBeamStrut*>(Manage().GetEtt(strut.GetKeyEtt()));
  ASSERT_NE(pEtt, nullptr);
  // The strut's entity refers to its wales by their entity keys, in the order they were picked.
  EXPECT_EQ(pEtt->GetEttKeyRefFirst(), m_pWaleA->GetKeyEtt());
  EXPECT_EQ(pEtt->GetEttKeyRefSecond(), m_pWaleB->GetKeyEtt());
  // Both ends are cut back to the faces of the wales, half a wale width each.
  const auto& waleA = static_cast<const CSmartBeamWale&>(WaleEtt(*m_pWaleA));
  const auto& waleB = static_cast<const CSmartBeamWale&>(WaleEtt(*m_pWaleB));
  // Without this check two wales of zero width would let a strut with no cutback pass the
  // comparisons below.
  EXPECT_GT(waleA.GetHalfWidth(), 0.0);
  EXPECT_NEAR(pEtt->GetCutbackLengthStt(), waleA.GetHalfWidth(), 1e-9);
  EXPECT_NEAR(pEtt->GetCutbackLengthEnd(), waleB.GetHalfWidth(), 1e-9);
  // One grid message for the whole action, not one for each pick.
  EXPECT_EQ(m_project.MainWindow().MessagesOf(WM_KSAR_UPDATE_PAGE_GRID).size(), 1u) << "the page shows it";
}

TEST_F(PlacementActions, AnAnchorTakesTheFreeLengthOfTheAlignmentPlacementAndRockBoltsHideTheirWale)
{
  Start(kCmdActionEarthAnchor, "Earth Anghor");
  Type(OnWale(*m_pWaleA, 0.5));
  Return();
  const std::vector<CKsarEarthAnchor*> anchors =
      MembersOf<CKsarEarthAnchor>(Level(m_level1).m_mapEarthAnchor);
  ASSERT_EQ(anchors.size(), 1u);
  const CKsarEarthAnchor& anchor = *anchors[0];
  EXPECT_GE(anchor.GetLenFree(), 4500.0);
  // The free length is a whole multiple of 10 mm: 5120 leaves 0 and passes, 5124 leaves 4 and
  // fails.
  EXPECT_NEAR(std::fmod(anchor.GetLenFree(), 10.0), 0.0, 1e-9) << "whole 10 mm";
  // The length has to reach past the failure distance and the safety distance together, so the
  // rounding may not go down: for a sum of 5123, 5120 is too short and 5130 passes. The 1e-9
  // allows for floating-point error when the sum is itself a whole 10.
  EXPECT_GE(anchor.GetLenFree(), anchor.GetDistFailure() + anchor.GetDistSafe() - 1e-9);
  EXPECT_EQ(anchor.GetLenBond(), 4500.0);

  // The bolts go on wale B, so the anchor's wale A plays no part in the visibility checked below.
  Start(kCmdActionRockBolt, "RockBolt");
  Type(OnWale(*m_pWaleB, 0.5));
  Return();
  EXPECT_FALSE(WaleEtt(*m_pWaleB).IsVisible());
  const std::vector<CKsarRockBolt*> bolts = MembersOf<CKsarRockBolt>(Level(m_level1).m_mapRockBolt);
  ASSERT_EQ(bolts.size(), 1u);
  // The type's length is compared directly with a distance between coordinates, without the factor
  // 1000 that a strut's station needs.
  EXPECT_NEAR((bolts[0]->GetPositionEnd() - bolts[0]->GetPositionStt()).GetLength(),
              GetDBDefaultOfTemp(&Site())->GetRockBolt(0)->m_dLength, 1e-9);
  // One undo takes back the bolt's step alone, and the wale's visibility has to be part of that
  // step.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(WaleEtt(*m_pWaleB).IsVisible()) << "the undo shows the wale again";
}

TEST_F(PlacementActions, StrutsBesideAPlacedOneFollowItsWalesAndPlacesBeyondTheEndsAreCounted)
{
  Start(kCmdActionStrut, "Strut");
  Type(OnWale(*m_pWaleA, 0.25));
  Type(OnWale(*m_pWaleB, 0.5));
  const CKsarStrut* pFirst = MembersOf<CKsarStrut>(Level(m_level1).m_mapStrut).at(0);
  // Counted after the first strut, so that the whole row has to add exactly one step.
  const std::size_t nSteps = Steps();

  Start(kCmdActionStrutRow, "Strut");
  // The strut to copy is picked at its middle; the number and then the spacing are asked on the
  // command line.
  Click(*Manage().GetEtt(pFirst->GetKeyEtt()),
        pFirst->GetPositionStt() * 0.5 + pFirst->GetPositionEnd() * 0.5);
  EXPECT_TRUE(Router().OnCommandText("2"));
  const CVxEntityObj& a = WaleEtt(*m_pWaleA);
  const double dLenA = (a.GetPositionEnd() - a.GetPositionStt()).GetLength();
  // From a quarter of the wale, 2 on each side a fifth of the wale length apart: one beyond the start.
  CString strSpacing;
  // With L for the wale's length, the places are 0.25L - 0.2L = 0.05L, 0.25L - 0.4L = -0.15L,
  // 0.45L and 0.65L. The one at -0.15L lies before the start and is skipped, so three new struts
  // join the first and make 4.
  strSpacing.Format("%.9f", dLenA / 5.0);
  EXPECT_TRUE(Router().OnCommandText(strSpacing));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_EQ(Steps(), nSteps + 1);
  const std::vector<CKsarStrut*> struts = MembersOf<CKsarStrut>(Level(m_level1).m_mapStrut);
  EXPECT_EQ(struts.size(), 4u);
  EXPECT_TRUE(Logged("띠장 밖의 위치 1곳은 건너뛰었습니다."));
  // The new struts run between the same two parallel wales, so they have the first one's length; a
  // strut tied to another wale or set askew would differ.
  for (const CKsarStrut* pStrut : struts)
    EXPECT_NEAR((pStrut->GetPositionEnd() - pStrut->GetPositionStt()).GetLength(),
                (pFirst->GetPositionEnd() - pFirst->GetPositionStt()).GetLength(), 1e-9);
}

using MemberEditing = PlacementActions;

TEST_F(MemberEditing, StretchingAStrutEndMovesItsMemberAndUndoReturnsBoth)
{
  Start(kCmdActionStrut, "Strut");
  Type(OnWale(*m_pWaleA, 0.5));
  Type(OnWale(*m_pWaleB, 0.5));
  CKsarStrut& strut = *MembersOf<CKsarStrut>(Level(m_level1).m_mapStrut).at(0);
  CVxEntityObj& ett = *Manage().GetEtt(strut.GetKeyEtt());
  // Taken after the strut is placed: the three undos at the end lead back to the placed strut, not
  // to the empty level.
  const CState before = State();
  // Copies of the ends, because strut is a live reference whose positions change with the edits
  // below.
  const CVector vStt = strut.GetPositionStt(), vEnd = strut.GetPositionEnd();
  RegisterView3DActions();
  // The unit vector points from start to end, so adding it moves the end outwards but the start
  // inwards.
  const CVector u = (vEnd - vStt).Normalized();

  // SpecialStretch of the end by +0.5 m: the member's end follows.
  Manage().StartAction(kViewActionSpecialStretch, "SpecialStretch", 0);
  // The click is 0.1 m inside the end, which tells the action which of the two ends to move.
  Click(ett, vEnd - u * 0.1);
  // The typed number is a change of length and not a new length: 0.5 moves the end 0.5 m further
  // along the axis.
  EXPECT_TRUE(Router().OnCommandText("0.5"));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_NEAR((strut.GetPositionEnd() - (vEnd + u * 0.5)).GetLength(), 0.0, 1e-9);
  // Tighter than the 1e-9 above, since the entity and the member should hold the same point rather
  // than two separately calculated ones.
  EXPECT_NEAR((ett.GetPositionEnd() - strut.GetPositionEnd()).GetLength(), 0.0, 1e-12)
      << "entity and member agree";

  // Stretch of the start to a new point off wale A.
  const CVector vNew = vStt + u * 1.0 + CVector(0.0, 0.0, 0.0);
  Manage().StartAction(kViewActionStretch, "Stretch", 0);
  // The click takes hold of the start, and the next point is where it goes: 1 m in from wale A,
  // which shortens the strut.
  Click(ett, vStt + u * 0.1);
  Router().OnPickPoint(vNew, 0);
  EXPECT_NEAR((strut.GetPositionStt() - vNew).GetLength(), 0.0, 1e-9);
  EXPECT_NEAR((ett.GetPositionStt() - vNew).GetLength(), 0.0, 1e-12);

  // SmartExtend brings the start back onto wale A's axis, where the end moved away from nothing.
  Manage().StartAction(kViewActionSmartExtend, "SmartExtend", 0);
  // The strut is picked as an entity without a point, so no end is singled out, and Return closes
  // the selection.
  Router().OnPickEntity(&ett, 0);
  Return();
  const CVxEntityObj& waleA = WaleEtt(*m_pWaleA);
  // The start only has to lie on wale A's axis to within 1 mm, measured to the segment and not to
  // the endless line.
  EXPECT_NEAR(GetXyzDistPointToSeg(strut.GetPositionStt(), waleA.GetPositionStt(), waleA.GetPositionEnd()),
              0.0, 1e-3);
  // The end already stands 0.5 m past wale B, so extending it outwards meets nothing and it has to
  // stay where it is.
  EXPECT_NEAR((strut.GetPositionEnd() - (vEnd + u * 0.5)).GetLength(), 0.0, 1e-9) << "no wale beyond the end";

  // Three edits, three steps: SmartExtend, Stretch and SpecialStretch are undone in that order.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(State() == before) << "undo returns the member";
  // The state compares the root's bytes and the entity keys, so the entity's own position is
  // checked separately.
  EXPECT_NEAR((ett.GetPositionEnd() - vEnd).GetLength(), 0.0, 1e-12) << "and the entity with it";
}

TEST_F(MemberEditing, OptimizeCutbackFitsTheSelectedStrutsAsOneUndoableStep)
{
  Start(kCmdActionStrut, "Strut");
  Type(OnWale(*m_pWaleA, 0.5));
  Type(OnWale(*m_pWaleB, 0.5));
  CKsarStrut& strut = *MembersOf<CKsarStrut>(Level(m_level1).m_mapStrut).at(0);
  auto& ett = static_cast<CSmartBeamStrut&>(*Manage().GetEtt(strut.GetKeyEtt()));
  // Placing the strut has already fitted its cutbacks; this value is what the action must find
  // again.
  const double dFit = ett.GetCutbackLengthStt();
  ASSERT_GT(dFit, 0.0);
  // Set directly on the entity and not through an action, so it adds no history step, and the undo
  // below has to return to these zeros and not to the fitted value.
  ett.SetCutbackLength(0.0, 0.0);
  const std::size_t nSteps = Steps();
  Pick(strut);
  Manage().StartAction(kCmdActionOptimizeCutback, "Optimize Cutback", 0);
  EXPECT_EQ(Manage().GetCurAction(), nullptr) << "the selection needs no picks";
  EXPECT_NEAR(ett.GetCutbackLengthStt(), dFit, 1e-12);
  EXPECT_GT(ett.GetCutbackLengthEnd(), 0.0);
  ASSERT_EQ(Steps(), nSteps + 1);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  // The entity is looked up again by its key after the undo, so that the test does not rely on the
  // undo keeping the same object.
  auto& back = static_cast<CSmartBeamStrut&>(*Manage().GetEtt(strut.GetKeyEtt()));
  EXPECT_EQ(back.GetCutbackLengthStt(), 0.0);

  // Without a selection it takes picks of struts and refuses a wale.
  Manage().m_mapSelected.RemoveAll();
  Manage().StartAction(kCmdActionOptimizeCutback, "Optimize Cutback", 0);
  // The point is 3 m above the wale and so away from the strut; the refusal is for the wale that
  // the entity click names.
  Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.9) + CVector(0, 0, 3.0));
  EXPECT_TRUE(Logged("선택할 수 없는 객체입니다."));
  Router().OnPickEntity(&back, 0);
  Return();
  // The undo had left the cutback at zero, so the fitted value can only come from this second run.
  EXPECT_NEAR(back.GetCutbackLengthStt(), dFit, 1e-12);
}

TEST_F(MemberEditing, JointBeamConnectsTwoWalesAtACornerAndFitsTheirCutbacks)
{
  const CString wallC = AddWall("W 3", CVector(20, 0, 10), CVector(20, 8, 10));
  CKsarWale* pWaleC = AddWale(m_level1, wallC);
  auto& a = static_cast<CSmartBeamWale&>(WaleEtt(*m_pWaleA));
  auto& b = static_cast<CSmartBeamWale&>(WaleEtt(*m_pWaleB));
  auto& c = static_cast<CSmartBeamWale&>(WaleEtt(*pWaleC));
  // A negative value means that the two wales share no corner; the rest of the test would then say
  // nothing about the action.
  ASSERT_GE(a.GetCornerEnd(c), 0) << "the fixture's wales A and C meet at a corner";
  const std::size_t nSteps = Steps();
  Manage().StartAction(kCmdActionJointBeam, "JointBeam", 0);
  Router().OnPickEntity(&a, 0);
  // The refused wale B must not end the action or replace the first pick: wale C, picked next, is
  // still joined to A.
  Router().OnPickEntity(&b, 0);
  EXPECT_TRUE(Logged(kJointNotCorner)) << "parallel wales do not meet";
  Router().OnPickEntity(&c, 0);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), nSteps + 1);
  CPtrList connected;
  a.GetListConnectedObj(connected);
  // Find gives the position in the list, which is null when the wale is not there.
  EXPECT_TRUE(connected.Find(&c));
  // The sum is tested because the joint fits the end at the corner, whichever end of wale A that
  // is.
  EXPECT_GT(a.GetCutbackLengthStt() + a.GetCutbackLengthEnd(), 0.0);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  // The list is emptied before it is used again, so that the result of the first call cannot be
  // mistaken for a connection that is left.
  connected.RemoveAll();
  a.GetListConnectedObj(connected);
  EXPECT_TRUE(connected.IsEmpty());
  // Wales A, B and C: undoing the joint takes away the connection and leaves the members.
  EXPECT_EQ(Level(m_level1).GetWaleSize(), 3) << "no member is removed";
}

TEST_F(MemberEditing, JoinedWalesStayConnectedThroughTheProjectFileAndAnErasedOneDropsOut)
{
  CKsarWale* pWaleC = AddWale(m_level1, AddWall("W 3", CVector(20, 0, 10), CVector(20, 8, 10)));
  // The keys are kept as text because the loading below replaces the entities; from there on they
  // are found by key and not through old pointers.
  const CString strA = m_pWaleA->GetKeyEtt(), strB = m_pWaleB->GetKeyEtt(), strC = pWaleC->GetKeyEtt();
  Manage().StartAction(kCmdActionJointBeam, "JointBeam", 0);
  Router().OnPickEntity(Manage().GetEtt(strA), 0);
  Router().OnPickEntity(Manage().GetEtt(strC), 0);
  ASSERT_EQ(Steps(), 1u);
  const Bytes stored = StoreBytes([&](CArchive& ar) { m_project.Orbent().Serialize(ar); });
  // The joined wale's own bytes, taken before loading, to compare with what the read wale stores.
  const Bytes wale = StoreBytes([&](CArchive& ar) { Manage().GetEtt(strA)->Serialize(ar); });

  LoadBytes(stored, [&](CArchive& ar) { m_project.Orbent().Serialize(ar); });
  // Connections are between entity objects, so they can be set up only when all the entities have
  // been read; this has to come before they are asked for.
  LinkLoadedEntities(Manage());
  CVxEntityObj* pA = Manage().GetEtt(strA);
  CVxEntityObj* pC = Manage().GetEtt(strC);
  ASSERT_NE(pA, nullptr);
  ASSERT_NE(pC, nullptr);
  // The read entities, connected to each other and to nothing else.
  const auto connectedTo = [](const CVxEntityObj& ett)
  {
    CPtrList list;
    ett.GetListConnectedObj(list);
    std::vector<const void*> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
      out.push_back(list.GetNext(pos));
    return out;
  };
  // Comparing whole lists also catches a connection that was read twice, which a mere search for C
  // would miss.
  EXPECT_EQ(connectedTo(*pA), std::vector<const void*>{pC});
  EXPECT_EQ(connectedTo(*pC), std::vector<const void*>{pA});
  EXPECT_TRUE(connectedTo(*Manage().GetEtt(strB)).empty());
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { pA->Serialize(ar); }), wale)
      << "the read wale stores the same bytes again";

  // An erased wale is no connection while it is out, again one after the undo, and nothing the
  // other wale could reach once the history lets it go.
  Manage().m_mapSelected.RemoveAll();
  // Only wale C is selected, so Erase takes it and leaves A.
  Manage().m_mapSelected.SetAt(strC, pC);
  Manage().StartAction(kCmdActionErase, "Erase", 0);
  EXPECT_TRUE(connectedTo(*pA).empty());
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  // The same pointer as before the erase: the history keeps the erased entity and the undo puts
  // that object back.
  EXPECT_EQ(connectedTo(*pA), std::vector<const void*>{pC});
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  // After the redo wale C is held by the history alone, and clearing the history lets it go.
  // Asking A for its connections and storing the project must then not reach C any more.
  Manage().GetHistory().Clear();
  EXPECT_TRUE(connectedTo(*pA).empty());
  EXPECT_NO_THROW(StoreBytes([&](CArchive& ar) { m_project.Orbent().Serialize(ar); }));
}

using ActionRefusals = PlacementActions;

TEST_F(ActionRefusals, EscAfterSomePicksRollsEverythingBackWithoutAStep)
{
  const CState before = State();
  Start(kCmdActionEarthAnchor, "Earth Anghor");
  Type(OnWale(*m_pWaleA, 0.25));
  Type(OnWale(*m_pWaleA, 0.5));
  // The anchors are already in the level while the action still runs, so Esc has real members to
  // take out and not just a preview.
  EXPECT_EQ(Level(m_level1).GetSizeDataEarthAnchor(), 2);
  Router().OnCancel();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_EQ(Steps(), 0u);
  EXPECT_TRUE(State() == before);

  Start(kCmdActionStrut, "Strut");
  Type(OnWale(*m_pWaleA, 0.25));
  // One wale is picked and the second is still open; Return here has to act like a cancel.
  Return();
  EXPECT_EQ(Steps(), 0u) << "Return before the second wale makes nothing";
  EXPECT_TRUE(State() == before);
}

TEST_F(ActionRefusals, WrongPicksAndTextsAreRefusedAndTheStepWaitsAgain)
{
  const CState before = State();
  // A wall picked away from its wales where a wale is asked.
  Start(kCmdActionStrut, "Strut");
  CVxEntityObj& wall = *Manage().GetEtt(Site().GetRetainingWall(m_wallA)->GetKeyEtt());
  // The point is 3 m below the wale's axis, so that it finds no wale by itself and the wall is
  // what gets refused.
  Click(wall, OnWale(*m_pWaleA, 0.5) + CVector(0, 0, -3.0));
  EXPECT_TRUE(Logged("선택할 수 없는 객체입니다."));
  // Two picks on one wale and point.
  Type(OnWale(*m_pWaleA, 0.5));
  // The first of the two points is accepted and the second refused for zero length. The action
  // keeps the first wale and goes on asking for the second.
  Type(OnWale(*m_pWaleA, 0.5));
  EXPECT_TRUE(Logged("길이가 0인 부재는 만들 수 없습니다."));
  // A text that is no coordinate.
  m_project.MainWindow().Clear();
  // TRUE means that the running action took the text, not that the text was valid; the refusal
  // shows in the log.
  EXPECT_TRUE(Router().OnCommandText("abc"));
  EXPECT_TRUE(Logged("숫자를 입력하십시오."));
  ASSERT_NE(Manage().GetCurAction(), nullptr) << "still waiting for the second wale";
  Router().OnCancel();

  // "abc" for a count.
  Start(kCmdActionStrut, "Strut");
  Type(OnWale(*m_pWaleA, 0.25));
  Type(OnWale(*m_pWaleB, 0.25));
  const std::size_t nSteps = Steps();
  const CKsarStrut* pFirst = MembersOf<CKsarStrut>(Level(m_level1).m_mapStrut).at(0);
  Start(kCmdActionStrutRow, "Strut");
  // A typed point on the strut's axis picks it, as a click on the entity would.
  Type(pFirst->GetPositionStt() * 0.5 + pFirst->GetPositionEnd() * 0.5);
  m_project.MainWindow().Clear();
  EXPECT_TRUE(Router().OnCommandText("abc"));
  EXPECT_TRUE(Logged("숫자를 입력하십시오."));
  // "nan" reads as a number in the C library's conversion, so a check for digits or a failed parse
  // is not enough; as a count it must leave the action waiting.
  EXPECT_TRUE(Router().OnCommandText("nan"));
  EXPECT_NE(Manage().GetCurAction(), nullptr);
  Router().OnCancel();
  EXPECT_EQ(Steps(), nSteps);
  // The single step is the placed strut. With it undone the project equals the state at the start,
  // so none of the refused picks left a trace.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(State() == before);
}

TEST_F(ActionRefusals, WithoutASiteOrARockBoltTypeNothingStarts)
{
  // StartAction is called directly because the fixture's Start would set the site again.
  Manage().SetTemp(nullptr);
  Manage().StartAction(kCmdActionStrut, "Strut", 0);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_TRUE(Logged("가시설을 먼저 선택하십시오."));

  // Leaves the site's defaults without a rock bolt type, so the action has nothing to take a
  // length from and must end before the first pick.
  GetDBDefaultOfTemp(&Site())->MakeTempRockBolt(0);
  Start(kCmdActionRockBolt, "RockBolt");
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_TRUE(Logged("록볼트 형식이 없습니다."));
  EXPECT_EQ(Steps(), 0u);
}
} // namespace
