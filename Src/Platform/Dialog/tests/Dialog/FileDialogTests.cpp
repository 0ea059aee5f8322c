// Tests of the file prompts: the filter texts the program passes, the default extension of a save,
// Cancel, several chosen files, the path queries and the folder the prompt opens in.
#include "Dialog/FileDialog.h"

#include "Dialog/FileDialogFilter.h"
#include "Dialog/LwFileDialogBase.h"

#include "MessageBox.h"
#include "MessageBus.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

// Puts a scripted service in place of the real prompts. A test queues answers, runs the prompt and
// then reads the recorded requests.
class PlatformDialogFilePrompt : public testing::Test
{
protected:
  // Must stay above m_dialogs: members are initialised in declaration order, and the reference
  // below is taken from this scope.
  CScopedFileDialogService m_scope{std::make_unique<CScriptedFileDialogs>()};
  // The cast holds because the scope was created with a CScriptedFileDialogs just above.
  CScriptedFileDialogs& m_dialogs = static_cast<CScriptedFileDialogs&>(*m_scope.Get());
};

// Uses TEST and not the fixture, since the parser takes a text and returns entries without opening
// a prompt. The text alternates names and patterns between bars, and an empty pair ends it.
TEST(PlatformDialogFileFilter, FilterTextsBecomeTypeEntries)
{
  struct Case
  {
    const char* name;
    const char* filter;
    // A pattern that starts with a dot gets a star in front, so ".dwg" becomes "*.dwg". One
    // without a dot gets only the star: "ksa" becomes "*ksa", which also matches names that merely
    // end in those letters. Patterns with a wildcard or a path separator stay as they are.
    std::vector<CFileDialogFilter> expected;
  };
  // clang-format off
  const Case cases[] = {
    {"mesh files",                   "KoMesh 파일 (*.msh)|*.msh||",          {{"KoMesh 파일 (*.msh)", {"*.msh"}}}},
    {"extension without wildcard",   "AutoCAD DWG files(*.dwg)|.dwg||",      {{"AutoCAD DWG files(*.dwg)", {"*.dwg"}}}},
    {"pattern without the dot",      "ksa file (.ksa)|ksa||",                {{"ksa file (.ksa)", {"*ksa"}}}},
    {"several types",                "DXF (*.dxf)|*.dxf|모든 파일 (*.*)|*.*||", {{"DXF (*.dxf)", {"*.dxf"}}, {"모든 파일 (*.*)", {"*.*"}}}},
    {"several patterns of one type", "Pictures|*.png; *.jpg;.bmp||",          {{"Pictures", {"*.png", "*.jpg", "*.bmp"}}}},
    {"question-mark wildcard",       "Backups|*.nv?||",                      {{"Backups", {"*.nv?"}}}},
    {"path separator kept",          "Fixed|/opt/ksar/Setup.ini||",          {{"Fixed", {"/opt/ksar/Setup.ini"}}}},
    {"no closing bars",              "All|*.*",                              {{"All", {"*.*"}}}},
    {"text after the end ignored",   "A|*.a||B|*.b||",                       {{"A", {"*.a"}}}},
    {"name without pattern dropped", "A|*.a|B",                              {{"A", {"*.a"}}}},
    {"empty text",                   "",                                     {}},
    {"no text",                      nullptr,                                {}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A null text and an empty one both give an empty list, so a caller may pass either for a
    // prompt without types.
    EXPECT_EQ(ParseFileDialogFilter(c.filter), c.expected);
  }
}

// The extension is added only when the last path component has none. In "/home/user.v2/mesh" the
// dot belongs to the folder, so the result is "/home/user.v2/mesh.msh", while "plan.dxf" keeps its
// own extension even though the default is "dwg".
TEST_F(PlatformDialogFilePrompt, SaveAppendsTheDefaultExtensionToANameWithoutOne)
{
  struct Case
  {
    const char* name;
    const char* defExt;
    const char* chosen;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
    {"name without extension",        "dwg",   "/home/user/plan",      "/home/user/plan.dwg"},
    {"name with the extension",       "dwg",   "/home/user/plan.dwg",  "/home/user/plan.dwg"},
    {"name with another extension",   "dwg",   "/home/user/plan.dxf",  "/home/user/plan.dxf"},
    {"dot in the folder only",        "msh",   "/home/user.v2/mesh",   "/home/user.v2/mesh.msh"},
    {"extension given as a pattern",  "*.ksa", "/work/옵션",            "/work/옵션.ksa"},
    {"extension given with a dot",    ".ksa",  "/work/options",        "/work/options.ksa"},
    {"no default extension",          nullptr, "/work/options",        "/work/options"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // One answer serves one DoModal, so each pass of the loop queues its own.
    m_dialogs.AddAnswer(c.chosen);
    // The filter is the DWG one in every case while the default extension varies. The expected
    // ".msh" and ".ksa" endings therefore come from the second argument and not from the filter.
    CFileDialog dlg(FALSE, c.defExt, "*.dwg", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "AutoCAD DWG files(*.dwg)|.dwg||");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), c.expected);
  }
  // An open prompt takes the name as chosen.
  m_dialogs.AddAnswer("/home/user/plan");
  // The same name and extension as the first case, but as an open prompt: nothing is appended,
  // because the name has to match a file as it is.
  CFileDialog open(TRUE, "dwg");
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(open.GetPathName(), "/home/user/plan");
}

TEST_F(PlatformDialogFilePrompt, TheRequestCarriesTheSettingsOfThePrompt)
{
  CWinApp app("Ksar");
  // This profile entry supplies the initial folder of a prompt that names none. It is written
  // through the app object, which therefore has to exist before the prompts run.
  app.WriteProfileString("Afx Directory", "Work Directory", "/home/user/Ksar");
  // Answers are used in the order they were queued: the first goes to the save prompt, the second
  // to the open prompt.
  m_dialogs.AddAnswer("/home/user/Ksar/a.msh");
  m_dialogs.AddAnswer("/data/b.msh");

  CFileDialog save(FALSE, "msh", "mesh1", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                   "KoMesh 파일 (*.msh)|*.msh|모든 파일 (*.*)|*.*||");
  // Settings made in m_ofn after construction count as long as they are made before DoModal, which
  // is when the request is built.
  save.m_ofn.lpstrTitle = "Export Mesh";
  // The index counts from 1, so 2 selects the second type, the one with *.*.
  save.m_ofn.nFilterIndex = 2;
  ASSERT_EQ(save.DoModal(), IDOK);

  CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, nullptr);
  open.m_ofn.lpstrInitialDir = "/data";
  ASSERT_EQ(open.DoModal(), IDOK);

  const std::vector<CFileDialogRequest>& requests = m_dialogs.Requests();
  // An ASSERT, because the two index accesses that follow need both entries to exist.
  ASSERT_EQ(requests.size(), 2u);
  const CFileDialogRequest& s = requests[0];
  EXPECT_EQ(s.kind, FileDialogKind::Save);
  EXPECT_EQ(s.strTitle, "Export Mesh");
  EXPECT_EQ(s.filters.size(), 2u);
  EXPECT_EQ(s.nFilterIndex, 2);
  EXPECT_EQ(s.strDefaultExt, "msh");
  EXPECT_EQ(s.strInitialFile, "mesh1");
  // The save prompt set no lpstrInitialDir, so the folder comes from the profile. The open prompt
  // below set "/data", and that wins over the profile.
  EXPECT_EQ(s.strInitialFolder, "/home/user/Ksar");
  // Joined with &&, the check needs both flags to be set; the next one, joined with ||, needs all
  // of its flags to be clear.
  EXPECT_TRUE(s.bOverwritePrompt && s.bHideReadOnly);
  EXPECT_FALSE(s.bFileMustExist || s.bPathMustExist || s.bMultipleSelection);
  const CFileDialogRequest& o = requests[1];
  EXPECT_EQ(o.kind, FileDialogKind::Open);
  EXPECT_EQ(o.strInitialFolder, "/data");
  EXPECT_TRUE(o.bFileMustExist && o.bPathMustExist);
  EXPECT_FALSE(o.bOverwritePrompt || o.bHideReadOnly);
  // The null filter of the open prompt arrives as an empty list.
  EXPECT_TRUE(o.filters.empty());
}

// A name the caller gives with its folder opens the prompt in that folder with the bare name, the
// folder the caller set aside: the save of a workbook proposed beside the project file.
TEST_F(PlatformDialogFilePrompt, ANameGivenWithItsFolderOpensThePromptInThatFolder)
{
  CWinApp app("Ksar");
  app.WriteProfileString("Afx Directory", "Work Directory", "/home/user/Ksar");
  // The order of precedence is the folder inside the name, then lpstrInitialDir, then the profile
  // entry. "/work/a.xlsx" with "/data" asked for opens in "/work". A name at the root keeps "/" as
  // its folder, and "/work/" gives the folder "/work" with an empty name.
  const struct
  {
    const char* szCase;
    const char* szFile;
    const char* szInitialDir;
    const char* szFolder;
    const char* szName;
  } cases[] = {
      {"a bare name in the work folder", "수량산출서.xlsx", nullptr, "/home/user/Ksar", "수량산출서.xlsx"},
      {"a bare name in the folder asked", "a.xlsx", "/data", "/data", "a.xlsx"},
      {"a name with its folder", "/work/현장/수량산출서.xlsx", nullptr, "/work/현장", "수량산출서.xlsx"},
      {"its folder before the folder asked", "/work/a.xlsx", "/data", "/work", "a.xlsx"},
      {"a name at the root", "/a.xlsx", nullptr, "/", "a.xlsx"},
      {"a folder without a name", "/work/", nullptr, "/work", ""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szCase);
    // Cancel is enough here, because the request is recorded whether or not a file is chosen.
    m_dialogs.AddCancel();
    CFileDialog save(FALSE, ".xlsx", c.szFile, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Excel|*.xlsx||");
    save.m_ofn.lpstrInitialDir = c.szInitialDir;
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    ASSERT_FALSE(m_dialogs.Requests().empty());
    // Requests pile up over the loop, so the one of the current case is the last.
    EXPECT_EQ(m_dialogs.Requests().back().strInitialFolder, c.szFolder);
    EXPECT_EQ(m_dialogs.Requests().back().strInitialFile, c.szName);
  }
}

TEST_F(PlatformDialogFilePrompt, CancelKeepsEverything)
{
  m_dialogs.AddCancel();
  CFileDialog dlg(FALSE, "dxf", "*.dxf", OFN_HIDEREADONLY, "AutoCAD DXF files(*.dxf)|.dxf||");
  dlg.m_ofn.nFilterIndex = 1;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // The path still holds the name given to the constructor, so a caller must look at the result of
  // DoModal before using it.
  EXPECT_EQ(dlg.GetPathName(), "*.dxf");
  // With nothing chosen the start position is null, and a loop over the chosen files does not run
  // at all.
  EXPECT_EQ(dlg.GetStartPosition(), nullptr);
  EXPECT_EQ(dlg.m_ofn.nFilterIndex, 1u);
  // Without a script the prompt is cancelled too, and counted.
  CFileDialog unscripted(TRUE);
  // With the queue empty the service answers Cancel instead of waiting. The counter lets a test
  // notice a prompt that it did not expect.
  EXPECT_EQ(unscripted.DoModal(), IDCANCEL);
  EXPECT_EQ(m_dialogs.UnscriptedPrompts(), 1u);
}

TEST_F(PlatformDialogFilePrompt, SeveralChosenFilesAreWalkedInOrder)
{
  m_dialogs.AddAnswer(std::vector<CString>{"/data/a.dxf", "/data/b.dxf", "/data/c.dxf"});
  CFileDialog dlg(TRUE, "dxf", nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST, "DXF|*.dxf||");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  std::vector<CString> walked;
  // GetNextPathName takes the position by reference and moves it on; it becomes null after the
  // last file, which ends the loop.
  for (POSITION pos = dlg.GetStartPosition(); pos;)
    walked.push_back(dlg.GetNextPathName(pos));
  EXPECT_EQ(walked, (std::vector<CString>{"/data/a.dxf", "/data/b.dxf", "/data/c.dxf"}));
  // With several files chosen, GetPathName gives the first of them.
  EXPECT_EQ(dlg.GetPathName(), "/data/a.dxf");
  EXPECT_TRUE(m_dialogs.Requests().front().bMultipleSelection);
}

// The split is at the last dot, so "plan.v2.dxf" has the extension "dxf" and the title "plan.v2".
// A dot that opens the name starts no extension: ".profile" is all title. The extension comes back
// without its dot, and a file in the root has the folder "/".
TEST_F(PlatformDialogFilePrompt, PathQueriesSplitTheChosenPath)
{
  struct Case
  {
    const char* name;
    const char* path;
    const char* fileName;
    const char* ext;
    const char* title;
    const char* folder;
  };
  // clang-format off
  const Case cases[] = {
    {"plain path",           "/home/user/지반.hvx",    "지반.hvx",   "hvx", "지반",     "/home/user"},
    {"two dots",             "/data/plan.v2.dxf",     "plan.v2.dxf", "dxf", "plan.v2", "/data"},
    {"no extension",         "/data/README",          "README",     "",    "README",  "/data"},
    {"hidden file",          "/data/.profile",        ".profile",   "",    ".profile", "/data"},
    {"file in the root",     "/a.nvk",                "a.nvk",      "nvk", "a",       "/"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_dialogs.AddAnswer(c.path);
    CFileDialog dlg(TRUE);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), c.fileName);
    EXPECT_EQ(dlg.GetFileExt(), c.ext);
    EXPECT_EQ(dlg.GetFileTitle(), c.title);
    EXPECT_EQ(dlg.GetFolderPath(), c.folder);
  }
}

// The path argument works both ways: its value on entry picks the folder the browser starts in,
// and a choice overwrites it.
TEST_F(PlatformDialogFilePrompt, FolderBrowserSetsThePathOnlyWhenAFolderIsChosen)
{
  CWinApp app("Ksar");
  app.WriteProfileString("Afx Directory", "Work Directory", "/home/user/Ksar");
  m_dialogs.AddAnswer("/opt/DAVOR");
  m_dialogs.AddCancel();

  // Empty on entry, so the browser falls back to the work folder of the profile, as requests[0]
  // shows below.
  CString davor;
  ASSERT_TRUE(BrowseForFolder(nullptr, " 디렉토리를 선택하십시요.", davor));
  EXPECT_EQ(davor, "/opt/DAVOR");
  // Not empty, so this value becomes the start folder and is passed on unchanged, backslash
  // included. Cancel must leave it as it was.
  CString excav = "C:\\ExcavW";
  EXPECT_FALSE(BrowseForFolder(nullptr, " 디렉토리를 선택하십시요.", excav));
  EXPECT_EQ(excav, "C:\\ExcavW");

  const std::vector<CFileDialogRequest>& requests = m_dialogs.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].kind, FileDialogKind::Folder);
  EXPECT_EQ(requests[0].strTitle, " 디렉토리를 선택하십시요.");
  EXPECT_EQ(requests[0].strInitialFolder, "/home/user/Ksar");
  EXPECT_EQ(requests[1].strInitialFolder, "C:\\ExcavW");
}

// The control-bar base has to behave like the plain prompt: the same requests, the same default
// extension rule and the same Cancel.
TEST_F(PlatformDialogFilePrompt, TheControlBarBaseIsADialogThatPromptsThroughTheService)
{
  m_dialogs.AddAnswer("/work/options");
  m_dialogs.AddCancel();

  CLwFileDialogBase save(FALSE, "*.ksa", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "ksa file (.ksa)|*.ksa||");
  save.m_ofn.lpstrTitle = "ksa file Export...";
  // Called through the CDialog reference to show that DoModal is overridden virtually; code that
  // knows only the base type still reaches the service.
  CDialog& asDialog = save;
  ASSERT_EQ(asDialog.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), "/work/options.ksa");
  EXPECT_EQ(save.GetSafeHwnd(), nullptr) << "the prompt is the service's, no window is made";

  CLwFileDialogBase open(TRUE, "*.ksa", nullptr, OFN_HIDEREADONLY, "ksa file (.ksa)|*.ksa||");
  open.m_ofn.lpstrTitle = "ksa file import...";
  EXPECT_EQ(open.DoModal(), IDCANCEL);

  const std::vector<CFileDialogRequest>& requests = m_dialogs.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].strTitle, "ksa file Export...");
  // The pattern "*.ksa" is reduced to the bare extension before it goes into the request.
  EXPECT_EQ(requests[0].strDefaultExt, "ksa");
  EXPECT_EQ(requests[0].filters, (std::vector<CFileDialogFilter>{{"ksa file (.ksa)", {"*.ksa"}}}));
  EXPECT_TRUE(requests[0].bOverwritePrompt);
  EXPECT_EQ(requests[1].kind, FileDialogKind::Open);
  EXPECT_EQ(requests[1].strTitle, "ksa file import...");
}

TEST_F(PlatformDialogFilePrompt, PromptsOffTheUiThreadAreRefused)
{
  // Marks the test's own thread as the UI thread, which makes the worker below a foreign one.
  SetUiThread();
  m_dialogs.AddAnswer("/data/a.dxf");
  // A plain int is enough, since the worker alone changes it and the test reads it only after
  // join.
  int refused = 0;
  std::thread worker([&] {
    CFileDialog dlg(TRUE);
    CString folder;
    // The exceptions must be caught inside the worker, because one that leaves a thread function
    // ends the whole process. Two separate try blocks let the second prompt run after the first
    // has thrown.
    try
    {
      dlg.DoModal();
    }
    catch (const std::logic_error&)
    {
      ++refused;
    }
    try
    {
      BrowseForFolder(nullptr, "폴더", folder);
    }
    catch (const std::logic_error&)
    {
      ++refused;
    }
  });
  worker.join();
  EXPECT_EQ(refused, 2);
  // The refusal comes before the service is asked: no request is recorded and the queued answer is
  // still there.
  EXPECT_TRUE(m_dialogs.Requests().empty());
  EXPECT_EQ(m_dialogs.UnusedAnswers(), 1u);
}

} // namespace
