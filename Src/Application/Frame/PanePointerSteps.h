// Test steps that work a pane's caption or sash with the pointer as a user does: the clicks and moves go
// through the X server (its test input extension), so the handlers of a real click take them.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxAuiManager;

// A point on the caption of the manager's pane (docked or floating), in screen coordinates;
// wxDefaultPosition when the pane is not shown.
wxPoint GetPaneCaptionPoint(wxAuiManager& mgr, const wxString& strPane);

// A point on the sash between the manager's docked pane and the workspace, in screen coordinates;
// wxDefaultPosition when the pane is not shown docked.
wxPoint GetPaneSashPoint(wxAuiManager& mgr, const wxString& strPane);

// Lets the window system deliver what was sent and the program handle it, for some rounds.
void Settle(int nRounds);

// The pointer moved to the point in small steps, resting there as a user who reads a tip.
void HoverAt(const wxPoint& point);

// A click at the point.
void ClickAt(const wxPoint& point);

// A double click at the point.
void DoubleClickAt(const wxPoint& point);

// The left button pressed at the point, the pointer moved by the offset in small steps, released.
void DragBy(const wxPoint& point, const wxPoint& offset);

// The mouse wheel turned at the point by the notches: positive away from the user (scrolling down),
// negative towards; through the X server's test extension, as a wheel's own buttons.
void TurnWheelAt(const wxPoint& point, int nNotches);
