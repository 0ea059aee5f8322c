// Profile lines read along the developed wall line: a vertical crossing a line, the walls' developed
// outline, the boring log at a wall position, the lines under a soil group and the ground picture.
#include "Fixture/GroundLinesFixture.h"
#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"

#include "Ground/KsarGroundInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "BoringData.h"
#include "BoringSoilValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ksar::test;

namespace
{
constexpr double kTol = 1e-6; // mm for the lines, m for the log

// The size check ends only this helper: a wrong count stops the loop before it can read past the
// line, while the calling test goes on with its next case.
void ExpectLine(const CDPointArray& line, const std::vector<CDPoint>& expected)
{
  ASSERT_EQ(line.GetSize(), static_cast<INT_PTR>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_NEAR(line[static_cast<INT_PTR>(i)].x, expected[i].x, kTol);
    EXPECT_NEAR(line[static_cast<INT_PTR>(i)].y, expected[i].y, kTol);
  }
}

// Wall A (0,0)-(10,0) in group 1 and wall B (10,0)-(10,5) in group 2, both from +10 down to -10 m:
// the developed line runs 0-10 m along A and 10-15 m along B.
class LinesAlongWalls : public ::testing::Test
{
protected:
  // The walls meet at plan point (10,0), so stations run on from A to B without a gap. The group
  // names end in 1 and 2, but the queries below pass group positions counted from 0, so wall A is
  // group 0 and wall B is group 1.
  LinesAlongWalls()
  {
    m_pA = AddStraightWall(Site(), CVector(0, 0, 0), CVector(10, 0, 0), 10.0, -10.0, "흙막이벽 그룹-1");
    m_pB = AddStraightWall(Site(), CVector(10, 0, 0), CVector(10, 5, 0), 10.0, -10.0, "흙막이벽 그룹-2");
  }
  CKsarObj& Site() { return *m_project.Site(0); }
  // Profile 0: ground at stations 0, 4, 12, 15 m; water falling from 8 to 6 m over A.
  CKsarGroundInfoEx& AddProfile()
  {
    CKsarGroundInfoEx& p = *Site().AddGroundInfoEx(-1);
    // The first number of each row is the distance in metres from the previous point, not a
    // station: 0, 4, 8 and 3 add up to 0, 4, 12 and 15.
    p.m_ptArrGround = PlanPoints({{0, 10}, {4, 11}, {8, 9}, {3, 12}});
    // The water line stops at station 10, exactly where wall B begins, so positions further along
    // B have ground but no water.
    p.m_ptArrWater = PlanPoints({{0, 8}, {10, 6}});
    return p;
  }

  CTinyProject m_project{1};
  CKsarRetainingWall* m_pA = nullptr;
  CKsarRetainingWall* m_pB = nullptr;
};

TEST(LinesCrossing, VerticalReadsTheLineLinearlyBetweenItsPoints)
{
  // Stored as dx from the previous point: stations 0, 5 and 10 m.
  const CDPointArray line = PlanPoints({{0, 10}, {5, 9}, {5, 8}});
  // The first dx counts too: this line starts at station 2 m and ends at 6 m, so a vertical at 4 m
  // is halfway and reads 9 m.
  const CDPointArray offset = PlanPoints({{2, 10}, {4, 8}});
  struct Case
  {
    const char* name;
    const CDPointArray* pLine;
    // The crossing segment is given in mm at absolute stations, while the line it crosses is
    // stored in metres with relative steps.
    CDPoint a, b; // mm
    BOOL bHit;
    CDPoint expected; // mm
  };
  // At 7500 mm the line is halfway from 9 m at station 5 to 8 m at station 10, giving 8500. The
  // level segment turns this round: 8600 is 0.4 of the way down from 9000 to 8000, so x is 5000 +
  // 0.4 x 5000 = 7000. Both end points count as hits, and 1 mm outside them is a miss.
  const Case cases[] = {
      {"between the second and third point", &line, {7500, 1e6}, {7500, -1e6}, TRUE, {7500, 8500}},
      {"on the first segment", &line, {2500, 1e6}, {2500, -1e6}, TRUE, {2500, 9500}},
      {"at the first point", &line, {0, 1e6}, {0, -1e6}, TRUE, {0, 10000}},
      {"at a shared point", &line, {5000, 1e6}, {5000, -1e6}, TRUE, {5000, 9000}},
      {"at the last point", &line, {10000, 1e6}, {10000, -1e6}, TRUE, {10000, 8000}},
      {"beyond the last point", &line, {10001, 1e6}, {10001, -1e6}, FALSE, {}},
      {"before the first point", &line, {-1, 1e6}, {-1, -1e6}, FALSE, {}},
      {"a first point set off from the line start", &offset, {4000, 1e6}, {4000, -1e6}, TRUE, {4000, 9000}},
      {"a level segment", &line, {0, 8600}, {10000, 8600}, TRUE, {7000, 8600}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Starts at a point that no case expects, so a hit reported without writing the result would
    // fail the comparisons.
    CDPoint out(-1, -1);
    ASSERT_EQ(CKsarObj::GetXyMatchSegArray(c.a, c.b, c.pLine, out), c.bHit);
    if (c.bHit)
    {
      EXPECT_NEAR(out.x, c.expected.x, kTol);
      EXPECT_NEAR(out.y, c.expected.y, kTol);
    }
  }
  CDPoint out;
  const CDPointArray empty;
  const CDPointArray single = PlanPoints({{0, 10}});
  // A null line, an empty line and a single point have no segment to cross, so they give FALSE
  // even when the vertical passes through the one point.
  EXPECT_FALSE(CKsarObj::GetXyMatchSegArray(CDPoint(0, 1e6), CDPoint(0, -1e6), nullptr, out));
  EXPECT_FALSE(CKsarObj::GetXyMatchSegArray(CDPoint(0, 1e6), CDPoint(0, -1e6), &empty, out));
  EXPECT_FALSE(CKsarObj::GetXyMatchSegArray(CDPoint(0, 1e6), CDPoint(0, -1e6), &single, out));
}

TEST(LinesCrossing, MeetAtPosTakesTheFirstSegmentUnderThePoint)
{
  // Here x is absolute and nothing is scaled, unlike the profile lines of the previous test. At x
  // = 15 the point is halfway between (10,10) and (20,0), so y is 5; summed steps would have put
  // the last point at 30.
  const CDPointArray line = PlanPoints({{0, 0}, {10, 10}, {20, 0}});
  CDPoint out;
  ASSERT_TRUE(CKsarObj::GetMeetAtPos(CDPoint(15, 100), line, out));
  EXPECT_NEAR(out.x, 15.0, kTol);
  EXPECT_NEAR(out.y, 5.0, kTol);
  EXPECT_FALSE(CKsarObj::GetMeetAtPos(CDPoint(25, 0), line, out));
}

TEST_F(LinesAlongWalls, DevelopedOutlineUsesStationsOfTheWholeLine)
{
  struct Case
  {
    const char* name;
    // A position counted from 0, with -1 taking the walls of every group.
    LONG nGroup;
    CDPoint pt;
    BOOL bUpper;
    CDPoint expected;
  };
  // A miss answers (0,0) and not a separate flag, so callers must treat that point as nothing
  // found. Stations stay those of the whole line even when a group is named: group 2 is hit at
  // 14000, not at 4000.
  const Case cases[] = {
      {"top of wall A", -1, {5000, 0}, TRUE, {5000, 10000}},
      {"bottom of wall A", -1, {5000, 0}, FALSE, {5000, -10000}},
      {"wall B two metres in", -1, {12000, 0}, TRUE, {12000, 10000}},
      {"beyond the walls", -1, {20000, 0}, TRUE, {0, 0}},
      {"group 2 holds B only: nothing at 5 m", 1, {5000, 0}, TRUE, {0, 0}},
      {"group 2 at B's own station", 1, {14000, 0}, TRUE, {14000, 10000}},
      {"a group without walls", 5, {5000, 0}, TRUE, {0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CDPoint out = Site().GetSoilTopMeetBoring(c.nGroup, c.pt, c.bUpper);
    EXPECT_NEAR(out.x, c.expected.x, kTol);
    EXPECT_NEAR(out.y, c.expected.y, kTol);
  }
}

// The log is read at the wall's start station plus the distance along the wall. Each depth is the
// ground top there minus the layer line's height there, so depths grow downwards from the log's
// own m_dELTop.
TEST_F(LinesAlongWalls, BoringLogAtAWallPosition)
{
  CKsarObj& site = Site();
  site.MakeBoring(2);
  CKsarGroundInfo& sand = *site.GetBoring(0);
  sand.m_nType = 0;
  // In a soil record m_nIndex is the code that the log returns as m_nSoilCode. In a layer line,
  // filled by addLine below, the same field is the position of the soil record.
  sand.m_nIndex = 4;
  // A fraction above one half tells cutting from rounding: 12.7 must come out as 12, where
  // rounding would give 13.
  sand.m_dN = 12.7;
  sand.m_dPhi = 31.0;
  sand.m_dCohesion = 0.5;
  sand.m_dSoilConst1 = 0.1;
  sand.m_dSoilConst2 = 0.2;
  sand.m_dGammaT = 1.8;
  sand.m_dKs = 3000.0;
  CKsarGroundInfo& rock = *site.GetBoring(1);
  rock.m_nType = 2;
  rock.m_nIndex = 9;
  rock.m_dN = 50.0;

  CKsarGroundInfoEx& p = AddProfile();
  auto addLine = [&p](int nRecord, const CDPointArray& line) {
    CKsarGroundInfo* pLine = p.AddGroundInfo(-1);
    pLine->m_nIndex = nRecord;
    pLine->m_ptArrLine = line;
  };
  addLine(0, PlanPoints({{0, 7}, {15, 7}}));
  // Falls from 2 m to 0 along wall A and stays level along B. At station 6 it is at 2 - 1.2 = 0.8
  // m, which makes the depth 10.5 - 0.8 = 9.7 m.
  addLine(1, PlanPoints({{0, 2}, {10, 0}, {5, 0}}));
  addLine(5, PlanPoints({{0, 5}, {15, 5}}));   // names no soil record: skipped
  addLine(0, PlanPoints({{0, 13}, {15, 13}})); // above the ground: discarded

  CBoringDataEx log;
  ASSERT_TRUE(site.GetBoringDataEx(m_pA->GetKey(), 6.0, &log));
  // Station 6 is 2 m into the 8 m long segment from station 4, so the ground has dropped 0.5 m to
  // 10.5.
  EXPECT_NEAR(log.m_dELTop, 11.0 - 2.0 * 2.0 / 8.0, kTol) << "ground between 11 at 4 m and 9 at 12 m";
  EXPECT_EQ(log.m_bWater, 1);
  EXPECT_NEAR(log.m_dELWater, 8.0 - 2.0 * 6.0 / 10.0, kTol);
  // Four lines were added but two layers come back: the one naming record 5 and the one at 13 m
  // above the ground leave no entry.
  ASSERT_EQ(log.GetBoringSize(), 2);
  const CBoringData& first = *log.GetBoringByIndex(0);
  EXPECT_NEAR(first.m_dDepth, 10.5 - 7.0, kTol);
  EXPECT_EQ(first.m_nType, 0);
  EXPECT_EQ(first.m_nSoilCode, 4);
  EXPECT_EQ(first.m_nNValue, 12) << "N cut to an integer";
  EXPECT_EQ(first.m_dFrictionAngle, 31.0);
  EXPECT_EQ(BoringSoilValue(first, EBoringSoilValue::GammaT), 1.8);
  EXPECT_EQ(BoringSoilValue(first, EBoringSoilValue::Cohesion), 0.5);
  EXPECT_EQ(BoringSoilValue(first, EBoringSoilValue::Ks), 3000.0);
  EXPECT_EQ(BoringSoilValue(first, EBoringSoilValue::Further), 0.2);
  const CBoringData& second = *log.GetBoringByIndex(1);
  EXPECT_NEAR(second.m_dDepth, 10.5 - (2.0 - 2.0 * 6.0 / 10.0), kTol);
  EXPECT_EQ(second.m_nType, 2);
  EXPECT_EQ(second.m_nNValue, 50);

  // Wall B starts at station 10 m: 2 m along it is station 12, past the water line's end.
  ASSERT_TRUE(site.GetBoringDataEx(m_pB->GetKey(), 2.0, &log));
  // Station 12 is itself a ground point, so its height is read without a share of the neighbouring
  // segments.
  EXPECT_NEAR(log.m_dELTop, 9.0, kTol);
  // The same log still held the water flag 1 from wall A, so this also shows that a refill resets
  // it.
  EXPECT_EQ(log.m_bWater, 0);
  EXPECT_EQ(log.GetBoringSize(), 2) << "the log's old layers were deleted first";
  EXPECT_TRUE(site.GetBoringDataEx(m_pB->GetKey(), 5.0 + 0.5e-5, &log)) << "the wall end within 1e-5";
}

TEST_F(LinesAlongWalls, BoringLogRefusalsLeaveTheLogUntouched)
{
  CKsarObj& site = Site();
  CBoringDataEx log;
  // Gives the log one layer and a top of its own, so that any write by a refused query can be seen
  // afterwards. The layer comes from the heap because refilling a log deletes its old layers.
  log.m_arrBoring.Add(new CBoringData);
  log.m_dELTop = 3.0;
  EXPECT_FALSE(site.GetBoringDataEx(m_pA->GetKey(), 5.0, &log)) << "no boring profile";
  AddProfile();
  // Station 10.5 does exist on the developed line, on wall B, but the distance is measured against
  // the named wall, which is 10 m long.
  EXPECT_FALSE(site.GetBoringDataEx(m_pA->GetKey(), 10.5, &log)) << "past the wall's plan length";
  EXPECT_FALSE(site.GetBoringDataEx("no such wall", 1.0, &log));
  EXPECT_FALSE(site.GetBoringDataEx(m_pA->GetKey(), 1.0, nullptr));
  // Checked before the last call, so these two speak for the four refusals above it.
  EXPECT_EQ(log.GetBoringSize(), 1);
  EXPECT_EQ(log.m_dELTop, 3.0);
  EXPECT_FALSE(site.GetBoringDataEx(m_pA->GetKey(), 5.0, &log)) << "a profile without layer lines gives no layer";
}

TEST_F(LinesAlongWalls, GroundTopFallsBackToTheWallTop)
{
  CKsarObj& site = Site();
  site.MakeBoring(1);
  CKsarGroundInfoEx& p = *site.AddGroundInfoEx(-1);
  p.m_ptArrGround = PlanPoints({{0, 11}, {3, 11}}); // ends 3 m along wall A
  p.AddGroundInfo(-1)->m_ptArrLine = PlanPoints({{0, 4}, {15, 4}});
  CBoringDataEx log;
  ASSERT_TRUE(site.GetBoringDataEx(m_pA->GetKey(), 5.0, &log));
  // At 5 m the ground line has already ended, so wall A's top at 10 m stands in for it. The layer
  // depth then starts from that height: 10 - 4 = 6.
  EXPECT_NEAR(log.m_dELTop, 10.0, kTol);
  EXPECT_NEAR(log.GetBoringByIndex(0)->m_dDepth, 6.0, kTol);
}

TEST_F(LinesAlongWalls, LinesUnderAGroupAreDevelopedWithinTheGroup)
{
  CKsarObj& site = Site();
  CKsarGroundInfoEx& p = AddProfile();
  CKsarGroundInfo* pLayer = p.AddGroundInfo(-1);
  pLayer->m_ptArrLine = PlanPoints({{0, 7}, {15, 7}});

  struct Case
  {
    const char* name;
    // Both are positions counted from 0, and -1 sets no limit.
    LONG nGroup, nWall;
    BOOL bGround;
    std::vector<CDPoint> expected;
  };
  // Wall ends inside the line get a point of their own: at station 10 the ground is 11 - 2 x 6 / 8
  // = 9.5 m. Naming a group shifts its start to 0, so station 12 becomes 2000, while naming just a
  // wall position keeps the stations of the whole line. Where the line has ended, as the water has
  // at station 15, the wall top of 10 m is used.
  const Case cases[] = {
      {"every wall", -1, -1, TRUE, {{0, 10000}, {4000, 11000}, {10000, 9500}, {12000, 9000}, {15000, 12000}}},
      {"group 1 ends with wall A", 0, -1, TRUE, {{0, 10000}, {4000, 11000}, {10000, 9500}}},
      {"group 2 starts at its own station 0", 1, -1, TRUE, {{0, 9500}, {2000, 9000}, {5000, 12000}}},
      {"only the wall at position 1", -1, 1, TRUE, {{10000, 9500}, {12000, 9000}, {15000, 12000}}},
      {"a wall position past the group", -1, 5, TRUE, {}},
      {"a group without walls", 4, -1, TRUE, {}},
      {"water ending early: the wall top closes it", -1, -1, FALSE, {{0, 8000}, {10000, 6000}, {15000, 10000}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Starts with a stray point, so each case also shows that the old content is dropped,
    // including those that expect an empty result.
    CDPointArray out = PlanPoints({{1, 1}});
    site.GetGroundLine(0, c.nGroup, c.nWall, &out, c.bGround);
    ExpectLine(out, c.expected);
  }

  CDPointArray out;
  // The arguments are profile, layer line, group and wall; group 1 holds only the 5 m long wall B,
  // hence stations 0 to 5000.
  site.GetGroundSoilLine(0, 0, 1, -1, &out);
  ExpectLine(out, {{0, 7000}, {5000, 7000}});
  site.GetGroundSoilLine(0, 3, -1, -1, &out);
  EXPECT_EQ(out.GetSize(), 0) << "missing layer line";
  out.Add(CDPoint(1, 1));
  site.GetGroundLine(2, -1, -1, &out, TRUE);
  EXPECT_EQ(out.GetSize(), 0) << "missing profile: the output is still cleared";
}

TEST_F(LinesAlongWalls, GroundPictureWithRockOutlineAndWaterCrossings)
{
  CKsarObj& site = Site();
  // The stray point separates two behaviours: GetSoilPointInGroup appends after it, whereas
  // GetStonePointInGroup further down clears the array before filling it.
  CDPointArray soil = PlanPoints({{-1, -1}});
  site.GetSoilPointInGroup(-1, soil);
  EXPECT_EQ(soil.GetSize(), 1) << "no profile 0: nothing appended";

  site.MakeBoring(1);
  site.GetBoring(0)->m_nIndex = 9; // "연암"
  CKsarGroundInfoEx& p = *site.AddGroundInfoEx(-1);
  p.m_ptArrGround = PlanPoints({{0, 10}, {15, 10}});
  // Rises 0.4 m per metre from 3 m while the rock line below falls from 6 m, so the two must cross
  // once on wall A.
  p.m_ptArrWater = PlanPoints({{0, 3}, {10, 7}, {5, 9}});
  p.AddGroundInfo(-1)->m_ptArrLine = PlanPoints({{0, 6}, {15, 4}});

  site.GetSoilPointInGroup(-1, soil);
  ExpectLine(soil, {{-1, -1}, {0, 10000}, {10000, 10000}, {15000, 10000}});

  CDPointArray rock;
  site.GetStonePointInGroup(-1, soil, rock);
  ExpectLine(soil, {{0, 10000}, {10000, 10000}, {15000, 10000}});
  ExpectLine(rock, {{0, 6000}, {10000, 4667}, {15000, 4000}}); // 6 - 2 x 10 / 15 at 3 decimals

  CDPointArray water;
  site.GetWaterPointInGroup(-1, water);
  // The water line has three points at stations 0, 10 and 15; the fourth is the crossing with the
  // rock outline, inserted in station order.
  ASSERT_EQ(water.GetSize(), 4);
  // Water 3000 + 0.4 x meets rock 6000 - 0.1333 x between its first two points.
  const double x = 3000.0 / (0.4 + 1333.0 / 10000.0);
  // Solving 3000 + 0.4 x = 6000 - 0.1333 x gives x of about 5625.35. The rock slope comes from the
  // outline rounded to 4667; with the unrounded 2/15 it would be 5625, well outside the tolerance.
  EXPECT_NEAR(water[1].x, x, 1e-6);
  EXPECT_NEAR(water[1].y, 3000.0 + 0.4 * x, 1e-6);
  EXPECT_NEAR(water[2].x, 10000.0, kTol);

  // With the rock outline gone there is nothing for the water to cross, so its inserted point
  // disappears as well.
  site.m_bOutputOption[0] = 0; // soft rock no longer shown
  site.GetStonePointInGroup(-1, soil, rock);
  EXPECT_EQ(rock.GetSize(), 0);
  site.GetWaterPointInGroup(-1, water);
  EXPECT_EQ(water.GetSize(), 3);
}

TEST(LinesEndPiles, EndPilesCarryTheSlopeJustInsideTheWallEnd)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall& wall = *AddStraightWall(site, CVector(0, 0, 0), CVector(10, 0, 0), 10.0, -10.0);
  wall.SetIdxDBLast(1); // a catalogue wall with side piles
  for (const double dDist : {0.0, 10000.0})
  {
    CKsarSidePile* pPile = wall.AddSidePile();
    pPile->SetDistance(dDist);
    pPile->SetUse(TRUE);
  }
  CDoubleArray piles;
  // Confirms the setup before it is relied on: the end cases below need piles at 0 and at the
  // wall's 10000 mm. Pile distances are in mm, but the log query takes metres.
  site.GetSidePileDist(-1, &piles, TRUE);
  ASSERT_EQ(piles.GetSize(), 2);
  ASSERT_EQ(piles[1], 10000.0);

  site.MakeBoring(1);
  CKsarGroundInfoEx& p = *site.AddGroundInfoEx(-1);
  // Kinks 50 mm inside both ends; between them the ground rises 0.1 m per m from 10 m.
  p.m_ptArrGround = PlanPoints({{0, 12}, {0.05, 10}, {9.9, 10.99}, {0.05, 12}});
  // Needed only because a profile without layer lines makes the log query return FALSE.
  p.AddGroundInfo(-1)->m_ptArrLine = PlanPoints({{0, 0}, {10, 0}});
  const double slope = 0.1;
  struct Case
  {
    const char* name;
    double dDist; // m
    double dExpected;
  };
  // At station 0 the ground line itself is at 12 m, but the first pile expects 10 - 0.005 = 9.995,
  // the inner slope carried back past the kink. The last pile expects 10.995 in the same way, and
  // the middle simply reads 10.495.
  const Case cases[] = {
      {"first pile: the slope at 100-300 mm carried back", 0.0, 10.0 + slope * (0.0 - 0.05)},
      {"last pile: the slope at 200-100 mm before the end carried on", 10.0, 10.0 + slope * (10.0 - 0.05)},
      {"between the piles: read where it is", 5.0, 10.0 + slope * (5.0 - 0.05)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBoringDataEx log;
    ASSERT_TRUE(site.GetBoringDataEx(wall.GetKey(), c.dDist, &log));
    EXPECT_NEAR(log.m_dELTop, c.dExpected, kTol);
  }
}

} // namespace
