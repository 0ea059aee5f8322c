// The material catalogue, alignment, ground-surface and site list pages and the boring-pattern picker on
// screen: realised in a plain frame as the shell docks them, with their grids drawn from the section
// database and the project's sites.
#include "GuiTestSession.h"
#include "Screenshot.h"
#include "ShownPage.h"

#include "AlignmentFixture.h"
#include "InputTestProject.h"
#include "LineInfo.h"

#include "ProjectSetup/DlgAddSection.h"
#include "ProjectSetup/DlgBoringPattern.h"
#include "ProjectSetup/DlgGroundConstRef.h"
#include "Script/DialogDriver.h"
#include "Skedra/Skedra.h"
#include "ProjectSetup/InputBaseComposition.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarObj.h"
#include "ProjectSetup/InputBaseGround.h"
#include "ProjectSetup/InputBaseLineInfo.h"
#include "ProjectSetup/InputBaseMaterialDB.h"
#include "ProjectSetup/InputBasePlan.h"
#include "StructureLayout/GroundInfo/InputLayoutGroundInfo.h"
#include "StructureLayout/InputLayoutRetainingWall.h"
#include "StructureLayout/InputLayoutSidePile.h"
#include "Commands/ExcavationWallPiece.h"
#include "Command/CmdManage.h"
#include "VxLtEntityItem.h"
#include "BoringData.h"
#include "Ground/KsarGeologicColSec.h"
#include "Wall/KsarRetainingWall.h"

#include "FrontEnd/PeerRegistry.h"
#include "Hosting/WxHostWnd.h"

#include <wx/frame.h>
#include <wx/grid.h>

#include <gtest/gtest.h>

namespace
{
// Checks that the realised wxGrid and the page's own grid object hold the same text, so a page
// that fills its grid without the screen following would fail.
TEST(InputPagesGui, MaterialCatalogueScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  auto& page = *project.Input().GetDialogAs<CInputBaseMaterialDB>(12002);
  CShownPage shown(project.Input(), page, CInputBaseMaterialDB::IDD);
  shown.Capture("input-base-material-db.png");
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_GT(pGrid->GetNumberRows(), 3) << "the H shapes of the section database";
  // Compared with the page's grid instead of a literal, so the check does not depend on which
  // shape the section database puts in this cell.
  EXPECT_EQ(pGrid->GetCellValue(2, 1), wxString::FromUTF8(page.m_Grid.GetTextMatrix(2, 1).GetString()));
}

// The page is realised at its natural size, made 200 pixels taller and laid out again; the tab
// strip is measured on both sides of that change.
TEST(InputPagesGui, MaterialCatalogueGridReachesTheShapeTabsInATallerPane)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  auto& page = *project.Input().GetDialogAs<CInputBaseMaterialDB>(12002);
  CShownPage shown(project.Input(), page, CInputBaseMaterialDB::IDD);
  CWnd* pTabs = page.GetDlgItem(IDC_MATERIAL_SUBTAB);
  ASSERT_NE(pTabs, nullptr);
  CRect rcTabsBefore;
  // Taken before the resize. Only the height is compared later, as the strip is expected to move
  // down with the bottom edge.
  pTabs->GetWindowRect(&rcTabsBefore);
  CRect rcPage;
  page.GetWindowRect(&rcPage);
  page.MoveWindow(0, 0, rcPage.Width(), rcPage.Height() + 200);
  shown.Fit();
  CRect rcTabs;
  CRect rcGrid;
  pTabs->GetWindowRect(&rcTabs);
  page.m_Grid.GetWindowRect(&rcGrid);
  // The shape tabs keep their height at the bottom; the grid takes the new room down to them.
  EXPECT_EQ(rcTabs.Height(), rcTabsBefore.Height());
  // The bottom of a CRect is exclusive, so equality means that grid and tabs touch with neither a
  // gap nor an overlap.
  EXPECT_EQ(rcGrid.bottom, rcTabs.top);
  EXPECT_GT(rcGrid.Height(), 200);
}

TEST(InputPagesGui, AlignmentScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  // The alignment is added before the page is realised, so the page finds a line to list.
  AddTestAlignment(project.Root());
  auto& page = *project.Input().GetDialogAs<CInputBaseLineInfo>(12003);
  CShownPage shown(project.Input(), page, CInputBaseLineInfo::IDD);
  // As in Win32, CheckDlgButton only sets the mark and sends no click, so the handler is called by
  // hand. Fit comes after it, because the details change what the page has to lay out.
  page.CheckDlgButton(IDC_INPUT_SHOW_DETAIL, 1);
  page.OnCheckShowDetail();
  shown.Fit();
  shown.Capture("input-base-line-info.png");
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // Asserted because the checks below read row 3: row 0 is the header, 1 is BP, 2 the intersection
  // point and 3 is EP.
  ASSERT_EQ(pGrid->GetNumberRows(), 4) << "the header, BP, one intersection point and EP";
  EXPECT_EQ(pGrid->GetCellValue(3, 0), "EP");
  EXPECT_EQ(pGrid->GetCellValue(3, 2), "200.000000") << "the plan x in the column \"Y 좌표 (m)\"";
}

TEST(InputPagesGui, SiteListScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  auto& page = *project.Input().GetDialogAs<CInputBaseComposition>(12007);
  // Set before the page is realised, so that it is already in force when the page first fills its
  // grids.
  page.SetUsedFlag(TRUE);
  CShownPage shown(project.Input(), page, CInputBaseComposition::IDD);
  shown.Capture("input-base-composition.png");
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(pGrid->GetNumberRows(), 3);
  EXPECT_EQ(pGrid->GetCellValue(0, 1), wxString::FromUTF8("가시설명"));
}
// The same page as in the plain site list test, but with the wizard switched on in the project
// root and a prepared record on the first site; two more grids must then appear beside the list.
TEST(InputPagesGui, SiteListWizardScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  // The mode and the record are both written before the page is realised, since nothing here asks
  // the page to refresh afterwards.
  project.Root().m_nEasyInputWizard = 1;
  CKsarEasyBaseTempConst& record = *project.Root().GetTempObj(0)->GetEasyBaseTempConst();
  record.m_nTempType = 1;
  // Three layers give the level grid its expected width: the heading column, the count column and
  // one for each layer, 2 + 3 = 5.
  record.MakeLayer(3);
  auto& page = *project.Input().GetDialogAs<CInputBaseComposition>(12007);
  page.SetUsedFlag(TRUE);
  CShownPage shown(project.Input(), page, CInputBaseComposition::IDD);
  shown.Capture("input-base-composition-wizard.png");
  auto* pType = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_GridType));
  auto* pLevel = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_GridLevel));
  ASSERT_NE(pType, nullptr);
  ASSERT_NE(pLevel, nullptr);
  // IsShownOnScreen also requires every parent to be shown, so a grid on a hidden panel would not
  // pass.
  EXPECT_TRUE(pType->IsShownOnScreen());
  EXPECT_EQ(pType->GetCellValue(1, 0), wxString::FromUTF8("양면가시설"));
  EXPECT_EQ(pLevel->GetNumberCols(), 5) << "the heading, the count and three levels";
  // Window rectangles are in screen coordinates, so the two controls can be compared directly.
  // Right is exclusive, and equal values mean the list just touches the type grid.
  CRect rcList, rcType;
  page.GetDlgItem(IDC_INPUT_GRID)->GetWindowRect(&rcList);
  page.GetDlgItem(IDC_INPUT_GRID2)->GetWindowRect(&rcType);
  EXPECT_LE(rcList.right, rcType.left) << "the list ends before the wizard grids";
}

// Covers the page twice: first as it opens, with the end station and the layout of the selection
// boxes, then with the details switched on, when the tab control must appear.
TEST(InputPagesGui, GroundSurfaceScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  const CLineInfo* pLine = AddTestAlignment(project.Root());
  auto& page = *project.Input().GetDialogAs<CInputBaseGround>(12005);
  CShownPage shown(project.Input(), page, CInputBaseGround::IDD);
  shown.Capture("input-base-ground.png");
  CString strEnd;
  page.GetDlgItemText(IDC_GROUND_STA_END, strEnd);
  CString strExpected;
  // The station is divided by 1000 to get metres, and %lf prints six decimals: a station of 200000
  // would read "200.000000". The comparison is on text, so the page must use the same format.
  strExpected.Format("%lf", pLine->GetStationEpLine() / 1000.0);
  EXPECT_EQ(strEnd, strExpected) << "the line's EP station in m";
  EXPECT_TRUE(page.GetDlgItem(14787)->IsWindowEnabled()) << "the contour button";
  // The band's boxes show their longest item ("종단 계획고") whole and stay in their rows.
  for (const UINT nId : {IDC_GROUND_LINE, IDC_GROUND_PROFILE})
  {
    // Both passes fail at the same source lines; the trace adds the control's id to tell them
    // apart.
    SCOPED_TRACE(nId);
    const wxWindow* pBox = GetRealisedWindow(page.GetDlgItem(static_cast<int>(nId)));
    ASSERT_NE(pBox, nullptr);
    EXPECT_GE(pBox->GetSize().x, pBox->GetBestSize().x) << "the items fit the box";
  }
  // Checks the order down the page: line box, then profile box, then the start station.
  const wxRect profile = GetRealisedWindow(page.GetDlgItem(IDC_GROUND_PROFILE))->GetRect();
  EXPECT_LE(GetRealisedWindow(page.GetDlgItem(IDC_GROUND_LINE))->GetRect().GetBottom(), profile.GetTop());
  EXPECT_LE(profile.GetBottom(),
            GetRealisedWindow(page.GetDlgItem(IDC_GROUND_STA_START))->GetRect().GetTop());
  // The node and cell tabs over their empty grid show with the details.
  page.CheckDlgButton(IDC_INPUT_SHOW_DETAIL, BST_CHECKED);
  page.OnCheckShowDetail();
  shown.Fit();
  shown.Capture("input-base-ground-details.png");
  EXPECT_TRUE(page.m_ctlTab.IsWindowVisible());
  EXPECT_EQ(page.m_ctlTab.GetItemCount(), 2);
}

// Types the dimensions of a section into the modal popup as a user would and checks that the
// preview has drawn something from them. The popup is cancelled, so the test never confirms the
// new section.
TEST(InputPagesGui, AddSectionPreviewScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CDlgAddSection popup;
  popup.SetInputStd(&project.Input());
  // The kind is chosen before DoModal, so the popup opens with it already set.
  popup.SetKind(0, 0);
  CScreenshotStats shot;
  CRect rcPopup;
  int nObjects = 0;
  // Queued before DoModal, which blocks until the popup ends; the handler runs inside that modal
  // loop and closes the popup itself.
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        CDialogDriver driver(popup);
        // The first pair spells out its type and the braces after it follow suit. Each text is
        // followed by a loss of focus, as when a user tabs out of the field, so that edit handlers
        // tied to leaving a field run too.
        for (const auto& [nID, pszText] : {std::pair<UINT, const char*>{14255, "300"},
                                           {14253, "300"},
                                           {14260, "10"},
                                           {14274, "15"},
                                           {14281, "18"}})
        {
          driver.SetText(nID, pszText);
          driver.KillFocus(nID);
        }
        CGuiTestSession::Get().Pump(300);
        // Read while the popup is still open. The count starts at 0, so the check after the run
        // fails if the preview stays empty or the handler never gets this far.
        nObjects = popup.m_view.GetSkedra()->GetObjCount();
        popup.GetClientRect(&rcPopup);
        shot =
            CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() + "/add-section-preview.png");
        popup.EndDialog(IDCANCEL);
      });
  // Returns the code the handler gave to EndDialog, so IDCANCEL shows that the handler ran to its
  // end.
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
  EXPECT_GT(nObjects, 0) << "the H shape with its dimensions";
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPopup.Width());
  EXPECT_GE(shot.nDistinctColours, 8);
}

TEST(InputPagesGui, PlanScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarObj* pSite = project.Root().GetTempObj(0);
  // Added in reverse on purpose for the check: the grid must list them by name, not by order of
  // creation. A space sorts before a digit, giving "W 1", "W 2", "W10" in rows 1 to 3.
  for (const char* pszName : {"W10", "W 2", "W 1"})
    pSite->AddRetainingWall()->SetWallName(pszName);
  auto& page = *project.Input().GetDialogAs<CInputBasePlan>(12008);
  CShownPage shown(project.Input(), page, CInputBasePlan::IDD);
  // The grids show with the detail input.
  page.CheckDlgButton(IDC_INPUT_SHOW_DETAIL, BST_CHECKED);
  page.OnCheckShowDetail();
  shown.Fit();
  shown.Capture("input-base-plan.png");
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // One header row and three walls; asserted since the cells below are read by row.
  ASSERT_EQ(pGrid->GetNumberRows(), 4);
  EXPECT_EQ(pGrid->GetCellValue(1, 0), "W 1");
  EXPECT_TRUE(pGrid->IsShownOnScreen());
  // The page's own grid object is checked as well as the wxGrid, so both sides are known to agree
  // on the order.
  EXPECT_EQ(page.m_Grid.GetTextMatrix(1, 0), "W 1");
  EXPECT_EQ(page.m_Grid.GetTextMatrix(3, 0), "W10");
  auto* pNote = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_GridNote));
  ASSERT_NE(pNote, nullptr);
}

// Every page with a site combo shows "가시설 N : " and a site name whole, beside its right neighbour.
TEST(InputPagesGui, SiteComboShowsALongSiteNameWhole)
{
  CGuiTestSession::Get();
  // Each entry names the control that stands to the right of the combo: a button on the plan page,
  // the site spinner on the others.
  const struct
  {
    const char* pszPage;
    UINT nMenuId;
    UINT nNeighbourID;
  } pages[] = {{"plan", 12008, IDC_PLAN_CREATE_BY_LINE},         {"retaining wall", 12011, IDC_INPUT_SPIN_TEMP},
               {"wale", 12014, IDC_INPUT_SPIN_TEMP},             {"support", 12015, IDC_INPUT_SPIN_TEMP},
               {"analysis section", 12050, IDC_INPUT_SPIN_TEMP}, {"construction", 12053, IDC_INPUT_SPIN_TEMP},
               {"deck main girder", 12022, IDC_INPUT_SPIN_TEMP}, {"deck steel tally", 12044, IDC_INPUT_SPIN_TEMP}};
  for (const auto& c : pages)
  {
    SCOPED_TRACE(c.pszPage);
    // A new project for each page keeps one page's state from reaching the next. The shown page is
    // declared later in the loop body and so is destroyed before the project it refers to.
    CInputTestProject project;
    // Named before the page is realised, as the combo's text is read without any refresh. The site
    // at index 0 is shown to the user as number 1.
    project.Root().GetTempObj(0)->SetName("건축 1공구");
    CKsarInputBaseDlg* pPage = project.Input().GetDialogByMenuID(c.nMenuId);
    ASSERT_NE(pPage, nullptr);
    // The page is known only through its base class here, so the template id comes from GetIDD()
    // and not from a class constant.
    CShownPage shown(project.Input(), *pPage, pPage->GetIDD());
    CWnd* pCombo = pPage->GetDlgItem(IDC_INPUT_COMBO_TEMP);
    CWnd* pNeighbour = pPage->GetDlgItem(c.nNeighbourID);
    ASSERT_NE(pCombo, nullptr);
    ASSERT_NE(pNeighbour, nullptr);
    CString strText;
    pCombo->GetWindowText(strText);
    // Asserted because the width check measures this very text: with an empty or shorter text a
    // narrow combo would pass. A text 120 pixels wide asks for a control of at least 176.
    ASSERT_EQ(strText, "가시설 1 : 건축 1공구");
    CRect rcCombo;
    CRect rcNeighbour;
    pCombo->GetWindowRect(&rcCombo);
    pNeighbour->GetWindowRect(&rcNeighbour);
    // The drop-down button, the text box's padding and the borders take about 56 pixels of the control.
    EXPECT_GE(rcCombo.Width(), pCombo->GetTextExtent(strText).cx + 56) << rcCombo.Width();
    EXPECT_LE(rcCombo.right, rcNeighbour.left);
  }
}

// Opens the picker with a soil name already in it and checks which pattern it selects by itself;
// the handler only captures and cancels, without touching a radio button.
TEST(InputPagesGui, BoringPatternPickerScreenshot)
{
  CGuiTestSession::Get();
  CDlgBoringPattern popup;
  // Must be set before DoModal, since the popup takes its first selection from this text.
  popup.m_strText = "점토";
  CScreenshotStats shot;
  CRect rcPopup;
  CGuiTestSession::Get().Post(
      [&]
      {
        CGuiTestSession::Get().PumpUntilPainted(popup);
        CGuiTestSession::Get().Pump(150);
        popup.GetClientRect(&rcPopup);
        shot = CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() + "/boring-pattern.png");
        popup.EndDialog(IDCANCEL);
      });
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
  // The popup object outlives its window, so the pattern can still be asked for after the run. As
  // nothing was clicked, the value comes from the soil name alone.
  EXPECT_EQ(popup.GetPattern(), 1) << "the radio of the cell's soil";
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPopup.Width());
  EXPECT_EQ(shot.nHeight, rcPopup.Height());
  EXPECT_GE(shot.nDistinctColours, 8);
}
// This popup is opened with ShowPopup, which returns at once, so the test body drives it directly
// and needs no posted handler, but it must also close the window itself.
TEST(InputPagesGui, GroundConstRefScreenshot)
{
  CGuiTestSession::Get();
  CDlgGroundConstRef popup;
  popup.ShowPopup();
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(popup));
  // Source first, then the second tab (the index counts from 0); the pump after them gives the
  // picture time to load before IsLoaded is asked.
  ASSERT_TRUE(CDialogDriver(popup).SelectCombo(IDC_GROUND_REF_SOURCE, "흙막이 공학 (구미)"));
  ASSERT_TRUE(CDialogDriver(popup).SelectTab(IDC_GROUND_REF_TABS, 1));
  CGuiTestSession::Get().Pump(300);
  EXPECT_TRUE(popup.IsLoaded());
  CRect rcPopup;
  // A client rectangle starts at 0,0, so its right and bottom are the width and height, and only
  // those two edges need comparing with the picture's.
  popup.GetClientRect(&rcPopup);
  EXPECT_GE(rcPopup.right, CDlgGroundConstRef::kPictureRect.right) << "the picture fits the popup";
  EXPECT_GE(rcPopup.bottom, CDlgGroundConstRef::kPictureRect.bottom);
  const CScreenshotStats shot =
      CaptureWindow(popup, CGuiTestSession::Get().GetScreenshotFolder() + "/ground-const-ref.png");
  EXPECT_EQ(shot.nWidth, rcPopup.Width());
  EXPECT_EQ(shot.nHeight, rcPopup.Height());
  EXPECT_GE(shot.nDistinctColours, 8);
  // The window is closed and its pending events are handled while the popup object still exists;
  // it goes out of scope right after.
  popup.DestroyWindow();
  CGuiTestSession::Get().Pump(50);
}

// Builds a column of three layers, opens the page on its boring tab and checks how the soil codes
// come out as text, along with the look of a locked cell and the unit in a heading.
TEST(InputPagesGui, GroundInfoBoringLogScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  // The type is stored first because SetStringUnitType takes no argument and has to work from it.
  // The heading checked below, "rt(kN/m³)", shows the resulting unit.
  project.Root().m_nUnitType = 1;
  project.Root().SetStringUnitType();
  CKsarGeologicColSec* pColumn = project.Root().AddGeoColSec();
  pColumn->GetBoringDataEx()->m_strName = "BH-1";
  // The layers must be made before the loop fetches them by index.
  pColumn->MakeBoring(3);
  const LONG codes[] = {4, 8, 9}; // 실트, 풍화암, 연암
  for (INT_PTR i = 0; i < 3; ++i)
  {
    CBoringData* pLayer = pColumn->GetBoringDataEx()->GetBoringByIndex(i);
    pLayer->m_nSoilCode = codes[i];
    // Depths grow down the column: 3, 6 and 9 for the three layers.
    pLayer->m_dDepth = 3.0 * static_cast<double>(i + 1);
  }
  auto& page = *project.Input().GetDialogAs<CInputLayoutGroundInfo>(12010);
  // Chosen before the page is realised, so that it opens on the boring log, whose grid is the one
  // checked.
  page.SetCurTab(CInputLayoutGroundInfo::kTabBoring);
  CShownPage shown(project.Input(), page, CInputLayoutGroundInfo::IDD);
  page.CheckDlgButton(IDC_INPUT_SHOW_DETAIL, BST_CHECKED);
  page.OnCheckShowDetail();
  shown.Fit();
  CGuiTestSession::Get().Pump(150);
  shown.Capture("input-layout-ground-info.png");
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_boringLog.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_TRUE(pGrid->IsShownOnScreen());
  EXPECT_TRUE(pGrid->IsReadOnly(1, 1));
  EXPECT_EQ(pGrid->GetCellBackgroundColour(1, 1), wxColour(255, 242, 200));
  // Layer i stands in row i + 1, below the header. Column 1 holds the broad class and column 2 the
  // soil itself: code 4 in row 1 reads "토사" and "실트", code 8 in row 2 reads "풍화암".
  EXPECT_EQ(pGrid->GetCellValue(1, 1), wxString::FromUTF8("토사"));
  EXPECT_EQ(pGrid->GetCellValue(2, 1), wxString::FromUTF8("풍화암"));
  EXPECT_EQ(pGrid->GetCellValue(0, 6), wxString::FromUTF8("rt(kN/m³)"));
  EXPECT_EQ(pGrid->GetCellValue(1, 2), wxString::FromUTF8("실트"));
}

// Gives the site two excavation faces in the model and checks that the page lists them by their
// entity names, although no retaining wall has been added to the site.
TEST(InputPagesGui, RetainingWallLayoutScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarObj* pSite = project.Root().GetTempObj(0);
  // The site needs its own item in the model tree first, because the loop hangs the faces under
  // GetLtItem().
  pSite->SetLtItem(project.Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
  for (int i = 0; i < 2; ++i)
  {
    auto* pFace = new CSmartPieceExcavationWall;
    const double x = 10.0 * i;
    // Corners run from the top left down, across and up again. Both faces lie in the plane y = 0
    // from z = 10 to 0; the first spans x = 0 to 10, the second 10 to 20, so they share the edge
    // at x = 10.
    pFace->SetRectangle(CVector(x, 0, 10), CVector(x, 0, 0), CVector(x + 10, 0, 0), CVector(x + 10, 0, 10));
    pSite->GetLtItem()->TakeLtEtt(pFace, i == 0 ? "ExcavationWall1" : "ExcavationWall2");
  }
  auto& page = *project.Input().GetDialogAs<CInputLayoutRetainingWall>(12011);
  CShownPage shown(project.Input(), page, CInputLayoutRetainingWall::IDD);
  page.CheckDlgButton(IDC_INPUT_SHOW_DETAIL, BST_CHECKED);
  page.OnCheckShowDetail();
  shown.Fit();
  shown.Capture("input-layout-retaining-wall.png");
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_TRUE(pGrid->IsShownOnScreen());
  // Rows 0 and 1 carry headings here, so the first face is found in row 2.
  EXPECT_EQ(pGrid->GetCellValue(2, 1), wxString::FromUTF8("ExcavationWall1"));
  EXPECT_EQ(pGrid->GetCellValue(1, 4), wxString::FromUTF8("분할점위치"));
}

// Switches the side-pile page from piles to corners and checks that the grid is rebuilt with the
// corner headings and a row for the second wall.
TEST(InputPagesGui, SidePileCornerScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarObj* pSite = project.Root().GetTempObj(0);
  pSite->SetLtItem(project.Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
  // The walls are added before the page is realised, so that the corner grid has rows to show.
  for (const char* pszName : {"W 1", "W 2"})
    pSite->AddRetainingWall()->SetWallName(pszName);
  auto& page = *project.Input().GetDialogAs<CInputLayoutSidePile>(12012);
  CShownPage shown(project.Input(), page, CInputLayoutSidePile::IDD);
  page.CheckDlgButton(IDC_INPUT_SHOW_DETAIL, BST_CHECKED);
  page.OnCheckShowDetail();
  // Clears every button in the id range and marks the last one. Like CheckDlgButton it sends no
  // click, so OnClickEditKind is called next to make the page act on the new kind.
  page.CheckRadioButton(static_cast<int>(IDC_SIDEPILE_KIND_PILES),
                        static_cast<int>(IDC_SIDEPILE_KIND_CORNERS),
                        static_cast<int>(IDC_SIDEPILE_KIND_CORNERS));
  page.OnClickEditKind();
  shown.Fit();
  shown.Capture("input-layout-side-pile-corner.png");
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_TRUE(pGrid->IsShownOnScreen());
  EXPECT_EQ(pGrid->GetCellValue(1, 1), wxString::FromUTF8("코너파일 종류"));
  EXPECT_EQ(pGrid->GetCellValue(3, 0), wxString::FromUTF8("W 2"));
  // The test never sets a corner type, so "A type" is what the page shows for a wall without a
  // choice of its own.
  EXPECT_EQ(pGrid->GetCellValue(3, 1), wxString::FromUTF8("A type"));
}

} // namespace
