// Number texts of the user interface, drawings and reports: fixed decimals, sign-aware texts,
// thousands grouping, metres, percentages and elevation labels.
#pragma once

#include "String.h"
#include "Types.h"

// "%.*f" of the value with the given decimals (printf rounding of the stored value, so callers
// round with RoundHalfUp first); negative decimals write none.
CString GetStringDouble(double value, int decimals);
// The decimals -1 rule of the sign-aware texts: 1 when |value| rounded half up at one decimal
// keeps a fraction, else 0.
int GetAutomaticDecimals(double value);
// "%.*f" of the whole number taken as a double.
CString GetStringInt(int value, int decimals);
// The same text as GetStringDouble.
CString GetStringDecimal(double value, int decimals);

// Empty for exactly 0; else |value| rounded half up at one decimal, written with one decimal when
// a fraction remains and with none when not, "-" in front of a negative value (-1.25 -> "-1.3").
// A value that rounds to zero gives "0" without a sign.
CString GetStringOneDecimal(double value);
// Empty for exactly 0; else |value| with the decimals and "-" for a negative value. Decimals -1:
// rounded half up at one decimal and written with one decimal or none as GetStringOneDecimal.
// A text of zeros gets no sign.
CString GetStringSigned(double value, int decimals);
// The digits of |value| grouped by three from the right with "." between the groups
// (1234567 -> "1.234.567"), "-" in front of a negative value; empty for 0.
CString GetStringThousands(LONG value);
// The value (divided by 1000 when fromMillimetres) with the decimals; decimals -1 means 4 with
// fromMillimetres and 1 without.
CString GetStringMeter(double value, int decimals, BOOL fromMillimetres);
// ratio x 100 with the decimals.
CString GetStringPercent(double ratio, int decimals);
// Appends count blanks to text, or puts them in front when inFront is set.
void AddBlankSpace(CString& text, int count, BOOL inFront);

// Elevation as GetStringMeter; with the prefix "EL. " (kind 0), "EL.: " (kind 1) or "EL.= " (other).
CString GetStringEL(double value, int decimals, BOOL fromMillimetres, BOOL withPrefix, int prefixKind);
// GetStringSigned(value, 4), with "EL. " in front when withPrefix is set.
CString GetStringELSigned(double value, BOOL withPrefix);
