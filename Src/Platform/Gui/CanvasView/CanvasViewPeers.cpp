// The canvas view's peer: the base mirrors geometry and visibility, repaints reach the panel.
#include "CanvasView/CanvasViewPeers.h"

#include "CanvasView/WxSkedraWindow.h"
#include "FrontEnd/PeerRegistry.h"
#include "SkedraView.h"

namespace
{
class CWxSkedraPeer : public CWxPeer
{
public:
  CWxSkedraPeer(CWnd& wnd, CWxSkedraWindow* pWindow) : CWxPeer(wnd, pWindow), m_pWindow(pWindow) {}
  ~CWxSkedraPeer() override
  {
    if (GetWidget())
      m_pWindow->SetView(nullptr);
  }

  void OnModelChanged(CWnd& wnd, WndAspect aspect) override
  {
    CWxPeer::OnModelChanged(wnd, aspect);
    if (aspect == WndAspect::Redraw && GetWidget())
      m_pWindow->InvalidateCanvas();
  }

private:
  CWxSkedraWindow* m_pWindow;
};

std::unique_ptr<CWxPeer> MakeSkedraPeer(CWnd& wnd, wxWindow* pParent)
{
  CRect rc;
  wnd.GetClientRect(&rc);
  // A custom control of the view's class that no view took over shows as an empty white panel.
  auto* pView = dynamic_cast<CSkedraView*>(&wnd);
  auto* pWindow = new CWxSkedraWindow(pParent, pView, wxDefaultPosition, wxSize(rc.Width(), rc.Height()));
  return std::make_unique<CWxSkedraPeer>(wnd, pWindow);
}
} // namespace

void RegisterCanvasViewPeers()
{
  RegisterCustomControlRealiser("CSkedraGLView", MakeSkedraPeer);
  RegisterCustomControlRealiser("CSkedraView", MakeSkedraPeer);
}
