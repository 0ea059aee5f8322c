// Starts the program on a project in a fresh profile under the virtual display: the frame, its
// tabs and panes, the drawn 3-D model, the profile written at the end, and a second start that
// restores the layout.
#include "ProgramHomeTest.h"
#include "ProgramOnPath.h"
#include "Screenshot.h"
#include "TestFiles.h"

#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// The "key=value" lines of the state file.
std::map<std::string, std::string> ReadState(const std::string& path)
{
  std::map<std::string, std::string> state;
  std::istringstream lines(ksar::test::ReadAll(path));
  for (std::string line; std::getline(lines, line);)
    if (const auto eq = line.find('='); eq != std::string::npos)
      state[line.substr(0, eq)] = line.substr(eq + 1);
  return state;
}

// The shared home with the fixture project.
class StartupProject : public CProgramHomeTest
{
protected:
  // Starts the program, waits for its state file, takes the screenshot, ends it with SIGTERM and
  // returns the state; the exit code goes to m_nExit.
  std::map<std::string, std::string> RunProgram(const std::string& shot)
  {
    const std::string ready = m_home.File(shot + ".ready");
    setenv("KSAR_TEST_READY_FILE", ready.c_str(), 1);
    // A run that changed the project left its recovery copy at SIGTERM; the next run would start
    // with the offer to restore it.
    std::filesystem::remove_all(m_home.Path() / ".local/state/ksar/recovery");
    CChildProcess program;
    CChildProcessStart start;
    start.arrArgs = {KSAR_PROGRAM_PATH, m_project.c_str()};
    start.strLogPath = m_home.File(shot + ".log").c_str();
    m_nExit = -1;
    if (!program.Start(start))
      return {};
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!std::filesystem::exists(ready) && program.IsRunning() &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(100ms);
    std::this_thread::sleep_for(1500ms); // the views paint after the first idle time
    m_strShot = ScreenshotFolder() + "/" + shot + ".png";
    CChildProcessStart screenshot;
    screenshot.arrArgs = {"/usr/bin/import", "-window", "root", m_strShot.c_str()};
    RunToEnd(screenshot, 60s);
    const std::map<std::string, std::string> state = ReadState(ready);
    kill(program.GetPid(), SIGTERM);
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (program.IsRunning() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(100ms);
    m_nExit = program.HasEnded() ? program.GetExitCode() : -1;
    return state;
  }

  // Runs the program with the steps (comma-separated, taken before the state is written; none when
  // empty) and returns the state it wrote; the exit code goes to m_nExit. A run that wrote no state
  // fails the test with the run's log: call it in ASSERT_NO_FATAL_FAILURE to end the test there.
  std::map<std::string, std::string> RunSteps(const std::string& steps, const std::string& shot)
  {
    if (!steps.empty())
      setenv("KSAR_TEST_COMMANDS", steps.c_str(), 1);
    std::map<std::string, std::string> state = RunProgram(shot);
    unsetenv("KSAR_TEST_COMMANDS");
    if (state.empty())
      [&] {
        FAIL() << shot << ": no state file; log:\n" << ksar::test::ReadAll(m_home.File(shot + ".log"));
      }();
    return state;
  }

  static std::string ScreenshotFolder()
  {
    const char* pszDir = std::getenv("KSAR_SCREENSHOT_DIR");
    const std::string folder = pszDir && *pszDir ? pszDir : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(folder);
    return folder;
  }

  std::string Profile() const { return ksar::test::ReadAll(m_home.File(".config/Quorin/ksar.ini")); }

  // The program's first sample as the project; bWithoutNotice: its detail pages open without the
  // one-time notice box; bBracing: and the first site's struts have their horizontal bracing.
  void UseFirstSample(bool bWithoutNotice, bool bBracing = false)
  {
    const std::filesystem::path sample =
        std::filesystem::path(KSAR_PROGRAM_PATH).parent_path() / "../share/ksar/Sample/Sample1.nvk";
    ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
    if (!bWithoutNotice)
    {
      std::filesystem::copy_file(sample, m_project, std::filesystem::copy_options::overwrite_existing);
      return;
    }
    CChildProcessStart fixture;
    fixture.arrArgs = {KSAR_FIXTURE_PATH, m_project.c_str(), sample.string().c_str()};
    if (bBracing)
      fixture.arrArgs.push_back("bracing");
    fixture.strLogPath = m_home.File("copy.log").c_str();
    ASSERT_EQ(RunToEnd(fixture, 120s), 0) << ksar::test::ReadAll(m_home.File("copy.log"));
  }

  std::string m_strShot;
  int m_nExit = -1;
};

CRect RectOf(const std::string& text)
{
  int values[4] = {};
  const char* p = text.data();
  const char* const end = text.data() + text.size();
  for (int& value : values)
  {
    const auto [next, error] = std::from_chars(p, end, value);
    if (error != std::errc())
      return CRect();
    p = next < end && *next == ',' ? next + 1 : next;
  }
  return CRect(values[0], values[1], values[0] + values[2], values[1] + values[3]);
}

// The share of the rectangle's pixels that differ from its most frequent colour (the background).
double DrawnFraction(const CScreenshotStats& screen, const CRect& rect)
{
  std::map<std::uint32_t, std::int64_t> counts;
  std::int64_t nPixels = 0;
  for (int y = std::max(0, int(rect.top)); y < std::min(screen.nHeight, int(rect.bottom)); ++y)
    for (int x = std::max(0, int(rect.left)); x < std::min(screen.nWidth, int(rect.right)); ++x, ++nPixels)
      ++counts[screen.At(x, y)];
  std::int64_t nMost = 0;
  for (const auto& [colour, n] : counts)
    nMost = std::max<std::int64_t>(nMost, n);
  return nPixels > 0 ? 1.0 - double(nMost) / double(nPixels) : 0.0;
}

// The share of the rectangle's pixels for which the test holds.
template <class Test> double FractionWhere(const CScreenshotStats& screen, const CRect& rect, Test test)
{
  std::int64_t nHits = 0, nPixels = 0;
  for (int y = std::max(0, int(rect.top)); y < std::min(screen.nHeight, int(rect.bottom)); ++y)
    for (int x = std::max(0, int(rect.left)); x < std::min(screen.nWidth, int(rect.right)); ++x, ++nPixels)
      nHits += test(screen.At(x, y), x, y) ? 1 : 0;
  return nPixels > 0 ? double(nHits) / double(nPixels) : 0.0;
}

int Red(std::uint32_t c)
{
  return int(c >> 16 & 0xFF);
}
int Green(std::uint32_t c)
{
  return int(c >> 8 & 0xFF);
}
int Blue(std::uint32_t c)
{
  return int(c & 0xFF);
}

// The bounding box of the rectangle's pixels that differ from its most frequent colour.
CRect InkBox(const CScreenshotStats& screen, const CRect& rect)
{
  std::map<std::uint32_t, std::int64_t> counts;
  for (int y = rect.top; y < std::min(screen.nHeight, int(rect.bottom)); ++y)
    for (int x = rect.left; x < std::min(screen.nWidth, int(rect.right)); ++x)
      ++counts[screen.At(x, y)];
  std::uint32_t background = 0;
  std::int64_t nMost = 0;
  for (const auto& [colour, n] : counts)
    if (n > nMost)
      std::tie(background, nMost) = std::tie(colour, n);
  CRect box(rect.right, rect.bottom, rect.left, rect.top);
  for (int y = rect.top; y < std::min(screen.nHeight, int(rect.bottom)); ++y)
    for (int x = rect.left; x < std::min(screen.nWidth, int(rect.right)); ++x)
      if (screen.At(x, y) != background)
        box = CRect(std::min(int(box.left), x), std::min(int(box.top), y), std::max(int(box.right), x + 1),
                    std::max(int(box.bottom), y + 1));
  return box;
}

TEST_F(StartupProject, OpensTheProjectFromTheCommandLineAndKeepsTheLayout)
{
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("", "Startup"));
  EXPECT_EQ(m_nExit, 0) << ksar::test::ReadAll(m_home.File("Startup.log"));
  EXPECT_EQ(state["maximised"], "1");
  EXPECT_EQ(state["tabs"], "3D View|2D View");
  EXPECT_EQ(state["tabcolours"], "1000000|1000001") << "each child takes the next tab colour";
  EXPECT_EQ(state["title"].rfind("Norvik - 시험 현장", 0), 0u) << state["title"];
  EXPECT_EQ(state["ribbon"], "상세설정|가시설설정|해석단면설정|도구|명령어|3D 뷰|출력|도면편집|도움말");
  EXPECT_EQ(state["menus"], "파일|테마|도움말");
  EXPECT_EQ(state["statusfields"], "6");
  EXPECT_EQ(state["navigation"], "50067|50072|50066|50065|50321|50322,50067");
  EXPECT_EQ(state["pane.103"], "closed");
  EXPECT_EQ(state["pane.102.title"], "시작") << "the navigation pane's caption names the start page it shows";
  EXPECT_EQ(state["inputrender"], "1") << "the input pages draw into the 3-D view's render window";
  EXPECT_EQ(state["modified"], "0");
  for (const char* pane : {"pane.104", "pane.102", "pane.105", "pane.257", "pane.258"})
    EXPECT_EQ(state[pane], "shown") << pane;

  const CScreenshotStats screen = ReadScreenshot(m_strShot.c_str());
  ASSERT_GT(screen.nWidth, 0) << m_strShot << " does not decode";
  EXPECT_GT(screen.nDistinctColours, 1) << "the screen is uniform";
  const CRect view = RectOf(state["view3d"]);
  ASSERT_GT(view.Width(), 0) << "the 3-D view is not on screen";
  // The model in the 3-D view: the view's own background is its most frequent colour.
  EXPECT_GE(DrawnFraction(screen, view), 0.002) << "nothing drawn in the 3-D view";

  const std::string profile = Profile();
  const std::string resources =
    std::filesystem::weakly_canonical(std::filesystem::path(KSAR_PROGRAM_PATH).parent_path() / "../share/ksar").string();
  EXPECT_NE(profile.find("Fixed Directory=" + resources + "\n"), std::string::npos) << profile;
  EXPECT_NE(profile.find("Work Directory=" + m_home.Path().string() + "/현장 자료"), std::string::npos)
      << profile;
  EXPECT_NE(profile.find("LastShowStatus=1"), std::string::npos) << profile;
  EXPECT_NE(profile.find("XTP_XCB_VERSION=211"), std::string::npos) << profile;
  EXPECT_NE(profile.find("[DockingPaneLayouts]"), std::string::npos) << profile;

  // A second start with the same profile restores the layout; the input pane stays closed.
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("", "StartupAgain"));
  EXPECT_EQ(m_nExit, 0);
  EXPECT_EQ(state["pane.103"], "closed");
  EXPECT_EQ(state["pane.257"], "shown");
  EXPECT_EQ(state["tabs"], "3D View|2D View");
}

// The 3-D view docked into a pane of its own: the tabs keep the 2-D view, the pane shows, and the
// model is drawn in the new GL window inside the pane.
TEST_F(StartupProject, The3DViewDocksIntoAPaneAndDrawsThere)
{
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4794,5491", "Docking"));
  EXPECT_EQ(m_nExit, 0);
  EXPECT_EQ(state["tabs"], "2D View");
  EXPECT_EQ(state["pane.dock1"], "shown");
  const CRect view = RectOf(state["view3d"]);
  ASSERT_GT(view.Width(), 0) << "the 3-D view is not on screen";
  const CScreenshotStats screen = ReadScreenshot(m_strShot.c_str());
  ASSERT_GT(screen.nWidth, 0) << m_strShot << " does not decode";
  EXPECT_GE(DrawnFraction(screen, view), 0.002) << "nothing drawn in the docked 3-D view";
}

// The basic-data page from the input menu: the input manager's page is made inside the input pane,
// which opens and shows the page's grid.
TEST_F(StartupProject, TheInputMenuOpensItsPageInTheInputPane)
{
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("12001", "InputPage"));
  EXPECT_EQ(m_nExit, 0);
  EXPECT_EQ(state["pane.103"], "shown");
  EXPECT_EQ(state["inputpage"], "12001");
  const CRect pane = RectOf(state["input"]);
  ASSERT_GT(pane.Width(), 0) << "the input pane is not on screen";
  const CScreenshotStats screen = ReadScreenshot(m_strShot.c_str());
  ASSERT_GT(screen.nWidth, 0) << m_strShot << " does not decode";
  EXPECT_GE(DrawnFraction(screen, pane), 0.02) << "the page is not drawn in the input pane";
  // The navigation bar went to the input tree, which shows the workflow with the page selected.
  EXPECT_EQ(state["navigation"], "50067|50072|50066|50065|50321|50322,50066");
  EXPECT_EQ(state["pane.102.title"], "입력트리");
  EXPECT_EQ(state["inputtree"], "기초자료 설정");
  const CRect tree = RectOf(state["navpane"]);
  ASSERT_GT(tree.Width(), 0) << "the input tree is not on screen";
  EXPECT_GE(DrawnFraction(screen, tree), 0.03) << "the input tree shows no items";
}

// Choosing the quantity pane computes the take-off into its tree (every check cleared) and lays the
// quantity report over the 2-D view in the canvas's place.
TEST_F(StartupProject, TheQuantityPaneComputesAndLaysTheReportOverThe2DView)
{
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("n50322", "QuantityPane"));
  EXPECT_EQ(m_nExit, 0);
  EXPECT_EQ(state["pane.102.title"], "수량");
  EXPECT_EQ(state["quantitytree"], "노르빅 시험 현장 - 총괄수량집계|3") << "the project and its two sites";
  const CScreenshotStats screen = ReadScreenshot(m_strShot.c_str());
  ASSERT_GT(screen.nWidth, 0) << m_strShot << " does not decode";
  const CRect pane = RectOf(state["navpane"]);
  ASSERT_GT(pane.Height(), 250) << "the pane leaves room for its tree";
  EXPECT_GE(DrawnFraction(screen, pane), 0.05) << "the pane shows no tabs, tree or buttons";
  const CRect view = RectOf(state["view2d"]);
  ASSERT_GT(view.Width(), 0);
  EXPECT_GE(DrawnFraction(screen, view), 0.02) << "the report's grid and buttons are not over the view";
}

// The 2-D view in front: the pointer that the screen starts with lies over the view, so the view
// draws its crosshair there on its dark display (at least two colours in the view's rectangle).
TEST_F(StartupProject, The2DViewInFrontShowsItsCrosshair)
{
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4793", "View2D"));
  EXPECT_EQ(m_nExit, 0);
  const CRect view = RectOf(state["view2d"]);
  ASSERT_GT(view.Width(), 0) << "the 2-D view is not on screen";
  const CScreenshotStats screen = ReadScreenshot(m_strShot.c_str());
  ASSERT_GT(screen.nWidth, 0) << m_strShot << " does not decode";
  const double drawn = DrawnFraction(screen, view);
  EXPECT_GT(drawn, 0.0) << "the view's rectangle holds one colour only";
  EXPECT_LT(drawn, 0.01) << "an empty project's view shows only the crosshair";
}

// A colour command of the tab menu gives the active child's tab that colour (the tab art draws it).
TEST_F(StartupProject, TabColourCommandColoursTheActiveTab)
{
  // The 3-D view in front, then "&Green".
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4794,302", "TabColour"));
  EXPECT_EQ(m_nExit, 0);
  EXPECT_EQ(state["tabs"], "3D View|2D View");
  EXPECT_EQ(state["tabcolours"], "1000002|1000001");
}

TEST_F(StartupProject, CommandLinesThatEndTheProgramAtOnceGiveTheirExitStatus)
{
  unsetenv("KSAR_TEST_READY_FILE");
  struct Case
  {
    const char* name;
    std::vector<CString> args;
    int nExit;
    const char* pszLog; // a text the program's output contains
    bool bNoDisplay = false;
  } const kCases[] = {
      {"an unknown option prints the usage", {"--bogus"}, 2, "Ksar"},
      {"no display to show the window on",
       {"/P", m_project.c_str()},
       6,
       "Ksar: 화면에 연결할 수 없습니다 (DISPLAY가 설정되지 않았습니다)",
       true},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    CChildProcessStart start;
    start.arrArgs = {KSAR_PROGRAM_PATH};
    start.arrArgs.insert(start.arrArgs.end(), c.args.begin(), c.args.end());
    start.strLogPath = m_home.File("exit.log").c_str();
    const std::string display = std::getenv("DISPLAY");
    if (c.bNoDisplay)
      unsetenv("DISPLAY");
    const int nExit = RunToEnd(start, 120s);
    setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(nExit, c.nExit);
    EXPECT_NE(ksar::test::ReadAll(m_home.File("exit.log")).find(c.pszLog), std::string::npos)
        << ksar::test::ReadAll(m_home.File("exit.log"));
  }
}

// "/P" without a print spooler: the drawing set goes into a PDF beside the project and the program
// ends with success.
TEST_F(StartupProject, PrintingFromTheCommandLineEndsWithItsStatus)
{
  unsetenv("KSAR_TEST_READY_FILE");
  if (!ksar::test::FindProgramOnPath("lp").empty())
    GTEST_SKIP() << "a print spooler is installed: the sheets would go to its printer";
  const std::filesystem::path pdf = m_project.parent_path() / "시험 현장.pdf";
  for (const char* pszOption : {"/P", "-p"})
  {
    SCOPED_TRACE(pszOption);
    std::filesystem::remove(pdf);
    CChildProcessStart start;
    start.arrArgs = {KSAR_PROGRAM_PATH, pszOption, m_project.c_str()};
    start.strLogPath = m_home.File("print.log").c_str();
    EXPECT_EQ(RunToEnd(start, 120s), 0) << ksar::test::ReadAll(m_home.File("print.log"));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(ksar::test::ReadAll(pdf).rfind("%PDF", 0), 0u);
  }
}

// The 3-D view takes its own commands: the plan view of command 13019 shows the model from above,
// so the view's pixels differ from the default view's, and the model stays drawn in several colours.
TEST_F(StartupProject, The3DViewTakesItsViewCommands)
{
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4794", "View3DDefault"));
  const CScreenshotStats before = ReadScreenshot(m_strShot.c_str());
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4794,13019", "View3DPlan"));
  EXPECT_EQ(m_nExit, 0);
  const CRect view = RectOf(state["view3d"]);
  ASSERT_GT(view.Width(), 0) << "the 3-D view is not on screen";
  const CScreenshotStats after = ReadScreenshot(m_strShot.c_str());
  ASSERT_GT(after.nWidth, 0) << m_strShot << " does not decode";
  EXPECT_GE(DrawnFraction(after, view), 0.005) << "the model is not drawn in the plan view";
  std::set<std::uint32_t> colours;
  std::int64_t nChanged = 0, nPixels = 0;
  for (int y = view.top; y < std::min({view.bottom, int(after.nHeight), int(before.nHeight)}); ++y)
    for (int x = view.left; x < std::min({view.right, int(after.nWidth), int(before.nWidth)}); ++x, ++nPixels)
    {
      colours.insert(after.At(x, y));
      nChanged += after.At(x, y) != before.At(x, y) ? 1 : 0;
    }
  EXPECT_GE(colours.size(), 3u) << "several colours in the model";
  EXPECT_GE(double(nChanged), 0.002 * double(nPixels)) << "the plan view looks as the default view";
}

// The first sample project as the sample command opens it: the program shows its model in the
// 3-D view, seen from the isometric view.
TEST_F(StartupProject, TheFirstSampleShowsItsModelInThe3DView)
{
  const std::filesystem::path sample =
      std::filesystem::path(KSAR_PROGRAM_PATH).parent_path() / "../share/ksar/Sample/Sample1.nvk";
  ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
  std::filesystem::copy_file(sample, m_project, std::filesystem::copy_options::overwrite_existing);
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("13025", "Sample1"));
  EXPECT_EQ(m_nExit, 0);
  const CRect view = RectOf(state["view3d"]);
  ASSERT_GT(view.Width(), 0) << "the 3-D view is not on screen";
  const CScreenshotStats screen = ReadScreenshot(m_strShot.c_str());
  ASSERT_GT(screen.nWidth, 0) << m_strShot << " does not decode";
  EXPECT_GE(DrawnFraction(screen, view), 0.005) << "the sample's model is not drawn in the 3-D view";
}

// The first sample seen from the isometric view: its ground and stratum surfaces are translucent,
// so the walls and struts under them show; unticking their layers in the object tree hides them.
TEST_F(StartupProject, GroundSurfacesAreTranslucentAndUntickingTheirLayersHidesThem)
{
  UseFirstSample(false);
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("13025", "GroundShown"));
  const CScreenshotStats shown = ReadScreenshot(m_strShot.c_str());
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("13025,o원지반면,o굴착지반면,o지반정보", "GroundHidden"));
  EXPECT_EQ(state["modified"], "0") << "the layer switches are view settings: looking is no edit";
  const CScreenshotStats hidden = ReadScreenshot(m_strShot.c_str());
  const CRect view = RectOf(state["view3d"]);
  ASSERT_GT(view.Width(), 0) << "the 3-D view is not on screen";
  ASSERT_EQ(shown.nWidth, hidden.nWidth);

  // The ground and stratum planes cover much of the view: hidden, their pixels change.
  EXPECT_GE(FractionWhere(hidden, view, [&](std::uint32_t c, int x, int y) { return c != shown.At(x, y); }),
            0.1)
      << "the unticked layers are hidden";
  // The members: light grey where the ground is hidden. With the ground shown most of them keep
  // their grey through it (an opaque green ground would paint them green).
  const auto grey = [](std::uint32_t c, int nTolerance)
  {
    return std::abs(Red(c) - Green(c)) < nTolerance && std::abs(Green(c) - Blue(c)) < nTolerance &&
           Red(c) > 110;
  };
  const double dMembers = FractionWhere(hidden, view, [&](std::uint32_t c, int, int) { return grey(c, 12); });
  ASSERT_GE(dMembers, 0.005) << "the walls and struts are drawn";
  const double dSeen = FractionWhere(
      hidden, view, [&](std::uint32_t c, int x, int y) { return grey(c, 12) && grey(shown.At(x, y), 25); });
  EXPECT_GE(dSeen / dMembers, 0.6) << "the members show through the ground";
}

// The site's group items switch their members although the members sit beside them under the
// site: unticking 흙막이벽 hides the walls, unticking 지보단 the wales and struts, and ticking the
// item again draws the view as before. The excavation faces lie on the walls: once the walls are
// hidden, unticking 굴착벽면 hides them too.
TEST_F(StartupProject, UntickingASitesMemberGroupHidesItsMembersAndTickingShowsThemAgain)
{
  UseFirstSample(false);
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("13025", "GroupsShown"));
  const CScreenshotStats shown = ReadScreenshot(m_strShot.c_str());
  const CRect view = RectOf(state["view3d"]);
  ASSERT_GT(view.Width(), 0) << "the 3-D view is not on screen";
  const auto changedFrom = [&](const CScreenshotStats& before, const CScreenshotStats& after)
  { return FractionWhere(after, view, [&](std::uint32_t c, int x, int y) { return c != before.At(x, y); }); };
  const auto changed = [&](const CScreenshotStats& after) { return changedFrom(shown, after); };
  std::map<std::string, CScreenshotStats> hiddenShots;

  // Each run has its own shot name: a run waits for its ready file, which a former run's would fake.
  for (const auto& [pszGroup, pszShot] : {std::pair{"흙막이벽", "Walls"}, std::pair{"지보단", "Levels"}})
  {
    SCOPED_TRACE(pszGroup);
    const std::string strOff = std::string("13025,o") + pszGroup;
    const std::string strHidden = std::string(pszShot) + "Hidden";
    ASSERT_NO_FATAL_FAILURE(state = RunSteps(strOff, strHidden));
    EXPECT_EQ(state["modified"], "0") << "the group's switch is a view setting, as every layer's";
    const CScreenshotStats hidden = ReadScreenshot(m_strShot.c_str());
    ASSERT_EQ(hidden.nWidth, shown.nWidth);
    EXPECT_GE(changed(hidden), 0.005) << "the group's members leave the view";
    hiddenShots[pszShot] = hidden;

    const std::string strOn = strOff + ",o" + pszGroup;
    const std::string strAgain = std::string(pszShot) + "ShownAgain";
    ASSERT_NO_FATAL_FAILURE(state = RunSteps(strOn, strAgain));
    const CScreenshotStats again = ReadScreenshot(m_strShot.c_str());
    ASSERT_EQ(again.nWidth, shown.nWidth);
    EXPECT_LE(changed(again), 0.0005) << "ticked again, the members are drawn as before";
  }

  ASSERT_NO_FATAL_FAILURE(state = RunSteps("13025,o흙막이벽,o굴착벽면", "FacesHidden"));
  const CScreenshotStats faces = ReadScreenshot(m_strShot.c_str());
  ASSERT_EQ(faces.nWidth, hiddenShots["Walls"].nWidth);
  EXPECT_GE(changedFrom(hiddenShots["Walls"], faces), 0.005) << "the excavation faces leave the view";
}

// A detail page draws its figure over the whole 2-D view; the next page's figure takes its place,
// and a page without a figure leaves the view empty.
TEST_F(StartupProject, EachPageDrawsItsOwnFigureOverThe2DView)
{
  UseFirstSample(true);
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4793,12061", "StrutPage"));
  EXPECT_EQ(state["inputpage"], "12061");
  EXPECT_EQ(state["modified"], "0") << "looking at a page changes nothing";
  const CScreenshotStats strut = ReadScreenshot(m_strShot.c_str());
  const CRect view = RectOf(state["view2d"]);
  ASSERT_GT(view.Height(), 100) << "the 2-D view is not on screen";
  EXPECT_GE(DrawnFraction(strut, view), 0.02) << "the strut type's figure is drawn";
  const CRect ink = InkBox(strut, view);
  EXPECT_GE(ink.Width(), view.Width() * 7 / 10) << "the figure fills the view's width";
  EXPECT_GE(ink.Height(), view.Height() / 2) << "the figure is not a band across the view";

  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4793,12061,12062", "WedgePage"));
  EXPECT_EQ(state["inputpage"], "12062");
  const CScreenshotStats wedge = ReadScreenshot(m_strShot.c_str());
  const CRect view2 = RectOf(state["view2d"]);
  EXPECT_GE(DrawnFraction(wedge, view2), 0.02) << "the wedge type's figure is drawn";
  const CRect both(view.left, view.top, view.right, std::min(view.bottom, view2.bottom));
  EXPECT_GE(FractionWhere(wedge, both, [&](std::uint32_t c, int x, int y) { return c != strut.At(x, y); }),
            0.02)
      << "the view shows the new page's figure, not the first one's";

  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4793,12061,12001", "NoFigurePage"));
  EXPECT_EQ(state["inputpage"], "12001");
  const CScreenshotStats plain = ReadScreenshot(m_strShot.c_str());
  EXPECT_LT(DrawnFraction(plain, RectOf(state["view2d"])), 0.01) << "the closed page's figure left the view";
}

// A print run in a profile that never set the program up neither opens the settings sheet nor waits.
TEST_F(StartupProject, APrintRunInAFreshProfileWaitsForNobody)
{
  unsetenv("KSAR_TEST_READY_FILE");
  if (!ksar::test::FindProgramOnPath("lp").empty())
    GTEST_SKIP() << "a print spooler is installed: the sheets would go to its printer";
  std::filesystem::remove(m_home.File(".config/Quorin/ksar.ini"));
  CChildProcessStart start;
  start.arrArgs = {KSAR_PROGRAM_PATH, "/P", m_project.c_str()};
  start.strLogPath = m_home.File("print.log").c_str();
  EXPECT_EQ(RunToEnd(start, 120s), 0) << ksar::test::ReadAll(m_home.File("print.log"));
}

// With the 3-D view in front the stiffener page draws the site's horizontal bracing as its preview
// into the 3-D view's render window; opened behind the 2-D view it draws none there, and a site
// without bracing has none to draw. The preview beams lie on the model's own bracing members, so
// the screen is compared with the model's layers (현황, 가시설1) unticked: the page's preview then
// draws the three bracing lines of the first level alone (light lines, each about 270 px long at
// this screen's isometric view) where the same page opened behind the 2-D view leaves the
// background.
TEST_F(StartupProject, AnInputPagesPreviewDrawsTheBracingInThe3DView)
{
  UseFirstSample(true, true);
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4794,13025,12016", "PreviewBracing"));
  EXPECT_EQ(state["inputpage"], "12016");
  EXPECT_EQ(state["inputrender"], "1");
  EXPECT_NE(state["preview3d"], "0") << "the bracing is drawn as the page's preview";
  EXPECT_FALSE(state["preview3d"].empty());
  const CRect view = RectOf(state["view3d"]);
  ASSERT_GT(view.Width(), 0) << "the 3-D view is not on screen";
  EXPECT_GE(DrawnFraction(ReadScreenshot(m_strShot.c_str()), view), 0.005) << "the model with its preview";

  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4794,13025,4793,12016,4794", "PreviewBehind2D"));
  EXPECT_EQ(state["preview3d"], "0") << "the page opened in front of the 2-D view draws there";

  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4794,o현황,o가시설1,13025,12016", "PreviewAlone"));
  EXPECT_NE(state["preview3d"], "0");
  const CScreenshotStats alone = ReadScreenshot(m_strShot.c_str());
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4794,o현황,o가시설1,13025,4793,12016,4794", "NoPreviewAlone"));
  EXPECT_EQ(state["preview3d"], "0");
  const CScreenshotStats empty = ReadScreenshot(m_strShot.c_str());
  const CRect shown = RectOf(state["view3d"]);
  ASSERT_GT(shown.Width(), 0) << "the 3-D view is not on screen";
  ASSERT_EQ(alone.nWidth, empty.nWidth);
  std::int64_t nChanged = 0, nLighter = 0;
  CRect box(shown.right, shown.bottom, shown.left, shown.top);
  for (int y = shown.top; y < std::min(int(shown.bottom), empty.nHeight); ++y)
    for (int x = shown.left; x < std::min(int(shown.right), empty.nWidth); ++x)
      if (const std::uint32_t a = alone.At(x, y), e = empty.At(x, y); a != e)
      {
        ++nChanged;
        nLighter += Red(a) + Green(a) + Blue(a) > Red(e) + Green(e) + Blue(e) + 60 ? 1 : 0;
        box = CRect(std::min(int(box.left), x), std::min(int(box.top), y), std::max(int(box.right), x + 1),
                    std::max(int(box.bottom), y + 1));
      }
  EXPECT_GE(nChanged, 400) << "the preview's three lines are drawn in the 3-D view";
  EXPECT_GE(double(nLighter), 0.8 * double(nChanged)) << "the preview lines are light on the background";
  EXPECT_GE(box.Width(), 150) << "the lines run across the view";
  EXPECT_GE(box.Height(), 80);

  UseFirstSample(true);
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4794,13025,12016", "PreviewPlain"));
  EXPECT_EQ(state["preview3d"], "0") << "the sample has no bracing to preview";
}

// A cell of the state's "inputgrid" (cells by "|", rows by ";"); empty outside the grid.
std::string GridCell(const std::string& grid, std::size_t nRow, std::size_t nCol)
{
  std::istringstream rows(grid);
  std::string row;
  for (std::size_t r = 0; std::getline(rows, row, ';'); ++r)
    if (r == nRow)
    {
      std::istringstream cells(row);
      std::string cell;
      for (std::size_t c = 0; std::getline(cells, cell, '|'); ++c)
        if (c == nCol)
          return cell;
    }
  return {};
}

// A layer bottom typed in the boring log on screen (the first layer's, row 1 and column 4) is one
// step of the command history; Control+Z with the focus in the log's grid undoes it, on the page
// and in the model (the page opened again shows the stored value), and Control+Shift+Z redoes it,
// with the 2-D view in front (the 3-D view's own undo is not the active view's then).
TEST_F(StartupProject, ControlZInTheBoringLogsGridUndoesTheTypedLayerBottom)
{
  UseFirstSample(true);
  // The ground page in front of the 2-D view, its boring-log tab and its detail entry (상세입력
  // 보기), which shows the log.
  const std::string kOpenLog = "4793,12010,T1,b14719";
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps(kOpenLog, "BoringLog"));
  const std::string strBefore = state["inputgrid"];
  const std::string strOldBottom = GridCell(strBefore, 1, 4);
  ASSERT_FALSE(strOldBottom.empty()) << "the boring log is not shown: " << strBefore;
  ASSERT_NE(strOldBottom, "0.500");
  const std::string strUndoBefore = state["undo"];

  const std::string kTyped = kOpenLog + ",c1:4,k0.5";
  ASSERT_NO_FATAL_FAILURE(state = RunSteps(kTyped, "BoringLogTyped"));
  EXPECT_EQ(GridCell(state["inputgrid"], 1, 4), "0.500")
      << "the typed bottom is stored and shown in the log's format: " << state["inputgrid"];
  EXPECT_EQ(state["undo"], "주상도 수정");

  ASSERT_NO_FATAL_FAILURE(state = RunSteps(kTyped + ",^z", "BoringLogUndone"));
  EXPECT_EQ(state["inputgrid"], strBefore) << "the old bottom back on the page";
  EXPECT_EQ(state["undo"], strUndoBefore);
  EXPECT_EQ(state["redo"], "주상도 수정");

  // Opened again, the page keeps its tab and its detail entry.
  ASSERT_NO_FATAL_FAILURE(state = RunSteps(kTyped + ",^z,12001,12010", "BoringLogUndoneStored"));
  EXPECT_EQ(GridCell(state["inputgrid"], 1, 4), strOldBottom) << "the model holds the old bottom";

  ASSERT_NO_FATAL_FAILURE(state = RunSteps(kTyped + ",^z,^+z", "BoringLogRedone"));
  EXPECT_EQ(GridCell(state["inputgrid"], 1, 4), "0.500");
  EXPECT_EQ(state["undo"], "주상도 수정");
}

// The clipboard keys inside a cell editor of the boring log (the first two layers' N, column 3)
// are the editor's: a value typed in the first layer's cell, selected (Control+A), copied
// (Control+C) and entered is pasted (Control+V) over a value typed in the second layer's cell; cut
// (Control+X) leaves the first cell with what is typed after it and the cut text pasted in the
// second. The frame's copy and paste would leave the editor's text as typed.
TEST_F(StartupProject, TheClipboardKeysInABoringLogCellEditorEditItsText)
{
  UseFirstSample(true);
  const std::string kOpenLog = "4793,12010,T1,b14719";
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps(kOpenLog + ",c1:3,w27,^a,^c,k,c2:3,w9,^a,^v,k", "BoringLogCopy"));
  EXPECT_EQ(GridCell(state["inputgrid"], 1, 3), "27.000") << state["inputgrid"];
  EXPECT_EQ(GridCell(state["inputgrid"], 2, 3), "27.000") << "pasted over the typed 9";

  ASSERT_NO_FATAL_FAILURE(state =
                              RunSteps(kOpenLog + ",c1:3,w31,^a,^x,w4,k,c2:3,w9,^a,^v,k", "BoringLogCut"));
  EXPECT_EQ(GridCell(state["inputgrid"], 1, 3), "4.000") << state["inputgrid"];
  EXPECT_EQ(GridCell(state["inputgrid"], 2, 3), "31.000") << "the cut text pasted over the typed 9";
}

// The excavation page's analysis run: the chosen stage's result sheet (moment, shear, displacement and
// pressure diagrams) replaces the cross-section in the 2-D view and fills it.
TEST_F(StartupProject, TheExcavationPagesResultDiagramFillsThe2DView)
{
  UseFirstSample(true);
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4793,12052", "ExcavationSection"));
  EXPECT_EQ(state["inputpage"], "12052");
  const CScreenshotStats section = ReadScreenshot(m_strShot.c_str());

  ASSERT_NO_FATAL_FAILURE(state = RunSteps("4793,12052,b14356", "ExcavationResult"));
  const CScreenshotStats result = ReadScreenshot(m_strShot.c_str());
  const CRect view = RectOf(state["view2d"]);
  ASSERT_GT(view.Height(), 100) << "the 2-D view is not on screen";
  EXPECT_GE(DrawnFraction(result, view), 0.02) << "the result sheet is drawn";
  const CRect ink = InkBox(result, view);
  EXPECT_TRUE(ink.Width() >= view.Width() * 7 / 10 || ink.Height() >= view.Height() * 7 / 10)
      << "the sheet fills the view: ink " << ink.Width() << "x" << ink.Height() << " of " << view.Width()
      << "x" << view.Height();
  EXPECT_GE(FractionWhere(result, view, [&](std::uint32_t c, int x, int y) { return c != section.At(x, y); }),
            0.02)
      << "the result sheet replaced the cross-section";
}

// The output tab's drawing-page controls. The first sample's drawing set has one site and six
// categories (조감도, 표지목차, 일반도, 단면도, 상세도, 재료표); sheet 1 (표지) is in 표지목차. Choosing
// 단면도 shows its first sheet, 11 (after the cover, the list and the eight general sheets: one plan
// per strut level, three, the longitudinal section, the pile and middle-pile tables and a
// construction sequence per analysed side, two), the page edit following; typing 2 in the edit shows
// sheet 2, in 표지목차 again.
TEST_F(StartupProject, TheRibbonsPageControlsChooseTheSheet)
{
  UseFirstSample(true);
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("n50065,4793", "SheetFirst"));
  EXPECT_EQ(state["pagecontrols"], "1|0/1|1/6");
  const CScreenshotStats firstShot = ReadScreenshot(m_strShot.c_str());

  ASSERT_NO_FATAL_FAILURE(state = RunSteps("n50065,4793,f50154=3", "SheetCategory"));
  EXPECT_EQ(state["pagecontrols"], "11|0/1|3/6");
  const CRect view = RectOf(state["view2d"]);
  ASSERT_GT(view.Height(), 100);
  const CScreenshotStats chosenShot = ReadScreenshot(m_strShot.c_str());
  EXPECT_GE(DrawnFraction(chosenShot, view), 0.02) << "a sheet is drawn";
  EXPECT_GE(
      FractionWhere(chosenShot, view, [&](std::uint32_t c, int x, int y) { return c != firstShot.At(x, y); }),
      0.01)
      << "the view shows the chosen category's sheet";

  ASSERT_NO_FATAL_FAILURE(state = RunSteps("n50065,4793,f50154=3,f50152=2", "SheetNumber"));
  EXPECT_EQ(state["pagecontrols"], "2|0/1|1/6");
}

// Every member-type page opened in turn and left for the next (each leaving saves its page) changes
// nothing in the first sample: the project stays unmodified.
TEST_F(StartupProject, LookingAtEveryMemberTypePageLeavesTheProjectUnmodified)
{
  UseFirstSample(true);
  CString strSteps = "4793";
  for (int nId = 12060; nId <= 12087; ++nId)
    strSteps.AppendFormat(",%d", nId);
  strSteps += ",12001";
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps(strSteps.GetString(), "MemberTypePages"));
  EXPECT_EQ(state["inputpage"], "12001");
  EXPECT_EQ(state["modified"], "0");
}

// The object tree's caption dragged off its dock floats the pane in a window of its own, whose
// caption the program draws: a drag of that caption that ends over the 3-D view leaves it floating,
// a double click on it docks the pane back at its place on the right, and a drag to the frame's
// right edge docks it there. (The pointer goes through the window system, as a user's does.)
TEST_F(StartupProject, AFloatingPaneDocksAgainByADoubleClickOrADragOfItsCaption)
{
  struct Case
  {
    const char* pszName;
    const char* pszSteps;
    const char* pszDock;
  };
  const Case cases[] = {
      {"Floated", "g257:-700:250", "floating"},
      {"MovedOverTheView", "g257:-700:250,g257:-100:-60", "floating"},
      {"DoubleClicked", "g257:-700:250,d257", "right"},
      {"DraggedToTheRightEdge", "g257:-700:250,g257:900:-100", "right"},
  };
  for (const Case& c : cases)
  {
    std::map<std::string, std::string> state;
    ASSERT_NO_FATAL_FAILURE(state = RunSteps(c.pszSteps, c.pszName));
    EXPECT_EQ(m_nExit, 0) << c.pszName;
    EXPECT_EQ(state["pane.257"], "shown") << c.pszName;
    EXPECT_EQ(state["pane.257.dock"], c.pszDock) << c.pszName;
    EXPECT_EQ(state["pane.258.dock"], "right") << c.pszName << ": the group tree stays docked";
  }
}

// The pointer resting on a status-bar pane shows the pane's tooltip (the message pane has none);
// the toolkit's own tips of cut texts would refuse them with an assertion.
TEST_F(StartupProject, TheStatusBarsPanesShowTheirTooltips)
{
  struct Case
  {
    const char* pszName;
    const char* pszSteps;
    const char* pszTip;
  };
  const Case cases[] = {
      {"TipProject", "t2", "사업명"},
      {"TipVersion", "t5", "프로그램 버전"},
      {"TipMessage", "t5,t0", ""},
  };
  for (const Case& c : cases)
  {
    std::map<std::string, std::string> state;
    ASSERT_NO_FATAL_FAILURE(state = RunSteps(c.pszSteps, c.pszName));
    EXPECT_EQ(m_nExit, 0) << c.pszName;
    EXPECT_EQ(state["statustip"], c.pszTip) << c.pszName;
  }
}

// File › 인쇄 미리보기 on the drawing list's first sheet: the sheets are drawn across, so the preview's
// page (the white paper on the preview's grey) is landscape, wider than tall, with the sheet on it.
TEST_F(StartupProject, ThePrintPreviewShowsTheSheetOnLandscapePaper)
{
  UseFirstSample(true);
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("n50065,4793,57609", "PrintPreview"));
  const CRect frame = RectOf(state["printpreview"]);
  ASSERT_GT(frame.Height(), 100) << "no print preview on screen";
  const CScreenshotStats screen = ReadScreenshot(m_strShot.c_str());
  // Below the preview's tool row (its page edit is white too).
  const CRect below(frame.left, frame.top + 60, frame.right, frame.bottom - 30);
  CRect paper(below.right, below.bottom, below.left, below.top);
  for (int y = below.top; y < std::min(int(below.bottom), screen.nHeight); ++y)
    for (int x = below.left; x < std::min(int(below.right), screen.nWidth); ++x)
      if (screen.At(x, y) == 0xFFFFFFu)
        paper = CRect(std::min(int(paper.left), x), std::min(int(paper.top), y),
                      std::max(int(paper.right), x + 1), std::max(int(paper.bottom), y + 1));
  ASSERT_GT(paper.Width(), 100) << "no paper in the preview";
  EXPECT_GT(paper.Width(), paper.Height() * 5 / 4)
      << "landscape paper: " << paper.Width() << "x" << paper.Height();
  EXPECT_GE(DrawnFraction(screen, paper), 0.01) << "the sheet is drawn on the paper";
}

// The screen rectangles of the state's "inputcontrols" ("x,y,w,h" separated by ";").
std::vector<CRect> RectsOf(const std::string& list)
{
  std::vector<CRect> rects;
  std::istringstream items(list);
  for (std::string item; std::getline(items, item, ';');)
    rects.push_back(RectOf(item));
  return rects;
}

// The pairs of controls that overlap without one holding the other (a group box or a tab strip
// holds the controls laid on it), by their indexes.
std::set<std::pair<std::size_t, std::size_t>> CrossingPairs(const std::vector<CRect>& rects)
{
  const auto holds = [](const CRect& a, const CRect& b)
  { return a.left <= b.left && a.top <= b.top && a.right >= b.right && a.bottom >= b.bottom; };
  std::set<std::pair<std::size_t, std::size_t>> pairs;
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = i + 1; j < rects.size(); ++j)
    {
      const CRect& a = rects[i];
      const CRect& b = rects[j];
      const bool bMeet = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
      if (bMeet && !holds(a, b) && !holds(b, a))
        pairs.insert({i, j});
    }
  return pairs;
}

// On a smaller frame (1280 x 600, as a small screen) the input pane keeps the page at least at the
// size where its controls meet and scrolls the rest: no two of its controls cross that do not cross
// at the normal size, the wheel over the page's background brings its lowest control fully into
// view, and at the normal size the pane shows no bar. A page with a figure (the strut type), one with
// grids and buttons (the excavation stages, which needs 262 pixels of height before its buttons
// would meet the controls above them) and one with tabs (the ground information with its detail
// shown, which still fits the lower pane in height).
TEST_F(StartupProject, AShortInputPaneScrollsThePageInsteadOfSqueezingIt)
{
  UseFirstSample(true);
  struct Case
  {
    const char* pszName;
    const char* pszPage;
    bool bLowerThanThePage;
  } const cases[] = {
      {"StrutTypePage", "4793,12061", true},
      {"ExcavationPage", "4793,12052", true},
      {"GroundTabsPage", "4793,12010,T1,b14719", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.pszName);
    std::map<std::string, std::string> state;
    ASSERT_NO_FATAL_FAILURE(state = RunSteps(c.pszPage, std::string(c.pszName) + "Normal"));
    EXPECT_EQ(state["inputscroll"], "0,0,0,0") << "at the normal size the pane has no bar";
    const std::vector<CRect> normal = RectsOf(state["inputcontrols"]);
    ASSERT_GE(normal.size(), 3u) << state["inputcontrols"];

    const std::string strShort = std::string("R1280x600,") + c.pszPage;
    ASSERT_NO_FATAL_FAILURE(state = RunSteps(strShort, std::string(c.pszName) + "Short"));
    const CRect view = RectOf(state["inputview"]);
    ASSERT_GT(view.Height(), 0) << "the page is not in view";
    EXPECT_EQ(state["inputscroll"].substr(state["inputscroll"].size() - 1), c.bLowerThanThePage ? "1" : "0")
        << "the vertical bar shows where the pane is lower than the page: " << state["inputscroll"];
    const std::vector<CRect> low = RectsOf(state["inputcontrols"]);
    ASSERT_EQ(low.size(), normal.size()) << "the same controls show";
    const auto crossingNormal = CrossingPairs(normal);
    for (const auto& [i, j] : CrossingPairs(low))
      EXPECT_TRUE(crossingNormal.count({i, j}))
          << "controls " << i << " and " << j << " cross on the low pane only: " << state["inputcontrols"];

    ASSERT_NO_FATAL_FAILURE(state = RunSteps(strShort + ",v40", std::string(c.pszName) + "Scrolled"));
    const std::vector<CRect> scrolled = RectsOf(state["inputcontrols"]);
    ASSERT_FALSE(scrolled.empty());
    const CRect lowest = *std::max_element(
        scrolled.begin(), scrolled.end(), [](const CRect& a, const CRect& b) { return a.bottom < b.bottom; });
    const CRect shown = RectOf(state["inputview"]);
    EXPECT_GE(lowest.top, shown.top) << state["inputscroll"];
    EXPECT_LE(lowest.bottom, shown.bottom)
        << "the wheel brings the lowest control into view: " << state["inputscroll"];
  }
}

// On the low frame the wheel over a grid of the page scrolls the grid, and the pane stays; over the
// page's background it scrolls the pane, and the grid stays (the material page's section grid holds
// more rows than it shows).
TEST_F(StartupProject, TheWheelOverAGridScrollsTheGridAndElsewhereThePane)
{
  UseFirstSample(true);
  const std::string kLowPage = "R1280x600,4793,12002";
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps(kLowPage, "WheelStill"));
  ASSERT_EQ(state["inputgridscroll"], "0,0") << "the grid is not shown at its top";
  const std::string strPaneStill = state["inputscroll"];
  ASSERT_EQ(strPaneStill.substr(0, 4), "0,0,") << strPaneStill;

  ASSERT_NO_FATAL_FAILURE(state = RunSteps(kLowPage + ",V3", "WheelOverGrid"));
  EXPECT_NE(state["inputgridscroll"], "0,0") << "the grid scrolls";
  EXPECT_EQ(state["inputscroll"], strPaneStill) << "the pane stays";

  ASSERT_NO_FATAL_FAILURE(state = RunSteps(kLowPage + ",v3", "WheelOverPage"));
  EXPECT_EQ(state["inputgridscroll"], "0,0") << "the grid stays";
  EXPECT_NE(state["inputscroll"], strPaneStill) << "the pane scrolls";
}

// Another project opened from the recent files while a page shows in the input pane: the pane closes
// with the page instead of staying as an empty grey box, the 3-D view shows the new project's model
// over the whole workspace, and the navigation pane keeps the width the user dragged it to.
TEST_F(StartupProject, OpeningAnotherProjectShowsItsViewsAndKeepsThePaneWidths)
{
  const std::filesystem::path second = m_home.Path() / "현장 자료" / "Sample2.nvk";
  std::filesystem::copy_file(
      std::filesystem::path(KSAR_PROGRAM_PATH).parent_path() / "../share/ksar/Sample/Sample2.nvk", second);
  std::ofstream(m_home.Path() / ".config/Quorin/ksar.ini", std::ios::app)
      << "\n[Recent File List]\nFile1=" << second.string() << "\n";
  // The navigation pane's sash dragged 80 pixels to the right, the basic-data page opened, then the
  // second recent file (the start put the opened project first).
  std::map<std::string, std::string> state;
  ASSERT_NO_FATAL_FAILURE(state = RunSteps("s102:80:0,12001,57617", "OpenAnother"));
  EXPECT_EQ(state["title"], "Norvik - Sample2.nvk");
  EXPECT_EQ(state["tabs"], "3D View|2D View");
  EXPECT_EQ(state["pane.103"], "closed") << "the input pane goes with the page it showed";
  EXPECT_EQ(RectOf(state["navpane"]).Width(), 250 + 80) << state["navpane"];
  const CRect view = RectOf(state["view3d"]);
  const CRect start = RectOf(state["navpane"]);
  EXPECT_GE(view.Height(), 600) << "the 3-D view has the workspace: " << state["view3d"];
  EXPECT_GT(view.left, start.right);
  const CScreenshotStats screen = ReadScreenshot(m_strShot.c_str());
  ASSERT_GT(screen.nWidth, 0) << m_strShot << " does not decode";
  EXPECT_GE(DrawnFraction(screen, view), 0.002) << "the new project's model is drawn";
}

} // namespace
