// Drawing and hit testing of the spin arrows.
#include "WxSpinArrows.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

// Splits the control into two halves, draws a native push button with a triangle on each, and
// turns a left press into +1 or -1 for the handler. It keeps no position of its own. HitTest and
// OnPaint each work out the halves from the client size with the same integer division, so a
// change to one must be made in the other, or presses would no longer match the picture.
CWxSpinArrows::CWxSpinArrows(wxWindow* pParent, bool bHorizontal, std::function<void(int)> onPress)
    : wxWindow(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_bHorizontal(bHorizontal), m_onPress(std::move(onPress))
{
  // wxAutoBufferedPaintDC in OnPaint requires this style; OnPaint then has to fill the whole
  // background itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CWxSpinArrows::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CWxSpinArrows::OnLeftDown, this);
  // The second of two quick presses arrives as a double click instead of a left down, so without
  // this binding fast clicking would lose steps.
  Bind(wxEVT_LEFT_DCLICK, &CWxSpinArrows::OnLeftDown, this);
}

int CWxSpinArrows::HitTest(const wxPoint& point) const
{
  const wxSize size = GetClientSize();
  if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y)
    return 0;
  // The signs run opposite ways: +1 is the right half but the upper half. At a width of 15 the
  // split is at 7, so x 0 to 6 gives -1 and 7 to 14 gives +1.
  if (m_bHorizontal)
    return point.x >= size.x / 2 ? +1 : -1;
  return point.y < size.y / 2 ? +1 : -1;
}

void CWxSpinArrows::OnLeftDown(wxMouseEvent& event)
{
  event.Skip();
  // Calling an empty std::function throws, so the handler is tested as well as the direction.
  if (const int direction = HitTest(event.GetPosition()); direction && m_onPress)
    m_onPress(direction);
}

void CWxSpinArrows::OnPaint(wxPaintEvent&)
{
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  const wxRect first = m_bHorizontal ? wxRect(0, 0, size.x / 2, size.y) : wxRect(0, 0, size.x, size.y / 2);
  // The second half takes the remainder, so an odd size leaves no gap: 15 pixels split into 7 and
  // 8.
  const wxRect second = m_bHorizontal ? wxRect(size.x / 2, 0, size.x - size.x / 2, size.y)
                                      : wxRect(0, size.y / 2, size.x, size.y - size.y / 2);
  const int flags = IsEnabled() ? 0 : static_cast<int>(wxCONTROL_DISABLED);
  wxRendererNative::Get().DrawPushButton(this, dc, first, flags);
  wxRendererNative::Get().DrawPushButton(this, dc, second, flags);
  const wxColour ink = wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT);
  dc.SetPen(wxPen(ink));
  dc.SetBrush(wxBrush(ink));
  // A small triangle in the middle of each half: up and down, or left and right.
  const auto arrow = [&dc](const wxRect& r, int dx, int dy) {
    const int half = std::max(2, std::min(r.width, r.height) / 4);
    const wxPoint c(r.x + r.width / 2, r.y + r.height / 2);
    const wxPoint tip(c.x + dx * half, c.y + dy * half);
    // The base corners lie behind the tip, one to each side. For the up arrow (0, -1) with half 3,
    // the tip is 3 above the centre and the corners are 3 below it, 3 to the left and 3 to the
    // right.
    const wxPoint base1(c.x - dx * half + dy * half, c.y - dy * half + dx * half);
    const wxPoint base2(c.x - dx * half - dy * half, c.y - dy * half - dx * half);
    const wxPoint points[] = {tip, base1, base2};
    dc.DrawPolygon(3, points);
  };
  if (m_bHorizontal)
  {
    arrow(first, -1, 0);
    arrow(second, +1, 0);
  }
  else
  {
    arrow(first, 0, -1);
    arrow(second, 0, +1);
  }
}
