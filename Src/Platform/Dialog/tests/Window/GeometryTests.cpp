// Rectangle arithmetic and the conversion to and from the screen rectangles of Common.
#include "Window/Geometry.h"

#include <gtest/gtest.h>

namespace
{
// Checks CRect against literal coordinates: intersection over a table of cases, then size, centre,
// hit test, offset and inflation on one rectangle, then the round trip through CScreenRect. Right
// and bottom edges are exclusive, which is why rectangles that only touch do not overlap.
struct IntersectCase
{
  const char* name;
  CRect a;
  CRect b;
  BOOL overlaps;
  CRect expected;
};

TEST(PlatformDialogGeometry, IntersectRect)
{
  const IntersectCase cases[] = {
      {"overlapping corners", {0, 0, 10, 10}, {5, 5, 20, 20}, TRUE, {5, 5, 10, 10}},
      {"one inside the other", {0, 0, 10, 10}, {2, 3, 4, 5}, TRUE, {2, 3, 4, 5}},
      {"edges touching only", {0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}},
      {"apart", {0, 0, 1, 1}, {5, 5, 6, 6}, FALSE, {0, 0, 0, 0}},
  };
  for (const IntersectCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Starts non-empty, so the FALSE cases prove that the result is cleared and not just left
    // alone.
    CRect r(1, 2, 3, 4);
    EXPECT_EQ(r.IntersectRect(c.a, c.b), c.overlaps);
    EXPECT_EQ(r, c.expected);
    CRect swapped;
    EXPECT_EQ(swapped.IntersectRect(c.b, c.a), c.overlaps);
    EXPECT_EQ(swapped, c.expected);
  }
}

TEST(PlatformDialogGeometry, PointsAndOffsets)
{
  CRect r(10, 20, 30, 60);
  EXPECT_EQ(r.Width(), 20);
  EXPECT_EQ(r.Height(), 40);
  EXPECT_EQ(r.CenterPoint(), CPoint(20, 40));
  EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
  EXPECT_FALSE(r.PtInRect(CPoint(30, 40))) << "the right edge lies outside";
  EXPECT_FALSE(r.PtInRect(CPoint(20, 60))) << "the bottom edge lies outside";
  // Each step works on what the last one left: left 10 - 10 = 0, then 0 - 2 = -2, while the width
  // grows from 20 to 24.
  r.OffsetRect(-10, 5);
  EXPECT_EQ(r, CRect(0, 25, 20, 65));
  r.InflateRect(2, 3);
  EXPECT_EQ(r, CRect(-2, 22, 22, 68));
  EXPECT_EQ(r.TopLeft(), CPoint(-2, 22));
  EXPECT_EQ(r.BottomRight(), CPoint(22, 68));
}

TEST(PlatformDialogGeometry, ScreenRectBothWays)
{
  const CScreenRect screen{1, 2, 300, 400};
  const CRect r(screen);
  EXPECT_EQ(r, CRect(1, 2, 300, 400));
  EXPECT_EQ(r.ToScreenRect(), screen);
}
} // namespace
