// The layout of a page that keeps its own size in the input pane: which bars show, the page's size,
// the scroll position kept on the page, the page's own size through a refit, and a focused control
// brought into view. Bars are 14 pixels thick in every case.
#include "Frame/PageScroller.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kBar = 14;

void ExpectLayout(const CPageScrollLayout& layout, CSize szView, CSize szPage, bool bHorz, bool bVert)
{
  EXPECT_EQ(layout.szView.cx, szView.cx);
  EXPECT_EQ(layout.szView.cy, szView.cy);
  EXPECT_EQ(layout.szPage.cx, szPage.cx);
  EXPECT_EQ(layout.szPage.cy, szPage.cy);
  EXPECT_EQ(layout.bHorzBar, bHorz);
  EXPECT_EQ(layout.bVertBar, bVert);
}

void ExpectScroll(const CPageScrollLayout& layout, int x, int y)
{
  EXPECT_EQ(layout.ptScroll.x, x);
  EXPECT_EQ(layout.ptScroll.y, y);
}

TEST(PageScroller, BarsShowOnlyWhereThePaneIsSmallerThanThePage)
{
  // A page of 940 x 242 in panes of several sizes.
  struct Case
  {
    const char* name;
    CSize szPane;
    CSize szView;
    CSize szPage;
    bool bHorz;
    bool bVert;
  } const cases[] = {
      {"a larger pane: no bar, the page fills it", {1100, 270}, {1100, 270}, {1100, 270}, false, false},
      {"the page's own size: no bar", {940, 242}, {940, 242}, {940, 242}, false, false},
      // 242 > 140 needs the vertical bar; 940 > 800 − 14 the horizontal one.
      {"lower and narrower: both bars", {800, 140}, {786, 126}, {940, 242}, true, true},
      // 940 ≤ 1000 − 14: no horizontal bar, and the page takes the width left beside the bar.
      {"lower only: the vertical bar, the width filled", {1000, 140}, {986, 140}, {986, 242}, false, true},
      // 242 ≤ 250, but the horizontal bar leaves 250 − 14 = 236 < 242.
      {"the horizontal bar makes the vertical one needed", {900, 250}, {886, 236}, {940, 242}, true, true},
      // 242 ≤ 300 − 14 = 286: the height is filled.
      {"narrower only: the horizontal bar, the height filled",
       {900, 300},
       {900, 286},
       {940, 286},
       true,
       false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CPageScroller scroller(kBar, kBar);
    scroller.SetPage(CSize(940, 242));
    const CPageScrollLayout& layout = scroller.Fit(c.szPane);
    ExpectLayout(layout, c.szView, c.szPage, c.bHorz, c.bVert);
    ExpectScroll(layout, 0, 0);
  }
}

TEST(PageScroller, TheScrollStaysOnThePage)
{
  CPageScroller scroller(kBar, kBar);
  scroller.SetPage(CSize(940, 242));
  scroller.Fit(CSize(800, 140));
  // The view 786 x 126 moves over 940 − 786 = 154 across and 242 − 126 = 116 down.
  ExpectScroll(scroller.ScrollTo(CPoint(1000, 1000)), 154, 116);
  ExpectScroll(scroller.ScrollBy(-200, -50), 0, 66);
  ExpectScroll(scroller.ScrollBy(-1, -100), 0, 0);
  ExpectScroll(scroller.ScrollBy(20, 20), 20, 20);
  // A pane made larger than the page leaves nothing to scroll.
  const CPageScrollLayout& larger = scroller.Fit(CSize(1100, 270));
  ExpectLayout(larger, CSize(1100, 270), CSize(1100, 270), false, false);
  ExpectScroll(larger, 0, 0);
}

TEST(PageScroller, APageKeepsItsOwnSizeThroughARefitAndTakesTheSizeItGivesItself)
{
  CPageScroller scroller(kBar, kBar);
  scroller.SetPage(CSize(940, 242));
  // Stretched to fill a larger pane, the page is 1100 x 270: a size the layout gave it.
  scroller.Fit(CSize(1100, 270));
  EXPECT_TRUE(scroller.IsGivenSize(CSize(1100, 270)));
  EXPECT_FALSE(scroller.IsGivenSize(CSize(940, 242)));
  const CPageScrollLayout& lower = scroller.Fit(CSize(800, 140));
  ExpectLayout(lower, CSize(786, 126), CSize(940, 242), true, true);

  // The page hides its detail and is 200 high at most: scrolled over 200 − 126 = 74 at most.
  scroller.ScrollTo(CPoint(0, 116));
  scroller.SetOwnSize(CSize(940, 200));
  const CPageScrollLayout& hidden = scroller.Fit(CSize(800, 140));
  ExpectLayout(hidden, CSize(786, 126), CSize(940, 200), true, true);
  ExpectScroll(hidden, 0, 74);

  // Another page starts at its top left with its own size.
  scroller.SetPage(CSize(500, 120));
  const CPageScrollLayout& other = scroller.Fit(CSize(800, 140));
  ExpectLayout(other, CSize(800, 140), CSize(800, 140), false, false);
  ExpectScroll(other, 0, 0);
}

TEST(PageScroller, AFocusedControlComesIntoView)
{
  CPageScroller scroller(kBar, kBar);
  scroller.SetPage(CSize(940, 242));
  scroller.Fit(CSize(800, 140)); // the view: 786 x 126
  // A button below the view, 200 to 224: the view's bottom goes to 224, so it starts at 224 − 126.
  ExpectScroll(scroller.ScrollIntoView(CRect(10, 200, 110, 224)), 0, 98);
  // One above it: the view starts at its top.
  ExpectScroll(scroller.ScrollIntoView(CRect(10, 20, 110, 44)), 0, 20);
  // One in view: nothing moves.
  ExpectScroll(scroller.ScrollIntoView(CRect(10, 30, 110, 54)), 0, 20);
  // One right of the view, 850 to 930: the view's right edge goes to 930, 930 − 786 = 144.
  ExpectScroll(scroller.ScrollIntoView(CRect(850, 30, 930, 54)), 144, 20);
  // A grid taller than the view whose part shows stays where the user clicked it.
  ExpectScroll(scroller.ScrollIntoView(CRect(0, 0, 500, 230)), 0, 20);

  // A grid taller than the view and out of it: its top comes into view.
  CPageScroller tall(kBar, kBar);
  tall.SetPage(CSize(940, 500));
  tall.Fit(CSize(300, 100)); // the view: 286 x 86
  tall.ScrollTo(CPoint(0, 400));
  ExpectScroll(tall.ScrollIntoView(CRect(0, 10, 100, 200)), 0, 10);
}

} // namespace
