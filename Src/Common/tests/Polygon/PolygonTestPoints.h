// Point arrays and comparisons shared by the polygon tests.
#pragma once

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace ksar::test
{

// Coordinates computed through square roots or trigonometry agree to this.
inline constexpr double kGeomTol = 1e-12;

inline CVectorArray Points3(std::initializer_list<CVector> points)
{
  CVectorArray a;
  for (const CVector& p : points)
    a.Add(p);
  return a;
}

inline CDPointArray Points2(std::initializer_list<CDPoint> points)
{
  CDPointArray a;
  for (const CDPoint& p : points)
    a.Add(p);
  return a;
}

inline void ExpectNear3(const CVector& got, const CVector& want, double tol = kGeomTol)
{
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

inline void ExpectNear2(const CDPoint& got, const CDPoint& want, double tol = kGeomTol)
{
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

// Both arrays hold the same points in the same order.
inline void ExpectPoints2(const CDPointArray& got, const CDPointArray& want, double tol = kGeomTol)
{
  ASSERT_EQ(got.GetSize(), want.GetSize());
  for (INT_PTR i = 0; i < got.GetSize(); ++i)
  {
    SCOPED_TRACE(::testing::Message() << "point " << i);
    ExpectNear2(got[i], want[i], tol);
  }
}

} // namespace ksar::test
