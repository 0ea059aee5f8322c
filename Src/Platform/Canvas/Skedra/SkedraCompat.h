// The meaning of the trim flags as the drawing code passes them, in one place.
#pragma once

#include "Geometry/Region.h"

namespace SkedraCompat
{

// clang-format off
// TrimByRect(r, 1) removes what lies inside, TrimByRect(r, 0) keeps only what lies inside.
constexpr ETrimMode RectTrimMode(int flag)    { return flag != 0 ? ETrimMode::RemoveInside : ETrimMode::KeepInside; }
// TrimByCircle(c, r, 1) keeps only what lies inside the circle (every caller relies on it);
// TrimByCircle(c, r, 0) removes what lies inside.
constexpr ETrimMode CircleTrimMode(int flag)  { return flag != 0 ? ETrimMode::KeepInside : ETrimMode::RemoveInside; }
// TrimByPtArr(pts, 1) removes what lies inside the polygon, TrimByPtArr(pts, 0) keeps only it.
constexpr ETrimMode PolygonTrimMode(int flag) { return flag != 0 ? ETrimMode::RemoveInside : ETrimMode::KeepInside; }
// TrimByLineOnSide(p, q, side, f): side > 0 removes the half-plane left of p -> q, side <= 0 the
// right one; the flag is not read.
constexpr bool RemovesLeftHalfPlane(int side) { return side > 0; }
// clang-format on

} // namespace SkedraCompat
