// Rising curve profiles (circular, parabolic, power) and the crown-shaped hyperbolic-cosine curve
// with its points, direction, length, position at a length and crossing with a line.
#pragma once

#include "Types.h"
#include "Values/DPoint.h"

// Height at x of a curve from (0, 0) to (l, h): nType 0 circular (the circle touching the x axis at
// the origin through (l, h)), 1 parabolic h / l² · x², 2 power h − (l − x)^e with
// e = log10 h / log10 l; any other type 0. A curve its inputs cannot form gives 0: h = 0 for the
// circle, l = 0 for the parabola, h ≤ 0, l ≤ 0 or l = 1 for the power curve. The power curve needs
// 0 ≤ x ≤ l.
double GetCurveHeight(double l, double h, double x, int nType);

// The hyperbolic-cosine curve: vertex at the origin, span l, fall s at x = ±l / 2, shape factor k > 1
// (near 1 almost a parabola, larger k a flatter middle and steeper ends). Lengths in mm.

// Height y(x) below the vertex (negative for s > 0); 0 when k ≤ 1 or l is 0.
double GetCoshCurveHeight(double l, double s, double k, double x);
// origin + (x, y(x)).
CDPoint GetCoshCurvePoint(double l, double s, double k, const CDPoint& origin, double x);
// Unit direction of the chord from x − 1 to x + 1.
CDPoint GetCoshCurveDir(double l, double s, double k, const CDPoint& origin, double x);
// Length along the curve from x1 to x2 summed over chords of 10 mm; the single chord from x1 to x2
// when x1 ≥ x2. 0 when x1 or x2 is not finite.
double GetCoshCurveLength(double l, double s, double k, const CDPoint& origin, double x1, double x2);
// Position reached from x1 after |len| along the curve, forwards (increasing x) for len ≥ 0 and
// backwards for len < 0. x1 itself when x1 or len is not finite.
double GetCoshCurveXAtLength(double l, double s, double k, const CDPoint& origin, double x1, double len);
// Crossing of the curve raised by dy, over x from −|f| · l / 2 to |f| · l / 2 in chords of 500 mm, with
// the line through a along d. TRUE with *pOut the crossing (the one nearer a of two); FALSE when
// there is none, *pOut then untouched.
BOOL GetCoshCurveMatchLine(double l, double s, double k, const CDPoint& origin, const CDPoint& a,
                           const CDPoint& d, CDPoint* pOut, double dy, double f);
