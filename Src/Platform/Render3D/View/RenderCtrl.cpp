// The render-window control: creation under its window class and the messages it passes on.
#include "View/RenderCtrl.h"

#include "Window/MessageMap.h"
#include "Window/Messages.h"

// Keeps the held render window in step with the control. Creation and each WM_SIZE give it the
// client size, and mouse messages go to its handlers with the key flags and the point unpacked
// from the message parameters. Handled mouse messages end here, while a size change, like
// everything not listed, still goes on to the CWnd procedure.
BOOL CVxRenderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  if (!CWnd::Create(kVxRenderWndClass, "", dwStyle, rect, pParentWnd, nID))
    return FALSE;
  CRect rc;
  GetClientRect(&rc);
  m_render.SetSize(rc.Width(), rc.Height());
  return TRUE;
}

LRESULT CVxRenderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  const UINT nFlags = static_cast<UINT>(LOWORD(static_cast<DWORD_PTR>(wParam)));
  const CPoint pt = PointOfLParam(lParam);
  switch (message)
  {
  case WM_SIZE:
    m_render.SetSize(LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
    break;
  case WM_LBUTTONDOWN:
    m_render.OnLButtonDown(nFlags, pt);
    return 0;
  case WM_LBUTTONUP:
    m_render.OnLButtonUp(nFlags, pt);
    return 0;
  case WM_LBUTTONDBLCLK:
    m_render.OnLButtonDblClk(nFlags, pt);
    return 0;
  case WM_RBUTTONDOWN:
    m_render.OnRButtonDown(nFlags, pt);
    return 0;
  case WM_RBUTTONUP:
    m_render.OnRButtonUp(nFlags, pt);
    return 0;
  case WM_MBUTTONDOWN:
    m_render.OnMButtonDown(nFlags, pt);
    return 0;
  case WM_MBUTTONUP:
    m_render.OnMButtonUp(nFlags, pt);
    return 0;
  case WM_MBUTTONDBLCLK:
    m_render.OnMButtonDblClk(nFlags, pt);
    return 0;
  case WM_MOUSEMOVE:
    m_render.OnMouseMove(nFlags, pt);
    return 0;
  case WM_MOUSEWHEEL:
    // The wheel turn is the signed high word of wParam. The cast to short keeps a backward turn
    // negative: -120 arrives as -120, not as 65416.
    return m_render.OnMouseWheel(nFlags, static_cast<short>(HIWORD(static_cast<DWORD_PTR>(wParam))), pt);
  default:
    break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
