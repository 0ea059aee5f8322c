// Directions and points from slope data.
#include "Space/Slopes.h"

#include "Text/Rounding.h"
#include "Units/AngleUnits.h"

#include <cmath>

CVector GetXyzDirBySlopes(CDPoint P, double s1, double s2)
{
  return GetXyzDirBySlopeDirs(P, CDPoint(1.0, s1).GetUnitVector(), CDPoint(1.0, s2).GetUnitVector());
}

CVector GetXyzDirBySlopeDirs(CDPoint P, CDPoint d1, CDPoint d2)
{
  // Rise of the plan component m under the slope direction d (run, rise); FALSE when the run is 0 and
  // the slope would act, as the rise is then unbounded.
  const auto rise = [](double m, const CDPoint& d, double& out)
  {
    if (m == 0.0)
    {
      out = 0.0;
      return true;
    }
    if (d.x == 0.0)
      return false;
    out = m * d.y / d.x;
    return true;
  };
  double z1 = 0.0;
  double z2 = 0.0;
  if (!rise(P.x, d1, z1) || !rise(P.y, d2, z2))
    return CVector();
  return CVector(P.x, P.y, z1 + z2).Normalized();
}

CVector GetXyzPointOnSlopes(CVector P, double a, double b, double c, double e, CDPoint dir, double gx,
                            double gy, double d)
{
  if (d == 0.0)
    return P;
  const double theta = RoundHalfUp(dir.GetAngleInRadians() * kDegreesPerRadian, 0);
  CVector Q = P;
  if (dir.y != 0.0)
  {
    const double across = std::fabs(dir.y);
    Q.x += gx * d / across;
    Q.y += gy * d / across;
  }
  if (a != 0.0)
    Q.z += d / a * b;
  // The second slope acts off the axes only, where dir.y is not 0.
  const bool falling = (theta > 0.0 && theta < 90.0) || (theta > 180.0 && theta < 270.0);
  const bool rising = (theta > 90.0 && theta < 180.0) || (theta > 270.0 && theta < 360.0);
  if (c != 0.0 && dir.y != 0.0 && (falling || rising))
  {
    const double s = d / dir.y * dir.x / c * e;
    Q.z += falling ? -s : s;
  }
  return Q;
}
