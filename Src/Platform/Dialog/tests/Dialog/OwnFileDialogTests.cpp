// Tests of the file-dialog base's own dialog: the folder it opens in, a file chosen in the browser
// or typed, the checks of open and save prompts, folders typed or activated, and the type list.
#include "Controls/ComboBox.h"
#include "Controls/FileBrowserCtrl.h"
#include "Dialog/LwFileDialogBase.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include "MessageBox.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace
{

// A dialog that runs the own dialog and records what stood when OnInitDone was called.
class COwnFileDialog : public CLwFileDialogBase
{
public:
  using CLwFileDialogBase::CLwFileDialogBase;
  // The base class prompts through the file-dialog service; this override runs the dialog built
  // from controls instead, so a modal script can drive it.
  INT_PTR DoModal() override { return DoModalOwnDialog(); }

  // Copies taken while the window exists; the controls they come from are gone when the test
  // checks them after DoModal.
  CString folderAtInitDone;
  CString nameAtInitDone;
  int nInitDone = 0;

protected:
  void OnInitDone() override
  {
    // Counted, because the hook has to run exactly once per run.
    ++nInitDone;
    folderAtInitDone = m_wndBrowser.GetFolder();
    m_editFileName.GetWindowText(nameAtInitDone);
  }
};

class PlatformDialogOwnFileDialog : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Two types of file in the top folder and one file in a subfolder: enough to show the type
    // filter and the change of folder.
    for (const char* name : {"a.vxc", "b.dxf", "Sub/c.vxc"})
      ksar::test::WriteAll(temp.Path() / name, "x");
  }
  CString Folder() const { return CString(temp.Path().string().c_str()); }
  static CFileBrowserCtrl& Browser(CDialogDriver& d)
  {
    return *dynamic_cast<CFileBrowserCtrl*>(d.Item(IDC_LW_FILE_BROWSER));
  }
  // Gives -1 for a name that is not listed, which the tests also use to prove that the filter
  // hides a file.
  static int IndexOf(CFileBrowserCtrl& browser, const char* name)
  {
    const auto& entries = browser.GetEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].strName == name)
        return static_cast<int>(i);
    return -1;
  }

  ksar::test::TempDir temp;
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CRecordingMessageBox& Boxes() { return static_cast<CRecordingMessageBox&>(*boxes.Get()); }
};

TEST_F(PlatformDialogOwnFileDialog, FileChosenInTheBrowser)
{
  // No start.vxc was written. The name only supplies the folder and the proposed text, and
  // OFN_FILEMUSTEXIST applies to the file finally chosen.
  COwnFileDialog dialog(TRUE, "vxc", (Folder() + "/start.vxc").GetString(), OFN_FILEMUSTEXIST,
                        "Model (*.vxc)|*.vxc|Drawings (*.dxf)|*.dxf||");
  dialog.m_ofn.lpstrTitle = "Model Open";
  CScopedModalScript script(IDD_LW_FILE_DIALOG,
                            [&](CDialogDriver& d)
                            {
                              CString text;
                              d.Window().GetWindowText(text);
                              EXPECT_EQ(text, "Model Open");
                              d.Item(IDOK)->GetWindowText(text);
                              EXPECT_EQ(text, "열기");
                              CFileBrowserCtrl& browser = Browser(d);
                              EXPECT_EQ(IndexOf(browser, "b.dxf"), -1) << "the first type lists models";
                              // Selecting puts the file's name into the edit field; the length of
                              // 5 checked next is that of "a.vxc", in place of the longer
                              // "start.vxc".
                              browser.UserSelect(IndexOf(browser, "a.vxc"));
                              EXPECT_EQ(d.Item(IDC_LW_FILE_NAME)->GetWindowTextLength(), 5);
                              d.Ok();
                            });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.nInitDone, 1);
  EXPECT_EQ(dialog.folderAtInitDone, Folder()) << "the folder of the initial name";
  EXPECT_EQ(dialog.nameAtInitDone, "start.vxc");
  EXPECT_EQ(dialog.GetPathName(), Folder() + "/a.vxc");
  EXPECT_EQ(dialog.GetFolderPath(), Folder());
  // The index in m_ofn counts from 1, so the first type stays 1.
  EXPECT_EQ(dialog.m_ofn.nFilterIndex, 1u);
  EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(PlatformDialogOwnFileDialog, TypesFoldersAndActivation)
{
  // The trailing slash makes the whole text a folder, so the dialog opens there without a proposed
  // name.
  COwnFileDialog dialog(TRUE, nullptr, (Folder() + "/").GetString(), 0,
                        "Model (*.vxc)|*.vxc|Drawings (*.dxf)|*.dxf||");
  CScopedModalScript script(IDD_LW_FILE_DIALOG,
                            [&](CDialogDriver& d)
                            {
                              CFileBrowserCtrl& browser = Browser(d);
                              // The second type lists the drawings.
                              d.SelectCombo(IDC_LW_FILTER_COMBO, 1);
                              // The combo counts from 0, so entry 1 is the drawings type. The list
                              // is refreshed at once, without leaving the folder.
                              EXPECT_GE(IndexOf(browser, "b.dxf"), 0);
                              EXPECT_EQ(IndexOf(browser, "a.vxc"), -1);
                              // A typed folder is entered, not chosen.
                              d.SetText(IDC_LW_FILE_NAME, "Sub");
                              // OK on a folder name moves the browser into it. The window must
                              // still exist afterwards, since the rest of the script works in it.
                              d.Ok();
                              EXPECT_FALSE(d.Window().GetSafeHwnd() == nullptr);
                              EXPECT_EQ(browser.GetFolder(), Folder() + "/Sub");
                              // Back to the model type, because c.vxc is not listed under the
                              // drawings and IndexOf would give -1.
                              d.SelectCombo(IDC_LW_FILTER_COMBO, 0);
                              // A file activated in the list is OK.
                              browser.UserActivate(IndexOf(browser, "c.vxc"));
                            });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), Folder() + "/Sub/c.vxc");
  // The type chosen last is written back: combo entry 0 becomes index 1.
  EXPECT_EQ(dialog.m_ofn.nFilterIndex, 1u);
}

TEST_F(PlatformDialogOwnFileDialog, OpenAndSaveChecksTable)
{
  struct Case
  {
    const char* name;
    BOOL bOpen;
    DWORD flags;
    const char* typed;
    // Empty where no box is expected or where the box asks nothing that matters to the result.
    std::vector<int> answers; // of the message boxes, in order
    INT_PTR result;           // after the typed name and OK (a dialog left open is cancelled)
    const char* chosen;       // below the folder
    std::size_t boxes;
  };
  // clang-format off
  const Case cases[] = {
    {"open of a missing file that must exist", TRUE,  OFN_FILEMUSTEXIST,   "none.vxc", {},      IDCANCEL, nullptr,    1},
    {"open of a missing file otherwise",       TRUE,  0,                   "none.vxc", {},      IDOK,     "none.vxc", 0},
    {"save gets the default extension",        FALSE, OFN_OVERWRITEPROMPT, "plan",     {},      IDOK,     "plan.vxc", 0},
    {"save over a file, answered no",          FALSE, OFN_OVERWRITEPROMPT, "a",        {IDNO},  IDCANCEL, nullptr,    1},
    {"save over a file, answered yes",         FALSE, OFN_OVERWRITEPROMPT, "a.vxc",    {IDYES}, IDOK,     "a.vxc",    1},
    {"save over a file without the prompt",    FALSE, 0,                   "a.vxc",    {},      IDOK,     "a.vxc",    0},
    {"an empty name does nothing",             TRUE,  0,                   "  ",       {},      IDCANCEL, nullptr,    0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Replaces the fixture's recorder for this one case, so that the answers and the box count
    // start fresh.
    CScopedMessageBoxService scoped(std::make_unique<CRecordingMessageBox>(c.answers));
    auto& recorded = static_cast<CRecordingMessageBox&>(*scoped.Get());
    // The "/x" is there for its folder; the script overwrites the name.
    COwnFileDialog dialog(c.bOpen, "vxc", (Folder() + "/x").GetString(), c.flags, "Model (*.vxc)|*.vxc||");
    CScopedModalScript script(IDD_LW_FILE_DIALOG,
                              [&](CDialogDriver& d)
                              {
                                d.SetText(IDC_LW_FILE_NAME, c.typed);
                                // A refused name leaves the dialog open and the script has nothing
                                // more to do, so the run ends as IDCANCEL. Typed "a" becomes
                                // "a.vxc" before the check for an existing file, which is why that
                                // case shows a box.
                                d.Ok();
                              });
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(recorded.Calls().size(), c.boxes);
    // A null means that nothing was chosen, so there is no path to compare.
    if (c.chosen)
    {
      EXPECT_EQ(dialog.GetPathName(), Folder() + "/" + c.chosen);
    }
  }
  // The refused cases left their dialog open and were recorded for it; clearing keeps those
  // entries from reaching a later test.
  ClearModalRecords();
}

TEST_F(PlatformDialogOwnFileDialog, AbsoluteNameAndSaveCaption)
{
  COwnFileDialog dialog(FALSE, "dxf", nullptr, 0, "Drawings (*.dxf)|*.dxf||");
  CScopedModalScript script(IDD_LW_FILE_DIALOG,
                            [&](CDialogDriver& d)
                            {
                              CString text;
                              d.Item(IDOK)->GetWindowText(text);
                              EXPECT_EQ(text, "저장");
                              d.Window().GetWindowText(text);
                              EXPECT_EQ(text, "다른 이름으로 저장");
                              // A full path is used as typed and not joined to the folder on show.
                              // The default extension still applies, which turns "out" into
                              // "out.dxf".
                              d.SetText(IDC_LW_FILE_NAME, Folder() + "/Sub/out");
                              d.Ok();
                            });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), Folder() + "/Sub/out.dxf");
  // Only checked for being non-empty, since the start folder without a name depends on the
  // environment.
  EXPECT_FALSE(dialog.folderAtInitDone.IsEmpty()) << "some folder is shown without an initial name";
}

} // namespace
