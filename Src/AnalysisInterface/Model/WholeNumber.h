// Checked conversion of the model's and the results' doubles to whole numbers.
#pragma once

#include "Types.h"

// The value truncated toward zero as a 32-bit integer: NaN gives 0, values beyond the range give
// its nearest end.
LONG TruncateToLong(double value);
