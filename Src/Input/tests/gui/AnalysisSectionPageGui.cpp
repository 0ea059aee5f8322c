// The analysis-section page on screen with a section synced through two walls: the tab, the grid
// with the section's two sides and the buttons; one screenshot.
#include "ShownPage.h"

#include "../AnalysisSection/SectionSiteFixture.h"

#include "FrontEnd/PeerRegistry.h"

#include <wx/grid.h>

namespace
{

class AnalysisSectionPageGui : public ksar::test::SectionSite
{
};

TEST_F(AnalysisSectionPageGui, PageScreenshot)
{
  CGuiTestSession::Get();
  AddTwoWalls();
  CInputFemSection01& page = Page();
  page.SetParentStd(&m_project.Input());
  CShownPage shown(m_project.Input(), page, CInputFemSection01::IDD);
  SyncNew(AddSectionPiece(10.0, -2.0, 10.0));
  page.InitTabCtrl();
  page.SetDataInit();
  CGuiTestSession::Get().Pump(150);
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(page.m_Grid.GetRowCount(), CInputFemSection01::kHeaderRows + 2);
  shown.Capture("input-fem-section.png");
  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/input-fem-section.png");
  for (UINT nID : {IDC_FEMSEC_SETTING, IDC_FEMSEC_DELETE, IDC_INPUT_TAB, IDC_INPUT_GRID, IDC_FEMSEC_RANGE})
  {
    CRect rc;
    page.GetDlgItem(nID)->GetWindowRect(&rc);
    page.ScreenToClient(&rc);
    EXPECT_TRUE(shot.HasInkIn(rc)) << nID;
  }
}

} // namespace
