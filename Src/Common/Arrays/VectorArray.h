// CVectorArray: growable array of owned 3-D points; the point rows, polylines and polygons that pass
// between the libraries and are stored in project files.
#pragma once

#include "Arrays/OwnedPtrArray.h"
#include "Values/Vector.h"

// Stored form: int32 count, then x, y, z (doubles) of each point.
class CVectorArray : public COwnedPtrArray<CVector, 24>
{
public:
  CVectorArray() = default;
  CVectorArray(const CVectorArray& src) = default;
  CVectorArray& operator=(const CVectorArray& src) = default;
  CVectorArray(CVectorArray&& src) noexcept = default;
  CVectorArray& operator=(CVectorArray&& src) noexcept = default;
  ~CVectorArray() override = default;

  // A copy of the stored point (ElementAt and operator[] give the stored point itself).
  CVector GetAt(INT_PTR index) const { return ElementAt(index); }

  // Stable exchange sort by y (nAxis 1), z (nAxis 2) or x (any other value); smallest first when
  // bAscending is TRUE, greatest first otherwise. Equal keys keep their order.
  void Sort(int nAxis, BOOL bAscending);

  // The polygon and strip routines of this array are declared below and defined with the polygon
  // algorithms.
};
