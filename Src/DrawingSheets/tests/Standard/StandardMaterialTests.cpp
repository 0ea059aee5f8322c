// The steel material table of the second standard sheet: its blocks side by side, the class
// sub-totals across block boundaries and the ids of many blocks.
#include "Standard/StandardSheetFixture.h"
#include "SheetTexts.h"

#include "TakeOffRecords.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace ksar::test;

namespace
{
// The merged take-off of classes (take-off kind codes) with the given record counts.
void SetMergedTakeOff(CKsarObj& site, const std::vector<std::pair<LONG, int>>& classes)
{
  FillTakeOff(site.m_arrJewonBuje, classes);
}

SDrawnPage DrawSecondSheet(CDrawingSetHarness& h, DWORD dwStandard)
{
  h.Option(0).m_dwStandard = dwStandard;
  return DrawStandardPage(h, 1);
}
} // namespace

TEST(StandardMaterial, BlocksSideBySideWithSubTotalsAcrossTheBoundary)
{
  auto fx = MakeStandardSet();
  CDrawingSetHarness& h = *fx->h;
  const double S = 100.0;
  fx->Option().m_nIndicatorRows = 30;
  // 45 records in two classes: 45 + 2 sub-totals = 47 rows, blocks of 30 and 17; the first class
  // (40 records) runs across the boundary and gets one sub-total of all its 40 records.
  SetMergedTakeOff(fx->Site(), {{0, 40}, {1, 5}});
  const SDrawnPage page = DrawSecondSheet(h, 0x20);
  const CMovableBlock* pFirst = FindBlock(page, 23000);
  const CMovableBlock* pSecond = FindBlock(page, 23001);
  ASSERT_NE(pFirst, nullptr);
  ASSERT_NE(pSecond, nullptr);
  EXPECT_EQ(FindBlock(page, 23002), nullptr);
  EXPECT_EQ(pFirst->strName, "재료표-1");
  EXPECT_EQ(pSecond->strName, "재료표-2");
  // Header 13 mm, then 30 and 17 rows of 10 mm.
  EXPECT_NEAR(pFirst->extent.bottom - pFirst->extent.top, (13.0 + 300.0) * S, 1e-6);
  EXPECT_NEAR(pSecond->extent.bottom - pSecond->extent.top, (13.0 + 170.0) * S, 1e-6);
  // Side by side, 10 mm apart, from (40, 500) mm.
  EXPECT_NEAR(pFirst->extent.left, 40.0 * S, 1e-6);
  EXPECT_NEAR(pFirst->extent.bottom, 500.0 * S, 1e-6);
  EXPECT_NEAR(pSecond->extent.left, pFirst->extent.right + 10.0 * S, 1e-6);
  EXPECT_EQ(CountText(page.canvas, "Sub-Total"), 2);
  EXPECT_TRUE(HasText(page.canvas, "154.160")); // the first class's 40 weights, 0.188 x (1 + ... + 40)
  EXPECT_TRUE(HasText(page.canvas, "169.576")); // and with the extra, under "할 증 률"
  EXPECT_TRUE(HasText(page.canvas, "1.100"));  // the factor itself in the record rows
  // The title over the blocks.
  const CMovableBlock* pTitle = FindBlock(page, 22010);
  ASSERT_NE(pTitle, nullptr);
  EXPECT_GT(pTitle->extent.top, pFirst->extent.bottom);
}

TEST(StandardMaterial, ElevenBlocksKeepTheirIdsApart)
{
  auto fx = MakeStandardSet();
  CDrawingSetHarness& h = *fx->h;
  fx->Option().m_nIndicatorRows = 5;
  SetMergedTakeOff(fx->Site(), {{0, 54}}); // 55 rows: eleven blocks of five
  const SDrawnPage page = DrawSecondSheet(h, 0x20);
  std::set<LONG> ids;
  for (const CMovableBlock& b : page.blocks)
    EXPECT_TRUE(ids.insert(b.nId).second) << b.nId;
  EXPECT_NE(FindBlock(page, 23010), nullptr);
  EXPECT_EQ(FindBlock(page, 22010)->strName, "재료표 제목");
  // A stored count of 0 takes the default 30 rows.
  fx->Option().m_nIndicatorRows = 0;
  const SDrawnPage defaults = DrawSecondSheet(h, 0x20);
  EXPECT_NE(FindBlock(defaults, 23001), nullptr);
  EXPECT_EQ(FindBlock(defaults, 23002), nullptr);
}
