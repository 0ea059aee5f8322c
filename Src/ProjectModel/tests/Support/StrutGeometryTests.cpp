// Strut and tie-cable geometry of a support level: lengths less the jack, turned directions, the
// extended tie-cable ends, plan crossings, the nearest strut, and what still answers for a strut
// without a beam entity.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"

#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatPlate.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Allows for rounding in computed lengths and coordinates. Results that must be exact, such as the
// 0.0 for a missing strut, are compared with EXPECT_EQ instead.
constexpr double kTol = 1e-9;

void ExpectVector(const CVector& v, double x, double y, double z)
{
  EXPECT_NEAR(v.x, x, kTol);
  EXPECT_NEAR(v.y, y, kTol);
  EXPECT_NEAR(v.z, z, kTol);
}

TEST(StrutGeometry, LengthLessTheJackOnlyWhenAJackIsFitted)
{
  struct Case
  {
    const char* name;
    LONG nJackKind;
    double dExceptJack;
    double dWithJack;
  };
  // Kinds 0 to 2 take the jack length off, 10 - 0.45 = 9.55. Kind 3 keeps the full 10 although a
  // jack length is stored, so the kind decides and not the length.
  const Case cases[] = {
      {"jack kind 0", 0, 10.0 - 0.45, 10.0},
      {"jack kind 1", 1, 10.0 - 0.45, 10.0},
      {"jack kind 2", 2, 10.0 - 0.45, 10.0},
      {"kind 3 fits no jack", 3, 10.0, 10.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSupportLayoutFixture f;
    CKsarStrut* pStrut = f.AddStrut(nullptr, nullptr, CVector(0, 0, 8), CVector(0, 10, 8));
    CKsarDBStrut* pDB = pStrut->GetDBStrut();
    ASSERT_NE(pDB, nullptr);
    pDB->m_nJackCapacityIndex = c.nJackKind;
    pDB->m_dJackLength = 0.45;
    // The last argument chooses the length: 1 takes off a fitted jack, 0 gives the whole strut.
    EXPECT_NEAR(f.step.GetLenStrut(pStrut->GetKey(), 1), c.dExceptJack, kTol);
    EXPECT_NEAR(f.step.GetLenStrut(pStrut->GetKey(), 0), c.dWithJack, kTol);
  }
}

TEST(StrutGeometry, DirectionTurnedInPlanBothWays)
{
  CSupportLayoutFixture f;
  const CString strKey = f.AddStrut(nullptr, nullptr, CVector(1, 2, 8), CVector(5, 2, 8))->GetKey();
  // The strut runs 4 along x and the answer is a unit vector. Turn 1 rotates it a quarter turn
  // counter-clockwise in plan, turn 2 clockwise, and an unknown key gives the zero vector.
  ExpectVector(f.step.GetVDirStrut(strKey, 0), 1, 0, 0);
  ExpectVector(f.step.GetVDirStrut(strKey, 1), 0, 1, 0);
  ExpectVector(f.step.GetVDirStrut(strKey, 2), 0, -1, 0);
  ExpectVector(f.step.GetVDirStrut("no such strut", 0), 0, 0, 0);
}

TEST(StrutGeometry, StoredPositionOperationsWorkWithoutAnEntity)
{
  CSupportLayoutFixture f;
  const CString strKey = f.AddStrutWithoutEntity(CVector(0, 0, 8), CVector(0, 6, 8))->GetKey();
  // Both ends start from a marker value, so the failed call can be seen to leave its output alone.
  CVector s(9, 9, 9);
  CVector e(9, 9, 9);
  EXPECT_FALSE(f.step.GetVPosStrut(strKey, s, e));
  ExpectVector(s, 9, 9, 9);
  EXPECT_EQ(f.step.GetLenStrut(strKey, 0), 0.0);
  EXPECT_EQ(f.step.GetStrutDist(strKey, CDPoint(1, 1)), 0.0);
  CDPoint x;
  // This segment would cross the stored line at (0, 3), so the FALSE comes from the absent entity
  // and not from the geometry.
  EXPECT_FALSE(f.step.GetMatchStrut(strKey, CDPoint(-1, 3), CDPoint(1, 3), x));

  // The direction and the soil position are taken from the stored ends, so they still answer: (0,
  // 6, 0) becomes the unit vector (0, 1, 0).
  ExpectVector(f.step.GetVDirStrut(strKey, 0), 0, 1, 0);
  EXPECT_TRUE(f.step.GetVPosStrutSoil(strKey, s, e));
  ExpectVector(s, 0, 0, 8);
  ExpectVector(e, 0, 6, 8);
}

TEST(StrutGeometry, CoincidentStoredEndsAnswerFalseButAreWritten)
{
  CSupportLayoutFixture f;
  const CString strKey = f.AddStrutWithoutEntity(CVector(2, 3, 8), CVector(2, 3, 8))->GetKey();
  CVector s;
  CVector e;
  // FALSE has two meanings here. For a strut of zero length the ends are written all the same,
  // while for an unknown key the output stays untouched, so a caller cannot tell from the result
  // alone whether the ends are valid.
  EXPECT_FALSE(f.step.GetVPosStrutSoil(strKey, s, e));
  ExpectVector(s, 2, 3, 8);
  ExpectVector(e, 2, 3, 8);
  CVector untouched(7, 7, 7);
  EXPECT_FALSE(f.step.GetVPosStrutSoil("missing", untouched, untouched));
  ExpectVector(untouched, 7, 7, 7);
}

TEST(StrutGeometry, TieCableEndsPushedOutByPlateAndWaleGap)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWallA = f.AddWall();
  CKsarRetainingWall* pWallB = f.AddWall();
  CKsarWale* pWaleA = f.AddWale(pWallA, 0, 20, CVector(0, 0, 8), CVector(20, 0, 8));
  CKsarWale* pWaleB = f.AddWale(pWallB, 0, 20, CVector(0, 12, 8), CVector(20, 12, 8));
  CKsarTieCable* pCable = f.AddTieCable(pWaleA, pWaleB, CVector(3, 0, 8), CVector(3, 12, 8));
  ASSERT_NE(pCable->GetDBTieCable(), nullptr);
  ASSERT_NE(pCable->GetDBMatPlate(), nullptr);
  pCable->GetDBTieCable()->m_dPlateD = 300.0; // gap between the wales, mm
  pCable->GetDBMatPlate()->m_dT = 25.0;

  // Plate thickness and wale gap are in millimetres and the model is in metres: (25 + 300) * 0.001
  // = 0.325 at each end, so the 12 m cable becomes 12.65 m.
  const double e = (25.0 + 300.0) * 0.001;
  EXPECT_NEAR(f.step.GetLenTieCable(pCable->GetKey()), 12.0 + 2 * e, kTol);
  // Argument 1 asks for the end at the first wale, pushed to y = -0.325, and 0 for the end at the
  // second wale, pushed to y = 12.325.
  ExpectVector(f.step.GetVPosTieCable(pCable->GetKey(), 1), 3, -e, 8);
  ExpectVector(f.step.GetVPosTieCable(pCable->GetKey(), 0), 3, 12 + e, 8);
  EXPECT_EQ(f.step.GetLenTieCable("missing"), 0.0);
}

TEST(StrutGeometry, CrossingsOfTwoStrutsReplaceTheSegmentOnlyWhenBothCross)
{
  CSupportLayoutFixture f;
  const CString k1 = f.AddStrut(nullptr, nullptr, CVector(2, 0, 8), CVector(2, 10, 8))->GetKey();
  const CString k2 = f.AddStrut(nullptr, nullptr, CVector(6, 0, 8), CVector(6, 10, 8))->GetKey();
  const CString kShort = f.AddStrut(nullptr, nullptr, CVector(8, 0, 8), CVector(8, 2, 8))->GetKey();

  CDPoint a(0, 5);
  CDPoint b(10, 5);
  // The short strut stops at y = 2 and misses the segment at y = 5. The first strut does cross,
  // yet the end a must not move, since the segment is replaced as a whole or not at all.
  EXPECT_FALSE(f.step.GetMatchStrut(a, b, k1, kShort));
  EXPECT_EQ(a.x, 0.0);
  EXPECT_EQ(b.x, 10.0);
  EXPECT_TRUE(f.step.GetMatchStrut(a, b, k1, k2));
  EXPECT_NEAR(a.x, 2.0, kTol);
  EXPECT_NEAR(a.y, 5.0, kTol);
  EXPECT_NEAR(b.x, 6.0, kTol);
  // The distance runs from the strut's start and is rounded to three decimals, 3.3333333 to 3.333;
  // the tolerance is far too tight for the unrounded value to pass.
  EXPECT_NEAR(f.step.GetStrutDist(k2, CDPoint(6.0001234, 3.3333333)), 3.333, kTol);
}

TEST(StrutGeometry, NearestStrutIsMeasuredInPlan)
{
  CSupportLayoutFixture f;
  // A level without struts answers null.
  EXPECT_EQ(f.step.GetNearStrut(CVector(0, 0, 0)), nullptr);
  CKsarStrut* pNear = f.AddStrutWithoutEntity(CVector(2, 0, 8), CVector(2, 10, 8));
  f.AddStrutWithoutEntity(CVector(9, 0, 8), CVector(9, 10, 8));
  f.AddStrutWithoutEntity(CVector(12, 0, 8), CVector(12, 10, 8));
  // The point lies 92 above the struts, and their plan distances are 1, 6 and 9. None of the
  // struts has an entity, so the search works from the stored ends.
  EXPECT_EQ(f.step.GetNearStrut(CVector(3, 5, 100)), pNear);
}

} // namespace
