// The canvas: shared context, paint, size and mouse events, the no-OpenGL message, and the binding
// calls of the render window that need it.
#include "Wx/GLCanvas.h"

#include "Wx/GLContextPool.h"

#include "View/CmdRenderWnd.h"
#include "Window/Messages.h"

#include <wx/dcclient.h>

namespace
{
const wxGLAttributes& CanvasAttributes()
{
  static const wxGLAttributes attributes = []
  {
    wxGLAttributes a;
    a.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    return a;
  }();
  return attributes;
}

UINT FlagsOf(const wxMouseEvent& e)
{
  UINT n = 0;
  if (e.LeftIsDown())
    n |= MK_LBUTTON;
  if (e.RightIsDown())
    n |= MK_RBUTTON;
  if (e.MiddleIsDown())
    n |= MK_MBUTTON;
  if (e.ShiftDown())
    n |= MK_SHIFT;
  if (e.ControlDown())
    n |= MK_CONTROL;
  return n;
}
} // namespace

CVxGLCanvas::CVxGLCanvas(wxWindow* pParent, CCmdRenderWnd* pWnd, wxWindowID id)
    : wxGLCanvas(pParent, CanvasAttributes(), id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE)
{
  CVxGLContextPool::AddCanvas();
  // The scene is drawn whole; the toolkit must not clear it first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CVxGLCanvas::OnPaint, this);
  Bind(wxEVT_SIZE, &CVxGLCanvas::OnSize, this);
  for (const auto& t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                        wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK, wxEVT_MOTION, wxEVT_MOUSEWHEEL})
    Bind(t, &CVxGLCanvas::OnMouse, this);
  // Another window took the pointer (a pop-up menu, a dialog) before the button's release.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
  if (pWnd)
    SetRenderWnd(pWnd);
}

CVxGLCanvas::~CVxGLCanvas()
{
  if (m_pWnd && m_pWnd->GetSurface() == this)
    m_pWnd->SetSurface(nullptr);
  CVxGLContextPool::RemoveCanvas();
}

void CVxGLCanvas::SetRenderWnd(CCmdRenderWnd* pWnd)
{
  if (m_pWnd == pWnd)
    return;
  if (m_pWnd && m_pWnd->GetSurface() == this)
    m_pWnd->SetSurface(nullptr);
  m_pWnd = pWnd;
  if (!m_pWnd)
    return;
  m_pWnd->SetSurface(this);
  const wxSize size = GetClientSize();
  m_pWnd->SetSize(size.x, size.y);
  Refresh();
}

BOOL CVxGLCanvas::MakeCurrent()
{
  if (!IsShownOnScreen())
    return FALSE;
  wxGLContext* pContext = CVxGLContextPool::Get(*this);
  return pContext && pContext->SetCurrent(*this) ? TRUE : FALSE;
}

unsigned CVxGLCanvas::GetContextGeneration() const
{
  return CVxGLContextPool::GetGeneration();
}

void CVxGLCanvas::OnPaint(wxPaintEvent&)
{
  wxPaintDC dc(this);
  // A held or locked window keeps its last picture; the end of the bracket or lock repaints.
  if (m_pWnd && (m_pWnd->Render() || m_pWnd->HasOpenGL()))
    return;
  // No scene: a plain face, with the message when the display offers no OpenGL 2.1.
  dc.SetBackground(*wxLIGHT_GREY_BRUSH);
  dc.Clear();
  if (m_pWnd && IsShownOnScreen())
    dc.DrawLabel(wxString::FromUTF8(CCmdRenderWnd::GetNoGLMessage()), GetClientRect(), wxALIGN_CENTRE);
}

void CVxGLCanvas::OnSize(wxSizeEvent& event)
{
  if (m_pWnd)
  {
    const wxSize size = GetClientSize();
    m_pWnd->SetSize(size.x, size.y);
  }
  Refresh();
  event.Skip();
}

void CVxGLCanvas::OnMouse(wxMouseEvent& e)
{
  e.Skip();
  if (!m_pWnd)
    return;
  const UINT flags = FlagsOf(e);
  const CPoint pt(e.GetX(), e.GetY());
  const wxEventType t = e.GetEventType();
  if (t == wxEVT_LEFT_DOWN || t == wxEVT_MIDDLE_DOWN || t == wxEVT_RIGHT_DOWN)
  {
    SetFocus();
    if (!HasCapture())
      CaptureMouse();
  }
  if ((t == wxEVT_LEFT_UP || t == wxEVT_MIDDLE_UP || t == wxEVT_RIGHT_UP) && HasCapture())
    ReleaseMouse();
  if (t == wxEVT_LEFT_DOWN)
    m_pWnd->OnLButtonDown(flags, pt);
  else if (t == wxEVT_LEFT_UP)
    m_pWnd->OnLButtonUp(flags, pt);
  else if (t == wxEVT_LEFT_DCLICK)
    m_pWnd->OnLButtonDblClk(flags, pt);
  else if (t == wxEVT_RIGHT_DOWN)
    m_pWnd->OnRButtonDown(flags, pt);
  else if (t == wxEVT_RIGHT_UP)
    m_pWnd->OnRButtonUp(flags, pt);
  else if (t == wxEVT_MIDDLE_DOWN)
    m_pWnd->OnMButtonDown(flags, pt);
  else if (t == wxEVT_MIDDLE_UP)
    m_pWnd->OnMButtonUp(flags, pt);
  else if (t == wxEVT_MIDDLE_DCLICK)
    m_pWnd->OnMButtonDblClk(flags, pt);
  else if (t == wxEVT_MOUSEWHEEL && e.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL)
  {
    const int delta = e.GetWheelDelta() > 0 ? e.GetWheelDelta() : 120;
    m_pWnd->OnMouseWheel(flags, static_cast<short>(e.GetWheelRotation() * 120 / delta), pt);
  }
  else if (t == wxEVT_MOTION)
  {
    // A move to the position of the last one is not passed on.
    if (e.GetPosition() == m_lastMove)
      return;
    m_lastMove = e.GetPosition();
    m_pWnd->OnMouseMove(flags, pt);
  }
}

void CCmdRenderWnd::InitializeOpenGL(CVxGLCanvas* pCanvas, int)
{
  if (pCanvas)
    pCanvas->SetRenderWnd(this);
  else
    DetachSurface();
}
