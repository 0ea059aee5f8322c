// Next and Previous through the recording main window: the whole page order, the wrap between the
// setup and the workflow pages, and the ends where the pane is left empty.
#include "InputTestProject.h"

#include "KsarInputBaseDlg.h"

#include "Command/CmdManage.h"
#include "KsarMessages.h"
#include "Resources/TemplateLayout.h"

#include <gtest/gtest.h>

namespace
{
class InputManagerNavigation : public ::testing::Test
{
protected:
  UINT CurrentMenu() { return m_project.Input().GetCurrentMenuID(); }
  // Clicks the button on whichever page is current at that moment. Without a page it gives FALSE,
  // which also ends the loop in the page-order test.
  BOOL Press(UINT nButton)
  {
    CKsarInputBaseDlg* pPage = m_project.Input().GetCurrentDialog();
    return pPage && CDialogDriver(*pPage).Click(nButton);
  }

  CInputTestProject m_project;
};

TEST_F(InputManagerNavigation, NextFromTheFirstSetupPageVisitsEveryPageInOrder)
{
  m_project.Open(12060);
  std::vector<UINT> visited{CurrentMenu()};
  // Ends when a click fails or no page is current any more, as after Next on the last page.
  while (Press(IDC_BUTTON_NEXT) && CurrentMenu() != 0)
    visited.push_back(CurrentMenu());
  // Has to stop the test on a mismatch, since the loop below indexes visited by the manager's page
  // count.
  ASSERT_EQ(visited.size(), static_cast<std::size_t>(m_project.Input().GetDialogSize()));
  for (INT_PTR i = 0; i < m_project.Input().GetDialogSize(); ++i)
    EXPECT_EQ(visited[static_cast<std::size_t>(i)], m_project.Input().GetDialogID(i)) << "at " << i;
  // The shown pages were asked for by 1042 (setup pages) and 1026 (workflow pages), never for 88888.
  EXPECT_EQ(m_project.MainWindow().MessagesOf(WM_KSAR_OPEN_SETUP_PAGE).size(), 27u);
  // The order check above follows the manager's own list, but these two counts are fixed numbers:
  // adding or removing a page means changing them.
  EXPECT_EQ(m_project.MainWindow().MessagesOf(WM_KSAR_OPEN_INPUT_PAGE).size(), 32u);
}

struct StepCase
{
  const char* name;
  UINT nFrom;
  UINT nButton;
  UINT nShown;   // 0: no page afterwards
  UINT nMessage; // 0: nothing sent
};

TEST_F(InputManagerNavigation, StepsAtTheEndsOfTheRanges)
{
  // clang-format off
  const StepCase cases[] = {
      {"Next on 12087 shows 12001", 12087, IDC_BUTTON_NEXT, 12001, WM_KSAR_OPEN_INPUT_PAGE},
      {"Prev on 12001 shows 12087", 12001, IDC_BUTTON_PREV, 12087, WM_KSAR_OPEN_SETUP_PAGE},
      {"Next on 12053 closes and sends nothing", 12053, IDC_BUTTON_NEXT, 0, 0},
      {"Prev on 12060 shows none", 12060, IDC_BUTTON_PREV, 0, 0},
      {"Next on 12008 skips to 12010", 12008, IDC_BUTTON_NEXT, 12010, WM_KSAR_OPEN_INPUT_PAGE},
      {"Prev on 12040 goes back to 12026", 12040, IDC_BUTTON_PREV, 12026, WM_KSAR_OPEN_INPUT_PAGE},
  };
  // clang-format on
  for (const StepCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A project of its own for each case, so pages opened and messages recorded by one step cannot
    // affect the next.
    CInputTestProject project;
    project.Open(c.nFrom);
    // Held by reference because after the click the current page is another one or none, yet the
    // page left is still examined.
    CKsarInputBaseDlg& from = project.Page(c.nFrom);
    ASSERT_NE(from.GetSafeHwnd(), nullptr);
    // Drops whatever opening the page has recorded, so that only the click's messages remain.
    project.MainWindow().Clear();
    ASSERT_TRUE(CDialogDriver(from).Click(c.nButton));
    EXPECT_EQ(from.GetSafeHwnd(), nullptr) << "the page left was hidden";
    EXPECT_EQ(project.Input().GetCurrentMenuID(), c.nShown);
    // The basic settings page tells the main window of its unit system on every save, and a save that
    // changes the project rebuilds the drawing list.
    std::vector<CMainWindowMessage> messages;
    // Leaves these two side messages of saving out, so that what remains comes from the
    // navigation.
    for (const CMainWindowMessage& m : project.MainWindow().Messages())
      if (m.message != WM_KSAR_UPDATE_UNIT_SYSTEM && m.message != WM_KSAR_SELECT_INPUT_TREE)
        messages.push_back(m);
    // Where a page is shown, the first remaining message must be the request for it, carrying its
    // ID and 1; later messages are not compared.
    if (c.nMessage == 0)
      EXPECT_TRUE(messages.empty());
    else
      EXPECT_EQ(messages.front(), (CMainWindowMessage{c.nMessage, c.nShown, 1}));
  }
}

// With no page opened, both moves must return quietly: nothing sent and still no current page.
TEST_F(InputManagerNavigation, MovingWithoutACurrentPageDoesNothing)
{
  m_project.Input().MovePrevDialog();
  m_project.Input().MoveNextDialog();
  EXPECT_TRUE(m_project.MainWindow().Messages().empty());
  EXPECT_EQ(m_project.Input().GetCurrentDialog(), nullptr);
}

TEST_F(InputManagerNavigation, InvalidateSendsOnlyForTheTwoRanges)
{
  // The IDs just outside each end: the workflow range is 12001 to 12053, the setup range 12060 to
  // 12087. 12054 and 12059 lie in the space between them.
  for (UINT nId : {12000u, 12054u, 12059u, 12088u, 88888u})
    m_project.Input().InvalidateDialog(nId);
  EXPECT_TRUE(m_project.MainWindow().Messages().empty());
  // One end of each range, 12053 and 12060, must already count as inside; each goes out with its
  // own range's message, in call order.
  m_project.Input().InvalidateDialog(12053);
  m_project.Input().InvalidateDialog(12060);
  EXPECT_EQ(m_project.MainWindow().Messages(),
            (std::vector<CMainWindowMessage>{{WM_KSAR_OPEN_INPUT_PAGE, 12053, 1},
                                             {WM_KSAR_OPEN_SETUP_PAGE, 12060, 1}}));
}

TEST_F(InputManagerNavigation, TheObstacleWizardDrawsIntoTheObstacleGroup)
{
  CCmdManage& manage = m_project.Manage();
  // For this page lines and faces share one target group.
  m_project.Input().SetCurrentDialog(&m_project.Page(12043));
  EXPECT_EQ(manage.GetLtCurrentLine(), m_project.Orbent().GetFixedLt(OrbentFixedLt::Obstacle));
  EXPECT_EQ(manage.GetLtCurrentFace(), m_project.Orbent().GetFixedLt(OrbentFixedLt::Obstacle));
  // Moving to another page must restore the two separate default groups; otherwise later drawing
  // would still end up among the obstacles.
  m_project.Input().SetCurrentDialog(&m_project.Page(12042));
  EXPECT_EQ(manage.GetLtCurrentLine(), m_project.Orbent().GetLtLineItem());
  EXPECT_EQ(manage.GetLtCurrentFace(), m_project.Orbent().GetLtFaceItem());
}
} // namespace
