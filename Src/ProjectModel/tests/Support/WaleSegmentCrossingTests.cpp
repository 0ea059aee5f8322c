// The wales of a wall against its segments: the wales in use per level, crossing points with a
// segment, the segment a wale counts for, lengths along the wall and the wall's ends on a level.
#include "Wall/KsarRetainingWall.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

// Checks how a wall relates its wales to its segments, from listing the wales in use, through
// crossing points and counts for a segment, to the wall's ends on a level. The fixture supplies
// walls along y = 0, segments are added by x range with top and bottom elevation, and wales carry
// built ends on a level. Crossing points feed the length measurement, and that length decides
// which segment a wale counts for. Lookups by key need an existing level, even where the wale
// itself may come from another one.
constexpr double kTol = 1e-9;

TEST(WaleSegmentCrossing, WalesInUseOfThisWallWithTheirLevels)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CKsarRetainingWall* pOther = f.AddLineWall(true);
  CKsarSppStep& second = *f.site.AddDataSppStep(CString());
  CKsarWale* pA = f.AddWale(pWall, 0, 5, CVector(0, 0, 8), CVector(5, 0, 8));
  CKsarWale* pB = f.AddWaleOn(second, pWall, 0, 5, CVector(0, 0, 6), CVector(5, 0, 6));
  // Shares the level with the first wale but belongs to the other wall, so it must not appear in
  // the map.
  f.AddWale(pOther, 0, 5, CVector(10, 0, 8), CVector(5, 0, 8));
  // Belongs to the right wall but is out of use, which leaves two entries from four wales.
  f.AddWaleOn(second, pWall, 5, 5, CVector(5, 0, 6), CVector(10, 0, 6))->SetbUse(FALSE);

  CMapStringToString out;
  // The map is emptied before it is filled; the count of 2 below would otherwise be 3.
  out.SetAt("stale", "x");
  pWall->GetWaleArray(out);
  ASSERT_EQ(out.GetCount(), 2);
  CString strStep;
  // Each entry maps a wale's key to the key of the level that holds it.
  ASSERT_TRUE(out.Lookup(pA->GetKey(), strStep));
  EXPECT_EQ(strStep, f.step.GetKey());
  ASSERT_TRUE(out.Lookup(pB->GetKey(), strStep));
  EXPECT_EQ(strStep, second.GetKey());
  EXPECT_TRUE(pWall->IsUseSingleLayer(second.GetKey()));
  EXPECT_FALSE(pWall->IsUseSingleLayer("no level"));
}

TEST(WaleSegmentCrossing, WaleInsideASegmentGivesItsEnds)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  // The segment spans x 0 to 10 from elevation 10 down to 0, so a wale at elevation 8 lies wholly
  // inside it.
  CSupportLayoutFixture::AddBodySegment(*pWall, 0, 10, 10, 0);
  const CString strBit = pWall->GetBitKeyOfTopElev();
  CKsarWale* pWale = f.AddWale(pWall, 2, 4, CVector(2, 0, 8), CVector(6, 0, 8));
  CVectorArray out;
  // A wale that ends within the segment never meets its border, so its own two ends are returned
  // in place of crossing points.
  ASSERT_TRUE(pWall->GetVecArrCrossWaleWithBit(out, strBit, pWale->GetKey(), f.step.GetKey()));
  ASSERT_EQ(out.GetSize(), 2);
  EXPECT_NEAR(out[0].x, 2.0, kTol);
  EXPECT_NEAR(out[1].x, 6.0, kTol);
  // The result can be passed straight on as a length: from x 2 to x 6 is 4 m.
  EXPECT_NEAR(pWall->GetLengthBySortedVecArr(out), 4.0, kTol);

  // A wale above the segment neither crosses it nor lies inside.
  CKsarWale* pHigh = f.AddWale(pWall, 2, 4, CVector(2, 0, 12), CVector(6, 0, 12));
  // Elevation 12 is above the segment's top at 10. The array still holds two points from the
  // previous call, and the failing call must clear them.
  EXPECT_FALSE(pWall->GetVecArrCrossWaleWithBit(out, strBit, pHigh->GetKey(), f.step.GetKey()));
  EXPECT_EQ(out.GetSize(), 0);
  EXPECT_FALSE(pWall->GetVecArrCrossWaleWithBit(out, "no segment", pWale->GetKey(), f.step.GetKey()));
  EXPECT_FALSE(pWall->GetVecArrCrossWaleWithBit(out, strBit, pWale->GetKey(), "no level"));
}

TEST(WaleSegmentCrossing, WaleCountsForTheSegmentItCrossesLongest)
{
  struct Case
  {
    const char* name;
    double xJoint; // where the two neighbouring segments meet
    LONG nFirst;
    LONG nSecond;
  };
  // The wale runs from x 0.5 to 4.5 at the level.
  const Case cases[] = {
      {"3.0 m against 1.0 m: the first only", 3.5, 1, 0},
      {"2.0 m against 2.0 m: both", 2.5, 1, 1},
      {"1.0 m against 3.0 m: the second only", 1.5, 0, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSupportLayoutFixture f;
    CKsarRetainingWall* pWall = f.AddLineWall(false);
    CSupportLayoutFixture::AddBodySegment(*pWall, 0, c.xJoint, 10, 0);
    CSupportLayoutFixture::AddBodySegment(*pWall, c.xJoint, 10, 10, 0);
    // The keys are collected in the order the map is walked. The checks below take bits[0] as the
    // segment from 0 to the joint, so the walk has to yield that one first.
    CStringArray bits;
    for (const CMapStringToPtr::CPair* p = pWall->GetMapBit().PGetFirstAssoc(); p;
         p = pWall->GetMapBit().PGetNextAssoc(p))
      bits.Add(p->key);
    f.AddWale(pWall, 0.5, 4, CVector(0.5, 0, 8), CVector(4.5, 0, 8));
    EXPECT_EQ(pWall->GetCountCrossedWaleWithBit(bits[0]), c.nFirst);
    EXPECT_EQ(pWall->GetCountCrossedWaleWithBit(bits[1]), c.nSecond);
  }
}

TEST(WaleSegmentCrossing, CountsLevelsNotWalesAndFailsWithoutSegment)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CSupportLayoutFixture::AddBodySegment(*pWall, 0, 10, 10, 0);
  const CString strBit = pWall->GetBitKeyOfTopElev();
  // A known segment without wales gives 0, which is distinct from the -1 for an unknown key at the
  // end.
  EXPECT_EQ(pWall->GetCountCrossedWaleWithBit(strBit), 0);
  f.AddWale(pWall, 0, 4, CVector(0, 0, 8), CVector(4, 0, 8));
  f.AddWale(pWall, 5, 4, CVector(5, 0, 8), CVector(9, 0, 8));
  // Two wales on one level, both inside the segment, still count as 1.
  EXPECT_EQ(pWall->GetCountCrossedWaleWithBit(strBit), 1);
  CKsarSppStep& second = *f.site.AddDataSppStep(CString());
  f.AddWaleOn(second, pWall, 0, 4, CVector(0, 0, 5), CVector(4, 0, 5));
  // The wale at elevation 5 sits on a second level and raises the count to 2.
  EXPECT_EQ(pWall->GetCountCrossedWaleWithBit(strBit), 2);
  EXPECT_EQ(pWall->GetCountCrossedWaleWithBit("no segment"), -1);
}

TEST(WaleSegmentCrossing, LengthAlongTheWallOfPointsInAnyOrder)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(true); // runs from x 10 back to x 0
  CVectorArray points;
  EXPECT_EQ(pWall->GetLengthBySortedVecArr(points), 0.0);
  // One point has no extent, so the length stays 0.0 until a second point is added.
  points.Add(CVector(4, 0, 8));
  EXPECT_EQ(pWall->GetLengthBySortedVecArr(points), 0.0) << "a single point";
  points.Add(CVector(9, 0, 8));
  // This point is 3 m lower than the rest. The length is the straight distance between the two
  // outermost points, √(64 + 9) ≈ 8.54, not the 8 m along x; the points between them add nothing.
  points.Add(CVector(1, 0, 5));
  points.Add(CVector(6, 0, 8));
  // First along the wall is x 9, last x 1.
  EXPECT_NEAR(pWall->GetLengthBySortedVecArr(points), std::sqrt(8.0 * 8.0 + 3.0 * 3.0), kTol);
}

TEST(WaleSegmentCrossing, BuiltEndsFromTheLevelOrAnother)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CKsarWale* pWale = f.AddWale(pWall, 1, 4, CVector(1, 0, 8), CVector(5, 0, 8));
  CKsarSppStep& second = *f.site.AddDataSppStep(CString());
  CVector s;
  CVector e;
  // The wale stands on the first level but is asked for on the second, so its built ends are found
  // by looking at other levels.
  ASSERT_TRUE(pWall->GetVPosWale_Exp_Made(0, second.GetKey(), pWale->GetKey(), s, e, FALSE));
  EXPECT_EQ(s.x, 1.0);
  EXPECT_EQ(e.x, 5.0);
  // The wale's key is valid here, but an unknown level fails before other levels can help.
  EXPECT_FALSE(pWall->GetVPosWale_Exp_Made(0, "no level", pWale->GetKey(), s, e, FALSE));
  EXPECT_FALSE(pWall->GetVPosWale_Exp_Made(0, second.GetKey(), "no wale", s, e, FALSE));
}

TEST(WaleSegmentCrossing, WallEndsOnALevelFromItsWales)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CSupportLayoutFixture::AddBodySegment(*pWall, 0, 10, 10, 0);
  CKsarRetainingWall* pOther = f.AddLineWall(true);
  // The calls below name a level by this index and not by its key.
  f.step.SetStep(0);
  EXPECT_EQ(pWall->GetIPUpper(TRUE, 0).x, 0.0);
  EXPECT_EQ(pWall->GetLength(0, FALSE), 0.0) << "no wale: both ends at the origin";
  // Wales of this wall over [2, 4] and [5, 8.5]; another wall's wale reaches closer to both ends.
  f.AddWale(pWall, 5, 3.5, CVector(5, 0, 8), CVector(8.5, 0, 8));
  // Added after the wale at distance 5, so the wall's start can't simply be that of the first wale
  // in the level's order.
  f.AddWale(pWall, 2, 2, CVector(2, 0, 8), CVector(4, 0, 8));
  // On the reversed wall this runs from x 9.5 to x 0.5. If it were counted, the ends would be 0.5
  // and 9.5 in place of 2.0 and 8.5.
  f.AddWale(pOther, 0.5, 9, CVector(9.5, 0, 8), CVector(0.5, 0, 8));
  EXPECT_NEAR(pWall->GetIPUpper(TRUE, 0).x, 2.0, kTol);
  EXPECT_NEAR(pWall->GetIPUpper(FALSE, 0).x, 8.5, kTol);
  // The wales give only the position along the wall. The elevation is the segment's top, 10, or
  // its bottom, 0, and not the wales' 8.
  EXPECT_NEAR(pWall->GetIPUpper(TRUE, 0).z, 10.0, kTol);
  EXPECT_NEAR(pWall->GetIPLower(TRUE, 0).z, 0.0, kTol);
  // 8.5 - 2.0 = 6.5: the gap between 4 and 5 is included, since the length runs from end to end.
  EXPECT_NEAR(pWall->GetLength(0, FALSE), 6.5, kTol);
  EXPECT_NEAR(pWall->GetLength(0, TRUE), 6.5, kTol);
  // An index without a level gives the origin, just as a level without wales does.
  EXPECT_EQ(pWall->GetIPUpper(TRUE, 5).x, 0.0) << "no level at that index";
}

} // namespace
