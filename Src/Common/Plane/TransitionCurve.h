// Transition curves: the clothoid by its series and the chord length of a power curve.
#pragma once

#include "Values/DPoint.h"

// Point of the clothoid with parameter a at arc length l from its origin (tangent along +x, turning
// left): the first six terms of the Fresnel series in e = (l / a)². (0, 0) when a or l is 0.
CDPoint GetClothoidXy(double a, double length);
// Length of the curve y = c · xⁿ from min(a, b) measured in whole steps (chords between
// x = lo + i · step); the rest beyond the last whole step is left out. 0 when a equals b, for a
// step that is zero, negative or not a number, and for more steps than an int counts.
double GetPowerCurveLength(double a, double b, double c, double n, double step);
