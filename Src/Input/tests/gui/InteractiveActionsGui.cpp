// Interactive placements on screen: the 3-D view's render window realised in a test frame over the
// support site, a page's action started and clicks of the toolkit at the screen points of members:
// the new members are in the model with their history steps, and the window shows them.
#include "../Framework/Actions/PlacementActionFixture.h"

#include "GuiTestSession.h"
#include "RealisedView.h"
#include "Screenshot.h"

#include "Command/CmdInputRouter.h"
#include "Commands/Actions/PileActions.h"
#include "Commands/Actions/StiffenerActions.h"
#include "Commands/SupportLevelEntities.h"
#include "Commands/SupportingActions.h"
#include "Command/OrbentStd.h"
#include "Hosting/WxHostWnd.h"
#include "Site/KsarObj.h"
#include "SmartEntityPiece.h"
#include "Support/KsarStrut.h"
#include "VxLtEntityItem.h"
#include "View/RenderCtrl.h"
#include "VxRenderData.h"
#include "Wx/GLCanvas.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
using ksar::test::Click;
using ksar::test::CRealisedView;
constexpr int kWidth = ksar::test::kViewWidth;
constexpr int kHeight = ksar::test::kViewHeight;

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

// The strut grid of the action tests, made outside a test body.
class CGridSite : public ksar::test::StrutGridActions
{
public:
  CGridSite() { SetUp(); }
  ~CGridSite() override { TearDown(); }
  void TestBody() override {}

  using StrutGridActions::At;
  using StrutGridActions::Level;
  using StrutGridActions::m_pAcross1;
  using StrutGridActions::m_pAcross2;
  using StrutGridActions::m_pAlong;
  using StrutGridActions::Manage;
  using StrutGridActions::Site;
  CInputTestProject& Project() { return m_project; }
  const CString& LevelKey() const { return m_level1; }
  // The natural-ground face over the whole grid, above the struts.
  CSmartEntityPiece* AddGround()
  {
    auto* pGround = new CSmartEntityPiece(static_cast<VxEttKind>(129));
    pGround->SetRectangle(CVector(-5, -5, 10.5), CVector(25, -5, 10.5), CVector(25, 13, 10.5),
                          CVector(-5, 13, 10.5));
    m_project.Orbent().GetFixedLt(OrbentFixedLt::Topographic)->TakeLtEtt(pGround, "ground");
    return pGround;
  }
};

// The pixels of the rectangle that differ between the two captures.
int ChangedPixels(const CRgbaImage& before, const CRgbaImage& after, int x0, int y0, int x1, int y1)
{
  int nChanged = 0;
  for (int y = std::max(0, y0); y <= std::min(kHeight - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(kWidth - 1, x1); ++x)
    {
      const std::uint8_t* p = before.At(x, y);
      const std::uint8_t* q = after.At(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30)
        ++nChanged;
    }
  return nChanged;
}

TEST(InputPagesGui, InteractiveStrutScreenshot)
{
  CGuiTestSession::Get();
  CStrutSite site;
  CRealisedView view(site.Manage(), site.Project(), 0);
  ASSERT_TRUE(view.bReady);
  CRgbaImage before;
  ASSERT_TRUE(view.Wnd().CaptureImage(kWidth, kHeight, before));
  auto screenOf = [&](const CKsarWale& wale, double t)
  {
    const CVxEntityObj& ett = *site.Manage().GetEtt(wale.GetKeyEtt());
    return view.ScreenOf(ett.GetPositionStt() + (ett.GetPositionEnd() - ett.GetPositionStt()) * t);
  };
  const CPoint a = screenOf(*site.m_pWaleA, 0.5);
  const CPoint b = screenOf(*site.m_pWaleB, 0.5);

  const std::size_t nSteps = site.Manage().GetHistory().GetUndoCount();
  site.Manage().SetTemp(&site.Site());
  site.Manage().StartAction(kCmdActionStrut, "Strut", 0);
  Click(*view.pCanvas, a);
  Click(*view.pCanvas, b);
  EXPECT_EQ(site.Manage().GetCurAction(), nullptr);
  EXPECT_EQ(site.Level(site.LevelKey()).GetSizeDataStrut(), 1);
  EXPECT_EQ(site.Manage().GetHistory().GetUndoCount(), nSteps + 1);

  const CRgbaImage after = view.Capture();
  const CScreenshotStats shot =
      WriteRgbaPng(after.m_nWidth, after.m_nHeight, after.m_pixels.data(),
                   CGuiTestSession::Get().GetScreenshotFolder() + "/interactive-strut.png");
  EXPECT_EQ(shot.nWidth, kWidth);
  // The strut shows between the wales' projections.
  const int y0 = std::min(a.y, b.y) + 6, y1 = std::max(a.y, b.y) - 6;
  EXPECT_GT(ChangedPixels(before, after, std::min(a.x, b.x) - 4, y0, std::max(a.x, b.x) + 4, y1),
            std::abs(y1 - y0))
      << "a strut drawn across the rectangle between the wales";
}

// The strut grid of the action tests in the isometric view: a middle pile clicked at the crossing
// of two struts and the horizontal stiffeners clicked between the two struts across; both in the
// model with a step each, and the pile drawn below the crossing.
TEST(InputPagesGui, InteractiveMembersScreenshot)
{
  CGuiTestSession::Get();
  CGridSite site;
  CRealisedView view(site.Manage(), site.Project(), 6);
  ASSERT_TRUE(view.bReady);
  const CRgbaImage before = view.Capture();
  const std::size_t nSteps = site.Manage().GetHistory().GetUndoCount();
  site.Manage().SetTemp(&site.Site());
  site.Manage().StartAction(kCmdActionMidPileAtCrossing, "MidPile", 0);
  Click(*view.pCanvas, view.ScreenOf(site.At(*site.m_pAlong, 0.9)));
  Click(*view.pCanvas, view.ScreenOf(site.At(*site.m_pAcross1, 0.8)));
  EXPECT_EQ(site.Manage().GetCurAction(), nullptr);
  ASSERT_EQ(site.Site().m_mapTMidPile.GetCount(), 1);
  site.Manage().StartAction(kCmdActionStiffHorz, "Stiff Horz", 0);
  Click(*view.pCanvas, view.ScreenOf(site.At(*site.m_pAcross1, 0.15)));
  Click(*view.pCanvas, view.ScreenOf(site.At(*site.m_pAcross2, 0.15)));
  EXPECT_EQ(site.Manage().GetCurAction(), nullptr);
  EXPECT_GT(site.Level(site.LevelKey()).GetSizeDataHStiffner(), 0);
  EXPECT_EQ(site.Manage().GetHistory().GetUndoCount(), nSteps + 2);

  const CRgbaImage after = view.Capture();
  WriteRgbaPng(after.m_nWidth, after.m_nHeight, after.m_pixels.data(),
               CGuiTestSession::Get().GetScreenshotFolder() + "/interactive-members.png");
  // The pile reaches from over the crossing down past the excavation bottom.
  const CVxEntityObj& pile = *site.Manage().GetEtt(
      static_cast<CKsarSmartData*>(site.Site().m_mapTMidPile.PGetFirstAssoc()->value)->GetKeyEtt());
  const CPoint top = view.ScreenOf(pile.GetPositionStt() * 0.75 + pile.GetPositionEnd() * 0.25);
  const CPoint low = view.ScreenOf(pile.GetPositionStt() * 0.25 + pile.GetPositionEnd() * 0.75);
  EXPECT_GT(ChangedPixels(before, after, std::min(top.x, low.x) - 3, std::min(top.y, low.y),
                          std::max(top.x, low.x) + 3, std::max(top.y, low.y)),
            std::abs(low.y - top.y) / 2)
      << "the pile drawn down from the crossing";
}
// The site has one middle pile, standing at the crossing of the strut along and the first across.
void ExpectOnePileAtTheCrossing(CGridSite& site)
{
  ASSERT_EQ(site.Site().m_mapTMidPile.GetCount(), 1);
  const CVxEntityObj& pile = *site.Manage().GetEtt(
      static_cast<CKsarSmartData*>(site.Site().m_mapTMidPile.PGetFirstAssoc()->value)->GetKeyEtt());
  EXPECT_NEAR(pile.GetPositionStt().x, site.m_pAcross1->GetPositionStt().x, 1e-6);
  EXPECT_NEAR(pile.GetPositionStt().y, site.m_pAlong->GetPositionStt().y, 1e-6);
}

// A plan with the ground shown over the strut grid: the clicks of the crossing prompt pass through the
// natural-ground face to the struts below it, and the pile stands at their crossing.
TEST(InputPagesGui, MiddlePilesByPicksThroughTheGroundInPlan)
{
  CGuiTestSession::Get();
  CGridSite site;
  CSmartEntityPiece* pGround = site.AddGround();
  CRealisedView view(site.Manage(), site.Project(), 0);
  ASSERT_TRUE(view.bReady);
  const CPoint along = view.ScreenOf(site.At(*site.m_pAlong, 0.9));
  ASSERT_EQ(view.Wnd().Pick(along).pEtt, pGround) << "the ground is what a selection would take there";
  site.Manage().SetTemp(&site.Site());
  site.Manage().StartAction(kCmdActionMidPileAtCrossing, "MidPile", 0);
  Click(*view.pCanvas, along);
  Click(*view.pCanvas, view.ScreenOf(site.At(*site.m_pAcross1, 0.8)));
  EXPECT_EQ(site.Manage().GetCurAction(), nullptr);
  ExpectOnePileAtTheCrossing(site);
  const CRgbaImage shot = view.Capture();
  WriteRgbaPng(shot.m_nWidth, shot.m_nHeight, shot.m_pixels.data(),
               CGuiTestSession::Get().GetScreenshotFolder() + "/interactive-pile-plan.png");
}

// The same plan with the first level's plane shown as well, and each click 3 pixels beside a strut
// drawn as a solid: the prompt takes the strut nearest the pointer, never the ground or the plane.
TEST(InputPagesGui, MiddlePileByClicksBesideTheStrutsUnderTheGroundAndTheLevelPlane)
{
  CGuiTestSession::Get();
  CGridSite site;
  CSmartEntityPiece* pGround = site.AddGround();
  auto* pPlane = new CSmartPieceSppStep;
  pPlane->SetTempObj(&site.Site());
  pPlane->SetKeyData(site.LevelKey());
  ASSERT_TRUE(pPlane->Create());
  site.Site().GetLtItem()->TakeLtEtt(pPlane, "level");
  CRealisedView view(site.Manage(), site.Project(), 0);
  ASSERT_TRUE(view.bReady);
  // The pixel 3 pixels beside the side of the strut's solid at the fraction t, across its axis in plan.
  auto besideStrut = [&](const CVxEntityObj& strut, double t)
  {
    CVxRenderData data;
    strut.GetRenderData(data);
    EXPECT_FALSE(data.m_triangles.empty()) << "the strut is drawn as a solid";
    const CVector axis = strut.GetPositionEnd() - strut.GetPositionStt();
    const CVector across = CVector(-axis.y, axis.x, 0.0).Normalized();
    const CVector at = site.At(strut, t);
    double reach = 0.0;
    for (const CVxRenderTriangle& tri : data.m_triangles)
      for (const CVector& v : {tri.a, tri.b, tri.c})
        reach = std::max(reach, (v - at).Dot(across));
    const CPoint onSide = view.ScreenOf(at + across * reach);
    const CPoint outward = view.ScreenOf(at + across * (reach + 1.0));
    const double dx = outward.x - onSide.x, dy = outward.y - onSide.y;
    const double len = std::hypot(dx, dy);
    return CPoint(onSide.x + static_cast<int>(std::lround(3 * dx / len)),
                  onSide.y + static_cast<int>(std::lround(3 * dy / len)));
  };
  const CPoint along = besideStrut(*site.m_pAlong, 0.9);
  ASSERT_EQ(view.Wnd().Pick(along).pEtt, pGround) << "outside a prompt the ground takes the click";
  site.Manage().SetTemp(&site.Site());
  site.Manage().StartAction(kCmdActionMidPileAtCrossing, "MidPile", 0);
  ASSERT_EQ(view.Wnd().Pick(along).pEtt, site.m_pAlong);
  Click(*view.pCanvas, along);
  Click(*view.pCanvas, besideStrut(*site.m_pAcross1, 0.8));
  EXPECT_EQ(site.Manage().GetCurAction(), nullptr);
  ExpectOnePileAtTheCrossing(site);
}
} // namespace
