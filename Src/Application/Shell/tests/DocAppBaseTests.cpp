// The application base: one project at a time, the untitled numbering and the recent files.
#include "Document/DocAppBase.h"
#include "Document/KsarDoc.h"

#include "FileDialogService.h"
#include "MessageBox.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

// A CDocAppBase runs against a temporary folder, with message boxes and file prompts answered from
// queues, so no window waits for a user. Opening a document first closes the current one, and a
// modified project asks whether to save; a cancel at either prompt returns null and leaves the
// project in place. Saving and opening feed the recent file list. Answers have to be queued before
// the call that uses them.
class DocAppBaseTest : public ::testing::Test
{
protected:
  CRecordingMessageBox* m_pBox = new CRecordingMessageBox();
  // The scoped service takes ownership of the box; m_pBox stays as a plain pointer for queuing
  // answers and must be declared first. The application comes last, so it is destroyed while the
  // service is still installed.
  CScopedMessageBoxService m_box{std::unique_ptr<IMessageBoxService>(m_pBox)};
  ksar::test::TempDir m_dir;
  CDocAppBase m_app{"ksartest"};
};

TEST_F(DocAppBaseTest, NewWithAModifiedProjectAndCancelKeepsIt)
{
  CKsarDoc* pFirst = m_app.OpenDocumentFile(nullptr);
  ASSERT_NE(pFirst, nullptr);
  EXPECT_EQ(pFirst->GetTitle(), "Ksar3D1");
  pFirst->SetModifiedFlag();
  m_pBox->AddAnswer(IDCANCEL);
  EXPECT_EQ(m_app.OpenDocumentFile(nullptr), nullptr);
  EXPECT_EQ(m_app.GetDocument(), pFirst);
  EXPECT_TRUE(pFirst->IsModified());
  EXPECT_EQ(m_pBox->Calls().size(), 1u);
  // The type also carries icon and default-button bits, so it is masked before the comparison.
  EXPECT_EQ(m_pBox->Calls()[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
}

TEST_F(DocAppBaseTest, YesSavesAnUntitledProjectThroughThePathPrompt)
{
  auto* pDialogs = new CScriptedFileDialogs();
  CScopedFileDialogService dialogs{std::unique_ptr<IFileDialogService>(pDialogs)};
  const std::string path = m_dir.File("new.nvk");
  m_app.OpenDocumentFile(nullptr)->SetModifiedFlag();
  // Yes, then Cancel in the path prompt: the project stays.
  m_pBox->AddAnswer(IDYES);
  pDialogs->AddCancel();
  // The save prompt was answered with Yes, but the cancelled path means nothing was saved, so the
  // new project is refused as well.
  EXPECT_EQ(m_app.OpenDocumentFile(nullptr), nullptr);
  ASSERT_NE(m_app.GetDocument(), nullptr);
  // Yes with a path: saved, listed, and the new project is made.
  m_pBox->AddAnswer(IDYES);
  pDialogs->AddAnswer(path.c_str());
  ASSERT_NE(m_app.OpenDocumentFile(nullptr), nullptr);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(m_app.GetRecentFileName(0, TRUE), path.c_str());
  ASSERT_EQ(pDialogs->Requests().size(), 2u);
  // An untitled project has no path, so its title is offered as the file name.
  EXPECT_EQ(pDialogs->Requests()[0].strInitialFile, "Ksar3D1");
}

TEST_F(DocAppBaseTest, UntitledNumberingRestartsAfterAClose)
{
  EXPECT_EQ(m_app.OpenDocumentFile(nullptr)->GetTitle(), "Ksar3D1");
  // The first project is unmodified, so it closes without a question and its number is free again.
  EXPECT_EQ(m_app.OpenDocumentFile(nullptr)->GetTitle(), "Ksar3D1") << "opening closes the previous one";
  m_pBox->AddAnswer(IDNO);
  m_app.GetDocument()->SetModifiedFlag();
  EXPECT_TRUE(m_app.CloseCurrentDocument());
  EXPECT_EQ(m_app.GetDocument(), nullptr);
  EXPECT_EQ(m_app.OpenDocumentFile(nullptr)->GetTitle(), "Ksar3D1");
}

TEST_F(DocAppBaseTest, RecentFiles)
{
  const std::string path = m_dir.File("site.nvk");
  ASSERT_NE(m_app.OpenDocumentFile(nullptr), nullptr);
  ASSERT_TRUE(m_app.SaveDocumentAs(path.c_str()));
  EXPECT_EQ(m_app.GetRecentFileCount(), 1);
  EXPECT_EQ(m_app.GetRecentFileName(0, TRUE), path.c_str());
  EXPECT_EQ(m_app.GetRecentFileName(0, FALSE), "site.nvk");
  // An index past the end gives an empty string.
  EXPECT_EQ(m_app.GetRecentFileName(1, TRUE), "");

  // An open adds the file; a file that is gone is removed after its message.
  m_app.RemoveFromRecentFileList(path.c_str());
  ASSERT_NE(m_app.OpenDocumentFile(path.c_str()), nullptr);
  EXPECT_TRUE(m_app.GetDocument()->m_bProjectReady);
  EXPECT_EQ(m_app.GetRecentFileCount(), 1);
  const std::string gone = m_dir.File("gone.nvk");
  m_app.AddToRecentFileList(gone.c_str());
  EXPECT_EQ(m_app.GetRecentFileCount(), 2);
  // The newest entry sits at index 0, so this opens the missing file. The call still returns true:
  // the entry was dealt with, although no document came of it.
  EXPECT_TRUE(m_app.OnOpenRecentFile(0));
  EXPECT_EQ(m_app.GetRecentFileCount(), 1);
  EXPECT_EQ(m_app.GetRecentFileName(0, TRUE), path.c_str());
  ASSERT_FALSE(m_pBox->Texts().empty());
  EXPECT_EQ(m_pBox->Texts().back(), CString("파일을 열 수 없습니다: ") + gone.c_str());
}

// Save As takes the analysis files of the project's runs along under the new name; another project's
// files and the project's other files stay behind, and the old ones are kept.
TEST_F(DocAppBaseTest, SaveAsCarriesTheAnalysisFilesToTheNewName)
{
  namespace fs = std::filesystem;
  const std::string path = m_dir.File("현장.nvk");
  ASSERT_NE(m_app.OpenDocumentFile(nullptr), nullptr);
  ASSERT_TRUE(m_app.SaveDocumentAs(path.c_str()));
  const fs::path folder = fs::path(path).parent_path();
  const char* kOurs[] = {"현장_가시설1_단면1-1.dat", "현장_가시설1_단면1-1.out", "현장_가시설1_단면1-1.tot",
                         "현장_가시설1_단면1-1.log", "현장_가시설1_단면2-1_시공단계.dat"};
  // Each name misses the rule in one way: no run in the name, another project whose name begins
  // alike, and an extension that is not an analysis file's.
  const char* kOthers[] = {"현장_메모.txt", "현장2_가시설1_단면1-1.dat", "현장_가시설1_단면1-1.xlsx"};
  // Each file contains its own name, so a copy can be traced back to its source.
  for (const char* pszName : kOurs)
    std::ofstream(folder / pszName) << pszName;
  for (const char* pszName : kOthers)
    std::ofstream(folder / pszName) << pszName;
  fs::create_directories(folder / "copy");
  const std::string copy = (folder / "copy" / "새 현장.nvk").string();
  ASSERT_TRUE(m_app.SaveDocumentAs(copy.c_str()));
  for (const char* pszName : kOurs)
  {
    // Cuts the old project name off by its byte length, so "현장_가시설1_단면1-1.dat" is expected as "새
    // 현장_가시설1_단면1-1.dat".
    const std::string strRest = std::string(pszName).substr(std::string("현장").size());
    const fs::path moved = folder / "copy" / ("새 현장" + strRest);
    EXPECT_TRUE(fs::exists(moved)) << moved;
    std::ifstream in(moved);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, pszName) << "the same bytes";
    EXPECT_TRUE(fs::exists(folder / pszName)) << "the old project keeps its own";
  }
  std::size_t nInCopy = 0;
  for (const auto& entry : fs::directory_iterator(folder / "copy"))
    nInCopy += entry.path().filename().string().rfind("새 현장_", 0) == 0 ? 1 : 0;
  EXPECT_EQ(nInCopy, std::size(kOurs)) << "nothing else came along";
  EXPECT_TRUE(m_pBox->Calls().empty());
}

} // namespace
