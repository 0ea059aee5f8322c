// Unit texts of the CGS and SI systems and the conversion of values between unit texts.
#pragma once

#include "String.h"
#include "Types.h"

// The gravity factor of the program's kgf-to-N conversions.
inline constexpr double kUnitGravity = 10.0;

// Unit texts are UTF-8 ("kgf/cm²", "도") and are compared after every blank is removed.

// With si FALSE the unit unchanged; with si TRUE its SI counterpart ("kgf" -> "N", "tonf/m²" ->
// "kN/m²", "kgf/cm²" -> "MPa", "N/mm²" or "kN/m²" for variant 0, 1 or 2, "도" -> "rad", ...), or an
// empty text for a unit without one.
CString GetUnitStringSI(const CString& unit, BOOL si, int variant);

// The value converted from one unit text to the other with the gravity factor g (the program
// passes 10): a known pair multiplies by its factor, the reverse pair divides by it, equal texts
// and unknown pairs return the value unchanged.
double GetValueUnitChange(double value, const CString& from, const CString& to, double g);

// A value held in the model's base units (kgf, mm, kgf.mm, kgf/mm, kgf/mm², kgf/mm³) in the named
// unit (system 0), or in the SI counterpart of the named unit (system 1: "kgf/cm²" in MPa,
// "cm" in mm, ...). Units outside the table and other systems return the value unchanged.
double GetValueUnitFromBase(double value, const CString& unit, int system);
