// Drawing and hit testing of the tab strip.
#include "WxTabStrip.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

// Keeps a list of header rectangles with texts and a selected index, paints them, and maps a mouse
// press to a tab index for the handler. A press runs from OnLeftDown through Click and HitTest to
// the handler and leaves m_nSelected alone. The picture changes selection only when the owner
// calls SetTabs again.
CWxTabStrip::CWxTabStrip(wxWindow* pParent, std::function<void(int)> onClick)
    : wxWindow(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_onClick(std::move(onClick))
{
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CWxTabStrip::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CWxTabStrip::OnLeftDown, this);
}

void CWxTabStrip::SetTabs(std::vector<CTab> tabs, int nSelected)
{
  m_tabs = std::move(tabs);
  // An index that matches no tab, such as -1, is allowed: no header is then drawn raised.
  m_nSelected = nSelected;
  Refresh();
}

int CWxTabStrip::HitTest(const wxPoint& point) const
{
  // Tests the stored rectangles, not the raised or lowered ones that OnPaint draws; where two
  // overlap, the lower index wins.
  for (std::size_t i = 0; i < m_tabs.size(); ++i)
    if (m_tabs[i].rect.Contains(point))
      return static_cast<int>(i);
  return -1;
}

void CWxTabStrip::Click(const wxPoint& point)
{
  const int nTab = HitTest(point);
  if (nTab >= 0 && m_onClick)
    m_onClick(nTab);
}

void CWxTabStrip::OnLeftDown(wxMouseEvent& event)
{
  event.Skip();
  Click(event.GetPosition());
}

void CWxTabStrip::OnPaint(wxPaintEvent&)
{
  wxAutoBufferedPaintDC dc(this);
  const wxColour face = GetParent()->GetBackgroundColour();
  const wxColour body = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
  const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  const wxSize size = GetClientSize();
  dc.SetBackground(wxBrush(face));
  dc.Clear();
  // GetBottom is the last row inside the rectangle, hence the +1. A header with top 2 and height
  // 20 gives 22, so the frame starts on row 21, the header's last row, and reaches the bottom of
  // the strip.
  int headerBottom = 0;
  for (const CTab& tab : m_tabs)
    headerBottom = std::max(headerBottom, tab.rect.GetBottom() + 1);
  // The frame over the body below the headers.
  dc.SetPen(wxPen(shadow));
  dc.SetBrush(wxBrush(body));
  if (size.y > headerBottom)
    dc.DrawRectangle(0, headerBottom - 1, size.x, size.y - headerBottom + 1);
  dc.SetFont(GetFont());
  for (std::size_t i = 0; i < m_tabs.size(); ++i)
  {
    const bool selected = static_cast<int>(i) == m_nSelected;
    // Works on a copy, so the shifts below do not move the area HitTest uses. With top 2 and
    // height 20, the selected header covers rows 0 to 22 and an unselected one rows 3 to 22.
    wxRect r = m_tabs[i].rect;
    // The selected header is raised and joins the body.
    if (selected)
      r.Inflate(1, 0), r.SetTop(r.GetTop() - 2), r.SetHeight(r.GetHeight() + 3);
    else
      r.SetTop(r.GetTop() + 1);
    dc.SetBrush(wxBrush(selected ? body : face));
    dc.SetPen(wxPen(shadow));
    dc.DrawRectangle(r);
    if (selected)
    {
      // Paints over the header's bottom edge in the body colour, which opens it to the body.
      // DrawLine leaves out its end point, so both side borders survive.
      dc.SetPen(wxPen(body));
      dc.DrawLine(r.GetLeft() + 1, r.GetBottom(), r.GetRight(), r.GetBottom());
    }
    dc.SetTextForeground(GetForegroundColour());
    dc.DrawLabel(m_tabs[i].text, r, wxALIGN_CENTRE);
  }
}
