// The cover and the drawing list: the list records made from the site's pages with their serials
// and scales, the table numbered through every site, and the two sheets drawn.
#include "DrawingSetHarness.h"
#include "SheetTexts.h"

#include "PageSink.h"
#include "Pages/KsarPageInfo.h"
#include "Root/RootRecords.h"
#include "Set/CategoryTitles.h"
#include "Site/KsarObj.h"
#include "Site/VxSceneData.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
const CKsarContents& Record(const CKsarObj& site, int i)
{
  return *static_cast<const CKsarContents*>(site.m_arrContents.GetAt(i));
}

void AddLevels(CKsarObj& site, int n)
{
  for (int i = 0; i < n; ++i)
    site.AddDataSppStep("")->SetStep(i);
}
} // namespace

TEST(DrawingList, RecordsFromThePagesOfTheSite)
{
  CDrawingSetHarness h;
  CKsarObj& site = *h.project.Site(0);
  AddLevels(site, 8); // eight plans and four material sheets
  h.Option(0).m_dwGeneral = 0x1;
  h.Option(0).m_dwSection = 0;
  h.Option(0).m_dScaleGeneral = 300.0;
  auto* pScene = new CVxSceneData;
  pScene->m_strName = "전경";
  pScene->m_bDrawing = 1;
  pScene->m_nObjIndex = 0;
  h.project.Root().m_arrSceneData.Add(pScene);
  h.set.MakePageInfo();
  h.set.SetDomContentsDefault(0);

  ASSERT_GE(site.m_arrContents.GetSize(), 13);
  EXPECT_EQ(Record(site, 0).m_strTitle, "전경");
  EXPECT_EQ(Record(site, 0).m_dScale, -1.0);
  EXPECT_EQ(Record(site, 0).m_dScaleHalf, -1.0);
  for (INT_PTR i = 0; i < site.m_arrContents.GetSize(); ++i)
  {
    const CKsarContents& r = Record(site, static_cast<int>(i));
    EXPECT_NE(r.m_strTitle, "표 지");
    EXPECT_NE(r.m_strTitle, "도 면 목 록 표");
    EXPECT_EQ(r.m_nSheetNumber, i + 1);
  }
  EXPECT_EQ(Record(site, 8).m_strDrawingNumber, "C-009");
  EXPECT_EQ(Record(site, 9).m_strDrawingNumber, "C-010");
  EXPECT_EQ(Record(site, 11).m_strDrawingNumber, "C-012");
  // A plan: A1 is the sheet's own scale, the general scale 1/300 its title block prints; an A3 print
  // is half the size, 1/600. A material sheet: no scale.
  EXPECT_EQ(Record(site, 1).m_dScaleHalf, 300.0);
  EXPECT_EQ(Record(site, 1).m_dScale, 600.0);
  EXPECT_EQ(Record(site, 9).m_dScale, 0.0);

  // The list table shows the bird's-eye row without scales.
  CSkedra table;
  table.SetScaleDim(1.0);
  h.set.DrawContentsTable(&table, 0);
  EXPECT_EQ(CountText(table, "NONE"), 2 + 2 * 4); // the scene and the four material sheets
  EXPECT_TRUE(HasText(table, "1/300"));
  EXPECT_TRUE(HasText(table, "1/600"));
  EXPECT_FALSE(HasText(table, "1/150"));

  // The plan sheet itself: drawn at 1/300 and its title block says so.
  const CKsarPageInfo* pPlan = h.set.GetPageInfoOrg(kCategoryGeneral, 1);
  ASSERT_NE(pPlan, nullptr);
  CDrawingExportScope scope;
  scope.kind = EDrawingExportKind::Page;
  scope.pages.push_back(pPlan->m_nPage);
  CRecordingPageSink sheet;
  h.set.ExportPages(sheet, scope);
  ASSERT_EQ(sheet.GetPages().size(), 1u);
  EXPECT_EQ(sheet.GetPages().front().dSheetScale, 300.0);
  CString titleBlockScale;
  for (const CSkedraEntity& e : sheet.GetPages().front().canvas.GetEntities())
    if (const CSkInsert* insert = e.As<CSkInsert>())
      for (const CSkAttribute& a : insert->attributes)
        if (a.strTag == "SCALE")
          titleBlockScale = a.strValue;
  EXPECT_EQ(titleBlockScale, "1/300");
}

TEST(DrawingList, TableNumbersEverySiteThrough)
{
  CDrawingSetHarness h;
  h.project.Site(0)->m_arrContents.RemoveAll();
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < (s == 0 ? 5 : 3); ++i)
    {
      auto* p = new CKsarContents;
      p->m_strTitle.Format("도면 %d-%d", s, i);
      h.project.Site(s)->m_arrContents.Add(p);
    }
  CSkedra table;
  table.SetScaleDim(2.0);
  h.set.DrawContentsTable(&table, 0);
  EXPECT_TRUE(HasText(table, "8"));
  EXPECT_FALSE(HasText(table, "9"));
  EXPECT_TRUE(HasText(table, "도면 1-2"));
  // Nine rows: the header of 24 and eight of 12, at s = 2.
  const CDRect ext = table.GetExtRect();
  EXPECT_LE(ext.top, -(24.0 + 8 * 12.0) * 2.0 + 1e-6);
  EXPECT_GT(ext.top, -(24.0 + 9 * 12.0) * 2.0);
}

TEST(DrawingList, CoverAndListSheets)
{
  CDrawingSetHarness h;
  h.project.Root().m_strProject[0] = "도시철도 공사";
  h.set.MakePageInfo();
  const CKsarPageInfo* pCover = h.set.GetPageInfoOrg(kCategoryContents, 1);
  const CKsarPageInfo* pList = h.set.GetPageInfoOrg(kCategoryContents, 2);
  ASSERT_NE(pCover, nullptr);
  ASSERT_NE(pList, nullptr);
  CSkedra cover, list;
  ASSERT_TRUE(h.set.DrawPageTo(pCover->m_nPage, cover, 0, nullptr));
  EXPECT_TRUE(HasText(cover, "◈ 도시철도 공사 ◈"));
  CString site;
  site.Format("- %s - ", h.project.Site(0)->GetName().GetString());
  EXPECT_TRUE(HasText(cover, site.GetString()));
  // The first drawing of a site's cover makes its notes and list.
  EXPECT_GT(h.project.Site(0)->m_arrDrawingNote.GetSize(), 0);
  EXPECT_GT(h.project.Site(0)->m_arrContents.GetSize(), 0);

  ASSERT_TRUE(h.set.DrawPageTo(pList->m_nPage, list, 0, nullptr));
  EXPECT_TRUE(HasText(list, "도  면  명"));
  const CMovableBlock* pBlock = FindBlock(h.set.GetMovePoint(pList->m_nPage), 10);
  ASSERT_NE(pBlock, nullptr);
  EXPECT_EQ(pBlock->strName, "도면목차0");
}
