// Point helpers of the model tests: a point row written as a list, Points({{0, 0, 10}, {10, 0, 10}}),
// a plan or profile polyline as PlanPoints({{0, 0}, {10, 0}}),
// and the comparison of a point with its expected coordinates.
#pragma once

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace ksar::test
{

inline CVectorArray Points(std::initializer_list<CVector> points)
{
  CVectorArray arr;
  for (const CVector& v : points)
    arr.Add(v);
  return arr;
}

inline CDPointArray PlanPoints(std::initializer_list<CDPoint> points)
{
  CDPointArray arr;
  for (const CDPoint& p : points)
    arr.Add(p);
  return arr;
}

// Each coordinate of v within tol of the expected one.
inline void ExpectPoint(const CVector& v, double x, double y, double z, double tol = 1e-9)
{
  EXPECT_NEAR(v.x, x, tol);
  EXPECT_NEAR(v.y, y, tol);
  EXPECT_NEAR(v.z, z, tol);
}

} // namespace ksar::test
