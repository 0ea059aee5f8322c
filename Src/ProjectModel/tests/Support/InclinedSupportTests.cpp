// Inclined supports of a support level: anchor length kinds, the rock-bolt query that leaves the
// bolt as it is, raker ends and the first and last raker along a wall.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

// A support level is asked about its anchors, bolts and rakers by key, and the answers are
// compared with the values the test has set. Each query also gets a key that does not exist, which
// must give 0.0, FALSE or an empty text instead of failing. The raker test builds up its level
// step by step, so its later results depend on the rakers added before.
TEST(InclinedSupport, EarthAnchorLengthKinds)
{
  CSupportLayoutFixture f;
  CKsarWale* pWale = f.AddWale(f.AddWall(), 0, 20, CVector(0, 0, 8), CVector(20, 0, 8));
  CKsarEarthAnchor* pAnchor = f.AddEarthAnchor(pWale, CVector(4, 0, 8));
  pAnchor->SetLenFree(6000);
  pAnchor->SetLenBond(4000);
  pAnchor->SetLenThird(1500);
  struct Case
  {
    const char* name;
    LONG nKind;
    double dLen;
  };
  // Kinds 1 and 3 are sums: 6000 + 4000 = 10000, and with the third length 11500. A kind outside 0
  // to 3 gives 0.
  const Case cases[] = {
      {"free", 0, 6000}, {"free and bond", 1, 10000}, {"third", 2, 1500}, {"all three", 3, 11500}, {"other kind", 4, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.step.GetLenEarthAnchor(pAnchor->GetKey(), c.nKind), c.dLen);
  }
  EXPECT_EQ(f.step.GetLenEarthAnchor("missing", 1), 0.0);
}

TEST(InclinedSupport, RockBoltQueryLeavesTheStoredTip)
{
  CSupportLayoutFixture f;
  CKsarRockBolt* pBolt = f.step.AddDataRockBolt(CString(), 0);
  pBolt->SetPositionStt(CVector(1, 2, 3));
  pBolt->SetPositionEnd(CVector(1, -4, 0));
  CVector head;
  CVector tip;
  EXPECT_TRUE(f.step.GetVPosRockBolt(pBolt->GetKey(), CString(), head, tip));
  EXPECT_EQ(head.y, 2.0);
  // The returned tip takes the head's y of 2.0, while the stored tip keeps its -4.0, so the
  // adjustment is made only on the caller's copy.
  EXPECT_EQ(tip.y, 2.0);
  EXPECT_EQ(pBolt->GetPositionEnd().y, -4.0);
  EXPECT_FALSE(f.step.GetVPosRockBolt("missing", CString(), head, tip));
}

TEST(InclinedSupport, FirstAndLastRakerAlongTheWall)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddWall();
  CKsarRetainingWall* pOther = f.AddWall();
  CKsarWale* pWale = f.AddWale(pWall, 0, 20, CVector(0, 0, 8), CVector(20, 0, 8));
  CKsarWale* pOtherWale = f.AddWale(pOther, 0, 20, CVector(0, 9, 8), CVector(20, 9, 8));
  EXPECT_EQ(f.step.GetSKeySttEndRaker(pWall->GetKey(), 1), "");

  const CString strOnly = f.AddRaker(pWale, 6.0, CVector(6, 0, 8))->GetKey();
  // This raker starts nearer to the wall's beginning but belongs to the other wall, so it must not
  // displace the only candidate.
  f.AddRaker(pOtherWale, 1.0, CVector(1, 9, 8));
  EXPECT_EQ(f.step.GetSKeySttEndRaker(pWall->GetKey(), 1), strOnly);
  EXPECT_EQ(f.step.GetSKeySttEndRaker(pWall->GetKey(), 0), strOnly);

  // The rakers are not added in order of distance: 6.0 is followed by 2.0 and 11.0. First and last
  // must therefore come from the distance and not from the order of the list.
  const CString strFirst = f.AddRaker(pWale, 2.0, CVector(2, 0, 8))->GetKey();
  CKsarRaker* pUnused = f.AddRaker(pWale, 0.5, CVector(0.5, 0, 8));
  // At 0.5 this would be the first raker, but one that is not in use is passed over.
  pUnused->SetUse(0);
  const CString strLast = f.AddRaker(pWale, 11.0, CVector(11, 0, 8))->GetKey();
  // A second argument of 1 asks for the first raker along the wall and 0 for the last.
  EXPECT_EQ(f.step.GetSKeySttEndRaker(pWall->GetKey(), 1), strFirst);
  EXPECT_EQ(f.step.GetSKeySttEndRaker(pWall->GetKey(), 0), strLast);
  EXPECT_EQ(f.step.GetSKeySttEndRaker("no wall", 1), "");

  EXPECT_NEAR(f.step.GetLenRaker(strLast), std::sqrt(18.0), 1e-12);
  EXPECT_EQ(f.step.GetLenRaker("missing"), 0.0);
}

} // namespace
