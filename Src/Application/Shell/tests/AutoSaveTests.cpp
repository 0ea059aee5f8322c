// The recovery copies: only when modified, never while busy, atomic, a failure shown once; one per
// project and per untitled project of each program; offered back for its own project, removed by a
// save or a discarded change; an older build's copy offered likewise.
#include "ProjectFile/AutoSave.h"

#include "Document/KsarDoc.h"

#include "DialogGate.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "PausedChild.h"
#include "ProcessIdentity.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"

#include "Archive.h"
#include "FailingEntity.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "WaitService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{

class AutoSaveTest : public ::testing::Test
{
protected:
  AutoSaveTest()
      : m_main(
            [this](const CBusMessage& m)
            {
              if (m.message == WM_KSAR_SET_STATUS_MESSAGE && m.Payload<CString>())
                m_status.push_back(*m.Payload<CString>());
              return LRESULT{0};
            })
  {
    const char* previous = std::getenv("XDG_STATE_HOME");
    m_strPrevious = previous ? previous : "";
    m_bHadPrevious = previous != nullptr;
    setenv("XDG_STATE_HOME", m_dir.Path().c_str(), 1);
    m_hPrevious = GetMainWindow();
    SetMainWindow(m_main);
  }
  ~AutoSaveTest() override
  {
    SetMainWindow(m_hPrevious);
    if (m_bHadPrevious)
      setenv("XDG_STATE_HOME", m_strPrevious.c_str(), 1);
    else
      unsetenv("XDG_STATE_HOME");
  }
  // The copy of the project of the path (empty: an untitled project of this program), in the
  // recovery folder of the state home.
  std::filesystem::path Copy(const std::string& project = "") const
  {
    const std::filesystem::path copy = CAutoSave::GetCopyPathOf(project.c_str()).str();
    EXPECT_EQ(copy.parent_path(), m_dir.Path() / "ksar" / "recovery");
    return copy;
  }
  static std::filesystem::path SourceOf(const std::filesystem::path& copy)
  {
    return std::filesystem::path(copy).replace_extension(".source");
  }
  // The project path the copy's source names (its first line).
  static std::string SourceProject(const std::filesystem::path& copy)
  {
    const std::string text = ksar::test::ReadAll(SourceOf(copy).string());
    return text.substr(0, text.find('\n'));
  }
  std::vector<CString> Status()
  {
    DispatchPosted();
    return m_status;
  }

  CScopedMessageBoxService m_box{std::make_unique<CRecordingMessageBox>()};
  ksar::test::TempDir m_dir;
  std::string m_strPrevious;
  bool m_bHadPrevious = false;
  HWND m_hPrevious = nullptr;
  std::vector<CString> m_status;
  CBusTarget m_main;
};

TEST_F(AutoSaveTest, WritesOnlyWhenDueAndTheCopyOpens)
{
  CKsarDoc doc;
  doc.OnNewDocument();
  CAutoSave autosave;
  EXPECT_FALSE(autosave.WriteNow(doc)) << "an unmodified document";
  EXPECT_FALSE(std::filesystem::exists(Copy()));
  doc.SetModifiedFlag();
  {
    CBusyScope busy;
    EXPECT_FALSE(autosave.WriteNow(doc)) << "busy";
  }
  {
    CWaitScope wait("해석 중");
    EXPECT_FALSE(autosave.WriteNow(doc)) << "in a modal wait";
  }
  EXPECT_FALSE(std::filesystem::exists(Copy()));
  EXPECT_TRUE(autosave.WriteNow(doc));
  ASSERT_TRUE(std::filesystem::exists(Copy()));
  EXPECT_FALSE(autosave.WriteNow(doc)) << "nothing changed since the last copy";
  CKsarDoc loaded;
  EXPECT_TRUE(loaded.OnOpenDocument(Copy().c_str()));
  EXPECT_TRUE(Status().empty());
}

TEST_F(AutoSaveTest, AFailureKeepsThePreviousCopyAndIsShownOnce)
{
  CKsarDoc doc;
  doc.OnNewDocument();
  doc.SetModifiedFlag();
  CAutoSave autosave;
  ASSERT_TRUE(autosave.WriteNow(doc));
  const std::string previous = ksar::test::ReadAll(Copy());
  CVxLtEntityItem* pRoot = doc.m_pOrbentStd->GetCmdManage()->GetRootItem();
  auto* pFailing = pRoot->TakeLtEtt(new CFailingEntity());
  EXPECT_FALSE(autosave.WriteNow(doc));
  EXPECT_FALSE(autosave.WriteNow(doc));
  std::vector<CString> status = Status();
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].Find("자동 저장하지 못했습니다: "), 0);
  EXPECT_EQ(ksar::test::ReadAll(Copy()), previous);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Copy().parent_path()), {}), 2)
      << "a temporary file was left beside the copy and its source";

  delete pRoot->ReleaseLtEtt(pFailing);
  doc.m_byProjectFlag = 9;
  EXPECT_TRUE(autosave.WriteNow(doc));
  pFailing = pRoot->TakeLtEtt(new CFailingEntity());
  EXPECT_FALSE(autosave.WriteNow(doc));
  EXPECT_EQ(Status().size(), 2u) << "shown again after a success";
}

// A project saved at the path with the project flag, loaded into a fresh document, then changed.
std::unique_ptr<CKsarDoc> OpenChanged(const std::string& path, int nFlagOnDisk, int nFlagChanged)
{
  {
    CKsarDoc saved;
    saved.OnNewDocument();
    saved.m_byProjectFlag = nFlagOnDisk;
    EXPECT_TRUE(saved.OnSaveDocument(path.c_str()));
  }
  auto pDoc = std::make_unique<CKsarDoc>();
  EXPECT_TRUE(pDoc->OnOpenDocument(path.c_str()));
  pDoc->m_byProjectFlag = nFlagChanged;
  pDoc->SetModifiedFlag();
  return pDoc;
}

// The copy names its project: it is offered back only for that project, taken with Yes (the
// document keeps its path and is modified) and removed with No, by a save and by a discarded change.
TEST_F(AutoSaveTest, TheCopyIsOfferedBackForItsProjectAndGoesWithASaveOrADiscard)
{
  auto& box = static_cast<CRecordingMessageBox&>(*m_box.Get());
  const std::string path = m_dir.File("현장 A.nvk");
  const std::string other = m_dir.File("현장 B.nvk");
  std::unique_ptr<CKsarDoc> pDoc = OpenChanged(path, 1, 7);
  CString strError;
  ASSERT_TRUE(CAutoSave::WriteCopy(*pDoc, strError)) << strError.GetString();
  ASSERT_TRUE(std::filesystem::exists(Copy(path)));
  EXPECT_EQ(SourceProject(Copy(path)), path);

  std::unique_ptr<CKsarDoc> pOther = OpenChanged(other, 2, 2);
  EXPECT_FALSE(CAutoSave::OfferCopy(*pOther)) << "another project's copy";
  EXPECT_TRUE(box.Calls().empty());

  // Opened again after a kill: Yes takes the copy's change (7 in place of the file's 1).
  CKsarDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
  box.AddAnswer(IDYES);
  EXPECT_TRUE(CAutoSave::OfferCopy(reopened));
  ASSERT_EQ(box.Calls().size(), 1u);
  EXPECT_EQ(box.Texts()[0].Find("자동 저장된 파일이 있습니다 (현장 A.nvk, "), 0)
      << box.Texts()[0].GetString();
  EXPECT_EQ(box.Calls()[0].type, UINT{MB_YESNO | MB_ICONQUESTION});
  EXPECT_EQ(reopened.m_byProjectFlag, 7);
  EXPECT_TRUE(reopened.IsModified());
  EXPECT_EQ(reopened.GetPathName(), CString(path.c_str()));

  // A save of the project removes its copy; a save of another project does not.
  ASSERT_TRUE(pOther->OnSaveDocument(other.c_str()));
  EXPECT_TRUE(std::filesystem::exists(Copy(path)));
  ASSERT_TRUE(reopened.OnSaveDocument(path.c_str()));
  EXPECT_FALSE(std::filesystem::exists(Copy(path)));

  // A change given up (No to the save prompt) removes its copy.
  ASSERT_TRUE(CAutoSave::WriteCopy(*pDoc, strError));
  box.AddAnswer(IDNO);
  EXPECT_TRUE(pDoc->SaveModified());
  EXPECT_FALSE(std::filesystem::exists(Copy(path)));

  // No to the offer removes the copy; while dialogs are not allowed nothing is asked and it stays.
  ASSERT_TRUE(CAutoSave::WriteCopy(*pDoc, strError));
  SetDialogGate(DialogGate::Batch);
  EXPECT_FALSE(CAutoSave::OfferCopy(reopened));
  SetDialogGate(DialogGate::Open);
  EXPECT_EQ(box.Calls().size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(Copy(path)));
  box.AddAnswer(IDNO);
  EXPECT_FALSE(CAutoSave::OfferCopy(reopened));
  EXPECT_FALSE(std::filesystem::exists(Copy(path)));
  EXPECT_FALSE(std::filesystem::exists(SourceOf(Copy(path))));
}

// The timer writes a copy again after a save removed it, though the bytes are those of the last copy.
TEST_F(AutoSaveTest, ACopyRemovedByASaveIsWrittenAgainWhenDue)
{
  const std::string path = m_dir.File("p.nvk");
  std::unique_ptr<CKsarDoc> pDoc = OpenChanged(path, 0, 4);
  CAutoSave autosave;
  ASSERT_TRUE(autosave.WriteNow(*pDoc));
  EXPECT_EQ(SourceProject(Copy(path)), path);
  ASSERT_TRUE(pDoc->OnSaveDocument(path.c_str()));
  EXPECT_FALSE(std::filesystem::exists(Copy(path)));
  pDoc->SetModifiedFlag(); // the same bytes, changed again
  EXPECT_TRUE(autosave.WriteNow(*pDoc));
  EXPECT_TRUE(std::filesystem::exists(Copy(path)));
}

// Every project has its own copy, and so has an untitled project: two programs signalled at the end
// of a session keep both their changes, and each comes back for its own project only.
TEST_F(AutoSaveTest, EveryProjectKeepsItsOwnCopy)
{
  auto& box = static_cast<CRecordingMessageBox&>(*m_box.Get());
  const std::string pathA = m_dir.File("현장 A.nvk");
  const std::string pathB = m_dir.File("현장 B.nvk");
  std::unique_ptr<CKsarDoc> pA = OpenChanged(pathA, 1, 11);
  std::unique_ptr<CKsarDoc> pB = OpenChanged(pathB, 2, 22);
  CKsarDoc untitled;
  untitled.OnNewDocument();
  untitled.m_byProjectFlag = 33;
  untitled.SetModifiedFlag();
  CString strError;
  for (CKsarDoc* pDoc : {pA.get(), pB.get(), &untitled})
    ASSERT_TRUE(CAutoSave::WriteCopy(*pDoc, strError)) << strError.GetString();
  EXPECT_NE(Copy(pathA), Copy(pathB));
  EXPECT_NE(Copy(pathA), Copy());
  for (const auto& copy : {Copy(pathA), Copy(pathB), Copy()})
    EXPECT_TRUE(std::filesystem::exists(copy)) << copy;

  struct Case
  {
    const char* name;
    std::string path; // empty: untitled
    int nFlag;        // the copy's change
  };
  const Case cases[] = {{"project B", pathB, 22}, {"project A", pathA, 11}, {"untitled", "", 33}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDoc reopened;
    if (c.path.empty())
      reopened.OnNewDocument();
    else
      ASSERT_TRUE(reopened.OnOpenDocument(c.path.c_str()));
    box.AddAnswer(IDYES);
    EXPECT_TRUE(CAutoSave::OfferCopy(reopened));
    EXPECT_EQ(reopened.m_byProjectFlag, c.nFlag);
    EXPECT_TRUE(reopened.IsModified());
    EXPECT_EQ(reopened.GetPathName().str(), c.path);
  }
  // A save removes the copy of its own project only.
  ASSERT_TRUE(pA->OnSaveDocument(pathA.c_str()));
  EXPECT_FALSE(std::filesystem::exists(Copy(pathA)));
  EXPECT_TRUE(std::filesystem::exists(Copy(pathB)));
  EXPECT_TRUE(std::filesystem::exists(Copy()));
  // An untitled project saved under a path leaves no untitled copy behind.
  ASSERT_TRUE(untitled.OnSaveDocument(m_dir.File("새 현장.nvk").c_str()));
  EXPECT_FALSE(std::filesystem::exists(Copy()));
}

// An untitled copy is another program's work while that program runs: offered only once it has
// ended. Taken back, its slot is the document's, so the next copy replaces it and a save removes it.
TEST_F(AutoSaveTest, AnUntitledCopyIsOfferedOnlyWhenItsProgramHasEnded)
{
  auto& box = static_cast<CRecordingMessageBox&>(*m_box.Get());
  CKsarDoc written;
  written.OnNewDocument();
  written.m_byProjectFlag = 44;
  written.SetModifiedFlag();
  CString strError;
  ASSERT_TRUE(CAutoSave::WriteCopy(written, strError));
  // The copy made another program's: a running one, then the same after it ended.
  const std::filesystem::path theirs = Copy().parent_path() / "untitled-other.nvk";
  std::filesystem::rename(Copy(), theirs);
  std::filesystem::remove(SourceOf(Copy()));
  ksar::test::CPausedChild other;
  CProcessIdentity owner;
  ASSERT_TRUE(CProcessIdentity::Of(other.Pid(), owner));
  ksar::test::WriteAll(SourceOf(theirs).string(), "\n" + owner.ToText().str());

  CKsarDoc fresh;
  fresh.OnNewDocument();
  EXPECT_FALSE(CAutoSave::OfferCopy(fresh)) << "its program still runs";
  EXPECT_TRUE(box.Calls().empty());

  other.End();
  box.AddAnswer(IDYES);
  ASSERT_TRUE(CAutoSave::OfferCopy(fresh));
  EXPECT_EQ(box.Texts().back().Find("자동 저장된 파일이 있습니다 (제목 없는 프로젝트, "), 0);
  EXPECT_EQ(fresh.m_byProjectFlag, 44);
  EXPECT_TRUE(fresh.IsModified());
  EXPECT_EQ(CAutoSave::GetCopyPath(fresh).str(), theirs.string());
  fresh.m_byProjectFlag = 45;
  ASSERT_TRUE(CAutoSave::WriteCopy(fresh, strError));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(theirs.parent_path()), {}), 2)
      << "the copy was replaced, not joined by a second one";
  ASSERT_TRUE(fresh.OnSaveDocument(m_dir.File("저장.nvk").c_str()));
  EXPECT_FALSE(std::filesystem::exists(theirs));
  EXPECT_FALSE(std::filesystem::exists(SourceOf(theirs)));
}

// The one copy an older build kept in the state folder is offered for its project and removed with
// the same rules.
TEST_F(AutoSaveTest, AnOlderBuildsCopyIsOfferedForItsProject)
{
  auto& box = static_cast<CRecordingMessageBox&>(*m_box.Get());
  const std::string path = m_dir.File("현장 C.nvk");
  std::unique_ptr<CKsarDoc> pChanged = OpenChanged(path, 3, 55);
  const std::filesystem::path legacy = m_dir.Path() / "ksar" / CAutoSave::kLegacyFileName;
  std::filesystem::create_directories(legacy.parent_path());
  const std::vector<BYTE> bytes = pChanged->BuildProjectFile();
  ksar::test::WriteAll(legacy.string(), std::string(bytes.begin(), bytes.end()));
  ksar::test::WriteAll((legacy.parent_path() / CAutoSave::kLegacySourceFileName).string(), path);

  CKsarDoc untitled;
  untitled.OnNewDocument();
  EXPECT_FALSE(CAutoSave::OfferCopy(untitled)) << "the copy is of project C";
  CKsarDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
  box.AddAnswer(IDYES);
  ASSERT_TRUE(CAutoSave::OfferCopy(reopened));
  EXPECT_EQ(reopened.m_byProjectFlag, 55);
  EXPECT_TRUE(reopened.IsModified());
  ASSERT_TRUE(reopened.OnSaveDocument(path.c_str()));
  EXPECT_FALSE(std::filesystem::exists(legacy));
  EXPECT_FALSE(std::filesystem::exists(legacy.parent_path() / CAutoSave::kLegacySourceFileName));
}

} // namespace
