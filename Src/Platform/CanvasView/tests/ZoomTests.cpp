// The view window: zoom to all (margins, canvases without size), zoom about the centre, the wheel
// about the pointer, panning, resizing, and the mapping between drawing units and client pixels.
#include "ViewTestSupport.h"

#include <cmath>

using canvas_view_test::CreateCountedView;
using canvas_view_test::ExpectRectNear;

namespace
{
// Drives a CSkedraView of a fixed client size and checks the window and the mapping that result.
// Each case builds a new view through CreateCountedView, gives it a window by ZoomAll or
// SetViewRect, applies the action under test and reads the state back through GetViewRect,
// GetMapping, ModelToClient and ClientToModel. The expected numbers rest on one uniform scale in
// pixels per drawing unit, with drawing y pointing up and client y pointing down. Input that gives
// no usable window must leave the previous one in place.
constexpr double kTol = 1e-9;

// One NaN or infinite edge is enough to fail, since std::isfinite rejects both.
bool IsFinite(const CDRect& r)
{
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}
} // namespace

// A 100 by 50 drawing gets margins of 5 and 2.5, which gives -5 to 105 and -2.5 to 52.5. Without
// any extent there is nothing to take 5 % of, so the window reaches 500 units to each side of the
// point instead.
TEST(CanvasViewZoom, ZoomAllGivesTheExtentWithMarginsOrABoxWhenItHasNoSize)
{
  struct Case
  {
    const char* name;
    // The lambdas in the table capture nothing, so they convert to a plain function pointer.
    void (*draw)(CSkedra&);
    CDRect expected;
  };
  // clang-format off
  const Case cases[] = {
    {"empty canvas: a box around the origin", [](CSkedra&) {}, {-500, -500, 500, 500}},
    {"single point: a box around it", [](CSkedra& c) { c.Point(CDPoint(5, 7)); }, {-495, -493, 505, 507}},
    {"two lines ending in one point: a box around it",
     [](CSkedra& c) { c.LineTo(3, 4, 3, 4); c.LineTo(3, 4, 3, 4); }, {-497, -496, 503, 504}},
    {"rectangle: 5 % of each size on each side",
     [](CSkedra& c) { c.LineTo(0, 0, 100, 50); }, {-5, -2.5, 105, 52.5}},
    {"horizontal line: no height, no margin in y", [](CSkedra& c) { c.LineTo(-100, 20, 100, 20); }, {-110, 20, 110, 20}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    int repaints = 0;
    CSkedraView view;
    CreateCountedView(view, 400, 300, repaints);
    c.draw(*view.GetSkedra());
    view.ZoomAll();
    ExpectRectNear(view.GetViewRect(), c.expected, kTol);
    // The count must be exactly one, so a second, redundant repaint fails the case too.
    EXPECT_EQ(repaints, 1);

    // The window maps to finite pixels both ways, the centre on the client's centre.
    const CSkedraViewMapping m = view.GetMapping();
    // The horizontal line gives a window of zero height, where client height over window height
    // has no finite value. The scale has to come from the width alone, 400 / 220 or about 1.82.
    EXPECT_TRUE(std::isfinite(m.dScale) && m.dScale > 0.0);
    const CDPoint centre = view.ModelToClient(view.GetViewRect().GetCenter());
    EXPECT_NEAR(centre.x, 200.0, 1e-6);
    EXPECT_NEAR(centre.y, 150.0, 1e-6);
    const CDPoint corner = view.ClientToModel(CDPoint(0, 0));
    EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
  }
}

// The smaller of the two ratios decides the scale: 800 by 100 in a 400 by 300 client gives
// min(0.5, 3) and 100 by 600 gives min(4, 0.5), both 0.5.
TEST(CanvasViewZoom, TheWholeWindowIsVisibleAndCentred)
{
  // A window wider than the client's shape is fitted by its width, a taller one by its height.
  struct Case
  {
    const char* name;
    CDRect window;
    double expectedScale;
  };
  const Case cases[] = {
      {"wide window fitted by width", {0, 0, 800, 100}, 0.5},
      {"tall window fitted by height", {0, 0, 100, 600}, 0.5},
      {"given upside down", {800, 100, 0, 0}, 0.5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    int repaints = 0;
    CSkedraView view;
    CreateCountedView(view, 400, 300, repaints);
    view.SetViewRect(c.window);
    EXPECT_DOUBLE_EQ(view.GetMapping().dScale, c.expectedScale);
    const CDRect w = view.GetViewRect();
    // The upside-down case passes left 800 and right 0, so the edges must come back in ascending
    // order.
    EXPECT_LE(w.left, w.right);
    EXPECT_LE(w.top, w.bottom);
    for (const CDPoint& p : {w.GetLeftTop(), w.GetRightBottom()})
    {
      const CDPoint q = view.ModelToClient(p);
      // The fitted edges land exactly on the client border, so rounding alone could push them just
      // outside; the small allowance covers that.
      EXPECT_GE(q.x, -1e-9);
      EXPECT_LE(q.x, 400 + 1e-9);
      EXPECT_GE(q.y, -1e-9);
      EXPECT_LE(q.y, 300 + 1e-9);
      // Round trip, and drawing y up is client y down.
      const CDPoint back = view.ClientToModel(q);
      EXPECT_NEAR(back.x, p.x, 1e-9);
      EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    // Extent order: "bottom" is the larger drawing y, which is higher up on the client.
    EXPECT_LT(view.ModelToClient(w.GetLeftBottom()).y, view.ModelToClient(w.GetLeftTop()).y);
  }
}

// The factor changes the window's size, not the scale: in by 0.3 leaves 0.7 of 200 by 100, so 140
// by 70 about the centre (100, 100), and out by 0.3 gives 260 by 130. In by 1 would leave a size
// of zero.
TEST(CanvasViewZoom, ZoomPlusNegaExtScalesAboutTheCentreAndRefusesWhatGivesNoWindow)
{
  struct Case
  {
    const char* name;
    BOOL bIn;
    double factor;
    CDRect expected;
  };
  // Ordered comparisons with NaN are false, so a plain range check can let it through; it needs a
  // case of its own.
  const double nan = std::nan("");
  // clang-format off
  const Case cases[] = {
    {"in by 0.3", TRUE, 0.3, {30, 65, 170, 135}},
    {"out by 0.3", FALSE, 0.3, {-30, 35, 230, 165}},
    {"in by 0.1", TRUE, 0.1, {10, 55, 190, 145}},
    {"in by 1 would give no window", TRUE, 1.0, {0, 50, 200, 150}},
    {"in by more than 1 is ignored", TRUE, 1.5, {0, 50, 200, 150}},
    {"negative factor is ignored", FALSE, -0.5, {0, 50, 200, 150}},
    {"non-finite factor is ignored", TRUE, nan, {0, 50, 200, 150}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    int repaints = 0;
    CSkedraView view;
    CreateCountedView(view, 200, 100, repaints);
    view.SetViewRect({0, 50, 200, 150});
    view.ZoomPlusNegaExt(c.bIn, c.factor);
    ExpectRectNear(view.GetViewRect(), c.expected, 1e-9);
  }
}

// Each step multiplies the scale by 1.2, so three steps give 1.728 and two steps out give 1 /
// 1.44.
TEST(CanvasViewZoom, WheelKeepsTheDrawingPointUnderThePointer)
{
  struct Case
  {
    const char* name;
    CPoint pointer;
    int steps;
  };
  const Case cases[] = {
      {"one step in at a corner", {0, 0}, 1},
      {"three steps in off centre", {37, 211}, 3},
      {"two steps out", {390, 12}, -2},
      {"at the centre", {200, 150}, 5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    int repaints = 0;
    CSkedraView view;
    CreateCountedView(view, 400, 300, repaints);
    // The extent is not centred on the origin, so a zoom anchored there instead of at the pointer
    // would show up.
    view.GetSkedra()->LineTo(-1000, -300, 2500, 900);
    view.ZoomAll();
    const CDPoint p(c.pointer.x, c.pointer.y);
    const CDPoint before = view.ClientToModel(p);
    const double scaleBefore = view.GetMapping().dScale;

    view.UserWheel(c.pointer, c.steps);

    const CDPoint after = view.ClientToModel(p);
    EXPECT_NEAR(after.x, before.x, 1e-6);
    EXPECT_NEAR(after.y, before.y, 1e-6);
    EXPECT_NEAR(view.GetMapping().dScale / scaleBefore, std::pow(1.2, c.steps), 1e-12);
    // This checks the forward mapping as well: the point taken before the zoom must still be drawn
    // at the pointer.
    const CDPoint onScreen = view.ModelToClient(before);
    EXPECT_NEAR(onScreen.x, p.x, 1e-6);
    EXPECT_NEAR(onScreen.y, p.y, 1e-6);
  }
}

// Without a stop, 400 steps would multiply the scale by about 5e31 and shrink the window far below
// the spacing of doubles near its coordinates.
TEST(CanvasViewZoom, WheelStopsBeforeTheScaleRunsAway)
{
  int repaints = 0;
  CSkedraView view;
  CreateCountedView(view, 400, 300, repaints);
  view.SetViewRect({0, 0, 400, 300});
  for (int i = 0; i < 400; ++i)
    view.UserWheel({100, 100}, 1);
  EXPECT_TRUE(IsFinite(view.GetViewRect()));
  EXPECT_TRUE(std::isfinite(view.GetMapping().dScale));
  // A strict comparison, because a window whose edges have rounded to the same value would still
  // be finite.
  EXPECT_GT(view.GetViewRect().right, view.GetViewRect().left);
  // Twice as many steps out as in, so the run goes well past the starting scale to the far end.
  for (int i = 0; i < 800; ++i)
    view.UserWheel({100, 100}, -1);
  EXPECT_TRUE(IsFinite(view.GetViewRect()));
  EXPECT_GT(view.GetMapping().dScale, 0.0);
}

TEST(CanvasViewZoom, PanMovesTheDrawingWithThePointer)
{
  int repaints = 0;
  CSkedraView view;
  CreateCountedView(view, 400, 300, repaints);
  view.SetViewRect({0, 0, 800, 600}); // 0.5 pixel per unit
  // Client (100, 100) is drawing point (200, 400) here: 100 / 0.5 from the left and 600 - 100 /
  // 0.5 in y.
  const CDPoint grabbed = view.ClientToModel(CDPoint(100, 100));
  view.UserPan(30, -20);
  const CDPoint now = view.ModelToClient(grabbed);
  EXPECT_NEAR(now.x, 130.0, 1e-9);
  EXPECT_NEAR(now.y, 80.0, 1e-9);
  EXPECT_DOUBLE_EQ(view.GetMapping().dScale, 0.5);
}

// A resize shows more or less of the drawing and does not fit it again. The steps share one view,
// so an error in centre or scale would carry on into the next size.
TEST(CanvasViewZoom, ResizeKeepsCentreAndScale)
{
  int repaints = 0;
  CSkedraView view;
  CreateCountedView(view, 400, 300, repaints);
  view.SetViewRect({100, 100, 900, 700}); // 0.5 pixel per unit, centre (500, 400)
  const CDPoint centre = view.GetViewRect().GetCenter();

  struct Step
  {
    const char* name;
    int cx, cy;
  };
  const Step steps[] = {{"larger", 800, 500}, {"narrow", 120, 500}, {"back", 400, 300}};
  for (const Step& s : steps)
  {
    SCOPED_TRACE(s.name);
    view.UserSized(s.cx, s.cy);
    EXPECT_DOUBLE_EQ(view.GetMapping().dScale, 0.5);
    EXPECT_NEAR(view.GetViewRect().GetCenter().x, centre.x, 1e-9);
    EXPECT_NEAR(view.GetViewRect().GetCenter().y, centre.y, 1e-9);
    // At 0.5 pixel per unit a client 800 wide shows 1600 units and one 120 wide shows 240.
    EXPECT_NEAR(view.GetViewRect().right - view.GetViewRect().left, s.cx / 0.5, 1e-9);
  }

  // The model's own resize (WM_SIZE) takes the same path; a size of nothing keeps the window.
  view.MoveWindow(0, 0, 200, 150);
  EXPECT_DOUBLE_EQ(view.GetMapping().dScale, 0.5);
  const CDRect kept = view.GetViewRect();
  // A client of zero size would give a scale of zero, so the call must change nothing; the
  // tolerance of 0.0 demands the identical window.
  view.UserSized(0, 0);
  ExpectRectNear(view.GetViewRect(), kept, 0.0);
  EXPECT_TRUE(std::isfinite(view.GetMapping().dScale));
}

// NaN and infinity are tried separately, each in a single edge, and after both the first window
// must still be there unchanged.
TEST(CanvasViewZoom, NonFiniteWindowIsIgnored)
{
  int repaints = 0;
  CSkedraView view;
  CreateCountedView(view, 400, 300, repaints);
  view.SetViewRect({0, 0, 10, 10});
  view.SetViewRect({0, 0, std::nan(""), 10});
  view.SetViewRect({0, -HUGE_VAL, 10, 10});
  ExpectRectNear(view.GetViewRect(), {0, 0, 10, 10}, 0.0);
}
