// The pit's width as the heaving and settlement checks take it: the clear width between two walls,
// and for a section that meets one wall the excavated bottom of its designed ground line.
#include "Ground/ExcavationWidth.h"

#include "Fixture/CalcSection.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

TEST(ExcavationWidth, OneSidedPitMeasuresItsDesignedBottomFromTheWallFace)
{
  // The example section meets one wall, its top at x = 0 and the ground at 10 000 mm; the face is
  // half the 250 mm depth of the side pile into the pit, at x = 125 mm.
  struct Case
  {
    const char* name;
    std::vector<CDPoint> line; // designed ground line (distance along the cut, level), mm
    double dWidth;             // mm
  };
  // clang-format off
  const Case cases[] = {
    {"flat bottom to the line's end: 12 125 - 125", {{125, 2500}, {12125, 2500}}, 12000},
    {"line from the wall's axis counts from the face", {{0, 2500}, {12125, 2500}}, 12000},
    // Ground reached at 6000 + 4000 × (10 000 - 2000) / (12 000 - 2000) = 9200.
    {"bottom ends where the line rises to the ground", {{125, 2000}, {6000, 2000}, {10000, 12000}, {20000, 12000}},
     9075},
    {"a vertical step up to the ground ends it at the step", {{125, 2000}, {7125, 2000}, {7125, 10000}, {20000, 10000}},
     7000},
    {"line at the ground level: no excavated bottom", {{0, 10000}, {20000, 10000}}, 0},
    {"no designed line", {}, 0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    ASSERT_DOUBLE_EQ(fx.Example().pWall->GetWidthSidePile(1), 125.0);
    CDPointArray& line = fx.Danmyun().m_arrDesignedSurface;
    line.RemoveAll();
    for (const CDPoint& p : c.line)
      line.Add(p);
    EXPECT_NEAR(GetSettlementWidth(fx.Danmyun(), fx.Side(), *fx.Example().pWall), c.dWidth, 1e-9);
    // The heaving check keeps the clear width between two walls: none here.
    EXPECT_EQ(GetExcavationWidth(fx.Danmyun(), *fx.Example().pWall), 0.0);
  }
}

TEST(ExcavationWidth, TwoWallsTakeTheClearWidthForBoth)
{
  // Wall tops 12 000 mm apart less 125 at each face = 11 750, whatever the designed line says.
  CCalcSection fx;
  CKsarAnalysisSoilInfo& other = *fx.Danmyun().AddAnalysisSoilInfo(1);
  other.m_ptWallTop = CDPoint(fx.Side().m_ptWallTop.x + 12000.0, fx.Side().m_ptWallTop.y);
  fx.Danmyun().m_arrDesignedSurface.RemoveAll();
  fx.Danmyun().m_arrDesignedSurface.Add(CDPoint(0, 2500));
  fx.Danmyun().m_arrDesignedSurface.Add(CDPoint(30000, 2500));
  EXPECT_NEAR(GetExcavationWidth(fx.Danmyun(), *fx.Example().pWall), 11750.0, 1e-9);
  EXPECT_NEAR(GetSettlementWidth(fx.Danmyun(), fx.Side(), *fx.Example().pWall), 11750.0, 1e-9);
}

} // namespace
