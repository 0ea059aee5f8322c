// Small helpers shared by the deck checks: whether inputs are finite numbers.
#pragma once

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

} // namespace deck
