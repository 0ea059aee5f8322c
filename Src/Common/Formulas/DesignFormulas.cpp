// Small design formulas: the tabulated factor by index, the road-code value and the curve parameter.
#include "Formulas/DesignFormulas.h"

#include "Text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// The factor at the multiples of 5 from 0 to 50.
constexpr double kFactorsByFive[] = {10.8, 12.2, 14.7, 18.6, 25, 35, 52, 82, 141, 298, 800};

} // namespace

double GetFactorByIndex(double x)
{
  const double i = RoundHalfUp(x, 0);
  if (!(i >= 0.0 && i <= 50.0))
    return 0.0;
  const int index = static_cast<int>(i);
  const int group = index / 5;
  const int step = index % 5;
  if (step == 0)
    return kFactorsByFive[group];
  const double low = kFactorsByFive[group];
  const double high = kFactorsByFive[group + 1];
  // The interpolated values have at most two decimals; rounding there gives the tabulated double.
  return RoundHalfUp(low + (high - low) * step / 5.0, 2);
}

double GetValueByRoadCode(double a, double b, const CString& designCode)
{
  const double m = std::max(a, b);
  if (designCode == "도로설계기준2010")
    return m > 20.0 ? 8.0 : 6.0;
  return RoundUp(std::sqrt(2.0 * m), 0);
}

double GetCurveParameter(double x, double y, int type)
{
  if (x == 0.0 || y == 0.0)
    return 0.0;
  switch (type)
  {
  case 0: return (x * x + y * y) / (2.0 * y);
  case 1: return y / (x * x);
  case 2: return std::log10(y) / std::log10(x);
  default: return 0.0;
  }
}
