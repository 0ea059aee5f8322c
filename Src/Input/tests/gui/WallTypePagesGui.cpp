// The retaining-wall (a C.I.P type shown), grouting, wale support bracket and pile bracing type
// pages on screen, each realised inside a plain frame with its grid's columns.
#include "ShownPage.h"

#include "InputTestProject.h"

#include "KsarInputBaseDlg.h"
#include "MemberType/Grouting/InputDefGrouting.h"
#include "MemberType/Wall/DlgPileSelect.h"
#include "MemberType/Wall/DlgRebarCIP.h"
#include "MemberType/Wall/InputDefRetainingWall.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "FrontEnd/PeerRegistry.h"
#include "Grid/GridCtrl.h"
#include "Hosting/WxHostWnd.h"
#include "Script/DialogDriver.h"
#include "Skedra/Skedra.h"

#include <wx/frame.h>
#include <wx/grid.h>

#include <gtest/gtest.h>

namespace
{
// clang-format off
struct PageCase { UINT nMenuId; const char* pszFile; int nColumns; };
// The id picks the page from the project, the file name serves as screenshot name and as trace
// label, and the last value is the grid's full column count. A column added to a page's grid has
// to be counted here too.
const PageCase kPages[] = {
    {12069, "member-type-wall.png", 9},
    {12070, "member-type-grouting.png", 12},
    {12072, "member-type-wale-bracket.png", 9},
    {12078, "member-type-side-pile-bracing.png", 4},
    {12087, "member-type-mid-pile-bracing.png", 4},
};
// clang-format on

TEST(WallTypePagesGui, PageScreenshots)
{
  CGuiTestSession::Get();
  for (const PageCase& c : kPages)
  {
    // Puts the page's file name into each failure message. A failed ASSERT_ still ends the whole
    // test, so the pages after it are not tried.
    SCOPED_TRACE(c.pszFile);
    // A new project for each case, so that no selection or open page carries over from the one
    // before.
    CInputTestProject project;
    // The wall page shows the built-in C.I.P type.
    project.Project().Catalogue().m_pDBDefault->m_nSelSoilWall = 3;
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(0, 0), wxSize(1000, 300));
    pFrame->Show();
    CWxHostWnd host;
    ASSERT_TRUE(host.Attach(pFrame));
    CKsarInputBaseDlg& page = project.Page(c.nMenuId);
    project.Input().SetCurrentDialog(&page);
    ASSERT_TRUE(page.Create(page.GetIDD(), &host));
    page.RemoveCaptionBar();
    // The caption bar is removed before measuring, so the frame is fitted to the page without it
    // and before the page is shown.
    CRect rcWindow;
    page.GetWindowRect(&rcWindow);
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
    // The control is checked first, then the toolkit window behind it, so a failure tells a
    // missing control from one that was not realised as a wxGrid.
    CWnd* pGridWnd = page.GetDlgItem(static_cast<int>(IDC_INPUT_GRID));
    ASSERT_NE(pGridWnd, nullptr);
    auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(pGridWnd));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(pGrid->GetNumberCols(), c.nColumns);
    // The cast below holds for this id alone, since the other pages are of other types.
    if (c.nMenuId == 12069)
    {
      const CGridCtrl& grid = static_cast<CInputDefRetainingWall&>(page).m_Grid;
      // A merged cell answers with the top left cell of its span, so (0, 1) giving (0, 0) proves
      // the merge. Column 8 is the last of the nine.
      EXPECT_EQ(grid.GetMergeOrigin(0, 1), (CCellID{0, 0})) << "\"Type\" spans two columns";
      EXPECT_EQ(grid.GetTextMatrix(0, 8), "CAP BEAM");
    }
    // Closed inside the loop, before the project of this case goes out of scope; the pump lets the
    // frame's deferred deletion run.
    page.DestroyWindow();
    host.DestroyWindow();
    pFrame->Destroy();
    CGuiTestSession::Get().Pump(50);
  }
}

TEST(WallTypePagesGui, ReinforcementPopupScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  CDlgRebarCIP popup;
  popup.m_pStd = &project.Input();
  popup.m_nMode = CDlgRebarCIP::kCIP;
  popup.m_nTypeIndex = 0;
  // This is the wall type the popup is pointed at by m_nTypeIndex = 0, so its kind has to be set
  // before DoModal.
  db.GetRetainingWall(0, 0)->m_nWallKind = 3;
  // The results are kept outside the lambda because the toolkit's grid can be asked only while the
  // popup is open. The checks wait until it is closed: an ASSERT_ failing inside the lambda would
  // skip EndDialog and leave DoModal waiting.
  CScreenshotStats shot;
  CRect rcPopup;
  int nCols = 0;
  int nSpan = 0;
  // DoModal blocks until the popup ends, so the work is posted beforehand and runs from the
  // popup's own event loop.
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        CGuiTestSession::Get().Pump(150);
        popup.GetClientRect(&rcPopup);
        shot = CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() + "/member-type-wall-rebar.png");
        // Without a grid both counts stay 0 and the checks after DoModal fail.
        if (auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&popup.m_Grid)))
        {
          nCols = pGrid->GetNumberCols();
          int nRows = 0;
          // wxGrid returns the rows and then the columns of the span, so nSpan = 3 means the
          // heading covers columns 3 to 5.
          pGrid->GetCellSize(0, 3, &nRows, &nSpan);
        }
        popup.EndDialog(IDCANCEL);
      });
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPopup.Width());
  EXPECT_EQ(shot.nHeight, rcPopup.Height());
  EXPECT_GE(shot.nDistinctColours, 8);
  EXPECT_EQ(nCols, 8);
  EXPECT_EQ(nSpan, 3) << "주철근 over Dia, cover and count";
}

// This popup belongs to the page and is opened by the page's own button, so the page has to be on
// screen first. The shown page is declared after the project and is therefore taken down before
// it, also when an ASSERT_ leaves the test early.
TEST(WallTypePagesGui, GroutingMethodPopupScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  auto& page = *project.Input().GetDialogAs<CInputDefGrouting>(12070);
  CShownPage shown(project.Input(), page, CInputDefGrouting::IDD);
  CDlgGroutingMethod& popup = page.m_dlgMethod;
  CScreenshotStats shot;
  CRect rcPopup;
  int nCols = 0;
  BOOL bRadio = FALSE;
  UINT nSchematic = 0;
  CRect rcSchematic;
  // Posted before the button is pressed; the checks further down rely on the popup having been
  // captured and closed by the time the press returns.
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        CGuiTestSession::Get().Pump(150);
        popup.GetClientRect(&rcPopup);
        shot = CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() + "/member-type-grouting-method.png");
        if (auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&popup.m_Grid)))
        {
          nCols = pGrid->GetNumberCols();
          // The first method's schematic cell in the popup's client coordinates.
          const wxRect cell = pGrid->CellToRect(2, 1);
          // CellToRect counts from the grid's inner cell window, so the positions of that window
          // and of the grid are added. With the grid at x = 10, the inner window at 0 and a cell
          // from 80 to 179, the area runs from 94 to 185; the inset of 4 keeps the cell's border
          // lines from counting as ink.
          const wxPoint at = pGrid->GetPosition() + pGrid->GetGridWindow()->GetPosition();
          rcSchematic = CRect(at.x + cell.x + 4, at.y + cell.y + 4, at.x + cell.GetRight() - 4,
                              at.y + cell.GetBottom() - 4);
        }
        bRadio = popup.m_Grid.GetCellType(CDlgGroutingMethod::kRadioRow, 1) == GRID_KIND_RADIO;
        nSchematic = popup.m_Grid.GetCellBitmap(2, 1);
        popup.EndDialog(IDCANCEL);
      });
  // Row 1 is the first one below the heading row, and pressing its button opens the popup for that
  // type.
  ASSERT_TRUE(page.m_Grid.UserPressButton(1, kGcMethodButton));
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPopup.Width());
  EXPECT_EQ(shot.nHeight, rcPopup.Height());
  EXPECT_GE(shot.nDistinctColours, 8);
  EXPECT_EQ(nCols, 15);
  EXPECT_TRUE(bRadio);
  EXPECT_EQ(nSchematic, 14060U);
  // The bitmap number shows what was assigned to the cell; the ink shows that something was really
  // painted there.
  EXPECT_TRUE(shot.HasInkIn(rcSchematic)) << "the schematic picture is drawn in its cell";
}

TEST(WallTypePagesGui, PileSelectPopupScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  // The wall kind is given twice, on the catalogue's type here and on the popup below, and the two
  // must agree. The section kind set next decides which pile list is expected.
  db.GetRetainingWall(0, 0)->m_nWallKind = 4;
  db.GetRetainingWall(0, 0)->m_nSectionKind = 2;
  CDlgPileSelect popup;
  popup.m_pStd = &project.Input();
  popup.m_nWallKind = 4;
  popup.m_nTypeIndex = 0;
  CScreenshotStats shot;
  CRect rcPopup;
  int nCols = 0;
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        CGuiTestSession::Get().Pump(150);
        popup.GetClientRect(&rcPopup);
        shot = CaptureWindow(popup,
                             CGuiTestSession::Get().GetScreenshotFolder() + "/member-type-pile-select.png");
        if (auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&popup.m_Grid)))
          nCols = pGrid->GetNumberCols();
        // Ends the modal loop; the same code comes back from DoModal and is checked there.
        popup.EndDialog(IDCANCEL);
      });
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPopup.Width());
  EXPECT_EQ(shot.nHeight, rcPopup.Height());
  EXPECT_GE(shot.nDistinctColours, 8);
  EXPECT_EQ(nCols, 15) << "the U-type sheet-pile list";
}

// Uses the same wall type as the pile list test, but picks a box type in the open popup and looks
// at the preview instead of the list.
TEST(WallTypePagesGui, PileSelectPopupShowsTheBoxWallPreview)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  db.GetRetainingWall(0, 0)->m_nWallKind = 4;
  db.GetRetainingWall(0, 0)->m_nSectionKind = 2;
  CDlgPileSelect popup;
  popup.m_pStd = &project.Input();
  popup.m_nWallKind = 4;
  popup.m_nTypeIndex = 0;
  CScreenshotStats shot;
  int nEntities = 0;
  bool bSelected = false;
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        // Chosen by its text, so renaming the item makes this false; the result is checked after
        // the popup has closed.
        bSelected = CDialogDriver(popup).SelectCombo(CDlgPileSelect::IDC_BOX_TYPE, "All Box Type");
        // A longer pump than elsewhere, giving the preview time to be rebuilt before its objects
        // are counted.
        CGuiTestSession::Get().Pump(300);
        nEntities = popup.m_view.GetSkedra()->GetObjCount();
        // A file name of its own, so the screenshot of the pile list test is not overwritten.
        shot = CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() +
                                        "/member-type-pile-select-box.png");
        popup.EndDialog(IDCANCEL);
      });
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
  EXPECT_TRUE(bSelected);
  EXPECT_GT(nEntities, 0) << "the all-box wall is drawn along five pile widths";
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8);
}
} // namespace

