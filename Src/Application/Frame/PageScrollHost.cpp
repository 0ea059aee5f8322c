// The input pane's host: the page at its own size at least, scroll bars for the rest of it.
#include "Frame/PageScrollHost.h"

#include "Dialog/Resize.h"

#include <wx/panel.h>
#include <wx/scrolbar.h>

#include <cmath>

namespace
{
// Pixels a line of the mouse wheel scrolls the page: about one row of its controls.
inline constexpr double kWheelLinePixels = 20.0;

// The size a page keeps in the pane: a resizable page may shrink down to where its controls would
// meet (its layout's smallest size), any other keeps its size now.
CSize GetOwnSize(const CWnd& page, CSize szNow)
{
  const auto* pResize = dynamic_cast<const CXTResize*>(&page);
  if (!pResize)
    return szNow;
  CRect client;
  page.GetClientRect(&client);
  const CSize szSmallest = pResize->GetSmallestClientSize();
  return CSize(szNow.cx - (client.Width() - szSmallest.cx), szNow.cy - (client.Height() - szSmallest.cy));
}
} // namespace

wxWindow* CPageScrollHost::CreatePane(wxWindow* pParent)
{
  m_pPane =
      new wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxSize(250, 350), wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
  m_pView =
      new wxPanel(m_pPane, wxID_ANY, wxPoint(0, 0), wxSize(250, 350), wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
  m_pHorz = new wxScrollBar(m_pPane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
  m_pVert = new wxScrollBar(m_pPane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
  m_pHorz->Hide();
  m_pVert->Hide();
  m_scroller = CPageScroller(m_pVert->GetBestSize().x, m_pHorz->GetBestSize().y);
  m_pPane->Bind(wxEVT_SIZE, &CPageScrollHost::OnPaneSized, this);
  for (wxScrollBar* pBar : {m_pHorz, m_pVert})
    for (const auto& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP,
                             wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
      pBar->Bind(type, &CPageScrollHost::OnBarScrolled, this);
  // The page's controls leave the wheel to their parents unless they scroll themselves.
  m_pView->Bind(wxEVT_MOUSEWHEEL, &CPageScrollHost::OnWheel, this);
  m_pView->Bind(wxEVT_CHILD_FOCUS, &CPageScrollHost::OnChildFocus, this);
  Attach(m_pView);
  return m_pPane;
}

void CPageScrollHost::FitChild()
{
  if (m_bLayingOut || !m_pPane)
    return;
  CWnd* pPage = GetFillChild();
  if (!pPage || !pPage->GetSafeHwnd())
  {
    m_pKnownPage = nullptr;
    m_pHorz->Hide();
    m_pVert->Hide();
    m_pView->SetSize(m_pPane->GetClientSize());
    return;
  }
  CRect rect;
  pPage->GetWindowRect(rect);
  if (pPage != m_pKnownPage)
  {
    m_pKnownPage = pPage;
    m_scroller.SetPage(GetOwnSize(*pPage, rect.Size()));
  }
  else if (!m_scroller.IsGivenSize(rect.Size()))
    m_scroller.SetOwnSize(GetOwnSize(*pPage, rect.Size()));
  const wxSize pane = m_pPane->GetClientSize();
  m_scroller.Fit(CSize(pane.x, pane.y));
  ShowLayout();
}

void CPageScrollHost::ShowLayout()
{
  const CPageScrollLayout& layout = m_scroller.GetLayout();
  m_bLayingOut = true;
  m_pView->SetSize(0, 0, layout.szView.cx, layout.szView.cy);
  const int nBarWidth = m_pVert->GetBestSize().x;
  const int nBarHeight = m_pHorz->GetBestSize().y;
  m_pVert->SetSize(layout.szView.cx, 0, nBarWidth, layout.szView.cy);
  m_pVert->SetScrollbar(layout.ptScroll.y, layout.szView.cy, layout.szPage.cy, layout.szView.cy);
  m_pVert->Show(layout.bVertBar);
  m_pHorz->SetSize(0, layout.szView.cy, layout.szView.cx, nBarHeight);
  m_pHorz->SetScrollbar(layout.ptScroll.x, layout.szView.cx, layout.szPage.cx, layout.szView.cx);
  m_pHorz->Show(layout.bHorzBar);
  MovePage();
  m_bLayingOut = false;
}

void CPageScrollHost::MovePage()
{
  CWnd* pPage = GetFillChild();
  if (!pPage || !pPage->GetSafeHwnd())
    return;
  const CPageScrollLayout& layout = m_scroller.GetLayout();
  pPage->MoveWindow(-layout.ptScroll.x, -layout.ptScroll.y, layout.szPage.cx, layout.szPage.cy);
}

void CPageScrollHost::OnPaneSized(wxSizeEvent& event)
{
  event.Skip();
  FitChild();
}

void CPageScrollHost::OnBarScrolled(wxScrollEvent& event)
{
  const CPoint before = m_scroller.GetLayout().ptScroll;
  CPoint wanted = before;
  (event.GetOrientation() == wxVERTICAL ? wanted.y : wanted.x) = event.GetPosition();
  if (!(m_scroller.ScrollTo(wanted).ptScroll == before))
    MovePage();
}

void CPageScrollHost::OnWheel(wxMouseEvent& event)
{
  const CPageScrollLayout& layout = m_scroller.GetLayout();
  const double dLines = double(event.GetWheelRotation()) / double(std::max(1, event.GetWheelDelta())) *
                        event.GetLinesPerAction();
  const int nPixels = static_cast<int>(std::lround(dLines * kWheelLinePixels));
  // A turn of the wheel away from the user scrolls down; a page with only a horizontal bar scrolls
  // across with it.
  int nDx = 0, nDy = 0;
  if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
    nDx = nPixels;
  else if (!layout.bVertBar && layout.bHorzBar)
    nDx = -nPixels;
  else
    nDy = -nPixels;
  const CPoint before = layout.ptScroll;
  const CPageScrollLayout& after = m_scroller.ScrollBy(nDx, nDy);
  if (after.ptScroll == before)
    return;
  m_pVert->SetThumbPosition(after.ptScroll.y);
  m_pHorz->SetThumbPosition(after.ptScroll.x);
  MovePage();
}

void CPageScrollHost::OnChildFocus(wxChildFocusEvent& event)
{
  event.Skip();
  const wxWindow* pFocus = wxWindow::FindFocus();
  CWnd* pPage = GetFillChild();
  if (!pFocus || !pPage || !pPage->GetSafeHwnd() || !m_pView->IsDescendant(const_cast<wxWindow*>(pFocus)))
    return;
  // The focused control in page pixels: the view shows the page from the scroll position on.
  const CPageScrollLayout& layout = m_scroller.GetLayout();
  const wxRect onScreen = pFocus->GetScreenRect();
  const wxPoint viewOrigin = m_pView->GetScreenPosition();
  const CRect onPage(onScreen.x - viewOrigin.x + layout.ptScroll.x,
                     onScreen.y - viewOrigin.y + layout.ptScroll.y,
                     onScreen.GetRight() + 1 - viewOrigin.x + layout.ptScroll.x,
                     onScreen.GetBottom() + 1 - viewOrigin.y + layout.ptScroll.y);
  const CPoint before = layout.ptScroll;
  const CPageScrollLayout& after = m_scroller.ScrollIntoView(onPage);
  if (after.ptScroll == before)
    return;
  m_pVert->SetThumbPosition(after.ptScroll.y);
  m_pHorz->SetThumbPosition(after.ptScroll.x);
  MovePage();
}
