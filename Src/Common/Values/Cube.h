// CCube: a box given by two corner points, the extent box of drawn or rendered content, or any pair of
// 3-D points that travels as one value.
#pragma once

#include "Values/Vector.h"

class CArchive;

class CCube
{
public:
  CCube() = default;
  CCube(const CVector& v1, const CVector& v2) : m_v1(v1), m_v2(v2) {}
  CCube(const CCube& cube) = default;
  CCube& operator=(const CCube& cube) = default;
  virtual ~CCube() {}

  CVector m_v1; // first corner
  CVector m_v2; // second corner
};

// Archive form: the two corners, each as x, y, z (48 bytes).
CArchive& operator<<(CArchive& ar, const CCube& cube);
CArchive& operator>>(CArchive& ar, CCube& cube);
