// Degree-minute-second texts of a CDPoint's direction. The angle is taken as a whole count of the
// last written unit, so the minutes and seconds never show the binary remainder of a decimal angle
// (10.1 degrees reads 10, 06, 00.0, not 10, 05, 59.9).
#include "Values/DPoint.h"

#include "Text/Rounding.h"
#include "Units/AngleUnits.h"

#include <cmath>
#include <cstdint>

namespace {

struct DmsParts
{
  LONGLONG degrees = 0;
  LONGLONG minutes = 0;
  LONGLONG seconds = 0;
  LONGLONG fraction = 0;
  int fractionDigits = 1;
};

// Splits the angle into whole units of 1 / (10 x multiplier) of a second (multiplier below 1 taken
// as 1), rounded half up or cut; a turn of 360 degrees counts as 0. The fraction has as many digits
// as the unit needs (1 for tenths, 2 for hundredths).
DmsParts SplitAngle(double radians, int multiplier, bool round)
{
  DmsParts parts;
  if (multiplier < 1)
    multiplier = 1;
  const LONGLONG perSecond = 10LL * multiplier;
  for (LONGLONG n = perSecond - 1; n >= 10; n /= 10)
    ++parts.fractionDigits;

  const LONGLONG perTurn = 360LL * 3600LL * perSecond;
  const double units = std::fmod(radians * kDegreesPerRadian, 360.0) * 3600.0 * static_cast<double>(perSecond);
  // The angle of a direction carries a binary error far above the last bit of the units (acos
  // amplifies it), so parts below a thousandth of the last unit are dropped before rounding or cutting.
  const double settled = RoundHalfUp(units, 3);
  const double whole = round ? RoundHalfUp(settled, 0) : RoundDown(settled, 0);
  LONGLONG count = std::isfinite(whole) ? static_cast<LONGLONG>(whole) % perTurn : 0;
  if (count < 0)
    count += perTurn;

  parts.fraction = count % perSecond;
  count /= perSecond;
  parts.seconds = count % 60;
  count /= 60;
  parts.minutes = count % 60;
  parts.degrees = count / 60;
  return parts;
}

} // namespace

CString CDPoint::GetStringDMS(int nMultiplier, BOOL bDrawing) const
{
  const DmsParts p = SplitAngle(GetUnitVector().GetAngleInRadians(), nMultiplier, true);
  CString text;
  if (bDrawing)
    text.Format("%3lld%%%%d%02lld'%02lld.%0*lld\"", p.degrees, p.minutes, p.seconds, p.fractionDigits, p.fraction);
  else
    text.Format("%3lld˚%02lld´%02lld.%0*lld˝", p.degrees, p.minutes, p.seconds, p.fractionDigits, p.fraction);
  return text;
}

CString CDPoint::GetStringDMSDash(int nMultiplier) const
{
  // Cut, not rounded, at the last unit.
  const DmsParts p = SplitAngle(GetUnitVector().GetAngleInRadians(), nMultiplier, false);
  CString text;
  text.Format("%3lld-%02lld-%02lld-%0*lld", p.degrees, p.minutes, p.seconds, p.fractionDigits, p.fraction);
  return text;
}
