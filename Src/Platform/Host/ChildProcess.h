// Outside programs as child processes: started with posix_spawn from an argument vector (never
// through a shell) in a process group of their own, awaited, ended as a group and always reaped.
#pragma once

#include "String.h"
#include "Types.h"

#include <sys/types.h>
#include <vector>

// How a child is started. The program path is the first argument and is taken as given (no PATH
// search); every argument reaches the child byte for byte.
struct CChildProcessStart
{
  std::vector<CString> arrArgs; // arrArgs[0] the program's path
  CString strWorkFolder;        // the child's working folder; empty keeps the caller's
  CString strLogPath;           // standard output and error go here (created, truncated); empty: /dev/null
  // The mode a new log is created with, the umask applied: the user's only by default; a log that
  // lies beside the user's own files takes theirs (0666).
  int nLogMode = 0600;
};

// One child process. The child runs in its own process group with SIGTERM, SIGINT and SIGPIPE at
// their defaults and no signal blocked; its standard input is /dev/null and every descriptor but
// 0-2 is closed. Not shared between threads.
class CChildProcess
{
public:
  CChildProcess() = default;
  // A child still running is terminated (Terminate) and reaped.
  ~CChildProcess();
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;

  // Starts the child; FALSE with the reason in GetStartError when it cannot be started (a program
  // that does not exist or is not executable, a working folder or log that cannot be used), or
  // when this object already started one.
  BOOL Start(const CChildProcessStart& start);
  // Why the last Start failed ("cannot start '<program>': <reason>"); empty after a success.
  CString GetStartError() const { return m_strStartError; }

  // Whether the child runs; the first call after its end reaps it and records how it ended.
  BOOL IsRunning();
  // Ends the whole process group: SIGTERM to the group, then SIGKILL to what is left of it once the
  // child has ended or 2 s have passed; returns after the child was reaped. Nothing for a child
  // that has already ended.
  void Terminate();
  // Stops waiting for a child that still runs: the Host reaps it in the background as a detached
  // child (StartDetachedProcess) and this object lets it be. Nothing for a child that has ended.
  void Detach();

  // The child's process id (also its group id); 0 before Start.
  pid_t GetPid() const { return m_pid; }
  // After the end: whether the child exited by itself, its exit code (-1 otherwise), and the signal
  // that ended it (0 when it exited).
  BOOL HasEnded() const { return m_bEnded; }
  int GetExitCode() const { return m_nExitCode; }
  int GetTermSignal() const { return m_nTermSignal; }

private:
  void Record(int status);

  pid_t m_pid = 0;
  BOOL m_bEnded = FALSE;
  int m_nExitCode = -1;
  int m_nTermSignal = 0;
  CString m_strStartError;
};

// Starts a program the user waits for himself (an editor, a foreign program): the same start rules
// and a process group of its own, but nobody waits for it. The Host reaps such children whenever a
// child is started and at exit, so none stays a zombie. FALSE with the reason in error.
BOOL StartDetachedProcess(const CChildProcessStart& start, CString& error);
// Reaps the detached children that have ended; returns how many are still running.
int ReapDetachedProcesses();
// Sends the signal to the process group of every awaited child that runs (a CChildProcess started
// and not yet ended, terminated or detached), for the end of the program: the engine of a run that
// is still going must not outlive it. Detached children are the user's own and are left alone.
// Safe from any thread and from a signal handler; returns how many groups were signalled.
int SignalRunningChildProcesses(int nSignal);
