// The canvas view's panel: a kept image drawn with the canvas renderer on a cairo context, painted on
// every expose; the image is redrawn when the view asked for it and is not frozen.
#include "CanvasView/WxSkedraWindow.h"
#include "Host/WxResourceCursor.h"

#include "CanvasRenderCairo.h"
#include "FrontEnd/WxText.h"
#include "Peers/KeyRouting.h"
#include "SkedraView.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <cstdio>
#include <memory>

// Shows a canvas from a kept bitmap and passes pointer, wheel and key input on to the view. There
// are two levels of repaint: InvalidateCanvas marks the bitmap stale, so the next paint of an
// unfrozen view renders the canvas again, while a plain Refresh only copies the bitmap and draws
// the overlay over it. The input handlers tell the view first and refresh afterwards, so the paint
// reads the overlay the view has by then. The view pointer may be null, so code that uses it tests
// it first or relies on its caller's test. Middle-button panning is a small state kept across the
// button, motion, leave and capture handlers.
CWxSkedraWindow::CWxSkedraWindow(wxWindow* pParent, CSkedraView* pView, const wxPoint& pos,
                                 const wxSize& size)
    : wxPanel(pParent, wxID_ANY, pos, size, wxFULL_REPAINT_ON_RESIZE), m_pView(pView)
{
  // With this style the toolkit erases nothing before a paint, which avoids flicker; OnPaint must
  // therefore cover the whole client area itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(*wxWHITE);
  Bind(wxEVT_PAINT, &CWxSkedraWindow::OnPaint, this);
  Bind(wxEVT_SIZE, &CWxSkedraWindow::OnSize, this);
  Bind(wxEVT_MOUSEWHEEL, &CWxSkedraWindow::OnWheel, this);
  Bind(wxEVT_MIDDLE_DOWN, &CWxSkedraWindow::OnMiddleDown, this);
  Bind(wxEVT_MIDDLE_UP, &CWxSkedraWindow::OnMiddleUp, this);
  Bind(wxEVT_MOTION, &CWxSkedraWindow::OnMotion, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CWxSkedraWindow::OnCaptureLost, this);
  Bind(wxEVT_LEFT_DOWN, &CWxSkedraWindow::OnButton, this);
  Bind(wxEVT_LEFT_UP, &CWxSkedraWindow::OnButton, this);
  Bind(wxEVT_RIGHT_DOWN, &CWxSkedraWindow::OnButton, this);
  Bind(wxEVT_RIGHT_UP, &CWxSkedraWindow::OnButton, this);
  Bind(wxEVT_LEAVE_WINDOW, &CWxSkedraWindow::OnLeave, this);
  // A pointer that is over the panel when it appears counts as a move (the crosshair shows at once).
  Bind(wxEVT_ENTER_WINDOW, &CWxSkedraWindow::OnMotion, this);
  Bind(wxEVT_KEY_DOWN, &CWxSkedraWindow::OnKeyDown, this);
  Bind(wxEVT_CHAR, &CWxSkedraWindow::OnChar, this);
}

// The peer passes nullptr when it goes away before the widget: events can still arrive after that,
// and the handlers then find no view to call. The next paint replaces the old canvas with a white
// image.
void CWxSkedraWindow::SetView(CSkedraView* pView)
{
  m_pView = pView;
  InvalidateCanvas();
}

// Only marks and schedules, so several calls before the next paint cost one rendering. While the
// view is frozen the mark stays set, and the first paint after that renders.
void CWxSkedraWindow::InvalidateCanvas()
{
  m_bImageStale = true;
  Refresh(false);
}

void CWxSkedraWindow::RenderImage(const wxSize& size)
{
  m_image = wxBitmap(size.x, size.y, 24);
  wxMemoryDC dc(m_image);
  const COLORREF paper = m_pView ? m_pView->GetPaperColour() : RGB(255, 255, 255);
  // The paper is laid down before the early returns below, so without a view or a cairo context
  // the image is still a valid blank sheet.
  dc.SetBackground(wxBrush(wxColour(GetRValue(paper), GetGValue(paper), GetBValue(paper))));
  dc.Clear();
  if (!m_pView)
    return;
  // Declared after dc, so it is destroyed first, while dc still holds the bitmap it draws into.
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
  // The cast relies on the toolkit's graphics context being built on cairo.
  auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
  if (!cr)
  {
    static bool s_bReported = false;
    if (!s_bReported)
      std::fputs("canvas view: the toolkit gave no cairo context; the view stays empty\n", stderr);
    s_bReported = true;
    return;
  }
  const CSkedraViewMapping mapping = m_pView->GetMapping();
  CRenderViewTransform transform;
  transform.dScale = mapping.dScale;
  transform.dOriginX = mapping.dOriginX;
  transform.dOriginY = mapping.dOriginY;
  transform.dHairline = m_pView->GetLineScale();
  // Scales the transform's own default rather than setting it: a line scale of 2 gives a hairline
  // of 2 and twice the default device units per millimetre.
  transform.dDeviceUnitsPerMm *= m_pView->GetLineScale();
  CRenderOptions options;
  options.background = paper;
  options.pHatchPatterns = m_pView->GetHatchPatterns();
  options.strFontFolder = m_pView->GetFontDir();
  RenderToCairo(cr, *m_pView->GetSkedra(), transform, options);
}

void CWxSkedraWindow::OnPaint(wxPaintEvent&)
{
  // Must be created even when nothing is drawn, because on some platforms an unanswered paint
  // request is sent again and again.
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  if (size.x <= 0 || size.y <= 0)
    return;
  const bool frozen = m_pView && m_pView->IsFrozen();
  // Besides the stale mark, this catches the first paint, when no bitmap exists yet, and a client
  // size that differs from the image's.
  if (!frozen && (m_bImageStale || !m_image.IsOk() || m_image.GetSize() != size))
  {
    RenderImage(size);
    m_bImageStale = false;
  }
  dc.SetBackground(*wxWHITE_BRUSH);
  if (!m_image.IsOk() || m_image.GetSize() != size)
    dc.Clear(); // a frozen view that never drew at this size shows white around its last image
  if (m_image.IsOk())
    dc.DrawBitmap(m_image, 0, 0);
  // Goes to the window and not into m_image, so moving the crosshair needs no new rendering and
  // leaves no trace in the kept image.
  DrawOverlay(dc);
}

// Later items cover earlier ones: text frame, rubber band, crosshair, then the snap marker on top.
// Coordinates are used as client pixels without the view's mapping.
void CWxSkedraWindow::DrawOverlay(wxDC& dc)
{
  if (!m_pView)
    return;
  const CViewOverlay o = m_pView->GetOverlay();
  const wxSize size = GetClientSize();
  const wxColour colour(GetRValue(o.colour), GetGValue(o.colour), GetBValue(o.colour));
  // Keeps the rectangles below to outlines; a filled one would hide the canvas under it.
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  if (o.bTextFrame)
  {
    // A 3-D frame: light top-left and dark bottom-right when raised, the other way when pressed.
    const wxRect rc(o.textFrame.left, o.textFrame.top, o.textFrame.Width(), o.textFrame.Height());
    const wxColour light(255, 255, 255), dark(96, 96, 96);
    dc.SetPen(wxPen(o.bTextPressed ? dark : light, 2));
    dc.DrawLine(rc.GetLeft(), rc.GetBottom(), rc.GetLeft(), rc.GetTop());
    dc.DrawLine(rc.GetLeft(), rc.GetTop(), rc.GetRight(), rc.GetTop());
    dc.SetPen(wxPen(o.bTextPressed ? light : dark, 2));
    dc.DrawLine(rc.GetRight(), rc.GetTop(), rc.GetRight(), rc.GetBottom());
    dc.DrawLine(rc.GetRight(), rc.GetBottom(), rc.GetLeft(), rc.GetBottom());
  }
  dc.SetPen(wxPen(colour, 1, wxPENSTYLE_DOT));
  // Building the rectangle from two points puts the corners in order, so the band may be dragged
  // in any direction.
  if (o.bRubberRect)
    dc.DrawRectangle(wxRect(wxPoint(o.rubberFrom.x, o.rubberFrom.y), wxPoint(o.cursor.x, o.cursor.y)));
  if (o.bRubberLine)
    dc.DrawLine(o.rubberFrom.x, o.rubberFrom.y, o.cursor.x, o.cursor.y);
  dc.SetPen(wxPen(colour, 1));
  if (o.bCrossHair)
  {
    const int half = o.nCrossSize;
    const int x = o.cursor.x, y = o.cursor.y;
    // A size of 0 or less draws the lines across the whole panel. The end point of a line is not
    // drawn, hence the + 1: with half 10 and x 50 the line runs from 40 to 61 and covers 40 to 60.
    dc.DrawLine(half > 0 ? x - half : 0, y, half > 0 ? x + half + 1 : size.x, y);
    dc.DrawLine(x, half > 0 ? y - half : 0, x, half > 0 ? y + half + 1 : size.y);
    dc.DrawRectangle(x - 3, y - 3, 7, 7); // the pick box
  }
  if (o.bSnap)
  {
    dc.SetPen(wxPen(wxColour(255, 160, 0), 2));
    // The odd side length keeps the marker centred on the snap point: a half size of 4 gives a 9
    // pixel square starting 4 pixels up and left.
    dc.DrawRectangle(o.snap.x - o.nSnapHalf, o.snap.y - o.nSnapHalf, 2 * o.nSnapHalf + 1,
                     2 * o.nSnapHalf + 1);
  }
}

namespace
{
UINT MouseFlags(const wxMouseEvent& event)
{
  UINT flags = 0;
  if (event.LeftIsDown())
    flags |= kViewFlagLeft;
  if (event.RightIsDown())
    flags |= kViewFlagRight;
  if (event.ShiftDown())
    flags |= kViewFlagShift;
  if (event.ControlDown())
    flags |= kViewFlagControl;
  return flags;
}

UINT KeyFlags(const wxKeyEvent& event)
{
  return (event.ShiftDown() ? kViewFlagShift : 0) | (event.ControlDown() ? kViewFlagControl : 0);
}
} // namespace

// Bound to exactly four events, so what is left after the three tests is the release of the right
// button.
void CWxSkedraWindow::OnButton(wxMouseEvent& event)
{
  event.Skip();
  if (!m_pView)
    return;
  CViewMouse mouse;
  if (event.LeftDown())
    mouse.eKind = EViewMouse::LeftDown;
  else if (event.LeftUp())
    mouse.eKind = EViewMouse::LeftUp;
  else if (event.RightDown())
    mouse.eKind = EViewMouse::RightDown;
  else
    mouse.eKind = EViewMouse::RightUp;
  // A press takes the keyboard focus before the view hears of it, so that the following keys reach
  // OnKeyDown and OnChar.
  if (mouse.eKind == EViewMouse::LeftDown || mouse.eKind == EViewMouse::RightDown)
    SetFocus();
  mouse.point = CPoint(event.GetX(), event.GetY());
  mouse.nFlags = MouseFlags(event);
  m_pView->UserMouse(mouse);
  Refresh(false);
}

void CWxSkedraWindow::OnLeave(wxMouseEvent& event)
{
  event.Skip();
  // During a pan the mouse is captured and the drag goes on outside the panel, so the view is not
  // told that the pointer left.
  if (!m_pView || m_bPanning)
    return;
  CViewMouse mouse;
  mouse.eKind = EViewMouse::Leave;
  mouse.point = CPoint(event.GetX(), event.GetY());
  m_pView->UserMouse(mouse);
  Refresh(false);
}

void CWxSkedraWindow::OnKeyDown(wxKeyEvent& event)
{
  // An unused key must be skipped, since the toolkit only then goes on to produce the character
  // event for OnChar. A key the view takes here is thus not offered a second time as a character.
  const UINT key = VirtualKeyOf(event.GetKeyCode());
  if (!m_pView || key == 0 || !m_pView->UserKey(key, KeyFlags(event), FALSE))
    event.Skip();
  else
    Refresh(false);
}

void CWxSkedraWindow::OnChar(wxKeyEvent& event)
{
  const wxChar ch = event.GetUnicodeKey();
  // Control characters such as Enter (0x0D) or Escape (0x1B) are left out here; the view gets
  // those keys through OnKeyDown.
  if (!m_pView || ch == WXK_NONE || ch < 0x20 ||
      !m_pView->UserKey(static_cast<UINT>(ch), KeyFlags(event), TRUE))
    event.Skip();
  else
    Refresh(false);
}

// Runs on each move outside a pan, so the tip is set again only when its text changed. OnMotion
// has already checked the view.
void CWxSkedraWindow::UpdateToolTip(const wxPoint& point)
{
  const CString text = m_pView->GetToolTipText(CPoint(point.x, point.y));
  const wxString tip = ToWx(text);
  if (tip == m_strToolTip)
    return;
  m_strToolTip = tip;
  if (tip.empty())
    UnsetToolTip();
  else
    SetToolTip(tip);
}

void CWxSkedraWindow::OnSize(wxSizeEvent& event)
{
  // The view learns its size before the canvas is marked, so the next rendering asks for a mapping
  // that can take the new size into account.
  if (m_pView)
    m_pView->UserSized(event.GetSize().x, event.GetSize().y);
  InvalidateCanvas();
  event.Skip();
}

void CWxSkedraWindow::OnWheel(wxMouseEvent& event)
{
  // The test of the delta also protects the division below from zero.
  if (!m_pView || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() <= 0)
    return;
  // Fine-grained wheels send parts of a step: with a delta of 120, three rotations of 40 give 0, 0
  // and 1 step. Division truncates towards zero, so -180 gives -1 step and leaves -60 for the next
  // event.
  m_nWheelRest += event.GetWheelRotation();
  const int steps = m_nWheelRest / event.GetWheelDelta();
  m_nWheelRest -= steps * event.GetWheelDelta();
  if (steps != 0)
    m_pView->UserWheel(CPoint(event.GetX(), event.GetY()), steps);
}

void CWxSkedraWindow::OnMiddleDown(wxMouseEvent& event)
{
  if (!m_pView)
    return;
  m_bPanning = true;
  m_panFrom = event.GetPosition();
  if (!HasCapture())
    CaptureMouse();
}

void CWxSkedraWindow::OnMiddleUp(wxMouseEvent&)
{
  EndPan();
}

void CWxSkedraWindow::OnMotion(wxMouseEvent& event)
{
  if (!m_pView)
  {
    event.Skip();
    return;
  }
  if (!m_bPanning)
  {
    event.Skip();
    CViewMouse mouse;
    mouse.point = CPoint(event.GetX(), event.GetY());
    mouse.nFlags = MouseFlags(event);
    m_pView->UserMouse(mouse);
    UpdateToolTip(event.GetPosition());
    UpdateCursor();
    Refresh(false);
    return;
  }
  const wxPoint now = event.GetPosition();
  // Sends the distance since the last event, not since the press: from 100 to 105 to 112 the view
  // gets 5, then 7. This needs m_panFrom moved on after each call.
  m_pView->UserPan(now.x - m_panFrom.x, now.y - m_panFrom.y);
  m_panFrom = now;
}

void CWxSkedraWindow::UpdateCursor()
{
  const UINT nId = m_pView->GetCursorId();
  if (nId == m_nCursorId)
    return;
  m_nCursorId = nId;
  SetCursor(nId == 0 ? wxNullCursor : ResourceCursor(nId));
}

// The capture is already gone here, so only the state is reset; the toolkit expects a window that
// captures the mouse to handle this event.
void CWxSkedraWindow::OnCaptureLost(wxMouseCaptureLostEvent&)
{
  m_bPanning = false;
}

void CWxSkedraWindow::EndPan()
{
  m_bPanning = false;
  // Releasing a capture that is not held is an error in the toolkit, and a middle release can
  // arrive without a pan.
  if (HasCapture())
    ReleaseMouse();
}
