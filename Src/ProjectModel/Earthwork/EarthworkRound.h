// The rounding of earthwork coordinates: the value cut at twice the decimals, then rounded half
// away from zero at the decimals, on numbers alone (no text, no locale).
#pragma once

#include "Types.h"

// v cut towards zero at 2n decimals, then rounded half away from zero at n decimals:
// (2.675, 2) -> 2.68, (1.0049999, 2) -> 1.0, (2.5, 0) -> 2.0, (-2.675, 2) -> -2.68.
double EarthworkRound(double dValue, LONG nDecimals);
