// Solvers for one equation f(x) = 0 in one unknown: bisection, false position (plain and Illinois),
// secant and Newton. Each call returns its own status; nothing is kept between calls.
#pragma once

#include "Types.h"

#include <functional>

// The function to solve (a plain function pointer converts); not kept after the call.
using RootFunction = std::function<double(double)>;

// clang-format off
inline constexpr double kRootTolerance     = 1e-10;  // convergence width or |f(x)| limit
inline constexpr int    kRootStepLimit     = 2000;   // every solver gives up after this many steps
inline constexpr double kNewtonStartOffset = 2e-10;  // Newton's first point lies this far past the start
// clang-format on

struct CRootResult
{
  double m_dRoot = 0.0;
  BOOL m_bConverged = FALSE; // TRUE when the tolerance was met, FALSE when the solver gave up
  int m_nIterations = 0;
};

// The bracketing solvers take an interval [a, b] with f(a) and f(b) not of the same sign; otherwise
// they return a unconverged after 0 steps. An end where |f| <= 1e-10 is returned at once as the root.

// Halves the bracket until it is no wider than 1e-10, or as narrow as doubles allow there (roots of
// large magnitude); the last midpoint is the root. Gives up after 2000 halvings.
CRootResult FindRootBisection(const RootFunction& f, double a, double b);
// Regula falsi from the bracket ends until |f(x)| <= 1e-10; gives up after 2000 steps or when the
// function values at the two ends are equal within 1e-100.
CRootResult FindRootFalsePosition(const RootFunction& f, double a, double b);
// Regula falsi with the Illinois weights: after the same end was replaced twice in a row, the
// function value at the other end counts 1/2, 1/4, ... in the following steps. Stops as
// FindRootFalsePosition.
CRootResult FindRootIllinois(const RootFunction& f, double a, double b);
// Secant steps from x0 and x1 until two iterates lie within 1e-10; gives up after 2000 steps, when
// two function values are equal within 1e-100 or an iterate is not finite. Starting points within
// 1e-10 of each other give x0 unconverged.
CRootResult FindRootSecant(const RootFunction& f, double x0, double x1);
// Newton steps from x + 2e-10 until a step is no longer than 1e-10; the root is the last iterate.
// Gives up after 2000 steps, at a derivative within 1e-100 of 0 or a non-finite iterate.
CRootResult FindRootNewton(const RootFunction& f, const RootFunction& derivative, double x);
