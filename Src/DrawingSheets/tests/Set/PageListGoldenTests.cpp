// The page lists of the fixture variants against their reviewed goldens (tests/data/pagelist-*.txt).
#include "SetVariants.h"

#include "GoldenFile.h"
#include "Pages/KsarPageInfo.h"
#include "Set/CategoryTitles.h"

#include <gtest/gtest.h>

using namespace ksar::test;

TEST(DrawingSetPageList, VariantsMatchTheirGoldens)
{
  for (const char* szVariant : DrawingSetVariants())
  {
    SCOPED_TRACE(szVariant);
    const auto h = MakeDrawingSetVariant(szVariant);
    // Each variant has its own golden, its name placed between "pagelist-" and ".txt". A mismatch
    // is reported without ending the loop, so one run shows every variant that differs.
    const GoldenResult result = CompareWithGolden(
        KSAR_TEST_DATA_DIR, std::string("pagelist-") + szVariant + ".txt", h->set.DumpPageList().str());
    EXPECT_TRUE(result.bMatches) << result.strMessage;
  }
}

TEST(DrawingSetPageList, VariantRules)
{
  const auto details = MakeDrawingSetVariant("project-details");
  EXPECT_LT(details->set.GetIndexCategory(kCategoryBM), details->set.GetIndexCategory(kCategoryDetail));
  const auto standard = MakeDrawingSetVariant("standard");
  ASSERT_EQ(standard->set.GetCountCategory(), 1);
  EXPECT_EQ(standard->set.GetCountTotalPage(), 4);
  const auto defaults = MakeDrawingSetVariant("defaults");
  // The earthwork sections take pages 3 to 5 within their category (2 + k for k = 1 to 3), which
  // puts "B-B" on page 6.
  for (int k = 1; k <= 3; ++k)
  {
    CString strTitle;
    strTitle.Format("토공 단면도-%d", k);
    EXPECT_NE(defaults->set.GetPageInfoOrg(kCategoryDanmyun, 2 + k), nullptr);
    EXPECT_EQ(defaults->set.GetPageInfoOrg(kCategoryDanmyun, 2 + k)->m_strTitle, strTitle);
  }
  EXPECT_EQ(defaults->set.GetPageInfoOrg(kCategoryDanmyun, 6)->m_strTitle, "B-B");
  // No earthwork page at 0 sections per sheet.
  defaults->Option(0).m_nTogongPerPage = 0;
  // The list is built again so that the count reflects the changed option: the first site keeps
  // just the two pages that came before its earthwork sections.
  defaults->set.MakePageInfo();
  EXPECT_EQ(defaults->set.GetCountTempCategoryPage(0, kCategoryDanmyun), 2);
}
