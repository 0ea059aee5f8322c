// The number texts of drawings and file names: at most three decimals, thousands grouped with ","
// or not grouped at all.
#pragma once

#include "String.h"

// value rounded half up at 3 decimals, trailing zeros and a trailing point removed, the whole part
// grouped by three with "," (1260 -> "1,260", 5399.9999999 -> "5,400", -6000 -> "-6,000"). A value
// that rounds to zero gives "0" without a sign; a non-finite value gives an empty text.
CString GetStringComma(double value);
// The same number without any grouping (1000 -> "1000", 1234.5 -> "1234.5"): the text of numbers
// inside file names.
CString GetStringPlainNumber(double value);
