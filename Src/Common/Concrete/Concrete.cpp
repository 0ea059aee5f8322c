// Concrete constants by the design-code formulas.
#include "Concrete/Concrete.h"

#include "Solvers/Tolerance.h"
#include "Units/MassUnits.h"
#include "Units/UnitText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWeightTolerance = 1e-5;

} // namespace

double GetConcreteEc(double fck, double w, BOOL si, BOOL meanStrength)
{
  if (!si)
  {
    if (CompareValue(w, 2.3, "=", kWeightTolerance))
      return fck > 300.0 ? 10500.0 * std::sqrt(fck) + 70000.0 : 15000.0 * std::sqrt(fck);
    const double weightFactor = std::pow(w, 1.5);
    return fck > 300.0 ? 3000.0 * weightFactor * std::sqrt(fck) + 70000.0 : 4270.0 * weightFactor * std::sqrt(fck);
  }

  const double f = GetValueUnitChange(fck, "kgf/cm²", "MPa", kUnitGravity);
  const double m = w * kKgPerTon; // kg/m³
  const bool normalWeight = CompareValue(m, 2300.0, "=", kWeightTolerance);
  double ec = 0.0;
  if (meanStrength)
    ec = normalWeight ? 8500.0 * std::cbrt(f + 8.0) : 0.077 * std::pow(m, 1.5) * std::cbrt(f + 8.0);
  else if (normalWeight)
    ec = f > 30.0 ? 3300.0 * std::sqrt(f) + 7700.0 : 4700.0 * std::sqrt(f);
  else
    ec = f > 30.0 ? 0.03 * std::pow(m, 1.5) * std::sqrt(f) + 7700.0 : 0.043 * std::pow(m, 1.5) * std::sqrt(f);
  return GetValueUnitChange(ec, "MPa", "kgf/cm²", kUnitGravity);
}

double GetBeta1(double fck)
{
  if (fck <= 280.0)
    return 0.85;
  return std::max(0.65, 0.85 - 0.007 * std::trunc((fck - 280.0) / 10.0));
}
