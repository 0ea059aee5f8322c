// The deck middle-pile stiffener page's actions driven through the picking path: middle piles
// picked up to Return get a stiffener (10056) or a bracing (10093) between neighbours on every
// level both reach, one step whose undo returns the project.
#include "PlacementActionFixture.h"

#include "Commands/Actions/MidPileMemberActions.h"
#include "Commands/Actions/PileActions.h"
#include "Member/SmartContainers.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Two middle piles on the strut along the excavation, where the struts across cross it; the second
// ends between the two levels (7.5 m and 5 m).
class MidPileMemberActions : public StrutGridActions
{
protected:
  void SetUp() override
  {
    StrutGridActions::SetUp();
    for (CSmartBeamStrut* pAcross : {m_pAcross1, m_pAcross2})
    {
      Start(kCmdActionMidPileAtCrossing, "MidPile");
      Click(*m_pAlong, At(*m_pAlong, 0.5));
      Click(*pAcross, At(*pAcross, 0.5));
    }
    CPtrArray piles;
    Manage().GetEttsOfKind(kEttKindStrutMidPile, piles);
    ASSERT_EQ(piles.GetSize(), 2);
    m_pPile1 = static_cast<CSmartMemberEntity*>(static_cast<CVxEntityObj*>(piles[0]));
    m_pPile2 = static_cast<CSmartMemberEntity*>(static_cast<CVxEntityObj*>(piles[1]));
    auto* pShort = static_cast<CKsarTMidPile*>(m_pPile2->GetSyncData());
    CVector toe = pShort->GetPositionEnd();
    toe.z = 6.0;
    pShort->SetPositionEnd(toe);
    m_pPile2->Make();
    Manage().GetHistory().Clear();
    m_project.MainWindow().Clear();
  }
  CSmartMemberEntity* m_pPile1 = nullptr;
  CSmartMemberEntity* m_pPile2 = nullptr;
};

struct CKindCase
{
  LONG nId;
  const char* pszName;
  CMapStringToPtr CKsarSppStep::*pMap;
  VxEttKind ettKind;
};

TEST_F(MidPileMemberActions, PickedPilesGetOneMemberOnTheLevelBothReachInOneStep)
{
  for (const CKindCase& c : {CKindCase{kCmdActionMidPileStiffener, "MidPileStiffner",
                                       &CKsarSppStep::m_mapMidPileStiffner, kEttKindMidPileStiffener},
                             CKindCase{kCmdActionMidPileBracing, "MidPileBracing",
                                       &CKsarSppStep::m_mapMidPileBracing, kEttKindMidPileBracing}})
  {
    SCOPED_TRACE(c.pszName);
    const CState before = State();
    const std::size_t nSteps = Steps();
    Manage().SetTemp(&Site());
    Manage().StartAction(c.nId, c.pszName, 3);
    Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.5));
    EXPECT_TRUE(Logged(kPickWrongKind)) << "a wale where a middle pile is asked";
    Click(*m_pPile1, At(*m_pPile1, 0.2));
    Return();
    EXPECT_TRUE(Logged(kTwoMidPiles));
    ASSERT_NE(Manage().GetCurAction(), nullptr) << "the action waits for the second pile";
    Click(*m_pPile2, At(*m_pPile2, 0.5));
    Return();
    EXPECT_EQ(Manage().GetCurAction(), nullptr);
    ASSERT_EQ(Steps(), nSteps + 1);

    const CKsarSppStep& upper = *Site().GetDataSppStepKey(m_level1);
    const CKsarSppStep& lower = *Site().GetDataSppStepKey(m_level2);
    EXPECT_EQ((lower.*c.pMap).GetCount(), 0) << "the second pile ends above the lower level";
    ASSERT_EQ((upper.*c.pMap).GetCount(), 1);
    const CKsarPointPairMember& member = *SmartItems<const CKsarPointPairMember>(upper.*c.pMap).begin();
    EXPECT_EQ(member.GetIdxDB(), 3) << "the type the action was started with";
    const double x1 = m_pPile1->GetPositionStt().x, x2 = m_pPile2->GetPositionStt().x;
    EXPECT_NEAR(std::min(member.GetPositionStt().x, member.GetPositionEnd().x), std::min(x1, x2), 1e-9);
    EXPECT_NEAR(std::max(member.GetPositionStt().x, member.GetPositionEnd().x), std::max(x1, x2), 1e-9);
    EXPECT_NEAR(member.GetPositionStt().z, 7.5, 1e-9);
    const CVxEntityObj* pEtt = Manage().GetEtt(member.GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), c.ettKind);
    EXPECT_EQ(pEtt->GetSyncData(), &member);
    ExpectUndoAndRedo(before);

    // The same pair again: the level has its member, nothing is made and no step is left.
    Manage().SetTemp(&Site());
    Manage().StartAction(c.nId, c.pszName, 3);
    Click(*m_pPile2, At(*m_pPile2, 0.5));
    Click(*m_pPile1, At(*m_pPile1, 0.5));
    Return();
    EXPECT_TRUE(Logged(kNoSharedLevel));
    EXPECT_EQ(Steps(), nSteps + 1);
    EXPECT_EQ((upper.*c.pMap).GetCount(), 1);
  }
}
} // namespace
