// The general sheets of sections and tables: the longitudinal section and its sheet, the pile and
// anchor drilling tables with their splitters, the partial pages and their cut-outs, and the goldens.
#include "General/GeneralSheetFixture.h"

#include "Ground/KsarGeologicColSec.h"
#include "Member/SmartContainers.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Units/AngleUnits.h"

#include "General/AnchorDrillTables.h"
#include "General/KsarPageGeneral.h"
#include "General/PileTables.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Support/KsarTMidPile.h"
#include "GoldenExpect.h"
#include "Model/OutDrawingOptionData.h"
#include "Records/KsarExtraction.h"
#include "SheetTexts.h"
#include "Site/KsarOptionLayer.h"
#include "Site/KsarPile.h"

#include "Pages/FrameChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>

using namespace ksar::test;

namespace
{
// clang-format off
constexpr DWORD kSheetsGrouting     = 1u << 9;
constexpr DWORD kSheetsPartialPlan  = 1u << 17;
constexpr DWORD kSheetsPartialProfile = 1u << 18;
constexpr LONG  kKindPlanPage = 0, kKindProfilePage = 3, kKindPilePage = 4, kKindPartialPlanPage = 9,
                kKindPartialProfilePage = 10;
// clang-format on

// The general page object with the k-th general page (from 1) current, after that page was drawn.
CKsarPageGeneral& GeneralPageOn(CDrawingSetHarness& h, LONG k)
{
  DrawGeneralPage(h, k);
  const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(kCategoryGeneral, k);
  h.set.m_nCurPage = pInfo->m_nPage;
  auto* pPage = dynamic_cast<CKsarPageGeneral*>(h.set.GetPageMng().GetPage(pInfo->m_nCategory));
  pPage->m_nTemp = pInfo->m_nTemp;
  return *pPage;
}

std::vector<CString> ProgressLines(const CString& progress)
{
  std::vector<CString> lines;
  CString rest = progress;
  for (int i; (i = rest.Find('\n')) >= 0; rest = rest.Mid(i + 1))
    lines.push_back(rest.Left(i));
  return lines;
}

bool HasLine(const CString& progress, const char* szLine)
{
  for (const CString& line : ProgressLines(progress))
    if (line == szLine)
      return true;
  return false;
}

double Width(const CDRect& r)
{
  return r.right - r.left;
}
} // namespace

TEST(PileTableSplit, TablesFollowTheColumnCountWithTheSumsInTheLastTable)
{
  struct Case
  {
    LONG n, c;
    BOOL bOne;
    std::vector<std::tuple<LONG, LONG, BOOL>> tables; // first, columns, with total
  };
  const Case cases[] = {
      {118, 60, FALSE, {{0, 60, FALSE}, {59, 60, FALSE}, {118, 2, TRUE}}},
      {120, 60, FALSE, {{0, 60, FALSE}, {59, 60, FALSE}, {118, 4, TRUE}}},
      {10, 60, FALSE, {{0, 12, TRUE}}},
      {59, 60, FALSE, {{0, 60, FALSE}, {59, 2, TRUE}}},
      {3, 1, FALSE, {{0, 2, FALSE}, {1, 2, FALSE}, {2, 2, FALSE}, {3, 2, TRUE}}}, // clamped to 2 columns
      {60, 0, FALSE, {{0, 2, FALSE}}},                                            // checked below
      {118, 60, TRUE, {{0, 120, TRUE}}},
      {0, 60, FALSE, {}},
  };
  for (const Case& c : cases)
  {
    const std::vector<SPileTable> tables = SplitPileTables(c.n, c.c, c.bOne);
    if (c.c == 0)
    {
      EXPECT_EQ(tables.size(), 61u); // 0 columns read as 2: one pile a table, then the sums
      continue;
    }
    ASSERT_EQ(tables.size(), c.tables.size()) << c.n << " at " << c.c;
    for (std::size_t t = 0; t < tables.size(); ++t)
    {
      EXPECT_EQ(tables[t].nFirst, std::get<0>(c.tables[t])) << c.n << " table " << t;
      EXPECT_EQ(tables[t].nCols, std::get<1>(c.tables[t])) << c.n << " table " << t;
      EXPECT_EQ(tables[t].bTotal, std::get<2>(c.tables[t])) << c.n << " table " << t;
    }
  }
}

TEST(PileTableSheet, PilesOfTheSiteInOneTableWithDashesForZeroAndTheStationAlwaysWritten)
{
  auto h = MakeGeneralSheetSet(kSheetsPileTable);
  const SDrawnPage page = DrawGeneralPage(*h, FindGeneralPage(*h, kKindPilePage));
  const LONG n = GeneralSite(*h).GetPileSize();
  ASSERT_GT(n, 2);
  ASSERT_NE(FindBlock(page, 10130), nullptr);
  EXPECT_EQ(FindBlock(page, 10131), nullptr);
  EXPECT_TRUE(HasLine(page.progress, "progress 100 측면파일1_천공표 출력완료"));
  EXPECT_TRUE(HasText(page.canvas, "0.000")); // the first pile's station
  EXPECT_TRUE(HasText(page.canvas, "-"));     // drilled lengths of 0
  EXPECT_EQ(CountText(page.canvas, "소\n \n \n계"), 1);
  EXPECT_EQ(CountText(page.canvas, "합\n \n \n계"), 1);
  EXPECT_TRUE(HasText(page.canvas, "천\n \n \n공\n \n \n길\n \n \n이"));
}

TEST(PileTableSheet, WithTheSectionColumnsFollowTheSpacingsAndASinglePileKeepsTheDefault)
{
  auto h = MakeGeneralSheetSet(kSheetsPileTable);
  h->Option(0).m_bDrawProPile = 1;
  CKsarPageGeneral& page = GeneralPageOn(*h, FindGeneralPage(*h, kKindPilePage));
  CKsarObj& site = GeneralSite(*h);
  struct Case
  {
    std::initializer_list<double> stations;
    double width; // drawing units of the body at the grid's scale u = 100
  };
  const double u = 100.0;
  const Case cases[] = {
      {{0.0, 2.0, 4.0}, 5 * 2000.0},        // every spacing 2 m: 2000 each, sums included
      {{0.0, 2.0, 5.0}, 4 * 2000.0 + 2500}, // the third column the mean of 2 and 3 m
      {{0.0, 2.0, 2.0}, 5 * 2000.0},        // a spacing of 0 takes the previous one
      {{7.0}, 3 * 10.0 * u},                // one pile: no spacing
  };
  for (const Case& c : cases)
  {
    ReplacePiles(site, c.stations);
    CSkedra canvas;
    canvas.SetScaleDim(u);
    CDPoint p(0.0, 0.0);
    CKsarPile total;
    const LONG n = site.GetPileSize();
    page.DrawPileTableBody(&canvas, 0, n + 2, p, total);
    EXPECT_DOUBLE_EQ(p.x, c.width) << c.stations.size();
    canvas.SetCalcExtRect();
    EXPECT_NEAR(Width(canvas.GetExtRect()), c.width, 1e-6);
  }
}

TEST(AnchorTableSplit, RowsPerTableAndTheOneTableRuleForFewAnchors)
{
  struct Case
  {
    LONG A, Wn, R;
    std::vector<LONG> rows;
  };
  const Case cases[] = {
      {5, 2, 40, {8}},      // 3 + 2 anchors, two sub-totals, the total
      {45, 1, 40, {40, 7}}, // the last 5 anchors, sub-total, total
      {39, 3, 40, {43}},    // fewer anchors than rows: one table longer than R
      {40, 1, 40, {40, 2}}, // the sums spill into a second table
      {3, 1, 1, {1, 1, 1, 1, 1}},
      {3, 1, 0, {1, 1, 1, 1, 1}}, // 0 rows read as 1: no division by zero
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitAnchorTables(c.A, c.Wn, c.R), c.rows) << c.A << " anchors";
}

TEST(AnchorTableBody, LevelsAndWallsMergedWithSubTotalsAndTheTotalAcrossTables)
{
  auto h = MakeGeneralSheetSet(kSheetsPlan);
  CKsarPageGeneral& page = GeneralPageOn(*h, 1);
  SAnchorDrillRows rows;
  rows.walls = {{"W1", "벽체-1", {}}, {"W2", "벽체-2", {}}};
  // Wall 1: two anchors on level 0, one on level 1; wall 2: two on level 0.
  const std::tuple<LONG, LONG, LONG, double> anchors[] = {
      {0, 0, 1, 1.0}, {0, 0, 2, 2.0}, {0, 1, 1, 4.0}, {1, 0, 1, 8.0}, {1, 0, 2, 16.0}};
  for (const auto& [wall, level, number, soil] : anchors)
  {
    SAnchorDrillRow row;
    row.nWall = wall;
    row.nLevel = level;
    row.nNumber = number;
    row.lengths = {soil, 0.5, 0.0, 0.0};
    rows.rows.push_back(row);
    rows.walls[static_cast<std::size_t>(wall)].sums[0] += soil;
    rows.walls[static_cast<std::size_t>(wall)].sums[1] += 0.5;
    rows.total[0] += soil;
    rows.total[1] += 0.5;
  }
  rows.nAnchors = 5;

  CSkedra one;
  one.SetScaleDim(100.0);
  page.DrawAnchorDigBody(&one, rows, 0, 8, CDPoint(0.0, 0.0));
  EXPECT_EQ(CountText(one, "1단"), 2); // once on each wall
  EXPECT_EQ(CountText(one, "2단"), 1);
  EXPECT_EQ(CountText(one, "소계"), 2);
  EXPECT_EQ(CountText(one, "합계"), 1);
  EXPECT_EQ(CountText(one, "벽체-1"), 1);
  EXPECT_EQ(CountText(one, "1"), 3);  // the numbers restart on each level
  EXPECT_TRUE(HasText(one, "7.000")); // wall 1's soil sub-total
  EXPECT_TRUE(HasText(one, "31.000"));
  EXPECT_TRUE(HasText(one, "33.500")); // the total's sum

  // Split after wall 1's last anchor: its sub-total opens the next table, named again.
  CSkedra first, second;
  first.SetScaleDim(100.0);
  second.SetScaleDim(100.0);
  page.DrawAnchorDigBody(&first, rows, 0, 3, CDPoint(0.0, 0.0));
  page.DrawAnchorDigBody(&second, rows, 3, 5, CDPoint(0.0, 0.0));
  EXPECT_EQ(CountText(first, "소계"), 0);
  EXPECT_EQ(CountText(second, "소계"), 2);
  EXPECT_EQ(CountText(second, "벽체-1"), 1);
  EXPECT_EQ(CountText(second, "합계"), 1);
}

TEST(AnchorTableRows, EveryAnchorCountedOnlyMeasuredOnesListedWithTheServicesLengths)
{
  auto h = MakeGeneralSheetSet(kSheetsPlan);
  AddAnchorPerWall(*h);
  CKsarObj& site = GeneralSite(*h);
  const SAnchorDrillRows rows = CollectAnchorDrillRows(site, 0);

  // The listing walked again: walls of the group, levels, anchors; a row where the ground service
  // measures the anchor's line in its vertical plane.
  CStringArray walls;
  site.GetSoilGroup(0, &walls, FALSE);
  LONG nAnchors = 0;
  std::vector<std::array<double, kAnchorGroundClasses>> expected;
  std::array<double, kAnchorGroundClasses> total{};
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
    for (CKsarSppStep& step : SmartItems<CKsarSppStep>(site.m_mapSppStep))
      for (const CKsarEarthAnchor& a : SmartItems<const CKsarEarthAnchor>(step.m_mapEarthAnchor))
      {
        if (a.GetKeyDataRWall() != walls[w])
          continue;
        ++nAnchors;
        CVector head, tip;
        ASSERT_TRUE(step.GetVPosEarthAnchor(a.GetKey(), walls[w], head, tip));
        const auto pCol = h->project.Root().GetGeoColSecInfo(head, 1, a.GetGroundTopEL());
        if (!pCol)
          continue;
        const double L = (tip - head).GetLength();
        const double t = ToRadian(360.0 - a.GetAngle());
        CDoubleArray values;
        h->project.Root().GetHeightSecDig(pCol.get(), CDPoint(0.0, head.z),
                                          CDPoint(L * std::cos(t), head.z + L * std::sin(t)), &values);
        std::array<double, kAnchorGroundClasses> lengths{};
        for (int k = 0; k < kAnchorGroundClasses; ++k)
        {
          lengths[static_cast<std::size_t>(k)] = values[k];
          total[static_cast<std::size_t>(k)] += values[k];
        }
        expected.push_back(lengths);
      }
  EXPECT_EQ(rows.nAnchors, nAnchors);
  EXPECT_EQ(rows.nAnchors, site.GetEarthAnchorSize(0));
  EXPECT_EQ(rows.walls.size(), 4u);
  ASSERT_EQ(rows.rows.size(), expected.size());
  ASSERT_GE(expected.size(), 1u);
  EXPECT_LT(static_cast<LONG>(expected.size()), nAnchors); // anchors off the ground model: no row
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(rows.rows[i].lengths, expected[i]) << i;
  EXPECT_EQ(rows.total, total);
  EXPECT_EQ(rows.rows[0].nNumber, 1);
  EXPECT_EQ(rows.rows[0].nLevel, 0);
}

TEST(AnchorTableSheet, TablesOfTheGroupStartAtTheFixedOffsetsSideBySide)
{
  auto h = MakeGeneralSheetSet(kSheetsPlan | (1u << 11));
  AddAnchorPerWall(*h);
  h->Option(0).m_nAnchorTableRows = 4; // 6 anchors, 4 walls: 11 rows in 3 tables
  h->set.MakePageInfo();
  const LONG k = FindGeneralPage(*h, 6);
  ASSERT_GT(k, 0);
  const SDrawnPage page = DrawGeneralPage(*h, k);
  const CMovableBlock* b0 = FindBlock(page, 10150);
  const CMovableBlock* b1 = FindBlock(page, 10151);
  ASSERT_NE(b0, nullptr);
  ASSERT_NE(b1, nullptr);
  EXPECT_NE(FindBlock(page, 10152), nullptr);
  EXPECT_EQ(FindBlock(page, 10153), nullptr);
  const double S = 100.0;
  // 10 mm inside the frame's 25 mm binding margin: 3500 units at 1/100.
  EXPECT_DOUBLE_EQ(b0->extent.left, 3500.0);
  ExpectInsideFrameClearOfTitleBlock(page.canvas, S, "anchor drilling sheet");
  EXPECT_DOUBLE_EQ(b0->extent.bottom, 500.0 * S);
  EXPECT_DOUBLE_EQ(b1->extent.left, std::floor(b0->extent.right) + 500.0);
  EXPECT_DOUBLE_EQ(b1->extent.bottom, 500.0 * S);
  EXPECT_EQ(b0->strName, "앵커천공표");
}

TEST(AnchorTableRows, AGroupWithoutAnchoredWallsListsNothing)
{
  auto h = MakeGeneralSheetSet(kSheetsPlan);
  CKsarObj& site = GeneralSite(*h);
  const SAnchorDrillRows rows = CollectAnchorDrillRows(site, 0);
  EXPECT_EQ(rows.nAnchors, site.GetEarthAnchorSize(0));
  EXPECT_EQ(rows.rows.size(), 0u);
  EXPECT_TRUE(CollectAnchorDrillRows(site, 99).walls.empty());
}

TEST(ProfileSheet, TheSectionsProgressGroundOptionAndEmptyGroundBlock)
{
  auto h = MakeGeneralSheetSet(kSheetsProfile | kSheetsKeyPlan | kSheetsGrouting);
  h->Option(0).m_bDrawGround = -1;
  h->set.MakePageInfo();
  const SDrawnPage page = DrawGeneralPage(*h, FindGeneralPage(*h, kKindProfilePage));
  EXPECT_EQ(h->Option(0).m_bDrawGround, 0); // stored
  for (const char* line : {"progress 10 종단면도 그룹 계산...", "progress 60 종단면도 양면지보재 출력완료...",
                           "progress 80 종단면도 치수선 출력완료...", "progress 100 Key_Plan 출력완료..."})
    EXPECT_TRUE(HasLine(page.progress, line)) << line;
  EXPECT_FALSE(HasLine(page.progress, "progress 70 종단면도 지반선 출력완료..."));
  ASSERT_NE(FindBlock(page, 10051), nullptr);
  ASSERT_NE(FindBlock(page, 10081), nullptr);
  // The site has no grouting and the ground is off: the ground-information block at half progress.
  ASSERT_NE(FindBlock(page, 10111), nullptr);
  EXPECT_EQ(FindBlock(page, 10111)->strName, "지반정보");
  EXPECT_TRUE(HasLine(page.progress, "progress 25 지반 종단면도 지반선 출력완료..."));
  EXPECT_TRUE(HasText(page.canvas, CString(GeneralSite(*h).GetName() + " 지반정보").GetString()));

  // With the ground on and no grouting the block is empty: no block and no title.
  h->Option(0).m_bDrawGround = 1;
  const SDrawnPage ground = DrawGeneralPage(*h, FindGeneralPage(*h, kKindProfilePage));
  EXPECT_TRUE(HasLine(ground.progress, "progress 70 종단면도 지반선 출력완료..."));
  EXPECT_EQ(FindBlock(ground, 10111), nullptr);
  EXPECT_EQ(FindBlock(ground, 11011), nullptr);
}

TEST(ProfileSheet, GroutingProgressIsHalvedWithTheKeyPlan)
{
  auto h = MakeGeneralSheetSet(kSheetsProfile | kSheetsKeyPlan);
  h->Option(0).m_bDrawGround = 1;
  h->set.MakePageInfo();
  CKsarPageGeneral& page = GeneralPageOn(*h, FindGeneralPage(*h, kKindProfilePage));
  std::vector<int> percents;
  h->set.GetPageMng().SetProgressSink([&](const CString&, int percent) { percents.push_back(percent); });
  page.m_bGrouting = 1;
  CSkedra canvas;
  CDRect rc;
  page.DrawProfile(rc, &canvas, 1, -1);
  h->set.GetPageMng().SetProgressSink(nullptr);
  EXPECT_EQ(percents, (std::vector<int>{10, 10, 30, 35, 50}));
}

TEST(ProfileSheet, ProfileOptionTitleDoublesTheWordAndALostOptionDrawsNothing)
{
  auto h = MakeGeneralSheetSet(kSheetsProfile);
  CKsarObj& site = GeneralSite(*h);
  // The option holds the site's second and third wall groups.
  CStringArray names;
  site.GetSoilGroup_Sort(0, &names, nullptr);
  CKsarOptionProfile* pProfile = site.AddOptProfile(-1, "종단그룹1");
  pProfile->m_arrLayer.RemoveAll();
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
    pProfile->m_arrLayer.Add(i == 1 || i == 2 ? 1.0 : 0.0);
  h->Option(0).m_bOptionProfile = 1;
  h->set.MakePageInfo();
  const SDrawnPage page = DrawGeneralPage(*h, FindGeneralPage(*h, kKindProfilePage));
  const CString title = site.GetName() + " 종단면도-종단면도-종단그룹1";
  EXPECT_TRUE(HasText(page.canvas, title.GetString()));
  ExpectGolden("dumps/general-profile-option.dump", PageDumpText(page));

  // The option deleted after the page list was built: the section is the zero rectangle.
  CKsarPageGeneral& general = GeneralPageOn(*h, FindGeneralPage(*h, kKindProfilePage));
  for (INT_PTR i = 0; i < site.m_arrOptProfile.GetSize(); ++i)
    delete site.m_arrOptProfile[i];
  site.m_arrOptProfile.RemoveAll();
  CSkedra canvas;
  CDRect rc;
  const CDRect e = general.DrawProfile(rc, &canvas, 0, 0);
  EXPECT_EQ(canvas.GetObjCount(), 0);
  EXPECT_EQ(Width(e), 0.0);
}

namespace
{
std::vector<const CKsarPageInfo*> PagesOfKind(CDrawingSetHarness& h, LONG nKind)
{
  std::vector<const CKsarPageInfo*> pages;
  for (LONG k = 1; const CKsarPageInfo* p = h.set.GetPageInfoOrg(kCategoryGeneral, k); ++k)
    if (p->m_nKind == nKind)
      pages.push_back(p);
  return pages;
}

const CDRect kPlanCut(-5000.0, -5000.0, 15000.0, 15000.0);
} // namespace

TEST(PartialPages, CollectedAndIndividualPagesOfEachSiteUnderItsOwnSite)
{
  auto h = std::make_unique<CDrawingSetHarness>(2);
  h->options.m_strZorazFile.Empty();
  for (LONG s = 0; s < 2; ++s)
  {
    AddDrawingSite(h->project, s);
    AddDrawingStruts(h->project, s);
    h->Option(s).m_dwGeneral = kSheetsPlan | kSheetsPartialPlan;
  }
  h->set.MakePageInfo();
  for (int i = 0; i < 3; ++i)
    Frame(*h, 0, 1, kPlanCut);
  CKsarExtraction* pOwn = Frame(*h, 0, 2, kPlanCut);
  Frame(*h, 1, 1, kPlanCut);
  h->set.MakePageInfo();

  const std::vector<const CKsarPageInfo*> pages = PagesOfKind(*h, kKindPartialPlanPage);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0]->m_nTemp, 0);
  EXPECT_EQ(pages[0]->m_strTitle, "부분평면도");
  EXPECT_EQ(pages[0]->m_arrExtraction.GetSize(), 3);
  EXPECT_EQ(pages[1]->m_nTemp, 0);
  EXPECT_EQ(pages[1]->m_strTitle, "1단 평면도_" + pOwn->GetName());
  EXPECT_EQ(pages[1]->m_arrExtraction.GetSize(), 1);
  EXPECT_EQ(pages[2]->m_nTemp, 1);
  EXPECT_EQ(pages[2]->m_strTitle, "부분평면도");
  EXPECT_EQ(pages[2]->m_arrExtraction.GetSize(), 1);
  // Each page's sub-page follows its own site's pages.
  EXPECT_EQ(pages[0]->m_nSubPage + 1, pages[1]->m_nSubPage);
  EXPECT_EQ(h->set.GetPageInfo(1, pages[2]->m_nCategory, pages[2]->m_nSubPage), pages[2]);
}

TEST(PartialPages, CutOutsAreTrimmedFromTheirSourceAndALostPageStillCountsInTheProgress)
{
  auto h = MakeGeneralSheetSet(kSheetsPlan | kSheetsPartialPlan);
  Frame(*h, 0, 1, CDRect(15000.0, 15000.0, -5000.0, -5000.0)); // corners as clicked, unordered
  CKsarExtraction* pLost = Frame(*h, 0, 1, kPlanCut);
  Frame(*h, 0, 1, CDRect(0.0, 0.0, 0.0, 8000.0)); // no width: kept, not drawn
  h->set.MakePageInfo();
  pLost->m_nSubPage = 99; // its page is gone
  const SDrawnPage page = DrawGeneralPage(*h, FindGeneralPage(*h, kKindPartialPlanPage));
  EXPECT_TRUE(HasLine(page.progress, "progress 33 부분평면도 출력 중..."));
  EXPECT_TRUE(HasLine(page.progress, "progress 66 부분평면도 출력 중..."));
  EXPECT_TRUE(HasLine(page.progress, "progress 99 부분평면도 출력 중..."));
  EXPECT_GT(page.canvas.GetObjCount(), 0);
  ExpectGolden("dumps/general-partial-plan.dump", PageDumpText(page));
}

TEST(PartialPages, ARecordFramedOnAnOptionPlanCutsTheOptionPlan)
{
  auto h = MakeGeneralSheetSet(kSheetsPlan | kSheetsPartialPlan);
  AddOption(*h, {1.0, 1.0}, "지보그룹1");
  h->set.MakePageInfo();
  Frame(*h, 0, 1, kPlanCut);
  h->set.MakePageInfo();

  // The option page's plan, trimmed as the partial page trims it.
  CKsarPageGeneral& general = GeneralPageOn(*h, FindGeneralPage(*h, kKindPlanPage));
  const CKsarPageInfo* pSource = h->set.GetPageInfoOrg(kCategoryGeneral, FindGeneralPage(*h, kKindPlanPage));
  ASSERT_TRUE(pSource->m_bOption);
  CSkedra expected;
  expected.SetScaleDim(100.0);
  general.DrawGeneralPlan(&expected, *pSource);
  expected.TrimByRect(kPlanCut, 0);
  ASSERT_GT(expected.GetObjCount(), 0);

  const SDrawnPage page = DrawGeneralPage(*h, FindGeneralPage(*h, kKindPartialPlanPage));
  EXPECT_GE(page.canvas.GetObjCount(), expected.GetObjCount());
}

TEST(GeneralTableDumps, ProfileAndPileTablePagesMatchTheirGoldens)
{
  auto h = MakeGeneralSheetSet(kSheetsProfile | kSheetsKeyPlan | kSheetsGrouting | kSheetsPileTable);
  ExpectGolden("dumps/general-profile.dump",
               PageDumpText(DrawGeneralPage(*h, FindGeneralPage(*h, kKindProfilePage))));
  ExpectGolden("dumps/general-pile-table.dump",
               PageDumpText(DrawGeneralPage(*h, FindGeneralPage(*h, kKindPilePage))));
  auto a = MakeGeneralSheetSet(kSheetsPlan | (1u << 11));
  AddAnchorPerWall(*a);
  a->set.MakePageInfo();
  ExpectGolden("dumps/general-anchor-table.dump", PageDumpText(DrawGeneralPage(*a, FindGeneralPage(*a, 6))));
}

TEST(PartialPages, SectionRecordsGetTheirPageAndCutTheLongitudinalSection)
{
  auto h = MakeGeneralSheetSet(kSheetsProfile | kSheetsPartialProfile);
  Frame(*h, 0, 1, CDRect(0.0, -2000.0, 30000.0, 8000.0), kKindProfilePage);
  h->set.MakePageInfo();
  const std::vector<const CKsarPageInfo*> pages = PagesOfKind(*h, kKindPartialProfilePage);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]->m_strTitle, "부분종단면도");
  const SDrawnPage page = DrawGeneralPage(*h, FindGeneralPage(*h, kKindPartialProfilePage));
  EXPECT_TRUE(HasLine(page.progress, "progress 100 부분종단면도 출력 중..."));
  EXPECT_GT(page.canvas.GetObjCount(), 0);
  ExpectGolden("dumps/general-partial-section.dump", PageDumpText(page));
}

TEST(MidPileTableSplit, SumsWhereTheTablesEndAndNoTableRepeatingThem)
{
  struct Case
  {
    LONG N, C;
    std::vector<std::tuple<LONG, LONG, BOOL, BOOL>> tables; // first, piles, sub-total, total
  };
  const Case cases[] = {
      {130, 60, {{0, 60, TRUE, FALSE}, {60, 60, TRUE, FALSE}, {120, 10, TRUE, TRUE}}},
      {40, 60, {{0, 40, FALSE, TRUE}}},
      {120, 60, {{0, 60, TRUE, FALSE}, {60, 60, TRUE, TRUE}}},
      {3, 0, {{0, 1, TRUE, FALSE}, {1, 1, TRUE, FALSE}, {2, 1, TRUE, TRUE}}},
      {0, 60, {}},
  };
  for (const Case& c : cases)
  {
    const std::vector<SMidPileTable> tables = SplitMidPileTables(c.N, c.C);
    ASSERT_EQ(tables.size(), c.tables.size()) << c.N;
    for (std::size_t t = 0; t < tables.size(); ++t)
    {
      EXPECT_EQ(tables[t].nFirst, std::get<0>(c.tables[t])) << c.N << " table " << t;
      EXPECT_EQ(tables[t].nPiles, std::get<1>(c.tables[t])) << c.N << " table " << t;
      EXPECT_EQ(tables[t].bSubTotal, std::get<2>(c.tables[t])) << c.N << " table " << t;
      EXPECT_EQ(tables[t].bTotal, std::get<3>(c.tables[t])) << c.N << " table " << t;
    }
  }
}

// A table is 27 mm of labels, 15 mm a pile and two 15 mm sums wide. From the plan's 100 mm to 3 mm
// inside the frame (828 mm) there are 728 mm: (728 - 27) / 15 = 46.7, so 46 columns, 44 of them piles.
TEST(MidPileSheet, ATableTakesNoMorePilesThanFitTheFrame)
{
  const struct
  {
    const char* szCase;
    LONG nOption;
    double dRoomMm;
    LONG nExpected;
  } cases[] = {
      {"the default 60 in 728 mm", 60, 728.0, 44},
      {"an option that fits stays", 10, 728.0, 10},
      {"exactly 46 columns: 27 + 46 x 15 = 717 mm", 60, 717.0, 44},
      {"one millimetre less: 45 columns", 60, 716.0, 43},
      {"no room keeps one pile a table", 60, 20.0, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitMidPileColumns(c.nOption, c.dRoomMm), c.nExpected) << c.szCase;
}

// The tables stand from 35 mm (10 mm inside the binding margin) to 3 mm inside the frame (828 mm):
// 793 mm, (793 - 27) / 15 = 51 columns, 49 of them piles. A table is 240 mm high (12 rows of 20 mm);
// a further sheet's rows run from 581 mm down to 13 mm, or to 103 mm when a row reaches over the
// title block (651 mm); rows and tables 10 mm apart.
TEST(MidPileSheet, TablesFillTheFirstSheetsRowAndThenSheetsOfTheirOwn)
{
  const struct
  {
    const char* szCase;
    LONG N, nOption;
    SMidPileSheetPlan expected;
  } cases[] = {
      // 49 + 11 piles: 792 mm wide, one a row, reaching over the title block: one row a sheet
      // ((581 - 103 + 10) / 250 = 1.95).
      {"60 piles at the default 60 a table", 60, 60, {49, 1, 1, 2, 103.0}},
      // 87 mm tables, 8 a row (803 / 97); three of them end at 316 mm: all on the plan's sheet.
      {"6 piles at 2 a table", 6, 2, {2, 8, 2, 1, 13.0}},
      // 207 mm tables, 3 a row to 676 mm: over the title block, one row a sheet; 20 tables: 3 on the
      // first sheet, 17 on six more.
      {"200 piles at 10 a table", 200, 10, {10, 3, 1, 7, 103.0}},
      {"no piles", 0, 60, {49, 1, 1, 1, 13.0}},
  };
  for (const auto& c : cases)
  {
    const SMidPileSheetPlan plan = PlanMidPileSheets(c.N, c.nOption);
    EXPECT_EQ(plan.nPilesPerTable, c.expected.nPilesPerTable) << c.szCase;
    EXPECT_EQ(plan.nAcross, c.expected.nAcross) << c.szCase;
    EXPECT_EQ(plan.nRows, c.expected.nRows) << c.szCase;
    EXPECT_EQ(plan.nSheets, c.expected.nSheets) << c.szCase;
    EXPECT_DOUBLE_EQ(plan.dFloorMm, c.expected.dFloorMm) << c.szCase;
  }
}

TEST(MidPileSheet, TablesStackTenPaperMillimetresApartAndShowTheEmbeddedLength)
{
  constexpr DWORD kSheetsMidPile = 1u << 16;
  auto h = MakeGeneralSheetSet(kSheetsPlan | kSheetsMidPile);
  AddGroundModel(h->project.Root());
  CKsarObj& site = GeneralSite(*h);
  CStringArray keys;
  site.GetMidPileGroupSort(&keys);
  ASSERT_GT(keys.GetSize(), 0);
  h->Option(0).m_nMidPileTableCols = 2;
  h->set.MakePageInfo();
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    site.GetDataMidPile(keys[i])->SetTakeOffValue(1.25);
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(site.m_mapLinning))
    for (CKsarLMidPile& pile : SmartItems<CKsarLMidPile>(deck.GetMapMidPile()))
      pile.SetTakeOffValue(1.25);
  const SDrawnPage page = DrawGeneralPage(*h, FindGeneralPage(*h, 5));
  ASSERT_NE(FindBlock(page, 10151), nullptr);
  const CMovableBlock* b0 = FindBlock(page, 10300);
  const CMovableBlock* b1 = FindBlock(page, 10301);
  ASSERT_NE(b0, nullptr);
  ASSERT_NE(b1, nullptr);
  const double S = 100.0;
  // The tables are 240 mm high: the first hangs from 282 mm to 42 mm; the second, 10 mm lower, would
  // reach -208 mm, below the frame: the three, 72 mm wide, stand side by side in one row from 35 mm,
  // 10 mm apart (35 - 107, 117 - 189, 199 - 271 mm).
  EXPECT_DOUBLE_EQ(b1->extent.bottom, b0->extent.bottom);
  EXPECT_DOUBLE_EQ(b1->extent.left, b0->extent.right + 10.0 * S);
  ExpectInsideFrameClearOfTitleBlock(page.canvas, S, "middle-pile sheet");
  EXPECT_DOUBLE_EQ(b0->extent.bottom, FindBlock(page, 10151)->extent.top - 50.0 * S);
  EXPECT_TRUE(HasLine(page.progress, "progress 100 중간파일1_천공표 출력완료") ||
              HasLine(page.progress, "progress 33 중간파일1_천공표 출력완료"));
  EXPECT_EQ(CountText(page.canvas, "NO."), 3);
  // The piles over the ground model (the deck's) have columns; their embedded length is shown.
  EXPECT_TRUE(HasText(page.canvas, "M 1"));
  EXPECT_TRUE(HasText(page.canvas, "1.250"));
  ExpectGolden("dumps/general-midpile.dump", PageDumpText(page));
}

TEST(MidPileSheet, ThePlanStandsTheSameWhateverPagesWereDrawnBefore)
{
  constexpr DWORD kSheetsMidPile = 1u << 16;
  auto h = MakeGeneralSheetSet(kSheetsPlan | kSheetsMidPile);
  AddOption(*h, {1.0}, "지보그룹1");
  h->set.MakePageInfo();
  const CString first = PageDumpText(DrawGeneralPage(*h, FindGeneralPage(*h, 5)));
  DrawGeneralPage(*h, FindGeneralPage(*h, kKindPlanPage));
  EXPECT_EQ(PageDumpText(DrawGeneralPage(*h, FindGeneralPage(*h, 5))), first);
}

TEST(GeneralTableInvariants, EverySectionAndTablePageDrawsEquallyForwardsAndBackwards)
{
  auto h =
      MakeGeneralSheetSet(kSheetsPlan | kSheetsProfile | kSheetsKeyPlan | kSheetsGrouting | kSheetsPileTable |
                          (1u << 11) | (1u << 16) | kSheetsPartialPlan | kSheetsPartialProfile);
  AddAnchorPerWall(*h);
  h->set.MakePageInfo();
  Frame(*h, 0, 1, kPlanCut);
  Frame(*h, 0, 2, kPlanCut);
  Frame(*h, 0, 0, kPlanCut);
  Frame(*h, 0, 1, CDRect(0.0, -2000.0, 30000.0, 8000.0), kKindProfilePage);
  h->set.MakePageInfo();
  std::vector<CString> forward;
  std::vector<LONG> kinds;
  for (LONG k = 1; const CKsarPageInfo* p = h->set.GetPageInfoOrg(kCategoryGeneral, k); ++k)
  {
    SCOPED_TRACE(k);
    kinds.push_back(p->m_nKind);
    const SDrawnPage page = DrawGeneralPage(*h, k);
    forward.push_back(PageDumpText(page));
    EXPECT_TRUE(h->set.GetMovePoint(p->m_nPage)->GetDuplicateIds().empty());
  }
  EXPECT_EQ(kinds, (std::vector<LONG>{0, 0, 3, 4, 5, 6, 9, 9, 10}));
  for (LONG k = static_cast<LONG>(forward.size()); k >= 1; --k)
    EXPECT_EQ(PageDumpText(DrawGeneralPage(*h, k)), forward[static_cast<std::size_t>(k - 1)]) << k;
}

TEST(PartialPages, CutOutsWrapFortyMillimetresBelowTheTallestAtTwentyMillimetres)
{
  auto h = MakeGeneralSheetSet(kSheetsPlan | kSheetsPartialPlan);
  CKsarPageGeneral& general = GeneralPageOn(*h, FindGeneralPage(*h, kKindPlanPage));
  CSkedra plan;
  plan.SetScaleDim(100.0);
  const CDRect whole = general.DrawGeneralPlan(&plan, *h->set.GetPageInfoOrg(kCategoryGeneral, 1));
  for (int i = 0; i < 3; ++i)
    Frame(*h, 0, 1, CDRect(whole.left - 1.0, whole.top - 1.0, whole.right + 1.0, whole.bottom + 1.0));
  h->set.MakePageInfo();
  CKsarPageGeneral& partial = GeneralPageOn(*h, FindGeneralPage(*h, kKindPartialPlanPage));
  const double u = 100.0;
  const double w = Width(whole);
  const double hh = whole.bottom - whole.top;
  ASSERT_LT(20 * u + 2 * w + 40 * u, partial.m_rcSheet.right); // two fit in a row
  ASSERT_GT(20 * u + 3 * w + 80 * u, partial.m_rcSheet.right); // the third does not
  CSkedra canvas;
  canvas.SetScaleDim(u);
  const CDPoint origin(20.0 * u, 500.0 * u);
  partial.DrawPartialPlans(&canvas, origin);
  canvas.SetCalcExtRect();
  const CDRect e = canvas.GetExtRect();
  EXPECT_NEAR(e.left, 20.0 * u, 1.0);
  EXPECT_NEAR(e.bottom, origin.y, 1.0);
  EXPECT_NEAR(e.right, 20.0 * u + 2 * w + 40 * u, 1.0);
  EXPECT_NEAR(e.top, origin.y - 2 * hh - 40 * u, 1.0); // the second row under the first's height
}
