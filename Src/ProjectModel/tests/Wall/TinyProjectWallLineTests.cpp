// The populated tiny project's wall line: the default outline with one wall per edge, their
// segments and default side piles, the soil groups and the chain along the outline, the unfolded
// rows of each wall, the offset lines and the default support-level elevations.
#include "Site/KsarObj.h"

#include "Fixture/TinyProject.h"
#include "Fixture/WallLineFixture.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"
#include "Member/SmartContainers.h"
#include "Wall/KsarWallOffsetLine.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{
constexpr double kTol = 1e-9;

class TinyProjectWallLine : public ::testing::Test
{
protected:
  void SetUp() override { m_project.Populate(); }

  CTinyProject m_project{2};

  // The outline walls of site n along the outline.
  CStringArray OutlineWalls(int n)
  {
    CStringArray keys;
    EXPECT_TRUE(m_project.Site(n)->GetSoilGroup(0, &keys, TRUE));
    return keys;
  }
};

TEST_F(TinyProjectWallLine, DefaultOutlineWithOneWallPerEdge)
{
  const CVector corners[4] = {{0, 0, 7}, {20, 0, 7}, {20, 15, 7}, {0, 15, 7}};
  for (int n = 0; n < 2; ++n)
  {
    SCOPED_TRACE(n);
    CKsarObj& site = *m_project.Site(n);
    ASSERT_EQ(site.m_arrIPUpper.GetSize(), 4);
    ASSERT_EQ(site.m_arrIPLower.GetSize(), 4);
    CStringArray names;
    ASSERT_TRUE(site.GetSoilGroupName(&names));
    ASSERT_EQ(names.GetSize(), 2) << "the outline's group and the sample wall's";
    EXPECT_EQ(names[0], "흙막이벽 그룹-1");

    // The chain starts at the wall whose last point index is smallest (the closing edge 3 -> 0)
    // and follows the outline.
    const CStringArray keys = OutlineWalls(n);
    ASSERT_EQ(keys.GetSize(), 4);
    const int firstCorner[4] = {3, 0, 1, 2};
    for (INT_PTR k = 0; k < 4; ++k)
    {
      SCOPED_TRACE(k);
      const CKsarRetainingWall& wall = *site.GetRetainingWall(keys[k]);
      const CVector& a = corners[firstCorner[k]];
      const CVector& b = corners[(firstCorner[k] + 1) % 4];
      EXPECT_EQ(wall.GetBitSize(), 1);
      EXPECT_EQ(wall.GetBitDBIndex(wall.GetBitKeyOfTopElev()), 0);
      EXPECT_EQ(wall.GetLength(TRUE), (b - a).GetLength());

      // The unfolded wall line: the basic points, top 7.0 and bottom 0.0.
      CVectorArray upper;
      CVectorArray lower;
      ASSERT_TRUE(wall.GetSoilWallIpPoint(upper, lower));
      ASSERT_EQ(upper.GetSize(), 2);
      ASSERT_EQ(lower.GetSize(), 2);
      EXPECT_EQ(upper[0].x, a.x);
      EXPECT_EQ(upper[0].y, a.y);
      EXPECT_EQ(upper[1].x, b.x);
      EXPECT_EQ(upper[1].y, b.y);
      EXPECT_EQ(upper[1].z, 7.0);
      EXPECT_EQ(lower[0].z, 0.0);
      EXPECT_TRUE(wall.GetSoilWallIpPoint_Exp_Gen(upper, lower));
      EXPECT_EQ(upper.GetSize(), lower.GetSize());
    }
  }
}

TEST_F(TinyProjectWallLine, DefaultSidePilesEveryTwoMetresTurningAlternately)
{
  CKsarObj& site = *m_project.Site(0);
  const CStringArray keys = OutlineWalls(0);
  ASSERT_EQ(keys.GetSize(), 4);
  for (INT_PTR k = 0; k < 4; ++k)
  {
    SCOPED_TRACE(k);
    const CKsarRetainingWall& wall = *site.GetRetainingWall(keys[k]);
    const double L = wall.GetLength(TRUE) * 1000.0;
    const INT_PTR nExpected = static_cast<INT_PTR>(std::floor(L / kDefaultLinePileSpacing)) + 1;
    CStringArray piles;
    wall.GetSortedSidePileKeyArray(piles);
    ASSERT_EQ(piles.GetSize(), nExpected);
    for (INT_PTR i = 0; i < piles.GetSize(); ++i)
    {
      const CKsarSidePile& pile = *wall.GetSidePile(piles[i]);
      EXPECT_EQ(pile.GetDistance(), kDefaultLinePileSpacing * static_cast<double>(i));
      EXPECT_EQ(pile.GetAngle(), wall.GetDefaultSidePileAngle() + (i % 2 ? 180.0 : 0.0));
      EXPECT_EQ(pile.GetEmbedment(), wall.GetBottomExtension());
    }
  }
}

TEST_F(TinyProjectWallLine, OffsetLinesMeetAtTheInnerCorners)
{
  CKsarObj& site = *m_project.Site(0);
  // The outline walls' piles are built in their own H section; it is given a height of 298 mm
  // here, and the wall's width follows the piles, not its type's default record.
  CKsarRetainingWall& first = *site.GetRetainingWall(OutlineWalls(0)[1]);
  CKsarDBRetainingWall* pDB = first.GetDBDataLast();
  ASSERT_NE(pDB, nullptr);
  ASSERT_EQ(pDB->m_nSectionKind, 0);
  pDB->m_pBeam->m_dH = 400.0;
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(site.m_mapRetainingWall))
    for (CKsarSidePile& pile : SmartItems<CKsarSidePile>(wall.GetMapSidePile()))
    {
      pile.GetMatBeam().m_strName = "H-298x201x9x14";
      pile.GetMatBeam().m_dH = 298.0;
    }
  const double w = first.GetWidthSidePile(TRUE) / 1000.0;
  EXPECT_NEAR(w, 0.149, kTol);
  CKsarWallOffsetLineArray lines;
  site.GetOffsetLineRetWall(lines);
  ASSERT_EQ(lines.GetSize(), site.GetRetainingWallSize()) << "every wall of the site has a segment";
  ASSERT_EQ(lines[0].m_strKeyWall, first.GetKey());
  // The first wall runs along y = 0 from x = 0 to 20; its neighbours' lines lie w inside x = 0
  // and x = 20.
  EXPECT_NEAR(lines[0].m_vStt.x, w, kTol);
  EXPECT_NEAR(lines[0].m_vStt.y, w, kTol);
  EXPECT_NEAR(lines[0].m_vEnd.x, 20.0 - w, kTol);
  EXPECT_NEAR(lines[0].m_vEnd.y, w, kTol);
  EXPECT_EQ(lines[0].m_vEnd.z, 7.0);
}

TEST_F(TinyProjectWallLine, DefaultSupportLevelElevations)
{
  // The site's walls reach from 10.3 (the sample wall's top) down to -1.2; the first level lies 1.5
  // below the top when levels are recommended, else 2.5, and the next ones follow every 2.5 while
  // they stay above the bottom.
  struct Case
  {
    const char* name;
    LONG nRecommend;
    std::vector<double> levels;
  };
  const Case cases[] = {
      {"levels not recommended: first 2.5 below the top", 0, {7.8, 5.3, 2.8}},
      {"levels recommended: first 1.5 below the top, four steps fit exactly", 1, {8.8, 6.3, 3.8, 1.3}},
  };
  CKsarObj& site = *m_project.Site(0);
  ASSERT_EQ(site.GetELMaxSoilGroup(-1, FALSE), 10300.0);
  ASSERT_EQ(site.GetELMinSoilGroup(-1, FALSE), -1200.0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    site.SetSppStepRecommand(c.nRecommend);
    CDoubleArray levels;
    site.GetArrElevRWalls(levels);
    ASSERT_EQ(levels.GetSize(), static_cast<INT_PTR>(c.levels.size()));
    for (std::size_t i = 0; i < c.levels.size(); ++i)
      EXPECT_NEAR(levels[static_cast<INT_PTR>(i)], c.levels[i], kTol);
  }
}

} // namespace
