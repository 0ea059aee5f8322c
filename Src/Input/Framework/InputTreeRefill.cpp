// The children of a structure-layout page's item in the input tree, made again.
#include "InputTreeRefill.h"

#include "KsarInputStd.h"

#include "Tree/XTTreeCtrl.h"

void RefillInputTreeItem(CKsarInputStd* pStd, const char* pszTreeItem)
{
  if (!pStd || !pszTreeItem)
    return;
  HTREEITEM hItem = pStd->GetTreeItemInput(pszTreeItem);
  if (!hItem)
    return;
  if (pStd->GetInputTreeCtrl()->ItemHasChildren(hItem))
    pStd->SetDeleteChildItem(hItem);
  pStd->SetTreeChildItem(hItem);
}
