// The analysis options popup and the timber popup on screen: the options grid realised with all
// its rows, the timber table picture shown; one screenshot each.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "InputTestProject.h"

#include "AnalysisOptions/DlgAnalysisOption.h"
#include "AnalysisOptions/DlgTimberStress.h"

#include "FrontEnd/PeerRegistry.h"

#include <wx/grid.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Runs the popup modally, captures it once painted into the screenshot folder and closes it.
CScreenshotStats Capture(CDialog& popup, const char* pszShot, const std::function<void()>& check)
{
  CScreenshotStats shot;
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        CGuiTestSession::Get().Pump(150);
        check();
        shot = CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() + "/" + pszShot);
        popup.EndDialog(IDCANCEL);
      });
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
  return shot;
}

TEST(InputPagesGui, AnalysisOptionsScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CDlgAnalysisOption popup;
  popup.m_pStd = &project.Input();
  const CScreenshotStats shot = Capture(
      popup, "analysis-options.png",
      [&]
      {
        auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&popup.m_Grid));
        ASSERT_NE(pGrid, nullptr);
        EXPECT_EQ(pGrid->GetNumberRows() + (pGrid->GetColLabelSize() > 0 ? 1 : 0), CDlgAnalysisOption::kRows);
      });
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8) << "not blank";
}

TEST(InputPagesGui, TimberStressScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CDlgTimberStress popup;
  popup.m_pStd = &project.Input();
  const CScreenshotStats shot =
      Capture(popup, "timber-stress.png",
              [&] { EXPECT_TRUE(popup.GetDlgItem(CDlgTimberStress::IDC_PICTURE_SI)->IsWindowVisible()); });
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8) << "not blank";
}
} // namespace
