// Small helpers shared by the deck checks: whether inputs are finite numbers, the steel factor.
#pragma once

#include "Types.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace deck
{

// True when every value is a finite number.
inline bool AllFinite(std::initializer_list<double> values)
{
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The steel factor of the project's steel-age option: 1.0 for new steel (option 1), else 0.9.
inline double SteelFactor(LONG nStressDecreaseMode)
{
  return nStressDecreaseMode == 1 ? 1.0 : 0.9;
}

} // namespace deck
