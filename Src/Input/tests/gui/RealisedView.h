// The 3-D view's render window realised in a test frame over a project's command manager, and the
// toolkit's clicks on it: the display tests pick members as a user does.
#pragma once

#include "GuiTestSession.h"
#include "Screenshot.h"

#include "InputTestProject.h"

#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Hosting/WxHostWnd.h"
#include "View/RenderCtrl.h"
#include "Wx/GLCanvas.h"

#include <wx/frame.h>
#include <wx/panel.h>

namespace ksar::test
{
inline constexpr int kViewWidth = 640;
inline constexpr int kViewHeight = 480;

// A click of the toolkit's left button at the canvas point.
inline void Click(wxWindow& canvas, const CPoint& pt)
{
  for (wxEventType t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
  {
    wxMouseEvent e(t);
    e.m_x = pt.x;
    e.m_y = pt.y;
    e.SetEventObject(&canvas);
    canvas.GetEventHandler()->ProcessEvent(e);
  }
  CGuiTestSession::Get().Pump(50);
}

// The 3-D view's render window realised in a test frame over the site's manager, in the view given.
struct CRealisedView
{
  CRealisedView(CCmdManage& manage, CInputTestProject& project, int nStandardView)
  {
    InstallRender3D();
    pFrame =
        new wxFrame(nullptr, wxID_ANY, "3D", wxPoint(40, 40), wxSize(kViewWidth, kViewHeight), wxBORDER_NONE);
    auto* pPanel = new wxPanel(pFrame);
    pFrame->Show();
    CGuiTestSession::Get().Pump(200);
    bReady = host.Attach(pPanel) &&
             ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kViewWidth, kViewHeight), &host, 100);
    if (!bReady)
      return;
    CCmdRenderWnd& wnd = Wnd();
    wnd.SetVxManage(&manage);
    wnd.SetCmdInput(&project.Orbent().GetCmdInput());
    wnd.m_settings.m_bReferenceLine = FALSE;
    wnd.SetViewType(1);
    wnd.SetStandardView(nStandardView);
    wnd.ZoomAll(0);
    CGuiTestSession::Get().Pump(150);
    for (wxWindow* pChild : pPanel->GetChildren())
      if (dynamic_cast<CVxGLCanvas*>(pChild))
        pCanvas = pChild;
    bReady = pCanvas != nullptr;
  }
  ~CRealisedView()
  {
    ctrl.DestroyWindow();
    host.DestroyWindow();
    pFrame->Destroy();
    CGuiTestSession::Get().Pump(50);
  }
  CCmdRenderWnd& Wnd() { return ctrl.GetRenderWnd(); }
  CPoint ScreenOf(const CVector& p)
  {
    double sx = 0.0, sy = 0.0, depth = 0.0;
    Wnd().PrepareCamera().Project(p, sx, sy, depth);
    return CPoint(static_cast<int>(sx), static_cast<int>(sy));
  }
  // The window drawn again and captured.
  CRgbaImage Capture()
  {
    Wnd().InvalidateAllWnd();
    CGuiTestSession::Get().Pump(150);
    CRgbaImage image;
    Wnd().CaptureImage(kViewWidth, kViewHeight, image);
    return image;
  }

  wxFrame* pFrame = nullptr;
  CWxHostWnd host;
  CVxRenderCtrl ctrl;
  wxWindow* pCanvas = nullptr;
  bool bReady = false;
};

} // namespace ksar::test
