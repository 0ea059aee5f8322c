// The raker type page on screen on its block tab with a "Type 2" block: the realised tab strip shows
// the three tabs, the block grid its nine columns with the chamfers, and the screenshot is written;
// the joint page on its bolted tab with the twelve columns of the bolted grid.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "InputTestProject.h"

#include "MemberType/Connection/InputDefJoint.h"
#include "MemberType/Raker/InputDefRaker.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "FrontEnd/PeerRegistry.h"
#include "Hosting/WxHostWnd.h"
#include "Peers/WxTabStrip.h"

#include <wx/frame.h>
#include <wx/grid.h>

#include <gtest/gtest.h>

namespace
{
TEST(RakerTypePageGui, TheBlockTabWithATypeTwoBlock)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  db.MakeTempRakerPileDefault();
  db.GetRakerPile(db.m_nSelRakerPile)->m_nBlockType = 1;
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(0, 0), wxSize(900, 400));
  pFrame->Show();
  CWxHostWnd host;
  ASSERT_TRUE(host.Attach(pFrame));
  auto& page = static_cast<CInputDefRaker&>(project.Page(12063));
  project.Input().SetCurrentDialog(&page);
  ASSERT_TRUE(page.Create(page.GetIDD(), &host));
  page.RemoveCaptionBar();
  CRect rcWindow;
  page.GetWindowRect(&rcWindow);
  pFrame->SetClientSize(rcWindow.Width(), rcWindow.Height());
  page.ShowWindow(SW_SHOW);
  ASSERT_TRUE(page.m_ctlTab.UserSelect(1));
  EXPECT_EQ(page.GetTab(), 1);
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
  CGuiTestSession::Get().Pump(150);

  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/member-type-raker.png");
  CRect rcPage;
  page.GetClientRect(&rcPage);
  ASSERT_GT(shot.nWidth, 0);
  EXPECT_EQ(shot.nWidth, rcPage.Width());
  EXPECT_EQ(shot.nHeight, rcPage.Height());
  EXPECT_GE(shot.nDistinctColours, 8);

  auto* pStrip =
      dynamic_cast<CWxTabStrip*>(GetRealisedWindow(page.GetDlgItem(static_cast<int>(IDC_INPUT_TAB))));
  ASSERT_NE(pStrip, nullptr);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(pStrip->GetTabRect(i).IsEmpty()) << i;
  EXPECT_TRUE(pStrip->GetTabRect(3).IsEmpty()) << "three tabs";
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(page.GetDlgItem(static_cast<int>(IDC_INPUT_GRID))));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(pGrid->GetNumberCols(), 9);

  page.DestroyWindow();
  host.DestroyWindow();
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
}

TEST(RakerTypePageGui, TheJointPageOnItsBoltedTab)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(0, 0), wxSize(900, 400));
  pFrame->Show();
  CWxHostWnd host;
  ASSERT_TRUE(host.Attach(pFrame));
  auto& page = static_cast<CInputDefJoint&>(project.Page(12071));
  project.Input().SetCurrentDialog(&page);
  ASSERT_TRUE(page.Create(page.GetIDD(), &host));
  page.RemoveCaptionBar();
  CRect rcWindow;
  page.GetWindowRect(&rcWindow);
  pFrame->SetClientSize(rcWindow.Width(), rcWindow.Height());
  page.ShowWindow(SW_SHOW);
  ASSERT_TRUE(page.m_ctlTab.UserSelect(1));
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
  CGuiTestSession::Get().Pump(150);
  const CScreenshotStats shot =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/member-type-joint.png");
  EXPECT_GE(shot.nDistinctColours, 8);
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(page.GetDlgItem(static_cast<int>(IDC_INPUT_GRID))));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(pGrid->GetNumberCols(), 12);
  page.DestroyWindow();
  host.DestroyWindow();
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
}
} // namespace
