// Where the first standard sheet's cross sections go: down the column from the first section's place,
// each next one clear of the previous note, then next columns to the right while the sheet has room,
// clear of its other blocks, then sheets of their own.
#include "Standard/StandardSectionSheets.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StandardSectionSheets, DownTheColumnThenToTheRightThenSheetsOfTheirOwn)
{
  // Sections 100 mm square, the title above, a 20 mm note 25 mm below.
  SSectionGroup g;
  g.section = {0.0, 100.0, 0.0, 100.0};
  g.title = {40.0, 60.0, 110.0, 120.0};
  g.note = {0.0, 80.0, -45.0, -25.0};
  g.bNote = true;
  std::vector<SSectionGroup> groups(7, g);
  for (std::size_t i = 0; i < groups.size(); ++i)
    groups[i].nSection = static_cast<LONG>(i);
  const SPaperArea first{400.0, 821.0, 20.0, 574.0};
  const std::vector<SPaperArea> blocks = {StandardTitleBlock(), {770.0, 820.0, 554.0, 570.0}};
  const std::vector<SPlacedSection> plan = FlowStandardSections(groups, first, blocks);
  ASSERT_EQ(plan.size(), groups.size());
  // clang-format off
  const struct { LONG nSheet; double x, y; } expected[] = {
    {0, 450.0, 330.0}, // the first section's place
    {0, 450.0, 155.0}, // 10 mm below the first note, which is more than 50 mm below the first section
    {0, 560.0, 454.0}, // the title block below: the next column, from the frame's top
    {0, 560.0, 279.0},
    {0, 670.0, 424.0}, // below the design box
    {0, 670.0, 249.0},
    {1, 40.0,  454.0}, // no room for a fourth column: a sheet of its own, at its top left
  };
  // clang-format on
  for (std::size_t i = 0; i < plan.size(); ++i)
  {
    EXPECT_EQ(plan[i].nSection, static_cast<LONG>(i));
    EXPECT_EQ(plan[i].nSheet, expected[i].nSheet) << i;
    EXPECT_DOUBLE_EQ(plan[i].lowerLeft.x, expected[i].x) << i;
    EXPECT_DOUBLE_EQ(plan[i].lowerLeft.y, expected[i].y) << i;
  }
  EXPECT_EQ(CountSectionSheets(plan), 1);

  // A section larger than a sheet: a sheet of its own all the same, at its top left; the next one
  // after it on the next sheet.
  SSectionGroup huge = g;
  huge.section = {0.0, 900.0, 0.0, 700.0};
  huge.title = {440.0, 460.0, 710.0, 720.0};
  const std::vector<SPlacedSection> large = FlowStandardSections({huge, g}, first, blocks);
  ASSERT_EQ(large.size(), 2u);
  EXPECT_EQ(large[0].nSheet, 1);
  EXPECT_DOUBLE_EQ(large[0].lowerLeft.x, 40.0);
  EXPECT_DOUBLE_EQ(large[0].lowerLeft.y, 574.0 - 720.0);
  EXPECT_EQ(large[1].nSheet, 2);
  EXPECT_TRUE(FlowStandardSections({}, first, blocks).empty());
}
