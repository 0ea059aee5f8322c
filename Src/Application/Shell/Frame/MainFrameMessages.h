// CMainFrameMessages: the main window's message handlers in a table from message number to
// handler, registered on the message bus as the main window. The frame's toolkit parts are
// reached through IFrameSurface.
#pragma once

#include "Frame/FrameSurface.h"
#include "Frame/ProgressBoxState.h"

#include "MessageBus.h"

#include <map>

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
  // A running command's status line: the payload's text (kind 0) or the name of the command in
  // wParam (kind 1), the kind in lParam.
  LRESULT OnStatusToolTip(const CBusMessage& msg);
  // A running command's prompt, the payload's text.
  LRESULT OnCommandPrefix(const CBusMessage& msg);

  IFrameSurface& m_surface;
  CMessageBus& m_bus;
  std::map<UINT, Handler> m_handlers;
  CProgressBoxState m_progress;
  CBusTarget m_target;
};
