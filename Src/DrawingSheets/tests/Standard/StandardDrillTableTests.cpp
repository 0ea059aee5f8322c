// The drilling tables of the second standard sheet: the anchor tables over the general sheets'
// listing, the pile tables over their splitter and column writer, their places, ids and titles.
#include "Standard/StandardSheetFixture.h"
#include "SheetTexts.h"

#include "General/AnchorDrillTables.h"
#include "General/PileTables.h"
#include "Site/KsarPile.h"
#include "Table/GridSkedraEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <set>
#include <vector>

using namespace ksar::test;

namespace
{
// clang-format off
constexpr DWORD  kMaterial    = 0x20;
constexpr DWORD  kAnchorDrill = 0x40;
constexpr DWORD  kPileDrill   = 0x80;
constexpr double S            = 100.0; // the standard sheet's default scale
// clang-format on

SDrawnPage DrawSecondSheet(CDrawingSetHarness& h, DWORD dwStandard)
{
  h.Option(0).m_dwStandard = dwStandard;
  return DrawStandardPage(h, 1);
}

void ExpectUniqueIds(const SDrawnPage& page)
{
  std::set<LONG> ids;
  for (const CMovableBlock& b : page.blocks)
    EXPECT_TRUE(ids.insert(b.nId).second) << b.nId;
}

CString Fixed3(double v)
{
  CString text;
  text.Format("%.3f", v);
  return text;
}

// The x of the leftmost text of the canvas that reads so.
double TextX(const CSkedraBase& canvas, const char* szText)
{
  double x = std::numeric_limits<double>::max();
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkText* t = e.As<CSkText>(); t && t->strText == szText)
      x = std::min(x, t->p.x);
  return x;
}
} // namespace

TEST(StandardAnchorDrill, TheGeneralSheetsRowsInTablesSideBySideWithTheirOwnIds)
{
  auto h = MakeStandardAnchorSet();
  CKsarObj& site = GeneralSite(*h);
  const SAnchorDrillRows rows = CollectAnchorDrillRows(site, 0);
  ASSERT_FALSE(rows.rows.empty());
  // One table: the rows of the listing, each wall's sub-total and the total.
  const SDrawnPage page = DrawSecondSheet(*h, kAnchorDrill);
  const CMovableBlock* pTable = FindBlock(page, 23100);
  ASSERT_NE(pTable, nullptr);
  EXPECT_EQ(FindBlock(page, 23101), nullptr);
  EXPECT_EQ(pTable->strName, "앵커천공표");
  EXPECT_NEAR(pTable->extent.left, 320.0 * S, 1e-6);
  EXPECT_NEAR(pTable->extent.bottom, 500.0 * S, 1e-6);
  // Header and body in rows of 10 mm.
  const LONG nRows = rows.nAnchors + static_cast<LONG>(rows.walls.size()) + 1;
  EXPECT_NEAR(pTable->extent.bottom - pTable->extent.top, 10.0 * S * static_cast<double>(nRows + 1), 1e-6);
  EXPECT_EQ(CountText(page.canvas, "소계"), static_cast<int>(rows.walls.size()));
  EXPECT_EQ(CountText(page.canvas, "합계"), 1);
  for (const SAnchorDrillRow& row : rows.rows)
  {
    double sum = 0.0;
    for (double v : row.lengths)
      sum += v;
    EXPECT_TRUE(HasText(page.canvas, Fixed3(sum).GetString())) << sum;
  }
  const CMovableBlock* pTitle = FindBlock(page, 22110);
  ASSERT_NE(pTitle, nullptr);
  EXPECT_EQ(pTitle->strName, "앵커천공표 제목");
  EXPECT_TRUE(HasText(page.canvas, "앵커 천공표"));
  EXPECT_GT(pTitle->extent.top, pTable->extent.bottom);

  // One row a table: as many tables as rows, each 10 mm right of the one before.
  h->Option(0).m_nAnchorTableRows = 1;
  const std::vector<LONG> tables = SplitAnchorTables(rows.nAnchors, static_cast<LONG>(rows.walls.size()), 1);
  ASSERT_GT(tables.size(), 1u);
  const SDrawnPage split = DrawSecondSheet(*h, kAnchorDrill);
  ExpectUniqueIds(split);
  for (std::size_t t = 0; t < tables.size(); ++t)
    ASSERT_NE(FindBlock(split, 23100 + static_cast<LONG>(t)), nullptr) << t;
  EXPECT_EQ(FindBlock(split, 23100 + static_cast<LONG>(tables.size())), nullptr);
  EXPECT_NEAR(FindBlock(split, 23101)->extent.left, FindBlock(split, 23100)->extent.right + 10.0 * S, 1e-6);
}

TEST(StandardAnchorDrill, StartsRightOfMaterialTablesThatReachItsPlace)
{
  auto h = MakeStandardAnchorSet();
  h->Option(0).m_nIndicatorRows = 5; // several material blocks along the top
  const SDrawnPage page = DrawSecondSheet(*h, kMaterial | kAnchorDrill);
  ExpectUniqueIds(page);
  double right = 0.0;
  for (const CMovableBlock& b : page.blocks)
    if (b.nId >= 23000 && b.nId < 23100)
      right = std::max(right, b.extent.right);
  ASSERT_GT(right, 310.0 * S);
  const CMovableBlock* pTable = FindBlock(page, 23100);
  ASSERT_NE(pTable, nullptr);
  EXPECT_NEAR(pTable->extent.left, right + 10.0 * S, 1e-6);
}

TEST(StandardPileDrill, TablesInRowsOnTheirOwnSheetWithTheirOwnIdsAndTheTitle)
{
  auto h = MakeStandardAnchorSet();
  CKsarObj& site = GeneralSite(*h);
  h->Option(0).m_nPileTableCols = 6;
  h->Option(0).m_dwStandard = kPileDrill;
  h->set.MakePageInfo();
  // Nine tables of 85 mm do not fit the second sheet's corner: they go to a sheet of their own.
  const SDrawnPage second = DrawStandardPage(*h, 1);
  EXPECT_EQ(FindBlock(second, 23400), nullptr);
  EXPECT_EQ(FindBlock(second, 22410), nullptr);
  ASSERT_NE(FindCategoryPage(*h, kCategoryPyojun, 2), 0);
  EXPECT_EQ(FindCategoryPage(*h, kCategoryPyojun, 2, 1), 0);
  const SDrawnPage page = DrawStandardPage(*h, 2);
  const LONG n = site.GetPileSize();
  ASSERT_GT(n, 6);
  const std::vector<SPileTable> tables = SplitPileTables(n, 6, FALSE);
  ExpectUniqueIds(page);
  for (std::size_t t = 0; t < tables.size(); ++t)
  {
    const CMovableBlock* b = FindBlock(page, 23400 + static_cast<LONG>(t));
    ASSERT_NE(b, nullptr) << t;
    EXPECT_EQ(b->strName, "파일 천공표");
    EXPECT_NEAR(b->extent.right - b->extent.left, (25.0 + 10.0 * static_cast<double>(tables[t].nCols)) * S,
                1e-6);
    if (t == 0)
    {
      EXPECT_NEAR(b->extent.left, 40.0 * S, 1e-6);
      EXPECT_NEAR(b->extent.bottom, 540.0 * S, 1e-6);
      continue;
    }
    // 10 mm right of the table before, or the next row at the left edge, 1000 below.
    const CMovableBlock* a = FindBlock(page, 23399 + static_cast<LONG>(t));
    if (b->extent.bottom == a->extent.bottom)
      EXPECT_NEAR(b->extent.left, a->extent.right + 10.0 * S, 1e-6) << t;
    else
    {
      EXPECT_NEAR(b->extent.left, 40.0 * S, 1e-6) << t;
      EXPECT_NEAR(b->extent.bottom, a->extent.top - 1000.0, 1e-6) << t;
    }
  }
  EXPECT_EQ(FindBlock(page, 23400 + static_cast<LONG>(tables.size())), nullptr);
  EXPECT_EQ(CountText(page.canvas, "소\n \n \n계"), static_cast<int>(tables.size()));
  EXPECT_EQ(CountText(page.canvas, "합\n \n \n계"), 1);
  const CMovableBlock* pTitle = FindBlock(page, 22410);
  ASSERT_NE(pTitle, nullptr);
  EXPECT_EQ(pTitle->strName, "파일천공표 제목");
  EXPECT_TRUE(HasText(page.canvas, (CString("파일 천공표") + site.GetSoilGroupName(0)).GetString()));

  // A stored count of 0 takes the default 60 columns: one table of all piles.
  h->Option(0).m_nPileTableCols = 0;
  h->set.MakePageInfo();
  const SDrawnPage defaults = DrawStandardPage(*h, 2);
  ASSERT_NE(FindBlock(defaults, 23400), nullptr);
  EXPECT_EQ(FindBlock(defaults, 23401), nullptr);
  EXPECT_NEAR(FindBlock(defaults, 23400)->extent.right - FindBlock(defaults, 23400)->extent.left,
              (25.0 + 10.0 * static_cast<double>(n + 2)) * S, 1e-6);
}

TEST(StandardPileDrill, ASiteWithoutPilesOrAnchorsDrawsNoDrillingTableNorTitle)
{
  CDrawingSetHarness bare(1);
  bare.options.m_nOutStd = 1;
  bare.options.m_strZorazFile.Empty();
  AddDrawingSite(bare.project, 0);
  bare.set.MakePageInfo();
  const SDrawnPage page = DrawSecondSheet(bare, kAnchorDrill | kPileDrill);
  for (const LONG id : {23100, 22110, 23400, 22410})
    EXPECT_EQ(FindBlock(page, id), nullptr) << id;
}

TEST(StandardPileDrill, TextsLeanTowardsTheWiderSpacingUnderTheProfile)
{
  auto h = MakeStandardAnchorSet();
  CKsarObj& site = GeneralSite(*h);
  ReplacePiles(site, {0.0, 10.0, 30.0, 40.0});
  // The standard sheet's centred columns with their shifted texts; the general sheet's columns
  // without a shift.
  for (const EPileColumns layout : {EPileColumns::UnderProfileCentred, EPileColumns::UnderProfile})
  {
    const bool bShift = layout == EPileColumns::UnderProfileCentred;
    CSkedra canvas;
    canvas.SetScaleDim(S);
    CGridSkedraEx grid(&canvas);
    CKsarPile total;
    FillDrillTableBody(grid, site, 0, 6, layout, total);
    if (bShift) // the second pile's spacings 10 and 20 m, the last pile the first width
    {
      EXPECT_DOUBLE_EQ(grid.GetColumnWidth(1), 15000.0);
      EXPECT_DOUBLE_EQ(grid.GetColumnWidth(2), 15000.0);
      EXPECT_DOUBLE_EQ(grid.GetColumnWidth(3), 10000.0);
    }
    grid.SetBasePoint(CDPoint(0.0, 0.0));
    grid.Draw(0, 1);
    canvas << grid;
    // Each station's text against its column's middle, relative to the first pile's.
    double left = 0.0;
    std::vector<double> shifts;
    const char* const stations[] = {"0.000", "10.000", "30.000", "40.000"};
    for (int c = 0; c < 4; ++c)
    {
      const double middle = left + grid.GetColumnWidth(c) / 2.0;
      shifts.push_back(TextX(canvas, stations[c]) - middle);
      left += grid.GetColumnWidth(c);
    }
    const std::vector<double> expected = bShift ? std::vector<double>{0.0, -2500.0, 2500.0, 0.0}
                                                : std::vector<double>{0.0, 0.0, 0.0, 0.0};
    for (int c = 1; c < 4; ++c)
      EXPECT_NEAR(shifts[static_cast<std::size_t>(c)] - shifts[0], expected[static_cast<std::size_t>(c)], 1e-6)
          << c << " shift " << bShift;
  }
}
