// CMenu: menus and pop-up menus as plain state (items with id, text, flags and nested pop-ups),
// loaded from the resource table or built by code; a tracked pop-up is shown by the front end and
// the chosen command reaches the owner window as WM_COMMAND.
#pragma once

#include "Resources/LiveHandles.h"
#include "Resources/MenuTemplate.h"
#include "Window/Geometry.h"

#include <memory>
#include <vector>

class CWnd;
struct HMENU__;
using HMENU = HMENU__*;

class CMenu
{
public:
  CMenu() = default;
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  // Makes an empty menu bar or pop-up; FALSE when this object already holds a menu.
  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  // Builds the menu of the registered menu resource id; FALSE (and no menu) for an unknown id.
  BOOL LoadMenu(UINT nIDResource);
  // Builds the menu of a menu resource given here.
  BOOL LoadMenuIndirect(const CMenuTemplate& menu);
  // Lets go of the menu; pop-ups of it that other objects hold stay with them.
  BOOL DestroyMenu();
  // Shares the menu of a live handle (FALSE for a null or stale one) / lets go of it, returning it.
  BOOL Attach(HMENU hMenu);
  HMENU Detach();
  HMENU GetSafeHmenu() const { return m_hMenu; }

  // Appends a command (MF_STRING with its id), a separator (MF_SEPARATOR) or a pop-up (MF_POPUP,
  // idNewItem the HMENU of a live menu, which this menu then shares). FALSE without a menu, for a
  // stale pop-up handle and for a pop-up that would contain this menu.
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
  // The pop-up at a position, owned by this menu; null for other items and positions.
  CMenu* GetSubMenu(int nPos) const;
  // Number of items; -1 without a menu.
  int GetMenuItemCount() const;
  // Id of the item at a position: 0 for a separator, 0xFFFFFFFF for a pop-up or a bad position.
  UINT GetMenuItemID(int nPos) const;
  // Text of an item by command (searching the pop-ups) or by position; returns its length, 0 and
  // an empty text when there is no such item.
  int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
  // Sets MF_ENABLED, MF_GRAYED or MF_DISABLED / MF_CHECKED or MF_UNCHECKED of an item by command or
  // by position; returns the previous state of those bits, 0xFFFFFFFF when there is no such item.
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);

  // Shows this pop-up at the screen point through the front end. With TPM_RETURNCMD the chosen
  // command is returned (0 when dismissed); otherwise it is sent to pWnd as WM_COMMAND (nothing
  // when dismissed) and the result is TRUE. FALSE without a menu or without a window.
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

  HMENU m_hMenu = nullptr;

private:
  BOOL Adopt(std::shared_ptr<HMENU__> content);

  std::shared_ptr<HMENU__> m_content;
};

// One item of a live menu, as the front end shows it.
struct CMenuEntry
{
  UINT nFlags = MF_STRING;
  UINT nID = 0;
  CString strText;
  std::unique_ptr<CMenu> pPopup; // shares the pop-up's content; set for MF_POPUP
};

// The content of a live menu; an HMENU points to it.
struct HMENU__ : CLiveHandle<HMENU__>
{
  std::vector<CMenuEntry> entries;
};
