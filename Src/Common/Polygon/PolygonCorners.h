// Corner measures shared by the polygon routines of CVectorArray: the cross product of the two edges
// at a vertex, whether a corner really turns, the turning angle between two edges signed about a
// normal, and the completion of a normal argument.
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

// TRUE when the corner at i (cyclic neighbours) turns by more than rounding can explain: its cross
// product exceeds what moving the three points by the rounding of their coordinates (about a thousand
// units in the last place of the largest) could produce; roughly, Pi lies farther than that from the
// line through its neighbours. A straight corner of a tilted outline, which rounding leaves slightly
// bent, does not turn. Writes the corner's cross product (GetCornerCross) to cross in every case.
BOOL IsTurningCorner(const CVectorArray& points, INT_PTR i, CVector& cross);

// The angle from e1 to e2 (0 … π; 0 when either has zero length), negative when (e1 × e2) · normal < 0.
double GetSignedTurnAngle(const CVector& e1, const CVector& e2, const CVector& normal);

// The given normal, or the polygon's own (GetPolygonNormal(0)) when it is exactly zero.
CVector CompleteNormal(const CVectorArray& polygon, const CVector& normal);
