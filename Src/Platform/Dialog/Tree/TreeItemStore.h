// The items of a tree control: texts, images, states, data and colours, linked as parent, children
// and siblings under stable handles that stay valid until their item is deleted.
#pragma once

#include "Tree/TreeTypes.h"

#include "String.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// One item as the program sets it; the links are the store's.
struct CTreeItem
{
  CString strText;                    // column 0
  std::vector<CString> arrColumnText; // columns 1, 2, ... of a tree-list; missing ones are empty
  int nImage = 0;
  int nSelectedImage = 0;
  UINT nState = 0; // TVIS_* bits; the state image (check box) in TVIS_STATEIMAGEMASK
  DWORD_PTR dwData = 0;
  COLORREF crText = 0; // 0: the default text colour

  HTREEITEM hParent = nullptr; // null for top-level items
  HTREEITEM hFirstChild = nullptr;
  HTREEITEM hLastChild = nullptr;
  HTREEITEM hPrev = nullptr;
  HTREEITEM hNext = nullptr;
};

class CTreeItemStore
{
public:
  // Inserts a copy of `values` (links ignored) under `parent` (null or TVI_ROOT: the top level) at
  // `after`: TVI_FIRST, TVI_LAST, TVI_SORT (after the last sibling whose text collates not after
  // it) or a child of `parent`. Null for an unknown parent or a place that is not its child.
  HTREEITEM Insert(HTREEITEM parent, HTREEITEM after, const CTreeItem& values);
  // Deletes an item with all its descendants; TVI_ROOT or null deletes everything. FALSE for an
  // unknown handle.
  BOOL Delete(HTREEITEM item);

  // The item of a handle, null for a deleted or unknown one.
  CTreeItem* Find(HTREEITEM item);
  const CTreeItem* Find(HTREEITEM item) const;

  // First child of `parent`; null or TVI_ROOT gives the first top-level item.
  HTREEITEM FirstChild(HTREEITEM parent) const;
  int Count() const { return static_cast<int>(m_items.size()); }
  // 0 for top-level items, -1 for an unknown handle.
  int Depth(HTREEITEM item) const;
  // TRUE when `item` lies below `ancestor` (not when they are equal).
  bool IsBelow(HTREEITEM item, HTREEITEM ancestor) const;

  // Display order: top-level items and the children of expanded items, depth first.
  // An item is shown when every ancestor is expanded.
  bool IsShown(HTREEITEM item) const;
  HTREEITEM NextShown(HTREEITEM item) const; // null after the last; null input gives the first
  HTREEITEM PrevShown(HTREEITEM item) const;
  HTREEITEM LastShown() const;
  // Position in display order, -1 when the item is not shown.
  int ShownIndex(HTREEITEM item) const;
  HTREEITEM ShownAt(int index) const;

  // Orders the children of `parent` (TVI_ROOT or null: the top level) by collation, equal texts
  // keeping their order. FALSE for an unknown parent.
  BOOL SortChildren(HTREEITEM parent);

private:
  CTreeItem* ParentRecord(HTREEITEM parent); // the record holding the child links, or null
  const CTreeItem* ParentRecord(HTREEITEM parent) const;
  void Link(HTREEITEM item, CTreeItem& record, CTreeItem& parent, HTREEITEM parentHandle, HTREEITEM prev);
  void Unlink(CTreeItem& record);
  void Erase(HTREEITEM item);

  std::unordered_map<std::uintptr_t, CTreeItem> m_items;
  CTreeItem m_top; // child links of the top level
  std::uintptr_t m_nextId = 1;
};
