// The piece bracket page and the deck plate table popup on screen: the page realised inside a plain
// frame with its ten columns and the three titles that head a pair each; the table popup opened
// from the deck plate page's button through the real modal run, one row per row of the table.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "InputTestProject.h"

#include "MemberType/Deck/BokgongTable.h"
#include "MemberType/Deck/DlgBokgongDBAdd.h"
#include "MemberType/Deck/InputDefBokgong.h"
#include "MemberType/Deck/InputDefPieceBracket.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "DBControl.h"

#include "FrontEnd/PeerRegistry.h"
#include "Hosting/WxHostWnd.h"

#include <wx/frame.h>
#include <wx/grid.h>

#include <gtest/gtest.h>

namespace
{
// A type page realised inside a plain frame sized to it, shown and painted.
class CShownPage
{
public:
  CShownPage(CInputTestProject& project, UINT nMenuId) : m_page(project.Page(nMenuId))
  {
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(0, 0), wxSize(900, 300));
    m_pFrame->Show();
    EXPECT_TRUE(m_host.Attach(m_pFrame));
    project.Input().SetCurrentDialog(&m_page);
    EXPECT_TRUE(m_page.Create(m_page.GetIDD(), &m_host));
    m_page.RemoveCaptionBar();
    CRect rcWindow;
    m_page.GetWindowRect(&rcWindow);
    m_pFrame->SetClientSize(rcWindow.Width(), rcWindow.Height());
    m_page.ShowWindow(SW_SHOW);
    EXPECT_TRUE(CGuiTestSession::Get().PumpUntilPainted(m_page));
    CGuiTestSession::Get().Pump(150);
  }
  ~CShownPage()
  {
    m_page.DestroyWindow();
    m_host.DestroyWindow();
    m_pFrame->Destroy();
    CGuiTestSession::Get().Pump(50);
  }
  CKsarInputBaseDlg& Page() { return m_page; }

private:
  CKsarInputBaseDlg& m_page;
  wxFrame* m_pFrame = nullptr;
  CWxHostWnd m_host;
};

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
  CShownPage shown(project, 12084);
  auto& page = static_cast<CInputDefPieceBracket&>(shown.Page());
  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/member-type-piece-bracket.png");
  CRect rcPage;
  page.GetClientRect(&rcPage);
  ExpectShotOfClient(shot, rcPage);
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(pGrid->GetNumberCols(), 10);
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
  CShownPage shown(project, 12080);
  CDBControl& db = project.Project().Catalogue().m_pDBDefault->m_DBControl;
  std::vector<CStringArray> rows;
  ASSERT_TRUE(db.ReadTable(kBokgongTable, rows));
  ASSERT_FALSE(rows.empty());
  CDlgBokgongDBAdd popup(&shown.Page());
  popup.m_pStd = &project.Input();
  CScreenshotStats shot;
  CRect rcPopup;
  int nGridRows = 0;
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
  EXPECT_EQ(popup.Ticks().GetTickedRow(), kTickFirstRow + 1);
}
} // namespace
