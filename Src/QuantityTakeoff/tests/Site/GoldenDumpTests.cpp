// The golden dump of the quantity site with three earthwork sections: every record, merged list,
// summary row and basis line of a computation, so that any change of a builder, a merge or a text
// shows.
#include "Root/KsarOutBMStd.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/KsarOutBMObj.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/QuantitySiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/BMDump.h"
#include "Site/QuantityTestSite.h"

#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using namespace ksar::test;

namespace
{

TEST(BMGolden, QuantitySiteDump)
{
  CTinyProject project(1);
  AddQuantitySite(project, 0);
  CKsarOutBMStd root;
  root.m_pDataStd = &project.Root();
  root.MakeTmpOutBMObj();
  // Three earthwork sections of the layered cut under ground water, prepared as the earthwork page
  // prepares them.
  for (LONG n = 0; n < 3; ++n)
  {
    CKsarTogongDanmyun* pSection = AddLayeredCutSection(*project.Site(0), n);
    *pSection->GetTvArrGroundInfo(6) = LevelLine(-2000, 12000, -3000);
    root.GetTempOutBMObj(0)->CheckBMData(pSection);
  }
  ASSERT_EQ(root.ComputeAll(0), 1);
  // The earthwork by hand: each section cuts 10 m wide and 5 m deep, soil 2 m (20 ㎡), weathered
  // rock 3 m (30 ㎡: 20 ㎡ down to 4 m deep, 10 ㎡ below); two intervals of 20 m by the average of
  // the end areas: soil (20 + 20) / 2 x 20 x 2 = 800 ㎥, weathered rock 800 ㎥ within 4 m and 400 ㎥
  // below, the floor 10 m x 40 m = 400 ㎡.
  const std::vector<const CBMDataTemp*> earthwork =
      CQuantityTestSite::RecordsOf(*root.GetTempOutBMObj(0), 22, 105);
  ASSERT_EQ(earthwork.size(), 4u);
  const double expected[] = {(20 + 20) / 2.0 * 20 * 2, (20 + 20) / 2.0 * 20 * 2, (10 + 10) / 2.0 * 20 * 2,
                             10.0 * 40};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(earthwork[i]->GetResult(), expected[i], 1e-9) << i;
  const GoldenResult r = CompareWithGolden(KSAR_TEST_DATA_DIR, "dumps/quantity-site.dump",
                                           DumpBMLists(*root.GetTempOutBMObj(0)));
  EXPECT_TRUE(r.bMatches) << r.strMessage;
}

} // namespace
