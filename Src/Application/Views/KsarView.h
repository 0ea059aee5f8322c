// CKsarView: the 2-D drawing view of a project: the canvas view control on the view's own canvas,
// realised inside the view's panel.
#pragma once

#include "Views/KsarViewBase.h"

#include <memory>

class CMainFrame;
class CSkedraGLView;
class CViewHostWnd;

class CKsarView : public CKsarViewBase
{
public:
  CKsarView(wxWindow* pParent, CKsarDoc& doc, CMainFrame& frame);
  ~CKsarView() override;

  KsarViewKind GetKind() const override { return KsarViewKind::View2D; }
  void OnInitialUpdate() override;
  void OnActivateView() override;

  CSkedraGLView& GetCanvasView() const { return *m_pCanvasView; }

private:
  CMainFrame& m_frame;
  std::unique_ptr<CViewHostWnd> m_pHost;
  std::unique_ptr<CSkedraGLView> m_pCanvasView;
};
