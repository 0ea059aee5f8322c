// Every sample taken the road a user takes it, on screen: the project opened, the excavation-stage
// page shown and its "해석 자동실행 (전체)" pressed, so that every design section side runs through
// the shipped engine; every side's calculation workbook written; the project saved, opened again and
// its workbooks written once more without a run. No message is shown on the way, every strut, anchor
// and wale chapter ends in a verdict, and the two workbooks of each side are equal. The page
// after the run is kept as a screenshot per sample.
#include "Document/KsarDoc.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Control/XLControl.h"
#include "ExcavationStage/ExcavationAnalysisRunner.h"
#include "ExcavationStage/InputFemExcavation.h"
#include "Generator/OutDesignReport.h"
#include "KsarInputStd.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarOutDesignStd.h"
#include "Site/KsarObj.h"
#include "Script/DialogDriver.h"
#include "Viewer/WmfViewerDlg.h"

#include "GuiTestSession.h"
#include "Hosting/WxHostWnd.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "Screenshot.h"
#include "TempDir.h"
#include "VxRenderWnd.h"
#include "XlsxDump.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace
{

namespace fs = std::filesystem;

constexpr UINT kExcavationPage = 12052;

// The sample's calculation workbooks by side label, as openpyxl dumps them.
using CWorkbooks = std::map<std::string, std::string>;

class SampleRoadOnScreen : public ::testing::TestWithParam<const char*>
{
protected:
  static void SetUpTestSuite() { CGuiTestSession::Get(); }
  SampleRoadOnScreen() { SetResourceFolder(KSAR_BUILD_RESOURCE_DIR); }
  ~SampleRoadOnScreen() override { SetResourceFolder(nullptr); }

  // The excavation-stage page shown in a frame of its own, as the input pane shows it; its run
  // button pressed for the site; the page screenshot kept.
  void RunFromThePage(CKsarDoc& doc, const std::string& strShot)
  {
    CKsarInputStd& input = *doc.m_pInputStd;
    auto* pPage = input.GetDialogAs<CInputFemExcavation>(kExcavationPage);
    ASSERT_NE(pPage, nullptr);
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(20, 20), wxSize(900, 700));
    pFrame->Show();
    CWxHostWnd host;
    ASSERT_TRUE(host.Attach(pFrame));
    input.SetCurrentDialog(pPage);
    input.SetCurrentInputMenuID(kExcavationPage);
    ASSERT_TRUE(pPage->Create(CInputFemExcavation::IDD, &host));
    pPage->RemoveCaptionBar();
    CRect rcWindow;
    pPage->GetWindowRect(&rcWindow);
    pFrame->SetClientSize(rcWindow.Width(), rcWindow.Height());
    pPage->ShowWindow(SW_SHOW);
    CGuiTestSession::Get().PumpUntilPainted(*pPage);
    CDialogDriver(*pPage).Click(IDC_FEM_RUN);
    CGuiTestSession::Get().Pump(300);
    const CScreenshotStats shot =
        CaptureWindow(*pPage, CGuiTestSession::Get().GetScreenshotFolder() + "/" + strShot);
    EXPECT_GE(shot.nDistinctColours, 8) << "the page after the run is not blank";
    input.HideDialog();
    pPage->DestroyWindow();
    host.DestroyWindow();
    pFrame->Destroy();
    CGuiTestSession::Get().Pump(50);
  }

  // Every side's calculation workbook written into the folder as the report writes it, dumped;
  // every strut and wale check of the side with its force and verdict.
  CWorkbooks WriteWorkbooks(CKsarDoc& doc, const fs::path& folder)
  {
    CWorkbooks books;
    CKsarDataStd& root = *doc.m_pDataStd;
    CKsarOutDesignStd& report = *doc.m_pOutDesignStd;
    COutDesignReport& generator = *report.m_pReport;
    fs::create_directories(folder);
    for (LONG s = 0; s < root.GetTempObjSize(); ++s)
    {
      report.m_nTmpObj = s;
      const CKsarObj& site = *root.GetTempObj(s);
      for (LONG n = 0; site.GetAnalysisByElas(n); ++n)
      {
        const std::string label = report.GetAnalysisString(n).GetString();
        SCOPED_TRACE(label);
        CXLControl::GetWmfViewer()->ClearAll();
        generator.ClearMessages();
        CXLControl xl;
        xl.NewXL();
        EXPECT_EQ(generator.MakeDesignReport(&xl, report.GetAnalysis(n), n), EDesignReportResult::Written);
        for (INT_PTR i = 0; i < generator.GetMessages().GetSize(); ++i)
          ADD_FAILURE() << generator.GetMessages()[i].str();
        CString strName;
        strName.Format("%d-%d.xlsx", static_cast<int>(s), static_cast<int>(n));
        const std::string path = (folder / strName.str()).string();
        xl.SaveAs(path.c_str());
        const ksar::test::XlsxDump dump = ksar::test::DumpXlsx(path);
        EXPECT_TRUE(dump.error.empty()) << dump.error;
        ExpectEverySupportChapterJudged(dump);
        books[label] = dump.Text();
      }
    }
    return books;
  }

  // Every strut, anchor and wale chapter of the workbook ends in a verdict.
  static void ExpectEverySupportChapterJudged(const ksar::test::XlsxDump& dump)
  {
    int nChapters = 0;
    for (const ksar::test::XlsxRecord& sheet : dump.Find("sheet"))
    {
      const std::string& name = sheet.at("name");
      if (name.rfind("지보재설계", 0) != 0 && name.rfind("띠장설계", 0) != 0)
        continue;
      ++nChapters;
      bool bJudged = false;
      for (const ksar::test::XlsxRecord& cell : dump.Find("cell", {{"sheet", name}}))
        bJudged = bJudged || cell.at("value").find("O.K") != std::string::npos ||
                  cell.at("value").find("N.G") != std::string::npos;
      EXPECT_TRUE(bJudged) << name << " has no verdict";
    }
    EXPECT_GE(nChapters, 3) << "a support chapter and both wale chapters";
  }

  // The first ten lines where two dumps differ, both sides, and how many differ; empty when equal.
  static std::string Differences(const std::string& a, const std::string& b)
  {
    std::istringstream x(a), y(b);
    std::string lx, ly, strOut;
    int nDiffering = 0;
    for (int n = 1;; ++n)
    {
      const bool bx = static_cast<bool>(std::getline(x, lx)), by = static_cast<bool>(std::getline(y, ly));
      if (!bx && !by)
        break;
      if (bx == by && lx == ly)
        continue;
      if (++nDiffering <= 10)
      {
        CString strLine;
        strLine.Format("line %d:", n);
        strOut += strLine.str() + "\n  " + lx + "\n  " + ly + "\n";
      }
    }
    if (nDiffering == 0)
      return {};
    CString strCount;
    strCount.Format("%d lines differ", nDiffering);
    return strOut + strCount.str();
  }

  // The messages of the road other than the end of a batch run, which every run shows.
  std::vector<CString> Complaints() const
  {
    const CString strDone(CExcavationAnalysisRunner::kBatchDoneMessage);
    const CString strStem = strDone.Left(strDone.Find('('));
    std::vector<CString> texts;
    for (const CString& text : m_pBoxes->Texts())
      if (text.Find(strStem) != 0)
        texts.push_back(text);
    return texts;
  }

  CRecordingMessageBox* m_pBoxes = new CRecordingMessageBox;
  CScopedMessageBoxService m_boxes{std::unique_ptr<CRecordingMessageBox>(m_pBoxes)};
  ksar::test::TempDir m_dir;
};

TEST_P(SampleRoadOnScreen, RunsWritesReopensAndWritesTheSameWorkbooks)
{
  const std::string name = GetParam();
  const fs::path sample = fs::path(KSAR_SAMPLE_DIR) / (name + ".nvk");
  ASSERT_TRUE(fs::exists(sample)) << sample;
  const fs::path project = m_dir.Path() / (name + ".nvk");
  fs::copy_file(sample, project);
  CWorkbooks first;
  {
    CKsarDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(project.c_str()));
    CVxRecordingRenderWnd render;
    render.m_pVxManage = doc.m_pOrbentStd->GetCmdManage();
    doc.m_pInputStd->OnChangeRender(&render);
    for (LONG s = 0; s < doc.m_pDataStd->GetTempObjSize(); ++s)
    {
      doc.m_pInputStd->m_nCurTempObj = s;
      RunFromThePage(doc, name + "-excavation-page.png");
    }
    doc.m_pInputStd->OnChangeRender(nullptr);
    first = WriteWorkbooks(doc, m_dir.Path() / "first");
    ASSERT_TRUE(doc.OnSaveDocument(project.c_str()));
  }
  EXPECT_FALSE(first.empty()) << "no design section side was written";
  for (const CString& text : Complaints())
    ADD_FAILURE() << text.str();

  // Opened again: the results the run left are read back; nothing runs.
  CKsarDoc again;
  ASSERT_TRUE(again.OnOpenDocument(project.c_str()));
  const CWorkbooks second = WriteWorkbooks(again, m_dir.Path() / "second");
  ASSERT_EQ(second.size(), first.size());
  for (const auto& [label, text] : first)
    EXPECT_EQ(Differences(text, second.at(label)), "") << label;
  for (const CString& text : Complaints())
    ADD_FAILURE() << text.str();
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRoadOnScreen,
                         ::testing::Values("Sample1", "Sample2", "Sample3", "Sample4"));

} // namespace
