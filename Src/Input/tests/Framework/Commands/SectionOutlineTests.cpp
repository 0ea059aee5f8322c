// Section outlines of catalogue names: corner counts and areas from the sizes in the names, pipes
// as rings, unknown names empty; a side pile's swept solid holds its area times its length.
#include "Commands/SectionOutline.h"

#include "VxRenderData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

// Used for areas in m², where it is a millionth of a square millimetre, and for widths in m.
constexpr double kTol = 1e-12;

// Shoelace sum: the modulo closes the loop from the last corner to the first, and the absolute
// value makes the winding direction irrelevant. A loop without corners gives 0.
double Area(const CSectionLoop& loop)
{
  double twice = 0.0;
  for (std::size_t i = 0; i < loop.size(); ++i)
  {
    const CDPoint& a = loop[i];
    const CDPoint& b = loop[(i + 1) % loop.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2.0;
}

// Takes the first loop as the outer boundary and each later one as a hole to subtract, so a pipe's
// ring is its outer polygon less its inner one.
double OutlineArea(const CSectionOutline& outline)
{
  double area = outline.empty() ? 0.0 : Area(outline.front());
  for (std::size_t i = 1; i < outline.size(); ++i)
    area -= Area(outline[i]);
  return area;
}

} // namespace

TEST(SectionOutline, CornersAndAreasFromTheNames)
{
  const double mm2 = 1e-6;
  // A regular n-gon of corner radius r has the area n/2 · r² · sin(2π/n). For n = 16 the factor is
  // about 3.061, not π, so the pipe case expects the polygon's area and not the circle's.
  const double octagonFactor = 8.0 * std::sin(2.0 * std::numbers::pi / 16.0); // 16-gon: 8 r² sin(π/8)
  struct Case
  {
    const char* name;
    ESectionFamily family;
    std::size_t loops, corners;
    // Worked out by hand from the mm sizes: H-300x300x10x15 has two flanges of 300 x 15 and a web
    // of 300 - 2 x 15 = 270 by 10, so 11700 mm² or 0.0117 m².
    double area; // m²
  } cases[] = {
      {"H-300x300x10x15", ESectionFamily::HShape, 1, 12, (2 * 300 * 15 + 270 * 10) * mm2},
      {"I-100x75x5x8", ESectionFamily::IShape, 1, 12, (2 * 75 * 8 + 84 * 5) * mm2},
      {"ㄷ-100x50x5x7.5", ESectionFamily::Channel, 1, 8, (2 * 50 * 7.5 + 85 * 5) * mm2},
      {"L-100x75x7x7", ESectionFamily::UnequalAngle, 1, 6, (100 * 7 + 68 * 7) * mm2},
      {"L-90x90x10x10", ESectionFamily::EqualAngle, 1, 6, (90 * 10 + 80 * 10) * mm2},
      {"O-318.5x6.9", ESectionFamily::Pipe, 2, 16, octagonFactor * (159.25 * 159.25 - 152.35 * 152.35) * mm2},
      {"PL-350x250x32", ESectionFamily::Plate, 1, 4, 350 * 32 * mm2},
      {"300x500", ESectionFamily::Rectangle, 1, 4, 300 * 500 * mm2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CSectionOutline outline = GetSectionOutline(c.name, c.family);
    // An ASSERT leaves the whole test, so a wrong loop count also skips the cases after it.
    ASSERT_EQ(outline.size(), c.loops);
    for (const CSectionLoop& loop : outline)
      EXPECT_EQ(loop.size(), c.corners);
    EXPECT_NEAR(OutlineArea(outline), c.area, kTol);
  }
}

TEST(SectionOutline, SheetPileIsAUOfItsWidthAndHeight)
{
  const CSectionOutline outline = GetSectionOutline("U-400x100x10.5", ESectionFamily::SheetPile);
  ASSERT_EQ(outline.size(), 1u);
  ASSERT_EQ(outline.front().size(), 8u);
  // The bounds start at 0, so the widths below match only if the outline's box contains the
  // origin: corners from 0.1 to 0.5 would measure 0.5, not 0.4.
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (const CDPoint& p : outline.front())
  {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  EXPECT_NEAR(x1 - x0, 0.4, kTol);
  EXPECT_NEAR(y1 - y0, 0.1, kTol);
  EXPECT_GT(Area(outline.front()), 0.0);
}

TEST(SectionOutline, NamesThatDoNotFitGiveNoOutline)
{
  // Besides texts with missing sizes there are sizes that cannot form a section: two 160 mm
  // flanges exceed the 300 mm height, and a 150 mm pipe wall equals the radius and leaves no hole.
  struct Case
  {
    const char* name;
    ESectionFamily family;
  } cases[] = {
      {"", ESectionFamily::HShape},
      {"unknown", ESectionFamily::HShape},
      {"H-300x300", ESectionFamily::HShape},
      {"H-300x300x10x-15", ESectionFamily::HShape},
      {"H-300x300x10x160", ESectionFamily::HShape},
      {"O-300x150", ESectionFamily::Pipe},
      {"PL-350x250", ESectionFamily::Plate},
      {"L-100x100", ESectionFamily::EqualAngle},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(GetSectionOutline(c.name, c.family).empty());
  }
}

TEST(SectionOutline, SidePileSolidHoldsItsAreaTimesItsLength)
{
  const CSectionOutline outline = GetSectionOutline("H-300x300x10x15", ESectionFamily::HPile);
  CVxRenderData data;
  AddSweptOutline(data, outline, {5, 5, 0}, {5, 5, -10}, {1, 0, 0});
  // Each triangle adds six times the signed volume of its tetrahedron with the origin. Over a
  // closed surface the parts outside cancel, wherever the solid stands; a missing or reversed
  // triangle would spoil the sum. Expected: 0.0117 m² x 10 m = 0.117 m³.
  double six = 0.0;
  for (const CVxRenderTriangle& t : data.m_triangles)
    six += t.a.Dot(t.b.Cross(t.c));
  EXPECT_NEAR(six / 6.0, (2 * 300 * 15 + 270 * 10) * 1e-6 * 10.0, 1e-9);
  CVector lo, hi;
  ASSERT_TRUE(data.GetExtent(lo, hi));
  EXPECT_NEAR(hi.x - lo.x, 0.3, 1e-9);
  EXPECT_NEAR(hi.y - lo.y, 0.3, 1e-9);
  EXPECT_NEAR(hi.z - lo.z, 10.0, 1e-9);
}
