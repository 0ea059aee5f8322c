// The closed-form integral of the rigid-wall line-load solution over linear load pieces.
#include "Analysis/SurfaceLoad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// Antiderivatives over x of x² z / (x² + z²)² and of x³ z / (x² + z²)².
double F2(double x, double z)
{
  return 0.5 * (std::atan(x / z) - x * z / (x * x + z * z));
}

double F3(double x, double z)
{
  const double r2 = x * x + z * z;
  return 0.5 * z * (std::log(r2) + z * z / r2);
}

} // namespace

double GetSurfaceLoadPressure(const std::vector<WallDeckPoint>& points, double z)
{
  if (z < 0 || points.size() < 2)
    return 0.0;
  // At the load level itself the limit from below is taken (q at the wall for a load touching it).
  z = std::max(z, 1e-9);
  double sum = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
  {
    const double x1 = points[i].m_dX, x2 = points[i + 1].m_dX;
    if (x2 <= x1)
      continue; // a step of the load has no width
    const double slope = (points[i + 1].m_dY - points[i].m_dY) / (x2 - x1);
    const double q0 = points[i].m_dY - slope * x1; // q(x) = q0 + slope x
    sum += q0 * (F2(x2, z) - F2(x1, z)) + slope * (F3(x2, z) - F3(x1, z));
  }
  return std::max(0.0, 4.0 / std::numbers::pi * sum);
}
