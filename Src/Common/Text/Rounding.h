// Decimal rounding of doubles at a number of decimals: half up, down and up. Every number the
// program prints, compares or lists goes through these. Also the whole part of a double as an int.
#pragma once

// Each routine rounds x at n decimals (n may be 0 or negative: -1 rounds to tens). The value is
// taken as its decimal text with 15 significant digits (the digits a double holds), rounded there
// and read back as the nearest double, so 1.005 at 2 decimals gives 1.01 and every result equals
// the double of its decimal text (RoundHalfUp(2.25, 1) == 2.3). Infinities and NaN pass unchanged;
// a zero result is +0.0.

// Halves go towards +infinity: 2.25 -> 2.3, -2.25 -> -2.2.
double RoundHalfUp(double value, int decimals);
// Towards -infinity: -1.25 -> -1.3.
double RoundDown(double value, int decimals);
// Towards +infinity: 1.21 -> 1.3.
double RoundUp(double value, int decimals);

// The whole part of value towards zero as an int, clamped to the int range; 0 for NaN.
int TruncToInt(double value);
