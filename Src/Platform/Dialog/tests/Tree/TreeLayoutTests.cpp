// Tests of the tree controls' virtual layout: row positions in display order, the boxes of a row
// per style, tree-list columns, and that the point of every part hit-tests back to that part.
#include "Tree/TreeLayout.h"

#include <gtest/gtest.h>

namespace {

// The state can be passed along so that an item is already expanded when it is inserted, as the
// fixture's root is.
CTreeItem Named(const char* text, UINT state = 0)
{
  CTreeItem item;
  item.strText = text;
  item.nState = state;
  return item;
}

// Six pixels per byte, as the headless text extent counts ASCII.
int ByteWidth(const CString& text) { return 6 * text.GetLength(); }

// The members are initialized in the order of their declaration, so `store` must stay first and
// each parent must precede its children. `child` is collapsed, which hides `leaf` and leaves four
// rows: root 0, child 1, next 2, other 3.
struct Fixture
{
  CTreeItemStore store;
  HTREEITEM root = store.Insert(TVI_ROOT, TVI_LAST, Named("root", TVIS_EXPANDED));
  HTREEITEM child = store.Insert(root, TVI_LAST, Named("child"));
  HTREEITEM leaf = store.Insert(child, TVI_LAST, Named("leaf"));
  HTREEITEM next = store.Insert(root, TVI_LAST, Named("next"));
  HTREEITEM other = store.Insert(TVI_ROOT, TVI_LAST, Named("other"));
};

TEST(TreeLayout, RowsStackInDisplayOrderFromTheFirstVisibleRow)
{
  Fixture f;
  CTreeMetrics metrics;
  CTreeRowBoxes boxes;
  {
    // A null first visible item puts the first shown row at y = 0. Rows are 18 pixels high by
    // default, so `next`, the third row, spans 36 to 54.
    CTreeLayout layout(f.store, nullptr, metrics, ByteWidth);
    ASSERT_TRUE(layout.Row(f.next, boxes));
    EXPECT_EQ(boxes.top, 2 * 18);
    EXPECT_EQ(boxes.bottom, 3 * 18);
    EXPECT_FALSE(layout.Row(f.leaf, boxes)) << "inside a collapsed item";
    EXPECT_EQ(layout.HitTest(5, 3 * 18 + 1).hItem, f.other);
    // A row's bottom edge is exclusive: the fourth and last row covers y = 54 to 71, so 72 already
    // lies below the items.
    EXPECT_EQ(layout.HitTest(5, 4 * 18).nFlags, TVHT_NOWHERE);
    EXPECT_EQ(layout.HitTest(5, -1).nFlags, TVHT_ABOVE);
  }
  metrics.nItemHeight = 20;
  // With `child` as the first visible row, tops count from it: root -20, child 0, next 20, other
  // 40. That is why y = 45 hits `other`.
  CTreeLayout scrolled(f.store, f.child, metrics, ByteWidth);
  ASSERT_TRUE(scrolled.Row(f.root, boxes));
  EXPECT_EQ(boxes.top, -20) << "above the first visible row";
  EXPECT_EQ(scrolled.HitTest(5, 0).hItem, f.child);
  EXPECT_EQ(scrolled.HitTest(5, 45).hItem, f.other);
}

TEST(TreeLayout, BoxesOfARowPerStyle)
{
  struct Case
  {
    const char* name;
    DWORD style;
    int iconWidth;
    int depthOfItem; // 0 root, 1 child
    CTreeSpan button, stateIcon, icon, label;
  };
  // "root" and "child" are 4 and 5 characters: labels of 24 and 30 pixels with their margins.
  const Case cases[] = {
    {"plain root has no indent and no button", 0, 0, 0, {}, {}, {}, {0, 28}},
    {"buttons without lines at root: a root has none", TVS_HASBUTTONS, 0, 0, {}, {}, {}, {0, 28}},
    {"lines at root give roots a button", TVS_HASBUTTONS | TVS_LINESATROOT, 0, 0, {0, 19}, {}, {}, {19, 47}},
    {"child with buttons", TVS_HASBUTTONS, 0, 1, {0, 19}, {}, {}, {19, 53}},
    {"check boxes and icons", TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES, 16, 1, {19, 38}, {38, 54},
     {54, 70}, {70, 104}},
    {"icons as wide as their list's images", TVS_HASBUTTONS, 20, 1, {0, 19}, {}, {19, 39}, {39, 73}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Fixture f;
    CTreeMetrics metrics;
    metrics.dwStyle = c.style;
    metrics.nIconWidth = c.iconWidth;
    CTreeLayout layout(f.store, nullptr, metrics, ByteWidth);
    CTreeRowBoxes boxes;
    ASSERT_TRUE(layout.Row(c.depthOfItem == 0 ? f.root : f.child, boxes));
    EXPECT_EQ(boxes.button.left, c.button.left);
    EXPECT_EQ(boxes.button.right, c.button.right);
    EXPECT_EQ(boxes.stateIcon.left, c.stateIcon.left);
    EXPECT_EQ(boxes.stateIcon.right, c.stateIcon.right);
    EXPECT_EQ(boxes.icon.left, c.icon.left);
    EXPECT_EQ(boxes.icon.right, c.icon.right);
    EXPECT_EQ(boxes.label.left, c.label.left);
    EXPECT_EQ(boxes.label.right, c.label.right);
  }
}

TEST(TreeLayout, AnItemWithoutChildrenHasNoButton)
{
  Fixture f;
  CTreeMetrics metrics;
  metrics.dwStyle = TVS_HASBUTTONS | TVS_LINESATROOT;
  CTreeLayout layout(f.store, nullptr, metrics, ByteWidth);
  CTreeRowBoxes boxes;
  ASSERT_TRUE(layout.Row(f.other, boxes));
  // The styles would give a root a button, but `other` has no children, so its button box has no
  // width. PointOf then finds no point for it, and a press at x = 5 counts as indent.
  EXPECT_EQ(boxes.button.right, boxes.button.left);
  int x = 0, y = 0;
  EXPECT_FALSE(layout.PointOf(f.other, 0, TVHT_ONITEMBUTTON, x, y));
  EXPECT_EQ(layout.HitTest(5, 3 * 18 + 2).nFlags, TVHT_ONITEMINDENT);
}

TEST(TreeLayout, PointsOfPartsHitTestBackToThem)
{
  Fixture f;
  // Expanding `child` gives `leaf` a row, so all five items take part in the loops below.
  f.store.Find(f.child)->nState |= TVIS_EXPANDED;
  struct Case
  {
    const char* name;
    std::vector<int> widths;
  };
  const Case cases[] = {{"plain tree", {}}, {"tree-list of four columns", {120, 80, 80, 60}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTreeMetrics metrics;
    metrics.dwStyle = TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES;
    metrics.nIconWidth = 16;
    metrics.arrWidth = c.widths;
    CTreeLayout layout(f.store, nullptr, metrics, ByteWidth);
    // A layout without column widths is a plain tree, whose hits report column 0, so one pass over
    // the columns is enough.
    const int columns = c.widths.empty() ? 1 : static_cast<int>(c.widths.size());
    for (HTREEITEM item : {f.root, f.child, f.leaf, f.next, f.other})
    {
      for (UINT part : {TVHT_ONITEMBUTTON, TVHT_ONITEMSTATEICON, TVHT_ONITEMICON, TVHT_ONITEMLABEL})
      {
        for (int column = 0; column < columns; ++column)
        {
          int x = 0, y = 0;
          // Not every combination exists: `leaf` has no button, and columns after the first have
          // no tree parts. PointOf answers FALSE for those, and they are passed over.
          if (!layout.PointOf(item, column, part, x, y))
            continue;
          const CTreeHit hit = layout.HitTest(x, y);
          EXPECT_EQ(hit.hItem, item);
          EXPECT_EQ(hit.nFlags, part);
          EXPECT_EQ(hit.nColumn, column);
        }
      }
    }
  }
}

TEST(TreeLayout, TreeListCellsAndTheSpaceRightOfThem)
{
  Fixture f;
  CTreeMetrics metrics;
  // The cells span 0 to 100, 100 to 150 and 150 to 200, with right edges exclusive. So x = 99 is
  // still column 0 and x = 100 is column 1; from 200 on the row is still hit, but with column -1.
  metrics.arrWidth = {100, 50, 50};
  CTreeLayout layout(f.store, nullptr, metrics, ByteWidth);
  CTreeRowBoxes boxes;
  ASSERT_TRUE(layout.Row(f.child, boxes));
  EXPECT_EQ(boxes.label.right, 100) << "the label of column 0 is the rest of its cell";

  struct Case
  {
    const char* name;
    int x;
    UINT flags;
    int column;
  };
  const Case cases[] = {
    {"label of column 0", 99, TVHT_ONITEMLABEL, 0},
    {"first pixel of column 1", 100, TVHT_ONITEMLABEL, 1},
    {"last pixel of column 2", 199, TVHT_ONITEMLABEL, 2},
    {"right of the last column", 200, TVHT_ONITEMRIGHT, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // y = 23 lies in the second row, 18 to 36, which belongs to `child`.
    const CTreeHit hit = layout.HitTest(c.x, 18 + 5);
    EXPECT_EQ(hit.hItem, f.child);
    EXPECT_EQ(hit.nFlags, c.flags);
    EXPECT_EQ(hit.nColumn, c.column);
  }
  int x = 0, y = 0;
  EXPECT_FALSE(layout.PointOf(f.child, 1, TVHT_ONITEMSTATEICON, x, y)) << "only column 0 has the tree parts";
  // Valid columns are 0 to 2, so 3 is one past the last and has no point, not even for a label.
  EXPECT_FALSE(layout.PointOf(f.child, 3, TVHT_ONITEMLABEL, x, y));
}

} // namespace
