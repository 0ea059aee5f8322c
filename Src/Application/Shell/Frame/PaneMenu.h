// The pop-up of a docking pane (menu 154): the pane toggles, each checked while its pane is open.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

struct CPaneMenuItem
{
  UINT nCommand;
  UINT nPane;
  CString strCaption; // the toggle's ribbon caption
};

const std::vector<CPaneMenuItem>& GetPaneMenu();
