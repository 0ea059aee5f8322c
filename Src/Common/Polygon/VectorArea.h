// The vector area of a closed polygon in space (Newell's sum), the one sum behind the polygon areas
// and the polygon normal.
#pragma once

#include "Types.h"
#include "Values/Vector.h"

// Twice the vector area of the closed polygon pts[0] … pts[n − 1]: the sum of (Pi − P0) × (Pi+1 − P0),
// taken relative to the first point for precision. For a planar polygon it is normal to the plane,
// points to where the polygon runs counter-clockwise and is as long as twice the area, whichever
// corners are straight. The zero vector for n < 3. Works on any points indexed by pts[i].
template <class POINTS> CVector GetTwiceVectorArea(const POINTS& pts, INT_PTR n)
{
  CVector sum;
  for (INT_PTR i = 1; i + 1 < n; ++i)
    sum += (pts[i] - pts[0]).Cross(pts[i + 1] - pts[0]);
  return sum;
}
