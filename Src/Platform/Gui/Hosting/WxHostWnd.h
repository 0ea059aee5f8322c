// CWxHostWnd: a dialog-layer window that stands for an existing wx container (the shell's frame, a
// docking pane, a view panel). Its client rectangle is the container's, the container's size
// changes reach it as WM_SIZE, and dialog-layer windows created with it as parent are realised
// inside the container (a page without its caption becomes a panel the shell docks).
#pragma once

#include "Window/Wnd.h"

class wxWindow;

class CWxHostWnd : public CWnd
{
public:
  CWxHostWnd() = default;
  ~CWxHostWnd() override;

  // Makes the window (its bus handle) for the container; FALSE when it exists already or without a
  // container. The container must outlive the window, or destroy it first.
  BOOL Attach(wxWindow* pContainer);
  wxWindow* GetContainer() const;
};
