// Menu 154 from the pane toggles and their ribbon captions.
#include "Frame/PaneMenu.h"

#include "Frame/CommandTables.h"
#include "Frame/RibbonTable.h"

const std::vector<CPaneMenuItem>& GetPaneMenu()
{
  static const std::vector<CPaneMenuItem> menu = []
  {
    std::vector<CPaneMenuItem> items;
    for (const auto& [nCommand, nPane] : GetPaneToggles())
    {
      const CRibbonControl* pControl = FindRibbonControl(nCommand);
      items.push_back({nCommand, nPane, pControl ? CString(pControl->pszCaption) : CString()});
    }
    return items;
  }();
  return menu;
}
