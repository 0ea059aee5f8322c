// The bird's-eye sheets: one page per flagged scene with its position in the site's scene list, the
// picture placed as a movable block, and a deleted scene or a missing site.
#include "DrawingSetHarness.h"
#include "SheetTexts.h"

#include "ObjectContainers.h"
#include "Pages/KsarPageInfo.h"
#include "Set/CategoryTitles.h"
#include "Site/VxSceneData.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
void AddScene(CDrawingSetHarness& h, const char* szName, int bDrawing, double x)
{
  auto* p = new CVxSceneData;
  p->m_strName = szName;
  p->m_bDrawing = bDrawing;
  p->m_nObjIndex = 0;
  p->m_Skedra.Rectangle(x, 0.0, x + 100.0, 50.0);
  h.project.Root().m_arrSceneData.Add(p);
}
} // namespace

TEST(BirdsEye, PagesOfFlaggedScenesWithTheirPictures)
{
  CDrawingSetHarness h;
  AddScene(h, "전경 1", 1, 0.0);
  AddScene(h, "전경 2", 0, 1000.0);
  AddScene(h, "전경 3", 1, 2000.0);
  h.set.MakePageInfo();
  ASSERT_EQ(h.set.GetCountCategoryPage(kCategoryCubicEffect), 2);
  const CKsarPageInfo* pFirst = h.set.GetPageInfoOrg(kCategoryCubicEffect, 1);
  const CKsarPageInfo* pThird = h.set.GetPageInfoOrg(kCategoryCubicEffect, 2);
  EXPECT_EQ(pFirst->m_nIndex, 0);
  EXPECT_EQ(pThird->m_nIndex, 2);
  EXPECT_EQ(pThird->m_strTitle, "전경 3");

  CSkedra page;
  ASSERT_TRUE(h.set.DrawPageTo(pThird->m_nPage, page, 0, nullptr));
  const CMovableBlock* pBlock = FindBlock(h.set.GetMovePoint(pThird->m_nPage), 10000);
  ASSERT_NE(pBlock, nullptr);
  EXPECT_EQ(pBlock->strName, "조감도");
  EXPECT_NEAR(pBlock->extent.left, 2000.0 + 7000.0, 1e-6);
  EXPECT_NEAR(pBlock->extent.top, -20000.0, 1e-6);
  // The scene keeps its picture.
  EXPECT_EQ(static_cast<CVxSceneData*>(h.project.Root().m_arrSceneData.GetAt(2))->m_Skedra.GetObjCount(), 1);

  // Moved by the user, the picture stays moved after a redraw.
  h.set.GetMovePointStore().Set(h.set.GetPageKey(pThird->m_nPage), 10000, CDPoint(10.0, 0.0), "조감도");
  CSkedra again;
  h.set.DrawPageTo(pThird->m_nPage, again, 0, nullptr);
  EXPECT_NEAR(FindBlock(h.set.GetMovePoint(pThird->m_nPage), 10000)->extent.left, 9000.0 + 1000.0, 1e-6);
}

TEST(BirdsEye, DeletedSceneAndMissingSite)
{
  CDrawingSetHarness h;
  AddScene(h, "전경", 1, 0.0);
  h.set.MakePageInfo();
  const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(kCategoryCubicEffect, 1);
  ASSERT_NE(pInfo, nullptr);
  const LONG nPage = pInfo->m_nPage;
  DeleteObArrayEntries(h.project.Root().m_arrSceneData);
  CSkedra page;
  ASSERT_TRUE(h.set.DrawPageTo(nPage, page, 0, nullptr));
  EXPECT_GT(page.GetObjCount(), 0); // the border and its title
  EXPECT_EQ(FindBlock(h.set.GetMovePoint(nPage), 10000), nullptr);
}
