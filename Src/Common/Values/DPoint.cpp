// Direction angles, unit vector and archive form of CDPoint.
#include "Values/DPoint.h"

#include "Archive.h"
#include "Units/AngleUnits.h"

#include <algorithm>

namespace
{

constexpr double kTwoPi = 6.283185307179586;

} // namespace

CDPoint CDPoint::GetUnitVector() const
{
  const double length = GetLength();
  if (length == 0.0)
    return *this;
  return *this / length;
}

double CDPoint::GetAngleInRadians() const
{
  if (x == 0.0 && y == 0.0)
    return 0.0;
  const double length = GetLength();
  if (length == 0.0)
    return 0.0;
  // Rounding cannot push the ratio past ±1 except at overflow; the clamp keeps acos defined there.
  const double a = std::acos(std::clamp(x / length, -1.0, 1.0));
  return y >= 0.0 ? a : kTwoPi - a;
}

double CDPoint::GetAngleInDegrees() const
{
  return GetAngleInRadians() * kDegreesPerRadian;
}

CArchive& operator<<(CArchive& ar, const CDPoint& p)
{
  return ar << p.x << p.y;
}

CArchive& operator>>(CArchive& ar, CDPoint& p)
{
  CDPoint loaded; // a truncated stream leaves p as it was
  ar >> loaded.x >> loaded.y;
  p = loaded;
  return ar;
}
