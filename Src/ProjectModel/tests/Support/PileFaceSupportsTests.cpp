// The wales of a closed wall line set on the face of deeper piles: their offset, and their ends at
// the corners where the layout stopped them at the neighbours' pile faces; wales given a deeper
// section kept on the face, with the members on them.
#include "Support/Layout/PileFaceSupports.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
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

// The same outline on H piles 400 mm deep (H-400x408: its face 0.200 m in from the wall line) with
// the default H-300 wales 0.200 + 0.150 = 0.350 m in. The south and north wales (walls 0 and 2, 10 m
// apart) given H-400x400 keep their wall-side face on the piles': 0.200 + 0.200 = 0.400 m in, 50 mm
// further, so the strut between them, at x 5 from y 0.350 to 9.650 (9.300 m), runs from 0.400 to
// 9.600 (9.200 m). The east wale (wall 1), set 0.100 m off the face by hand at 0.450, keeps that gap
// as H-400: 0.500, and the anchor on it moves 50 mm with it, head and tip. The west wale, unchanged,
// stays; saving the same sections again moves nothing.
TEST(PileFaceSupports, AWaleGivenADeeperSectionKeepsItsFaceAndTheMembersOnItFollow)
{
  CSupportLayoutFixture f;
  const std::array<CKsarRetainingWall*, 4> walls = f.AddSquareWalls();
  CKsarDBRetainingWall& type = *walls[0]->GetDBDataLast();
  type.m_nSectionKind = 0;
  type.m_pBeam->m_dH = 400.0;
  CKsarWale* wales[4] = {};
  for (LONG i = 0; i < 4; ++i)
  {
    const CVector a = walls[i]->GetIPUpper(1);
    const CVector b = walls[i]->GetIPUpper(0);
    wales[i] = f.AddWale(walls[i], 0, 1, CVector(a.x, a.y, 8), CVector(b.x, b.y, 8));
    f.step.SetDefaultDataWale(wales[i]->GetKey(), walls[i]->GetKey(),
                              CTwinVector(CVector(a.x, a.y, 8), CVector(b.x, b.y, 8)));
    ASSERT_NEAR(wales[i]->GetDistStt().y, 0.350, kTol);
  }
  CVector vStt = wales[1]->GetDistStt(), vEnd = wales[1]->GetDistEnd();
  vStt.y = vEnd.y = 0.450;
  wales[1]->SetDistStt(vStt);
  wales[1]->SetDistEnd(vEnd);
  CKsarStrut* pStrut = f.AddStrut(wales[0], wales[2], CVector(5, 0.35, 8), CVector(5, 9.65, 8));
  CKsarEarthAnchor* pAnchor = f.AddEarthAnchor(wales[1], CVector(9.55, 5, 8));
  const CVector vTip = pAnchor->GetPositionEnd();

  std::vector<CWaleSectionChange> changes;
  for (LONG i : {0, 1, 2})
  {
    changes.push_back({wales[i], wales[i]->GetDBMatBeam()->m_dH});
    wales[i]->GetDBMatBeam()->m_dH = 400.0;
  }
  changes.push_back({wales[3], wales[3]->GetDBMatBeam()->m_dH});
  const std::vector<CKsarSmartData*> moved = SetWalesOnFaceAfterSectionChange(f.site, changes);
  EXPECT_EQ(moved.size(), 5u) << "three wales, the strut and the anchor";
  for (const auto& [i, y] :
       {std::pair(0, 0.400), std::pair(1, 0.500), std::pair(2, 0.400), std::pair(3, 0.350)})
  {
    SCOPED_TRACE(i);
    EXPECT_NEAR(wales[i]->GetDistStt().y, y, kTol);
    EXPECT_NEAR(wales[i]->GetDistEnd().y, y, kTol);
  }
  EXPECT_NEAR(pStrut->GetPositionStt().y, 0.400, kTol);
  EXPECT_NEAR(pStrut->GetPositionEnd().y, 9.600, kTol);
  EXPECT_NEAR((pStrut->GetPositionEnd() - pStrut->GetPositionStt()).GetLength(), 9.200, kTol);
  // Wall 1 runs along x = 10, its excavation towards −x.
  EXPECT_NEAR(pAnchor->GetPositionStt().x, 9.50, kTol);
  EXPECT_NEAR(pAnchor->GetPositionEnd().x, vTip.x - 0.050, kTol);

  for (CWaleSectionChange& change : changes)
    change.dOldDepth = change.pWale->GetDBMatBeam()->m_dH;
  EXPECT_TRUE(SetWalesOnFaceAfterSectionChange(f.site, changes).empty());
}

} // namespace
