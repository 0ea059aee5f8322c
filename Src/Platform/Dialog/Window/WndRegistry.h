// The windows of the program by handle, the forwarding windows of other bus targets, the message
// being dispatched, and the focus and capture windows: the state all windows share (UI thread).
#pragma once

#include "Window/Messages.h"

class CWnd;

class CWndRegistry
{
public:
  // Registers wnd's new handle on the global bus; its messages reach wnd's WindowProc.
  static HWND Register(CWnd& wnd);
  static void Unregister(CWnd& wnd);
  // Points the handle at another object (data exchange take-over).
  static void Rebind(HWND hWnd, CWnd& wnd);
  static CWnd* Find(HWND hWnd);
  // A forwarding window for a registered target that is not one of ours.
  static CWnd* Foreign(HWND hWnd);

  static const CWndMessage* CurrentMessage();
  static CWnd*& Focus();
  static CWnd*& Capture();
  // While above 0, focus moves send no WM_SETFOCUS or WM_KILLFOCUS (a refused data exchange
  // shows its message and puts the focus back, and a page exchanging on EN_KILLFOCUS must not
  // answer that with another exchange).
  static int& FocusNotificationsHeld();
};
