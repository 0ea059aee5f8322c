// The pointer steps of the start-up test on the panes' captions.
#include "Frame/PanePointerSteps.h"

#include <wx/app.h>
#include <wx/aui/dockart.h>
#include <wx/aui/framemanager.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <dlfcn.h>

void Settle(int nRounds)
{
  for (int i = 0; i < nRounds; ++i)
  {
    wxMilliSleep(10);
    wxTheApp->Yield(true);
  }
}

wxPoint GetPaneCaptionPoint(wxAuiManager& mgr, const wxString& strPane)
{
  const wxAuiPaneInfo& pane = mgr.GetPane(strPane);
  if (!pane.IsOk() || !pane.IsShown() || !pane.window || !pane.HasCaption())
    return wxDefaultPosition;
  // The caption lies right above the pane's window, docked or in its floating window.
  const int nCaption = mgr.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
  return pane.window->GetScreenPosition() + wxPoint(24, -nCaption / 2 - 1);
}

wxPoint GetPaneSashPoint(wxAuiManager& mgr, const wxString& strPane)
{
  const wxAuiPaneInfo& pane = mgr.GetPane(strPane);
  if (!pane.IsOk() || !pane.IsShown() || !pane.IsDocked() || !pane.window)
    return wxDefaultPosition;
  // The sash runs along the pane's side that faces the workspace, beyond its border (and, above a
  // pane docked at the bottom, beyond its caption).
  wxAuiDockArt* pArt = mgr.GetArtProvider();
  const int nOut =
      pArt->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE) + pArt->GetMetric(wxAUI_DOCKART_SASH_SIZE) / 2;
  const int nCaption = pane.HasCaption() ? pArt->GetMetric(wxAUI_DOCKART_CAPTION_SIZE) : 0;
  const wxRect r = pane.window->GetScreenRect();
  switch (pane.dock_direction)
  {
  case wxAUI_DOCK_LEFT:
    return wxPoint(r.GetRight() + 1 + nOut, r.y + r.height / 2);
  case wxAUI_DOCK_RIGHT:
    return wxPoint(r.x - 1 - nOut, r.y + r.height / 2);
  case wxAUI_DOCK_TOP:
    return wxPoint(r.x + r.width / 2, r.GetBottom() + 1 + nOut);
  case wxAUI_DOCK_BOTTOM:
    return wxPoint(r.x + r.width / 2, r.y - nCaption - 1 - nOut);
  default:
    return wxDefaultPosition;
  }
}

void HoverAt(const wxPoint& point)
{
  wxUIActionSimulator pointer;
  for (int i = 3; i >= 0; --i)
  {
    pointer.MouseMove(point - wxPoint(4 * i, 0));
    Settle(5);
  }
  Settle(20);
}

void ClickAt(const wxPoint& point)
{
  wxUIActionSimulator pointer;
  pointer.MouseMove(point);
  Settle(20);
  pointer.MouseClick();
  Settle(40);
}

void DoubleClickAt(const wxPoint& point)
{
  wxUIActionSimulator pointer;
  pointer.MouseMove(point);
  Settle(20);
  pointer.MouseDblClick();
  Settle(40);
}

void DragBy(const wxPoint& point, const wxPoint& offset)
{
  wxUIActionSimulator pointer;
  pointer.MouseMove(point);
  Settle(20);
  pointer.MouseDown();
  Settle(10);
  const int nSteps = std::max({1, std::abs(offset.x) / 8, std::abs(offset.y) / 8});
  for (int i = 1; i <= nSteps; ++i)
  {
    pointer.MouseMove(point + wxPoint(offset.x * i / nSteps, offset.y * i / nSteps));
    Settle(2);
  }
  Settle(10);
  pointer.MouseUp();
  Settle(40);
}

void TurnWheelAt(const wxPoint& point, int nNotches)
{
  wxUIActionSimulator pointer;
  pointer.MouseMove(point);
  Settle(20);
  // The toolkit's simulator presses three buttons only; the wheel is X's buttons 4 (up) and 5 (down).
  // The libraries are the ones the toolkit has loaded already, taken by name so no header is needed.
  void* pX11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  void* pTest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
  using OpenDisplay = void* (*)(const char*);
  using DisplayCall = int (*)(void*);
  // The delay argument is the platform's unsigned long, as wide as a pointer on Linux.
  using FakeButton = int (*)(void*, unsigned int, int, std::uintptr_t);
  const auto open = pX11 ? reinterpret_cast<OpenDisplay>(dlsym(pX11, "XOpenDisplay")) : nullptr;
  const auto flush = pX11 ? reinterpret_cast<DisplayCall>(dlsym(pX11, "XFlush")) : nullptr;
  const auto close = pX11 ? reinterpret_cast<DisplayCall>(dlsym(pX11, "XCloseDisplay")) : nullptr;
  const auto fake = pTest ? reinterpret_cast<FakeButton>(dlsym(pTest, "XTestFakeButtonEvent")) : nullptr;
  if (void* pDisplay = open && flush && close && fake ? open(nullptr) : nullptr)
  {
    const unsigned int nButton = nNotches > 0 ? 5 : 4;
    for (int i = 0; i < std::abs(nNotches); ++i)
    {
      fake(pDisplay, nButton, 1, 0);
      fake(pDisplay, nButton, 0, 0);
      flush(pDisplay);
      Settle(5);
    }
    close(pDisplay);
  }
  if (pTest)
    dlclose(pTest);
  if (pX11)
    dlclose(pX11);
  Settle(40);
}
