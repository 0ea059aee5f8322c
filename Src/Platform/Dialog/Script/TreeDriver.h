// The driver's tree and tree-list calls: what a user does to an item found by its path of texts,
// through the controls' user entry points.
#pragma once

#include "Tree/TreeListCtrl.h"

#include <vector>

// Texts from the top level down; at each level the first item with the text is taken.
using CTreePath = std::vector<CString>;

class CTreeDriver
{
public:
  // pTree null (the id is not a tree) makes every call answer FALSE.
  explicit CTreeDriver(CTreeCtrl* pTree) : m_pTree(pTree) {}

  // The item of a path, null when there is none.
  HTREEITEM Find(const CTreePath& path) const;
  // Each call first expands, as the user does, the collapsed items above the item; FALSE when the
  // control is missing, hidden or disabled, the path leads nowhere, or a handler vetoed a step.
  BOOL Select(const CTreePath& path); // a click on the label
  BOOL ToggleExpand(const CTreePath& path);
  BOOL Check(const CTreePath& path); // a click on the check box
  BOOL DoubleClick(const CTreePath& path);
  BOOL RightClick(const CTreePath& path);
  BOOL BeginDrag(const CTreePath& path);
  // TRUE when the edited text was kept.
  BOOL EditLabel(const CTreePath& path, const CString& text);

protected:
  HTREEITEM Reach(const CTreePath& path);
  // Reaches the item of a path, then does what the user does to it.
  template <class Action>
  BOOL Act(const CTreePath& path, Action action)
  {
    const HTREEITEM item = Reach(path);
    return item && action(item);
  }

private:
  CTreeCtrl* m_pTree;
};

class CTreeListDriver : public CTreeDriver
{
public:
  explicit CTreeListDriver(CTreeListCtrl* pTreeList) : CTreeDriver(pTreeList), m_pList(pTreeList) {}

  using CTreeDriver::DoubleClick;
  using CTreeDriver::RightClick;
  BOOL Press(const CTreePath& path, int nColumn, UINT nPart = TVHT_ONITEMLABEL);
  BOOL Release();
  BOOL Click(const CTreePath& path, int nColumn, UINT nPart = TVHT_ONITEMLABEL);
  BOOL DoubleClick(const CTreePath& path, int nColumn);
  BOOL RightClick(const CTreePath& path, int nColumn);
  // TRUE when the cell kept the text.
  BOOL EditCell(const CTreePath& path, int nColumn, const CString& text);

private:
  CTreeListCtrl* m_pList;
};
