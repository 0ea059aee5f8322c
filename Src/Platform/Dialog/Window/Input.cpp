// The one input path the front end and the driver share.
#include "Window/Input.h"

#include "Window/Wnd.h"

#include <vector>

LRESULT DeliverInput(MSG msg)
{
  CWnd* pTarget = CWnd::FromHandlePermanent(msg.hwnd);
  if (!pTarget)
    return 0;
  CWnd* pTop = pTarget->GetTopLevelParent();
  if (CWnd::WalkPreTranslateTree(pTop->m_hWnd, &msg))
    return 0;
  // The dialog keys belong to the outermost window that takes them (a sheet before its page).
  if (msg.message == WM_KEYDOWN)
  {
    std::vector<CWnd*> chain;
    for (CWnd* pWnd = pTarget; pWnd; pWnd = pWnd->GetParent())
    {
      chain.push_back(pWnd);
      if (pWnd == pTop)
        break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      if ((*it)->IsDialogMessage(&msg))
        return 0;
  }
  // The chain may have closed the window.
  if (!CWnd::FromHandlePermanent(msg.hwnd))
    return 0;
  return ::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}
