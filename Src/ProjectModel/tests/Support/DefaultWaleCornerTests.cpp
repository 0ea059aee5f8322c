// Default wales at the corners of a closed wall line: a stretch running to the corner stops at the
// neighbouring wall's offset line, and the wale's span, offset and length follow the trimmed stretch.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Site/KsarObj.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "TwinVector.h"

#include <gtest/gtest.h>

#include <array>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-9;

TEST(DefaultWaleCorner, StretchesStopAtTheNeighboursOffsetLines)
{
  CSupportLayoutFixture f;
  // A counter-clockwise 10 x 10 outline, tops at 10 and toes at 0, the excavation inside.
  const std::array<CKsarRetainingWall*, 4> walls = f.AddSquareWalls();
  // H-beam side piles 400 mm across (the record is shared by the four walls): offset lines 0.2 m in.
  CKsarDBRetainingWall* pDB = walls[0]->GetDBDataLast();
  ASSERT_NE(pDB, nullptr);
  pDB->m_nSectionKind = 0;
  pDB->m_pBeam->m_dH = 400.0;
  CKsarRetainingWall& wall = *walls[0];
  ASSERT_NEAR(wall.GetWidthSidePile(1), 200.0, kTol);

  struct Case
  {
    const char* name;
    CTwinVector stretch;
    double x0;
    double dLength;
  };
  const Case cases[] = {
      {"the whole wall: trimmed at both corners", CTwinVector(CVector(0, 0, 8), CVector(10, 0, 8)), 0.2, 9.6},
      {"from the middle to the far corner", CTwinVector(CVector(4, 0, 8), CVector(10, 0, 8)), 4.0, 5.8},
      {"clear of both corners: unchanged", CTwinVector(CVector(3, 0, 8), CVector(7, 0, 8)), 3.0, 4.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarWale* pWale = f.AddWale(&wall, 0, 1, CVector(0, 0, 8), CVector(1, 0, 8));
    f.step.SetDefaultDataWale(pWale->GetKey(), wall.GetKey(), c.stretch);
    const double y = (200.0 + 0.5 * 300.0) * 0.001; // half the pile and half the H-300 wale
    EXPECT_NEAR(pWale->GetDistStt().x, c.x0, kTol);
    EXPECT_NEAR(pWale->GetDistStt().y, y, kTol);
    EXPECT_NEAR(pWale->GetDistStt().z, 8.0 - 10.0, kTol);
    EXPECT_NEAR(pWale->GetDistEnd().x, c.x0 + c.dLength, kTol);
    // The moved end keeps the level's elevation: the length is the plan length of the stretch.
    CVector s;
    CVector e;
    ASSERT_TRUE(wall.GetPosWaleByWaleDistInfo(f.step.GetKey(), pWale->GetKey(), s, e, FALSE));
    EXPECT_NEAR((e - s).GetLength(), c.dLength, kTol);
  }
}

} // namespace
