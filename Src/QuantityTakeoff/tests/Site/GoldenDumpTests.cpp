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

#include "GoldenFile.h"

#include <gtest/gtest.h>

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
  const GoldenResult r = CompareWithGolden(KSAR_TEST_DATA_DIR, "dumps/quantity-site.dump",
                                           DumpBMLists(*root.GetTempOutBMObj(0)));
  EXPECT_TRUE(r.bMatches) << r.strMessage;
}

} // namespace
