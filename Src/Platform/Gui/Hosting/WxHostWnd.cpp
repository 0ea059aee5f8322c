// The host window of a wx container and the peer that ties the two together.
#include "WxHostWnd.h"

#include "FrontEnd/PeerRegistry.h"
#include "Peers/PeerEvents.h"

#include <wx/window.h>

namespace
{
// The container is the shell's: the peer mirrors its size into the model and never changes or
// destroys it.
class CHostPeer : public CWxPeer
{
public:
  CHostPeer(CWxHostWnd& host, wxWindow* pContainer) : CWxPeer(host, pContainer)
  {
    SetWidgetBorrowed();
    BindToPeer(pContainer, wxEVT_SIZE, &CHostPeer::OnContainerSized);
  }

  void OnContainerSized(wxSizeEvent& event)
  {
    event.Skip();
    MirrorContainer();
  }

  void MirrorContainer()
  {
    wxWindow* pContainer = GetWidget();
    if (!pContainer || !GetWnd().GetSafeHwnd())
      return;
    const wxPoint origin = pContainer->ClientToScreen(wxPoint(0, 0));
    const wxSize size = pContainer->GetClientSize();
    CRect rect;
    GetWnd().GetWindowRect(rect);
    if (rect == CRect(origin.x, origin.y, origin.x + size.x, origin.y + size.y))
      return;
    CPushScope push(*this);
    GetWnd().MoveWindow(origin.x, origin.y, size.x, size.y);
  }

protected:
  void ApplyGeometry() override {}
  void ApplyVisible() override {}
  void ApplyEnabled() override {}
  void ApplyFocus() override {}
  void ApplyFont() override {}
  void OnTextChanged() override {}
};
} // namespace

CWxHostWnd::~CWxHostWnd()
{
  if (GetSafeHwnd())
    DestroyWindow();
}

BOOL CWxHostWnd::Attach(wxWindow* pContainer)
{
  if (!pContainer || GetSafeHwnd())
    return FALSE;
  const wxPoint origin = pContainer->ClientToScreen(wxPoint(0, 0));
  const wxSize size = pContainer->GetClientSize();
  const CRect rect(origin.x, origin.y, origin.x + size.x, origin.y + size.y);
  if (!CreateEx(0, "KsarHostWnd", "", WS_VISIBLE, rect, nullptr, 0))
    return FALSE;
  auto pPeer = std::make_unique<CHostPeer>(*this, pContainer);
  CHostPeer* pHost = pPeer.get();
  AttachPeer(std::move(pPeer));
  pHost->ApplyAll();
  // The host counts as realised: windows created on it are realised at once.
  Realise();
  return TRUE;
}

wxWindow* CWxHostWnd::GetContainer() const { return GetRealisedWindow(this); }
