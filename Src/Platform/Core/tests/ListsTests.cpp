// Tests of the linked lists: POSITION iteration both ways, insertion and removal keeping other
// positions valid, searching, misuse errors and the typed pointer list.
#include "Lists.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// GetNext returns the element at pos and then moves pos on, setting it to null after the tail. An
// empty list starts with a null position, so the loop does not run.
std::vector<std::string> Forward(const CStringList& list)
{
  std::vector<std::string> out;
  for (POSITION pos = list.GetHeadPosition(); pos;)
    out.push_back(list.GetNext(pos).GetString());
  return out;
}

// Walks from the tail but inserts at the front, so the result reads head to tail and can be
// compared with the same expected list as the forward walk.
std::vector<std::string> Backward(const CStringList& list)
{
  std::vector<std::string> out;
  for (POSITION pos = list.GetTailPosition(); pos;)
    out.insert(out.begin(), list.GetPrev(pos).GetString());
  return out;
}

} // namespace

// An edit that repairs only one of an element's two links would still look right in one direction,
// so each result is walked both ways.
TEST(CList, EditsKeepBothDirectionsConsistent)
{
  struct Case
  {
    const char* name;
    // Runs on a fresh list a, b, c. When the list is added to itself, only the three elements
    // present at the start may be copied; following its own growing end would never finish.
    std::function<void(CStringList&)> edit;
    std::vector<std::string> expected;
  };
  // clang-format off
  const Case cases[] = {
    {"AddHead", [](CStringList& l) { l.AddHead("z"); }, {"z", "a", "b", "c"}},
    {"AddTail", [](CStringList& l) { l.AddTail("z"); }, {"a", "b", "c", "z"}},
    {"InsertBefore the head", [](CStringList& l) { l.InsertBefore(l.GetHeadPosition(), "z"); }, {"z", "a", "b", "c"}},
    {"InsertAfter the tail", [](CStringList& l) { l.InsertAfter(l.GetTailPosition(), "z"); }, {"a", "b", "c", "z"}},
    {"InsertBefore in the middle", [](CStringList& l) { l.InsertBefore(l.FindIndex(1), "z"); }, {"a", "z", "b", "c"}},
    {"InsertAfter in the middle", [](CStringList& l) { l.InsertAfter(l.FindIndex(1), "z"); }, {"a", "b", "z", "c"}},
    {"InsertBefore a null position adds at the head", [](CStringList& l) { l.InsertBefore(nullptr, "z"); }, {"z", "a", "b", "c"}},
    {"InsertAfter a null position adds at the tail", [](CStringList& l) { l.InsertAfter(nullptr, "z"); }, {"a", "b", "c", "z"}},
    {"RemoveAt the head", [](CStringList& l) { l.RemoveAt(l.GetHeadPosition()); }, {"b", "c"}},
    {"RemoveAt the middle", [](CStringList& l) { l.RemoveAt(l.Find("b")); }, {"a", "c"}},
    {"RemoveAt the tail", [](CStringList& l) { l.RemoveAt(l.GetTailPosition()); }, {"a", "b"}},
    {"RemoveHead returns it", [](CStringList& l) { EXPECT_TRUE(l.RemoveHead() == "a"); }, {"b", "c"}},
    {"RemoveTail returns it", [](CStringList& l) { EXPECT_TRUE(l.RemoveTail() == "c"); }, {"a", "b"}},
    {"remove every element", [](CStringList& l) { l.RemoveHead(); l.RemoveTail(); l.RemoveAt(l.GetHeadPosition()); }, {}},
    {"SetAt replaces", [](CStringList& l) { l.SetAt(l.FindIndex(2), "z"); l.GetHead() = "y"; }, {"y", "b", "z"}},
    {"AddTail of itself", [](CStringList& l) { l.AddTail(&l); }, {"a", "b", "c", "a", "b", "c"}},
    {"AddHead of itself", [](CStringList& l) { l.AddHead(&l); }, {"a", "b", "c", "a", "b", "c"}},
    {"AddHead of another list keeps its order", [](CStringList& l) { CStringList o; o.AddTail("x"); o.AddTail("y"); l.AddHead(&o); }, {"x", "y", "a", "b", "c"}},
    {"RemoveAll", [](CStringList& l) { l.RemoveAll(); EXPECT_EQ(l.GetHeadPosition(), nullptr); }, {}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStringList list;
    list.AddTail("a");
    list.AddTail("b");
    list.AddTail("c");
    c.edit(list);
    EXPECT_EQ(Forward(list), c.expected);
    EXPECT_EQ(Backward(list), c.expected);
    EXPECT_EQ(list.GetCount(), static_cast<INT_PTR>(c.expected.size()));
    // IsEmpty returns a BOOL, so it is turned into a bool before the comparison.
    EXPECT_EQ(list.IsEmpty() != FALSE, c.expected.empty());
  }
}

// A POSITION stays usable until its own element is removed, whatever happens to the neighbours.
// Code that stores positions for later relies on this.
TEST(CList, RemovingAnElementLeavesOtherPositionsValid)
{
  CStringList list;
  std::vector<POSITION> positions;
  for (const char* s : {"a", "b", "c", "d", "e"})
    positions.push_back(list.AddTail(s));

  // Remove every other element while iterating: the usual "save, advance, remove" pattern.
  int index = 0;
  for (POSITION pos = list.GetHeadPosition(); pos; ++index)
  {
    // The order matters: GetNext has to move pos on before the element is removed, because a
    // removed position can no longer lead to its successor.
    POSITION current = pos;
    list.GetNext(pos);
    // Indexes 1 and 3 are removed, which are b and d.
    if (index % 2 == 1)
      list.RemoveAt(current);
  }
  EXPECT_EQ(Forward(list), (std::vector<std::string>{"a", "c", "e"}));
  EXPECT_TRUE(list.GetAt(positions[0]) == "a");
  EXPECT_TRUE(list.GetAt(positions[2]) == "c");
  EXPECT_TRUE(list.GetAt(positions[4]) == "e");
  // Inserts through a position saved before the removals; the new element takes the place that d
  // had.
  list.InsertAfter(positions[2], "d2");
  list.RemoveAt(positions[0]);
  EXPECT_EQ(Forward(list), (std::vector<std::string>{"c", "d2", "e"}));
  // With a gone, c is the head, and its position is still the one AddTail returned.
  EXPECT_EQ(list.GetHeadPosition(), positions[2]);
}

TEST(CList, FindsByValueAndIndex)
{
  CStringList list;
  for (const char* s : {"x", "y", "x", "z"})
    list.AddTail(s);
  const POSITION first = list.Find("x");
  EXPECT_EQ(first, list.FindIndex(0));
  // The search begins behind the given position. If it included that position, it would return the
  // same element again and a loop over all matches would not end.
  const POSITION second = list.Find("x", first);
  EXPECT_EQ(second, list.FindIndex(2));
  EXPECT_EQ(list.Find("x", second), nullptr);
  EXPECT_EQ(list.Find("missing"), nullptr);
  // With four elements the valid indexes are 0 to 3. Both 4 and -1 give null instead of an
  // exception.
  EXPECT_EQ(list.FindIndex(4), nullptr);
  EXPECT_EQ(list.FindIndex(-1), nullptr);
  EXPECT_TRUE(list.GetAt(list.FindIndex(3)) == "z");
}

TEST(CList, MisuseThrows)
{
  struct Case
  {
    const char* name;
    // The first list holds "a"; the second starts empty and serves either as the empty list or as
    // the owner of a foreign position.
    std::function<void(CStringList&, CStringList&)> misuse;
    const char* messagePart;
  };
  // clang-format off
  const Case cases[] = {
    {"GetHead of an empty list", [](CStringList&, CStringList& empty) { empty.GetHead(); }, "GetHead: the list is empty"},
    {"GetTail of an empty list", [](CStringList&, CStringList& empty) { empty.GetTail(); }, "GetTail: the list is empty"},
    {"RemoveHead of an empty list", [](CStringList&, CStringList& empty) { empty.RemoveHead(); }, "RemoveHead"},
    {"RemoveTail of an empty list", [](CStringList&, CStringList& empty) { empty.RemoveTail(); }, "RemoveTail"},
    {"GetNext of a null position", [](CStringList& l, CStringList&) { POSITION p = nullptr; l.GetNext(p); }, "GetNext: null POSITION"},
    {"GetAt of a null position", [](CStringList& l, CStringList&) { l.GetAt(nullptr); }, "GetAt: null POSITION"},
    {"RemoveAt of a null position", [](CStringList& l, CStringList&) { l.RemoveAt(nullptr); }, "RemoveAt: null POSITION"},
    {"RemoveAt of another list's position", [](CStringList& l, CStringList& other) {
       // The position is valid in its own list, so a null check alone would not catch it; the list
       // has to know which elements are its own.
       POSITION foreign = other.AddTail("q"); l.RemoveAt(foreign); }, "belongs to another list"},
    {"Find after another list's position", [](CStringList& l, CStringList& other) {
       // Must throw. Returning null would look like an ordinary search without a match.
       l.Find("a", other.AddTail("q")); }, "belongs to another list"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStringList list;
    list.AddTail("a");
    CStringList other;
    try
    {
      c.misuse(list, other);
      ADD_FAILURE() << "no exception";
    }
    catch (const CInvalidArgException& e)
    {
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
    // A refused call must leave the list as it was.
    EXPECT_EQ(Forward(list), std::vector<std::string>{"a"});
  }
}

TEST(CList, CopiesAreDeep)
{
  CStringList a;
  a.AddTail("1");
  a.AddTail("2");
  CStringList b(a);
  // GetHead returns a reference, so this writes into the element of b. If the copy shared its
  // elements, a would change too.
  b.GetHead() = "changed";
  b.AddTail("3");
  EXPECT_EQ(Forward(a), (std::vector<std::string>{"1", "2"}));
  a = b;
  // Assignment replaces what a held; the old "1" is gone and not merged with the new elements.
  EXPECT_EQ(Forward(a), (std::vector<std::string>{"changed", "2", "3"}));
  // Positions of a copy belong to the copy.
  EXPECT_THROW(b.RemoveAt(a.GetHeadPosition()), CInvalidArgException);
}

namespace {

// Comes first among the bases of CNodeItem, so the CObject part can lie at another address than
// the object itself. A typed list that merely reinterpreted the stored pointer could then return a
// wrong one.
struct CTag
{
  virtual ~CTag() = default;
  // Read back through a returned pointer; a badly adjusted pointer would be unlikely to find 5
  // here.
  int m_nTag = 5;
};
class CNodeItem : public CTag, public CObject
{
public:
  explicit CNodeItem(int v) : m_nValue(v) {}
  int m_nValue;
};

} // namespace

TEST(CTypedPtrList, HandsOutTheStoredObjects)
{
  // The list holds pointers to these local objects and does not own them; removing an entry must
  // not delete the object.
  CNodeItem a(1), b(2), c(3);
  CTypedPtrList<CObList, CNodeItem*> list;
  list.AddTail(&a);
  list.AddTail(&c);
  // b goes in before the element found by its pointer, so the order becomes a, b, c although c was
  // added first.
  const POSITION pb = list.InsertBefore(list.Find(&c), &b);
  EXPECT_EQ(list.GetAt(pb), &b);
  EXPECT_EQ(list.GetHead(), &a);
  EXPECT_EQ(list.GetTail()->m_nTag, 5);
  std::vector<int> values;
  for (POSITION pos = list.GetHeadPosition(); pos;)
    values.push_back(list.GetNext(pos)->m_nValue);
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
  // Replaces the pointer in the list, not the object behind it. The list is now a, c, c, which is
  // why the tail is &c twice below.
  list.SetAt(pb, &c);
  EXPECT_EQ(list.RemoveTail(), &c);
  EXPECT_EQ(list.RemoveTail(), &c);
  EXPECT_EQ(list.RemoveHead(), &a);
  EXPECT_TRUE(list.IsEmpty());

  // The same template over CPtrList, to show that the typed results do not depend on which base
  // list stores the pointers.
  CTypedPtrList<CPtrList, CNodeItem*> ptrs;
  ptrs.AddHead(&b);
  ptrs.AddHead(&a);
  POSITION pos = ptrs.GetTailPosition();
  EXPECT_EQ(ptrs.GetPrev(pos), &b);
  EXPECT_EQ(ptrs.GetPrev(pos), &a);
  // Stepping back from the head ends with a null position, like GetNext after the tail.
  EXPECT_EQ(pos, nullptr);
}
