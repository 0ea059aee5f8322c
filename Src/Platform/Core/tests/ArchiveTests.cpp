// Tests of CArchive: the exact bytes of numbers, strings and counts, the MFC layouts of the
// serializable collections, and loading of truncated, hostile and newer-version data.
#include "Archive.h"

#include "ArchiveBytes.h"
#include "Arrays.h"
#include "Exceptions.h"
#include "File.h"
#include "Lists.h"
#include "Maps.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

using ksar::test::Bytes;
using ksar::test::Concat;
using ksar::test::LoadBytes;
using ksar::test::MakeBytes;
using ksar::test::StoreBytes;
using ksar::test::TextBytes;

// Only the fixed-width types have operators; C++ long, size_t and pointers must not compile.
template <class T>
concept Storable = requires(CArchive& ar, T v) { ar << v; };
// Loading writes into its argument, so this concept tests operator>> against an lvalue of the
// type.
template <class T>
concept Loadable = requires(CArchive& ar, T& v) { ar >> v; };
static_assert(Storable<LONG> && Storable<DWORD> && Storable<LONGLONG> && Storable<ULONGLONG> && Storable<BOOL>);
static_assert(Loadable<LONG> && Loadable<DWORD> && Loadable<LONGLONG> && Loadable<CString>);
// The refusals depend on size_t and INT_PTR being C++ long types, as on 64-bit Linux. Where
// intptr_t is long long, INT_PTR would be the same type as LONGLONG and this assert would fail.
static_assert(!Storable<long> && !Storable<unsigned long> && !Storable<std::size_t> && !Storable<INT_PTR>);
static_assert(!Loadable<long> && !Loadable<unsigned long> && !Loadable<std::size_t>);
// A pointer converts implicitly to bool, and bool has a store operator. Unless the archive refuses
// pointers, storing one by mistake would compile and write a single byte.
static_assert(!Storable<const CObject*> && !Storable<int*>);

namespace {

// One table row. The two functions hide the value's type, so that rows of bytes, floats and
// strings can share one vector and one loop.
struct Case
{
  const char* name;
  std::function<void(CArchive&)> store;
  Bytes expected;
  std::function<void(CArchive&)> loadAndCheck;
};

// Callers name T explicitly, because a literal such as 0xAB would otherwise be deduced as int and
// stored in four bytes. Both lambdas capture the value by copy, since they run after this function
// has returned.
template <class T>
Case Number(const char* name, T value, Bytes expected)
{
  return {name, [value](CArchive& ar) { ar << value; }, std::move(expected), [value](CArchive& ar) {
            T got{};
            ar >> got;
            EXPECT_EQ(got, value);
          }};
}

void RunCases(const std::vector<Case>& cases)
{
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The buffer size must not show in the stored bytes. Sizes 1 and 3 ask for a buffer smaller
    // than a LONG, so a value may have to be split over several flushes or refills.
    for (int bufSize : {4096, 1, 3})
    {
      SCOPED_TRACE("buffer " + std::to_string(bufSize));
      const Bytes got = StoreBytes(c.store, bufSize);
      EXPECT_EQ(got, c.expected);
      // The load reads back what was really stored. A store and a load that shared the same
      // mistake would agree with each other here, so only the comparison with the expected bytes
      // catches that.
      LoadBytes(got, [&](CArchive& ar) {
        c.loadAndCheck(ar);
        EXPECT_EQ(ar.GetBytesLeft(), 0u) << "the load must consume exactly what the store wrote";
      }, bufSize);
    }
  }
}

// The count must not be negative: the cast to size_t would turn -1 into a huge length.
CString Repeat(char ch, int n)
{
  return CString(std::string(static_cast<std::size_t>(n), ch));
}

// The length prefix and the text bytes are passed apart, so each row shows its length encoding
// plainly. A failure prints only the loaded length, as the texts reach 65535 bytes.
Case Text(const char* name, const CString& value, Bytes prefix, Bytes text)
{
  return {name, [value](CArchive& ar) { ar << value; }, Concat(std::move(prefix), text), [value](CArchive& ar) {
            CString got;
            ar >> got;
            EXPECT_TRUE(got == value) << "length " << got.GetLength();
          }};
}

} // namespace

// Each row fixes both width and byte order. RGB(1, 2, 3) is 0x00030201 with red in the low byte,
// so it is stored as 01 02 03 00. The float -2.5 has the bits 0xC0200000 and is stored as 00 00 20
// C0. A bool takes one byte but a BOOL, being an int, takes four.
TEST(CArchive, NumbersAreFixedWidthLittleEndian)
{
  // clang-format off
  RunCases({
    Number<BYTE>("BYTE", 0xAB, MakeBytes({0xAB})),
    Number<char>("char", 'A', MakeBytes({0x41})),
    Number<char>("negative char", static_cast<char>(-1), MakeBytes({0xFF})),
    Number<bool>("bool true is one byte", true, MakeBytes({0x01})),
    Number<bool>("bool false", false, MakeBytes({0x00})),
    Number<WORD>("WORD", 0x1234, MakeBytes({0x34, 0x12})),
    Number<short>("negative short", -2, MakeBytes({0xFE, 0xFF})),
    Number<LONG>("LONG", 0x12345678, MakeBytes({0x78, 0x56, 0x34, 0x12})),
    Number<LONG>("negative LONG", -2, MakeBytes({0xFE, 0xFF, 0xFF, 0xFF})),
    Number<BOOL>("BOOL is four bytes", TRUE, MakeBytes({0x01, 0x00, 0x00, 0x00})),
    Number<UINT>("UINT", 0xDEADBEEFu, MakeBytes({0xEF, 0xBE, 0xAD, 0xDE})),
    Number<DWORD>("COLORREF", RGB(1, 2, 3), MakeBytes({0x01, 0x02, 0x03, 0x00})),
    Number<LONGLONG>("LONGLONG", 0x0102030405060708LL, MakeBytes({8, 7, 6, 5, 4, 3, 2, 1})),
    Number<LONGLONG>("negative LONGLONG", -2, MakeBytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})),
    Number<ULONGLONG>("ULONGLONG", 0xF000000000000001ULL, MakeBytes({1, 0, 0, 0, 0, 0, 0, 0xF0})),
    Number<float>("float", 1.0f, MakeBytes({0x00, 0x00, 0x80, 0x3F})),
    Number<float>("negative float", -2.5f, MakeBytes({0x00, 0x00, 0x20, 0xC0})),
    Number<double>("double", 1.0, MakeBytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})),
    Number<double>("double 0.1 keeps every bit", 0.1, MakeBytes({0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F})),
  });
  // clang-format on
}

// Lengths up to 254 fit one byte; 0xFF announces a WORD, and a WORD of 0xFFFF announces a DWORD.
// The WORD form stops at 65533, because 65534 would be written as FF FE FF, which is the marker of
// a UTF-16 string. The Korean rows count encoded bytes, not characters: three syllables of two
// bytes give the prefix 06, and "H-300 " plus two syllables gives 6 + 4 = 0x0A.
TEST(CArchive, StringsCarryMfcLengthPrefix)
{
  // clang-format off
  RunCases({
    Text("empty", "", MakeBytes({0x00}), {}),
    Text("254 bytes: one-byte length", Repeat('a', 254), MakeBytes({0xFE}), TextBytes(std::string(254, 'a'))),
    Text("255 bytes: 0xFF then WORD", Repeat('b', 255), MakeBytes({0xFF, 0xFF, 0x00}), TextBytes(std::string(255, 'b'))),
    Text("65533 bytes: last WORD length", Repeat('c', 65533), MakeBytes({0xFF, 0xFD, 0xFF}), TextBytes(std::string(65533, 'c'))),
    Text("65534 bytes: 0xFFFF then DWORD", Repeat('d', 65534), MakeBytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}), TextBytes(std::string(65534, 'd'))),
    Text("65535 bytes", Repeat('e', 65535), MakeBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}), TextBytes(std::string(65535, 'e'))),
    Text("Korean text is CP949 and counted in CP949 bytes", "토류판", MakeBytes({0x06}), MakeBytes({0xC5, 0xE4, 0xB7, 0xF9, 0xC6, 0xC7})),
    Text("mixed ASCII and Korean", "H-300 강관", MakeBytes({0x0A}), Concat(TextBytes("H-300 "), MakeBytes({0xB0, 0xAD, 0xB0, 0xFC}))),
    {"literal stores as a string, not a bool", [](CArchive& ar) { ar << "ab"; }, MakeBytes({0x02, 'a', 'b'}),
     [](CArchive& ar) { CString s; ar >> s; EXPECT_TRUE(s == "ab"); }},
  });
  // clang-format on
}

TEST(CArchive, LoadsBytesThatAreNotCp949Unchanged)
{
  // One stored key is the single byte 0xFF; it must come back as the same byte.
  struct Case
  {
    const char* name;
    Bytes stored;
  };
  // The three ways to break the double-byte encoding: a byte that starts no character, a lead byte
  // with the text ending after it, and a bad pair after the valid pair C5 E4. In the last row the
  // 'Z' must survive too, so decoding has to resume after the bad bytes.
  const Case cases[] = {
    {"single 0xFF", MakeBytes({0x01, 0xFF})},
    {"lead byte without trail", MakeBytes({0x02, 'A', 0xC5})},
    {"invalid pair between valid text", MakeBytes({0x05, 0xC5, 0xE4, 0x80, 0x80, 'Z'})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CString text;
    LoadBytes(c.stored, [&](CArchive& ar) { ar >> text; });
    // Only the stored bytes are compared. How the odd bytes are held in memory is left open, as
    // long as storing the text again restores them.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << text; }), c.stored);
  }
}

// The marker FF FE FF is followed by a length with the same escapes as a plain string, then by
// little-endian 16-bit units. The loaded text is UTF-8: the units D83D and DE00 combine into one
// character of four bytes.
TEST(CArchive, LoadsMfcUtf16Strings)
{
  struct Case
  {
    const char* name;
    Bytes stored;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
    {"short UTF-16 text", MakeBytes({0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x5C, 0xD5}), "A한"},
    {"empty UTF-16 text", MakeBytes({0xFF, 0xFE, 0xFF, 0x00}), ""},
    {"WORD length after the marker", MakeBytes({0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 0x42, 0x00}), "B"},
    {"surrogate pair", MakeBytes({0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80"},
    {"unpaired surrogate becomes U+FFFD", MakeBytes({0xFF, 0xFE, 0xFF, 0x01, 0x00, 0xD8}), "\xEF\xBF\xBD"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CString text;
    LoadBytes(c.stored, [&](CArchive& ar) {
      ar >> text;
      // Shows that the length counts 16-bit units and not bytes. In the first row the length 2
      // covers the four bytes 41 00 5C D5; read as a byte count it would leave two of them behind.
      EXPECT_EQ(ar.GetBytesLeft(), 0u);
    });
    EXPECT_STREQ(text, c.expected);
  }
}

// A count is a WORD up to 0xFFFE, and 0xFFFF announces a DWORD. Unlike a string length, 0xFFFE
// needs no escape here, because counts have no UTF-16 marker to collide with.
TEST(CArchive, CountsUseMfcEscapes)
{
  struct Case
  {
    const char* name;
    DWORD_PTR count;
    Bytes expected;
  };
  // clang-format off
  const Case cases[] = {
    {"zero", 0, MakeBytes({0x00, 0x00})},
    {"0xFFFE: last WORD count", 0xFFFE, MakeBytes({0xFE, 0xFF})},
    {"0xFFFF: escape then DWORD", 0xFFFF, MakeBytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
    {"0x12345", 0x12345, MakeBytes({0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00})},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const Bytes got = StoreBytes([&](CArchive& ar) { ar.WriteCount(c.count); });
    EXPECT_EQ(got, c.expected);
    // The count reads back when elements of zero bytes are allowed (nothing follows it here).
    LoadBytes(got, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(0), c.count); });
  }
}

// Each collection writes its element count and then the bare elements, with no type tags. Strings
// carry their own length prefix, and a map counts pairs and writes each key directly before its
// value.
TEST(CArchive, CollectionsStoreInMfcLayout)
{
  CStringArray strings;
  strings.Add("a");
  strings.Add("토류판");
  CDWordArray dwords;
  dwords.Add(1);
  dwords.Add(0x12345678);
  CWordArray words;
  words.Add(1);
  words.Add(0xABCD);
  CByteArray bytes;
  bytes.Add(1);
  bytes.Add(0xFE);
  CStringList list;
  list.AddTail("x");
  list.AddTail("y");
  // Added last but placed first, so the stored order w, x, y shows that the list is written from
  // head to tail and not in the order of the calls.
  list.AddHead("w");
  CMapStringToString map;
  map.SetAt("b", "1");
  map.SetAt("a", "2");
  map.SetAt("b", "3"); // replacing keeps "b" first

  struct Case
  {
    const char* name;
    // A base pointer lets one loop store every kind of collection through the virtual Serialize.
    // The row does not own the object, which has to outlive the table.
    CObject* object;
    Bytes expected;
    // Loads into a fresh collection of the same type and compares it with the stored content. It
    // must read the whole collection, since the caller then expects no bytes to be left.
    std::function<bool(CArchive&)> reloadsEqual;
  };
  // clang-format off
  const Case cases[] = {
    {"CStringArray", &strings, MakeBytes({0x02, 0x00, 0x01, 'a', 0x06, 0xC5, 0xE4, 0xB7, 0xF9, 0xC6, 0xC7}),
     [&](CArchive& ar) { CStringArray r; r.Serialize(ar);
       return r.GetSize() == 2 && r[0] == strings[0] && r[1] == strings[1]; }},
    {"CDWordArray", &dwords, MakeBytes({0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x78, 0x56, 0x34, 0x12}),
     [&](CArchive& ar) { CDWordArray r; r.Serialize(ar);
       return r.GetSize() == 2 && r[0] == 1u && r[1] == 0x12345678u; }},
    {"CWordArray", &words, MakeBytes({0x02, 0x00, 0x01, 0x00, 0xCD, 0xAB}),
     [&](CArchive& ar) { CWordArray r; r.Serialize(ar); return r.GetSize() == 2 && r[1] == 0xABCD; }},
    {"CByteArray", &bytes, MakeBytes({0x02, 0x00, 0x01, 0xFE}),
     [&](CArchive& ar) { CByteArray r; r.Serialize(ar); return r.GetSize() == 2 && r[1] == 0xFE; }},
    {"CStringList", &list, MakeBytes({0x03, 0x00, 0x01, 'w', 0x01, 'x', 0x01, 'y'}),
     [&](CArchive& ar) { CStringList r; r.Serialize(ar);
       return r.GetCount() == 3 && r.GetHead() == "w" && r.GetTail() == "y"; }},
    {"CMapStringToString in insertion order", &map,
     MakeBytes({0x02, 0x00, 0x01, 'b', 0x01, '3', 0x01, 'a', 0x01, '2'}),
     [&](CArchive& ar) { CMapStringToString r; r.Serialize(ar);
       POSITION pos = r.GetStartPosition(); CString k, v;
       // GetNextAssoc returns the pair at the position and moves the position on. After the second
       // pair it must be null, which proves that the map holds exactly two entries.
       r.GetNextAssoc(pos, k, v); if (!(k == "b" && v == "3")) return false;
       r.GetNextAssoc(pos, k, v); return k == "a" && v == "2" && pos == nullptr; }},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The same Serialize stores or loads depending on the direction of the archive, so the two
    // halves of each row exercise both branches of one method.
    const Bytes got = StoreBytes([&](CArchive& ar) { c.object->Serialize(ar); });
    EXPECT_EQ(got, c.expected);
    LoadBytes(got, [&](CArchive& ar) {
      EXPECT_TRUE(c.reloadsEqual(ar));
      EXPECT_EQ(ar.GetBytesLeft(), 0u);
    });
  }
}

// 70000 is 0x11170, too large for a WORD count, so the stream opens with FF FF and the DWORD 70 11
// 01 00. The 10000 strings that follow still use the plain WORD form.
TEST(CArchive, LargeCollectionsRoundTripWithWideCounts)
{
  CDWordArray dwords;
  CStringArray strings;
  for (DWORD i = 0; i < 70000; ++i)
  {
    // The product wraps modulo 2^32, which is well defined for unsigned values. The odd factor
    // keeps all elements distinct and fills their high bytes, so lost or swapped bytes show up.
    dwords.Add(i * 2654435761u);
    if (i % 7 == 0)
      strings.Add(CString(std::to_string(i)));
  }
  const Bytes stored = StoreBytes([&](CArchive& ar) {
    dwords.Serialize(ar);
    strings.Serialize(ar);
  });
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 6), MakeBytes({0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
  CDWordArray dwordsBack;
  CStringArray stringsBack;
  dwordsBack.Add(99); // loading replaces what was there
  // Asking for a buffer of 100 bytes for about 280000 bytes of DWORDs makes the load cross many
  // refills, inside the collections and between them.
  LoadBytes(stored, [&](CArchive& ar) {
    dwordsBack.Serialize(ar);
    stringsBack.Serialize(ar);
  }, 100);
  // The sizes must be asserted, not just expected: std::equal walks the length of the first range
  // and would run past the end of a shorter loaded array.
  ASSERT_EQ(dwordsBack.GetSize(), dwords.GetSize());
  EXPECT_TRUE(std::equal(dwords.begin(), dwords.end(), dwordsBack.begin()));
  ASSERT_EQ(stringsBack.GetSize(), strings.GetSize());
  EXPECT_TRUE(std::equal(strings.begin(), strings.end(), stringsBack.begin()));
}

TEST(CArchive, MapRoundTripKeepsInsertionOrder)
{
  CMapStringToString map;
  const char* keys[] = {"zeta", "alpha", "토류벽", "mid", "", "beta"};
  for (const char* k : keys)
    map[CString(k)] = CString(k) + "!";
  // Removing and adding the key again must move it behind "beta". The order to be kept is zeta,
  // alpha, 토류벽, the empty key, beta, mid.
  map.RemoveKey("mid");
  map["mid"] = "again"; // re-added: now last

  CMapStringToString back;
  // An entry that loading has to discard. If it survived, the loaded map would have seven entries
  // instead of six and the count check would stop the test.
  back["stale"] = "x";
  LoadBytes(StoreBytes([&](CArchive& ar) { map.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });

  ASSERT_EQ(back.GetCount(), map.GetCount());
  POSITION a = map.GetStartPosition();
  POSITION b = back.GetStartPosition();
  // The loop stops as soon as either map runs out. The two null checks after it make sure that
  // both ended together.
  while (a && b)
  {
    CString ka, va, kb, vb;
    map.GetNextAssoc(a, ka, va);
    back.GetNextAssoc(b, kb, vb);
    EXPECT_TRUE(ka == kb) << ka.GetString() << " / " << kb.GetString();
    EXPECT_TRUE(va == vb);
  }
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, nullptr);
}

namespace {

// A small stream touching every reader: numbers, a count, strings, a map.
Bytes SampleStream()
{
  return StoreBytes([](CArchive& ar) {
    // The explicit types fix the stored widths: 4 bytes for the LONG, 8 for the double, 2 for the
    // WORD and 1 for the bool.
    ar << LONG(3) << 2.5 << WORD(7) << true;
    CStringArray a;
    a.Add("토류판");
    // 300 characters exceed the one-byte length limit of 254, so the sample also contains the FF
    // plus WORD form. Cuts can then fall inside the length prefix itself.
    a.Add(CString(std::string(300, 'x')));
    a.Serialize(ar);
    CMapStringToString m;
    m["k"] = "v";
    m["키"] = "값";
    m.Serialize(ar);
    CDWordArray d;
    d.Add(5);
    d.Serialize(ar);
    // Ending on an integer makes even the shortest cut, of one byte, leave a read unfinished.
    ar << ULONGLONG(1);
  });
}

// Must read the same types in the same order as SampleStream writes them. The stream has no tags,
// so a change on one side only would misread everything after it.
void LoadSample(CArchive& ar)
{
  LONG n;
  double d;
  WORD w;
  bool b;
  ar >> n >> d >> w >> b;
  CStringArray a;
  a.Serialize(ar);
  CMapStringToString m;
  m.Serialize(ar);
  CDWordArray dw;
  dw.Serialize(ar);
  ULONGLONG last;
  ar >> last;
}

} // namespace

// The sample is 353 bytes long, so each buffer size tries 353 cuts, from the empty stream up to
// one byte short. Loading the full stream first shows that the failures come from the cuts and not
// from the sample.
TEST(CArchive, TruncatedStreamThrowsAtEveryLength)
{
  const Bytes full = SampleStream();
  LoadBytes(full, LoadSample); // the whole stream loads
  for (int bufSize : {4096, 1, 7})
  {
    for (std::size_t length = 0; length < full.size(); ++length)
    {
      SCOPED_TRACE("buffer " + std::to_string(bufSize) + ", first " + std::to_string(length) + " bytes");
      const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
      try
      {
        LoadBytes(cut, LoadSample, bufSize);
        ADD_FAILURE() << "a truncated stream loaded";
      }
      catch (const CArchiveException& e)
      {
        // The cause depends on where the cut falls. Within a plain value it is endOfFile. Behind a
        // count it can be badIndex: the DWORD array claims one element of 4 bytes, and with only 3
        // left the count itself is refused.
        EXPECT_TRUE(e.m_cause == CArchiveException::endOfFile || e.m_cause == CArchiveException::badIndex)
          << e.what();
        EXPECT_NE(std::string(e.what()).find("byte offset"), std::string::npos) << e.what();
      }
    }
  }
}

TEST(CArchive, TruncationMessageNamesWhatAndWhere)
{
  try
  {
    // The first LONG uses bytes 0 to 3. The second starts at offset 4 and finds two of its four
    // bytes, which are the numbers the message has to give.
    LoadBytes(MakeBytes({1, 2, 3, 4, 5, 6}), [](CArchive& ar) {
      LONG a, b;
      ar >> a >> b;
    });
    FAIL() << "no exception";
  }
  catch (const CArchiveException& e)
  {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    EXPECT_STREQ(e.what(), "the data ends early: reading a 4-byte integer at byte offset 4 needs 4 bytes, 2 left");
  }
}

namespace {

// A file without position or length, as a pipe is: the archive cannot bound what is left.
class CStreamFile : public CMemFile
{
public:
  using CMemFile::CMemFile;
  // Both queries throw, so the archive has nothing to work out a remaining size from and has to
  // report the largest ULONGLONG instead.
  ULONGLONG GetLength() const override { throw CFileException(CFileException::badSeek); }
  ULONGLONG GetPosition() const override { throw CFileException(CFileException::badSeek); }
};

} // namespace

// Counts are checked against the bytes left before any element is read and fail with badIndex;
// string lengths fail with endOfFile. An exception of another type, such as std::bad_alloc from a
// huge allocation, is not caught here and fails the test.
TEST(CArchive, HostileCountsAndLengthsThrowCleanly)
{
  struct Case
  {
    const char* name;
    Bytes stored;
    std::function<void(CArchive&)> load;
    int cause;
    const char* messagePart;
  };
  // The argument is the least number of bytes one object takes. Three objects need 12 bytes and
  // only 8 follow, so that row is refused. The object count itself is a signed four-byte integer,
  // which is how -1 can appear.
  auto objectCount = [](CArchive& ar) { ar.ReadObjectCount(4); };
  auto strings = [](CArchive& ar) { CStringArray a; a.Serialize(ar); };
  // Each element takes 4 bytes: a count of 2 needs 8, and the row supplies 7.
  auto dwords = [](CArchive& ar) { CDWordArray a; a.Serialize(ar); };
  // Even an empty key and an empty value take one length byte each. Two entries need at least 4
  // bytes, and the row has 3 after its count.
  auto map = [](CArchive& ar) { CMapStringToString m; m.Serialize(ar); };
  // UTF-16 lengths are checked in bytes: 3 units need 6 bytes and only 2 follow. In the 64-bit row
  // seven bytes of FF use up the BYTE, WORD and DWORD forms, and the next eight bytes are the
  // length.
  auto text = [](CArchive& ar) { CString s; ar >> s; };
  // clang-format off
  const Case cases[] = {
    {"negative object count", MakeBytes({0xFF, 0xFF, 0xFF, 0xFF}), objectCount, CArchiveException::badIndex, "negative count -1"},
    {"object count larger than the bytes left", MakeBytes({0x03, 0x00, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8}), objectCount,
     CArchiveException::badIndex, "count larger than the bytes left"},
    {"huge object count", MakeBytes({0xFF, 0xFF, 0xFF, 0x7F, 0}), objectCount, CArchiveException::badIndex, "count larger"},
    {"string count beyond the end", MakeBytes({0xFE, 0xFF, 0x00, 0x00}), strings, CArchiveException::badIndex, "count larger"},
    {"dword count beyond the end", MakeBytes({0x02, 0x00, 1, 0, 0, 0, 2, 0, 0}), dwords, CArchiveException::badIndex, "count larger"},
    {"escaped 64-bit count", MakeBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
     strings, CArchiveException::badIndex, "count larger"},
    {"map needs two bytes per entry", MakeBytes({0x02, 0x00, 0x00, 0x00, 0x00}), map, CArchiveException::badIndex, "count larger"},
    {"string length beyond the end", MakeBytes({0x05, 'a', 'b'}), text, CArchiveException::endOfFile, "string length larger than the bytes left"},
    {"DWORD string length near 2 GB", MakeBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), text, CArchiveException::endOfFile, "string length larger"},
    {"64-bit string length", MakeBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8}), text,
     CArchiveException::endOfFile, "string length larger"},
    {"UTF-16 length beyond the end", MakeBytes({0xFF, 0xFE, 0xFF, 0x03, 'a', 0}), text, CArchiveException::endOfFile, "string length larger"},
    {"empty stream", {}, text, CArchiveException::endOfFile, "the data ends early"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    try
    {
      LoadBytes(c.stored, c.load);
      ADD_FAILURE() << "no exception";
    }
    catch (const CArchiveException& e)
    {
      EXPECT_EQ(e.m_cause, c.cause) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
  }
}

// Without a known length the check of a count against the bytes left cannot refuse anything.
// Reading has to go piece by piece until the data stops, so the cause is endOfFile even for the
// huge counts that give badIndex elsewhere.
TEST(CArchive, StreamOfUnknownLengthStillEndsCleanly)
{
  struct Case
  {
    const char* name;
    Bytes stored;
    std::function<void(CArchive&)> load;
  };
  // A claimed 2 GB text or 4-billion-element array must end with the data, not allocate for it.
  // clang-format off
  const Case cases[] = {
    {"huge string length", MakeBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}),
     [](CArchive& ar) { CString s; ar >> s; }},
    {"huge dword count", MakeBytes({0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}),
     [](CArchive& ar) { CDWordArray a; a.Serialize(ar); }},
    {"huge string count", MakeBytes({0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 'a'}),
     [](CArchive& ar) { CStringArray a; a.Serialize(ar); }},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Declared before the archive, which keeps a pointer to it, so that the file is destroyed
    // after the archive.
    CStreamFile file(c.stored);
    CArchive ar(&file, CArchive::load);
    // The largest value stands for an unknown remainder. Code that compares sizes with
    // GetBytesLeft then passes and must rely on the reads to fail.
    EXPECT_EQ(ar.GetBytesLeft(), std::numeric_limits<ULONGLONG>::max());
    try
    {
      c.load(ar);
      ADD_FAILURE() << "no exception";
    }
    catch (const CArchiveException& e)
    {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << e.what();
    }
  }
}

// Stored versions from 0 up to the current one are to load, of which the table tries 1 and 3
// against 3. A higher one is refused, and so is a negative one, which gets its own message.
TEST(CArchive, NewerStoredVersionIsRefused)
{
  struct Case
  {
    const char* name;
    LONG stored;
    LONG current;
    bool refused;
    const char* messagePart;
  };
  const Case cases[] = {
    {"same version", 3, 3, false, ""},
    {"older version", 1, 3, false, ""},
    {"newer version", 4, 3, true, "CSupport was saved by a newer version of the program (stored version 4"},
    {"negative version", -1, 3, true, "impossible stored version -1"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The file stays empty, because the version under test is passed as an argument instead of
    // being read from the archive.
    CMemFile file;
    CArchive ar(&file, CArchive::load);
    try
    {
      CheckStoredVersion(ar, c.stored, c.current, "CSupport");
      // Reached only when the call did not throw. Together with the check in the handler it makes
      // each row fail for a missing refusal as well as for an unwanted one.
      EXPECT_FALSE(c.refused);
    }
    catch (const CArchiveException& e)
    {
      EXPECT_TRUE(c.refused);
      EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
  }
}

// The cause describes the archive and not the attempted call: loading from a storing archive gives
// writeOnly, and storing into a loading one gives readOnly.
TEST(CArchive, WrongDirectionAndClosedArchiveThrow)
{
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    LONG v = 0;
    EXPECT_THROW(ar >> v, CArchiveException);
    // The same load is tried twice, as EXPECT_THROW checks the type but does not hand over the
    // exception whose cause is needed. The store after it shows that a refused load leaves the
    // archive usable.
    try
    {
      ar >> v;
    }
    catch (const CArchiveException& e)
    {
      EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
    ar << LONG(1);
    ar.Close();
    // Close detaches the archive from its file, so a later store must throw instead of being
    // buffered for a file it no longer has.
    EXPECT_EQ(ar.GetFile(), nullptr);
    EXPECT_THROW(ar << LONG(2), CArchiveException);
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  try
  {
    ar << LONG(1);
    ADD_FAILURE() << "stored into a loading archive";
  }
  catch (const CArchiveException& e)
  {
    EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
  }
}

TEST(CArchive, BuffersAgainstTheFilePosition)
{
  // Storing: nothing reaches the file before Flush; the destructor flushes.
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    // These 8 bytes stay in the buffer, so the file length is still 0. After the flush it is 8,
    // and the WORD written by the destructor makes it 10.
    ar << LONG(1) << LONG(2);
    EXPECT_EQ(file.GetLength(), 0u);
    ar.Flush();
    EXPECT_EQ(file.GetLength(), 8u);
    ar << WORD(3);
  }
  EXPECT_EQ(file.GetLength(), 10u);

  // Loading from the middle: offsets count from the file position, and closing gives unread
  // buffered bytes back so the file continues where the archive stopped.
  file.Seek(4, CFile::begin);
  {
    // Starts at byte 4 of 10, on the second LONG. GetBytesLeft has to count buffered and unread
    // file bytes together: 6 before the load and 2 after it.
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(ar.GetOffset(), 4u);
    EXPECT_EQ(ar.GetBytesLeft(), 6u);
    LONG v = 0;
    ar >> v;
    EXPECT_EQ(v, 2);
    EXPECT_EQ(ar.GetBytesLeft(), 2u);
    ar.Close();
  }
  // The archive may have buffered all six bytes but used four, so the file must stand at 4 + 4 =
  // 8. Without that step back, the direct read below would miss the WORD 3.
  EXPECT_EQ(file.GetPosition(), 8u);
  WORD w = 0;
  EXPECT_EQ(file.Read(&w, 2), 2u);
  EXPECT_EQ(w, 3);
}

// Raw reads report how much they got, 2, then 1, then 0, where the typed operators throw at the
// end of the data. A caller of Read has to check the returned count.
TEST(CArchive, RawReadReturnsShortCountAtTheEnd)
{
  LoadBytes(MakeBytes({1, 2, 3}), [](CArchive& ar) {
    BYTE buffer[8] = {};
    EXPECT_EQ(ar.Read(buffer, 2), 2u);
    EXPECT_EQ(ar.Read(buffer, 8), 1u);
    EXPECT_EQ(buffer[0], 3);
    EXPECT_EQ(ar.Read(buffer, 8), 0u);
  });
}

TEST(CArchive, RoundTripsThroughAFileOnDisk)
{
  ksar::test::TempDir dir;
  const std::string path = dir.File("project.ksr");
  {
    // The sample is written directly through CFile, and the scope closes the file before it is
    // opened again for loading.
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    const Bytes sample = SampleStream();
    file.Write(sample.data(), static_cast<UINT>(sample.size()));
  }
  {
    CFile file(path.c_str(), CFile::modeRead);
    // A 16-byte buffer is far smaller than the sample, so the load has to go back to the disk many
    // times.
    CArchive ar(&file, CArchive::load, 16);
    EXPECT_EQ(ar.GetBytesLeft(), file.GetLength());
    LoadSample(ar);
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
  }
  // A file cut short names itself in the message.
  {
    CFile file(path.c_str(), CFile::modeReadWrite);
    // Three bytes less leave five of the final eight-byte integer. All collections still load, and
    // the failure is endOfFile in the last read, not a refused count.
    file.SetLength(file.GetLength() - 3);
    // The archive loads from the current file position, so the position is set explicitly and does
    // not depend on where SetLength leaves it.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    try
    {
      LoadSample(ar);
      FAIL() << "a cut file loaded";
    }
    catch (const CArchiveException& e)
    {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
      EXPECT_EQ(e.m_strFileName.str(), path);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}
