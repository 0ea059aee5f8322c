// CMenuTreePane: what the input tree and the detail input tree share: one root per input menu and
// one page item per page of it, the page names ("root - item") and menu ids in tree order, and the
// lookups between page items, names and menu ids.
#pragma once

#include "Input/MenuTables.h"

#include "Resources/ImageList.h"
#include "Types.h"
#include "Window/Notifications.h"

#include <functional>
#include <vector>

class CXTTreeCtrl;

class CMenuTreePane
{
public:
  CMenuTreePane(CXTTreeCtrl& tree, const std::vector<CInputMenu>& menus, const CInputPageNames& names)
      : m_tree(tree), m_menus(menus), m_names(names)
  {
  }
  virtual ~CMenuTreePane() = default;

  // The page names and menu ids the main frame and the input manager read.
  const CInputPageNames& GetPageNames() const { return m_names; }
  CXTTreeCtrl& GetTree() { return m_tree; }

  // Selects the page item of the menu id (bSelect), or repaints its row; nothing for an id the tree
  // does not hold. The frame calls it after opening a page, so the selection opens nothing again.
  void SelectByMenuId(UINT nMenuId, BOOL bSelect);
  // The page item of the menu id, or null.
  HTREEITEM FindPageItem(UINT nMenuId) const;

protected:
  // Empties the tree and adds each menu's root (icon n) and its page items (icons 5, 6, ... over the
  // whole tree), each root expanded; rows 18 pixels high, the first root at the top.
  void Fill();
  // The index in the page names of "parent text - item text", or -1 (a root, or a text no page has:
  // then no page may be opened).
  int FindPageIndex(HTREEITEM hItem) const;
  // Calls fn(page item, index in tree order) for every page item.
  void ForEachPageItem(const std::function<void(HTREEITEM, int)>& fn) const;
  void RepaintItem(HTREEITEM hItem);
  // Selects the item for the frame; the selection notification it raises meanwhile is ignored.
  void SelectForFrame(HTREEITEM hItem);
  // TRUE while SelectForFrame runs.
  BOOL IsFrameSelecting() const { return m_bFrameSelecting; }

  CXTTreeCtrl& m_tree;
  CImageList m_icons;

private:
  const std::vector<CInputMenu>& m_menus;
  const CInputPageNames& m_names;
  BOOL m_bFrameSelecting = FALSE;
};
