// The site's side-pile spacing and H-pile options: spacing rows, per-wall and kept H-pile offsets
// (cross-checked with the wall's default pile positions), the keep chain and its checks, side piles
// along a soil group (walls without side piles keep their length on the chain) and crossings of a
// line with built piles.
#include "Site/KsarObj.h"

#include "Fixture/SiteSupportFixture.h"
#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Fixture/TinyProject.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Lists.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

void ExpectValues(const CDoubleArray& arr, const std::vector<double>& expected, double dTol = 1e-9)
{
  ASSERT_EQ(arr.GetSize(), static_cast<INT_PTR>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(arr.GetAt(static_cast<INT_PTR>(i)), expected[i], dTol) << "value " << i;
}

CKsarSidePile* AddPile(CKsarRetainingWall& wall, double dDistMM, BOOL bUse = TRUE)
{
  CKsarSidePile* p = wall.AddSidePile();
  p->SetDistance(dDistMM);
  p->SetUse(bUse);
  return p;
}

CPtrList ListOf(std::initializer_list<CKsarRetainingWall*> walls)
{
  CPtrList list;
  for (CKsarRetainingWall* p : walls)
    list.AddTail(p);
  return list;
}

} // namespace

TEST(SiteSupportSidePiles, SpacingRows)
{
  struct Case
  {
    const char* name;
    double dLen, dSpan;
    BOOL bCenter;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"centred", 10, 3, TRUE, {2, 5, 8}},
      {"from the start, up to L - s", 10, 3, FALSE, {3, 6}},
      {"span above half the length", 10, 6, FALSE, {}},
      {"centred, span beyond the length", 10, 20, TRUE, {5}},
      {"zero span ends with nothing", 10, 0, TRUE, {}},
      {"negative span ends with nothing", 10, -2, FALSE, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDoubleArray out;
    out.Add(99);
    CKsarObj::GetSingleDist(&out, c.dLen, c.dSpan, c.bCenter);
    ExpectValues(out, c.values);
  }
}

TEST(SiteSupportSidePiles, HPileOffsetsOfEachWall)
{
  struct Case
  {
    const char* name;
    double dLenM;
    double dAddStt; // start extension, m
    LONG nType;
    double dStt, dEnd;
    std::vector<double> piles; // the wall's default H-pile positions from the offsets
  };
  const Case cases[] = {
      {"from the start", 10, 0, 0, 0, 0, {0, 2000, 4000, 6000, 8000, 10000}},
      {"centred, no pile at the middle", 10, 0, 2, 0, 0, {0, 2000, 4000, 6000, 8000, 10000}},
      {"centred, a pile at the middle", 10, 0, 3, 1000, 1000, {1000, 3000, 5000, 7000, 9000}},
      {"from the start, 10.5 m", 10.5, 0, 0, 0, 500, {0, 2000, 4000, 6000, 8000, 10000}},
      {"from the end, 10.5 m", 10.5, 0, 1, 500, 0, {500, 2500, 4500, 6500, 8500, 10500}},
      {"start extension: the first pile stands in it",
       10,
       0.3,
       0,
       -300,
       300,
       {-300, 1700, 3700, 5700, 7700, 9700}},
      {"unknown type: the offsets of the wall before (none)",
       10,
       0,
       7,
       0,
       0,
       {0, 2000, 4000, 6000, 8000, 10000}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project(1);
    CKsarObj& site = *project.Site(0);
    CKsarRetainingWall* pWall = AddSiteWall(site, CVector(0, 0, 10), CVector(c.dLenM, 0, 10));
    if (c.dAddStt > 0)
      pWall->AddBitAddDistStt(c.dAddStt);
    pWall->SetSidePileDistStt(123.0);
    site.SetHPileRecommand(c.nType);
    site.SetKeepDistHPile(FALSE);
    site.SetRetWallSttEndOffsetForHPile(ListOf({pWall}), 2000.0);
    EXPECT_NEAR(pWall->GetSidePileDistStt(), c.dStt, 1e-9);
    EXPECT_NEAR(pWall->GetSidePileDistEnd(), c.dEnd, 1e-9);
    CDoubleArray piles;
    pWall->GetDefaultSidePileDistHBeam(piles, 2000.0);
    ExpectValues(piles, c.piles, 1e-6);
  }

  // A spacing of 0 or less leaves the offsets alone.
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall* pWall = AddSiteWall(site, CVector(0, 0, 10), CVector(10, 0, 10));
  pWall->SetSidePileDistStt(123.0);
  site.SetRetWallSttEndOffsetForHPile(ListOf({pWall}), 0.0);
  EXPECT_EQ(pWall->GetSidePileDistStt(), 123.0);
}

TEST(SiteSupportSidePiles, KeptSpacingRunsOnAroundTheCorner)
{
  for (LONG nType : {0, 1})
  {
    SCOPED_TRACE(nType == 0 ? "chain from the base wall" : "chain reversed");
    CTinyProject project(1);
    CKsarObj& site = *project.Site(0);
    CKsarRetainingWall* pA = AddSiteWall(site, CVector(0, 0, 10), CVector(5, 0, 10));
    CKsarRetainingWall* pB = AddSiteWall(site, CVector(5, 0, 10), CVector(5, 5, 10));
    site.SetKeepDistHPile(TRUE);
    site.SetHPileRecommand(nType);
    site.SetFirstHPileOffsetFrRetW(0.0);
    site.SetBaseKeyRetWallForHPile(pA->GetKey(), TRUE);
    const CPtrList walls = ListOf({pA, pB});

    CStringList keys;
    CMapStringToString sides;
    site.GetSortedRetWallArrayForKeepHPile(keys, sides, walls);
    ASSERT_EQ(keys.GetCount(), 2);
    const CString first = keys.GetHead();
    const CString second = keys.GetTail();
    EXPECT_EQ(first, nType == 0 ? pA->GetKey() : pB->GetKey());
    EXPECT_EQ(second, nType == 0 ? pB->GetKey() : pA->GetKey());
    CString side;
    ASSERT_TRUE(sides.Lookup(pA->GetKey(), side));
    EXPECT_EQ(side, nType == 0 ? "시점" : "종점");
    ASSERT_TRUE(sides.Lookup(pB->GetKey(), side));
    EXPECT_EQ(side, nType == 0 ? "시점" : "종점");

    site.SetRetWallSttEndOffsetForHPile(walls, 2000.0);
    EXPECT_NEAR(pA->GetSidePileDistStt(), 0.0, 1e-9);
    EXPECT_NEAR(pA->GetSidePileDistEnd(), 1000.0, 1e-9);
    EXPECT_NEAR(pB->GetSidePileDistStt(), 1000.0, 1e-9);
    EXPECT_NEAR(pB->GetSidePileDistEnd(), 0.0, 1e-9);
    // The two piles either side of the corner are one spacing apart along the chain.
    EXPECT_NEAR(pA->GetSidePileDistEnd() + pB->GetSidePileDistStt(), 2000.0, 1e-9);
  }
}

TEST(SiteSupportSidePiles, KeepChecksOnAChosenSetOfWalls)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // A-B-C in a row, and a separate pair D-E.
  CKsarRetainingWall* pA = AddSiteWall(site, CVector(0, 0, 10), CVector(5, 0, 10));
  CKsarRetainingWall* pB = AddSiteWall(site, CVector(5, 0, 10), CVector(5, 5, 10));
  CKsarRetainingWall* pC = AddSiteWall(site, CVector(5, 5, 10), CVector(0, 5, 10));
  CKsarRetainingWall* pD = AddSiteWall(site, CVector(20, 0, 10), CVector(25, 0, 10));
  CKsarRetainingWall* pE = AddSiteWall(site, CVector(25, 0, 10), CVector(25, 5, 10));

  EXPECT_TRUE(site.IsConnectRetWallForKeepOption(ListOf({pA, pC}))) << "no keep option: anything goes";
  site.SetKeepDistHPile(TRUE);
  EXPECT_TRUE(site.IsConnectRetWallForKeepOption(ListOf({pA, pB, pD, pE}))) << "two separate pairs";
  EXPECT_FALSE(site.IsConnectRetWallForKeepOption(ListOf({pA, pC})));
  EXPECT_TRUE(site.IsConnectRetWallForKeepOption(ListOf({pC})));

  const CPtrList row = ListOf({pA, pB, pC});
  EXPECT_TRUE(site.IsLastRetWallForKeepOption(pA->GetKey(), row));
  EXPECT_FALSE(site.IsLastRetWallForKeepOption(pB->GetKey(), row)) << "a middle wall";
  EXPECT_FALSE(site.IsLastRetWallForKeepOption(CString("none"), row));

  BOOL bEnter = -1;
  EXPECT_TRUE(site.GetBaseRetWallDirForKeepHPile(bEnter, pA->GetKey(), row));
  EXPECT_EQ(bEnter, TRUE) << "the chain enters A at its free start";
  EXPECT_TRUE(site.GetBaseRetWallDirForKeepHPile(bEnter, pC->GetKey(), row));
  EXPECT_EQ(bEnter, FALSE) << "C's start neighbour is listed: enter at its end";
  EXPECT_FALSE(site.GetBaseRetWallDirForKeepHPile(bEnter, pB->GetKey(), row));
  EXPECT_FALSE(site.GetBaseRetWallDirForKeepHPile(bEnter, CString("none"), row));

  // The chain from C entered at its end runs C, B, A.
  site.SetBaseKeyRetWallForHPile(pC->GetKey(), FALSE);
  CStringList keys;
  CMapStringToString sides;
  site.GetSortedRetWallArrayForKeepHPile(keys, sides, row);
  ASSERT_EQ(keys.GetCount(), 3);
  POSITION pos = keys.GetHeadPosition();
  EXPECT_EQ(keys.GetNext(pos), pC->GetKey());
  EXPECT_EQ(keys.GetNext(pos), pB->GetKey());
  EXPECT_EQ(keys.GetNext(pos), pA->GetKey());
  CString side;
  sides.Lookup(pB->GetKey(), side);
  EXPECT_EQ(side, "종점");
}

TEST(SiteSupportSidePiles, SidePilesAlongASoilGroup)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall* pBare = AddSiteWall(site, CVector(0, 0, 10), CVector(4, 0, 10));
  CKsarRetainingWall* pWall = AddSiteWall(site, CVector(4, 0, 10), CVector(10, 0, 10));
  ASSERT_GE(pWall->GetSidePileBeamType(), 0);
  ASSERT_NE(pWall->GetSidePileBeamType(), 2);
  // The first wall has side piles of a kind the chain does not list: a record without side piles.
  LONG nNoPiles = -1;
  for (LONG i = 0; i < 40 && nNoPiles < 0; ++i)
  {
    pBare->SetIdxDBLast(i);
    if (pBare->GetSidePileBeamType() == -1)
      nNoPiles = i;
  }
  ASSERT_GE(nNoPiles, 0) << "the catalogue has a wall type without side piles";
  AddPile(*pBare, 2000.0);
  const CKsarSidePile* p1 = AddPile(*pWall, 4500.0);
  const CKsarSidePile* p2 = AddPile(*pWall, 500.0);
  AddPile(*pWall, 3000.0, FALSE); // not in use
  const CKsarSidePile* p3 = AddPile(*pWall, 2500.0);

  CDoubleArray out;
  site.GetSidePileDist(0, &out, TRUE);
  // The bare wall adds its 4 m to the chain before the piles of the second wall.
  ExpectValues(out, {4500, 6500, 8500}, 1e-6);
  site.GetSidePileDist(0, &out, FALSE);
  ExpectValues(out, {0, 2000, 2000, 1500}, 1e-6);

  CStringArray keys;
  keys.Add("kept");
  site.GetSidePileDistKey(0, &keys);
  ASSERT_EQ(keys.GetSize(), 4);
  EXPECT_EQ(keys.GetAt(0), "kept");
  EXPECT_EQ(keys.GetAt(1), p2->GetKey());
  EXPECT_EQ(keys.GetAt(2), p3->GetKey());
  EXPECT_EQ(keys.GetAt(3), p1->GetKey());

  // Midpoints between every pile of the wall (in use or not) and its ends, appended.
  CDoubleArray mids;
  mids.Add(-1);
  AddPile(*pWall, 2500.0); // a repeat
  site.GetSingleDistSidePileBetween(&mids, pWall->GetKey());
  ExpectValues(mids, {-1, 250, 1500, 2750, 3750, 5250}, 1e-6);
  site.GetSingleDistSidePileBetween(&mids, CString("none"));
  EXPECT_EQ(mids.GetSize(), 6);
}

TEST(SiteSupportSidePiles, CrossingsOfALineWithBuiltPiles)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall* pWall = AddSiteWall(site, CVector(0, 0, 10), CVector(10, 0, 10));
  for (double x : {3.0, 1.0})
    project.AddBeam(AddPile(*pWall, x * 1000.0), CVector(x, 0, 10), CVector(x, 0, 0));
  AddPile(*pWall, 2000.0); // not built
  const CVector a(0, 0, 5);
  const CVector b(4, 0, 5);
  CDoubleArray out;
  site.GetDistMatchSidePile(&out, a, b, TRUE);
  ExpectValues(out, {1, 3});
  site.GetDistMatchSidePile(&out, a, b, FALSE);
  ExpectValues(out, {3, 1});
  site.GetDistMatchSidePileBetween(&out, a, b, TRUE);
  ExpectValues(out, {0.5, 2, 3.5});
  site.GetDistMatchSidePileBetween(&out, a, b, FALSE);
  ExpectValues(out, {3.5, 2, 0.5});
  // A line farther than 0.5 m from the piles meets none.
  site.GetDistMatchSidePileBetween(&out, CVector(0, 0.6, 5), CVector(4, 0.6, 5), TRUE);
  ExpectValues(out, {2});
  // A wale face 0.4 m in front of the piles passes them at x = 1 and 3 along itself, not at the
  // slant distances √(1² + 0.4²) = 1.077 and √(3² + 0.4²) = 3.027 from its start.
  site.GetDistMatchSidePile(&out, CVector(0, 0.4, 5), CVector(4, 0.4, 5), TRUE);
  ExpectValues(out, {1, 3});
  site.GetDistMatchSidePileBetween(&out, CVector(0, 0.4, 5), CVector(4, 0.4, 5), TRUE);
  ExpectValues(out, {0.5, 2, 3.5});
}

TEST(SiteSupportSidePiles, SidePilesAlongAWale)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CKsarWale* pWale = f.AddWale(pWall, 2.0, 5.0, CVector(2, 0, 8), CVector(7, 0, 8));
  for (double d : {1000.0, 3000.0, 5000.0, 8000.0})
    AddPile(*pWall, d);
  const CString strWall = pWall->GetKey();
  const CString strStep = f.step.GetKey();
  const CString strWale = pWale->GetKey();
  // Piles at 1 and 3 m along the wale face (2 to 7 m along the wall); the others lie beyond it.
  CDoubleArray mids;
  mids.Add(-1);
  f.site.GetSingleDistSidePileBetween(&mids, strWall, strStep, strWale);
  ExpectValues(mids, {-1, 500, 2000, 4000}, 1e-6);
  CDoubleArray piles;
  piles.Add(3000.0); // a repeat, ordered in with the rest
  f.site.GetSingleDistSidePile(&piles, strWall, strStep, strWale);
  ExpectValues(piles, {0, 1000, 3000, 5000}, 1e-6);
  f.site.GetSingleDistSidePile(&piles, strWall, strStep, CString("none"));
  EXPECT_EQ(piles.GetSize(), 4);

  // The wale's spacing row over its length.
  CDoubleArray row;
  f.site.GetSingleDist(&row, strWall, strStep, strWale, 2.0, TRUE);
  ExpectValues(row, {0.5, 2.5, 4.5});
  f.site.GetSingleDist(&row, CString("none"), strStep, strWale, 2.0, TRUE);
  EXPECT_EQ(row.GetSize(), 0);
}
