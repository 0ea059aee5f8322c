// Tests of the tolerance tests, the comparison by an operator text and the sort of doubles.
#include "Solvers/Tolerance.h"

#include "Solvers/Sorting.h"
#include "Values/DPoint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Pins down the limits at which doubles count as zero, equal or ordered, and the order the sort
// leaves behind. Values sit just inside and just outside each tolerance, so a change from a strict
// to an inclusive comparison shows up. Points follow the same operator texts as single values,
// with the relation required of x and y separately.
TEST(Tolerance, ZeroTests)
{
  EXPECT_FALSE(IsNonZero(1e-10));
  EXPECT_TRUE(IsNonZero(1.1e-10));
  EXPECT_TRUE(IsNonZero(-1.1e-10));
  EXPECT_FALSE(IsNonZero(0.0));
  EXPECT_FALSE(IsNearZero(1e-100));
  EXPECT_FALSE(IsNearZero(-1e-100));
  EXPECT_TRUE(IsNearZero(9e-101));
  EXPECT_TRUE(IsNearZero(0.0));
}

TEST(Tolerance, CompareByOperatorText)
{
  struct Case
  {
    const char* name;
    double a;
    double b;
    const char* op;
    double tolerance;
    BOOL expected;
  };
  // The tolerance widens equality and narrows strict order. 1.0 and 1.0005 differ by 0.0005,
  // within 0.001, so they are equal; 1.0 exceeds 0.9995 by the same amount, which is too little
  // for ">".
  const Case cases[] = {
      {"equal within the tolerance", 1.0, 1.0005, "=", 0.001, TRUE},
      {"greater-or-equal holds by its equal part", 1.0, 1.0005, ">=", 0.001, TRUE},
      {"double equal sign", 1.0, 1.0005, "==", 0.001, TRUE},
      {"not equal beyond the tolerance", 1.0, 1.002, "=", 0.001, FALSE},
      {"less: b - a is negative", 1.0, 0.9, "<", 0.001, FALSE},
      {"greater", 1.0, 0.9, ">", 0.001, TRUE},
      {"greater within the tolerance is not greater", 1.0, 0.9995, ">", 0.001, FALSE},
      {"less-or-equal with a below b", 0.5, 0.9, "<=", 0.001, TRUE},
      {"empty operator", 1.0, 1.0, "", 0.001, FALSE},
      {"operator without a relation", 1.0, 1.0, "!", 0.001, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CompareValue(c.a, c.b, c.op, c.tolerance), c.expected);
  }
}

TEST(Tolerance, ComparePointNeedsBothCoordinates)
{
  EXPECT_TRUE(ComparePoint(CDPoint(1.0, 2.0), CDPoint(1.000005, 2.0), "=", 0.00001));
  EXPECT_FALSE(ComparePoint(CDPoint(1.0, 2.0), CDPoint(1.0, 2.1), "=", 0.00001));
  EXPECT_FALSE(ComparePoint(CDPoint(1.0, 2.0), CDPoint(1.1, 2.0), "=", 0.00001));
  EXPECT_TRUE(ComparePoint(CDPoint(0.0, 0.0), CDPoint(1.0, 1.0), "<", 0.001));
  // x passes with 0 < 1 but y fails with 2 against 1, so the whole comparison is false.
  EXPECT_FALSE(ComparePoint(CDPoint(0.0, 2.0), CDPoint(1.0, 1.0), "<", 0.001));
}

TEST(Sorting, InsertionSortIsAscendingAndStable)
{
  double values[] = {3.0, 1.0, 2.0, 1.0, -4.5};
  SortDoubleArray(values, 5);
  const double sorted[] = {-4.5, 1.0, 1.0, 2.0, 3.0};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(values[i], sorted[i]);

  // 0.0 and -0.0 compare equal: their order is kept.
  double zeros[] = {0.0, -0.0, 0.0};
  SortDoubleArray(zeros, 3);
  // Since 0.0 == -0.0, a value comparison could not reveal a swap; the sign bit does.
  EXPECT_FALSE(std::signbit(zeros[0]));
  EXPECT_TRUE(std::signbit(zeros[1]));

  double one[] = {2.0};
  SortDoubleArray(one, 1);
  // A null array is accepted even with a count of 3 and must be left unread.
  SortDoubleArray(nullptr, 3);
  EXPECT_EQ(one[0], 2.0);
}

} // namespace
