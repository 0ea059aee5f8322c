// Child processes over posix_spawn: the spawn attributes and file actions, the group's end and the
// reaping of awaited and detached children.
#include "ChildProcess.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{

// How long a group gets to end after SIGTERM before SIGKILL.
constexpr auto kTerminateGrace = std::chrono::seconds(2);
constexpr auto kPollInterval = std::chrono::milliseconds(10);

// The attributes and file actions of one spawn, released with the object.
class CSpawnSetup
{
public:
  CSpawnSetup()
  {
    posix_spawnattr_init(&m_attr);
    posix_spawn_file_actions_init(&m_actions);
  }
  ~CSpawnSetup()
  {
    posix_spawn_file_actions_destroy(&m_actions);
    posix_spawnattr_destroy(&m_attr);
  }
  CSpawnSetup(const CSpawnSetup&) = delete;
  CSpawnSetup& operator=(const CSpawnSetup&) = delete;

  // Fills both; an error number when one of the calls fails.
  int Prepare(const CChildProcessStart& start)
  {
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGHUP);
    sigaddset(&defaults, SIGPIPE);
    sigset_t mask;
    sigemptyset(&mask);
    const char* log = start.strLogPath.IsEmpty() ? "/dev/null" : start.strLogPath.GetString();
    int rc = posix_spawnattr_setflags(&m_attr,
                                      POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    if (rc == 0)
      rc = posix_spawnattr_setpgroup(&m_attr, 0);
    if (rc == 0)
      rc = posix_spawnattr_setsigdefault(&m_attr, &defaults);
    if (rc == 0)
      rc = posix_spawnattr_setsigmask(&m_attr, &mask);
    // The log is opened before the change of folder, so a relative log path is the caller's.
    if (rc == 0)
      rc = posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0);
    if (rc == 0)
      rc = posix_spawn_file_actions_addopen(&m_actions, 1, log, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW,
                                            static_cast<mode_t>(start.nLogMode));
    if (rc == 0)
      rc = posix_spawn_file_actions_adddup2(&m_actions, 1, 2);
    if (rc == 0 && !start.strWorkFolder.IsEmpty())
      rc = posix_spawn_file_actions_addchdir_np(&m_actions, start.strWorkFolder.GetString());
    if (rc == 0)
      rc = posix_spawn_file_actions_addclosefrom_np(&m_actions, 3);
    return rc;
  }

  posix_spawnattr_t m_attr;
  posix_spawn_file_actions_t m_actions;
};

// The awaited children that run: one slot per child, 0 when free. Read by any thread, also by one
// that ends the program, so plain atomics and no lock. A child leaves its slot before it is reaped,
// so a group signalled from here is always one of ours.
std::array<std::atomic<pid_t>, 64> g_running{};

void AddRunning(pid_t pid)
{
  for (std::atomic<pid_t>& slot : g_running)
  {
    pid_t free = 0;
    if (slot.compare_exchange_strong(free, pid))
      return;
  }
}

void RemoveRunning(pid_t pid)
{
  for (std::atomic<pid_t>& slot : g_running)
  {
    pid_t mine = pid;
    if (slot.compare_exchange_strong(mine, 0))
      return;
  }
}

// Spawns the child; its pid, or 0 with the reason in error.
pid_t Spawn(const CChildProcessStart& start, CString& error)
{
  error.Empty();
  if (start.arrArgs.empty() || start.arrArgs[0].IsEmpty())
  {
    error = "cannot start a program: no program path was given";
    return 0;
  }
  const CString& program = start.arrArgs[0];
  struct stat info
  {
  };
  if (!start.strWorkFolder.IsEmpty() &&
      (::stat(start.strWorkFolder.GetString(), &info) != 0 || !S_ISDIR(info.st_mode)))
  {
    error.Format("cannot start '%s': the working folder '%s' does not exist", program, start.strWorkFolder);
    return 0;
  }

  std::vector<std::string> args;
  args.reserve(start.arrArgs.size());
  for (const CString& arg : start.arrArgs)
    args.push_back(arg.str());
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  CSpawnSetup setup;
  int rc = setup.Prepare(start);
  pid_t pid = 0;
  if (rc == 0)
    rc = posix_spawn(&pid, program.GetString(), &setup.m_actions, &setup.m_attr, argv.data(), environ);
  if (rc != 0)
  {
    error.Format("cannot start '%s': %s", program, std::strerror(rc));
    return 0;
  }
  return pid;
}

// waitpid with EINTR retried.
pid_t WaitPid(pid_t pid, int& status, int options)
{
  pid_t r;
  do
    r = ::waitpid(pid, &status, options);
  while (r < 0 && errno == EINTR);
  return r;
}

// Whether pid is still a child of ours (FALSE when it was reaped elsewhere), and in ended whether
// it has ended; an ended child is not reaped.
bool IsOwnChild(pid_t pid, bool& ended)
{
  siginfo_t info{};
  int r;
  do
    r = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
  while (r < 0 && errno == EINTR);
  ended = r == 0 && info.si_pid == pid;
  return r == 0;
}

// The detached children not yet reaped; whatever has ended is reaped at exit too.
class CDetachedChildren
{
public:
  ~CDetachedChildren() { Reap(); }

  void Add(pid_t pid)
  {
    std::lock_guard lock(m_mutex);
    m_pids.push_back(pid);
  }

  int Reap()
  {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_pids,
                  [](pid_t pid)
                  {
                    int status = 0;
                    return WaitPid(pid, status, WNOHANG) != 0; // ended (reaped now) or no longer our child
                  });
    return static_cast<int>(m_pids.size());
  }

private:
  std::mutex m_mutex;
  std::vector<pid_t> m_pids;
};

CDetachedChildren& DetachedChildren()
{
  static CDetachedChildren children;
  return children;
}

} // namespace

CChildProcess::~CChildProcess()
{
  Terminate();
}

BOOL CChildProcess::Start(const CChildProcessStart& start)
{
  if (m_pid != 0)
  {
    m_strStartError = "cannot start a second program with the same child process object";
    return FALSE;
  }
  ReapDetachedProcesses();
  m_pid = Spawn(start, m_strStartError);
  if (m_pid == 0)
    return FALSE;
  AddRunning(m_pid);
  return TRUE;
}

BOOL CChildProcess::IsRunning()
{
  if (m_pid == 0 || m_bEnded)
    return FALSE;
  bool bEnded = false;
  if (IsOwnChild(m_pid, bEnded) && !bEnded)
    return TRUE;
  RemoveRunning(m_pid);
  int status = 0;
  const pid_t r = WaitPid(m_pid, status, WNOHANG);
  if (r == m_pid)
    Record(status);
  else
    m_bEnded = TRUE; // reaped elsewhere: the end is known, its status is not
  return FALSE;
}

void CChildProcess::Terminate()
{
  if (m_pid == 0 || m_bEnded)
    return;
  // The group is signalled only while the child is ours, alive or a zombie: its pid, and so the
  // group id, cannot then belong to another process. An ended child is left unreaped (WNOWAIT)
  // until the end, so the SIGKILL below reaches only what is left of its group.
  bool bLeaderEnded = false;
  if (!IsOwnChild(m_pid, bLeaderEnded))
  {
    RemoveRunning(m_pid);
    m_bEnded = TRUE; // reaped elsewhere: nothing of it can be signalled safely
    return;
  }
  // A child that has ended by itself is only reaped, as IsRunning would.
  if (!bLeaderEnded)
  {
    ::kill(-m_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kTerminateGrace;
    while (std::chrono::steady_clock::now() < deadline)
    {
      if (!IsOwnChild(m_pid, bLeaderEnded))
      {
        RemoveRunning(m_pid);
        m_bEnded = TRUE;
        return;
      }
      if (bLeaderEnded)
        break;
      std::this_thread::sleep_for(kPollInterval);
    }
    ::kill(-m_pid, SIGKILL);
  }
  RemoveRunning(m_pid);
  int status = 0;
  if (WaitPid(m_pid, status, 0) == m_pid)
    Record(status);
  else
    m_bEnded = TRUE;
}

void CChildProcess::Detach()
{
  if (!IsRunning())
    return;
  RemoveRunning(m_pid);
  DetachedChildren().Add(m_pid);
  m_bEnded = TRUE;
}

void CChildProcess::Record(int status)
{
  m_bEnded = TRUE;
  if (WIFEXITED(status))
  {
    m_nExitCode = WEXITSTATUS(status);
    m_nTermSignal = 0;
  }
  else if (WIFSIGNALED(status))
  {
    m_nExitCode = -1;
    m_nTermSignal = WTERMSIG(status);
  }
}

BOOL StartDetachedProcess(const CChildProcessStart& start, CString& error)
{
  ReapDetachedProcesses();
  const pid_t pid = Spawn(start, error);
  if (pid == 0)
    return FALSE;
  DetachedChildren().Add(pid);
  return TRUE;
}

int ReapDetachedProcesses()
{
  return DetachedChildren().Reap();
}

int SignalRunningChildProcesses(int nSignal)
{
  int n = 0;
  for (const std::atomic<pid_t>& slot : g_running)
    if (const pid_t pid = slot.load(); pid > 0)
    {
      ::kill(-pid, nSignal);
      ++n;
    }
  return n;
}
