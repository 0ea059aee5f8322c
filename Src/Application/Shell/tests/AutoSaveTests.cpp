// The autosave copy: only when modified, never while busy, atomic, a failure shown once; offered
// back for its own project, removed by a save or a discarded change.
#include "ProjectFile/AutoSave.h"

#include "Document/KsarDoc.h"

#include "DialogGate.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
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
  std::filesystem::path Copy() const { return m_dir.Path() / "ksar" / "AutoSave.nvk"; }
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
  CString strSource;
  ASSERT_TRUE(CAutoSave::FindCopy(strSource));
  EXPECT_EQ(strSource, CString(path.c_str()));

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
  EXPECT_TRUE(std::filesystem::exists(Copy()));
  ASSERT_TRUE(reopened.OnSaveDocument(path.c_str()));
  EXPECT_FALSE(std::filesystem::exists(Copy()));

  // A change given up (No to the save prompt) removes its copy.
  ASSERT_TRUE(CAutoSave::WriteCopy(*pDoc, strError));
  box.AddAnswer(IDNO);
  EXPECT_TRUE(pDoc->SaveModified());
  EXPECT_FALSE(std::filesystem::exists(Copy()));

  // No to the offer removes the copy; while dialogs are not allowed nothing is asked and it stays.
  ASSERT_TRUE(CAutoSave::WriteCopy(*pDoc, strError));
  SetDialogGate(DialogGate::Batch);
  EXPECT_FALSE(CAutoSave::OfferCopy(reopened));
  SetDialogGate(DialogGate::Open);
  EXPECT_EQ(box.Calls().size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(Copy()));
  box.AddAnswer(IDNO);
  EXPECT_FALSE(CAutoSave::OfferCopy(reopened));
  EXPECT_FALSE(std::filesystem::exists(Copy()));
  EXPECT_FALSE(std::filesystem::exists(Copy().parent_path() / CAutoSave::kSourceFileName));
}

// The timer writes a copy again after a save removed it, though the bytes are those of the last copy.
TEST_F(AutoSaveTest, ACopyRemovedByASaveIsWrittenAgainWhenDue)
{
  const std::string path = m_dir.File("p.nvk");
  std::unique_ptr<CKsarDoc> pDoc = OpenChanged(path, 0, 4);
  CAutoSave autosave;
  ASSERT_TRUE(autosave.WriteNow(*pDoc));
  CString strSource;
  ASSERT_TRUE(CAutoSave::FindCopy(strSource));
  EXPECT_EQ(strSource, CString(path.c_str()));
  ASSERT_TRUE(pDoc->OnSaveDocument(path.c_str()));
  EXPECT_FALSE(std::filesystem::exists(Copy()));
  pDoc->SetModifiedFlag(); // the same bytes, changed again
  EXPECT_TRUE(autosave.WriteNow(*pDoc));
  EXPECT_TRUE(std::filesystem::exists(Copy()));
}

} // namespace
