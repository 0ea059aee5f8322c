// Tests of the meeting points of lines, segments, circles and arcs.
#include "Plane/CircleMatch.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using ksar::test::ExpectNear;
using ksar::test::UntouchedXy;

namespace
{

// The arc routines find centres and angles through several steps: a looser bound than exact
// arithmetic, still far below any drawing precision.
constexpr double kTol = 1e-9;
constexpr double kPi = std::numbers::pi;
// Serves as the centre of most circles here and also as the value expected in an output that a
// routine clears.
const CDPoint kZero(0.0, 0.0);
// Half the chord that the line y = 1 cuts from a circle of radius 2: √(4 − 1).
const double kRoot3 = std::sqrt(3.0);
// Half the common chord of two unit circles whose centres are 1 apart: √(1 − 0.25).
const double kRoot075 = std::sqrt(0.75);

// Which outputs a case compares: only those the routine's contract defines for the count.
constexpr int kFirst = 1;
// A separate bit from kFirst, so that the two can be combined and tested one by one.
constexpr int kSecond = 2;
constexpr int kBoth = kFirst | kSecond;

// The expected answer of one call: the count and the outputs it defines.
struct Expected
{
  int count;
  CDPoint want1;
  CDPoint want2;
  // Bits of kFirst and kSecond. With 0 only the count is compared, and the wanted points in the
  // row mean nothing.
  int checks;
};

// Runs one call with both outputs preset to UntouchedXy() and compares the answer.
template <class Call> void ExpectMatch(const Expected& e, Call call)
{
  // The preset tells two outcomes apart: a row that wants UntouchedXy() requires the output to be
  // left alone, while a row that wants (0, 0) requires it to be cleared.
  CDPoint out1 = UntouchedXy();
  CDPoint out2 = UntouchedXy();
  EXPECT_EQ(call(&out1, &out2), e.count);
  if (e.checks & kFirst)
    ExpectNear(out1, e.want1, kTol);
  if (e.checks & kSecond)
    ExpectNear(out2, e.want2, kTol);
}

} // namespace

// The line has no ends: from (7, 2) along +x it still touches at (0, 2), behind its start. The hit
// farther along the direction comes first, and the length of the direction has no effect. A single
// hit clears the second output; no hit leaves both alone.
TEST(PlaneCircleMatch, LineAndCircle)
{
  // Radius 2 about the origin.
  struct Case
  {
    const char* name;
    CDPoint p, dir;
    Expected e;
  };
  // clang-format off
  const Case cases[] = {
      {"line through the centre: the point ahead first", {-5, 0}, {1, 0}, {2, {2, 0}, {-2, 0}, kBoth}},
      {"reversed direction swaps the points", {-5, 0}, {-3, 0}, {2, {-2, 0}, {2, 0}, kBoth}},
      {"off-centre chord", {0, 1}, {0.5, 0}, {2, {kRoot3, 1}, {-kRoot3, 1}, kBoth}},
      {"tangent line gives one point and (0, 0)", {7, 2}, {1, 0}, {1, {0, 2}, kZero, kBoth}},
      {"line missing the circle leaves the outputs", {0, 3}, {1, 0},
       {0, UntouchedXy(), UntouchedXy(), kBoth}},
      {"zero direction", {0, 0}, {0, 0}, {0, UntouchedXy(), UntouchedXy(), kBoth}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectMatch(c.e, [&](CDPoint* a, CDPoint* b)
                { return GetXyMatchLineAndCircle(c.p, c.dir, kZero, 2.0, a, b); });
  }
}

// The hits keep the order of the full line, and those off the segment drop out. From (3, 0) to (0,
// 0) the farther hit (−2, 0) is off the segment, so (2, 0) moves up to the first output. Ends
// count as part of the segment, but a segment of zero length gives 0 even when it lies on the
// circle.
TEST(PlaneCircleMatch, SegAndCircle)
{
  struct Case
  {
    const char* name;
    CDPoint a, b;
    Expected e;
  };
  // clang-format off
  const Case cases[] = {
      {"from inside to outside", {0, 0}, {3, 0}, {1, {2, 0}, {}, kFirst}},
      {"from outside to inside: the second line point moves to the first output", {3, 0}, {0, 0},
       {1, {2, 0}, {}, kFirst}},
      {"through the circle", {-3, 0}, {3, 0}, {2, {2, 0}, {-2, 0}, kBoth}},
      {"ending on the circle", {5, 0}, {2, 0}, {1, {2, 0}, {}, kFirst}},
      {"tangent segment", {-3, 2}, {3, 2}, {1, {0, 2}, {}, kFirst}},
      {"inside the circle", {-1, 0}, {1, 0}, {0, {}, {}, 0}},
      {"zero-length segment", {2, 0}, {2, 0}, {0, UntouchedXy(), UntouchedXy(), kBoth}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectMatch(c.e,
                [&](CDPoint* a, CDPoint* b) { return GetXyMatchSegAndCircle(c.a, c.b, kZero, 2.0, a, b); });
  }
}

// Circles meet when the distance of the centres lies between |r1 − r2| and r1 + r2. At either
// limit they touch, and the one point goes to both outputs, unlike a tangent line, which clears
// the second. Identical circles share every point, so no pair can be named and the count is 0.
TEST(PlaneCircleMatch, CircleAndCircle)
{
  struct Case
  {
    const char* name;
    CDPoint c1;
    double r1;
    CDPoint c2;
    double r2;
    Expected e;
  };
  // clang-format off
  const Case cases[] = {
      {"crossing circles: left of c1 → c2 first", {0, 0}, 1.0, {1, 0}, 1.0,
       {2, {0.5, kRoot075}, {0.5, -kRoot075}, kBoth}},
      {"touching from outside", {0, 0}, 1.0, {2, 0}, 1.0, {1, {1, 0}, {1, 0}, kBoth}},
      {"touching from inside", {0, 0}, 2.0, {1, 0}, 1.0, {1, {2, 0}, {2, 0}, kBoth}},
      {"apart", {0, 0}, 1.0, {3, 0}, 1.0, {0, UntouchedXy(), UntouchedXy(), kBoth}},
      {"one inside the other", {0, 0}, 3.0, {1, 0}, 1.0, {0, UntouchedXy(), UntouchedXy(), kBoth}},
      {"concentric", {1, 1}, 1.0, {1, 1}, 2.0, {0, UntouchedXy(), UntouchedXy(), kBoth}},
      {"identical circles", {1, 1}, 1.0, {1, 1}, 1.0, {0, UntouchedXy(), UntouchedXy(), kBoth}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectMatch(c.e, [&](CDPoint* a, CDPoint* b)
                { return GetXyMatchCircleAndCircle(c.c1, c.r1, c.c2, c.r2, a, b); });
    // The centres given as coordinates answer the same.
    ExpectMatch(c.e, [&](CDPoint* a, CDPoint* b)
                { return GetXyMatchCircleAndCircle(c.c1.x, c.c1.y, c.r1, c.c2.x, c.c2.y, c.r2, a, b); });
  }

  // Naming the circles the other way round swaps left and right; both points lie on both circles.
  CDPoint a1, a2, b1, b2;
  // The centres are √10, about 3.16, apart, between 0.5 and 3.5, so two points are certain. ASSERT
  // stops the test on another count, since the comparisons below would then read points that were
  // not set.
  ASSERT_EQ(GetXyMatchCircleAndCircle(CDPoint(0, 0), 2.0, CDPoint(3, 1), 1.5, &a1, &a2), 2);
  ASSERT_EQ(GetXyMatchCircleAndCircle(CDPoint(3, 1), 1.5, CDPoint(0, 0), 2.0, &b1, &b2), 2);
  ExpectNear(a1, b2, kTol);
  ExpectNear(a2, b1, kTol);
  // Checking one pair is enough, because the lines above tie the other pair to it.
  for (const CDPoint& p : {a1, a2})
  {
    EXPECT_NEAR(p.GetLength(), 2.0, kTol);
    EXPECT_NEAR((p - CDPoint(3, 1)).GetLength(), 1.5, kTol);
  }
}

// The circle's hits are kept only if their angle lies on the arc, and the kept ones close up.
// Running along −x, the line meets 150° first; that is off the first quadrant, so the hit at 30°
// takes the first output and the second is cleared.
TEST(PlaneCircleMatch, LineAndArc)
{
  // Radius 2 about the origin; the line y = 1 meets the circle at (±√3, 1), at 30° and 150°.
  struct Case
  {
    const char* name;
    CDPoint p, dir;
    // Radians, counter-clockwise, and an end below the start passes through 0. From 1.5π to 0.5π
    // the arc holds both 300° and 60°, where the line x = 1 meets the circle.
    double start, end;
    Expected e;
  };
  // clang-format off
  const Case cases[] = {
      {"first quadrant: one hit, second output (0, 0)", {0, 1}, {1, 0}, 0.0, kPi / 2.0,
       {1, {kRoot3, 1}, kZero, kBoth}},
      {"first quadrant, line running the other way", {0, 1}, {-1, 0}, 0.0, kPi / 2.0,
       {1, {kRoot3, 1}, kZero, kBoth}},
      {"upper half holds both", {0, 1}, {1, 0}, 0.0, kPi, {2, {kRoot3, 1}, {-kRoot3, 1}, kBoth}},
      {"arc through angle 0", {1, 0}, {0, 1}, 1.5 * kPi, 0.5 * kPi, {2, {1, kRoot3}, {1, -kRoot3}, kBoth}},
      {"lower half given as pi to 0", {1, 0}, {0, 1}, kPi, 0.0, {1, {1, -kRoot3}, kZero, kBoth}},
      {"lower half misses the line y = 1", {0, 1}, {1, 0}, kPi, 0.0, {0, {}, {}, 0}},
      {"zero direction", {0, 1}, {0, 0}, 0.0, kPi, {0, UntouchedXy(), UntouchedXy(), kBoth}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectMatch(c.e, [&](CDPoint* a, CDPoint* b)
                { return GetXyMatchLineAndArc(c.p, c.dir, kZero, 2.0, c.start, c.end, a, b); });
  }
}

TEST(PlaneCircleMatch, LineAndArcThroughThreePoints)
{
  struct Case
  {
    const char* name;
    CDPoint dir;
    // Start, middle and end of the arc; the middle point tells which way round it runs. Here e is
    // a point, and the expected answer is in want.
    CDPoint s, m, e;
    Expected want;
  };
  // Puts the middle point of the quarter at 45° on the circle of radius 2.
  const double r2 = std::sqrt(2.0);
  // clang-format off
  const Case cases[] = {
      {"quarter from (2, 0) to (0, 2)", {1, 0}, {2, 0}, {r2, r2}, {0, 2}, {1, {kRoot3, 1}, kZero, kBoth}},
      {"half from (2, 0) over (0, 2) to (-2, 0)", {1, 0}, {2, 0}, {0, 2}, {-2, 0},
       {2, {kRoot3, 1}, {-kRoot3, 1}, kBoth}},
      {"zero direction", {0, 0}, {2, 0}, {0, 2}, {-2, 0}, {0, UntouchedXy(), UntouchedXy(), kBoth}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The line passes through (0, 1) in all rows, so along x it is the line y = 1, with hits at
    // 30° and 150°.
    ExpectMatch(c.want, [&](CDPoint* a, CDPoint* b)
                { return GetXyMatchLineAndArc3Points(CDPoint(0, 1), c.dir, c.s, c.m, c.e, a, b); });
  }
}

// A hit must lie on the segment and on the arc. From (3, 1) to (−3, 1) the hit at 150° comes first
// but is off the quarter, so (√3, 1) moves up. A segment that stops short at ±1 clears both
// outputs, while one of zero length leaves them alone.
TEST(PlaneCircleMatch, SegAndArc)
{
  struct Case
  {
    const char* name;
    CDPoint a, b;
    double end; // the arc starts at angle 0
    Expected e;
  };
  // clang-format off
  const Case cases[] = {
      {"segment over the first quadrant", {-3, 1}, {3, 1}, kPi / 2.0, {1, {kRoot3, 1}, {}, kFirst}},
      {"hit found second moves to the first output", {3, 1}, {-3, 1}, kPi / 2.0, {1, {kRoot3, 1}, {}, kFirst}},
      {"segment over the upper half", {-3, 1}, {3, 1}, kPi, {2, {kRoot3, 1}, {-kRoot3, 1}, kBoth}},
      {"segment ending inside the circle: the line point off the segment is (0, 0)", {0, 1}, {3, 1}, kPi,
       {1, {kRoot3, 1}, kZero, kBoth}},
      {"tangent segment", {-3, 2}, {3, 2}, kPi, {1, {0, 2}, {}, kFirst}},
      {"segment too short to reach", {-1, 1}, {1, 1}, kPi, {0, kZero, kZero, kBoth}},
      {"zero-length segment", {2, 0}, {2, 0}, kPi, {0, UntouchedXy(), UntouchedXy(), kBoth}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectMatch(c.e, [&](CDPoint* a, CDPoint* b)
                { return GetXyMatchSegAndArc(c.a, c.b, kZero, 2.0, 0.0, c.end, a, b); });
  }
}

// A meeting point of the circles counts only if both arcs hold it, each judged by the angle from
// its own centre. The upper one is at 60° from the first and 120° from the second, so two upper
// halves share it and two lower halves share the other.
TEST(PlaneCircleMatch, ArcAndArc)
{
  // Unit circles about (0, 0) and (1, 0) meet at (0.5, ±√0.75): 60° and 300° from the first centre,
  // 120° and 240° from the second.
  struct Case
  {
    const char* name;
    double start1, end1;
    CDPoint c2;
    // A start may be negative: −π/2 to π/2 is the half facing +x. About (1, 0) that half holds
    // neither 120° nor 240°, so no meeting counts there although the nearly complete first arc
    // holds both.
    double start2, end2;
    Expected e;
  };
  // clang-format off
  const Case cases[] = {
      {"upper halves: one hit, second output (0, 0)", 0.0, kPi, {1, 0}, 0.0, kPi,
       {1, {0.5, kRoot075}, kZero, kBoth}},
      {"lower halves: the second meeting moves to the first output", kPi, 2.0 * kPi, {1, 0}, kPi, 2.0 * kPi,
       {1, {0.5, -kRoot075}, kZero, kBoth}},
      {"arcs holding both meetings", -kPi / 2.0, kPi / 2.0, {1, 0}, kPi / 2.0, 1.5 * kPi,
       {2, {0.5, kRoot075}, {0.5, -kRoot075}, kBoth}},
      {"circles meet off the second arc", 0.0, 2.0 * kPi - 0.001, {1, 0}, -kPi / 2.0, kPi / 2.0, {0, {}, {}, 0}},
      {"circles apart", 0.0, kPi, {5, 0}, 0.0, kPi, {0, UntouchedXy(), UntouchedXy(), kBoth}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectMatch(c.e,
                [&](CDPoint* a, CDPoint* b) {
                  return GetXyMatchArcAndArc(kZero, 1.0, c.start1, c.end1, c.c2, 1.0, c.start2, c.end2, a, b);
                });
  }
}
