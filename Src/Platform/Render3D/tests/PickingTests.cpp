// Picking and selection without a display: faces by ray, lines within the pixel tolerance, hidden and
// non-selectable layers, window and crossing selection, Shift and Ctrl, the selection message to the
// main window, hover, the command input's picks and the control that hosts a render window.
#include "RenderFixture.h"

#include "KsarMessages.h"
#include "LtNotify.h"
#include "View/RenderCtrl.h"
#include "View/SceneCache.h"
#include "VxCmdInput.h"
#include "Window/Messages.h"

#include <vector>

namespace
{

// The main window of the tests: counts the selection messages.
class MainWindowRecorder
{
public:
  // The handler captures this, so the recorder must stay at one address while it is registered. It
  // answers 0 to every message and counts only the layer tree notification that carries the
  // selection code.
  MainWindowRecorder()
      : m_target(
            [this](const CBusMessage& msg) -> LRESULT
            {
              if (msg.message == WM_KSAR_LAYER_TREE_NOTIFY && msg.wParam == kVxSelectionChangedCode)
                ++m_nSelectionMessages;
              return 0;
            })
  {
    SetMainWindow(m_target);
  }
  // Unregisters before m_target goes, so that no later message is sent to a destroyed target.
  ~MainWindowRecorder() { SetMainWindow(nullptr); }
  // Reading sets the count back to 0, so each call tells the messages since the last one.
  int Take()
  {
    const int n = m_nSelectionMessages;
    m_nSelectionMessages = 0;
    return n;
  }

private:
  CBusTarget m_target;
  int m_nSelectionMessages = 0;
};

class Picking : public RenderScene
{
protected:
  void SetUp() override
  {
    RenderScene::SetUp();
    // The low face covers -10 to 10 both ways at z = 0. The high one covers 3 to 7 at z = 3 and so
    // lies over part of it, and the edge at y = 15 is clear of both.
    pLow = AddFace(0, 0, 0, 10);
    pHigh = AddFace(5, 5, 3, 2);
    pEdge = AddEdge(CVector(-10, 15, 0), CVector(10, 15, 0));
    wnd.SetViewType(1);
    wnd.SetStandardView(0);
  }

  // The keys come in the map's own order, so a caller that compares several must sort them.
  std::vector<CString> Selected() const
  {
    std::vector<CString> keys;
    for (const CMapStringToPtr::CPair* p = manage.m_mapSelected.PGetFirstAssoc(); p;
         p = manage.m_mapSelected.PGetNextAssoc(p))
      keys.push_back(p->key);
    return keys;
  }

  // Declared in the derived fixture, so it is destroyed before the manager and the window of the
  // base: nothing they send while closing down reaches the recorder.
  MainWindowRecorder main;
  CVxEttFace* pLow = nullptr;
  CVxEttFace* pHigh = nullptr;
  CVxEttEdge* pEdge = nullptr;
};

TEST_F(Picking, WhatIsUnderThePointer)
{
  // The pixel rows whose centres lie 4-5 and 5-6 pixels above the edge.
  double ex, ey, depth;
  wnd.PrepareCamera().Project(CVector(0, 15, 0), ex, ey, depth);
  // A pixel's centre is half a pixel below its top. With the edge at ey = 37.3, ceil(31.8) gives
  // row 32, whose centre 32.5 is 4.8 pixels away; row 31 is 5.8 away. The two rows thus lie on
  // either side of the 5 pixel tolerance whatever the fraction of ey.
  const int row5 = static_cast<int>(std::ceil(ey - 5.0 - 0.5));
  const CPoint edgeAt(static_cast<int>(ex), row5 + 5);
  struct Case
  {
    const char* name;
    CPoint pt;
    const CVxEntityObj* want;
  };
  const Case cases[] = {
      {"a face hit", PixelOf(CVector(-5, -5, 0)), pLow},
      {"the nearer of two faces", PixelOf(CVector(5, 5, 3)), pHigh},
      {"an edge 5 pixels away", CPoint(edgeAt.x, row5), pEdge},
      {"an edge 6 pixels away is missed", CPoint(edgeAt.x, row5 - 1), nullptr},
      {"outside everything", CPoint(2, 2), nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wnd.Pick(c.pt).pEtt, c.want);
  }
  // Perspective from below: the lower face is now the nearer one.
  wnd.SetViewType(0);
  wnd.SetStandardView(1);
  EXPECT_EQ(wnd.Pick(PixelOf(CVector(5, 5, 0))).pEtt, pLow);
}

// A solid member 0.2 m wide seen in plan: a click beside it takes it within the pixel tolerance at
// the view's scale, so the reach in metres shrinks as the view zooms in.
TEST_F(RenderScene, AFaceMissedByTheRayIsTakenWithinThePixelTolerance)
{
  // Built by hand because AddFace makes squares only. At about 0.04 m a pixel the strut is some 5
  // pixels wide.
  auto* pStrut = new CVxEttFace;
  pStrut->SetRectangle(CVector(-8, -0.1, -1.5), CVector(8, -0.1, -1.5), CVector(8, 0.1, -1.5),
                       CVector(-8, 0.1, -1.5));
  pFaces->TakeLtEtt(pStrut);
  wnd.SetViewType(1);
  wnd.SetStandardView(0);
  // The pixel of the point d metres beside the strut's far edge, and the metres of one pixel there.
  auto beside = [&](double d) { return PixelOf(CVector(0.5, 0.1 + d, -1.5)); };
  // Turns a step of one metre into pixels and inverts it. PixelOf rounds down to whole pixels, so
  // the result is slightly off: a metre of 25 pixels may measure 24 or 26.
  auto metresPerPixel = [&]
  {
    const CPoint a = beside(0.0), b = beside(1.0);
    return 1.0 / std::hypot(b.x - a.x, b.y - a.y);
  };
  const double coarse = metresPerPixel();
  ASSERT_GT(coarse, 0.01) << "16 m across 400 pixels: about 0.04 m a pixel";
  EXPECT_EQ(wnd.Pick(beside(3 * coarse)).pEtt, pStrut) << "3 pixels beside";
  EXPECT_EQ(wnd.Pick(beside(8 * coarse)).pEtt, nullptr) << "8 pixels beside";
  wnd.ZoomIn(3.0);
  const double fine = metresPerPixel();
  // The zoom is expected to make a pixel a quarter as wide, and the tolerance takes up the
  // rounding of the pixels: 0.04 gives 0.01 within 0.002.
  EXPECT_NEAR(fine, coarse / 4, coarse / 20);
  EXPECT_EQ(wnd.Pick(beside(3 * fine)).pEtt, pStrut) << "3 pixels beside, zoomed in";
  EXPECT_EQ(wnd.Pick(beside(3 * coarse)).pEtt, nullptr) << "the old reach is 12 pixels now";
  // The point returned lies on the strut at y = 0.1, not where the ray passes beside it.
  EXPECT_NEAR(wnd.Pick(beside(3 * fine)).vPoint.y, 0.1, 1e-9) << "the point on the strut's edge";
}

TEST_F(Picking, HiddenAndNonSelectableLayersAreSkipped)
{
  const CPoint onHigh = PixelOf(CVector(5, 5, 3));
  // A third face over the same pixel, placed in the line layer so that its layer can be switched
  // without touching the other two. Each thing switched off then brings up the next face below.
  auto* pTop = AddFace(5, 5, 6, 1, pLines);
  EXPECT_EQ(wnd.Pick(onHigh).pEtt, pTop);
  pLines->SetLtState(VX_LT_STATE_SHOWN, FALSE);
  EXPECT_EQ(wnd.Pick(onHigh).pEtt, pHigh) << "hidden layer";
  // Shown again first, so that the next result comes from the selectable state alone.
  pLines->SetLtState(VX_LT_STATE_SHOWN, TRUE);
  pLines->SetLtState(VX_LT_STATE_SELECTABLE, FALSE);
  EXPECT_EQ(wnd.Pick(onHigh).pEtt, pHigh) << "non-selectable layer";
  pHigh->SetVisible(FALSE);
  EXPECT_EQ(wnd.Pick(onHigh).pEtt, pLow) << "invisible entity";
}

TEST_F(Picking, ADisplayOffsetMovesWhatIsDrawnAndPickedButNotTheEntity)
{
  // The point (1, 1) lies over the low face but outside the high one, which begins at 3. Shifted
  // by -4, the high face reaches from -1 to 3 and covers it.
  const CPoint at = PixelOf(CVector(1, 1, 3));
  EXPECT_EQ(wnd.Pick(at).pEtt, pLow);
  pHigh->SetDisplayOffset(CVector(-4, -4, 0));
  EXPECT_EQ(wnd.Pick(at).pEtt, pHigh) << "drawn over (-1, -1) to (3, 3)";
  // The first vertex is at 5 - 2 = 3, the value without the offset.
  EXPECT_EQ(pHigh->GetVertexArray()[0].x, 3.0) << "its geometry stays";
  pHigh->SetDisplayOffset(CVector());
  EXPECT_EQ(wnd.Pick(at).pEtt, pLow);
}

TEST_F(Picking, CullingPlaneRemovesWhatItCuts)
{
  const CPoint onHigh = PixelOf(CVector(5, 5, 3));
  // The plane lies at z = 1 facing up: the face at z = 3 is on the side its normal points to and
  // goes, the one at z = 0 stays.
  wnd.SetCullingPlane(CVector(0, 0, 1), CVector(0, 0, 1));
  EXPECT_EQ(wnd.Pick(onHigh).pEtt, pLow) << "the face above the plane is cut away";
  wnd.ClearCullingPlane();
  EXPECT_EQ(wnd.Pick(onHigh).pEtt, pHigh);
}

TEST_F(Picking, ClicksWindowsAndTheSelectionMessage)
{
  const CPoint onLow = PixelOf(CVector(-5, -5, 0));
  const CPoint onHigh = PixelOf(CVector(5, 5, 3));
  const CPoint onEdge = PixelOf(CVector(0, 15, 0));
  auto click = [&](CPoint pt, UINT flags)
  {
    wnd.OnLButtonDown(flags | MK_LBUTTON, pt);
    wnd.OnLButtonUp(flags, pt);
  };
  auto drag = [&](CPoint a, CPoint b, UINT flags)
  {
    wnd.OnLButtonDown(flags | MK_LBUTTON, a);
    wnd.OnMouseMove(flags | MK_LBUTTON, b);
    wnd.OnLButtonUp(flags, b);
  };
  // Pixel rows grow downwards, so the upper left corner has the larger model y. Both corners lie
  // half a unit outside the high face. The drags add 20 pixels, which encloses that face but only
  // crosses the low one.
  const CPoint highLo = PixelOf(CVector(2.5, 7.5, 3)), highHi = PixelOf(CVector(7.5, 2.5, 3));
  struct Step
  {
    const char* name;
    std::function<void()> act;
    std::vector<const CVxEntityObj*> want;
    int messages;
  };
  // The steps share one selection, and want is the whole set after the step, not the change. Their
  // order matters: Ctrl can toggle the low face off only because the earlier steps selected it.
  const std::vector<Step> steps = {
      {"a click selects", [&] { click(onLow, 0); }, {pLow}, 1},
      {"the same click again changes nothing", [&] { click(onLow, 0); }, {pLow}, 0},
      {"Shift adds", [&] { click(onHigh, MK_SHIFT); }, {pLow, pHigh}, 1},
      {"Ctrl toggles off", [&] { click(onLow, MK_CONTROL); }, {pHigh}, 1},
      {"Ctrl toggles on", [&] { click(onEdge, MK_CONTROL); }, {pHigh, pEdge}, 1},
      {"a plain click replaces", [&] { click(onLow, 0); }, {pLow}, 1},
      {"a click on nothing clears", [&] { click(CPoint(1, 1), 0); }, {}, 1},
      {"left to right: wholly inside", [&] { drag(CPoint(highLo.x - 20, highLo.y - 20), CPoint(highHi.x + 20, highHi.y + 20), 0); }, {pHigh}, 1},
      {"right to left: touched", [&] { drag(CPoint(highHi.x + 20, highHi.y + 20), CPoint(highLo.x - 20, highLo.y - 20), 0); }, {pLow, pHigh}, 1},
  };
  for (const Step& s : steps)
  {
    SCOPED_TRACE(s.name);
    s.act();
    // Both sides are compared as sorted keys, because neither the map nor the table gives an order
    // to rely on.
    std::vector<CString> want;
    for (const CVxEntityObj* p : s.want)
      want.push_back(p->GetKey());
    std::vector<CString> got = Selected();
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
    EXPECT_EQ(main.Take(), s.messages);
  }
  EXPECT_TRUE(wnd.IsSelectedEntity());
  wnd.ResetSelection(1, 1);
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(wnd.IsSelectedEntity());
}

TEST_F(Picking, HoverRunsOnTheCallingThreadAndReportsChanges)
{
  // The return value tells whether the entity under the pointer changed, not whether there is one;
  // leaving an entity for empty space therefore counts as a change too.
  EXPECT_FALSE(wnd.OnRealTimeSelectionThread()) << "no pointer yet";
  wnd.OnMouseMove(0, PixelOf(CVector(-5, -5, 0)));
  EXPECT_TRUE(wnd.OnRealTimeSelectionThread());
  EXPECT_EQ(wnd.GetHoverEntity(), pLow);
  EXPECT_FALSE(wnd.OnRealTimeSelectionThread()) << "same entity: no change";
  wnd.OnMouseMove(0, CPoint(1, 1));
  EXPECT_TRUE(wnd.OnRealTimeSelectionThread());
  EXPECT_EQ(wnd.GetHoverEntity(), nullptr);
}

// Stands in for a running command: the window's calls are only recorded. A test steers it through
// m_bTaking, which decides whether clicks come here at all, and pRefused, which names one entity
// the command would not accept.
class RecordingInput : public IVxCmdInput
{
public:
  BOOL IsTakingInput() const override { return m_bTaking; }
  void OnPickPoint(const CVector& pt, UINT) override { points.push_back(pt); }
  void OnPickEntity(CVxEntityObj* pEtt, UINT) override { entities.push_back(pEtt); }
  void OnMouseMovePoint(const CVector&) override { ++moves; }
  void OnKey(UINT nVk) override { keys.push_back(nVk); }
  void OnCancel() override { ++cancels; }
  void GetRubberBand(CVectorArray& pts) const override { pts.RemoveAll(); }
  // With pRefused null no entity matches, so everything is pickable.
  BOOL IsPickable(const CVxEntityObj& ett) const override { return &ett != pRefused; }

  BOOL m_bTaking = TRUE;
  const CVxEntityObj* pRefused = nullptr;
  std::vector<CVector> points;
  std::vector<CVxEntityObj*> entities;
  int moves = 0;
  std::vector<UINT> keys;
  int cancels = 0;
};

TEST_F(Picking, CommandInputTakesClicksInsteadOfTheSelection)
{
  RecordingInput input;
  wnd.SetCmdInput(&input);
  wnd.OnLButtonDown(MK_LBUTTON, PixelOf(CVector(5, 5, 3)));
  wnd.OnLButtonUp(0, PixelOf(CVector(5, 5, 3)));
  ASSERT_EQ(input.points.size(), 1u);
  EXPECT_NEAR(input.points[0].z, 3.0, 1e-9) << "the point on the face";
  ASSERT_EQ(input.entities.size(), 1u);
  EXPECT_EQ(input.entities[0], pHigh);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(main.Take(), 0);
  // Pressed without a release: the pick is delivered on the press. Off every entity the command
  // still gets a point, but no entity.
  wnd.OnLButtonDown(MK_LBUTTON, CPoint(1, 1));
  EXPECT_EQ(input.points.size(), 2u) << "a point off every entity";
  EXPECT_EQ(input.entities.size(), 1u);
  wnd.OnMouseMove(0, CPoint(30, 30));
  EXPECT_EQ(input.moves, 1);
  // Escape goes to OnCancel and not to OnKey, so the recorded keys hold the letter alone.
  wnd.OnKeyDown('A');
  wnd.OnKeyDown(VK_ESCAPE);
  EXPECT_EQ(input.keys, std::vector<UINT>{'A'});
  EXPECT_EQ(input.cancels, 1);
  input.m_bTaking = FALSE;
  wnd.OnLButtonDown(MK_LBUTTON, PixelOf(CVector(5, 5, 3)));
  wnd.OnLButtonUp(0, PixelOf(CVector(5, 5, 3)));
  EXPECT_EQ(Selected().size(), 1u) << "not taking input: the click selects";
  // The input is a local and the window outlives it, so it must be detached before the test ends.
  wnd.SetCmdInput(nullptr);
}

// A prompt for members: the click passes through the face over them that the input would refuse (as
// the ground over a strut in plan), to the face below; with the input taken no longer, it is hit.
TEST_F(Picking, ClicksOfTheCommandInputPassThroughWhatItRefuses)
{
  // The high face is nearest at this pixel but refused; the low one reaches out to 10 and so lies
  // below it at (5, 5). Both the entity and the point must come from the low face: z = 0, not 3.
  RecordingInput input;
  input.pRefused = pHigh;
  wnd.SetCmdInput(&input);
  wnd.OnLButtonDown(MK_LBUTTON, PixelOf(CVector(5, 5, 3)));
  ASSERT_EQ(input.entities.size(), 1u);
  EXPECT_EQ(input.entities[0], pLow) << "the face below the refused one";
  ASSERT_EQ(input.points.size(), 1u);
  EXPECT_NEAR(input.points[0].z, 0.0, 1e-9) << "the point on the lower face";
  // The refusal counts only while the command takes input, though it is still attached and still
  // refuses the face.
  input.m_bTaking = FALSE;
  EXPECT_EQ(wnd.Pick(PixelOf(CVector(5, 5, 3))).pEtt, pHigh) << "selection picks the nearest again";
  wnd.SetCmdInput(nullptr);
}

TEST_F(Picking, DisplayListsAreRebuiltOnceWhenStale)
{
  // A second window on the same manager shows that the lists belong to the manager and not to a
  // window.
  CCmdRenderWnd other;
  other.SetVxManage(&manage);
  wnd.CompileMapping(-1);
  CVxSceneCache* pCache = wnd.GetSceneCache();
  ASSERT_EQ(pCache, other.GetSceneCache()) << "one cache per manager";
  EXPECT_TRUE(pLow->IsCallListValid());
  EXPECT_FALSE(pCache->Refresh()) << "nothing stale";
  // Two ways to make a list stale, a new colour and an explicit request; one Refresh serves both
  // and returns whether it rebuilt anything.
  pLow->SetDrawColor(1, 0, 0);
  pHigh->RecreateCallList();
  EXPECT_TRUE(pCache->Refresh());
  EXPECT_DOUBLE_EQ(pCache->Find(pLow)->data.m_vColor.x, 1.0);
  EXPECT_FALSE(pCache->Refresh()) << "rebuilt once for both windows";

  // Counts are compared with a value taken just before, as earlier calls may have repainted
  // already.
  const int before = other.GetRepaintCount();
  wnd.InvalidateAllWnd();
  EXPECT_EQ(other.GetRepaintCount(), before + 1) << "the other window on the manager repaints";
  // Message 1135 recompiles the stale lists and repaints.
  pEdge->SetDrawColor(0, 0, 1);
  SendMessage(wnd.GetSafeHwnd(), WM_VX_RENDER_RECOMPILE);
  EXPECT_TRUE(pEdge->IsCallListValid());
  // Repaints wait for the outermost end of nested brackets.
  const int n = wnd.GetRepaintCount();
  wnd.OpenGLRenderStart();
  wnd.OpenGLRenderStart();
  // The request is made inside the inner bracket. Closing that one leaves the count at n, and
  // closing the outer one adds a single repaint.
  wnd.InvalidateWnd();
  wnd.OpenGLRenderEnd();
  EXPECT_EQ(wnd.GetRepaintCount(), n);
  wnd.OpenGLRenderEnd();
  EXPECT_EQ(wnd.GetRepaintCount(), n + 1);
  // Combined list of a layer: its shown children.
  pHigh->SetVisible(FALSE);
  wnd.CompileItemList(pFaces);
  ASSERT_NE(wnd.GetItemList(pFaces), nullptr);
  EXPECT_EQ(*wnd.GetItemList(pFaces), std::vector<CString>{pLow->GetKey()});
  // Takes away the combined lists of the layers and the entries of the shared cache as well.
  wnd.RemoveAllDataCallList(-1);
  EXPECT_EQ(wnd.GetItemList(pFaces), nullptr);
  EXPECT_TRUE(pCache->GetEntries().empty());
}

TEST_F(Picking, FitCodesAndSelectionFits)
{
  wnd.FitArea(15468);
  EXPECT_EQ(wnd.GetLastFitCode(), 15468);
  const double all = wnd.GetCamera().GetHalfHeight();
  wnd.FitArea(4);
  EXPECT_EQ(wnd.GetLastFitCode(), 4);
  EXPECT_DOUBLE_EQ(wnd.GetCamera().GetHalfHeight(), all) << "every code fits to all shown entities";
  pHigh->SetSelection(TRUE);
  wnd.FitAreaOnlySelected();
  EXPECT_LT(wnd.GetCamera().GetHalfHeight(), all);
  // The whole scene is centred on x = 0, since the low face and the edge both run from -10 to 10.
  // A target at x = 5 therefore shows that the high face alone was fitted.
  EXPECT_NEAR(wnd.GetCamera().GetTarget().x, 5.0, 1e-9);
  // The window's own bound range from a list.
  CPtrList list;
  list.AddTail(pHigh);
  // The range is stored under the number of this window, and ZoomAll then fits to it instead of to
  // the whole scene.
  manage.ResetBoundRangeForList(wnd.GetWndNumber(), list);
  wnd.ZoomAll(1);
  EXPECT_NEAR(wnd.GetCamera().GetTarget().x, 5.0, 1e-9);
}

TEST_F(RenderScene, ControlRunsTheWindowOnItsSize)
{
  AddFace(0, 0, 0, 10);
  CVxRenderCtrl ctrl;
  ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 200), nullptr, 1000));
  EXPECT_EQ(ctrl.GetWndClassName(), CString(kVxRenderWndClass));
  CCmdRenderWnd& render = ctrl.GetRenderWnd();
  EXPECT_EQ(render.GetWidth(), 320);
  // Moving the control must pass the new size on to the render window inside it, with no call to
  // the window itself.
  ctrl.MoveWindow(0, 0, 500, 250);
  EXPECT_EQ(render.GetWidth(), 500);
  EXPECT_EQ(render.GetHeight(), 250);
  render.SetVxManage(&manage);
  render.ZoomAll(1);
  const double half = render.GetCamera().GetHalfHeight();
  // The high word of the first parameter is the wheel's turn; 120 is one notch forward, which
  // zooms in and so lessens the half height.
  ctrl.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(250, 125));
  EXPECT_LT(render.GetCamera().GetHalfHeight(), half) << "the wheel message reaches the window";
  // The middle of the 500 x 250 window, where the face fitted by ZoomAll lies.
  const CPoint centre(250, 125);
  ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  EXPECT_TRUE(render.IsSelectedEntity());
  ctrl.DestroyWindow();
}

TEST_F(Picking, RegenAfterAnEntityWentRebuildsWhatIsLeft)
{
  wnd.CompileMapping(-1);
  // The entity goes between two paints; the rebuild must not touch it.
  pFaces->DeleteChild();
  wnd.OnWndCommand(kVxCmdRegen);
  ASSERT_EQ(wnd.GetSceneCache()->GetEntries().size(), 1u);
  EXPECT_EQ(wnd.GetSceneCache()->GetEntries()[0]->pEtt, pEdge);
  EXPECT_EQ(wnd.Pick(PixelOf(CVector(0, 0, 0))).pEtt, nullptr);
}

} // namespace
