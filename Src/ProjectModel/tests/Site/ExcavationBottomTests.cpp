// The excavation bottom of a site moved on the example section (ground 10 000 mm at the side, struts
// 2 000, 4 500, 7 000 and 9 000 mm below it), by hand: the wall-line points and the designed line at
// the old level follow, the stages are taken again from the new bottom.
#include "Site/ExcavationBottom.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/StageDepthDefaults.h"
#include "Site/KsarObj.h"

#include "Fixture/DesignSectionFixture.h"
#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ksar::test;

namespace
{
TEST(ExcavationBottom, TheBottomAtTheOldLevelMovesAndTheStagesFollow)
{
  struct Case
  {
    const char* name;
    double dFrom, dTo;            // m
    double dLine;                 // the designed line afterwards, mm
    double dIPLower;              // the wall-line point first at EL. 4 m afterwards, m
    double dFinal;                // mm below the ground at 10 000 mm
    std::vector<double> supports; // mm
  };
  // clang-format off
  const Case cases[] = {
    // 10 000 - 2 000; the strut at 9 000 lies below it.
    {"two metres deeper",                    4.0, 2.0, 2000.0, 2.0, 8000.0, {2000, 4500, 7000}},
    // 10 000 - 7 000: only the strut at 2 000 is dug to.
    {"three metres shallower",               4.0, 7.0, 7000.0, 7.0, 3000.0, {2000}},
    // Nothing lies at EL. 3 m: the bottom and its stages stay.
    {"a level the pit has no bottom at",     3.0, 1.0, 4000.0, 4.0, 6000.0, {2000, 4500}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project{1};
    CKsarObj& site = *project.Site(0);
    const CExampleDesignSection ex = AddExampleDesignSection(project, site);
    CKsarDanmyun& section = *ex.pSection->GetDanmyun();
    CKsarAnalysisSoilInfo& side = *section.GetAnalysisSoilInfo(0);
    CKsarSoilElasticAnalySis& input = *ex.pSection->GetElasticAnalySis(0);
    side.m_dGroundLevel = 10000.0;
    section.m_arrDesignedSurface.RemoveAll();
    section.m_arrDesignedSurface.Add(CDPoint(-50000, 4000));
    section.m_arrDesignedSurface.Add(CDPoint(50000, 4000));
    // A lower wall-line point at the bottom and one on a deeper step of its own.
    site.m_arrIPLower.RemoveAll();
    site.m_arrIPLower.Add(CVector(0, 0, 4.0));
    site.m_arrIPLower.Add(CVector(5, 0, 3.5));
    input.m_nGroundWater = kBoilingWaterAtExcavation;

    MoveExcavationBottom(site, c.dFrom, c.dTo);
    TakeStageDefaults(site);
    for (INT_PTR i = 0; i < section.m_arrDesignedSurface.GetSize(); ++i)
      EXPECT_DOUBLE_EQ(section.m_arrDesignedSurface[i].y, c.dLine);
    EXPECT_DOUBLE_EQ(site.m_arrIPLower[0].z, c.dIPLower);
    EXPECT_DOUBLE_EQ(site.m_arrIPLower[1].z, 3.5) << "another level stays";
    double dBottom = 0.0;
    ASSERT_TRUE(GetExcavationBottom(site, dBottom));
    EXPECT_DOUBLE_EQ(dBottom, std::min(c.dIPLower, 3.5));
    EXPECT_DOUBLE_EQ(input.m_dDepthFinal, c.dFinal);
    ASSERT_EQ(input.m_arrDepthSupport.GetSize(), static_cast<INT_PTR>(c.supports.size()));
    for (std::size_t i = 0; i < c.supports.size(); ++i)
      EXPECT_DOUBLE_EQ(input.m_arrDepthSupport[static_cast<INT_PTR>(i)], c.supports[i]);
    EXPECT_DOUBLE_EQ(input.m_dGroundWater, (10000.0 - c.dFinal) / 1000.0)
        << "the water at the final excavation";
  }
}

TEST(ExcavationBottom, ASiteWithoutWallLineHasNoBottom)
{
  CTinyProject project{1};
  CKsarObj& site = *project.Site(0);
  site.m_arrIPLower.RemoveAll();
  double dBottom = -1.0;
  EXPECT_FALSE(GetExcavationBottom(site, dBottom));
}
} // namespace
