// The support-level page: the recommendation with and without a deck, the transposed table and its
// two kinds of edit, insert and delete of the bottom level, and one entity per level.
#include "InputTestProject.h"

#include "StructureLayout/InputLayoutSppStep.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/SupportLevelEntities.h"
#include "Fixture/SiteSupportFixture.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace
{

class SppStepPage : public ::testing::Test
{
protected:
  // One straight wall from its top at 10 m down to the bottom elevation (m); the page opened.
  void OpenOnWall(double dBottom)
  {
    m_project.WireModelToCommands();
    Site().SetLtItem(Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    ksar::test::AddSiteWall(Site(), CVector(0, 0, 10), CVector(20, 0, 10), dBottom);
    m_user.emplace(m_project.Open(12013));
  }
  CInputLayoutSppStep& Page() { return *m_project.Input().GetDialogAs<CInputLayoutSppStep>(12013); }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  std::vector<double> Elevations()
  {
    std::vector<double> el;
    for (LONG i = 0; i < Site().GetSizeDataSppStep(); ++i)
      if (const CKsarSppStep* p = Site().GetDataSppStep(i))
        el.push_back(std::round(p->GetElevation() * 1000.0) / 1000.0);
    return el;
  }
  int CountEntities(VxEttKind kind)
  {
    int n = 0;
    for (CVxLtEntityItem* p = Site().GetLtItem()->GetChildItem(); p; p = p->GetNextSiblingItem())
      if (const auto* pEtt = dynamic_cast<const CVxEntityObj*>(p); pEtt && pEtt->GetEttKind() == kind)
        ++n;
    return n;
  }
  // Removed levels leave their entities to the shell, which this host does not play: after a
  // removal only the levels' own links are checked.
  void ExpectOneEntityPerLevel(bool bCountTree = true)
  {
    if (bCountTree)
    {
      EXPECT_EQ(CountEntities(kEttKindSupportLevel), Site().GetSizeDataSppStep());
      EXPECT_EQ(CountEntities(kEttKindLevelGroup), Site().GetSizeDataSppStep());
    }
    for (LONG i = 0; i < Site().GetSizeDataSppStep(); ++i)
    {
      const CKsarSppStep* pStep = Site().GetDataSppStep(i);
      ASSERT_NE(pStep, nullptr);
      const auto* pEtt = dynamic_cast<const CSmartPieceSppStep*>(Manage().GetEtt(pStep->GetKeyEtt()));
      ASSERT_NE(pEtt, nullptr) << "level " << i;
      EXPECT_EQ(pStep->GetKeyGrpSppStep().IsEmpty(), FALSE) << "the level's group is its first reference";
    }
  }

  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
};

TEST_F(SppStepPage, TheFirstDefaultRecommendsLevelsWithOneEntityEachAndSkipsTheModify)
{
  m_project.ClearJournal();
  OpenOnWall(0.5);
  // Top 10, bottom 0.5, deck setting: int((9.5 - 2.5) / 2.5) = 2 levels at 7.5 and 5.0.
  EXPECT_EQ(Elevations(), (std::vector<double>{7.5, 5.0}));
  ExpectOneEntityPerLevel();
  EXPECT_EQ(m_project.Journal(),
            (std::vector<CString>{"StartAction 10083 \"지보단수 권고안\" 0",
                                  "StartAction 10068 \"지보단수 생성\" 0 [4 objects]", "CloseAction 10083"}));
  ASSERT_EQ(Page().m_Grid.GetColumnCount(), 3);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(0, 0), "단수");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(0, 2), "2단");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 1), "2.500");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 2), "5.000");
}

TEST_F(SppStepPage, WithoutADeckTheFirstLevelRisesAndOneMoreFits)
{
  OpenOnWall(0.5);
  m_project.ClearJournal();
  Page().ExecuteActionBB();
  // int((9.5 - 1.5) / 2.5) = 3 levels from 8.5 down by 2.5.
  EXPECT_EQ(Elevations(), (std::vector<double>{8.5, 6.0, 3.5}));
  ExpectOneEntityPerLevel();
  EXPECT_EQ(m_project.Journal(),
            (std::vector<CString>{"StartAction 10083 \"지보단수 권고안\" 0",
                                  "StartAction 10068 \"지보단수 생성\" 0 [2 objects]",
                                  "StartAction 10078 \"지보단수 수정\" 0 [3 objects]", "CloseAction 10083"}))
      << "only the new level gets an entity; every level is modified past the first default";
  Page().ExecuteActionAA();
  EXPECT_EQ(Elevations(), (std::vector<double>{7.5, 5.0}));
  ExpectOneEntityPerLevel(false);
}

TEST_F(SppStepPage, ASiteTooShallowForOneLevelKeepsNone)
{
  OpenOnWall(8.0);
  EXPECT_EQ(Site().GetSizeDataSppStep(), 0);
  EXPECT_EQ(Page().m_Grid.GetColumnCount(), 1) << "the header column only";
}

TEST_F(SppStepPage, AHeightDifferenceMovesItsLevelAndAllBelowAnElevationOnlyItsOwn)
{
  OpenOnWall(0.5);
  Page().ExecuteActionBB(); // 8.5, 6.0, 3.5
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(1, 2, "3.0"));
  EXPECT_EQ(Elevations(), (std::vector<double>{8.5, 5.5, 3.0}));
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 2, "5.0"));
  EXPECT_EQ(Elevations(), (std::vector<double>{8.5, 5.0, 3.0}));
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 3), "2.000") << "the table shows the new differences";
}

TEST_F(SppStepPage, ANonNumberIsRefusedAndTheElevationsStay)
{
  OpenOnWall(0.5);
  Page().m_Grid.UserEndEdit(2, 1, "abc");
  Page().m_Grid.UserEndEdit(1, 1, "x1");
  EXPECT_EQ(Elevations(), (std::vector<double>{7.5, 5.0}));
}

TEST_F(SppStepPage, InsertAppendsAtTheBottomAndDeleteRemovesTheBottom)
{
  OpenOnWall(0.5); // 7.5, 5.0
  Page().OnButtonInsert();
  EXPECT_EQ(Elevations(), (std::vector<double>{7.5, 5.0, 2.5}));
  ExpectOneEntityPerLevel();
  Page().OnButtonDelete();
  EXPECT_EQ(Elevations(), (std::vector<double>{7.5, 5.0}));
  Page().OnButtonDelete();
  Page().OnButtonDelete();
  EXPECT_EQ(Site().GetSizeDataSppStep(), 0);
  Page().OnButtonDelete(); // nothing left: nothing happens
  EXPECT_EQ(Site().GetSizeDataSppStep(), 0);

  // A first level on a site without levels lies at the top less the first offset.
  Page().OnButtonInsert();
  EXPECT_EQ(Elevations(), (std::vector<double>{7.5}));
  Site().SetSppStepRecommand(1);
  Page().OnButtonDelete();
  Page().OnButtonInsert();
  EXPECT_EQ(Elevations(), (std::vector<double>{8.5}));
}

TEST_F(SppStepPage, ApplyRebuildsTheLevelPlanesAtTheirElevations)
{
  OpenOnWall(0.5);
  const CKsarSppStep* pStep = Site().GetDataSppStep(0);
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 1, "8.25"));
  Page().OnButtonApply();
  const auto* pEtt = dynamic_cast<const CSmartPieceSppStep*>(Manage().GetEtt(pStep->GetKeyEtt()));
  ASSERT_NE(pEtt, nullptr);
  ASSERT_EQ(pEtt->GetCorners().GetSize(), 4);
  EXPECT_DOUBLE_EQ(pEtt->GetCorners().GetAt(0).z, 8.25);
  EXPECT_DOUBLE_EQ(pEtt->GetCorners().GetAt(2).x, 20.0) << "the plane spans the wall tops";
}

TEST_F(SppStepPage, CreatingTheEntitiesTwiceMakesNoSecondEntity)
{
  OpenOnWall(0.5);
  m_project.ClearJournal();
  Page().CreateSppStepEtt();
  EXPECT_TRUE(m_project.Journal().empty());
  ExpectOneEntityPerLevel();
}

} // namespace
