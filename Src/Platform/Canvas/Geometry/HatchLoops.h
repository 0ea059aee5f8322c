// Closed loops of points: the boundary loops a hatch keeps (repeated and closing points removed,
// loops of fewer than three points or of zero area dropped), their area, the even-odd inside test and
// the distance of a point to a segment.
#pragma once

#include "Values/DPoint.h"

#include <vector>

// The cleaned loops; false (and nothing) when a point is not finite.
bool CleanHatchLoops(const std::vector<std::vector<CDPoint>>& loops,
                     std::vector<std::vector<CDPoint>>& cleaned);
// Twice the signed area of a closed loop (counter-clockwise positive), over 2.
double GetLoopArea(const std::vector<CDPoint>& loop);
// Whether the point lies inside the closed loop by the even-odd rule (boundary points either way).
bool IsInsideLoop(const CDPoint& point, const std::vector<CDPoint>& loop);
// Distance from the point to the segment a-b (to a when a equals b).
double GetSegmentDistance(const CDPoint& point, const CDPoint& a, const CDPoint& b);
