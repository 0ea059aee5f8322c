// Unfolding of a 3-D strip of triangles into the plane, and the unfolded place of a point on the strip.
#pragma once

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

// Lays the strip (p0, p1, p2), (p1, p2, p3), … flat into unfolded (emptied first), one point per strip
// point, keeping every true 3-D distance from a point to the two before it: q0 is the plan position of
// p0, q1 lies along the plan direction of p1 − p0 (or (0, −1) when that is vertical), and the first
// triangle keeps its plan orientation while the points alternate sides. A strip of one or two points
// gives those points laid as above; an empty strip gives nothing. Where rounding on a nearly straight
// triangle leaves the two distance circles apart, the point is placed on the line of its two
// predecessors at its position along their 3-D line.
void GetXyUnfoldedStrip(const CVectorArray& strip, CDPointArray& unfolded);

// The unfolded place of the point P lying on the strip: the first triangle that P projects into
// (GetXyzPointOnTriangle) is laid out from the unfolded points (as GetXyUnfoldedStrip made them) by the
// distances of the projection from its first two corners, on the side of the triangle's third corner.
// (0, 0) when P lies in no triangle.
CDPoint GetXyUnfoldedPoint(const CVector& P, const CVectorArray& strip, const CDPointArray& unfolded);
