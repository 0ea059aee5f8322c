// The page list of a small project: page numbers category by category, sequence numbers site by
// site, the conversions and walks between them, and the start pages of the parts.
#include "DrawingSetHarness.h"

#include "Pages/KsarPageInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Set/CategoryTitles.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Each site: levels numbered 2, 0, 1 in map order, plans only, one design section drawn.
void MakeTwoSiteSet(CDrawingSetHarness& h)
{
  for (LONG s = 0; s < 2; ++s)
  {
    CKsarObj* pSite = h.project.Site(s);
    for (LONG step : {2, 0, 1})
      pSite->AddDataSppStep("")->SetStep(step);
    CKsarMapSoilAnalysis* pSection = pSite->AddDesignSec();
    pSection->m_strSectionName = s == 0 ? "A-A" : "B-B";
    pSection->GetDanmyun()->m_nSideIndex[0] = 0; // an analysed side: the section is drawn
    h.Option(s).m_dwGeneral = 0x1;
    h.Option(s).m_dwSection = 0x1;
  }
  h.set.MakePageInfo();
}

struct CPageRow
{
  LONG nPage;
  LONG nSeq;
  LONG nTemp;
  const char* szTitle;
};
} // namespace

TEST(DrawingSetNumbering, PagesRunByCategorySequencesBySite)
{
  CDrawingSetHarness h;
  MakeTwoSiteSet(h);
  // clang-format off
  const CPageRow rows[] = {
    {1, 1, 0, "표 지"}, {2, 2, 0, "도 면 목 록 표"}, {3, 11, 1, "표 지"}, {4, 12, 1, "도 면 목 록 표"},
    {5, 3, 0, "1단 평면도"}, {6, 4, 0, "2단 평면도"}, {7, 5, 0, "3단 평면도"},
    {8, 13, 1, "1단 평면도"}, {9, 14, 1, "2단 평면도"}, {10, 15, 1, "3단 평면도"},
    {11, 6, 0, "A-A"}, {12, 16, 1, "B-B"},
    {13, 7, 0, "제원목록(기초DB)"}, {16, 10, 0, "길이 그룹별 집계표"}, {17, 17, 1, "제원목록(기초DB)"},
    {20, 20, 1, "길이 그룹별 집계표"},
  };
  // clang-format on
  ASSERT_EQ(h.set.GetCountTotalPage(), 20);
  for (const CPageRow& row : rows)
  {
    SCOPED_TRACE(row.nPage);
    const CKsarPageInfo* pInfo = h.set.GetPageInfo(row.nPage);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->m_nSeq, row.nSeq);
    EXPECT_EQ(pInfo->m_nTemp, row.nTemp);
    EXPECT_EQ(pInfo->m_strTitle, row.szTitle);
    EXPECT_EQ(h.set.GetOrgPage(row.nSeq), row.nPage);
    EXPECT_EQ(h.set.GetSubPage(row.nPage), row.nSeq);
  }
  // Plans of levels 2, 0, 1 in map order are sorted by level number on sub-pages 0-2.
  EXPECT_EQ(h.set.GetPageInfo(5)->m_nSubPage, 0);
  EXPECT_EQ(h.set.GetPageInfo(7)->m_nSubPage, 2);
  EXPECT_EQ(h.set.GetPageInfoOrg(kCategoryDanmyun, 2), h.set.GetPageInfo(12));
}

TEST(DrawingSetNumbering, StartPagesAndCountsFollowEveryRebuild)
{
  CDrawingSetHarness h;
  MakeTwoSiteSet(h);
  for (int nRebuild = 0; nRebuild < 2; ++nRebuild)
  {
    for (LONG i = 0; i < h.set.GetCountCategory(); ++i)
    {
      CDrawPage* pPart = h.set.GetPageMng().GetPage(i);
      EXPECT_EQ(pPart->GetSttPage(), h.set.GetCategorySttPage(i)) << i;
      EXPECT_EQ(pPart->GetPage(), h.set.GetCountCategoryPage(pPart->GetPartTitle())) << i;
    }
    // A user order of the parts: every part still owns exactly its own records.
    CStringArray order;
    order.Add(kCategoryBM);
    order.Add(kCategoryGeneral);
    h.set.GetPageMng().SetPartOrder(order);
    h.set.MakePageInfo();
    EXPECT_EQ(h.set.GetTitleCategory(0), kCategoryBM);
    for (LONG p = 1; p <= h.set.GetCountTotalPage(); ++p)
    {
      const CDrawPage* pPart = h.set.GetPageMng().FindPartOfPage(p);
      ASSERT_NE(pPart, nullptr);
      EXPECT_EQ(h.set.GetTitleCategory(h.set.GetPageInfo(p)->m_nCategory), pPart->GetPartTitle()) << p;
    }
  }
}

TEST(DrawingSetNumbering, QueriesOutsideTheSetAnswerAsTabled)
{
  CDrawingSetHarness h;
  MakeTwoSiteSet(h);
  const LONG n = h.set.GetCountTotalPage();
  EXPECT_EQ(h.set.GetPageInfo(LONG{0}), nullptr);
  EXPECT_EQ(h.set.GetPageInfo(n + 1), nullptr);
  EXPECT_EQ(h.set.GetTempNumber(n), 1);
  EXPECT_EQ(h.set.GetTempNumber(0), 0);
  EXPECT_EQ(h.set.GetTempNumber(n + 1), 0);
  EXPECT_EQ(h.set.GetSubPage(0), 1);
  EXPECT_EQ(h.set.GetSubPage(n + 1), -1);
  EXPECT_EQ(h.set.GetOrgPage(-3), 1);
  EXPECT_EQ(h.set.GetOrgPage(n + 5), n);
  EXPECT_EQ(h.set.GetCategoryNumber(n + 1), -1);
  EXPECT_EQ(h.set.GetTitleCategory(-1), "");
  EXPECT_EQ(h.set.GetIndexCategory("없음"), -1);
  int counts[2] = {-1, -1};
  EXPECT_EQ(h.set.GetCategorySubNumerIdx(0, counts, 2), 2); // bounded by the caller's entries
  EXPECT_EQ(h.set.GetTempSize(0), 10);
}

TEST(DrawingSetNumbering, WalksStopAtTheEndsWithTheMessage)
{
  CDrawingSetHarness h;
  MakeTwoSiteSet(h);
  // Forward from site 0's last page (seq 10, page 16): site 1's first page.
  EXPECT_EQ(h.set.GetAnthorPage(16, 1), 3);
  EXPECT_EQ(h.set.GetAnthorPage(3, 0), 16);
  // From the section of site 0 back to its plans, forward to its material tables.
  EXPECT_EQ(h.set.GetPrevCategory(11), 3);
  EXPECT_EQ(h.set.GetNextCategory(11), 7);
  EXPECT_TRUE(h.Boxes().Calls().empty());
  // The last site's last category: the message and the page's own sequence number.
  EXPECT_EQ(h.set.GetNextCategory(20), 20);
  EXPECT_EQ(h.set.GetPrevCategory(1), 1);
  EXPECT_EQ(h.Boxes().Texts(), (std::vector<CString>{kTextNoMorePage, kTextNoMorePage}));
}

TEST(DrawingSetNumbering, ProjectWithoutSitesGetsTheSamplePages)
{
  CDrawingSetHarness h(0);
  h.set.MakePageInfo();
  // 1 bird's-eye, 2 cover, 8 general, 1 section, 28 detail and 4 material pages.
  ASSERT_EQ(h.set.GetCountTotalPage(), 44);
  for (LONG p = 1; p <= 44; ++p)
    EXPECT_EQ(h.set.GetPageInfo(p)->m_nTemp, 0) << p;
  EXPECT_EQ(h.set.GetPageInfoOrg(kCategoryGeneral, 8)->m_strTitle, "토공 단면");
}
