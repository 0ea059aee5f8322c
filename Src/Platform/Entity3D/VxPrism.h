// The geometry the line-shaped solids share: a frame across an axis and the triangles of a prism
// between two outlines of equal point count.
#pragma once

#include "Types.h"

#include "Values/Vector.h"

#include <vector>

class CVxRenderData;

// Two unit directions across the axis from start to end: u is turned from the world's up (the x axis
// for a vertical axis) by the angle of (cos, sin) measured from (0, 1); v = axis × u. FALSE for a zero
// or non-finite axis.
BOOL GetAxisFrame(const CVector& vStt, const CVector& vEnd, const CDPoint& xyOrient, CVector& u, CVector& v);
// The points centre + cos·r·u + sin·r·v at nSides equal steps.
std::vector<CVector> MakeRing(const CVector& centre, const CVector& u, const CVector& v, double dRadius,
                              int nSides);
// The side quads between the outlines and both caps (fans from the first point). Outlines of
// different sizes or fewer than 3 points add nothing.
void AddPrism(CVxRenderData& data, const std::vector<CVector>& a, const std::vector<CVector>& b);
