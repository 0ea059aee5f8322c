// The one input path the front end and the driver share.
#include "Window/Input.h"

#include "Window/Wnd.h"

LRESULT DeliverInput(MSG msg)
{
  CWnd* pTarget = CWnd::FromHandlePermanent(msg.hwnd);
  if (!pTarget)
    return 0;
  CWnd* pTop = pTarget->GetTopLevelParent();
  if (CWnd::WalkPreTranslateTree(pTop->m_hWnd, &msg))
    return 0;
  if (msg.message == WM_KEYDOWN && pTop->IsDialogMessage(&msg))
    return 0;
  // The chain may have closed the window.
  if (!CWnd::FromHandlePermanent(msg.hwnd))
    return 0;
  return ::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}
