// The clothoid by its Fresnel series and the chord length of a power curve.
#include "Plane/TransitionCurve.h"

#include <algorithm>
#include <climits>
#include <cmath>

CDPoint GetClothoidXy(double a, double length)
{
  if (a == 0.0 || length == 0.0)
    return CDPoint();
  // e = l / R at the point, twice the tangent angle l² / (2a²).
  const double e = (length / a) * (length / a);
  const double e2 = e * e;
  const double e4 = e2 * e2;
  const double e6 = e4 * e2;
  const double e8 = e4 * e4;
  const double e10 = e8 * e2;
  const double x =
      length * (1.0 - e2 / 40.0 + e4 / 3456.0 - e6 / 599040.0 + e8 / 175472640.0 - e10 / 78033715200.0);
  const double y =
      length * e *
      (1.0 / 6.0 - e2 / 336.0 + e4 / 42240.0 - e6 / 9676800.0 + e8 / 3530096640.0 - e10 / 1880240947200.0);
  return CDPoint(x, y);
}

double GetPowerCurveLength(double a, double b, double c, double n, double step)
{
  if (a == b || !(step > 0.0))
    return 0.0;
  const double lo = std::min(a, b);
  const double hi = std::max(a, b);
  // The count of whole steps must fit an int; a larger (or undefined) count measures nothing.
  const double steps = std::trunc((hi - lo) / step);
  if (!(steps <= static_cast<double>(INT_MAX)))
    return 0.0;
  const int count = static_cast<int>(steps);
  double length = 0.0;
  for (int i = 0; i < count; ++i)
  {
    const double x0 = lo + i * step;
    const double x1 = lo + (i + 1) * step;
    const double dx = x1 - x0;
    const double dy = c * std::pow(x1, n) - c * std::pow(x0, n);
    length += std::sqrt(dx * dx + dy * dy);
  }
  return length;
}
