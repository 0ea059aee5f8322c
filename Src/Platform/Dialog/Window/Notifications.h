// Control notification codes, scroll codes and the notification records of WM_NOTIFY, with the
// platform's numbers. Every field that can carry a pointer or a handle is pointer-sized.
#pragma once

#include "Types.h"
#include "Window/Geometry.h"

// The state-image bits of a tree or list item that shows picture i of its state images (for check
// boxes: 1 a box without, 2 a box with its mark).
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return i << 12; }

// clang-format off
inline constexpr UINT BN_CLICKED       = 0;
inline constexpr UINT BN_DOUBLECLICKED = 5;
inline constexpr UINT BN_SETFOCUS      = 6;
inline constexpr UINT BN_KILLFOCUS     = 7;

inline constexpr UINT EN_SETFOCUS  = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE    = 0x0300;
inline constexpr UINT EN_UPDATE    = 0x0400;

inline constexpr UINT CBN_SELCHANGE  = 1;
inline constexpr UINT CBN_DBLCLK     = 2;
inline constexpr UINT CBN_SETFOCUS   = 3;
inline constexpr UINT CBN_KILLFOCUS  = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN   = 7;
inline constexpr UINT CBN_CLOSEUP    = 8;
inline constexpr UINT CBN_SELENDOK   = 9;
inline constexpr UINT CBN_SELENDCANCEL = 10;

inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK    = 2;
inline constexpr UINT LBN_SELCANCEL = 3;
inline constexpr UINT LBN_SETFOCUS  = 4;
inline constexpr UINT LBN_KILLFOCUS = 5;

// Common notification codes (negative numbers as unsigned).
inline constexpr UINT NM_CLICK      = 0u - 2u;
inline constexpr UINT NM_DBLCLK     = 0u - 3u;
inline constexpr UINT NM_RETURN     = 0u - 4u;
inline constexpr UINT NM_RCLICK     = 0u - 5u;
inline constexpr UINT NM_RDBLCLK    = 0u - 6u;
inline constexpr UINT NM_SETFOCUS   = 0u - 7u;
inline constexpr UINT NM_KILLFOCUS  = 0u - 8u;
inline constexpr UINT NM_CUSTOMDRAW = 0u - 12u;

inline constexpr UINT UDN_DELTAPOS = 0u - 722u;

inline constexpr UINT TCN_KEYDOWN     = 0u - 550u;
inline constexpr UINT TCN_SELCHANGE   = 0u - 551u;
inline constexpr UINT TCN_SELCHANGING = 0u - 552u;

inline constexpr UINT TVN_SELCHANGING    = 0u - 401u;
inline constexpr UINT TVN_SELCHANGED     = 0u - 402u;
inline constexpr UINT TVN_GETDISPINFO    = 0u - 403u;
inline constexpr UINT TVN_SETDISPINFO    = 0u - 404u;
inline constexpr UINT TVN_ITEMEXPANDING  = 0u - 405u;
inline constexpr UINT TVN_ITEMEXPANDED   = 0u - 406u;
inline constexpr UINT TVN_BEGINDRAG      = 0u - 407u;
inline constexpr UINT TVN_BEGINRDRAG     = 0u - 408u;
inline constexpr UINT TVN_DELETEITEM     = 0u - 409u;
inline constexpr UINT TVN_BEGINLABELEDIT = 0u - 410u;
inline constexpr UINT TVN_ENDLABELEDIT   = 0u - 411u;
inline constexpr UINT TVN_KEYDOWN        = 0u - 412u;

// Actions of NMTREEVIEW.
inline constexpr UINT TVC_UNKNOWN    = 0x0;
inline constexpr UINT TVC_BYMOUSE    = 0x1;
inline constexpr UINT TVC_BYKEYBOARD = 0x2;

// Scroll codes of WM_HSCROLL and WM_VSCROLL; the slider's codes share the numbers.
inline constexpr UINT SB_LINEUP        = 0;
inline constexpr UINT SB_LINELEFT      = 0;
inline constexpr UINT SB_LINEDOWN      = 1;
inline constexpr UINT SB_LINERIGHT     = 1;
inline constexpr UINT SB_PAGEUP        = 2;
inline constexpr UINT SB_PAGELEFT      = 2;
inline constexpr UINT SB_PAGEDOWN      = 3;
inline constexpr UINT SB_PAGERIGHT     = 3;
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_THUMBTRACK    = 5;
inline constexpr UINT SB_TOP           = 6;
inline constexpr UINT SB_LEFT          = 6;
inline constexpr UINT SB_BOTTOM        = 7;
inline constexpr UINT SB_RIGHT         = 7;
inline constexpr UINT SB_ENDSCROLL     = 8;

inline constexpr UINT TB_LINEUP        = 0;
inline constexpr UINT TB_LINEDOWN      = 1;
inline constexpr UINT TB_PAGEUP        = 2;
inline constexpr UINT TB_PAGEDOWN      = 3;
inline constexpr UINT TB_THUMBPOSITION = 4;
inline constexpr UINT TB_THUMBTRACK    = 5;
inline constexpr UINT TB_TOP           = 6;
inline constexpr UINT TB_BOTTOM        = 7;
inline constexpr UINT TB_ENDTRACK      = 8;
// clang-format on

// The header every WM_NOTIFY record starts with.
struct NMHDR
{
  HWND hwndFrom = nullptr;
  UINT_PTR idFrom = 0;
  UINT code = 0;
};
using LPNMHDR = NMHDR*;

struct NMUPDOWN
{
  NMHDR hdr;
  int iPos = 0;
  int iDelta = 0;
};
using LPNMUPDOWN = NMUPDOWN*;

// A tree item handle: valid until its item is deleted.
struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

struct TVITEM
{
  UINT mask = 0;
  HTREEITEM hItem = nullptr;
  UINT state = 0;
  UINT stateMask = 0;
  LPTSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  int iSelectedImage = 0;
  int cChildren = 0;
  LPARAM lParam = 0;
};
using LPTVITEM = TVITEM*;

struct NMTREEVIEW
{
  NMHDR hdr;
  UINT action = 0;
  TVITEM itemOld;
  TVITEM itemNew;
  POINT ptDrag;
};
using LPNMTREEVIEW = NMTREEVIEW*;

struct NMTVDISPINFO
{
  NMHDR hdr;
  TVITEM item;
};
using LPNMTVDISPINFO = NMTVDISPINFO*;
