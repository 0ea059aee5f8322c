// The program never waits for a user who is not there: SIGTERM, SIGINT and SIGHUP in every state
// (idle, a changed project, a modal dialog, a message box inside a dialog, an analysis running) end it
// within 5 s, with the recovery copy of a changed project written, the analysis engine ended and the
// project's lock removed; the exit status says whether the copy was written. Two programs with two
// projects keep both copies, each offered at the next start of its project. Printing from the
// command line shows no dialog and ends with the status of what happened.
#include "ProgramHomeTest.h"
#include "ProgramOnPath.h"
#include "TestFiles.h"

#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string Decimal(int n)
{
  CString text;
  text.Format("%d", n);
  return text.str();
}

// How a program ended: its exit code, -1 when it did not end within 5 s of the signal, -2 when it
// never reached the state.
struct CEnding
{
  int nExit = -2;
  std::string strState;          // the awaited file's text
  std::vector<pid_t> arrEngines; // the analysis engines that ran when the signal came
};

// The processes whose program is the path (the engine started through a link of the test's own).
std::vector<pid_t> ProcessesOf(const fs::path& program)
{
  std::vector<pid_t> pids;
  for (const auto& entry : fs::directory_iterator("/proc"))
  {
    const std::string name = entry.path().filename().string();
    pid_t pid = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), pid).ptr != name.data() + name.size())
      continue;
    const std::string cmdline = ksar::test::ReadAll((entry.path() / "cmdline").string());
    if (cmdline.rfind(program.string() + '\0', 0) == 0)
      pids.push_back(pid);
  }
  return pids;
}

// A process that has ended: gone, or a zombie nobody has reaped yet.
bool HasEnded(pid_t pid)
{
  const std::string stat = ksar::test::ReadAll("/proc/" + Decimal(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  return stat.empty() || (close != std::string::npos && stat.compare(close + 1, 2, " Z") == 0);
}

class SessionEnd : public CProgramHomeTest
{
protected:
  // Starts the program on the project with the test steps, waits until it shows the state (its
  // ready file, or the modal file when bModal), sends the signal and waits up to 5 s for the end.
  CEnding EndIn(const char* pszName, const char* pszSteps, bool bModal, int nSignal)
  {
    CEnding ending;
    CChildProcess program;
    std::string awaited;
    if (!StartUntilShown(program, pszName, pszSteps, bModal, awaited))
      return ending;
    std::this_thread::sleep_for(500ms); // the state painted
    ending.strState = ksar::test::ReadAll(awaited);
    ending.arrEngines = ProcessesOf(Engine());
    kill(program.GetPid(), nSignal);
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (program.IsRunning() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(50ms);
    if (program.IsRunning())
    {
      ending.nExit = -1;
      return ending;
    }
    ending.nExit = program.HasEnded() ? program.GetExitCode() : 128 + program.GetTermSignal();
    return ending;
  }

  fs::path RecoveryFolder() const { return m_home.Path() / ".local/state/ksar/recovery"; }
  // The recovery copy whose source names the project; empty when there is none.
  fs::path CopyOf(const fs::path& project) const
  {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(RecoveryFolder(), ec))
      if (entry.path().extension() == ".source")
      {
        const std::string text = ksar::test::ReadAll(entry.path().string());
        if (text.substr(0, text.find('\n')) == project.string())
          return fs::path(entry.path()).replace_extension(".nvk");
      }
    return {};
  }
  fs::path LockOf(const fs::path& project) const
  {
    return project.parent_path() / ("." + project.filename().string() + ".lock");
  }

  // The engine the analyses run: the stand-in that sleeps and ignores SIGTERM, as the project's
  // DAVOR through the profile.
  fs::path Engine() const { return m_home.Path() / "engine" / "sxr"; }
  void UseSleepingEngine()
  {
    fs::create_directories(Engine().parent_path());
    fs::create_symlink(KSAR_ANALYSIS_FIXTURE_ENGINE, Engine());
    std::ofstream(Engine().parent_path() / "mode") << "ignore-term\n";
    std::ofstream(m_home.Path() / ".config/Quorin/ksar.ini", std::ios::app)
        << "\n[Analysis Programs]\nDAVOR=" << Engine().parent_path().string() << "\n";
  }
  // The first sample's project: its design sections can be analysed.
  void UseFirstSample()
  {
    const fs::path sample = fs::path(KSAR_PROGRAM_PATH).parent_path() / "../share/ksar/Sample/Sample1.nvk";
    ASSERT_TRUE(fs::exists(sample)) << sample;
    fs::copy_file(sample, m_project, fs::copy_options::overwrite_existing);
  }
};

class SessionEndBySignal : public SessionEnd, public ::testing::WithParamInterface<int>
{
};

TEST_P(SessionEndBySignal, InEveryStateTheChangesAreKeptAndNothingIsLeftRunning)
{
  UseFirstSample();
  UseSleepingEngine();
  struct Case
  {
    const char* name;
    const char* steps;
    bool bModal;           // the state is the first modal run, named in the modal file
    const char* modalKind; // what that run shows
    bool bModified;        // the project was changed: its copy must be written
    bool bEngine;          // an analysis engine runs
  };
  // clang-format off
  const Case cases[] = {
    {"Idle",             "",                                 false, "",              false, false},
    {"Modified",         "modify",                           false, "",              true,  false},
    {"ModalDialog",      "modify,50163",                     true,  "dialog:",       true,  false},
    // "구조계산서 출력" and its message box, as after every output ("출력을 완료했습니다").
    {"MessageInDialog",  "modify,4793,50055,m5009",          false, "",              true,  false},
    {"AnalysisRunning",  "modify,4793,12052,b14356",         true,  "wait:해석",     true,  true},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    fs::remove_all(RecoveryFolder());
    const std::string name = std::string(c.name) + "-" + Decimal(GetParam());
    const CEnding ending = EndIn(name.c_str(), c.steps, c.bModal, GetParam());
    const std::string log = ksar::test::ReadAll(Log(name.c_str()));
    ASSERT_NE(ending.nExit, -2) << "the state was not reached; log:\n" << log;
    EXPECT_NE(ending.nExit, -1) << "still running 5 s after the signal";
    EXPECT_EQ(ending.nExit, 0) << log;
    if (c.bModal)
    {
      EXPECT_EQ(ending.strState.rfind(std::string("modal=") + c.modalKind, 0), 0u) << ending.strState;
    }
    EXPECT_EQ(!CopyOf(m_project).empty(), c.bModified) << log;
    if (c.bModified && !CopyOf(m_project).empty())
    {
      EXPECT_GT(fs::file_size(CopyOf(m_project)), 2056u) << "a whole project file, past its header";
    }
    EXPECT_FALSE(fs::exists(LockOf(m_project))) << "the lock was left behind";
    EXPECT_EQ(ending.arrEngines.empty(), !c.bEngine) << "engines running at the signal";
    for (const pid_t pid : ending.arrEngines)
      EXPECT_TRUE(HasEnded(pid)) << "the engine " << pid << " outlived the program";
    for (const pid_t pid : ProcessesOf(Engine()))
      kill(pid, SIGKILL); // the test's own leftovers
    EXPECT_EQ(log.find("AddressSanitizer"), std::string::npos) << log;
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndBySignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM  ? "SIGTERM"
                                              : info.param == SIGINT ? "SIGINT"
                                                                     : "SIGHUP");
                         });

// A copy that cannot be written (no recovery folder can be made) is said on standard error and in
// the exit status, and the program still ends in time.
TEST_F(SessionEnd, ACopyThatCannotBeWrittenIsReportedInTheExitStatus)
{
  fs::create_directories(RecoveryFolder().parent_path());
  std::ofstream(RecoveryFolder()) << "a file where the folder would be";
  const CEnding ending = EndIn("CopyFails", "modify", false, SIGTERM);
  const std::string log = ksar::test::ReadAll(Log("CopyFails"));
  ASSERT_NE(ending.nExit, -2) << log;
  EXPECT_EQ(ending.nExit, 5) << log;
  EXPECT_NE(log.find("Ksar: 변경 내용의 복구 파일을 쓰지 못했습니다"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(LockOf(m_project)));
}

// Two programs with two changed projects, both ended by the session (a logout): both copies are
// kept, and each project's next start offers its own back.
TEST_F(SessionEnd, TwoProgramsKeepBothProjectsCopies)
{
  const fs::path second = m_project.parent_path() / "둘째 현장.nvk";
  fs::copy_file(m_project, second);
  const fs::path first = m_project;
  CChildProcess programs[2];
  const fs::path projects[2] = {first, second};
  for (int i = 0; i < 2; ++i)
  {
    m_project = projects[i];
    std::string awaited;
    const std::string name = "Pair" + Decimal(i);
    ASSERT_TRUE(StartUntilShown(programs[i], name.c_str(), "modify", false, awaited))
        << ksar::test::ReadAll(Log(name.c_str()));
  }
  std::this_thread::sleep_for(500ms);
  for (CChildProcess& program : programs)
    kill(program.GetPid(), SIGTERM);
  for (CChildProcess& program : programs)
  {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (program.IsRunning() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(program.IsRunning());
    EXPECT_EQ(program.GetExitCode(), 0);
  }
  for (int i = 0; i < 2; ++i)
  {
    SCOPED_TRACE(projects[i].filename().string());
    ASSERT_FALSE(CopyOf(projects[i]).empty()) << "the copy was lost";
    m_project = projects[i];
    const std::string name = "Offered" + Decimal(i);
    const CEnding ending = EndIn(name.c_str(), "", true, SIGTERM);
    ASSERT_NE(ending.nExit, -2) << ksar::test::ReadAll(Log(name.c_str()));
    EXPECT_EQ(ending.nExit, 0);
    EXPECT_EQ(ending.strState.rfind(
                  "modal=message:자동 저장된 파일이 있습니다 (" + projects[i].filename().string() + ", ", 0),
              0u)
        << ending.strState;
    EXPECT_FALSE(CopyOf(projects[i]).empty()) << "a box cancelled by the session end gave the copy up";
  }
  m_project = first;
}

// "/P" prints without a dialog: the PDF beside the project for a good one (also named relative
// to the working folder, and on a first run without settings), nothing and a non-zero status for
// one that cannot be opened.
TEST_F(SessionEnd, PrintingFromTheCommandLineNeverWaits)
{
  if (!ksar::test::FindProgramOnPath("lp").empty())
    GTEST_SKIP() << "a print spooler is installed: the sheets would go to its printer";
  const fs::path folder = m_project.parent_path();
  const std::string good = ksar::test::ReadAll(m_project.string());
  std::ofstream(folder / "손상.nvk", std::ios::binary) << good.substr(0, good.size() / 2);
  struct Case
  {
    const char* name;
    std::string arg;
    const char* workFolder; // empty: the test's own
    bool bEmptyProfile;
    int nExit;
    const char* pdf; // beside the project; null: none may be written
    const char* log; // a text the program's output holds
    bool bPdfBlocked = false; // a folder stands where the PDF would be written
  };
  const Case cases[] = {
      {"a good project", m_project.string(), "", false, 0, "시험 현장.pdf", ""},
      {"a name relative to the working folder", "시험 현장.nvk", "folder", false, 0, "시험 현장.pdf", ""},
      {"a first run with an empty profile", m_project.string(), "", true, 0, "시험 현장.pdf", ""},
      {"a damaged project", (folder / "손상.nvk").string(), "", false, 4, nullptr,
       "프로젝트 파일이 손상되었습니다: 손상.nvk"},
      {"a missing project", (folder / "없음.nvk").string(), "", false, 4, nullptr, "파일을 열 수 없습니다"},
      // The reason is said, as it is for a full disk.
      {"a PDF that cannot be written", m_project.string(), "", false, 3, nullptr,
       "Ksar: 프로젝트를 인쇄하지 못했습니다: ", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    fs::remove_all(m_home.Path() / ".config");
    if (!c.bEmptyProfile)
      WriteProfile();
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".pdf")
        fs::remove(entry.path());
    if (c.bPdfBlocked)
      fs::create_directory(folder / "시험 현장.pdf");
    CChildProcessStart start;
    start.arrArgs = {KSAR_PROGRAM_PATH, "/P", c.arg.c_str()};
    if (*c.workFolder)
      start.strWorkFolder = folder.c_str();
    start.strLogPath = m_home.File("print.log").c_str();
    EXPECT_EQ(RunToEnd(start, 120s), c.nExit) << ksar::test::ReadAll(m_home.File("print.log"));
    const std::string log = ksar::test::ReadAll(m_home.File("print.log"));
    EXPECT_NE(log.find(c.log), std::string::npos) << log;
    std::size_t nPdf = 0;
    for (const auto& entry : fs::directory_iterator(folder))
      nPdf += entry.is_regular_file() && entry.path().extension() == ".pdf" ? 1 : 0;
    EXPECT_EQ(nPdf, c.pdf ? 1u : 0u);
    if (c.pdf)
    {
      EXPECT_EQ(ksar::test::ReadAll((folder / c.pdf).string()).rfind("%PDF", 0), 0u);
    }
    EXPECT_FALSE(fs::exists("/시험 현장.pdf"));
    EXPECT_EQ(log.find("Debug:"), std::string::npos) << "the toolkit's debug lines were not asked for";
  }
}

} // namespace
