// CMainFrameMessages: the main window's message handlers in a table from message number to
// handler, registered on the message bus as the main window. The frame's toolkit parts are
// reached through IFrameSurface.
#pragma once

#include "Frame/FrameSurface.h"
#include "Frame/InputPageHost.h"
#include "Frame/ProgressBoxState.h"

#include "MessageBus.h"

#include <map>

class CXTPPropertyGridItem;

class CMainFrameMessages
{
public:
  // Registers the handlers on the bus (the surface is not owned and outlives the object) and makes
  // them the main window; unregistered at destruction.
  explicit CMainFrameMessages(IFrameSurface& surface, CMessageBus& bus = CMessageBus::Global());
  ~CMainFrameMessages();
  CMainFrameMessages(const CMainFrameMessages&) = delete;
  CMainFrameMessages& operator=(const CMainFrameMessages&) = delete;

  HWND GetSafeHwnd() const { return m_target.GetSafeHwnd(); }
  // Runs the handler of the message; 0 for a message without one.
  LRESULT Dispatch(const CBusMessage& msg);
  // Whether the table has a handler for the number.
  BOOL HasHandler(UINT nMessage) const { return m_handlers.count(nMessage) ? TRUE : FALSE; }

  const CProgressBoxState& GetProgressState() const { return m_progress; }
  // The input pane's page protocol, which the frame's page commands use too.
  CInputPageHost& GetPageHost() { return m_pageHost; }
  // The navigation bar selected the item (its caption for pane 102): the pages, the drawings or the
  // quantities come up. 1 when handled, 0 without an active document.
  LRESULT OnNavigationSelect(UINT nItemId, const CString& strCaption);
  // The object-information grid's notification (XTPWM_PROPERTYGRID_NOTIFY): the 3-D view comes up,
  // then, with an active document, the view takes the code and the item; what it throws is
  // swallowed, so the grid stays usable. 0.
  LRESULT OnPropertyGridNotify(UINT nCode, CXTPPropertyGridItem* pItem);
  // Set when the drawing pages are current, so the next "도면" selection does not rebuild them.
  void SetDrawingsCurrent(BOOL bCurrent) { m_bDrawingsCurrent = bCurrent; }
  UINT GetCurrentNavigationItem() const { return m_nCurrentNavItem; }

private:
  using Handler = LRESULT (CMainFrameMessages::*)(const CBusMessage&);

  // 1036: project name and designer from the active project, the unit box enabled exactly while
  // the project is ready, the version; -1 without an active page.
  LRESULT OnRefreshStatusBar(const CBusMessage& msg);
  // 1038: the unit box shows the project's unit system; -1 without an active page.
  LRESULT OnUpdateUnitSystem(const CBusMessage& msg);
  // 1138: the message pane shows the payload's text (empty without one).
  LRESULT OnSetStatusMessage(const CBusMessage& msg);
  // The update message: the about box with the installed and the server's build.
  LRESULT OnShowUpdateDialog(const CBusMessage& msg);
  // The progress message: the payload's text at the position lParam.
  LRESULT OnSetProgressBar(const CBusMessage& msg);
  // "WM_REGMSG_SITE_RENAMED": forwards the two names to the drawing set.
  LRESULT OnSiteRenamed(const CBusMessage& msg);
  // A running command's status line: the payload's text (kind 0) or the name of the command in
  // wParam (kind 1), the kind in lParam.
  LRESULT OnStatusToolTip(const CBusMessage& msg);
  // A running command's prompt, the payload's text.
  LRESULT OnCommandPrefix(const CBusMessage& msg);

  // 1026: shows the input page of wParam (88888: the first); lParam is not read.
  LRESULT OnOpenInputPage(const CBusMessage& msg);
  // 1042: shows the setup page of wParam (88888: the first), fitting the pane when lParam is 1.
  LRESULT OnOpenSetupPage(const CBusMessage& msg);
  // 1032: selects the menu id of wParam in the navigation trees; 0 also returns the navigation bar
  // to its start item and refreshes the trees' states, -1 refreshes only the drawing list.
  LRESULT OnSelectInTrees(const CBusMessage& msg);
  // 1034 and 1043: the input pane's title from the input tree's or the detail tree's page names; an
  // id the tree does not hold keeps the title.
  LRESULT OnSetPaneTitle(const CBusMessage& msg);
  LRESULT OnSetSetupPaneTitle(const CBusMessage& msg);
  // 1035: the 2-D view's current drawing page; nothing to do.
  LRESULT OnIgnored(const CBusMessage& msg);
  // 1037: the ribbon's drawing-page controls, with an input manager, a site and a drawing set.
  LRESULT OnUpdateDrawingPages(const CBusMessage& msg);
  // 1040: fits the input pane to the current page; -1 without an active page.
  LRESULT OnFitInputPane(const CBusMessage& msg);
  // 1203: the 2-D view draws its current sheet; 1 when drawn.
  LRESULT OnDrawCurrentPage(const CBusMessage& msg);
  // 1246: the current input page checks its data again.
  LRESULT OnRecheckCurrentPage(const CBusMessage& msg);
  // 1324: the 2-D view exports the alignment of index wParam.
  LRESULT OnExportAlignment(const CBusMessage& msg);
  // 1424: the quantity pane aggregates again.
  LRESULT OnReaggregateQuantities(const CBusMessage& msg);
  // 1524: the entities of the payload's keys are erased as one undo step named by its caption.
  LRESULT OnDeleteEntities(const CBusMessage& msg);
  // 13053: the current input page reloads its grid.
  LRESULT OnUpdatePageGrid(const CBusMessage& msg);
  // 42318: the layer tree's and the mesh manager's notifications, code in wParam.
  LRESULT OnLayerTreeNotify(const CBusMessage& msg);
  // 42319: the input pages' render-window actions, kind in wParam.
  LRESULT OnRenderWindowAction(const CBusMessage& msg);
  // WM_COMMAND from the panes and views: the id runs as the menu command of that id.
  LRESULT OnCommand(const CBusMessage& msg);

  IFrameSurface& m_surface;
  CMessageBus& m_bus;
  std::map<UINT, Handler> m_handlers;
  CProgressBoxState m_progress;
  CInputPageHost m_pageHost;
  UINT m_nCurrentNavItem = 0;
  BOOL m_bDrawingsCurrent = FALSE;
  CBusTarget m_target;
};
