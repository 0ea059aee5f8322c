// Tests of child processes over the fixture program: how they end and what their log holds, the
// end of a whole group, what a child inherits (descriptors, folder, arguments, signals), refused
// starts, and that no zombie is ever left.
#include "ChildProcess.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

using ksar::test::ReadAll;
using ksar::test::TempDir;
using ksar::test::WriteAll;
using Clock = std::chrono::steady_clock;

// Starts real child processes from a fixture program and checks how CChildProcess starts, ends,
// reports and reaps them. Children write to logs in a temporary folder; the tests wait for the
// "ready" line where a child must be up before it is signalled, and for its end before they read
// its results. The suite makes the test process a subreaper, so orphaned grandchildren can be
// waited for too. The check that no child is left covers the whole process, so a leftover of one
// scenario would fail a later one.
constexpr auto kPatience = std::chrono::seconds(10);

// The fixture's path comes first, as the program to run; the first of args then chooses what the
// fixture does.
CChildProcessStart FixtureStart(std::vector<CString> args, const std::string& log)
{
  CChildProcessStart start;
  start.arrArgs.emplace_back(KSAR_CHILD_FIXTURE);
  for (CString& arg : args)
    start.arrArgs.push_back(std::move(arg));
  start.strLogPath = log;
  return start;
}

// Text that does not start with a number gives 0, because from_chars then leaves the value alone.
// Pids are read in base 10, signal masks in base 16.
unsigned long long ParseNumber(const std::string& text, int base)
{
  unsigned long long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, base);
  return value;
}

// Polls until the child has ended (FALSE when it is still running after the patience).
bool WaitForEnd(CChildProcess& child)
{
  // The steady clock keeps the deadline right when the system time is changed.
  const auto deadline = Clock::now() + kPatience;
  while (child.IsRunning())
  {
    if (Clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Polls until the log holds the fixture's "ready" line.
bool WaitForReady(const std::string& log)
{
  const auto deadline = Clock::now() + kPatience;
  // The line break belongs to the search, so a half-written line does not count.
  while (ReadAll(log).find("ready\n") == std::string::npos)
  {
    if (Clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// No child of the test, ended or running, is left: waitpid has nobody to wait for.
void ExpectNoChildLeft()
{
  int status = 0;
  // With WNOHANG a running child would give 0 and an ended one its pid; only -1 with ECHILD proves
  // that there is none.
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// The "key value" lines of the fixture's report, values of repeated keys in order.
std::multimap<std::string, std::string> ReadReport(const std::string& log)
{
  std::multimap<std::string, std::string> report;
  std::istringstream in(ReadAll(log));
  std::string line;
  while (std::getline(in, line))
  {
    const std::size_t blank = line.find(' ');
    // Only the first blank splits: "arg two words" gives "arg" and "two words". A line without
    // one, such as "ready", becomes a key with an empty value.
    report.emplace(line.substr(0, blank),
                   blank == std::string::npos ? std::string() : line.substr(blank + 1));
  }
  return report;
}

// A key that is absent gives an empty vector, by which the caller can tell that no grandchild was
// reported.
std::vector<std::string> Values(const std::multimap<std::string, std::string>& report, const std::string& key)
{
  std::vector<std::string> values;
  const auto [first, last] = report.equal_range(key);
  for (auto it = first; it != last; ++it)
    values.push_back(it->second);
  return values;
}

// The test framework builds a new object for each test, so tests do not share m_dir, but the cases
// looped over inside one test do.
class ChildProcess : public testing::Test
{
protected:
  // Orphaned grandchildren become the test's children, so their end can be awaited and checked.
  static void SetUpTestSuite() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
  // The setting belongs to the process, not to the suite, so it is taken back for whatever runs
  // afterwards.
  static void TearDownTestSuite() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }

  TempDir m_dir;
};

TEST_F(ChildProcess, ExitCodesAndTheErrorLineReachTheLog)
{
  struct Case
  {
    const char* name;
    const char* code;
    const char* line;
    // A POSIX exit status holds 0 to 255; the top value shows that it is not read as a negative
    // number.
    int expected;
  };
  // clang-format off
  const Case cases[] = {
    {"success",                 "0",   "done",                     0},
    {"failure code",            "3",   "deck error in line 12",    3},
    {"highest code",            "255", "overflow",                 255},
    {"Korean text on stderr",   "1",   "해석 입력 파일이 없습니다", 1},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string log = m_dir.File("run.log");
    WriteAll(log, std::string(10000, 'x')); // an old, longer log is replaced
    CChildProcess child;
    ASSERT_TRUE(child.Start(FixtureStart({"exit", c.code, c.line}, log))) << child.GetStartError();
    EXPECT_GT(child.GetPid(), 0);
    ASSERT_TRUE(WaitForEnd(child));
    EXPECT_TRUE(child.HasEnded());
    EXPECT_EQ(child.GetExitCode(), c.expected);
    // 0 means that no signal ended the child, which keeps an exit apart from a kill.
    EXPECT_EQ(child.GetTermSignal(), 0);
    // The comparison is exact, so any rest of the 10000 old bytes would show.
    EXPECT_EQ(ReadAll(log), std::string(c.line) + "\n");
    EXPECT_FALSE(child.IsRunning()) << "asked again after the end";
    ExpectNoChildLeft();
  }
}

TEST_F(ChildProcess, TerminateEndsTheWholeGroupAndKillsWhatIgnoresTheRequest)
{
  struct Case
  {
    const char* name;
    const char* mode;
    // Concerns the child itself. In the last case it ends on SIGTERM while its grandchild needs
    // SIGKILL, which is checked separately below.
    int leaderSignal;
    // True where the child itself sits out the grace, so Terminate cannot return sooner; false
    // makes no claim about the time.
    bool waitsForTheGrace;
  };
  // clang-format off
  const Case cases[] = {
    {"child that ends on SIGTERM",                "sleep",       SIGTERM, false},
    {"child that ignores SIGTERM",                "ignore-term", SIGKILL, true},
    {"grandchild that ignores SIGTERM",           "grandchild",  SIGTERM, false},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each mode has its own log, so WaitForReady cannot find the line of an earlier case.
    const std::string log = m_dir.File(std::string(c.mode) + ".log");
    CChildProcess child;
    ASSERT_TRUE(child.Start(FixtureStart({c.mode}, log))) << child.GetStartError();
    ASSERT_TRUE(WaitForReady(log));
    EXPECT_TRUE(child.IsRunning());
    const std::vector<std::string> grandchild = Values(ReadReport(log), "grandchild");

    const auto started = Clock::now();
    child.Terminate();
    const auto took = Clock::now() - started;
    EXPECT_TRUE(child.HasEnded());
    EXPECT_FALSE(child.IsRunning());
    EXPECT_EQ(child.GetTermSignal(), c.leaderSignal);
    // -1 stands in for the exit code when a signal ended the child.
    EXPECT_EQ(child.GetExitCode(), -1);
    if (c.waitsForTheGrace)
    {
      // Only a lower bound is checked, so a slow machine cannot fail the case.
      EXPECT_GE(took, std::chrono::milliseconds(1900)) << "SIGKILL only after the grace";
    }

    if (!grandchild.empty())
    {
      // The grandchild (now the test's through the subreaper) was killed with its group.
      const pid_t pid = static_cast<pid_t>(ParseNumber(grandchild.front(), 10));
      int status = 0;
      pid_t reaped = 0;
      const auto deadline = Clock::now() + std::chrono::seconds(5);
      // waitpid gives 0 while the grandchild runs. Its success also reaps it, without which
      // ExpectNoChildLeft below would find it.
      while ((reaped = ::waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (reaped != pid)
      {
        ::kill(pid, SIGKILL); // the test's own leftover
        ::waitpid(pid, &status, 0);
        ADD_FAILURE() << "the grandchild outlived its group's end";
      }
      else
      {
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
      }
    }
    ExpectNoChildLeft();
  }
}

TEST_F(ChildProcess, ChildGetsOnlyItsStandardStreamsItsFolderAndItsArgumentsUnchanged)
{
  // What the test process holds must not leak: an inheritable descriptor, an ignored SIGPIPE and a
  // blocked signal.
  const int leaked = ::open("/dev/null", O_RDONLY);
  // Numbers 0 to 2 are the standard streams, which the child has anyway, so a lower descriptor
  // could not show a leak.
  ASSERT_GE(leaked, 3);
  struct sigaction ignore
  {
  };
  // An ignored signal stays ignored across exec and a blocked one stays blocked, so the child has
  // clean signals only if the start resets them.
  ignore.sa_handler = SIG_IGN;
  struct sigaction oldPipe
  {
  };
  ::sigaction(SIGPIPE, &ignore, &oldPipe);
  sigset_t block;
  sigemptyset(&block);
  sigaddset(&block, SIGUSR1);
  sigset_t oldMask;
  ::pthread_sigmask(SIG_BLOCK, &block, &oldMask);

  const fs::path folder = m_dir.Path() / "작업 폴더 (1)";
  fs::create_directories(folder);
  // A shell would expand "*", split "a;b|c" and run the text in "$(...)"; the empty string would
  // vanish from an unquoted line. The comparison below shows that each arrives as one argument.
  const std::vector<CString> args = {"two words", "\"quoted\"",  "it's", "설계 단면.nvk",
                                     "",          "$(rm -rf ~)", "*",    "a;b|c"};
  std::vector<CString> fixtureArgs = {"report"};
  fixtureArgs.insert(fixtureArgs.end(), args.begin(), args.end());
  const std::string log = m_dir.File("report.log");
  CChildProcessStart start = FixtureStart(fixtureArgs, log);
  start.strWorkFolder = folder.string();
  CChildProcess child;
  // The result is asserted only after the mask, SIGPIPE and the descriptor are restored: a failing
  // ASSERT leaves the test and would pass the changed state on to the next one.
  const BOOL started = child.Start(start);

  ::pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
  ::sigaction(SIGPIPE, &oldPipe, nullptr);
  ::close(leaked);
  ASSERT_TRUE(started) << child.GetStartError();
  ASSERT_TRUE(WaitForEnd(child));
  EXPECT_EQ(child.GetExitCode(), 0);

  const auto report = ReadReport(log);
  EXPECT_EQ(Values(report, "fd"), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(Values(report, "stdin"), std::vector<std::string>{"/dev/null"});
  EXPECT_EQ(Values(report, "cwd"), std::vector<std::string>{folder.string()});
  EXPECT_EQ(Values(report, "pgrp"), Values(report, "pid")) << "the child leads a group of its own";
  ASSERT_EQ(Values(report, "pid").size(), 1u);
  EXPECT_EQ(ParseNumber(Values(report, "pid")[0], 10), static_cast<unsigned long long>(child.GetPid()));
  const std::vector<std::string> sigblk = Values(report, "sigblk");
  ASSERT_EQ(sigblk.size(), 1u);
  EXPECT_EQ(ParseNumber(sigblk[0], 16), 0u) << "no signal blocked";
  const std::vector<std::string> sigign = Values(report, "sigign");
  ASSERT_EQ(sigign.size(), 1u);
  // Signal n is bit n - 1 of the mask: SIGPIPE is 13 on Linux, so bit 12, 0x1000, must be clear.
  // Other ignored signals do not matter here.
  EXPECT_EQ(ParseNumber(sigign[0], 16) & (1ull << (SIGPIPE - 1)), 0u) << "SIGPIPE at its default";
  // Built from args, not fixtureArgs: the mode word "report" is not expected among the reported
  // arguments.
  std::vector<std::string> expectedArgs;
  for (const CString& arg : args)
    expectedArgs.push_back(arg.str());
  EXPECT_EQ(Values(report, "arg"), expectedArgs);

  struct stat info
  {
  };
  ASSERT_EQ(::stat(log.c_str(), &info), 0);
  // 0600 lets the owner read and write and gives group and others nothing; the mask 0777 removes
  // the file-type bits from st_mode.
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "the log is the user's only";
  ExpectNoChildLeft();
}

TEST_F(ChildProcess, RefusedStartsGiveTheirReasonAndLeaveNoChild)
{
  const std::string notExecutable = m_dir.File("deck.txt");
  // The content is a proper script, so only the missing execute bits of 0644 can refuse it, and
  // exec refuses such a file even to root.
  WriteAll(notExecutable, "#!/bin/sh\necho never\n");
  ::chmod(notExecutable.c_str(), 0644);
  const std::string missing = m_dir.File("no-such-program");

  struct Case
  {
    const char* name;
    std::vector<CString> args;
    std::string workFolder;
    std::string log;
    // Searched for within the start error, which has to hold the program's name as well.
    const char* reason;
  };
  const Case cases[] = {
      {"program that does not exist", {CString(missing)}, "", "", "No such file or directory"},
      {"program that is not executable", {CString(notExecutable)}, "", "", "Permission denied"},
      {"working folder that does not exist",
       {KSAR_CHILD_FIXTURE, "exit", "0", "x"},
       m_dir.File("gone"),
       "",
       "working folder"},
      {"log in a folder that does not exist",
       {KSAR_CHILD_FIXTURE, "exit", "0", "x"},
       "",
       m_dir.File("gone/run.log"),
       "No such file or directory"},
      {"no program at all", {}, "", "", "no program"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CChildProcessStart start;
    start.arrArgs = c.args;
    start.strWorkFolder = c.workFolder;
    start.strLogPath = c.log;
    CChildProcess child;
    EXPECT_FALSE(child.Start(start));
    EXPECT_NE(child.GetStartError().Find(c.reason), -1) << child.GetStartError();
    // The case without arguments has no name to look for, and args[0] would be out of bounds.
    if (!c.args.empty())
    {
      EXPECT_NE(child.GetStartError().Find(c.args[0]), -1) << "names the program";
    }
    // The Terminate below meets this 0. To kill, pid 0 means the caller's own process group, so it
    // must not be passed on as a target.
    EXPECT_EQ(child.GetPid(), 0);
    EXPECT_FALSE(child.IsRunning());
    child.Terminate(); // nothing to end
    ExpectNoChildLeft();
  }
}

TEST_F(ChildProcess, LeftRunningChildrenAndDetachedOnesAreReaped)
{
  // Declared outside the blocks so that a process can still be looked up after its object is gone.
  pid_t pid = 0;
  {
    const std::string log = m_dir.File("sleep.log");
    CChildProcess child;
    ASSERT_TRUE(child.Start(FixtureStart({"sleep"}, log)));
    ASSERT_TRUE(WaitForReady(log));
    pid = child.GetPid();
    CChildProcess second;
    EXPECT_TRUE(second.Start(FixtureStart({"exit", "0", "x"}, m_dir.File("second.log"))));
    // The refused start must not lose the first child: the checks after the block still expect it
    // to be ended and reaped.
    EXPECT_FALSE(child.Start(FixtureStart({"exit", "0", "x"}, m_dir.File("again.log"))))
        << "one program per object";
  } // both ended and reaped by their destructors
  // Signal 0 sends nothing and only asks whether the pid exists. A zombie still exists, so the
  // failure also shows that the child was reaped.
  EXPECT_NE(::kill(pid, 0), 0);
  ExpectNoChildLeft();

  // A child that has ended but was not asked yet is reaped by Terminate with its own exit code.
  {
    CChildProcess child;
    ASSERT_TRUE(child.Start(FixtureStart({"exit", "7", "ended"}, m_dir.File("ended.log"))));
    siginfo_t info{};
    // WNOWAIT waits for the end but leaves the child unreaped, so Terminate meets a zombie and has
    // to report its 7 rather than a signal.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child.GetPid()), &info, WEXITED | WNOWAIT), 0);
    child.Terminate();
    EXPECT_EQ(child.GetExitCode(), 7);
    EXPECT_EQ(child.GetTermSignal(), 0);
  }
  ExpectNoChildLeft();

  // A child that something else has reaped is left alone: its pid may belong to another process.
  {
    CChildProcess child;
    ASSERT_TRUE(child.Start(FixtureStart({"sleep"}, m_dir.File("reaped.log"))));
    int status = 0;
    ::kill(child.GetPid(), SIGKILL);
    // This takes the status away from the object, so the checks below ask only whether the child
    // has ended, not for a code or signal.
    ASSERT_EQ(::waitpid(child.GetPid(), &status, 0), child.GetPid());
    child.Terminate();
    EXPECT_TRUE(child.HasEnded());
    EXPECT_FALSE(child.IsRunning());
  }
  ExpectNoChildLeft();

  // A child let go while it runs outlives its object and is reaped once it ends.
  {
    const std::string log = m_dir.File("let-go.log");
    {
      CChildProcess child;
      ASSERT_TRUE(child.Start(FixtureStart({"sleep"}, log)));
      ASSERT_TRUE(WaitForReady(log));
      pid = child.GetPid();
      child.Detach();
      EXPECT_FALSE(child.IsRunning());
    }
    EXPECT_EQ(::kill(pid, 0), 0) << "the object ended a child it had let go";
    // The answer is the number of detached children still running: 1 now, 0 once the kill below
    // has been collected.
    EXPECT_EQ(ReapDetachedProcesses(), 1);
    ::kill(pid, SIGKILL);
    const auto deadline = Clock::now() + kPatience;
    // The end after a kill is not immediate, so reaping is repeated; the check after the loop
    // fails if the deadline ended it.
    while (ReapDetachedProcesses() > 0 && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ReapDetachedProcesses(), 0);
  }
  ExpectNoChildLeft();

  CString error;
  // The caller gets no object here, so the reason for a refusal comes back in error and the end is
  // awaited through ReapDetachedProcesses.
  ASSERT_TRUE(
      StartDetachedProcess(FixtureStart({"exit", "0", "editor closed"}, m_dir.File("editor.log")), error))
      << error;
  const auto deadline = Clock::now() + kPatience;
  while (ReapDetachedProcesses() > 0 && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(ReapDetachedProcesses(), 0);
  // Read only after the reaping, when the child can write no more.
  EXPECT_EQ(ReadAll(m_dir.File("editor.log")), "editor closed\n");
  ExpectNoChildLeft();

  CChildProcessStart missing;
  missing.arrArgs = {CString(m_dir.File("no-editor"))};
  EXPECT_FALSE(StartDetachedProcess(missing, error));
  EXPECT_NE(error.Find("No such file"), -1) << error;
}

} // namespace

// The end of the program signals the groups of the awaited children that run, and only those: not
// one that has ended, nor one let go to the user.
TEST_F(ChildProcess, TheProgramsEndSignalsTheAwaitedChildrenThatRun)
{
  // The answer counts the children signalled, so 0 also shows that earlier tests left none behind.
  EXPECT_EQ(SignalRunningChildProcesses(SIGKILL), 0) << "nothing runs yet";
  CChildProcess first;
  CChildProcess second;
  CChildProcess ended;
  CChildProcess letGo;
  ASSERT_TRUE(first.Start(FixtureStart({"sleep"}, m_dir.File("first.log"))));
  // SIGKILL cannot be ignored, so this child has to count and end just like the first.
  ASSERT_TRUE(second.Start(FixtureStart({"ignore-term"}, m_dir.File("second.log"))));
  ASSERT_TRUE(ended.Start(FixtureStart({"exit", "0", "x"}, m_dir.File("ended.log"))));
  ASSERT_TRUE(letGo.Start(FixtureStart({"sleep"}, m_dir.File("let-go.log"))));
  // The third program is missing from this list because its end is awaited instead, just below.
  for (const char* log : {"first.log", "second.log", "let-go.log"})
    ASSERT_TRUE(WaitForReady(m_dir.File(log))) << log;
  ASSERT_TRUE(WaitForEnd(ended));
  // Kept before Detach, since the object no longer answers for the process afterwards.
  const pid_t letGoPid = letGo.GetPid();
  letGo.Detach();

  // Four were started; the ended one and the one let go do not count, which leaves first and
  // second.
  EXPECT_EQ(SignalRunningChildProcesses(SIGKILL), 2);
  // Both ends must be seen before the last count, which expects their slots to be free.
  ASSERT_TRUE(WaitForEnd(first));
  ASSERT_TRUE(WaitForEnd(second));
  EXPECT_EQ(first.GetTermSignal(), SIGKILL);
  EXPECT_EQ(second.GetTermSignal(), SIGKILL);
  EXPECT_EQ(::kill(letGoPid, 0), 0) << "the child let go was ended";
  EXPECT_EQ(SignalRunningChildProcesses(SIGKILL), 0) << "the ended children left their slots";

  ::kill(letGoPid, SIGKILL);
  const auto deadline = Clock::now() + kPatience;
  // No destructor ends a child that was let go, so the test kills it and reaps it here; otherwise
  // the last check would find it.
  while (ReapDetachedProcesses() > 0 && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ExpectNoChildLeft();
}
