// The member-type pages on screen: the strut page realised inside a plain frame with the second
// strut type selected, its 18-column member grid and merged titles drawn; then the H-steel popup
// opened from the push-prevention angle button through the real modal run, a row ticked.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "InputTestProject.h"

#include "MemberType/Strut/InputDefStrut.h"

#include "FrontEnd/PeerRegistry.h"
#include "Hosting/WxHostWnd.h"
#include "Script/TreeDriver.h"

#include <wx/frame.h>
#include <wx/grid.h>

#include <gtest/gtest.h>

namespace
{
// The page part runs straight through, but the popup part is driven by a posted handler, because
// pressing the angle button does not return until the popup's modal run has ended.
TEST(MemberTypePagesGui, StrutPageScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "버팀보", wxPoint(0, 0), wxSize(900, 300));
  pFrame->Show();
  CWxHostWnd host;
  ASSERT_TRUE(host.Attach(pFrame));

  CInputDefStrut& page = *project.Input().GetDialogAs<CInputDefStrut>(12061);
  project.Input().SetCurrentDialog(&page);
  ASSERT_TRUE(page.Create(CInputDefStrut::IDD, &host));
  page.RemoveCaptionBar();
  CRect rcWindow;
  page.GetWindowRect(&rcWindow);
  // The frame's first size is provisional: its client area is fitted to the page once the caption
  // bar is gone, so the capture holds the whole page.
  pFrame->SetClientSize(rcWindow.Width(), rcWindow.Height());
  page.ShowWindow(SW_SHOW);
  const CString strSecond = page.List().GetName(1);
  ASSERT_TRUE(CTreeDriver(&page.m_Tree).Select({"버팀보 형식명", strSecond}));
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
  CGuiTestSession::Get().Pump(150);

  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/member-type-strut.png");
  CRect rcPage;
  page.GetClientRect(&rcPage);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPage.Width());
  EXPECT_EQ(shot.nHeight, rcPage.Height());
  EXPECT_GE(shot.nDistinctColours, 8);
  CRect rcGrid;
  page.m_Grid.GetWindowRect(&rcGrid);
  page.ScreenToClient(&rcGrid);
  EXPECT_TRUE(shot.HasInkIn(rcGrid)) << "the member grid is drawn";

  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(pGrid->GetNumberRows(), 3);
  EXPECT_EQ(pGrid->GetNumberCols(), 18);
  int nRows = 0;
  int nCols = 0;
  pGrid->GetCellSize(0, 5, &nRows, &nCols);
  EXPECT_EQ(nCols, 2) << "스티프너 Plate spans columns 5-6";
  EXPECT_EQ(pGrid->GetCellValue(0, 5), wxString::FromUTF8("스티프너 Plate"));
  EXPECT_EQ(page.List().GetCurrent(), 1);

  // The H-steel popup: shot, checked and closed once its modal run is on screen.
  CDlgSteelSelect& popup = page.m_dlgSteelSelect;
  // These results live outside the handler, which fills them by reference. The modal run ends
  // inside UserPressButton, so they are still in scope when it writes to them.
  CScreenshotStats popupShot;
  CRect rcPopup;
  int nPopupRows = 0;
  // Posted before the press, since nothing after the press runs while the popup is open. The
  // popup's own event loop picks the handler up.
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        // Ticked before the capture, so the shot shows the mark.
        popup.m_Grid.UserToggleCheck(4, 0);
        CGuiTestSession::Get().Pump(150);
        popup.GetClientRect(&rcPopup);
        popupShot = CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() +
                                             "/member-type-steel-select.png");
        // Counted while the popup is still realised. If there is no wxGrid behind the peer, the
        // count stays 0 and the check after the run fails.
        if (auto* pPopupGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&popup.m_Grid)))
          nPopupRows = pPopupGrid->GetNumberRows();
        // Ends the modal run; without it the press below would never return.
        popup.EndDialog(IDCANCEL);
      });
  ASSERT_TRUE(page.m_Grid.UserPressButton(1, 15));
  EXPECT_EQ(popup.m_nSelectKind, 8);
  EXPECT_EQ(popup.m_nFamily, 2);
  ASSERT_GT(popupShot.nWidth, 0);
  EXPECT_EQ(popupShot.nWidth, rcPopup.Width());
  EXPECT_EQ(popupShot.nHeight, rcPopup.Height());
  EXPECT_GE(popupShot.nDistinctColours, 8);
  EXPECT_GT(nPopupRows, 2) << "the equal angles are listed under the two header rows";

  // Taken down from the inside out: page, host, then frame. wxFrame::Destroy defers the deletion,
  // so the last pump gives the event loop time to carry it out.
  page.DestroyWindow();
  host.DestroyWindow();
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
}
} // namespace
