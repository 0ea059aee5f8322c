// Spawning sxr with its stderr captured in a temporary file, waiting at most 30 s.
#include "Fixtures/SxrSpawn.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

// Runs sxr as a child process with stderr sent to a temporary file, lets the caller act on the
// live process, then polls until it ends or the time is up. The child inherits this environment.
extern char** environ;

namespace ksar::test
{

int SpawnSxr(const std::string& deck, std::string& stderrText, const std::function<void(pid_t)>& whileRunning)
{
  TempDir dir;
  const std::string errPath = dir.File("stderr.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string program = SXR_PROGRAM_PATH;
  std::vector<char*> argv = {program.data(), const_cast<char*>(deck.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0);
  if (spawned != 0)
    return -1;
  // Runs before polling starts, so time spent in the callback is not part of the 30 s, which are
  // 600 polls of 50 ms.
  if (whileRunning)
    whileRunning(pid);
  int status = 0;
  // Bounded wait: the program must end by itself.
  for (int i = 0; i < 600; ++i)
  {
    if (waitpid(pid, &status, WNOHANG) == pid)
    {
      stderrText = ReadAll(errPath);
      return status;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  // Collects the killed child, which would otherwise stay a zombie.
  waitpid(pid, &status, 0);
  ADD_FAILURE() << "sxr did not end within 30 s";
  return -1;
}

} // namespace ksar::test
