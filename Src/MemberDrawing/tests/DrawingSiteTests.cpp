// The drawing site of the figure tests: the default pit with its walls, side piles, one support level
// and the wales of every wall linked to their walls, reached through the entry object.
#include "Entry/KsarDBDrawStd.h"

#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

using namespace ksar::test;

TEST(DrawingSite, DefaultPitWithWallsSidePilesAndWales)
{
  CTinyProject project;
  AddDrawingSite(project, 1);
  AddDrawingSite(project, 7); // no such site: nothing
  CKsarDBDrawStd std(nullptr, &project.Root(), 1, 1, 0, 1);
  CKsarObj* pSite = std.GetSite();
  ASSERT_NE(pSite, nullptr);
  EXPECT_EQ(project.Site(0)->GetSizeDataSppStep(), 0);

  CStringArray walls;
  ASSERT_TRUE(pSite->GetSoilGroup(-1, &walls, TRUE));
  ASSERT_EQ(walls.GetSize(), 4);
  double perimeter = 0.0;
  ASSERT_EQ(pSite->GetSizeDataSppStep(), 1);
  const CKsarSppStep& step = *pSite->GetDataSppStep(0);
  EXPECT_EQ(step.GetElevation(), kDrawingSiteLevel);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    SCOPED_TRACE(walls[i].str());
    const CKsarRetainingWall* pWall = pSite->GetRetainingWall(walls[i]);
    ASSERT_NE(pWall, nullptr);
    perimeter += pWall->GetLength(1);
    EXPECT_EQ(pWall->GetIPUpper(1).z, 7.0);
    EXPECT_EQ(pWall->GetIPLower(1).z, 0.0);
    EXPECT_GT(pWall->GetSidePileSize(0), 0);
    CStringList wales;
    step.GetWaleKeyArray(wales, walls[i]);
    ASSERT_GE(wales.GetCount(), 1);
    for (POSITION pos = wales.GetHeadPosition(); pos;)
    {
      const CKsarWale* pWale = step.GetWale(wales.GetNext(pos));
      EXPECT_EQ(pWale->GetKeyRWall(), walls[i]);
      EXPECT_GT(pWale->GetLength(), 0.0);
    }
  }
  EXPECT_NEAR(perimeter, 70.0, 1e-9);
}
