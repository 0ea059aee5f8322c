// Starting a program for a test as the program starts outside programs (posix_spawn with an
// argument vector, never a shell, in a process group of its own) and waiting for it with a bound.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ksar::test
{

// How a program run by RunProgram ended. Exactly one of: not started, timed out, exited (code),
// ended by a signal.
struct ProgramOutcome
{
  bool m_bStarted = false;  // posix_spawn succeeded
  bool m_bTimedOut = false; // still running at the timeout; its process group was killed
  bool m_bExited = false;   // ended through exit: m_nExitCode holds the code
  int m_nExitCode = -1;
  int m_nSignal = 0;       // the signal that ended it, when it did not exit (0 otherwise)
  std::string m_strStdout; // everything it wrote to its standard output
  std::string m_strStderr; // and to its standard error
};

// Runs argv[0] (a path, not searched) with the arguments argv[1..] and the test's environment,
// standard input closed, output captured. whileRunning, when given, is called with the process id
// (also its process group id) once it runs. When the program has not ended within timeout, its
// whole process group is killed with SIGKILL and the outcome says timed out.
ProgramOutcome RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                          const std::function<void(pid_t)>& whileRunning = {});

} // namespace ksar::test
