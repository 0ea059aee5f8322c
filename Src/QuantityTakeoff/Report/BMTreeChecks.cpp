// The report tree: a kind's nodes into the pane's check-box tree, and the output checks by rule or
// by item.
#include "Report/KsarOutBMDlg.h"

#include "Tree/TreeCtrl.h"

// Fills the pane's tree from one kind's node list and changes the output checks, by a rule over
// the whole list or for one item. Each tree item stores a pointer to its BMTREE_INFO, so the nodes
// must outlive the items. AddItem places a node relative to the one inserted before it, through
// m_hLastItem and m_nLastLevel, so nodes have to come in list order with a reset at the first.
// Both SetCheck overloads write only to the nodes and leave the boxes in the tree as they are.
void CKsarOutBMDlg::InitTree(CTreeCtrl* pTree, LONG nKind)
{
  SetKindBM(nKind);
  CBMTreeInfoList* pList = GetArrBMTreeInfo(nKind);
  if (!pTree || !pList)
    return;
  for (INT_PTR i = 0; i < pList->GetSize(); ++i)
  {
    const HTREEITEM hItem = AddItem(pTree, pList->GetAt(i), i == 0);
    const HTREEITEM hParent = hItem ? pTree->GetParentItem(hItem) : nullptr;
    if (i > 0 && hParent)
      pTree->Expand(hParent, TVE_EXPAND);
  }
}

HTREEITEM CKsarOutBMDlg::AddItem(CTreeCtrl* pTree, BMTREE_INFO* pInfo, BOOL bReset)
{
  if (bReset)
  {
    m_hLastItem = nullptr;
    m_nLastLevel = 0;
  }
  if (!pTree || !pInfo)
    return nullptr;
  HTREEITEM hParent = TVI_ROOT;
  if (pInfo->nLevel > 0 && m_hLastItem)
  {
    // Up from the last item by the level difference: a deeper node by any amount hangs under it.
    hParent = m_hLastItem;
    // After a level 3 node, a level 1 node climbs 3 - 1 + 1 = 3 parents, a sibling climbs one and
    // a child none.
    for (int n = m_nLastLevel - pInfo->nLevel + 1; n > 0 && hParent; --n)
    {
      hParent = pTree->GetParentItem(hParent);
      if (hParent)
        pTree->Expand(hParent, TVE_EXPAND);
    }
    if (!hParent)
      hParent = TVI_ROOT;
  }
  const HTREEITEM hItem = pTree->InsertItem(pInfo->strTitle, 0, 0, hParent, TVI_LAST);
  if (!hItem)
    return nullptr;
  pTree->SetItemData(hItem, reinterpret_cast<DWORD_PTR>(pInfo));
  pTree->SetCheck(hItem, pInfo->bCheck ? TRUE : FALSE);
  // Advanced only after a successful insertion, so a failed node leaves the next one placed from
  // an item that exists.
  m_hLastItem = hItem;
  m_nLastLevel = pInfo->nLevel;
  return hItem;
}

void CKsarOutBMDlg::SetCheck(LONG nCode, LONG)
{
  CBMTreeInfoList* pList = GetArrBMTreeInfo(m_nKindBM);
  if (!pList)
    return;
  for (INT_PTR i = 0; i < pList->GetSize(); ++i)
  {
    BMTREE_INFO& info = *pList->GetAt(i);
    switch (nCode)
    {
    case 0:
      info.bCheck = 1;
      break;
    case 1:
      info.bCheck = 0;
      break;
    case 2:
      info.bCheck = info.bCheck ? 0 : 1;
      break;
    case 3:
      info.bCheck = info.nType == BMTREE_INFO::kBasis ? 1 : 0;
      break;
    case 4:
      info.bCheck = info.nType == BMTREE_INFO::kSummary ? 1 : 0;
      break;
    default:
      break;
    }
  }
}

void CKsarOutBMDlg::SetCheck(CTreeCtrl* pTree, HTREEITEM hItem, int nValue)
{
  if (!pTree || !hItem)
    return;
  auto* pInfo = reinterpret_cast<BMTREE_INFO*>(pTree->GetItemData(hItem));
  if (pInfo)
    pInfo->bCheck = nValue ? 1 : 0;
}
