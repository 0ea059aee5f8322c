// The deck pages on screen: the bearing-beam page of a deck with two beams of the offset layout and
// one placed by hand, its cell kinds as the realised grid has them; the deck-zone and main-girder
// pages drawn beside it; the steel tally's member list of a site with struts and wales.
#include "GuiTestSession.h"
#include "Screenshot.h"
#include "ShownPage.h"

#include "DeckFixture.h"
#include "InputTestProject.h"

#include "AlignmentFixture.h"
#include "StructureLayout/Deck/InputLiningBearingBeam.h"
#include "StructureLayout/Deck/InputLiningDeckMembers.h"
#include "StructureLayout/Deck/InputLiningInstrument.h"
#include "StructureLayout/Deck/InputLiningSteelTally.h"
#include "StructureLayout/Deck/InputLiningUtility.h"
#include "StructureLayout/Deck/InputLiningZone.h"

#include "Command/CmdManage.h"
#include "Commands/EarthWorkSection.h"

#include "Deck/KsarLinning.h"
#include "Fixture/QuantitySiteFixture.h"
#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "FrontEnd/PeerRegistry.h"
#include "Hosting/WxHostWnd.h"

#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/statbmp.h>

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// The page of the menu id, shown in a frame of its own size.
CShownPage ShowMenuPage(CInputTestProject& project, UINT nMenuId)
{
  // The page belongs to the project, so the project must outlive the CShownPage returned here.
  // Callers declare the project first, which makes the shown page go first.
  CKsarInputBaseDlg& page = project.Page(nMenuId);
  return CShownPage(project.Input(), page, page.GetIDD());
}

// The deck laid over a pit on screen: four walls round a 10 x 8 pit, "복공 전체 설치" pressed on the
// deck-zone page; the deck is in the model and the page's grid on screen shows its outline.
TEST(InputPagesGui, TheDeckIsLaidOverAPit)
{
  CGuiTestSession::Get();
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CKsarObj& site = *project.Root().GetTempObj(0);
  AddSiteTree(project, site);
  // The corners go round the pit in order. Wall i runs from corner i to corner (i + 1) % 4, so the
  // last one, i = 3, joins (0, 8) back to (0, 0) and closes the ring.
  const CVector corners[] = {CVector(0, 0, 10), CVector(10, 0, 10), CVector(10, 8, 10), CVector(0, 8, 10)};
  for (int i = 0; i < 4; ++i)
  {
    CKsarRetainingWall* pWall = site.AddRetainingWall();
    CVectorArray upper, lower;
    upper.Add(corners[i]);
    upper.Add(corners[(i + 1) % 4]);
    // The lower line repeats the x and y of the upper one at z = 0, which makes each wall vertical
    // and 10 high.
    lower.Add(CVector(corners[i].x, corners[i].y, 0));
    lower.Add(CVector(corners[(i + 1) % 4].x, corners[(i + 1) % 4].y, 0));
    pWall->SetArrBasicPosUpper(upper);
    pWall->SetArrBasicPosLower(lower);
  }
  CShownPage shown = ShowMenuPage(project, 12020);
  ASSERT_TRUE(shown.IsShown());
  auto& page = static_cast<CInputLiningZone&>(shown.Page());
  CDialogDriver user(page);
  // The detail box is ticked before the deck is created, and both go through the dialog driver as
  // a user's actions would. The column count checked below is that of the grid with details on.
  ASSERT_TRUE(user.Check(IDC_INPUT_SHOW_DETAIL, 1));
  ASSERT_TRUE(user.Click(IDC_LININGZONE_CREATE_ALL));
  CGuiTestSession::Get().Pump(150);
  ASSERT_EQ(site.m_mapLinning.GetCount(), 1) << "one deck over the pit";
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // Two name columns and five points make seven, so the points fill columns 2 to 6.
  EXPECT_EQ(pGrid->GetNumberCols(), 7) << "the names and the five outline points";
  EXPECT_EQ(pGrid->GetCellValue(0, 2).utf8_string(), "Point 1");
  // Point 1 is in column 2, so column 4 is point 3, the corner (10, 8), and row 2 holds its y.
  EXPECT_EQ(pGrid->GetCellValue(2, 4).utf8_string(), "8.000") << "y of the third point";
  shown.Capture("input-lining-zone-laid.png");
}

TEST(InputPagesGui, BearingBeamScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarObj& site = *project.Root().GetTempObj(0);
  AddSiteTree(project, site);
  NameDeckCatalogue(project);
  AddBearingWall(site);
  CKsarLinning* pDeck = AddDeckAlongWall(site);
  // The offset is set first because the default layout on the next line is made from it.
  pDeck->SetBearingOffsetFrTop(500.0);
  pDeck->SetDefaultBearingBeamByOffset();
  pDeck->AddBearingBeam(); // placed by hand
  // Two beams come from the offset layout and one is placed by hand. The hand-placed one is added
  // last, so it has index 2 and sits in grid row 4, under the two header rows.
  ASSERT_EQ(pDeck->GetBearingSize(), 3);

  CShownPage shown = ShowMenuPage(project, 12021);
  ASSERT_TRUE(shown.IsShown());
  auto& page = static_cast<CInputLiningBearingBeam&>(shown.Page());
  const CScreenshotStats shot = shown.Capture("input-lining-bearing.png");
  CRect rcPage;
  page.GetClientRect(&rcPage);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPage.Width());
  EXPECT_EQ(shot.nHeight, rcPage.Height());
  EXPECT_GE(shot.nDistinctColours, 8) << "not a uniform image";

  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // Two header rows and three beams make five. Beam i is in row i + 2, which the row numbers used
  // below depend on.
  ASSERT_EQ(pGrid->GetNumberRows(), 5);
  ASSERT_EQ(pGrid->GetNumberCols(), 13);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(pGrid->GetCellValue(i + 2, 0), wxString::Format("P%d", i + 1));
  // The check cell is only on the row of the beam placed by hand.
  wxGridCellRenderer* pHandTick = pGrid->GetCellRenderer(4, 1);
  // GetCellRenderer hands out a counted reference that the caller must release. These three are
  // held until after the loop, because pRadio is compared there with the renderer of each row.
  wxGridCellRenderer* pPlacedTick = pGrid->GetCellRenderer(2, 1);
  wxGridCellRenderer* pRadio = pGrid->GetCellRenderer(2, 2);
  EXPECT_NE(pHandTick, pPlacedTick);
  EXPECT_NE(pHandTick, pRadio);
  EXPECT_EQ(page.m_Grid.GetCellType(4, 1), GRID_KIND_CHECK);
  EXPECT_NE(page.m_Grid.GetCellType(2, 1), GRID_KIND_CHECK);
  for (int r = 2; r < 5; ++r)
  {
    SCOPED_TRACE(r);
    EXPECT_EQ(page.m_Grid.GetCellType(r, 2), GRID_KIND_RADIO);
    wxGridCellRenderer* pRowRadio = pGrid->GetCellRenderer(r, 2);
    // This compares addresses, so it asks for the same renderer object in every beam row and not
    // merely for one of the same kind.
    EXPECT_EQ(pRowRadio, pRadio) << "radio cells in column 2";
    // Gives back the reference taken two lines above, which is separate from the one pRadio holds.
    pRowRadio->DecRef();
    for (int c : {3, 4})
    {
      // The editor is reference-counted like the renderers. Finding a choice editor shows that the
      // cell opens as a drop-down list on screen.
      wxGridCellEditor* pEditor = pGrid->GetCellEditor(r, c);
      EXPECT_NE(dynamic_cast<wxGridCellChoiceEditor*>(pEditor), nullptr);
      pEditor->DecRef();
    }
    // The columns from 5 on, up to 12, can be read but not edited.
    for (int c = 5; c < 13; ++c)
      EXPECT_TRUE(pGrid->IsReadOnly(r, c)) << "column " << c;
  }
  for (wxGridCellRenderer* p : {pHandTick, pPlacedTick, pRadio})
    p->DecRef();
  // The lists hold the bearing beam names in column 3 and the bracket names in column 4. They are
  // read from two different rows, so the check is not tied to the first beam.
  EXPECT_EQ(page.m_Grid.GetComboStrings(2, 3), (std::vector<CString>{"받침보-A", "받침보-B"}));
  EXPECT_EQ(page.m_Grid.GetComboStrings(3, 4), (std::vector<CString>{"브라켓-A", "브라켓-B"}));
  EXPECT_EQ(pGrid->GetCellValue(2, 6), "W1");
  CRect rcGrid;
  page.m_Grid.GetWindowRect(&rcGrid);
  page.ScreenToClient(&rcGrid);
  EXPECT_TRUE(shot.HasInkIn(rcGrid)) << "the grid is drawn";
}

TEST(InputPagesGui, DeckZoneAndMainGirderScreenshots)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarObj& site = *project.Root().GetTempObj(0);
  AddSiteTree(project, site);
  NameDeckCatalogue(project);
  AddBearingWall(site);
  AddDeckAlongWall(site);
  const struct
  {
    UINT nMenuId;
    const char* pszFile;
  } pages[] = {{12020, "input-lining-zone.png"},
               {12022, "input-lining-girder.png"},
               {12025, "input-lining-midpile.png"}};
  // The pages share one project. Each CShownPage lives for a single turn, so one page is gone
  // before the next is shown.
  for (const auto& p : pages)
  {
    SCOPED_TRACE(p.pszFile);
    CShownPage shown = ShowMenuPage(project, p.nMenuId);
    ASSERT_TRUE(shown.IsShown());
    const CScreenshotStats shot = shown.Capture(p.pszFile);
    ASSERT_GT(shot.nWidth, 0);
    EXPECT_GE(shot.nDistinctColours, 8);
  }
}

// The deck member pages keep their detail switch at the right edge, and their level tabs as wide as
// the page, when the pane widens them.
TEST(InputPagesGui, DeckMemberPagesKeepTheDetailSwitchRight)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarObj& site = *project.Root().GetTempObj(0);
  AddSiteTree(project, site);
  const struct
  {
    UINT nMenuId;
    UINT nTabId; // 0: the page has no tabs
  } pages[] = {{12023, IDC_INPUT_TAB}, {12024, 0}, {12025, IDC_DECKPILE_TAB}, {12026, 0}};
  for (const auto& p : pages)
  {
    SCOPED_TRACE(p.nMenuId);
    CShownPage shown = ShowMenuPage(project, p.nMenuId);
    ASSERT_TRUE(shown.IsShown());
    CKsarInputBaseDlg& page = shown.Page();
    // Gives the gap between a control's right edge and the page's. With a page 800 wide and a
    // control ending at 780 it is 20. If the page grows to 1100 and the control follows to 1080,
    // it is still 20.
    const auto rightMargin = [&page](UINT nId)
    {
      CRect rcPage, rcItem;
      page.GetClientRect(&rcPage);
      page.GetDlgItem(static_cast<int>(nId))->GetWindowRect(&rcItem);
      page.ScreenToClient(&rcItem);
      return rcPage.right - rcItem.right;
    };
    // Both gaps are measured before the page is widened and serve as the expected values
    // afterwards, so the test does not depend on the layout's actual distances.
    const int nSwitchMargin = rightMargin(IDC_INPUT_SHOW_DETAIL);
    const int nTabMargin = p.nTabId ? rightMargin(p.nTabId) : 0;
    CRect rcWindow;
    page.GetWindowRect(&rcWindow);
    // Only the width changes. The pump that follows lets the controls be laid out again before
    // they are measured.
    page.MoveWindow(0, 0, rcWindow.Width() + 300, rcWindow.Height());
    CGuiTestSession::Get().Pump(100);
    EXPECT_EQ(rightMargin(IDC_INPUT_SHOW_DETAIL), nSwitchMargin);
    if (p.nTabId)
    {
      EXPECT_EQ(rightMargin(p.nTabId), nTabMargin) << "the tabs";
    }
  }
}

TEST(InputPagesGui, SteelTallyScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  // The struts and wales must be in the project before the page is shown, as the page lists what
  // it finds there.
  AddQuantitySite(project.Project(), 0);
  CShownPage shown = ShowMenuPage(project, 12044);
  ASSERT_TRUE(shown.IsShown());
  auto& page = static_cast<CInputLiningSteelTally&>(shown.Page());
  page.CheckDlgButton(IDC_INPUT_SHOW_DETAIL, 1);
  // CheckDlgButton only sets the tick and sends no click, so the handler is called by hand to make
  // the page react.
  page.OnCheckShowDetail();
  CGuiTestSession::Get().Pump(150);
  const CScreenshotStats shot = shown.Capture("input-lining-steel-tally.png");
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8);
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // At least one record is required. The exact number depends on the fixture's site and is left
  // open.
  EXPECT_GT(pGrid->GetNumberRows(), 2) << "the records under the two header rows";
  EXPECT_EQ(pGrid->GetNumberCols(), 12);
  EXPECT_TRUE(pGrid->IsReadOnly(2, 4)) << "the length is shown, not edited";
  CRect rcGrid;
  page.m_Grid.GetWindowRect(&rcGrid);
  page.ScreenToClient(&rcGrid);
  EXPECT_TRUE(shot.HasInkIn(rcGrid)) << "the grid is drawn";
}

TEST(InputPagesGui, EarthworkScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarObj& site = *project.Root().GetTempObj(0);
  site.CreateLtObj(project.Manage().GetRootItem());
  AddBearingWall(site);
  AddTestAlignment(project.Root());
  project.Manage().SetTemp(&site);
  project.Manage().StartAction(kCmdActionEarthWorkSec, "EarthWorkSec", 0);
  // The cast also confirms that StartAction made the earthwork action the current one. The calls
  // below need that type.
  auto* pAction = dynamic_cast<CCmdActEarthWorkSec*>(project.Manage().GetCurAction());
  ASSERT_NE(pAction, nullptr);
  std::vector<std::pair<CVector, CVector>> segments;
  std::vector<double> stations;
  // Four parallel cuts at x = 0, 3, 6 and 9, each from y = -10 to 10. Segments and stations are
  // filled together, so entry i of one belongs to entry i of the other.
  for (int i = 0; i < 4; ++i)
  {
    segments.emplace_back(CVector(3.0 * i, -10.0, 0.0), CVector(3.0 * i, 10.0, 0.0));
    stations.push_back(3.0 * i);
  }
  pAction->CreatePieceEarthWorkSec(segments, stations);
  // Called once all the pieces exist, since a section is linked to the one before it. FinishAction
  // then closes the action before the page is opened.
  pAction->SetLinkNumAll();
  pAction->FinishAction();

  CShownPage shown = ShowMenuPage(project, 12042);
  ASSERT_TRUE(shown.IsShown());
  auto& page = static_cast<CInputLiningUtility&>(shown.Page());
  page.CheckDlgButton(IDC_INPUT_SHOW_DETAIL, 1);
  page.OnCheckShowDetail();
  CGuiTestSession::Get().Pump(150);
  const CScreenshotStats shot = shown.Capture("input-lining-earthwork.png");
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_GE(shot.nDistinctColours, 8);
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // One header row and four sections make five, so section i is in row i, counting from 1.
  EXPECT_EQ(pGrid->GetNumberRows(), 5) << "a row per section under the header";
  // The Korean text is converted explicitly from UTF-8. A plain literal would be converted with
  // the current locale and might not match.
  EXPECT_EQ(pGrid->GetCellValue(1, 1), wxString::FromUTF8("단면1"));
  EXPECT_EQ(pGrid->GetCellValue(1, 4), wxString::FromUTF8("-"))
      << "the first section links to none before it";
  EXPECT_EQ(pGrid->GetCellValue(2, 4), wxString::FromUTF8("단면1")) << "linked to the section before it";
  // The column is hidden by a width of 0 but still exists, so it keeps its index and counts as a
  // column.
  EXPECT_EQ(pGrid->GetColSize(5), 0) << "the key column is hidden";
  for (UINT nID :
       {IDC_INPUT_GRID, IDC_INPUT_GRID2, IDC_INPUT_GRID3, IDC_EARTHWORK_CREATE, IDC_EARTHWORK_LINE})
  {
    CRect rc;
    page.GetDlgItem(static_cast<int>(nID))->GetWindowRect(&rc);
    page.ScreenToClient(&rc);
    EXPECT_TRUE(shot.HasInkIn(rc)) << nID;
  }
}

TEST(InputPagesGui, InstrumentScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  // No site is set up here. The page has to come up with its picture for a bare project.
  CShownPage shown = ShowMenuPage(project, 12041);
  ASSERT_TRUE(shown.IsShown());
  shown.Page().CheckDlgButton(IDC_INPUT_SHOW_DETAIL, 1);
  // Setting the tick does not notify the page, so the handler is run directly, as in the tests
  // above.
  shown.Page().OnCheckShowDetail();
  CGuiTestSession::Get().Pump(150);
  const CScreenshotStats shot = shown.Capture("input-lining-instrument.png");
  ASSERT_GT(shot.nWidth, 0);
  auto& page = static_cast<CInputLiningInstrument&>(shown.Page());
  auto* pPicture = dynamic_cast<wxStaticBitmap*>(GetRealisedWindow(&page.m_picture));
  ASSERT_NE(pPicture, nullptr);
  // The width is read from the bitmap itself, so a control without a picture fails here. The ink
  // check at the end is still needed, as a loaded picture might not be drawn.
  EXPECT_EQ(pPicture->GetBitmap().GetWidth(), 96) << "the mark of the current type is loaded";
  CRect rc;
  page.m_picture.GetWindowRect(&rc);
  page.ScreenToClient(&rc);
  EXPECT_TRUE(shot.HasInkIn(rc)) << "the mark of the current type is shown";
}

} // namespace
