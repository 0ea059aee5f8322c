// Tests of the decimal rounding routines: exact results for halves, directions and carries.
#include "Text/Rounding.h"

#include "Text/RoundPoint.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

struct RoundCase
{
  const char* name;
  double value;
  int decimals;
  double expected;
};

// Results are exact by design: each expected value is the double of its decimal text.
TEST(Rounding, HalfUpGivesTheDoubleOfTheRoundedDecimal)
{
  const RoundCase cases[] = {
      {"1.005 stored below the half still rounds up", 1.005, 2, 1.01},
      {"half at one decimal goes up", 2.25, 1, 2.3},
      {"negative half goes towards +infinity", -2.25, 1, -2.2},
      {"negative beyond the half goes away from zero", -2.26, 1, -2.3},
      {"negative decimals round to tens", 1234.5, -1, 1230.0},
      {"negative decimals, half of ten goes up", 1235.0, -1, 1240.0},
      {"zero decimals half", 2.5, 0, 3.0},
      {"zero decimals negative half", -2.5, 0, -2.0},
      {"carry through nines", 9.9995, 3, 10.0},
      {"value below half of the last place gives zero", 0.004, 2, 0.0},
      {"negative below half gives plain zero", -0.04, 1, 0.0},
      {"tiny value far below the place", 1e-30, 2, 0.0},
      {"binary noise under a half is ignored", 0.1 + 0.2, 1, 0.3},
      {"product noise just under a half", 4.35 * 100.0, 0, 435.0},
      {"1.015 rounds up", 1.015, 2, 1.02},
      {"2.675 rounds up", 2.675, 2, 2.68},
      {"already rounded stays", 12.34, 2, 12.34},
      {"many decimals keep the value", 0.1, 20, 0.1},
      {"large whole value unchanged", 123456789012345678.0, 2, 123456789012345678.0},
      {"large value half at zero decimals", 1234567890123456.5, 0, 1234567890123457.0},
      {"rounding at the 16th digit uses the exact value", 0.30000000000000004, 16, 0.3},
  };
  for (const RoundCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundHalfUp(c.value, c.decimals), c.expected);
  }
}

TEST(Rounding, DownGoesTowardsMinusInfinity)
{
  const RoundCase cases[] = {
      {"negative value goes down", -1.25, 1, -1.3},
      {"positive value is cut", 1.29, 1, 1.2},
      {"0.29 held below its text is not cut to 0.28", 0.29, 2, 0.29},
      {"product noise below a whole number", 0.29 * 100.0, 0, 29.0},
      {"zero decimals of a negative fraction", -0.5, 0, -1.0},
      {"negative decimals", 1299.0, -2, 1200.0},
      {"negative exact value stays", -1.2, 1, -1.2},
      {"positive tiny value goes to zero", 1e-9, 2, 0.0},
      {"negative tiny value goes to one unit down", -1e-9, 2, -0.01},
  };
  for (const RoundCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundDown(c.value, c.decimals), c.expected);
  }
}

TEST(Rounding, UpGoesTowardsPlusInfinity)
{
  const RoundCase cases[] = {
      {"any excess goes up", 1.21, 1, 1.3},
      {"1.1 held above its text is not raised to 1.11", 1.1, 2, 1.1},
      {"whole count of a division with noise", 0.7 / 0.1, 0, 7.0},
      {"negative value is cut towards zero", -1.29, 1, -1.2},
      {"minus one decimal gives the next ten", 1231.0, -1, 1240.0},
      {"exact ten stays", 1230.0, -1, 1230.0},
      {"positive tiny value goes to one unit", 1e-9, 0, 1.0},
      {"negative tiny value gives zero", -1e-9, 0, 0.0},
      {"carry to a new digit", 99.01, 0, 100.0},
  };
  for (const RoundCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundUp(c.value, c.decimals), c.expected);
  }
}

TEST(Rounding, ZeroAndNonFiniteValuesPassThrough)
{
  EXPECT_EQ(RoundHalfUp(0.0, 3), 0.0);
  EXPECT_FALSE(std::signbit(RoundHalfUp(-0.0, 3)));
  EXPECT_EQ(RoundDown(-0.001, 2), -0.01);
  EXPECT_EQ(RoundUp(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(RoundHalfUp(std::numeric_limits<double>::quiet_NaN(), 2)));
}

TEST(Rounding, TruncToIntCutsTowardsZeroWithinTheIntRange)
{
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    const char* name;
    double value;
    int expected;
  };
  const Case cases[] = {
      {"positive fraction is cut", 2.9, 2},
      {"negative fraction is cut towards zero", -2.9, -2},
      {"largest int", 2147483647.0, INT_MAX},
      {"beyond the largest int", 3e9, INT_MAX},
      {"below the smallest int", -2147483648.5, INT_MIN},
      {"plus infinity", inf, INT_MAX},
      {"minus infinity", -inf, INT_MIN},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TruncToInt(c.value), c.expected);
  }
}

TEST(Rounding, RepeatedRoundingIsStable)
{
  // Rounding a rounded value again at the same place changes nothing, in every direction.
  for (int i = -2000; i <= 2000; ++i)
  {
    const double v = i * 0.0137;
    for (int n = -1; n <= 4; ++n)
    {
      const double h = RoundHalfUp(v, n);
      EXPECT_EQ(RoundHalfUp(h, n), h) << v << " at " << n;
      EXPECT_EQ(RoundDown(h, n), h) << v << " at " << n;
      EXPECT_EQ(RoundUp(h, n), h) << v << " at " << n;
      EXPECT_LE(RoundDown(v, n), h);
      EXPECT_GE(RoundUp(v, n), h);
    }
  }
}

TEST(Rounding, PointsAndVectorsRoundEachCoordinateHalfUp)
{
  const CDPoint p = RoundPoint(CDPoint(1.005, -2.25), 2);
  EXPECT_EQ(p.x, 1.01);
  EXPECT_EQ(p.y, -2.25);
  const CDPoint q = RoundPoint(CDPoint(1.005, -2.25), 1);
  EXPECT_EQ(q.x, 1.0);
  EXPECT_EQ(q.y, -2.2);
  const CVector v = RoundVector(CVector(0.125, 2.675, -0.0049), 2);
  EXPECT_EQ(v.x, 0.13);
  EXPECT_EQ(v.y, 2.68);
  EXPECT_EQ(v.z, 0.0);
}

} // namespace
