// An interactive placement on screen: the 3-D view's render window realised in a test frame over
// the support site, the strut page's AA started, and two clicks of the toolkit at the screen points
// of two wales: the strut is in the model with one history step, and the window shows it between
// the wales.
#include "../StructureLayout/SupportPageFixture.h"

#include "GuiTestSession.h"
#include "Screenshot.h"

#include "Command/CmdInputRouter.h"
#include "Commands/SupportingActions.h"
#include "Hosting/WxHostWnd.h"
#include "Support/KsarStrut.h"
#include "View/RenderCtrl.h"
#include "Wx/GLCanvas.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The support site of the page tests, made outside a test body.
class CStrutSite : public ksar::test::SupportPage
{
public:
  CStrutSite()
  {
    SetUp();
    m_pWaleA = AddWale(m_level1, m_wallA);
    m_pWaleB = AddWale(m_level1, m_wallB);
  }
  ~CStrutSite() override { TearDown(); }
  void TestBody() override {}

  using SupportPage::Level;
  using SupportPage::Manage;
  using SupportPage::Site;
  CInputTestProject& Project() { return m_project; }
  const CString& LevelKey() const { return m_level1; }
  CKsarWale* m_pWaleA = nullptr;
  CKsarWale* m_pWaleB = nullptr;
};

// A click of the toolkit's left button at the canvas point.
void Click(wxWindow& canvas, const CPoint& pt)
{
  for (wxEventType t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
  {
    wxMouseEvent e(t);
    e.m_x = pt.x;
    e.m_y = pt.y;
    e.SetEventObject(&canvas);
    canvas.GetEventHandler()->ProcessEvent(e);
  }
  CGuiTestSession::Get().Pump(50);
}

TEST(InputPagesGui, InteractiveStrutScreenshot)
{
  CGuiTestSession::Get();
  InstallRender3D();
  CStrutSite site;
  auto* pFrame =
      new wxFrame(nullptr, wxID_ANY, "3D", wxPoint(40, 40), wxSize(kWidth, kHeight), wxBORDER_NONE);
  auto* pPanel = new wxPanel(pFrame);
  pFrame->Show();
  CGuiTestSession::Get().Pump(200);
  CWxHostWnd host;
  ASSERT_TRUE(host.Attach(pPanel));
  CVxRenderCtrl ctrl;
  ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &host, 100));
  CCmdRenderWnd& wnd = ctrl.GetRenderWnd();
  wnd.SetVxManage(&site.Manage());
  wnd.SetCmdInput(&site.Project().Orbent().GetCmdInput());
  wnd.m_settings.m_bReferenceLine = FALSE;
  wnd.SetViewType(1);
  wnd.SetStandardView(0);
  wnd.ZoomAll(0);
  CGuiTestSession::Get().Pump(150);
  wxWindow* pCanvas = nullptr;
  for (wxWindow* pChild : pPanel->GetChildren())
    if (dynamic_cast<CVxGLCanvas*>(pChild))
      pCanvas = pChild;
  ASSERT_NE(pCanvas, nullptr);

  CRgbaImage before;
  ASSERT_TRUE(wnd.CaptureImage(kWidth, kHeight, before));
  auto screenOf = [&](const CKsarWale& wale, double t)
  {
    const CVxEntityObj& ett = *site.Manage().GetEtt(wale.GetKeyEtt());
    const CVector p = ett.GetPositionStt() + (ett.GetPositionEnd() - ett.GetPositionStt()) * t;
    double sx = 0.0, sy = 0.0, depth = 0.0;
    wnd.PrepareCamera().Project(p, sx, sy, depth);
    return CPoint(static_cast<int>(sx), static_cast<int>(sy));
  };
  const CPoint a = screenOf(*site.m_pWaleA, 0.5);
  const CPoint b = screenOf(*site.m_pWaleB, 0.5);

  const std::size_t nSteps = site.Manage().GetHistory().GetUndoCount();
  site.Manage().SetTemp(&site.Site());
  site.Manage().StartAction(kCmdActionStrut, "Strut", 0);
  Click(*pCanvas, a);
  Click(*pCanvas, b);
  EXPECT_EQ(site.Manage().GetCurAction(), nullptr);
  EXPECT_EQ(site.Level(site.LevelKey()).GetSizeDataStrut(), 1);
  EXPECT_EQ(site.Manage().GetHistory().GetUndoCount(), nSteps + 1);

  wnd.InvalidateAllWnd();
  CGuiTestSession::Get().Pump(150);
  CRgbaImage after;
  ASSERT_TRUE(wnd.CaptureImage(kWidth, kHeight, after));
  const CScreenshotStats shot =
      WriteRgbaPng(after.m_nWidth, after.m_nHeight, after.m_pixels.data(),
                   CGuiTestSession::Get().GetScreenshotFolder() + "/interactive-strut.png");
  EXPECT_EQ(shot.nWidth, kWidth);
  // The strut shows between the wales' projections.
  const int x0 = std::min(a.x, b.x) - 4, x1 = std::max(a.x, b.x) + 4;
  const int y0 = std::min(a.y, b.y) + 6, y1 = std::max(a.y, b.y) - 6;
  int nChanged = 0;
  for (int y = std::max(0, y0); y <= std::min(kHeight - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(kWidth - 1, x1); ++x)
    {
      const std::uint8_t* p = before.At(x, y);
      const std::uint8_t* q = after.At(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30)
        ++nChanged;
    }
  EXPECT_GT(nChanged, std::abs(y1 - y0)) << "a strut drawn across the rectangle between the wales";

  ctrl.DestroyWindow();
  host.DestroyWindow();
  pFrame->Destroy();
  CGuiTestSession::Get().Pump(50);
}
} // namespace
