// The docking panes' pop-up: every pane toggle with its ribbon caption, and each routes as a toggle.
#include "Frame/PaneMenu.h"

#include "Frame/CommandTables.h"

#include <gtest/gtest.h>

TEST(PaneMenu, OffersThePaneTogglesWithTheirCaptions)
{
  struct Case
  {
    UINT nCommand;
    UINT nPane;
    const char* pszCaption;
  };
  const Case expected[] = {
      {50215, 102, "입력트리"}, {50214, 105, "객체정보"}, {50213, 257, "객체트리"},
      {50217, 258, "그룹트리"}, {50344, 104, "명령라인"},
  };
  const std::vector<CPaneMenuItem>& menu = GetPaneMenu();
  ASSERT_EQ(menu.size(), std::size(expected));
  for (std::size_t i = 0; i < menu.size(); ++i)
  {
    SCOPED_TRACE(expected[i].pszCaption);
    EXPECT_EQ(menu[i].nCommand, expected[i].nCommand);
    EXPECT_EQ(menu[i].nPane, expected[i].nPane);
    EXPECT_EQ(menu[i].strCaption, expected[i].pszCaption);
    EXPECT_EQ(CommandFamilyOf(menu[i].nCommand), CommandFamily::PaneToggle);
  }
}
