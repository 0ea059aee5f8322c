// Tests of the keyed maps: insertion-order iteration through inserts, replacements and removals,
// removal during iteration, lookups, and the pointer and typed pointer maps.
#include "Maps.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Collects the pairs in iteration order and keeps any duplicates, so a wrong order or a repeated
// entry shows in the comparison. An empty map starts with a null position and gives an empty
// result.
Entries Iterate(const CMapStringToString& map)
{
  Entries out;
  CString key, value;
  for (POSITION pos = map.GetStartPosition(); pos;)
  {
    map.GetNextAssoc(pos, key, value);
    out.emplace_back(key.GetString(), value.GetString());
  }
  return out;
}

} // namespace

TEST(CMap, IteratesInInsertionOrder)
{
  struct Case
  {
    const char* name;
    // Each edit runs on c, b, 토류판. In the row past the end, index 7 with three entries lands at 3,
    // and index 5 with four entries lands at 4, so no gap ever forms.
    std::function<void(CMapStringToString&)> edit;
    Entries expected;
  };
  // clang-format off
  const Case cases[] = {
    {"new keys go to the end", [](CMapStringToString& m) { m.SetAt("a", "9"); }, {{"c", "1"}, {"b", "2"}, {"토류판", "3"}, {"a", "9"}}},
    {"replacing keeps the place", [](CMapStringToString& m) { m.SetAt("b", "x"); m["c"] = "y"; }, {{"c", "y"}, {"b", "x"}, {"토류판", "3"}}},
    {"removing closes the gap", [](CMapStringToString& m) { EXPECT_TRUE(m.RemoveKey("b")); }, {{"c", "1"}, {"토류판", "3"}}},
    {"a removed key comes back at the end", [](CMapStringToString& m) { m.RemoveKey("c"); m["c"] = "new"; }, {{"b", "2"}, {"토류판", "3"}, {"c", "new"}}},
    {"removing a missing key does nothing", [](CMapStringToString& m) { EXPECT_FALSE(m.RemoveKey("zz")); }, {{"c", "1"}, {"b", "2"}, {"토류판", "3"}}},
    {"operator[] adds an empty value", [](CMapStringToString& m) { EXPECT_TRUE(m["new"].IsEmpty()); }, {{"c", "1"}, {"b", "2"}, {"토류판", "3"}, {"new", ""}}},
    {"keys differ by case and bytes", [](CMapStringToString& m) { m["C"] = "upper"; m["\xFF"] = "byte"; }, {{"c", "1"}, {"b", "2"}, {"토류판", "3"}, {"C", "upper"}, {"\xFF", "byte"}}},
    {"RemoveAll", [](CMapStringToString& m) { m.RemoveAll(); EXPECT_EQ(m.GetStartPosition(), nullptr); }, {}},
    {"InsertAt the front", [](CMapStringToString& m) { m.InsertAt(0, "a", "9"); }, {{"a", "9"}, {"c", "1"}, {"b", "2"}, {"토류판", "3"}}},
    {"InsertAt the middle", [](CMapStringToString& m) { m.InsertAt(2, "a", "9"); }, {{"c", "1"}, {"b", "2"}, {"a", "9"}, {"토류판", "3"}}},
    {"InsertAt past the end appends", [](CMapStringToString& m) { m.InsertAt(7, "a", "9"); m.InsertAt(5, "d", "8"); }, {{"c", "1"}, {"b", "2"}, {"토류판", "3"}, {"a", "9"}, {"d", "8"}}},
    {"InsertAt an existing key keeps its place", [](CMapStringToString& m) { m.InsertAt(0, "b", "x"); }, {{"c", "1"}, {"b", "x"}, {"토류판", "3"}}},
    {"a removed key put back at its index", [](CMapStringToString& m) { const INT_PTR i = m.IndexOfKey("b"); m.RemoveKey("b"); m.InsertAt(i, "b", "2"); }, {{"c", "1"}, {"b", "2"}, {"토류판", "3"}}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMapStringToString map;
    // The keys are added in an order that is not alphabetical, so a map sorted by key would fail.
    map["c"] = "1";
    map["b"] = "2";
    map["토류판"] = "3";
    c.edit(map);
    EXPECT_EQ(Iterate(map), c.expected);
    EXPECT_EQ(map.GetCount(), static_cast<INT_PTR>(c.expected.size()));
    EXPECT_EQ(map.GetSize(), map.GetCount());
    // No row leaves the key "zz" in the map, so it can stand for a missing key everywhere.
    EXPECT_EQ(map.IndexOfKey("zz"), -1);
    // Every iterated entry is found by lookup with the same value.
    for (const auto& [key, value] : c.expected)
    {
      CString found;
      EXPECT_TRUE(map.Lookup(CString(key), found)) << key;
      EXPECT_EQ(found.str(), value);
    }
    // The index of every entry is its place in the iteration, so the order and the index agree.
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(map.IndexOfKey(CString(c.expected[i].first)), static_cast<INT_PTR>(i));
  }
}

TEST(CMap, RemovingTheReturnedEntryDuringIterationIsSafe)
{
  CMapStringToString map;
  for (int i = 0; i < 100; ++i)
    map[CString(std::to_string(i))] = "v";
  std::vector<std::string> seen;
  CString key, value;
  for (POSITION pos = map.GetStartPosition(); pos;)
  {
    // Moves pos to the next entry before the current one may be removed, which is why RemoveKey
    // below does not break the loop.
    map.GetNextAssoc(pos, key, value);
    seen.push_back(key.GetString());
    // The entry just returned has index size - 1. Indexes 0, 3, 6 up to 99 stay, the others go.
    if ((seen.size() - 1) % 3 != 0)
      map.RemoveKey(key);
  }
  // An ASSERT, because the loop below reads indexes 0 to 99. Together they show that no entry was
  // skipped or returned twice.
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(seen[static_cast<std::size_t>(i)], std::to_string(i));
  // 0 to 99 holds 34 multiples of three, and the i-th one left is 3 * i, so the last, index 33, is
  // "99".
  EXPECT_EQ(map.GetCount(), 34);
  const Entries left = Iterate(map);
  for (std::size_t i = 0; i < left.size(); ++i)
    EXPECT_EQ(left[i].first, std::to_string(3 * i));
}

TEST(CMap, LookupsAndEntryAccess)
{
  CMapStringToString map;
  map["k"] = "v";
  CString value = "untouched";
  EXPECT_FALSE(map.Lookup("missing", value));
  // A failed lookup leaves the output alone, so callers can set a default beforehand.
  EXPECT_TRUE(value == "untouched");
  EXPECT_EQ(map.PLookup("missing"), nullptr);
  CMapStringToString::CPair* pair = map.PLookup("k");
  ASSERT_NE(pair, nullptr);
  EXPECT_TRUE(pair->key == "k");
  // PLookup gives access to the stored entry itself, not a copy, so the later Lookup sees "w".
  pair->value = "w";
  EXPECT_TRUE(map.Lookup("k", value));
  EXPECT_TRUE(value == "w");
  POSITION pos = nullptr;
  CString k;
  // A null position marks the end of an iteration, so callers must test it before each call.
  EXPECT_THROW(map.GetNextAssoc(pos, k, value), CInvalidArgException);
}

TEST(CMap, ManyKeysKeepOrderAndLookups)
{
  CMap<LONG, LONG, LONG, LONG> map;
  // Much smaller than the number of keys added, so the size given here must not act as a limit.
  map.InitHashTable(1000);
  constexpr LONG kCount = 20000;
  // 7919 shares no factor with 20000, so the products modulo 20000 are all different and no key is
  // set twice. For example, i = 3 gives 23757 % 20000 = 3757. The largest product is about 158
  // million and fits a 32-bit LONG.
  for (LONG i = 0; i < kCount; ++i)
    map[(i * 7919) % kCount] = i; // a permutation, so insertion order is not key order
  ASSERT_EQ(map.GetCount(), kCount);
  LONG i = 0;
  LONG key = 0, value = 0;
  for (POSITION pos = map.GetStartPosition(); pos; ++i)
  {
    map.GetNextAssoc(pos, key, value);
    // The value is the insertion number, so it must equal the count of entries visited so far.
    ASSERT_EQ(value, i);
    ASSERT_EQ(key, (i * 7919) % kCount);
  }
  // Checks a sample of 207 keys. The value found is put through the same formula, which must lead
  // back to the key.
  for (LONG k = 0; k < kCount; k += 97)
  {
    ASSERT_TRUE(map.Lookup(k, value));
    EXPECT_EQ((value * 7919) % kCount, k);
  }
}

TEST(CMap, CopiesKeepOrderAndAreIndependent)
{
  CMapStringToString a;
  a["z"] = "1";
  a["y"] = "2";
  CMapStringToString b(a);
  // Changes an existing entry and then adds one, to show that neither reaches the map it was
  // copied from.
  b["z"] = "changed";
  b["x"] = "3";
  EXPECT_EQ(Iterate(a), (Entries{{"z", "1"}, {"y", "2"}}));
  a = b;
  // The assigned map takes over the order of b as well: z and y in their old places, then x.
  EXPECT_EQ(Iterate(a), (Entries{{"z", "changed"}, {"y", "2"}, {"x", "3"}}));
}

TEST(CMap, PointerAndWordKeys)
{
  int x = 0, y = 0;
  CMapPtrToPtr byPointer;
  byPointer[&x] = &y;
  byPointer[&y] = nullptr;
  // Starts as a non-null pointer, so the null expected next must come from the map. A stored null
  // counts as found; only the return value tells whether the key exists.
  void* found = &x;
  EXPECT_TRUE(byPointer.Lookup(&y, found));
  EXPECT_EQ(found, nullptr);
  EXPECT_TRUE(byPointer.Lookup(&x, found));
  EXPECT_EQ(found, &y);

  CMapWordToPtr byWord;
  // The largest and the smallest WORD are ordinary keys. 0xFFFF was added first, so it is iterated
  // first although 0 is smaller.
  byWord.SetAt(0xFFFF, &x);
  byWord.SetAt(0, &y);
  POSITION pos = byWord.GetStartPosition();
  WORD key = 1;
  void* value = nullptr;
  byWord.GetNextAssoc(pos, key, value);
  EXPECT_EQ(key, 0xFFFF);
  EXPECT_EQ(value, &x);
}

namespace {

struct CTag
{
  virtual ~CTag() = default;
  int m_nTag = 3;
};
// With CObject as the second base, converting between a CEntry pointer and the stored pointer may
// have to change the address. The typed map must do this on the way in and on the way out.
class CEntry : public CTag, public CObject
{
public:
  explicit CEntry(int v) : m_nValue(v) {}
  int m_nValue;
};

} // namespace

TEST(CTypedPtrMap, HandsOutTheStoredObjects)
{
  // Local objects that the map only points to, so they must outlive it and are not deleted by
  // RemoveKey.
  CEntry a(1), b(2);
  CTypedPtrMap<CMapStringToOb, CString, CEntry*> map;
  map.SetAt("a", &a);
  map["b"] = &b;
  CEntry* found = nullptr;
  ASSERT_TRUE(map.Lookup("b", found));
  EXPECT_EQ(found, &b);
  // Reads through the subscript and uses a member at once, so the result must already have the
  // derived type.
  EXPECT_EQ(map["a"]->m_nValue, 1);
  EXPECT_FALSE(map.Lookup("c", found));

  std::vector<std::pair<std::string, CEntry*>> seen;
  CString key;
  for (POSITION pos = map.GetStartPosition(); pos;)
  {
    // The typed version writes straight into a CEntry pointer, so the caller needs no cast.
    map.GetNextAssoc(pos, key, found);
    seen.emplace_back(key.GetString(), found);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, CEntry*>>{{"a", &a}, {"b", &b}}));
  EXPECT_TRUE(map.RemoveKey("a"));
  EXPECT_EQ(map.GetCount(), 1);

  // Here both the key and the value are typed pointers, so each of them has to come back as the
  // object that was put in.
  CTypedPtrMap<CMapPtrToPtr, CEntry*, CEntry*> partners;
  partners[&a] = &b;
  POSITION pos = partners.GetStartPosition();
  CEntry* k = nullptr;
  CEntry* v = nullptr;
  partners.GetNextAssoc(pos, k, v);
  EXPECT_EQ(k, &a);
  EXPECT_EQ(v, &b);
  // Reads a member of the first base through the returned value, which checks more than that the
  // two addresses are equal.
  EXPECT_EQ(v->m_nTag, 3);
}
