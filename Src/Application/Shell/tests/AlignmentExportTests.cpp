// The alignment export: the file the user picks, the outside program run on it under the wait, and
// what comes back into the project on the user's answer.
#include "View2D/AlignmentExport.h"

#include "Document/KsarDoc.h"
#include "Startup/ShellSettings.h"

#include "Archive.h"
#include "ChildProcess.h"
#include "File.h"
#include "FileDialogService.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "WaitService.h"
#include "WinApp.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace
{

using ksar::test::ScopedEnv;

// An alignment collection of straight lines with the given names.
std::unique_ptr<CLineInfoApp> MakeLines(std::initializer_list<const char*> names)
{
  auto pApp = std::make_unique<CLineInfoApp>();
  double y = 0;
  for (const char* pszName : names)
  {
    CLineInfo* pLine = pApp->AddLineInfo();
    pLine->SetName(pszName);
    pLine->SetPointStt(CDPoint(0, y));
    pLine->SetPointEnd(CDPoint(100000.0, y));
    y += 10000.0;
  }
  CString msg;
  pApp->SetDataIp(msg);
  return pApp;
}

void WriteLines(CLineInfoApp& app, const fs::path& path)
{
  CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
  CArchive ar(&file, CArchive::store);
  app.Serialize(ar);
  ar.Close();
}

class AlignmentExport : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_doc.OnNewDocument();
    m_doc.SetModifiedFlag(FALSE);
    m_doc.m_pDataStd->AddTalvane(MakeLines({"A"}).release());
    WriteLines(*MakeLines({"B1", "B2"}), m_edited);
  }

  // Writes the alignment program as a shell script and names it in the settings.
  void SetProgram(const std::string& strBody)
  {
    ksar::test::WriteAll(m_program, "#!/bin/sh\n" + strBody + "\n");
    fs::permissions(m_program, fs::perms::owner_all);
    WriteShellSetting(ShellSettings::ALIGNMENT_PROGRAM, m_program.c_str());
  }

  BOOL Run(int nIndex = 0)
  {
    return RunAlignmentExport(m_doc, nIndex, [this](const CString& text) { m_status.push_back(text); });
  }

  CString FirstLineName() { return m_doc.m_pDataStd->GetTalvane(0)->GetLine(0)->GetName(); }

  ksar::test::TempDir m_dir;
  ScopedEnv m_home{"HOME", m_dir.Path().c_str()};
  ScopedEnv m_state{"XDG_STATE_HOME", (m_dir.Path() / "state").c_str()};
  CWinApp m_app{"ksartest"};
  CKsarDoc m_doc;
  fs::path m_target = m_dir.Path() / "선형 A.lin";
  fs::path m_edited = m_dir.Path() / "edited.lin";
  fs::path m_program = m_dir.Path() / "trevo";
  std::vector<CString> m_status;
};

TEST_F(AlignmentExport, TheProgramsEditComesBackOnlyOnYesAndOnlyWhenItReads)
{
  struct Case
  {
    const char* name;
    const char* program; // the script's body; $1 is the exported file
    int nAnswer;
    BOOL bTaken;
    const char* firstLine;
    const char* status;
  } const cases[] = {
      {"Yes takes the edited file in", "cp \"EDITED\" \"$1\"", IDYES, TRUE, "B1", nullptr},
      {"No keeps the project's alignment", "cp \"EDITED\" \"$1\"", IDNO, FALSE, "A", nullptr},
      {"an unchanged file comes back as it was", "exit 0", IDYES, TRUE, "A", nullptr},
      {"a spoiled file is not read", "printf xx > \"$1\"", IDYES, FALSE, "A", "선형 파일을 읽을 수 없습니다"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_doc.m_pDataStd->GetTalvane(0)->operator=(*MakeLines({"A"}));
    m_doc.SetModifiedFlag(FALSE);
    m_status.clear();
    std::string body = c.program;
    if (const auto at = body.find("EDITED"); at != std::string::npos)
      body.replace(at, 6, m_edited.string());
    SetProgram(body);
    auto* pDialogs = new CScriptedFileDialogs;
    pDialogs->AddAnswer(m_target.c_str());
    CScopedFileDialogService dialogs{std::unique_ptr<IFileDialogService>(pDialogs)};
    auto* pBoxes = new CRecordingMessageBox({c.nAnswer});
    CScopedMessageBoxService boxes{std::unique_ptr<IMessageBoxService>(pBoxes)};
    auto* pWait = new CScriptedWaitService;
    CScopedWaitService wait{std::unique_ptr<IWaitService>(pWait)};

    EXPECT_EQ(Run(), c.bTaken) << (m_status.empty() ? CString() : m_status[0]).GetString();
    ASSERT_EQ(pDialogs->Requests().size(), 1u);
    EXPECT_EQ(pDialogs->Requests()[0].strTitle, "선형 파일 내보내기");
    EXPECT_TRUE(pDialogs->Requests()[0].bOverwritePrompt);
    EXPECT_EQ(pWait->Captions(), std::vector<CString>{"TREVO 프로그램 종료 대기"});
    ASSERT_FALSE(pBoxes->Calls().empty());
    EXPECT_NE(pBoxes->Calls()[0].text.Find(m_target.c_str()), -1) << pBoxes->Calls()[0].text;
    EXPECT_EQ(m_doc.m_pDataStd->GetTalvaneSize(), 1);
    EXPECT_EQ(FirstLineName(), c.firstLine);
    EXPECT_EQ(m_doc.IsModified(), c.bTaken);
    if (c.status)
    {
      ASSERT_EQ(m_status.size(), 1u);
      EXPECT_NE(m_status[0].Find(c.status), -1) << m_status[0];
    }
    else
      EXPECT_TRUE(m_status.empty());
  }
}

TEST_F(AlignmentExport, ACancelledWaitLeavesTheProgramRunningAndAsksNothing)
{
  const fs::path marker = m_dir.Path() / "still running";
  SetProgram("sleep 1\ntouch \"" + marker.string() + "\"");
  auto* pDialogs = new CScriptedFileDialogs;
  pDialogs->AddAnswer(m_target.c_str());
  CScopedFileDialogService dialogs{std::unique_ptr<IFileDialogService>(pDialogs)};
  auto* pBoxes = new CRecordingMessageBox;
  CScopedMessageBoxService boxes{std::unique_ptr<IMessageBoxService>(pBoxes)};
  CScopedWaitService wait{std::make_unique<CScriptedWaitService>(1)};

  EXPECT_FALSE(Run());
  EXPECT_TRUE(pBoxes->Calls().empty());
  EXPECT_EQ(FirstLineName(), "A");
  // The program was let go, not ended: it finishes its work and is reaped in the background.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while ((ReapDetachedProcesses() > 0 || !fs::exists(marker)) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(marker));
  EXPECT_EQ(ReapDetachedProcesses(), 0);
}

TEST_F(AlignmentExport, FailuresEndTheExportWithTheirReasonAndNoMessageBox)
{
  struct Case
  {
    const char* name;
    int nIndex;
    bool bAnswerPrompt;
    const char* program; // nullptr: not configured; a path that does not exist: cannot start
    const char* status;  // nullptr: nothing said (the user cancelled)
    bool bFileWritten;
  } const cases[] = {
      {"no alignment of that index", 3, true, nullptr, "내보낼 선형이 없습니다", false},
      {"the prompt cancelled", 0, false, nullptr, nullptr, false},
      {"no program configured", 0, true, nullptr, "선형 프로그램이 설정되지 않았습니다", true},
      {"a program that does not start", 0, true, "/no/such/trevo", "선형 프로그램을 시작할 수 없습니다", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    fs::remove(m_target);
    m_status.clear();
    WriteShellSetting(ShellSettings::ALIGNMENT_PROGRAM, c.program);
    auto* pDialogs = new CScriptedFileDialogs;
    if (c.bAnswerPrompt)
      pDialogs->AddAnswer(m_target.c_str());
    CScopedFileDialogService dialogs{std::unique_ptr<IFileDialogService>(pDialogs)};
    auto* pBoxes = new CRecordingMessageBox;
    CScopedMessageBoxService boxes{std::unique_ptr<IMessageBoxService>(pBoxes)};

    EXPECT_FALSE(Run(c.nIndex));
    EXPECT_TRUE(pBoxes->Calls().empty());
    if (c.status)
    {
      ASSERT_EQ(m_status.size(), 1u);
      EXPECT_NE(m_status[0].Find(c.status), -1) << m_status[0];
    }
    else
      EXPECT_TRUE(m_status.empty());
    EXPECT_EQ(fs::exists(m_target), c.bFileWritten);
    EXPECT_EQ(FirstLineName(), "A");
  }
  // The file written holds the project's alignment whole.
  CLineInfoApp read;
  CFile file(m_target.c_str(), CFile::modeRead);
  CArchive ar(&file, CArchive::load);
  read.Serialize(ar);
  ASSERT_EQ(read.GetLinesu(), 1);
  EXPECT_EQ(read.GetLine(0)->GetName(), "A");
}

} // namespace
