// The one tolerance of the calculation tests. Expected values are closed forms evaluated from the
// case's inputs, so only rounding separates them from the results: relative 1e-9, measured against
// the expected value but never against less than 1. Exact results (texts, rounded numbers) are
// compared exactly instead.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ksar::test
{

inline constexpr double kCalcTol = 1e-9;

// The allowed difference from an expected value.
inline double CalcTol(double dExpected)
{
  return kCalcTol * std::max(1.0, std::fabs(dExpected));
}

} // namespace ksar::test

// EXPECT_NEAR with the calculation tolerance of the expected value.
#define EXPECT_CALC_EQ(actual, expected)                                                                     \
  do                                                                                                         \
  {                                                                                                          \
    const double ksarExpected_ = (expected);                                                                 \
    EXPECT_NEAR((actual), ksarExpected_, ::ksar::test::CalcTol(ksarExpected_));                              \
  } while (0)
