// The C.I.P wall sheet: its registration apart from the retaining-wall pages, the chain of figure
// points that follow the extents of the figures before, the schedule's title and the page golden.
#include "Details/DetailSheetFixture.h"

#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{
std::vector<CString> SitePageTitles(CDrawingSetHarness& h, LONG nTemp)
{
  std::vector<CString> titles;
  for (LONG k = 1; const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(kCategoryDetail, k); ++k)
    if (pInfo->m_nTemp == nTemp)
      titles.push_back(pInfo->m_strTitle);
  return titles;
}

CDRect Block(const SDrawnPage& page, LONG nId)
{
  const CMovableBlock* p = FindBlock(page, nId);
  EXPECT_NE(p, nullptr) << "block " << nId;
  return p ? p->extent : CDRect();
}

double W(const CDRect& r)
{
  return std::fabs(r.right - r.left);
}

double H(const CDRect& r)
{
  return std::fabs(r.bottom - r.top);
}
} // namespace

TEST(DetailCIP, OnePagePerCipTypeLaidOutFromTheExtentsBefore)
{
  auto h = MakeDetailSheetSet();
  AddCipWall(*h);
  h->set.MakePageInfo();
  // Site 1's C.I.P wall appears only on its C.I.P page, after the strut page of the site.
  const std::vector<CString> titles = SitePageTitles(*h, 1);
  EXPECT_NE(std::find(titles.begin(), titles.end(), CString("CIP(1)")), titles.end());
  for (const CString& t : titles)
    EXPECT_NE(t.Left(4), CString("흙막이벽")) << t.str();
  const std::vector<CString> first = SitePageTitles(*h, 0);
  EXPECT_EQ(std::find(first.begin(), first.end(), CString("CIP(1)")), first.end());
  const LONG k = FindDetailPage(*h, "CIP(1)");
  ASSERT_GT(k, 0);
  EXPECT_EQ(h->set.GetPageInfoOrg(kCategoryDetail, k)->GetDetailCount(), 1);

  const SDrawnPage page = DrawDetailPage(*h, k);
  const double s = 20.0;
  const CDRect P = Block(page, 1700), E = Block(page, 1710), M = Block(page, 1720), T = Block(page, 1730),
               C = Block(page, 1740), L = Block(page, 1750), Q = Block(page, 1760), R = Block(page, 1770),
               U = Block(page, 1780), B = Block(page, 1790);
  // Each point follows the extents before it (sheet mm x s in canvas units).
  EXPECT_NEAR(P.left, 50.0 * s, 1e-6);
  EXPECT_NEAR(P.bottom, 450.0 * s, 1e-6);
  EXPECT_NEAR(E.bottom, 450.0 * s - H(P) - 50.0 * s, 1e-6);
  const double xM = W(E) + 100.0 * s;
  EXPECT_NEAR(M.left, xM, 1e-6);
  EXPECT_NEAR(T.left, xM, 1e-6);
  EXPECT_NEAR(T.bottom, 450.0 * s - H(M) - 30.0 * s, 1e-6);
  const double xC = xM + W(T) + 60.0 * s;
  EXPECT_NEAR(C.left, xC, 1e-6);
  const double xL = xC + W(C) + 30.0 * s;
  EXPECT_NEAR(L.left, xL, 1e-6);
  const double xQ = xL + 10.0 * s, yQ = 450.0 * s - H(L) - 30.0 * s;
  EXPECT_NEAR(Q.left, xQ, 1e-6);
  EXPECT_NEAR(Q.bottom, yQ, 1e-6);
  const double yR = yQ - H(Q) - 50.0 * s;
  EXPECT_NEAR(R.left, xQ, 1e-6);
  EXPECT_NEAR(R.bottom, yR, 1e-6);
  const double xU = xQ + W(R) + 50.0 * s;
  EXPECT_NEAR(U.left, xU, 1e-6);
  EXPECT_NEAR(B.left, xU - W(R), 1e-6);
  EXPECT_NEAR(B.bottom, yR - H(U) - 50.0 * s, 1e-6);
  // The five titles, each its own block.
  for (const LONG nId : {1701, 1721, 1751, 1771, 1791})
    EXPECT_NE(FindBlock(page, nId), nullptr) << nId;
  EXPECT_EQ(FindBlock(page, 1791)->strName, CString("철근 재료표 제목_&d"));
  EXPECT_TRUE(h->set.GetMovePoint(h->set.GetPageInfoOrg(kCategoryDetail, k)->m_nPage)->GetDuplicateIds().empty());
  const GoldenResult golden = CompareWithGolden(KSAR_TEST_DATA_DIR, "dumps/detail-cip.dump", PageDumpText(page).str());
  EXPECT_TRUE(golden.bMatches) << golden.strMessage;
}
