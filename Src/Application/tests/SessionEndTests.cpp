// The program never waits for a user who is not there: a SIGTERM in every state ends it within
// 5 s, the changes of a modified project are in the autosave copy, and the next start offers the
// copy back; printing from the command line shows no dialog and ends with the status of what
// happened.
#include "ProgramHomeTest.h"
#include "ProgramOnPath.h"
#include "TestFiles.h"

#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace
{

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The shared home with the fixture project.
class SessionEnd : public CProgramHomeTest
{
protected:
  // Starts the program on the project with the test commands, waits until it shows the state (its
  // ready file, or the modal file when bModal), sends SIGTERM and returns how it ended: the exit
  // code, -1 when it did not end within 5 s, -2 when it never reached the state. strState gets the
  // modal file's text.
  int TerminateIn(const char* pszName, const char* pszCommands, bool bModal, std::string& strState)
  {
    CChildProcess program;
    std::string awaited;
    if (!StartUntilShown(program, pszName, pszCommands, bModal, awaited))
      return -2;
    std::this_thread::sleep_for(500ms); // the state painted
    strState = ksar::test::ReadAll(awaited);
    kill(program.GetPid(), SIGTERM);
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (program.IsRunning() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(50ms);
    if (program.IsRunning())
      return -1;
    return program.HasEnded() ? program.GetExitCode() : 128 + program.GetTermSignal();
  }

  fs::path Copy() const { return m_home.Path() / ".local/state/ksar/AutoSave.nvk"; }
  std::string CopySource() const
  {
    return ksar::test::ReadAll((Copy().parent_path() / "AutoSave.source").string());
  }
};

TEST_F(SessionEnd, SigtermInEveryStateEndsTheProgramAndKeepsTheChanges)
{
  struct Case
  {
    const char* name;
    const char* commands;
    bool bModal;           // the state is a modal run, named in the modal file
    const char* modalKind; // what the run shows first
    bool bModified;        // the project was changed: its copy must be written
  };
  // clang-format off
  const Case cases[] = {
    {"NoDialog",            "",             false, "",         false},
    {"NoDialogModified",    "modify",       false, "",         true},
    {"EnvironmentSheet",    "modify,50163", true,  "dialog:",  true},
    {"ProgramSettings",     "modify,50288", true,  "dialog:",  true},
    {"OpenPrompt",          "modify,57601", true,  "prompt:",  true},
    // The toolkit's own print and page-setup dialogs run loops of their own under the frame.
    {"PrintDialog",         "modify,n50065,4793,57607", true, "dialog:인쇄", true},
    {"PageSetupDialog",     "modify,57606", true,  "dialog:인쇄 설정", true},
    {"PreviewPrintDialog",  "modify,n50065,4793,57609,p", true, "dialog:인쇄", true},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    fs::remove(Copy());
    std::string state;
    const int nExit = TerminateIn(c.name, c.commands, c.bModal, state);
    ASSERT_NE(nExit, -2) << "the state was not reached; log:\n" << ksar::test::ReadAll(Log(c.name));
    EXPECT_NE(nExit, -1) << "still running 5 s after SIGTERM";
    EXPECT_TRUE(nExit == 0 || nExit == 143) << nExit << "\n" << ksar::test::ReadAll(Log(c.name));
    if (c.bModal)
    {
      EXPECT_EQ(state.rfind(std::string("modal=") + c.modalKind, 0), 0u) << state;
    }
    EXPECT_EQ(fs::exists(Copy()), c.bModified);
    if (c.bModified)
    {
      EXPECT_EQ(CopySource(), m_project.string());
    }
    EXPECT_EQ(ksar::test::ReadAll(Log(c.name)).find("AddressSanitizer"), std::string::npos);
  }

  // The next start offers the copy back in a message box; a SIGTERM then keeps the copy.
  std::string state;
  const int nExit = TerminateIn("Offered", "", true, state);
  ASSERT_NE(nExit, -2) << ksar::test::ReadAll(Log("Offered"));
  EXPECT_TRUE(nExit == 0 || nExit == 143) << nExit;
  EXPECT_EQ(state.rfind("modal=message:자동 저장된 파일이 있습니다 (시험 현장.nvk, ", 0), 0u) << state;
  EXPECT_TRUE(fs::exists(Copy())) << "a box cancelled by the session end gave the copy up";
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
  };
  const Case cases[] = {
      {"a good project", m_project.string(), "", false, 0, "시험 현장.pdf", ""},
      {"a name relative to the working folder", "시험 현장.nvk", "folder", false, 0, "시험 현장.pdf", ""},
      {"a first run with an empty profile", m_project.string(), "", true, 0, "시험 현장.pdf", ""},
      {"a damaged project", (folder / "손상.nvk").string(), "", false, 4, nullptr,
       "프로젝트 파일이 손상되었습니다: 손상.nvk"},
      {"a missing project", (folder / "없음.nvk").string(), "", false, 4, nullptr, "파일을 열 수 없습니다"},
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
      nPdf += entry.path().extension() == ".pdf" ? 1 : 0;
    EXPECT_EQ(nPdf, c.pdf ? 1u : 0u);
    if (c.pdf)
    {
      EXPECT_EQ(ksar::test::ReadAll((folder / c.pdf).string()).rfind("%PDF", 0), 0u);
    }
    EXPECT_FALSE(fs::exists("/시험 현장.pdf"));
  }
}

} // namespace
