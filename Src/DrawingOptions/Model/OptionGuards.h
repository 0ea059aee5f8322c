// The guards every drawing sheet reads the options' scales and counts through. Old project files
// and ".kso" files bypass the option pages' checks, so a scale of 0 or a count of 0 can still
// reach a sheet; the guards give the record's default instead.
#pragma once

#include "Types.h"

#include <cmath>
#include <limits>

// The most earthwork sections a sheet takes.
inline constexpr LONG kMaxTogongPerPage = 50;
// The fewest columns of the pile drilling tables.
inline constexpr LONG kMinPileTableCols = 2;

// value when it is finite and above 0, else fallback.
inline double GetDrawingScale(double value, double fallback)
{
  return std::isfinite(value) && value > 0.0 ? value : fallback;
}

// value when it lies in minimum..maximum, else fallback.
inline LONG GetTableCount(LONG value, LONG minimum, LONG fallback,
                          LONG maximum = std::numeric_limits<LONG>::max())
{
  return value >= minimum && value <= maximum ? value : fallback;
}
