// The detail input tree's content and its rules.
#include "Panes/SupportDetailPane.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"

#include "MessageBus.h"
#include "Window/Messages.h"
#include "Tree/XTTreeCtrl.h"

CSupportDetailPane::CSupportDetailPane(CXTTreeCtrl& tree)
    : CMenuTreePane(tree, GetDetailTreeMenus(), GetDetailTreePageNames())
{
}

void CSupportDetailPane::Create(CKsarDoc* pDoc)
{
  Fill();
  RefreshStates(pDoc);
}

void CSupportDetailPane::RefreshStates(CKsarDoc* pDoc)
{
  if (!pDoc)
    return;
  ForEachPageItem([&](HTREEITEM hPage, int) { m_tree.SetItemColor(hPage, 0); });
}

void CSupportDetailPane::OnSelectionChanged()
{
  // A selection made while this flag reports the frame's own selecting must not send the command
  // for the page.
  if (IsFrameSelecting())
    return;
  // The index is negative for an item that is no page, so selecting such an item sends nothing.
  const int nIndex = FindPageIndex(m_tree.GetSelectedItem());
  if (nIndex >= 0)
    SendMessage(GetMainWindow(), WM_COMMAND, GetPageNames().ids[static_cast<std::size_t>(nIndex)]);
}

LRESULT CSupportDetailPane::OnItemExpanded(CKsarDoc* pDoc, HTREEITEM hItem, BOOL bExpanded)
{
  // The caption identifies the group, and the parent test keeps a child with the same text from
  // matching.
  if (!pDoc || m_tree.GetParentItem(hItem) || m_tree.GetItemText(hItem) != kSupportRoot)
    return 0;
  pDoc->m_nDetailTreeMode = bExpanded ? 1 : 0;
  pDoc->GetInputLink().SetExpandedFlag(pDoc->m_nDetailTreeMode);
  // Expanded stores mode 1 and returns 0; collapsed stores mode 0 and returns 1.
  return pDoc->m_nDetailTreeMode == 0 ? 1 : 0;
}
