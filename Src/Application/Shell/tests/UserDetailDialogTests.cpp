// The user's detail drawings (command 50052): the user's DXF files and the program's, the preview,
// adding a file by copy and removing only the user's own after a question.
#include "MessageRig.h"

#include "View2D/UserDetailDlg.h"

#include "DxfWriter.h"
#include "ProgramFolders.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{
// Writes a real drawing with a single line, so the preview has an object to count. Missing parent
// folders are created first, which lets callers name files in folders that do not exist yet.
void WriteLineDxf(const fs::path& path)
{
  fs::create_directories(path.parent_path());
  CSkedra canvas;
  canvas.LineTo(0, 0, 100, 50);
  DxfWrite(canvas, path.string().c_str());
}

// Keeps the dialog's order but reduces each path to owner and file name, so the expected lists do
// not depend on the temporary folders.
std::vector<CString> Names(const CUserDetailDlg& dlg)
{
  std::vector<CString> names;
  for (const CUserDetailDlg::CDetailFile& f : dlg.GetFiles())
    names.emplace_back((f.bUser ? "user " : "program ") + fs::path(f.strPath.str()).filename().string());
  return names;
}

// Points the user data and resource folders at temporary ones for its lifetime. The settings are
// global, so a test must create this before it writes files or opens the dialog.
struct CFolders
{
  // The TempDir members, though declared last, are constructed before this body runs, so their
  // paths can be used here.
  CFolders()
  {
    SetUserDataFolder(user.Path().string().c_str());
    SetResourceFolder(resources.Path().string().c_str());
  }
  // The settings are reset while the temporary folders still exist, since members are destroyed
  // after this body.
  ~CFolders()
  {
    SetUserDataFolder(nullptr);
    SetResourceFolder(nullptr);
  }
  // Asks the program for the folder instead of building the path here, so files land where the
  // dialog looks.
  fs::path UserDetail(const char* pszName) const { return fs::path(GetUserDetailFolder().str()) / pszName; }
  TempDir user, resources, elsewhere;
};
} // namespace

TEST(UserDetailDialog, ListsAndPreviewsTheFilesAndAddsAndRemovesOnlyTheUsersOwn)
{
  CMessageRig rig; // before the folders move: the rig's document opens the section database
  CFolders folders;
  WriteLineDxf(folders.resources.Path() / "dxf" / "Bokgong.dxf");
  WriteLineDxf(folders.UserDetail("b.dxf"));
  // The upper-case extension must be listed too, and before b.dxf although it is written later.
  WriteLineDxf(folders.UserDetail("a.DXF"));
  // Must not appear in the list. The temporary stream closes at the end of the statement, so the
  // file is complete before the dialog opens.
  std::ofstream(folders.UserDetail("notes.txt")) << "not a drawing";
  const fs::path source = folders.elsewhere.Path() / "c.dxf";
  WriteLineDxf(source);

  CUserDetailDlg dlg;
  // The lambda only runs inside DoModal below; it captures by reference, so it sees the live
  // dialog and folders.
  CScopedModalScript script(
      CUserDetailDlg::IDD,
      [&](CDialogDriver& d)
      {
        EXPECT_EQ(Names(dlg), (std::vector<CString>{"user a.DXF", "user b.dxf", "program Bokgong.dxf"}));
        EXPECT_GT(dlg.GetPreview().GetSkedra()->GetObjCount(), 0) << "the first file previews";
        EXPECT_TRUE(d.Item(CUserDetailDlg::IDC_REMOVE)->IsWindowEnabled());
        // Index 2 is the program's Bokgong.dxf, after the two user files.
        EXPECT_TRUE(d.SelectList(CUserDetailDlg::IDC_FILES, 2));
        EXPECT_FALSE(d.Item(CUserDetailDlg::IDC_REMOVE)->IsWindowEnabled()) << "the program's sheet stays";

        EXPECT_TRUE(dlg.AddFile(source.string().c_str()));
        EXPECT_TRUE(fs::exists(folders.UserDetail("c.dxf")));
        EXPECT_TRUE(fs::exists(source)) << "copied, not moved";
        // The list is refreshed by the add: the new user file takes index 2, ahead of the
        // program's file.
        EXPECT_EQ(Names(dlg)[2], "user c.dxf");

        // The same name again: the question, and No keeps the user's file.
        std::ofstream(folders.UserDetail("c.dxf"), std::ios::app) << "999\nmarker\n";
        // Taken after the marker was appended, so a copy of the source over this file would change
        // the size.
        const auto size = fs::file_size(folders.UserDetail("c.dxf"));
        // The answer is queued before the call that asks for it.
        rig.pBox->AddAnswer(IDNO);
        EXPECT_FALSE(dlg.AddFile(source.string().c_str()));
        EXPECT_EQ(fs::file_size(folders.UserDetail("c.dxf")), size);

        // Removing asks; No keeps the file, Yes removes it.
        EXPECT_TRUE(d.SelectList(CUserDetailDlg::IDC_FILES, 0));
        rig.pBox->AddAnswer(IDNO);
        EXPECT_TRUE(d.Click(CUserDetailDlg::IDC_REMOVE));
        EXPECT_TRUE(fs::exists(folders.UserDetail("a.DXF")));
        // The row is not selected again, so this click relies on a.DXF still being selected after
        // the No.
        rig.pBox->AddAnswer(IDYES);
        EXPECT_TRUE(d.Click(CUserDetailDlg::IDC_REMOVE));
        EXPECT_FALSE(fs::exists(folders.UserDetail("a.DXF")));
        EXPECT_EQ(Names(dlg), (std::vector<CString>{"user b.dxf", "user c.dxf", "program Bokgong.dxf"}));
        d.Cancel();
      });
  dlg.DoModal();
  // Without this check, a script that never ran would skip its expectations unnoticed.
  EXPECT_TRUE(script.WasUsed());
  // One replace question and two delete questions, in the order asked; removing a file after Yes
  // adds no further message.
  EXPECT_EQ(rig.pBox->Texts(), (std::vector<CString>{"같은 이름의 상세도가 있습니다. 바꾸시겠습니까?",
                                                     "a.DXF 파일을 삭제하시겠습니까?", "a.DXF 파일을 삭제하시겠습니까?"}));
}

TEST(UserDetailDialog, AFileThatCannotBeReadIsNotAddedAndSaysWhy)
{
  CMessageRig rig;
  CFolders folders;
  CUserDetailDlg dlg;
  const fs::path missing = folders.elsewhere.Path() / "missing.dxf";
  EXPECT_FALSE(dlg.AddFile(missing.string().c_str()));
  ASSERT_EQ(rig.pBox->Texts().size(), 1u);
  EXPECT_EQ(rig.pBox->Texts()[0], CString("상세도 파일을 읽을 수 없습니다: ") + missing.string().c_str());
  // A failed add leaves no partial copy in the user's folder.
  EXPECT_FALSE(fs::exists(folders.UserDetail("missing.dxf")));
}
