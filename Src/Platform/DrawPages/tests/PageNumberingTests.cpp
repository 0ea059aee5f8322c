// Parts and page numbers: numbering and part lookup, the part order, the scoped DrawPageTo, deferred
// deletion from inside CountPages, invalidation and progress.
#include "FakeDrawSet.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// The tests drive a fake drawing set through its page manager. Parts are registered with
// AddOnePage, AssignStartPages turns their page counts into zero-based starts, and drawing and
// lookup calls then take page numbers that count from 1. This fixture gives several tests the same
// layout: a three-page part owning pages 1 to 3 and a two-page part owning pages 4 and 5. Call
// counters, flags and callbacks on the fake parts show what the set asked of them and in what
// state.
struct TwoParts
{
  CFakeDrawSet set;
  CFakePage* general;
  CFakePage* sections;
  TwoParts()
  {
    general = static_cast<CFakePage*>(set.GetPageMng().AddOnePage(new CFakePage(3, 100.0), "일반도", &set));
    sections = static_cast<CFakePage*>(set.GetPageMng().AddOnePage(new CFakePage(2, 50.0), "단면도", &set));
    // Starts can only be right once both parts are registered, since the second start is the first
    // part's count: 0, then 3.
    set.GetPageMng().AssignStartPages();
  }
};

TEST(PageNumbering, PartsOwnConsecutivePagesFromOne)
{
  TwoParts f;
  EXPECT_EQ(f.set.GetPageMng().GetPagePartSize(), 2);
  EXPECT_EQ(f.set.GetTotalPage(), 5);
  EXPECT_EQ(f.general->GetSttPage(), 0);
  EXPECT_EQ(f.sections->GetSttPage(), 3);
  struct Case
  {
    const char* name;
    LONG page;
    CDrawPage* part;
  };
  // The cases sit on both sides of each boundary. A part with start 3 and two pages owns 4 and 5,
  // so 3 still belongs to the first part, while 0 and 6 belong to none.
  const Case cases[] = {{"page 0", 0, nullptr},         {"first page", 1, f.general},  {"last of first", 3, f.general},
                        {"first of second", 4, f.sections}, {"last page", 5, f.sections}, {"past the end", 6, nullptr}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.set.GetPageMng().FindPartOfPage(c.page), c.part);
    EXPECT_EQ(f.set.GetMovePoint(c.page) != nullptr, c.part != nullptr);
  }
  // GetPage takes the index of a part, not a page number, so 1 is the second part and 2 is already
  // past the end.
  EXPECT_EQ(f.set.GetPageMng().GetPage(1), f.sections);
  EXPECT_EQ(f.set.GetPageMng().GetPage(2), nullptr);
  // The key counts within the part: page 4 minus start 3 gives 1.
  EXPECT_EQ(f.set.GetPageKey(4), "단면도#1");
}

TEST(PageNumbering, PartOrderSortsPartsAndStartPagesFollow)
{
  TwoParts f;
  CStringArray order;
  // The order names one part only. That part moves to the front and the unlisted ones follow in
  // the order they were registered.
  order.Add("단면도");
  f.set.GetPageMng().SetPartOrder(order);
  // This part is added after the order was set and is not listed in it, so it has to land behind
  // the other two.
  f.set.GetPageMng().AddOnePage(new CFakePage(1, 1.0), "상세도", &f.set);
  f.set.GetPageMng().AssignStartPages();
  EXPECT_EQ(f.set.GetPageMng().GetPage(0), f.sections);
  EXPECT_EQ(f.set.GetPageMng().GetPage(1), f.general);
  EXPECT_EQ(f.set.GetPageMng().GetPage(2)->GetPartTitle(), "상세도");
  EXPECT_EQ(f.sections->GetSttPage(), 0);
  // The sections part now comes first with two pages, so the general part starts at 2 instead of
  // 0.
  EXPECT_EQ(f.general->GetSttPage(), 2);
}

TEST(PageNumbering, DrawPageToRestoresTheCurrentPageAndSetsDxfOnlyForTheCall)
{
  TwoParts f;
  CSkedra view;
  f.set.SetSkedra(&view);
  f.set.m_nCurPage = 2;
  CSkedra target;
  // One line is put on the target beforehand, so that the object count after the draw shows
  // whether the canvas was cleared.
  target.LineTo(0.0, 0.0, 1.0, 1.0);
  CDrawnPageInfo info;
  LONG seenPage = 0;
  CSkedra* seenCanvas = nullptr;
  // The callback samples the set while the part is drawing, the only time when page 5 is current
  // and the target is its canvas.
  f.sections->onDraw = [&] {
    seenPage = f.set.m_nCurPage;
    seenCanvas = f.set.GetSkedra(seenPage);
  };
  ASSERT_TRUE(f.set.DrawPageTo(5, target, kDrawPageDxfOut, &info));
  EXPECT_EQ(seenPage, 5);
  EXPECT_EQ(seenCanvas, &target);
  // The flag recorded during the draw is compared with the part's flag after it: set for the call,
  // then cleared again.
  EXPECT_TRUE(f.sections->m_lastDxf);
  EXPECT_FALSE(f.sections->IsDxfOut());
  EXPECT_EQ(f.set.m_nCurPage, 2);
  EXPECT_EQ(f.set.GetSkedra(2), &view);
  EXPECT_FALSE(f.set.IsDrawingDxfOut());
  // The title also counts within the part: page 5 minus start 3 is its second page.
  EXPECT_EQ(info.strTitle, "단면도 2");
  EXPECT_EQ(info.dSheetScale, 50.0);
  EXPECT_EQ(info.dPaperWidthMm, 841.0);
  EXPECT_EQ(info.dPaperHeightMm, 594.0);
  // The old line is gone: the target was cleared.
  EXPECT_EQ(target.GetObjCount(), 1 + 3);

  ASSERT_TRUE(f.set.DrawPageTo(1, target, 0));
  EXPECT_FALSE(f.general->m_lastDxf);
  // Page 9 lies beyond the five pages. The call fails, and the target must end up empty although
  // page 1 was drawn on it just before.
  EXPECT_FALSE(f.set.DrawPageTo(9, target, 0));
  EXPECT_EQ(target.GetObjCount(), 0);
}

TEST(PageNumbering, APageItsPartCannotDrawIsReportedEmptyAndLeftToDrawAgain)
{
  TwoParts f;
  CSkedra view;
  f.set.SetSkedra(&view);
  f.sections->m_bRefuse = true;
  CSkedra target;
  CDrawnPageInfo info;
  EXPECT_FALSE(f.set.DrawPageTo(4, target, 0, &info));
  EXPECT_EQ(target.GetObjCount(), 0) << "what the part drew before it stopped is dropped";
  EXPECT_FALSE(info.bDrawn);
  EXPECT_TRUE(f.sections->IsModify()) << "the part still has its page to draw";
  // The view shows it empty and asks again; the export and print leave it out.
  const int nCalls = f.sections->m_nDrawCalls;
  ASSERT_NE(f.set.GetViewPage(4), nullptr);
  EXPECT_EQ(f.set.GetViewPage(4)->GetObjCount(), 0);
  // A refused page is not kept in the cache, so each of the two GetViewPage calls above asks the
  // part again.
  EXPECT_EQ(f.sections->m_nDrawCalls, nCalls + 2);
  CRecordingPageSink sink;
  f.set.MakeTotalDomPage(sink, nullptr);
  // Of the five pages only the three of the first part reach the sink.
  ASSERT_EQ(sink.GetPages().size(), 3u);
  for (const CRecordingPageSink::CPageRecord& page : sink.GetPages())
    EXPECT_EQ(page.strKey.Find("일반도"), 0) << page.strKey.GetString();
  // Once the part draws again the page is drawn and kept.
  f.sections->m_bRefuse = false;
  EXPECT_GT(f.set.GetViewPage(4)->GetObjCount(), 0);
  EXPECT_EQ(f.set.GetViewPage(4), f.set.GetViewPage(4));
  // Two calls came from the refused views, two from the export trying pages 4 and 5, and one from
  // the draw that succeeded. The later GetViewPage calls are served from the cache and add none.
  EXPECT_EQ(f.sections->m_nDrawCalls, nCalls + 2 + 2 + 1);
  EXPECT_FALSE(f.sections->IsModify());
}

TEST(PageNumbering, ResetAllFromInsideCountPagesDefersTheDeletion)
{
  CFakeDrawSet set;
  CFakePage* first = static_cast<CFakePage*>(set.GetPageMng().AddOnePage(new CFakePage(3, 1.0), "A", &set));
  set.GetPageMng().AddOnePage(new CFakePage(2, 1.0), "B", &set);
  bool rebuilt = false;
  // Like a page list rebuild: the running part's manager deletes every part and registers new ones.
  first->onCount = [&] {
    // The rebuild must happen once only, even if the pages of this part are counted again.
    if (rebuilt)
      return;
    rebuilt = true;
    set.GetPageMng().ResetAll();
    // Both old parts are parked rather than deleted, because one of them is still running its
    // CountPages.
    EXPECT_EQ(set.GetPageMng().GetDeferredCount(), 2);
    first->m_nCount = 3; // the running object is still alive
    set.GetPageMng().AddOnePage(new CFakePage(4, 1.0), "A", &set);
    set.GetPageMng().AddOnePage(new CFakePage(1, 1.0), "B", &set);
  };
  // The old parts (3 + 2) and the new ones (4 + 1) both total 5, so the total alone proves little.
  // The start page 4 checked below can only come from the new parts; the old ones would give 3.
  EXPECT_EQ(set.GetPageMng().AssignStartPages(), 5);
  // The parked parts are released once no call into a part is running, which is when the call
  // depth is back to 0.
  EXPECT_EQ(set.GetPageMng().GetDeferredCount(), 0);
  EXPECT_EQ(set.GetPageMng().GetCallDepth(), 0);
  ASSERT_EQ(set.GetPageMng().GetPagePartSize(), 2);
  EXPECT_EQ(set.GetPageMng().GetPage(1)->GetSttPage(), 4);

  // The same from inside DrawPage.
  CFakePage* running = static_cast<CFakePage*>(set.GetPageMng().GetPage(0));
  running->onDraw = [&] { set.GetPageMng().ResetAll(); };
  CSkedra target;
  // The draw still succeeds although its own part was removed from the manager halfway, and
  // afterwards neither registered nor parked parts remain.
  EXPECT_TRUE(set.DrawPageTo(1, target, 0));
  EXPECT_EQ(set.GetPageMng().GetPagePartSize(), 0);
  EXPECT_EQ(set.GetPageMng().GetDeferredCount(), 0);
}

TEST(PageNumbering, EveryInvalidationSpellingDrawsAgain)
{
  struct Case
  {
    const char* name;
    std::function<void(CDrawStd&)> invalidate;
    bool bAll; // every page is to be drawn again: the cache's generation moves on
  };
  // TRUE and FALSE are both listed because the argument must make no difference: either way the
  // page is drawn again.
  const Case cases[] = {
      {"SetModified TRUE", [](CDrawStd& s) { s.SetModified(2, TRUE); }, false},
      {"SetModified FALSE", [](CDrawStd& s) { s.SetModified(2, FALSE); }, false},
      {"SetModifiedAll TRUE", [](CDrawStd& s) { s.SetModifiedAll(TRUE); }, true},
      {"SetModifiedAll FALSE", [](CDrawStd& s) { s.SetModifiedAll(FALSE); }, true},
      {"SetPageModifyAll", [](CDrawStd& s) { s.GetPageMng().SetPageModifyAll(); }, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    TwoParts f;
    f.set.GetViewPage(2);
    f.set.GetViewPage(2);
    // Two views cost one draw, which proves the page was cached before it is invalidated.
    EXPECT_EQ(f.general->m_nDrawCalls, 1);
    const unsigned nGeneration = f.set.GetCanvasCache().GetGeneration();
    c.invalidate(f.set);
    // Invalidating a single page leaves the generation alone; only the calls that concern all
    // pages move it on.
    EXPECT_EQ(f.set.GetCanvasCache().GetGeneration() != nGeneration, c.bAll);
    EXPECT_FALSE(f.set.GetCanvasCache().IsValid(2));
    f.set.GetViewPage(2);
    EXPECT_EQ(f.general->m_nDrawCalls, 2);
  }
}

TEST(PageNumbering, CacheKeepsAtMostItsCapacityLeastRecentlyUsedOut)
{
  CPageCanvasCache cache(32);
  for (LONG page = 1; page <= 33; ++page)
  {
    cache.Store(page, CSkedra());
    if (page == 32)
    {
      // The cache is full at this point. Looking up page 1 leaves page 2 as the oldest entry, so
      // storing page 33 pushes out 2 and not 1.
      ASSERT_NE(cache.Find(1), nullptr); // page 1 becomes the most recently used
    }
  }
  EXPECT_EQ(cache.GetCount(), 32);
  EXPECT_NE(cache.Find(1), nullptr);
  EXPECT_EQ(cache.Find(2), nullptr);
  EXPECT_NE(cache.Find(33), nullptr);
}

TEST(PageNumbering, ProgressIsClampedAndForwarded)
{
  CDrawPageMng mng;
  mng.SetProgressData("도각 출력 중...", 0); // no sink: nothing
  std::vector<std::pair<CString, int>> seen;
  mng.SetProgressSink([&](const CString& text, int percent) { seen.emplace_back(text, percent); });
  mng.SetProgressData("도각 출력 중...", -5);
  mng.SetProgressData("출력 완료  ...", 150);
  // The call made before the sink was set left no entry. The other two arrive with their text
  // unchanged and with -5 raised to 0 and 150 lowered to 100.
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_EQ(seen[0], std::make_pair(CString("도각 출력 중..."), 0));
  EXPECT_EQ(seen[1], std::make_pair(CString("출력 완료  ..."), 100));
}

} // namespace
