// The deck design page on screen: the two-deck example section on the middle-pile tab, with the
// ultimate-capacity controls, the grid and the calculate buttons drawn.
#include "ShownPage.h"

#include "InputTestProject.h"

#include "DeckDesign/DeckDesignRows.h"
#include "DeckDesign/InputFemBokgong.h"

#include "Fixture/DeckRun.h"

#include "MessageBox.h"

#include <gtest/gtest.h>

#include <memory>

// Shows the deck design page for a section with two decks, once on the middle-pile tab and once on
// the tab the page opens with. In both tests the deck run is built into the project and the
// recording message box is installed before the page is shown. The checks then look for ink where
// the controls sit.
TEST(DeckDesignPageGui, MiddlePileTabScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project{1};
  ksar::test::CTwoDeckRun run{project.Project(), true, 0};
  // Installed before the page is shown, so that a message raised by the page is taken by the
  // recorder and does not wait for a click.
  CScopedMessageBoxService scope(std::make_unique<CRecordingMessageBox>());
  auto& page = *project.Input().GetDialogAs<CInputFemBokgong>(12051);
  // The tab is chosen before the page is shown, so the page comes up on it.
  page.m_nTab = kDeckTabPile;
  CShownPage shown(project.Input(), page, CInputFemBokgong::IDD);
  shown.Capture("input-fem-bokgong.png");
  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/input-fem-bokgong.png");
  for (UINT nID : {IDC_INPUT_GRID, IDC_INPUT_TAB, IDC_DECK_CALC_ALL, IDC_DECK_QD, IDC_DECK_USER_QU})
  {
    CRect rc;
    page.GetDlgItem(nID)->GetWindowRect(&rc);
    page.ScreenToClient(&rc);
    EXPECT_TRUE(shot.HasInkIn(rc)) << nID;
  }
}

TEST(DeckDesignPageGui, DeckPlateTabScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project{1};
  ksar::test::CTwoDeckRun run{project.Project(), true, 0};
  CScopedMessageBoxService scope(std::make_unique<CRecordingMessageBox>());
  auto& page = *project.Input().GetDialogAs<CInputFemBokgong>(12051);
  // The tab is left as the page has it, unlike in the test above.
  CShownPage shown(project.Input(), page, CInputFemBokgong::IDD);
  shown.Capture("input-fem-bokgong-plates.png");
  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/input-fem-bokgong-plates.png");
  CRect rc;
  page.GetDlgItem(IDC_INPUT_GRID)->GetWindowRect(&rc);
  page.ScreenToClient(&rc);
  EXPECT_TRUE(shot.HasInkIn(rc));
}
