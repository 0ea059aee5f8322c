// Docking the workspace's children: the single-view warning, floating, returning a focused pane,
// pane ids that are never reused, the seeded side and the tab row.
#include "Frame/ChildDocking.h"

#include "Frame/TabColours.h"

#include "MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace
{

// A recording fake stands in for the docking surface, so the docking rules run without windows.
// CChildDocking takes a command, asks the fake for its tabs, active child and focused pane, then
// calls back to dock, float or undock, and the tests check those recorded calls. Docking takes a
// child out of the fake's tab list and undocking puts it back, so a later command sees the result
// of earlier ones. Focus does not follow: a test sets m_nFocusPane itself before a command that
// should return a pane.
class CRecordingDocking : public IDockingSurface
{
public:
  CRecordingDocking() { m_tabs = {0, 1}; }
  int GetTabCount() override { return static_cast<int>(m_tabs.size()); }
  // The last entry of m_tabs is the active child, so order matters: {0, 1} makes child 1 active,
  // {1, 0} child 0. With no tabs the answer is -1.
  int GetActiveChild() override { return m_tabs.empty() ? -1 : m_tabs.back(); }
  UINT GetFocusedDockPane() override { return m_nFocusPane; }
  BOOL GetChildDocumentTitle(int, CString& strTitle) override
  {
    strTitle = "현장1.nvk";
    return TRUE;
  }
  BOOL IsChildView3D(int nChild) override { return nChild == 0 ? TRUE : FALSE; }
  void DockChild(int nChild, UINT nPaneId, DockSide side, CSize size, const CString& strTitle,
                 BOOL bHas3DView) override
  {
    // The child must still be in m_tabs, since erasing the end iterator is undefined.
    m_tabs.erase(std::find(m_tabs.begin(), m_tabs.end(), nChild));
    m_docked.push_back({nChild, nPaneId, side, size, strTitle, bHas3DView});
  }
  void FloatPaneOverTabs(UINT nPaneId) override { m_floated.push_back(nPaneId); }
  void UndockPane(UINT nPaneId) override
  {
    // m_docked is a history that undocking does not shorten. The search by id finds one child only
    // while ids stay unique; a reused id would put an earlier child back as well.
    for (const CDocked& d : m_docked)
      if (d.nPaneId == nPaneId)
        m_tabs.push_back(d.nChild);
    m_undocked.push_back(nPaneId);
  }
  BOOL IsTabRowAtBottom() override { return m_bBottom; }
  void SetTabRowAtBottom(BOOL bBottom) override { m_bBottom = bBottom; }
  // Reading a child without a colour adds an entry of 0, so the size of m_colours also reveals a
  // mere query.
  DWORD GetChildTabColour(int nChild) override { return m_colours[nChild]; }
  void SetChildTabColour(int nChild, DWORD dwColour) override { m_colours[nChild] = dwColour; }

  struct CDocked
  {
    int nChild;
    UINT nPaneId;
    DockSide side;
    CSize size;
    CString strTitle;
    BOOL bHas3DView;
  };
  std::vector<int> m_tabs;
  std::vector<CDocked> m_docked;
  std::vector<UINT> m_floated;
  std::vector<UINT> m_undocked;
  UINT m_nFocusPane = 0;
  BOOL m_bBottom = FALSE;
  std::map<int, DWORD> m_colours;
};

class ChildDocking : public ::testing::Test
{
protected:
  CRecordingMessageBox* pBox = new CRecordingMessageBox;
  // The service owns the box; pBox is a plain pointer for reading the calls and must be declared
  // first, as it is passed on here.
  CScopedMessageBoxService box{std::unique_ptr<IMessageBoxService>(pBox)};
  CRecordingDocking surface;
  CChildDocking docking{surface, 7};
};

TEST_F(ChildDocking, DockingOneOfTwoTabsLeavesOneAndTheLastShowsTheWarning)
{
  docking.DockOrUndock(kCmdDockTable);
  ASSERT_EQ(surface.m_docked.size(), 1U);
  EXPECT_EQ(surface.m_tabs, std::vector<int>{0});
  const CRecordingDocking::CDocked& d = surface.m_docked[0];
  EXPECT_EQ(d.nPaneId, 1U);
  EXPECT_EQ(d.size, CSize(200, 120));
  EXPECT_EQ(d.strTitle, "현장1.nvk");
  EXPECT_FALSE(d.bHas3DView);
  EXPECT_TRUE(surface.m_floated.empty());

  // The focused pane is still 0, so this asks to dock again rather than to return pane 1.
  docking.DockOrUndock(kCmdDockTable);
  EXPECT_EQ(surface.m_docked.size(), 1U) << "the last tab stays";
  ASSERT_EQ(pBox->Calls().size(), 1U);
  EXPECT_EQ(pBox->Calls()[0].text, kMsgSingleView);
  EXPECT_EQ(pBox->Calls()[0].type & MB_ICONWARNING, MB_ICONWARNING);
}

TEST_F(ChildDocking, FloatingDocksAndFloatsOverTheTabsAndDockTableReturnsTheFocusedPane)
{
  // This order makes child 0 active, the one the fake reports as 3-D.
  surface.m_tabs = {1, 0};
  docking.DockOrUndock(kCmdFloating);
  ASSERT_EQ(surface.m_docked.size(), 1U);
  EXPECT_TRUE(surface.m_docked[0].bHas3DView) << "the 3-D view's pane knows it holds one";
  EXPECT_EQ(surface.m_floated, std::vector<UINT>{1});
  EXPECT_EQ(docking.GetDynamicPanes().size(), 1U);

  surface.m_nFocusPane = 1;
  docking.DockOrUndock(kCmdDockTable);
  EXPECT_EQ(surface.m_undocked, std::vector<UINT>{1});
  EXPECT_EQ(surface.m_tabs.size(), 2U);
  EXPECT_TRUE(docking.GetDynamicPanes().empty());
}

TEST_F(ChildDocking, PaneIdsCountUpAndAreNeverReused)
{
  std::vector<UINT> ids;
  for (int i = 0; i < 3; ++i)
  {
    // Focus 0 makes the next command dock; focus on the new pane makes the same command return it.
    // Child 1 goes out and back each round, so only the id can differ.
    surface.m_nFocusPane = 0;
    docking.DockOrUndock(kCmdDockTable);
    ids.push_back(surface.m_docked.back().nPaneId);
    surface.m_nFocusPane = ids.back();
    docking.DockOrUndock(kCmdDockTable);
  }
  EXPECT_EQ(ids, (std::vector<UINT>{1, 2, 3}));
}

TEST_F(ChildDocking, TheSideComesFromTheSeededSourceAndTheTabRowToggles)
{
  std::vector<DockSide> sides[2];
  for (auto& run : sides)
  {
    CRecordingDocking fresh;
    CChildDocking seeded(fresh, 11);
    for (int i = 0; i < 6; ++i)
    {
      // Each dock takes a tab away. Without this reset the second round would meet the last-tab
      // refusal and back() would repeat the first side.
      fresh.m_tabs = {0, 1};
      seeded.DockOrUndock(kCmdDockTable);
      run.push_back(fresh.m_docked.back().side);
    }
  }
  EXPECT_EQ(sides[0], sides[1]) << "one seed, one sequence of sides";
  docking.ToggleTabRow();
  EXPECT_TRUE(surface.m_bBottom);
  docking.ToggleTabRow();
  EXPECT_FALSE(surface.m_bBottom);
  const auto onTab = CChildDocking::GetTabRowMenu(TRUE);
  ASSERT_EQ(onTab.size(), 3U);
  EXPECT_EQ(onTab[1].first, kCmdFloating);
  EXPECT_EQ(CChildDocking::GetTabRowMenu(FALSE).front().first, kCmdToggleTabRow);
}

TEST_F(ChildDocking, UndockAllReturnsEveryPaneBeforeTheLayoutIsSaved)
{
  // Three tabs allow two docks: child 2 becomes pane 1, then child 1 becomes pane 2, and child 0
  // stays.
  surface.m_tabs = {0, 1, 2};
  docking.DockOrUndock(kCmdDockTable);
  docking.DockOrUndock(kCmdFloating);
  docking.UndockAll();
  EXPECT_EQ(surface.m_undocked, (std::vector<UINT>{1, 2}));
  EXPECT_TRUE(docking.GetDynamicPanes().empty());
}

TEST_F(ChildDocking, ColourCommandsColourTheActiveChildsTabAndCheckItsColour)
{
  surface.m_colours = {{0, 0x1000000}, {1, 0x1000001}};
  // Command 303 stores 0x1000003: its distance from 300 ends up in the low digits. Command 308
  // stores kNoTabColour instead.
  docking.SetTabColour(303);
  EXPECT_EQ(surface.m_colours[1], 0x1000003U) << "the active child";
  EXPECT_EQ(surface.m_colours[0], 0x1000000U);
  EXPECT_TRUE(docking.IsTabColourChecked(303));
  EXPECT_FALSE(docking.IsTabColourChecked(300));
  docking.SetTabColour(308);
  EXPECT_EQ(surface.m_colours[1], kNoTabColour);
  EXPECT_TRUE(docking.IsTabColourChecked(308));

  // The active child is now -1; colouring or even querying it would add a third entry to the map.
  surface.m_tabs.clear();
  docking.SetTabColour(300);
  EXPECT_FALSE(docking.IsTabColourChecked(308)) << "no active child: nothing checked";
  EXPECT_EQ(surface.m_colours.size(), 2U) << "and nothing coloured";
}

} // namespace
