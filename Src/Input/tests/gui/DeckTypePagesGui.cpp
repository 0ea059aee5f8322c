// The piece bracket page and the deck plate table popup on screen: the page realised inside a plain
// frame with its ten columns and the three titles that head a pair each; the table popup opened
// from the deck plate page's button through the real modal run, one row per row of the table.
#include "ShownPage.h"

#include "InputTestProject.h"

#include "MemberType/Deck/BokgongTable.h"
#include "MemberType/Deck/DlgBokgongDBAdd.h"
#include "MemberType/Deck/InputDefBokgong.h"
#include "MemberType/Deck/InputDefBearing.h"
#include "MemberType/Deck/InputDefPieceBracket.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "DBControl.h"

#include "FrontEnd/PeerRegistry.h"
#include "SkedraGLView.h"

#include <wx/grid.h>

#include <gtest/gtest.h>

namespace
{
// The size check ties the shot to the popup's own client area, and the floor of eight colours
// rejects a blank or flat picture. A failed ASSERT_GT leaves only this helper, so the calling test
// still goes on to its remaining checks.
void ExpectShotOfClient(const CScreenshotStats& shot, const CRect& rcClient)
{
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcClient.Width());
  EXPECT_EQ(shot.nHeight, rcClient.Height());
  EXPECT_GE(shot.nDistinctColours, 8);
}

TEST(DeckTypePagesGui, PieceBracketPageScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  auto& page = *project.Input().GetDialogAs<CInputDefPieceBracket>(12084);
  CShownPage shown(project.Input(), page, CInputDefPieceBracket::IDD);
  shown.Capture("member-type-piece-bracket.png");
  // The page's grid is a toolkit object; its cells and spans are read from the wxGrid realised for
  // it. The cast gives null when the window is absent or of another kind, so it is asserted before
  // use.
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(pGrid->GetNumberCols(), 10);
  // Each title must span two columns: 0 and 1, 3 and 4, 8 and 9. The last pair therefore ends
  // exactly at the tenth column.
  for (auto [nCol, pszTitle] : {std::pair{0, "강종"}, {3, "볼트제원"}, {8, "설치간격(m)"}})
  {
    SCOPED_TRACE(pszTitle);
    int nRows = 0;
    int nCols = 0;
    pGrid->GetCellSize(0, nCol, &nRows, &nCols);
    EXPECT_EQ(nCols, 2);
    EXPECT_EQ(pGrid->GetCellValue(0, nCol), wxString::FromUTF8(pszTitle));
  }
}

TEST(DeckTypePagesGui, DeckPlateTablePopupScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CShownPage shown(project.Input(), project.Page(12080), CInputDefBokgong::IDD);
  CDBControl& db = project.Project().Catalogue().m_pDBDefault->m_DBControl;
  // The expected row count comes from the catalogue table itself, so the test follows its
  // contents. An empty table is refused first, since the count below would then prove nothing.
  std::vector<CStringArray> rows;
  ASSERT_TRUE(db.ReadTable(kBokgongTable, rows));
  ASSERT_FALSE(rows.empty());
  CDlgBokgongDBAdd popup(&shown.Page());
  popup.m_pStd = &project.Input();
  CScreenshotStats shot;
  CRect rcPopup;
  int nGridRows = 0;
  // DoModal blocks until the popup ends, so the work on the open popup is posted beforehand and
  // runs inside the modal loop. The locals captured by reference outlive it, because DoModal
  // returns in this same scope. The lambda has to reach EndDialog, which is why a missing grid
  // merely leaves nGridRows at 0 and fails the count afterwards.
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        CGuiTestSession::Get().Pump(150);
        popup.GetClientRect(&rcPopup);
        shot = CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() +
                                        "/member-type-deck-plate-table.png");
        if (auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&popup.m_Grid)))
          nGridRows = pGrid->GetNumberRows();
        popup.EndDialog(IDCANCEL);
      });
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
  ExpectShotOfClient(shot, rcPopup);
  // The first kTickFirstRow grid rows stand ahead of the table's data and are added to the
  // expected count.
  EXPECT_EQ(nGridRows, kTickFirstRow + static_cast<int>(rows.size())) << "one row per row of the table";
}

TEST(DeckTypePagesGui, DeckPlateSearchPopupScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CDlgBokgongDBSearch popup;
  popup.m_pStd = &project.Input();
  CScreenshotStats shot;
  CRect rcPopup;
  int nGridCols = 0;
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        // Ticks the second data row before the pump, so that the repaint with the tick is done
        // when the shot is taken.
        popup.m_Grid.UserToggleCheck(kTickFirstRow + 1, 0);
        CGuiTestSession::Get().Pump(150);
        popup.GetClientRect(&rcPopup);
        shot = CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() +
                                        "/member-type-deck-plate-search.png");
        if (auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&popup.m_Grid)))
          nGridCols = pGrid->GetNumberCols();
        popup.EndDialog(IDCANCEL);
      });
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
  ExpectShotOfClient(shot, rcPopup);
  EXPECT_EQ(nGridCols, 12);
  // The ticked row is given as a grid row, with the leading rows counted, and not as an index into
  // the table. It is read after the popup has ended, from the object that is still in scope.
  EXPECT_EQ(popup.Ticks().GetTickedRow(), kTickFirstRow + 1);
}
} // namespace

TEST(DeckTypePagesGui, BearingBeamPreviewScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  auto& page = *project.Input().GetDialogAs<CInputDefBearing>(12083);
  CShownPage shown(project.Input(), page, CInputDefBearing::IDD);
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 900, 300), &page, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  // The page keeps only a pointer to the view it draws into. The previous one is remembered here
  // and put back at the end, because the local view is destroyed before the page is.
  CSkedraGLView* pOld = page.GetView();
  page.SetView(&view);
  // The drawing has to exist before ZoomAll can fit it, and the pump then lets the fitted view
  // paint before the capture.
  page.DrawInputSkedraView(TRUE);
  view.ZoomAll();
  CGuiTestSession::Get().Pump(300);
  const CScreenshotStats shot =
      CaptureWindow(view, CGuiTestSession::Get().GetScreenshotFolder() + "/member-type-bearing-preview.png");
  // An EXPECT and not an ASSERT, so that a failure still reaches the line that gives the page its
  // old view back.
  EXPECT_GE(shot.nDistinctColours, 3) << "the four bearing-beam views";
  page.SetView(pOld);
}
