// The canvas view's panel: a kept image drawn with the canvas renderer on a cairo context, painted on
// every expose; the image is redrawn when the view asked for it and is not frozen.
#include "CanvasView/WxSkedraWindow.h"

#include "CanvasRenderCairo.h"
#include "SkedraView.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <cstdio>
#include <memory>

CWxSkedraWindow::CWxSkedraWindow(wxWindow* pParent, CSkedraView* pView, const wxPoint& pos,
                                 const wxSize& size)
    : wxPanel(pParent, wxID_ANY, pos, size, wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS), m_pView(pView)
{
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(*wxWHITE);
  Bind(wxEVT_PAINT, &CWxSkedraWindow::OnPaint, this);
  Bind(wxEVT_SIZE, &CWxSkedraWindow::OnSize, this);
  Bind(wxEVT_MOUSEWHEEL, &CWxSkedraWindow::OnWheel, this);
  Bind(wxEVT_MIDDLE_DOWN, &CWxSkedraWindow::OnMiddleDown, this);
  Bind(wxEVT_MIDDLE_UP, &CWxSkedraWindow::OnMiddleUp, this);
  Bind(wxEVT_MOTION, &CWxSkedraWindow::OnMotion, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CWxSkedraWindow::OnCaptureLost, this);
}

void CWxSkedraWindow::SetView(CSkedraView* pView)
{
  m_pView = pView;
  InvalidateCanvas();
}

void CWxSkedraWindow::InvalidateCanvas()
{
  m_bImageStale = true;
  Refresh(false);
}

void CWxSkedraWindow::RenderImage(const wxSize& size)
{
  m_image = wxBitmap(size.x, size.y, 24);
  wxMemoryDC dc(m_image);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  if (!m_pView)
    return;
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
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
  CRenderOptions options;
  options.background = RGB(255, 255, 255);
  options.pHatchPatterns = m_pView->GetHatchPatterns();
  RenderToCairo(cr, *m_pView->GetSkedra(), transform, options);
}

void CWxSkedraWindow::OnPaint(wxPaintEvent&)
{
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  if (size.x <= 0 || size.y <= 0)
    return;
  const bool frozen = m_pView && m_pView->IsFrozen();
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
}

void CWxSkedraWindow::OnSize(wxSizeEvent& event)
{
  if (m_pView)
    m_pView->UserSized(event.GetSize().x, event.GetSize().y);
  InvalidateCanvas();
  event.Skip();
}

void CWxSkedraWindow::OnWheel(wxMouseEvent& event)
{
  if (!m_pView || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() <= 0)
    return;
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
  if (!m_bPanning || !m_pView)
  {
    event.Skip();
    return;
  }
  const wxPoint now = event.GetPosition();
  m_pView->UserPan(now.x - m_panFrom.x, now.y - m_panFrom.y);
  m_panFrom = now;
}

void CWxSkedraWindow::OnCaptureLost(wxMouseCaptureLostEvent&)
{
  m_bPanning = false;
}

void CWxSkedraWindow::EndPan()
{
  m_bPanning = false;
  if (HasCapture())
    ReleaseMouse();
}
