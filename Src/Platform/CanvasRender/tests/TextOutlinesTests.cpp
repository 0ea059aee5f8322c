// The glyph outlines of a text: closed outlines standing on the baseline within the ascent, one
// glyph's advance after another, Hangul included, nothing for blank texts.
#include "TextOutlines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

struct Extent
{
  double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
};

Extent ExtentOf(const std::vector<std::vector<CDPoint>>& outlines)
{
  Extent e;
  for (const auto& outline : outlines)
    for (const CDPoint& p : outline)
      e = {std::min(e.left, p.x), std::max(e.right, p.x), std::min(e.bottom, p.y), std::max(e.top, p.y)};
  return e;
}

TEST(TextOutlines, GlyphsStandOnTheBaselineWithinTheAscent)
{
  // "H": two stems and a bar, one closed outline, on the baseline (the gothic font's letters reach a
  // little below it) with its top below the ascent (capitals are lower than the ascent,
  // which leaves room for accents) but above half of it.
  const auto h = GetTextGlyphOutlines("H");
  ASSERT_EQ(h.size(), 1u);
  const Extent eh = ExtentOf(h);
  EXPECT_NEAR(eh.bottom, 0.0, 0.1);
  EXPECT_NEAR(ExtentOf(GetTextGlyphOutlines("x")).bottom, eh.bottom, 1e-9) << "one baseline for every letter";
  EXPECT_GT(eh.top, 0.5);
  EXPECT_LE(eh.top, 1.0);
  EXPECT_GE(eh.left, 0.0);

  // "HH": the second glyph one advance to the right, the same shape.
  const auto hh = GetTextGlyphOutlines("HH");
  ASSERT_EQ(hh.size(), 2u);
  const Extent second = ExtentOf({hh[1]});
  EXPECT_GT(second.left, eh.right) << "the glyphs do not overlap";
  EXPECT_NEAR(second.right - second.left, eh.right - eh.left, 1e-6);

  // "0" has a counter: an outer and an inner outline.
  EXPECT_EQ(GetTextGlyphOutlines("0").size(), 2u);
  EXPECT_FALSE(GetTextGlyphOutlines("가").empty()) << "Hangul is drawn";
  EXPECT_TRUE(GetTextGlyphOutlines("").empty());
  EXPECT_TRUE(GetTextGlyphOutlines("   ").empty());
}

} // namespace
