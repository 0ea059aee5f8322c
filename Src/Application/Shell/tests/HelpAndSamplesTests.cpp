// The help commands in a resource folder of their own, with the recording shell service and message
// box: the Korean-named help page as one document and the PDF preferred when installed, the sample
// paths, the support pages on the home-page setting, the update tool started when installed and its
// download page offered when not.
#include "Help/HelpCommands.h"

#include "Frame/CommandRouter.h"
#include "RecordingFrameSurface.h"
#include "Startup/ShellSettings.h"

#include "MessageBox.h"
#include "ProgramFolders.h"
#include "ShellService.h"
#include "WinApp.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{

using namespace ShellSettings;
using ksar::test::WriteAll;

// The order of the members matters: the resource path is built from the temporary folder, and each
// recorder is created before the scoped service that takes ownership of it. The raw pointers stay
// usable for reading the calls as long as those services live.
class HelpAndSamples : public ::testing::Test
{
protected:
  HelpAndSamples()
  {
    fs::create_directories(m_resource / "Help");
    SetResourceFolder(m_resource.c_str());
  }
  ~HelpAndSamples() override { SetResourceFolder(nullptr); }

  const std::vector<CShellCall>& Calls() const { return m_shell->Calls(); }

  ksar::test::TempDir m_dir;
  fs::path m_resource = m_dir.Path() / "share/ksar";
  CWinApp m_app{"ksartest"};
  CRecordingShell* m_shell = new CRecordingShell;
  CScopedShellService m_shellService{std::unique_ptr<IShellService>(m_shell)};
  CRecordingMessageBox* m_box = new CRecordingMessageBox;
  CScopedMessageBoxService m_boxService{std::unique_ptr<IMessageBoxService>(m_box)};
  CRecordingSurface m_surface;
};

TEST_F(HelpAndSamples, HelpDocumentsOpenAsOneDocumentAndPreferAnInstalledPdf)
{
  const fs::path help = m_resource / "Help";
  RunHelpCommand(50336, m_surface);
  // Both pages are requested before the PDF is written and open as HTML. The PDF wins for 1269
  // only because it exists by then, so the choice is made at each call.
  RunHelpCommand(4825, m_surface);
  WriteAll(help / "UsersManual_전체목차.pdf", "%PDF-1.4\n");
  RunHelpCommand(1269, m_surface);
  const std::vector<CShellCall> expected = {
      {ShellCallKind::Document, CString((help / "따라하기.html").c_str())},
      {ShellCallKind::Document, CString((help / "부록(별첨자료).html").c_str())},
      {ShellCallKind::Document, CString((help / "UsersManual_전체목차.pdf").c_str())},
  };
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(HelpDocumentPath(4822), expected[2].strTarget) << "4822 opens the same document";
  EXPECT_EQ(HelpDocumentPath(50297), "");

  // The sample number is the command id less 50337: 50338 gives Sample1 and 50341 gives Sample4.
  // The next id, 50342, is past the last sample and gives an empty path.
  EXPECT_EQ(SampleProjectPath(50338), CString((m_resource / "Sample/Sample1.nvk").c_str()));
  EXPECT_EQ(SampleProjectPath(50341), CString((m_resource / "Sample/Sample4.nvk").c_str()));
  EXPECT_EQ(SampleProjectPath(50342), "");
}

TEST_F(HelpAndSamples, SupportPagesFollowTheHomePageAndAreDisabledWithoutIt)
{
  for (UINT nId : {1270u, 50294u, 1271u, 50295u})
  {
    CCommandUpdate update;
    UpdateHelpCommand(nId, update);
    EXPECT_FALSE(update.bEnable) << nId;
    // The command is run although its update disabled it, because it must open nothing on its own
    // account when the setting is empty.
    RunHelpCommand(nId, m_surface);
  }
  EXPECT_TRUE(Calls().empty());

  // The setting ends in a slash on purpose. The home page opens without it, and the support page's
  // path is joined with exactly one.
  WriteShellSetting(HOME_PAGE, "https://www.example.co.kr/");
  CCommandUpdate update;
  UpdateHelpCommand(50295, update);
  EXPECT_TRUE(update.bEnable);
  RunHelpCommand(50294, m_surface);
  RunHelpCommand(1271, m_surface);
  const std::vector<CShellCall> expected = {
      {ShellCallKind::Url, "https://www.example.co.kr"},
      {ShellCallKind::Url,
       "https://www.example.co.kr/customer/qna.asp?boardName=p_qna&mode=&key=&keystring=&gtype=&combo1=3_1"},
  };
  EXPECT_EQ(Calls(), expected);

  // This command goes to the frame surface and not to the shell, and is recorded there once with
  // an empty text.
  RunHelpCommand(50297, m_surface);
  EXPECT_EQ(m_surface.m_about, (std::vector<CString>{""}));
}

TEST_F(HelpAndSamples, TheUpdateToolStartsWhenInstalledAndItsPageIsOfferedOtherwise)
{
  // Missing: No starts nothing; Yes without a server opens nothing; Yes with one opens the page.
  m_box->AddAnswer(IDNO);
  // The answers are used in the order they were added: No goes to 1272 and Yes to 50296, two ids
  // that run the same tool.
  m_box->AddAnswer(IDYES);
  RunHelpCommand(1272, m_surface);
  RunHelpCommand(50296, m_surface);
  EXPECT_TRUE(Calls().empty());
  ASSERT_EQ(m_box->Calls().size(), 2u);
  EXPECT_EQ(m_box->Calls()[0].text, "Rasmo 모듈이 존재하지 않습니다.\n웹에서 다운로드 후 설치하시겠습니까 ?");
  EXPECT_EQ(m_box->Calls()[0].type, static_cast<UINT>(MB_ICONINFORMATION | MB_YESNO));
  m_box->AddAnswer(IDYES);
  WriteShellSetting(UPDATE_SERVER, "https://update.example.co.kr");
  RunHelpCommand(1272, m_surface);
  EXPECT_EQ(Calls(), (std::vector<CShellCall>{
                         {ShellCallKind::Url,
                          "https://update.example.co.kr/22-download/pelmodata/Rasmo_Install.exe"}}));

  // Installed: started in its folder, no question.
  const fs::path tools = m_dir.Path() / "업데이트";
  fs::create_directories(tools);
  // The script creates its file by a relative name, so finding it in the tool's folder proves both
  // that the tool ran and that it was started in that folder.
  WriteAll(tools / "Rasmo", "#!/bin/sh\ntouch started\n");
  // The execute permission is needed for the file to be started as a program.
  chmod((tools / "Rasmo").c_str(), 0755);
  WriteShellSetting(UPDATE_TOOL_DIRECTORY, tools.c_str());
  RunHelpCommand(50296, m_surface);
  // The tool runs as a process of its own, so its file may appear after the command has returned.
  // The loop looks every 20 ms and gives up after 20 seconds, and a quick start costs hardly any
  // time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(tools / "started") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(fs::exists(tools / "started"));
  // Three questions were asked while the tool was missing; a fourth would mean that the installed
  // tool still asks.
  EXPECT_EQ(m_box->Calls().size(), 3u);
}

} // namespace

namespace
{

// No fixture is used here, so the paths do not lead into a temporary resource folder and the pages
// themselves must be present as regular files.
TEST(HelpPages, EveryHelpCommandHasAShippedPage)
{
  for (UINT nId : {1269u, 4822u, 4823u, 4824u, 4833u, 4825u, 4826u, 4827u, 4828u, 50334u, 50336u})
  {
    const CString strPath = HelpDocumentPath(nId);
    EXPECT_TRUE(fs::is_regular_file(strPath.str())) << nId << " " << strPath.str();
  }
}

} // namespace
