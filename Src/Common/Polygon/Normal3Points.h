// The unit normal of the plane through three points.
#pragma once

#include "Types.h"
#include "Values/Vector.h"

// Unit normal of the triangle a, b, c, oriented so that a → b → c runs counter-clockwise seen from its
// tip (CVectorArray::GetPolygonNormal); negated when bForward is 0. The zero vector for collinear points.
CVector GetXyzNormal3Points(const CVector& a, const CVector& b, const CVector& c, BOOL bForward);
