// The 2-D view's tools through its commands and keys: zooms and their second ids, the snap toggles,
// the letter keys, F8, Esc and the move mode, the crosshair rule.
#include "FakeInputLink.h"
#include "ViewCoreRig.h"

#include "Frame/UnitSystemChange.h"

#include "DrawStd.h"

#include <gtest/gtest.h>

using namespace view2d;
using ksar::test::CViewCoreRig;

namespace
{
CDRect Window(CViewCoreRig& rig)
{
  return rig.View().GetViewRect();
}
double Width(const CDRect& r)
{
  return r.right - r.left;
}
} // namespace

TEST(ViewTools, EachZoomCommandAndItsSecondIdDoTheSameThing)
{
  // One row holds a command, its second id and the expected effect. A tool with a single id
  // repeats it in nSecond and simply runs twice.
  struct Case
  {
    UINT nId;
    UINT nSecond;
    int mode;      // the mode it starts, -1 for a zoom done at once
    double factor; // the window's width afterwards / before, for a zoom done at once
  };
  // clang-format off
  const Case cases[] = {
    {kZoomWindow, kZoomWindow2, kZoomModeWindow, 0}, {kZoomDynamic, kZoomDynamic2, kZoomModeDynamic, 0},
    {kZoomMove, kZoomMove, kZoomModeMove, 0}, {kZoomRealtime, kZoomRealtime, kZoomModeRealtime, 0},
    {kObjectInfo, kObjectInfo, kZoomModeObjectInfo, 0}, {kDistance, kDistance, kZoomModeDistance, 0},
    {kZoomIn, kZoomIn2, -1, 0.9}, {kZoomOut, kZoomOut2, -1, 1.1},
  };
  // clang-format on
  for (const Case& c : cases)
    for (const UINT nId : {c.nId, c.nSecond})
    {
      SCOPED_TRACE(nId);
      // A new rig for each id, so that a mode left by the previous command cannot make the check
      // pass.
      CViewCoreRig rig;
      rig.View().SetViewRect(CDRect(0, 0, 600, 400));
      ASSERT_TRUE(rig.Core().OnCommand(nId));
      if (c.mode >= 0)
        EXPECT_EQ(rig.View().GetZoomMode(), c.mode);
      else
        EXPECT_NEAR(Width(Window(rig)), 600 * c.factor, 1e-9);
    }
  CViewCoreRig rig;
  // The line spans 100 by 50. In a canvas of 600 by 400 the width decides the fit, and the window
  // becomes 110 wide, the 100 of the line and a tenth more.
  rig.View().GetSkedra()->LineTo(0, 0, 100, 50);
  for (const UINT nId : {kZoomAll, kZoomAll2})
  {
    // The window is set far from the fitted one, so that zoom previous has a clear value, 6000, to
    // return to.
    rig.View().SetViewRect(CDRect(0, 0, 6000, 4000));
    rig.Core().OnCommand(nId);
    EXPECT_NEAR(Width(Window(rig)), 110, 1e-9) << "no OpenGL mode: no zoom out after zoom to all";
    rig.Core().OnCommand(nId == kZoomAll ? kZoomPrevious : kZoomPrevious2);
    EXPECT_NEAR(Width(Window(rig)), 6000, 1e-9);
  }
}

TEST(ViewTools, ASnapToggledTwicePassesTheBitThenZeroAndTicks)
{
  CViewCoreRig rig;
  struct Case
  {
    UINT nId;
    DWORD bit;
  };
  const Case cases[] = {{50038, 0x01}, {50039, 0x02}, {50041, 0x04}, {50044, 0x08},
                        {50046, 0x10}, {50040, 0x20}, {50045, 0x40}};
  for (const Case& c : cases)
  {
    rig.Core().OnCommand(c.nId);
    // The mode is compared as a whole, not just the one bit. This works because each case switches
    // its snap off again and leaves 0 for the next.
    EXPECT_EQ(rig.View().GetOsnapMode(), c.bit) << c.nId;
    CCommandUpdate update;
    rig.Core().OnUpdateCommand(c.nId, update);
    EXPECT_TRUE(update.bEnable);
    EXPECT_EQ(update.nCheck, 1);
    rig.Core().OnCommand(c.nId);
    EXPECT_EQ(rig.View().GetOsnapMode(), 0u) << c.nId;
  }
  rig.Core().OnCommand(kDistance); // the middle snap, then the distance mode
  EXPECT_EQ(rig.View().GetOsnapMode(), 0x02u);
  EXPECT_EQ(rig.View().GetZoomMode(), kZoomModeDistance);
}

TEST(ViewTools, TheCrosshairSizeFollowsSettingThreeAndTheClientWidth)
{
  // Setting 0 does not follow the other values. At width 600, setting 50 gives 150 and 100 gives
  // 0, but 0, which stands for never set, gives 30.
  EXPECT_EQ(CrossSizeOfSetting(0, 600), 30);
  EXPECT_EQ(CrossSizeOfSetting(100, 600), 0);
  EXPECT_EQ(CrossSizeOfSetting(50, 600), 150);
  CViewCoreRig rig;
  rig.Core().OnInitialUpdate(600);
  EXPECT_TRUE(rig.View().IsCrossHair());
  EXPECT_EQ(rig.View().m_nCrossSize, 30);
  EXPECT_EQ(rig.nSettingsSheets, 1) << "setting 0 was never set: the settings sheet runs first";
  rig.Core().OnInitialUpdate(600);
  EXPECT_EQ(rig.nSettingsSheets, 1) << "only at the first initial update";
  // A run that waits for nobody (the command line's print run) never opens it.
  CViewCoreRig printRun;
  // The flag is read during the initial update, so it has to be cleared before that call.
  printRun.Core().m_bAskSettingsFirst = FALSE;
  printRun.Core().OnInitialUpdate(600);
  EXPECT_EQ(printRun.nSettingsSheets, 0);
}

TEST(ViewTools, LetterKeysStartTheirTools)
{
  struct Case
  {
    char key;
    int mode;
  };
  const Case cases[] = {{'w', kZoomModeWindow},
                        {'d', kZoomModeDynamic},
                        {'m', kZoomModeMove},
                        {'r', kZoomModeRealtime},
                        {'t', kZoomModeObjectInfo}};
  for (const Case& c : cases)
  {
    CViewCoreRig rig;
    // The last argument TRUE marks a typed character. It is needed because 'w' has the code 0x77,
    // the same number as the F8 key, which the F8 test sends with FALSE.
    EXPECT_TRUE(rig.View().UserKey(static_cast<UINT>(c.key), 0, TRUE));
    EXPECT_EQ(rig.View().GetZoomMode(), c.mode) << c.key;
  }
  CViewCoreRig rig;
  rig.View().SetViewRect(CDRect(0, 0, 600, 400));
  rig.View().UserKey('i', 0, TRUE);
  // The steps build on each other: 600 * 0.9 = 540, then 540 * 1.1 = 594, and 'p' goes back to
  // 540.
  EXPECT_NEAR(Width(Window(rig)), 540, 1e-9);
  rig.View().UserKey('o', 0, TRUE);
  EXPECT_NEAR(Width(Window(rig)), 594, 1e-9);
  rig.View().UserKey('p', 0, TRUE);
  EXPECT_NEAR(Width(Window(rig)), 540, 1e-9);
  rig.View().UserKey('a', 0, TRUE);
  EXPECT_NEAR(Width(Window(rig)), 1000, 1e-9) << "zoom to all of the empty canvas";
  // A letter without a tool returns FALSE, so the caller can tell that the key was not taken.
  EXPECT_FALSE(rig.View().UserKey('x', 0, TRUE));
}

TEST(ViewTools, FEightShowsTheDragDirectionAndEscapeLeavesTheMoveMode)
{
  CViewCoreRig rig;
  rig.drawings->SetCurPage(1);
  rig.Core().OnCommand(kRedrawSheet);
  EXPECT_TRUE(rig.View().UserKey(0x77, 0, FALSE));
  EXPECT_EQ(rig.surface.m_panes[32770], "직각");
  EXPECT_TRUE(rig.drawings->m_set.IsOrthoDrag());
  rig.View().UserKey(0x77, 0, FALSE);
  EXPECT_EQ(rig.surface.m_panes[32770], "자유");

  // The initial update switches the crosshair on. Without it the check that move mode hides the
  // crosshair would prove nothing.
  rig.Core().OnInitialUpdate(600);
  rig.Core().OnCommand(kMoveMode);
  EXPECT_TRUE(rig.Core().IsMoveMode());
  EXPECT_FALSE(rig.View().IsCrossHair()) << "the crosshair is off in move mode";
  CCommandUpdate update;
  rig.Core().OnUpdateCommand(kMoveMode, update);
  EXPECT_EQ(update.nCheck, 1);
  rig.View().UserKey(0x1B, 0, FALSE);
  EXPECT_FALSE(rig.Core().IsMoveMode());
  EXPECT_TRUE(rig.View().IsCrossHair());
}

TEST(ViewTools, TheMouseShowsThePositionAndDragsBlocksInMoveMode)
{
  CViewCoreRig rig;
  rig.drawings->SetCurPage(1);
  rig.Core().OnCommand(kRedrawSheet);
  CKsarCanvasView& view = rig.View();
  const CDPoint block = view.ModelToClient(CDPoint(25.0 * 100, 102.5 * 100)); // block 1's centre
  // The cast drops the fraction of a pixel. The expected text is therefore worked out from this
  // pixel and not from the block's exact centre at (2500, 10250).
  const CPoint at(static_cast<int>(block.x), static_cast<int>(block.y));
  view.UserMouse({EViewMouse::Move, at, 0});
  const CDPoint model = view.GetModelPoint(at);
  CString expected;
  expected.Format("%14.6lf, %14.6lf", model.x, model.y);
  EXPECT_EQ(rig.surface.m_panes[kStatusPaneMessage], expected);

  rig.Core().OnCommand(kMoveMode);
  // A drag needs the three events in this order, with the left flag set while the button is down.
  // It goes 20 pixels to the right at the same height, so only the x offset is checked.
  view.UserMouse({EViewMouse::LeftDown, at, kViewFlagLeft});
  view.UserMouse({EViewMouse::Move, CPoint(at.x + 20, at.y), kViewFlagLeft});
  view.UserMouse({EViewMouse::LeftUp, CPoint(at.x + 20, at.y), 0});
  const CMovePointOffset* pOffset =
      rig.drawings->m_set.GetMovePointStore().Find(rig.drawings->m_set.GetPageKey(1), 1);
  ASSERT_NE(pOffset, nullptr) << "the block moved";
  EXPECT_GT(pOffset->offsetMm.x, 0.0);
}

TEST(ViewTools, TheInputDisplayFlagAndThePageScaleKeysRefreshTheCurrentPage)
{
  CViewCoreRig rig;
  auto pInput = std::make_unique<CFakeInputStd>();
  // The reference is taken before the pointer moves into the document, which owns the input from
  // then on.
  CFakeInputStd& input = *pInput;
  rig.doc.SetInputLink(std::move(pInput));
  CCommandUpdate update;
  rig.Core().OnUpdateCommand(kInputDisplay, update);
  EXPECT_FALSE(update.bEnable) << "no page shown";

  // Without a page the flag still toggles; nothing is drawn.
  rig.Core().OnCommand(kInputDisplay);
  EXPECT_TRUE(input.GetDisplayFlag());
  input.m_pCurrent = &input.AddPage(12005, TRUE);
  input.m_calls.clear();
  rig.Core().OnCommand(kInputDisplay);
  // The flag was switched on without a page, so this second toggle switches it off and, with a
  // page now current, also draws.
  EXPECT_FALSE(input.GetDisplayFlag());
  EXPECT_EQ(input.m_calls, std::vector<CString>{"page 12005 DrawInputSkedraView 1"});

  // Page Up and Page Down step the scale only while the page has one; Ctrl makes three steps.
  input.m_calls.clear();
  EXPECT_FALSE(rig.View().UserKey(0x21, 0, FALSE)) << "no scale: the key goes on to the drawing set";
  EXPECT_TRUE(input.m_calls.empty());
  input.m_bScale = TRUE;
  EXPECT_TRUE(rig.View().UserKey(0x21, 0, FALSE));
  EXPECT_TRUE(rig.View().UserKey(0x22, kViewFlagControl, FALSE));
  // Each scale step is followed by a redraw of the page. The number after the step is 0 for the
  // plain key and 1 with Ctrl.
  const std::vector<CString> expected = {"IncreaseScaleInputDialog 0", "page 12005 DrawInputSkedraView 1",
                                         "DecreaseScaleInputDialog 1", "page 12005 DrawInputSkedraView 1"};
  EXPECT_EQ(input.m_calls, expected);
}

// The view behind the 3-D view's tab: the canvas counts as hidden, so the pages draw into the 3-D
// view; shown again, the current page draws its figure into the canvas at once.
TEST(ViewTools, TheViewsShownStateIsTheCanvasesAndAPageDrawsWhenItIsShown)
{
  CViewCoreRig rig;
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, "KsarHostWnd", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  // The rig created the view as a popup. It is made again as a child of a visible host, because
  // Windows reports a child as visible only while its parents are visible too.
  rig.View().DestroyWindow();
  ASSERT_TRUE(rig.View().Create(CRect(0, 0, 600, 400), &host, 0, WS_CHILD | WS_VISIBLE));
  std::vector<CString> calls;
  auto pInput = std::make_unique<CFakeInputStd>(&calls);
  CFakeInputStd& input = *pInput;
  rig.doc.SetInputLink(std::move(pInput));
  input.m_pCurrent = &input.AddPage(12061, TRUE);
  ASSERT_TRUE(rig.View().IsWindowVisible());

  rig.Core().OnViewShown(FALSE);
  EXPECT_FALSE(rig.View().IsWindowVisible());
  EXPECT_TRUE(calls.empty()) << "nothing is drawn into a hidden view";
  // Hiding twice changes nothing, and the one showing after it draws the page exactly once.
  rig.Core().OnViewShown(FALSE);
  rig.Core().OnViewShown(TRUE);
  EXPECT_TRUE(rig.View().IsWindowVisible());
  EXPECT_EQ(calls, std::vector<CString>{"page 12061 DrawInputSkedraView 1"});
  rig.Core().OnViewShown(TRUE); // no change: no second drawing
  EXPECT_EQ(calls.size(), 1u);
  // The child goes before the host, so the view is closed by its own call and not by the end of
  // its parent.
  rig.View().DestroyWindow();
  host.DestroyWindow();
}
