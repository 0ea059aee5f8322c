// The file and folder prompts, answered through the toolkit's modal-dialog hook: each prompt is set
// up from the request (kind, overwrite and existence checks, multiple selection, wildcard, type
// shown, title); a cancelled prompt, or one ended without a name, leaves the caller's result as it was.
#include "GuiTestSession.h"
#include "TempDir.h"
#include "ToolkitAssertions.h"

#include "Host/WxFileDialogs.h"

#include <gtest/gtest.h>

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>

#include <filesystem>

namespace
{
// Answers every modal dialog with a code instead of showing it, and notes how a file prompt was
// set up and what a folder prompt was titled.
class CAnswerPrompts : public wxModalDialogHook
{
public:
  explicit CAnswerPrompts(int code) : m_code(code) { Register(); }
  ~CAnswerPrompts() override { Unregister(); }
  long m_nStyle = 0;
  wxString m_wildcard;
  int m_nShownType = -1;
  wxString m_title;
  wxString m_folder;
  wxString m_file;

protected:
  int Enter(wxDialog* pDialog) override
  {
    if (auto* pPrompt = dynamic_cast<wxFileDialog*>(pDialog))
    {
      m_nStyle = pPrompt->GetWindowStyleFlag();
      m_wildcard = pPrompt->GetWildcard();
      m_nShownType = pPrompt->GetFilterIndex();
      m_title = pPrompt->GetMessage(); // the prompt's title
      m_folder = pPrompt->GetDirectory();
      if (!pPrompt->HasFlag(wxFD_MULTIPLE)) // the toolkit asks for the names of a multiple prompt
        m_file = pPrompt->GetFilename();
    }
    if (auto* pPrompt = dynamic_cast<wxDirDialog*>(pDialog))
      m_title = pPrompt->GetMessage();
    return m_code;
  }
  void Exit(wxDialog*) override {}

private:
  int m_code;
};

CFileDialogRequest SaveRequest(const ksar::test::TempDir& dir)
{
  CFileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.filters = {{"AutoCAD DWG files(*.dwg)", {"*.dwg"}}, {"DXF (*.dxf)", {"*.dxf"}}};
  request.nFilterIndex = 2;
  request.strDefaultExt = "dxf";
  request.strInitialFolder = dir.Path().string().c_str();
  request.strInitialFile = "단면도";
  return request;
}
} // namespace

class PlatformGuiFileDialogs : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { CGuiTestSession::Get(); }
  ksar::test::TempDir m_dir;
  CWxFileDialogs m_prompts;
};

TEST_F(PlatformGuiFileDialogs, CancelledPromptsLeaveTheResultAsItWas)
{
  CFileDialogResult result;
  result.paths = {"/earlier/choice.dxf"};
  result.nFilterIndex = 3;
  CAnswerPrompts cancel(wxID_CANCEL);
  EXPECT_FALSE(m_prompts.ShowFileDialog(SaveRequest(m_dir), result));
  ASSERT_EQ(result.paths.size(), 1u);
  EXPECT_EQ(result.paths[0], "/earlier/choice.dxf");
  EXPECT_EQ(result.nFilterIndex, 3);

  CString folder = "/earlier";
  EXPECT_FALSE(m_prompts.BrowseForFolder("폴더 선택", m_dir.Path().string().c_str(), folder));
  EXPECT_EQ(folder, "/earlier");
}

TEST_F(PlatformGuiFileDialogs, PromptsAreSetUpFromTheRequest)
{
  struct Case
  {
    const char* name;
    FileDialogKind kind;
    BOOL bMultiple;
    long expectedStyle;
  };
  const Case cases[] = {
      {"save asks before overwriting", FileDialogKind::Save, FALSE, wxFD_SAVE | wxFD_OVERWRITE_PROMPT},
      {"open takes existing files", FileDialogKind::Open, FALSE, wxFD_OPEN | wxFD_FILE_MUST_EXIST},
      {"open with multiple selection", FileDialogKind::Open, TRUE,
       wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE},
      {"multiple selection is for opening only", FileDialogKind::Save, TRUE,
       wxFD_SAVE | wxFD_OVERWRITE_PROMPT},
  };
  const long kChecked = wxFD_OPEN | wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CFileDialogRequest request = SaveRequest(m_dir);
    request.kind = c.kind;
    request.bMultipleSelection = c.bMultiple;
    CFileDialogResult result;
    result.paths = {"/earlier/choice.dxf"};
    // OK on a prompt that was never shown: no name was chosen, which is no choice.
    CAnswerPrompts ok(wxID_OK);
    EXPECT_FALSE(m_prompts.ShowFileDialog(request, result));
    EXPECT_EQ(result.paths, std::vector<CString>{"/earlier/choice.dxf"});
    EXPECT_EQ(ok.m_nStyle & kChecked, c.expectedStyle);
    EXPECT_EQ(ok.m_wildcard, wxString::FromUTF8("AutoCAD DWG files(*.dwg)|*.dwg|DXF (*.dxf)|*.dxf"));
    EXPECT_EQ(ok.m_nShownType, 1) << "the request's second type, 1-based";
  }
}

// A prompt the program gives no title is titled as the program's own prompt titles it, never with
// the toolkit's English default; a title of the program's own stands.
TEST_F(PlatformGuiFileDialogs, PromptsWithoutATitleOfTheirOwnTakeTheProgramsTitles)
{
  const struct
  {
    FileDialogKind kind;
    const char* szTitle;
    const char* szShown;
  } cases[] = {
      {FileDialogKind::Open, "", "열기"},
      {FileDialogKind::Save, "", "다른 이름으로 저장"},
      {FileDialogKind::Open, "도면 불러오기", "도면 불러오기"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szShown);
    CFileDialogRequest request = SaveRequest(m_dir);
    request.kind = c.kind;
    request.strTitle = c.szTitle;
    CFileDialogResult result;
    CAnswerPrompts cancel(wxID_CANCEL);
    EXPECT_FALSE(m_prompts.ShowFileDialog(request, result));
    EXPECT_EQ(cancel.m_title, wxString::FromUTF8(c.szShown));
  }
  const struct
  {
    const char* szTitle;
    const char* szShown;
  } folders[] = {{"", "폴더 선택"}, {"저장 폴더", "저장 폴더"}};
  for (const auto& c : folders)
  {
    SCOPED_TRACE(c.szShown);
    CString folder = "/earlier";
    CAnswerPrompts cancel(wxID_CANCEL);
    EXPECT_FALSE(m_prompts.BrowseForFolder(c.szTitle, m_dir.Path().string().c_str(), folder));
    EXPECT_EQ(cancel.m_title, wxString::FromUTF8(c.szShown));
  }
}

// A prompt opens in a folder with a bare file name, as the toolkit takes them: a name given with its
// folder (the quantity workbook's proposed path) opens in that folder, with no toolkit assertion.
TEST_F(PlatformGuiFileDialogs, APromptGivenANameWithItsFolderOpensInThatFolderWithTheBareName)
{
  const std::string here = m_dir.Path().string();
  std::filesystem::create_directories(m_dir.Path() / "project");
  const std::string project = (m_dir.Path() / "project").string();
  const struct
  {
    const char* szCase;
    std::string folder, file, expectedFolder, expectedFile;
  } cases[] = {
      {"a bare name stays in the request's folder", here, "단면도.dxf", here, "단면도.dxf"},
      {"a name with its folder opens there", here, project + "/현장 수량산출서.xlsx", project,
       "현장 수량산출서.xlsx"},
      {"a name with its folder and no folder asked", "", project + "/a.xlsx", project, "a.xlsx"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szCase);
    const CFailOnToolkitAssertion assertions;
    CFileDialogRequest request = SaveRequest(m_dir);
    request.strInitialFolder = c.folder.c_str();
    request.strInitialFile = c.file.c_str();
    CFileDialogResult result;
    CAnswerPrompts cancel(wxID_CANCEL);
    EXPECT_FALSE(m_prompts.ShowFileDialog(request, result));
    EXPECT_EQ(cancel.m_folder, wxString::FromUTF8(c.expectedFolder));
    EXPECT_EQ(cancel.m_file, wxString::FromUTF8(c.expectedFile));
  }
}
