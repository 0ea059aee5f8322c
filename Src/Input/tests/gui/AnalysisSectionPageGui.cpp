// The analysis-section page on screen with a section synced through two walls: the tab, the grid
// with the section's two sides and the buttons; one screenshot.
#include "ShownPage.h"

#include "../AnalysisSection/SectionSiteFixture.h"

#include "FrontEnd/PeerRegistry.h"
#include "Peers/WxTabStrip.h"
#include "Section/KsarDanmyunRecords.h"

#include <wx/grid.h>

namespace
{

// Puts the analysis-section page on screen and checks both the page's own grid and the wxGrid
// realised for it. Each test takes its site, project and page from the SectionSite fixture, adds
// two walls, shows the page and then syncs one or two sections. InitTabCtrl and SetDataInit run
// only after the syncing, so the tabs and rows are filled from sections that already exist. A
// short pump then lets the windows repaint before anything is captured or read.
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
  // One section cut by two walls gives one row per side, so two rows are expected under the header
  // rows and no spare ones.
  EXPECT_EQ(page.m_Grid.GetRowCount(), CInputFemSection01::kHeaderRows + 2);
  shown.Capture("input-fem-section.png");
  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/input-fem-section.png");
  for (UINT nID : {IDC_FEMSEC_SETTING, IDC_FEMSEC_DELETE, IDC_INPUT_TAB, IDC_INPUT_GRID, IDC_FEMSEC_RANGE})
  {
    CRect rc;
    page.GetDlgItem(nID)->GetWindowRect(&rc);
    // GetWindowRect answers in screen coordinates while the image starts at the page's corner.
    // Without this step the ink would be looked for in the wrong pixels.
    page.ScreenToClient(&rc);
    EXPECT_TRUE(shot.HasInkIn(rc)) << nID;
  }
}

TEST_F(AnalysisSectionPageGui, SettingPopupScreenshot)
{
  CGuiTestSession::Get();
  AddTwoWalls();
  // The piles stand 2.0 apart in y, from 9.0 down to -5.0. The records filled in below repeat
  // these figures times 1000: spacing 2000, top 9000, bottom -5000.
  for (const double y : {2.0, 4.0, 6.0})
    AddMidPile(CVector(10.0, y, 9.0), CVector(10.0, y, -5.0));
  CInputFemSection01& page = Page();
  page.SetParentStd(&m_project.Input());
  CShownPage shown(m_project.Input(), page, CInputFemSection01::IDD);
  CKsarMapSoilAnalysis& section = SyncNew(AddSectionPiece(10.0, -2.0, 10.0));
  page.InitTabCtrl();
  page.SetDataInit();
  // The three piles as the recommendation lists them (the session's message boxes are the real ones).
  CKsarDanmyunMidPile& piles = section.GetDanmyun()->GetMidPile();
  for (int k = 0; k < 3; ++k)
  {
    // The arrays run in parallel, one entry per pile, so each turn adds to all five of them to
    // keep index k meaning the same pile. The last pile has no next one, hence its spacing of 0.
    piles.m_arrIndex.Add(k);
    piles.m_arrSpacing.Add(k < 2 ? 2000.0 : 0.0);
    piles.m_arrValue3.Add(0.0);
    piles.m_arrValue4.Add(9000.0);
    piles.m_arrValue5.Add(-5000.0);
  }
  CDlgSectionSetting& popup = page.m_dlgSetting;
  popup.m_pStd = &m_project.Input();
  popup.ShowSection(0);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(popup));
  CGuiTestSession::Get().Pump(150);
  // Each pile takes a column of its own after the fixed ones, so three piles add three.
  EXPECT_EQ(popup.m_Grid.GetColumnCount(), CDlgSectionSetting::kFirstPileCol + 3);
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&popup.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  const CScreenshotStats shot =
      CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() + "/section-setting.png");
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8) << "not blank";
  // The popup is a member of the page and outlives this test's locals, so its window is closed
  // here while the page is still shown.
  popup.DestroyWindow();
}

// Two sections on screen: a click on the second tab shows the second section's rows, in the model's
// grid and in the realised one, and a click back shows the first's again.
TEST_F(AnalysisSectionPageGui, EachTabShowsItsOwnSection)
{
  CGuiTestSession::Get();
  AddTwoWalls();
  CInputFemSection01& page = Page();
  page.SetParentStd(&m_project.Input());
  CShownPage shown(m_project.Input(), page, CInputFemSection01::IDD);
  CKsarMapSoilAnalysis& first = SyncNew(AddSectionPiece(10.0, -2.0, 10.0));
  CKsarMapSoilAnalysis& second = SyncNew(AddSectionPiece(5.0, -2.0, 10.0));
  // The names are what tells the two sections apart in the checks below, so they differ and are
  // set before the page fills its rows.
  first.m_strSectionName = "A-A";
  second.m_strSectionName = "B-B";
  page.InitTabCtrl();
  page.SetDataInit();
  CGuiTestSession::Get().Pump(150);
  auto* pStrip =
      dynamic_cast<CWxTabStrip*>(GetRealisedWindow(page.GetDlgItem(static_cast<int>(IDC_INPUT_TAB))));
  ASSERT_NE(pStrip, nullptr);
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  const int nRow = CInputFemSection01::kHeaderRows;
  // The second and third turns each leave the other section's tab, so a grid that kept its old
  // rows would fail. The last turn leaves B-B selected for the screenshot.
  for (const auto& [nTab, pszName] : {std::pair{1, "B-B"}, std::pair{0, "A-A"}, std::pair{1, "B-B"}})
  {
    SCOPED_TRACE(pszName);
    // The click lands 4 pixels inside the tab's corner and goes through the strip itself. Setting
    // the selection on m_Tab would not show that a click reaches the page.
    pStrip->Click(pStrip->GetTabRect(nTab).GetPosition() + wxPoint(4, 4));
    CGuiTestSession::Get().Pump(100);
    EXPECT_EQ(page.m_Tab.GetCurSel(), nTab);
    EXPECT_EQ(page.GetCurrentSection()->m_strSectionName, pszName);
    EXPECT_EQ(page.m_Grid.GetTextMatrix(nRow, CInputFemSection01::kColName), pszName);
    // The realised grid is read separately because the model's grid could hold the new name while
    // the screen still shows the old one.
    EXPECT_EQ(pGrid->GetCellValue(nRow, CInputFemSection01::kColName).utf8_string(), std::string(pszName))
        << "the grid on screen";
  }
  shown.Capture("input-fem-section-second-tab.png");
}

} // namespace
