// A host window stands for a wx container: its client rectangle follows the container's size (as
// WM_SIZE), windows created on it are realised inside the container, and the container outlives
// the host window.
#include "GuiTestSession.h"

#include "FrontEnd/PeerRegistry.h"
#include "Hosting/WxHostWnd.h"
#include "Controls/Button.h"
#include "Window/MessageMap.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

namespace
{
class CCountingHost : public CWxHostWnd
{
  DECLARE_MESSAGE_MAP()

public:
  void OnSize(UINT, int cx, int cy)
  {
    ++m_nSizes;
    m_last = {cx, cy};
  }
  int m_nSizes = 0;
  CSize m_last;
};

const CMessageMap* CCountingHost::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CCountingHost>(CWxHostWnd::GetThisMessageMap()).OnSize(&CCountingHost::OnSize).Build();
  return &map;
}

TEST(PlatformGuiHostWnd, FollowsTheContainerAndRealisesChildrenInIt)
{
  CGuiTestSession::Get();
  auto* pFrame = new wxFrame(nullptr, wxID_ANY, "host", wxPoint(50, 50), wxSize(300, 200), wxBORDER_NONE);
  auto* pPane = new wxPanel(pFrame);
  pFrame->Show();
  CGuiTestSession::Get().Pump(100);
  {
    CCountingHost host;
    ASSERT_TRUE(host.Attach(pPane));
    EXPECT_EQ(host.GetContainer(), pPane);
    CRect client;
    host.GetClientRect(client);
    EXPECT_EQ(client.Size(), CSize(pPane->GetClientSize().x, pPane->GetClientSize().y));

    CButton button;
    ASSERT_TRUE(button.Create("확인", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 34), &host, 1));
    ASSERT_NE(GetRealisedWindow(&button), nullptr);
    EXPECT_EQ(GetRealisedWindow(&button)->GetParent(), pPane);
    EXPECT_EQ(GetRealisedWindow(&button)->GetRect(), wxRect(10, 10, 80, 24));

    pFrame->SetSize(420, 260);
    CGuiTestSession::Get().Pump(100);
    host.GetClientRect(client);
    EXPECT_EQ(client.Size(), CSize(pPane->GetClientSize().x, pPane->GetClientSize().y));
    EXPECT_GE(host.m_nSizes, 1);
    EXPECT_EQ(host.m_last, client.Size());
    button.DestroyWindow();
  }
  // The host window went; the container is the shell's and stays.
  EXPECT_TRUE(pPane->IsShown());
  EXPECT_EQ(CWxPeer::FromWidget(pPane), nullptr);
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(20);
}
} // namespace
