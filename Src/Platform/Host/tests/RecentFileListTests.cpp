// Tests of the application's recent-file list in the profile and of its document filters.
#include "WinApp.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// Builds a list from plain literals, so that the rows compare as CString values and not as
// pointers.
std::vector<CString> Paths(std::initializer_list<const char*> texts)
{
  return std::vector<CString>(texts.begin(), texts.end());
}

TEST(RecentFileList, NewestFirstMovedToTheFrontAndComparedExactly)
{
  struct Case
  {
    const char* name;
    std::vector<CString> added; // in order
    const char* removed;        // nullptr: none
    std::vector<CString> expected;
  };
  // clang-format off
  const Case cases[] = {
    {"newest first",                    Paths({"/p/a.nvk", "/p/b.nvk", "/p/c.nvk"}), nullptr, Paths({"/p/c.nvk", "/p/b.nvk", "/p/a.nvk"})},
    {"a listed path moves to the front", Paths({"/p/a.nvk", "/p/b.nvk", "/p/a.nvk"}), nullptr, Paths({"/p/a.nvk", "/p/b.nvk"})},
    {"case differs: two files",         Paths({"/p/A.nvk", "/p/a.nvk"}),             nullptr, Paths({"/p/a.nvk", "/p/A.nvk"})},
    {"empty path ignored",              Paths({"/p/a.nvk", ""}),                     nullptr, Paths({"/p/a.nvk"})},
    {"Korean path",                     Paths({"/home/user/가시설 1.nvk"}),          nullptr, Paths({"/home/user/가시설 1.nvk"})},
    {"remove the middle entry",         Paths({"/p/a.nvk", "/p/b.nvk", "/p/c.nvk"}), "/p/b.nvk", Paths({"/p/c.nvk", "/p/a.nvk"})},
    {"remove compares exactly",         Paths({"/p/a.nvk"}),                         "/P/A.NVK", Paths({"/p/a.nvk"})},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new application for each row and no profile path, so that no row starts with the entries
    // of the one before.
    CWinApp app("Ksar");
    for (const CString& path : c.added)
      app.AddToRecentFileList(path);
    if (c.removed)
      app.RemoveFromRecentFileList(c.removed);
    EXPECT_EQ(app.GetRecentFileList(), c.expected);
  }
}

TEST(RecentFileList, KeepsTwentyEntries)
{
  CWinApp app("Ksar");
  // Two more than the list holds: site1 and site2 drop off the end, leaving site22 down to site3.
  for (int i = 1; i <= 22; ++i)
  {
    CString path;
    path.Format("/work/site%d.nvk", i);
    app.AddToRecentFileList(path);
  }
  // Removing the second of 20 entries leaves 19, and the later ones move up: site20 takes the
  // place of site21.
  app.RemoveFromRecentFileList("/work/site21.nvk");
  const std::vector<CString> paths = app.GetRecentFileList();
  ASSERT_EQ(paths.size(), 19u);
  EXPECT_EQ(paths.front(), "/work/site22.nvk");
  EXPECT_EQ(paths[1], "/work/site20.nvk");
  EXPECT_EQ(paths.back(), "/work/site3.nvk");
  EXPECT_EQ(app.GetProfileString("Recent File List", "File19"), "/work/site3.nvk");
  // The last number must vanish from the profile after the move, or site3 would be stored under
  // both File19 and File20.
  EXPECT_FALSE(app.GetProfileStore().HasEntry("Recent File List", "File20"));
}

TEST(RecentFileList, IsReadBackFromTheProfileFile)
{
  ksar::test::TempDir dir;
  const std::string ini = dir.File("ksar.ini");
  {
    // The first application is gone before the second one is created, so the list can only come
    // from the file.
    CWinApp app("Ksar");
    app.SetProfilePath(ini.c_str());
    for (const char* path : {"/work/a.nvk", "/work/b.nvk", "/work/c.nvk"})
      app.AddToRecentFileList(path);
  }
  CWinApp app("Ksar");
  app.SetProfilePath(ini.c_str());
  EXPECT_EQ(app.GetRecentFileList(), Paths({"/work/c.nvk", "/work/b.nvk", "/work/a.nvk"}));
  EXPECT_EQ(app.GetProfileString("Recent File List", "File1"), "/work/c.nvk");

  // An entry emptied by hand leaves a gap that is skipped.
  app.WriteProfileString("Recent File List", "File2", "");
  // File2 held /work/b.nvk, so the entries on both sides of the gap remain, in their order.
  EXPECT_EQ(app.GetRecentFileList(), Paths({"/work/c.nvk", "/work/a.nvk"}));
}

// Two programs with the same profile add their projects in turn: one list, newest first, no entry
// lost or doubled.
TEST(RecentFileList, TwoRunningProgramsShareOneList)
{
  ksar::test::TempDir dir;
  const std::string ini = dir.File("ksar.ini");
  CWinApp first("Ksar");
  first.SetProfilePath(ini.c_str());
  CWinApp second("Ksar");
  second.SetProfilePath(ini.c_str());
  // The list grows as a, then b a, then c b a. Adding a again moves it to the front and gives a c
  // b. Each add has to start from what the file holds at that moment; if first used only its own
  // entries, adding c would drop b.
  first.AddToRecentFileList("/work/a.nvk");
  second.AddToRecentFileList("/work/b.nvk");
  first.AddToRecentFileList("/work/c.nvk");
  second.AddToRecentFileList("/work/a.nvk");
  const std::vector<CString> expected = Paths({"/work/a.nvk", "/work/c.nvk", "/work/b.nvk"});
  EXPECT_EQ(second.GetRecentFileList(), expected);
  // A third application has added nothing itself, so it shows what is really stored in the shared
  // file.
  CWinApp third("Ksar");
  third.SetProfilePath(ini.c_str());
  EXPECT_EQ(third.GetRecentFileList(), expected);
}

TEST(RecentFileList, DocumentFiltersKeepTheirOrderAndNeedNameAndExtension)
{
  CWinApp app("Ksar");
  app.AddDocTemplateFilter("Ksar 파일 (*.nvk)", ".nvk");
  // An empty name or a null extension makes the filter incomplete. It is dropped without
  // disturbing the order of the two complete ones.
  app.AddDocTemplateFilter("", ".ksd");
  app.AddDocTemplateFilter("no extension", nullptr);
  app.AddDocTemplateFilter("Border (*.brd)", ".brd");
  const std::vector<CDocTemplateFilter> expected = {{"Ksar 파일 (*.nvk)", ".nvk"}, {"Border (*.brd)", ".brd"}};
  EXPECT_EQ(app.GetDocTemplateFilters(), expected);
}

} // namespace
