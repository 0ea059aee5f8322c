// Small design formulas: the tabulated factor by a whole-number index, the road-code value and the
// curve parameter through a point.
#pragma once

#include "String.h"

// The factor tabulated for the whole numbers 0 ... 50 (10.8 at 0, 12.2 at 5, ... 800 at 50,
// linear between the multiples of 5); x is rounded half up to a whole number first; 0 outside.
double GetFactorByIndex(double x);
// m = the larger of a and b: for the design code "도로설계기준2010" 8 when m > 20, else 6; for any
// other code sqrt(2m) rounded up to a whole number.
double GetValueByRoadCode(double a, double b, const CString& designCode);
// For a half-span x and a rise y: type 0 the radius (x² + y²) / (2y) of the circular arc, type 1
// the coefficient y / x² of the parabola y = k x², type 2 the exponent log10(y) / log10(x) of the
// curve y = x^n; 0 when x or y is exactly 0 and for other types.
double GetCurveParameter(double x, double y, int type);
