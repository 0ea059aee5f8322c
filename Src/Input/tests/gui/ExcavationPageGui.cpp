// The excavation-stage analysis page on screen: its analysis list and its run commands drawn.
#include "ShownPage.h"

#include "InputTestProject.h"

#include "ExcavationStage/InputFemExcavation.h"

#include <gtest/gtest.h>

TEST(ExcavationPageGui, PageScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  auto& page = *project.Input().GetDialogAs<CInputFemExcavation>(12052);
  CShownPage shown(project.Input(), page, CInputFemExcavation::IDD);
  shown.Capture("input-fem-excavation.png");
  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/input-fem-excavation.png");
  for (UINT nID : {IDC_FEM_RUN, IDC_FEM_SUMMARY, IDC_FEM_ANALYSIS_LIST})
  {
    CRect rc;
    page.GetDlgItem(nID)->GetWindowRect(&rc);
    page.ScreenToClient(&rc);
    EXPECT_TRUE(shot.HasInkIn(rc)) << nID;
  }
}
