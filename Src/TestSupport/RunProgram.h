// Starting an outside program for a test: posix_spawn with an argument vector (never a shell), in
// its own process group, stdin from /dev/null, stdout and stderr captured, with a bounded wait.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ksar::test
{

struct ProgramResult
{
  bool started = false;  // the program could be started
  bool timedOut = false; // it did not end in time and its process group was killed
  int status = -1;       // the wait status when it ended
  std::string out;       // its stdout
  std::string err;       // its stderr
  // Ended by itself with exit code 0.
  bool Succeeded() const;
  // The exit code, or -1 when it did not exit normally.
  int ExitCode() const;
};

// Runs argv[0] (a path) with the arguments; whileRunning is called with the process id once it
// runs. After the timeout the whole process group is killed.
ProgramResult RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                         const std::function<void(pid_t)>& whileRunning = {});

} // namespace ksar::test
