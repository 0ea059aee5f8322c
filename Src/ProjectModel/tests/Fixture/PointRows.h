// Point helpers of the model tests: a point row written as a list, Points({{0, 0, 10}, {10, 0, 10}}),
// a plan or profile polyline as PlanPoints({{0, 0}, {10, 0}}), the two-point row of the round-trip
// tests with its check; point checks come from GeometryExpect.h.
#pragma once

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"

#include "GeometryExpect.h"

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

// The row (1, 2, 3), (4, 5, 6) that the round-trip tests give every point-row field.
inline CVectorArray TwoVectors()
{
  return Points({{1, 2, 3}, {4, 5, 6}});
}

inline void ExpectTwoVectors(const CVectorArray& v)
{
  ASSERT_EQ(v.GetSize(), 2);
  ExpectSame(v[0], CVector(1, 2, 3));
  ExpectSame(v[1], CVector(4, 5, 6));
}

} // namespace ksar::test
