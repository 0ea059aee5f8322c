// The support-layout pages on screen: the wale page realised for a wall with two wales on its
// first level and one on its second, its stretch table drawn with the coloured tail, the layer
// drop-downs and the section buttons; the support placement page with its earth-anchor table.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "InputTestProject.h"

#include "StructureLayout/InputLayoutSppStep.h"
#include "StructureLayout/InputLayoutSupport.h"
#include "StructureLayout/InputLayoutWale.h"

#include "Command/CmdManage.h"
#include "Commands/TendonEntities.h"
#include "Commands/WaleEntity.h"
#include "Commands/WallEntities.h"
#include "Fixture/SiteSupportFixture.h"
#include "Script/DialogDriver.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"

#include "FrontEnd/PeerRegistry.h"
#include "Grid/WxGridLook.h"
#include "Hosting/WxHostWnd.h"

#include <wx/frame.h>
#include <wx/grid.h>

#include <gtest/gtest.h>

namespace
{
// A wale of the wall on the level from x0 over the length (m), with its entity.
CKsarWale* AddWale(CKsarObj& site, CKsarSppStep& step, const CKsarRetainingWall& wall, double x0,
                   double dLength)
{
  // The wale and its entity refer to each other by key. The wall must already hold its own entity
  // key when this is called, because wall.GetKeyEtt() is passed on to the wale's entity below.
  CKsarWale* pWale = step.AddWale();
  // The level's elevation has to be set before the call: a level at 7.5 puts the wale at z = -2.5,
  // one at 5.0 at z = -5.0.
  const double z = step.GetElevation() - 10.0;
  pWale->SetDistStt(CVector(x0, 0.2, z));
  pWale->SetDistEnd(CVector(x0 + dLength, 0.2, z));
  // The length is set apart from the end points and has to agree with them: x0 = 10 with a length
  // of 6 runs from x = 10 to x = 16.
  pWale->SetLength(dLength);
  auto* pEtt = new CSmartBeamWale;
  pEtt->SetTempObj(&site);
  pEtt->SetKeyData(pWale->GetKey());
  pEtt->SetKeyEttRetWall(wall.GetKeyEtt());
  pEtt->SetRfKeySppStep(step.GetKey());
  site.GetLtItem()->TakeLtEtt(pEtt, "wale");
  pWale->SetKeyEtt(pEtt->GetKey());
  // Create comes last, when the site, the three keys and the wale's key back to the entity are in
  // place.
  pEtt->Create();
  return pWale;
}

// Shows the page in a frame of its own size, as the pane docks it.
template <class Page>
void ShowPage(CInputTestProject& project, Page& page, CWxHostWnd& host, wxFrame*& pFrame)
{
  // The frame goes back through the reference because the ASSERT_ checks need a function returning
  // void; a failed one leaves this function, not the calling test. The size given here is
  // provisional and is replaced below.
  pFrame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(20, 20), wxSize(600, 300));
  pFrame->Show();
  ASSERT_TRUE(host.Attach(pFrame));
  project.Input().SetCurrentDialog(&page);
  ASSERT_TRUE(page.Create(Page::IDD, &host));
  page.RemoveCaptionBar();
  page.ShowWindow(SW_SHOW);
  // The table is part of the page's detail.
  ASSERT_TRUE(CDialogDriver(page).Check(IDC_INPUT_SHOW_DETAIL, 1));
  // Measured after the caption bar is gone and the detail is switched on, so that the frame fits
  // the page with its table.
  CRect rcWindow;
  page.GetWindowRect(&rcWindow);
  pFrame->SetClientSize(rcWindow.Width(), rcWindow.Height());
  // A capture taken before the first paint could miss the table, hence the wait; the extra pump
  // lets follow-up events run.
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
  CGuiTestSession::Get().Pump(150);
}

// The table expected here has two heading rows and then a row per level; after two leading columns
// come six columns per stretch. Level 1 fills both stretches with its two wales, while level 2 has
// one wale and leaves the second stretch empty, which is the coloured tail.
TEST(InputPagesGui, WaleTableScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  project.WireModelToCommands();
  CKsarObj& site = *project.Root().GetTempObj(0);
  // The site needs its tree item first: the entities of the wall and of the wales are hung under
  // site.GetLtItem().
  site.SetLtItem(project.Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
  CKsarRetainingWall* pWall = ksar::test::AddSiteWall(site, CVector(0, 0, 10), CVector(20, 0, 10), 0.0);
  pWall->SetWallName("W 1");
  auto* pWallEtt = new CSmartBeamRetWall;
  pWallEtt->SetTempObj(&site);
  pWallEtt->Create(pWall->GetKey());
  // Has to come before the AddWale calls, which read this key to tie each wale to the wall.
  pWall->SetKeyEtt(pWallEtt->GetKey());
  site.GetLtItem()->TakeLtEtt(pWallEtt, "W 1");
  CKsarSppStep* pLevel1 = site.AddDataSppStep(CString());
  pLevel1->SetElevation(7.5);
  CKsarSppStep* pLevel2 = site.AddDataSppStep(CString());
  pLevel2->SetElevation(5.0);
  // Along the wall from x = 0 to 20, level 1 gets stretches from 0 to 8 and from 10 to 16, level 2
  // a single one from 1 to 19.
  AddWale(site, *pLevel1, *pWall, 0.0, 8.0);
  AddWale(site, *pLevel1, *pWall, 10.0, 6.0);
  AddWale(site, *pLevel2, *pWall, 1.0, 18.0);
  // Set under the page's dialog id before the page opens. The checks below count on level 2 having
  // one wale and level 1 two.
  site.SetDefaultedState(static_cast<LONG>(CInputLayoutWale::IDD), 1);

  CInputLayoutWale& page = *project.Input().GetDialogAs<CInputLayoutWale>(12014);
  CWxHostWnd host;
  wxFrame* pFrame = nullptr;
  ShowPage(project, page, host, pFrame);

  const CScreenshotStats shot = CaptureWindow(page, ShotPath("input-layout-wale.png"));
  // The picture must match the client area, not the outer window; an empty capture stops the test
  // before the sizes are compared.
  CRect rcPage;
  page.GetClientRect(&rcPage);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPage.Width());
  EXPECT_EQ(shot.nHeight, rcPage.Height());
  EXPECT_GE(shot.nDistinctColours, 8) << "not uniform";

  // The control is looked up as the toolkit window behind it; the cast gives null if that window
  // is not a wxGrid.
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // 2 leading columns + 2 stretches of 6 = 14, so the stretches start at columns 2 and 8.
  ASSERT_EQ(pGrid->GetNumberCols(), 14);
  EXPECT_EQ(pGrid->GetCellValue(0, 2), wxString::FromUTF8("1구간"));
  EXPECT_EQ(pGrid->GetCellValue(0, 8), wxString::FromUTF8("2구간"));
  // Row 3 is level 2. Columns 8 to 13 are its second stretch, for which there is no wale, so they
  // take no input and carry the fill colour.
  for (int c = 8; c < 14; ++c)
  {
    EXPECT_TRUE(pGrid->IsReadOnly(3, c)) << c;
    EXPECT_EQ(pGrid->GetCellBackgroundColour(3, c), wxColour(255, 242, 200)) << c;
  }
  // wxGrid raises the editor's reference count before returning it, so the DecRef below gives that
  // reference back; without it the editor would leak.
  wxGridCellEditor* pEditor = pGrid->GetCellEditor(2, 4);
  EXPECT_NE(dynamic_cast<wxGridCellChoiceEditor*>(pEditor), nullptr) << "a drop-down for the layers";
  pEditor->DecRef();
  // The section button closes each stretch: 2 + 5 = 7 and 8 + 5 = 13. Renderers are reference
  // counted like editors and need the same DecRef.
  for (int c : {7, 13})
  {
    wxGridCellRenderer* pRenderer = pGrid->GetCellRenderer(2, c);
    EXPECT_NE(dynamic_cast<CWxGridControlRenderer*>(pRenderer), nullptr)
        << "a section button in column " << c;
    pRenderer->DecRef();
  }

  // Taken down in the reverse order of ShowPage. wxFrame::Destroy puts the deletion off to the
  // event loop, so the pump lets it happen while the project still exists.
  page.DestroyWindow();
  host.DestroyWindow();
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
}

TEST(InputPagesGui, SupportLevelPageScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  project.WireModelToCommands();
  CKsarObj& site = *project.Root().GetTempObj(0);
  site.SetLtItem(project.Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
  // A bare wall is enough here. No level is added, so the levels in the grid are the ones the page
  // recommends itself.
  ksar::test::AddSiteWall(site, CVector(0, 0, 10), CVector(20, 0, 10), 0.0);
  CInputLayoutSppStep& page = *project.Input().GetDialogAs<CInputLayoutSppStep>(12013);
  CWxHostWnd host;
  wxFrame* pFrame = nullptr;
  ShowPage(project, page, host, pFrame);
  const CScreenshotStats shot = CaptureWindow(page, ShotPath("input-layout-sppstep.png"));
  ASSERT_GT(shot.nWidth, 0);
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(pGrid->GetNumberCols(), 4) << "three recommended levels";
  // After the leading column, column 1 is the first level; its elevation is shown with three
  // decimals.
  EXPECT_EQ(pGrid->GetCellValue(2, 1), "7.500");
  page.DestroyWindow();
  host.DestroyWindow();
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
}

// The keys are handed down in order: the wall's entity key goes to the wale's entity, and the
// wale's entity key to each anchor's entity. Changing the order of these steps would pass on keys
// that are not set yet.
TEST(InputPagesGui, SupportPlacementAnchorTableScreenshot)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  project.WireModelToCommands();
  CKsarObj& site = *project.Root().GetTempObj(0);
  site.SetLtItem(project.Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
  CKsarRetainingWall* pWall = ksar::test::AddSiteWall(site, CVector(0, 0, 10), CVector(20, 0, 10), 0.0);
  pWall->SetWallName("W 1");
  auto* pWallEtt = new CSmartBeamRetWall;
  pWallEtt->SetTempObj(&site);
  pWallEtt->Create(pWall->GetKey());
  pWall->SetKeyEtt(pWallEtt->GetKey());
  site.GetLtItem()->TakeLtEtt(pWallEtt, "W 1");
  CKsarSppStep* pLevel = site.AddDataSppStep(CString());
  pLevel->SetElevation(7.5);
  const CKsarWale* pWale = AddWale(site, *pLevel, *pWall, 0.0, 20.0);
  // Two anchors of known types and one whose type the catalogue lacks.
  for (const auto& [pszName, nType] : {std::pair{"EA-1", 0}, std::pair{"EA-2", 99}, std::pair{"EA-3", 1}})
  {
    // Type 99 is the second of three, so a table that stopped at the unknown type would come out
    // short of its five rows.
    CKsarEarthAnchor* pAnchor = pLevel->AddDataEarthAnchor(CString(), nType);
    pAnchor->SetName(pszName);
    pAnchor->SetPositionStt(CVector(5, 0, 7));
    pAnchor->SetLenFree(5000.0);
    pAnchor->SetLenBond(4500.0);
    auto* pEtt = new CSmartBeamEarthAnchor;
    pEtt->SetTempObj(&site);
    pEtt->SetRfKeySppStep(pLevel->GetKey());
    pEtt->SetKeyData(pAnchor->GetKey());
    pEtt->SetKeyEttWale(pWale->GetKeyEtt());
    site.GetLtItem()->TakeLtEtt(pEtt, pszName);
    pAnchor->SetKeyEtt(pEtt->GetKey());
    // As with the wale, the entity is made after the keys are set in both directions.
    pEtt->Make();
  }
  CXTTreeCtrl& tree = project.InputTree();
  // The inner InsertItem runs first and makes the parent node; its child is the one selected,
  // before the page is opened.
  tree.SelectItem(tree.InsertItem("type", tree.InsertItem("어스앵커")));

  CInputLayoutSupport& page = *project.Input().GetDialogAs<CInputLayoutSupport>(12015);
  CWxHostWnd host;
  wxFrame* pFrame = nullptr;
  ShowPage(project, page, host, pFrame);
  const CScreenshotStats shot = CaptureWindow(page, ShotPath("input-layout-support.png"));
  CRect rcPage;
  page.GetClientRect(&rcPage);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPage.Width());
  EXPECT_EQ(shot.nHeight, rcPage.Height());
  EXPECT_GE(shot.nDistinctColours, 8) << "not uniform";

  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  ASSERT_EQ(pGrid->GetNumberCols(), 9);
  // 2 heading rows + 3 anchors = 5, so rows 2, 3 and 4 are EA-1, EA-2 and EA-3 in the order they
  // were added.
  ASSERT_EQ(pGrid->GetNumberRows(), 5);
  EXPECT_EQ(pGrid->GetCellValue(1, 6), wxString::FromUTF8("자유장"));
  EXPECT_EQ(pGrid->GetCellValue(3, 6), "-") << "the anchor without its type keeps a row";
  EXPECT_TRUE(pGrid->IsReadOnly(3, 6));
  EXPECT_EQ(pGrid->GetCellBackgroundColour(2, 2), wxColour(255, 242, 200));
  wxGridCellEditor* pEditor = pGrid->GetCellEditor(2, 1);
  EXPECT_NE(dynamic_cast<wxGridCellChoiceEditor*>(pEditor), nullptr) << "a drop-down for the type";
  pEditor->DecRef();
  EXPECT_FALSE(page.GetDlgItem(IDC_SUPPORT_CC)->IsWindowVisible());
  // The drop-downs of the placement rows show their longest item ("거리별 가중치") whole.
  for (const UINT nId : {IDC_SUPPORT_SORT, IDC_SUPPORT_BASE, IDC_SUPPORT_LINE, IDC_SUPPORT_PHI})
  {
    SCOPED_TRACE(nId);
    // GetBestSize is the size the toolkit works out for the content, so a box narrower than that
    // would cut its text off.
    const wxWindow* pBox = GetRealisedWindow(page.GetDlgItem(static_cast<int>(nId)));
    ASSERT_NE(pBox, nullptr);
    EXPECT_GE(pBox->GetSize().x, pBox->GetBestSize().x) << "the items fit the box";
  }
  EXPECT_LE(GetRealisedWindow(page.GetDlgItem(IDC_SUPPORT_GEOCOL))->GetRect().GetRight(), rcPage.right)
      << "the last box of the row stays on the page";

  page.DestroyWindow();
  host.DestroyWindow();
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
}

} // namespace
