// The tab colour counter and the colour commands of a child's tab menu.
#include "Frame/TabColours.h"

#include "Frame/CommandTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(TabColours, ChildrenCycleThroughTheEightColoursAndTheNinthRepeatsTheFirst)
{
  // The counter outlives a single test, so it is reset before the first colour is checked.
  ResetTabColourCounter();
  std::vector<DWORD> colours;
  for (int i = 0; i < 10; ++i)
    colours.push_back(NextTabColour());
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(colours[static_cast<size_t>(i)], kFirstTabColour + static_cast<DWORD>(i));
  // Two draws past the eighth show that the cycle goes on in order: index 8 gives the first colour
  // and index 9 the second, rather than the first again.
  EXPECT_EQ(colours[8], colours[0]);
  EXPECT_EQ(colours[9], colours[1]);
}

TEST(TabColours, CommandsSetAndCheckTheirColour)
{
  // The colour follows the command's distance from 300, so 303 gives 0x1000003. Command 308 leaves
  // that pattern and stands for no colour.
  const struct
  {
    UINT nId;
    DWORD dwColour;
  } cases[] = {{300, 0x1000000}, {303, 0x1000003}, {307, 0x1000007}, {308, kNoTabColour}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.nId);
    EXPECT_EQ(TabColourOfCommand(c.nId), c.dwColour);
    // Tries all nine commands against one colour, so exactly one of them may be checked.
    for (UINT nOther = 300; nOther <= 308; ++nOther)
      EXPECT_EQ(IsTabColourCommandChecked(nOther, c.dwColour), nOther == c.nId ? TRUE : FALSE) << nOther;
  }
  // The neighbours on both sides of the range stay unchecked even when the tab has no colour.
  EXPECT_FALSE(IsTabColourCommandChecked(299, kNoTabColour));
  EXPECT_FALSE(IsTabColourCommandChecked(309, kNoTabColour));
}

} // namespace

TEST(TabColours, TheColourMenuOffersTheNineCommandsInOrder)
{
  const auto& menu = GetTabColourMenu();
  ASSERT_EQ(menu.size(), 9U);
  for (std::size_t i = 0; i < menu.size(); ++i)
    EXPECT_EQ(menu[i].first, kFirstTabColourCommand + i);
  EXPECT_STREQ(menu[0].second, "&Blue");
  EXPECT_STREQ(menu[7].second, "&Margenta");
  EXPECT_STREQ(menu[8].second, "&None");
  // Checks both ends of the command range, 300 and 308.
  EXPECT_EQ(CommandFamilyOf(300), CommandFamily::Workspace);
  EXPECT_EQ(CommandFamilyOf(308), CommandFamily::Workspace);
}
