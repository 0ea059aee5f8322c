// The mapping of toolkit key codes to virtual keys.
#include "Frame/WxKeys.h"

#include "Window/Messages.h"

#include <wx/defs.h>

// Translates key codes between the toolkit and the virtual keys: letters, digits and F1 to F12 by
// arithmetic, the named keys through the switch. WxKeyFromVk searches that switch backwards
// through its own list of toolkit codes, so a named key added to the switch must also join the
// list or it maps one way only.
UINT VkFromWxKey(int nWxKey)
{
  if (nWxKey >= 'a' && nWxKey <= 'z')
    return static_cast<UINT>(nWxKey - 'a' + 'A');
  if ((nWxKey >= 'A' && nWxKey <= 'Z') || (nWxKey >= '0' && nWxKey <= '9'))
    return static_cast<UINT>(nWxKey);
  // Both ranges run in step: WXK_F5 lies 4 above WXK_F1 and gives VK_F1 + 4.
  if (nWxKey >= WXK_F1 && nWxKey <= WXK_F12)
    return VK_F1 + static_cast<UINT>(nWxKey - WXK_F1);
  switch (nWxKey)
  {
  case WXK_BACK:
    return VK_BACK;
  case WXK_TAB:
    return VK_TAB;
  // Both Enter keys share one virtual key, so the way back yields WXK_RETURN.
  case WXK_RETURN:
  case WXK_NUMPAD_ENTER:
    return VK_RETURN;
  case WXK_ESCAPE:
    return VK_ESCAPE;
  case WXK_SPACE:
    return VK_SPACE;
  case WXK_PAGEUP:
    return VK_PRIOR;
  case WXK_PAGEDOWN:
    return VK_NEXT;
  case WXK_END:
    return VK_END;
  case WXK_HOME:
    return VK_HOME;
  case WXK_LEFT:
    return VK_LEFT;
  case WXK_UP:
    return VK_UP;
  case WXK_RIGHT:
    return VK_RIGHT;
  case WXK_DOWN:
    return VK_DOWN;
  case WXK_INSERT:
    return VK_INSERT;
  case WXK_DELETE:
    return VK_DELETE;
  default:
    return 0;
  }
}

int WxKeyFromVk(UINT nVk)
{
  if ((nVk >= 'A' && nVk <= 'Z') || (nVk >= '0' && nVk <= '9'))
    return static_cast<int>(nVk);
  if (nVk >= VK_F1 && nVk < VK_F1 + 12)
    return WXK_F1 + static_cast<int>(nVk - VK_F1);
  for (const int nWxKey : {WXK_BACK, WXK_TAB, WXK_RETURN, WXK_ESCAPE, WXK_SPACE, WXK_PAGEUP, WXK_PAGEDOWN,
                           WXK_END, WXK_HOME, WXK_LEFT, WXK_UP, WXK_RIGHT, WXK_DOWN, WXK_INSERT, WXK_DELETE})
    if (VkFromWxKey(nWxKey) == nVk)
      return nWxKey;
  return 0;
}
