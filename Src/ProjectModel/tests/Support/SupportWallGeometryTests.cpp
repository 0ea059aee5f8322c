// Supports against their walls: the strut-to-wall angle for both wall directions, where a strut
// meets its wall, and the anchor and soil-nail directions and heads.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"

#include "Records/Anchor/KsarDBAnchor.h"
#include "Sections/DBMatPlate.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-9;
// Pi / 180, for turning the degrees of the case tables into the radians that std::cos and std::sin
// take.
constexpr double kDeg = 0.017453292519943295;

TEST(SupportWallGeometry, StrutToWallAngleForBothWallDirections)
{
  struct Case
  {
    const char* name;
    bool bReversed;
    double dAngle;
  };
  // Each angle below 120 is tried with the wall drawn both ways, because the result must not
  // depend on the direction in which the wall line runs.
  const Case cases[] = {
      {"perpendicular, wall forwards", false, 90},
      {"perpendicular, wall backwards", true, 90},
      {"sixty degrees, wall forwards", false, 60},
      {"sixty degrees, wall backwards", true, 60},
      {"one hundred twenty degrees gives the smaller side", false, 120},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSupportLayoutFixture f;
    CKsarRetainingWall* pWall = f.AddLineWall(c.bReversed);
    CKsarWale* pWale = f.AddWale(pWall, 0, 10, CVector(0, 0, 8), CVector(10, 0, 8));
    const CVector p(5, 0, 8);
    // The strut starts on the wall at x = 5 and runs 6 m at the given angle to the wale, which
    // lies along x.
    const CVector q = p + CVector(std::cos(c.dAngle * kDeg), std::sin(c.dAngle * kDeg), 0) * 6.0;
    const CString strKey = f.AddStrut(pWale, nullptr, p, q)->GetKey();
    // Always the smaller of the two angles at the wall: 120 degrees gives min(120, 60) = 60.
    EXPECT_NEAR(f.step.GetAngleStrutToSoil(pWall->GetKey(), strKey), std::min(c.dAngle, 180 - c.dAngle), 1e-7);

    CVector x;
    EXPECT_TRUE(f.step.GetVPosStrutSoil(strKey, pWall->GetKey(), x));
    EXPECT_NEAR(x.x, 5.0, kTol);
    EXPECT_NEAR(x.y, 0.0, kTol);
    // An unknown wall gives angle 0 and a refused position, so a caller can tell a missing wall
    // from a real meeting point only by the return value of the second call.
    EXPECT_EQ(f.step.GetAngleStrutToSoil("other wall", strKey), 0.0);
    EXPECT_FALSE(f.step.GetVPosStrutSoil(strKey, "other wall", x));
  }
}

TEST(SupportWallGeometry, AnchorTipAlongItsDirectionIsStored)
{
  struct Case
  {
    const char* name;
    double dAngle;
  };
  const Case cases[] = {{"horizontal anchor", 0.0}, {"anchor turned down 30 degrees", 30.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSupportLayoutFixture f;
    CKsarRetainingWall* pWall = f.AddLineWall(false);
    CKsarWale* pWale = f.AddWale(pWall, 0, 10, CVector(0, 0, 8), CVector(10, 0, 8));
    CKsarEarthAnchor* pAnchor = f.AddEarthAnchor(pWale, CVector(4, 0, 8));
    pAnchor->SetHeadDist(4.0);
    // Free and bond lengths are in millimetres while positions are in metres: 6000 + 4000 gives
    // the 10.0 between head and tip below.
    pAnchor->SetLenFree(6000);
    pAnchor->SetLenBond(4000);
    pAnchor->GetDBEarthAnchor()->m_dAngle = c.dAngle;

    // The anchor goes into the ground, so its horizontal part is measured against the reverse of
    // the excavation direction.
    const CVector away = -pWall->GetVDirExcave();
    const CVector u = f.step.GetVDirEarthAnchor(pAnchor->GetKey(), pWall->GetKey());
    EXPECT_NEAR(u.GetLength(), 1.0, kTol);
    // At 30 degrees the unit vector has about 0.866 along this direction and -0.5 in z; a positive
    // type angle points downwards.
    EXPECT_NEAR(u.x * away.x + u.y * away.y, std::cos(c.dAngle * kDeg), 1e-7);
    EXPECT_NEAR(u.z, -std::sin(c.dAngle * kDeg), 1e-7);

    CVector head;
    CVector tip;
    EXPECT_TRUE(f.step.GetVPosEarthAnchor(pAnchor->GetKey(), pWall->GetKey(), head, tip));
    EXPECT_NEAR((tip - head).GetLength(), 10.0, kTol);
    // Asking for the position also writes the tip into the anchor as its end position, so the call
    // changes the member and not just the two output arguments.
    EXPECT_NEAR((pAnchor->GetPositionEnd() - tip).GetLength(), 0.0, kTol);
  }
}

TEST(SupportWallGeometry, SoilNailPlateFaceLeavesTheStoredTip)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CKsarSoilNail* pNail = f.step.AddDataSoilNail(CString(), 0);
  pNail->SetPositionStt(CVector(3, 0, 8));
  pNail->SetPositionEnd(CVector(3, -6, 5));
  ASSERT_NE(pNail->GetDBMatPlate(), nullptr);
  // The thickness is in millimetres, so 20.0 becomes 0.020 in the metre-based positions.
  pNail->GetDBMatPlate()->m_dT = 20.0;
  CVector head;
  CVector tip;
  EXPECT_TRUE(f.step.GetVPosSoilNail(pNail->GetKey(), pWall->GetKey(), head, tip));
  // For a nail, head and tip span the plate thickness and not the nail's own length.
  EXPECT_NEAR((tip - head).GetLength(), 0.020, kTol);
  const CVector excave = pWall->GetVDirExcave();
  // The projection equals the whole distance, so the step from head to tip points straight along
  // the excavation direction.
  EXPECT_NEAR((tip - head).Dot(excave), 0.020, kTol);
  // Unlike the anchor query, this one leaves the stored end of the nail where it was set.
  EXPECT_EQ(pNail->GetPositionEnd().y, -6.0);
  EXPECT_FALSE(f.step.GetVPosSoilNail(pNail->GetKey(), "no wall", head, tip));
}

} // namespace
