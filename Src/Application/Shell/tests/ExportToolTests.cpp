// The export tool: the sheets to choose, one DXF file per sheet, one DXF file or one PDF of them all,
// one sheet per step, and an export that stops when asked or when its document is no longer active.
#include "ViewCoreRig.h"

#include "Export/QnExportMain.h"

#include "Controls/ListBox.h"
#include "Script/DialogDriver.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{
struct CExportRig : CViewCoreRig
{
  CExportRig() : tool([this] { return pActive; }) {}
  ~CExportRig()
  {
    if (tool.GetSafeHwnd())
      tool.DestroyWindow();
  }
  CListBox& Sheets() { return *static_cast<CListBox*>(tool.GetDlgItem(CQnExportMain::IDC_SHEETS)); }
  // Runs the export to its end; the number of steps it took.
  int Finish()
  {
    int nSteps = 0;
    while (tool.IsExporting() && nSteps < 100 && tool.StepExport())
      ++nSteps;
    return nSteps;
  }

  CKsarDoc* pActive = &doc;
  CQnExportMain tool;
  TempDir folder;
};

std::size_t FilesIn(const fs::path& folder)
{
  std::size_t n = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    n += entry.is_regular_file() ? 1 : 0;
  return n;
}
} // namespace

TEST(ExportTool, WithoutSheetsItSaysSoAndShowsNothing)
{
  CViewCoreRig rig(std::vector<CFakeCategory>{});
  CQnExportMain tool([&] { return &rig.doc; });
  EXPECT_FALSE(tool.Run(nullptr));
  EXPECT_FALSE(tool.IsRun());
  EXPECT_EQ(rig.Boxes(), std::vector<CString>{"내보낼 도면이 없습니다."});
}

TEST(ExportTool, ExportsTheChosenSheetsOneDxfFileEachOneSheetPerStep)
{
  CExportRig rig;
  ASSERT_TRUE(rig.tool.Run(nullptr));
  EXPECT_TRUE(rig.tool.IsRun());
  CListBox& sheets = rig.Sheets();
  ASSERT_EQ(sheets.GetCount(), 12);
  EXPECT_EQ(sheets.GetSelCount(), 12) << "every sheet is chosen when the tool opens";
  CDialogDriver d(rig.tool);
  for (const int i : {0, 1, 2, 3, 4, 5, 6, 7, 8})
    d.SelectList(CQnExportMain::IDC_SHEETS, i); // leaves the last three
  EXPECT_EQ(sheets.GetSelCount(), 3);
  d.SetText(CQnExportMain::IDC_FOLDER, rig.folder.Path().string().c_str());
  d.Click(CQnExportMain::IDC_EXPORT);
  ASSERT_TRUE(rig.tool.IsExporting());
  EXPECT_EQ(FilesIn(rig.folder.Path()), 0u) << "nothing is drawn before the first step";
  EXPECT_EQ(rig.Finish(), 4) << "three sheets and the end";
  EXPECT_EQ(rig.tool.GetWrittenFiles().size(), 3u);
  for (const CString& strFile : rig.tool.GetWrittenFiles())
    EXPECT_TRUE(fs::exists(strFile.str())) << strFile.GetString();
  CString strStatus;
  rig.tool.GetDlgItemText(CQnExportMain::IDC_STATUS, strStatus);
  EXPECT_EQ(strStatus, "3개 도면을 내보냈습니다.");
}

TEST(ExportTool, SheetsTheirPartCannotDrawAreSkippedAndCountedApart)
{
  CExportRig rig;
  // The five sheets of "일반도" come back undrawn (as when their site is gone).
  static_cast<CFakePage*>(rig.drawings->GetDrawStd()->GetPageMng().GetPage(0))->m_bRefuse = true;
  ASSERT_TRUE(rig.tool.Run(nullptr));
  CDialogDriver d(rig.tool);
  d.SetText(CQnExportMain::IDC_FOLDER, rig.folder.Path().string().c_str());
  d.Click(CQnExportMain::IDC_EXPORT);
  rig.Finish();
  EXPECT_EQ(rig.tool.GetWrittenFiles().size(), 7u);
  EXPECT_EQ(FilesIn(rig.folder.Path()), 7u) << "no file for a sheet that was not drawn";
  CString strStatus;
  rig.tool.GetDlgItemText(CQnExportMain::IDC_STATUS, strStatus);
  EXPECT_EQ(strStatus, "7개 도면을 내보냈습니다. 그릴 수 없는 도면 5개는 건너뛰었습니다.");
}

TEST(ExportTool, OnePdfOrOneDxfFileOfTheSheetsAndAStoppedExportLeavesNone)
{
  const struct
  {
    UINT nFormat;
    const char* szExtension;
  } formats[] = {{CQnExportMain::IDC_PDF, ".pdf"}, {CQnExportMain::IDC_DXF_ONE, ".dxf"}};
  for (const auto& format : formats)
    for (const BOOL bStop : {FALSE, TRUE})
    {
      SCOPED_TRACE(format.szExtension);
      SCOPED_TRACE(bStop);
      CExportRig rig;
      ASSERT_TRUE(rig.tool.Run(nullptr));
      CDialogDriver d(rig.tool);
      d.SetText(CQnExportMain::IDC_FOLDER, rig.folder.Path().string().c_str());
      d.Check(format.nFormat);
      d.Click(CQnExportMain::IDC_EXPORT);
      rig.tool.StepExport();
      rig.tool.StepExport();
      if (bStop)
      {
        rig.tool.Stop();
        EXPECT_FALSE(rig.tool.IsExporting());
        EXPECT_FALSE(rig.tool.IsRun()) << "stopping hides the tool";
        EXPECT_EQ(FilesIn(rig.folder.Path()), 0u) << "an unfinished file is not left behind";
        continue;
      }
      rig.Finish();
      ASSERT_EQ(rig.tool.GetWrittenFiles().size(), 1u);
      const fs::path file(rig.tool.GetWrittenFiles()[0].str());
      EXPECT_EQ(file.extension(), format.szExtension);
      EXPECT_GT(fs::file_size(file), 1000u);
      EXPECT_EQ(FilesIn(rig.folder.Path()), 1u);
    }
}

TEST(ExportTool, AnExportStopsWhenItsDocumentIsNoLongerActiveAndRefusesABadFolder)
{
  CExportRig rig;
  ASSERT_TRUE(rig.tool.Run(nullptr));
  CDialogDriver d(rig.tool);
  d.SetText(CQnExportMain::IDC_FOLDER, (rig.folder.Path() / "missing").string().c_str());
  d.Click(CQnExportMain::IDC_EXPORT);
  EXPECT_FALSE(rig.tool.IsExporting());
  EXPECT_EQ(rig.Boxes().back(), "저장 폴더가 없습니다.");

  d.SetText(CQnExportMain::IDC_FOLDER, rig.folder.Path().string().c_str());
  d.Click(CQnExportMain::IDC_EXPORT);
  rig.tool.StepExport();
  rig.pActive = nullptr; // the document closed
  rig.tool.StepExport();
  EXPECT_FALSE(rig.tool.IsExporting());
  EXPECT_EQ(FilesIn(rig.folder.Path()), 1u) << "the sheet exported before stays";
}
