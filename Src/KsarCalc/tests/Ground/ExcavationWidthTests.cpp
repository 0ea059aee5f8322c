// The pit's width as the heaving and settlement checks take it: the clear width between two walls,
// and for a section that meets one wall the excavated bottom of its designed ground line.
#include "Ground/ExcavationWidth.h"

#include "Fixture/CalcSection.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Fem/SideMembers.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Sections/DBMatBeam.h"
#include "Wall/KsarSidePile.h"
#include "Section/KsarDanmyun.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{
CKsarDBDefault* Catalogue(CCalcSection& fx)
{
  return fx.Root().m_pDBDataStd->m_pDBDefault.get();
}

TEST(ExcavationWidth, OneSidedPitMeasuresItsDesignedBottomFromTheWallFace)
{
  // The example section meets one wall, its top at x = 0 and the ground at 10 000 mm; the face is
  // half the 300 mm depth of the side's own H-300 pile into the pit, at x = 150 mm (the wall type's
  // record has an H-250).
  struct Case
  {
    const char* name;
    std::vector<CDPoint> line; // designed ground line (distance along the cut, level), mm
    double dWidth;             // mm
  };
  // clang-format off
  const Case cases[] = {
    {"flat bottom to the line's end: 12 125 - 150", {{125, 2500}, {12125, 2500}}, 11975},
    {"line from the wall's axis counts from the face", {{0, 2500}, {12125, 2500}}, 11975},
    // Ground reached at 6000 + 4000 × (10 000 - 2000) / (12 000 - 2000) = 9200; 9200 - 150.
    {"bottom ends where the line rises to the ground", {{125, 2000}, {6000, 2000}, {10000, 12000}, {20000, 12000}},
     9050},
    {"a vertical step up to the ground ends it at the step: 7125 - 150", {{125, 2000}, {7125, 2000}, {7125, 10000}, {20000, 10000}},
     6975},
    {"line at the ground level: no excavated bottom", {{0, 10000}, {20000, 10000}}, 0},
    {"no designed line", {}, 0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    ASSERT_DOUBLE_EQ(fx.Example().pWall->GetWidthSidePile(1), 150.0) << "the wall's H-300 piles as built";
    CDPointArray& line = fx.Danmyun().m_arrDesignedSurface;
    line.RemoveAll();
    for (const CDPoint& p : c.line)
      line.Add(p);
    EXPECT_NEAR(GetSettlementWidth(fx.Danmyun(), fx.Side(), *fx.Example().pWall, Catalogue(fx)), c.dWidth,
                1e-9);
    // The heaving check keeps the clear width between two walls: none here.
    EXPECT_EQ(GetExcavationWidth(fx.Danmyun(), fx.Side(), *fx.Example().pWall, Catalogue(fx)), 0.0);
  }
}

TEST(ExcavationWidth, TwoWallsTakeTheClearWidthForBoth)
{
  // Wall tops 12 000 mm apart less 150 (the H-300 pile's half depth) at each face = 11 700, whatever
  // the designed line says.
  CCalcSection fx;
  CKsarAnalysisSoilInfo& other = *fx.Danmyun().AddAnalysisSoilInfo(1);
  other.m_ptWallTop = CDPoint(fx.Side().m_ptWallTop.x + 12000.0, fx.Side().m_ptWallTop.y);
  fx.Danmyun().m_arrDesignedSurface.RemoveAll();
  fx.Danmyun().m_arrDesignedSurface.Add(CDPoint(0, 2500));
  fx.Danmyun().m_arrDesignedSurface.Add(CDPoint(30000, 2500));
  EXPECT_NEAR(GetExcavationWidth(fx.Danmyun(), fx.Side(), *fx.Example().pWall, Catalogue(fx)), 11700.0, 1e-9);
  EXPECT_NEAR(GetSettlementWidth(fx.Danmyun(), fx.Side(), *fx.Example().pWall, Catalogue(fx)), 11700.0, 1e-9);
}

// The faces stand half the depth of the side's own pile from the wall's line: a pile entered as
// H-350x350x12x19 on a wall type whose record has H-250 puts them 175 mm out, not 125.
TEST(ExcavationWidth, FacesStandHalfTheSidesOwnPileOut)
{
  struct Case
  {
    const char* name;
    bool bOwnPile;    // the side's pile entered as H-350
    double dHalf;     // mm
    double dOneSided; // flat bottom from x 125 to 12 125, measured from the face
    double dTwoWalls; // tops 12 000 apart, less a face at each side
  };
  const Case cases[] = {
      {"the pile's own H-350: 350 / 2", true, 175.0, 12125.0 - 175.0, 12000.0 - 2 * 175.0},
      {"no section entered: the wall type's H-250, 250 / 2", false, 125.0, 12000.0, 12000.0 - 2 * 125.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    CKsarRetainingWall& wall = *fx.Example().pWall;
    ASSERT_DOUBLE_EQ(wall.GetWidthSidePile(1), 150.0)
        << "the wall's H-300 piles as built, not its type's H-250";
    CDBMatBeam& entered = fx.SidePile().GetMatBeam();
    entered = CDBMatBeam();
    if (c.bOwnPile)
    {
      const CDBMatBeam* pH350 = Catalogue(fx)->SetCalcData(0, "H-350x350x12x19");
      ASSERT_NE(pH350, nullptr);
      ASSERT_DOUBLE_EQ(pH350->m_dH, 350.0);
      entered = *pH350;
    }
    EXPECT_DOUBLE_EQ(GetSidePileHalfDepth(wall, fx.Side(), Catalogue(fx)), c.dHalf);
    CDPointArray& line = fx.Danmyun().m_arrDesignedSurface;
    line.RemoveAll();
    line.Add(CDPoint(125, 2500));
    line.Add(CDPoint(12125, 2500));
    EXPECT_NEAR(GetSettlementWidth(fx.Danmyun(), fx.Side(), wall, Catalogue(fx)), c.dOneSided, 1e-9);
    CKsarAnalysisSoilInfo& other = *fx.Danmyun().AddAnalysisSoilInfo(1);
    other.m_ptWallTop = CDPoint(fx.Side().m_ptWallTop.x + 12000.0, fx.Side().m_ptWallTop.y);
    EXPECT_NEAR(GetExcavationWidth(fx.Danmyun(), fx.Side(), wall, Catalogue(fx)), c.dTwoWalls, 1e-9);
  }
}

} // namespace
