// Numbers of the window messages the libraries send or post to the program's main window
// (GetMainWindow on the message bus), with the codes and typed payloads those messages carry.
// The numbers are fixed: the libraries were written against them.
#pragma once

#include "Arrays.h"
#include "MessageBus.h"
#include "String.h"
#include "Types.h"

// clang-format off
inline constexpr UINT WM_KSAR_OPEN_INPUT_PAGE        = WM_USER + 2;   // 1026: wParam the input page's menu id
inline constexpr UINT WM_KSAR_SELECT_INPUT_TREE      = WM_USER + 8;   // 1032: wParam the item, -1 rebuilds the tree
inline constexpr UINT WM_KSAR_SET_PANE_TITLE         = WM_USER + 10;  // 1034
inline constexpr UINT WM_KSAR_SET_STATUS_TEXT        = WM_USER + 12;  // 1036: status bar text
inline constexpr UINT WM_KSAR_UPDATE_DRAWING_PAGES   = WM_USER + 13;  // 1037: refresh the drawing-page controls
inline constexpr UINT WM_KSAR_UPDATE_UNIT_SYSTEM     = WM_USER + 14;  // 1038: refresh the unit-system box
inline constexpr UINT WM_KSAR_SET_STATUS_MESSAGE     = WM_USER + 114; // 1138: status message pane, payload the CString
inline constexpr UINT WM_KSAR_FIT_PANE_HEIGHT        = WM_USER + 16;  // 1040: fit the input pane to the page
inline constexpr UINT WM_KSAR_OPEN_SETUP_PAGE        = WM_USER + 18;  // 1042: wParam the setup page's menu id
inline constexpr UINT WM_KSAR_EXPORT_ALIGNMENT       = WM_USER + 300; // 1324
inline constexpr UINT WM_KSAR_REAGGREGATE_QUANTITIES = WM_USER + 400; // 1424
inline constexpr UINT WM_KSAR_DELETE_3D_ENTITIES     = WM_USER + 500; // 1524: the entity keys, deleted as one undo step
inline constexpr UINT WM_KSAR_LAYER_TREE_NOTIFY      = 42318;         // wParam the notification code
inline constexpr UINT WM_KSAR_RENDER_WINDOW_ACTION   = 42319;
// clang-format on

// WM_KSAR_LAYER_TREE_NOTIFY codes (wParam). The payload is the entity framework's three-word
// notification record; code 4 does not read it.
inline constexpr WPARAM KSAR_LT_NOTIFY_REBUILD_TREE = 4; // rebuild the entity tree from the root item, refresh the 3-D view

// WM_KSAR_DELETE_3D_ENTITIES payload, sent synchronously: the shell deletes the entities as one undo
// step (none for an empty list) and takes each synced member out of its owner map. wParam and
// lParam are 0.
struct CDeleteEntitiesPayload
{
  CStringArray m_arrKeyEtt; // entity keys, in deletion order
  CString m_strUndoCaption;
};
