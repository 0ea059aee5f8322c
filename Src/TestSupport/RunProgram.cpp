// Spawning a program in its own process group with its output captured in temporary files, and a
// polling wait that ends the group at the timeout.
#include "RunProgram.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace ksar::test
{

namespace
{

// Fills the outcome from a wait status.
void NoteStatus(ProgramOutcome& outcome, int status)
{
  if (WIFEXITED(status))
  {
    outcome.m_bExited = true;
    outcome.m_nExitCode = WEXITSTATUS(status);
  }
  else if (WIFSIGNALED(status))
    outcome.m_nSignal = WTERMSIG(status);
}

} // namespace

ProgramOutcome RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                          const std::function<void(pid_t)>& whileRunning)
{
  ProgramOutcome outcome;
  if (argv.empty())
    return outcome;
  TempDir dir;
  const std::string outPath = dir.File("stdout.txt");
  const std::string errPath = dir.File("stderr.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  std::vector<std::string> args = argv;
  std::vector<char*> pointers;
  for (std::string& a : args)
    pointers.push_back(a.data());
  pointers.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, &attr, pointers.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return outcome;
  outcome.m_bStarted = true;
  if (whileRunning)
    whileRunning(pid);

  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;)
  {
    const pid_t waited = waitpid(pid, &status, WNOHANG);
    if (waited == pid)
    {
      NoteStatus(outcome, status);
      break;
    }
    if (waited < 0 && errno != EINTR)
      break;
    if (std::chrono::steady_clock::now() >= deadline)
    {
      // The group, not only the child: what the program started must not outlive the test.
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      outcome.m_bTimedOut = true;
      NoteStatus(outcome, status);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  outcome.m_strStdout = ReadAll(outPath);
  outcome.m_strStderr = ReadAll(errPath);
  return outcome;
}

} // namespace ksar::test
