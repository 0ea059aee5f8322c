// Tests of process identities: a running program read from /proc (its name cut to 15 bytes, its
// start), whether the process named still runs, and the text form, old and new.
#include "ProcessIdentity.h"

#include "ChildProcess.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <unistd.h>

namespace
{

// The buffer is zeroed and gethostname is told of one byte less, so the name ends in a null even
// if it had to be cut; POSIX does not promise that by itself.
CString Host()
{
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// The fixture program, started and sleeping until the object ends it.
class CSleepingFixture
{
public:
  // Returns once the child has written "ready" to its log, or after ten seconds at the latest. The
  // wait makes sure the fixture's own code is running before a test reads its name and start.
  CSleepingFixture()
  {
    CChildProcessStart start;
    start.arrArgs = {KSAR_CHILD_FIXTURE, "sleep"};
    start.strLogPath = m_dir.File("sleep.log").c_str();
    EXPECT_TRUE(m_child.Start(start));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ksar::test::ReadAll(m_dir.File("sleep.log")).find("ready") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pid_t Pid() const { return m_child.GetPid(); }
  void End() { m_child.Terminate(); }

private:
  // Declared before the child so that it is destroyed after it: the folder holding the log
  // outlasts the process object that was given its path.
  ksar::test::TempDir m_dir;
  CChildProcess m_child;
};

TEST(ProcessIdentity, ARunningProgramIsNamedByItsIdHostNameAndStart)
{
  CSleepingFixture fixture;
  CProcessIdentity child;
  ASSERT_TRUE(CProcessIdentity::Of(fixture.Pid(), child));
  EXPECT_EQ(child.nPid, fixture.Pid());
  EXPECT_EQ(child.strHost, Host());
  EXPECT_EQ(child.strProgram.str(), "ChildProcessFix") << "15 bytes of \"ChildProcessFixture\"";
  const CProcessIdentity self = CProcessIdentity::Current();
  EXPECT_EQ(self.nPid, getpid());
  // Equality is allowed because starts are counted in coarse steps, and two processes can fall
  // into the same one.
  EXPECT_GE(child.nStart, self.nStart) << "the child started after the test";
  // A date and time written like "2026-12-31 09:10:11" has 19 characters.
  EXPECT_EQ(child.strStarted.GetLength(), 19) << child.strStarted.str();

  struct Case
  {
    const char* name;
    CProcessIdentity identity;
    const char* fallback;
    BOOL bRunning;
  };
  // The same id with another start is what remains when a process has ended and the system has
  // given its id to a new one. Matching the id alone would take the newcomer for the old process.
  CProcessIdentity later = child;
  later.nStart += 1;
  CProcessIdentity renamed = child;
  renamed.strProgram = "Ksar";
  // A process on another host cannot be looked up in the local /proc, so it counts as running
  // whatever its id.
  CProcessIdentity elsewhere = child;
  elsewhere.strHost = "other-host";
  elsewhere.nPid = 999999;
  // Neither program nor start is filled in, so the id alone proves little, and the name passed as
  // fallback has to decide.
  CProcessIdentity old; // an older build's "<pid>\n<host>\n"
  old.nPid = child.nPid;
  old.strHost = child.strHost;
  // The fallback must be given in its cut form, since it is compared with the name as the system
  // reports it: "ChildProcessFix" matches. With no name to compare, or no host, the answer is
  // FALSE even though a process with that id is running.
  const Case cases[] = {
      {"the process itself", child, nullptr, TRUE},
      {"its id with another start", later, nullptr, FALSE},
      {"its id under another program's name", renamed, nullptr, FALSE},
      {"a process of another host", elsewhere, nullptr, TRUE},
      {"only an id and host, the program of the name running", old, "ChildProcessFix", TRUE},
      {"only an id and host, another program running", old, "Ksar", FALSE},
      {"only an id and host, no name to compare", old, nullptr, FALSE},
      {"no host", CProcessIdentity{child.nPid, "", "", 0, ""}, nullptr, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.identity.IsRunning(c.fallback), c.bRunning);
  }
  fixture.End();
  // The identity read while the child ran is unchanged; the answer differs because the system is
  // asked anew each time.
  EXPECT_FALSE(child.IsRunning()) << "the process has ended";
  EXPECT_FALSE(CProcessIdentity::Of(fixture.Pid(), child));
}

TEST(ProcessIdentity, TextFormsOfThisBuildAndOfOlderOnes)
{
  const CProcessIdentity written{4321, "host-a", "Ksar", 987654, "2026-12-31 09:10:11"};
  // One field to a line: id, host, program, start, readable start time. The older form is simply
  // the first two lines, so one reader can take both.
  EXPECT_EQ(written.ToText().str(), "4321\nhost-a\nKsar\n987654\n2026-12-31 09:10:11\n");
  EXPECT_EQ(written.Describe().str(), "Ksar 프로세스 4321, host-a, 2026-12-31 09:10:11 시작");
  CProcessIdentity read;
  ASSERT_TRUE(CProcessIdentity::FromText(written.ToText(), read));
  EXPECT_EQ(read.ToText(), written.ToText());

  struct Case
  {
    const char* name;
    const char* text;
    BOOL bRead;
    const char* described;
  };
  // Only the id is strictly checked: it has to be a number above zero and not too long, and
  // 12345678901 does not fit 32 bits. The later fields may be absent, and "soon" as a start merely
  // leaves the start out, so the description ends after the host.
  const Case cases[] = {
      {"an older build's lock", "77\nhost-b\n", TRUE, "프로세스 77, host-b"},
      {"a start that is not a number", "77\nhost-b\nKsar\nsoon\n", TRUE, "Ksar 프로세스 77, host-b"},
      {"no process id", "host-b\n", FALSE, ""},
      {"id zero", "0\nhost-b\n", FALSE, ""},
      {"an id too long", "12345678901\nhost-b\n", FALSE, ""},
      {"empty", "", FALSE, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CProcessIdentity::FromText(c.text, read), c.bRead);
    // A refused text says nothing about what read then holds, so the description is compared only
    // after a success.
    if (c.bRead)
    {
      EXPECT_EQ(read.Describe().str(), c.described);
    }
  }
}

} // namespace
