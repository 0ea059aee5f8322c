// Oriented bounding rectangles of point sets: corners, extents and axis of the rectangle along a
// direction or of least area, and the direction of that rectangle's sides for 3-D points in a plane.
#pragma once

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

// The rectangle has the unit axis U and its left normal V; u and v are the projections U·p and V·p.
// nMode: 0 corner (u min, v min), 1 (u min, v max), 2 (u max, v min), 3 (u max, v max), 4 the extents
// (u max − u min, v max − v min), 5 the axis U; (0, 0) for any other mode and for an empty set.
// nOrder is 1 when the points form a polygon outline in order, 0 when they come in pairs across a
// strip (first side, second side, first side, …).
// Without bSearch, U is dir itself (pass a unit vector); a zero dir takes the first edge, unit(p1 − p0)
// for an outline or unit(pn−2 − p0) along the first side of a strip, and (1, 0) when that is zero.
// With bSearch, U is the side direction of the least-area rectangle: the edges of a working copy of the
// outline (strip pairs reordered, concave corners removed) are tried, each edge or its normal whichever
// lies nearer the reference dir (unit(p1 − p0) of the copy when dir is zero); at equal area the one
// nearer the reference wins. Zero-length edges are not tried. The caller's points are not changed, and
// every rectangle bounds all of them.
CDPoint GetXyBoundRectPoint(const CDPointArray& points, int nOrder, int nMode, BOOL bSearch, CDPoint dir);

// Side direction, in 3-D, of the least-area bounding rectangle of points lying in the plane with unit
// normal N: the points are turned so that N points along +z, the rectangle is searched on their plan
// hull with the turned reference direction, and that reference direction is turned about N onto the
// rectangle's side nearer to it (never against it).
CVector GetXyzBoundRectDirection(const CVectorArray& points, CVector N, CVector reference);
