// The virtual layout of a tree or tree-list in client pixels: shown rows of the item height from
// the first visible row down, an indent per level, and in each row the button, state-icon, icon
// and label boxes, so points and hit tests agree headless and realised.
#pragma once

#include "Tree/TreeItemStore.h"

#include <functional>
#include <vector>

// Horizontal extent [left, right) of one part of a row; empty when right <= left.
struct CTreeSpan
{
  int left = 0;
  int right = 0;
  bool Contains(int x) const { return x >= left && x < right; }
};

// The boxes of one row, left to right.
struct CTreeRowBoxes
{
  int top = 0;
  int bottom = 0;
  CTreeSpan indent; // empty levels before the item, the button box included
  CTreeSpan button; // empty without TVS_HASBUTTONS, without children or at level 0
  CTreeSpan stateIcon;
  CTreeSpan icon;
  CTreeSpan label;
};

struct CTreeMetrics
{
  static constexpr int kDefaultItemHeight = 18;
  static constexpr int kIndent = 19;
  static constexpr int kStateIconWidth = 16;
  static constexpr int kLabelMargin = 2; // each side of the text

  int nItemHeight = kDefaultItemHeight;
  DWORD dwStyle = 0;         // TVS_HASBUTTONS, TVS_LINESATROOT, TVS_CHECKBOXES count
  int nIconWidth = 0;        // the attached image list's image width; 0 without one
  std::vector<int> arrWidth; // column widths of a tree-list; empty for a plain tree
};

// Where a point lies: the item (null off the rows), its TVHT_* part, and its column (-1 right of
// the last column of a tree-list; always 0 in a plain tree's rows).
struct CTreeHit
{
  HTREEITEM hItem = nullptr;
  UINT nFlags = 0;
  int nColumn = -1;
};

class CTreeLayout
{
public:
  using TextWidth = std::function<int(const CString&)>;

  CTreeLayout(const CTreeItemStore& items, HTREEITEM firstVisible, const CTreeMetrics& metrics, TextWidth textWidth);

  // The boxes of a shown item's row; FALSE for an item that is not shown. Rows above the first
  // visible row have negative tops.
  BOOL Row(HTREEITEM item, CTreeRowBoxes& boxes) const;
  // The extent of a column of a tree-list (column 0 holds the tree part); FALSE out of range.
  BOOL Column(int column, CTreeSpan& span) const;
  CTreeHit HitTest(int x, int y) const;
  // A point inside `part` (a TVHT_* value) of the item's cell in `column`; FALSE when the item is
  // not shown or the row has no such box.
  BOOL PointOf(HTREEITEM item, int column, UINT part, int& x, int& y) const;

private:
  int RowTop(HTREEITEM item) const; // INT_MIN when not shown

  const CTreeItemStore& m_items;
  HTREEITEM m_firstVisible;
  CTreeMetrics m_metrics;
  TextWidth m_textWidth;
};
