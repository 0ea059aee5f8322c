// The detail sheets: the scale lookup, registration of kinds 0 to 7, the sheets' geometry, the
// material tables, the block keys, the project-wide pages and the page goldens.
#include "Details/DetailSheetFixture.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Details/PageDetail.h"
#include "Details/ProjectDetails.h"
#include "GoldenExpect.h"
#include "Member/SmartContainers.h"
#include "Model/OutDrawingOptionData.h"
#include "ObjectContainers.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Site/SkedraDetailType.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace ksar::test;

namespace
{
CKsarPageDetail& DetailPart(CDrawingSetHarness& h)
{
  return *dynamic_cast<CKsarPageDetail*>(
      h.set.GetPageManage()->GetPage(h.set.GetIndexCategory(kCategoryDetail)));
}

const CKsarPageInfo& DetailRecord(CDrawingSetHarness& h, LONG k)
{
  return *h.set.GetPageInfoOrg(kCategoryDetail, k);
}

// "title:positions" of every detail page of the site, in page order.
std::vector<CString> SitePages(CDrawingSetHarness& h, LONG nTemp)
{
  std::vector<CString> pages;
  for (LONG k = 1; const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(kCategoryDetail, k); ++k)
  {
    if (pInfo->m_nTemp != nTemp)
      continue;
    CString line = pInfo->m_strTitle;
    line.AppendFormat(" #%d:", static_cast<int>(pInfo->m_nSubPage));
    for (LONG i = 0; i < pInfo->GetDetailCount(); ++i)
      line.AppendFormat(" %d", static_cast<int>(pInfo->GetDetailPos(i)));
    pages.push_back(line);
  }
  return pages;
}

CDRect BlockExtent(const SDrawnPage& page, LONG nId)
{
  const CMovableBlock* p = FindBlock(page, nId);
  EXPECT_NE(p, nullptr) << "block " << nId;
  return p ? p->extent : CDRect();
}

bool Contains(const CDRect& r, double x, double y)
{
  return x >= r.left - 1e-6 && x <= r.right + 1e-6 && y >= r.top - 1e-6 && y <= r.bottom + 1e-6;
}

std::unique_ptr<CDrawingSetHarness> MakeProjectDetailSet(BOOL bGrouped)
{
  auto h = std::make_unique<CDrawingSetHarness>(2);
  h->options.m_strZorazFile.Empty();
  h->options.m_strDrawNumPrefix = "KS-";
  h->options.m_bDetailPerStructure = 0;
  h->options.m_bDrawByMember = bGrouped;
  AddDetailSheetData(*h);
  h->set.MakePageInfo();
  return h;
}
} // namespace

TEST(DetailScales, EveryKindReadsItsFieldAndItsDefault)
{
  auto h = MakeDetailSheetSet();
  CKsarPageDetail& part = DetailPart(*h);
  part.SetTemp(0);
  for (LONG nKind = -1; nKind <= 16; ++nKind)
    EXPECT_EQ(part.GetScaleByKind(nKind), nKind == 6 || nKind == 7 ? 10.0 : 20.0) << nKind;
  // A stored 0 (an old file) gives the default; another value is read.
  h->Option(0).m_dScaleRockBolt = 0.0;
  h->Option(0).m_dScaleStrut = 0.0;
  h->Option(0).m_dScaleTie = 50.0;
  EXPECT_EQ(part.GetScaleByKind(kDetailRockBolt), 10.0);
  EXPECT_EQ(part.GetScaleByKind(kDetailStrut), 20.0);
  EXPECT_EQ(part.GetScaleByKind(kDetailTieCable), 50.0);
  EXPECT_EQ(part.GetScale(), 50.0); // stored as the page scale
  // Without the site's record: 20; without an option root: 0.
  part.SetTemp(7);
  EXPECT_EQ(part.GetScaleByKind(kDetailRockBolt), 20.0);
  h->set.m_pOptionStd = nullptr;
  EXPECT_EQ(part.GetScaleByKind(kDetailStrut), 0.0);
}

TEST(DetailRegistration, EveryKindGetsItsPagesInTheFixedOrder)
{
  auto h = MakeDetailSheetSet();
  // Three strut types on two pages; one wedge type; one middle-pile stiffener; a page per raker and per
  // tie cable; the rock bolt without a wall leaves no record and the walled one after it still counts;
  // then the site's one wall type, the catalogue's splice types of the site's side piles, wales, struts
  // and rakers, its hanger type that carries the anchors' wale, the deck's bracing (end and centre)
  // and its deck plate.
  EXPECT_EQ(
      SitePages(*h, 0),
      (std::vector<CString>{"버팀보(1) #0: 0 1", "버팀보(2) #1: 2", "화타쐐기(1) #2: 3", "중간파일(1) #3: 4",
                            "레이커(1) #4: 5", "레이커(2) #5: 6", "타이케이블(1) #6: 7",
                            "타이케이블(2) #7: 8", "타이케이블(3) #8: 9", "앵커(1) #9: 10 11",
                            "록볼트(1) #10: 12", "소일네일(1) #11: 13 14", "흙막이벽(1) #12: 15",
                            "용접이음(1) #13: 16 17", "용접이음(2) #14: 18", "볼트이음(1) #15: 19 20",
                            "보걸이(1) #16: 21", "주형브레이싱(1) #17: 22 23", "복공판(1) #18: 24"}));
  EXPECT_EQ(SitePages(*h, 1), (std::vector<CString>{"버팀보(1) #0: 0", "화타쐐기(1) #1: 1", "흙막이벽(1) #2: 2",
                                                     "용접이음(1) #3: 3 4"}));
  CKsarObj& site = *h->project.Site(0);
  EXPECT_EQ(site.GetDetailSize(), 25);
  // Every page carries its slots; every strut of one type makes one detail with their count.
  EXPECT_EQ(DetailRecord(*h, 1).m_nUser, 2);
  EXPECT_EQ(DetailRecord(*h, 5).m_nUser, 1);
  for (LONG i = 0; i < 3; ++i)
  {
    const CSkedraDetailType& d = *site.GetDetail(i);
    EXPECT_EQ(d.m_nType, kDetailStrut);
    EXPECT_EQ(d.m_nCount, site.GetDetailSizeDataStrut(d.m_strName));
  }
  EXPECT_GE(site.GetDetail(0)->m_nCount, 2);
  EXPECT_EQ(site.GetDetail(12)->m_nType, kDetailRockBolt);
  EXPECT_EQ(site.GetDetail(12)->m_nIndex, 0);
}

TEST(DetailRegistration, AClearedKindLeavesTheOthersTitlesAndMovesTheirSubPages)
{
  auto h = MakeDetailSheetSet();
  h->Option(0).m_dwDetail &= ~1u;
  h->set.MakePageInfo();
  const std::vector<CString> pages = SitePages(*h, 0);
  ASSERT_EQ(pages.size(), 17u);
  EXPECT_EQ(pages[0], "화타쐐기(1) #0: 0");
  EXPECT_EQ(pages[4], "타이케이블(1) #4: 4");
}

TEST(DetailRegistration, DrawingAPageTwiceShowsTheSameListsAndBlocks)
{
  auto h = MakeDetailSheetSet();
  const CString first = PageDumpText(DrawDetailPage(*h, 1));
  EXPECT_EQ(PageDumpText(DrawDetailPage(*h, 1)), first);
}

TEST(DetailSheets, SlotsStandInTheirColumnsAndRows)
{
  auto h = MakeDetailSheetSet();
  const double s = 20.0;
  // Struts: the first column at 50 mm, the second at 460 mm; the one-type page has the first only.
  const SDrawnPage two = DrawDetailPage(*h, FindDetailPage(*h, "버팀보(1)"));
  EXPECT_DOUBLE_EQ(BlockExtent(two, 1000).left, 50.0 * s);
  EXPECT_DOUBLE_EQ(BlockExtent(two, 1001).left, 460.0 * s);
  EXPECT_DOUBLE_EQ(BlockExtent(two, 1000).bottom, 490.0 * s);
  const SDrawnPage one = DrawDetailPage(*h, FindDetailPage(*h, "버팀보(2)"));
  EXPECT_NE(FindBlock(one, 1000), nullptr);
  EXPECT_EQ(FindBlock(one, 1001), nullptr);

  // Raker at 1:20: the first step at (100, 500), its title at (400, 520), the details at y 220 with
  // their titles at 240.
  const SDrawnPage raker = DrawDetailPage(*h, FindDetailPage(*h, "레이커(1)"));
  EXPECT_DOUBLE_EQ(BlockExtent(raker, 400).left, 100.0 * s);
  EXPECT_DOUBLE_EQ(BlockExtent(raker, 400).bottom, 500.0 * s);
  EXPECT_TRUE(Contains(BlockExtent(raker, 401), 400.0 * s, 520.0 * s));
  EXPECT_DOUBLE_EQ(BlockExtent(raker, 440).bottom, 220.0 * s);
  EXPECT_TRUE(Contains(BlockExtent(raker, 441), BlockExtent(raker, 440).left + 50.0 * s, 240.0 * s));
  const double w = BlockExtent(raker, 400).right - BlockExtent(raker, 400).left;
  EXPECT_DOUBLE_EQ(BlockExtent(raker, 410).left, 100.0 * s + w);
  EXPECT_DOUBLE_EQ(BlockExtent(raker, 450).left, 100.0 * s + 2.75 * w);

  // Anchor: the strand sections 20 mm below the anchor seat.
  const SDrawnPage anchor = DrawDetailPage(*h, FindDetailPage(*h, "앵커(1)"));
  for (LONG slot : {0, 1})
  {
    const CDRect seat = BlockExtent(anchor, 6100 + slot);
    EXPECT_DOUBLE_EQ(BlockExtent(anchor, 6200 + slot).bottom, 480.0 * s - (seat.bottom - seat.top)) << slot;
  }

  // Soil nails at 1:10: the second front view at (50, 100), its socket at (400, 100), its titles at 240.
  const SDrawnPage nail = DrawDetailPage(*h, FindDetailPage(*h, "소일네일(1)"));
  const double n = 10.0;
  EXPECT_DOUBLE_EQ(BlockExtent(nail, 8001).left, 50.0 * n);
  EXPECT_DOUBLE_EQ(BlockExtent(nail, 8001).bottom, 100.0 * n);
  EXPECT_DOUBLE_EQ(BlockExtent(nail, 8101).left, 400.0 * n);
  EXPECT_TRUE(Contains(BlockExtent(nail, 8111), 880.0 * n, 240.0 * n));
  const CDRect nailTitle = BlockExtent(nail, 8011);
  EXPECT_TRUE(nailTitle.top <= 240.0 * n && nailTitle.bottom >= 240.0 * n);
}

TEST(DetailSheets, AWallTypeShowsItsSectionAndWorkbookFigureInTheLeftColumn)
{
  auto h = MakeDetailSheetSet();
  const SDrawnPage page = DrawDetailPage(*h, FindDetailPage(*h, "흙막이벽(1)"));
  const double s = 20.0;
  EXPECT_DOUBLE_EQ(BlockExtent(page, 9100).left, 100.0 * s);
  EXPECT_DOUBLE_EQ(BlockExtent(page, 9200).bottom, 200.0 * s);
  EXPECT_TRUE(Contains(BlockExtent(page, 9010), 200.0 * s, 470.0 * s));
  EXPECT_TRUE(Contains(BlockExtent(page, 9110), 200.0 * s, 370.0 * s));
  EXPECT_EQ(FindBlock(page, 9001), nullptr) << "one wall type: no second column";
}

TEST(DetailSheets, SpliceViewsStandByTheirJointsMemberKind)
{
  auto h = MakeDetailSheetSet();
  const CKsarDBDefault& db = *h->project.Catalogue().m_pDBDefault;
  const double s = 20.0;
  // Welded: a wale's joint has its side view under the plan at (x0, 400), the others at (x0 + 150, 500).
  for (const char* szTitle : {"용접이음(1)", "용접이음(2)"})
  {
    const LONG k = FindDetailPage(*h, szTitle);
    const SDrawnPage page = DrawDetailPage(*h, k);
    const CKsarPageInfo& info = DetailRecord(*h, k);
    for (LONG j = 0; j < info.GetDetailCount(); ++j)
    {
      const CKsarDBWeldingJoint& joint = *db.GetWelding(h->project.Site(0)->GetDetail(info.GetDetailPos(j))->m_nIndex);
      const double x0 = j == 0 ? 50.0 : 440.0;
      const CDRect side = BlockExtent(page, 10100 + j);
      EXPECT_DOUBLE_EQ(side.left, (joint.m_nMemberKind == 1 ? x0 : x0 + 150.0) * s) << szTitle << j;
      EXPECT_DOUBLE_EQ(side.bottom, (joint.m_nMemberKind == 1 ? 400.0 : 500.0) * s) << szTitle << j;
    }
  }
  // Bolted, two joints: the second's plan at (440, 500), its side view at (440, 420), its table at
  // (440, 170).
  const SDrawnPage bolted = DrawDetailPage(*h, FindDetailPage(*h, "볼트이음(1)"));
  EXPECT_DOUBLE_EQ(BlockExtent(bolted, 11001).left, 440.0 * s);
  EXPECT_DOUBLE_EQ(BlockExtent(bolted, 11001).bottom, 500.0 * s);
  EXPECT_DOUBLE_EQ(BlockExtent(bolted, 11101).bottom, 420.0 * s);
  EXPECT_DOUBLE_EQ(BlockExtent(bolted, 11301).left, 440.0 * s);
  EXPECT_DOUBLE_EQ(BlockExtent(bolted, 11301).bottom, 170.0 * s);
  EXPECT_NE(FindBlock(bolted, 11311), nullptr);
}

TEST(DetailSheets, TheRakerLayoutFollowsItsReferenceScale)
{
  auto h = MakeDetailSheetSet();
  h->Option(0).m_dScaleRaker = 40.0;
  // k = 20 / 40: the first step at (50, 250) mm of the 1:40 figure.
  const SDrawnPage raker = DrawDetailPage(*h, FindDetailPage(*h, "레이커(1)"));
  EXPECT_DOUBLE_EQ(BlockExtent(raker, 400).left, 50.0 * 40.0);
  EXPECT_DOUBLE_EQ(BlockExtent(raker, 400).bottom, 250.0 * 40.0);
}

TEST(DetailSheets, RockBoltTitlesStandOverTheirOwnColumns)
{
  auto h = MakeDetailSheetSet();
  // Give the wall-less bolt the walled bolt's wale: the page then shows two bolt types.
  CKsarSppStep& level = *SmartItems<CKsarSppStep>(h->project.Site(0)->m_mapSppStep).begin();
  CString strRef;
  CKsarRockBolt* pLoose = nullptr;
  for (CKsarRockBolt& bolt : SmartItems<CKsarRockBolt>(level.m_mapRockBolt))
    if (bolt.GetIdxDB() == 0)
      strRef = bolt.GetEttKeyRefFirst();
    else
      pLoose = &bolt;
  ASSERT_TRUE(pLoose && !strRef.IsEmpty());
  CSmartEntity* pEtt = h->project.AddPiece(pLoose);
  pEtt->SetEttKeyRef(strRef, CString());
  pEtt->SetRfKeySppStep(level.GetKey());
  h->set.MakePageInfo();
  ASSERT_EQ(DetailRecord(*h, FindDetailPage(*h, "록볼트(1)")).GetDetailCount(), 2);
  const SDrawnPage page = DrawDetailPage(*h, FindDetailPage(*h, "록볼트(1)"));
  const CDRect t0 = BlockExtent(page, 7010), t1 = BlockExtent(page, 7011);
  EXPECT_NEAR(t1.left - t0.left, (900.0 - 50.0) * 10.0, 1e-6);
  EXPECT_DOUBLE_EQ(BlockExtent(page, 7001).left, 900.0 * 10.0);
}

TEST(DetailTables, TitlesKeysAndEmptyLists)
{
  auto h = MakeDetailSheetSet();
  // The rock-bolt table at (50, 500) has its title at (150, 520) under key 7310.
  const SDrawnPage bolt = DrawDetailPage(*h, FindDetailPage(*h, "록볼트(1)"));
  EXPECT_DOUBLE_EQ(BlockExtent(bolt, 7300).left, 50.0 * 10.0);
  EXPECT_TRUE(Contains(BlockExtent(bolt, 7310), 150.0 * 10.0, 520.0 * 10.0));
  EXPECT_EQ(FindBlock(bolt, 7310)->strName, "록볼트 재료표 제목_&d");
  // An empty fabrication list draws no table; its title is still placed.
  CKsarDBDefault& db = *h->project.Catalogue().m_pDBDefault;
  const LONG nStrut = h->project.Site(0)->GetDetail(0)->m_nIndex;
  DeleteObArrayEntries(db.GetStrut(nStrut)->m_arrBMJack);
  const SDrawnPage strut = DrawDetailPage(*h, 1);
  EXPECT_EQ(FindBlock(strut, 1400), nullptr);
  EXPECT_NE(FindBlock(strut, 1410), nullptr);
  EXPECT_NE(FindBlock(strut, 1500), nullptr);
}

TEST(DetailKeys, NoPageHasADuplicateIdAndAnOffsetMovesOneBlock)
{
  auto h = MakeDetailSheetSet();
  for (LONG k = 1; h->set.GetPageInfoOrg(kCategoryDetail, k); ++k)
  {
    const SDrawnPage page = DrawDetailPage(*h, k);
    // The deck plate sheet alone registers no block.
    EXPECT_EQ(page.blocks.empty(), DetailRecord(*h, k).m_nKind == kDetailLining) << k;
    EXPECT_TRUE(h->set.GetMovePoint(DetailRecord(*h, k).m_nPage)->GetDuplicateIds().empty()) << k;
  }
  // The second jack section (the Part's shared key 101) moves alone; the first title stays.
  const SDrawnPage before = DrawDetailPage(*h, 1);
  COutMovePoint& record = *h->set.GetMovePoint(DetailRecord(*h, 1).m_nPage);
  ASSERT_TRUE(record.Select(1001, FALSE));
  record.MoveSelection(CDPoint(400.0, 0.0));
  const SDrawnPage after = DrawDetailPage(*h, 1);
  EXPECT_NEAR(BlockExtent(after, 1001).left - BlockExtent(before, 1001).left, 400.0, 1e-6);
  EXPECT_DOUBLE_EQ(BlockExtent(after, 1010).left, BlockExtent(before, 1010).left);
  EXPECT_DOUBLE_EQ(BlockExtent(after, 1000).left, BlockExtent(before, 1000).left);
}

TEST(DetailPages, AMissingFirstDetailLeavesTheOthersDrawn)
{
  auto h = MakeDetailSheetSet();
  h->project.Site(0)->GetDetail(0)->m_nCount = 0;
  const SDrawnPage page = DrawDetailPage(*h, 1);
  EXPECT_EQ(FindBlock(page, 1000), nullptr);
  EXPECT_NE(FindBlock(page, 1001), nullptr);
  // Without any existing detail nothing is drawn, not even the border.
  h->project.Site(0)->GetDetail(1)->m_nCount = 0;
  EXPECT_EQ(DrawDetailPage(*h, 1).canvas.GetObjCount(), 0);
}

TEST(ProjectDetails, EqualTypesMergeAcrossSitesWithTheirCounts)
{
  auto h = MakeProjectDetailSet(TRUE);
  const std::vector<CProjectDetailEntry> list = BuildProjectDetailList(h->project.Root());
  const CSkedraDetailType& site1Strut = *h->project.Site(1)->GetDetail(0);
  LONG nEntries = 0;
  for (const CProjectDetailEntry& e : list)
  {
    const CSkedraDetailType& d = *h->project.Site(e.nTemp)->GetDetail(e.nPos);
    if (e.nKind != kDetailStrut || d.m_nIndex != site1Strut.m_nIndex)
      continue;
    ++nEntries;
    EXPECT_EQ(e.nTemp, 0);
    EXPECT_EQ(e.nCount, d.m_nCount + site1Strut.m_nCount);
  }
  EXPECT_EQ(nEntries, 1);
  // No project-wide page of a kind the sheets cannot draw.
  EXPECT_EQ(ProjectDetailSheetKinds((1u << 2) | (1u << 9) | (1u << 11) | (1u << 15) | (1u << 18)), 0u);
}

TEST(ProjectDetails, GroupedPagesCountEachKindAndTheWalkPlacesWhatItCounts)
{
  auto h = MakeProjectDetailSet(TRUE);
  // Two more strut types on the second site: five over both sites make three pages.
  CKsarSppStep& level = *SmartItems<CKsarSppStep>(h->project.Site(1)->m_mapSppStep).begin();
  CKsarDBDefault& db = *h->project.Catalogue().m_pDBDefault;
  db.AddTempStrut(db.GetStrutSize() + 1, 0);
  level.AddDataStrut(CString())->SetIdxDB(0);
  level.AddDataStrut(CString())->SetIdxDB(db.GetStrutSize() - 1);
  h->set.MakePageInfo();
  std::vector<CString> titles;
  for (LONG k = 1; const CKsarPageInfo* pInfo = h->set.GetPageInfoOrg(kCategoryDetail, k); ++k)
  {
    EXPECT_EQ(pInfo->m_nTemp, -1);
    EXPECT_EQ(pInfo->m_nSubPage, k - 1);
    titles.push_back(pInfo->m_strTitle);
    CDoubleArray placed;
    h->set.GetNumberDetail_Total(k - 1, placed);
    ASSERT_EQ(placed.GetSize(), pInfo->GetDetailCount()) << k;
    for (LONG i = 0; i < pInfo->GetDetailCount(); ++i)
      EXPECT_EQ(static_cast<LONG>(placed[i]), pInfo->GetDetailPos(i));
  }
  ASSERT_GE(titles.size(), 3u);
  EXPECT_EQ(titles[0], "버팀보(1)");
  EXPECT_EQ(titles[2], "버팀보(3)");
  EXPECT_EQ(std::count(titles.begin(), titles.end(), CString("타이케이블(3)")), 1);
}

TEST(ProjectDetails, UngroupedPagesNeverMixKindsAndEveryPageDraws)
{
  auto h = MakeProjectDetailSet(FALSE);
  const std::vector<CProjectDetailEntry> list = BuildProjectDetailList(h->project.Root());
  LONG nPages = 0;
  for (LONG k = 1; const CKsarPageInfo* pInfo = h->set.GetPageInfoOrg(kCategoryDetail, k); ++k, ++nPages)
  {
    CString strTitle;
    strTitle.Format("상세도(%d)", static_cast<int>(k));
    EXPECT_EQ(pInfo->m_strTitle, strTitle);
    std::set<LONG> kinds;
    for (LONG i = 0; i < pInfo->GetDetailCount(); ++i)
      kinds.insert(list[static_cast<std::size_t>(pInfo->GetDetailPos(i))].nKind);
    EXPECT_EQ(kinds.size(), 1u) << k;
    const SDrawnPage page = DrawDetailPage(*h, k);
    EXPECT_FALSE(page.blocks.empty()) << k;
    EXPECT_GT(page.canvas.GetObjCount(), 0) << k;
  }
  // As the per-site pages of site 0 but the deck plate: site 1's types merge into them.
  EXPECT_EQ(nPages, 18);
}

TEST(ProjectDetails, RockBoltPagesTakeTheRootsScale)
{
  auto h = MakeProjectDetailSet(TRUE);
  const SDrawnPage page = DrawDetailPage(*h, FindDetailPage(*h, "록볼트(1)"));
  EXPECT_DOUBLE_EQ(BlockExtent(page, 7000).left, 50.0 * 10.0);
  h->options.m_dScaleTotal[7] = 0.0; // an old file: the default 10
  const SDrawnPage old = DrawDetailPage(*h, FindDetailPage(*h, "록볼트(1)"));
  EXPECT_DOUBLE_EQ(BlockExtent(old, 7000).left, 50.0 * 10.0);
  h->options.m_dScaleTotal[7] = 25.0;
  EXPECT_DOUBLE_EQ(BlockExtent(DrawDetailPage(*h, FindDetailPage(*h, "록볼트(1)")), 7000).left, 50.0 * 25.0);
}

TEST(DetailSheetDumps, EveryKindsFirstPageMatchesItsGolden)
{
  auto h = MakeDetailSheetSet();
  // clang-format off
  const std::pair<const char*, const char*> sheets[] = {
    {"버팀보(1)", "dumps/detail-strut.dump"},    {"화타쐐기(1)", "dumps/detail-hwata.dump"},
    {"중간파일(1)", "dumps/detail-midpile.dump"}, {"레이커(1)", "dumps/detail-raker.dump"},
    {"타이케이블(1)", "dumps/detail-tie.dump"},   {"앵커(1)", "dumps/detail-anchor.dump"},
    {"록볼트(1)", "dumps/detail-rockbolt.dump"}, {"소일네일(1)", "dumps/detail-soilnail.dump"},
    {"흙막이벽(1)", "dumps/detail-soilwall.dump"}, {"용접이음(1)", "dumps/detail-weldjoint.dump"},
    {"볼트이음(1)", "dumps/detail-boltjoint.dump"},
  };
  // clang-format on
  for (const auto& [szTitle, szGolden] : sheets)
    ExpectGolden(szGolden, PageDumpText(DrawDetailPage(*h, FindDetailPage(*h, szTitle))));
  auto p = MakeProjectDetailSet(TRUE);
  ExpectGolden("dumps/detail-project-strut.dump",
               PageDumpText(DrawDetailPage(*p, FindDetailPage(*p, "버팀보(1)"))));
}

TEST(DetailSheetInvariants, PagesDrawEquallyInAnyOrderAndAnOffsetMovesOnlyItsBlock)
{
  for (const BOOL bProject : {FALSE, TRUE})
  {
    SCOPED_TRACE(bProject ? "project-wide" : "per site");
    auto h = bProject ? MakeProjectDetailSet(TRUE) : MakeDetailSheetSet();
    AddDetailSheetData2(*h); // the hangers and the deck kinds
    h->set.MakePageInfo();
    std::vector<CString> forward;
    for (LONG k = 1; h->set.GetPageInfoOrg(kCategoryDetail, k); ++k)
    {
      const SDrawnPage page = DrawDetailPage(*h, k);
      forward.push_back(PageDumpText(page));
      EXPECT_TRUE(h->set.GetMovePoint(DetailRecord(*h, k).m_nPage)->GetDuplicateIds().empty()) << k;
      for (const CMovableBlock& b : page.blocks)
        EXPECT_TRUE(std::isfinite(b.extent.left) && std::isfinite(b.extent.top) &&
                    std::isfinite(b.extent.right) && std::isfinite(b.extent.bottom))
            << b.nId;
    }
    ASSERT_GE(forward.size(), 10u);
    for (LONG k = static_cast<LONG>(forward.size()); k >= 1; --k)
      EXPECT_EQ(PageDumpText(DrawDetailPage(*h, k)), forward[static_cast<std::size_t>(k - 1)]) << k;

    if (bProject)
      continue; // the project-wide strut page is the same sheet
    // On the two-slot strut page every block moves alone.
    const SDrawnPage before = DrawDetailPage(*h, 1);
    COutMovePoint& record = *h->set.GetMovePoint(DetailRecord(*h, 1).m_nPage);
    for (const CMovableBlock& moved : before.blocks)
    {
      SCOPED_TRACE(moved.nId);
      ASSERT_TRUE(record.Select(moved.nId, FALSE));
      record.MoveSelection(CDPoint(0.0, 300.0));
      const SDrawnPage after = DrawDetailPage(*h, 1);
      for (const CMovableBlock& b : before.blocks)
        EXPECT_NEAR(BlockExtent(after, b.nId).bottom - b.extent.bottom, b.nId == moved.nId ? 300.0 : 0.0,
                    1e-6)
            << b.nId;
      record.ResetOffsets();
    }
  }
}

TEST(DetailHangers, FourTypesAPageInQuartersWithTheirTables)
{
  auto h = MakeDetailSheetSet();
  AddDetailSheetData2(*h);
  h->set.MakePageInfo();
  const LONG k = FindDetailPage(*h, "보걸이(1)");
  ASSERT_GT(k, 0);
  const CKsarPageInfo& info = DetailRecord(*h, k);
  EXPECT_EQ(info.m_nUser, 4);
  ASSERT_EQ(info.GetDetailCount(), 3);
  EXPECT_EQ(info.m_nSubPage, 16); // after the member, wall and splice pages of site 0
  const SDrawnPage page = DrawDetailPage(*h, k);
  const double s = 20.0;
  // Keys 12000 + j, 12010 + j, 12100 + j, 12110 + j; the quarters at x 100, 450, 100, the upper row
  // at 500 and the lower one 40 mm under the upper row's lowest piece.
  const double qx[] = {100.0, 450.0, 100.0};
  double yUpperBottom = 500.0 * s;
  for (LONG j = 0; j < 3; ++j)
  {
    SCOPED_TRACE(j);
    const CDRect figure = BlockExtent(page, 12000 + j);
    EXPECT_DOUBLE_EQ(figure.left, qx[j] * s);
    EXPECT_NEAR(figure.bottom, j < 2 ? 500.0 * s : yUpperBottom - 40.0 * s, 1e-6);
    EXPECT_NE(FindBlock(page, 12010 + j), nullptr);
    // The table 20 mm right of the figure, its top 30 mm under the figure's, its title a block of its own.
    const CDRect table = BlockExtent(page, 12100 + j);
    EXPECT_NEAR(table.left, figure.right + 20.0 * s, 1e-6);
    EXPECT_NEAR(table.bottom, figure.bottom - 30.0 * s, 1e-6);
    EXPECT_NE(FindBlock(page, 12110 + j), nullptr);
    if (j < 2)
      yUpperBottom = std::min({yUpperBottom, figure.top, table.top});
  }
  // At the fixture's sizes a figure with its table under it would not fit twice in the frame's height.
  const std::vector<CString> faults = LayoutFaults(page, s);
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_TRUE(h->set.GetMovePoint(info.m_nPage)->GetDuplicateIds().empty());
  // The rebar hanger's titles.
  std::vector<CString> texts;
  for (const CSkedraEntity& e : page.canvas.GetEntities())
    if (const CSkText* pText = e.As<CSkText>())
      texts.push_back(pText->strText);
  EXPECT_NE(std::find(texts.begin(), texts.end(), CString("철근 보걸이 재료표")), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), CString("앵글 보걸이 재료표")), texts.end());
  ExpectGolden("dumps/detail-bogeoli.dump", PageDumpText(page));
}
