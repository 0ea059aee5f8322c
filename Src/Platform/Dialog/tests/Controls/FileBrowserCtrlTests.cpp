// Tests of the file browser: what a folder lists under each filter, the order of the entries, the
// moves through the folders with their notifications, and paths that are no folder.
#include "ControlTestPage.h"
#include "Controls/FileBrowserCtrl.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace
{

// A browser control is run against a real temporary folder and reports to the recording page as
// control 301. Tests set a folder, read the listing back through Names and IndexOf, and compare
// the page's events after calls that stand for user actions. SetUp writes the files before the
// browser exists and clears the events last, so a test starts with an empty record. The listing is
// a snapshot: changes on disk appear only once the folder is read again.
class PlatformDialogFileBrowser : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { CControlTestPage::RegisterTemplate(31402, {}); }
  void SetUp() override
  {
    // The mixed letter case tests matching and sorting, and the names with a leading dot must stay
    // out of the listings. Sub comes into being only through the path of inner.vxc. The five
    // characters written are the size checked later.
    for (const char* name : {"b.VXC", "a.vxc", "plan.dxf", "notes.txt", ".hidden.vxc", "Sub/inner.vxc"})
      ksar::test::WriteAll(temp.Path() / name, "12345");
    std::filesystem::create_directories(temp.Path() / "alpha");
    std::filesystem::create_directories(temp.Path() / ".cache");
    ASSERT_TRUE(page.Create(31402));
    // The template has no items, so the control is created by hand with the page as parent, which
    // brings its notifications to the page.
    ASSERT_TRUE(browser.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &page, 301));
    page.events.clear();
  }
  CString Folder() const { return CString(temp.Path().string().c_str()); }
  std::vector<CString> Names() const
  {
    std::vector<CString> names;
    // The slash marks folders, so one list comparison checks both the names and the kind of each
    // entry.
    for (const CFileBrowserEntry& entry : browser.GetEntries())
      names.push_back(entry.bFolder ? entry.strName + "/" : entry.strName);
    return names;
  }
  // Names are compared exactly and without the slash, so a folder is found as "Sub". A caller that
  // uses the result as an index must know that the entry is listed.
  int IndexOf(const char* name) const
  {
    const auto& entries = browser.GetEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].strName == name)
        return static_cast<int>(i);
    return -1;
  }

  // Members are destroyed in reverse order: the browser goes before its parent page, and the
  // folder on disk goes last.
  ksar::test::TempDir temp;
  CControlTestPage page{31402};
  CFileBrowserCtrl browser;
};

TEST(PlatformDialogFilePattern, MatchTable)
{
  struct Case
  {
    const char* name;
    const char* file;
    const char* pattern;
    bool match;
  };
  // clang-format off
  const Case cases[] = {
    {"extension in other letter case", "MODEL.VXC",  "*.vxc",   true},
    {"other extension",                "model.vxd",  "*.vxc",   false},
    {"star-dot-star takes a bare name", "README",    "*.*",     true},
    {"question mark is one character", "a1.nvk",     "a?.nvk",  true},
    {"question mark is not none",      "a.nvk",      "a?.nvk",  false},
    {"several stars back-track",       "x.tar.gz",   "*.*.gz",  true},
    {"pattern longer than the name",   "a",          "a*b",     false},
    {"Korean names compare exactly",   "지반.VXC",   "지반.vxc", true},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // In "x.tar.gz" the first star can take "x" and the second "tar", which leaves ".gz" to match
    // literally. "*.*" is special, as it accepts README although that name has no dot.
    EXPECT_EQ(MatchFilePattern(c.file, c.pattern) != FALSE, c.match);
  }
}

TEST_F(PlatformDialogFileBrowser, FoldersFirstThenTheFilesOfTheFilter)
{
  struct Case
  {
    const char* name;
    int filter;
    std::vector<CString> expected;
  };
  const std::vector<CFileDialogFilter> filters = {
      {"Model (*.vxc)", {"*.vxc"}}, {"Drawings", {"*.dxf", "*.txt"}}, {"All", {"*.*"}}};
  const Case cases[] = {
      {"one pattern in any letter case", 0, {"alpha/", "Sub/", "a.vxc", "b.VXC"}},
      {"several patterns", 1, {"alpha/", "Sub/", "notes.txt", "plan.dxf"}},
      {"every file", 2, {"alpha/", "Sub/", "a.vxc", "b.VXC", "notes.txt", "plan.dxf"}},
      {"an index past the entries is the last",
       9,
       {"alpha/", "Sub/", "a.vxc", "b.VXC", "notes.txt", "plan.dxf"}},
  };
  ASSERT_TRUE(browser.SetFolder(Folder().GetString()));
  browser.SetFilters(filters);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // With three filters the last index is 2, so 9 must give the same listing as 2.
    browser.SetCurrentFilter(c.filter);
    EXPECT_EQ(Names(), c.expected);
  }
  // The last case left the filter for all files on, so notes.txt is certain to be listed here.
  const CFileBrowserEntry& file = browser.GetEntries()[IndexOf("notes.txt")];
  EXPECT_EQ(file.nSize, 5u);
  EXPECT_GT(file.nModified, 1600000000) << "seconds since 1970";
  // Without filters every file is listed.
  browser.SetFilters({});
  // Two folders and four files make six; the names with a leading dot stay hidden even without a
  // filter.
  EXPECT_EQ(Names().size(), 6u);
}

TEST_F(PlatformDialogFileBrowser, FoldersThatCannotBeShown)
{
  ASSERT_TRUE(browser.SetFolder(Folder().GetString()));
  struct Case
  {
    const char* name;
    CString path;
  };
  const Case cases[] = {
      {"empty path", ""},
      {"missing folder", Folder() + "/missing"},
      {"a file", Folder() + "/a.vxc"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(browser.SetFolder(c.path.GetString()));
    // A refused path must leave the folder shown before in place, so the same check holds after
    // every case.
    EXPECT_EQ(browser.GetFolder(), Folder());
  }
  // Dots and a trailing separator are resolved.
  ASSERT_TRUE(browser.SetFolder((Folder() + "/Sub/../alpha/").GetString()));
  EXPECT_EQ(browser.GetFolder(), Folder() + "/alpha");
  EXPECT_TRUE(browser.GetEntries().empty());
  ASSERT_TRUE(browser.SetFolder("/"));
  EXPECT_EQ(browser.GetFolder(), "/");
  EXPECT_FALSE(browser.Up()) << "nothing above the top";
}

TEST_F(PlatformDialogFileBrowser, UserMovesAndTheirNotifications)
{
  ASSERT_TRUE(browser.SetFolder(Folder().GetString()));
  EXPECT_TRUE(page.events.empty()) << "the program's own calls send nothing";

  browser.UserSelect(IndexOf("a.vxc"));
  EXPECT_EQ(browser.GetSelectedPath(), Folder() + "/a.vxc");
  // Selecting the row that is already selected must add no second event.
  browser.UserSelect(IndexOf("a.vxc"));
  EXPECT_EQ(page.events, std::vector<CControlEvent>{Cmd(301, FBN_SELCHANGE)}) << "once per change";

  // A file activated is the dialog's OK; a folder activated is entered, without a selection.
  page.events.clear();
  // The selection moves from a.vxc to plan.dxf first, so the parent can already read the new path
  // when FBN_FILEOK arrives.
  browser.UserActivate(IndexOf("plan.dxf"));
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{Cmd(301, FBN_SELCHANGE), Cmd(301, FBN_FILEOK)}));
  page.events.clear();
  browser.UserActivate(IndexOf("Sub"));
  EXPECT_EQ(browser.GetFolder(), Folder() + "/Sub");
  EXPECT_EQ(browser.GetSelection(), -1);
  EXPECT_EQ(Names(), std::vector<CString>{"inner.vxc"});
  browser.UserUp();
  EXPECT_EQ(browser.GetFolder(), Folder());
  browser.UserSetFolder((Folder() + "/missing").GetString());
  browser.UserSetFolder(Folder().GetString());
  // The two events come from entering Sub and from going back up. Losing the selection on entering
  // Sub sends no FBN_SELCHANGE.
  EXPECT_EQ(page.events, (std::vector<CControlEvent>{Cmd(301, FBN_FOLDERCHANGE), Cmd(301, FBN_FOLDERCHANGE)}))
      << "a folder that cannot be shown and the same folder again send nothing";

  // Files that come later show after Refresh.
  ksar::test::WriteAll(temp.Path() / "c.vxc", "1");
  // The file is on disk already, but the entries were read before it was written.
  EXPECT_EQ(IndexOf("c.vxc"), -1);
  browser.Refresh();
  EXPECT_GE(IndexOf("c.vxc"), 0);
}

} // namespace
