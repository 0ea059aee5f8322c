// The 3-D command name table's type: the alias limit counted in CP949 bytes and cut only between
// characters, and the look-ups by id and by alias.
#include "Command/AccelAliasTable.h"

#include "Cp949.h"

#include <gtest/gtest.h>

namespace
{

TEST(AccelAliasTable, ClampAliasCutsAt29Cp949BytesBetweenCharacters)
{
  // Each row gives the text before and after clamping. The limit is 29 bytes: 26 letters plus
  // "ABC" just fit, and 14 Hangul syllables take 28, so a 15th would make 30 and goes. After 28
  // ASCII bytes a whole syllable is dropped, while an emoji counted as one '?' still fits.
  struct Case
  {
    const char* name;
    CString alias;
    CString clamped;
  };
  // clang-format off
  const Case cases[] = {
    {"short text stays",                        "ff",                                 "ff"},
    {"29 ASCII letters stay",                   "abcdefghijklmnopqrstuvwxyzABC",      "abcdefghijklmnopqrstuvwxyzABC"},
    {"30 ASCII letters lose the last",          "abcdefghijklmnopqrstuvwxyzABCD",     "abcdefghijklmnopqrstuvwxyzABC"},
    {"Hangul counts two bytes each",            "가나다라마바사아자차카타파하거",        "가나다라마바사아자차카타파하"},
    {"a syllable that would pass 29 goes whole", "abcdefghijklmnopqrstuvwxyzAB가",    "abcdefghijklmnopqrstuvwxyzAB"},
    {"a character CP949 lacks counts its '?'",  "abcdefghijklmnopqrstuvwxyzAB😀😀", "abcdefghijklmnopqrstuvwxyzAB😀"},
    {"a stray byte is kept as one byte",        "\xFF" "bcdefghijklmnopqrstuvwxyzABCD", "\xFF" "bcdefghijklmnopqrstuvwxyzABC"},
    {"empty stays empty",                       "",                                   ""},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CString alias = c.alias;
    CAccelAliasTable::ClampAlias(alias);
    EXPECT_EQ(alias, c.clamped);
    // The limit is checked in CP949 bytes and not by the string's own length, which can differ for
    // Hangul.
    EXPECT_LE(Cp949ByteCount(alias.str()), CAccelAliasTable::MAX_ALIAS_BYTES);
  }
}

// Aliases match without regard to case, so row 1 with "E" stays hidden behind row 0 with "e" until
// SetAlias gives it an alias of its own.
TEST(AccelAliasTable, RowsKeepTheirOrderAndTheFirstOfEqualAliasesWins)
{
  CAccelAliasTable table;
  table.Add("Erase", "e", 13016);
  table.Add("Extend", "E", 32782);
  table.Add("Move", "가나다라마바사아자차카타파하거너", 13015); // clamped on the way in
  ASSERT_EQ(table.GetSize(), 3);
  EXPECT_EQ(table.GetAt(2).m_strAlias, "가나다라마바사아자차카타파하");
  EXPECT_EQ(table.FindByAlias("E")->m_nID, 13016u);
  // The alias look-up does not fall back to the command name "Move".
  EXPECT_EQ(table.FindByAlias("move"), nullptr);
  EXPECT_EQ(table.FindById(32782)->m_strCommand, "Extend");
  EXPECT_EQ(table.FindById(1), nullptr);

  table.SetAlias(1, "ext");
  // With three rows, indexes 7 and -1 are out of range; SetAlias must neither change a row nor add
  // one.
  table.SetAlias(7, "ignored");
  table.SetAlias(-1, "ignored");
  EXPECT_EQ(table.FindByAlias("EXT")->m_nID, 32782u);
  EXPECT_EQ(table.GetSize(), 3);
}

} // namespace
