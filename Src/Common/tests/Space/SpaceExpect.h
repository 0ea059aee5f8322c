// Helpers shared by the spatial geometry tests: point comparisons (one tolerance for calculated
// results, exact for results exact by design), output checks, arrays from lists and seeded random points.
#pragma once

#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <vector>

namespace ksar::test::space
{

// Tolerance of every calculated coordinate in these tests (inputs are of order 1 to 10).
inline constexpr double kTol = 1e-9;

inline void ExpectNear(const CVector& got, const CVector& want, double tol = kTol)
{
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

inline void ExpectNear(const CDPoint& got, const CDPoint& want, double tol = kTol)
{
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

inline void ExpectSame(const CVector& got, const CVector& want)
{
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.z, want.z);
}

// A point no routine computes, to see whether an output was left alone.
inline CVector Untouched()
{
  return CVector(-777.0, 888.0, -999.0);
}

// An output the routine should have written holds want; one it should have left alone is Untouched().
inline void ExpectOutput(BOOL written, const CVector& out, const CVector& want)
{
  if (written)
    ExpectNear(out, want);
  else
    ExpectSame(out, Untouched());
}

inline CVectorArray MakeArray(const std::vector<CVector>& points)
{
  CVectorArray arr;
  for (const CVector& p : points)
    arr.Add(p);
  return arr;
}

// Reproducible points with coordinates in [-range, range).
class CRandomPoints
{
public:
  CRandomPoints(unsigned seed, double range)
      : m_random(seed), m_coordinate(-range, range), m_fraction(0.0, 1.0)
  {
  }
  CVector Next() { return CVector(m_coordinate(m_random), m_coordinate(m_random), m_coordinate(m_random)); }
  // A number in [0, 1).
  double Fraction() { return m_fraction(m_random); }

private:
  std::mt19937 m_random;
  std::uniform_real_distribution<double> m_coordinate;
  std::uniform_real_distribution<double> m_fraction;
};

} // namespace ksar::test::space
