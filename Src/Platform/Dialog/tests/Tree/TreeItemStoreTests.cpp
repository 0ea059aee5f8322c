// Tests of the tree item store: insertion places, sorted insertion, deletion with stale handles,
// navigation and display order.
#include "Tree/TreeItemStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only the text is set. The other fields keep the defaults of CTreeItem, so an item starts
// collapsed, which the display order test relies on.
CTreeItem Named(const char* text)
{
  CTreeItem item;
  item.strText = text;
  return item;
}

// The texts of the children of `parent`, in order, joined by commas.
std::string Children(const CTreeItemStore& store, HTREEITEM parent)
{
  // This walk follows hNext alone, so it proves the forward links and the parent's first child.
  // The back links need a walk of their own, as in the SortChildren test.
  std::string texts;
  for (HTREEITEM child = store.FirstChild(parent); child; child = store.Find(child)->hNext)
    texts += (texts.empty() ? "" : ",") + store.Find(child)->strText.str();
  return texts;
}

std::string Shown(const CTreeItemStore& store)
{
  // NextShown(nullptr) gives the first row, and a null result ends the walk. Items inside a
  // collapsed branch are therefore absent from the text.
  std::string texts;
  for (HTREEITEM item = store.NextShown(nullptr); item; item = store.NextShown(item))
    texts += (texts.empty() ? "" : ",") + store.Find(item)->strText.str();
  return texts;
}

TEST(TreeItemStore, InsertionPlaces)
{
  struct Case
  {
    const char* name;
    std::vector<const char*> texts; // inserted in this order
    int placeMode;                  // 0 TVI_LAST, 1 TVI_FIRST, 2 TVI_SORT, 3 after the first item
    const char* expected;
  };
  // The expected orders follow from comparing characters: a space sorts before "1", so "W 2" comes
  // before "W10" although no numbers are compared. Texts that differ only in ASCII case count as
  // equal, and a new one goes behind those already there.
  const Case cases[] = {
    {"last keeps insertion order", {"b", "a", "c"}, 0, "b,a,c"},
    {"first reverses", {"b", "a", "c"}, 1, "c,a,b"},
    {"sort orders by collation", {"W10", "W 2", "W 1"}, 2, "W 1,W 2,W10"},
    {"sort ignores ASCII case", {"beta", "Alpha", "alpha"}, 2, "Alpha,alpha,beta"},
    {"sort keeps equal texts in insertion order", {"x", "X", "x"}, 2, "x,X,x"},
    {"sort puts Hangul after ASCII by code point", {"나", "가", "B"}, 2, "B,가,나"},
    {"after an item inserts behind it", {"a", "b", "c"}, 3, "a,c,b"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTreeItemStore store;
    HTREEITEM first = nullptr;
    for (const char* text : c.texts)
    {
      // Mode 3 names the first item each time, not the latest one. With a, b, c the list grows
      // from "a" to "a,b" and then "a,c,b", because c also goes directly behind a.
      HTREEITEM after = c.placeMode == 0 ? TVI_LAST : c.placeMode == 1 ? TVI_FIRST : c.placeMode == 2 ? TVI_SORT : first;
      // Until one item exists, mode 3 has no handle to insert after, so the first insertion uses
      // TVI_LAST in every mode. Into an empty list the place makes no difference to the result.
      if (!first)
        after = TVI_LAST;
      HTREEITEM item = store.Insert(TVI_ROOT, after, Named(text));
      ASSERT_NE(item, nullptr);
      if (!first)
        first = item;
    }
    EXPECT_EQ(Children(store, TVI_ROOT), c.expected);
  }
}

TEST(TreeItemStore, RefusedInsertions)
{
  CTreeItemStore store;
  HTREEITEM a = store.Insert(TVI_ROOT, TVI_LAST, Named("a"));
  HTREEITEM child = store.Insert(a, TVI_LAST, Named("child"));
  HTREEITEM b = store.Insert(TVI_ROOT, TVI_LAST, Named("b"));
  // The item `child` exists but hangs under `a`. An insertion place must be a child of the very
  // parent that is passed, otherwise the insertion is refused instead of moving to another branch.
  EXPECT_EQ(store.Insert(b, child, Named("x")), nullptr) << "place is a child of another parent";
  EXPECT_EQ(store.Insert(TVI_ROOT, child, Named("x")), nullptr) << "place is not a top-level item";
  store.Delete(b);
  EXPECT_EQ(store.Insert(b, TVI_LAST, Named("x")), nullptr) << "deleted parent";
  // Only `a` and `child` remain after `b` is deleted, so the count also proves that the three
  // refused insertions left nothing behind.
  EXPECT_EQ(store.Count(), 2);
}

TEST(TreeItemStore, DeletedHandlesFindNothingAndAreNotReused)
{
  CTreeItemStore store;
  HTREEITEM root = store.Insert(TVI_ROOT, TVI_LAST, Named("root"));
  HTREEITEM child = store.Insert(root, TVI_LAST, Named("child"));
  HTREEITEM grandchild = store.Insert(child, TVI_LAST, Named("grandchild"));
  HTREEITEM sibling = store.Insert(root, TVI_LAST, Named("sibling"));

  EXPECT_TRUE(store.Delete(child));
  EXPECT_EQ(store.Find(child), nullptr);
  EXPECT_EQ(store.Find(grandchild), nullptr) << "descendants go with their item";
  // A second deletion through the same handle reports FALSE and changes nothing, so a caller can
  // tell a stale handle from a live one.
  EXPECT_FALSE(store.Delete(child));
  EXPECT_EQ(Children(store, root), "sibling");
  // The deleted child stood before `sibling`, so its removal must clear this back link. A leftover
  // value would be a handle that no longer finds an item.
  EXPECT_EQ(store.Find(sibling)->hPrev, nullptr);

  // This insertion comes after two handles have been freed. If the store gave one of them out
  // again, code still holding the old handle would silently reach the new item.
  HTREEITEM fresh = store.Insert(root, TVI_FIRST, Named("fresh"));
  EXPECT_NE(fresh, child);
  EXPECT_NE(fresh, grandchild);
  EXPECT_EQ(Children(store, root), "fresh,sibling");
  EXPECT_EQ(store.Count(), 3);

  // TVI_ROOT stands for the whole tree here: deleting it removes all top-level items with their
  // descendants and succeeds, and the store is empty afterwards.
  EXPECT_TRUE(store.Delete(TVI_ROOT));
  EXPECT_EQ(store.Count(), 0);
  EXPECT_EQ(store.FirstChild(TVI_ROOT), nullptr);
  EXPECT_EQ(store.Find(root), nullptr);
}

TEST(TreeItemStore, DisplayOrderFollowsExpansion)
{
  CTreeItemStore store;
  HTREEITEM a = store.Insert(TVI_ROOT, TVI_LAST, Named("a"));
  HTREEITEM a1 = store.Insert(a, TVI_LAST, Named("a1"));
  store.Insert(a1, TVI_LAST, Named("a1x"));
  store.Insert(a, TVI_LAST, Named("a2"));
  HTREEITEM b = store.Insert(TVI_ROOT, TVI_LAST, Named("b"));
  store.Insert(b, TVI_LAST, Named("b1"));

  EXPECT_EQ(Shown(store), "a,b");
  // Find gives access to the stored item itself, so setting the bit here changes what the next
  // walk shows. The children appear directly behind `a`, ahead of its sibling `b`.
  store.Find(a)->nState |= TVIS_EXPANDED;
  EXPECT_EQ(Shown(store), "a,a1,a2,b");
  store.Find(a1)->nState |= TVIS_EXPANDED;
  store.Find(b)->nState |= TVIS_EXPANDED;
  EXPECT_EQ(Shown(store), "a,a1,a1x,a2,b,b1");

  // Walking back gives the same order, reversed.
  std::string back;
  // Each text is put in front of those already collected, so a correct backward walk ends in the
  // same string as the forward one.
  for (HTREEITEM item = store.LastShown(); item; item = store.PrevShown(item))
    back = store.Find(item)->strText.str() + (back.empty() ? "" : ",") + back;
  EXPECT_EQ(back, "a,a1,a1x,a2,b,b1");

  // ShownAt and ShownIndex must be inverses for the six rows 0 to 5. Index 6 is one past the end
  // and gives null.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(store.ShownIndex(store.ShownAt(i)), i);
  EXPECT_EQ(store.ShownAt(6), nullptr);

  // Only `a` is collapsed; `a1` keeps its own expanded bit. The rows are now a, b, b1, which puts
  // `b` at index 1, while `a1` has no row and gets -1.
  store.Find(a)->nState &= ~TVIS_EXPANDED;
  EXPECT_FALSE(store.IsShown(a1)) << "a collapsed ancestor hides the whole branch";
  EXPECT_EQ(store.ShownIndex(a1), -1);
  EXPECT_EQ(store.ShownIndex(b), 1);
  // Depth and IsBelow depend on the parents, not on visibility, so they still answer for the
  // hidden `a1`. Top-level items have depth 0, and an item is not below itself.
  EXPECT_EQ(store.Depth(a1), 1);
  EXPECT_TRUE(store.IsBelow(a1, a));
  EXPECT_FALSE(store.IsBelow(a, a));
}

TEST(TreeItemStore, SortChildrenIsStableAndRelinks)
{
  CTreeItemStore store;
  HTREEITEM parent = store.Insert(TVI_ROOT, TVI_LAST, Named("p"));
  // "b" is inserted before "B" and the two compare equal, so a sort that isn't stable could return
  // them as "B,b".
  for (const char* text : {"W10", "b", "W 2", "B", "W 1"})
    store.Insert(parent, TVI_LAST, Named(text));
  EXPECT_TRUE(store.SortChildren(parent));
  EXPECT_EQ(Children(store, parent), "b,B,W 1,W 2,W10");
  // The back links agree with the forward ones.
  std::string back;
  // Starting at hLastChild checks that the sort updated the parent's end link as well as each
  // hPrev.
  for (HTREEITEM item = store.Find(parent)->hLastChild; item; item = store.Find(item)->hPrev)
    back = store.Find(item)->strText.str() + (back.empty() ? "" : ",") + back;
  EXPECT_EQ(back, "b,B,W 1,W 2,W10");
  EXPECT_TRUE(store.SortChildren(TVI_ROOT));
}

} // namespace
