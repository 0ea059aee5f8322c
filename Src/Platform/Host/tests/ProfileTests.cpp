// Tests of the profile store: round trips through the INI file, names ignoring case, numbers read
// from texts, deletions, damaged files and writes that fail.
#include "Profile.h"

#include "TestFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::string_literals;

using ksar::test::ReadAll;
using ksar::test::WriteAll;

// The directory iterator gives no fixed order, hence the sort. Tests use the list to show that a
// write leaves no helper file beside the profile.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder)
{
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The cases put the characters that structure the file, such as line breaks, equals signs,
// brackets and comment marks, into names and values. Written as it stands, entry "a=b" with value
// "x" would read back as entry "a" with value "b=x", so such characters have to be escaped on
// writing and restored on loading.
TEST(ProfileStore, AnyTextRoundTripsThroughTheFile)
{
  struct Case
  {
    const char* name;
    const char* section;
    const char* entry;
    const char* value;
  };
  // clang-format off
  const Case cases[] = {
    {"plain setting",                  "Settings",      "LastShowStatus",  "1"},
    {"Korean text",                    "OPTION",        "설계자",          "흙막이 가시설 설계"},
    {"Windows path with backslashes",  "Afx Directory", "Fixed Directory", "C:\\Program Files\\Ksar\\"},
    {"trailing backslash",             "OPTION",        "DAVOR_DIR",       "D:\\DAVOR\\"},
    {"escape look-alikes stay text",   "OPTION",        "Literal",         "\\n is not a newline, \\\\ two"},
    {"LF, CR and CRLF",                "Program Option","Note",            "line 1\nline 2\r\nline 3\r"},
    {"equals and brackets in value",   "Program Option","Expr",            "a=b [c] ; d # e"},
    {"leading and trailing blanks",    "Program Option","Padded",          "  padded\t "},
    {"empty value",                    "Program Option","Empty",           ""},
    {"equals in entry name",           "Program Option","a=b",             "x"},
    {"bracket and comment marks",      "Program Option","[not a header];#","y"},
    {"bracket in section name",        "Odd]Section[",  "Entry",           "z"},
    {"comment mark starts section",    ";#Section",     "Entry",           "w"},
    {"newline in names",               "Two\nLines",    "Back\\slash\r",   "v"},
  };
  // clang-format on
  ksar::test::TempDir dir;
  const CString path(dir.File("ksar.ini"));
  {
    // The inner block ends the writing store before the second one loads, so the values checked
    // below can come only from the file.
    CProfileStore store(path);
    for (const Case& c : cases)
    {
      SCOPED_TRACE(c.name);
      ASSERT_TRUE(store.WriteString(c.section, c.entry, c.value));
    }
  }
  CProfileStore reloaded(path);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Asked separately because an entry with an empty value exists, which its text alone would not
    // show as clearly.
    EXPECT_TRUE(reloaded.HasEntry(c.section, c.entry));
    EXPECT_EQ(reloaded.GetString(c.section, c.entry, "missing"), c.value);
  }
}

TEST(ProfileStore, NamesIgnoreCaseAndKeepTheirFirstSpellingAndOrder)
{
  ksar::test::TempDir dir;
  const CString path(dir.File("ksar.ini"));
  CProfileStore store(path);
  ASSERT_TRUE(store.WriteString("Settings", "Zeta", "1"));
  ASSERT_TRUE(store.WriteString("Settings", "Alpha", "2"));
  ASSERT_TRUE(store.WriteString("OPTION", "Mid", "3"));
  ASSERT_TRUE(store.WriteString("SETTINGS", "zeta", "4")); // same entry, other spelling

  EXPECT_EQ(store.GetString("settings", "ZETA"), "4");
  EXPECT_EQ(store.GetString("option", "mid"), "3");
  // A store loaded afresh gives the same answer, so ignoring case does not depend on the spellings
  // the first store has seen.
  EXPECT_EQ(CProfileStore(path).GetString("sEtTiNgS", "ZeTa"), "4");

  // The file itself shows that the fourth write changed the value in place: the spelling "Zeta"
  // and its position before "Alpha" both stay, and no second section or entry appears. The order
  // is that of the first write, not the alphabet.
  const std::string text = ReadAll(path.str());
  EXPECT_EQ(text.find("[SETTINGS]"), std::string::npos);
  EXPECT_EQ(text.find("zeta="), std::string::npos);
  const std::size_t zeta = text.find("Zeta=4");
  const std::size_t alpha = text.find("Alpha=2");
  const std::size_t option = text.find("[OPTION]");
  ASSERT_NE(zeta, std::string::npos);
  ASSERT_NE(alpha, std::string::npos);
  ASSERT_NE(option, std::string::npos);
  EXPECT_LT(zeta, alpha);
  EXPECT_LT(alpha, option);

  // Section names in their first spelling and order, also after a reload and a deletion.
  ASSERT_TRUE(store.WriteString("CommandBars-Bar0", "Visible", "1"));
  EXPECT_EQ(store.GetSectionNames(), (std::vector<CString>{"Settings", "OPTION", "CommandBars-Bar0"}));
  // A null entry name deletes the whole section, and here too the other spelling finds "OPTION".
  ASSERT_TRUE(store.WriteString("option", nullptr, nullptr));
  EXPECT_EQ(CProfileStore(path).GetSectionNames(), (std::vector<CString>{"Settings", "CommandBars-Bar0"}));
  // A store made without a path starts out empty.
  EXPECT_TRUE(CProfileStore().GetSectionNames().empty());
}

// Reading stops at the first character that does not belong to a decimal number: "12abc" gives 12,
// and "0x10" stops at the x and gives 0. A number beyond int is held at 2147483647. The default of
// -5 is for a missing entry only; an entry whose text is no number gives 0.
TEST(ProfileStore, IntegersAreReadFromTextsLikeAtoi)
{
  struct Case
  {
    const char* name;
    const char* stored; // nullptr: no entry
    int expected;
  };
  // clang-format off
  const Case cases[] = {
    {"plain number",            "42",          42},
    {"negative with blanks",    "  -7",        -7},
    {"digits then text",        "12abc",       12},
    {"text only",               "abc",         0},
    {"empty text",              "",            0},
    {"hex is not parsed",       "0x10",        0},
    {"beyond int clamps",       "99999999999", 2147483647},
    {"missing entry",           nullptr,       -5},
  };
  // clang-format on
  CProfileStore store;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The store is shared by the cases, so the missing entry has to be made by deleting it with a
    // null value. Otherwise the last case would still find the text of the case before and read
    // 2147483647 instead of -5.
    if (c.stored)
      ASSERT_TRUE(store.WriteString("Program Option", "CheckVersion", c.stored));
    else
      ASSERT_TRUE(store.WriteString("Program Option", "CheckVersion", nullptr));
    EXPECT_EQ(static_cast<int>(store.GetInt("Program Option", "CheckVersion", -5)), c.expected);
  }
}

TEST(ProfileStore, WrittenIntegersReadBackAsNumbersAndTexts)
{
  ksar::test::TempDir dir;
  const CString path(dir.File("ksar.ini"));
  // The lowest int is written as a subtraction because 2147483648 does not fit an int; with a
  // literal of a wider type the list would hold mixed types and not compile.
  for (const int value : {0, 1, -1, 2147483647, -2147483647 - 1})
  {
    SCOPED_TRACE(value);
    // The store lives for this statement only, so the next one has to read the number from the
    // file.
    ASSERT_TRUE(CProfileStore(path).WriteInt("Settings", "LastShowStatus", value));
    CProfileStore reloaded(path);
    EXPECT_EQ(static_cast<int>(reloaded.GetInt("Settings", "LastShowStatus", 99)), value);
    CString text;
    // An integer is kept as plain decimal text, so it can be read as a string as well.
    text.Format("%d", value);
    EXPECT_EQ(reloaded.GetString("Settings", "LastShowStatus"), text);
  }
}

TEST(ProfileStore, DeletesEntriesAndSectionsDurably)
{
  ksar::test::TempDir dir;
  const CString path(dir.File("ksar.ini"));
  CProfileStore store(path);
  ASSERT_TRUE(store.WriteString("OPTION", "DAVOR_DIR", "D:\\DAVOR"));
  ASSERT_TRUE(store.WriteString("OPTION", "EXCAV_DIR", "D:\\EXCAV"));
  ASSERT_TRUE(store.WriteString("Settings", "LastShowStatus", "1"));

  // A null value deletes one entry, while the null entry name further down deletes the section.
  // Each deletion is checked through a new store, because it has to have reached the file and not
  // just memory.
  ASSERT_TRUE(store.WriteString("option", "davor_dir", nullptr));
  EXPECT_FALSE(CProfileStore(path).HasEntry("OPTION", "DAVOR_DIR"));
  EXPECT_EQ(CProfileStore(path).GetString("OPTION", "EXCAV_DIR"), "D:\\EXCAV");

  ASSERT_TRUE(store.WriteString("OPTION", nullptr, nullptr));
  CProfileStore reloaded(path);
  EXPECT_FALSE(reloaded.HasEntry("OPTION", "EXCAV_DIR"));
  EXPECT_EQ(reloaded.GetString("Settings", "LastShowStatus"), "1");
  // The header has to go as well; an empty "[OPTION]" left behind would be found here.
  EXPECT_EQ(ReadAll(path.str()).find("OPTION"), std::string::npos);

  // Deleting what is not there succeeds; a section re-created after deletion starts empty.
  EXPECT_TRUE(store.WriteString("OPTION", "DAVOR_DIR", nullptr));
  EXPECT_TRUE(store.WriteString("Nowhere", nullptr, nullptr));
  // Creating the section again must not bring back what it held before: EXCAV_DIR stays gone.
  ASSERT_TRUE(store.WriteString("OPTION", "New", "n"));
  EXPECT_FALSE(store.HasEntry("OPTION", "EXCAV_DIR"));
}

TEST(ProfileStore, RefusesWhatItCannotStore)
{
  CProfileStore store;
  EXPECT_FALSE(store.WriteString(nullptr, "Entry", "value"));
  // Reading with a null name gives the default instead of failing; without a default the result is
  // an empty text.
  EXPECT_EQ(store.GetString(nullptr, "Entry", "dflt"), "dflt");
  EXPECT_EQ(store.GetString("Section", nullptr, "dflt"), "dflt");
  EXPECT_EQ(store.GetString("Section", "Entry"), "");

  ASSERT_TRUE(store.WriteString("Section", "Entry", "short"));
  // The value has 1048576 bytes. The loader skips a line slightly longer than that, as the
  // damaged-file cases show, so a value of this size is refused on writing instead of being lost
  // on the next load.
  const std::string huge(std::size_t{1} << 20, 'x');
  EXPECT_FALSE(store.WriteString("Section", "Entry", huge.c_str()));
  EXPECT_EQ(store.GetString("Section", "Entry"), "short");
}

TEST(ProfileStore, MissingFileIsAnEmptyProfileAndTheFirstWriteCreatesIt)
{
  ksar::test::TempDir dir;
  // Neither of the two folders exists yet. Loading and reading take that for an empty profile, and
  // the first write has to create the folders along with the file.
  const std::string path = dir.File("config/Ksar/ksar.ini");
  CProfileStore store{CString(path)};
  EXPECT_FALSE(store.HasEntry("Settings", "LastShowStatus"));
  EXPECT_EQ(static_cast<int>(store.GetInt("Settings", "LastShowStatus", 3)), 3);
  ASSERT_TRUE(store.WriteInt("Settings", "LastShowStatus", 0));
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  // The profile is the only file in its folder, so the write left no temporary or lock file
  // behind.
  EXPECT_EQ(FolderEntries(dir.Path() / "config/Ksar"), std::vector<std::string>{"ksar.ini"});
}

TEST(ProfileStore, DamagedFilesLoadWhatCanBeRead)
{
  struct Expect
  {
    const char* section;
    const char* entry;
    const char* value; // nullptr: the entry must not exist
  };
  struct Case
  {
    const char* name;
    // A std::string, not a char pointer, because one case contains null bytes. Its literal carries
    // the s suffix, which keeps the full length; read as a C string it would end at its first
    // byte.
    std::string bytes;
    std::vector<Expect> expect;
  };
  // The value alone is ten bytes over 2^20, so the line exceeds the loader's limit. The entry
  // after it must still be read.
  const std::string longLine = "Long=" + std::string((std::size_t{1} << 20) + 10, 'a') + "\n";
  // clang-format off
  const Case cases[] = {
    {"empty file", "", {{"S", "A", nullptr}}},
    {"binary junk around entries",
     "\x00\x01\xFF\xFE junk\n[S]\nA=1\n\x7F\x00garbage=\x00\nB=2\n"s,
     {{"S", "A", "1"}, {"S", "B", "2"}}},
    {"lines without equals are skipped", "[S]\nno equals here\nA=1\n", {{"S", "A", "1"}}},
    {"entries before any section are ignored", "A=0\n[S]\nA=1\n", {{"S", "A", "1"}}},
    {"broken header drops its entries", "[S]\nA=1\n[Broken\nB=2\n[T]\nC=3\n",
     {{"S", "A", "1"}, {"S", "B", nullptr}, {"Broken", "B", nullptr}, {"T", "C", "3"}}},
    {"overlong line is skipped", "[S]\n" + longLine + "A=1\n", {{"S", "Long", nullptr}, {"S", "A", "1"}}},
    {"invalid UTF-8 bytes are kept", "[S]\nA=\xFF\xC3(\xED\xA0\x80\nB=2\n",
     {{"S", "A", "\xFF\xC3(\xED\xA0\x80"}, {"S", "B", "2"}}},
    {"CRLF line ends and a byte-order mark", "\xEF\xBB\xBF[S]\r\nA=1\r\nB=\r\n",
     {{"S", "A", "1"}, {"S", "B", ""}}},
    {"no newline at the end", "[S]\nA=last", {{"S", "A", "last"}}},
    {"duplicate entry takes the later value", "[S]\nA=1\n[T]\nX=x\n[s]\na=2\n", {{"S", "A", "2"}, {"T", "X", "x"}}},
    {"lone backslash at the end of a value", "[S]\nA=ends\\\n", {{"S", "A", "ends\\"}}},
    {"comment lines", "; comment\n[S]\n# A=0\nA=1\n", {{"S", "A", "1"}, {"S", "# A", nullptr}}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ksar::test::TempDir dir;
    const std::string path = dir.File("ksar.ini");
    // The file has to be complete before the store is made, since the store loads it on
    // construction.
    WriteAll(path, c.bytes);
    CProfileStore store{CString(path)};
    for (const Expect& e : c.expect)
    {
      SCOPED_TRACE(std::string(e.section) + "/" + e.entry);
      // A null value means the entry must be absent, which GetString could not tell from an entry
      // whose text equals the default.
      if (e.value)
        EXPECT_EQ(store.GetString(e.section, e.entry, "missing"), e.value);
      else
        EXPECT_FALSE(store.HasEntry(e.section, e.entry));
    }
    // What was loaded is written back whole and reads back the same.
    ASSERT_TRUE(store.WriteString("Added", "Entry", "1"));
    // Adding one entry makes the store write the whole profile again. Values rescued from a
    // damaged file have to survive that, including bytes that are not valid UTF-8.
    CProfileStore reloaded{CString(path)};
    for (const Expect& e : c.expect)
    {
      if (e.value)
      {
        EXPECT_EQ(reloaded.GetString(e.section, e.entry, "missing"), e.value);
      }
    }
  }
}

// Two programs with the same profile: each write is applied to the file as it is then, so neither
// loses the other's values, and the writer takes the other's values in.
TEST(ProfileStore, TwoProgramsWritingTheSameProfileKeepEachOthersValues)
{
  ksar::test::TempDir dir;
  const CString path(dir.File("ksar.ini"));
  CProfileStore first(path);
  CProfileStore second(path); // loaded before the first one writes
  ASSERT_TRUE(first.WriteString("Settings", "LastShowStatus", "1"));
  // The second store was loaded before LastShowStatus existed. If it wrote out its own memory,
  // that value would be lost; it has to apply its one change to the file's present content.
  ASSERT_TRUE(second.WriteString("Settings", "Work Directory", "/w"));
  ASSERT_TRUE(second.WriteString("Other", "A", "x"));
  // This write takes the second store's values into the first, which is why Work Directory can be
  // read from first below without loading again.
  ASSERT_TRUE(first.WriteString("Settings", "Tabs", "2"));
  // A third store sees the file alone, without the memory of either writer.
  const CProfileStore reread(path);
  EXPECT_EQ(reread.GetString("Settings", "LastShowStatus"), "1");
  EXPECT_EQ(reread.GetString("Settings", "Work Directory"), "/w");
  EXPECT_EQ(reread.GetString("Other", "A"), "x");
  EXPECT_EQ(reread.GetString("Settings", "Tabs"), "2");
  EXPECT_EQ(first.GetString("Settings", "Work Directory"), "/w") << "taken in with the first's write";
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"ksar.ini"});
}

TEST(ProfileStore, FailedWriteLeavesThePreviousFileAndValue)
{
  ksar::test::TempDir dir;
  const CString path(dir.File("ksar.ini"));
  CProfileStore store(path);
  ASSERT_TRUE(store.WriteString("Settings", "Work Directory", "D:\\Work"));
  const std::string before = ReadAll(path.str());

  // Limit the size of files this process may write, so the new content cannot be written.
  rlimit saved{};
  // The limit holds for the whole process, so the saved value is put back straight after the one
  // write under test.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write call fail with an error that the store can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Sixteen bytes above the present file leaves far too little room for a value of 4096, so the
  // write is bound to fail.
  small.rlim_cur = before.size() + 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string large(4096, 'v');
  // The result is only kept here and checked after the limit and the signal handler are back, so a
  // failing check cannot leave them changed.
  const BOOL written = store.WriteString("Settings", "Work Directory", large.c_str());
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_FALSE(store.GetLastWriteError().IsEmpty());
  // The old file is intact byte for byte. Writing over it in place would have left it cut off or
  // half new.
  EXPECT_EQ(ReadAll(path.str()), before);
  // Memory follows the file: a value that could not be saved is not shown as if it had been.
  EXPECT_EQ(store.GetString("Settings", "Work Directory"), "D:\\Work");
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"ksar.ini"});

  // The store keeps working once writing is possible again.
  ASSERT_TRUE(store.WriteString("Settings", "Work Directory", large.c_str()));
  EXPECT_EQ(CProfileStore(path).GetString("Settings", "Work Directory"), large.c_str());
  // A successful write clears the error text of the failed one.
  EXPECT_TRUE(store.GetLastWriteError().IsEmpty());
}

TEST(ProfileStore, WriteIntoAnUnusableFolderFailsAndKeepsTheValue)
{
  ksar::test::TempDir dir;
  // A regular file stands where the profile's folder should be, so the folder can be neither used
  // nor created. Unlike missing permissions, this stops root too.
  WriteAll(dir.File("plain"), "not a folder");
  CProfileStore store{CString(dir.File("plain/ksar.ini"))};
  EXPECT_FALSE(store.WriteString("Settings", "LastShowStatus", "1"));
  EXPECT_FALSE(store.HasEntry("Settings", "LastShowStatus"));
  EXPECT_EQ(ReadAll(dir.File("plain")), "not a folder");
}

TEST(ProfileStore, UnreadableFileIsNeverOverwritten)
{
  // Root reads the file whatever its permissions, so the load would succeed and the test would
  // have nothing to check.
  if (geteuid() == 0)
    GTEST_SKIP() << "permissions do not stop root from reading";
  ksar::test::TempDir dir;
  const std::string path = dir.File("ksar.ini");
  WriteAll(path, "[Settings]\nLastShowStatus=1\n");
  // The file is closed to reading only while the store loads.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  CProfileStore store{CString(path)};
  // Access is given back before the write, so the refusal below cannot come from the permissions
  // at that time. It comes from the failed load: the store does not know what the file held and
  // must not replace it.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(store.WriteString("Settings", "Other", "2"));
  EXPECT_FALSE(store.GetLastWriteError().IsEmpty());
  EXPECT_EQ(ReadAll(path), "[Settings]\nLastShowStatus=1\n");
}

TEST(ProfileStore, WorkerReadsWhileTheUiThreadWrites)
{
  ksar::test::TempDir dir;
  CProfileStore store{CString(dir.File("ksar.ini"))};
  // The counter exists before the reader starts, so the reader has no reason ever to get the
  // default of -1.
  ASSERT_TRUE(store.WriteInt("Program Option", "Counter", 0));
  std::atomic<bool> done{false};
  std::atomic<int> badReads{0};
  std::thread reader([&] {
    int last = 0;
    while (!done)
    {
      const int value = static_cast<int>(store.GetInt("Program Option", "Counter", -1));
      // The writer only counts up, so a smaller value than the one before is a wrong read. A
      // moment in which the entry is missing is caught as well: it gives -1, which is below the
      // starting 0.
      if (value < last)
        ++badReads;
      last = value;
    }
  });
  for (int i = 1; i <= 50; ++i)
    ASSERT_TRUE(store.WriteInt("Program Option", "Counter", i));
  // Set after the last write, so the reader runs alongside all fifty. The join then makes sure it
  // has finished counting before badReads is checked.
  done = true;
  reader.join();
  EXPECT_EQ(badReads.load(), 0);
  EXPECT_EQ(static_cast<int>(store.GetInt("Program Option", "Counter", -1)), 50);
}

} // namespace
