// CVectorPtrArray: a view of points owned by a CVectorArray: pointers to some of its points, in an order
// that may wrap past its end once. Destroying the view frees only the pointers.
#pragma once

#include "Arrays.h"

#include "Arrays/VectorArray.h"

class CVectorPtrArray : public CPtrArray
{
public:
  CVectorPtrArray() = default;
  // nCount points from nStart: SetPtr(pArr, nStart, nStart + nCount − 1).
  CVectorPtrArray(int nCount, CVectorArray* pArr, int nStart);
  // All points.
  explicit CVectorPtrArray(CVectorArray* pArr);
  // The points nFirst to nLast.
  CVectorPtrArray(CVectorArray* pArr, int nFirst, int nLast);
  ~CVectorPtrArray() override = default;

  // Appends the points nFirst to nLast of pArr (n points). nLast below nFirst means the range wraps: nLast
  // grows by n, and an index i of n or more stands for i − n. Indexes must lie in 0 to 2n − 1: a range
  // that leaves them (or a null array) appends nothing.
  void SetPtr(CVectorArray* pArr, int nFirst, int nLast);
  // The viewed point at an index.
  CVector* GetVector(INT_PTR i) const { return static_cast<CVector*>(GetAt(i)); }
  // Deletes arr's points, then appends a copy of every viewed point in view order.
  void GetArray(CVectorArray& arr) const;
};
