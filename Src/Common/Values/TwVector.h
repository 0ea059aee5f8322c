// CTwVector: a pair of 3-D points (first, second), such as the two ends of a wale or strut line or a
// station line; copied by value.
#pragma once

#include "Values/Vector.h"

class CTwVector
{
public:
  CTwVector() = default;
  CTwVector(const CVector& v1, const CVector& v2) : m_v1(v1), m_v2(v2) {}
  CTwVector(const CTwVector& tw) = default;
  CTwVector& operator=(const CTwVector& tw) = default;
  virtual ~CTwVector() {}

  CVector m_v1; // first point (start)
  CVector m_v2; // second point (end)
};
