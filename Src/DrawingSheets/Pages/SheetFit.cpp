// The standard-scale step of figures too large for their place.
#include "Pages/SheetFit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
bool Fits(double dScale, double w, double h, const CSheetPlace& place)
{
  return w / dScale <= place.dWidthMm && h / dScale <= place.dHeightMm;
}
} // namespace

double FitStandardScale(double dConfigured, double dModelWidthMm, double dModelHeightMm,
                        const CSheetPlace& place)
{
  const double configured =
      std::isfinite(dConfigured) && dConfigured > 0.0 ? dConfigured : kStandardScales[0];
  const double w = std::isfinite(dModelWidthMm) ? std::fabs(dModelWidthMm) : 0.0;
  const double h = std::isfinite(dModelHeightMm) ? std::fabs(dModelHeightMm) : 0.0;
  if (Fits(configured, w, h, place))
    return configured;
  for (double s : kStandardScales)
    if (s > configured && Fits(s, w, h, place))
      return s;
  return std::max(configured, kStandardScales[std::size(kStandardScales) - 1]);
}
