// CColourTabArt: the workspace's tab art. Each tab is drawn in its child's tab colour (one of the
// eight predefined colours), or in the art's own colours when the child has none.
#pragma once

#include "Types.h"

#include <wx/aui/tabart.h>

// The screen colour of a predefined tab colour 0x1000000-0x1000007; an invalid colour for any other
// value (the tab keeps the art's own colours).
wxColour TabColourToWx(DWORD dwColour);

class CColourTabArt : public wxAuiGenericTabArt
{
public:
  wxAuiTabArt* Clone() override;
  void DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& inRect,
               int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect, int* xExtent) override;
};
