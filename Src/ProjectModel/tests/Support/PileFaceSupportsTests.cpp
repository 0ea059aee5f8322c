// The wales of a closed wall line set on the face of deeper piles: their offset, and their ends at
// the corners where the layout stopped them at the neighbours' pile faces.
#include "Support/Layout/PileFaceSupports.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "TwinVector.h"

#include <gtest/gtest.h>

#include <array>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-9;

// A counter-clockwise 10 x 10 m outline of four walls sharing one wall type of H piles 400 mm deep,
// tops at 10 and toes at 0, the excavation inside, and a default H-300 wale along each whole wall at
// el. 8: 0.200 + 0.150 = 0.350 m in from its wall line, stopped 0.2 m short of each corner at the
// neighbours' pile faces, 10 - 2 x 0.2 = 9.6 m long. The piles made 500 mm deep (half 250 mm, the
// face 50 mm further in): every wale 0.250 + 0.150 = 0.400 m in, from 0.25 to 9.75 m along its wall,
// 10 - 2 x 0.25 = 9.5 m long.
TEST(PileFaceSupports, DeeperPilesSetTheWalesOnTheirFaceAndShortenThemAtTheCorners)
{
  CSupportLayoutFixture f;
  const std::array<CKsarRetainingWall*, 4> walls = f.AddSquareWalls();
  CKsarWale* wales[4] = {};
  CKsarDBRetainingWall& type = *walls[0]->GetDBDataLast();
  type.m_nSectionKind = 0;
  type.m_pBeam->m_dH = 400.0;
  for (LONG i = 0; i < 4; ++i)
  {
    const CVector a = walls[i]->GetIPUpper(1);
    const CVector b = walls[i]->GetIPUpper(0);
    wales[i] = f.AddWale(walls[i], 0, 1, CVector(a.x, a.y, 8), CVector(b.x, b.y, 8));
    f.step.SetDefaultDataWale(wales[i]->GetKey(), walls[i]->GetKey(),
                              CTwinVector(CVector(a.x, a.y, 8), CVector(b.x, b.y, 8)));
    ASSERT_NEAR(wales[i]->GetDistStt().y, 0.350, kTol);
    ASSERT_NEAR(wales[i]->GetDistStt().x, 0.2, kTol);
    ASSERT_NEAR(wales[i]->GetDistEnd().x - wales[i]->GetDistStt().x, 9.6, kTol);
  }

  type.m_pBeam->m_dH = 500.0;
  for (CKsarRetainingWall* pWall : walls)
    EXPECT_FALSE(SetSupportsOnSidePileFace(f.site, *pWall, 200.0).empty());
  for (LONG i = 0; i < 4; ++i)
  {
    SCOPED_TRACE(i);
    const CKsarWale& wale = *wales[i];
    EXPECT_NEAR(wale.GetDistStt().y, 0.400, kTol);
    EXPECT_NEAR(wale.GetDistEnd().y, 0.400, kTol);
    EXPECT_NEAR(wale.GetDistStt().x, 0.25, kTol);
    EXPECT_NEAR(wale.GetDistEnd().x, 9.75, kTol);
    EXPECT_NEAR(wale.GetDistEnd().x - wale.GetDistStt().x, 9.5, kTol) << "its length along the wall";
    EXPECT_NEAR(wale.GetDistStt().z, 8.0 - 10.0, kTol) << "its level";
  }

  // Once on the face, nothing moves again.
  for (CKsarRetainingWall* pWall : walls)
    EXPECT_TRUE(SetSupportsOnSidePileFace(f.site, *pWall, 250.0).empty());
}

} // namespace
