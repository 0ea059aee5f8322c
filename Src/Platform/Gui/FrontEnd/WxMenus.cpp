// Building and showing the toolkit's pop-up menu.
#include "WxMenus.h"

#include "FrontEnd/WxText.h"
#include "Resources/Menu.h"

#include <wx/menu.h>
#include <wx/window.h>

#include <set>

namespace
{
// The largest item id the toolkit accepts.
constexpr int kLargestToolkitId = 32766;

void CollectIds(const HMENU__& content, std::set<int>& used)
{
  for (const CMenuEntry& entry : content.entries)
  {
    if ((entry.nFlags & MF_POPUP) && entry.pPopup && entry.pPopup->m_hMenu)
      CollectIds(*entry.pPopup->m_hMenu, used);
    else if (!(entry.nFlags & MF_SEPARATOR) && entry.nID <= static_cast<UINT>(kLargestToolkitId))
      used.insert(static_cast<int>(entry.nID));
  }
}

class CMenuBuilder
{
public:
  CMenuBuilder(const HMENU__& content, CWxMenuIdMap& ids) : m_ids(ids) { CollectIds(content, m_used); }

  void AddItems(wxMenu& target, const HMENU__& content)
  {
    for (const CMenuEntry& entry : content.entries)
    {
      if (entry.nFlags & MF_SEPARATOR)
      {
        target.AppendSeparator();
        continue;
      }
      // An item without a text is not shown: the toolkit takes an empty label for a stock item's.
      if (entry.strText.IsEmpty())
        continue;
      const bool enabled = (entry.nFlags & (MF_GRAYED | MF_DISABLED)) == 0;
      if ((entry.nFlags & MF_POPUP) && entry.pPopup && entry.pPopup->m_hMenu)
      {
        auto* pSub = new wxMenu;
        AddItems(*pSub, *entry.pPopup->m_hMenu);
        target.AppendSubMenu(pSub, ToWx(entry.strText))->Enable(enabled);
        continue;
      }
      const bool checked = (entry.nFlags & MF_CHECKED) != 0;
      wxMenuItem* pItem = target.Append(ToolkitId(entry.nID), ToWx(entry.strText), wxString(),
                                        checked ? wxITEM_CHECK : wxITEM_NORMAL);
      if (checked)
        pItem->Check(true);
      pItem->Enable(enabled);
    }
  }

private:
  int ToolkitId(UINT nCommand)
  {
    if (nCommand <= static_cast<UINT>(kLargestToolkitId))
      return static_cast<int>(nCommand);
    for (const auto& [nId, nCmd] : m_ids)
      if (nCmd == nCommand)
        return nId;
    // Free ids from the top of the range down, past the menu's own ids.
    while (m_used.count(m_nNext))
      --m_nNext;
    m_used.insert(m_nNext);
    m_ids[m_nNext] = nCommand;
    return m_nNext--;
  }

  CWxMenuIdMap& m_ids;
  std::set<int> m_used;
  int m_nNext = kLargestToolkitId;
};
} // namespace

std::unique_ptr<wxMenu> MakeWxMenu(const CMenu& menu, CWxMenuIdMap* pIds)
{
  auto pMenu = std::make_unique<wxMenu>();
  CWxMenuIdMap ids;
  if (menu.m_hMenu)
    CMenuBuilder(*menu.m_hMenu, ids).AddItems(*pMenu, *menu.m_hMenu);
  if (pIds)
    *pIds = std::move(ids);
  return pMenu;
}

UINT ShowPopupMenu(const CMenu& menu, wxWindow& window)
{
  return ShowPopupMenu(menu, window, wxDefaultCoord, wxDefaultCoord);
}

UINT ShowPopupMenu(const CMenu& menu, wxWindow& window, int xScreen, int yScreen)
{
  if (!menu.m_hMenu)
    return 0;
  CWxMenuIdMap ids;
  const std::unique_ptr<wxMenu> pPopup = MakeWxMenu(menu, &ids);
  // A window that holds the mouse (a view between its button's press and release) lets it go, so
  // the menu gets the pointer and the window no capture-lost notice.
  if (wxWindow* pCapture = wxWindow::GetCapture())
    pCapture->ReleaseMouse();
  const wxPoint at = xScreen == wxDefaultCoord && yScreen == wxDefaultCoord
                         ? wxDefaultPosition
                         : window.ScreenToClient(wxPoint(xScreen, yScreen));
  const int chosen = window.GetPopupMenuSelectionFromUser(*pPopup, at);
  if (chosen == wxID_NONE || chosen < 0)
    return 0;
  const auto found = ids.find(chosen);
  return found != ids.end() ? found->second : static_cast<UINT>(chosen);
}
