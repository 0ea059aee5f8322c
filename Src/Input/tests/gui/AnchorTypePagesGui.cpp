// The anchor, tie cable, PS-II wale, U-bolt, middle-pile and deck type pages on screen, each realised
// inside a plain frame: the page's grid drawn with its columns, the strip of items below the grids where the page has one.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "InputTestProject.h"

#include "KsarInputBaseDlg.h"
#include "MemberType/Anchor/InputDefAnchor.h"
#include "MemberType/Anchor/InputDefTieCable.h"
#include "MemberType/Anchor/NailTypePage.h"
#include "MemberType/Deck/InputDefBokgong.h"

#include "FrontEnd/PeerRegistry.h"
#include "Grid/GridCtrl.h"
#include "Hosting/WxHostWnd.h"

#include <wx/frame.h>
#include <wx/grid.h>

#include <gtest/gtest.h>

namespace
{
// clang-format off
struct PageCase { UINT nMenuId; const char* pszFile; int nColumns; UINT nStripItem; };
// Each entry gives the menu id, the screenshot name, the column count the realised grid must have
// and the control expected below the grid. A strip item of 0 means the page has none and that
// check is skipped. For example, 12065 must show 7 columns with IDC_TIE_PLATE_DETAIL below them.
const PageCase kPages[] = {
    {12064, "member-type-ps2-wale.png", 4, 0},
    {12065, "member-type-tie-cable.png", 7, IDC_TIE_PLATE_DETAIL},
    {12066, "member-type-anchor.png", 8, IDC_ANCHOR_BOND},
    {12067, "member-type-rock-bolt.png", 9, IDC_NAIL_PLATE_DETAIL},
    {12068, "member-type-soil-nail.png", 6, IDC_NAIL_TEST_LENGTH},
    {12073, "member-type-u-bolt.png", 5, 0},
    // The middle-pile and deck pages.
    {12077, "member-type-mid-pile.png", 5, 0},
    {12085, "member-type-deck-mid-pile.png", 6, 0},
    {12086, "member-type-mid-pile-stiffener.png", 4, 0},
    {12081, "member-type-main-girder.png", 7, 0},
    {12082, "member-type-girder-bracing.png", 3, 0},
    {12083, "member-type-bearing-beam.png", 4, 0},
    {12080, "member-type-deck-plate.png", 9, IDC_BOKGONG_DB},
};
// clang-format on

TEST(AnchorTypePagesGui, PageScreenshots)
{
  CGuiTestSession::Get();
  // A failed ASSERT leaves the whole test, so the pages after it are not tried, while a failed
  // EXPECT lets the loop go on. The trace names the page in either case.
  for (const PageCase& c : kPages)
  {
    SCOPED_TRACE(c.pszFile);
    CInputTestProject project;
    // The frame is made with new because wxWidgets deletes a top-level window itself once Destroy
    // is called.
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(0, 0), wxSize(900, 300));
    pFrame->Show();
    CWxHostWnd host;
    ASSERT_TRUE(host.Attach(pFrame));
    CKsarInputBaseDlg& page = project.Page(c.nMenuId);
    project.Input().SetCurrentDialog(&page);
    ASSERT_TRUE(page.Create(page.GetIDD(), &host));
    page.RemoveCaptionBar();
    CRect rcWindow;
    page.GetWindowRect(&rcWindow);
    // The 900 x 300 given above is only a starting size. The frame is fitted to the page here so
    // that a larger page is not cut off in the capture.
    pFrame->SetClientSize(rcWindow.Width(), rcWindow.Height());
    page.ShowWindow(SW_SHOW);
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
    CGuiTestSession::Get().Pump(150);

    const CScreenshotStats shot =
        CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/" + c.pszFile);
    CRect rcPage;
    page.GetClientRect(&rcPage);
    ASSERT_GT(shot.nWidth, 0);
    EXPECT_EQ(shot.nWidth, rcPage.Width());
    EXPECT_EQ(shot.nHeight, rcPage.Height());
    EXPECT_GE(shot.nDistinctColours, 8);
    CWnd* pGridWnd = page.GetDlgItem(static_cast<int>(IDC_INPUT_GRID));
    ASSERT_NE(pGridWnd, nullptr);
    auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(pGridWnd));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->GetNumberCols(), c.nColumns);
    if (c.nStripItem)
    {
      CWnd* pItem = page.GetDlgItem(static_cast<int>(c.nStripItem));
      ASSERT_NE(pItem, nullptr);
      CRect rcItem, rcGrid;
      pItem->GetWindowRect(&rcItem);
      pGridWnd->GetWindowRect(&rcGrid);
      // Both rectangles are in screen coordinates, so they compare directly. The strip may touch
      // the grid's bottom edge but not overlap it.
      EXPECT_GE(rcItem.top, rcGrid.bottom) << "the strip sits below the grid";
      EXPECT_TRUE(pItem->IsWindowVisible());
    }
    // Windows are closed from the inside out: the page, its host, then the frame.
    page.DestroyWindow();
    host.DestroyWindow();
    pFrame->Destroy();
    // Destroy only queues the frame for deletion. Pumping lets that happen before the next turn
    // opens its own frame.
    CGuiTestSession::Get().Pump(50);
  }
}
} // namespace
