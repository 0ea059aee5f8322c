// The dialogs, message boxes and prompts the program opens stay above the window they were opened
// from, as a window manager keeps them: each is transient for that window (the main frame, or the
// modal dialog it came from, whose own owner is the main frame), modal ones say so, and no window
// of the program asks to stay above all others. Read from the X server while the program shows them.
#include "ProgramHomeTest.h"
#include "ScreenWindows.h"
#include "TestFiles.h"

#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class DialogStacking : public CProgramHomeTest
{
protected:
  // Starts the program with the steps, waits until it shows the state (its ready file, written once
  // the steps ran, also inside the modal runs they open; or, with bAwaitModal, the modal file), reads
  // the screen's windows and ends the program. Empty when the state was not reached.
  std::vector<CScreenWindow> WindowsShownBy(const char* pszName, const char* pszSteps, bool bAwaitModal)
  {
    CChildProcess program;
    std::string awaited;
    const bool bShown = StartUntilShown(program, pszName, pszSteps, bAwaitModal, awaited);
    if (!program.IsRunning())
      return {};
    std::vector<CScreenWindow> windows;
    if (bShown)
    {
      std::this_thread::sleep_for(1000ms); // the last window mapped
      windows = ListScreenWindows();
    }
    kill(program.GetPid(), SIGTERM);
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (program.IsRunning() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(50ms);
    return windows;
  }

  // The first sample's project (its drawing set has sheets).
  void UseFirstSample()
  {
    const fs::path sample = fs::path(KSAR_PROGRAM_PATH).parent_path() / "../share/ksar/Sample/Sample1.nvk";
    ASSERT_TRUE(fs::exists(sample)) << sample;
    fs::copy_file(sample, m_project, fs::copy_options::overwrite_existing);
  }

  // A copy of the project left by a session that did not end: the start offers it back.
  void LeaveAutoSaveCopy()
  {
    const fs::path folder = m_home.Path() / ".local/state/ksar";
    fs::create_directories(folder);
    fs::copy_file(m_project, folder / "AutoSave.nvk", fs::copy_options::overwrite_existing);
    std::ofstream(folder / "AutoSave.source") << m_project.string();
  }
};

std::string Describe(const std::vector<CScreenWindow>& windows)
{
  std::ostringstream text;
  for (const CScreenWindow& w : windows)
    text << std::hex << "0x" << w.nId << " \"" << w.strName << "\" transient for 0x" << w.nTransientFor
         << (w.bDialog ? " dialog" : "") << (w.bModal ? " modal" : "") << (w.bAbove ? " above" : "") << "\n";
  return text.str();
}

const CScreenWindow* Named(const std::vector<CScreenWindow>& windows, const std::string& name)
{
  for (const CScreenWindow& w : windows)
    if (w.strName == name && w.nTransientFor != 0)
      return &w;
  return nullptr;
}

TEST_F(DialogStacking, EveryDialogAndMessageIsTransientForTheWindowItCameFrom)
{
  struct Case
  {
    const char* pszName;
    bool bSample;   // the first sample instead of the fixture project
    bool bAutoSave; // the start offers an autosave copy back
    const char* pszSteps;
    // The windows opened, outermost first, and whether each is a modal run: the first is
    // transient for the main frame, each next for the one before.
    std::vector<std::pair<std::string, bool>> arrChain;
  };
  // clang-format off
  const Case cases[] = {
    // "구조계산서 출력" from the 2-D view's tools, and its message when there is nothing to write
    // (the message "출력을 완료했습니다" of a finished run is the same box from the same dialog).
    {"Report",            false, false, "4793,50055",       {{"구조계산서 출력", true}}},
    {"ReportsMessage",    false, false, "4793,50055,m5009", {{"구조계산서 출력", true}, {"Norvik", true}}},
    {"ProgramSettings",   false, false, "50288",            {{"설정", true}}},
    {"Environment",       false, false, "50163",            {{"도면층", true}}},
    {"UserDetail",        false, false, "4793,50052",       {{"사용자 상세도", true}}},
    {"OpenPrompt",        false, false, "57601",            {{"열기", true}}},
    // The start-up's own prompt, while the splash may still show: the splash floats on the main
    // window only, so the box opens above it.
    {"AutoSaveOffer",     false, true,  "",                 {{"Norvik", true}}},
    // The drawing export tool is modeless: it stays above the main window while the user works on,
    // and the folder prompt its button opens stays above the tool, not only above the main window.
    {"ExportTool",        true,  false, "50287",            {{"도면 내보내기", false}}},
    {"ExportToolsFolder", true,  false, "50287,m1003",      {{"도면 내보내기", false}, {"저장 폴더", true}}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.pszName);
    if (c.bSample)
      UseFirstSample();
    fs::remove(m_home.Path() / ".local/state/ksar/AutoSave.nvk");
    fs::remove_all(m_home.Path() / ".local/state/ksar/recovery");
    if (c.bAutoSave)
      LeaveAutoSaveCopy();
    const std::vector<CScreenWindow> windows = WindowsShownBy(c.pszName, c.pszSteps, c.bAutoSave);
    ASSERT_FALSE(windows.empty()) << "the state was not reached; log:\n"
                                  << ksar::test::ReadAll(Log(c.pszName));
    const std::string shown = Describe(windows);

    // The main frame: the one normal window owned by none.
    const CScreenWindow* pMain = nullptr;
    for (const CScreenWindow& w : windows)
      if (w.nTransientFor == 0 && !w.bDialog)
      {
        EXPECT_EQ(pMain, nullptr) << "two main windows\n" << shown;
        pMain = &w;
      }
    ASSERT_NE(pMain, nullptr) << shown;
    EXPECT_EQ(pMain->strName.rfind("Norvik", 0), 0u) << shown;

    // Every other window belongs to the main frame, directly or through the dialog it came from,
    // and none stays above every window.
    for (const CScreenWindow& w : windows)
    {
      EXPECT_FALSE(w.bAbove) << w.strName << " stays above every window\n" << shown;
      if (&w == pMain)
        continue;
      std::uint32_t nOwner = w.nTransientFor;
      for (int nStep = 0; nStep < 8 && nOwner != 0 && nOwner != pMain->nId; ++nStep)
      {
        std::uint32_t nNext = 0;
        for (const CScreenWindow& o : windows)
          if (o.nId == nOwner)
            nNext = o.nTransientFor;
        nOwner = nNext;
      }
      EXPECT_EQ(nOwner, pMain->nId) << w.strName << " does not belong to the main window\n" << shown;
    }

    std::uint32_t nOwner = pMain->nId;
    for (const auto& [name, bModal] : c.arrChain)
    {
      const CScreenWindow* pWindow = Named(windows, name);
      ASSERT_NE(pWindow, nullptr) << name << " is not shown\n" << shown;
      EXPECT_EQ(pWindow->nTransientFor, nOwner) << name << " is not transient for its owner\n" << shown;
      EXPECT_TRUE(pWindow->bDialog) << name << "\n" << shown;
      EXPECT_EQ(pWindow->bModal, bModal) << name << "\n" << shown;
      nOwner = pWindow->nId;
    }
  }
}

} // namespace
