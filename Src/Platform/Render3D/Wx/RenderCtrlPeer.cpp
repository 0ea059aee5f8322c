// The realisation of the render-window control: a canvas bound to the control's render window.
#include "Wx/GLCanvas.h"

#include "FrontEnd/PeerRegistry.h"
#include "View/RenderCtrl.h"

void InstallRender3D()
{
  RegisterCustomControlRealiser(kVxRenderWndClass,
                                [](CWnd& wnd, wxWindow* pParent) -> std::unique_ptr<CWxPeer>
                                {
                                  auto* pCtrl = dynamic_cast<CVxRenderCtrl*>(&wnd);
                                  auto* pCanvas = new CVxGLCanvas(pParent, pCtrl ? &pCtrl->GetRenderWnd() : nullptr);
                                  return std::make_unique<CWxPeer>(wnd, pCanvas);
                                });
}
