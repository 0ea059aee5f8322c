// CVxGLCanvas: the wx canvas that hosts one render window in any wx parent: paint draws it, size
// sizes it, mouse, wheel and double-click events reach its handlers with the platform's flags and
// client points; keys are left to the owner. Without OpenGL 2.1 it shows a message instead.
#pragma once

#include "Draw/GLSurface.h"

#include <wx/glcanvas.h>

class CCmdRenderWnd;

class CVxGLCanvas : public wxGLCanvas, public IVxGLSurface
{
public:
  // pWnd (not owned) may be null and bound later with CCmdRenderWnd::InitializeOpenGL.
  CVxGLCanvas(wxWindow* pParent, CCmdRenderWnd* pWnd = nullptr, wxWindowID id = wxID_ANY);
  ~CVxGLCanvas() override;

  void SetRenderWnd(CCmdRenderWnd* pWnd);
  CCmdRenderWnd* GetRenderWnd() const { return m_pWnd; }

  BOOL MakeCurrent() override;
  void SwapScene() override { wxGLCanvas::SwapBuffers(); }
  void RequestPaint() override { Refresh(false); }
  void DetachWindow() override { m_pWnd = nullptr; }
  unsigned GetContextGeneration() const override;

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnMouse(wxMouseEvent& event);

  CCmdRenderWnd* m_pWnd = nullptr;
  wxPoint m_lastMove = wxDefaultPosition;
};

// Registers the realisation of the dialog-layer control class "VxRenderWnd" (a canvas bound to the
// control's render window) with the Gui. Called once at start-up and by the gui tests.
void InstallRender3D();
