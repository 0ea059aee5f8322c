// The material-table sheets: tables broken at the rows option with one sub-total per class, the
// add-rate text, the side-by-side layout, block ids that do not move with the rows option, each
// site's own lists, scale and flags, and a rows option of 0 from an old file.
#include "DrawingSetHarness.h"
#include "SheetTexts.h"
#include "TakeOffRecords.h"

#include "Material/MaterialSheetLayout.h"
#include "Pages/FrameChecks.h"

#include "ObjectContainers.h"
#include "Pages/KsarPageInfo.h"
#include "Set/CategoryTitles.h"
#include "Site/KsarObj.h"
#include "Site/TempJewon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{
// A full take-off of classes (take-off kind codes) with the given record counts.
void SetTakeOff(CKsarObj& site, const std::vector<std::pair<LONG, int>>& classes, double factor = 1.1)
{
  FillTakeOff(site.m_arrJewon, classes, factor);
}

const CKsarPageInfo* SheetOf(CDrawingSetHarness& h, LONG nTemp, const char* szTitle)
{
  for (LONG k = 1; const CKsarPageInfo* p = h.set.GetPageInfoOrg(kCategoryBM, k); ++k)
    if (p->m_nTemp == nTemp && p->m_strTitle == szTitle)
      return p;
  return nullptr;
}

struct SDrawn
{
  CSkedra canvas;
  CDrawnPageInfo info;
  std::vector<CMovableBlock> blocks;
};

SDrawn Draw(CDrawingSetHarness& h, const CKsarPageInfo* pInfo)
{
  SDrawn d;
  EXPECT_NE(pInfo, nullptr);
  if (pInfo && h.set.DrawPageTo(pInfo->m_nPage, d.canvas, 0, &d.info))
    d.blocks = h.set.GetMovePoint(pInfo->m_nPage)->GetBlocks();
  return d;
}
} // namespace

// 28 rows at 10 a table make three tables. At 1/50 a table is 260 mm wide: the first stands from
// 70 mm (3500 units) to 330 mm, the second from 377 mm (floor(2350 + 16500) = 18850 units) to 637 mm;
// a third would start at 684 mm and end at 944 mm, past the frame's right side at 831 mm, so it opens
// the sheet's second page "제원목록(기초DB) (2)" at 70 mm again, its first block (1000) named after
// the third table.
TEST(MaterialSheets, TablesBreakWithOneSubTotalPerClass)
{
  // Classes ending on a table's last row, and a class whose sub-total opens the next table.
  const std::vector<std::vector<std::pair<LONG, int>>> lists = {{{0, 9}, {2, 9}, {6, 7}},
                                                                {{0, 10}, {2, 8}, {6, 7}}};
  for (const auto& classes : lists)
  {
    SCOPED_TRACE(classes[0].second);
    CDrawingSetHarness h;
    h.Option(0).m_nIndicatorRows = 10;
    SetTakeOff(*h.project.Site(0), classes);
    h.set.MakePageInfo();
    const SDrawn first = Draw(h, SheetOf(h, 0, "제원목록(기초DB)"));
    const SDrawn second = Draw(h, SheetOf(h, 0, "제원목록(기초DB) (2)"));
    EXPECT_EQ(SheetOf(h, 0, "제원목록(기초DB) (3)"), nullptr);
    EXPECT_EQ(CountText(first.canvas, "Sub-Total") + CountText(second.canvas, "Sub-Total"), 3);
    ASSERT_EQ(first.blocks.size(), 2u);
    ASSERT_EQ(second.blocks.size(), 1u);
    const double s = 50.0, rowHeight = 500.0;
    const struct
    {
      const CMovableBlock* pBlock;
      LONG nId;
      int nNumber, nRows;
      double dLeft;
    } tables[] = {{&first.blocks[0], 1000, 1, 10, 3500.0},
                  {&first.blocks[1], 1001, 2, 10, 18850.0},
                  {&second.blocks[0], 1000, 3, 8, 3500.0}};
    for (const auto& t : tables)
    {
      EXPECT_EQ(t.pBlock->nId, t.nId);
      CString name;
      name.Format("강재재료(제원목록)-%d", t.nNumber);
      EXPECT_EQ(t.pBlock->strName, name);
      EXPECT_NEAR(t.pBlock->extent.left, t.dLeft, 1e-6);
      EXPECT_NEAR(t.pBlock->extent.bottom - t.pBlock->extent.top, (t.nRows + 1) * rowHeight, 1e-6);
      EXPECT_NEAR(t.pBlock->extent.bottom, 470.0 * s, 1e-6);
    }
    ExpectInsideFrameClearOfTitleBlock(first.canvas, s, "first sheet");
    ExpectInsideFrameClearOfTitleBlock(second.canvas, s, "second sheet");
  }
}

// How the tables fill their sheets, by hand: a table is 260 mm wide, the first from 70 mm at 1/50
// (35 mm at 1/100), the next 47 mm on; the frame ends at 831 mm, the title block covers 651 - 831 mm
// up to 100 mm; a table hangs from 470 mm, its header one row more than its body.
TEST(MaterialSheets, TablesFillTheirSheetsInsideTheFrame)
{
  const struct
  {
    const char* szCase;
    double S, dRowHeight;
    LONG nRowsOption, nTotalRows;
    SMaterialSheetPlan expected;
  } cases[] = {
      // 70-330, 377-637 mm; a third table would end at 944 mm.
      {"two tables a sheet at 1/50", 50.0, 500.0, 30, 61, {30, 2, 2}},
      // 35-295, 342-602 mm; the third, 649-909 mm, also past the frame.
      {"two tables a sheet at 1/100", 100.0, 500.0, 30, 120, {30, 2, 2}},
      // An empty list keeps its one sheet.
      {"an empty list", 50.0, 500.0, 30, 0, {30, 2, 1}},
      // 10 mm rows: the 460 mm down to the frame hold 46 rows, the header's among them.
      {"rows capped at the frame's height", 50.0, 500.0, 60, 90, {45, 2, 1}},
      // 2 mm rows at 1/50 (100 units): 230 rows would fit.
      {"short rows", 50.0, 100.0, 30, 100, {30, 2, 2}},
      // 1/20: from 175 mm, 260 mm wide, the second table stands at 482 - 742 mm, over the title block;
      // 25 mm rows: 17 rows and the header reach down to 470 - 450 = 20 mm, onto the title block, so
      // one table a sheet.
      {"a tall second table would cover the title block", 20.0, 500.0, 30, 34, {17, 1, 2}},
      // 10 rows end at 470 - 275 = 195 mm, above the title block: two tables; a third would start at
      // floor(940 + 14840) = 15780 units, 789 mm.
      {"a short second table stands above the title block", 20.0, 500.0, 10, 20, {10, 2, 1}},
  };
  for (const auto& c : cases)
  {
    const SMaterialSheetPlan plan = PlanMaterialSheets(c.S, c.dRowHeight, c.nRowsOption, c.nTotalRows);
    EXPECT_EQ(plan.nRowsPerTable, c.expected.nRowsPerTable) << c.szCase;
    EXPECT_EQ(plan.nTablesPerSheet, c.expected.nTablesPerSheet) << c.szCase;
    EXPECT_EQ(plan.nSheets, c.expected.nSheets) << c.szCase;
  }
}

TEST(MaterialSheets, AddRateTexts)
{
  for (const auto& [factor, text] : {std::pair{1.15, "Add 15%"}, std::pair{1.0, "Add 0%"}})
  {
    CDrawingSetHarness h;
    SetTakeOff(*h.project.Site(0), {{6, 2}}, factor);
    h.set.MakePageInfo();
    const SDrawn d = Draw(h, SheetOf(h, 0, "제원목록(기초DB)"));
    EXPECT_EQ(CountText(d.canvas, text), 2) << text;
  }
}

TEST(MaterialSheets, MovedTableKeepsItsPlaceWhenRowsChange)
{
  CDrawingSetHarness h;
  h.Option(0).m_nIndicatorRows = 10;
  SetTakeOff(*h.project.Site(0), {{0, 9}, {2, 9}, {6, 7}});
  h.set.MakePageInfo();
  const CKsarPageInfo* pInfo = SheetOf(h, 0, "제원목록(기초DB)");
  const SDrawn before = Draw(h, pInfo); // 28 rows: two tables here, the third on the next sheet
  ASSERT_EQ(before.blocks.size(), 2u);
  h.set.GetMovePointStore().Set(h.set.GetPageKey(pInfo->m_nPage), 1001, CDPoint(0.0, -40.0),
                                "moved"); // paper mm
  const SDrawn moved = Draw(h, pInfo);
  EXPECT_NEAR(FindBlock(h.set.GetMovePoint(pInfo->m_nPage), 1001)->extent.top,
              before.blocks[1].extent.top - 2000.0, 1e-6);
  EXPECT_NEAR(moved.blocks[0].extent.top, before.blocks[0].extent.top, 1e-6);
  // More rows per table: the second table is still the one moved.
  h.Option(0).m_nIndicatorRows = 12;
  const SDrawn more = Draw(h, pInfo);
  ASSERT_EQ(more.blocks.size(), 2u);
  EXPECT_EQ(more.blocks[1].nId, 1001);
  EXPECT_NEAR(more.blocks[1].extent.bottom, 470.0 * 50.0 - 2000.0, 1e-6);
  EXPECT_NEAR(more.blocks[0].extent.bottom, 470.0 * 50.0, 1e-6);
}

TEST(MaterialSheets, EachSiteItsOwnListScaleAndFlags)
{
  CDrawingSetHarness h;
  SetTakeOff(*h.project.Site(0), {{0, 3}});
  SetTakeOff(*h.project.Site(1), {{1, 2}});
  h.Option(1).m_dScaleSteel = 100.0;
  h.Option(0).m_dwSteel = ~0x2u;
  h.set.MakePageInfo();
  EXPECT_EQ(SheetOf(h, 0, "부재별 집계표"), nullptr);
  ASSERT_NE(SheetOf(h, 0, "규격별 집계표"), nullptr);
  EXPECT_EQ(SheetOf(h, 0, "규격별 집계표")->m_nKind, 2);
  ASSERT_NE(SheetOf(h, 1, "부재별 집계표"), nullptr);

  const SDrawn site0 = Draw(h, SheetOf(h, 0, "제원목록(기초DB)"));
  const SDrawn site1 = Draw(h, SheetOf(h, 1, "제원목록(기초DB)"));
  EXPECT_DOUBLE_EQ(site0.info.dSheetScale, 50.0);
  EXPECT_DOUBLE_EQ(site1.info.dSheetScale, 100.0);
  // Tables only, no scaled figure: the title block says "NONE", as the drawing list does, whatever
  // scale the tables are drawn at.
  for (const SDrawn* pSheet : {&site0, &site1})
  {
    EXPECT_EQ(TitleBlockScale(pSheet->canvas), "NONE");
    EXPECT_EQ(CountText(pSheet->canvas, "1/50") + CountText(pSheet->canvas, "1/100"), 0);
  }
  EXPECT_TRUE(HasText(site0.canvas, "측면 PILE"));
  EXPECT_FALSE(HasText(site0.canvas, "SHEET PILE"));
  EXPECT_TRUE(HasText(site1.canvas, "SHEET PILE"));
  // Derived sheets carry the merged lists (2010, 3011, 4021 ranges).
  const SDrawn bySize = Draw(h, SheetOf(h, 1, "규격별 집계표"));
  ASSERT_FALSE(bySize.blocks.empty());
  EXPECT_EQ(bySize.blocks[0].nId, 3011);
  EXPECT_EQ(bySize.blocks[0].strName, "강재재료(규격별)-1");
}

TEST(MaterialSheets, RowsOfZeroFromAnOldFileGiveThirty)
{
  CDrawingSetHarness h;
  h.Option(0).m_nIndicatorRows = 0;
  h.Option(0).m_nLengthRows = -3;
  SetTakeOff(*h.project.Site(0), {{0, 20}, {2, 12}});
  h.set.MakePageInfo();
  const SDrawn full = Draw(h, SheetOf(h, 0, "제원목록(기초DB)"));
  ASSERT_EQ(full.blocks.size(), 2u); // 34 rows: 30 and 4
  EXPECT_NEAR(full.blocks[0].extent.bottom - full.blocks[0].extent.top, 31 * 500.0, 1e-6);
  const SDrawn byLength = Draw(h, SheetOf(h, 0, "길이 그룹별 집계표"));
  EXPECT_EQ(byLength.blocks.size(), 2u);
}

TEST(MaterialSheets, MissingSiteDrawsNothing)
{
  CDrawingSetHarness h;
  SetTakeOff(*h.project.Site(1), {{1, 2}});
  h.set.MakePageInfo();
  const CKsarPageInfo* pInfo = SheetOf(h, 1, "제원목록(기초DB)");
  ASSERT_NE(pInfo, nullptr);
  const LONG nPage = pInfo->m_nPage;
  h.project.Root().RemoveTempObj(1);
  CSkedra canvas;
  h.set.DrawPageTo(nPage, canvas, 0, nullptr);
  EXPECT_EQ(CountText(canvas, "SHEET PILE"), 0);
}
