// The extra render windows on the frame rig with a real document and windows without a display:
// reuse on a second opening, the shared first-size zoom, keys to the frame's routing, the Esc rule,
// the context menu's two popups and commands, and the busy flag of the middle button.
#include "MessageRig.h"

#include "View3D/KsarRenderWnd.h"
#include "View3D/KsarView3DCore.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Resources/Menu.h"
#include "View/CmdRenderWnd.h"
#include "Window/Messages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

struct RenderWindows : ::testing::Test
{
  RenderWindows()
  {
    // Stands in for the frame's key routing and records each key code, so the tests can check what
    // was passed on and in what order.
    core.routeFrameKey = [this](UINT nVk) { routed.push_back(nVk); };
  }
  CCmdManage& Manage() { return *rig.doc.m_pOrbentStd->GetCmdManage(); }

  CMessageRig rig;
  CCmdRenderWnd wnd;
  // Declared after the rig and the window it refers to, so it is destroyed before them.
  CKsarView3DCore core{rig.doc, rig.surface, wnd};
  std::vector<UINT> routed;
};

TEST_F(RenderWindows, OpeningAgainReusesTheWindowAndFitsOnlyTheFirstTime)
{
  core.OpenRenderWnd(1, "뷰 2");
  CKsarRenderWnd& extra = core.GetExtraRenderWnd(1);
  ASSERT_NE(extra.GetSafeHwnd(), nullptr);
  const HWND hWnd = extra.GetSafeHwnd();
  CString strCaption;
  extra.GetWindowText(strCaption);
  EXPECT_EQ(strCaption, "뷰 2");
  EXPECT_EQ(extra.GetTemplateID(), 162u);
  // Window numbers run one ahead of the indexes: index 1 is window 2.
  EXPECT_EQ(extra.GetRenderWnd().GetWndNumber(), 2);
  EXPECT_EQ(extra.GetRenderWnd().GetVxManage(), &Manage());
  EXPECT_EQ(extra.GetRenderWnd().GetLastFitCode(), static_cast<LONG>(kVxCmdFitAll));
  EXPECT_EQ(extra.GetRenderWnd().m_settings.m_clrTop, RGB(0, 0, 0));
  EXPECT_FALSE(extra.GetRenderWnd().m_settings.m_bSphere);

  // Leaves 7 as a marker. If the second opening fitted the view again, the last fit code would be
  // back at kVxCmdFitAll.
  extra.GetRenderWnd().FitArea(7);
  // Cancel must not destroy the window, since the next opening expects the same handle.
  extra.OnCancel();
  EXPECT_FALSE(extra.IsWindowVisible()) << "Cancel hides";
  core.OpenRenderWnd(1, "뷰 2");
  EXPECT_EQ(extra.GetSafeHwnd(), hWnd);
  EXPECT_TRUE(extra.IsWindowVisible());
  EXPECT_EQ(extra.GetRenderWnd().GetLastFitCode(), 7) << "no second fit";

  // Index 1 is in use, so the search returns the lowest free one, 0.
  EXPECT_EQ(core.FindFreeRenderWnd(), 0);
  core.OpenRenderWnd(4, "none");
  core.OpenRenderWnd(-1, "none");
  EXPECT_EQ(core.FindFreeRenderWnd(), 0) << "indexes outside 0-3 open nothing";
}

// The views the window keeps for "Zoom Previous" (taking them back).
int HistoryDepth(CCmdRenderWnd& wnd)
{
  int n = 0;
  // Counting uses up the history: each step takes a view back. A second count of the same window
  // would give 0, which is why the test stores the first result in nZoomed.
  while (wnd.ZoomPrevious())
    ++n;
  return n;
}

TEST_F(RenderWindows, OnlyTheFirstWindowSizedWithAWidthZoomsOnItsFirstSize)
{
  // The opening order differs from the order of the size messages below, so the zoom is tied to
  // neither the first window opened nor the lowest index.
  for (int i : {2, 0, 3, 1})
    core.OpenRenderWnd(i, "view");
  // Width 0 comes first on purpose: it must not use up the single zoom, which window 0 still gets
  // from the next message.
  core.GetExtraRenderWnd(2).SendMessage(WM_SIZE, 0, MAKELPARAM(0, 200));
  core.GetExtraRenderWnd(0).SendMessage(WM_SIZE, 0, MAKELPARAM(300, 200));
  core.GetExtraRenderWnd(3).SendMessage(WM_SIZE, 0, MAKELPARAM(300, 200));
  const int nZoomed = HistoryDepth(core.GetExtraRenderWnd(0).GetRenderWnd());
  // Compares the windows with each other, not with a fixed depth, so views that opening a window
  // may itself store do not matter.
  EXPECT_EQ(nZoomed, HistoryDepth(core.GetExtraRenderWnd(3).GetRenderWnd()) + 1);
  EXPECT_EQ(nZoomed, HistoryDepth(core.GetExtraRenderWnd(2).GetRenderWnd()) + 1) << "width 0 does not zoom";
  // The call hands out the first size once and then answers FALSE; window 0 has already taken it.
  EXPECT_FALSE(core.TakeExtraFirstSize());
  // Missing the zoom does not mean missing the resize: the render window still takes the new
  // width.
  EXPECT_EQ(core.GetExtraRenderWnd(3).GetRenderWnd().GetWidth(), 300);

  CMessageRig other;
  CCmdRenderWnd otherWnd;
  CKsarView3DCore otherCore{other.doc, other.surface, otherWnd};
  // The first-size flag belongs to each core, so using it up in one view leaves another untouched.
  EXPECT_TRUE(otherCore.TakeExtraFirstSize()) << "another view's windows have their own";
}

TEST_F(RenderWindows, KeysGoToTheFrameAndEscEndsTheSelectionRotation)
{
  core.OpenRenderWnd(0, "view");
  CKsarRenderWnd& extra = core.GetExtraRenderWnd(0);
  for (UINT message : {static_cast<UINT>(WM_KEYDOWN), static_cast<UINT>(WM_CHAR)})
  {
    MSG msg{};
    msg.hwnd = extra.GetSafeHwnd();
    msg.message = message;
    msg.wParam = 'L';
    // TRUE tells the message loop that the message is handled, so it is not dispatched to the
    // control as well.
    EXPECT_TRUE(extra.PreTranslateMessage(&msg)) << "swallowed";
  }
  EXPECT_EQ(routed, (std::vector<UINT>{'L', 'L'}));

  extra.GetRenderWnd().m_settings.m_bRotateSelected = TRUE;
  // Puts the window into rotation about the selection, so that the return to centre mode 0 below
  // is a real change.
  extra.GetRenderWnd().ZooInOfSelection(1);
  extra.SendMessage(WM_COMMAND, 5526); // Interrupt: Esc to the window itself
  EXPECT_FALSE(extra.GetRenderWnd().m_settings.m_bRotateSelected);
  EXPECT_EQ(extra.GetRenderWnd().GetRotateCentreMode(), 0);
  EXPECT_FALSE(wnd.m_settings.m_bRotateSelected) << "the view's own window is not touched";
}

TEST_F(RenderWindows, TheContextMenuOffersTheSnapsWithShiftAndActsOnItsOwnWindow)
{
  core.OpenRenderWnd(0, "view");
  CKsarRenderWnd& extra = core.GetExtraRenderWnd(0);
  std::vector<int> counts;
  UINT nChoice = 0;
  // Replaces the popup with a callback that notes the number of entries and returns nChoice. The
  // capture is by reference, so changing nChoice before each click picks the next command.
  extra.trackMenu = [&](CMenu& menu, CPoint) -> UINT
  {
    counts.push_back(menu.GetMenuItemCount());
    return nChoice;
  };
  nChoice = 5541;
  extra.GetRenderWnd().OnRButtonUp(MK_SHIFT, CPoint(10, 10));
  EXPECT_EQ(Manage().m_dwSnapOnce, 0x40u);
  nChoice = 5553;
  extra.GetRenderWnd().OnRButtonUp(MK_SHIFT, CPoint(10, 10));
  // The exact value shows that the second choice replaces the first: 0x40 is no longer set.
  EXPECT_EQ(Manage().m_dwSnapOnce, 0x10000u);
  nChoice = 5533;
  extra.GetRenderWnd().OnRButtonUp(0, CPoint(10, 10));
  EXPECT_TRUE(extra.GetRenderWnd().m_settings.m_bRotateSelected);
  // Two releases with Shift gave the snap popup of 9 entries, and the plain one gave the view
  // popup of 13.
  EXPECT_EQ(counts, (std::vector<int>{9, 9, 13}));

  // Without a selection the selection commands are greyed.
  CMenu menu;
  extra.BuildContextMenu(FALSE, menu);
  // EnableMenuItem returns the state before the call, so the result tells how BuildContextMenu
  // left the entry, whatever is being set now.
  EXPECT_NE(menu.EnableMenuItem(5537, MF_GRAYED) & MF_GRAYED, 0u);
  EXPECT_EQ(menu.EnableMenuItem(5527, MF_ENABLED) & MF_GRAYED, 0u);

  // A release that ends a view action shows no menu.
  extra.GetRenderWnd().SetAction(kVxActionMove, -1, 1);
  extra.GetRenderWnd().OnRButtonUp(0, CPoint(10, 10));
  // The count is still 3, so the callback was not reached for this release.
  EXPECT_EQ(counts.size(), 3u);
}

TEST_F(RenderWindows, TheMiddleButtonIsBusyUntilItsRelease)
{
  core.OpenRenderWnd(3, "view");
  CKsarRenderWnd& extra = core.GetExtraRenderWnd(3);
  CWnd* pCtrl = extra.GetDlgItem(1000);
  ASSERT_NE(pCtrl, nullptr);
  // The button messages go to the child control, while the busy state is read from the window
  // around it, so the test covers the path between the two.
  pCtrl->SendMessage(WM_MBUTTONDOWN, 0, MAKELPARAM(20, 20));
  EXPECT_TRUE(extra.IsBusy());
  pCtrl->SendMessage(WM_MBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_FALSE(extra.IsBusy());
  // The high word is the wheel movement, one notch of 120. Turning the wheel has no release to
  // wait for, so it must not leave the window busy.
  pCtrl->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(20, 20));
  EXPECT_FALSE(extra.IsBusy());
}

} // namespace

TEST(RenderWindowSlots, TheFourSlotsHoldTheExtraWindowsAndTheViewKeepsItsOwn)
{
  CMessageRig rig;
  CCmdRenderWnd wnd;
  // Belongs to the rig's document, so it outlives the core in the inner block and can be asked
  // about its slots afterwards.
  COrbentStd& orbent = *rig.doc.m_pOrbentStd;
  {
    CKsarView3DCore core{rig.doc, rig.surface, wnd};
    // Registers the view's own window and the extra ones; the checks below depend on this call.
    core.OnInitialUpdate();
    EXPECT_EQ(orbent.GetViewRenderWnd(), &wnd);
    for (int i = 0; i < CKsarView3DCore::kExtraRenderWnds; ++i)
      EXPECT_EQ(orbent.GetRenderWnd(i), &core.GetExtraRenderWnd(i).GetRenderWnd()) << i;
    EXPECT_EQ(orbent.GetRenderWnd(4), nullptr);
  }
  // The slots hold plain pointers to windows the core owns, so they must be null once it is
  // destroyed; otherwise they would point to windows that no longer exist.
  for (int i = 0; i < COrbentStd::kRenderWndSlots; ++i)
    EXPECT_EQ(orbent.GetRenderWnd(i), nullptr) << "the windows went with the view";
}
