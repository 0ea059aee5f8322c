// The custom-control registry, the widget-to-peer map and the aspects every realised window
// shares.
#include "PeerRegistry.h"

#include "FrontEnd/WxFonts.h"
#include "FrontEnd/WxText.h"
#include "Resources/Font.h"
#include "Window/Wnd.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace
{
// Window classes compare without regard to ASCII case.
std::string ClassKey(const CString& className)
{
  std::string key = className.str();
  for (char& c : key)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return key;
}

std::map<std::string, WxPeerMaker>& Makers()
{
  static std::map<std::string, WxPeerMaker> makers;
  return makers;
}

std::unordered_map<const wxWindow*, CWxPeer*>& PeersByWidget()
{
  static std::unordered_map<const wxWindow*, CWxPeer*> peers;
  return peers;
}
} // namespace

void RegisterCustomControlRealiser(const CString& className, WxPeerMaker maker)
{
  Makers()[ClassKey(className)] = std::move(maker);
}

const WxPeerMaker* FindCustomControlRealiser(const CString& className)
{
  const auto it = Makers().find(ClassKey(className));
  return it == Makers().end() || !it->second ? nullptr : &it->second;
}

CWnd* GetModelParent(const CWnd& wnd)
{
  CWnd* pParent = wnd.GetParent();
  if (!pParent)
    return nullptr;
  const auto& siblings = pParent->GetChildren();
  return std::find(siblings.begin(), siblings.end(), &wnd) != siblings.end() ? pParent : nullptr;
}

wxWindow* GetRealisedWindow(const CWnd* pWnd)
{
  const auto* pPeer = pWnd ? dynamic_cast<const CWxPeer*>(pWnd->GetPeer()) : nullptr;
  return pPeer ? pPeer->GetWidget() : nullptr;
}

CWxPeer* CWxPeer::FromWidget(const wxWindow* pWidget, bool bUpwards)
{
  for (const wxWindow* p = pWidget; p; p = p->GetParent())
  {
    const auto it = PeersByWidget().find(p);
    if (it != PeersByWidget().end())
      return it->second;
    if (!bUpwards)
      break;
  }
  return nullptr;
}

CWxPeer::CWxPeer(CWnd& wnd, wxWindow* pWidget) : m_pWnd(&wnd), m_pWidget(pWidget)
{
  if (!m_pWidget)
    return;
  PeersByWidget()[m_pWidget] = this;
  // Handlers find their peer through the map, so an event that reaches a widget whose peer is gone
  // (a top-level window waits for the idle time to be deleted) does nothing.
  wxWindow* pOwn = m_pWidget;
  m_pWidget->Bind(wxEVT_DESTROY, [pOwn](wxWindowDestroyEvent& event) {
    event.Skip();
    if (event.GetEventObject() == pOwn)
      if (CWxPeer* pPeer = FromWidget(pOwn))
        pPeer->OnWidgetDestroyed(pOwn);
  });
  m_pWidget->Bind(wxEVT_SET_FOCUS, [pOwn](wxFocusEvent& event) {
    event.Skip();
    if (CWxPeer* pPeer = FromWidget(pOwn))
      pPeer->OnWidgetFocused();
  });
  if (m_pWidget->IsTopLevel())
  {
    m_pWidget->Bind(wxEVT_SIZE, [pOwn](wxSizeEvent& event) {
      event.Skip();
      if (CWxPeer* pPeer = FromWidget(pOwn))
        pPeer->OnWidgetSized();
    });
    m_pWidget->Bind(wxEVT_MOVE, [pOwn](wxMoveEvent& event) {
      event.Skip();
      if (CWxPeer* pPeer = FromWidget(pOwn))
        pPeer->OnWidgetSized();
    });
  }
}

CWxPeer::~CWxPeer()
{
  *m_pAlive = false;
  ForgetWidget();
}

void CWxPeer::ForgetWidget()
{
  if (!m_pWidget)
    return;
  PeersByWidget().erase(m_pWidget);
  wxWindow* pWidget = m_pWidget;
  m_pWidget = nullptr;
  if (m_bBorrowed)
    return;
  // The toolkit deletes a top-level window later (and keeps the last one on screen until then):
  // the window goes from the screen with its model window.
  if (pWidget->IsTopLevel())
    pWidget->Hide();
  pWidget->Destroy();
}

void CWxPeer::OnWidgetDestroyed(wxWindow* pDestroyed)
{
  if (pDestroyed != m_pWidget)
    return;
  PeersByWidget().erase(m_pWidget);
  m_pWidget = nullptr;
}

void CWxPeer::OnWidgetFocused()
{
  if (IsPushing() || CWnd::GetFocus() == m_pWnd || !m_pWnd->GetSafeHwnd())
    return;
  CPushScope push(*this);
  m_pWnd->SetFocus();
}

void CWxPeer::OnWidgetSized()
{
  if (IsPushing() || !m_pWidget || !m_pWnd->GetSafeHwnd())
    return;
  const wxPoint pos = m_pWidget->GetPosition();
  const wxSize size = m_pWidget->GetClientSize();
  CRect rect;
  m_pWnd->GetWindowRect(rect);
  if (rect.left == pos.x && rect.top == pos.y && rect.Width() == size.x && rect.Height() == size.y)
    return;
  CPushScope push(*this);
  // The model sends WM_MOVE and WM_SIZE; its resize anchors move the children, which follow.
  m_pWnd->MoveWindow(pos.x, pos.y, size.x, size.y);
}

void CWxPeer::OnModelChanged(CWnd& wnd, WndAspect aspect)
{
  m_pWnd = &wnd;
  if (!m_pWidget || !m_bApplied)
    return;
  switch (aspect)
  {
  case WndAspect::Text: OnTextChanged(); break;
  case WndAspect::Geometry: ApplyGeometry(); break;
  case WndAspect::Style: OnStyleChanged(); break;
  case WndAspect::Visible: ApplyVisible(); break;
  case WndAspect::Enabled: ApplyEnabled(); break;
  case WndAspect::Focus: ApplyFocus(); break;
  case WndAspect::Font: ApplyFont(); break;
  case WndAspect::Redraw: m_pWidget->Refresh(); break;
  case WndAspect::Content: OnContentChanged(); break;
  case WndAspect::Destroyed: ForgetWidget(); break;
  }
}

void CWxPeer::ApplyAll()
{
  if (!m_pWidget)
    return;
  m_bApplied = true;
  ApplyFont();
  OnTextChanged();
  OnContentChanged();
  ApplyGeometry();
  ApplyEnabled();
  ApplyVisible();
  ApplyFocus();
}

void CWxPeer::ApplyGeometry()
{
  if (!m_pWidget)
    return;
  CPushScope push(*this);
  CRect rect;
  m_pWnd->GetWindowRect(rect);
  if (m_pWidget->IsTopLevel())
  {
    m_pWidget->SetPosition({rect.left, rect.top});
    m_pWidget->SetClientSize(rect.Width(), rect.Height());
    return;
  }
  // A child's window rectangle is on the screen: take it into the parent's client pixels.
  if (const CWnd* pParent = GetModelParent(*m_pWnd))
    pParent->ScreenToClient(rect);
  // A control squeezed past nothing (its page made smaller than its layout) has no size: the
  // toolkit would take a width or height of -1 for "the best size" and refuses less.
  wxRect at = ToWx(rect);
  at.width = std::max(at.width, 0);
  at.height = std::max(at.height, 0);
  m_pWidget->SetSize(at);
}

void CWxPeer::ApplyVisible()
{
  if (!m_pWidget)
    return;
  CPushScope push(*this);
  m_pWidget->Show((m_pWnd->GetStyle() & WS_VISIBLE) != 0);
}

void CWxPeer::ApplyEnabled()
{
  if (!m_pWidget)
    return;
  CPushScope push(*this);
  m_pWidget->Enable((m_pWnd->GetStyle() & WS_DISABLED) == 0);
}

void CWxPeer::OnStyleChanged()
{
  ApplyEnabled();
  ApplyVisible();
}

void CWxPeer::ApplyFocus()
{
  if (!m_pWidget || CWnd::GetFocus() != m_pWnd || wxWindow::FindFocus() == m_pWidget || !m_pWidget->IsShown())
    return;
  CPushScope push(*this);
  m_pWidget->SetFocus();
}

void CWxPeer::ApplyFont()
{
  if (!m_pWidget)
    return;
  const CFont* pFont = m_pWnd->GetFont();
  const CFontDescription* pDescription = pFont ? pFont->GetDescription() : nullptr;
  m_pWidget->SetFont(pDescription ? MakeWxFont(*pDescription) : GetDialogFont());
}

void CWxPeer::OnTextChanged()
{
  if (!m_pWidget)
    return;
  CString text;
  m_pWnd->GetWindowText(text);
  CPushScope push(*this);
  m_pWidget->SetLabel(ToWx(text));
}
