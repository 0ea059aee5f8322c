// Tolerance tests of the solvers and the comparison of numbers and points by an operator text.
#pragma once

#include "String.h"
#include "Types.h"

class CDPoint;

// TRUE when x > 1e-10 or x < -1e-10.
BOOL IsNonZero(double x);
// TRUE when -1e-100 < x < 1e-100.
BOOL IsNearZero(double x);

// TRUE when any relation named in op holds: "=" with |a - b| <= tolerance, ">" with
// a - b > tolerance, "<" with b - a > tolerance (so ">=" and "<=" combine); FALSE for an op
// holding none of the three.
BOOL CompareValue(double a, double b, const CString& op, double tolerance);
// CompareValue of the x values and, when that holds, of the y values.
BOOL ComparePoint(const CDPoint& p, const CDPoint& q, const CString& op, double tolerance);
