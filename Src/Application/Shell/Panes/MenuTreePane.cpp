// The input menus' trees.
#include "Panes/MenuTreePane.h"
#include "Panes/PaneIcons.h"

#include "Tree/XTTreeCtrl.h"

#include <utility>

namespace
{
// Fills the tree with menus and pages and finds pages again by id, by text or by position. Fill
// adds pages in menu order and ForEachPageItem counts them in that same order, so its index is
// also the index into the page names and ids. The frame's selections run under a flag that derived
// classes test.
constexpr int kFirstPageIcon = kPaneTreeRootIcons;
constexpr SHORT kItemHeight = 18;
} // namespace

void CMenuTreePane::Fill()
{
  m_tree.SetImageList(&LoadPaneIcons(m_icons, kPaneTreeIconsBitmap), TVSIL_NORMAL);
  m_tree.DeleteAllItems();
  // Page icons follow the root icons and the counter runs on across menus, so no two pages share
  // an icon index.
  int nIcon = kFirstPageIcon;
  int nRoot = 0;
  for (const CInputMenu& menu : m_menus)
  {
    HTREEITEM hRoot = m_tree.InsertItem(menu.pszRoot, nRoot, nRoot);
    ++nRoot;
    for (const CInputMenuPage& page : menu.pages)
    {
      m_tree.InsertItem(page.pszCaption, nIcon, nIcon, hRoot);
      ++nIcon;
    }
    m_tree.Expand(hRoot, TVE_EXPAND);
  }
  m_tree.SetItemHeight(kItemHeight);
  if (HTREEITEM hFirst = m_tree.GetRootItem())
    m_tree.SelectSetFirstVisible(hFirst);
}

// Counts second-level items only, so items hung under a page do not shift the indexes. fn may
// delete a page's children but not the page, whose sibling is read afterwards.
void CMenuTreePane::ForEachPageItem(const std::function<void(HTREEITEM, int)>& fn) const
{
  int nIndex = 0;
  for (HTREEITEM hRoot = m_tree.GetRootItem(); hRoot; hRoot = m_tree.GetNextSiblingItem(hRoot))
    for (HTREEITEM hPage = m_tree.GetChildItem(hRoot); hPage; hPage = m_tree.GetNextSiblingItem(hPage))
      fn(hPage, nIndex++);
}

HTREEITEM CMenuTreePane::FindPageItem(UINT nMenuId) const
{
  HTREEITEM hFound = nullptr;
  ForEachPageItem(
      [&](HTREEITEM hPage, int nIndex)
      {
        // The walk cannot be stopped, so the first match is kept and later ones are passed over.
        if (!hFound && static_cast<std::size_t>(nIndex) < m_names.ids.size() && m_names.ids[nIndex] == nMenuId)
          hFound = hPage;
      });
  return hFound;
}

void CMenuTreePane::SelectByMenuId(UINT nMenuId, BOOL bSelect)
{
  HTREEITEM hPage = FindPageItem(nMenuId);
  if (!hPage)
    return;
  if (bSelect)
    SelectForFrame(hPage);
  else
    RepaintItem(hPage);
}

int CMenuTreePane::FindPageIndex(HTREEITEM hItem) const
{
  HTREEITEM hParent = hItem ? m_tree.GetParentItem(hItem) : nullptr;
  if (!hParent)
    return -1;
  // Matching is by text, so a changed caption no longer finds its page.
  const CString strName = m_tree.GetItemText(hParent) + " - " + m_tree.GetItemText(hItem);
  for (std::size_t i = 0; i < m_names.names.size(); ++i)
    if (m_names.names[i] == strName)
      return static_cast<int>(i);
  return -1;
}

void CMenuTreePane::RepaintItem(HTREEITEM hItem)
{
  CRect rect;
  // FALSE asks for the whole row, not just the text; an item that is not visible has no rectangle
  // and needs no repaint.
  if (m_tree.GetItemRect(hItem, rect, FALSE))
    m_tree.InvalidateRect(rect);
}

void CMenuTreePane::SelectForFrame(HTREEITEM hItem)
{
  // The earlier flag is restored rather than cleared, so a nested call does not end the outer
  // one's protection.
  const BOOL bOuter = std::exchange(m_bFrameSelecting, TRUE);
  m_tree.SelectItem(hItem);
  m_bFrameSelecting = bOuter;
}
