// CWxTabStrip: a tab strip of our own drawing (headers at the rectangles the model computed, the
// selected one raised, a frame over the body). It is a strip only: the controls of each tab stay
// siblings on the dialog. A click on a header is reported, never acted on.
#pragma once

#include <wx/window.h>

#include <functional>
#include <vector>

class CWxTabStrip : public wxWindow
{
public:
  struct CTab
  {
    wxRect rect; // the header, in the strip's pixels
    wxString text;
  };

  CWxTabStrip(wxWindow* pParent, std::function<void(int)> onClick);

  void SetTabs(std::vector<CTab> tabs, int nSelected);
  void SetClickHandler(std::function<void(int)> onClick) { m_onClick = std::move(onClick); }
  // The header of a tab, empty for a bad index.
  wxRect GetTabRect(int nTab) const
  {
    return nTab >= 0 && nTab < static_cast<int>(m_tabs.size()) ? m_tabs[static_cast<std::size_t>(nTab)].rect : wxRect();
  }
  // The header at a point of the strip, -1 for none.
  int HitTest(const wxPoint& point) const;
  // A click at a point of the strip, as the mouse gives it.
  void Click(const wxPoint& point);

private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  std::function<void(int)> m_onClick;
  std::vector<CTab> m_tabs;
  int m_nSelected = -1;
};
