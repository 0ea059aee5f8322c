// The polylines of one stroke joined end to end: the fewest chains their ends allow (an end shared by
// an odd number of polylines starts or ends one), the same segments drawn, repeated segments once,
// axis-parallel pieces merged, and ends that are not finite left as given.
#include "StrokeChains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

using Polyline = std::vector<CDPoint>;

// Whether p lies on the segment a-b (within a hair).
bool OnSegment(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
  const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  const double dot = (p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y);
  const double length2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
  return std::fabs(cross) < 1e-9 && dot >= -1e-9 && dot <= length2 + 1e-9;
}

// Whether the midpoint of every segment of the first set lies on a segment of the second.
bool Covered(const std::vector<Polyline>& from, const std::vector<Polyline>& by)
{
  for (const Polyline& line : from)
    for (std::size_t i = 1; i < line.size(); ++i)
    {
      const CDPoint mid((line[i - 1].x + line[i].x) / 2.0, (line[i - 1].y + line[i].y) / 2.0);
      bool found = false;
      for (const Polyline& other : by)
        for (std::size_t k = 1; k < other.size() && !found; ++k)
          found = OnSegment(mid, other[k - 1], other[k]);
      if (!found)
        return false;
    }
  return true;
}

std::vector<Polyline> Chain(const std::vector<Polyline>& lines)
{
  CStrokeChains chains;
  for (const Polyline& line : lines)
  {
    chains.Start(line[0]);
    for (std::size_t i = 1; i < line.size(); ++i)
      chains.Extend(line[i]);
  }
  return chains.TakeChains();
}

bool Same(const std::vector<Polyline>& a, const std::vector<Polyline>& b)
{
  const auto samePoint = [](const CDPoint& p, const CDPoint& q) { return p.x == q.x && p.y == q.y; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](const Polyline& p, const Polyline& q)
                    { return std::equal(p.begin(), p.end(), q.begin(), q.end(), samePoint); });
}

std::size_t PointCount(const std::vector<Polyline>& chains)
{
  std::size_t n = 0;
  for (const Polyline& chain : chains)
    n += chain.size();
  return n;
}

} // namespace

TEST(StrokeChains, JoinsPolylinesWhereTheirEndsMeet)
{
  struct Case
  {
    const char* name;
    std::vector<Polyline> lines;
    std::size_t chains; // end points shared by an odd number of lines / 2, at least 1 a joined part
    std::size_t points;
  };
  const Case cases[] = {
      // (1,1) is shared by two: one chain through it.
      {"two segments meeting", {{{0, 0}, {1, 1}}, {{1, 1}, {2, 0}}}, 1, 3},
      {"the second one reversed", {{{0, 0}, {1, 1}}, {{2, 0}, {1, 1}}}, 1, 3},
      // Pieces on one horizontal line: (5,0) adds nothing.
      {"axis-parallel pieces", {{{0, 0}, {5, 0}}, {{5, 0}, {10, 0}}}, 1, 2},
      // Back along the axis: the turning point stays.
      {"a turn back on the axis", {{{0, 0}, {5, 0}}, {{5, 0}, {2, 0}}}, 1, 3},
      // Every corner shared by two: one closed chain of 4 sides, 5 points.
      {"four sides of a square",
       {{{0, 0}, {1, 0}}, {{1, 1}, {1, 0}}, {{1, 1}, {0, 1}}, {{0, 0}, {0, 1}}},
       1,
       5},
      // (0,0), (2,0), (1,1) and (1,0) (three ends) are odd: 4 / 2 = 2 chains of 3 segments; at most
      // one pair of pieces merges along the axis, so 4 or 5 points.
      {"a T junction", {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{1, 0}, {1, 1}}}, 2, 0},
      // The repeat comes after another segment (one right after it would continue the polyline).
      {"a segment given twice", {{{0, 0}, {1, 2}}, {{5, 5}, {6, 6}}, {{1, 2}, {0, 0}}}, 2, 4},
      {"segments apart", {{{0, 0}, {1, 0}}, {{0, 1}, {1, 2}}}, 2, 4},
      // Three polylines, the middle one a corner: ends (0,0) and (3,2) odd, one chain of 4 segments.
      {"polylines of several points", {{{0, 0}, {1, 0}, {1, 1}}, {{1, 1}, {2, 2}}, {{3, 2}, {2, 2}}}, 1, 5},
      {"a lone point", {{{3, 3}}}, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::vector<Polyline> chains = Chain(c.lines);
    EXPECT_EQ(chains.size(), c.chains);
    if (c.points > 0)
    {
      EXPECT_EQ(PointCount(chains), c.points);
    }
    else if (c.chains == 2)
    {
      EXPECT_TRUE(PointCount(chains) == 4 || PointCount(chains) == 5) << PointCount(chains);
    }
    EXPECT_TRUE(Covered(c.lines, chains));
    EXPECT_TRUE(Covered(chains, c.lines));
    EXPECT_TRUE(Same(Chain(c.lines), chains)) << "the same chains every time";
  }
}

TEST(StrokeChains, APolylineContinuedWhereItEndsIsOne)
{
  CStrokeChains chains;
  chains.Start(CDPoint(0, 0));
  chains.Extend(CDPoint(1, 0));
  chains.Start(CDPoint(1, 0));
  chains.Extend(CDPoint(2, 1));
  EXPECT_FALSE(chains.IsEmpty());
  const std::vector<Polyline> joined = chains.TakeChains();
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].size(), 3u);
  EXPECT_TRUE(chains.IsEmpty()) << "taken";
}

TEST(StrokeChains, AnEndThatIsNotFiniteStaysAsGiven)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Polyline> chains = Chain({{{0, 0}, {nan, 1}}, {{0, 0}, {1, 0}}});
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_TRUE(std::isnan(chains[0][1].x));
  EXPECT_EQ(chains[1].size(), 2u);
  EXPECT_TRUE(Covered({{{0, 0}, {1, 0}}}, {chains[1]}));
}
