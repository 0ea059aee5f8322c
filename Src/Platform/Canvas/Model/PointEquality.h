// Exact equality of plane points, which the canvas records compare member by member.
#pragma once

#include "Values/DPoint.h"

// Both coordinates exactly equal (no tolerance).
inline bool operator==(const CDPoint& a, const CDPoint& b)
{
  return a.x == b.x && a.y == b.y;
}
