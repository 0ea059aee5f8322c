// The raker type page on screen on its block tab with a "Type 2" block: the realised tab strip shows
// the three tabs, the block grid its nine columns with the chamfers, and the screenshot is written;
// the joint page on its bolted tab with the twelve columns of the bolted grid.
#include "GuiTestSession.h"
#include "Screenshot.h"

#include "InputTestProject.h"

#include "MemberType/Frame/TabbedTypeListPage.h"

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
// A page of the project realised in a plain frame, on the tab given.
class CRealisedPage
{
public:
  CRealisedPage(CInputTestProject& project, UINT nMenuId, int nTab)
      : m_pFrame(new wxFrame(nullptr, wxID_ANY, "page", wxPoint(0, 0), wxSize(900, 400))),
        m_page(static_cast<CTabbedTypeListPage&>(project.Page(nMenuId)))
  {
    m_pFrame->Show();
    EXPECT_TRUE(m_host.Attach(m_pFrame));
    project.Input().SetCurrentDialog(&m_page);
    EXPECT_TRUE(m_page.Create(m_page.GetIDD(), &m_host));
    m_page.RemoveCaptionBar();
    CRect rcWindow;
    m_page.GetWindowRect(&rcWindow);
    m_pFrame->SetClientSize(rcWindow.Width(), rcWindow.Height());
    m_page.ShowWindow(SW_SHOW);
    EXPECT_TRUE(m_page.m_ctlTab.UserSelect(nTab));
    EXPECT_EQ(m_page.GetTab(), nTab);
    EXPECT_TRUE(CGuiTestSession::Get().PumpUntilPainted(m_page));
    CGuiTestSession::Get().Pump(150);
  }
  ~CRealisedPage()
  {
    m_page.DestroyWindow();
    m_host.DestroyWindow();
    m_pFrame->Destroy();
    CGuiTestSession::Get().Pump(50);
  }
  CTabbedTypeListPage& Page() { return m_page; }
  wxGrid* Grid()
  {
    return dynamic_cast<wxGrid*>(GetRealisedWindow(m_page.GetDlgItem(static_cast<int>(IDC_INPUT_GRID))));
  }

private:
  wxFrame* m_pFrame;
  CWxHostWnd m_host;
  CTabbedTypeListPage& m_page;
};

TEST(RakerTypePageGui, TheBlockTabWithATypeTwoBlock)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  db.MakeTempRakerPileDefault();
  db.GetRakerPile(db.m_nSelRakerPile)->m_nBlockType = 1;
  CRealisedPage realised(project, 12063, 1);
  CTabbedTypeListPage& page = realised.Page();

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
  ASSERT_NE(realised.Grid(), nullptr);
  EXPECT_EQ(realised.Grid()->GetNumberCols(), 9);
}

TEST(RakerTypePageGui, TheJointPageOnItsBoltedTab)
{
  CGuiTestSession::Get();
  CInputTestProject project;
  CRealisedPage realised(project, 12071, 1);
  const CScreenshotStats shot = CaptureWindow(
      realised.Page(), CGuiTestSession::Get().GetScreenshotFolder() + "/member-type-joint.png");
  EXPECT_GE(shot.nDistinctColours, 8);
  ASSERT_NE(realised.Grid(), nullptr);
  EXPECT_EQ(realised.Grid()->GetNumberCols(), 12);
}
} // namespace
