// The view tools: the zoom modes driven by the pointer, the two-pick measurements, object snaps,
// picking and the overlay the widget draws.
#include "ViewTestSupport.h"

#include <vector>

using canvas_view_test::CreateCountedView;
using canvas_view_test::ExpectRectNear;

namespace
{
void Send(CSkedraGLView& view, EViewMouse kind, int x, int y, UINT flags = 0)
{
  view.UserMouse(CViewMouse{kind, CPoint(x, y), flags});
}

void Click(CSkedraGLView& view, int x, int y)
{
  Send(view, EViewMouse::Move, x, y);
  Send(view, EViewMouse::LeftDown, x, y);
  Send(view, EViewMouse::LeftUp, x, y);
}

// A 200 x 100 client showing the window (0, 0)-(200, 100): one pixel is one drawing unit.
struct ToolRig
{
  ToolRig()
  {
    CreateCountedView(view, 200, 100, repaints);
    view.UserSized(200, 100);
    view.SetViewRect(CDRect(0, 0, 200, 100));
    view.onStatusMessage = [this](const CString& s) { messages.push_back(s); };
  }
  CSkedraGLView view;
  int repaints = 0;
  std::vector<CString> messages;
};
} // namespace

TEST(CanvasViewTools, WindowZoomTakesTwoCornersOrOneDragAndEndsFree)
{
  ToolRig rig;
  rig.view.SetZoomMode(kZoomModeWindow);
  Click(rig.view, 10, 90); // drawing (10, 10)
  EXPECT_FALSE(rig.view.IsToolFree());
  EXPECT_TRUE(rig.view.GetOverlay().bRubberRect);
  Click(rig.view, 50, 70); // drawing (50, 30)
  EXPECT_TRUE(rig.view.IsToolFree());
  const CSkedraViewMapping m = rig.view.GetMapping();
  EXPECT_NEAR(m.dScale, 5.0, 1e-9); // 40 x 20 units into 200 x 100 pixels

  ToolRig drag;
  drag.view.SetZoomMode(kZoomModeWindow);
  Send(drag.view, EViewMouse::LeftDown, 0, 100);
  Send(drag.view, EViewMouse::Move, 100, 50);
  Send(drag.view, EViewMouse::LeftUp, 100, 50);
  EXPECT_TRUE(drag.view.IsToolFree());
  ExpectRectNear(drag.view.GetViewRect(), CDRect(0, 0, 100, 50), 1e-9);
}

TEST(CanvasViewTools, MoveAndZoomDragsChangeTheWindowAsOneRunAndTheRightButtonEndsThem)
{
  ToolRig rig;
  rig.view.SetZoomMode(kZoomModeMove);
  Send(rig.view, EViewMouse::LeftDown, 100, 50);
  Send(rig.view, EViewMouse::Move, 110, 40, kViewFlagLeft);
  Send(rig.view, EViewMouse::Move, 120, 30, kViewFlagLeft);
  Send(rig.view, EViewMouse::LeftUp, 120, 30);
  ExpectRectNear(rig.view.GetViewRect(), CDRect(-20, -20, 180, 80), 1e-9);
  EXPECT_FALSE(rig.view.IsToolFree()); // the move mode stays until ended
  EXPECT_TRUE(rig.view.ZoomPrevious());
  ExpectRectNear(rig.view.GetViewRect(), CDRect(0, 0, 200, 100), 1e-9);

  for (int mode : {kZoomModeDynamic, kZoomModeRealtime})
  {
    ToolRig zoom;
    zoom.view.SetZoomMode(mode);
    Send(zoom.view, EViewMouse::LeftDown, 50, 50);
    Send(zoom.view, EViewMouse::Move, 50, 30, kViewFlagLeft); // up: in
    Send(zoom.view, EViewMouse::LeftUp, 50, 30);
    const CDRect r = zoom.view.GetViewRect();
    EXPECT_LT(r.right - r.left, 200.0) << mode;
    if (mode == kZoomModeRealtime) // about the point pressed (50, 50)
    {
      EXPECT_NEAR((50 - r.left) / (r.right - r.left), 0.25, 1e-9);
    }
    Send(zoom.view, EViewMouse::RightDown, 10, 10);
    EXPECT_TRUE(zoom.view.IsToolFree()) << mode;
  }
}

TEST(CanvasViewTools, DistanceAndObjectInformationWriteTheStatusMessage)
{
  ToolRig rig;
  CSkedraLook look;
  look.strLayer = "벽체";
  rig.view.GetSkedra()->SetLook(look);
  rig.view.GetSkedra()->LineTo(0, 50, 200, 50);
  rig.view.SetZoomMode(kZoomModeDistance);
  Click(rig.view, 10, 90);
  EXPECT_TRUE(rig.view.GetOverlay().bRubberLine);
  Click(rig.view, 40, 50);
  ASSERT_EQ(rig.messages.size(), 1u);
  EXPECT_EQ(rig.messages[0], "거리: 50.000  (X: 30.000, Y: 40.000)");
  EXPECT_TRUE(rig.view.IsToolFree());

  rig.view.SetZoomMode(kZoomModeObjectInfo);
  Click(rig.view, 100, 90); // nothing within 2 pixels
  rig.view.SetZoomMode(kZoomModeObjectInfo);
  Click(rig.view, 100, 51);
  ASSERT_EQ(rig.messages.size(), 3u);
  EXPECT_EQ(rig.messages[1], "선택된 객체가 없습니다.");
  EXPECT_TRUE(rig.messages[2].Find("선") == 0 && rig.messages[2].Find("도면층: 벽체") > 0) << rig.messages[2];
}

TEST(CanvasViewTools, EscapeAndAnUnknownModeEndTheToolAndALetterRestartsATwoPickMode)
{
  ToolRig rig;
  rig.view.SetZoomMode(kZoomModeMove);
  EXPECT_TRUE(rig.view.UserKey(0x1B, 0, FALSE));
  EXPECT_TRUE(rig.view.IsToolFree());
  EXPECT_FALSE(rig.view.UserKey(0x1B, 0, FALSE)); // nothing to end
  rig.view.SetZoomMode(5);
  EXPECT_TRUE(rig.view.IsToolFree());
  rig.view.SetZoomMode(kZoomModeDistance);
  Click(rig.view, 10, 10);
  EXPECT_TRUE(rig.view.GetTool().OnChar(rig.view, 'a'));
  EXPECT_EQ(rig.view.GetZoomMode(), kZoomModeDistance);
  EXPECT_FALSE(rig.view.GetOverlay().bRubberLine);
}

TEST(CanvasViewTools, SnapsFindTheirPointNearTheCursor)
{
  CSkedra canvas;
  canvas.LineTo(0, 0, 100, 0);
  canvas.LineTo(50, -50, 50, 50);
  canvas.Circle(200, 0, 20);
  struct Case
  {
    DWORD mode;
    CDPoint at;
    bool found;
    CDPoint expected;
  };
  // clang-format off
  const Case cases[] = {
    {kOsnapEnd,          {98, 1},    true,  {100, 0}},
    {kOsnapMiddle,       {24, 2},    true,  {25, 0}},  // the left half of the first line is not a line
    {kOsnapMiddle,       {49, 2},    true,  {50, 0}},
    {kOsnapCentre,       {203, 2},   true,  {200, 0}},
    {kOsnapQuadrant,     {201, 18},  true,  {200, 20}},
    {kOsnapNear,         {30, 3},    true,  {30, 0}},
    {kOsnapIntersection, {52, 3},    true,  {50, 0}},
    {kOsnapEnd,          {30, 30},   false, {}},
    {0,                  {100, 0},   false, {}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    const auto hit = FindObjectSnap(canvas, c.at, 8.0, c.mode);
    if (c.mode == kOsnapMiddle && c.at.x == 24)
    {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_EQ(hit.has_value(), c.found) << c.mode << " at " << c.at.x;
    if (!hit)
      continue;
    EXPECT_NEAR(hit->point.x, c.expected.x, 1e-9) << c.mode;
    EXPECT_NEAR(hit->point.y, c.expected.y, 1e-9) << c.mode;
    EXPECT_EQ(hit->dwKind, c.mode);
  }
  const CDPoint from(20, 30);
  const auto foot = FindObjectSnap(canvas, CDPoint(22, 3), 8.0, kOsnapPerpendicular, &from);
  ASSERT_TRUE(foot.has_value());
  EXPECT_NEAR(foot->point.x, 20.0, 1e-9);
  EXPECT_NEAR(foot->point.y, 0.0, 1e-9);
}

TEST(CanvasViewTools, TheViewSnapsAtTheCursorPicksWithinTwoPixelsAndShowsTheCrosshair)
{
  ToolRig rig;
  rig.view.GetSkedra()->LineTo(10, 50, 190, 50);
  rig.view.SetOsnapMode(kOsnapEnd);
  rig.view.SetCrossHair(TRUE);
  rig.view.m_nCrossSize = 0;
  Send(rig.view, EViewMouse::Move, 14, 53);
  CViewOverlay o = rig.view.GetOverlay();
  EXPECT_TRUE(o.bCrossHair);
  EXPECT_EQ(o.nCrossSize, 0);
  ASSERT_TRUE(o.bSnap);
  EXPECT_EQ(o.snap.x, 10);
  EXPECT_EQ(o.snap.y, 50);
  rig.view.SetOsnapMode(0);
  EXPECT_FALSE(rig.view.GetOverlay().bSnap);
  Send(rig.view, EViewMouse::Leave, 0, 0);
  EXPECT_FALSE(rig.view.GetOverlay().bCrossHair);

  EXPECT_EQ(rig.view.PickAt(CPoint(100, 52)).nIndex, 0);
  EXPECT_EQ(rig.view.PickAt(CPoint(100, 53)).nIndex, -1);

  Send(rig.view, EViewMouse::RightDown, 20, 20);
  Send(rig.view, EViewMouse::RightUp, 21, 21);
  EXPECT_TRUE(rig.view.IsClickWithoutDrag());
  Send(rig.view, EViewMouse::RightDown, 20, 20);
  Send(rig.view, EViewMouse::Move, 40, 20, kViewFlagRight);
  Send(rig.view, EViewMouse::RightUp, 40, 20);
  EXPECT_FALSE(rig.view.IsClickWithoutDrag());
}

TEST(CanvasViewTools, HooksRunFirstAndCanKeepTheViewFromHandling)
{
  ToolRig rig;
  int seen = 0;
  rig.view.onMouse = [&](const CViewMouse&)
  {
    ++seen;
    return TRUE;
  };
  rig.view.SetZoomMode(kZoomModeWindow);
  Click(rig.view, 10, 10);
  EXPECT_EQ(seen, 3);
  EXPECT_FALSE(rig.view.GetOverlay().bRubberRect);
  rig.view.onKey = [&](UINT, UINT, BOOL)
  {
    ++seen;
    return TRUE;
  };
  EXPECT_TRUE(rig.view.UserKey(0x1B, 0, FALSE));
  EXPECT_EQ(rig.view.GetZoomMode(), kZoomModeWindow);
}
