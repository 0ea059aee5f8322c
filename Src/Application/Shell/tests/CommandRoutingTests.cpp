// The frame's command router: forwarding tables, the active view first, the pane toggles and the
// cross-check of every ribbon control against the routes.
#include "Frame/AccelTable.h"
#include "Frame/CommandRouter.h"
#include "Frame/RibbonTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace
{

// Recording views and a recording surface stand in for the frame, so the tests can see where
// CCommandRouter sends an id. A command is offered to the active view first; if that view
// declines, the router tries its own routes: forwards to the 2-D or 3-D view, pane toggles, view
// switches and bound handlers. Update follows the same order and reports the enabled and checked
// state. The last two tests need no router and check the family and ribbon tables against each
// other.
class CRecordingView : public ICommandView
{
public:
  explicit CRecordingView(std::set<UINT> handled = {}) : m_handled(std::move(handled)) {}
  BOOL OnCommand(UINT nId) override
  {
    m_commands.push_back(nId);
    // An empty set accepts every command, so a default view works as a forwarding target. A view
    // meant to decline needs at least one id in its set.
    return m_handled.empty() || m_handled.count(nId) ? TRUE : FALSE;
  }
  BOOL OnUpdateCommand(UINT nId, CCommandUpdate& update) override
  {
    m_updates.push_back(nId);
    // Unlike OnCommand, an empty set declines here, so a default view never supplies an update
    // state itself.
    if (!m_handled.count(nId))
      return FALSE;
    update.bEnable = TRUE;
    update.nCheck = 1;
    return TRUE;
  }
  std::set<UINT> m_handled;
  std::vector<UINT> m_commands;
  std::vector<UINT> m_updates;
};

class CRecordingRouteSurface : public ICommandRouteSurface
{
public:
  ICommandView* GetActiveCommandView() override { return m_pActive; }
  ICommandView* GetView2DCommands() override { return m_pView2D; }
  ICommandView* GetView3DCommands() override { return m_pView3D; }
  BOOL IsPaneOpen(UINT nPaneId) override { return m_open.count(nPaneId) ? TRUE : FALSE; }
  void ShowPane(UINT nPaneId, BOOL bShow) override
  {
    if (bShow)
      m_open.insert(nPaneId);
    else
      m_open.erase(nPaneId);
  }
  // The surface logs 2 or 3 for each switch, which lets a test check the order of several commands
  // in one vector.
  void ShowView2D() override { m_shown.push_back(2); }
  void ShowView3D() override { m_shown.push_back(3); }
  BOOL IsActiveView3D() override { return m_bActive3D; }

  ICommandView* m_pActive = nullptr;
  ICommandView* m_pView2D = nullptr;
  ICommandView* m_pView3D = nullptr;
  std::set<UINT> m_open;
  std::vector<int> m_shown;
  BOOL m_bActive3D = FALSE;
};

class CommandRouting : public ::testing::Test
{
protected:
  CRecordingRouteSurface surface;
  // The router is built on the surface, so the surface has to be declared before it.
  CCommandRouter router{surface};
  CRecordingView view2D;
  CRecordingView view3D;
};

TEST_F(CommandRouting, EveryForwardingPairReachesItsViewCommand)
{
  surface.m_pView2D = &view2D;
  surface.m_pView3D = &view3D;
  const struct
  {
    const std::vector<std::pair<UINT, UINT>>& pairs;
    CRecordingView& view;
    size_t nCount;
  } tables[] = {{GetView2DForwards(), view2D, 17}, {GetView3DForwards(), view3D, 51}};
  for (const auto& table : tables)
  {
    ASSERT_EQ(table.pairs.size(), table.nCount);
    std::set<UINT> frameIds;
    for (const auto& [nFrame, nTarget] : table.pairs)
    {
      SCOPED_TRACE(nFrame);
      EXPECT_TRUE(frameIds.insert(nFrame).second) << "frame id listed twice";
      // Both tables reuse one view each, so the log is emptied to tie the recorded command to this
      // frame id alone.
      table.view.m_commands.clear();
      EXPECT_TRUE(router.Route(nFrame));
      EXPECT_EQ(table.view.m_commands, std::vector<UINT>{nTarget});
      // The target view declines updates because its set is empty; the enabled state therefore
      // comes from the router finding the view present.
      EXPECT_TRUE(router.Update(nFrame).bEnable);
    }
  }
  EXPECT_EQ(View3DCommandOf(50384), 32792u); // two frame ids share one 3-D command
  EXPECT_EQ(View3DCommandOf(50203), 32792u);
  // "도면출력" and File › 인쇄 print the sheets in the 2-D view; 인쇄 미리보기 previews them.
  EXPECT_EQ(View2DCommandOf(50146), 57607u);
  EXPECT_EQ(View2DCommandOf(57607), 57607u);
  EXPECT_EQ(View2DCommandOf(57609), 57609u);
}

TEST_F(CommandRouting, PrintingFromTheFileMenuReachesThe2DViewWhileThe3DViewIsInFront)
{
  // The set holds an unrelated id because an empty one would make this view take the print
  // commands itself.
  CRecordingView active3D({13019});
  surface.m_pActive = &active3D;
  surface.m_pView2D = &view2D;
  surface.m_pView3D = &active3D;
  for (const UINT nId : {57607u, 57609u})
  {
    SCOPED_TRACE(nId);
    view2D.m_commands.clear();
    EXPECT_TRUE(router.Route(nId));
    EXPECT_EQ(view2D.m_commands, std::vector<UINT>{nId}) << "offered to the 3-D view first, which leaves it";
  }
}

TEST_F(CommandRouting, WithOnlyThe2DViewThe3DForwardsDoNothingAndStayDisabled)
{
  surface.m_pView2D = &view2D;
  for (const auto& [nFrame, nTarget] : GetView3DForwards())
  {
    SCOPED_TRACE(nFrame);
    // The result of Route is left unchecked; what counts is that the 2-D view receives nothing in
    // place of the absent 3-D view.
    router.Route(nFrame);
    EXPECT_FALSE(router.Update(nFrame).bEnable);
  }
  EXPECT_TRUE(view2D.m_commands.empty());
  // A 2-D forward stays enabled in the same setup, so the disabled state above comes from the
  // absent 3-D view.
  EXPECT_TRUE(router.Update(50143).bEnable);
}

TEST_F(CommandRouting, TheActiveViewTakesACommandBeforeTheFrame)
{
  CRecordingView active({50215, 50143});
  surface.m_pActive = &active;
  surface.m_pView2D = &view2D;
  EXPECT_TRUE(router.Route(50215));
  EXPECT_TRUE(surface.m_open.empty()); // the view took the pane toggle
  EXPECT_TRUE(router.Route(50143));
  EXPECT_TRUE(view2D.m_commands.empty());
  // The pane is closed, so the check mark can come only from the view's own update.
  EXPECT_EQ(router.Update(50215).nCheck, 1);
  // An id the view leaves goes on to the frame.
  EXPECT_TRUE(router.Route(50214));
  EXPECT_TRUE(surface.IsPaneOpen(105));
}

// The undo keys reach the command history (the 3-D view's undo and redo) with the 2-D view in
// front, as an input page leaves it.
TEST_F(CommandRouting, TheUndoKeysReachThe3DViewsHistoryWithThe2DViewInFront)
{
  // One view is both active and the 2-D view, and it declines the undo ids, so the commands have
  // to travel on to the 3-D view.
  CRecordingView active2D({13019});
  surface.m_pActive = &active2D;
  surface.m_pView2D = &active2D;
  surface.m_pView3D = &view3D;
  EXPECT_TRUE(router.Route(FindFrameAccel(kAccelControl, 'Z')));
  EXPECT_TRUE(router.Route(FindFrameAccel(kAccelControl, 'Y')));
  EXPECT_TRUE(router.Route(FindFrameAccel(kAccelControl | kAccelShift, 'Z')));
  // Ctrl+Z gives 13017, while Ctrl+Y and Ctrl+Shift+Z both give 13018.
  EXPECT_EQ(view3D.m_commands, (std::vector<UINT>{13017, 13018, 13018}));
  EXPECT_TRUE(router.Update(FindFrameAccel(kAccelControl, 'Z')).bEnable);
}

TEST_F(CommandRouting, PaneTogglesOpenAndCloseAndCheckWhileOpen)
{
  // Maps each toggle command to the pane id it opens. For example, 50215 opens pane 102 on the
  // first call and closes it on the second.
  const std::map<UINT, UINT> toggles = {{50215, 102}, {50214, 105}, {50213, 257}, {50217, 258}, {50344, 104}};
  for (const auto& [nCommand, nPane] : toggles)
  {
    SCOPED_TRACE(nCommand);
    EXPECT_EQ(router.Update(nCommand).nCheck, 0);
    router.Route(nCommand);
    EXPECT_TRUE(surface.IsPaneOpen(nPane));
    EXPECT_EQ(router.Update(nCommand).nCheck, 1);
    router.Route(nCommand);
    EXPECT_FALSE(surface.IsPaneOpen(nPane));
  }
}

TEST_F(CommandRouting, ViewCommandsShowTheirViewAnd4794ChecksWhileThe3DViewIsActive)
{
  for (const UINT nId : {4793u, 50343u, 50208u, 50216u, 4794u})
    router.Route(nId);
  // The first three ids show the 2-D view and the last two the 3-D view, in the order they were
  // routed.
  EXPECT_EQ(surface.m_shown, (std::vector<int>{2, 2, 2, 3, 3}));
  EXPECT_EQ(router.Update(4794).nCheck, 0);
  surface.m_bActive3D = TRUE;
  EXPECT_EQ(router.Update(4794).nCheck, 1);
  // 4793 reports no check state at all (-1), where 4794 reports 0 or 1.
  EXPECT_EQ(router.Update(4793).nCheck, -1);
}

TEST_F(CommandRouting, BoundFamiliesRunTheirHandlerAndUnboundOnesStayDisabled)
{
  // Before Bind the family is known but has no handler, so Route reports failure and the control
  // is disabled.
  EXPECT_FALSE(router.Route(50288));
  EXPECT_FALSE(router.Update(50288).bEnable);
  std::vector<UINT> ran;
  // The first callback runs the command and the second adjusts its update. The second sets only
  // the check mark, so the enabled state seen below comes from the router. The first holds a
  // reference to the vector, which must live as long as the binding is used.
  router.Bind(
      CommandFamily::DrawingOutput, [&](UINT nId) { ran.push_back(nId); },
      [](UINT, CCommandUpdate& update) { update.nCheck = 1; });
  EXPECT_TRUE(router.Route(50288));
  EXPECT_EQ(ran, std::vector<UINT>{50288});
  const CCommandUpdate update = router.Update(50288);
  EXPECT_TRUE(update.bEnable);
  EXPECT_EQ(update.nCheck, 1);
  // Accepted commands stay enabled without any handler; unknown ids have no route.
  EXPECT_TRUE(router.Route(50170));
  EXPECT_TRUE(router.Update(50170).bEnable);
  EXPECT_FALSE(router.Route(50157)); // a view's own control while no view is active
  EXPECT_FALSE(router.Route(61234));
  EXPECT_FALSE(router.Update(61234).bEnable);
}

// The cases sit at the edges of the id ranges: 12053 is still an input page while 12054 has no
// family, and 12060 and 12087 are both setup pages. Ribbon ids take the family of the menu id they
// stand for, as 50142 does through 12053.
TEST(CommandFamilies, PageCommandsMapToInputOrSetupPagesByTheirMenuId)
{
  const struct
  {
    UINT nId;
    CommandFamily family;
    int nMenu;
  } cases[] = {
      {12001, CommandFamily::InputPage, -1},    {12053, CommandFamily::InputPage, -1},
      {12054, CommandFamily::None, -1},         {12060, CommandFamily::SetupPage, -1},
      {12087, CommandFamily::SetupPage, -1},    {50108, CommandFamily::InputPage, 12001},
      {50142, CommandFamily::InputPage, 12053}, {50311, CommandFamily::SetupPage, 12060},
      {50104, CommandFamily::SetupPage, 12086}, {50134, CommandFamily::None, -1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.nId);
    EXPECT_EQ(CommandFamilyOf(c.nId), c.family);
    // Menu ids themselves give -1, because the lookup runs from ribbon command to menu id and not
    // back.
    EXPECT_EQ(MenuIdOfRibbonCommand(c.nId), c.nMenu);
  }
  EXPECT_EQ(GetRibbonPageCommands().size(), 53u);
}

// Every ribbon control has a route but the two the ribbon shows disabled; every ribbon page
// command is on the ribbon.
TEST(CommandFamilies, RibbonControlsAndRoutesCrossCheck)
{
  const std::set<UINT> unrouted = {50134, 50382};
  for (const CRibbonTab& tab : GetRibbonTabs())
    for (const CRibbonGroup& group : tab.groups)
      for (const CRibbonControl& control : group.controls)
      {
        SCOPED_TRACE(control.nId);
        // Comparing both sides for equality checks two directions: a control that loses its route
        // fails, and so does a listed exception that gains one.
        EXPECT_EQ(CommandFamilyOf(control.nId) == CommandFamily::None, unrouted.count(control.nId) == 1)
            << control.pszCaption;
      }
  for (const auto& [nRibbon, nMenu] : GetRibbonPageCommands())
    EXPECT_NE(FindRibbonControl(nRibbon), nullptr) << nRibbon;
}

} // namespace
