// Another run of the test program while the object lives: a forked child that waits until the
// object ends it, for tests of what a program does about another one that runs (locks, copies).
#pragma once

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ksar::test
{

class CPausedChild
{
public:
  CPausedChild() : m_pid(fork())
  {
    if (m_pid == 0)
      for (;;)
        pause();
  }
  ~CPausedChild() { End(); }
  CPausedChild(const CPausedChild&) = delete;
  CPausedChild& operator=(const CPausedChild&) = delete;

  pid_t Pid() const { return m_pid; }
  // Ends and reaps the child; nothing after the first call.
  void End()
  {
    if (m_pid <= 0)
      return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -m_pid;
  }

private:
  pid_t m_pid;
};

} // namespace ksar::test
