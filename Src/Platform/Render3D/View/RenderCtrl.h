// CVxRenderCtrl: a dialog-layer control of window class "VxRenderWnd" holding a render window, so a
// dialog hosts a render window like any control. Its size and mouse messages reach the render
// window; without a display the window runs on the control's size. Realised, a GL canvas is bound
// to it (InstallRender3D).
#pragma once

#include "View/CmdRenderWnd.h"

#include "Window/Wnd.h"

inline constexpr const char* kVxRenderWndClass = "VxRenderWnd";

class CVxRenderCtrl : public CWnd
{
public:
  using CWnd::Create;
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  CCmdRenderWnd& GetRenderWnd() { return m_render; }

protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  CCmdRenderWnd m_render;
};
