// Building and showing the toolkit's pop-up menu.
#include "WxMenus.h"

#include "FrontEnd/WxText.h"
#include "Resources/Menu.h"

#include <wx/menu.h>
#include <wx/window.h>

namespace
{
void AddItems(wxMenu& target, const HMENU__& content)
{
  for (const CMenuEntry& entry : content.entries)
  {
    if (entry.nFlags & MF_SEPARATOR)
    {
      target.AppendSeparator();
      continue;
    }
    const bool enabled = (entry.nFlags & (MF_GRAYED | MF_DISABLED)) == 0;
    if ((entry.nFlags & MF_POPUP) && entry.pPopup && entry.pPopup->m_hMenu)
    {
      auto* pSub = new wxMenu;
      AddItems(*pSub, *entry.pPopup->m_hMenu);
      target.AppendSubMenu(pSub, ToWx(entry.strText))->Enable(enabled);
      continue;
    }
    const bool checked = (entry.nFlags & MF_CHECKED) != 0;
    wxMenuItem* pItem = target.Append(static_cast<int>(entry.nID), ToWx(entry.strText), wxString(),
                                      checked ? wxITEM_CHECK : wxITEM_NORMAL);
    if (checked)
      pItem->Check(true);
    pItem->Enable(enabled);
  }
}
} // namespace

std::unique_ptr<wxMenu> MakeWxMenu(const CMenu& menu)
{
  auto pMenu = std::make_unique<wxMenu>();
  if (menu.m_hMenu)
    AddItems(*pMenu, *menu.m_hMenu);
  return pMenu;
}

UINT ShowPopupMenu(const CMenu& menu, wxWindow& window)
{
  if (!menu.m_hMenu)
    return 0;
  const std::unique_ptr<wxMenu> pPopup = MakeWxMenu(menu);
  const int chosen = window.GetPopupMenuSelectionFromUser(*pPopup, wxDefaultPosition);
  return chosen == wxID_NONE || chosen < 0 ? 0 : static_cast<UINT>(chosen);
}
