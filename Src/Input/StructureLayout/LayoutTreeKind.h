// The input-tree helpers of the structure-layout pages whose member kind is chosen in the tree: the
// refresh of the page's own item and the kind of a selected item.
#pragma once

#include "KsarInputStd.h"

#include "Tree/XTTreeCtrl.h"

#include <span>

// The page's tree item emptied of its children, then handed to the manager to fill; nothing
// without the manager or the item.
inline void RefreshLayoutTreeItem(CKsarInputStd* pStd, const char* pszItemText)
{
  HTREEITEM hItem = pStd ? pStd->GetTreeItemInput(pszItemText) : nullptr;
  if (!hItem)
    return;
  if (pStd->GetInputTreeCtrl()->ItemHasChildren(hItem))
    pStd->SetDeleteChildItem(hItem);
  pStd->SetTreeChildItem(hItem);
}

// The index in kindTexts of the text of the item or of its nearest ancestor that has one; -1
// without.
inline LONG GetLayoutTreeKind(const CKsarInputStd* pStd, HTREEITEM hItem,
                              std::span<const char* const> kindTexts)
{
  const CXTTreeCtrl* pTree = pStd ? pStd->GetInputTreeCtrl() : nullptr;
  for (HTREEITEM h = pTree ? hItem : nullptr; h; h = pTree->GetParentItem(h))
    for (size_t k = 0; k < kindTexts.size(); ++k)
      if (pTree->GetItemText(h) == kindTexts[k])
        return static_cast<LONG>(k);
  return -1;
}
