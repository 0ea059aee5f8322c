// Reproducible random 3-D points for the geometry tests that check routines over many inputs.
#pragma once

#include "Values/Vector.h"

#include <random>

namespace ksar::test
{

// Points with coordinates in [-range, range) from a fixed seed, and fractions in [0, 1).
class CRandomPoints
{
public:
  CRandomPoints(unsigned seed, double range)
      : m_random(seed), m_coordinate(-range, range), m_fraction(0.0, 1.0)
  {
  }
  CVector Next() { return CVector(m_coordinate(m_random), m_coordinate(m_random), m_coordinate(m_random)); }
  double Fraction() { return m_fraction(m_random); }

private:
  std::mt19937 m_random;
  std::uniform_real_distribution<double> m_coordinate;
  std::uniform_real_distribution<double> m_fraction;
};

} // namespace ksar::test
