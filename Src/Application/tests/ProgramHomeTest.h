// What the tests that start the program share: a home of their own (HOME and the XDG folders in a
// temporary folder) whose program settings were set up once, the fixture project in a folder of it
// with a Korean name, and running a program to its end.
#pragma once

#include "TempDir.h"
#include "TestFiles.h"

#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

// Runs a program to its end; its exit code, or -1 when it did not end by itself within the time.
inline int RunToEnd(const CChildProcessStart& start, std::chrono::seconds timeout)
{
  CChildProcess child;
  if (!child.Start(start))
    return -1;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (child.IsRunning())
  {
    if (std::chrono::steady_clock::now() > deadline)
      return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return child.GetExitCode();
}

class CProgramHomeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    const std::string home = m_home.Path().string();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    // The toolkit's own libraries keep allocations until exit; leak checks belong to our tests.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    unsetenv("KSAR_TEST_READY_FILE");
    unsetenv("KSAR_TEST_MODAL_FILE");
    unsetenv("KSAR_TEST_COMMANDS");
    WriteProfile();
    m_project = m_home.Path() / "현장 자료" / "시험 현장.nvk";
    std::filesystem::create_directories(m_project.parent_path());
    CChildProcessStart fixture;
    fixture.arrArgs = {KSAR_FIXTURE_PATH, m_project.c_str()};
    fixture.strLogPath = m_home.File("fixture.log").c_str();
    ASSERT_EQ(RunToEnd(fixture, std::chrono::seconds(120)), 0)
        << ksar::test::ReadAll(m_home.File("fixture.log"));
  }

  // Starts the program on the project with the test steps and waits until it shows the state: its
  // ready file (written once the steps ran), or its modal file when bAwaitModal. FALSE when it did
  // not start, ended or never got there within two minutes; strAwaited is the file waited for.
  bool StartUntilShown(CChildProcess& program, const char* pszName, const char* pszSteps, bool bAwaitModal,
                       std::string& strAwaited)
  {
    const std::string ready = m_home.File(std::string(pszName) + ".ready");
    const std::string modal = m_home.File(std::string(pszName) + ".modal");
    setenv("KSAR_TEST_READY_FILE", ready.c_str(), 1);
    setenv("KSAR_TEST_MODAL_FILE", modal.c_str(), 1);
    setenv("KSAR_TEST_COMMANDS", pszSteps, 1);
    CChildProcessStart start;
    start.arrArgs = {KSAR_PROGRAM_PATH, m_project.c_str()};
    start.strLogPath = Log(pszName).c_str();
    const BOOL bStarted = program.Start(start);
    unsetenv("KSAR_TEST_COMMANDS");
    if (!bStarted)
      return false;
    strAwaited = bAwaitModal ? modal : ready;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!std::filesystem::exists(strAwaited) && program.IsRunning() &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return program.IsRunning() && std::filesystem::exists(strAwaited);
  }

  std::string Log(const char* pszName) const { return m_home.File(std::string(pszName) + ".log"); }

  // The program settings were set up once: the 2-D view opens without the settings sheet first.
  void WriteProfile()
  {
    std::filesystem::create_directories(m_home.Path() / ".config/Quorin");
    std::ofstream(m_home.Path() / ".config/Quorin/ksar.ini") << ";ksar-profile 1\n\n[Settings]\nEnv0=1\n";
  }

  ksar::test::TempDir m_home;
  std::filesystem::path m_project;
};
