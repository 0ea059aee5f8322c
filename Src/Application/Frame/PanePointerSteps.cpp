// The pointer steps of the start-up test on the panes' captions.
#include "Frame/PanePointerSteps.h"

#include <wx/app.h>
#include <wx/aui/dockart.h>
#include <wx/aui/framemanager.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>

namespace
{

// Lets the window system deliver what was sent and the program handle it.
void Settle(int nRounds)
{
  for (int i = 0; i < nRounds; ++i)
  {
    wxMilliSleep(10);
    wxTheApp->Yield(true);
  }
}

} // namespace

wxPoint GetPaneCaptionPoint(wxAuiManager& mgr, const wxString& strPane)
{
  const wxAuiPaneInfo& pane = mgr.GetPane(strPane);
  if (!pane.IsOk() || !pane.IsShown() || !pane.window || !pane.HasCaption())
    return wxDefaultPosition;
  // The caption lies right above the pane's window, docked or in its floating window.
  const int nCaption = mgr.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
  return pane.window->GetScreenPosition() + wxPoint(24, -nCaption / 2 - 1);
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
