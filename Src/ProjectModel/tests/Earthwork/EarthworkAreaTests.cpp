// Tests of the earthwork section's area geometry: the excavation and stratum outlines cut out of the
// ground lines, the line below a line, the bottom-line lengths per soil class and the designed surface.
#include "Earthwork/KsarTogongDanmyun.h"

#include "Site/KsarObj.h"

#include "Fixture/EarthworkFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{
constexpr double kTol = 1e-6;

// Area of an outline made of connected runs.
double OutlineArea(const CTwinVectorArray& outline)
{
  double sum = 0.0;
  for (INT_PTR i = 0; i < outline.GetSize(); ++i)
    sum += outline[i].m_v1.x * outline[i].m_v2.y - outline[i].m_v2.x * outline[i].m_v1.y;
  return std::fabs(sum) * 0.5;
}
} // namespace

TEST(EarthworkArea, ExcavationAndStratumOutlines)
{
  CKsarTogongDanmyun sec;
  FillLayeredCut(sec);
  CTwinVectorArray out;
  ASSERT_EQ(sec.GetTvArrAreaTopoGraphicDesigned(out), 1);
  EXPECT_NEAR(OutlineArea(out), 10000.0 * 5000.0, kTol);

  EXPECT_EQ(sec.GetColserBoringInfo(0, 0), 5); // the designed surface is the nearest line below
  EXPECT_EQ(sec.GetColserBoringInfo(0, 1), 1); // among the strata only
  EXPECT_EQ(sec.GetColserBoringInfo(2, 0), -1);
  EXPECT_EQ(sec.GetColserBoringInfo(3, 0), -1); // empty line

  ASSERT_EQ(sec.GetTvArrAreaGroundInfo(out, 0), 1);
  EXPECT_NEAR(OutlineArea(out), 10000.0 * 3000.0, kTol);
  // Weathered rock lies wholly below the excavation: no area.
  EXPECT_EQ(sec.GetTvArrAreaGroundInfo(out, 1), 0);
  EXPECT_EQ(out.GetSize(), 0);

  EXPECT_EQ(sec.GetTvArrAreaGroundWater(out), 0); // no water line
  *sec.GetTvArrGroundInfo(6) = LevelLine(0, 10000, -1000);
  ASSERT_EQ(sec.GetTvArrAreaGroundWater(out), 1);
  EXPECT_NEAR(OutlineArea(out), 10000.0 * 4000.0, kTol);
}

TEST(EarthworkArea, BottomLineLengthsPerSoilClass)
{
  CKsarObj site;
  for (const char* name : {"토사", "풍화암", "연암", "경암"})
    site.m_arrTogongSoilName.Add(name);
  CKsarTogongDanmyun sec;
  FillLayeredCut(sec);
  sec.CalcEarthWorkLowerSoilData();
  EXPECT_EQ(sec.m_dArrLowerSoilData.GetSize(), 0); // no site yet
  sec.SetTempObj(&site);
  sec.CalcEarthWorkLowerSoilData();
  ASSERT_EQ(sec.m_dArrLowerSoilData.GetSize(), 4);
  // The whole bottom lies in the soil area, whose lower stratum line is weathered rock (class 1),
  // and nothing is left outside the areas for entry 0.
  EXPECT_NEAR(sec.m_dArrLowerSoilData[1], 10.0, kTol);
  EXPECT_NEAR(sec.m_dArrLowerSoilData[0], 0.0, kTol);
}

TEST(EarthworkArea, DesignedSurfaceFromPoints)
{
  struct Case
  {
    const char* name;
    std::vector<CVector> pts;
    std::vector<CDPoint> expected;
  };
  const Case cases[] = {
      {"two points keep both", {{0, 0, 0}, {3, 4, -2}}, {{0, 0}, {5000, -2000}}},
      {"collinear points keep first and last", {{0, 0, 0}, {1, 0, -1}, {2, 0, -2}}, {{0, 0}, {2000, -2000}}},
      {"a corner is kept",
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, -1}, {2, 0, -2}},
       {{0, 0}, {2000, 0}, {2000, -2000}}},
      {"a single point", {{1, 0, 3}}, {{1000, 3000}}},
      {"no points", {}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarTogongDanmyun sec;
    CVectorArray pts;
    for (const CVector& p : c.pts)
      pts.Add(p);
    sec.GetDesignedSurface(pts);
    ASSERT_EQ(sec.m_dArrDesignedSurface.GetSize(), static_cast<INT_PTR>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i)
    {
      EXPECT_NEAR(sec.m_dArrDesignedSurface[static_cast<INT_PTR>(i)].x, c.expected[i].x, kTol);
      EXPECT_NEAR(sec.m_dArrDesignedSurface[static_cast<INT_PTR>(i)].y, c.expected[i].y, kTol);
    }
  }
}
