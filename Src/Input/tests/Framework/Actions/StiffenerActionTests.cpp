// The stiffener page's actions: on two picked struts of one level the horizontal stiffeners of the
// recommendation between them and a strut bracing through the two picked points, on one strut the
// vertical stiffeners at its crossings with the horizontal ones; each one step whose undo returns
// the project, and the picks they refuse.
#include "PlacementActionFixture.h"

#include "Commands/Actions/StiffenerActions.h"
#include "Commands/StiffenerEntities.h"
#include "Support/KsarStiffner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace ksar::test;

namespace
{
using StiffenerActions = StrutGridActions;

TEST_F(StiffenerActions, EachActionMakesItsMembersBetweenTwoStrutsAsOneStep)
{
  // The members are counted through a function because the number is read again after the undo.
  struct Case
  {
    const char* name;
    LONG nId;
    VxEttKind kind;
    std::function<std::size_t()> count;
  };
  const Case cases[] = {
      {"horizontal stiffeners", kCmdActionStiffHorz, kEttKindStrutStiffHor,
       [this] { return static_cast<std::size_t>(Level(m_level1).GetSizeDataHStiffner()); }},
      {"strut bracing", kCmdActionStrutBracing, kEttKindStrutBracing,
       [this] { return static_cast<std::size_t>(Level(m_level1).GetSizeDataHBracing()); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CState before = State();
    const std::size_t nSteps = Steps();
    // Both cases expect the same refusals, so the texts of the case before must be gone or they
    // would satisfy this one.
    m_project.MainWindow().Clear();
    Start(c.nId, c.name);
    Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.5));
    EXPECT_TRUE(Logged("선택할 수 없는 객체입니다."));
    Click(*m_pAcross1, At(*m_pAcross1, 0.2));
    // The same strut again at another point is refused as a pair, but the first pick stays valid:
    // the click on the other strut then completes the action without starting over.
    Click(*m_pAcross1, At(*m_pAcross1, 0.6));
    EXPECT_TRUE(Logged(kStrutsNotOneLevel)) << "one strut twice";
    Click(*m_pAcross2, At(*m_pAcross2, 0.8));
    EXPECT_EQ(Manage().GetCurAction(), nullptr);
    ASSERT_EQ(Steps(), nSteps + 1);
    // How many members there are follows from the recommendation, so the test asks for at least
    // one and below for as many entities as members.
    ASSERT_GT(c.count(), 0u);
    CPtrArray etts;
    Manage().GetEttsOfKind(c.kind, etts);
    EXPECT_EQ(static_cast<std::size_t>(etts.GetSize()), c.count()) << "one entity a member";
    const CState after = State();
    ASSERT_TRUE(Manage().UnDoCmdHsry());
    EXPECT_TRUE(State() == before);
    // The struts start without such members, so a full undo leaves none.
    EXPECT_EQ(c.count(), 0u);
    ASSERT_TRUE(Manage().ReDoCmdHsry());
    EXPECT_TRUE(State() == after);
  }
}

TEST_F(StiffenerActions, StiffenersRunSquarelyAcrossTheStrutsAndTheBracingThroughThePicks)
{
  Start(kCmdActionStiffHorz, "Stiff Horz");
  Click(*m_pAcross1, At(*m_pAcross1, 0.4));
  Click(*m_pAcross2, At(*m_pAcross2, 0.4));
  // The two struts run along y, so the distance between them is the difference in x.
  const double dGap = std::fabs(m_pAcross2->GetPositionStt().x - m_pAcross1->GetPositionStt().x);
  // The lengths added beyond the struts are stored in millimetres: a gap of 10 m with 300 at both
  // ends gives 10 + 600 / 1000 = 10.6 m.
  const double dExtra = (Site().GetHStiffnerAddLenStt() + Site().GetHStiffnerAddLenEnd()) / 1000.0;
  for (const CKsarHStiffner* p : MembersOf<CKsarHStiffner>(Level(m_level1).m_mapHStiffner))
  {
    const CVector d = p->GetPositionEnd() - p->GetPositionStt();
    EXPECT_NEAR(d.y, 0.0, 1e-9) << "across the struts";
    EXPECT_NEAR(std::fabs(d.x), dGap + dExtra, 1e-9);
    const CVxEntityObj* pEtt = Manage().GetEtt(p->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_NEAR((pEtt->GetPositionStt() - p->GetPositionStt()).GetLength(), 0.0, 1e-12)
        << "drawn where it is";
  }

  Start(kCmdActionStrutBracing, "Strut Bracing");
  const CVector a = At(*m_pAcross1, 0.2), b = At(*m_pAcross2, 0.8);
  // Here the typed points do two things: they choose the struts and, unlike a strut's second pick
  // on a wale, they are kept as the exact ends of the bracing.
  Type(a);
  Type(b);
  const std::vector<CKsarStrutBracing*> bracings =
      MembersOf<CKsarStrutBracing>(Level(m_level1).m_mapHBracing);
  ASSERT_EQ(bracings.size(), 1u);
  EXPECT_NEAR((bracings[0]->GetPositionStt() - a).GetLength(), 0.0, 1e-9);
  EXPECT_NEAR((bracings[0]->GetPositionEnd() - b).GetLength(), 0.0, 1e-9);
  const CVxEntityObj* pEtt = Manage().GetEtt(bracings[0]->GetKeyEtt());
  ASSERT_NE(pEtt, nullptr);
  // The bracing's entity refers to the struts by their entity keys, the first pick first.
  EXPECT_EQ(pEtt->GetEttKeyRefFirst(), m_pAcross1->GetKey());
  EXPECT_EQ(pEtt->GetEttKeyRefSecond(), m_pAcross2->GetKey());
  EXPECT_NEAR((pEtt->GetPositionStt() - a).GetLength(), 0.0, 1e-9);
}
TEST_F(StiffenerActions, VerticalStiffenersStandWhereTheHorizontalOnesCrossAStrutDownPastTheLevelBelow)
{
  AddWale(m_level2, m_wallA);
  CKsarWale* pLowerB = AddWale(m_level2, m_wallB);
  CSmartBeamStrut* pLower =
      PlaceStrut(*MembersOf<CKsarWale>(Level(m_level2).m_mapWale).front(), 0.25, *pLowerB);
  // The strut has to belong to the lower level, which follows from the height of the picked
  // points; on the first level it would be no level below for the stiffeners.
  ASSERT_EQ(pLower->GetRfKeySppStep(), m_level2);
  Start(kCmdActionStiffVert, "Stiff Vert");
  // The vertical stiffeners stand at crossings with horizontal ones, so at this stage the action
  // can only report that there are none.
  Type(At(*m_pAcross1, 0.3));
  EXPECT_TRUE(Logged("버팀보와 교차하는 수평 보강재가 없습니다.")) << "no horizontal stiffener yet";
  Start(kCmdActionStiffHorz, "Stiff Horz");
  Type(At(*m_pAcross1, 0.3));
  Type(At(*m_pAcross2, 0.3));
  const LONG nHorz = Level(m_level1).GetSizeDataHStiffner();
  ASSERT_GT(nHorz, 0);

  // Taken after the horizontal stiffeners are placed, so the undo at the end must leave them
  // standing.
  const CState before = State();
  const std::size_t nSteps = Steps();
  Start(kCmdActionStiffVert, "Stiff Vert");
  Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.5));
  EXPECT_TRUE(Logged("선택할 수 없는 객체입니다."));
  // One strut is enough: the action ends at this pick without Return.
  Type(At(*m_pAcross1, 0.3));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), nSteps + 1);
  const std::vector<CKsarVStiffner*> stiffs = MembersOf<CKsarVStiffner>(Level(m_level1).m_mapVStiffner);
  // A horizontal stiffener crosses the picked strut once, so there are as many vertical ones as
  // horizontal.
  EXPECT_EQ(static_cast<LONG>(stiffs.size()), nHorz) << "one at every crossing";
  for (const CKsarVStiffner* p : stiffs)
  {
    // The start is the upper end and the end the lower one: it begins above the first level and
    // reaches down below the second, so it passes the struts of both.
    EXPECT_GT(p->GetPositionStt().z, Level(m_level1).GetElevation()) << "over the strut";
    EXPECT_LT(p->GetPositionEnd().z, Level(m_level2).GetElevation()) << "past the level below";
    const CVxEntityObj* pEtt = Manage().GetEtt(p->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), kEttKindStrutStiffVer);
    EXPECT_NEAR((pEtt->GetPositionEnd() - p->GetPositionEnd()).GetLength(), 0.0, 1e-12);
  }
  ExpectUndoAndRedo(before);
}

// The stiffener types dropped on the selected struts: the selection stands for the picks, one step.
TEST_F(StiffenerActions, ATypeDroppedOnTheSelectedStrutsPlacesWhatItsActionPlaces)
{
  AddWale(m_level2, m_wallA);
  CKsarWale* pLowerB = AddWale(m_level2, m_wallB);
  PlaceStrut(*MembersOf<CKsarWale>(Level(m_level2).m_mapWale).front(), 0.25, *pLowerB);
  m_pAcross1->SetSelection(TRUE);
  m_pAcross2->SetSelection(TRUE);
  WaleEtt(*m_pWaleA).SetSelection(TRUE); // not a strut: left out
  // A drop does not go through the fixture's Start, so the site has to be set here.
  Manage().SetTemp(&Site());
  // The three objects only tell which type is dropped; they are not put into the project and must
  // outlive the loop that points at them.
  CSmartBeamStiffnerHorizontal horizontal;
  CSmartBeamStrutBracing bracing;
  CSmartBeamStiffnerVertical vertical;
  const struct
  {
    CVxEntityObj* pPrototype;
    std::function<LONG()> count;
  } cases[] = {
      // Horizontal first: the vertical ones stand at their crossings.
      {&horizontal, [this] { return Level(m_level1).GetSizeDataHStiffner(); }},
      {&bracing, [this] { return Level(m_level1).GetSizeDataHBracing(); }},
      {&vertical, [this] { return static_cast<LONG>(Level(m_level1).m_mapVStiffner.GetCount()); }},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.pPrototype->GetRuntimeClassName().GetString());
    // The members of the cases before stay, so the state is taken afresh; the vertical stiffeners
    // need the horizontal ones from the first case.
    const CState before = State();
    const std::size_t nSteps = Steps();
    // The drop has to place everything in this one call, since no pick or Return follows it.
    ASSERT_TRUE(Manage().CreateSelectedEttsByDragDrop(&m_project.Render(), c.pPrototype, 0, 0));
    ASSERT_EQ(Steps(), nSteps + 1);
    EXPECT_GT(c.count(), 0);
    ExpectUndoAndRedo(before);
  }
  const std::vector<CKsarStrutBracing*> bracings =
      MembersOf<CKsarStrutBracing>(Level(m_level1).m_mapHBracing);
  ASSERT_EQ(bracings.size(), 1u) << "one between the two struts";
  const CVector stt = bracings[0]->GetPositionStt();
  // The selection gives no points, so the middle of the strut, 0.5, stands in for them. Which
  // strut comes first is not fixed, so the smaller of the two distances has to be zero.
  EXPECT_NEAR(std::min((stt - At(*m_pAcross1, 0.5)).GetLength(), (stt - At(*m_pAcross2, 0.5)).GetLength()),
              0.0, 1e-9)
      << "from the middle of one strut";
}
} // namespace
