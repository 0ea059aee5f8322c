// The entities between two middle piles of a level: the stiffener (162) and the bracing (173) find
// their member on the entity's level, are drawn between its points, keep their keys in their stream
// and are made again by class name from the manager's stream; a stiffener type dropped onto
// selected middle piles makes its stiffeners.
#include "Commands/StiffenerEntities.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Site/KsarObj.h"
#include "Member/SmartContainers.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarSppStep.h"
#include "VxEntityFactory.h"
#include "VxRenderData.h"

#include "ArchiveBytes.h"
#include "Fixture/TinyProject.h"
#include "InputTestProject.h"

#include "../../AnalysisSection/SectionSiteFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

// Checks the two member kinds with one shared template, then creation by class name, then the drop
// of a stiffener type on selected piles. The template works on a bare site, while the drop goes
// through the manager, which creates the stiffeners with their entities and records the change for
// undo. An entity finds its member through three things set before Make: the site, the level's key
// and the member's key.
constexpr double kTol = 1e-9;

// The member must already belong to the level whose key is passed, since Make searches there. The
// caller names the entity type; the member type is deduced.
template <class Ett, class Member> void ExpectDrawnBetweenItsPoints(CKsarObj& site, Member& member, const CString& strLevel)
{
  member.SetPositionStt(CVector(1, 2, 8));
  member.SetPositionEnd(CVector(5, 2, 8));
  Ett ett;
  ett.SetTempObj(&site);
  ett.SetRfKeySppStep(strLevel);
  ett.SetKeyData(member.GetKey());
  ASSERT_TRUE(ett.Make());
  EXPECT_EQ(ett.GetSyncData(), &member);
  EXPECT_NEAR((ett.GetPositionStt() - CVector(1, 2, 8)).GetLength(), 0.0, kTol);
  EXPECT_NEAR((ett.GetPositionEnd() - CVector(5, 2, 8)).GetLength(), 0.0, kTol);
  CVxRenderData data;
  ett.GetRenderData(data);
  EXPECT_FALSE(data.IsEmpty());

  const ksar::test::Bytes bytes = ksar::test::StoreBytes([&](CArchive& ar) { ett.Serialize(ar); });
  Ett back;
  ksar::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetKeyData(), member.GetKey());
  EXPECT_EQ(back.GetRfKeySppStep(), strLevel);
  // Without its member the entity is not built.
  ett.SetKeyData("no such member");
  // The entity was built and linked a moment ago, so this also shows that Make does not fall back
  // on the earlier member.
  EXPECT_FALSE(ett.Make());
}

TEST(MidPileMemberEntities, StiffenerAndBracingAreDrawnBetweenTheirMembersPoints)
{
  ksar::test::CTinyProject project;
  CKsarObj& site = *project.Site(0);
  CKsarSppStep* pLevel = site.AddDataSppStep(CString());
  CKsarMidPileStiffner& stiff = *pLevel->AddDataMidPileStiffner();
  CKsarMidPileBracing& brace = *pLevel->AddDataMidPileBracing();
  ExpectDrawnBetweenItsPoints<CSmartBeamMidPileStiffner>(site, stiff, pLevel->GetKey());
  ExpectDrawnBetweenItsPoints<CSmartBeamMidPileBracing>(site, brace, pLevel->GetKey());
  EXPECT_EQ(CSmartBeamMidPileStiffner().GetEttKind(), kEttKindMidPileStiffener);
  EXPECT_EQ(CSmartBeamMidPileBracing().GetEttKind(), kEttKindMidPileBracing);
}

TEST(MidPileMemberEntities, TheProgramMakesThemByClassNameForTheTypePagesDrop)
{
  CInputTestProject project;
  for (const char* pszClass : {"CSmartBeamMidPileStiffner", "CSmartBeamMidPileBracing"})
  {
    // The created entity belongs to the caller, so the smart pointer deletes it.
    const std::unique_ptr<CVxEntityObj> pEtt(project.Manage().CreateEtt(pszClass));
    ASSERT_NE(pEtt, nullptr) << pszClass;
    EXPECT_EQ(pEtt->GetRuntimeClassName(), pszClass);
  }
}

class MidPileStiffenerDrop : public ksar::test::SectionSite
{
};

TEST_F(MidPileStiffenerDrop, AStiffenerTypeDroppedOnSelectedPilesJoinsNeighboursOnTheLevelsTheyShare)
{
  const CString upper = AddLevel(8.0);
  const CString lower = AddLevel(-8.0);
  // Selected in no plan order; the pile at x 3 ends above the lower level.
  for (const double x : {6.0, 0.0, 3.0})
  {
    // The piles at x 0 and 6 reach down to z -10 and pass both levels; the one at x 3 stops at -5
    // and so passes only the upper level at 8.
    const CKsarTMidPile* pPile = AddMidPile(CVector(x, 4, 9), CVector(x, 4, x == 3.0 ? -5.0 : -10.0));
    Manage().GetEtt(pPile->GetKeyEtt())->SetSelection(TRUE);
  }
  Manage().SetTemp(&Site());
  CSmartBeamMidPileStiffner prototype;
  // Kept as a lambda because the same drop is repeated below; the 2 is the type index that the new
  // stiffeners must carry.
  const auto drop = [&] { return Manage().CreateSelectedEttsByDragDrop(&m_project.Render(), &prototype, 2, 0); };
  ASSERT_TRUE(drop());
  const CKsarSppStep& level = *Site().GetDataSppStepKey(upper);
  // Three piles in a row have two neighbouring pairs, 0 to 3 and 3 to 6; the outer two are not
  // joined directly.
  ASSERT_EQ(level.GetSizeDataMidPileStiffner(), 2);
  std::vector<double> spans;
  for (const CKsarMidPileStiffner& s : SmartItems<const CKsarMidPileStiffner>(level.m_mapMidPileStiffner))
  {
    EXPECT_EQ(s.GetIdxDB(), 2) << "the dropped type";
    EXPECT_EQ(s.GetPositionStt().z, 8.0);
    // The smaller x identifies the span whichever end the stiffener starts from.
    spans.push_back(std::min(s.GetPositionStt().x, s.GetPositionEnd().x));
    ASSERT_NE(Manage().GetEtt(s.GetKeyEtt()), nullptr) << "with its entity";
  }
  std::sort(spans.begin(), spans.end());
  EXPECT_EQ(spans, (std::vector<double>{0.0, 3.0})) << "neighbours in plan order";
  // The piles at 0 and 6 both reach this level, but both neighbouring pairs include the short pile
  // at 3, so nothing is made here.
  EXPECT_EQ(Site().GetDataSppStepKey(lower)->GetSizeDataMidPileStiffner(), 0);
  ASSERT_TRUE(drop());
  EXPECT_EQ(level.GetSizeDataMidPileStiffner(), 2) << "no second stiffener between the same piles";
  // A single undo empties the level although the drop ran twice, so the second drop, which added
  // nothing, left no step of its own in the way.
  ASSERT_TRUE(Manage().GetHistory().Undo(Manage()));
  EXPECT_EQ(level.GetSizeDataMidPileStiffner(), 0) << "one undo step takes them out";
}

} // namespace
