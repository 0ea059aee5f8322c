// CKsarView3D: the 3-D view of a project: a render window of the document's command manager on a
// GL canvas that fills the view.
#pragma once

#include "Views/KsarViewBase.h"

#include "Types.h"

#include <wx/timer.h>

#include <memory>

class CCmdRenderWnd;
class CKsarView3DCore;
class CMainFrame;
class CVxGLCanvas;
class CWxHostWnd;

class CKsarView3D : public CKsarViewBase
{
public:
  CKsarView3D(wxWindow* pParent, CKsarDoc& doc, CMainFrame& frame);
  ~CKsarView3D() override;

  KsarViewKind GetKind() const override { return KsarViewKind::View3D; }
  void OnInitialUpdate() override;
  void OnActivateView() override;

  CCmdRenderWnd& GetRenderWnd() const { return *m_pRenderWnd; }
  CKsarView3DCore& GetCore() const { return *m_pCore; }
  wxWindow* GetCanvas() const;
  // Makes a new GL window for the render window in the view's present parent (after the view moved
  // between the tabs and a docking pane); the render window keeps its camera and display lists.
  void RecreateCanvas();
  // The view's own target for the messages sent to the 3-D view.
  HWND GetBusHandle() const;

private:
  void MakeCanvas();
  void OnSize(wxSizeEvent& event);
  void OnCanvasFocus(wxFocusEvent& event);
  void OnCanvasKey(wxKeyEvent& event);
  void OnCanvasMouse(wxMouseEvent& event);
  void OnHoverTimer(wxTimerEvent& event);

  class CPaintGuard;

  CMainFrame& m_frame;
  std::unique_ptr<CPaintGuard> m_pPaintGuard;
  std::unique_ptr<CCmdRenderWnd> m_pRenderWnd;
  // The parent of the extra render windows.
  std::unique_ptr<CWxHostWnd> m_pHost;
  std::unique_ptr<CKsarView3DCore> m_pCore;
  CVxGLCanvas* m_pCanvas = nullptr;
  wxTimer m_hoverTimer;
};
