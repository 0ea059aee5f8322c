// The construction-stage analysis page on screen: the grown example section on the steps tab with
// its second step selected, the side list, the step list and the run commands drawn; the preview
// popup walked to its second order with its picture; the view's construction-stage sequence; the work
// chooser and the water-step popup with their pictures.
#include "ShownPage.h"

#include "InputTestProject.h"

#include "../ConstructionStage/ConstructionFixture.h"

#include "ConstructionStage/DlgStagePreview.h"
#include "ConstructionStage/DlgStageStructure.h"
#include "ConstructionStage/DlgWaterStepAdd.h"
#include "ConstructionStage/InputFemConstruction.h"

#include "Driver/KsarCalcStd.h"

#include "MessageBox.h"
#include "SkedraGLView.h"

#include <gtest/gtest.h>

#include <memory>

// Shows the construction-stage page, its preview, its stage sequence and two modal popups, and
// checks that the expected areas are drawn. The first test grows its model step by step from a
// calculation section, while the others start from a ready CConstructionPageProject. The page
// tests fetch the page by menu id 12053 and show it through CShownPage before capturing. The modal
// popups go through CapturePopup, which queues the capture before the modal loop starts.
TEST(ConstructionPageGui, StepsTabScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project{1};
  ksar::test::CCalcSection fx{project.Project()};
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CConstructionStageEdits edits{fx.Root(), fx.Site(), calc};
  auto boxes = std::make_unique<CRecordingMessageBox>();
  // The plain pointer is taken before the move, since the unique_ptr is empty afterwards. It stays
  // usable while scope holds the service, which is until the test ends.
  CRecordingMessageBox* pBoxes = boxes.get();
  CScopedMessageBoxService scope(std::move(boxes));
  ksar::test::GrowConstructionModel(fx, edits, *pBoxes);
  auto& page = *project.Input().GetDialogAs<CInputFemConstruction>(12053);
  // The tab and the step are chosen before CShownPage shows the page, so its first painting
  // already uses them. The step counts from zero: 1 is the second step.
  page.m_nTab = 2;
  page.m_nStep = 1;
  CShownPage shown(project.Input(), page, CInputFemConstruction::IDD);
  shown.Capture("input-fem-construction.png");
  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/input-fem-construction.png");
  for (UINT nID :
       {IDC_CONS_SIDE_LIST, IDC_CONS_MAIN_GRID, IDC_CONS_STEP_LIST, IDC_CONS_RUN_ALL, IDC_CONS_TAB})
  {
    CRect rc;
    page.GetDlgItem(nID)->GetWindowRect(&rc);
    page.ScreenToClient(&rc);
    EXPECT_TRUE(shot.HasInkIn(rc)) << nID;
  }
}

TEST(ConstructionPageGui, PreviewPopupScreenshot)
{
  CGuiTestSession::Get();
  ksar::test::CConstructionPageProject fx;
  auto& page = *fx.project.Input().GetDialogAs<CInputFemConstruction>(12053);
  CShownPage shown(fx.project.Input(), page, CInputFemConstruction::IDD);
  page.OnButtonPreview();
  // The preview stays open after OnButtonPreview returns, so the test can drive it directly. The
  // modal popups further down need a posted callback instead.
  CDlgStagePreview* pPreview = page.GetPreview();
  ASSERT_NE(pPreview, nullptr);
  pPreview->OnNext();
  EXPECT_TRUE(CGuiTestSession::Get().PumpUntilPainted(*pPreview));
  CGuiTestSession::Get().Pump(150);
  const CScreenshotStats shot =
      CaptureWindow(*pPreview, CGuiTestSession::Get().GetScreenshotFolder() + "/construction-preview.png");
  EXPECT_GE(shot.nDistinctColours, 8);
  for (UINT nID :
       {CDlgStagePreview::IDC_STEP_GRID, CDlgStagePreview::IDC_ORDER_GRID, CDlgStagePreview::IDC_VIEW})
  {
    CRect rc;
    pPreview->GetDlgItem(nID)->GetWindowRect(&rc);
    pPreview->ScreenToClient(&rc);
    EXPECT_TRUE(shot.HasInkIn(rc)) << nID;
  }
}

TEST(ConstructionPageGui, StageSequenceScreenshot)
{
  CGuiTestSession::Get();
  ksar::test::CConstructionPageProject fx;
  auto& page = *fx.project.Input().GetDialogAs<CInputFemConstruction>(12053);
  CShownPage shown(fx.project.Input(), page, CInputFemConstruction::IDD);
  CRect rcPage;
  page.GetClientRect(&rcPage);
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(rcPage, &page, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  // The page's own view is kept so it can be put back at the end. The local view is destroyed
  // before the page is closed, and the page would otherwise be left pointing at it.
  CSkedraGLView* pOld = page.GetView();
  page.SetView(&view);
  // The view number is set before drawing because the draw call below takes no argument that picks
  // the picture.
  page.m_nView = 1;
  page.DrawInputSkedraView(TRUE);
  CGuiTestSession::Get().Pump(300);
  const CScreenshotStats shot =
      CaptureWindow(view, CGuiTestSession::Get().GetScreenshotFolder() + "/construction-stage-sequence.png");
  // Three colours mean at least two besides the background, so an empty view fails.
  EXPECT_GE(shot.nDistinctColours, 3) << "the pictures of the sequence";
  page.SetView(pOld);
}

namespace
{
// Runs the popup modally, captures it once painted and checks that its picture has ink.
void CapturePopup(CDialog& popup, UINT nView, const char* pszShot)
{
  // DoModal does not return until the dialog ends, so the work is posted first and runs inside the
  // modal loop. Capturing by reference holds because this function is still waiting in DoModal at
  // that time.
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        CGuiTestSession::Get().Pump(150);
        const CScreenshotStats shot =
            CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() + "/" + pszShot);
        CRect rc;
        popup.GetDlgItem(nView)->GetWindowRect(&rc);
        popup.ScreenToClient(&rc);
        EXPECT_TRUE(shot.HasInkIn(rc)) << pszShot;
        // This comes last, as the capture and the rectangles need the live window. Without it
        // DoModal would keep waiting.
        popup.EndDialog(IDCANCEL);
      });
  // IDCANCEL is the value given to EndDialog above, so getting it back also shows that the dialog
  // opened and ran.
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
}
} // namespace

TEST(ConstructionPageGui, ChooserAndWaterStepPopupScreenshots)
{
  CGuiTestSession::Get();
  ksar::test::CConstructionPageProject fx;
  // Steps count from zero, so a model of four steps gives 3. The check that follows also
  // guarantees that step 1, used for the water popup, exists.
  const LONG nLast = fx.Model().GetStepSize() - 1;
  ASSERT_GT(nLast, 0);
  CDlgStageStructure chooser;
  chooser.m_pStd = &fx.project.Input();
  chooser.m_nAnalysis = fx.fx.SideIndex();
  chooser.m_nStep = nLast;
  CapturePopup(chooser, CDlgStageStructure::IDC_VIEW, "construction-work-chooser.png");
  CDlgWaterStepAdd water;
  water.m_pSite = &fx.fx.Site();
  water.m_pStd = &fx.project.Input();
  water.m_nAnalysis = fx.fx.SideIndex();
  water.m_nStep = 1;
  CapturePopup(water, CDlgWaterStepAdd::IDC_VIEW, "construction-water-step.png");
}
