// The default excavation stages of an analysed side on the example section (wall top 10 000,
// bottom 0, extension 2 500 mm below the bottom; struts 2 000, 4 500, 7 000 and 9 000 mm below the
// top), by hand: depths below the ground at the side, the designed surface, the drain ditch.
#include "Section/StageDepthDefaults.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include "Fixture/DesignSectionFixture.h"
#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

// The example section of a fresh project, its side record and the side's analysis input.
struct CExampleSide
{
  CTinyProject project{1};
  CKsarObj& site = *project.Site(0);
  const CExampleDesignSection ex = AddExampleDesignSection(project, site);
  CKsarDanmyun& section = *ex.pSection->GetDanmyun();
  CKsarAnalysisSoilInfo& side = *section.GetAnalysisSoilInfo(0);
  CKsarSoilElasticAnalySis& input = *ex.pSection->GetElasticAnalySis(0);
};

TEST(StageDepthDefaults, FinalDepthAndStagesByHand)
{
  struct Case
  {
    const char* name;
    double dGround;   // ground level at the side, mm
    double dDesigned; // level of a flat designed surface, mm (the fixture's 10 000 is the ground)
    BOOL bDrain;      // a drain ditch counted at the bottom
    double dFinal;
    double dRound;
    std::vector<double> supports; // the digging depths are 500 mm below each
  };
  // clang-format off
  const Case cases[] = {
    // 10 000 - 0 - 2 500; the strut at 9 000 lies below it.
    {"ground at the wall top: down to the bottom less the extension", 10000, 10000, FALSE, 7500, 7000, {2000, 4500, 7000}},
    // 7 500 + 500.
    {"the drain ditch digs 500 deeper",                                10000, 10000, TRUE,  8000, 8000, {2000, 4500, 7000}},
    // The supports are 1 000 nearer the ground, the bottom 1 000 higher: 9 000 - 0 - 2 500.
    {"ground 1 m below the wall top: depths from the ground",          9000,  9000,  FALSE, 6500, 6000, {1000, 3500, 6000}},
    // 10 000 - 4 000.
    {"a designed surface below the ground is the bottom",              10000, 4000,  FALSE, 6000, 6000, {2000, 4500}},
    // 9 000 - 4 000: the depth from the ground, not from the wall top.
    {"a designed bottom measured from a lower ground",                 9000,  4000,  FALSE, 5000, 5000, {1000, 3500}},
    // The designed line above the ground says nothing about the bottom.
    {"a designed surface above the ground is not the bottom",          9000,  9500,  FALSE, 6500, 6000, {1000, 3500, 6000}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CExampleSide e;
    auto& [project, site, ex, section, side, input] = e;
    side.m_dGroundLevel = c.dGround;
    section.m_arrDesignedSurface.RemoveAll();
    section.m_arrDesignedSurface.Add(CDPoint(-50000, c.dDesigned));
    section.m_arrDesignedSurface.Add(CDPoint(50000, c.dDesigned));
    site.m_bCheckDrain = c.bDrain;
    project.Root().m_nDrainDepthOption = 0;

    ASSERT_TRUE(SetDefaultStageDepths(site, section, 0, side, input));
    EXPECT_EQ(input.m_dEmbedLength, 2500.0) << "no side pile: the wall's extension";
    EXPECT_EQ(input.m_dDepthFinal, c.dFinal);
    EXPECT_EQ(input.m_dDepthRound, c.dRound);
    ASSERT_EQ(input.m_arrDepthSupport.GetSize(), static_cast<INT_PTR>(c.supports.size()));
    ASSERT_EQ(input.m_arrDepthDig.GetSize(), static_cast<INT_PTR>(c.supports.size()));
    for (std::size_t i = 0; i < c.supports.size(); ++i)
    {
      EXPECT_EQ(input.m_arrDepthSupport[static_cast<INT_PTR>(i)], c.supports[i]);
      EXPECT_EQ(input.m_arrDepthDig[static_cast<INT_PTR>(i)], c.supports[i] + kDigBelowSupport);
    }

    // The section's own defaults give the same stages.
    CKsarSoilElasticAnalySis direct(input);
    input.m_dDepthFinal = 0;
    input.m_arrDepthSupport.RemoveAll();
    ex.pSection->SetDefaultElastic(-1);
    EXPECT_EQ(input.m_dDepthFinal, direct.m_dDepthFinal);
    EXPECT_EQ(input.m_arrDepthSupport.GetSize(), direct.m_arrDepthSupport.GetSize());
  }
}

TEST(StageDepthDefaults, ASideWithoutWallIsLeftAlone)
{
  CExampleSide e;
  auto& [project, site, ex, section, side, input] = e;
  side.SetGUID("{no such wall}");
  input.m_dDepthFinal = 1234;
  EXPECT_FALSE(SetDefaultStageDepths(site, section, 0, side, input));
  EXPECT_EQ(input.m_dDepthFinal, 1234.0);
}

} // namespace
