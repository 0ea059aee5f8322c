// Wales of a level by distance along their wall (absolute spans, by wall), their order in the
// level, and the wall's wale keys sorted along the wall.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Lists.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Builds small levels with wales at chosen distances and checks three ways of finding them: by
// distance, by position in the level's order and as a sorted key list for one wall. A span
// includes its end, so 5.0 still finds the wale over 0 to 5. Without a wall key the wales of both
// walls compete and the one added first wins at 3.0, while with a key the other wall's wales are
// passed over, so 5.5 falls in a gap.
TEST(WaleLookup, DistanceFindsTheWaleWhoseAbsoluteSpanHoldsIt)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWallA = f.AddWall();
  CKsarRetainingWall* pWallB = f.AddWall();
  CKsarWale* pFirst = f.AddWale(pWallA, 0, 5, CVector(0, 0, 8), CVector(5, 0, 8));
  CKsarWale* pSecond = f.AddWale(pWallA, 6, 4, CVector(6, 0, 8), CVector(10, 0, 8));
  CKsarWale* pOtherWall = f.AddWale(pWallB, 0, 12, CVector(0, 9, 8), CVector(12, 9, 8));
  struct Case
  {
    const char* name;
    double dDist;
    const CString* pWall;
    CKsarWale* pExpected;
  };
  const CString strA = pWallA->GetKey();
  const CString strB = pWallB->GetKey();
  const Case cases[] = {
      {"inside the first span", 3.0, nullptr, pFirst},
      {"at the end of the first span", 5.0, nullptr, pFirst},
      {"in the gap, another wall's wale", 5.5, nullptr, pOtherWall},
      {"in the gap of the wall", 5.5, &strA, nullptr},
      {"second span of the wall", 7.0, &strA, pSecond},
      {"the other wall at the same distance", 3.0, &strB, pOtherWall},
      {"beyond every span", 12.5, nullptr, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.pWall ? f.step.GetWale(c.dDist, *c.pWall) : f.step.GetWale(c.dDist), c.pExpected);
  }
}

TEST(WaleLookup, IndexIsThePositionInTheLevelsWaleOrder)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddWall();
  CKsarWale* pFirst = f.AddWale(pWall, 0.4, 0.3, CVector(0.4, 0, 8), CVector(0.7, 0, 8));
  CKsarWale* pSecond = f.AddWale(pWall, 2.5, 0.2, CVector(2.5, 0, 8), CVector(2.7, 0, 8));
  // One row is set because the beam lookup further down answers null for a wale with no rows, even
  // when the distance lies within its span.
  pSecond->SetBeamCount(1);
  EXPECT_EQ(f.step.GetIdxWale(pFirst), 0);
  EXPECT_EQ(f.step.GetIdxWale(pSecond), 1);
  EXPECT_EQ(f.step.GetIdxWale(static_cast<const CKsarWale*>(nullptr)), -1);
  // Spans between whole numbers are found.
  EXPECT_EQ(f.step.GetIdxWale(2.6), 1);
  // 0.5 lies in the first span, 0.4 to 0.7, while 1.0 lies in the gap before 2.5.
  EXPECT_TRUE(f.step.IsUseSingleStand(0.5));
  EXPECT_FALSE(f.step.IsUseSingleStand(1.0));
  EXPECT_EQ(f.step.GetWaleBeam(2.6), pSecond->GetDBMatBeam());
  pSecond->SetBeamCount(0);
  EXPECT_EQ(f.step.GetWaleBeam(2.6), nullptr);
  // The expected sum adds start distance and length of both wales up to index 1, giving 3.4, which
  // is not the second wale's end at 2.7.
  EXPECT_NEAR(f.step.GetWaleDistExtend(1), 0.4 + 0.3 + 2.5 + 0.2, 1e-12);
  EXPECT_EQ(f.step.GetWaleDistExtend(2), 0.0);
  EXPECT_EQ(f.step.GetWaleDistExtend(-1), 0.0);
}

TEST(WaleLookup, SortedKeysAlongTheWallHigherWaleFirstAtOneDistance)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddWall();
  const CString k6 = f.AddWale(pWall, 6.0, 2, CVector(6, 0, 8), CVector(8, 0, 8))->GetKey();
  const CString k2 = f.AddWale(pWall, 2.0, 2, CVector(2, 0, 8), CVector(4, 0, 8))->GetKey();
  // The 0.000004 m difference counts as the same distance, so elevation 9 beats elevation 8.
  // Neither the raw distance nor the order of adding would put this wale first.
  const CString k2b = f.AddWale(pWall, 2.000004, 2, CVector(2, 0, 9), CVector(4, 0, 9))->GetKey();
  f.AddWale(f.AddWall(), 1.0, 2, CVector(1, 5, 8), CVector(3, 5, 8));
  CStringList out;
  // The old entry must disappear: the call empties the list before filling it, or the count below
  // would be 4.
  out.AddTail("stale");
  f.step.GetSortedWaleKeyArray(out, pWall->GetKey());
  ASSERT_EQ(out.GetCount(), 3);
  POSITION pos = out.GetHeadPosition();
  EXPECT_EQ(out.GetNext(pos), k2b);
  EXPECT_EQ(out.GetNext(pos), k2);
  EXPECT_EQ(out.GetNext(pos), k6);
}

} // namespace
