// Data exchange of the controls beside text fields: check boxes, radio groups, combo and list box
// selections and slider positions. Texts stored into a CString must survive the project file: a text
// with a character CP949 lacks is refused with its message, exactly as a refused number.
#pragma once

#include "Dialog/DataExchange.h"
#include "String.h"

// The check state (0, 1, or 2 for three-state boxes) of a button; a value outside 0-2 shows as 0.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the first radio button of its group (the one with WS_GROUP); value is the position of the
// checked radio button among the group's radio buttons, -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// The selected item of a combo box, -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// Saving: the combo's text (the selected item of a drop-down list). Loading: selects the first item
// beginning with the value (DDX_CBStringExact: equal to it); without one, a combo with an edit field
// shows the value and a drop-down list keeps its selection.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
// The selected item of a list box, -1 for none.
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// Saving: the selected item's text (empty for none). Loading: selects the first item beginning with
// the value; without one the selection stays.
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
// The position of a slider.
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
