// Tests of the file-dialog service: the scripted service's queue and records, the null service, and
// installation.
#include "FileDialogService.h"

#include <gtest/gtest.h>

namespace {

// File and folder prompts draw on one queue, so the four answers have to be queued in the order in
// which the prompts are made below: open, open several, save, folder.
TEST(FileDialogService, ScriptedAnswersComeInOrderAndEveryRequestIsRecorded)
{
  CScriptedFileDialogs dialogs;
  dialogs.AddAnswer("/home/user/mesh.msh");
  dialogs.AddAnswer(std::vector<CString>{"/data/a.dxf", "/data/b.dxf"});
  // A queued cancel takes up a place like any answer. It is third, so it falls to the Save prompt.
  dialogs.AddCancel();
  dialogs.AddAnswer("/home/user/Ksar");

  CFileDialogRequest open;
  open.strTitle = "Open";
  open.filters = {{"KoMesh 파일 (*.msh)", {"*.msh"}}};
  open.nFilterIndex = 1;
  open.bFileMustExist = TRUE;
  CFileDialogResult result;
  ASSERT_TRUE(dialogs.ShowFileDialog(open, result));
  EXPECT_EQ(result.paths, std::vector<CString>{"/home/user/mesh.msh"});
  // The script named only a path. The index 1 in the result agrees with the one set in the
  // request.
  EXPECT_EQ(result.nFilterIndex, 1);

  CFileDialogRequest several;
  several.bMultipleSelection = TRUE;
  CFileDialogResult many;
  ASSERT_TRUE(dialogs.ShowFileDialog(several, many));
  EXPECT_EQ(many.paths, (std::vector<CString>{"/data/a.dxf", "/data/b.dxf"}));

  CFileDialogRequest save;
  save.kind = FileDialogKind::Save;
  CFileDialogResult unchanged;
  // Filled beforehand so that the check after the cancel can tell a result left alone from one
  // that was cleared.
  unchanged.paths = {"kept"};
  EXPECT_FALSE(dialogs.ShowFileDialog(save, unchanged));
  EXPECT_EQ(unchanged.paths, std::vector<CString>{"kept"});

  CString folder = "/old";
  ASSERT_TRUE(dialogs.BrowseForFolder(" 디렉토리를 선택하십시요.", "/old", folder));
  EXPECT_EQ(folder, "/home/user/Ksar");

  // The queue is empty now: a further prompt is cancelled and counted.
  EXPECT_FALSE(dialogs.BrowseForFolder("again", "", folder));
  EXPECT_EQ(folder, "/home/user/Ksar");
  EXPECT_EQ(dialogs.UnscriptedPrompts(), 1u);
  EXPECT_EQ(dialogs.UnusedAnswers(), 0u);

  // Four scripted prompts and the unscripted one make five records: a prompt is recorded even when
  // it is cancelled.
  const std::vector<CFileDialogRequest>& requests = dialogs.Requests();
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[0].strTitle, "Open");
  EXPECT_EQ(requests[0].filters, open.filters);
  EXPECT_TRUE(requests[0].bFileMustExist);
  EXPECT_TRUE(requests[1].bMultipleSelection);
  EXPECT_EQ(requests[2].kind, FileDialogKind::Save);
  EXPECT_EQ(requests[3].kind, FileDialogKind::Folder);
  EXPECT_EQ(requests[3].strTitle, " 디렉토리를 선택하십시요.");
  EXPECT_EQ(requests[3].strInitialFolder, "/old");
}

TEST(FileDialogService, NullServiceIsInstalledByDefaultAndCancels)
{
  // Installing null hands back the service in place until now. It is kept and reinstalled at the
  // end, so later tests find the same service.
  std::unique_ptr<IFileDialogService> original = InstallFileDialogService(nullptr);
  testing::internal::CaptureStderr();
  CFileDialogRequest request;
  request.strTitle = "Export DXF";
  CFileDialogResult result;
  EXPECT_FALSE(GetFileDialogService().ShowFileDialog(request, result));
  CString folder = "/keep";
  EXPECT_FALSE(GetFileDialogService().BrowseForFolder("폴더", "", folder));
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_EQ(folder, "/keep");
  EXPECT_TRUE(result.paths.empty());
  // The null service shows nobody the prompt, but its title reaches stderr, which leaves a trace
  // of what was cancelled.
  EXPECT_NE(written.find("Export DXF"), std::string::npos);
  InstallFileDialogService(std::move(original));
}

TEST(FileDialogService, ScopedInstallationPutsThePreviousServiceBack)
{
  // The address serves as the identity of the installed service; the last check needs the very
  // same object back, not an equal one.
  IFileDialogService* const before = &GetFileDialogService();
  {
    CScopedFileDialogService scope(std::make_unique<CScriptedFileDialogs>());
    EXPECT_EQ(&GetFileDialogService(), scope.Get());
    EXPECT_NE(scope.Get(), before);
  }
  EXPECT_EQ(&GetFileDialogService(), before);
}

} // namespace
