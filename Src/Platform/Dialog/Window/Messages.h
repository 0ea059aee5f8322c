// Window message numbers, virtual keys and the MSG record of the platform, with the platform's
// numbers (no stored data holds them; they keep the pages' code as written).
#pragma once

#include "MessageBus.h"
#include "Types.h"
#include "Window/Geometry.h"

// clang-format off
inline constexpr UINT WM_NULL          = 0x0000;
inline constexpr UINT WM_CREATE        = 0x0001;
inline constexpr UINT WM_DESTROY       = 0x0002;
inline constexpr UINT WM_MOVE          = 0x0003;
inline constexpr UINT WM_SIZE          = 0x0005;
inline constexpr UINT WM_SETFOCUS      = 0x0007;
inline constexpr UINT WM_KILLFOCUS     = 0x0008;
inline constexpr UINT WM_ENABLE        = 0x000A;
inline constexpr UINT WM_SETREDRAW     = 0x000B;
inline constexpr UINT WM_SETTEXT       = 0x000C;
inline constexpr UINT WM_GETTEXT       = 0x000D;
inline constexpr UINT WM_PAINT         = 0x000F;
inline constexpr UINT WM_CLOSE         = 0x0010;
inline constexpr UINT WM_SHOWWINDOW    = 0x0018;
inline constexpr UINT WM_SETFONT       = 0x0030;
inline constexpr UINT WM_GETFONT       = 0x0031;
inline constexpr UINT WM_NOTIFY        = 0x004E;
inline constexpr UINT WM_CONTEXTMENU   = 0x007B;
inline constexpr UINT WM_KEYDOWN       = 0x0100;
inline constexpr UINT WM_KEYUP         = 0x0101;
inline constexpr UINT WM_CHAR          = 0x0102;
inline constexpr UINT WM_INITDIALOG    = 0x0110;
inline constexpr UINT WM_COMMAND       = 0x0111;
inline constexpr UINT WM_TIMER         = 0x0113;
inline constexpr UINT WM_HSCROLL       = 0x0114;
inline constexpr UINT WM_VSCROLL       = 0x0115;
inline constexpr UINT WM_MOUSEMOVE     = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN   = 0x0201;
inline constexpr UINT WM_LBUTTONUP     = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN   = 0x0204;
inline constexpr UINT WM_RBUTTONUP     = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN   = 0x0207;
inline constexpr UINT WM_MBUTTONUP     = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
inline constexpr UINT WM_MOUSEWHEEL    = 0x020A;

// Sizes of WM_SIZE.
inline constexpr UINT SIZE_RESTORED  = 0;
inline constexpr UINT SIZE_MINIMIZED = 1;
inline constexpr UINT SIZE_MAXIMIZED = 2;

// Mouse key flags of the mouse messages.
inline constexpr UINT MK_LBUTTON = 0x0001;
inline constexpr UINT MK_RBUTTON = 0x0002;
inline constexpr UINT MK_SHIFT   = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;
inline constexpr UINT MK_MBUTTON = 0x0010;

// Virtual keys.
inline constexpr UINT VK_LBUTTON = 0x01;
inline constexpr UINT VK_RBUTTON = 0x02;
inline constexpr UINT VK_BACK    = 0x08;
inline constexpr UINT VK_TAB     = 0x09;
inline constexpr UINT VK_RETURN  = 0x0D;
inline constexpr UINT VK_SHIFT   = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_MENU    = 0x12;
inline constexpr UINT VK_ESCAPE  = 0x1B;
inline constexpr UINT VK_SPACE   = 0x20;
inline constexpr UINT VK_PRIOR   = 0x21;
inline constexpr UINT VK_NEXT    = 0x22;
inline constexpr UINT VK_END     = 0x23;
inline constexpr UINT VK_HOME    = 0x24;
inline constexpr UINT VK_LEFT    = 0x25;
inline constexpr UINT VK_UP      = 0x26;
inline constexpr UINT VK_RIGHT   = 0x27;
inline constexpr UINT VK_DOWN    = 0x28;
inline constexpr UINT VK_INSERT  = 0x2D;
inline constexpr UINT VK_DELETE  = 0x2E;
inline constexpr UINT VK_F1      = 0x70;
inline constexpr UINT VK_F2      = 0x71;
inline constexpr UINT VK_F3      = 0x72;
inline constexpr UINT VK_F4      = 0x73;
inline constexpr UINT VK_F5      = 0x74;
// clang-format on

constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(lo, hi))); }
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) { return static_cast<LPARAM>(MAKELONG(lo, hi)); }

// One input message as the pre-translate chain sees it; a handler may rewrite wParam.
struct MSG
{
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};
using LPMSG = MSG*;

// The message being dispatched to a window, with the bus payload it came with.
struct CWndMessage : CBusMessage
{
  HWND hwnd = nullptr;
};

// The state of a key while input is delivered: the high bit is set while the key is held.
SHORT GetKeyState(int vk);
// Marks a key held or released, for the front end and the driver while they deliver input.
void SetKeyHeld(UINT vk, bool bHeld);

// clang-format off
// Button messages: the check state of check boxes and radio buttons, a press.
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_CLICK    = 0x00F5;

inline constexpr UINT BST_UNCHECKED     = 0x0;
inline constexpr UINT BST_CHECKED       = 0x1;
inline constexpr UINT BST_INDETERMINATE = 0x2;

// Dialog messages: the default push button.
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// ShowWindow commands.
inline constexpr int SW_HIDE           = 0;
inline constexpr int SW_SHOWNORMAL     = 1;
inline constexpr int SW_SHOWMINIMIZED  = 2;
inline constexpr int SW_SHOWMAXIMIZED  = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW           = 5;
inline constexpr int SW_MINIMIZE       = 6;
inline constexpr int SW_SHOWNA         = 8;
inline constexpr int SW_RESTORE        = 9;

// SetWindowPos flags.
inline constexpr UINT SWP_NOSIZE       = 0x0001;
inline constexpr UINT SWP_NOMOVE       = 0x0002;
inline constexpr UINT SWP_NOZORDER     = 0x0004;
inline constexpr UINT SWP_NOREDRAW     = 0x0008;
inline constexpr UINT SWP_NOACTIVATE   = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW   = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW   = 0x0080;

// RedrawWindow flags.
inline constexpr UINT RDW_INVALIDATE  = 0x0001;
inline constexpr UINT RDW_ERASE       = 0x0004;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_UPDATENOW   = 0x0100;
inline constexpr UINT RDW_FRAME       = 0x0400;
// clang-format on
