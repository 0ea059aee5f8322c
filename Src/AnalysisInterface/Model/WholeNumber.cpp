// Checked truncation of doubles to 32-bit whole numbers.
#include "Model/WholeNumber.h"

#include <cmath>
#include <limits>

// Screens out NaN and values at or beyond either end of LONG before the cast, because converting
// an out-of-range double to an integer is undefined behaviour.
LONG TruncateToLong(double value)
{
  if (std::isnan(value))
    return 0;
  const double truncated = std::trunc(value);
  if (truncated <= static_cast<double>(std::numeric_limits<LONG>::min()))
    return std::numeric_limits<LONG>::min();
  if (truncated >= static_cast<double>(std::numeric_limits<LONG>::max()))
    return std::numeric_limits<LONG>::max();
  return static_cast<LONG>(truncated);
}
