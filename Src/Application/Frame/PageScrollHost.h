// CPageScrollHost: the input pane's host window. The page in it keeps at least its own size: where
// the pane is smaller, scroll bars show the rest of the page; where it is larger, the page fills it.
// The mouse wheel over the page scrolls the pane (a grid under the pointer scrolls itself), and a
// control that takes the focus out of view is scrolled into it.
#pragma once

#include "Frame/PageScroller.h"
#include "Frame/ViewHostWnd.h"

class wxChildFocusEvent;
class wxMouseEvent;
class wxScrollBar;
class wxScrollEvent;
class wxSizeEvent;
class wxWindow;

class CPageScrollHost : public CViewHostWnd
{
public:
  CPageScrollHost() = default;

  // Makes the pane's window under the parent (the view the page lies in, and its two bars), attaches
  // the host to the view and returns the pane's window for the docking manager.
  wxWindow* CreatePane(wxWindow* pParent);
  // The page's place in the pane now: its size, the part in view, the bars shown.
  const CPageScrollLayout& GetLayout() const { return m_scroller.GetLayout(); }
  // The view the page lies in (its visible part), or null before CreatePane.
  wxWindow* GetView() const { return m_pView; }

protected:
  void FitChild() override;

private:
  void ShowLayout();
  void MovePage();
  void OnPaneSized(wxSizeEvent& event);
  void OnBarScrolled(wxScrollEvent& event);
  void OnWheel(wxMouseEvent& event);
  void OnChildFocus(wxChildFocusEvent& event);

  wxWindow* m_pPane = nullptr;
  wxWindow* m_pView = nullptr;
  wxScrollBar* m_pHorz = nullptr;
  wxScrollBar* m_pVert = nullptr;
  CPageScroller m_scroller{0, 0};
  // The page the scroller knows the own size of; another one starts again at its top left.
  const CWnd* m_pKnownPage = nullptr;
  bool m_bLayingOut = false;
};
