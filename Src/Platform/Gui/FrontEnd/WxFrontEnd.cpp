// Realisation, modal runs, base units, text extents and timers of the wx front end.
#include "WxFrontEnd.h"

#include "FrontEnd/PeerRegistry.h"
#include "FrontEnd/WxFonts.h"
#include "FrontEnd/WxMenus.h"
#include "FrontEnd/WxText.h"
#include "Peers/DialogPeer.h"
#include "Peers/StandardPeers.h"
#include "Controls/Button.h"
#include "Controls/TabCtrl.h"
#include "Dialog/Dialog.h"
#include "Resources/Font.h"

#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

// A running timer of one window: WM_TIMER with its id while the window exists.
class CWxTimer : public wxTimer
{
public:
  CWxTimer(HWND hWnd, UINT_PTR nID) : m_hWnd(hWnd), m_nID(nID) {}
  void Notify() override
  {
    if (CWnd* pWnd = CWnd::FromHandlePermanent(m_hWnd))
      pWnd->SendMessage(WM_TIMER, m_nID);
  }

private:
  HWND m_hWnd;
  UINT_PTR m_nID;
};

namespace
{
// Tab strips and group boxes are made before the controls over them.
bool IsBackdrop(const CWnd& wnd)
{
  if (dynamic_cast<const CTabCtrl*>(&wnd))
    return true;
  const auto* pButton = dynamic_cast<const CButton*>(&wnd);
  return pButton && pButton->GetButtonStyle() == BS_GROUPBOX;
}

void WarnUnknownClass(const CString& className)
{
  static std::set<std::string> named;
  if (named.insert(className.str()).second)
    std::cerr << "gui: no realisation for window class \"" << className.str() << "\"; shown as an empty panel\n";
}

CSize MeasureBaseUnits(const wxFont& font)
{
  wxScreenDC dc;
  dc.SetFont(font);
  wxCoord width = 0, height = 0;
  dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height);
  const int cx = static_cast<int>(std::ceil(static_cast<double>(width) / 52.0));
  return {std::max(1, cx), std::max(1, static_cast<int>(dc.GetCharHeight()))};
}

// The toolkit parent of a window: its parent's child area; for a top-level window, its owner's
// widget (may be null).
wxWindow* ToolkitParentOf(const CWnd& wnd)
{
  if (const CWnd* pParent = GetModelParent(wnd))
  {
    const auto* pPeer = dynamic_cast<const CWxPeer*>(pParent->GetPeer());
    return pPeer ? pPeer->GetChildParent() : nullptr;
  }
  return GetRealisedWindow(wnd.GetOwner());
}
} // namespace

CWxFrontEnd::CWxFrontEnd()
{
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
    wxInitAllImageHandlers();
}

CWxFrontEnd::~CWxFrontEnd() = default;

CSize CWxFrontEnd::GetDialogBaseUnits() const
{
  if (m_baseUnits.cx == 0)
    m_baseUnits = MeasureBaseUnits(GetDialogFont());
  return m_baseUnits;
}

CSize CWxFrontEnd::GetScreenSize() const
{
  const wxRect area = wxDisplay(0u).GetGeometry();
  return {area.width, area.height};
}

CSize CWxFrontEnd::GetTextExtent(const CWnd& wnd, const CString& text) const
{
  wxScreenDC dc;
  if (const wxWindow* pWidget = GetRealisedWindow(&wnd))
    dc.SetFont(pWidget->GetFont());
  else if (const CFont* pFont = wnd.GetFont(); pFont && pFont->GetDescription())
    dc.SetFont(MakeWxFont(*pFont->GetDescription()));
  else
    dc.SetFont(GetDialogFont());
  wxCoord width = 0, height = 0;
  dc.GetTextExtent(ToWx(text), &width, &height);
  return {width, std::max<int>(height, dc.GetCharHeight())};
}

void CWxFrontEnd::Realise(CWnd& wnd)
{
  if (dynamic_cast<CWxPeer*>(wnd.GetPeer()))
    return;
  wxWindow* pParent = ToolkitParentOf(wnd);
  // A child of a window that is not realised by this front end stays unrealised.
  if (GetModelParent(wnd) && !pParent)
    return;
  std::unique_ptr<CWxPeer> pPeer;
  if (const WxPeerMaker* pMaker = FindCustomControlRealiser(wnd.GetWndClassName()))
    pPeer = (*pMaker)(wnd, pParent);
  if (!pPeer)
    pPeer = MakeStandardPeer(wnd, pParent);
  if (!pPeer)
  {
    WarnUnknownClass(wnd.GetWndClassName());
    pPeer = MakeFramedPanelPeer(wnd, pParent);
  }
  if (!pPeer)
    return;
  CWxPeer* pAttached = pPeer.get();
  wnd.AttachPeer(std::move(pPeer));
  pAttached->ApplyAll();
  // The children: backdrops first, then the others in order. A child dialog made during its
  // parent's initialisation was marked realised before its parent had a widget: it is made now.
  std::vector<CWnd*> children = wnd.GetChildren();
  std::stable_partition(children.begin(), children.end(), [](const CWnd* p) { return IsBackdrop(*p); });
  for (CWnd* pChild : children)
  {
    if (!pChild->GetSafeHwnd())
      continue;
    if (!pChild->IsRealised())
      pChild->Realise();
    else if (!pChild->GetPeer())
      Realise(*pChild);
  }
}

void CWxFrontEnd::RunModal(CDialog& dialog)
{
  auto* pPeer = dynamic_cast<CWxDialogPeer*>(dialog.GetPeer());
  if (!pPeer || !pPeer->RunModal())
  {
    std::cerr << "gui: dialog " << dialog.GetTemplateID() << " is not realised; its modal run is cancelled\n";
    dialog.EndDialog(IDCANCEL);
  }
}

UINT CWxFrontEnd::TrackPopupMenu(const CMenu& menu, UINT /*nFlags*/, int x, int y, CWnd& wnd)
{
  wxWindow* pWindow = GetRealisedWindow(&wnd);
  if (!pWindow)
    pWindow = GetRealisedWindow(wnd.GetTopLevelParent());
  return pWindow ? ShowPopupMenu(menu, *pWindow, x, y) : 0;
}

void CWxFrontEnd::OnTimerChanged(CWnd& wnd, UINT_PTR nIDEvent, UINT nElapse, bool bRunning)
{
  const auto key = std::make_pair(wnd.m_hWnd, nIDEvent);
  auto it = m_timers.find(key);
  if (!bRunning)
  {
    // Kept stopped (a timer may be stopped from its own notification).
    if (it != m_timers.end())
      it->second->Stop();
    return;
  }
  if (it == m_timers.end())
    it = m_timers.emplace(key, std::make_unique<CWxTimer>(wnd.m_hWnd, nIDEvent)).first;
  it->second->Start(static_cast<int>(std::max<UINT>(nElapse, 1)));
}
