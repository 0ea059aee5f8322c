// CKsarView: the 2-D drawing view of a project: the view's logic (CKsarViewCore) with its canvas view
// realised inside the view's panel, the toolkit's printing and the context menu.
#pragma once

#include "Views/KsarViewBase.h"

#include <memory>
#include <vector>

struct CPrintFit;
class CKsarViewCore;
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

  CSkedraGLView& GetCanvasView() const;
  CKsarViewCore& GetCore() const { return *m_pCore; }

private:
  // The toolkit's print dialog (GTK's, which also prints to a PDF file) or its preview.
  void RunToolkitPrint(bool bPreview);
  // The scale the printed or previewed sheets came out at, in the status message pane.
  void ShowPrintFits(const std::vector<CPrintFit>& fits);
  void OnContextMenu(wxContextMenuEvent& event);

  CMainFrame& m_frame;
  std::unique_ptr<CViewHostWnd> m_pHost;
  std::unique_ptr<CKsarViewCore> m_pCore;
};
