// Pop-up menus on screen: a wxMenu built from a dialog-layer menu, shown at the mouse pointer.
#pragma once

#include "Types.h"

#include <memory>

class CMenu;
class wxMenu;
class wxWindow;

// The toolkit menu of a dialog-layer menu: command ids, texts with their & mnemonics, separators,
// checked and disabled items, nested pop-ups.
std::unique_ptr<wxMenu> MakeWxMenu(const CMenu& menu);

// Shows the menu at the mouse pointer over the window and returns the chosen command id, 0 when
// the menu was dismissed.
UINT ShowPopupMenu(const CMenu& menu, wxWindow& window);
