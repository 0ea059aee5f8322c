// The driver's tree and tree-list calls.
#include "Script/TreeDriver.h"

#include "Script/DialogDriver.h"

// Turns a path of item texts into user actions on a tree. Reach checks that the control is visible
// and enabled, expands collapsed ancestors as a user would and returns the item, on which Act then
// runs the action. Tree and TreeList look the control up by id; a control of another type gives a
// null pointer, on which lookups answer null and actions FALSE.
CTreeDriver CDialogDriver::Tree(UINT nID) { return CTreeDriver(dynamic_cast<CTreeCtrl*>(Item(nID))); }

CTreeListDriver CDialogDriver::TreeList(UINT nID) { return CTreeListDriver(dynamic_cast<CTreeListCtrl*>(Item(nID))); }

HTREEITEM CTreeDriver::Find(const CTreePath& path) const
{
  if (!m_pTree || path.empty())
    return nullptr;
  HTREEITEM item = nullptr;
  HTREEITEM level = m_pTree->GetRootItem();
  for (const CString& text : path)
  {
    // Only the first sibling with the text is followed, without backtracking: of two items "A"
    // where just the second has a child "B", the path A, B finds nothing.
    item = level;
    while (item && m_pTree->GetItemText(item) != text)
      item = m_pTree->GetNextSiblingItem(item);
    if (!item)
      return nullptr;
    level = m_pTree->GetChildItem(item);
  }
  return item;
}

HTREEITEM CTreeDriver::Reach(const CTreePath& path)
{
  // Find also answers null for a null tree, so m_pTree can be used once an item was found.
  const HTREEITEM item = Find(path);
  if (!item || !m_pTree->IsWindowVisible() || !m_pTree->IsWindowEnabled())
    return nullptr;
  // Stops short of the full path, so the item itself is not expanded: a path of 3 texts opens the
  // prefixes of 1 and 2. Each prefix is looked up afresh, as handles may not survive the previous
  // expansion.
  for (size_t depth = 1; depth < path.size(); ++depth)
  {
    const HTREEITEM above = Find(CTreePath(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(depth)));
    if (!(m_pTree->GetItemState(above, TVIS_EXPANDED) & TVIS_EXPANDED) && !m_pTree->UserToggleExpand(above))
      return nullptr;
  }
  // A handler may have rebuilt the tree on the way.
  return Find(path);
}

BOOL CTreeDriver::Select(const CTreePath& path)
{
  return Act(path, [&](HTREEITEM item) { return m_pTree->UserSelect(item); });
}

BOOL CTreeDriver::ToggleExpand(const CTreePath& path)
{
  return Act(path, [&](HTREEITEM item) { return m_pTree->UserToggleExpand(item); });
}

BOOL CTreeDriver::Check(const CTreePath& path)
{
  return Act(path, [&](HTREEITEM item) { return m_pTree->UserToggleCheck(item); });
}

BOOL CTreeDriver::DoubleClick(const CTreePath& path)
{
  return Act(path, [&](HTREEITEM item) { return m_pTree->UserDoubleClick(item); });
}

BOOL CTreeDriver::RightClick(const CTreePath& path)
{
  return Act(path, [&](HTREEITEM item) { return m_pTree->UserRightClick(item); });
}

BOOL CTreeDriver::BeginDrag(const CTreePath& path)
{
  return Act(path, [&](HTREEITEM item) { return m_pTree->UserBeginDrag(item); });
}

BOOL CTreeDriver::EditLabel(const CTreePath& path, const CString& text)
{
  return Act(path, [&](HTREEITEM item) { return m_pTree->UserEndLabelEdit(item, text); });
}

// m_pList is the same control as the base's tree pointer, so when it is null Reach has already
// failed and the action does not run.
BOOL CTreeListDriver::Press(const CTreePath& path, int nColumn, UINT nPart)
{
  return Act(path, [&](HTREEITEM item) { return m_pList->UserPress(item, nColumn, nPart); });
}

// There is no path to reach, so the null check is made here instead of through Act.
BOOL CTreeListDriver::Release() { return m_pList && m_pList->UserRelease(); }

BOOL CTreeListDriver::Click(const CTreePath& path, int nColumn, UINT nPart)
{
  return Act(path, [&](HTREEITEM item) { return m_pList->UserClick(item, nColumn, nPart); });
}

BOOL CTreeListDriver::DoubleClick(const CTreePath& path, int nColumn)
{
  return Act(path, [&](HTREEITEM item) { return m_pList->UserDoubleClick(item, nColumn); });
}

BOOL CTreeListDriver::RightClick(const CTreePath& path, int nColumn)
{
  return Act(path, [&](HTREEITEM item) { return m_pList->UserRightClick(item, nColumn); });
}

BOOL CTreeListDriver::EditCell(const CTreePath& path, int nColumn, const CString& text)
{
  return Act(path, [&](HTREEITEM item) { return m_pList->UserEditCell(item, nColumn, text); });
}
