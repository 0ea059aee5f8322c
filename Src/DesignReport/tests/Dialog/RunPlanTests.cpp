// The output dialog's file names: one table over the modes, dotted folders and site names, the
// brackets and the extension.
#include "Dialog/ReportRunPlan.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

// The plan is checked as plain data: inputs go into MakeReportRunPlan and the resulting paths are
// compared as strings, with no dialog or report involved. The first path comes from the user's
// choice and later ones are built from its folder and each side's label. The second test creates
// real files in a temporary folder, because ExistingLaterTargets looks at the disk.
TEST(ReportRunPlan, FileNamesOfEveryMode)
{
  struct Case
  {
    const char* name;
    int nMode;
    const char* site;
    const char* chosen;
    std::vector<std::string> paths;
  };
  // In the third row the chosen path lacks the site name, so the second file is "prj" from the
  // title, then the label "Site.A_A-2", then "_계산서.xlsx". The fourth row's path holds the name and
  // "prj_" drops out. The fifth row lacks it too, but in mode 2 no title is added.
  const Case cases[] = {
      {"mode 0 in a dotted folder keeps the folder",
       0,
       "S",
       "/my.projects/S_A-1_계산서.xlsx",
       {"/my.projects/S_A-1_계산서.xlsx"}},
      {"mode 2 in a dotted folder: later files beside the first",
       2,
       "S",
       "/my.projects/S_A-1_계산서.xlsx",
       {"/my.projects/S_A-1_계산서.xlsx", "/my.projects/S_A-2_계산서.xlsx"}},
      {"mode 1 with a site Site.A and a path without Site: the document title first",
       1,
       "Site.A",
       "/out/report.xlsx",
       {"/out/report.xlsx", "/out/prj_Site.A_A-2_계산서.xlsx"}},
      {"a site Site.A and a path holding Site: the label alone",
       1,
       "Site.A",
       "/out/Site.A_A-1.xlsx",
       {"/out/Site.A_A-1.xlsx", "/out/Site.A_A-2_계산서.xlsx"}},
      {"brackets become parentheses", 2, "S", "/out/[1].xlsx", {"/out/(1).xlsx", "/out/S_A-2_계산서.xlsx"}},
      {"an .xls choice is written as .xlsx", 0, "S", "/out/r.xls", {"/out/r.xlsx"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CReportRunInput in;
    in.nMode = c.nMode;
    // The side, section and label arrays run in parallel, one position per report. Two sides go in
    // for each mode, yet mode 0 plans a single file.
    in.arrSide = {0, 1};
    in.arrSection = {0, 0};
    const std::string site = c.site;
    in.arrLabel = {(site + "_A-1").c_str(), (site + "_A-2").c_str()};
    in.strChosenPath = c.chosen;
    in.strSiteName = c.site;
    in.strDocTitle = "prj.nvk";
    std::vector<std::string> paths;
    for (const CReportRunItem& item : MakeReportRunPlan(in))
      paths.push_back(item.strPath.str());
    EXPECT_EQ(paths, c.paths);
  }
  EXPECT_EQ(ProposeReportName("S.1_A[1]-1"), "S.1_A(1)-1_계산서") << "a dot in the label is no extension";
  // The last dot lies before the last separator, so it belongs to a folder and nothing is cut. The
  // next line has the same folder dot with backslashes and a real extension.
  EXPECT_EQ(CutFileExtension("/a.b/c"), "/a.b/c");
  EXPECT_EQ(CutFileExtension("C:\\a.b\\c.nvk"), "C:\\a.b\\c");
}

TEST(ReportRunPlan, ExistingLaterTargetsAreListed)
{
  ksar::test::TempDir dir;
  std::vector<CReportRunItem> plan(3);
  plan[0].strPath = dir.File("a.xlsx").c_str();
  plan[1].strPath = dir.File("b.xlsx").c_str();
  plan[2].strPath = dir.File("c.xlsx").c_str();
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // check.
  std::ofstream(dir.File("a.xlsx")) << "x";
  std::ofstream(dir.File("c.xlsx")) << "x";
  const std::vector<CString> existing = ExistingLaterTargets(plan);
  // Of the three targets a and c exist. The first is skipped although it exists and b is absent,
  // which leaves c.
  ASSERT_EQ(existing.size(), 1u) << "the chosen file was confirmed by the save dialog";
  EXPECT_EQ(existing[0], plan[2].strPath);
}
