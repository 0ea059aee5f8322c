// Tests of the region tools: intersection and difference of regions, their split into trapezoids
// with vertical sides and the shapes worked out of the pieces, the sideways offset and the trim by
// a line, and the refusal of unusable loops.
#include "RebarPlacing.h"
#include "TwinVectorAreaShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace
{
// Builds regions as flat lists of directed segments, where a loop inside another cuts a hole, and
// runs them through the static region tools of CRebarPlacing. Intersections and differences are
// checked by area, segment count and direction. A split is checked by handing each of its pieces
// to a CTwinVectorAreaShape, calculating it and adding up the areas. Loops that cannot be used
// must count as empty and must not spoil a good loop beside them.
struct P
{
  double x;
  double y;
};

// A closed loop through the points, in the order given.
void AddLoop(CTwinVectorArray& region, std::initializer_list<P> pts)
{
  const std::vector<P> v(pts);
  for (std::size_t k = 0; k < v.size(); ++k)
  {
    const P& a = v[k];
    // The index wraps round, so the last point is joined to the first and the caller need not
    // repeat it: four points give four segments.
    const P& b = v[(k + 1) % v.size()];
    region.Add(CTwinVector(CVector(a.x, a.y, 0), CVector(b.x, b.y, 0)));
  }
}

CTwinVectorArray Loop(std::initializer_list<P> pts)
{
  CTwinVectorArray region;
  AddLoop(region, pts);
  return region;
}

// With x0 < x1 and y0 < y1 the loop runs counter-clockwise from the lower left corner, so its
// shoelace area is positive.
CTwinVectorArray Rect(double x0, double y0, double x1, double y1)
{
  return Loop({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The region's pieces as shapes, worked out.
std::vector<CTwinVectorAreaShape> Shapes(const CTwinVectorArray& region)
{
  CTwinVectorArray parts;
  CLongArray counts;
  // The split returns one flat list of segments and the number of segments in each piece. Counts
  // of 4 and 3 mean that segments 0 to 3 form the first piece and 4 to 6 the second.
  CRebarPlacing::SeperatorTwinVectorArea(region, parts, counts, 0.0, FALSE, TRUE);
  std::vector<CTwinVectorAreaShape> shapes;
  INT_PTR next = 0;
  for (INT_PTR i = 0; i < counts.GetSize(); ++i)
  {
    CTwinVectorAreaShape shape(static_cast<LONG>(i + 1));
    for (LONG k = 0; k < counts[i]; ++k)
      shape.AddTwinVector(parts[next++]);
    // Type, dimensions and area are worked out from the segments, so this has to follow the last
    // AddTwinVector.
    shape.Calculate();
    shapes.push_back(shape);
  }
  // The counts must use up the list exactly; a segment left over would belong to no piece.
  EXPECT_EQ(next, parts.GetSize());
  return shapes;
}
} // namespace

TEST(RegionTools, IntersectionsAndDifferencesHaveTheirAreasAndNoSlivers)
{
  // The square of 100e6 less the hole of 2000 × 2000 leaves 96e6, bounded by two loops of 4
  // segments each, hence 8.
  CTwinVectorArray holed = Rect(0, 0, 10000, 10000);
  AddLoop(holed, {{2000, 2000}, {2000, 4000}, {4000, 4000}, {4000, 2000}}); // the hole drawn clockwise
  CTwinVectorArray twoParts = Rect(0, 0, 1000, 1000);
  AddLoop(twoParts, {{5000, 0}, {6000, 0}, {6000, 1000}, {5000, 1000}});
  // The two arms are 6000 × 2000 and 2000 × 4000, together 20e6; the strip 1000 wide and 6000 high
  // taken off it leaves 14e6.
  const CTwinVectorArray lShape = Loop({{0, 0}, {6000, 0}, {6000, 2000}, {2000, 2000}, {2000, 6000}, {0, 6000}});
  const CTwinVectorArray trapezoid = Loop({{0, 0}, {10000, 0}, {10000, 5000}, {0, 3000}});
  struct Case
  {
    const char* name;
    CTwinVectorArray a;
    CTwinVectorArray b;
    bool bInside; // a ∩ b, else a − b
    double dArea;
    INT_PTR nSegments; // -1: not checked
  };
  // The band over the holed square covers 70e6, less the upper half of the hole, 2000 × 1000,
  // which gives 68e6. The band across the trapezoid stays below the sloping top, which starts at y
  // = 3000, so it is a full 10000 × 1000. Regions that share no more than an edge must give no
  // segments at all, not a flat loop of zero area.
  const Case cases[] = {
      {"square in square", Rect(0, 0, 4000, 4000), Rect(2000, 2000, 6000, 6000), true, 4e6, 4},
      {"L shape less a rectangle", lShape, Rect(0, 0, 1000, 6000), false, 14e6, -1},
      {"band across a trapezoid", trapezoid, Rect(-1000, 1000, 11000, 2000), true, 10e6, 4},
      {"band whose top is the region's bottom", Rect(0, 0, 10000, 5000), Rect(0, -4000, 10000, 0), true, 0.0, 0},
      {"band sharing the region's top edge", Rect(0, 0, 10000, 5000), Rect(0, 1000, 10000, 5000), true, 40e6, 4},
      {"holed region less nothing", holed, CTwinVectorArray(), false, 96e6, 8},
      {"holed region cut by a band", holed, Rect(0, 3000, 10000, 10000), true, 68e6, -1},
      {"two parts less one", twoParts, Rect(4000, -1000, 7000, 2000), false, 1e6, 4},
      {"disjoint regions", Rect(0, 0, 1000, 1000), Rect(2000, 0, 3000, 1000), true, 0.0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTwinVectorArray out;
    // As the cases show, SubTractTvArrAndTvArr gives the part common to both regions and
    // RelativeTvArrAndTvArr gives the first less the second.
    if (c.bInside)
      CRebarPlacing::SubTractTvArrAndTvArr(c.a, c.b, out);
    else
      CRebarPlacing::RelativeTvArrAndTvArr(c.a, c.b, out);
    EXPECT_NEAR(CRebarPlacing::GetRegionArea(out), c.dArea, 1e-3);
    if (c.nSegments >= 0)
    {
      EXPECT_EQ(out.GetSize(), c.nSegments);
    }
    for (INT_PTR i = 0; i < out.GetSize(); ++i)
      EXPECT_EQ(out[i].m_v1.z, 0.0);
  }
}

TEST(RegionTools, ResultsRunCounterClockwiseAroundOuterLoops)
{
  CTwinVectorArray out;
  // A clockwise input comes back counter-clockwise: its signed area is positive.
  CRebarPlacing::SubTractTvArrAndTvArr(Loop({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), Rect(-5, -5, 20, 20), out);
  ASSERT_EQ(out.GetSize(), 4);
  // The sum is twice the shoelace area, which is positive for a counter-clockwise loop: 200 for
  // this 10 by 10 square.
  double dSigned = 0.0;
  for (INT_PTR i = 0; i < out.GetSize(); ++i)
    dSigned += out[i].m_v1.x * out[i].m_v2.y - out[i].m_v2.x * out[i].m_v1.y;
  EXPECT_GT(dSigned, 0.0);
  // A collinear point of the input is dropped.
  CRebarPlacing::SubTractTvArrAndTvArr(Loop({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}), Rect(-5, -5, 20, 20), out);
  EXPECT_EQ(out.GetSize(), 4);
}

TEST(RegionTools, UnusableLoopsCountAsEmpty)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  CTwinVectorArray open;
  open.Add(CTwinVector(CVector(0, 0, 0), CVector(10, 0, 0)));
  open.Add(CTwinVector(CVector(10, 0, 0), CVector(10, 10, 0)));
  CTwinVectorArray twoPoints;
  twoPoints.Add(CTwinVector(CVector(0, 0, 0), CVector(10, 0, 0)));
  twoPoints.Add(CTwinVector(CVector(10, 0, 0), CVector(0, 0, 0)));
  CTwinVectorArray withNan = Rect(0, 0, 10, 10);
  // The corner is stored twice, as the end of one segment and the start of the next, so both
  // copies get the NaN.
  withNan[1].m_v2.y = nan;
  withNan[2].m_v1.y = nan;
  // The product of two such coordinates overflows a double, so no finite area can be worked out
  // for this loop.
  CTwinVectorArray huge = Rect(0, 0, 1e300, 1e300);
  for (const CTwinVectorArray* p : {&open, &twoPoints, &withNan, &huge})
  {
    CTwinVectorArray out;
    CRebarPlacing::SubTractTvArrAndTvArr(*p, Rect(-5, -5, 20, 20), out);
    EXPECT_EQ(out.GetSize(), 0);
    // Taking nothing away would give a usable region back, so an empty result here means that the
    // loop itself was refused.
    CRebarPlacing::RelativeTvArrAndTvArr(*p, CTwinVectorArray(), out);
    EXPECT_EQ(out.GetSize(), 0);
    CTwinVectorArray parts;
    CLongArray counts;
    CRebarPlacing::SeperatorTwinVectorArea(*p, parts, counts);
    EXPECT_EQ(counts.GetSize(), 0);
  }
  // A usable loop beside an unusable one still counts.
  CTwinVectorArray mixed = Rect(0, 0, 10, 10);
  mixed.AddFromTvArray(open);
  EXPECT_NEAR(CRebarPlacing::GetRegionArea(mixed), 100.0, 1e-9);
}

TEST(RegionTools, SplitPiecesAreVerticalSidedAndSumToTheRegionsArea)
{
  CTwinVectorArray holed = Rect(0, 0, 10000, 10000);
  AddLoop(holed, {{2000, 2000}, {2000, 4000}, {4000, 4000}, {4000, 2000}});
  CTwinVectorArray twoParts = Rect(0, 0, 1000, 1000);
  AddLoop(twoParts, {{5000, 0}, {6000, 500}, {5000, 1000}});
  struct Case
  {
    const char* name;
    CTwinVectorArray region;
    double dArea; // shoelace area of the integer-mm vertices
    std::vector<LONG> kinds;
  };
  // The trapezoid has 10000 × (5000 + 3000) / 2 = 40e6. Where the list of kinds is empty, the
  // number and types of the pieces are not checked, and an area of 0 means that the shoelace sum
  // of the loop is the expected value.
  const Case cases[] = {
      {"rectangle", Rect(0, 0, 10000, 5000), 50e6, {CTwinVectorAreaShape::kRectangle}},
      {"trapezoid", Loop({{0, 0}, {10000, 0}, {10000, 5000}, {0, 3000}}), 40e6, {CTwinVectorAreaShape::kTrapezoid}},
      {"triangle", Loop({{0, 0}, {3000, 0}, {0, 4000}}), 6e6, {CTwinVectorAreaShape::kTriangle}},
      {"holed square", holed, 96e6, {}},
      {"rectangle and triangle", twoParts, 1e6 + 0.5e6, {}},
      {"irregular ground", Loop({{0, -5000}, {10000, -5000}, {10000, 123}, {7001, 877}, {3333, -251}, {0, 0}}), 0.0, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    double dShoelace = 0.0;
    for (INT_PTR i = 0; i < c.region.GetSize(); ++i)
      dShoelace += (c.region[i].m_v1.x * c.region[i].m_v2.y - c.region[i].m_v2.x * c.region[i].m_v1.y) / 2.0;
    // The given area replaces the sum only in cases without expected kinds; the others keep the
    // value worked out from the vertices.
    if (c.dArea > 0.0 && c.kinds.empty())
      dShoelace = c.dArea; // a loop with a hole: the area given
    const std::vector<CTwinVectorAreaShape> shapes = Shapes(c.region);
    ASSERT_FALSE(shapes.empty());
    double dSum = 0.0;
    for (const CTwinVectorAreaShape& s : shapes)
    {
      dSum += s.m_dArea;
      EXPECT_GE(s.m_nTypeShape, 0);
      EXPECT_LE(s.m_tvArr.GetSize(), 4);
      // Every segment is vertical or runs from the left side to the right side.
      for (INT_PTR i = 0; i < s.m_tvArr.GetSize(); ++i)
      {
        const CTwinVector& tv = s.m_tvArr[i];
        // Compared exactly on purpose: both ends of a vertical side must have the same x, not
        // nearly the same.
        const bool vertical = tv.m_v1.x == tv.m_v2.x;
        // m_dDim[0] is the width of the piece, so a segment that is not vertical has to span all
        // of it.
        const bool across = std::fabs(std::fabs(tv.m_v2.x - tv.m_v1.x) - s.m_dDim[0]) < 1e-9;
        EXPECT_TRUE(vertical || across);
      }
      // Width times the mean of the two side heights covers all three kinds: a rectangle has equal
      // heights and a triangle has one of 0.
      EXPECT_NEAR(s.m_dArea, s.m_dDim[0] * (s.m_dDim[1] + s.m_dDim[2]) / 2.0, 1e-9);
    }
    // The tolerance grows with the area: one millionth, so 50 for the rectangle of 50e6.
    EXPECT_NEAR(dSum, std::fabs(dShoelace), 1e-6 * std::fabs(dShoelace));
    if (!c.kinds.empty())
    {
      ASSERT_EQ(shapes.size(), c.kinds.size());
      for (std::size_t k = 0; k < shapes.size(); ++k)
        EXPECT_EQ(shapes[k].m_nTypeShape, c.kinds[k]);
    }
  }
}

TEST(RegionTools, ShapeDimensionsOfATrapezoidAndATriangle)
{
  CTwinVectorAreaShape trapezoid;
  trapezoid.m_tvArr = Loop({{1000, -500}, {4000, -200}, {4000, 800}, {1000, 600}});
  trapezoid.Calculate();
  EXPECT_EQ(trapezoid.m_nTypeShape, CTwinVectorAreaShape::kTrapezoid);
  // The width is 4000 - 1000 = 3000, the left height 600 + 500 = 1100 and the right height 800 +
  // 200 = 1000. Then come the lower left corner (1000, -500) and the lower right corner (4000,
  // -200); the last entry stays 0.
  const double expected[8] = {3000, 1100, 1000, 1000, -500, 4000, -200, 0};
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(trapezoid.m_dDim[k], expected[k]) << k;
  EXPECT_EQ(trapezoid.m_dArea, 3000 * 2100 / 2.0);

  CTwinVectorAreaShape triangle;
  triangle.m_tvArr = Loop({{0, 0}, {2000, 0}, {2000, 3000}});
  triangle.Calculate();
  EXPECT_EQ(triangle.m_nTypeShape, CTwinVectorAreaShape::kTriangle);
  // The left side shrinks to the point (0, 0), so its height is 0 and the area is 2000 × 3000 / 2
  // = 3e6.
  EXPECT_EQ(triangle.m_dDim[1], 0.0);
  EXPECT_EQ(triangle.m_dDim[2], 3000.0);
  EXPECT_EQ(triangle.m_dArea, 3e6);

  CTwinVectorAreaShape empty;
  empty.Calculate();
  // Without segments no kind fits, which is marked by -1.
  EXPECT_EQ(empty.m_nTypeShape, -1);
  EXPECT_EQ(empty.m_dArea, 0.0);
}

TEST(RegionTools, OffsetAndTrimKeepTheRightHandSideForPositiveValues)
{
  // An upward wall line offset by +500 moves to the right (+x); by -500 to the left.
  CTwinVector up(CVector(0, -5000, 0), CVector(0, 0, 0));
  CRebarPlacing::Offset(up, 500, 500);
  EXPECT_EQ(up.m_v1.x, 500.0);
  EXPECT_EQ(up.m_v2.x, 500.0);
  // The two values move the start and the end separately: from x = 500 the start goes back by 500
  // and the end by 300, so the line is slanted afterwards.
  CRebarPlacing::Offset(up, -500, -300);
  EXPECT_EQ(up.m_v1.x, 0.0);
  EXPECT_EQ(up.m_v2.x, 200.0);
  CTwinVector point(CVector(1, 1, 0), CVector(1, 1, 0));
  // A segment of zero length has no direction and so no right-hand side; it stays where it is.
  CRebarPlacing::Offset(point, 10, 10);
  EXPECT_EQ(point.m_v1.x, 1.0);

  // A ground line from -2 m to 12 m trimmed by upward lines at x = 0 (keep right) and x = 10
  // (keep left) keeps 0..10.
  CTwinVectorArray ground;
  ground.Add(CTwinVector(CVector(-2000, 0, 0), CVector(4000, 0, 0)));
  ground.Add(CTwinVector(CVector(4000, 0, 0), CVector(12000, 800, 0)));
  CRebarPlacing::TrimTvArrayByLine(ground, CDPoint(0, -5000), CDPoint(0, 0), TRUE, TRUE, TRUE, FALSE);
  CRebarPlacing::TrimTvArrayByLine(ground, CDPoint(10000, -5000), CDPoint(10000, 0), FALSE, TRUE, TRUE, FALSE);
  ASSERT_EQ(ground.GetSize(), 2);
  EXPECT_EQ(ground[0].m_v1.x, 0.0);
  EXPECT_NEAR(ground[1].m_v2.x, 10000.0, 1e-9);
  // The second segment rises 800 over 8000, so the cut at x = 10000, which is 6000 along it, lies
  // at 6000 × 0.1 = 600.
  EXPECT_NEAR(ground[1].m_v2.y, 600.0, 1e-9);
  // A segment wholly on the other side goes; coincident line points keep everything.
  CRebarPlacing::TrimTvArrayByLine(ground, CDPoint(20000, 0), CDPoint(20000, 1), TRUE);
  EXPECT_EQ(ground.GetSize(), 0);
  CTwinVectorArray keep = Rect(0, 0, 1, 1);
  CRebarPlacing::TrimTvArrayByLine(keep, CDPoint(5, 5), CDPoint(5, 5), TRUE);
  EXPECT_EQ(keep.GetSize(), 4);
}
