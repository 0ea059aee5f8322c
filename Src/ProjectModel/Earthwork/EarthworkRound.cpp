// The rounding of earthwork coordinates.
#include "Earthwork/EarthworkRound.h"

#include "Text/Rounding.h"

#include <cmath>

double EarthworkRound(double dValue, LONG nDecimals)
{
  if (!std::isfinite(dValue))
    return dValue;
  const double dSign = dValue < 0.0 ? -1.0 : 1.0;
  // The cut and the rounding work on the magnitude so negative values round like positive ones.
  const double dCut = RoundDown(std::fabs(dValue), 2 * nDecimals);
  const double dResult = dSign * RoundHalfUp(dCut, nDecimals);
  return dResult == 0.0 ? 0.0 : dResult;
}
