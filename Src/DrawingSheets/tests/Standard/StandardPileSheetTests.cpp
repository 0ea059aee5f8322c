// Where the standard pile drilling tables go: the second sheet's corner when they fit it, else sheets
// of their own filled row by row; every block of every standard page inside the frame, clear of the
// other blocks and of the title block, whatever the pile count.
#include "Standard/StandardSheetFixture.h"
#include "SheetTexts.h"

#include "Root/KsarDataStd.h"
#include "Shared/SheetTable.h"
#include "Standard/StandardPileSheets.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{
// clang-format off
constexpr double S = 100.0; // the standard sheet's default scale
// The A1 code border: the frame and the title block at its lower right (paper mm).
constexpr double kFrameLeft = 25.0, kFrameRight = 831.0, kFrameBottom = 10.0, kFrameTop = 584.0;
constexpr double kTitleLeft = 651.0, kTitleTop = 100.0;
constexpr LONG   kKindPileSheet = 2;
// clang-format on

bool Overlap(const CDRect& a, const CDRect& b)
{
  const double tol = 1e-6;
  return a.left < b.right - tol && b.left < a.right - tol && a.top < b.bottom - tol && b.top < a.bottom - tol;
}

bool IsPileTable(const CMovableBlock& b)
{
  return b.nId >= 23400 && b.nId < 23500;
}

// The side piles of every wall of the site laid afresh at the spacing (mm).
void RelaySidePiles(CDrawingSetHarness& h, double dSpacing)
{
  CKsarObj& site = *h.project.Site(0);
  CStringArray walls;
  site.GetSoilGroup(-1, &walls, FALSE);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    CKsarRetainingWall* pWall = site.GetRetainingWall(walls[i]);
    CStringArray piles;
    pWall->GetSortedSidePileKeyArray(piles);
    pWall->RemoveSidePile(piles);
    h.project.Root().SetDataDefaultSidePile(0, walls[i], dSpacing);
  }
  AddDrawingSidePileBeams(h.project, site);
}
} // namespace

TEST(StandardPileSheets, EveryBlockInsideTheFrameAndClearOfTheOthersForAnyPileCount)
{
  struct Case
  {
    const char* szName;
    double dSpacing; // mm; 0 keeps the fixture's 2 m
    LONG nMinPiles, nMaxPiles;
    LONG nCols;
    BOOL bProPile;
    LONG nMaterialRows; // one material block at 60 leaves the second sheet's corner free
    bool bOnSecondSheet;
  };
  // clang-format off
  const Case cases[] = {
    {"few piles, free corner",          15000.0,   2,  12, 60, FALSE, 60, true},
    {"few piles, full top row",         15000.0,   2,  12, 60, FALSE, 30, false},
    {"few piles under the profile",     15000.0,   2,  12, 60, TRUE,  60, true},
    {"the fixture's piles",                 0.0,  30,  50, 60, FALSE, 30, false},
    {"the fixture's piles, profile",        0.0,  30,  50, 60, TRUE,  30, false},
    {"about 300 piles",                   230.0, 250, 350, 60, FALSE, 30, false},
    {"about 300 piles, two columns",      230.0, 250, 350,  2, FALSE, 30, false},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.szName);
    auto h = MakeStandardAnchorSet();
    if (c.dSpacing > 0.0)
      RelaySidePiles(*h, c.dSpacing);
    COutDrawingOptionData& opt = h->Option(0);
    opt.m_nPileTableCols = c.nCols;
    opt.m_bDrawProPile = c.bProPile;
    opt.m_nIndicatorRows = c.nMaterialRows;
    h->set.MakePageInfo();
    CKsarObj& site = GeneralSite(*h);
    const LONG n = site.GetPileSize();
    ASSERT_GE(n, c.nMinPiles);
    ASSERT_LE(n, c.nMaxPiles);
    double dPileLengths = 0.0;
    for (INT_PTR i = 0; i < site.m_arrPile.GetSize(); ++i)
      dPileLengths += static_cast<const CKsarPile*>(site.m_arrPile.GetAt(i))->m_dPileLengthTotal;

    // The page list: the two sheets, then the pile sheets numbered on.
    const LONG nPileSheets = [&]
    {
      LONG k = 0;
      while (FindCategoryPage(*h, kCategoryPyojun, kKindPileSheet, k) != 0)
        ++k;
      return k;
    }();
    EXPECT_EQ(nPileSheets == 0, c.bOnSecondSheet) << nPileSheets;
    if (n > 250)
    {
      EXPECT_GT(nPileSheets, 1);
    }

    int nTables = 0, nSubTotals = 0, nTotals = 0;
    SDrawnPage last;
    for (LONG k = 1; const CKsarPageInfo* pInfo = h->set.GetPageInfoOrg(kCategoryPyojun, k); ++k)
    {
      SCOPED_TRACE(pInfo->m_strTitle.GetString());
      CString title;
      title.Format("가시설 표준 설계 요령(%d)", static_cast<int>(k));
      EXPECT_EQ(pInfo->m_strTitle, title);
      if (pInfo->m_nKind == 0)
        continue;
      SDrawnPage page = DrawCategoryPage(*h, kCategoryPyojun, k);
      const CDRect titleBlock(kTitleLeft * S, kFrameBottom * S, kFrameRight * S, kTitleTop * S);
      int nPageTables = 0;
      for (std::size_t i = 0; i < page.blocks.size(); ++i)
      {
        const CMovableBlock& a = page.blocks[i];
        SCOPED_TRACE(a.strName.GetString());
        EXPECT_GE(a.extent.left, kFrameLeft * S);
        EXPECT_LE(a.extent.right, kFrameRight * S);
        EXPECT_GE(a.extent.top, kFrameBottom * S);
        EXPECT_LE(a.extent.bottom, kFrameTop * S);
        EXPECT_FALSE(Overlap(a.extent, titleBlock));
        for (std::size_t j = i + 1; j < page.blocks.size(); ++j)
          EXPECT_FALSE(Overlap(a.extent, page.blocks[j].extent)) << page.blocks[j].strName.GetString();
        nPageTables += IsPileTable(a) ? 1 : 0;
      }
      // Tables only on the sheet the plan gives them, each sheet of its own with some.
      EXPECT_EQ(pInfo->m_nKind == 1 && !c.bOnSecondSheet, nPageTables == 0) << nPageTables;
      if (pInfo->m_nKind == kKindPileSheet)
      {
        EXPECT_GT(nPageTables, 0);
      }
      nTables += nPageTables;
      nSubTotals += CountText(page.canvas, "소\n \n \n계");
      nTotals += CountText(page.canvas, "합\n \n \n계");
      if (nPageTables > 0)
        last = std::move(page);
    }
    EXPECT_GT(nTables, 0);
    EXPECT_EQ(nSubTotals, nTables);
    EXPECT_EQ(nTotals, 1);
    // The total column sums the piles of every sheet.
    EXPECT_EQ(CountText(last.canvas, "합\n \n \n계"), 1);
    EXPECT_TRUE(HasText(last.canvas, FormatFixed3(dPileLengths).GetString()))
        << FormatFixed3(dPileLengths).GetString();
  }
}

TEST(StandardPileSheets, TablesCutToTheWidthAndFlowedRowByRow)
{
  // The option's columns, lowered to what the width holds.
  struct SplitCase
  {
    LONG n, c;
    double width;
    LONG nFirstCols; // of the first table
    std::size_t nTables;
  };
  // clang-format off
  const SplitCase splits[] = {
    {40,  60, 781.0, 42,  1},
    {40,  60, 291.0, 26,  2},
    {300, 60, 781.0, 60,  6},
    {300, 90, 781.0, 75,  5},
    {3,   60,  40.0,  2,  4}, // never less than a pile and its sub-total
  };
  // clang-format on
  for (const SplitCase& c : splits)
  {
    const std::vector<SPileTable> tables = SplitPileTablesToWidth(c.n, c.c, c.width);
    ASSERT_EQ(tables.size(), c.nTables) << c.n << " at " << c.c;
    EXPECT_EQ(tables.front().nCols, c.nFirstCols) << c.n << " at " << c.c;
    EXPECT_TRUE(tables.back().bTotal);
  }

  // Two 300 mm tables a row; a row below the area opens the next sheet, which starts at the top.
  const SPaperArea area{40.0, 821.0, 110.0, 540.0};
  const std::vector<SPileTable> five(5);
  const std::vector<SPlacedPileTable> plan =
      FlowPileTables(five, std::vector<double>(5, 300.0), area, 192.0, 10.0, 1);
  ASSERT_EQ(plan.size(), 5u);
  // clang-format off
  const struct { LONG nSheet; double x, y; } expected[] = {
    {1, 40.0, 540.0}, {1, 350.0, 540.0}, {1, 40.0, 338.0}, {1, 350.0, 338.0}, {2, 40.0, 540.0},
  };
  // clang-format on
  for (std::size_t i = 0; i < plan.size(); ++i)
  {
    EXPECT_EQ(plan[i].nSheet, expected[i].nSheet) << i;
    EXPECT_DOUBLE_EQ(plan[i].topLeft.x, expected[i].x) << i;
    EXPECT_DOUBLE_EQ(plan[i].topLeft.y, expected[i].y) << i;
  }
  EXPECT_EQ(CountPileSheets(plan), 2);
}
