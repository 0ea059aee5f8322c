// The input pages on screen: the basic-data page realised inside a plain frame, as the shell docks
// it, with its grid of project texts drawn.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "InputTestProject.h"
#include "ShownPage.h"

#include "ProjectSetup/DlgOptionSheet.h"
#include "ProjectSetup/DlgSetupSheet.h"
#include "ProjectSetup/InputBaseProject.h"
#include "ProjectSetup/InputBaseStatus.h"

#include "Command/AccelAliasTable.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"

#include "FrontEnd/PeerRegistry.h"

#include <wx/grid.h>

#include <gtest/gtest.h>

namespace
{
// Checks the page in two ways: the picture shows that something was drawn at the right size and
// place, and the realised grid's cells show which texts it holds.
TEST(InputPagesGui, BasicDataPageScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  // Set before the page is shown, so that the grid has this text to display; cell (0, 1) is
  // compared with it below.
  project.Root().m_strProject[0] = "도로 확장 공사";
  CInputBaseProject& page = *project.Input().GetDialogAs<CInputBaseProject>(12001);
  // The frame fits the page as the pane does, so the frame's sizing keeps the page's own size.
  CShownPage shown(project.Input(), page, CInputBaseProject::IDD);
  ASSERT_TRUE(shown.IsShown());

  const CScreenshotStats shot = CaptureWindow(page, ShotPath("input-base-project.png"));
  CRect rcPage;
  page.GetClientRect(&rcPage);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPage.Width());
  EXPECT_EQ(shot.nHeight, rcPage.Height());
  EXPECT_GE(shot.nDistinctColours, 8);
  CRect rcGrid;
  // The grid's rectangle comes in screen coordinates, while the shot's pixels start at the page's
  // corner. Without the conversion the ink would be looked for in the wrong place.
  page.m_Grid.GetWindowRect(&rcGrid);
  page.ScreenToClient(&rcGrid);
  EXPECT_TRUE(shot.HasInkIn(rcGrid)) << "the grid is drawn";

  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // Row 0 holds the text set by this test; row 4 holds one that the test never sets.
  EXPECT_EQ(pGrid->GetCellValue(0, 1), wxString::FromUTF8("도로 확장 공사"));
  EXPECT_EQ(pGrid->GetCellValue(4, 1), wxString::FromUTF8("현장명"));
  EXPECT_EQ(pGrid->GetCellBackgroundColour(0, 1), wxColour(225, 250, 250));
}

TEST(InputPagesGui, ExistingStatePageScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CInputBaseStatus& page = *project.Input().GetDialogAs<CInputBaseStatus>(12004);
  CShownPage shown(project.Input(), page, CInputBaseStatus::IDD);
  ASSERT_TRUE(shown.IsShown());
  const CScreenshotStats shot = CaptureWindow(page, ShotPath("input-base-status.png"));
  ASSERT_GT(shot.nWidth, 0);
  CRect rcButton;
  // The button's rectangle is moved from screen to page coordinates to match the shot of the page.
  page.GetDlgItem(IDC_STATUS_DXFIN)->GetWindowRect(&rcButton);
  page.ScreenToClient(&rcButton);
  EXPECT_TRUE(shot.HasInkIn(rcButton)) << "the import button is drawn";
}

TEST(InputPagesGui, SetupSheetScreenshot)
{
  CGuiTestSession::Get();
  // The sheet's accelerator page is handed a pointer to this table. Declared before the sheet, the
  // table is destroyed after it.
  CAccelAliasTable table;
  table.Add("LINE", "L", 40001);
  table.Add("POLYLINE", "PL", 40002);
  table.Add("ERASE", "E", 40003);
  CDlgSetupSheet sheet("설정");
  sheet.m_pageAccelerator.m_pAliasTable = &table;
  // Create returns with the sheet open, unlike a modal run, so the test itself has to pump until
  // the sheet has painted.
  ASSERT_TRUE(sheet.Create(nullptr));
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(sheet));
  CGuiTestSession::Get().Pump(150);
  const CScreenshotStats shot = CaptureWindow(sheet, ShotPath("setup-sheet.png"));
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8);
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&sheet.m_pageAccelerator.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // PL is the second alias added and is expected in grid row 2, column 1.
  EXPECT_EQ(pGrid->GetCellValue(2, 1), "PL");
  // The sheet is closed explicitly, and the pump handles the events this leaves before the table
  // and the sheet go out of scope.
  sheet.DestroyWindow();
  CGuiTestSession::Get().Pump(50);
}

TEST(InputPagesGui, OptionSheetScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarObj& site = *project.Root().GetTempObj(0);
  // The steps and both groups are put into the site before the sheet is opened, so that its layer
  // page has them to show.
  for (int i = 0; i < 7; ++i)
    site.AddDataSppStep(CString());
  CKsarOptionLayer* pGroup = site.AddOptLayer(-1, "평면 그룹 1");
  // Only the first group gets entries, at indexes 1 and 5; the second stays as AddOptLayer made
  // it.
  pGroup->m_arrLayer[1] = 1.0;
  pGroup->m_arrLayer[5] = 1.0;
  site.AddOptLayer(-1, "평면 그룹 2");

  // Chooses the page the sheet opens on, so the first shot shows the input page whatever page was
  // remembered.
  project.Input().m_nOptionSheetPage = 0;
  // The call returns with the sheet still open; GetOptionSheet then gives access to it.
  project.Input().CallInputOptionDlg();
  CDlgOptionSheet& sheet = *project.Input().GetOptionSheet();
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(sheet));
  CGuiTestSession::Get().Pump(150);
  const CScreenshotStats input = CaptureWindow(sheet, ShotPath("option-sheet-input.png"));
  ASSERT_GT(input.nWidth, 0);
  CRect rcBox;
  // The check box lies on a page inside the sheet, but the shot is of the whole sheet, so its
  // rectangle is converted to the sheet's coordinates and not the page's.
  sheet.m_pageInput.GetDlgItem(IDC_OPTION_SHEETPILE)->GetWindowRect(&rcBox);
  sheet.ScreenToClient(&rcBox);
  EXPECT_TRUE(input.HasInkIn(rcBox)) << "the check boxes are drawn";

  ASSERT_TRUE(sheet.SetActivePage(1));
  // Waits for the layer page itself, since the sheet as a whole has already painted with the other
  // page in front.
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(sheet.m_pageLayer));
  CGuiTestSession::Get().Pump(150);
  const CScreenshotStats shot = CaptureWindow(sheet, ShotPath("option-sheet.png"));
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8);
  CRect rcGrid;
  sheet.m_pageLayer.m_Grid.GetWindowRect(&rcGrid);
  sheet.ScreenToClient(&rcGrid);
  EXPECT_TRUE(shot.HasInkIn(rcGrid)) << "the tick grid is drawn";
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&sheet.m_pageLayer.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // Two rows for the two groups added above, so the grid counts no heading row.
  EXPECT_EQ(pGrid->GetNumberRows(), 2);
  EXPECT_EQ(pGrid->GetNumberCols(), 5);
  EXPECT_EQ(pGrid->GetCellValue(0, 1), "1");
  EXPECT_EQ(pGrid->GetCellBackgroundColour(1, 4), wxColour(255, 242, 200));
  // Closed while the project that opened it is still alive; the sheet reference must not be used
  // after this.
  sheet.DestroyWindow();
  CGuiTestSession::Get().Pump(50);
}
} // namespace
