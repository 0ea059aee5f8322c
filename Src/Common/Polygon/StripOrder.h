// Reordering of a strip of points, given side by side (first side, second side, first side, …),
// into the order of its outline.
#pragma once

#include "Types.h"

// Points 0 1 2 3 4 5 become 0 2 4 5 3 1: for k = n − 3, n − 5, … while k > 0 the point at k moves to
// the end. Seven points become 0 1 3 5 6 4 2. Works on any array with GetSize, operator[], RemoveAt
// and Add of its element type.
template <class POINT_ARRAY> void SetStripOrderToOutline(POINT_ARRAY& points)
{
  for (INT_PTR k = points.GetSize() - 3; k > 0; k -= 2)
  {
    const auto moved = points[k];
    points.RemoveAt(k);
    points.Add(moved);
  }
}
