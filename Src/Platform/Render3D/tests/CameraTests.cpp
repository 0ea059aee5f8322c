// The camera and the view commands: standard views, fits, zooms about the pointer, projection
// switches, the view history, walking, the display state, degenerate scenes and the view sets a
// saved scene takes and gives back.
#include "RenderFixture.h"

#include <limits>

namespace
{

constexpr double kTol = 1e-9;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares each component by itself. A NaN component fails the check, because no difference with
// NaN is within a tolerance.
void ExpectVector(const CVector& got, const CVector& want, double tol)
{
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// Every corner of the box projects inside the viewport, the margin left free on every side, and
// the box touches the margin on at least one side.
void ExpectFitted(const CVxCamera& camera, const CCube& box)
{
  // The limits start inside out, beyond any pixel position, so the first projected corner sets all
  // four.
  double lx = 1e300, hx = -1e300, ly = 1e300, hy = -1e300;
  for (int i = 0; i < 8; ++i)
  {
    // The three low bits of i choose between m_v1 and m_v2 for x, y and z: i = 5 (binary 101)
    // takes x and z from m_v2 and y from m_v1.
    const CVector c((i & 1) ? box.m_v2.x : box.m_v1.x, (i & 2) ? box.m_v2.y : box.m_v1.y,
                    (i & 4) ? box.m_v2.z : box.m_v1.z);
    double sx, sy, depth;
    // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
    ASSERT_TRUE(camera.Project(c, sx, sy, depth));
    lx = std::min(lx, sx), hx = std::max(hx, sx), ly = std::min(ly, sy), hy = std::max(hy, sy);
  }
  // The margin is 5 % of each side, less a slack of 1e-6 for rounding: a width of 400 gives mx =
  // 19.999999, and the box must lie between that and 380.000001.
  const double mx = 0.05 * camera.GetWidth() - 1e-6, my = 0.05 * camera.GetHeight() - 1e-6;
  EXPECT_GE(lx, mx);
  EXPECT_LE(hx, camera.GetWidth() - mx);
  EXPECT_GE(ly, my);
  EXPECT_LE(hy, camera.GetHeight() - my);
  if (camera.IsOrtho())
  {
    // The tight fit is asked for in orthographic views only. It is enough that the left or the low
    // side meets its margin, since the box and the viewport seldom have the same proportions.
    EXPECT_TRUE(std::fabs(lx - mx) < 1e-3 || std::fabs(ly - my) < 1e-3) << "the box fills the view";
  }
}

// The slanting edge runs from z = -8 to z = 12, so the box has an extent along all three axes and
// a view from the side has something to fit.
class CameraScene : public RenderScene
{
protected:
  void SetUp() override
  {
    RenderScene::SetUp();
    AddFace(10, 20, 0, 15);
    AddEdge(CVector(0, 0, -8), CVector(30, 40, 12));
  }
};

TEST_F(CameraScene, StandardViewsInBothProjections)
{
  struct Case
  {
    const char* name;
    int view;
    CVector dir;
    CVector up;
  };
  // The isometric direction has three components of equal size, and 1/√3 ≈ 0.577 makes its length
  // 1, as the comparison with GetDirection needs.
  const double s = 1.0 / std::sqrt(3.0);
  const Case cases[] = {
      {"XY forward looks down", 0, CVector(0, 0, -1), CVector(0, 1, 0)},
      {"XY reverse looks up", 1, CVector(0, 0, 1), CVector(0, 1, 0)},
      {"YZ forward", 2, CVector(-1, 0, 0), CVector(0, 0, 1)},
      {"YZ reverse", 3, CVector(1, 0, 0), CVector(0, 0, 1)},
      {"ZX forward", 4, CVector(0, 1, 0), CVector(0, 0, 1)},
      {"ZX reverse", 5, CVector(0, -1, 0), CVector(0, 0, 1)},
      {"isometric from (1, -1, 1)", 6, CVector(-s, s, -s), CVector(0, 0, 1)},
  };
  for (int type : {1, 0})
    for (const Case& c : cases)
    {
      SCOPED_TRACE(std::string(c.name) + (type ? " orthographic" : " perspective"));
      wnd.SetViewType(type);
      wnd.SetStandardView(c.view);
      // The camera is read through PrepareCamera after the view is set, and the reference is used
      // only until the next pass changes the view.
      const CVxCamera& cam = wnd.PrepareCamera();
      const CVector f = cam.GetDirection(), u = cam.GetUp(), r = cam.GetRight();
      ExpectVector(f, c.dir, kTol);
      EXPECT_NEAR(f.Dot(u), 0.0, kTol);
      EXPECT_NEAR(r.Dot(u), 0.0, kTol);
      EXPECT_NEAR(u.GetLength(), 1.0, kTol);
      // The stated up is a rough one, not the exact vector. In the isometric view the true up is
      // tilted: its product with +z is √(2/3) ≈ 0.816, so a test for equality would fail where 0.5
      // passes.
      EXPECT_GT(u.Dot(c.up), 0.5) << "up as stated";
      EXPECT_EQ(wnd.GetStandardView(), c.view);
      ExpectFitted(cam, wnd.GetBoundRange());
    }
}

TEST_F(CameraScene, ZoomsAndProjectionSwitches)
{
  for (int type : {1, 0})
  {
    SCOPED_TRACE(type ? "orthographic" : "perspective");
    wnd.SetViewType(type);
    wnd.SetStandardView(6);
    // A copy, not a reference, because the zooms below change the window's own camera.
    const CVxCamera before = wnd.PrepareCamera();
    wnd.ZoomIn(0.2);
    EXPECT_LT(wnd.GetCamera().GetHalfHeight(), before.GetHalfHeight());
    // Zooming out by the same factor must undo the zoom in, with only rounding left over.
    wnd.ZoomOut(0.2);
    ExpectSameView(wnd.PrepareCamera(), before, 1e-12);

    // The model point under the pointer stays under it.
    const CPoint pointer(90, 210);
    const CVector o = before.GetEye();
    CVector ro, rd;
    // The half pixel aims at the middle of the pointer's pixel: (90, 210) becomes (90.5, 210.5),
    // which is also where the point is expected after the zoom.
    before.GetRay(pointer.x + 0.5, pointer.y + 0.5, ro, rd);
    // The point lies on the ray through the pointer, so before the wheel turns it projects to the
    // pointer's own position.
    const CVector under = ro + rd * (before.GetDistance() * 0.8);
    wnd.OnMouseWheel(0, 120, pointer);
    double sx, sy, depth;
    ASSERT_TRUE(wnd.PrepareCamera().Project(under, sx, sy, depth));
    EXPECT_NEAR(sx, pointer.x + 0.5, 1e-6);
    EXPECT_NEAR(sy, pointer.y + 0.5, 1e-6);
    EXPECT_LT(wnd.GetCamera().GetHalfHeight(), before.GetHalfHeight()) << "a forward notch zooms in";
    (void)o;
    // One step back undoes the wheel zoom alone, and the view before it already equalled the first
    // one.
    wnd.ZoomPrevious();
    ExpectSameView(wnd.PrepareCamera(), before, 1e-12);
  }

  // Switching the projection keeps the target and the visible height there.
  wnd.SetViewType(1);
  // A fresh fit makes this part independent of what the loop left behind.
  wnd.ZoomAll(1);
  const CVector target = wnd.GetCamera().GetTarget();
  const double half = wnd.GetCamera().GetHalfHeight();
  wnd.SetViewType(0);
  ExpectVector(wnd.GetCamera().GetTarget(), target, kTol);
  // The tolerance grows with the height itself, so the check is equally strict for small and large
  // scenes.
  EXPECT_NEAR(wnd.GetCamera().GetHalfHeight(), half, 1e-9 * half);
  EXPECT_EQ(wnd.GetViewType(), 0);
}

TEST_F(CameraScene, ZoomPreviousWalksBackTenViews)
{
  wnd.ZoomAll(1);
  // The list ends with 12 views, the fit and 11 zooms, which is more than the history holds.
  std::vector<CVxCamera> views{wnd.GetCamera()};
  for (int i = 0; i < 11; ++i)
  {
    wnd.ZoomIn(0.2);
    views.push_back(wnd.GetCamera());
  }
  for (int i = 0; i < 10; ++i)
  {
    ASSERT_TRUE(wnd.ZoomPrevious());
    // The last entry is the present view, so step i = 0 returns to views[10] and step i = 9 to
    // views[1]. The fit in views[0] has been pushed out by then. Tolerance 0 means that the stored
    // views come back unchanged.
    ExpectSameView(wnd.GetCamera(), views[views.size() - 2 - i], 0.0);
  }
  EXPECT_FALSE(wnd.ZoomPrevious()) << "only ten are kept";
}

TEST_F(CameraScene, RotationTurnsAboutTheChosenCentre)
{
  wnd.ZoomAll(1);
  auto* pSmall = AddFace(100, 100, 0, 1);
  // The face stays selected in both passes, so mode 0 also shows that a selection is ignored
  // unless it is asked for.
  pSmall->SetSelection(TRUE);
  for (int mode : {0, 1})
  {
    SCOPED_TRACE(mode ? "about the selection" : "about the bound range");
    wnd.ZooInOfSelection(mode);
    const CVector centre = wnd.GetRotationCentre();
    // The small face lies far from the rest of the scene, so its centre (100, 100, 0) cannot be
    // confused with the centre of the bound range.
    ExpectVector(centre, mode ? CVector(100, 100, 0) : wnd.GetcbCenterVector(), kTol);
    // Measured before the drag, since turning about a point must keep the distance from the eye to
    // that point.
    const double before = (wnd.GetCamera().GetEye() - centre).GetLength();
    wnd.SetAction(kVxActionRotate, -1, 1);
    wnd.OnLButtonDown(MK_LBUTTON, CPoint(200, 150));
    wnd.OnMouseMove(MK_LBUTTON, CPoint(240, 170));
    EXPECT_NEAR((wnd.GetCamera().GetEye() - centre).GetLength(), before, 1e-9 * before) << "the eye keeps its distance";
    wnd.OnLButtonUp(0, CPoint(240, 170));
    EXPECT_EQ(wnd.GetActionTypeCur(), 0) << "once: the action ends after one drag";
  }
}

TEST_F(CameraScene, DisplayStateLooksAlongTheDirectionAndLocksRotation)
{
  wnd.SetStandardView(6);
  const CVxCamera before = wnd.GetCamera();
  wnd.SetDisplayState(TRUE, CVector(0, 0, 1));
  EXPECT_TRUE(wnd.GetDisplayState());
  // The camera looks against the given vector: (0, 0, 1) gives the direction (0, 0, -1), a view
  // from above.
  ExpectVector(wnd.GetCamera().GetDirection(), CVector(0, 0, -1), kTol);
  const CVector dir = wnd.GetCamera().GetDirection();
  wnd.OnMButtonDown(MK_CONTROL, CPoint(100, 100));
  wnd.OnMouseMove(MK_CONTROL, CPoint(150, 130));
  wnd.OnMButtonUp(0, CPoint(150, 130));
  // Only the direction is compared, so the drag may still shift the eye and the target together.
  ExpectVector(wnd.GetCamera().GetDirection(), dir, kTol);
  wnd.SetDisplayState(FALSE, CVector(0, 0, 1));
  // Leaving the state brings back the very view from before it, hence tolerance 0.
  ExpectSameView(wnd.GetCamera(), before, 0.0);
}

TEST_F(CameraScene, WalkingAndTheClippingVolume)
{
  wnd.SetViewType(0);
  wnd.SetClippingVolume(1);
  wnd.SetEyesDirect(CVector(10, 0, 1.7), CVector(0, 1, 0));
  const CVxCamera& cam = wnd.PrepareCamera();
  // With clipping volume 1 the near plane is fixed and the far plane is twice the diagonal of the
  // bound range, whatever the eye's position.
  EXPECT_DOUBLE_EQ(cam.GetNear(), 0.05);
  const CCube box = wnd.GetBoundRange();
  EXPECT_NEAR(cam.GetFar(), 2.0 * (box.m_v2 - box.m_v1).GetLength(), 1e-9);
  // The eye is copied because each step of the walk moves the camera.
  const CVector eye = cam.GetEye();
  wnd.ViewForward();
  EXPECT_GT(wnd.GetCamera().GetEye().y, eye.y);
  wnd.ViewBackward();
  ExpectVector(wnd.GetCamera().GetEye(), eye, 1e-9);
  wnd.ViewRight();
  EXPECT_GT(wnd.GetCamera().GetEye().x, eye.x) << "looking along +y, right is +x";
  wnd.SetClippingVolume(0);
  // The planes are read after another PrepareCamera, because the volume has changed since the last
  // one.
  const CVxCamera& enclosing = wnd.PrepareCamera();
  EXPECT_GT(enclosing.GetNear(), 0.0);
  // A loose lower bound: the far plane must reach at least half the distance from the starting eye
  // to the box's upper corner.
  EXPECT_GT(enclosing.GetFar(), (box.m_v2 - eye).GetLength() * 0.5);
}

TEST_F(RenderScene, DegenerateScenesGiveFiniteViews)
{
  struct Case
  {
    const char* name;
    std::vector<CVector> points;
  };
  const Case cases[] = {
      {"empty scene", {}},
      {"one point", {CVector(3, 4, 5)}},
      {"a flat scene", {CVector(0, 0, 0), CVector(100, 0, 0), CVector(100, 50, 0)}},
      {"a NaN coordinate", {CVector(0, 0, 0), CVector(kNaN, 1, 1), CVector(2, 2, 2)}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The previous case is removed first, otherwise its points would widen the bound range of this
    // one.
    manage.GetRootItem()->DeleteChild();
    auto* pWire = new CVxEttWire;
    CVectorArray arr;
    for (const CVector& p : c.points)
      arr.Add(p);
    pWire->SetVectorArray(arr);
    manage.GetRootItem()->TakeLtEtt(pWire);
    for (int type : {1, 0})
    {
      wnd.SetViewType(type);
      for (int view = 0; view < 7; ++view)
      {
        wnd.SetStandardView(view);
        const CVxCamera& cam = wnd.PrepareCamera();
        EXPECT_TRUE(IsFiniteVector(cam.GetEye()) && IsFiniteVector(cam.GetTarget()) && IsFiniteVector(cam.GetUp()));
        EXPECT_TRUE(std::isfinite(cam.GetHalfHeight()) && cam.GetHalfHeight() > 0.0);
        EXPECT_TRUE(std::isfinite(cam.GetNear()) && std::isfinite(cam.GetFar()) && cam.GetFar() > cam.GetNear());
      }
      const CCube box = wnd.GetBoundRange();
      // A box without any extent is widened to at least 10 units: one point at x = 3 would give a
      // width of 0, and the flat scene a height of 0, and neither could be fitted.
      EXPECT_GE(box.m_v2.x - box.m_v1.x, 10.0);
      EXPECT_GE(box.m_v2.z - box.m_v1.z, 10.0);
    }
  }
  // Bad eyes are refused and leave the view.
  const CVxCamera before = wnd.GetCamera();
  // In turn: eye equal to target, a NaN eye, a zero up vector, an up vector parallel to the view
  // direction, and a zero normal. None of them defines a view, so the camera must stay exactly as
  // it was.
  wnd.SetEyes(CVector(1, 1, 1), CVector(1, 1, 1), CVector(0, 0, 1));
  wnd.SetEyes(CVector(kNaN, 1, 1), CVector(0, 0, 0), CVector(0, 0, 1));
  wnd.SetEyes(CVector(0, 0, 10), CVector(0, 0, 0), CVector(0, 0, 0));
  wnd.SetEyes(CVector(0, 0, 10), CVector(0, 0, 0), CVector(0, 0, 5));
  wnd.SetEyeByNormal(CVector(0, 0, 0));
  ExpectSameView(wnd.GetCamera(), before, 0.0);
}

TEST_F(CameraScene, ViewSetsRestoreTheViewThroughWhatAScenesStores)
{
  // Orthographic: rolled, panned, zoomed.
  wnd.SetViewType(1);
  wnd.SetStandardView(6);
  wnd.SetAction(kVxActionRoll, -1, 1);
  wnd.OnLButtonDown(MK_LBUTTON, CPoint(100, 100));
  wnd.OnMouseMove(MK_LBUTTON, CPoint(130, 100));
  wnd.OnLButtonUp(0, CPoint(130, 100));
  // 240 is two wheel notches of 120, turned away from the viewport's centre so that the view is
  // shifted as well as scaled.
  wnd.OnMouseWheel(0, 240, CPoint(50, 60));
  CVxOrthoViewSet ortho;
  wnd.GetOrthoViewSet(ortho);
  const CVxCamera orthoView = wnd.PrepareCamera();
  // Perspective: somewhere else.
  wnd.SetViewType(0);
  wnd.SetEyes(CVector(-40, -30, 25), CVector(5, 10, 0), CVector(0, 0, 1));
  CVxPerspectViewSet persp;
  wnd.GetPerspectViewSet(persp);
  const CVxCamera perspView = wnd.PrepareCamera();
  EXPECT_EQ(persp.nValue, -1);

  // An unrelated view comes first, so that the sets have something to restore. Each one must bring
  // back its projection type too.
  wnd.SetStandardView(2);
  wnd.SetOrthoViewSet(ortho);
  EXPECT_EQ(wnd.GetViewType(), 1);
  ExpectSameView(wnd.PrepareCamera(), orthoView, 1e-9);
  wnd.SetPerspectViewSet(persp);
  EXPECT_EQ(wnd.GetViewType(), 0);
  ExpectSameView(wnd.PrepareCamera(), perspView, 1e-9);

  struct Bad
  {
    const char* name;
    CVxOrthoViewSet ortho;
    CVxPerspectViewSet persp;
  };
  std::vector<Bad> bad;
  // Each bad set is a copy of the good one with a single value changed, so a refusal can only be
  // due to that value.
  auto addOrtho = [&](const char* name, auto change)
  {
    Bad b{name, ortho, {}};
    b.persp.dValue = -1; // untouched marker: perspective stays valid below
    change(b.ortho);
    bad.push_back(b);
  };
  addOrtho("zero up vector", [](CVxOrthoViewSet& v) { v.vLast = CVector(0, 0, 0); });
  addOrtho("NaN target", [&](CVxOrthoViewSet& v) { v.vector.x = kNaN; });
  addOrtho("zero scale", [](CVxOrthoViewSet& v) { v.d[0] = 0.0; });
  addOrtho("infinite yaw", [](CVxOrthoViewSet& v) { v.d[1] = std::numeric_limits<double>::infinity(); });
  // The window is in perspective here. An orthographic set that was wrongly accepted would change
  // the projection as well as the view.
  const CVxCamera keptPersp = wnd.PrepareCamera();
  for (const Bad& b : bad)
  {
    SCOPED_TRACE(b.name);
    wnd.SetOrthoViewSet(b.ortho);
    ExpectSameView(wnd.PrepareCamera(), keptPersp, 0.0);
  }
  struct BadPersp
  {
    const char* name;
    // A plain function pointer: the lambdas in the table convert to it only as long as they
    // capture nothing.
    void (*change)(CVxPerspectViewSet&);
  };
  const BadPersp badPersp[] = {
      {"eye equal to target", [](CVxPerspectViewSet& v) { v.v1 = v.v2; }},
      {"up along the view", [](CVxPerspectViewSet& v) { v.vector = v.v2 - v.v1; }},
      {"NaN eye", [](CVxPerspectViewSet& v) { v.v1.z = std::numeric_limits<double>::quiet_NaN(); }},
      {"field of view 0", [](CVxPerspectViewSet& v) { v.dValue = 0.0; }},
  };
  // The other way round: the start is orthographic, so an accepted perspective set could not go
  // unnoticed.
  wnd.SetOrthoViewSet(ortho);
  const CVxCamera keptOrtho = wnd.PrepareCamera();
  for (const BadPersp& b : badPersp)
  {
    SCOPED_TRACE(b.name);
    CVxPerspectViewSet v = persp;
    b.change(v);
    wnd.SetPerspectViewSet(v);
    ExpectSameView(wnd.PrepareCamera(), keptOrtho, 0.0);
  }
}

} // namespace
