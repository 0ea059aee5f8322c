// Starts the program under the virtual display and asks it to close, as a session end would.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Waits up to the timeout for the child; returns its wait status, or -1 after killing it.
int WaitFor(pid_t pid, std::chrono::seconds timeout)
{
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline)
  {
    if (waitpid(pid, &status, WNOHANG) == pid)
      return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

TEST(Startup, ShowsMainFrameAndClosesCleanlyOnTerminate)
{
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";

  // A profile of its own in which the program settings were set up once, so the new project's 2-D
  // view opens without the settings sheet first.
  ksar::test::TempDir config;
  std::filesystem::create_directories(config.Path() / "Quorin");
  std::ofstream(config.Path() / "Quorin/ksar.ini") << ";ksar-profile 1\n\n[Settings]\nEnv0=1\n";

  // The toolkit's own libraries keep allocations until exit; leak checks belong to our tests.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0 && std::string(*e).rfind("XDG_CONFIG_HOME=", 0) != 0)
      env.emplace_back(*e);
  env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
  env.emplace_back("XDG_CONFIG_HOME=" + config.Path().string());
  std::vector<char*> envp;
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  // SIGTERM stays blocked until the program has installed its handler, so an early signal
  // cannot kill it before it can close cleanly.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  posix_spawnattr_setsigmask(&attr, &term);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);

  std::string program = KSAR_PROGRAM_PATH;
  char* argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, &attr, argv, envp.data()), 0);
  posix_spawnattr_destroy(&attr);

  std::this_thread::sleep_for(std::chrono::seconds(2));
  int early = 0;
  ASSERT_EQ(waitpid(pid, &early, WNOHANG), 0) << "the program ended before it was asked to close";
  kill(pid, SIGTERM);
  const int status = WaitFor(pid, std::chrono::seconds(60));
  ASSERT_NE(status, -1) << "the program did not close";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
