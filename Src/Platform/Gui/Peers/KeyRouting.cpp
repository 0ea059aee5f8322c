// Key routing from the toolkit's char hook into the model's input path.
#include "KeyRouting.h"

#include "FrontEnd/PeerRegistry.h"
#include "Window/Input.h"
#include "Window/Wnd.h"

#include <wx/event.h>
#include <wx/window.h>

UINT VirtualKeyOf(int code)
{
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
    return static_cast<UINT>(code);
  if (code >= 'a' && code <= 'z')
    return static_cast<UINT>(code - 'a' + 'A');
  if (code >= WXK_F1 && code <= WXK_F12)
    return VK_F1 + static_cast<UINT>(code - WXK_F1);
  switch (code)
  {
  case WXK_BACK: return VK_BACK;
  case WXK_TAB: return VK_TAB;
  case WXK_RETURN:
  case WXK_NUMPAD_ENTER: return VK_RETURN;
  case WXK_ESCAPE: return VK_ESCAPE;
  case WXK_SPACE: return VK_SPACE;
  case WXK_PAGEUP: return VK_PRIOR;
  case WXK_PAGEDOWN: return VK_NEXT;
  case WXK_END: return VK_END;
  case WXK_HOME: return VK_HOME;
  case WXK_LEFT: return VK_LEFT;
  case WXK_UP: return VK_UP;
  case WXK_RIGHT: return VK_RIGHT;
  case WXK_DOWN: return VK_DOWN;
  case WXK_INSERT: return VK_INSERT;
  case WXK_DELETE: return VK_DELETE;
  default: return 0;
  }
}

namespace
{
bool IsDialogKey(WPARAM vk) { return vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_TAB; }

// A multi-line edit that wants Enter keeps it (a new line), as on the platform.
bool WantsReturn(const CWnd& target)
{
  const DWORD style = target.GetStyle();
  return target.GetWndClassName() == "Edit" && (style & ES_MULTILINE) && (style & ES_WANTRETURN);
}

// Shift and Control as the model reads them (GetKeyState) while the key is delivered.
class CHeldModifiers
{
public:
  explicit CHeldModifiers(const wxKeyEvent& event)
  {
    SetKeyHeld(VK_SHIFT, event.ShiftDown());
    SetKeyHeld(VK_CONTROL, event.ControlDown());
  }
  ~CHeldModifiers()
  {
    SetKeyHeld(VK_SHIFT, false);
    SetKeyHeld(VK_CONTROL, false);
  }
  CHeldModifiers(const CHeldModifiers&) = delete;
  CHeldModifiers& operator=(const CHeldModifiers&) = delete;
};
} // namespace

void RouteDialogKey(CWnd& dialogWnd, wxKeyEvent& event)
{
  const UINT vk = VirtualKeyOf(event.GetKeyCode());
  CWxPeer* pFocusPeer = CWxPeer::FromWidget(wxWindow::FindFocus(), true);
  CWnd* pTarget = pFocusPeer ? &pFocusPeer->GetWnd() : &dialogWnd;
  if (!vk || !pTarget->GetSafeHwnd() || (vk == VK_RETURN && WantsReturn(*pTarget)))
  {
    event.Skip();
    return;
  }
  CHeldModifiers modifiers(event);
  MSG msg;
  msg.hwnd = pTarget->m_hWnd;
  msg.message = WM_KEYDOWN;
  msg.wParam = vk;
  if (IsDialogKey(vk))
  {
    DeliverInput(msg);
    return;
  }
  CWnd* pTop = pTarget->GetTopLevelParent();
  if (CWnd::WalkPreTranslateTree(pTop->m_hWnd, &msg))
    return;
  if (msg.wParam != vk && IsDialogKey(msg.wParam))
  {
    // The chain turned the key into a dialog key: deliver that key.
    DeliverInput(msg);
    return;
  }
  event.Skip();
}
