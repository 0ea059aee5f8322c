// The site's wall line and the root's wall defaults: soil groups, walls along the outline and by
// name, default level elevations, the earth anchors of a group, wall-line rows from an exchange file,
// the default outline, soil lines, side piles and top segments, the same-elevation merge, the
// ordering of two wall faces and the sheet-pile profile.
#include "Site/KsarObj.h"

#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"
#include "Fixture/WallLineFixture.h"
#include "GeometryExpect.h"
#include "Ground/KsarGroundInfo.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Plane/SoilWallSide.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "TwinVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

class WallLine : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& Site() { return *m_project.Site(0); }

  // A wall between wall-line points a and b (indices into the site's rows), with one segment from
  // its upper to its lower points.
  CKsarRetainingWall& AddWall(LONG a, LONG b, const CString& strName = CString())
  {
    CKsarRetainingWall* pWall = AddWallOnLine(Site(), a, b);
    // Without a name argument the wall keeps the name it was created with.
    if (!strName.IsEmpty())
      pWall->SetWallName(strName);
    return *pWall;
  }

  // Corners 0 to 3 run counter-clockwise from the origin, so walls (0, 1), (1, 2), (2, 3) and (3,
  // 0) are the four 10 m sides. Both rows must list the corners in the same order, because a wall
  // takes its upper and lower points by the same index. Call this before AddWall, which reads
  // these rows.
  void SquareOutline(double zTop, double zBottom)
  {
    Site().m_arrIPUpper = Points({CVector(0, 0, zTop), CVector(10, 0, zTop), CVector(10, 10, zTop), CVector(0, 10, zTop)});
    Site().m_arrIPLower =
        Points({CVector(0, 0, zBottom), CVector(10, 0, zBottom), CVector(10, 10, zBottom), CVector(0, 10, zBottom)});
  }
};

// Sorting chains the walls by shared corners: W4 runs 3 to 0, W1 0 to 1, W2 1 to 2, and W3 joins
// at corner 2 with its end point because it was drawn from 3 to 2. A sort that compared only end
// to start would not connect W3 there.
TEST_F(WallLine, ClosedOutlineWithABackwardWallSortsAlongTheOutline)
{
  SquareOutline(10, 0);
  // Map order W3 (drawn backwards, from point 3 to 2), W1, W4, W2.
  const CString w3 = AddWall(3, 2).GetKey();
  const CString w1 = AddWall(0, 1).GetKey();
  const CString w4 = AddWall(3, 0).GetKey();
  const CString w2 = AddWall(1, 2).GetKey();
  CStringArray keys;
  ASSERT_TRUE(Site().GetSoilGroup(0, &keys, TRUE));
  ASSERT_EQ(keys.GetSize(), 4);
  const CString expected[] = {w4, w1, w2, w3};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(keys[i], expected[i]) << "position " << i;

  ASSERT_TRUE(Site().GetSoilGroup(0, &keys, FALSE));
  EXPECT_EQ(keys[0], w3) << "map order without the sort";
  EXPECT_EQ(Site().GetSoilGroupSize(), 1);
  // Group indices start at 0 but the number in the default name starts at 1. An index past the
  // last group gives an empty name and a false result.
  EXPECT_EQ(Site().GetSoilGroupName(0), "흙막이벽 그룹-1");
  EXPECT_EQ(Site().GetSoilGroupName(1), "");
  EXPECT_FALSE(Site().GetSoilGroup(1, &keys, TRUE));

  // The neighbour follows the outline, not the map: after W1 the map holds W4, while the wall that
  // goes on from corner 1 is W2.
  EXPECT_EQ(Site().GetNeighborRetainingWall(Site().GetRetainingWall(w1), 1), Site().GetRetainingWall(w2));
  EXPECT_EQ(Site().GetNeighborRetainingWall(nullptr, 1), nullptr);
  // Three walls of 10 m each give 30. Counted along the sorted outline, only W4 and W1 would
  // precede W2, which would make 20.
  EXPECT_NEAR(Site().GetLengthSoilExp(0, w2, TRUE), 30.0, 1e-12) << "W3, W1 and W4 come before W2 in map order";
}

// Groups are numbered by the first wall that carries their name, not alphabetically, so "B" is
// group 0 and "A" group 1.
TEST_F(WallLine, GroupNamesKeepFirstOccurrenceOrder)
{
  SquareOutline(10, 0);
  AddWall(0, 1).SetWallGroupName("B");
  AddWall(1, 2).SetWallGroupName("A");
  AddWall(2, 3).SetWallGroupName("B");
  CStringArray names;
  ASSERT_TRUE(Site().GetSoilGroupName(&names));
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], "B");
  EXPECT_EQ(names[1], "A");
  EXPECT_FALSE(Site().GetSoilGroupName(nullptr));
  CDoubleArray list;
  // Group 0 is "B" here, and its list has one entry for each of its two walls, even though they
  // are not next to each other on the outline.
  EXPECT_TRUE(Site().GetSoilGroup(0, &list));
  EXPECT_EQ(list.GetSize(), 2);
}

// The walls are added with the numbers 1, 10, 2 and must come back as 1, 2, 10.
TEST_F(WallLine, WallsByNameNumber)
{
  SquareOutline(10, 0);
  AddWall(0, 1, "W 1");
  AddWall(1, 2, "W10");
  AddWall(2, 3, "W 2");
  CStringArray names;
  CStringArray keys;
  ASSERT_TRUE(Site().GetSoilGroup_Sort(0, &names, &keys));
  ASSERT_EQ(names.GetSize(), 3);
  EXPECT_EQ(names[0], "W 1");
  EXPECT_EQ(names[1], "W 2");
  EXPECT_EQ(names[2], "W10");
  // A site without walls has no group 0, so the call fails instead of returning empty lists as a
  // success.
  CTinyProject empty(1);
  EXPECT_FALSE(empty.Site(0)->GetSoilGroup_Sort(0, &names, &keys));
}

// The wall stands from EL 0 to EL 10. Both settings space the levels 2.5 m apart; with the
// recommendation on, the whole row sits 1 m higher, 8.5 instead of 7.5 at the top.
TEST_F(WallLine, DefaultLevelElevations)
{
  SquareOutline(10, 0);
  AddWall(0, 1);
  struct Case
  {
    const char* name;
    LONG nRecommend;
    std::vector<double> levels;
  };
  for (const Case& c : {Case{"recommendation off", 0, {7.5, 5.0, 2.5}}, Case{"recommendation on", 1, {8.5, 6.0, 3.5}}})
  {
    SCOPED_TRACE(c.name);
    Site().SetSppStepRecommand(c.nRecommend);
    CDoubleArray arr;
    Site().GetArrElevRWalls(arr);
    ASSERT_EQ(arr.GetSize(), static_cast<INT_PTR>(c.levels.size()));
    for (std::size_t i = 0; i < c.levels.size(); ++i)
      EXPECT_NEAR(arr[static_cast<INT_PTR>(i)], c.levels[i], 1e-12);
  }
  // These elevations come back in millimetres although the outline is given in metres: the top at
  // 10 m reads 10000.
  EXPECT_EQ(Site().GetELMaxSoilGroup(-1, FALSE), 10000.0);
  EXPECT_EQ(Site().GetELMinSoilGroup(-1, FALSE), 0.0);
  // The side-pile embedment (mm) lowers the bottom by 1.5 m, not by 1500 m.
  EXPECT_EQ(Site().GetELMinSoilGroup(-1, TRUE), -1500.0);
}

// Wall a runs from (0, 0) to (10, 0), b from (0, 10) to (10, 10) and c from (10, 10) to (0, 10).
// The direction test respects the sense of drawing, so a and c are parallel yet not equal; an
// unknown key also gives false.
TEST_F(WallLine, DirectionsFootAndTopPoints)
{
  SquareOutline(10, 0);
  CKsarRetainingWall& a = AddWall(0, 1);
  CKsarRetainingWall& b = AddWall(3, 2); // parallel to a, drawn the same way
  CKsarRetainingWall& c = AddWall(2, 3); // parallel to a, drawn the other way
  EXPECT_TRUE(Site().IsSoilWallEqualDir(a.GetKey(), b.GetKey()));
  EXPECT_FALSE(Site().IsSoilWallEqualDir(a.GetKey(), c.GetKey()));
  EXPECT_FALSE(Site().IsSoilWallEqualDir(a.GetKey(), "none"));
  const CVector v = Site().GetVDirSoilWall(a.GetKey());
  EXPECT_EQ(v.z, -1.0);

  double dDist = -1.0;
  // The point (4, 3) drops onto wall a at (4, 0). The distance returned is the 4 m from the wall's
  // start to that foot, not the 3 m from the point to the wall.
  EXPECT_EQ(Site().GetPerPointSoilWall("", CDPoint(4, 3), dDist), a.GetKey());
  EXPECT_NEAR(dDist, 4.0, 1e-12);
  dDist = -1.0;
  // The foot of (40, 30) falls beyond the ends of all three walls, so no key is returned and the
  // distance keeps the caller's value.
  EXPECT_EQ(Site().GetPerPointSoilWall("", CDPoint(40, 30), dDist), "");
  EXPECT_EQ(dDist, -1.0);

  CVectorArray top;
  Site().GetAllRetaingWallOnTop(top);
  EXPECT_EQ(top.GetSize(), 2) << "b does not start where a ends";
}

TEST_F(WallLine, TheAreaOfTheWallTopsClosesBetweenWallsThatDoNotJoin)
{
  // Corners 0 (0, 0), 1 (10, 0), 2 (10, 10), 3 (0, 10). Each case's outline, from the first wall
  // in map order, goes on at the next wall's end nearest to its last point.
  struct Case
  {
    const char* name;
    // Each pair is a wall's start and end corner, so {3, 2} and {2, 3} are the same side drawn in
    // opposite senses.
    std::vector<std::pair<LONG, LONG>> walls;
    std::vector<int> corners; // the outline by corner index, from the first wall's start
  };
  // In the first case the outline stands at corner 1 after the first wall. Corner 2 is 10 m away
  // and corner 3 about 14.1 m, so the second wall is entered at 2 and left at 3, against its own
  // direction. In the closed pit the eight wall ends reduce to four corners, since a shared corner
  // is listed once.
  const Case cases[] = {
      {"two sides drawn the same way", {{0, 1}, {3, 2}}, {0, 1, 2, 3}},
      {"two sides drawn against each other", {{0, 1}, {2, 3}}, {0, 1, 2, 3}},
      {"a closed pit out of order", {{0, 1}, {2, 3}, {1, 2}, {3, 0}}, {0, 1, 2, 3}},
      {"one wall", {{1, 2}}, {1, 2}},
  };
  const CVector at[] = {CVector(0, 0, 10), CVector(10, 0, 10), CVector(10, 10, 10), CVector(0, 10, 10)};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A site of its own per case; its map order (not the listing order) decides which wall leads.
    CTinyProject project(1);
    CKsarObj& site = *project.Site(0);
    site.m_arrIPUpper = Points({at[0], at[1], at[2], at[3]});
    site.m_arrIPLower = Points({CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 10, 0), CVector(0, 10, 0)});
    for (const auto& [a, b] : c.walls)
      AddWallOnLine(site, a, b);
    CVectorArray top;
    site.GetAreaOfWallTops(top);
    ASSERT_EQ(top.GetSize(), static_cast<INT_PTR>(c.corners.size()));
    // The outline is the expected cycle of corners, read from wherever the first wall leads.
    INT_PTR nStart = -1;
    for (INT_PTR i = 0; i < top.GetSize(); ++i)
      if ((top[i] - at[c.corners[0]]).GetLength() < 1e-12)
        nStart = i;
    // The search leaves -1 when the first expected corner is absent; stopping here keeps the index
    // arithmetic below from starting at a negative position.
    ASSERT_GE(nStart, 0);
    const int n = static_cast<int>(c.corners.size());
    // The sense of travel is read from the point after the start. With two corners both neighbours
    // are the same point, so the sense does not matter.
    const bool bForward = n < 3 || (top[(nStart + 1) % n] - at[c.corners[1]]).GetLength() < 1e-12;
    for (int k = 0; k < n; ++k)
    {
      // Adding n before the remainder keeps the backward index non-negative: with nStart 0, k 3
      // and n 4 it gives 1, where -3 % 4 would be -3 in C++.
      const INT_PTR i = bForward ? (nStart + k) % n : (nStart - k + n) % n;
      ExpectNear(top[i], at[c.corners[k]], 1e-12);
    }
  }
}

TEST_F(WallLine, AnchorsOfAGroup)
{
  SquareOutline(10, 0);
  CKsarRetainingWall& a = AddWall(0, 1);
  AddWall(1, 2);
  EXPECT_FALSE(a.IsAnchor());
  EXPECT_FALSE(Site().IsAnchor(0));
  // An anchor on no wale serves no wall.
  Site().AddDataSppStep("")->AddDataEarthAnchor("", 0);
  EXPECT_FALSE(a.IsAnchor());
  EXPECT_EQ(Site().GetEarthAnchorSize(0), 0);
}

// An anchor is found through a chain of entity references: anchor to wale, wale to wall. The
// wall's entity therefore has to exist before the wale's, and the wale's before the anchors',
// because each link stores the key of the one before.
TEST_F(WallLine, AnchorOnAWaleOfTheWall)
{
  SquareOutline(10, 0);
  CKsarRetainingWall& a = AddWall(0, 1);
  CKsarRetainingWall& b = AddWall(1, 2);
  // A second group name puts b in group 1, so the test can show that the anchors count for group 0
  // alone.
  b.SetWallGroupName("흙막이벽 그룹-2");
  CSmartEntity* pWallEtt = m_project.AddPiece(&a);
  CKsarSppStep* pStep = Site().AddDataSppStep("");
  CSmartEntity* pWaleEtt = m_project.AddBeam(pStep->AddWale(), CVector(0, 0, 8), CVector(10, 0, 8));
  pWaleEtt->SetEttKeyRef(pWallEtt->GetKey(), CString());
  for (int i = 0; i < 2; ++i)
  {
    CSmartEntity* pAnchorEtt =
        m_project.AddBeam(pStep->AddDataEarthAnchor("", 0), CVector(2.0 + i, 0, 8), CVector(2.0 + i, 5, 6));
    pAnchorEtt->SetEttKeyRef(pWaleEtt->GetKey(), CString());
    // Besides the wale, each anchor entity names the support step that it belongs to.
    pAnchorEtt->SetRfKeySppStep(pStep->GetKey());
  }
  EXPECT_TRUE(a.IsAnchor());
  EXPECT_FALSE(b.IsAnchor());
  EXPECT_TRUE(Site().IsAnchor(0));
  EXPECT_FALSE(Site().IsAnchor(1));
  EXPECT_EQ(Site().GetEarthAnchorSize(0), 2);
  EXPECT_EQ(Site().GetEarthAnchorSize(1), 0);
}

// The plan position of both rows comes from the upper list and only the elevation of the lower row
// from the lower list. With two upper rows and one lower row, the lower elevation -3 also serves
// the second point, which sits at x = 10 and not at 5 or 9.
TEST_F(WallLine, SoilIPDataTakesUpperAndLowerRowsApart)
{
  CTwinVectorArray upper;
  CTwinVectorArray lower;
  upper.Add(CTwinVector(CVector(0, 0, 12), CVector(1, 1, 1)));
  upper.Add(CTwinVector(CVector(10, 0, 11), CVector(2, 2, 2)));
  lower.Add(CTwinVector(CVector(5, 5, -3), CVector(9, 9, 9)));
  // The lower list is passed before the upper one; both have the same type, so the compiler would
  // not notice a swap.
  Site().SetSoilIPData(0, &lower, &upper);
  ASSERT_EQ(Site().m_arrIPUpper.GetSize(), 2);
  ASSERT_EQ(Site().m_arrIPLower.GetSize(), 2);
  EXPECT_EQ(Site().GetIPUpper(1).z, 11.0);
  EXPECT_EQ(Site().GetIPLower(1).x, 10.0);
  EXPECT_EQ(Site().GetIPLower(1).z, -3.0);
  EXPECT_EQ(Site().GetIPLower(5).z, 0.0) << "outside the row";
}

// ---- root defaults ---------------------------------------------------------------------------------------

TEST_F(WallLine, DefaultOutline)
{
  CKsarDataStd& root = m_project.Root();
  // With the wizard off the default is a closed pit of four corners, from EL 7 down to EL 0.
  root.m_nEasyInputWizard = 0;
  root.SetDataDefaultIP(0);
  ASSERT_EQ(Site().m_arrIPUpper.GetSize(), 4);
  ASSERT_EQ(Site().m_arrIPLower.GetSize(), 4);
  EXPECT_EQ(Site().GetIPUpper(2).x, 20.0);
  EXPECT_EQ(Site().GetIPUpper(2).y, 15.0);
  EXPECT_EQ(Site().GetIPUpper(2).z, 7.0);
  EXPECT_EQ(Site().GetIPLower(3).z, 0.0);

  root.m_nEasyInputWizard = 1;
  CKsarEasyBaseTempConst& easy = *Site().GetEasyBaseTempConst();
  easy.m_nTempType = 0;
  easy.m_dLength = 30.0;
  easy.m_dDepth = 8.0;
  easy.m_dELTop = 10.0;
  // The second call replaces the four corners with a straight line of two points. Its length comes
  // from the quick input, and its lower elevation is top minus depth, 10 - 8 = 2.
  root.SetDataDefaultIP(0);
  ASSERT_EQ(Site().m_arrIPUpper.GetSize(), 2);
  EXPECT_EQ(Site().GetIPUpper(1).x, 30.0);
  EXPECT_EQ(Site().GetIPLower(1).z, 2.0);
  root.SetDataDefaultIP(7); // no such site: nothing
}

TEST(WallLineDefaults, SoilLinesOfTheBoringProfiles)
{
  CTinyProject project(2);
  for (int n = 0; n < 2; ++n)
  {
    CKsarObj& site = *project.Site(n);
    site.MakeBoring(3);
    site.GetBoring(1)->m_sName = site.GetBoring(0)->m_sName; // a repeated name links to the first
    CKsarGroundInfoEx* pSloped = site.AddGroundInfoEx(-1);
    pSloped->m_ptArrGround.RemoveAll();
    pSloped->m_ptArrGround.Add(CDPoint(0, 10));
    pSloped->m_ptArrGround.Add(CDPoint(20, 8));
    // One line is made in advance, so an untouched site shows 1 and a processed one shows 3, one
    // line per boring.
    pSloped->MakeGroundInfo(1);
    // The second profile gets no ground points, which is the flat case checked further down.
    site.AddGroundInfoEx(-1)->m_ptArrGround.RemoveAll();
  }
  auto lineCount = [&](int n) { return project.Site(n)->GetGroundInfoEx(0)->GetGroundInfoSize(); };

  CKsarDataStd& root = project.Root();
  // A site index limits the call to that site; -1 below processes the remaining site too.
  root.SetDataDefaultSoilLine(1);
  EXPECT_EQ(lineCount(0), 1) << "site 0 untouched";
  ASSERT_EQ(lineCount(1), 3);
  root.SetDataDefaultSoilLine(-1);
  ASSERT_EQ(lineCount(0), 3);

  const CKsarObj& site = *project.Site(0);
  // Each line refers to the first boring with the same name. Boring 1 was given the name of boring
  // 0, so its line carries index 0 and not 1.
  const LONG expectedIndex[3] = {0, 0, 2};
  for (LONG k = 0; k < 3; ++k)
  {
    SCOPED_TRACE(k);
    // A soil line is the ground line lowered by the boring's depth t: the ground points at 10 and
    // 8 become 10 - t and 8 - t. Without ground points the ground counts as level 0, which gives
    // -t at both ends.
    const double t = site.GetBoring(k)->m_dDepth;
    const CKsarGroundInfo* pSloped = site.GetGroundInfoEx(0)->GetGroundInfo(k);
    EXPECT_EQ(pSloped->m_nIndex, expectedIndex[k]);
    ASSERT_EQ(pSloped->m_ptArrLine.GetSize(), 2);
    EXPECT_EQ(pSloped->m_ptArrLine[0].x, 0.0);
    EXPECT_EQ(pSloped->m_ptArrLine[0].y, 10.0 - t);
    EXPECT_EQ(pSloped->m_ptArrLine[1].y, 8.0 - t);
    const CKsarGroundInfo* pFlat = site.GetGroundInfoEx(1)->GetGroundInfo(k);
    ASSERT_EQ(pFlat->m_ptArrLine.GetSize(), 2);
    EXPECT_EQ(pFlat->m_ptArrLine[0].y, -t) << "no ground line";
    EXPECT_EQ(pFlat->m_ptArrLine[1].y, -t);
  }
  root.SetDataDefaultSoilLine(5); // no such site: nothing
}

// Over 10000 mm, beams at 0, 2000 up to 10000 make 6. Sheet piles sit at the middle of their 400
// mm width, from 200 to 9800, which makes 25.
TEST_F(WallLine, DefaultSidePilesByWallKind)
{
  SquareOutline(10, 0);
  CKsarDataStd& root = m_project.Root();
  struct Case
  {
    const char* name;
    LONG nWallKind;
    LONG nSectionKind;
    INT_PTR nPiles;
  };
  // A 10 m wall: H-beams every 2000 mm from 0, sheet piles every 400 mm from 200.
  const Case cases[] = {{"H-beams", 0, 0, 6},
                        {"sheet piles", 6, 2, 25},
                        {"a slurry wall gets none", 5, 0, 0},
                        {"a wall without side piles gets none", 3, 3, 0}};
  LONG nEdge = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each case gets its own side of the square, so earlier walls and their piles do not disturb
    // the count; the remainder leads the fourth wall from corner 3 back to corner 0.
    CKsarRetainingWall& wall = AddWall(nEdge, (nEdge + 1) % 4);
    ++nEdge;
    CKsarDBRetainingWall* pDB = wall.GetDBDataLast();
    ASSERT_NE(pDB, nullptr);
    pDB->m_nWallKind = c.nWallKind;
    pDB->m_nSectionKind = c.nSectionKind;
    // The width comes from m_dB, while the section height 170 appears here only inside the name.
    // The 2000 mm spacing passed below has no effect on sheet piles, which are spaced by their
    // width.
    pDB->m_pSheetPile->m_strName = "U-400x170x15.5";
    pDB->m_pSheetPile->m_dB = 400.0;
    root.SetDataDefaultSidePile(0, wall.GetKey(), 2000.0);
    CStringArray keys;
    wall.GetSortedSidePileKeyArray(keys);
    ASSERT_EQ(keys.GetSize(), c.nPiles);
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    {
      const CKsarSidePile& pile = *wall.GetSidePile(keys[i]);
      // Piles alternate along the wall: each odd one is turned by 180 degrees, and a sheet pile
      // also changes side, giving offsets of +85 and -85. The keys must therefore be read in
      // sorted order for i to match the position.
      const double sign = i % 2 ? -1.0 : 1.0;
      EXPECT_EQ(pile.GetAngle(), wall.GetDefaultSidePileAngle() + (i % 2 ? 180.0 : 0.0));
      if (c.nSectionKind == 2)
      {
        EXPECT_EQ(pile.GetDistance(), 200.0 + 400.0 * static_cast<double>(i));
        EXPECT_EQ(pile.GetOffset(), sign * 170.0 / 2.0) << "half the section height, alternating";
      }
      else
      {
        EXPECT_EQ(pile.GetDistance(), 2000.0 * static_cast<double>(i));
        EXPECT_EQ(pile.GetOffset(), 0.0);
      }
    }
  }
  // An unknown wall key and an unknown site index must both return quietly; there is no result to
  // check.
  root.SetDataDefaultSidePile(0, "no such wall", 2000.0);
  root.SetDataDefaultSidePile(3, "", 2000.0);
}

// The given index is stored on the wall's topmost segment. The first tier's height is overwritten
// only while the quick-input wizard is on, so a height of 2 set by hand survives the first call
// and becomes 8 in the second.
TEST_F(WallLine, DefaultTopSegmentIndexAndFirstTier)
{
  SquareOutline(10, 0);
  CKsarRetainingWall& wall = AddWall(0, 1);
  CKsarDataStd& root = m_project.Root();
  wall.SetHeightDan(0, 2.0);
  root.SetDataDefaultSoilWall(0, 3);
  EXPECT_EQ(wall.GetBitDBIndex(wall.GetBitKeyOfTopElev()), 3);
  EXPECT_EQ(wall.GetHeightOfDan(0), 2.0) << "wizard off: the tiers stay";
  root.m_nEasyInputWizard = 1;
  Site().GetEasyBaseTempConst()->m_dDepth = 8.0;
  root.SetDataDefaultSoilWall(-1, 2);
  EXPECT_EQ(wall.GetBitDBIndex(wall.GetBitKeyOfTopElev()), 2);
  EXPECT_EQ(wall.GetHeightOfDan(0), 8.0) << "the quick-input depth, m";
}

// In a run of equal y the first point stays and the later ones become one point whose x is their
// sum: (3, 5) and (4, 5) give (7, 5). The array is changed in place, and a null pointer is
// accepted.
TEST_F(WallLine, SameElevationMerge)
{
  struct Case
  {
    const char* name;
    std::vector<CDPoint> in;
    std::vector<CDPoint> out;
  };
  for (const Case& c : {Case{"a run of three", {{1, 10}, {2, 5}, {3, 5}, {4, 5}, {5, 3}}, {{1, 10}, {2, 5}, {7, 5}, {5, 3}}},
                        Case{"no run", {{1, 10}, {2, 5}, {3, 3}}, {{1, 10}, {2, 5}, {3, 3}}}})
  {
    SCOPED_TRACE(c.name);
    CDPointArray arr;
    for (const CDPoint& p : c.in)
      arr.Add(p);
    CKsarDataStd::RemoveSameEL(&arr);
    ASSERT_EQ(arr.GetSize(), static_cast<INT_PTR>(c.out.size()));
    for (std::size_t i = 0; i < c.out.size(); ++i)
    {
      EXPECT_EQ(arr[static_cast<INT_PTR>(i)].x, c.out[i].x);
      EXPECT_EQ(arr[static_cast<INT_PTR>(i)].y, c.out[i].y);
    }
  }
  CKsarDataStd::RemoveSameEL(nullptr);
}

// Points 0 and 1 are the ends of the first face, points 2 and 3 those of the second. The function
// may swap the ends within a face but keeps the first face before the second. Where a face is flat
// or upright, the rounded and the exact comparison can choose different ends, so each case lists
// both results.
TEST(SoilWallSide, BothOrderingsOfTheNinePointSets)
{
  struct Case
  {
    const char* name;
    std::vector<CDPoint> in;
    std::vector<CDPoint> rounded;
    std::vector<CDPoint> exact;
  };
  // The almost flat face shows the effect of rounding: its ends at y 0 and 0.04 are ordered like a
  // level face in the rounded form, (10, 0) first, while the exact form puts (0, 0.04) first.
  // Where the faces share a corner, both forms agree.
  const std::vector<Case> cases = {
      {"two flat faces", {{0, 0}, {10, 0}, {0, 5}, {10, 5}}, {{10, 0}, {0, 0}, {0, 5}, {10, 5}}, {{0, 0}, {10, 0}, {0, 5}, {10, 5}}},
      {"crossed pairing swaps the first ends", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, {{10, 0}, {0, 0}, {0, 5}, {10, 5}},
       {{0, 0}, {10, 0}, {10, 5}, {0, 5}}},
      {"vertical faces, second to the right", {{0, 0}, {0, -10}, {5, 0}, {5, -10}}, {{0, 0}, {0, -10}, {5, 0}, {5, -10}},
       {{0, 0}, {0, -10}, {5, -10}, {5, 0}}},
      {"vertical faces, second to the left", {{5, 0}, {5, -10}, {0, 0}, {0, -10}}, {{5, 0}, {5, -10}, {0, -10}, {0, 0}},
       {{5, -10}, {5, 0}, {0, 0}, {0, -10}}},
      {"crossed vertical faces", {{0, 0}, {0, 10}, {5, 12}, {5, 2}}, {{0, 10}, {0, 0}, {5, 12}, {5, 2}},
       {{0, 10}, {0, 0}, {5, 2}, {5, 12}}},
      {"almost flat first face", {{10, 0}, {0, 0.04}, {0, 5}, {10, 5}}, {{10, 0}, {0, 0.04}, {0, 5}, {10, 5}},
       {{0, 0.04}, {10, 0}, {0, 5}, {10, 5}}},
      {"corner in the middle", {{0, 0}, {3, 1}, {0, 0}, {1, -2}}, {{3, 1}, {0, 0}, {0, 0}, {1, -2}},
       {{3, 1}, {0, 0}, {0, 0}, {1, -2}}},
      {"corner at both ends", {{0, 0}, {3, 1}, {1, 2}, {0, 0}}, {{0, 0}, {3, 1}, {1, 2}, {0, 0}},
       {{0, 0}, {3, 1}, {1, 2}, {0, 0}}},
      {"fewer than four points give nothing", {{0, 0}, {3, 1}, {1, 2}}, {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPointArray in;
    for (const CDPoint& p : c.in)
      in.Add(p);
    for (const BOOL bRounded : {TRUE, FALSE})
    {
      const std::vector<CDPoint>& expected = bRounded ? c.rounded : c.exact;
      CDPointArray out;
      out.Add(CDPoint(99, 99)); // earlier content is dropped
      // The static member gives the rounded ordering; the free function with FALSE gives the exact
      // one.
      if (bRounded)
        CKsarDataStd::GetSoilWallSideArray(in, out);
      else
        GetSoilWallSideArray(in, out, FALSE);
      ASSERT_EQ(out.GetSize(), static_cast<INT_PTR>(expected.size())) << (bRounded ? "rounded" : "exact");
      for (std::size_t i = 0; i < expected.size(); ++i)
      {
        EXPECT_EQ(out[static_cast<INT_PTR>(i)].x, expected[i].x) << (bRounded ? "rounded " : "exact ") << i;
        EXPECT_EQ(out[static_cast<INT_PTR>(i)].y, expected[i].y) << (bRounded ? "rounded " : "exact ") << i;
      }
    }
  }
}

// The last argument selects the profile kind, which fixes the array sizes: kind 0 has 17 lengths
// and 9 directions, kind 1 has 15 and 11. Each call replaces the arrays, so sizes never add up
// across calls.
TEST_F(WallLine, SheetPileProfileLengths)
{
  CKsarDataStd& root = m_project.Root();
  const double W = 1000.0;
  const double H = 100.0;
  root.SetSheetPileProfile(W, H, 0);
  const std::vector<double> expected0 = {25.8, 7.2, 16.35, 43.2, 22.06, 29.2, 24.0, 54.68, 25.8,
                                         10.8, 54.68, 31.217, 45.6, 85.75, 80.9, 19.38, 17.0368};
  ASSERT_EQ(root.m_dArrSheetPileLen.GetSize(), 17);
  for (std::size_t i = 0; i < expected0.size(); ++i)
    EXPECT_NEAR(root.m_dArrSheetPileLen[static_cast<INT_PTR>(i)], expected0[i], 1e-9) << i;
  ASSERT_EQ(root.m_xyArrSheetPileDir.GetSize(), 9);
  // The factor is pi / 180, so this direction is the sine of -51 degrees.
  EXPECT_NEAR(root.m_xyArrSheetPileDir[2].y, std::sin(-51.0 * 0.017453292519943295), 1e-15);
  root.SetSheetPileProfile(W, H, 1);
  ASSERT_EQ(root.m_dArrSheetPileLen.GetSize(), 15);
  EXPECT_NEAR(root.m_dArrSheetPileLen[13], 95.0, 1e-9);
  EXPECT_NEAR(root.m_dArrSheetPileLen[14], 90.0, 1e-9);
  EXPECT_EQ(root.m_xyArrSheetPileDir.GetSize(), 11);

  // A point is put in first to show that the calculation clears this array.
  root.m_xyArrSheetPileEmpty.Add(CDPoint(1, 1));
  root.SetCalcSheetPileData(-12345, 0, 0); // no such record: W = H = 0
  EXPECT_EQ(root.m_dArrSheetPileLen.GetSize(), 17);
  EXPECT_EQ(root.m_dArrSheetPileLen[0], 0.0);
  EXPECT_EQ(root.m_xyArrSheetPileEmpty.GetSize(), 0);
  // Kind 2 has no profile: the arrays filled by the call before must end up empty, not keep their
  // old values.
  root.SetCalcSheetPileData(-12345, 0, 2);
  EXPECT_EQ(root.m_xyArrSheetPileDir.GetSize(), 0);
  EXPECT_EQ(root.m_dArrSheetPileLen.GetSize(), 0);
}

} // namespace
