// Tests of the dimension-text split, the bolt diameter of a name and the sizes of a plate name.
#include "Catalogue/SectionText.h"

#include <gtest/gtest.h>

// Checks the text parsers behind the catalogue with tables of inputs and expected numbers. Each
// test walks its table, names the current row through SCOPED_TRACE so a failure tells which text
// broke, and compares doubles exactly. The parsers that answer through reference arguments get
// them preset to -1, so an argument that was never written can be told from one set to 0.
TEST(SectionText, DimensionSplit)
{
  struct Case
  {
    const char* name;
    const char* text;
    double first, second;
  };
  // A lone number lands in the second value ("150" gives 0 and 150), while a number before a
  // dangling sign lands in the first ("200×" gives 200 and 0). A third number is ignored.
  const Case cases[] = {
      {"multiplication sign", "300×305", 300, 305},
      {"letter x", "90x75", 90, 75},
      {"sign before a letter x", "380×100x9", 380, 100},
      {"decimals", "12.5×7.5", 12.5, 7.5},
      {"single number", "150", 0, 150},
      {"empty text", "", 0, 0},
      {"nothing after the sign", "200×", 200, 0},
      {"blanks before the numbers", " 250 × 90", 250, 90},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Empty text must overwrite both presets with 0, not leave them at -1.
    double first = -1, second = -1;
    SplitDimensionText(c.text, first, second);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

TEST(SectionText, BoltDiameter)
{
  // The grade digits do not count: "F8T M22" gives 22, not 8. Without an M the leading number is
  // taken, so "24x80" gives 24.
  const std::pair<const char*, double> cases[] = {
      {"F8T M22", 22}, {"M24", 24}, {"F10T M20", 20}, {"24x80", 24}, {"Bolt", 0}, {"", 0}, {"M", 0}};
  for (const auto& [name, dia] : cases)
  {
    SCOPED_TRACE(name);
    EXPECT_EQ(BoltDiameterOfName(name), dia);
  }
}

TEST(SectionText, PlateSizesOfName)
{
  struct Case
  {
    const char* name;
    BOOL parsed;
    double b, h, t;
  };
  // A rejected name must leave all three outputs as they were, hence -1 in each FALSE row. Exactly
  // three sizes are needed, and a zero size is rejected too.
  const Case cases[] = {
      {"PL-300x200x28", TRUE, 300, 200, 28}, {"pl-240x240x19", TRUE, 240, 240, 19},
      {"PL-350x250x32.5", TRUE, 350, 250, 32.5}, {"PL-300x200", FALSE, -1, -1, -1},
      {"PL-300x200x28x4", FALSE, -1, -1, -1},  {"pl-14mm", FALSE, -1, -1, -1},
      {"PL-300xx28", FALSE, -1, -1, -1},       {"PL-0x200x28", FALSE, -1, -1, -1},
      {"H-300x300x10", FALSE, -1, -1, -1},     {"", FALSE, -1, -1, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    double b = -1, h = -1, t = -1;
    EXPECT_EQ(PlateSizesOfName(c.name, b, h, t), c.parsed);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(t, c.t);
  }
}
