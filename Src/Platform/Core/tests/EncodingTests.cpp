// Tests of the lossless CP949 codec and of GUID texts.
#include "Cp949.h"
#include "Exceptions.h"
#include "Guid.h"
#include "StoredText.h"
#include "String.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Takes ints because a braced list of char would reject values such as 0xC5 as narrowing wherever
// char is signed. Each value is cut to one byte, so callers must stay within 0 to 255. A zero
// would be kept as an ordinary byte.
std::string Bytes(std::initializer_list<int> b)
{
  std::string s;
  for (int v : b)
    s += static_cast<char>(v);
  return s;
}

TEST(Cp949, KnownTextsAndSymbols)
{
  struct Case
  {
    const char* name;
    const char* utf8;
    // Held as std::string, so that size() gives the byte count compared below and the rows can be
    // built from raw bytes.
    std::string cp949;
  };
  const Case cases[] = {
      {"hangul", "토류판", Bytes({0xC5, 0xE4, 0xB7, 0xF9, 0xC6, 0xC7})},
      {"ascii unchanged", "H-300x300x10x15", "H-300x300x10x15"},
      {"multiplication sign", "×", Bytes({0xA1, 0xBF})},
      {"squared", "²", Bytes({0xA9, 0xF7})},
      {"cubed", "³", Bytes({0xA9, 0xF8})},
      {"fourth power", "⁴", Bytes({0xA9, 0xF9})},
      {"degree ring", "˚", Bytes({0xA2, 0xAA})},
      {"acute", "´", Bytes({0xA2, 0xA5})},
      {"double acute", "˝", Bytes({0xA2, 0xA9})},
      {"therefore", "∴", Bytes({0xA1, 0xC5})},
      {"jamo", "ㄷ", Bytes({0xA4, 0xA7})},
      {"roman two", "Ⅱ", Bytes({0xA5, 0xB1})},
      {"extended hangul of the code page", "똠", Bytes({0x8C, 0x63})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each direction is compared with a fixed text. A round trip alone would miss a mistake made
    // the same way both times.
    EXPECT_EQ(Utf8ToCp949(c.utf8), c.cp949);
    EXPECT_EQ(Cp949ToUtf8(c.cp949), c.utf8);
    // The count is in code page bytes, not UTF-8 bytes: the three syllables of the first row take
    // 9 bytes in UTF-8 but 6 here.
    EXPECT_EQ(Cp949ByteCount(c.utf8), c.cp949.size());
  }
}

// The rows state no expected UTF-8 form; the only rule is that converting back restores the exact
// bytes. In the row {0xB0, 0x20, 'x'} the space cannot complete a pair, so it must come back as a
// character of its own.
TEST(Cp949, InvalidBytesSurviveRoundTrip)
{
  struct Case
  {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"lone 0xFF key", Bytes({0xFF})},
      {"lone 0x80", Bytes({0x80})},
      {"lead byte at the end", Bytes({'a', 0xB0})},
      {"lead byte before ascii that is no trail", Bytes({0xB0, 0x20, 'x'})},
      {"mixed valid and invalid", Bytes({0xC5, 0xE4, 0xFF, 0xFF, 0xB7, 0xF9})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string utf8 = Cp949ToUtf8(c.bytes);
    EXPECT_EQ(Utf8ToCp949(utf8), c.bytes);
  }
  // Two keys that differ only in an invalid byte must not turn into the same text, as they would
  // with one shared replacement character.
  EXPECT_NE(Cp949ToUtf8(Bytes({0xFF})), Cp949ToUtf8(Bytes({0x80}))) << "distinct bytes stay distinct";
}

TEST(Cp949, CharactersOutsideTheCodePage)
{
  // The literal is split before "b" because a hex escape swallows every hex digit that follows it,
  // and b is one. The four UTF-8 bytes of the emoji become a single question mark, not four.
  EXPECT_EQ(Utf8ToCp949("a\xF0\x9F\x98\x80" "b"), "a?b");
  EXPECT_EQ(Utf8ToCp949(Bytes({'a', 0xC3})), Bytes({'a', 0xC3})) << "broken UTF-8 passes through";
}

// Storing is stricter than converting. The emoji and the lone 0xC3 both get through Utf8ToCp949
// above, one as '?' and one unchanged, yet both are refused here. An escaped invalid byte is
// accepted, since it converts back to the byte it came from.
TEST(Cp949, StorableTexts)
{
  struct Case
  {
    const char* name;
    std::string text;
    std::string firstUnstorable; // empty: storable
  };
  const Case cases[] = {
      {"Hangul name with a digit", "가시설 1", ""},
      {"ASCII with brackets", "W-1 (A)", ""},
      {"empty text", "", ""},
      {"multiplication sign is in CP949", "H-300×300", ""},
      {"emoji is not", "벽체 \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"Thai letter is not", "aก", "ก"},
      {"first of two unstorable characters", "กข", "ก"},
      {"escaped byte of a loaded key stays", Cp949ToUtf8(Bytes({0xFF})), ""},
      {"raw byte that is not UTF-8", Bytes({'a', 0xC3}), Bytes({0xC3})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstUnstorableCharacter(c.text), c.firstUnstorable);
    // Both functions must agree on every row. An empty text has no refused character, so it counts
    // as storable.
    EXPECT_EQ(IsStorableText(CString(c.text)), c.firstUnstorable.empty() ? TRUE : FALSE);
  }
}

TEST(Cp949, StorableTextNamesTheRefusedCharacter)
{
  struct Case
  {
    const char* name;
    std::string text;
    // The hex row expects the four characters \xC3 in the message, not the byte itself, which
    // could not be displayed as UTF-8.
    const char* shown; // nullptr: accepted
  };
  const Case cases[] = {
      {"Korean name passes", "가시설 1", nullptr},
      {"escaped byte of a loaded key passes", Cp949ToUtf8(Bytes({0xFF})), nullptr},
      {"emoji is named", "벽체 \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"Thai letter is named", "aก", "ก"},
      {"raw byte is shown in hex", Bytes({'a', 0xC3}), "\\xC3"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CString text(c.text);
    if (!c.shown)
    {
      // Comparing addresses shows that an accepted text is handed back by reference, not as a
      // copy, so the result lives only as long as the argument does.
      EXPECT_EQ(&StorableText(text), &text);
      continue;
    }
    try
    {
      StorableText(text);
      // Records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "accepted";
    }
    catch (const CInvalidArgException& e)
    {
      EXPECT_EQ(e.GetMessageText(), CString("프로젝트 파일에 저장할 수 없는 문자가 있습니다: ") + c.shown);
    }
  }
}

TEST(Guid, BracedUpperCaseAndUnique)
{
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i)
  {
    const CString g = CreateGuidString();
    // Two braces, 32 hexadecimal digits and four hyphens make 38. This is an ASSERT because the
    // lines below index up to 37.
    ASSERT_EQ(g.GetLength(), 38);
    EXPECT_EQ(g[0], '{');
    EXPECT_EQ(g[37], '}');
    for (int k : {9, 14, 19, 24})
      EXPECT_EQ(g[k], '-');
    EXPECT_EQ(g.FindOneOf("abcdefghijklmnopqrstuvwxyz"), -1) << "upper-case hexadecimal";
    seen.insert(g.str());
  }
  // The set drops duplicates, so a size of 200 means that no GUID came twice.
  EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, DeterministicSequenceForTests)
{
  // The start value is itself the first one handed out: 41 is 0x29, and the next is 0x2A, which
  // also shows upper-case digits.
  SetGuidTestSequence(true, 41);
  EXPECT_EQ(CreateGuidString(), "{00000000-0000-0000-0000-000000000029}");
  EXPECT_EQ(CreateGuidString(), "{00000000-0000-0000-0000-00000000002A}");
  // The sequence outlives this call, so it has to be switched off again or later callers in the
  // same process would go on counting. 0x2B would have been its next value.
  SetGuidTestSequence(false);
  EXPECT_NE(CreateGuidString(), "{00000000-0000-0000-0000-00000000002B}");
}

} // namespace
