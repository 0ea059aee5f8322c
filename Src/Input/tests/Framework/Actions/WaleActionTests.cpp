// The wale and side-pile pages' actions driven through the picking path: merging two wales of one
// wall that meet end to end (the supports on the second move to the first and keep their place),
// making a wale between two side piles on the level asked for, and bracing two side piles; each one
// step whose undo returns the project.
#include "PlacementActionFixture.h"

#include "Commands/Actions/WaleActions.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportingActions.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarSidePile.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Plays the wale and side-pile commands as a user would: Start opens a command, Click, Type and
// Router() feed it picks and text, and a null GetCurAction() shows that it has ended. The tests
// take State() and Steps() before the command, so one finished command must add exactly one step
// and undo must give the earlier state back. AddPile and OnPile supply the piles and the pick
// points on them; the height of a pick matters, because it can decide the level.
class WaleActions : public PlacementActions
{
protected:
  // A side pile of the wall at the distance (mm) along it, with its entity.
  CSmartBeamSidePile& AddPile(const CString& strWall, double dDist)
  {
    // The pile's record comes first because the entity is created from its key. Afterwards the
    // link is closed the other way, with the entity's key stored in the pile, so that either can
    // be found from the other. The distance is set before Create, in millimetres, while the pick
    // points are in metres.
    CKsarSidePile* pPile = Site().GetRetainingWall(strWall)->AddSidePile();
    pPile->SetDistance(dDist);
    auto* pEtt = new CSmartBeamSidePile;
    pEtt->SetTempObj(&Site());
    Site().GetLtItem()->TakeLtEtt(pEtt, "pile");
    pEtt->Create(pPile->GetKey());
    pPile->SetKeyEtt(pEtt->GetKey());
    return *pEtt;
  }
  // The point of the pile's axis at the height z.
  static CVector OnPile(const CVxEntityObj& pile, double z)
  {
    // x and y come from the start of the axis and z alone is replaced, which gives a point on the
    // pile only while its axis is vertical.
    CVector p = pile.GetPositionStt();
    p.z = z;
    return p;
  }
};

TEST_F(WaleActions, TwoWalesMeetingEndToEndBecomeOneAndTheSupportsOnTheSecondKeepTheirPlace)
{
  // The wales share the end at 8 m: 0 to 8 and 8 to 20. Merged, they must run from 0 to 20.
  CKsarWale* pFirst = AddWale(m_level2, m_wallA, 0.0, 8.0);
  CKsarWale* pSecond = AddWale(m_level2, m_wallA, 8.0, 20.0);
  CKsarWale* pFacing = AddWale(m_level2, m_wallB);
  Start(kCmdActionStrut, "Strut");
  // The pick is kept because the strut's expected station is worked out from it after the merge.
  const CVector a = OnWale(*pSecond, 0.5);
  Type(a);
  Type(OnWale(*pFacing, 0.5));
  CKsarStrut& strut = *MembersOf<CKsarStrut>(Level(m_level2).m_mapStrut).at(0);
  auto& strutEtt = static_cast<CSmartBeamStrut&>(*Manage().GetEtt(strut.GetKeyEtt()));
  ASSERT_EQ(strutEtt.GetEttKeyRefFirst(), pSecond->GetKeyEtt());
  // The keys are copied now because the merge takes the second wale out of the level; after it,
  // pSecond must not be read again.
  const CString strSecondKey = pSecond->GetKey(), strSecondEtt = pSecond->GetKeyEtt();
  // Both are taken after the strut is made, so the undo below has to return to a project that
  // already holds the strut on the second wale.
  const CState before = State();
  const std::size_t nSteps = Steps();

  // Parallel wales of two walls do not meet; a wale of another level neither.
  Start(kCmdActionMergeWale, "띠장 합치기");
  // This pick stays in force through the two refused ones that follow, so the later pick on pFirst
  // is enough to complete the merge.
  Click(WaleEtt(*pSecond), OnWale(*pSecond, 0.5));
  Click(WaleEtt(*pFacing), OnWale(*pFacing, 0.5));
  EXPECT_TRUE(Logged(kWalesNotMeeting));
  Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.3));
  EXPECT_NE(Manage().GetCurAction(), nullptr) << "the step waits for a wale that meets";
  // The second picked first: the wale that comes first along the wall stays.
  Type(OnWale(*pFirst, 0.5));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), nSteps + 1);
  EXPECT_EQ(Level(m_level2).GetWale(strSecondKey), nullptr);
  EXPECT_EQ(Manage().GetEtt(strSecondEtt), nullptr);
  EXPECT_DOUBLE_EQ(pFirst->GetDistStt().x, 0.0);
  EXPECT_DOUBLE_EQ(pFirst->GetDistEnd().x, 20.0);
  EXPECT_DOUBLE_EQ(pFirst->GetLength(), 20.0);
  const CVxEntityObj& merged = WaleEtt(*pFirst);
  EXPECT_NEAR((merged.GetPositionEnd() - merged.GetPositionStt()).GetLength(), 20.0, 1e-9);
  EXPECT_EQ(strutEtt.GetEttKeyRefFirst(), pFirst->GetKeyEtt()) << "the strut stands on the merged wale";
  // Stations are in millimetres and points in metres, hence the factor 1000. The strut has not
  // moved, but its wale now starts 8 m earlier, so the station is 8000 mm more than the distance
  // from the second wale's old start.
  EXPECT_NEAR(strut.GetStation(), (a - merged.GetPositionStt()).GetLength() * 1000.0, 1e-6)
      << "its station is measured from the merged wale's start";
  const CState after = State();

  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(State() == before) << "undo brings the second wale back";
  EXPECT_EQ(strutEtt.GetEttKeyRefFirst(), strSecondEtt);
  // The drawn entity is measured as well as the record: it must shrink from 20 m back to 8 m.
  const CVxEntityObj& shortAgain = WaleEtt(*pFirst);
  EXPECT_NEAR((shortAgain.GetPositionEnd() - shortAgain.GetPositionStt()).GetLength(), 8.0, 1e-9);
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_TRUE(State() == after);
  EXPECT_EQ(strutEtt.GetEttKeyRefFirst(), pFirst->GetKeyEtt());
}

TEST_F(WaleActions, AWaleRunsBetweenTwoSidePilesOnTheLevelAskedFor)
{
  CSmartBeamSidePile& p1 = AddPile(m_wallA, 2000.0);
  CSmartBeamSidePile& p2 = AddPile(m_wallA, 6000.0);
  CSmartBeamSidePile& other = AddPile(m_wallB, 4000.0);
  // OnPile reads the axis, so without one the picks below would say nothing about the piles.
  ASSERT_GT((p1.GetPositionStt() - p1.GetPositionEnd()).GetLength(), 0.0) << "the piles have their axes";
  struct Case
  {
    const char* name;
    double zPick;
    std::vector<const char*> texts; // typed at the level; none: Return takes the default
    CString* pLevel;
  };
  // Both cases pick at 7.4, where the default is the first level; the second case therefore shows
  // that a typed number overrides the nearest level. Of its texts, 3 is outside 1 to 2, abc is no
  // number, and 2 is taken.
  const Case cases[] = {
      {"default: the level nearest the pick", 7.4, {}, &m_level1},
      {"the second level typed", 7.4, {"3", "abc", "2"}, &m_level2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The counts are read anew for each case and compared as differences, so whatever the case
    // before left behind does not matter.
    const LONG nWales = Level(*c.pLevel).GetWaleSize();
    const CState before = State();
    const std::size_t nSteps = Steps();
    // Messages of the case before are dropped, since both cases expect some of the same texts.
    m_project.MainWindow().Clear();
    Start(kCmdActionCreateWale, "띠장 생성");
    // Two of the four picks are refused, the wale and the pile of the other wall. Neither ends the
    // action nor loses the first pile, so p2 still completes the pair.
    Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.5));
    EXPECT_TRUE(Logged("선택할 수 없는 객체입니다.")) << "a wale is no side pile";
    Click(p1, OnPile(p1, c.zPick));
    Click(other, OnPile(other, c.zPick));
    EXPECT_TRUE(Logged(kPilesNotOneWall));
    Click(p2, OnPile(p2, c.zPick));
    for (const char* pszText : c.texts)
      EXPECT_TRUE(Router().OnCommandText(pszText));
    if (c.texts.empty())
      Return();
    else
    {
      EXPECT_TRUE(Logged("1에서 2 사이의 지보단수를 입력하십시오."));
      EXPECT_TRUE(Logged("숫자를 입력하십시오."));
    }
    EXPECT_EQ(Manage().GetCurAction(), nullptr);
    ASSERT_EQ(Steps(), nSteps + 1);
    ASSERT_EQ(Level(*c.pLevel).GetWaleSize(), nWales + 1);
    CStringList keys;
    Level(*c.pLevel).GetWaleKeyArray(keys, m_wallA);
    const CKsarWale* pNew = nullptr;
    // The wall may hold longer wales on this level too. The new one is told apart by its length, 6
    // - 2 = 4 m, which is under 10.
    for (POSITION pos = keys.GetHeadPosition(); pos;)
      if (const CKsarWale* p = Level(*c.pLevel).GetWale(keys.GetNext(pos)); p && p->GetLength() < 10.0)
        pNew = p;
    ASSERT_NE(pNew, nullptr);
    // The piles stand at 2000 mm and 6000 mm; the wale holds the same distances in metres.
    EXPECT_NEAR(pNew->GetDistStt().x, 2.0, 1e-9);
    EXPECT_NEAR(pNew->GetDistEnd().x, 6.0, 1e-9);
    const CVxEntityObj* pEtt = Manage().GetEtt(pNew->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), kEttKindWale);
    EXPECT_NEAR(pEtt->GetPositionStt().z, Level(*c.pLevel).GetElevation(), 1e-9) << "at the level's height";
    EXPECT_NEAR((pEtt->GetPositionEnd() - pEtt->GetPositionStt()).GetLength(), 4.0, 1e-9);
    ExpectUndoAndRedo(before);
  }
}

TEST_F(WaleActions, EscBetweenThePilesAndTheLevelLeavesNothing)
{
  CSmartBeamSidePile& p1 = AddPile(m_wallA, 2000.0);
  CSmartBeamSidePile& p2 = AddPile(m_wallA, 6000.0);
  const CState before = State();
  Start(kCmdActionCreateWale, "띠장 생성");
  Click(p1, OnPile(p1, 7.0));
  // The height differs from the first pick, yet the pick is refused: what counts is the pile, not
  // the point.
  Click(p1, OnPile(p1, 5.0));
  EXPECT_TRUE(Logged("길이가 0인 부재는 만들 수 없습니다.")) << "one pile twice";
  Click(p2, OnPile(p2, 7.0));
  // Both piles are picked by now and the level is still open, so the cancel falls on the last
  // question before anything is made.
  Router().OnCancel();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  // The piles were added directly and not by a command, so the count starts at zero and must stay
  // there.
  EXPECT_EQ(Steps(), 0u);
  EXPECT_TRUE(State() == before);
}
TEST_F(WaleActions, ABracingJoinsTwoSidePilesOfOneWallOnTheLevelNearestTheFirstPick)
{
  CSmartBeamSidePile& p1 = AddPile(m_wallA, 2000.0);
  CSmartBeamSidePile& p2 = AddPile(m_wallA, 6000.0);
  CSmartBeamSidePile& other = AddPile(m_wallB, 4000.0);
  const CState before = State();
  Start(kCmdActionSidePileBracing, "Bracing");
  // The heights are chosen to point at different levels: 5.2 is 0.2 m from the second level, while
  // 7.4 is nearest the first. Finding the bracing on the second level shows that the first pick
  // decides.
  const CVector a = OnPile(p1, 5.2), b = OnPile(p2, 7.4);
  Click(p1, a);
  Click(other, OnPile(other, 6.0));
  EXPECT_TRUE(Logged(kPilesNotOneWall));
  Click(p2, b);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), 1u);
  ASSERT_EQ(Level(m_level2).GetSizeDataSidePileBracing(), 1) << "the level at 5.0 m is nearest 5.2 m";
  CPtrArray etts;
  Manage().GetEttsOfKind(kEttKindSidePileBracing, etts);
  ASSERT_EQ(etts.GetSize(), 1);
  // The array holds untyped pointers, so the cast relies on the entities having been stored as
  // CVxEntityObj.
  const auto* pEtt = static_cast<CVxEntityObj*>(etts[0]);
  // The ends stay at the picked heights, 5.2 and 7.4; the level chosen does not pull them to its
  // own elevation.
  EXPECT_NEAR((pEtt->GetPositionStt() - a).GetLength(), 0.0, 1e-9);
  EXPECT_NEAR((pEtt->GetPositionEnd() - b).GetLength(), 0.0, 1e-9);
  EXPECT_NE(pEtt->GetSyncData(), nullptr);
  ExpectUndoAndRedo(before);
}
} // namespace
