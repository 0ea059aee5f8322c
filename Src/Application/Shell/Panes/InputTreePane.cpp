// The input tree's content and its rules.
#include "Panes/InputTreePane.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"

#include "MessageBus.h"
#include "Window/Messages.h"
#include "Tree/XTTreeCtrl.h"

#include <utility>

// Turns selections and drags in the input tree into commands for the main window and calls to the
// input manager. The base class fills the tree from the same menus that the page names follow, so
// a page's position in the tree is its index in the id list; Create must run before the other
// methods find any pages. Selections made by the frame itself are marked in the base class and
// ignored here, and a drag lives in two members from OnBeginDrag to OnDragRelease.
CInputTreePane::CInputTreePane(CXTTreeCtrl& tree)
    : CMenuTreePane(tree, GetInputTreeMenus(), GetInputTreePageNames())
{
}

void CInputTreePane::Create(CKsarDoc* pDoc)
{
  Fill();
  RefreshStates(pDoc);
}

// Index 0 is answered without asking the manager; nIndex must lie within the id list, as it is not
// checked.
BOOL CInputTreePane::IsEnabled(CInputStdLink& input, int nIndex) const
{
  return nIndex == 0 || input.IsEnableDialog(GetPageNames().ids[static_cast<std::size_t>(nIndex)]);
}

void CInputTreePane::DrawState(HTREEITEM hItem, BOOL bEnabled)
{
  m_tree.SetItemColor(hItem, bEnabled ? 0 : kDisabledText);
  // Clears just the highlight bit, so a grey page is not drawn as selected.
  if (!bEnabled)
    m_tree.SetItemState(hItem, 0, TVIS_SELECTED);
}

void CInputTreePane::RefreshStates(CKsarDoc* pDoc)
{
  if (!pDoc)
    return;
  CInputStdLink& input = pDoc->GetInputLink();
  ForEachPageItem([&](HTREEITEM hPage, int nIndex) { DrawState(hPage, IsEnabled(input, nIndex)); });
}

void CInputTreePane::Clear(CKsarDoc* pDoc)
{
  ForEachPageItem(
      [&](HTREEITEM hPage, int)
      {
        // The first child is fetched anew each time, since a deleted handle cannot lead to its
        // sibling.
        while (HTREEITEM hChild = m_tree.GetChildItem(hPage))
          m_tree.DeleteItem(hChild);
      });
  RefreshStates(pDoc);
}

void CInputTreePane::MarkOpened(UINT nMenuId)
{
  const std::vector<UINT>& ids = GetPageNames().ids;
  ForEachPageItem(
      [&](HTREEITEM hPage, int nIndex)
      {
        if (static_cast<std::size_t>(nIndex) < ids.size() && ids[static_cast<std::size_t>(nIndex)] == nMenuId)
        {
          // Drawn enabled without asking the manager.
          DrawState(hPage, TRUE);
          SelectForFrame(hPage);
        }
      });
}

void CInputTreePane::RepaintOnSelection()
{
  HTREEITEM hSelected = m_tree.GetSelectedItem();
  if (hSelected && m_tree.GetParentItem(hSelected))
    m_tree.Invalidate();
}

void CInputTreePane::OnSelectionChanged(CKsarDoc* pDoc)
{
  HTREEITEM hItem = m_tree.GetSelectedItem();
  // Without the frame check, selecting a page that was just opened would send its command again.
  if (!hItem || IsFrameSelecting())
    return;
  m_tree.Expand(hItem, TVE_EXPAND);
  const int nIndex = FindPageIndex(hItem);
  if (nIndex >= 0)
  {
    DrawState(hItem, pDoc ? IsEnabled(pDoc->GetInputLink(), nIndex) : nIndex == 0);
    SendMessage(GetMainWindow(), WM_COMMAND, GetPageNames().ids[static_cast<std::size_t>(nIndex)]);
  }
  // The page of the branch (the root's child on the way up) prepares its data.
  HTREEITEM hBranch = hItem;
  // Climbs until the parent is a root. For an item two levels below a page it takes two steps and
  // stops at that page; a root stays put and gets -1 below.
  while (m_tree.GetParentItem(hBranch) && m_tree.GetParentItem(m_tree.GetParentItem(hBranch)))
    hBranch = m_tree.GetParentItem(hBranch);
  const int nBranch = m_tree.GetParentItem(hBranch) ? FindPageIndex(hBranch) : -1;
  if (pDoc && nBranch >= 0)
    pDoc->GetInputLink().SetDataInit(GetPageNames().ids[static_cast<std::size_t>(nBranch)]);
}

BOOL CInputTreePane::OnBeginDrag(HTREEITEM hItem)
{
  if (!hItem || m_tree.ItemHasChildren(hItem))
    return FALSE;
  HTREEITEM hRoot = hItem;
  while (m_tree.GetParentItem(hRoot))
    hRoot = m_tree.GetParentItem(hRoot);
  // GetRootItem is the first group's root, so this refuses roots and everything in that group.
  if (hRoot == hItem || hRoot == m_tree.GetRootItem())
    return FALSE;
  m_hDragItem = hItem;
  m_bDragging = TRUE;
  m_tree.SetCapture();
  return TRUE;
}

void CInputTreePane::OnDragRelease(CKsarDoc* pDoc)
{
  if (!m_bDragging)
    return;
  ReleaseCapture();
  // The drag state is cleared before the checks, so the drag ends even when nothing can be
  // created.
  m_bDragging = FALSE;
  HTREEITEM hItem = std::exchange(m_hDragItem, nullptr);
  if (!pDoc || !pDoc->m_pOrbentStd || !pDoc->GetInputLink().Exists())
    return;
  LONG nIndex = 0;
  // Counts the siblings before the item: the third child gets index 2.
  for (HTREEITEM h = m_tree.GetPrevSiblingItem(hItem); h; h = m_tree.GetPrevSiblingItem(h))
    ++nIndex;
  pDoc->GetInputLink().SetCreateUserObj(hItem, nIndex);
}
