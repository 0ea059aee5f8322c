// Tests of the routines over owning object arrays and keyed maps: stored layouts, round trips,
// deep copies, typed access, and loads that fail part way without leaking or dangling.
#include "ObjectContainers.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ksar::test::Bytes;
using ksar::test::LoadBytes;
using ksar::test::MakeBytes;
using ksar::test::StoreBytes;

namespace {

int g_live = 0; // CItem objects alive, to see leaks and double deletes directly

class CItem : public CObject
{
public:
  // Each constructor counts up, the copy constructor included, because a compiler-written copy
  // would skip the count and the matching destructor would drive g_live below zero. Assignment
  // makes no object, so its default form is enough.
  CItem() { ++g_live; }
  CItem(LONG value, const char* name) : m_nValue(value), m_strName(name) { ++g_live; }
  CItem(const CItem& other) : CObject(other), m_nValue(other.m_nValue), m_strName(other.m_strName) { ++g_live; }
  CItem& operator=(const CItem&) = default;
  ~CItem() override { --g_live; }

  // 1  m_nValue, m_strName
  void Serialize(CArchive& ar) override
  {
    // The version leads the record. Value 7 with name "a" becomes 01 00 00 00, 07 00 00 00, 01,
    // 'a': four bytes, four bytes, a length byte and the text, ten in all.
    const LONG version = 1;
    if (ar.IsStoring())
    {
      ar << version << m_nValue << m_strName;
      return;
    }
    LONG stored = 0;
    ar >> stored;
    // The version is checked before the members are read, so a record of version 2 ends in
    // badSchema instead of having its bytes taken for a value and a name.
    CheckStoredVersion(ar, stored, version, "CItem");
    ar >> m_nValue >> m_strName;
  }

  LONG m_nValue = 0;
  CString m_strName;
};

// A CObject that is no CItem, so a dynamic_cast to CItem fails on it. The tests use it to provoke
// the type errors.
class COther : public CObject
{
};

// An item whose CItem part is not at the start of the object.
struct CTag
{
  // The virtual function gives CTag its own table pointer, which together with m_nTag takes up
  // room ahead of the CItem part of CTaggedItem.
  virtual ~CTag() = default;
  // The value is read back through the map, where a pointer that had not been adjusted between the
  // two bases would show something else.
  int m_nTag = 42;
};
// The order of the bases matters: with CTag first, a CItem pointer and a CTaggedItem pointer to
// the same object hold different addresses.
class CTaggedItem : public CTag, public CItem
{
};

// The cast is unchecked, so the array may hold nothing but CItem objects when this is called.
std::vector<std::string> Names(const CObArray& array)
{
  std::vector<std::string> out;
  for (CObject* p : array)
    out.push_back(static_cast<CItem*>(p)->m_strName.str());
  return out;
}

// Lists the keys in the order the map walks them, which lets a test compare contents and order in
// one step.
std::vector<std::string> Keys(const CMapStringToPtr& map)
{
  std::vector<std::string> out;
  for (const auto* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    out.push_back(p->key.str());
  return out;
}

// The containers hold raw pointers and do not free them on leaving scope, so a test that fills
// them with items must empty them with the Delete helpers. TearDown then compares the count after
// the test body's locals are gone.
class ObjectContainers : public ::testing::Test
{
protected:
  void SetUp() override { g_live = 0; }
  void TearDown() override { EXPECT_EQ(g_live, 0) << "objects leaked or deleted twice"; }
};

TEST_F(ObjectContainers, ObArrayStoresCountThenObjects)
{
  CObArray array;
  array.Add(new CItem(7, "a"));
  // In a UTF-8 source this syllable is three bytes, but the archive writes it as the two bytes C5
  // E4 of the Korean code page. The value -1 covers the sign, stored as four FF bytes.
  array.Add(new CItem(-1, "토"));
  // The count 2 takes four little-endian bytes, then the items follow with nothing between them: 4
  // + 10 + 11 = 25 bytes.
  const Bytes stored = StoreBytes([&](CArchive& ar) { SerializeObArray<CItem>(ar, array); });
  // clang-format off
  EXPECT_EQ(stored, MakeBytes({0x02, 0, 0, 0,
                               0x01, 0, 0, 0, 0x07, 0, 0, 0, 0x01, 'a',
                               0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0xC5, 0xE4}));
  // clang-format on

  struct Case
  {
    const char* name;
    int existing; // elements already in the array that loads
  };
  // The stream holds two items, so these start sizes make the load create two, keep one and create
  // one, or keep two and delete three.
  const Case cases[] = {{"into an empty array", 0}, {"reusing fewer elements", 1}, {"deleting extra elements", 5}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CObArray back;
    // The items made here have value 0 and an empty name, so a kept item that the load failed to
    // overwrite would show up in Names.
    ResizeObArray<CItem>(back, c.existing);
    LoadBytes(stored, [&](CArchive& ar) { SerializeObArray<CItem>(ar, back); });
    EXPECT_EQ(Names(back), (std::vector<std::string>{"a", "토"}));
    EXPECT_EQ(static_cast<CItem*>(back[1])->m_nValue, -1);
    DeleteObArrayEntries<CItem>(back);
  }
  DeleteObArrayEntries<CItem>(array);
  EXPECT_TRUE(array.IsEmpty());
}

TEST_F(ObjectContainers, ResizeAndCopyObArrays)
{
  CObArray a;
  // The last argument is called for each new slot. Without it, as in the other calls, the slots
  // get default items.
  ResizeObArray<CItem>(a, 3, [] { return new CItem(5, "made"); });
  EXPECT_EQ(g_live, 3);
  // Shrinking from three to one deletes the two surplus items, not just their pointers.
  ResizeObArray<CItem>(a, 1);
  EXPECT_EQ(g_live, 1);
  // The refusal comes before any change: a still has its one item, which the next lines rename and
  // add to.
  EXPECT_THROW(ResizeObArray<CItem>(a, -1), CInvalidArgException);
  static_cast<CItem*>(a[0])->m_strName = "first";
  a.Add(new CItem(2, "second"));

  CObArray b;
  ResizeObArray<CItem>(b, 4);
  // The target starts with four items and must end with two, so this covers shrinking as well as
  // copying.
  CopyObArray<CItem>(b, a);
  EXPECT_EQ(Names(b), (std::vector<std::string>{"first", "second"}));
  // Different pointers show a deep copy. Shared ones would let the rename below reach b, and both
  // arrays would delete the same object.
  EXPECT_NE(b[0], a[0]);
  static_cast<CItem*>(a[0])->m_strName = "changed";
  EXPECT_EQ(Names(b)[0], "first");
  // Copying an array onto itself must leave its items in place.
  CopyObArray<CItem>(a, a);
  EXPECT_EQ(Names(a)[0], "changed");

  COther other;
  CObArray mixed;
  // The array holds the address of a local here, so mixed must not be given to
  // DeleteObArrayEntries.
  mixed.Add(&other);
  // b goes from two items to one before the foreign element is met, and the throw leaves that one
  // item for b to delete later.
  EXPECT_THROW(CopyObArray<CItem>(b, mixed), CInvalidArgException);
  EXPECT_EQ(b.GetSize(), 1); // resized, every element owned and whole
  DeleteObArrayEntries<CItem>(a);
  DeleteObArrayEntries<CItem>(b);
}

TEST_F(ObjectContainers, MapStoresKeysAndObjectsInInsertionOrder)
{
  CMapStringToPtr map;
  // MapSet takes the item over through the unique_ptr, and from then on the map's entries must be
  // deleted explicitly. Adding "z" before "a" tells insertion order from sorted order.
  MapSet<CItem>(map, "z", std::make_unique<CItem>(1, "z"));
  MapSet<CItem>(map, "a", std::make_unique<CItem>(2, "a"));
  // Each entry is the key with its length byte, then the item's own record. The entry for "z" is 2
  // + 10 = 12 bytes.
  const Bytes stored = StoreBytes([&](CArchive& ar) { SerializeMap<CItem>(ar, map); });
  // clang-format off
  EXPECT_EQ(stored, MakeBytes({0x02, 0, 0, 0,
                               0x01, 'z', 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 'z',
                               0x01, 'a', 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 'a'}));
  // clang-format on

  CMapStringToPtr back;
  // An entry that is not in the stream has to disappear on load, and its item with it. The live
  // count of 4 below is two items in each map, with none left for "stale".
  MapSet<CItem>(back, "stale", std::make_unique<CItem>());
  LoadBytes(stored, [&](CArchive& ar) { SerializeMap<CItem>(ar, back); });
  EXPECT_EQ(Keys(back), (std::vector<std::string>{"z", "a"}));
  ASSERT_NE(MapGet<CItem>(back, "a"), nullptr);
  EXPECT_EQ(MapGet<CItem>(back, "a")->m_nValue, 2);
  EXPECT_EQ(g_live, 4);
  DeleteMapEntries<CItem>(map);
  DeleteMapEntries<CItem>(back);
  EXPECT_TRUE(back.IsEmpty());
}

TEST_F(ObjectContainers, RepeatedKeyKeepsTheLaterObjectInTheFirstPlace)
{
  // clang-format off
  const Bytes stored = MakeBytes({0x03, 0, 0, 0,
                                  0x01, 'k', 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x00,
                                  0x01, 'm', 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x00,
                                  0x01, 'k', 0x01, 0, 0, 0, 0x03, 0, 0, 0, 0x00});
  // clang-format on
  CMapStringToPtr map;
  // Three records come in but only two keys: "k" with 1, "m" with 2, then "k" with 3. The second
  // "k" replaces the item without moving the key, and the item with value 1 must be deleted, which
  // leaves two alive.
  LoadBytes(stored, [&](CArchive& ar) { SerializeMap<CItem>(ar, map); });
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"k", "m"}));
  EXPECT_EQ(MapGet<CItem>(map, "k")->m_nValue, 3);
  EXPECT_EQ(g_live, 2);
  DeleteMapEntries<CItem>(map);
}

TEST_F(ObjectContainers, TypedMapAccessCastsExactly)
{
  CMapStringToPtr map;
  // The first type is what the caller works with, the second the base under which the map keeps
  // the pointer. A void pointer forgets its type, so storing and reading must agree on that base.
  CTaggedItem* tagged = MapSet<CTaggedItem, CItem>(map, "t", std::make_unique<CTaggedItem>());
  tagged->m_nValue = 9;
  MapSet<CItem, CItem>(map, "plain", std::make_unique<CItem>(1, "p"));
  // The map holds the CItem part, which is not where the whole object starts.
  void* stored = nullptr;
  ASSERT_TRUE(map.Lookup("t", stored));
  EXPECT_EQ(stored, static_cast<void*>(static_cast<CItem*>(tagged)));
  EXPECT_NE(stored, static_cast<void*>(tagged));

  // Reading goes from void pointer to CItem and from there to CTaggedItem, which moves the address
  // back to the start of the object.
  EXPECT_EQ((MapGet<CTaggedItem, CItem>(map, "t")), tagged);
  EXPECT_EQ((MapGet<CTaggedItem, CItem>(map, "t"))->m_nTag, 42);
  EXPECT_EQ((MapGet<CItem, CItem>(map, "t"))->m_nValue, 9);
  // The real type of the object is tested, so a plain CItem asked for as CTaggedItem gives null,
  // the same answer as a missing key.
  EXPECT_EQ((MapGet<CTaggedItem, CItem>(map, "plain")), nullptr) << "another type";
  EXPECT_EQ((MapGet<CItem, CItem>(map, "missing")), nullptr);

  MapSet<CItem, CItem>(map, "t", std::make_unique<CItem>(3, "replaced")); // deletes the tagged item
  // Replacing the item keeps the key's place, so "t" still comes first.
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"t", "plain"}));
  EXPECT_EQ(g_live, 2);
  // The first call deletes the item and reports true. The second finds no such key and reports
  // false without touching the count.
  EXPECT_TRUE((MapRemove<CItem, CItem>(map, "t")));
  EXPECT_FALSE((MapRemove<CItem, CItem>(map, "t")));
  EXPECT_EQ(g_live, 1);

  CMapStringToPtr copy;
  MapSet<CItem, CItem>(copy, "old", std::make_unique<CItem>());
  // The copy drops "old" with its item and makes new items for the source's keys, so both maps
  // must be emptied at the end.
  CopyMap<CItem, CItem>(copy, map);
  EXPECT_EQ(Keys(copy), (std::vector<std::string>{"plain"}));
  EXPECT_NE((MapGet<CItem, CItem>(copy, "plain")), (MapGet<CItem, CItem>(map, "plain")));
  EXPECT_EQ((MapGet<CItem, CItem>(copy, "plain"))->m_strName.str(), "p");
  DeleteMapEntries<CItem, CItem>(map);
  DeleteMapEntries<CItem, CItem>(copy);
}

TEST_F(ObjectContainers, FailedLoadsNeitherLeakNorDangle)
{
  CObArray array;
  array.Add(new CItem(1, "one"));
  array.Add(new CItem(2, "two"));
  array.Add(new CItem(3, "three"));
  CMapStringToPtr map;
  MapSet<CItem>(map, "x", std::make_unique<CItem>(1, "x"));
  MapSet<CItem>(map, "y", std::make_unique<CItem>(2, "y"));
  const Bytes arrayBytes = StoreBytes([&](CArchive& ar) { SerializeObArray<CItem>(ar, array); });
  const Bytes mapBytes = StoreBytes([&](CArchive& ar) { SerializeMap<CItem>(ar, map); });
  // Five items belong to the two sources. Whatever is alive beyond them must be owned by the
  // target of the load.
  const int before = g_live;

  // Each proper prefix is tried, from no bytes to one short of the full 42, so the stream ends
  // once inside each count, version, value, length and name.
  for (std::size_t length = 0; length < arrayBytes.size(); ++length)
  {
    SCOPED_TRACE("array cut at " + std::to_string(length));
    CObArray target;
    // Two items are there already and the stream has three, so a failure can hit a kept item or a
    // newly made one.
    ResizeObArray<CItem>(target, 2);
    const Bytes cut(arrayBytes.begin(), arrayBytes.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(LoadBytes(cut, [&](CArchive& ar) { SerializeObArray<CItem>(ar, target); }), CArchiveException);
    // The array's length after a failure is left open, but each slot must hold a real item. A null
    // slot fails the cast.
    for (CObject* p : target)
      EXPECT_NE(dynamic_cast<CItem*>(p), nullptr);
    // A higher count would mean a leaked item, a lower one a slot whose item is already gone.
    EXPECT_EQ(g_live, before + target.GetSize());
    DeleteObArrayEntries<CItem>(target);
  }
  for (std::size_t length = 0; length < mapBytes.size(); ++length)
  {
    SCOPED_TRACE("map cut at " + std::to_string(length));
    CMapStringToPtr target;
    MapSet<CItem>(target, "old", std::make_unique<CItem>());
    const Bytes cut(mapBytes.begin(), mapBytes.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(LoadBytes(cut, [&](CArchive& ar) { SerializeMap<CItem>(ar, target); }), CArchiveException);
    // As with the array, no particular contents are expected, only that each key still leads to an
    // item of the right type.
    for (const auto* p = target.PGetFirstAssoc(); p; p = target.PGetNextAssoc(p))
      EXPECT_NE(MapGet<CItem>(target, p->key), nullptr);
    EXPECT_EQ(g_live, before + target.GetCount());
    DeleteMapEntries<CItem>(target);
  }
  DeleteObArrayEntries<CItem>(array);
  DeleteMapEntries<CItem>(map);
}

TEST_F(ObjectContainers, HostileAndNewerStreamsAreRefused)
{
  struct Case
  {
    const char* name;
    Bytes stored;
    int cause;
  };
  // clang-format off
  const Case cases[] = {
    {"negative count", MakeBytes({0xFF, 0xFF, 0xFF, 0xFF}), CArchiveException::badIndex},
    {"count larger than the bytes left", MakeBytes({0x00, 0x00, 0x01, 0x00, 0x01, 0, 0, 0}), CArchiveException::badIndex},
    {"element of a newer version", MakeBytes({0x01, 0, 0, 0, 0x01, 'k', 0x02, 0, 0, 0, 0, 0, 0, 0, 0}), CArchiveException::badSchema},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMapStringToPtr map;
    MapSet<CItem>(map, "old", std::make_unique<CItem>());
    // A plain try block is used because EXPECT_THROW would check the type but not m_cause, which
    // tells a bad count from a newer version.
    try
    {
      // Each element takes at least its version, value and name: 9 bytes, plus a key byte.
      LoadBytes(c.stored, [&](CArchive& ar) { SerializeMap<CItem>(ar, map, 10); });
      ADD_FAILURE() << "no exception";
    }
    catch (const CArchiveException& e)
    {
      EXPECT_EQ(e.m_cause, c.cause) << e.what();
    }
    // After a refusal the map may be empty or not, but the live items must be exactly those it
    // holds.
    EXPECT_EQ(g_live, map.GetCount());
    DeleteMapEntries<CItem>(map);

    CObArray array;
    ResizeObArray<CItem>(array, 1);
    Bytes arrayStream = c.stored;
    // Removing bytes 4 and 5 takes the key out of the third stream and leaves 9 bytes after its
    // count, the minimum for one element. The four-byte stream is left whole, and the second still
    // promises far more than it has.
    if (arrayStream.size() > 6)
      arrayStream.erase(arrayStream.begin() + 4, arrayStream.begin() + 6); // no keys in an array
    EXPECT_THROW(LoadBytes(arrayStream, [&](CArchive& ar) { SerializeObArray<CItem>(ar, array, 9); }), CArchiveException);
    EXPECT_EQ(g_live, array.GetSize());
    DeleteObArrayEntries<CItem>(array);
  }
}

TEST_F(ObjectContainers, StoringAForeignObjectThrows)
{
  COther other;
  CObArray array;
  // A null element is refused like a foreign one, since neither is a CItem that could be stored.
  array.Add(nullptr);
  EXPECT_THROW(StoreBytes([&](CArchive& ar) { SerializeObArray<CItem>(ar, array); }), CInvalidArgException);
  CMapStringToPtr map;
  // MapSet would demand a CItem, so the entry is written directly. It points to a local, which is
  // why nothing here deletes the map's entries.
  map["x"] = static_cast<CObject*>(&other);
  EXPECT_THROW(StoreBytes([&](CArchive& ar) { SerializeMap<CItem>(ar, map); }), CInvalidArgException);
  CMapStringToPtr copy;
  EXPECT_THROW(CopyMap<CItem>(copy, map), CInvalidArgException);
  // The only entry fails its type check, so the copy gets no key that would lead to a missing
  // object.
  EXPECT_TRUE(copy.IsEmpty());
}

} // namespace
