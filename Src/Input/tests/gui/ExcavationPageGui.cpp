// The excavation-stage analysis page and the result summary on screen, after the example section
// of a saved project was run through the shipped engine: the analysis list with its verdict, the
// summary's walls and supports tabs; and the wait box of a run whose "취소" ends a sleeping engine.
// One screenshot each.
#include "ShownPage.h"

#include "InputTestProject.h"

#include "AnalysisResult/DlgAnalysisResult.h"
#include "ExcavationStage/ExcavationAnalysisRunner.h"
#include "ExcavationStage/InputFemExcavation.h"

#include "Fixture/CalcSection.h"
#include "TempDir.h"

#include "Driver/KsarCalcStd.h"
#include "Model/TDM_Manager.h"

#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include "FrontEnd/PeerRegistry.h"
#include "Host/WxWaitService.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "WaitService.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/toplevel.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
// The example section of a saved project run once through the shipped engine, its checks run.
struct CRunExample
{
  CRunExample()
  {
    CGuiTestSession::Get();
    SetResourceFolder(KSAR_BUILD_RESOURCE_DIR);
    EXPECT_EQ(runner.RunOptimised(fx.SideIndex(), FALSE, 0, FALSE), ExcavationRunResult::Read);
    EXPECT_TRUE(runner.RunChecks(fx.SideIndex()));
  }
  ~CRunExample() { SetResourceFolder(nullptr); }

  ksar::test::TempDir dir;
  CInputTestProject project{1};
  ksar::test::CCalcSection fx{project.Project()};
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CString deck = (dir.Path() / "예제_단면1-1.dat").c_str();
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CExcavationAnalysisRunner runner{fx.Root(), 0, calc, [this](LONG) { return deck; }};
};
} // namespace

TEST(ExcavationPageGui, PageScreenshot)
{
  CRunExample e;
  auto& page = *e.project.Input().GetDialogAs<CInputFemExcavation>(12052);
  CShownPage shown(e.project.Input(), page, CInputFemExcavation::IDD);
  shown.Capture("input-fem-excavation.png");
  EXPECT_EQ(page.m_GridSection.GetRowCount(), 2);
  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/input-fem-excavation.png");
  for (UINT nID : {IDC_FEM_RUN, IDC_FEM_SUMMARY, IDC_FEM_ANALYSIS_LIST, IDC_INPUT_TAB, IDC_INPUT_GRID})
  {
    CRect rc;
    page.GetDlgItem(nID)->GetWindowRect(&rc);
    page.ScreenToClient(&rc);
    EXPECT_TRUE(shot.HasInkIn(rc)) << nID;
  }
}

// The page at the size the docked input pane gives it under the views (1107 x 267 pixels): the tabs'
// grid starts right at its strip's lower edge and reaches down to the run buttons (less the gap of
// the template, under 10 pixels), so the strip's pages fill the pane; the settings bar stands at
// the grid's right under the strip, right of the run buttons and above the bottom bar.
TEST(ExcavationPageGui, TheTabsGridFillsThePaneBelowItsStrip)
{
  CRunExample e;
  auto& page = *e.project.Input().GetDialogAs<CInputFemExcavation>(12052);
  CShownPage shown(e.project.Input(), page, CInputFemExcavation::IDD);
  page.MoveWindow(0, 0, 1107, 267);
  shown.Fit();
  const auto rectOf = [&page](UINT nID)
  {
    CRect rc;
    page.GetDlgItem(nID)->GetWindowRect(&rc);
    page.ScreenToClient(&rc);
    return rc;
  };
  CRect rcPage;
  page.GetClientRect(&rcPage);
  EXPECT_EQ(rcPage.Height(), 267);
  const CRect tab = rectOf(IDC_INPUT_TAB), grid = rectOf(IDC_INPUT_GRID), run = rectOf(IDC_FEM_RUN);
  EXPECT_EQ(grid.top, tab.bottom);
  EXPECT_LE(grid.bottom, run.top);
  EXPECT_LT(run.top - grid.bottom, 10);
  EXPECT_EQ(grid.left, tab.left);
  // The strip shows every tab's header whole.
  CRect lastHeader;
  EXPECT_TRUE(page.m_Tab.GetItemRect(CInputFemExcavation::kTabs - 1, &lastHeader));
  EXPECT_LE(lastHeader.right, tab.Width());
  // Every setting of the bar at the grid's right, clear of the buttons below it.
  const CRect prev = rectOf(IDC_BUTTON_PREV), summary = rectOf(IDC_FEM_SUMMARY);
  for (UINT nID : {IDC_FEM_MANUAL_DESIGN, IDC_FEM_LAYER_THICK, IDC_FEM_LOAD_COUNT, IDC_FEM_FORMULA,
                   IDC_FEM_FRICTION_RATIO, IDC_FEM_EMPIRICAL, IDC_FEM_SOIL_APPLY})
  {
    const CRect item = rectOf(nID);
    EXPECT_GE(item.left, grid.right) << nID;
    EXPECT_GE(item.top, tab.bottom) << nID;
    EXPECT_GE(item.left, summary.right) << nID;
    EXPECT_LE(item.bottom, prev.top) << nID;
  }
  // From the strip's top to the run buttons are 147 pixels here: the strip's headers take 23 and the
  // gap 6, which leaves the grid some 118, over half; the settings stacked above it left it 6.
  EXPECT_GT(grid.Height(), (run.top - tab.top) / 2) << grid.Height();
  shown.Capture("input-fem-excavation-pane.png");
}

// Every tab of the page on its grid, one screenshot each: the grid holds its rows and is drawn.
TEST(ExcavationPageGui, EveryTabScreenshot)
{
  CRunExample e;
  auto& page = *e.project.Input().GetDialogAs<CInputFemExcavation>(12052);
  CShownPage shown(e.project.Input(), page, CInputFemExcavation::IDD);
  for (int nTab = 0; nTab < CInputFemExcavation::kTabs; ++nTab)
  {
    SCOPED_TRACE(nTab);
    page.m_Tab.SetCurSel(nTab);
    page.OnTabSelchange(nullptr, nullptr);
    CGuiTestSession::Get().Pump(150);
    CString strShot;
    strShot.Format("input-fem-excavation-tab%d.png", nTab);
    shown.Capture(strShot);
    EXPECT_GE(page.m_Grid.GetRowCount(), 2);
    const CScreenshotStats shot =
        CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/" + strShot.GetString());
    CRect rc;
    page.GetDlgItem(IDC_INPUT_GRID)->GetWindowRect(&rc);
    page.ScreenToClient(&rc);
    EXPECT_TRUE(shot.HasInkIn(rc));
    if (nTab == CInputFemExcavation::kTabLoad)
    {
      // The load row's picture is drawn below the table.
      page.GetDlgItem(IDC_FEM_LOAD_PICTURE)->GetWindowRect(&rc);
      page.ScreenToClient(&rc);
      EXPECT_TRUE(page.m_stLoadPicture.HasPicture());
      EXPECT_TRUE(shot.HasInkIn(rc));
    }
  }
}

TEST(ExcavationPageGui, SummaryScreenshots)
{
  CRunExample e;
  for (int nTab : {CDlgAnalysisResult::kTabWalls, CDlgAnalysisResult::kTabSupports})
  {
    SCOPED_TRACE(nTab);
    CDlgAnalysisResult popup;
    popup.m_pCalcStd = &e.calc;
    popup.m_strTitle = e.fx.Input().m_strName;
    popup.m_nTab = nTab;
    CScreenshotStats shot;
    int nRows = 0;
    CGuiTestSession::Get().Post(
        [&]
        {
          CGuiTestSession::Get().PumpUntilPainted(popup);
          CGuiTestSession::Get().Pump(150);
          if (auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&popup.m_Grid)))
            nRows = pGrid->GetNumberRows();
          shot = CaptureWindow(popup,
                               CGuiTestSession::Get().GetScreenshotFolder() +
                                   (nTab ? "/analysis-result-supports.png" : "/analysis-result-walls.png"));
          popup.EndDialog(IDOK);
        });
    EXPECT_EQ(popup.DoModal(), IDOK);
    EXPECT_GE(nRows, 4) << "the checks' rows are shown";
    ASSERT_GT(shot.nWidth, 0);
    EXPECT_GE(shot.nDistinctColours, 8) << "not blank";
  }
}

TEST(ExcavationPageGui, WaitBoxCancelEndsASleepingEngine)
{
  CGuiTestSession::Get();
  ksar::test::TempDir dir;
  ksar::test::CCalcSection fx;
  CScopedMessageBoxService boxes(std::make_unique<CRecordingMessageBox>());
  CScopedWaitService waitScope(std::make_unique<CWxWaitService>());
  // The stand-in engine as the project's DAVOR, told to sleep until it is ended.
  const std::filesystem::path engine = dir.Path() / "engine";
  std::filesystem::create_directories(engine);
  std::filesystem::create_symlink(KSAR_ANALYSIS_FIXTURE_ENGINE, engine / "sxr");
  std::ofstream(engine / "mode") << "sleep\n";
  fx.Root().m_strDavorPath = engine.c_str();
  const double dEmbed = fx.Input().m_dEmbedLength;

  const CString deck = (dir.Path() / "예제_단면1-1.dat").c_str();
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CExcavationAnalysisRunner runner(fx.Root(), 0, calc, [&](LONG) { return deck; });
  CScreenshotStats shot;
  CString shownText;
  CGuiTestSession::Get().Post(
      [&]
      {
        wxDialog* pBox = nullptr;
        for (int i = 0; i < 100 && !pBox; ++i)
        {
          for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pDialog = dynamic_cast<wxDialog*>(pWindow); pDialog && pDialog->IsShown())
              pBox = pDialog;
          if (!pBox)
            CGuiTestSession::Get().Pump(20);
        }
        if (!pBox)
          return;
        CGuiTestSession::Get().Pump(150);
        const wxRect rc = pBox->GetScreenRect();
        shot = CaptureScreenRect(CRect(rc.GetLeft(), rc.GetTop(), rc.GetRight() + 1, rc.GetBottom() + 1),
                                 CGuiTestSession::Get().GetScreenshotFolder() + "/analysis-wait.png");
        auto* pCancel = dynamic_cast<wxButton*>(pBox->FindWindow(wxID_CANCEL));
        if (!pCancel)
          return;
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        click.SetEventObject(pCancel);
        pCancel->GetEventHandler()->ProcessEvent(click);
      });
  CString strMessage;
  EXPECT_EQ(runner.RunOnce(fx.SideIndex(), "해석 1/1 : SEC-1 (1회)", strMessage),
            ExcavationRunResult::RunEnded);
  EXPECT_FALSE(strMessage.IsEmpty());
  EXPECT_EQ(fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE)->m_bResult, 0);
  EXPECT_DOUBLE_EQ(fx.Input().m_dEmbedLength, dEmbed);
  ASSERT_GT(shot.nWidth, 0) << "the wait box was shown";
  EXPECT_GE(shot.nDistinctColours, 4) << "not blank";
}
