// Point comparisons shared by the plane-geometry tests.
#pragma once

#include "Values/DPoint.h"

#include <gtest/gtest.h>

// Both coordinates within the tolerance.
inline void ExpectPointNear(const CDPoint& got, const CDPoint& want, double tolerance)
{
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
}

// Both coordinates exactly equal.
inline void ExpectPointSame(const CDPoint& got, const CDPoint& want)
{
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
}
