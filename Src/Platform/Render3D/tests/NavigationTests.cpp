// The navigation gestures and the view actions by number: zoom window, real-time zoom, move,
// rotate and roll, one-drag actions, Escape, the middle-button gestures of the settings and the
// middle double-click.
#include "RenderFixture.h"

#include <functional>

namespace
{

// Feeds mouse and key handlers straight into a render window and judges each gesture by the camera
// before and after it. The fixture lays one large square face and starts from standard view 6;
// Drag then plays a whole press, move and release for either button. Both tests are tables whose
// cases go back to view 6 first, so that no case inherits the camera of the one before, while the
// window's action and gesture settings are set anew for each.
class Navigation : public RenderScene
{
protected:
  void SetUp() override
  {
    RenderScene::SetUp();
    AddFace(0, 0, 0, 20);
    wnd.SetViewType(1);
    wnd.SetStandardView(6);
  }
  // MK_LBUTTON goes to the left-button handlers and any other value to the middle ones. The
  // release passes the flags without the button's own bit, as Windows reports the keys still down
  // after a release.
  void Drag(UINT button, UINT flags, CPoint a, CPoint b)
  {
    if (button == MK_LBUTTON)
      wnd.OnLButtonDown(flags | button, a);
    else
      wnd.OnMButtonDown(flags | button, a);
    wnd.OnMouseMove(flags | button, CPoint((a.x + b.x) / 2, (a.y + b.y) / 2));
    wnd.OnMouseMove(flags | button, b);
    if (button == MK_LBUTTON)
      wnd.OnLButtonUp(flags, b);
    else
      wnd.OnMButtonUp(flags, b);
  }
};

TEST_F(Navigation, ActionsByNumber)
{
  struct Case
  {
    const char* name;
    int kind, mode;
    std::function<void(const CVxCamera& before, const CVxCamera& after)> check;
  };
  // The dragged window is half the view both ways (200 of 400 and 150 of 300), so the half height
  // must halve whichever side governs the fit.
  const Case cases[] = {
      {"zoom window: the window fills the view", kVxActionZoom, -1,
       [](const CVxCamera& b, const CVxCamera& a) { EXPECT_NEAR(a.GetHalfHeight(), b.GetHalfHeight() * 0.5, 1e-9); }},
      {"real-time zoom: dragging up zooms in", kVxActionZoom, 2,
       [](const CVxCamera& b, const CVxCamera& a) { EXPECT_LT(a.GetHalfHeight(), b.GetHalfHeight()); }},
      {"move: the model follows the pointer", kVxActionMove, -1,
       [](const CVxCamera& b, const CVxCamera& a)
       {
         EXPECT_DOUBLE_EQ(a.GetHalfHeight(), b.GetHalfHeight());
         // The pointer goes 60 pixels right, so the camera target goes 60 pixels' worth to the
         // left along the view's right vector, which makes the model follow the pointer.
         EXPECT_NEAR((a.GetTarget() - b.GetTarget()).Dot(b.GetRight()), -60 * b.GetPixelSize(0), 1e-9);
       }},
      {"rotate: the direction turns", kVxActionRotate, -1,
       [](const CVxCamera& b, const CVxCamera& a) { EXPECT_LT(a.GetDirection().Dot(b.GetDirection()), 0.999); }},
      {"roll: the direction stays, up turns", kVxActionRoll, -1,
       [](const CVxCamera& b, const CVxCamera& a)
       {
         EXPECT_NEAR(a.GetDirection().Dot(b.GetDirection()), 1.0, 1e-12);
         EXPECT_LT(a.GetUp().Dot(b.GetUp()), 0.999);
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    wnd.SetStandardView(6);
    const CVxCamera before = wnd.GetCamera();
    wnd.SetAction(c.kind, c.mode, 0);
    EXPECT_EQ(wnd.GetActionTypeCur(), c.kind);
    // 200 x 150 of 400 x 300 round the centre, dragged right and up.
    Drag(MK_LBUTTON, 0, CPoint(100, 225), CPoint(300, 75));
    // The shared drag runs diagonally, but the check for the move expects exactly 60 pixels to the
    // right. The view is put back and a level drag made; the action is still on from before, so it
    // needs no second start.
    if (c.kind == kVxActionMove)
    {
      wnd.SetStandardView(6);
      Drag(MK_LBUTTON, 0, CPoint(200, 150), CPoint(260, 150));
    }
    c.check(before, wnd.GetCamera());
    EXPECT_EQ(wnd.GetActionTypeCur(), c.kind) << "not once: the action goes on";
    wnd.OnKeyDown(VK_ESCAPE);
    EXPECT_EQ(wnd.GetActionTypeCur(), 0) << "Escape ends it";
    EXPECT_TRUE(wnd.ZoomPrevious()) << "the drag is one step of the history";
  }
  wnd.SetAction(99, 0, 0);
  EXPECT_EQ(wnd.GetActionTypeCur(), 0) << "unknown kinds start nothing";
}

TEST_F(Navigation, MiddleButtonGesturesFollowTheSettings)
{
  struct Case
  {
    const char* name;
    const char* pan;
    const char* rotate;
    UINT flags;
    bool turns; // rotation, else pan
  };
  const Case cases[] = {
      {"plain wheel drag pans", kGestureWheelDrag, kGestureCtrlWheelDrag, 0, false},
      {"Ctrl + wheel drag rotates", kGestureWheelDrag, kGestureCtrlWheelDrag, MK_CONTROL, true},
      {"plain wheel drag rotates", kGestureShiftWheelDrag, kGestureWheelDrag, 0, true},
      {"Shift + wheel drag pans", kGestureShiftWheelDrag, kGestureWheelDrag, MK_SHIFT, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    wnd.m_settings.m_strPanGesture = c.pan;
    wnd.m_settings.m_strRotateGesture = c.rotate;
    wnd.SetStandardView(6);
    const CVxCamera before = wnd.GetCamera();
    Drag(MK_MBUTTON, c.flags, CPoint(200, 150), CPoint(240, 170));
    // A dot product of 0.999 is an angle of about 2.6 degrees; a smaller turn counts as none.
    const bool turned = wnd.GetCamera().GetDirection().Dot(before.GetDirection()) < 0.999;
    EXPECT_EQ(turned, c.turns);
    // Without this check a gesture that did nothing would pass as a pan, since the direction stays
    // in both cases.
    if (!c.turns)
    {
      EXPECT_GT((wnd.GetCamera().GetTarget() - before.GetTarget()).GetLength(), 0.0);
    }
  }
  // Shift + wheel drag with the plain pan gesture does nothing.
  wnd.m_settings.m_strPanGesture = kGestureWheelDrag;
  wnd.m_settings.m_strRotateGesture = kGestureCtrlWheelDrag;
  // The camera is wherever the last case left it, so only the difference counts; the tolerance of
  // 0.0 asks for equal matrices.
  const CVxCamera before = wnd.GetCamera();
  Drag(MK_MBUTTON, MK_SHIFT, CPoint(200, 150), CPoint(240, 170));
  ExpectSameView(wnd.GetCamera(), before, 0.0);

  // The middle double-click zooms to all while its flag is on.
  wnd.ZoomIn(1.0);
  // Zoomed in first, so that a zoom to all has to enlarge the half height; from a view already
  // fitted, the double-click would change nothing to see.
  const double zoomed = wnd.GetCamera().GetHalfHeight();
  wnd.m_settings.m_bWheelDblClk = FALSE;
  wnd.OnMButtonDblClk(0, CPoint(10, 10));
  EXPECT_DOUBLE_EQ(wnd.GetCamera().GetHalfHeight(), zoomed);
  wnd.m_settings.m_bWheelDblClk = TRUE;
  wnd.OnMButtonDblClk(0, CPoint(10, 10));
  EXPECT_GT(wnd.GetCamera().GetHalfHeight(), zoomed);
}

} // namespace
