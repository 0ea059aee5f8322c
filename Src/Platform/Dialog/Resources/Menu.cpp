// CMenu: building, querying, changing and tracking menus.
#include "Resources/Menu.h"

#include "Resources/ResourceTable.h"
#include "Script/FrontEnd.h"
#include "Window/Messages.h"
#include "Window/Wnd.h"

namespace {

constexpr UINT kNoItem = 0xFFFFFFFF;
constexpr UINT kEnableBits = MF_GRAYED | MF_DISABLED;

// The item with a command id, searching pop-ups depth first; null when there is none.
CMenuEntry* FindByCommand(HMENU__& menu, UINT id)
{
  for (CMenuEntry& e : menu.entries)
  {
    if (e.pPopup && e.pPopup->m_hMenu)
    {
      if (CMenuEntry* found = FindByCommand(*e.pPopup->m_hMenu, id))
        return found;
    }
    else if (!(e.nFlags & MF_SEPARATOR) && e.nID == id)
      return &e;
  }
  return nullptr;
}

CMenuEntry* FindItem(HMENU__* menu, UINT idOrPos, UINT flags)
{
  if (!menu)
    return nullptr;
  if (flags & MF_BYPOSITION)
    return idOrPos < menu->entries.size() ? &menu->entries[idOrPos] : nullptr;
  return FindByCommand(*menu, idOrPos);
}

bool Contains(const HMENU__& menu, const HMENU__* target)
{
  if (&menu == target)
    return true;
  for (const CMenuEntry& e : menu.entries)
    if (e.pPopup && e.pPopup->m_hMenu && Contains(*e.pPopup->m_hMenu, target))
      return true;
  return false;
}

// Sets the bits of an item's flags under mask from flags; the previous bits, kNoItem without the item.
UINT ChangeItemFlags(HMENU__* menu, UINT idOrPos, UINT flags, UINT mask)
{
  CMenuEntry* e = FindItem(menu, idOrPos, flags);
  if (!e)
    return kNoItem;
  const UINT previous = e->nFlags & mask;
  e->nFlags = (e->nFlags & ~mask) | (flags & mask);
  return previous;
}

std::unique_ptr<CMenu> MakePopup(const std::vector<CMenuTemplateItem>& items);

void AppendItems(CMenu& menu, const std::vector<CMenuTemplateItem>& items)
{
  for (const CMenuTemplateItem& item : items)
  {
    CMenuEntry entry;
    entry.nFlags = item.nFlags;
    entry.nID = item.nFlags & (MF_POPUP | MF_SEPARATOR) ? 0 : item.nID;
    entry.strText = item.strText;
    if (item.nFlags & MF_POPUP)
      entry.pPopup = MakePopup(item.popup);
    menu.m_hMenu->entries.push_back(std::move(entry));
  }
}

std::unique_ptr<CMenu> MakePopup(const std::vector<CMenuTemplateItem>& items)
{
  auto popup = std::make_unique<CMenu>();
  popup->CreatePopupMenu();
  AppendItems(*popup, items);
  return popup;
}

} // namespace

CMenu::~CMenu() = default;

BOOL CMenu::Adopt(std::shared_ptr<HMENU__> content)
{
  if (m_content || !content)
    return FALSE;
  m_content = std::move(content);
  m_hMenu = m_content.get();
  return TRUE;
}

BOOL CMenu::CreateMenu() { return Adopt(std::make_shared<HMENU__>()); }

BOOL CMenu::CreatePopupMenu() { return Adopt(std::make_shared<HMENU__>()); }

BOOL CMenu::LoadMenu(UINT nIDResource)
{
  const CMenuTemplate* pMenu = CResourceTable::Get().FindMenu(nIDResource);
  return pMenu && LoadMenuIndirect(*pMenu);
}

BOOL CMenu::LoadMenuIndirect(const CMenuTemplate& menu)
{
  if (!CreateMenu())
    return FALSE;
  AppendItems(*this, menu.items);
  return TRUE;
}

BOOL CMenu::DestroyMenu()
{
  if (!m_content)
    return FALSE;
  m_content.reset();
  m_hMenu = nullptr;
  return TRUE;
}

BOOL CMenu::Attach(HMENU hMenu) { return Adopt(HMENU__::Share(hMenu)); }

HMENU CMenu::Detach()
{
  HMENU h = m_hMenu;
  m_content.reset();
  m_hMenu = nullptr;
  return h;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
  if (!m_hMenu)
    return FALSE;
  CMenuEntry entry;
  entry.nFlags = nFlags;
  entry.strText = lpszNewItem ? lpszNewItem : "";
  if (nFlags & MF_POPUP)
  {
    std::shared_ptr<HMENU__> popup = HMENU__::Share(reinterpret_cast<HMENU>(nIDNewItem));
    if (!popup || Contains(*popup, m_hMenu))
      return FALSE;
    entry.pPopup = std::make_unique<CMenu>();
    entry.pPopup->Adopt(std::move(popup));
  }
  else if (!(nFlags & MF_SEPARATOR))
    entry.nID = static_cast<UINT>(nIDNewItem);
  m_hMenu->entries.push_back(std::move(entry));
  return TRUE;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
  CMenuEntry* e = nPos < 0 ? nullptr : FindItem(m_hMenu, UINT(nPos), MF_BYPOSITION);
  return e ? e->pPopup.get() : nullptr;
}

int CMenu::GetMenuItemCount() const { return m_hMenu ? static_cast<int>(m_hMenu->entries.size()) : -1; }

UINT CMenu::GetMenuItemID(int nPos) const
{
  const CMenuEntry* e = nPos < 0 ? nullptr : FindItem(m_hMenu, UINT(nPos), MF_BYPOSITION);
  if (!e || e->pPopup)
    return kNoItem;
  return e->nID;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
  const CMenuEntry* e = FindItem(m_hMenu, nIDItem, nFlags);
  rString = e ? e->strText : CString();
  return rString.GetLength();
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
  return ChangeItemFlags(m_hMenu, nIDEnableItem, nEnable, kEnableBits);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
  return ChangeItemFlags(m_hMenu, nIDCheckItem, nCheck, MF_CHECKED);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT /*lpRect*/)
{
  if (!m_hMenu || !pWnd || !pWnd->GetSafeHwnd())
    return FALSE;
  const UINT nID = GetWndFrontEnd().TrackPopupMenu(*this, nFlags, x, y, *pWnd);
  if (nFlags & TPM_RETURNCMD)
    return static_cast<BOOL>(nID);
  // Sent once the menu has closed, so the handler runs as after a real menu choice.
  if (nID != 0 && !(nFlags & TPM_NONOTIFY))
    pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), 0), 0);
  return TRUE;
}
