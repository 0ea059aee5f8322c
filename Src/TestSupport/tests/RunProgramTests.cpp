// The bounded-wait child-process helper: exit codes, signals, captured output, a program that
// cannot start, and a timeout that ends the whole process group.
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace ksar::test
{
namespace
{

using namespace std::chrono_literals;

// True when no live process has the id: none at all, or one that has ended and waits to be reaped.
bool IsGoneOrZombie(pid_t pid)
{
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, pid).ptr;
  std::ifstream stat("/proc/" + std::string(digits, static_cast<std::size_t>(end - digits)) + "/stat");
  std::string text;
  if (!std::getline(stat, text))
    return true;
  // The state follows the parenthesised command name.
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

TEST(RunProgram, ReportsHowTheProgramEnded)
{
  struct Case
  {
    const char* name;
    std::vector<std::string> argv;
    bool started, exited;
    int code, signal;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"exit code zero", {"/bin/true"}, true, true, 0, 0, "", ""},
      {"exit code one", {"/bin/false"}, true, true, 1, 0, "", ""},
      {"arguments passed unchanged, no shell expansion",
       {"/bin/echo", "a b", "$HOME", "*"},
       true,
       true,
       0,
       0,
       "a b $HOME *\n",
       ""},
      {"standard error kept apart",
       {"/bin/sh", "-c", "echo oops >&2; exit 7"},
       true,
       true,
       7,
       0,
       "",
       "oops\n"},
      {"ended by a signal", {"/bin/sh", "-c", "kill -TERM $$"}, true, false, -1, SIGTERM, "", ""},
      {"standard input is empty", {"/bin/cat"}, true, true, 0, 0, "", ""},
      {"a program that does not exist", {"/nonexistent/program"}, false, false, -1, 0, "", ""},
      {"no program at all", {}, false, false, -1, 0, "", ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const ProgramOutcome run = RunProgram(c.argv, 10s);
    EXPECT_EQ(run.m_bStarted, c.started);
    EXPECT_FALSE(run.m_bTimedOut);
    EXPECT_EQ(run.m_bExited, c.exited);
    EXPECT_EQ(run.m_nExitCode, c.code);
    EXPECT_EQ(run.m_nSignal, c.signal);
    EXPECT_EQ(run.m_strStdout, c.out);
    EXPECT_EQ(run.m_strStderr, c.err);
  }
}

TEST(RunProgram, ATimeoutKillsTheWholeProcessGroup)
{
  // The shell starts a grandchild and prints its id; both would run for a minute.
  const auto start = std::chrono::steady_clock::now();
  const ProgramOutcome run = RunProgram({"/bin/sh", "-c", "sleep 60 & echo $!; wait"}, 300ms);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(run.m_bStarted);
  EXPECT_TRUE(run.m_bTimedOut);
  EXPECT_FALSE(run.m_bExited);
  EXPECT_EQ(run.m_nSignal, SIGKILL);
  EXPECT_LT(elapsed, 20s);
  pid_t grandchild = 0;
  std::from_chars(run.m_strStdout.data(), run.m_strStdout.data() + run.m_strStdout.size(), grandchild);
  ASSERT_GT(grandchild, 0) << run.m_strStdout;
  // The grandchild was killed with the group: it is gone, or a zombie until its new parent reaps it.
  bool gone = false;
  for (int i = 0; i < 500 && !gone; ++i)
  {
    gone = IsGoneOrZombie(grandchild);
    if (!gone)
      std::this_thread::sleep_for(10ms);
  }
  if (!gone)
  {
    kill(grandchild, SIGKILL);
    ADD_FAILURE() << "the grandchild " << grandchild << " outlived the timeout";
  }
}

TEST(RunProgram, WhileRunningSeesTheRunningProcess)
{
  pid_t seen = 0;
  const ProgramOutcome run = RunProgram({"/bin/sleep", "30"}, 20s,
                                        [&seen](pid_t pid)
                                        {
                                          seen = pid;
                                          kill(pid, SIGTERM);
                                        });
  EXPECT_GT(seen, 0);
  EXPECT_FALSE(run.m_bTimedOut);
  EXPECT_EQ(run.m_nSignal, SIGTERM);
}

} // namespace
} // namespace ksar::test
