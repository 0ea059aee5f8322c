// The input manager's part in the input and setup trees: item lookups, the refresh queue and the
// creation of objects by dropping a tree item into a view.
#include "KsarInputStd.h"

#include "KsarInputBaseDlg.h"

#include "Tree/XTTreeCtrl.h"

#include <algorithm>

namespace
{
// The item of a tree text "parent - item // note": the text after the first "-", without the note,
// trimmed. Empty when the text has no "-".
CString TreeTextItem(const CString& strText)
{
  CString strBody = strText;
  const int nNote = strBody.Find("//");
  if (nNote >= 0)
    strBody = strBody.Left(nNote);
  const int nDash = strBody.Find('-');
  if (nDash < 0)
    return CString();
  CString strItem = strBody.Mid(nDash + 1);
  strItem.Trim();
  return strItem;
}

// The index of the first text whose item is the item's text or one of its parents' (walking up).
INT_PTR FindUpwards(const CXTTreeCtrl& tree, HTREEITEM hItem, const CStringArray& texts)
{
  for (HTREEITEM h = hItem; h; h = tree.GetParentItem(h))
  {
    const CString strText = tree.GetItemText(h);
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
      if (TreeTextItem(texts[i]) == strText)
        return i;
  }
  return -1;
}
} // namespace

void CKsarInputStd::SetArrInputTreeItemID(const CDWordArray& ids)
{
  m_arrInputTreeItemID.Copy(ids);
}

void CKsarInputStd::SetArrInputTreeItemStr(const CStringArray& texts)
{
  m_arrInputTreeItemStr.Copy(texts);
}

void CKsarInputStd::SetArrSetupTreeItemStr(const CStringArray& texts)
{
  m_arrSetupTreeItemStr.Copy(texts);
}

HTREEITEM CKsarInputStd::GetTreeItemInput(const CString& strText) const
{
  if (!m_pInputTree)
    return nullptr;
  for (HTREEITEM hRoot = m_pInputTree->GetRootItem(); hRoot; hRoot = m_pInputTree->GetNextSiblingItem(hRoot))
    for (HTREEITEM h = m_pInputTree->GetChildItem(hRoot); h; h = m_pInputTree->GetNextSiblingItem(h))
      if (m_pInputTree->GetItemText(h) == strText)
        return h;
  return nullptr;
}

HTREEITEM CKsarInputStd::SetDeleteChildItem(HTREEITEM hItem)
{
  if (!m_pInputTree || !hItem)
    return nullptr;
  // Deleting an item takes its descendants with it.
  while (HTREEITEM hChild = m_pInputTree->GetChildItem(hItem))
    m_pInputTree->DeleteItem(hChild);
  return nullptr;
}

void CKsarInputStd::SetTreeChildItem(HTREEITEM hItem)
{
  for (CKsarInputBaseDlg* pPage : m_arrDlg)
    if (pPage->GetMenuID() >= kSetupMenuFirst && pPage->GetMenuID() <= kSetupMenuLast)
      pPage->SetTreeChildItem(hItem);
}

void CKsarInputStd::AddUpdateTreeDlg(UINT nMenuId)
{
  if (std::find(m_arrUpdateTree.begin(), m_arrUpdateTree.end(), nMenuId) == m_arrUpdateTree.end())
    m_arrUpdateTree.push_back(nMenuId);
}

void CKsarInputStd::UpdateTree()
{
  // A page's refresh may queue again; those wait for the next call.
  const std::vector<UINT> queue = std::move(m_arrUpdateTree);
  m_arrUpdateTree.clear();
  for (UINT nMenuId : queue)
    if (CKsarInputBaseDlg* pPage = GetDialogByMenuID(nMenuId))
      pPage->SetTreeChildItem();
}

INT_PTR CKsarInputStd::FindCreateUserObjPage(HTREEITEM hItem) const
{
  if (!hItem || !m_pInputTree)
    return -1;
  const INT_PTR nSetup = FindUpwards(*m_pInputTree, hItem, m_arrSetupTreeItemStr);
  if (nSetup >= 0)
    return nSetup;
  const INT_PTR nInput = FindUpwards(*m_pInputTree, hItem, m_arrInputTreeItemStr);
  return nInput < 0 ? -1 : m_arrSetupTreeItemStr.GetSize() + nInput;
}

void CKsarInputStd::SetCreateUserObj(HTREEITEM hItem, LONG nValue)
{
  if (CKsarInputBaseDlg* pPage = GetDialogAt(FindCreateUserObjPage(hItem)))
    pPage->SetCreateUserObj(nValue);
}
