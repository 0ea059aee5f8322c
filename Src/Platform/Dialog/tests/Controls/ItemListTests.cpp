// Tests of the item list of combo and list boxes: insertion and deletion, the current item, searches.
#include "Controls/ItemList.h"

#include <gtest/gtest.h>

namespace {

// The list is tested on its own, without a window or a page. Insertions, deletions and searches
// are checked by the index they return, where -1 stands for a refused call or no match. The
// current item is expected to stay with its entry as others come and go around it.
TEST(ItemList, InsertDeleteAndBadIndexes)
{
  CItemList list;
  EXPECT_EQ(list.Insert(-1, "a"), 0);
  EXPECT_EQ(list.Insert(5, "x"), -1) << "an index beyond the end is refused";
  EXPECT_EQ(list.Insert(-2, "x"), -1);
  // Index 0 puts "b" before "a", so the next free index is 2.
  EXPECT_EQ(list.Insert(0, "b"), 0);
  EXPECT_EQ(list.Insert(2, "c"), 2) << "the index just past the end appends";
  EXPECT_EQ(list.GetText(0), "b");
  EXPECT_EQ(list.GetText(3), "") << "a bad index reads empty";
  EXPECT_EQ(list.GetData(-1), static_cast<DWORD_PTR>(-1));
  EXPECT_FALSE(list.SetData(3, 7));
  EXPECT_EQ(list.Delete(3), -1);
  // Delete returns the number of items left, here two of three, and not the index removed.
  EXPECT_EQ(list.Delete(0), 2);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.Delete(0), -1);
}

TEST(ItemList, CurrentItemFollowsItsEntry)
{
  struct Case
  {
    const char* name;
    int current;
    bool insert; // else delete
    int at;
    int expected;
  };
  const Case cases[] = {
      {"insert before the current item shifts it", 1, true, 0, 2},
      {"insert at the current item shifts it", 1, true, 1, 2},
      {"insert after it leaves it", 1, true, 2, 1},
      {"delete before it shifts it back", 2, false, 0, 1},
      {"delete of the current item clears it", 1, false, 1, -1},
      {"delete after it leaves it", 0, false, 2, 0},
      {"no current item stays none", -1, true, 0, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Every case starts from a new list of three, so no shift carries over into the next.
    CItemList list;
    for (const char* t : {"a", "b", "c"})
      list.Insert(-1, t);
    list.SetCurrent(c.current);
    if (c.insert)
      list.Insert(c.at, "new");
    else
      list.Delete(c.at);
    EXPECT_EQ(list.GetCurrent(), c.expected);
  }
  CItemList list;
  list.Insert(-1, "a");
  list.SetCurrent(4);
  EXPECT_EQ(list.GetCurrent(), -1) << "a bad index clears the current item";
}

TEST(ItemList, Searches)
{
  CItemList list;
  for (const char* t : {"가시설 1 : A", "Strut", "strut 2", "가시설 2 : B", ""})
    list.Insert(-1, t);
  struct Case
  {
    const char* name;
    bool exact;
    int startAfter;
    const char* text;
    int expected;
  };
  // A search begins one past startAfter, wraps at the end and can come back to the starting item.
  // From 3, the prefix search looks at 4 and then 0, where it matches. From 2, the exact search
  // passes 3, 4 and 0 before it finds "Strut" at 1. The empty last item shows the difference
  // between the two: an empty text finds it exactly but is no prefix of anything.
  const Case cases[] = {
      {"prefix from the start", false, -1, "가시설", 0},
      {"prefix after a match finds the next", false, 0, "가시설", 3},
      {"prefix search wraps round", false, 3, "가시설", 0},
      {"prefix ignores ASCII case", false, -1, "STRUT", 1},
      {"prefix after the last item starts over", false, 4, "strut", 1},
      {"start outside the list searches from the start", false, 17, "strut", 1},
      {"empty prefix matches nothing", false, -1, "", -1},
      {"no match", false, -1, "띠장", -1},
      {"exact ignores ASCII case", true, -1, "STRUT", 1},
      {"exact needs the whole text", true, -1, "가시설", -1},
      {"exact wraps round", true, 2, "strut", 1},
      {"exact finds an empty item", true, -1, "", 4},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.exact ? list.FindExact(c.startAfter, c.text) : list.FindPrefix(c.startAfter, c.text), c.expected);
  }
  EXPECT_EQ(CItemList().FindPrefix(-1, "a"), -1) << "an empty list finds nothing";
}

} // namespace
