// The lock file of an open project: taken and released, refused while another running program
// holds it, taken over from a program that ended; a project open elsewhere opens read-only (or not
// at all) and is saved only under another name.
#include "Document/DocAppBase.h"
#include "Document/KsarDoc.h"
#include "ProjectFile/ProjectLock.h"

#include "DialogGate.h"
#include "MessageBox.h"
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

// A process id that no longer runs: a child that has ended and been reaped.
pid_t EndedPid()
{
  const pid_t pid = fork();
  if (pid == 0)
    _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

void WriteLock(const std::string& project, int nPid, const std::string& host)
{
  CString text;
  text.Format("%d\n%s\n", nPid, host.c_str());
  std::ofstream(CProjectLock::GetLockPath(project.c_str()).GetString()) << text.GetString();
}

// What this program writes into its lock files.
std::string OwnLockText()
{
  CString text;
  text.Format("%d\n%s\n", static_cast<int>(getpid()), Host().c_str());
  return text.str();
}

TEST(ProjectLock, HeldByARunningProgramElseTakenAndReleased)
{
  ksar::test::TempDir dir;
  const std::string project = dir.File("현장 A.nvk");
  EXPECT_EQ(CProjectLock::GetLockPath(project.c_str()), CString(dir.File(".현장 A.nvk.lock").c_str()));
  struct Case
  {
    const char* name;
    int nPid; // 0: no lock file before
    std::string host;
    bool bTaken;
  };
  const Case cases[] = {
      {"no lock", 0, "", true},
      {"a running program of this host", 1, Host(), false},
      {"a program of another host", static_cast<int>(EndedPid()), "other-host", false},
      {"a program that ended", static_cast<int>(EndedPid()), Host(), true},
      {"a damaged lock file", -7, "", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(CProjectLock::GetLockPath(project.c_str()).GetString());
    if (c.nPid != 0)
      WriteLock(project, c.nPid, c.host);
    CString strHolder;
    {
      CProjectLock lock;
      EXPECT_EQ(lock.Acquire(project.c_str(), strHolder), c.bTaken ? TRUE : FALSE);
      EXPECT_EQ(lock.IsHeld(), c.bTaken ? TRUE : FALSE);
      if (!c.bTaken)
      {
        CString expected;
        expected.Format("프로세스 %d, %s", c.nPid, c.host.c_str());
        EXPECT_EQ(strHolder, expected);
        continue;
      }
      const std::string text = ksar::test::ReadAll(CProjectLock::GetLockPath(project.c_str()).str());
      EXPECT_EQ(text, OwnLockText());
    }
    EXPECT_FALSE(std::filesystem::exists(CProjectLock::GetLockPath(project.c_str()).str())) << "released";
  }
}

class ProjectLockDocTest : public ::testing::Test
{
protected:
  ProjectLockDocTest()
  {
    CKsarDoc saved;
    saved.OnNewDocument();
    EXPECT_TRUE(saved.OnSaveDocument(m_strProject.c_str()));
    WriteLock(m_strProject, 1, Host()); // another program has it open
  }
  ~ProjectLockDocTest() override { SetDialogGate(DialogGate::Open); }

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
            CString("현장.nvk은(는) 다른 프로그램(프로세스 1, ") + Host().c_str() +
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
  EXPECT_EQ(ksar::test::ReadAll(CProjectLock::GetLockPath(copy.c_str()).str()), OwnLockText());
  // The other program's project is refused as a target too.
  const std::size_t nBoxes = m_pBox->Calls().size();
  EXPECT_FALSE(m_app.SaveDocumentAs(m_strProject.c_str()));
  ASSERT_EQ(m_pBox->Calls().size(), nBoxes + 1);
  EXPECT_EQ(m_pBox->Texts().back().Find("현장.nvk은(는) 다른 프로그램(프로세스 1, "), 0);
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
