// Root finding in one unknown. Sign tests compare signs rather than products, so that function
// values of very small or very large magnitude neither underflow nor overflow the test.
#include "Solvers/RootFinding.h"

#include "Solvers/Tolerance.h"

#include <cmath>

namespace {

bool SameSign(double u, double v) { return (u > 0.0 && v > 0.0) || (u < 0.0 && v < 0.0); }

CRootResult Result(double root, bool converged, int steps)
{
  CRootResult r;
  r.m_dRoot = root;
  r.m_bConverged = converged ? TRUE : FALSE;
  r.m_nIterations = steps;
  return r;
}

// What a bracket a–b answers before any step: no root inside when f has one sign at both ends, or a
// root at an end where f is zero. FALSE when the bracket holds a root to search for.
bool AnswerBracket(double a, double fa, double b, double fb, CRootResult& result)
{
  if (SameSign(fa, fb))
    result = Result(a, false, 0);
  else if (!IsNonZero(fa))
    result = Result(a, true, 0);
  else if (!IsNonZero(fb))
    result = Result(b, true, 0);
  else
    return false;
  return true;
}

// The two forms of regula falsi. The ends a and c keep f(a) and f(c) of opposite signs; with
// illinois set, the value of an end that stays twice in a row is divided by 2, 4, 8 ...
CRootResult FalsePosition(const RootFunction& f, double a, double c, bool illinois)
{
  double fa = f(a);
  double fc = f(c);
  CRootResult answer;
  if (AnswerBracket(a, fa, c, fc, answer))
    return answer;

  double wa = 1.0;
  double wc = 1.0;
  int run = 0; // > 0: c replaced run times in a row; < 0: a replaced -run times in a row
  double x = a;
  double fx = fa;
  int steps = 0;
  while (IsNonZero(fx) && steps < kRootStepLimit)
  {
    const double d = fc / wc - fa / wa;
    if (IsNearZero(d))
      return Result(x, false, steps);
    x = (fc * a / wc - fa * c / wa) / d;
    fx = f(x);
    ++steps;
    if (!std::isfinite(x))
      return Result(x, false, steps);
    if (fx == 0.0)
      break;
    if (SameSign(fx, fa))
    {
      a = x;
      fa = fx;
      run = run < 1 ? run - 1 : 0;
    }
    else
    {
      c = x;
      fc = fx;
      run = run < 0 ? 0 : run + 1;
    }
    if (!illinois)
      continue;
    if (run >= 2)
    {
      wc = 1.0;
      wa *= 2.0;
    }
    else if (run < -1)
    {
      wc *= 2.0;
      wa = 1.0;
    }
    else
    {
      wc = 1.0;
      wa = 1.0;
    }
  }
  return Result(x, !IsNonZero(fx), steps);
}

} // namespace

CRootResult FindRootBisection(const RootFunction& f, double a, double b)
{
  double fa = f(a);
  const double fb = f(b);
  CRootResult answer;
  if (AnswerBracket(a, fa, b, fb, answer))
    return answer;

  int steps = 0;
  for (;;)
  {
    const double m = (a + b) / 2.0;
    // Converged when the bracket is narrow enough, or when no double lies between its ends.
    if (std::fabs(a - b) <= kRootTolerance || m == a || m == b)
      return Result(m, true, steps);
    if (steps >= kRootStepLimit)
      return Result(m, false, steps);
    ++steps;
    const double fm = f(m);
    if (SameSign(fm, fa))
    {
      a = m;
      fa = fm;
    }
    else
      b = m;
  }
}

CRootResult FindRootFalsePosition(const RootFunction& f, double a, double b) { return FalsePosition(f, a, b, false); }

CRootResult FindRootIllinois(const RootFunction& f, double a, double b) { return FalsePosition(f, a, b, true); }

CRootResult FindRootSecant(const RootFunction& f, double x0, double x1)
{
  double x = x0;
  double p = x0;
  double q = x1;
  int steps = 0;
  while (std::fabs(p - q) > kRootTolerance)
  {
    if (steps >= kRootStepLimit)
      return Result(x, false, steps);
    const double fp = f(p);
    const double d = f(q) - fp;
    if (IsNearZero(d))
      return Result(x, false, steps);
    ++steps;
    x = p - fp * (q - p) / d;
    if (!std::isfinite(x))
      return Result(x, false, steps);
    p = q;
    q = x;
  }
  return Result(x, steps > 0, steps);
}

CRootResult FindRootNewton(const RootFunction& f, const RootFunction& derivative, double x)
{
  double c = x + kNewtonStartOffset;
  int steps = 0;
  for (;;)
  {
    const double r = c;
    if (std::fabs(x - r) <= kRootTolerance)
      return Result(r, true, steps);
    if (steps >= kRootStepLimit)
      return Result(r, false, steps);
    const double d = derivative(c);
    if (IsNearZero(d))
      return Result(r, false, steps);
    const double v = f(c);
    ++steps;
    x = c;
    c = r - v / d;
    if (!std::isfinite(c))
      return Result(c, false, steps);
  }
}
