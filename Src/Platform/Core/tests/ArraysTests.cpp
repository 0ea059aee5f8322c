// Tests of the arrays: growth, insertion and removal at the edges, checked indexes, and the typed
// pointer array over CObArray and CPtrArray.
#include "Arrays.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Copies into a vector, which GoogleTest can compare and print as a whole when a row fails.
std::vector<DWORD> Elements(const CDWordArray& a)
{
  return std::vector<DWORD>(a.begin(), a.end());
}

// Builds the array through Add alone, so the starting content does not depend on the insertion and
// resizing methods under test.
CDWordArray Make(std::initializer_list<DWORD> values)
{
  CDWordArray a;
  for (DWORD v : values)
    a.Add(v);
  return a;
}

} // namespace

// Each edit starts from {1, 2, 3}. Inserting at index 5 grows the array to 6 and fills slots 3 and
// 4 with zeros. The rows that pass the array or one of its own elements matter most: a[2] is a
// reference into storage that moves while the array grows, so its value must be taken before
// anything shifts.
TEST(CArray, EditsGiveMfcResults)
{
  struct Case
  {
    const char* name;
    // An edit may also check return values or intermediate states, since the table compares only
    // the final elements.
    std::function<void(CDWordArray&)> edit;
    std::vector<DWORD> expected;
  };
  // clang-format off
  const Case cases[] = {
    {"Add returns the new index", [](CDWordArray& a) { EXPECT_EQ(a.Add(9), 3); }, {1, 2, 3, 9}},
    {"InsertAt front", [](CDWordArray& a) { a.InsertAt(0, 7); }, {7, 1, 2, 3}},
    {"InsertAt end appends", [](CDWordArray& a) { a.InsertAt(3, 7); }, {1, 2, 3, 7}},
    {"InsertAt with count", [](CDWordArray& a) { a.InsertAt(1, 7, 2); }, {1, 7, 7, 2, 3}},
    {"InsertAt past the end grows with zeros", [](CDWordArray& a) { a.InsertAt(5, 7); }, {1, 2, 3, 0, 0, 7}},
    {"InsertAt of an array", [](CDWordArray& a) { CDWordArray b = Make({8, 9}); a.InsertAt(1, &b); }, {1, 8, 9, 2, 3}},
    {"InsertAt of itself", [](CDWordArray& a) { a.InsertAt(1, &a); }, {1, 1, 2, 3, 2, 3}},
    {"InsertAt of its own element", [](CDWordArray& a) { a.InsertAt(0, a[2], 3); }, {3, 3, 3, 1, 2, 3}},
    {"RemoveAt one", [](CDWordArray& a) { a.RemoveAt(1); }, {1, 3}},
    {"RemoveAt a range to the end", [](CDWordArray& a) { a.RemoveAt(1, 2); }, {1}},
    {"RemoveAt zero elements at the end", [](CDWordArray& a) { a.RemoveAt(3, 0); }, {1, 2, 3}},
    {"SetAtGrow inside", [](CDWordArray& a) { a.SetAtGrow(0, 5); }, {5, 2, 3}},
    {"SetAtGrow past the end", [](CDWordArray& a) { a.SetAtGrow(4, 5); }, {1, 2, 3, 0, 5}},
    {"SetAtGrow with its own element", [](CDWordArray& a) { a.SetAtGrow(100, a[1]); EXPECT_EQ(a[100], 2u); a.SetSize(5); }, {1, 2, 3, 0, 0}},
    {"SetSize shrinks", [](CDWordArray& a) { a.SetSize(1); }, {1}},
    {"SetSize grows with zeros", [](CDWordArray& a) { a.SetSize(5, 16); }, {1, 2, 3, 0, 0}},
    {"Append returns the first new index", [](CDWordArray& a) { CDWordArray b = Make({4}); EXPECT_EQ(a.Append(b), 3); }, {1, 2, 3, 4}},
    {"Append itself", [](CDWordArray& a) { a.Append(a); }, {1, 2, 3, 1, 2, 3}},
    {"Copy replaces", [](CDWordArray& a) { a.Copy(Make({6})); }, {6}},
    {"Copy itself", [](CDWordArray& a) { a.Copy(a); }, {1, 2, 3}},
    {"ElementAt writes through", [](CDWordArray& a) { a.ElementAt(2) = 8; a[0] = 4; }, {4, 2, 8}},
    {"RemoveAll", [](CDWordArray& a) { a.RemoveAll(); EXPECT_EQ(a.GetUpperBound(), -1); EXPECT_TRUE(a.IsEmpty()); }, {}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDWordArray a = Make({1, 2, 3});
    c.edit(a);
    EXPECT_EQ(Elements(a), c.expected);
    EXPECT_EQ(a.GetSize(), a.GetCount());
    // Holds for the empty array too, where the size is 0 and the upper bound is -1.
    EXPECT_EQ(a.GetUpperBound(), a.GetSize() - 1);
  }
}

// The limits differ by method. Index 3 of a three-element array is an error for GetAt and for
// removing one element, as 3 + 1 exceeds 3, while InsertAt and SetAtGrow accept it as growth.
// Negative indexes and counts are refused everywhere in the table.
TEST(CArray, BadIndexesThrowInsteadOfTouchingMemory)
{
  struct Case
  {
    const char* name;
    std::function<void(CStringArray&)> misuse;
    const char* messagePart;
  };
  // clang-format off
  const Case cases[] = {
    {"GetAt at the size", [](CStringArray& a) { a.GetAt(3); }, "GetAt: index 3 is out of range; valid indexes: 0..2"},
    {"GetAt negative", [](CStringArray& a) { a.GetAt(-1); }, "index -1"},
    {"SetAt past the end", [](CStringArray& a) { a.SetAt(10, "x"); }, "SetAt: index 10"},
    {"operator[] past the end", [](CStringArray& a) { a[3] = "x"; }, "operator[]: index 3"},
    {"const operator[] past the end", [](CStringArray& a) { const CStringArray& c = a; (void)c[3]; }, "index 3"},
    {"ElementAt negative", [](CStringArray& a) { a.ElementAt(-5); }, "ElementAt: index -5"},
    {"RemoveAt at the size", [](CStringArray& a) { a.RemoveAt(3); }, "RemoveAt: 1 elements from index 3"},
    {"RemoveAt range beyond the end", [](CStringArray& a) { a.RemoveAt(1, 3); }, "3 elements from index 1"},
    {"RemoveAt negative count", [](CStringArray& a) { a.RemoveAt(0, -1); }, "negative count -1"},
    {"InsertAt negative index", [](CStringArray& a) { a.InsertAt(-1, "x"); }, "InsertAt: index -1"},
    {"InsertAt negative count", [](CStringArray& a) { a.InsertAt(0, "x", -2); }, "negative count -2"},
    {"SetAtGrow negative", [](CStringArray& a) { a.SetAtGrow(-1, "x"); }, "SetAtGrow: index -1"},
    {"SetSize negative", [](CStringArray& a) { a.SetSize(-1); }, "SetSize: negative count -1"},
    {"GetAt on an empty array", [](CStringArray& a) { a.RemoveAll(); a.GetAt(0); }, "valid indexes: none"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Built anew for each row, because a misuse may first change the array, as the row that
    // empties it does.
    CStringArray a;
    a.Add("a");
    a.Add("b");
    a.Add("c");
    try
    {
      c.misuse(a);
      ADD_FAILURE() << "no exception";
    }
    catch (const CInvalidArgException& e)
    {
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
  }
}

TEST(CArray, StringArrayCopiesAreIndependent)
{
  CStringArray a;
  a.Add("토류판");
  a.Add("H-300");
  CStringArray b(a);
  // The write through b must not reach a, so the copy constructor has to copy the strings into
  // storage of its own.
  b[0] = "changed";
  b.Add("more");
  EXPECT_TRUE(a[0] == "토류판");
  EXPECT_EQ(a.GetSize(), 2);
  // Adds the three elements of b behind the two of a, giving 5, so a[2] is the changed first
  // string of b.
  a.Append(b);
  EXPECT_EQ(a.GetSize(), 5);
  EXPECT_TRUE(a[2] == "changed");
}

namespace {

// A class whose CObject part does not start at the object's address, so a pointer that was
// reinterpreted instead of cast would be wrong.
struct CTag
{
  virtual ~CTag() = default;
  // Lies in the CTag part. Reading 11 through a pointer from the array shows that the pointer
  // leads to the start of the whole object and not to its CObject part.
  int m_nTag = 11;
};
// The order of the bases matters: with CTag first, the CObject part lies behind its data. With
// CObject first the two addresses could coincide, and a wrong cast would go unnoticed.
class CItem : public CTag, public CObject
{
public:
  explicit CItem(int v = 0) : m_nValue(v) {}
  int m_nValue;
};

} // namespace

TEST(CTypedPtrArray, CastsPointersExactly)
{
  // Local objects declared ahead of the arrays, which hold only pointers to them. The arrays must
  // not delete their elements.
  CItem one(1), two(2), three(3);
  CTypedPtrArray<CObArray, CItem*> obs;
  obs.Add(&one);
  obs.Add(&two);
  obs.InsertAt(0, &three);
  ASSERT_EQ(obs.GetSize(), 3);
  EXPECT_EQ(obs.GetAt(0), &three);
  EXPECT_EQ(obs[1]->m_nValue, 1);
  EXPECT_EQ(obs[2]->m_nTag, 11);
  // The base array holds the CObject part; the typed array hands out the whole object.
  const CObArray& base = obs;
  EXPECT_EQ(base[0], static_cast<CObject*>(&three));
  // Both sides are cast to void* to compare raw addresses. Comparing the typed pointers would
  // convert the CItem pointer to its CObject part first and find them equal.
  EXPECT_NE(static_cast<void*>(base[0]), static_cast<void*>(&three));

  obs[0] = obs[1]; // slot-to-slot assignment through the reference objects
  obs.ElementAt(2) = &three;
  CItem* first = obs[0];
  EXPECT_EQ(first, &one);
  EXPECT_EQ(obs.GetAt(2), &three);
  // Grows the array from 3 to 5 elements and leaves slot 3 null. A null base pointer must come
  // back as a null CItem pointer, without the offset between the two parts being applied to it.
  obs.SetAtGrow(4, &two);
  EXPECT_EQ(obs.GetAt(3), nullptr);
  EXPECT_EQ(obs.GetAt(4), &two);
  EXPECT_THROW(obs[5], CInvalidArgException);

  // A void pointer knows nothing of base classes, so no offset can be corrected on the way out.
  // The element has to go in and come out as the same CItem pointer type.
  CTypedPtrArray<CPtrArray, CItem*> ptrs;
  ptrs.Add(&two);
  ptrs.SetAt(0, &three);
  EXPECT_EQ(ptrs[0]->m_nValue, 3);
  CTypedPtrArray<CPtrArray, CItem*> copy;
  // Copy replaces the content with one element and Append adds the same one again, so both slots
  // hold the address of three.
  copy.Copy(ptrs);
  copy.Append(ptrs);
  EXPECT_EQ(copy.GetSize(), 2);
  EXPECT_EQ(copy.GetAt(1), &three);
}
