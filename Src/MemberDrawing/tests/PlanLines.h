// Whether a canvas holds a line near a point, for the plan-figure tests (lines between two points:
// CanvasQuery.h's HasLine); with the plan point lists of the model tests.
#pragma once

#include "CanvasQuery.h"
#include "Fixture/PointRows.h"

#include "Skedra/SkedraBase.h"

#include <algorithm>
#include <vector>

namespace ksar::test
{

// Whether one of the segments passes within the distance of the point.
inline bool HasLineNear(const std::vector<Segment>& lines, const CDPoint& p, double dist)
{
  for (const Segment& s : lines)
  {
    const CDPoint d = s.b - s.a;
    const double len2 = d.x * d.x + d.y * d.y;
    const double t = len2 > 0 ? std::clamp(((p - s.a).x * d.x + (p - s.a).y * d.y) / len2, 0.0, 1.0) : 0.0;
    if ((p - (s.a + d * t)).GetLength() <= dist)
      return true;
  }
  return false;
}

inline bool HasLineNear(const CSkedraBase& dom, const CDPoint& p, double dist)
{
  return HasLineNear(SegmentsOf(AllParts(dom)), p, dist);
}

} // namespace ksar::test
