// The rakers of one wale nearest to and farthest from the start of the wale's face on its wall.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarRaker.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

TEST(RakerOfWale, NearestAndFarthestFromTheWaleStartFirstOfEquals)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  // The wale's wall-side face starts at (1, 0.15, 10).
  CKsarWale* pWale = f.AddWale(pWall, 1, 8, CVector(1, 0, 8), CVector(9, 0, 8));
  CKsarWale* pOtherWale = f.AddWale(pWall, 0, 1, CVector(0, 0, 8), CVector(1, 0, 8));
  EXPECT_EQ(f.step.GetKeyDataSttRaker(pWale->GetKey()), "") << "no raker";

  f.AddRaker(pOtherWale, 1, CVector(1, 0.15, 10)); // nearest of all, but on another wale
  const CString strNear = f.AddRaker(pWale, 2, CVector(2, 0, 8))->GetKey();
  f.AddRaker(pWale, 2, CVector(2, 0, 8)); // as near: the first visited stays
  const CString strFar = f.AddRaker(pWale, 5, CVector(5, 0, 8))->GetKey();
  f.AddRaker(pWale, 5, CVector(5, 0, 8)); // as far
  f.AddRaker(pWale, 9, CVector(9, 0, 8))->SetUse(0);

  EXPECT_EQ(f.step.GetKeyDataSttRaker(pWale->GetKey()), strNear);
  EXPECT_EQ(f.step.GetKeyDataEndRaker(pWale->GetKey()), strFar);
  EXPECT_EQ(f.step.GetKeyDataSttRaker("no wale"), "");
  pWale->SetBeamCount(0);
  EXPECT_EQ(f.step.GetKeyDataEndRaker(pWale->GetKey()), "")
      << "a wale without rows is not placed on the wall";
}

} // namespace
