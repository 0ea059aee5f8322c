// Numbers of the window messages the libraries send or post to the program's main window
// (GetMainWindow on the message bus), with the codes and typed payloads those messages carry.
// The numbers are fixed: the libraries were written against them.
#pragma once

#include "Arrays.h"
#include "MessageBus.h"
#include "String.h"
#include "Types.h"

// clang-format off
inline constexpr UINT WM_KSAR_OPEN_INPUT_PAGE        = WM_USER + 2;   // 1026: wParam the input page's menu id (88888: the first page)
inline constexpr UINT WM_KSAR_SELECT_INPUT_TREE      = WM_USER + 8;   // 1032: wParam the item to select in the navigation trees; 0 back to the start item, -1 refreshes only the drawing list
inline constexpr UINT WM_KSAR_SET_PANE_TITLE         = WM_USER + 10;  // 1034: wParam an input menu id; the input pane takes its caption as title
inline constexpr UINT WM_KSAR_SET_CURRENT_PAGE       = WM_USER + 11;  // 1035: wParam the current drawing page; the frame ignores it
inline constexpr UINT WM_KSAR_REFRESH_STATUS_BAR     = WM_USER + 12;  // 1036: the status bar shows the active project's texts and the version
inline constexpr UINT WM_KSAR_UPDATE_DRAWING_PAGES   = WM_USER + 13;  // 1037: refresh the drawing-page controls
inline constexpr UINT WM_KSAR_UPDATE_UNIT_SYSTEM     = WM_USER + 14;  // 1038: refresh the unit-system box
inline constexpr UINT WM_KSAR_FIT_PANE_HEIGHT        = WM_USER + 16;  // 1040: fit the input pane to the page
inline constexpr UINT WM_KSAR_OPEN_SETUP_PAGE        = WM_USER + 18;  // 1042: wParam the setup page's menu id (88888: the first page), lParam 1 fits the pane
inline constexpr UINT WM_KSAR_SET_SETUP_PANE_TITLE   = WM_USER + 19;  // 1043: wParam a setup menu id; the input pane takes its detail-tree caption as title
inline constexpr UINT WM_KSAR_SELECTION_CHANGED      = WM_USER + 110; // 1134: to the 3-D view: the selection changed, rebuild the object information
inline constexpr UINT WM_KSAR_SET_STATUS_MESSAGE     = WM_USER + 114; // 1138: status message pane, payload the CString
inline constexpr UINT WM_KSAR_DRAW_CURRENT_PAGE      = WM_USER + 179; // 1203: the 2-D view draws the current sheet; 1 when drawn
inline constexpr UINT WM_KSAR_RECHECK_CURRENT_PAGE   = WM_USER + 222; // 1246: the current input page checks its data again
inline constexpr UINT WM_KSAR_RUN_VIEW3D_COMMAND     = WM_USER + 250; // 1274: to the 3-D view: run the command id in wParam
inline constexpr UINT WM_KSAR_EXPORT_ALIGNMENT       = WM_USER + 300; // 1324: wParam the alignment index to export to the alignment program
inline constexpr UINT WM_KSAR_REAGGREGATE_QUANTITIES = WM_USER + 400; // 1424: the quantity dialog aggregates again
inline constexpr UINT WM_KSAR_DELETE_3D_ENTITIES     = WM_USER + 500; // 1524: the entity keys, deleted as one undo step
inline constexpr UINT WM_KSAR_UPDATE_PAGE_GRID       = 13053;         // 13053: the current input page reloads its grid
inline constexpr UINT WM_KSAR_LAYER_TREE_NOTIFY      = 42318;         // wParam the notification code, the three-word record as payload
inline constexpr UINT WM_KSAR_RENDER_WINDOW_ACTION   = 42319;         // wParam the action kind, CRenderWndActionPayload as payload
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

class CMenu;
class CVxLtEntityItem;
class CWnd;

// WM_KSAR_RENDER_WINDOW_ACTION payload (wParam the action kind 0-5, lParam 0): the layer item, the
// index and caption of a render window, a view normal and a window rectangle; for the pop-up menu
// (kind 1) the menu, its screen point and the window that gets the chosen command. The pointers
// are the sender's and stay valid during the synchronous send.
struct CRenderWndActionPayload
{
  CVxLtEntityItem* pItem = nullptr;
  int nWndIndex = 0;
  CString strCaption;
  double dNormal[3] = {0.0, 0.0, 1.0};
  LONG rcWnd[4] = {0, 0, 0, 0}; // left, top, right, bottom
  CMenu* pMenu = nullptr;
  LONG ptScreen[2] = {0, 0};
  CWnd* pWndTarget = nullptr;
};

// Names of the registered messages; RegisterWindowMessage gives their numbers for the run. The
// update message ("WM_REGMSG_SHOW_UPDATEDLG") belongs to the version check.
// clang-format off
inline constexpr const char* kRegMsgStatsToolTip   = "WM_REGMSG_STATS_TOOLTIP";  // a line for the command-line log
inline constexpr const char* kRegMsgCommandPrefix  = "WM_REGMSG_COMMAND_PREFIX"; // the command line's prompt
inline constexpr const char* kRegMsgSetProgressBar = "WM_REGMSG_SETPROGRESSBAR"; // progress box: payload the CString, lParam the position (-1 hides)
inline constexpr const char* kRegMsgSiteRenamed    = "WM_REGMSG_SITE_RENAMED";   // a site's name changed: payload CSiteRenamed, sent synchronously
// clang-format on

// The payload of "WM_REGMSG_SITE_RENAMED": the site's name before and after the change.
struct CSiteRenamed
{
  CString strOld;
  CString strNew;
};
