// The lock file of an open project: taken and released, refused while another running program
// holds it, taken over from a program that ended or whose id another process now has; a project
// open elsewhere opens read-only (or not at all) and is saved only under another name.
#include "Document/DocAppBase.h"
#include "Document/KsarDoc.h"
#include "ProjectFile/ProjectLock.h"

#include "DialogGate.h"
#include "MessageBox.h"
#include "PausedChild.h"
#include "ProcessIdentity.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

std::string Host()
{
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

std::string Decimal(int n)
{
  CString text;
  text.Format("%d", n);
  return text.str();
}

// A process id that no longer runs: a child that has ended and been reaped.
pid_t EndedPid()
{
  const pid_t pid = fork();
  if (pid == 0)
    _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

void WriteLockText(const std::string& project, const std::string& text)
{
  std::ofstream(CProjectLock::GetLockPath(project.c_str()).GetString()) << text;
}

// The lock of a running program as this build writes it.
CProcessIdentity Holder(pid_t pid)
{
  CProcessIdentity identity;
  EXPECT_TRUE(CProcessIdentity::Of(pid, identity));
  return identity;
}

TEST(ProjectLock, HeldByARunningProgramElseTakenAndReleased)
{
  ksar::test::TempDir dir;
  const std::string project = dir.File("현장 A.nvk");
  EXPECT_EQ(CProjectLock::GetLockPath(project.c_str()), CString(dir.File(".현장 A.nvk.lock").c_str()));
  const ksar::test::CPausedChild other;
  const CProcessIdentity holder = Holder(other.Pid());
  CProcessIdentity reused = holder; // the id now runs a later process than the one that locked
  reused.nStart -= 1;
  CProcessIdentity otherProgram = holder;
  otherProgram.strProgram = "vim";
  CProcessIdentity otherHost = holder;
  otherHost.strHost = "other-host";
  otherHost.nPid = EndedPid();
  const std::string pid = Decimal(other.Pid());
  struct Case
  {
    const char* name;
    std::string lock; // empty: no lock file before
    bool bTaken;
    std::string holder; // who the refusal names
  };
  const Case cases[] = {
      {"no lock", "", true, ""},
      {"a running program of this host", holder.ToText().str(), false,
       holder.strProgram.str() + " 프로세스 " + pid + ", " + Host() + ", " + holder.strStarted.str() +
           " 시작"},
      {"an id reused by a later process", reused.ToText().str(), true, ""},
      {"an id reused by another program", otherProgram.ToText().str(), true, ""},
      {"a program of another host", otherHost.ToText().str(), false,
       holder.strProgram.str() + " 프로세스 " + Decimal(otherHost.nPid) + ", other-host, " +
           holder.strStarted.str() + " 시작"},
      {"a program that ended", Decimal(EndedPid()) + "\n" + Host() + "\n", true, ""},
      {"an older build's lock, its program running", pid + "\n" + Host() + "\n", false,
       "프로세스 " + pid + ", " + Host()},
      {"an older build's lock, its id reused by another program", "1\n" + Host() + "\n", true, ""},
      {"a damaged lock file", "-7\n", true, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(CProjectLock::GetLockPath(project.c_str()).GetString());
    if (!c.lock.empty())
      WriteLockText(project, c.lock);
    CString strHolder;
    {
      CProjectLock lock;
      EXPECT_EQ(lock.Acquire(project.c_str(), strHolder), c.bTaken ? TRUE : FALSE);
      EXPECT_EQ(lock.IsHeld(), c.bTaken ? TRUE : FALSE);
      if (!c.bTaken)
      {
        EXPECT_EQ(strHolder.str(), c.holder);
        continue;
      }
      // The lock names this run: its id, host and program, its start in ticks and as a time.
      const std::string text = ksar::test::ReadAll(CProjectLock::GetLockPath(project.c_str()).str());
      CProcessIdentity written;
      ASSERT_TRUE(CProcessIdentity::FromText(text.c_str(), written)) << text;
      EXPECT_EQ(written.nPid, getpid());
      EXPECT_EQ(written.strHost.str(), Host());
      EXPECT_EQ(written.strProgram, Holder(getpid()).strProgram);
      EXPECT_EQ(written.nStart, Holder(getpid()).nStart);
      EXPECT_EQ(written.strStarted.GetLength(), 19) << "YYYY-MM-DD HH:MM:SS";
    }
    EXPECT_FALSE(std::filesystem::exists(CProjectLock::GetLockPath(project.c_str()).str())) << "released";
  }
}

// A program that cannot close its documents in time removes its lock files before it ends.
TEST(ProjectLock, AllHeldLocksAreReleasedAtOnceAtTheEnd)
{
  ksar::test::TempDir dir;
  CProjectLock first;
  CProjectLock second;
  CString strHolder;
  ASSERT_TRUE(first.Acquire(dir.File("a.nvk").c_str(), strHolder));
  ASSERT_TRUE(second.Acquire(dir.File("b.nvk").c_str(), strHolder));
  CProjectLock::ReleaseAllNow();
  EXPECT_FALSE(std::filesystem::exists(dir.File(".a.nvk.lock")));
  EXPECT_FALSE(std::filesystem::exists(dir.File(".b.nvk.lock")));
}

class ProjectLockDocTest : public ::testing::Test
{
protected:
  ProjectLockDocTest()
  {
    CKsarDoc saved;
    saved.OnNewDocument();
    EXPECT_TRUE(saved.OnSaveDocument(m_strProject.c_str()));
    WriteLockText(m_strProject, Holder(m_other.Pid()).ToText().str()); // another program has it open
  }
  ~ProjectLockDocTest() override { SetDialogGate(DialogGate::Open); }

  ksar::test::CPausedChild m_other;
  CRecordingMessageBox* m_pBox = new CRecordingMessageBox();
  CScopedMessageBoxService m_box{std::unique_ptr<IMessageBoxService>(m_pBox)};
  ksar::test::TempDir m_dir;
  std::string m_strProject = m_dir.File("현장.nvk");
  CDocAppBase m_app{"ksartest"};
};

TEST_F(ProjectLockDocTest, AProjectOpenElsewhereOpensReadOnlyAndIsSavedUnderAnotherName)
{
  m_pBox->AddAnswer(IDNO);
  EXPECT_EQ(m_app.OpenDocumentFile(m_strProject.c_str()), nullptr) << "No: not opened";
  ASSERT_EQ(m_pBox->Calls().size(), 1u);
  EXPECT_EQ(m_pBox->Texts()[0],
            "현장.nvk은(는) 다른 프로그램(" + Holder(m_other.Pid()).Describe() +
                ")에서 열려 있습니다.\n읽기 전용으로 열기를 하시겠습니까? (아니요: 열지 않습니다)");

  m_pBox->AddAnswer(IDYES);
  CKsarDoc* pDoc = m_app.OpenDocumentFile(m_strProject.c_str());
  ASSERT_NE(pDoc, nullptr);
  EXPECT_TRUE(pDoc->IsReadOnly());
  EXPECT_EQ(pDoc->GetShownTitle(), "현장.nvk [읽기 전용]");
  const std::string before = ksar::test::ReadAll(m_strProject);
  pDoc->m_byProjectFlag = 5;
  EXPECT_FALSE(pDoc->OnSaveDocument(m_strProject.c_str()));
  EXPECT_EQ(m_pBox->Texts().back().Find("현장.nvk은(는) 읽기 전용으로 연 프로젝트입니다."), 0);
  EXPECT_EQ(ksar::test::ReadAll(m_strProject), before) << "the other program's file is as it was";

  // Saved under another name: that name is locked by this program and the project is writable.
  const std::string copy = m_dir.File("현장 사본.nvk");
  ASSERT_TRUE(m_app.SaveDocumentAs(copy.c_str()));
  EXPECT_FALSE(pDoc->IsReadOnly());
  EXPECT_EQ(pDoc->GetShownTitle(), "현장 사본.nvk");
  EXPECT_EQ(ksar::test::ReadAll(CProjectLock::GetLockPath(copy.c_str()).str()),
            CProcessIdentity::Current().ToText().str());
  // The other program's project is refused as a target too.
  const std::size_t nBoxes = m_pBox->Calls().size();
  EXPECT_FALSE(m_app.SaveDocumentAs(m_strProject.c_str()));
  ASSERT_EQ(m_pBox->Calls().size(), nBoxes + 1);
  EXPECT_EQ(m_pBox->Texts().back().Find("현장.nvk은(는) 다른 프로그램(" + Holder(m_other.Pid()).Describe()),
            0);
  EXPECT_EQ(ksar::test::ReadAll(m_strProject), before);
}

TEST_F(ProjectLockDocTest, WithoutAUserTheProjectOpensReadOnlyWithoutAsking)
{
  SetDialogGate(DialogGate::Batch);
  CKsarDoc* pDoc = m_app.OpenDocumentFile(m_strProject.c_str());
  ASSERT_NE(pDoc, nullptr);
  EXPECT_TRUE(pDoc->IsReadOnly());
  EXPECT_TRUE(m_pBox->Calls().empty());
}

} // namespace
