// The document's drawing-set link over its own drawing set: the navigation queries of the 2-D view,
// the drawing-page controls and the drawing list answer from the manager's page records.
#include "Document/KsarDoc.h"

#include "Fixture/TenSiteProject.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"

#include <gtest/gtest.h>

TEST(DrawingSetLinkAdapter, AnswersTheNavigationQueriesOfAProjectWithSites)
{
  CKsarDoc doc;
  doc.OnNewDocument();
  ksar::test::FillTenSiteProject(*doc.m_pDataStd);
  CDrawingSetLink& link = doc.GetDrawingSetLink();
  ASSERT_TRUE(link.Exists());
  EXPECT_EQ(link.GetDrawStd(), doc.m_pOutDrawStd);

  link.MakePageInfo();
  const int nTotal = link.GetCountTotalPage();
  ASSERT_GT(nTotal, 0);
  ASSERT_GT(link.GetCountCategory(), 0);
  EXPECT_EQ(nTotal, static_cast<int>(doc.m_pOutDrawStd->GetCountTotalPage()));
  for (int nPage = 1; nPage <= nTotal; ++nPage)
  {
    const CKsarPageInfo* pInfo = link.GetPageInfo(nPage);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->m_nPage, nPage);
    EXPECT_EQ(link.GetOrgPage(link.GetSubPage(nPage)), nPage) << "sequence and page numbers map back";
    EXPECT_EQ(link.GetTempNumber(nPage), static_cast<int>(pInfo->m_nTemp));
    EXPECT_EQ(link.GetCategoryNumber(nPage), static_cast<int>(pInfo->m_nCategory));
  }
  EXPECT_EQ(link.GetPageInfo(0), nullptr);
  EXPECT_EQ(link.GetPageInfo(nTotal + 1), nullptr);

  // Per category: its start page, its page count, its first page and the records by index.
  int nCounted = 0;
  for (int nCategory = 0; nCategory < link.GetCountCategory(); ++nCategory)
  {
    const CString strTitle = link.GetTitleCategory(nCategory);
    EXPECT_FALSE(strTitle.IsEmpty());
    const int nCount = link.GetCountCategoryPage(strTitle);
    if (nCount == 0)
      continue;
    const int nFirst = link.GetPageFirstCategory(nCategory);
    ASSERT_GT(nFirst, 0);
    EXPECT_EQ(link.GetPageInfo(-1, nCategory, 1), link.GetPageInfo(nFirst));
    EXPECT_EQ(link.GetPageInfo(-1, nCategory, nCount + 1), nullptr);
    const CKsarPageInfo* pFirst = link.GetPageInfo(nFirst);
    const CKsarPageInfo* pSite = link.GetPageInfo(pFirst->m_nTemp, nCategory, 1);
    ASSERT_NE(pSite, nullptr);
    EXPECT_EQ(pSite->m_nTemp, pFirst->m_nTemp);
    nCounted += nCount;
  }
  EXPECT_EQ(nCounted, nTotal);
  EXPECT_EQ(link.GetTitleCategory(-1), CString());

  // The current page and the walks stay inside the set.
  link.SetCurPage(1);
  EXPECT_EQ(link.GetCurPage(), 1);
  const int nNext = link.GetAnthorPage(1, 1);
  EXPECT_GE(nNext, 1);
  EXPECT_LE(nNext, nTotal);
  EXPECT_EQ(link.GetCnvPage(link.GetSubPage(nTotal)), nTotal);
}
