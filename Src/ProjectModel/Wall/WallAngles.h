// The polar angle of a plan direction as the wall's side-pile and break-point rules take it.
#pragma once

#include "Values/DPoint.h"

#include <algorithm>
#include <cmath>

namespace ksar::wall
{
// acos(x / length), or 2π minus that when y < 0, radians in [0, 2π); 0 for a zero vector. The
// cosine is clamped to [−1, 1] so a rounding overshoot cannot give NaN.
inline double PolarAngle(const CDPoint& v)
{
  const double len = v.GetLength();
  if (len == 0.0)
    return 0.0;
  const double a = std::acos(std::clamp(v.x / len, -1.0, 1.0));
  return v.y < 0.0 ? 6.283185307179586 - a : a;
}
} // namespace ksar::wall
