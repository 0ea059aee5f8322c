// The notifications a grid sends its parent (WM_NOTIFY) and their record.
#pragma once

#include "Window/Notifications.h"

// clang-format off
inline constexpr UINT GVN_SELCHANGING     = 0u - 100u; // the focus cell is about to move; non-zero vetoes
inline constexpr UINT GVN_SELCHANGED      = 0u - 101u; // the focus cell moved
inline constexpr UINT GVN_BEGINLABELEDIT  = 0u - 105u; // an edit starts; the choices may be set now
inline constexpr UINT GVN_ENDLABELEDIT    = 0u - 106u; // an edit ended and its text was stored
inline constexpr UINT GVN_CELLCLICK       = 1128;      // a cell was clicked, before any editor or popup
inline constexpr UINT GVN_ROWCHANGED      = 1129;      // the focus moved to another row
inline constexpr UINT GVN_CELLCHANGEDDATA = 1130;      // the user changed a cell's value
inline constexpr UINT GVN_BUTTONCLICK     = 1154;      // a button cell without a popup was pressed
inline constexpr UINT GVN_CHECKCLICK      = 1174;      // a check box was toggled
// clang-format on

struct NM_GRIDVIEW
{
  NMHDR hdr;
  int iRow = -1;
  int iColumn = -1;
};
