// The layout of a page that keeps its own size in a pane with scroll bars.
#include "Frame/PageScroller.h"

#include <algorithm>

void CPageScroller::SetPage(CSize szOwn)
{
  m_szOwn = szOwn;
  LayOut(CPoint(0, 0));
}

void CPageScroller::SetOwnSize(CSize szOwn)
{
  m_szOwn = szOwn;
  LayOut(m_layout.ptScroll);
}

const CPageScrollLayout& CPageScroller::Fit(CSize szPane)
{
  m_szPane = szPane;
  LayOut(m_layout.ptScroll);
  return m_layout;
}

const CPageScrollLayout& CPageScroller::ScrollTo(CPoint ptScroll)
{
  LayOut(ptScroll);
  return m_layout;
}

const CPageScrollLayout& CPageScroller::ScrollBy(int nDx, int nDy)
{
  LayOut(CPoint(m_layout.ptScroll.x + nDx, m_layout.ptScroll.y + nDy));
  return m_layout;
}

const CPageScrollLayout& CPageScroller::ScrollIntoView(const CRect& rectOnPage)
{
  const auto into = [](LONG nScroll, LONG nView, LONG nLow, LONG nHigh)
  {
    // A control larger than the view stays where part of it shows: moving it would move the place
    // the user just clicked.
    if (nHigh - nLow > nView)
      return nHigh <= nScroll || nLow >= nScroll + nView ? nLow : nScroll;
    if (nLow < nScroll)
      return nLow;
    return nHigh > nScroll + nView ? nHigh - nView : nScroll;
  };
  const CPoint& pt = m_layout.ptScroll;
  LayOut(CPoint(into(pt.x, m_layout.szView.cx, rectOnPage.left, rectOnPage.right),
                into(pt.y, m_layout.szView.cy, rectOnPage.top, rectOnPage.bottom)));
  return m_layout;
}

void CPageScroller::LayOut(CPoint ptScroll)
{
  // A bar takes room from the other direction, so one bar can make the other needed.
  bool bVert = m_szOwn.cy > m_szPane.cy;
  const bool bHorz = m_szOwn.cx > m_szPane.cx - (bVert ? m_nBarWidth : 0);
  if (bHorz && !bVert)
    bVert = m_szOwn.cy > m_szPane.cy - m_nBarHeight;
  m_layout.bVertBar = bVert;
  m_layout.bHorzBar = bHorz;
  m_layout.szView = CSize(std::max<LONG>(0, m_szPane.cx - (bVert ? m_nBarWidth : 0)),
                          std::max<LONG>(0, m_szPane.cy - (bHorz ? m_nBarHeight : 0)));
  m_layout.szPage = CSize(std::max(m_szOwn.cx, m_layout.szView.cx), std::max(m_szOwn.cy, m_layout.szView.cy));
  m_layout.ptScroll = CPoint(std::clamp<LONG>(ptScroll.x, 0, m_layout.szPage.cx - m_layout.szView.cx),
                             std::clamp<LONG>(ptScroll.y, 0, m_layout.szPage.cy - m_layout.szView.cy));
}
