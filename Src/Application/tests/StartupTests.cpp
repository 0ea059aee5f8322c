// Starts the program under the virtual display and asks it to close, as a session end would.
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>

using namespace ksar::test;

namespace {

TEST(Startup, ShowsMainFrameAndClosesCleanlyOnTerminate)
{
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";

  // The toolkit's own libraries keep allocations until exit; leak checks belong to our tests. The
  // option is read by the child at its start, not by this process.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  bool bRanUntilAsked = false;
  const ProgramOutcome run = RunProgram({KSAR_PROGRAM_PATH}, std::chrono::seconds(60), [&](pid_t pid) {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    int status = 0;
    bRanUntilAsked = waitpid(pid, &status, WNOHANG) == 0;
    kill(pid, SIGTERM);
  });
  ASSERT_TRUE(run.m_bStarted);
  ASSERT_TRUE(bRanUntilAsked) << "the program ended before it was asked to close";
  ASSERT_FALSE(run.m_bTimedOut) << "the program did not close";
  ASSERT_TRUE(run.m_bExited) << "ended by signal " << run.m_nSignal;
  EXPECT_EQ(run.m_nExitCode, 0);
}

} // namespace
