// The 3-D view's end edits (Stretch, SpecialStretch, Trim) of wales and rakers driven through the
// picking path: the members' stored data follow the ends, entity and member agree, a member is never
// split, and each edit's undo and redo give back the stored project; DistictView leaves the project
// and history untouched.
#include "PlacementActionFixture.h"

#include "Command/Actions/CmdActExtend.h"
#include "Command/Actions/CmdActStretch.h"
#include "Command/Actions/ViewActions.h"
#include "Commands/InputCommands.h"
#include "Support/KsarRaker.h"
#include "Support/KsarWale.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{
using MemberEditing = PlacementActions;

double Gap(const CVector& a, const CVector& b)
{
  return (a - b).GetLength();
}

TEST_F(MemberEditing, AWaleEndMovesAlongItsWallWithItsStoredDistanceAndTrimStopsItAtAStrut)
{
  RegisterView3DActions();
  CKsarWale& wale = *m_pWaleA;
  CVxEntityObj& ett = WaleEtt(wale);
  const CVector ds = wale.GetDistStt();
  const CVector vStt = ett.GetPositionStt(), vEnd = ett.GetPositionEnd();
  const CVector along = (vEnd - vStt).Normalized();
  const CState before = State();

  // SpecialStretch of the end by +0.5 m: the end distance and the length follow.
  Manage().StartAction(kViewActionSpecialStretch, "SpecialStretch", 0);
  Click(ett, OnWale(wale, 0.95));
  EXPECT_TRUE(Router().OnCommandText("0.5"));
  EXPECT_NEAR(wale.GetDistEnd().x, 20.5, 1e-9);
  EXPECT_NEAR(wale.GetLength(), 20.5, 1e-9);
  EXPECT_NEAR(Gap(ett.GetPositionEnd(), vEnd + along * 0.5), 0.0, 1e-9) << "entity and member agree";
  ExpectUndoAndRedo(before);

  // Stretch of the start to a point off the wale: only the distance along the wall is the point's.
  const CState stretched = State();
  Manage().StartAction(kViewActionStretch, "Stretch", 0);
  Click(ett, OnWale(wale, 0.05));
  Router().OnPickPoint(CVector(2.0, 1.5, 9.0), 0);
  EXPECT_NEAR(wale.GetDistStt().x, 2.0, 1e-9);
  EXPECT_EQ(wale.GetDistStt().y, ds.y);
  EXPECT_EQ(wale.GetDistStt().z, ds.z);
  EXPECT_NEAR(wale.GetLength(), 18.5, 1e-9);
  EXPECT_NEAR(Gap(ett.GetPositionStt(), vStt + along * 2.0), 0.0, 1e-9);
  ExpectUndoAndRedo(stretched);

  // The end dragged back past the start is refused, the wale unchanged and no step made.
  const std::size_t nSteps = Steps();
  Manage().StartAction(kViewActionStretch, "Stretch", 0);
  Click(ett, OnWale(wale, 0.95));
  Router().OnPickPoint(CVector(1.0, 0.2, 7.5), 0);
  EXPECT_TRUE(Logged(kStretchRefused));
  EXPECT_NEAR(wale.GetDistEnd().x, 20.5, 1e-9);
  EXPECT_EQ(Steps(), nSteps);

  // Trim at a strut across the excavation: the end on the clicked side comes back to the strut.
  Start(kCmdActionStrut, "Strut");
  Type(OnWale(wale, 0.5));
  Type(OnWale(*m_pWaleB, 0.5));
  CPtrArray struts;
  Manage().GetEttsOfKind(kEttKindStrut, struts);
  ASSERT_EQ(struts.GetSize(), 1);
  const double xStrut = static_cast<CVxEntityObj*>(struts[0])->GetPositionStt().x;
  const CState untrimmed = State();
  Manage().StartAction(kViewActionTrim, "Trim", 0);
  Router().OnPickEntity(static_cast<CVxEntityObj*>(struts[0]), 0);
  Return();
  Click(ett, OnWale(wale, 0.9));
  Return();
  EXPECT_NEAR(wale.GetDistEnd().x, xStrut, 1e-6);
  EXPECT_NEAR(wale.GetDistStt().x, 2.0, 1e-9);
  EXPECT_NEAR(Gap(ett.GetPositionEnd(), vStt + along * xStrut), 0.0, 1e-6);
  ExpectUndoAndRedo(untrimmed);
}

using MemberTrim = StrutGridActions;

TEST_F(MemberTrim, AWaleCutOnBothSidesOfTheClickStaysAndBeyondTheLastCutItsEndComesBack)
{
  RegisterView3DActions();
  CVxEntityObj& ett = WaleEtt(*m_pWaleA);
  const CState before = State();
  auto trim = [&](double tClick)
  {
    Manage().StartAction(kViewActionTrim, "Trim", 0);
    Router().OnPickEntity(m_pAcross1, 0);
    Router().OnPickEntity(m_pAcross2, 0);
    Return();
    Click(ett, OnWale(*m_pWaleA, tClick));
    Return();
  };
  const std::size_t nSteps = Steps();
  trim(0.5);
  EXPECT_TRUE(Logged(kTrimMemberSplit));
  EXPECT_EQ(Steps(), nSteps);
  EXPECT_TRUE(State() == before);
  trim(0.9);
  EXPECT_NEAR(m_pWaleA->GetDistEnd().x, m_pAcross2->GetPositionStt().x, 1e-6);
  EXPECT_NEAR(m_pWaleA->GetDistStt().x, 0.0, 1e-12);
  ExpectUndoAndRedo(before);
}

TEST_F(MemberEditing, ARakerHeadSlidesAlongItsWaleAndItsFootTakesTheBaseAlong)
{
  Start(kCmdActionRaker, "Raker");
  Type(OnWale(*m_pWaleA, 0.5));
  RegisterView3DActions();
  CKsarRaker& raker = *MembersOf<CKsarRaker>(Level(m_level1).m_mapRaker).at(0);
  CKsarRakerBase& base = *MembersOf<CKsarRakerBase>(Level(m_level1).m_mapRakerBase).at(0);
  CVxEntityObj& ett = *Manage().GetEtt(raker.GetKeyEtt());
  CVxEntityObj& baseEtt = *Manage().GetEtt(base.GetKeyEtt());
  const CVector head = raker.GetPositionStt(), foot = raker.GetPositionEnd();
  const CVector origin = raker.GetPositionBaseOrigin(), baseStt = base.GetPositionStt();
  const double dWidth = raker.GetRakerBaseWidth(), dDist = raker.GetDistance();
  const CVector u = (foot - head).Normalized();
  const CState before = State();

  // SpecialStretch of the foot by +0.5 m: the base origin, base width and base block follow.
  Manage().StartAction(kViewActionSpecialStretch, "SpecialStretch", 0);
  Click(ett, foot - u * 0.1);
  EXPECT_TRUE(Router().OnCommandText("0.5"));
  EXPECT_NEAR(Gap(raker.GetPositionEnd(), foot + u * 0.5), 0.0, 1e-9);
  EXPECT_NEAR(Gap(raker.GetPositionBaseOrigin(), origin + u * 0.5), 0.0, 1e-9);
  EXPECT_NEAR(raker.GetRakerBaseWidth(), dWidth + 0.5 * std::hypot(u.x, u.y), 1e-9);
  EXPECT_NEAR(Gap(base.GetPositionStt(), baseStt + u * 0.5), 0.0, 1e-9);
  EXPECT_NEAR(Gap(baseEtt.GetPositionStt(), base.GetPositionStt()), 0.0, 1e-12)
      << "the block's entity agrees";
  EXPECT_NEAR(Gap(ett.GetPositionEnd(), raker.GetPositionEnd()), 0.0, 1e-12);
  ExpectUndoAndRedo(before);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_NEAR(Gap(baseEtt.GetPositionStt(), baseStt), 0.0, 1e-12) << "undo moves the block back";

  // Lengthening at the head would lift it off the wale: refused, no step.
  const std::size_t nSteps = Steps();
  const CState square = State();
  Manage().StartAction(kViewActionSpecialStretch, "SpecialStretch", 0);
  Click(ett, head + u * 0.1);
  EXPECT_TRUE(Router().OnCommandText("0.5"));
  EXPECT_TRUE(Logged(kStretchRefused));
  EXPECT_EQ(Steps(), nSteps);
  EXPECT_TRUE(State() == square);

  // Stretch of the head to a point 1 m further along and off the wale: it slides along the wale.
  Manage().StartAction(kViewActionStretch, "Stretch", 0);
  Click(ett, head + u * 0.1);
  Router().OnPickPoint(head + CVector(1.0, 0.3, 0.4), 0);
  EXPECT_NEAR(Gap(raker.GetPositionStt(), head + CVector(1.0, 0.0, 0.0)), 0.0, 1e-9);
  EXPECT_NEAR(raker.GetDistance(), dDist + 1.0, 1e-9);
  EXPECT_NEAR(Gap(raker.GetPositionEnd(), foot), 0.0, 1e-12) << "the foot stays";
  EXPECT_NEAR(Gap(ett.GetPositionStt(), raker.GetPositionStt()), 0.0, 1e-12);
}

TEST_F(MemberEditing, DistictViewLeavesTheProjectAndTheHistoryAsTheyAre)
{
  RegisterView3DActions();
  const CState before = State();
  const std::size_t nSteps = Steps();
  CVxEntityObj& a = WaleEtt(*m_pWaleA);
  CVxEntityObj& b = WaleEtt(*m_pWaleB);
  const CVector vStt = b.GetPositionStt();
  Manage().StartAction(kViewActionDistictView, "DistictView", 0);
  Router().OnPickEntity(&a, 0);
  Router().OnPickEntity(&b, 0);
  Return();
  Type(CVector(0, 0, 0));
  Type(CVector(0, 0, 1));
  EXPECT_TRUE(Router().OnCommandText("4"));
  EXPECT_NEAR(Gap(b.GetDisplayOffset(), CVector(0, 0, 8)), 0.0, 1e-12);
  EXPECT_EQ(Gap(b.GetPositionStt(), vStt), 0.0) << "the entity stays in place";
  EXPECT_TRUE(State() == before);
  Router().OnCancel();
  EXPECT_EQ(a.GetDisplayOffset().GetLength(), 0.0);
  EXPECT_TRUE(State() == before);
  EXPECT_EQ(Steps(), nSteps);
}
} // namespace
