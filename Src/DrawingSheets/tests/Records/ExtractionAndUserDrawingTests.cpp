// Extraction records on their pages (numbering, clean-up after a rebuild, safe removal) and the
// user-drawing lists (plain names only, once per site, kept across a site rename).
#include "DrawingSetHarness.h"

#include "Pages/KsarPageInfo.h"
#include "Records/KsarExtraction.h"
#include "Set/CategoryTitles.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Both sites get two levels and their plans.
void MakePlans(CDrawingSetHarness& h)
{
  for (LONG s = 0; s < 2; ++s)
  {
    // Steps 0 and 1 give each site two levels; the tests below use the "1단 평면도" page of site 0 and
    // the "2단 평면도" page of site 1.
    for (LONG step : {0, 1})
      h.project.Site(s)->AddDataSppStep("")->SetStep(step);
    h.Option(s).m_dwGeneral = 0x1;
  }
  h.set.MakePageInfo();
}

// Finds a page by site index and title, as page numbers may shift between builds. Pages count from
// 1, so the loop includes the total. The reference points into the current page list: look the
// page up again after each MakePageInfo.
CKsarPageInfo& PlanPage(CDrawingSetHarness& h, LONG nTemp, const char* szTitle)
{
  for (LONG p = 1; p <= h.set.GetCountTotalPage(); ++p)
    if (CKsarPageInfo* pInfo = h.set.GetPageInfo(p); pInfo->m_nTemp == nTemp && pInfo->m_strTitle == szTitle)
      return *pInfo;
  // A reference has no null to return, so a missing page ends the test here with an exception.
  throw std::runtime_error("no such page");
}
} // namespace

TEST(DrawingSetExtraction, NumbersRunOnPerPageAfterADelete)
{
  CDrawingSetHarness h;
  MakePlans(h);
  CKsarPageInfo& page = PlanPage(h, 1, "2단 평면도");
  std::vector<CKsarExtraction*> records;
  for (int i = 0; i < 3; ++i)
    records.push_back(h.set.AddExtraction(page, 0));
  EXPECT_EQ(records[2]->m_nNumber, 3);
  EXPECT_EQ(records[2]->GetName(), "부분평면도3");
  EXPECT_TRUE(records[0]->IsPlan(h.set));
  EXPECT_FALSE(records[0]->IsProfile(h.set));
  // Numbers 1 and 3 stay. A number taken from the count would be 2 + 1 = 3 and clash with the last
  // record; the next one has to be 4, while the count returns to 3.
  h.set.RemoveExtraction(records[1]);
  EXPECT_EQ(h.set.AddExtraction(page, 0)->m_nNumber, 4);
  EXPECT_EQ(h.set.GetCountExtraction(page.m_nTemp, page.m_nCategory, page.m_nSubPage), 3);
}

TEST(DrawingSetExtraction, RebuildMarksPlansAndDropsRecordsOfGonePages)
{
  CDrawingSetHarness h;
  MakePlans(h);
  h.set.AddExtraction(PlanPage(h, 0, "1단 평면도"), 0);
  CKsarExtraction* pOnB = h.set.AddExtraction(PlanPage(h, 1, "2단 평면도"), 0);
  h.set.MakePageInfo();
  // The page is looked up anew, but the record must be the same object: a rebuild keeps records
  // and lists each once on its page.
  EXPECT_EQ(PlanPage(h, 1, "2단 평면도").m_arrExtraction.GetSize(), 1);
  EXPECT_EQ(PlanPage(h, 1, "2단 평면도").m_arrExtraction.GetAt(0), pOnB);

  // Without site 1 its record's page is gone: the next build removes the record.
  ASSERT_TRUE(h.project.Root().RemoveTempObj(1));
  h.set.MakePageInfo();
  ASSERT_EQ(h.set.GetListExtraction().size(), 1u);
  EXPECT_EQ(h.set.GetListExtraction()[0]->m_nTemp, 0);
}

TEST(DrawingSetExtraction, RemovedRecordLeavesNoPointerInAnyPage)
{
  CDrawingSetHarness h;
  MakePlans(h);
  CKsarExtraction* pRecord = h.set.AddExtraction(PlanPage(h, 0, "1단 평면도"), 0);
  h.set.MakePageInfo();
  // Shows that the page did hold the record, so the loop below cannot pass on arrays that were
  // empty from the start.
  ASSERT_EQ(PlanPage(h, 0, "1단 평면도").m_arrExtraction.GetSize(), 1);
  h.set.RemoveExtraction(pRecord);
  // No rebuild comes between, so RemoveExtraction itself has to clear the page arrays.
  for (LONG p = 1; p <= h.set.GetCountTotalPage(); ++p)
    EXPECT_EQ(h.set.GetPageInfo(p)->m_arrExtraction.GetSize(), 0) << p;
}

TEST(DrawingSetUserDrawings, NamesAreAddedOnceAndOnlyPlainNames)
{
  CDrawingSetHarness h;
  EXPECT_TRUE(h.set.AddUserAddingDrawing("상세.dxf", "가시설1"));
  // A repeated name still returns true, yet the list stays at one entry.
  EXPECT_TRUE(h.set.AddUserAddingDrawing("상세.dxf", "가시설1"));
  EXPECT_EQ(h.set.GetUserDrawings("가시설1")->GetCount(), 1);
  struct Case
  {
    const char* name;
    CString file;
  };
  const Case refused[] = {
      {"parent folder", "../x.dxf"},
      {"sub-folder", "a/b.dxf"},
      {"backslash", "a\\b.dxf"},
      {"control character", "a\tb.dxf"},
      {"empty", ""},
      {"longer than 255 bytes", CString(std::string(256, 'x').c_str())},
  };
  for (const Case& c : refused)
  {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(h.set.AddUserAddingDrawing(c.file, "가시설2"));
  }
  // Null rather than an empty list: refused names must not create a list for the site.
  EXPECT_EQ(h.set.GetUserDrawings("가시설2"), nullptr);
}

TEST(DrawingSetUserDrawings, SiteRenameKeepsListsAndOffsets)
{
  CDrawingSetHarness h;
  MakePlans(h);
  const LONG nPage = PlanPage(h, 1, "2단 평면도").m_nPage;
  const CString strKey = h.set.GetPageKey(nPage);
  h.set.GetMovePointStore().Set(strKey, 1800, CDPoint(5.0, 0.0), "plan");
  ASSERT_TRUE(h.set.AddUserAddingDrawing("u.dxf", "가시설2"));

  // The site takes its new name first, then the set moves what it stored under the old one, and
  // the rebuild follows; only then is the new page key read.
  h.project.Site(1)->SetName("B동");
  h.set.OnSiteRenamed("가시설2", "B동");
  h.set.MakePageInfo();
  const CString strNewKey = h.set.GetPageKey(PlanPage(h, 1, "2단 평면도").m_nPage);
  EXPECT_NE(h.set.GetMovePointStore().Find(strNewKey, 1800), nullptr) << strNewKey;
  ASSERT_NE(h.set.GetUserDrawings("B동"), nullptr);
  EXPECT_EQ(h.set.GetUserDrawings("가시설2"), nullptr);

  // Renaming to the other site's name moves nothing.
  h.project.Site(1)->SetName("가시설1");
  // Site 0 already bears this name, so the list and the offset stay under "B동" instead of mixing
  // with that site's.
  h.set.OnSiteRenamed("B동", "가시설1");
  EXPECT_NE(h.set.GetUserDrawings("B동"), nullptr);
  EXPECT_NE(h.set.GetMovePointStore().Find(strNewKey, 1800), nullptr);
}
