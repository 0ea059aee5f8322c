// Point checks shared by the geometry tests over the value types and arrays of KsarCommon: coordinates
// within a tolerance or exactly equal, outputs a routine should have left alone, and point arrays
// built from lists.
#pragma once

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace ksar::test
{

// Every coordinate within tol.
inline void ExpectNear(const CDPoint& got, const CDPoint& want, double tol)
{
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

inline void ExpectNear(const CVector& got, const CVector& want, double tol)
{
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// Both arrays hold the same points in the same order, every coordinate within tol.
inline void ExpectNear(const CDPointArray& got, const CDPointArray& want, double tol)
{
  ASSERT_EQ(got.GetSize(), want.GetSize());
  for (INT_PTR i = 0; i < got.GetSize(); ++i)
  {
    SCOPED_TRACE(::testing::Message() << "point " << i);
    ExpectNear(got[i], want[i], tol);
  }
}

// Each coordinate within tol of the expected one.
inline void ExpectPoint(const CDPoint& p, double x, double y, double tol = 1e-9)
{
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

inline void ExpectPoint(const CVector& v, double x, double y, double z, double tol = 1e-9)
{
  EXPECT_NEAR(v.x, x, tol);
  EXPECT_NEAR(v.y, y, tol);
  EXPECT_NEAR(v.z, z, tol);
}

// Every coordinate exactly equal, for results that are exact by design.
inline void ExpectSame(const CDPoint& got, const CDPoint& want)
{
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
}

inline void ExpectSame(const CVector& got, const CVector& want)
{
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.z, want.z);
}

// Points no routine computes, preset in outputs to see whether a routine left them alone.
inline CDPoint UntouchedXy()
{
  return CDPoint(-777.0, 777.0);
}

inline CVector Untouched()
{
  return CVector(-777.0, 888.0, -999.0);
}

// An output the routine should have written holds want (within tol); one it should have left alone
// still holds Untouched().
inline void ExpectOutput(BOOL written, const CVector& out, const CVector& want, double tol)
{
  if (written)
    ExpectNear(out, want, tol);
  else
    ExpectSame(out, Untouched());
}

// Arrays holding copies of the listed points, in order.
inline CVectorArray Points3(const std::vector<CVector>& points)
{
  CVectorArray arr;
  for (const CVector& p : points)
    arr.Add(p);
  return arr;
}

inline CDPointArray Points2(const std::vector<CDPoint>& points)
{
  CDPointArray arr;
  for (const CDPoint& p : points)
    arr.Add(p);
  return arr;
}

} // namespace ksar::test
