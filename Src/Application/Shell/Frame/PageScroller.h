// CPageScroller: where a page that keeps at least its own size lies in a pane that may be smaller
// than it: which scroll bars the pane shows, how large the page is and how much of it is scrolled out
// of view. A pane larger than the page has no bars and the page fills it.
#pragma once

#include "Window/Geometry.h"

struct CPageScrollLayout
{
  CSize szView;    // the part of the pane the page shows in, beside the bars shown
  CSize szPage;    // the page's size: its own, or the view's where that is larger
  CPoint ptScroll; // the page's part scrolled out of view, left and above (0 to page − view)
  bool bHorzBar = false;
  bool bVertBar = false;
};

class CPageScroller
{
public:
  // nBarWidth: a vertical bar's width, nBarHeight: a horizontal bar's height, in pixels.
  CPageScroller(int nBarWidth, int nBarHeight) : m_nBarWidth(nBarWidth), m_nBarHeight(nBarHeight) {}

  // A page came into the pane with its own size (the smallest it keeps); the view goes to its top
  // left.
  void SetPage(CSize szOwn);
  // The shown page changed its own size (it hid or showed its detail); the view stays where it is.
  void SetOwnSize(CSize szOwn);
  // Is the page's size now the one the layout gave it? Any other size is one the page gave itself.
  bool IsGivenSize(CSize szNow) const { return szNow == m_layout.szPage; }
  // The layout for the pane's client size, bars included.
  const CPageScrollLayout& Fit(CSize szPane);
  // The view moved to the position or by the offset, in pixels, kept on the page.
  const CPageScrollLayout& ScrollTo(CPoint ptScroll);
  const CPageScrollLayout& ScrollBy(int nDx, int nDy);
  // The view moved the least that brings the rectangle (page pixels) into it. In a direction where
  // the rectangle is larger than the view, the view stays while part of it shows, else goes to its
  // start.
  const CPageScrollLayout& ScrollIntoView(const CRect& rectOnPage);

  const CPageScrollLayout& GetLayout() const { return m_layout; }
  CSize GetOwnSize() const { return m_szOwn; }

private:
  void LayOut(CPoint ptScroll);

  int m_nBarWidth;
  int m_nBarHeight;
  CSize m_szPane;
  CSize m_szOwn;
  CPageScrollLayout m_layout;
};
