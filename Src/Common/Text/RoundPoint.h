// Half-up rounding of points and vectors, coordinate by coordinate.
#pragma once

#include "Values/DPoint.h"
#include "Values/Vector.h"

// The point with x and y each rounded by RoundHalfUp at the decimals.
CDPoint RoundPoint(const CDPoint& point, int decimals);
// The vector with x, y and z each rounded by RoundHalfUp at the decimals.
CVector RoundVector(const CVector& vector, int decimals);
