// The command menus of the views.
#include "Frame/CommandMenu.h"

#include "Resources/Menu.h"

void AppendCommandRows(CMenu& menu, std::span<const CCommandMenuRow> rows, ICommandView& view)
{
  if (!menu.m_hMenu)
    menu.CreatePopupMenu();
  for (const CCommandMenuRow& row : rows)
  {
    if (!row.nId)
    {
      menu.AppendMenu(MF_SEPARATOR);
      continue;
    }
    menu.AppendMenu(MF_STRING, row.nId, row.pszText);
    CCommandUpdate update;
    view.OnUpdateCommand(row.nId, update);
    if (!update.bEnable)
      menu.EnableMenuItem(row.nId, MF_GRAYED);
    if (update.nCheck == 1)
      menu.CheckMenuItem(row.nId, MF_CHECKED);
  }
}
