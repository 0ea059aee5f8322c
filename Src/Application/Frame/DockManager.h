// The frame's docking manager. A pane torn off floats in a window that carries the manager's own
// caption instead of the window system's title bar: a double click on it docks the pane again
// where it last was, and dragging it moves the window and docks the pane where the manager's hint
// shows, as dragging a docked caption does. It works alike with or without a window manager.
#pragma once

#include <wx/aui/framemanager.h>

class CDockManager : public wxAuiManager
{
public:
  wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* pParent, const wxAuiPaneInfo& pane) override;

  // The floating pane of the window back at its last dock position.
  void RedockPane(wxWindow* pPaneWindow);

  // A drag of a floating pane's own caption: it starts, the window follows the pointer (the hint
  // shows where the pane would dock), and it ends with the pane docked there or left floating.
  void BeginCaptionDrag(wxWindow* pPaneWindow);
  void MoveCaptionDrag(wxWindow* pPaneWindow);
  void EndCaptionDrag(wxWindow* pPaneWindow);
};
