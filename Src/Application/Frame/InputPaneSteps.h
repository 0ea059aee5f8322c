// Test steps on the page in the input pane, through the X server as a user works it: a click on a
// tab of its tab strip or a cell of its grid, typed text and Control keys; and the grid's texts for
// the state file.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// A point on the header of the tab of the tab strip shown in the pane, in screen coordinates;
// wxDefaultPosition when there is none.
wxPoint GetPaneTabPoint(const wxWindow& pane, int nTab);

// A point in the cell of the grid shown in the pane, in screen coordinates; wxDefaultPosition when
// there is none.
wxPoint GetPaneGridCellPoint(const wxWindow& pane, int nRow, int nCol);

// A point in the cells of the grid shown in the pane, in screen coordinates; wxDefaultPosition when
// there is none.
wxPoint GetPaneGridPoint(const wxWindow& pane);

// A point over the page in the view (the pane's visible part) where none of its controls lies, in
// screen coordinates; wxDefaultPosition when there is none.
wxPoint GetPageBackgroundPoint(const wxWindow& view);

// The page's shown controls (the page's own windows, its grids and tab strips among them) by their
// screen rectangles "x,y,w,h", separated by ";".
wxString DescribePageControls(const wxWindow& page);

// The scroll position "x,y" of the grid shown in the pane, in its scroll units; empty without a grid.
wxString DescribePaneGridScroll(const wxWindow& pane);

// The texts of the grid shown in the pane: cells by "|", rows by ";"; empty without a grid.
wxString DescribePaneGrid(const wxWindow& pane);

// The text typed, then Return when bReturn.
void TypeText(const wxString& strText, bool bReturn);

// The key (a letter) pressed with Control, and Shift when bShift.
void PressControlKey(char chKey, bool bShift);
