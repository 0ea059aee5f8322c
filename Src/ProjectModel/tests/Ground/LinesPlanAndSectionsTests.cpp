// Ground queries in plan and at design sections: the walls' end points, the wall holding two plan
// points, the ground top of a section's geological column and the water level for the boiling check.
#include "Fixture/GroundFixture.h"
#include "Fixture/GroundLinesFixture.h"
#include "Fixture/TinyProject.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
class LinesPlan : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& Site() { return *m_project.Site(0); }
};

TEST_F(LinesPlan, WallEndPointsInMetres)
{
  CKsarObj& site = Site();
  AddStraightWall(site, CVector(0, 0, 0), CVector(10, 0, 0), 10.0, -8.0);
  AddStraightWall(site, CVector(10, 0, 0), CVector(10, 6, 0), 9.0, -7.0);
  struct Case
  {
    const char* name;
    BOOL bUpper;
    double zA, zB;
  };
  for (const Case& c : {Case{"upper", TRUE, 10.0, 9.0}, Case{"lower", FALSE, -8.0, -7.0}})
  {
    SCOPED_TRACE(c.name);
    CVectorArray points;
    // A stray point that must be gone afterwards: the size of 4 checked below leaves no room for
    // it.
    points.Add(CVector(99, 99, 99));
    site.GetTempSoilLine(&points, c.bUpper);
    // A's end and B's start share the plan point but not the height: both stay.
    ASSERT_EQ(points.GetSize(), 4);
    // Points follow the walls in the order they were added, start before end, in metres as
    // entered. That is why they are compared exactly.
    const CVector expected[] = {{0, 0, c.zA}, {10, 0, c.zA}, {10, 0, c.zB}, {10, 6, c.zB}};
    for (INT_PTR i = 0; i < 4; ++i)
    {
      SCOPED_TRACE(i);
      EXPECT_EQ(points[i].x, expected[i].x);
      EXPECT_EQ(points[i].y, expected[i].y);
      EXPECT_EQ(points[i].z, expected[i].z);
    }
  }
  // Has no result to check; the test passes here if a null output is simply accepted.
  site.GetTempSoilLine(nullptr, TRUE);
}

TEST_F(LinesPlan, RepeatedPointsOfOneHeightAreDropped)
{
  CKsarObj& site = Site();
  AddStraightWall(site, CVector(0, 0, 0), CVector(10, 0, 0), 10.0, -8.0);
  // Both heights equal those of wall A, so A's end and B's start agree in x, y and z. One of the
  // four points is dropped and three remain.
  AddStraightWall(site, CVector(10, 0, 0), CVector(10, 6, 0), 10.0, -8.0);
  CVectorArray points;
  site.GetTempSoilLine(&points, TRUE);
  ASSERT_EQ(points.GetSize(), 3);
  EXPECT_EQ(points[1].x, 10.0);
  EXPECT_EQ(points[2].y, 6.0);
}

TEST_F(LinesPlan, WallHoldingTwoPlanPoints)
{
  CKsarObj& site = Site();
  AddStraightWall(site, CVector(0, 0, 0), CVector(10, 0, 0), 10.0, -8.0);
  AddStraightWall(site, CVector(10, 0, 0), CVector(10, 6, 0), 10.0, -8.0);
  // A slanting wall on which (30.99, 2.31) lies with |a - S| + |a - E| 9e-16 short of |S - E|.
  AddStraightWall(site, CVector(30, 0, 0), CVector(33, 7, 0), 10.0, -8.0);
  struct Case
  {
    const char* name;
    CDPoint a, b;
    LONG nExpected;
  };
  // The answer is the wall's position counted from 0, or -1 when no single wall holds both points.
  // The corner (10,0) lies on A and B, so the second point decides. On the slanting wall 0.99 x 7
  // / 3 = 2.31 and 1.2 x 7 / 3 = 2.8, so both points lie on it although their rounded lengths do
  // not add up exactly.
  const Case cases[] = {
      {"ends of wall A", {0, 0}, {10, 0}, 0},
      {"ends of wall A the other way", {10, 0}, {0, 0}, 0},
      {"ends within 1e-5", {0.000001, 0}, {10, -0.000001}, 0},
      {"inner points of wall B", {10, 1}, {10, 4.5}, 1},
      {"the shared corner and a point of B belong to B only", {10, 0}, {10, 3}, 1},
      {"inner points whose lengths do not sum exactly", {30.99, 2.31}, {31.2, 2.8}, 2},
      {"one point off every wall", {5, 0}, {5, 1}, -1},
      {"points of two walls", {5, 0}, {10, 3}, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(site.GetSoilNumTwoPoint(c.a, c.b), c.nExpected);
  }
  // A site without walls has nothing to search and also answers -1.
  CTinyProject empty(1);
  EXPECT_EQ(empty.Site(0)->GetSoilNumTwoPoint(CDPoint(0, 0), CDPoint(10, 0)), -1);
}

TEST_F(LinesPlan, GroundTopOfTheSectionsColumn)
{
  CKsarObj& site = Site();
  AddGroundModel(m_project.Root());
  EXPECT_EQ(site.GetELTopBoring(0), 0.0) << "no design section";
  CKsarMapSoilAnalysis* pSec = site.AddDesignSec();
  EXPECT_EQ(site.GetELTopBoring(0), 0.0) << "no side record";
  CKsarAnalysisSoilInfo* pSide = pSec->GetDanmyun()->AddAnalysisSoilInfo(-1);
  // The side's plan position picks the column. Moving it to (20,20) below changes the answer to 0
  // although m_dGroundLevel stays the same.
  pSide->m_vPos = CVector(2, 2, 0);
  pSide->m_dGroundLevel = 49500.0; // mm
  EXPECT_EQ(site.GetELTopBoring(0), 49.5);
  pSide->m_vPos = CVector(20, 20, 0);
  EXPECT_EQ(site.GetELTopBoring(0), 0.0) << "outside every column group";
  // Only design section 0 was added, so position 1 takes the path for a missing section.
  EXPECT_EQ(site.GetELTopBoring(1), 0.0);
}

TEST_F(LinesPlan, WaterLevelOfTheBoilingCheck)
{
  CKsarObj& site = Site();
  EXPECT_EQ(site.GetWaterEL_Dig(0, TRUE), 0.0) << "no design section";
  CKsarMapSoilAnalysis* pSec = site.AddDesignSec();
  CKsarDanmyun& danmyun = *pSec->GetDanmyun();
  EXPECT_EQ(site.GetWaterEL_Dig(0, TRUE), 0.0) << "no side record";
  // The two sides differ by 1000 mm, so the result shows whether the first or the last side was
  // read.
  danmyun.AddAnalysisSoilInfo(-1)->m_dGroundLevel = 12000.0;
  danmyun.AddAnalysisSoilInfo(-1)->m_dGroundLevel = 11000.0;
  EXPECT_EQ(site.GetWaterEL_Dig(0, TRUE), 0.0) << "no analysis input";
  CKsarSoilElasticAnalySis& input = *pSec->AddElasticAnalySis(-1);
  // A decoy with another final depth: if the last side used this second input, it would give 11 -
  // 1 = 10 instead of 3.
  pSec->AddElasticAnalySis(-1)->m_dDepthFinal = 1000.0;
  input.m_dDepthFinal = 8000.0;
  input.m_dGroundWater = 2.5;

  struct Case
  {
    const char* name;
    LONG nMode;
    BOOL bFirst;
    double dExpected;
  };
  // Mode 0 returns the stored 2.5 as it is. Mode 1 takes the side's ground level minus the final
  // excavation depth, both in mm, and answers in metres: 12 - 8 = 4 for the first side and 11 - 8
  // = 3 for the last.
  const Case cases[] = {
      {"stored level", 0, TRUE, 2.5},
      {"first side at the final excavation level", 1, TRUE, 12.0 - 8.0},
      {"last side, with the section's first analysed input", 1, FALSE, 11.0 - 8.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    input.m_nGroundWater = c.nMode;
    EXPECT_EQ(site.GetWaterEL_Dig(0, c.bFirst), c.dExpected);
    EXPECT_EQ(input.m_dGroundWater, 2.5) << "the query stores nothing";
  }
}

} // namespace
