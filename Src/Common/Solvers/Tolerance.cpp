// Tolerance tests of the solvers and the comparison of numbers and points by an operator text.
#include "Solvers/Tolerance.h"

#include "Values/DPoint.h"

#include <cmath>

BOOL IsNonZero(double x) { return x > 1e-10 || x < -1e-10; }

BOOL IsNearZero(double x) { return x > -1e-100 && x < 1e-100; }

BOOL CompareValue(double a, double b, const CString& op, double tolerance)
{
  if (op.Find('=') >= 0 && std::fabs(a - b) <= tolerance)
    return TRUE;
  if (op.Find('>') >= 0 && a - b > tolerance)
    return TRUE;
  if (op.Find('<') >= 0 && b - a > tolerance)
    return TRUE;
  return FALSE;
}

BOOL ComparePoint(const CDPoint& p, const CDPoint& q, const CString& op, double tolerance)
{
  return CompareValue(p.x, q.x, op, tolerance) && CompareValue(p.y, q.y, op, tolerance);
}
