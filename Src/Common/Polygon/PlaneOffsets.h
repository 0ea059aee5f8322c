// Parallel offsets of closed polygons and open polylines, and points set back along a segment's line
// and moved sideways from it.
#pragma once

#include "Arrays/DPointArray.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <cstdint>

// What GetXyOffsetPolygon did.
enum class XyOffsetStatus : std::int32_t
{
  Moved = 0,         // every corner moved by the offset
  ZeroOffset = 1,    // the offset is 0: nothing to do
  NoOrientation = 2, // the polygon has no definite orientation (GetXyPolygonDirection 0)
  EdgeReversed = 3,  // the offset is larger than the polygon can take: an edge would turn round
};

// Moves every corner of the closed polygon by d: a positive d outwards, a negative d inwards, whatever
// the orientation; each corner goes to the point at distance |d| from both of its edges. TRUE when the
// polygon was moved. FALSE, with the polygon unchanged, when there is nothing to do (d = 0, no
// definite orientation) or the offset would reverse an edge; *pStatus (when not null) tells which.
BOOL GetXyOffsetPolygon(CDPointArray& poly, double d, XyOffsetStatus* pStatus = nullptr);

// The open polyline moved to its right-hand side by d, as a new array: the first point moved by
// d·(fx, fy) (the caller's direction for the start), each inner corner at the meeting of its two moved
// segments, the last point moved by d along the right-hand normal of the last segment. Points lying
// straight on the way between their neighbours and repeated points are left out first. Where the two
// moved lines of a corner are parallel (the polyline turns back on itself) the corner takes the moved
// end of the segment before it. Empty for fewer than two distinct points.
CDPointArray GetXyOffsetPolyline(const CDPointArray& line, double d, double fx, double fy);

// With u = unit(b − a): a − d·u when bBeforeA is non-zero, else b + d·u.
CDPoint GetXyExtendPoint(CDPoint a, CDPoint b, BOOL bBeforeA, double d);
// The point set back from a by dA (bAtA non-zero, a − dA·u) or beyond b by dB (b + dB·u), then moved
// by off along the left-hand normal of a → b when bLeft is non-zero, along the right-hand one otherwise.
CDPoint GetXySidePoint(CDPoint a, CDPoint b, double dA, double dB, double off, BOOL bAtA, BOOL bLeft);
// GetXySidePoint with dA = dB = d: GetXyExtendPoint (a, b, bBeforeA, d) moved sideways by off.
CDPoint GetXySidePointByExtend(CDPoint a, CDPoint b, BOOL bBeforeA, double d, BOOL bLeft, double off);
