// The obstacle wizard page: its command draws into the obstacle item with the obstacle kind, and
// the command generator's line and face groups are the obstacle group while it is current.
#include "InputTestProject.h"

#include "StructureLayout/Deck/InputLiningUtilityWizard.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"

#include <gtest/gtest.h>

namespace
{

TEST(ObstacleWizardPage, TheCommandDrawsObstaclesIntoTheObstacleItem)
{
  CInputTestProject project;
  project.Open(12043);
  CVxLtEntityItem* pObstacles = project.Orbent().GetFixedLt(OrbentFixedLt::Obstacle);
  ASSERT_NE(pObstacles, nullptr);
  EXPECT_EQ(project.Manage().GetLtCurrentLine(), pObstacles);
  EXPECT_EQ(project.Manage().GetLtCurrentFace(), pObstacles);
  project.ClearJournal();

  project.Page(12043).ExecuteActionAA();
  EXPECT_EQ(project.Journal(), std::vector<CString>{"StartAction 10034 \"Utility\" 0"});
  const CCmdActBase* pAction = project.Manage().GetCurAction();
  ASSERT_NE(pAction, nullptr) << "the drawing command waits for its picks";
  EXPECT_EQ(pAction->GetParentItem(), pObstacles);
  EXPECT_EQ(pAction->GetEttKind(), kEttKindObstacle);

  project.Open(12042);
  EXPECT_NE(project.Manage().GetLtCurrentLine(), pObstacles) << "another page gives the groups back";
}

} // namespace
