// Tests of the file prompts: the filter texts the program passes, the default extension of a save,
// Cancel, several chosen files, the path queries and the folder the prompt opens in.
#include "Dialog/FileDialog.h"

#include "Dialog/FileDialogFilter.h"

#include "MessageBox.h"
#include "WinApp.h"

#include <gtest/gtest.h>

namespace {

class FileDialog : public testing::Test
{
protected:
  CScopedFileDialogService m_scope{std::make_unique<CScriptedFileDialogs>()};
  CScriptedFileDialogs& m_dialogs = static_cast<CScriptedFileDialogs&>(*m_scope.Get());
};

TEST(FileDialogFilter, FilterTextsBecomeTypeEntries)
{
  struct Case
  {
    const char* name;
    const char* filter;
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
    EXPECT_EQ(ParseFileDialogFilter(c.filter), c.expected);
  }
}

TEST_F(FileDialog, SaveAppendsTheDefaultExtensionToANameWithoutOne)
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
    m_dialogs.AddAnswer(c.chosen);
    CFileDialog dlg(FALSE, c.defExt, "*.dwg", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "AutoCAD DWG files(*.dwg)|.dwg||");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), c.expected);
  }
  // An open prompt takes the name as chosen.
  m_dialogs.AddAnswer("/home/user/plan");
  CFileDialog open(TRUE, "dwg");
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(open.GetPathName(), "/home/user/plan");
}

TEST_F(FileDialog, TheRequestCarriesTheSettingsOfThePrompt)
{
  CWinApp app("Ksar");
  app.WriteProfileString("Afx Directory", "Work Directory", "/home/user/Ksar");
  m_dialogs.AddAnswer("/home/user/Ksar/a.msh");
  m_dialogs.AddAnswer("/data/b.msh");

  CFileDialog save(FALSE, "msh", "mesh1", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                   "KoMesh 파일 (*.msh)|*.msh|모든 파일 (*.*)|*.*||");
  save.m_ofn.lpstrTitle = "Export Mesh";
  save.m_ofn.nFilterIndex = 2;
  ASSERT_EQ(save.DoModal(), IDOK);

  CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, nullptr);
  open.m_ofn.lpstrInitialDir = "/data";
  ASSERT_EQ(open.DoModal(), IDOK);

  const std::vector<CFileDialogRequest>& requests = m_dialogs.Requests();
  ASSERT_EQ(requests.size(), 2u);
  const CFileDialogRequest& s = requests[0];
  EXPECT_EQ(s.kind, FileDialogKind::Save);
  EXPECT_EQ(s.strTitle, "Export Mesh");
  EXPECT_EQ(s.filters.size(), 2u);
  EXPECT_EQ(s.nFilterIndex, 2);
  EXPECT_EQ(s.strDefaultExt, "msh");
  EXPECT_EQ(s.strInitialFile, "mesh1");
  EXPECT_EQ(s.strInitialFolder, "/home/user/Ksar");
  EXPECT_TRUE(s.bOverwritePrompt && s.bHideReadOnly);
  EXPECT_FALSE(s.bFileMustExist || s.bPathMustExist || s.bMultipleSelection);
  const CFileDialogRequest& o = requests[1];
  EXPECT_EQ(o.kind, FileDialogKind::Open);
  EXPECT_EQ(o.strInitialFolder, "/data");
  EXPECT_TRUE(o.bFileMustExist && o.bPathMustExist);
  EXPECT_FALSE(o.bOverwritePrompt || o.bHideReadOnly);
  EXPECT_TRUE(o.filters.empty());
}

TEST_F(FileDialog, CancelKeepsEverything)
{
  m_dialogs.AddCancel();
  CFileDialog dlg(FALSE, "dxf", "*.dxf", OFN_HIDEREADONLY, "AutoCAD DXF files(*.dxf)|.dxf||");
  dlg.m_ofn.nFilterIndex = 1;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.GetPathName(), "*.dxf");
  EXPECT_EQ(dlg.GetStartPosition(), nullptr);
  EXPECT_EQ(dlg.m_ofn.nFilterIndex, 1u);
  // Without a script the prompt is cancelled too, and counted.
  CFileDialog unscripted(TRUE);
  EXPECT_EQ(unscripted.DoModal(), IDCANCEL);
  EXPECT_EQ(m_dialogs.UnscriptedPrompts(), 1u);
}

TEST_F(FileDialog, SeveralChosenFilesAreWalkedInOrder)
{
  m_dialogs.AddAnswer(std::vector<CString>{"/data/a.dxf", "/data/b.dxf", "/data/c.dxf"});
  CFileDialog dlg(TRUE, "dxf", nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST, "DXF|*.dxf||");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  std::vector<CString> walked;
  for (POSITION pos = dlg.GetStartPosition(); pos;)
    walked.push_back(dlg.GetNextPathName(pos));
  EXPECT_EQ(walked, (std::vector<CString>{"/data/a.dxf", "/data/b.dxf", "/data/c.dxf"}));
  EXPECT_EQ(dlg.GetPathName(), "/data/a.dxf");
  EXPECT_TRUE(m_dialogs.Requests().front().bMultipleSelection);
}

TEST_F(FileDialog, PathQueriesSplitTheChosenPath)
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

TEST_F(FileDialog, FolderBrowserSetsThePathOnlyWhenAFolderIsChosen)
{
  CWinApp app("Ksar");
  app.WriteProfileString("Afx Directory", "Work Directory", "/home/user/Ksar");
  m_dialogs.AddAnswer("/opt/DAVOR");
  m_dialogs.AddCancel();

  CString davor;
  ASSERT_TRUE(BrowseForFolder(nullptr, " 디렉토리를 선택하십시요.", davor));
  EXPECT_EQ(davor, "/opt/DAVOR");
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

} // namespace
