// The existing-state page and the drawing import it starts: the actions of the button and of the
// page commands, a small DXF read under a new item, a damaged one refused, and the DWG answer.
#include "InputTestProject.h"

#include "Resources/TemplateLayout.h"

#include "ProjectSetup/InputBaseStatus.h"

#include "Command/CmdManage.h"
#include "Commands/InputCommands.h"
#include "FileDialogService.h"
#include "MessageBox.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// Walks the root's children through their sibling links, so the names come out in tree order and
// an item added at the end shows up at back(). A root without children gives an empty vector.
std::vector<CString> TopLevelNames(const CCmdManage& manage)
{
  std::vector<CString> names;
  for (const CVxLtEntityItem* p = manage.GetRootItem()->GetChildItem(); p; p = p->GetNextSiblingItem())
    names.push_back(p->GetLtName());
  return names;
}

class ExistingStatePage : public ::testing::Test
{
protected:
  // The driver works on the opened page, so it can only be built once Open has run; that is why
  // m_user is an optional filled here and not a plain member.
  void SetUp() override { m_user.emplace(m_project.Open(12004)); }
  CInputBaseStatus& Page() { return *m_project.Input().GetDialogAs<CInputBaseStatus>(12004); }
  CCmdManage& Manage() { return m_project.Manage(); }

  // Both service replacements are declared before m_project and so outlive it: members are built
  // in this order and destroyed in reverse. The recorder and the scripted prompts are therefore in
  // place while the project is built, used and torn down.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  // The cast holds because m_boxes was built with a CRecordingMessageBox just above; another type
  // there would need another cast here. Files() depends on m_files in the same way.
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  CScopedFileDialogService m_files{std::make_unique<CScriptedFileDialogs>()};
  CScriptedFileDialogs& Files() { return *static_cast<CScriptedFileDialogs*>(m_files.Get()); }
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  ksar::test::TempDir m_dir;
};

TEST_F(ExistingStatePage, TheButtonAndTheCommandsImportThroughTheRenderWindowsManager)
{
  EXPECT_TRUE(Page().IsValidCommandAA());
  EXPECT_TRUE(Page().IsValidCommandBB());
  EXPECT_FALSE(Page().IsValidCommandCC());
  CString help;
  Page().GetCommandHelpAA(help);
  EXPECT_EQ(help, "DXFIN");
  Page().GetCommandHelpBB(help);
  EXPECT_EQ(help, "DWGIN");
  Page().GetCommandHelpCC(help);
  EXPECT_EQ(help, "관련 명령이 없습니다.");

  // Three starts in a row: the button, then command AA (DXFIN), then command BB (DWGIN). The
  // request count of 3 further down is one for each.
  ASSERT_TRUE(m_user->Click(IDC_STATUS_DXFIN));
  Page().ExecuteActionAA();
  Page().ExecuteActionBB();
  // Each start asked for a DXF file (the scripted prompt cancels), DWG after its message.
  ASSERT_EQ(Files().Requests().size(), 3u);
  for (const CFileDialogRequest& r : Files().Requests())
    EXPECT_EQ(r.strDefaultExt, "dxf");
  // The expected list has a single text, so the comparison also proves that the two DXF starts
  // showed no message.
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{kDwgNotSupportedMessage});
  EXPECT_EQ(Manage().GetCurAction(), nullptr) << "the import ends at once";
}

TEST_F(ExistingStatePage, TheButtonAndTheCommandsAreJournalledAsTheImportAction)
{
  // Empties the journal so that the exact comparison below covers the three starts alone and
  // nothing recorded while SetUp opened the page.
  m_project.ClearJournal();
  ASSERT_TRUE(m_user->Click(IDC_STATUS_DXFIN));
  Page().ExecuteActionAA();
  Page().ExecuteActionBB();
  // The button and command AA must leave the same entry. DWGIN shares the action number 10035 and
  // differs in its name and in the last value, 1 instead of 0.
  EXPECT_EQ(m_project.Journal(),
            (std::vector<CString>{"StartAction 10035 \"DXFIN\" 0", "StartAction 10035 \"DXFIN\" 0",
                                  "StartAction 10035 \"DWGIN\" 1"}));
}

TEST_F(ExistingStatePage, ADxfIsReadUnderANewItemAndADamagedOneAddsNothing)
{
  const std::vector<CString> before = TopLevelNames(Manage());
  // The answer has to be queued before the click, because the file prompt opens and returns inside
  // it.
  Files().AddAnswer(CString(KSAR_TEST_DATA_DIR "/existing-state.dxf"));
  ASSERT_TRUE(m_user->Click(IDC_STATUS_DXFIN));
  std::vector<CString> after = TopLevelNames(Manage());
  ASSERT_EQ(after.size(), before.size() + 1);
  // The new item is the last sibling and carries the file's name without folder or extension.
  EXPECT_EQ(after.back(), "existing-state");
  EXPECT_TRUE(Boxes().Calls().empty());

  const std::string broken = m_dir.File("broken.dxf");
  // Group code 10 has to be followed by a number; here it is followed by text, and the file also
  // stops without ENDSEC and EOF.
  ksar::test::WriteAll(broken, "0\nSECTION\n2\nENTITIES\n0\n3DFACE\n10\nnot a number\n");
  Files().AddAnswer(CString(broken.c_str()));
  ASSERT_TRUE(m_user->Click(IDC_STATUS_DXFIN));
  // Compared with the count after the good import, not with the first one, since the item of
  // existing-state.dxf stays in the tree.
  EXPECT_EQ(TopLevelNames(Manage()).size(), after.size()) << "nothing added";
  // No message had been shown before the broken file, so exactly one call means that the failure
  // is reported once.
  ASSERT_EQ(Boxes().Calls().size(), 1u);
  EXPECT_FALSE(Boxes().Calls()[0].text.IsEmpty());
}

TEST_F(ExistingStatePage, WithoutARenderWindowNothingStarts)
{
  // With the render window taken away, neither the DXF prompt nor the message for DWG may appear,
  // so both recorders have to stay empty.
  m_project.Input().OnChangeRender(nullptr);
  ASSERT_TRUE(m_user->Click(IDC_STATUS_DXFIN));
  Page().ExecuteActionBB();
  EXPECT_TRUE(Files().Requests().empty());
  EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(ExistingStatePage, ThePageShowsOnlyTheImportButtonAndTheNavigation)
{
  EXPECT_TRUE(Page().GetDlgItem(IDC_STATUS_DXFIN)->IsWindowVisible());
  EXPECT_FALSE(Page().GetDlgItem(IDC_STATUS_TEXT)->IsWindowVisible());
  EXPECT_FALSE(Page().GetDlgItem(IDC_STATUS_TEXT)->IsWindowEnabled());
  EXPECT_FALSE(Page().GetDlgItem(IDC_BUTTON_DEFAULT)->IsWindowVisible());
  for (UINT nID : {IDC_BUTTON_PREV, IDC_BUTTON_NEXT, IDC_BUTTON_APPLY})
    EXPECT_TRUE(Page().GetDlgItem(static_cast<int>(nID))->IsWindowVisible()) << nID;
}
} // namespace
