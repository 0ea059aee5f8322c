// CXTTreeCtrl's item colours and bold items.
#include "Tree/XTTreeCtrl.h"

// Keeps a text colour in the item's record and notifies the peer, while bold is held as the
// TVIS_BOLD item state.
BOOL CXTTreeCtrl::SetItemColor(HTREEITEM hItem, COLORREF color)
{
  CTreeItem* record = ItemOf(hItem, __func__);
  if (!record)
    return FALSE;
  record->crText = color;
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

COLORREF CXTTreeCtrl::GetItemColor(HTREEITEM hItem) const
{
  const CTreeItem* record = ItemOf(hItem, __func__);
  // An unknown item also reads as 0, the same as the default colour.
  return record ? record->crText : 0;
}

BOOL CXTTreeCtrl::SetItemBold(HTREEITEM hItem, BOOL bBold)
{
  return SetItemState(hItem, bBold ? TVIS_BOLD : 0, TVIS_BOLD);
}

BOOL CXTTreeCtrl::GetItemBold(HTREEITEM hItem) const { return GetItemState(hItem, TVIS_BOLD) != 0; }
