// Pop-up menus on screen: a wxMenu built from a dialog-layer menu, shown at the mouse pointer.
#pragma once

#include "Types.h"

class CMenu;
class wxWindow;

// Shows the menu at the mouse pointer over the window and returns the chosen command id, 0 when
// the menu was dismissed.
UINT ShowPopupMenu(const CMenu& menu, wxWindow& window);
