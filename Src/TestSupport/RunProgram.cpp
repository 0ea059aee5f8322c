// RunProgram: posix_spawn in a new process group, output into files of a temporary folder.
#include "RunProgram.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace ksar::test
{

bool ProgramResult::Succeeded() const
{
  return started && !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int ProgramResult::ExitCode() const
{
  return started && !timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProgramResult RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                         const std::function<void(pid_t)>& whileRunning)
{
  ProgramResult result;
  if (argv.empty())
    return result;
  TempDir dir;
  const std::string outPath = dir.File("stdout.txt");
  const std::string errPath = dir.File("stderr.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<std::string> args = argv;
  std::vector<char*> pointers;
  for (std::string& a : args)
    pointers.push_back(a.data());
  pointers.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, &attributes, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0)
    return result;
  result.started = true;
  if (whileRunning)
    whileRunning(pid);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;)
  {
    if (waitpid(pid, &result.status, WNOHANG) == pid)
      break;
    if (std::chrono::steady_clock::now() >= deadline)
    {
      kill(-pid, SIGKILL);
      waitpid(pid, &result.status, 0);
      result.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  result.out = ReadAll(outPath);
  result.err = ReadAll(errPath);
  return result;
}

} // namespace ksar::test
