// The guards of the drawing code against damaged model and catalogue values: loop counts that are
// never an undefined cast, divisors that are usable, and floor, ceiling and equality with a relative
// tolerance so that a quotient a rounding step below a whole number counts as that number.
#pragma once

#include <initializer_list>

namespace KsarDraw
{

// The cap of CountOf when the caller gives none.
inline constexpr int kDefaultCountCap = 10000;

// A loop count from a model or catalogue value: a non-finite or negative value gives 0, a value above
// the cap gives the cap (counted, see GetCountClampCount); the fraction is cut with FloorTol.
int CountOf(double value, int cap = kDefaultCountCap);
// How many CountOf calls were clamped to their cap since the program started (for tests).
int GetCountClampCount();

// Whether every value is finite: a figure with a damaged size draws nothing of the part that needs it.
bool AllFinite(std::initializer_list<double> values);

// Finite and |x| ≥ 1e-9: a divisor a figure may divide by. A figure whose divisor is not usable leaves
// out the part that needs the quotient and draws the rest.
bool IsUsableDivisor(double x);

// floor and ceil with a tolerance of 1e-9 relative to the magnitude (at least 1e-9 absolute):
// 5.4 × 1000 / 1800 gives 3, not 2. Non-finite values pass unchanged.
double FloorTol(double value);
double CeilTol(double value);
// |a − b| within 1e-9 relative to the larger magnitude (at least 1e-9 absolute).
bool NearlyEqual(double a, double b);

} // namespace KsarDraw
