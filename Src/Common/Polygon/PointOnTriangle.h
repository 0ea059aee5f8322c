// The projection of a point onto a triangle's plane and the test whether it falls in the triangle.
#pragma once

#include "Types.h"
#include "Values/Vector.h"

// Projects p onto the plane of the triangle a, b, c into out: straight up or down when p.z is exactly
// 0 (a plan point), otherwise along the triangle's normal. TRUE when the projection lies inside the
// triangle or on its edge. FALSE for a degenerate triangle (out untouched) and for a plan point over
// a vertical triangle (out untouched); out is written whenever the projection was made.
BOOL GetXyzPointOnTriangle(const CVector& p, const CVector& a, const CVector& b, const CVector& c,
                           CVector& out);
