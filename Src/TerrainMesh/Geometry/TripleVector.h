// CTripleVector: three CVector values kept together as one value (a point with two directions).
#pragma once

#include "Values/Vector.h"

class CTripleVector
{
public:
  // Three zero vectors.
  CTripleVector() = default;
  CTripleVector(const CVector& v1, const CVector& v2, const CVector& v3) : m_v1(v1), m_v2(v2), m_v3(v3) {}
  CTripleVector(const CTripleVector& other) = default;
  // The same as the copy; a null pointer gives three zero vectors.
  explicit CTripleVector(const CTripleVector* pOther);
  virtual ~CTripleVector() = default;
  CTripleVector& operator=(const CTripleVector& other) = default;

  CVector m_v1;
  CVector m_v2;
  CVector m_v3;
};
