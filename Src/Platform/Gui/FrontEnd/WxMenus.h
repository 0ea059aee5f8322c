// Pop-up menus on screen: a wxMenu built from a dialog-layer menu, shown at the mouse pointer.
#pragma once

#include "Types.h"

#include <map>
#include <memory>

class CMenu;
class wxMenu;
class wxWindow;

// The toolkit takes item ids from 0 to 32766 only: a command id from 32767 up is carried by a free
// id of that range in the menu it is shown in. Toolkit id -> the program's command id.
using CWxMenuIdMap = std::map<int, UINT>;

// The toolkit menu of a dialog-layer menu: command ids, texts with their & mnemonics, separators,
// checked and disabled items, nested pop-ups; an item or pop-up without a text is left out. Commands
// below 32767 keep their ids; the others get free ids, recorded in pIds (when given) with their
// commands.
std::unique_ptr<wxMenu> MakeWxMenu(const CMenu& menu, CWxMenuIdMap* pIds = nullptr);

// Shows the menu over the window at a screen point (the mouse pointer when the point is
// wxDefaultPosition's) and returns the chosen command id, 0 when the menu was dismissed. A mouse
// capture is released first: the menu takes the pointer.
UINT ShowPopupMenu(const CMenu& menu, wxWindow& window);
UINT ShowPopupMenu(const CMenu& menu, wxWindow& window, int xScreen, int yScreen);
