// Corner measures shared by the polygon routines of CVectorArray: the cross product of the two edges
// at a vertex and the turning angle between two edges signed about a normal.
#pragma once

#include "Arrays/VectorArray.h"
#include "Values/Vector.h"

// Index i taken cyclically into 0 … n − 1 (n > 0), also for negative i.
inline INT_PTR CyclicIndex(INT_PTR i, INT_PTR n)
{
  const INT_PTR r = i % n;
  return r < 0 ? r + n : r;
}

// (Pi − Pi−1) × (Pi+1 − Pi) with cyclic neighbours: zero at a straight corner, a repeated point or a
// reversal. The array holds at least one point.
CVector GetCornerCross(const CVectorArray& points, INT_PTR i);

// The angle from e1 to e2 (0 … π; 0 when either has zero length), negative when (e1 × e2) · normal < 0.
double GetSignedTurnAngle(const CVector& e1, const CVector& e2, const CVector& normal);
