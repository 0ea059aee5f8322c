// Tests of the plane angles: valid numbers, angle normalisation, ellipse angles, angles on arcs and
// at vertices, and turning-sense tests.
#include "Plane/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace
{

// Absolute bound for results of a few units, where double rounding stays near 1e-15. Checks that
// reduce much larger numbers state a looser bound of their own.
constexpr double kTol = 1e-12;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

} // namespace

// Zero and subnormal numbers share the all-zero exponent field, yet zero of either sign must pass
// and a subnormal must fail. Infinity and NaN share the all-ones exponent and both fail.
TEST(PlaneAngles, IsValidDoubleByBitPattern)
{
  struct Case
  {
    const char* name;
    double value;
    BOOL expected;
  };
  const Case cases[] = {
      {"zero", 0.0, TRUE},
      {"negative zero", -0.0, TRUE},
      {"ordinary number", -12.5, TRUE},
      {"largest double", std::numeric_limits<double>::max(), TRUE},
      {"smallest normal", std::numeric_limits<double>::min(), TRUE},
      {"subnormal", std::numeric_limits<double>::denorm_min(), FALSE},
      {"infinity", std::numeric_limits<double>::infinity(), FALSE},
      {"negative infinity", -std::numeric_limits<double>::infinity(), FALSE},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsValidDouble(c.value), c.expected);
  }
}

// The start is brought into one turn and the end is then raised if it lies below the new start.
// 1.0 to 0.5 becomes 1.0 to about 6.783. An infinite end is the exception: it becomes 0 and stays
// below the start.
TEST(PlaneAngles, NormalizeArcAngles)
{
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    const char* name;
    double start;
    double end;
    double wantStart;
    double wantEnd;
  };
  const Case cases[] = {
      {"end below start is raised one turn", 1.0, 0.5, 1.0, 0.5 + kTwoPi},
      {"start beyond a turn, end not below the new start", 7.0, 1.0, 7.0 - kTwoPi, 1.0},
      {"negative start gains a turn", -0.5, 6.0, -0.5 + kTwoPi, 6.0},
      {"start within the band below zero stays", -1e-11, 1.0, -1e-11, 1.0},
      {"start of exactly one turn stays", kTwoPi, kTwoPi, kTwoPi, kTwoPi},
      {"start beyond a million becomes 0 and leaves the end", 2000000.0, 3.0, 0.0, 3.0},
      {"infinite end becomes 0 without the raise", 1.0, inf, 1.0, 0.0},
      {"large start reduced by whole blocks", 1000000.0, 1000000.0, std::fmod(1000000.0, kTwoPi),
       std::fmod(1000000.0, kTwoPi)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The routine rewrites both angles through the pointers, so it gets copies of the constant
    // row.
    double start = c.start;
    double end = c.end;
    // The start has to be settled before the end is compared. 7.0 becomes about 0.717, so an end
    // of 1.0 is already above it and stays; measured against 7.0 it would have gained a turn.
    NormalizeArcAngles(&start, &end);
    // Whole-block reductions of a million radians lose a few ulps of the million.
    EXPECT_NEAR(start, c.wantStart, 1e-8);
    EXPECT_NEAR(end, c.wantEnd, 1e-8);
  }

  // The one-angle form follows the same rule for a negative value: −π gains one turn and gives π.
  double only = -kPi;
  NormalizeArcAngles(&only);
  EXPECT_NEAR(only, kPi, kTol);
}

// The answer lies from 0 to one turn with both ends possible: 360 stays 360 and 720 gives 0, while
// −360 and −720 both give 360. A caller that compares directions must treat 0 and a full turn as
// equal.
TEST(PlaneAngles, GetNormalizeAngle)
{
  struct Case
  {
    const char* name;
    double angle;
    // Selects the length of a turn: 2π when TRUE, 360 when FALSE.
    BOOL bRadian;
    double expected;
  };
  // The last row holds about 2.8e9 whole turns, more than a signed 32-bit integer can count. Its
  // remainder is 10 degrees, which a count cut to 32 bits would miss.
  const Case cases[] = {
      {"one turn stays", 360.0, FALSE, 360.0},
      {"two turns give 0", 720.0, FALSE, 0.0},
      {"minus one turn gives one turn", -360.0, FALSE, 360.0},
      {"minus two turns give one turn", -720.0, FALSE, 360.0},
      {"zero stays", 0.0, FALSE, 0.0},
      {"minus a quarter", -90.0, FALSE, 270.0},
      {"above one turn", 450.0, FALSE, 90.0},
      {"radian turn stays", kTwoPi, TRUE, kTwoPi},
      {"radian three half turns", 3.0 * kPi, TRUE, kPi},
      {"beyond the 32-bit count of turns", 1e12 + 90.0, FALSE, std::fmod(1e12 + 90.0, 360.0)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GetNormalizeAngle(c.angle, c.bRadian), c.expected, 1e-9);
  }
}

// The last argument picks the direction: 1 turns the parameter into the polar angle, 0 turns it
// back. With axes 2 and 1, the parameter π/4 gives atan(0.5), about 0.464.
TEST(PlaneAngles, EllipseAngleConvertsBothWays)
{
  const double a = 2.0;
  const double b = 1.0;
  // The values fall in all four quadrants, so a formula that loses the quadrant by taking the
  // arctangent of a bare ratio fails here.
  for (const double t : {0.3, kPi / 4.0, 2.5, 4.0, 5.5})
  {
    SCOPED_TRACE(t);
    // The parametric point (a cos t, b sin t) has the polar angle atan2(b sin t, a cos t).
    double polar = std::atan2(b * std::sin(t), a * std::cos(t));
    // atan2 answers from −π to π, but the routine counts from 0 to 2π. The parameters 4.0 and 5.5
    // need this turn added.
    if (polar < 0.0)
      polar += kTwoPi;
    EXPECT_NEAR(GetEllipseAngle(t, a, b, 1), polar, kTol);
    EXPECT_NEAR(GetEllipseAngle(polar, a, b, 0), t, kTol);
  }
  // With equal axes the ellipse is a circle and both angles are the same.
  EXPECT_NEAR(GetEllipseAngle(1.0, 3.0, 3.0, 1), 1.0, kTol);
  // No ellipse: the angle comes back brought into one turn instead of NaN.
  EXPECT_NEAR(GetEllipseAngle(1.0 + kTwoPi, 0.0, 0.0, 1), 1.0, kTol);
}

// An arc runs counter-clockwise from start to end, and an end below the start means that it passes
// through 0. From 1.5π to 0.5π it covers 1.5π to 2.5π, so 0 counts as 2π and is inside while π is
// outside.
TEST(PlaneAngles, IsAngleOnArc)
{
  struct Case
  {
    const char* name;
    double angle;
    double start;
    double end;
    // In radians, and it widens the arc at both ends: −0.005 belongs to an arc starting at 0 when
    // the tolerance is 0.01.
    double tolerance;
    BOOL expected;
  };
  // Equal start and end mean a single direction, not a full circle. The row with tolerance 0 also
  // requires the limits themselves to count as inside.
  const Case cases[] = {
      {"arc through zero holds 0", 0.0, 1.5 * kPi, 0.5 * kPi, 1e-7, TRUE},
      {"arc through zero rejects pi", kPi, 1.5 * kPi, 0.5 * kPi, 1e-7, FALSE},
      {"first quadrant holds its middle", kPi / 4.0, 0.0, kPi / 2.0, 1e-7, TRUE},
      {"first quadrant rejects the second", 3.0 * kPi / 4.0, 0.0, kPi / 2.0, 1e-7, FALSE},
      {"just before the start is outside", -0.01, 0.0, kPi / 2.0, 1e-7, FALSE},
      {"within the tolerance of the end", kPi / 2.0 + 0.005, 0.0, kPi / 2.0, 0.01, TRUE},
      {"within the tolerance of the start", -0.005, 0.0, kPi / 2.0, 0.01, TRUE},
      {"end equal to start holds the start", 1.0, 1.0, 1.0, 0.0, TRUE},
      {"end equal to start holds nothing else", 2.0, 1.0, 1.0, 1e-7, FALSE},
      {"lower half given as pi to 0", 1.5 * kPi, kPi, 0.0, 1e-7, TRUE},
      {"lower half rejects the upper", 0.5 * kPi, kPi, 0.0, 1e-7, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsAngleOnArc(c.angle, c.start, c.end, c.tolerance), c.expected);
  }
}

// The angle is measured at the middle argument, from the first leg to the third, positive
// counter-clockwise. Leg lengths play no part: legs (2, 0) and (0, 3) give π/2, and swapping them
// flips the sign. Opposite legs give +π, and a leg of zero length gives 0.
TEST(PlaneAngles, AngleAtPoint)
{
  struct Case
  {
    const char* name;
    CDPoint first;
    CDPoint vertex;
    CDPoint third;
    double expected;
  };
  const Case cases[] = {
      {"quarter counter-clockwise", {3.0, 1.0}, {1.0, 1.0}, {1.0, 4.0}, kPi / 2.0},
      {"quarter clockwise", {1.0, 4.0}, {1.0, 1.0}, {3.0, 1.0}, -kPi / 2.0},
      {"opposite sides give pi", {2.0, 0.0}, {0.0, 0.0}, {-5.0, 0.0}, kPi},
      {"third point at the vertex", {2.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, 0.0},
      {"first point at the vertex", {0.0, 0.0}, {0.0, 0.0}, {1.0, 1.0}, 0.0},
      {"sixty degrees", {1.0, 0.0}, {0.0, 0.0}, {0.5, std::sqrt(0.75)}, kPi / 3.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GetXyAngleAtPoint(c.first, c.vertex, c.third), c.expected, kTol);
  }
}

TEST(PlaneAngles, TurningSense)
{
  EXPECT_EQ(GetXyRotateDirection(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1, 1)), 1);
  EXPECT_EQ(GetXyRotateDirection(CDPoint(0, 0), CDPoint(1, 0), CDPoint(1, -1)), -1);
  // Points in line share the answer −1 with a clockwise turn; there is no separate value for
  // straight on.
  EXPECT_EQ(GetXyRotateDirection(CDPoint(0, 0), CDPoint(1, 0), CDPoint(3, 0)), -1);

  // All points lie at z = 5, so the turn is judged by the normal alone: seen from the opposite
  // side, the same path turns the other way.
  const CVector a(0, 0, 5);
  const CVector b(1, 0, 5);
  const CVector c(1, 1, 5);
  EXPECT_EQ(GetRotateDirection(a, b, c, CVector(0, 0, 1)), 1);
  EXPECT_EQ(GetRotateDirection(a, b, c, CVector(0, 0, -1)), -1);
  EXPECT_EQ(GetRotateDirection(a, b, CVector(2, 0, 5), CVector(0, 0, 1)), -1);
}

TEST(PlaneAngles, SideAndAheadAgreeWithProducts)
{
  // The two point tests must agree with the sign of the cross and dot products, boundary included.
  const CDPoint p(1.0, 2.0);
  // Not a unit vector, since only signs matter. Its whole-number parts make the products exact,
  // and the grid meets both boundaries: offset (2, 1) gives cross product 0, offset (1, −2) gives
  // dot product 0.
  const CDPoint dir(2.0, 1.0);
  for (int i = -3; i <= 3; ++i)
  {
    for (int j = -3; j <= 3; ++j)
    {
      const CDPoint q(p.x + i, p.y + j);
      const double cross = dir.x * (q.y - p.y) - dir.y * (q.x - p.x);
      const double dot = dir.x * (q.x - p.x) + dir.y * (q.y - p.y);
      SCOPED_TRACE(testing::Message() << "offset " << i << ", " << j);
      // A point on the line counts as right of it, and a point level with p counts as ahead, so p
      // itself passes both tests. Offset (1, −1) gives cross −3 and dot 1: right and ahead.
      EXPECT_EQ(IsXyPointRightOfLine(p, dir, q), cross <= 0.0 ? TRUE : FALSE);
      EXPECT_EQ(IsXyPointAheadOfPoint(p, dir, q), dot >= 0.0 ? TRUE : FALSE);
    }
  }
}
