// The support-placing actions created by a program: the model's default layouts on one wale or wale
// pair, an entity for every new member between or on the wales' entities, and the commits; started
// by a page they wait for the 3-D picks instead; and the middle pile the struts rest on.
#include "SupportPageFixture.h"

#include "Catalogue/KsarDBDefault.h"
#include "Command/MemberEttKinds.h"
#include "Commands/StiffenerEntities.h"
#include "Commands/SupportingActions.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Support/KsarRaker.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/MemberCatalogue.h"
#include "Values/TwVector.h"
#include "VxRenderData.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Drives the placing actions directly, without the page. An action creates members and their
// entities first; a commit afterwards turns them into one undo step. Struts and rakers wait in the
// manager's list for the next commit action, whereas anchors and bolts stay with their action
// until its total is called for their wale.
class SupportingActions : public SupportPage
{
protected:
  void SetUp() override
  {
    SupportPage::SetUp();
    m_pWaleA = AddWale(m_level1, m_wallA);
    m_pWaleB = AddWale(m_level1, m_wallB);
    // Anchors and bolts by an entered spacing, so the walls need no side piles.
    CKsarDBDefault& db = *GetDBDefaultOfTemp(&Site());
    // Set before an action is created, since the default layouts read the spacing from these type
    // records.
    db.GetAnchor(0)->m_nSpaceType = 1;
    db.GetRockBolt(0)->m_nSpaceType = 1;
    // No page is opened in this fixture, so the site is handed to the manager here.
    Manage().SetTemp(&Site());
    m_project.ClearJournal();
  }
  // T must be the class the manager creates for the id; the cast checks this and reports a
  // mismatch.
  template <class T> T& Create(LONG nActionId)
  {
    auto* pAction = dynamic_cast<T*>(Manage().CreateAction(nActionId, 0));
    EXPECT_NE(pAction, nullptr);
    return *pAction;
  }
  // The entities of the manager's list for the next commit.
  std::vector<CVxEntityObj*> Queued()
  {
    std::vector<CVxEntityObj*> etts;
    // An object that is no entity gives a null entry instead of being dropped, so the size still
    // equals the manager's count.
    for (INT_PTR i = 0; i < Manage().GetObjForNextActionCount(); ++i)
      etts.push_back(dynamic_cast<CVxEntityObj*>(Manage().GetObjForNextAction(i)));
    return etts;
  }

  CKsarWale* m_pWaleA = nullptr;
  CKsarWale* m_pWaleB = nullptr;
};

// The strut action takes the axes of two wales and fills the space between them by its default
// layout. The number of struts is left open; what counts is that each has an entity, is queued and
// refers to wale A first and B second.
TEST_F(SupportingActions, StrutsOfTheDefaultLayoutGetEntitiesBetweenTheirWalesForTheNextCommit)
{
  const CVxEntityObj& a = *Manage().GetEtt(m_pWaleA->GetKeyEtt());
  const CVxEntityObj& b = *Manage().GetEtt(m_pWaleB->GetKeyEtt());
  CTwVector seg1(a.GetPositionStt(), a.GetPositionEnd());
  CTwVector seg2(b.GetPositionStt(), b.GetPositionEnd());
  const std::size_t nUndo = Manage().GetHistory().GetUndoCount();
  Create<CCmdActSupportingStrut>(kCmdActionStrut)
      .CreateDataAndEtt(0, 0, seg1, seg2, m_level1, m_pWaleA->GetKey(), m_pWaleB->GetKey());
  const std::vector<CKsarStrut*> struts = MembersOf<CKsarStrut>(Level(m_level1).m_mapStrut);
  ASSERT_FALSE(struts.empty());
  const std::vector<CVxEntityObj*> queued = Queued();
  ASSERT_EQ(queued.size(), struts.size());
  for (const CKsarStrut* pStrut : struts)
  {
    const CVxEntityObj* pEtt = Manage().GetEtt(pStrut->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), kEttKindStrut);
    EXPECT_EQ(pEtt->GetEttKeyRefFirst(), a.GetKey());
    EXPECT_EQ(pEtt->GetEttKeyRefSecond(), b.GetKey());
    // Together with the equal sizes above, this shows that the queue holds the struts' entities
    // and nothing else.
    EXPECT_NE(std::find(queued.begin(), queued.end(), pEtt), queued.end());
  }
  Manage().FinishAction();
  // The commit empties the list and adds one undo step, however many struts there are.
  Manage().StartAction(kCmdActionCommit, "버팀보 생성", 0);
  EXPECT_EQ(Manage().GetObjForNextActionCount(), 0);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), nUndo + 1);
}

TEST_F(SupportingActions, AnchorsAndBoltsAreCommittedPerWaleByTheTotal)
{
  struct Case
  {
    const char* name;
    LONG nActionId;
    VxEttKind kind;
  };
  // The kinds differ from case to case, so the entities found for the second case cannot include
  // those of the first.
  for (const Case& c : {Case{"earth anchors", kCmdActionEarthAnchor, kEttKindEarthAnchor},
                        Case{"rock bolts", kCmdActionRockBolt, kEttKindRockBolt}})
  {
    SCOPED_TRACE(c.name);
    m_project.ClearJournal();
    const std::size_t nUndo = Manage().GetHistory().GetUndoCount();
    // Held by the base class because both actions share TotalAction, while each creates its
    // members through a method of its own.
    auto* pAction = dynamic_cast<CCmdActSupporting*>(Manage().CreateAction(c.nActionId, 0));
    ASSERT_NE(pAction, nullptr);
    if (c.nActionId == kCmdActionEarthAnchor)
      static_cast<CCmdActSupportingEarthAnchor*>(pAction)->CreateDataAndEtt(0, m_wallA, m_level1,
                                                                            m_pWaleA->GetKey());
    else
      static_cast<CCmdActSupportingRockBolt*>(pAction)->CreateDataAndEtt(0, m_wallA, m_level1,
                                                                         m_pWaleA->GetKey());
    CPtrArray made;
    Manage().GetEttsOfKind(c.kind, made);
    ASSERT_GT(made.GetSize(), 0);
    for (INT_PTR i = 0; i < made.GetSize(); ++i)
      EXPECT_EQ(static_cast<CVxEntityObj*>(made[i])->GetEttKeyRefFirst(), m_pWaleA->GetKeyEtt());
    EXPECT_EQ(Manage().GetObjForNextActionCount(), 0) << "nothing is queued before the total";

    // The total goes by wale: wale B has no new members, so this call must commit nothing and must
    // leave wale A's members for the next one.
    pAction->TotalAction(m_pWaleB->GetKeyEtt());
    EXPECT_EQ(Manage().GetHistory().GetUndoCount(), nUndo) << "no member was made on wale B";
    pAction->TotalAction(m_pWaleA->GetKeyEtt());
    // The expected text is built from the number made, as the default layout and not the test
    // decides it.
    CString strCommit;
    strCommit.Format("RunAction 10068 \"Create %d Object(s)\" [%d objects]", static_cast<int>(made.GetSize()),
                     static_cast<int>(made.GetSize()));
    EXPECT_EQ(m_project.Journal().back(), strCommit);
    EXPECT_EQ(Manage().GetHistory().GetUndoCount(), nUndo + 1);
    Manage().FinishAction();
  }
}

// Unlike anchors, rakers go straight to the manager's list, each with its base.
TEST_F(SupportingActions, EveryDefaultRakerGetsABaseAndBothAreQueued)
{
  Create<CCmdActSupportingRaker>(kCmdActionRaker).CreateDataAndEtt(0, m_wallA, m_level1, m_pWaleA->GetKey());
  CKsarSppStep& level = Level(m_level1);
  const std::vector<CKsarRaker*> rakers = MembersOf<CKsarRaker>(level.m_mapRaker);
  ASSERT_FALSE(rakers.empty());
  EXPECT_EQ(level.GetSizeDataRakerBase(), static_cast<LONG>(rakers.size()));
  // Each raker queues two entities, its own and its base's, so 3 rakers would give 6.
  EXPECT_EQ(Manage().GetObjForNextActionCount(), static_cast<INT_PTR>(2 * rakers.size()));
  for (const CKsarRaker* pRaker : rakers)
  {
    const CVxEntityObj* pEtt = Manage().GetEtt(pRaker->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), kEttKindRaker);
    EXPECT_EQ(pEtt->GetEttKeyRefFirst(), m_pWaleA->GetKeyEtt());
  }
  CPtrArray bases;
  Manage().GetEttsOfKind(kEttKindRakerBlock, bases);
  ASSERT_EQ(bases.GetSize(), static_cast<INT_PTR>(rakers.size()));
  // A base refers to its raker's entity, not to the wale as the raker does.
  for (INT_PTR i = 0; i < bases.GetSize(); ++i)
    EXPECT_EQ(Manage().GetEtt(static_cast<CVxEntityObj*>(bases[i])->GetEttKeyRefFirst())->GetEttKind(),
              kEttKindRaker);
}

// The same actions, begun with StartAction instead of CreateAction, must not run their default
// layout.
TEST_F(SupportingActions, StartedByAPageTheyWaitForThePicksAndMakeNothing)
{
  // Each action is started while the one before it still waits, and one cancel after the loop ends
  // the last.
  for (LONG nId : {kCmdActionStrut, kCmdActionEarthAnchor, kCmdActionRaker, kCmdActionRockBolt})
  {
    SCOPED_TRACE(nId);
    Manage().StartAction(nId, "picks", 0);
    ASSERT_NE(Manage().GetCurAction(), nullptr);
    EXPECT_TRUE(Manage().GetCurAction()->IsWaitingForInput());
  }
  Manage().CancelAction();
  // Counts can't be negative, so a sum of 0 means that none of the four kinds was made.
  EXPECT_EQ(Level(m_level1).GetSizeDataStrut() + Level(m_level1).GetSizeDataEarthAnchor() +
                Level(m_level1).GetSizeDataRaker() + Level(m_level1).GetSizeDataRockBolt(),
            0);
}

// The entity holds only the pile's key and builds itself from the pile's data, which the end of
// the test uses by removing the pile.
TEST_F(SupportingActions, TheMiddlePileStandsFromItsTopToItsToeWithItsSection)
{
  CKsarTMidPile* pPile = Site().AddDataMidPile(CString());
  ASSERT_NE(pPile, nullptr);
  pPile->SetPositionStt(CVector(5.0, 4.0, 9.5));
  pPile->SetPositionEnd(CVector(5.0, 4.0, -3.0));
  auto* pEtt = new CSmartBeamTMidPile;
  Site().GetLtItem()->TakeLtEtt(pEtt, "pile");
  pEtt->SetTempObj(&Site());
  // The site and the key must be set before Make, which finds the pile through them.
  pEtt->SetKeyData(pPile->GetKey());
  ASSERT_TRUE(pEtt->Make());
  EXPECT_EQ(pEtt->GetEttKind(), kEttKindStrutMidPile);
  EXPECT_NEAR((pEtt->GetPositionStt() - pPile->GetPositionStt()).GetLength(), 0.0, 1e-12);
  EXPECT_NEAR((pEtt->GetPositionEnd() - pPile->GetPositionEnd()).GetLength(), 0.0, 1e-12);
  CVxRenderData data;
  pEtt->GetRenderData(data);
  CVector lo, hi;
  ASSERT_TRUE(data.GetExtent(lo, hi));
  // From 9.5 down to -3.0 is 12.5 m.
  EXPECT_NEAR(hi.z - lo.z, 12.5, 1e-9);
  // Holds for both cases: with a section there must be triangles, and without one there must be
  // none.
  EXPECT_EQ(data.m_triangles.empty(), pPile->GetDBMatBeam() == nullptr)
      << "a solid with a section, else its axis";

  // Only the entity's key is used from here on, as the pile itself is gone.
  Site().RemoveDataMidPile(pEtt->GetKeyData());
  EXPECT_FALSE(pEtt->Make()) << "no pile, nothing to build";
  EXPECT_EQ(pEtt->GetSyncData(), nullptr);
}
} // namespace
