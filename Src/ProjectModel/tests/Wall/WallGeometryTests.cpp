// The retaining wall's geometry on small hand-made walls: plan line, directions, points by type,
// corner matches, tiers and heights, segments by elevation, break points, add distances and the
// unfolded rows.
#include "Wall/KsarRetainingWall.h"

#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWallBit.h"

#include "TwinVector.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{
constexpr double kTol = 1e-9;

// A wall in the site from (x0, y0) to (x1, y1), upper at zTop, lower at zBottom.
CKsarRetainingWall* AddWall(CKsarObj& site, CVector a, CVector b, double zTop, double zBottom)
{
  // The z of a and b is ignored; heights come from zTop and zBottom alone. The wall starts without
  // segments, so tests that need them add them afterwards.
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  pWall->SetArrBasicPosUpper(Points({CVector(a.x, a.y, zTop), CVector(b.x, b.y, zTop)}));
  pWall->SetArrBasicPosLower(Points({CVector(a.x, a.y, zBottom), CVector(b.x, b.y, zBottom)}));
  return pWall;
}

// A segment whose rows run along x from x0 to x1 at the given heights (y = 0), its excavation-side
// boundary the closed rectangle of its rows.
CKsarRetainingWallBit* AddStraightBit(CKsarRetainingWall& wall, double x0, double x1, double zTop, double zBottom)
{
  CKsarRetainingWallBit* pBit = wall.AddBit();
  pBit->SetBoundaryUpper(Points({CVector(x0, 0, zTop), CVector(x1, 0, zTop)}));
  pBit->SetBoundaryLower(Points({CVector(x0, 0, zBottom), CVector(x1, 0, zBottom)}));
  // Five points for four corners: top start, top end, bottom end, bottom start, then the first
  // again to close the outline.
  pBit->SetBoundaryExcvWall(Points(
      {CVector(x0, 0, zTop), CVector(x1, 0, zTop), CVector(x1, 0, zBottom), CVector(x0, 0, zBottom), CVector(x0, 0, zTop)}));
  return pBit;
}

// GoogleTest builds a new fixture for each test, so walls, segments and support levels added in
// one test are not seen by the next.
class WallGeometry : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& Site() { return *m_project.Site(0); }
};

// ---- plan geometry ------------------------------------------------------------------------------------

TEST_F(WallGeometry, StraightWallLineDirectionsAndPointsByType)
{
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  AddStraightBit(wall, 0, 10, 10, 0);

  EXPECT_EQ(wall.GetLength(TRUE), 10.0);
  EXPECT_EQ(wall.GetLength(FALSE), 10.0);
  // Both directions point into the wall: from the start towards the end (+x), and from the end
  // back towards the start (-x).
  ExpectPoint(wall.GetDirStt(TRUE, TRUE), 1, 0, 0);
  ExpectPoint(wall.GetDirEnd(TRUE, TRUE), -1, 0, 0);

  struct Case
  {
    const char* name;
    BOOL bSide;
    double dx, dy;
  };
  // Sides are taken looking from start to end. This wall runs along +x, so its right is -y (flag
  // 1) and its left is +y (flag 0).
  for (const Case& c : {Case{"excavation on the right", 1, 0, -1}, Case{"excavation on the left", 0, 0, 1}})
  {
    SCOPED_TRACE(c.name);
    wall.SetExcavateDir(c.bSide);
    EXPECT_NEAR(wall.GetExcavateDir().x, c.dx, kTol);
    EXPECT_NEAR(wall.GetExcavateDir().y, c.dy, kTol);
    ExpectPoint(wall.GetVDirExcave(), c.dx, c.dy, 0.0, 1e-15);
  }

  // Type 0 takes a distance along the wall and a depth below the top: 4 along and 3 down from
  // elevation 10 gives (4, 0, 7). Types 1 and 2 give the upper and lower edge at that distance. An
  // unknown type, or a distance outside the segments, gives the zero vector.
  ExpectPoint(wall.GetDistVectorByType(0, 4, 3), 4, 0, 7);
  ExpectPoint(wall.GetDistVectorByType(1, 4, 0), 4, 0, 10);
  ExpectPoint(wall.GetDistVectorByType(2, 4, 0), 4, 0, 0);
  ExpectPoint(wall.GetDistVectorByType(1, 20, 0), 0, 0, 0); // no segment covers 20 m
  ExpectPoint(wall.GetDistVectorByType(3, 4, 0), 0, 0, 0);
}

TEST_F(WallGeometry, LengthIsRoundedHalfUpAtThreeDecimalsAndZeroWithoutSite)
{
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(3.0005, 4.0, 0), 10.0, 0.0);
  // The exact length is about 5.0003. Scaled by 1000 and with 0.5 added it is 5000.8, whose floor
  // is 5000, so the expected length is 5.0. A length returned without rounding would fail the
  // exact comparison.
  const double exact = std::sqrt(3.0005 * 3.0005 + 16.0);
  EXPECT_EQ(wall.GetLength(TRUE), std::floor(exact * 1000.0 + 0.5) / 1000.0);

  // This wall is not added to a site, so its length is 0 even though its points lie 10 apart.
  CKsarRetainingWall alone;
  alone.SetArrBasicPosUpper(Points({CVector(0, 0, 0), CVector(10, 0, 0)}));
  EXPECT_EQ(alone.GetLength(TRUE), 0.0);
}

TEST_F(WallGeometry, HighestUpperAndLowestLowerPointFlags)
{
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  // The flag starts at -1, neither of its two results, so a call that failed to set it would show.
  // It becomes 1 when the point returned is the start and 0 when it is the end.
  int bStart = -1;
  EXPECT_EQ(wall.GetIPMax(bStart).x, 0.0);
  EXPECT_EQ(bStart, 1) << "equal heights give the start";
  wall.SetArrBasicPosUpper(Points({CVector(0, 0, 10), CVector(10, 0, 12)}));
  EXPECT_EQ(wall.GetIPMax(bStart).z, 12.0);
  EXPECT_EQ(bStart, 0);
  wall.SetArrBasicPosLower(Points({CVector(0, 0, 0), CVector(10, 0, -1)}));
  EXPECT_EQ(wall.GetIPMin(bStart).z, -1.0);
  EXPECT_EQ(bStart, 0);
}

TEST_F(WallGeometry, CornerMatchWithinOneMillionthOnly)
{
  CKsarRetainingWall& a = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  struct Case
  {
    const char* name;
    double dOffset;
    BOOL bMatch;
  };
  // The two gaps lie on either side of the tolerance. Only x is shifted, so the distance between
  // the corners is the offset itself.
  for (const Case& c : {Case{"corner within 1e-6", 0.9e-6, TRUE}, Case{"corner 1e-5 apart", 1e-5, FALSE}})
  {
    SCOPED_TRACE(c.name);
    CKsarRetainingWall& b = *AddWall(Site(), CVector(10 + c.dOffset, 0, 0), CVector(10, 10, 0), 10.0, 0.0);
    EXPECT_EQ(a.IsMatchEndWithOtherRetWall(&b), c.bMatch);
    EXPECT_EQ(b.IsMatchSttWithOtherRetWall(&a), c.bMatch);
    // The start of a is (0, 0), far from both ends of b, so touching at the other end must not
    // count as a start match.
    EXPECT_FALSE(a.IsMatchSttWithOtherRetWall(&b));
  }
  // A null neighbour is accepted and counts as no match.
  EXPECT_FALSE(a.IsMatchSttWithOtherRetWall(nullptr));
}

TEST_F(WallGeometry, LevelLineAcrossTheFace)
{
  // Lower edge sloping from 0 at the start to 6 at the end: a level at depth 5 (EL 5) lies inside
  // the face at the start, and crosses the lower edge before the end.
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  wall.SetArrBasicPosLower(Points({CVector(0, 0, 0), CVector(10, 0, 6)}));
  // Both outputs start at values that no correct answer here has, so an output left unwritten is
  // noticed.
  CVector vStt(-1, -1, -1);
  CVector vEnd(-1, -1, -1);
  EXPECT_TRUE(wall.GetVMatchSoilWall_Line(5.0, vStt, vEnd));
  ExpectPoint(vStt, 0, 0, 5);
  // The lower edge rises 6 over 10, so its elevation is 0.6x. It reaches elevation 5 at x = 5 /
  // 0.6, about 8.333, where the level line leaves the face.
  ExpectPoint(vEnd, 10.0 * 5.0 / 6.0, 0, 5);

  CVector a(-1, -1, -1);
  CVector b(-1, -1, -1);
  wall.SetArrBasicPosLower(Points({CVector(0, 0, 0), CVector(10, 0, 0)}));
  // Depth 3 below the top at 10 is elevation 7. With a flat lower edge at 0 nothing cuts the line,
  // so it spans the whole wall.
  wall.GetVMatchSoilWall_Line(3.0, a, b);
  ExpectPoint(a, 0, 0, 7);
  ExpectPoint(b, 10, 0, 7);
}

// ---- heights and tiers --------------------------------------------------------------------------------

TEST_F(WallGeometry, TierElevationsAndHeights)
{
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 1.0);
  AddStraightBit(wall, 0, 10, 10, 7);
  AddStraightBit(wall, 0, 10, 7, 1);
  // Tier heights are stacked down from the top: the first tier ends at 10 - 3 = 7, the second at 7
  // - 4 = 3. The wall itself goes down to 1, so the tier heights do not add up to the wall height,
  // and the checks below can tell the two apart.
  wall.SetHeightDan(0, 3.0);
  wall.SetHeightDan(1, 4.0);

  EXPECT_EQ(wall.GetELDan(0), 7.0);
  EXPECT_EQ(wall.GetELDan(1), 3.0);
  EXPECT_EQ(wall.GetELDan(2), 0.0) << "outside the tiers";
  struct Case
  {
    const char* name;
    double dEL;
    LONG nDan;
  };
  // An elevation under the lowest tier bottom (2 is below 3) falls back to tier 0, not to the last
  // tier.
  for (const Case& c : {Case{"above the first tier bottom", 8.0, 0}, Case{"in the second tier", 5.0, 1},
                        Case{"below every tier bottom", 2.0, 0}})
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wall.GetIdxDan(c.dEL), c.nDan);
  }
  // For the last tier the stored height of 4 is not used: the result runs from the tier's top at 7
  // to the wall's lower point at 1. The first tier does return its stored 3, and index -1 gives
  // the full height, 10 - 1.
  EXPECT_EQ(wall.GetHeight(TRUE, 1), 7.0 - 1.0) << "the last tier reaches the lower point";
  EXPECT_EQ(wall.GetHeight(TRUE, 0), 3.0);
  EXPECT_EQ(wall.GetHeight(TRUE, -1), 9.0);
  EXPECT_NEAR(wall.GetHeightDan(5.0, 1), 7.0 - 1.0, kTol);
  EXPECT_NEAR(wall.GetHeight(5.0), 9.0, kTol);

  CVector a;
  CVector b;
  // With FALSE the tier's bottom line is returned. For the last tier that is the wall's lower edge
  // at 1, not the 3 that GetELDan reports.
  wall.GetVPosDan(0, FALSE, a, b);
  ExpectPoint(a, 0, 0, 7);
  ExpectPoint(b, 10, 0, 7);
  wall.GetVPosDan(1, FALSE, a, b);
  ExpectPoint(a, 0, 0, 1);
}

TEST_F(WallGeometry, OneTierWallKeepsTierZero)
{
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  AddStraightBit(wall, 0, 10, 10, 0);
  wall.SetHeightDan(0, 10.0);
  // With a single tier the index stays 0 even for elevations above the top and below the bottom.
  for (double dEL : {11.0, 5.0, -3.0})
    EXPECT_EQ(wall.GetIdxDan(dEL), 0);
  EXPECT_EQ(wall.GetHeight(TRUE, 0), wall.GetHeight(TRUE, -1));
}

TEST_F(WallGeometry, LevelCrossingsAndLayerHeights)
{
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  AddStraightBit(wall, 0, 10, 10, 0);
  CTwinVectorArray arr;
  EXPECT_EQ(wall.GetCrossWithLayer(12.0, arr), 0) << "above the wall";
  EXPECT_EQ(arr.GetSize(), 0);
  // The level crosses the face once, and the pair holds the two ends of that crossing line.
  ASSERT_EQ(wall.GetCrossWithLayer(4.0, arr), 1);
  ExpectPoint(arr[0].m_v1, 0, 0, 4);
  ExpectPoint(arr[0].m_v2, 10, 0, 4);

  CKsarSppStep* pUpper = Site().AddDataSppStep("");
  CKsarSppStep* pLower = Site().AddDataSppStep("");
  CKsarSppStep* pAbove = Site().AddDataSppStep("");
  pUpper->SetElevation(8.0);
  pLower->SetElevation(5.5);
  pAbove->SetElevation(10.0);
  // A marker value: it must still be there after SetHeightLayer, which shows that this level was
  // skipped and not set to 0.
  pAbove->SetHeightLayer(-7.0);
  wall.SetHeightLayer();
  // A level's height is its distance to the level above it, or to the wall top for the first one:
  // 10 - 8 = 2, then 8 - 5.5 = 2.5.
  EXPECT_EQ(pUpper->GetHeightLayer(), 2.0);
  EXPECT_EQ(pLower->GetHeightLayer(), 2.5);
  EXPECT_EQ(pAbove->GetHeightLayer(), -7.0) << "a level at the top is left";
  EXPECT_EQ(wall.GetSupportingStepEL(Site().GetKeyDataSppStep(pUpper)), 8.0);
  // A key that matches no level gives 0.
  EXPECT_EQ(wall.GetSupportingStepEL(CString("none")), 0.0);
}

// ---- segments -----------------------------------------------------------------------------------------

TEST_F(WallGeometry, SegmentByElevation)
{
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, -6.0);
  // The three segments are stacked with common edges at 5 and 0, so an elevation on such an edge
  // belongs to two of them and the search has to choose.
  const CString top = AddStraightBit(wall, 0, 10, 10, 5)->GetKey();
  const CString middle = AddStraightBit(wall, 0, 10, 5, 0)->GetKey();
  const CString bottom = AddStraightBit(wall, 0, 10, 0, -6)->GetKey();
  struct Case
  {
    const char* name;
    double dEL;
    CString key;
  };
  // The lowest edge at -6 still belongs to the wall. Elevations past either end give an empty key.
  for (const Case& c : {Case{"shared boundary goes to the upper segment", 5.0, top},
                        Case{"inside the middle segment", 2.0, middle},
                        Case{"bottom of the lowest segment", -6.0, bottom}, Case{"below the wall", -6.5, CString()},
                        Case{"above the wall", 10.5, CString()}})
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wall.GetBitKeyByElev(c.dEL), c.key);
  }
  EXPECT_EQ(wall.GetMaxEL(TRUE), 10.0);
  EXPECT_EQ(wall.GetMaxEL(FALSE), -6.0);
}

TEST_F(WallGeometry, BreakPointsAtTwoDegreesButNotOne)
{
  struct Case
  {
    const char* name;
    double dDeg;
    bool bBreak;
  };
  for (const Case& c : {Case{"kink of 2 degrees", 2.0, true}, Case{"kink of 1 degree", 1.0, false}})
  {
    SCOPED_TRACE(c.name);
    CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
    CKsarRetainingWallBit* pBit = wall.AddBit();
    // The second half of the upper row is 5 long and rises 5 * tan(angle): about 0.175 for 2
    // degrees and 0.087 for 1 degree. The factor turns degrees into radians.
    const double zEnd = 10.0 + 5.0 * std::tan(c.dDeg * 0.017453292519943295);
    pBit->SetBoundaryUpper(Points({CVector(0, 0, 10), CVector(5, 0, 10), CVector(10, 0, zEnd)}));
    pBit->SetBoundaryLower(Points({CVector(0, 0, 0), CVector(10, 0, 0)}));
    CVectorArray mid;
    EXPECT_EQ(wall.GetMidPointAtBit(mid, pBit->GetKey()), c.bBreak ? TRUE : FALSE);
    if (c.bBreak)
    {
      ASSERT_EQ(mid.GetSize(), 1);
      // The break point comes back in elevation coordinates: the distance along the wall as x and
      // the height as y, with z zero. The point (5, 0, 10) in space is therefore (5, 10, 0) here.
      ExpectPoint(mid[0], 5, 10, 0);
    }
  }
  CKsarRetainingWall& plain = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  CVectorArray mid;
  // A row of two points has no inner point where it could bend.
  EXPECT_FALSE(plain.GetMidPointAtBit(mid, AddStraightBit(plain, 0, 10, 10, 0)->GetKey())) << "two-point rows";
}

TEST_F(WallGeometry, AddDistancesOnARow)
{
  const CVector a(0, 0, 10);
  const CVector b(10, 0, 10);
  struct Case
  {
    const char* name;
    double dStt;
    double dEnd;
    double xFirst;
    double xLast;
    INT_PTR nCount;
  };
  // Positive distances lengthen the row and negative ones shorten it. An extension of 0.5 adds a
  // point at -0.5 and keeps the old start, hence three points. Cuts of 2 and 3 move the ends to 2
  // and 7, so the count stays at two. A cut of 12 exceeds the length of 10 and changes nothing.
  for (const Case& c : {Case{"extension at the start", 0.5, 0.0, -0.5, 10.0, 3},
                        Case{"cut-back at both ends", -2.0, -3.0, 2.0, 7.0, 2},
                        Case{"cut-back longer than the row leaves it", -12.0, 0.0, 0.0, 10.0, 2},
                        Case{"zero leaves the row", 0.0, 0.0, 0.0, 10.0, 2}})
  {
    SCOPED_TRACE(c.name);
    CVectorArray row = Points({a, b});
    // Both calls work on the same row in turn, while a and b stay the original end points; the end
    // call therefore does not measure from a start already moved.
    CKsarRetainingWallBit::GetVecArrApplyAddDistStt(row, a, b, c.dStt);
    CKsarRetainingWallBit::GetVecArrApplyAddDistEnd(row, a, b, c.dEnd);
    ASSERT_EQ(row.GetSize(), c.nCount);
    ExpectPoint(row[0], c.xFirst, 0, 10);
    ExpectPoint(row[row.GetSize() - 1], c.xLast, 0, 10);
  }
}

TEST_F(WallGeometry, SegmentVerticalSectionAndLength)
{
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  CKsarRetainingWallBit& bit = *AddStraightBit(wall, 0, 10, 10, 0);
  CVector vTop;
  CVector vBottom;
  ASSERT_TRUE(bit.GetDistVector(4.0, vTop, vBottom));
  ExpectPoint(vTop, 4, 0, 10);
  ExpectPoint(vBottom, 4, 0, 0);
  // At distance 0 the vertical probe runs along the segment's side edge instead of crossing the
  // outline at two clear points, yet both corners must still be found.
  ASSERT_TRUE(bit.GetDistVector(0.0, vTop, vBottom)) << "probe along a vertical edge";
  ExpectPoint(vTop, 0, 0, 10);
  ExpectPoint(vBottom, 0, 0, 0);
  bit.SetAddDistStt(-1.0);
  bit.SetAddDistEnd(-2.0);
  // The cuts of 1 and 2 add up to 3, leaving 7. The kept part begins at 1, so the distance 0.5
  // below falls into the removed stretch and finds no section.
  EXPECT_EQ(bit.GetLengthApplyAddDist(TRUE), 10.0 - 3.0);
  EXPECT_FALSE(bit.GetDistVectorApplyAddDist(0.5, vTop, vBottom)) << "cut away";

  CVectorArray cross;
  // The line starts on the right edge at x = 10 and runs outwards, so it meets the outline in one
  // point. Callers must go by the return value, since the array is not empty on failure.
  EXPECT_FALSE(bit.GetCrossPointsBySeg(cross, CVector(10, 0, 5), CVector(12, 0, 5)));
  EXPECT_EQ(cross.GetSize(), 1) << "a single touch stays in the output";
}

// ---- unfolded elevation ---------------------------------------------------------------------------------

TEST_F(WallGeometry, StackedSegmentsShareNoRow)
{
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  AddStraightBit(wall, 0, 10, 10, 5);
  AddStraightBit(wall, 0, 10, 5, 0);
  CVectorArray upper;
  CVectorArray lower;
  ASSERT_TRUE(wall.GetSoilWallIpPoint_Exp(upper, lower));
  // Two points per row means that the common edge at elevation 5 is left out: the unfolded rows
  // follow the outer outline of both segments together.
  ASSERT_EQ(upper.GetSize(), 2);
  ASSERT_EQ(lower.GetSize(), 2);
  for (INT_PTR i = 0; i < 2; ++i)
  {
    EXPECT_EQ(upper[i].z, 10.0);
    EXPECT_EQ(lower[i].z, 0.0);
  }
  EXPECT_EQ(upper[0].x, 0.0);
  EXPECT_EQ(upper[1].x, 10.0);
}

TEST_F(WallGeometry, NotchedSegmentKeepsItsInnerPoints)
{
  // The top steps down from 10 to 8 at x = 4: at that abscissa the outline has the points 10 and 8
  // above the middle and the bottom 0.
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  CKsarRetainingWallBit* pBit = wall.AddBit();
  // Two points share x = 4, one for each side of the step, so a height cannot be looked up from x
  // alone.
  pBit->SetBoundaryUpper(Points({CVector(0, 0, 10), CVector(4, 0, 10), CVector(4, 0, 8), CVector(10, 0, 8)}));
  pBit->SetBoundaryLower(Points({CVector(0, 0, 0), CVector(10, 0, 0)}));
  CVectorArray upper;
  CVectorArray lower;
  ASSERT_TRUE(wall.GetSoilWallIpPoint_Exp_Plan(upper, lower, pBit->GetKey()));
  // The upper row has one point at x = 0, two at x = 4 and one at x = 10. At x = 4 the outline
  // runs from 0 to 10 with its middle at 5, so the 8 counts as an upper point and comes before the
  // 10.
  ASSERT_EQ(upper.GetSize(), 4);
  EXPECT_EQ(upper[1].z, 8.0) << "inner point above the middle first";
  EXPECT_EQ(upper[2].z, 10.0) << "then the top";
  EXPECT_EQ(upper[1].x, 4.0);
  // One more than the two lower points set above, because the step at x = 4 needs a bottom point
  // as well.
  ASSERT_EQ(lower.GetSize(), 3);

  CDPointArray profile;
  ASSERT_TRUE(wall.GetSoilWallIpPoint_Exp_Profile(profile, pBit->GetKey()));
  // The profile has as many points as were set, four upper and two lower.
  EXPECT_EQ(profile.GetSize(), 6);
  // An unknown key also empties the array, so the six points of the call before do not linger.
  EXPECT_FALSE(wall.GetSoilWallIpPoint_Exp_Profile(profile, "no such segment"));
  EXPECT_EQ(profile.GetSize(), 0);
}

TEST_F(WallGeometry, AxisFrameOfTheWall)
{
  CKsarRetainingWall& wall = *AddWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, 0.0);
  wall.SetExcavateDir(1); // v = (0, −1, 0)
  CVector out;
  ASSERT_TRUE(wall.GetDistDataAxisRetWFrStt(out, CVector(4, -2, 7)));
  // The result holds the distance along the wall, the distance towards the excavation and the
  // height relative to the upper point: 4, then -2 along -y giving 2, then 7 - 10 = -3. Measured
  // from the end, only the first value changes, to 10 - 4 = 6.
  ExpectPoint(out, 4, 2, -3, 1e-12);
  ASSERT_TRUE(wall.GetDistDataAxisRetWFrEnd(out, CVector(4, -2, 7)));
  ExpectPoint(out, 6, 2, -3, 1e-12);

  // The output is filled beforehand to show that failure resets it to zero. With the first two
  // axes parallel, the three do not span space and the point has no unique coordinates.
  out = CVector(5, 5, 5);
  EXPECT_FALSE(CKsarRetainingWall::GetDistDataAxisBasePt(out, CVector(1, 2, 3), CVector(), CVector(1, 0, 0),
                                                         CVector(2, 0, 0), CVector(0, 0, 1)))
      << "two parallel axes";
  ExpectPoint(out, 0, 0, 0);
}

TEST_F(WallGeometry, PointSearchTakesTheLastMatch)
{
  const CVectorArray row = Points({CVector(0, 0, 0), CVector(3, 0, 5), CVector(3, 0, 9)});
  // The plan search compares x and y only, so the points at heights 5 and 9 both match and the
  // later index, 2, is returned.
  EXPECT_EQ(CKsarRetainingWall::FindPosIdxCDPoint(CDPoint(3, 0), row), 2);
  // The vector search compares z too and accepts the difference of 0.00005, so the point at height
  // 9 is ruled out. No match, or an empty row, gives -1.
  EXPECT_EQ(CKsarRetainingWall::FindPosIdxVector(CVector(3, 0, 5.00005), row), 1);
  EXPECT_EQ(CKsarRetainingWall::FindPosIdxVector(CVector(7, 0, 0), row), -1);
  EXPECT_EQ(CKsarRetainingWall::FindPosIdxCDPoint(CDPoint(0, 0), CVectorArray()), -1);
}

} // namespace
