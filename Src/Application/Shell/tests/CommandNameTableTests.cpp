// The 3-D command name table: its rows and defaults, names by id, aliases through the profile, and
// aliases cut to the stored limit.
#include "CommandNames/CommandNameTable.h"

#include "Cp949.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// The tests build the command name table with MakeCommandNameTable and look rows up by id, by
// alias and by position. The first pins the defaults and shows that ids and names are unique,
// which a lookup by id depends on. The second passes tables through the profile: SaveAliases
// writes the rows' aliases under their command names, and LoadAliases lays stored values over a
// table already filled with defaults. The application object must exist before either call, since
// the stored values are read back through it.
TEST(CommandNameTable, DefaultsAndNamesById)
{
  const CAccelAliasTable table = MakeCommandNameTable();
  ASSERT_EQ(table.GetSize(), COMMAND_NAME_COUNT);
  EXPECT_EQ(table.GetAt(0), (CAccelAliasEntry{"AA", "AA", 13047}));
  EXPECT_EQ(table.GetAt(48), (CAccelAliasEntry{"JointBeam", "JointBeam", 50048}));
  struct Case
  {
    const char* name;
    UINT id;
    const char* command;
    const char* alias;
  };
  const Case cases[] = {
      {"Layoff has ff", 13055, "Layoff", "ff"},
      {"Zzero has Z0", 13054, "Zzero", "Z0"},
      {"SelectedLayerOff has hh", 33364, "SelectedLayerOff", "hh"},
      {"Erase keeps its name", 13016, "Erase", "Erase"},
      {"a name with a blank", 13063, "Optimize Cutback", "Optimize Cutback"},
      {"the question mark", 33366, "?", "?"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CommandName(c.id), c.command);
    const CAccelAliasEntry* entry = table.FindById(c.id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_strAlias, c.alias);
    // Compares row addresses, so an earlier row with the same alias would fail here even if its
    // text matched.
    EXPECT_EQ(table.FindByAlias(c.alias), entry);
  }
  EXPECT_EQ(CommandName(1), "");
  EXPECT_EQ(table.FindById(1), nullptr);

  // Every id and name once: CommandName's "first row" is the only row.
  std::set<UINT> ids;
  std::set<CString> names;
  for (const CAccelAliasEntry& entry : table.GetEntries())
  {
    ids.insert(entry.m_nID);
    names.insert(entry.m_strCommand);
  }
  EXPECT_EQ(ids.size(), table.GetEntries().size());
  EXPECT_EQ(names.size(), table.GetEntries().size());
}

TEST(CommandNameTable, AliasesRoundTripThroughTheProfileAndLongOnesAreCut)
{
  CWinApp app("ksartest");
  CAccelAliasTable table = MakeCommandNameTable();
  LoadAliases(table);
  EXPECT_EQ(table, MakeCommandNameTable()) << "no section: the defaults";

  // SetAlias takes the row's position, not its command id, so moving rows in the table changes
  // which command these two lines edit.
  table.SetAlias(11, "e");  // Erase
  table.SetAlias(15, "선"); // Line
  ASSERT_TRUE(SaveAliases(table));
  EXPECT_EQ(app.GetProfileString("AccelCmnSetup", "Erase"), "e");
  EXPECT_EQ(app.GetProfileString("AccelCmnSetup", "Layoff"), "ff");
  CAccelAliasTable reloaded = MakeCommandNameTable();
  LoadAliases(reloaded);
  EXPECT_EQ(reloaded, table);

  // Equal aliases in two rows: the first row wins the completion.
  app.WriteProfileString("AccelCmnSetup", "Move", "e");
  // Erase still holds the "e" saved above, so after this load both Erase and Move carry it.
  LoadAliases(reloaded);
  EXPECT_EQ(reloaded.FindByAlias("E")->m_nID, 13016u) << "ASCII case folded, first row";

  // A stored alias past the 29-byte buffer is cut when loaded, never inside a character.
  struct Case
  {
    const char* name;
    CString stored;
    CString loaded;
  };
  const CString hangul20 = "가나다라마바사아자차카타파하거너더러머버"; // 20 syllables, 40 CP949 bytes
  const Case cases[] = {
      {"20 Hangul syllables: 14 fit", hangul20, "가나다라마바사아자차카타파하"},
      {"30 ASCII letters: 29 fit", "abcdefghijklmnopqrstuvwxyzABCD", "abcdefghijklmnopqrstuvwxyzABC"},
      {"28 letters and a syllable: the syllable goes", "abcdefghijklmnopqrstuvwxyzAB가",
       "abcdefghijklmnopqrstuvwxyzAB"},
      {"exactly 29 bytes stay", "abcdefghijklmnopqrstuvwxyzA가", "abcdefghijklmnopqrstuvwxyzA가"},
      {"empty stays empty", "", ""},
  };
  // The limit counts CP949 bytes: 14 syllables take 28 and a 15th would need 30, while 27 letters
  // and one syllable make exactly 29.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    app.WriteProfileString("AccelCmnSetup", "Copy", c.stored);
    CAccelAliasTable loaded = MakeCommandNameTable();
    LoadAliases(loaded);
    const CString alias = loaded.FindById(13014)->m_strAlias;
    EXPECT_EQ(alias, c.loaded);
    EXPECT_LE(Cp949ByteCount(alias.str()), CAccelAliasTable::MAX_ALIAS_BYTES);
    // Clamping twice must equal clamping once; otherwise an alias could shrink with each save and
    // load.
    CString again = alias;
    CAccelAliasTable::ClampAlias(again);
    EXPECT_EQ(again, alias) << "a clamped alias stays as it is";
  }
}

} // namespace
