// The autosave copy: only when modified, never while busy, atomic, a failure shown once.
#include "ProjectFile/AutoSave.h"

#include "Document/KsarDoc.h"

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

} // namespace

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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Copy().parent_path()), {}), 1)
      << "a temporary file was left";

  delete pRoot->ReleaseLtEtt(pFailing);
  doc.m_byProjectFlag = 9;
  EXPECT_TRUE(autosave.WriteNow(doc));
  pFailing = pRoot->TakeLtEtt(new CFailingEntity());
  EXPECT_FALSE(autosave.WriteNow(doc));
  EXPECT_EQ(Status().size(), 2u) << "shown again after a success";
}
