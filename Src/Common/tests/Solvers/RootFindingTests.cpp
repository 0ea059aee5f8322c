// Tests of the one-unknown root finders on easy, hard and unbracketed functions.
#include "Solvers/RootFinding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Runs the root finders on functions with known roots and checks the root, the convergence flag
// and the step count each returns. The three bracketing solvers share one signature, so a table of
// function pointers puts them through the same cases; the secant and Newton methods take other
// inputs and have their own tests. Failure is part of the contract: a missing bracket, a flat
// function or a function without a root must come back as not converged, within the step limit
// where that is checked.
double SquareMinusTwo(double x) { return x * x - 2.0; }
double Twice(double x) { return 2.0 * x; }
double LineMinusOne(double x) { return x - 1.0; }

const double kSqrt2 = std::sqrt(2.0);

using BracketSolver = CRootResult (*)(const RootFunction&, double, double);

struct BracketSolverCase
{
  const char* name;
  BracketSolver solve;
};

// A solver added here is run through all the shared bracketing tests, so it must accept ends in
// either order, refuse a missing bracket and recognise a root at an end.
const BracketSolverCase kBracketSolvers[] = {
    {"bisection", FindRootBisection},
    {"false position", FindRootFalsePosition},
    {"Illinois", FindRootIllinois},
};

TEST(RootFinding, BracketingSolversFindBracketedRoots)
{
  struct FunctionCase
  {
    const char* name;
    RootFunction f;
    double a;
    double b;
    double root;
    double tolerance; // on the root
  };
  // Each pair of ends gives values of opposite sign. For x(x - 5) these are -4 at 4 and 9.75 at
  // 6.5, so the only root inside is 5.
  const FunctionCase functions[] = {
      {"square root of 2", SquareMinusTwo, 0.0, 2.0, kSqrt2, 1e-9},
      {"bracket given the other way round", SquareMinusTwo, 2.0, 0.0, kSqrt2, 1e-9},
      {"cosine", [](double x) { return std::cos(x); }, 1.0, 2.0, M_PI / 2.0, 1e-9},
      {"zero at x = 0 outside the bracket is not taken", [](double x) { return x * (x - 5.0); }, 4.0, 6.5, 5.0, 1e-9},
      {"exponential", [](double x) { return std::exp(x) - 10.0; }, 0.0, 5.0, std::log(10.0), 1e-9},
  };
  for (const BracketSolverCase& s : kBracketSolvers)
    for (const FunctionCase& c : functions)
    {
      SCOPED_TRACE(std::string(s.name) + ": " + c.name);
      const CRootResult r = s.solve(c.f, c.a, c.b);
      EXPECT_TRUE(r.m_bConverged);
      EXPECT_NEAR(r.m_dRoot, c.root, c.tolerance);
      EXPECT_GT(r.m_nIterations, 0);
      EXPECT_LE(r.m_nIterations, kRootStepLimit);
    }
}

TEST(RootFinding, TooSteepForTheValueToleranceStillEndsNearTheRoot)
{
  // Near the root f changes by about 1e-9 from one double to the next, so |f| <= 1e-10 may never
  // hold: the solvers end within their step limit, close to the root.
  const RootFunction steep = [](double x) { return std::exp(x) - 1e6; };
  for (const BracketSolverCase& s : kBracketSolvers)
  {
    SCOPED_TRACE(s.name);
    const CRootResult r = s.solve(steep, 0.0, 20.0);
    // Only closeness is required of all three solvers here; the convergence flag may stay false
    // when the value test cannot be met.
    EXPECT_NEAR(r.m_dRoot, std::log(1e6), 1e-8);
    EXPECT_LE(r.m_nIterations, kRootStepLimit);
  }
  EXPECT_TRUE(FindRootBisection(steep, 0.0, 20.0).m_bConverged) << "bisection tests the bracket width";
}

TEST(RootFinding, BracketingSolversRefuseAMissingBracket)
{
  for (const BracketSolverCase& s : kBracketSolvers)
  {
    SCOPED_TRACE(s.name);
    // The values at the ends are 2 and 7, both positive. The solver returns the first end, 2.0,
    // without taking a step.
    const CRootResult r = s.solve(SquareMinusTwo, 2.0, 3.0);
    EXPECT_FALSE(r.m_bConverged);
    EXPECT_EQ(r.m_dRoot, 2.0);
    EXPECT_EQ(r.m_nIterations, 0);
  }
}

TEST(RootFinding, BracketingSolversTakeARootAtAnEnd)
{
  for (const BracketSolverCase& s : kBracketSolvers)
  {
    SCOPED_TRACE(s.name);
    // The function is exactly 0 at the first end, so that end is returned before any step is
    // counted.
    const CRootResult atA = s.solve(LineMinusOne, 1.0, 3.0);
    EXPECT_TRUE(atA.m_bConverged);
    EXPECT_EQ(atA.m_dRoot, 1.0);
    EXPECT_EQ(atA.m_nIterations, 0);
    const CRootResult atB = s.solve(LineMinusOne, -2.0, 1.0);
    EXPECT_TRUE(atB.m_bConverged);
    EXPECT_EQ(atB.m_dRoot, 1.0);
  }
}

TEST(RootFinding, BisectionEndsForRootsOfLargeMagnitude)
{
  // Near 1e12 doubles are 1.2e-4 apart: the bracket can never be 1e-10 wide.
  for (double root : {1e7 + 0.3, 1e12 + 0.5, -3e15})
  {
    SCOPED_TRACE(root);
    // The bracket is 8e15 wide. Halving it down to a spacing of 1.2e-4 takes about 66 steps, so
    // the bound of 200 leaves room but still catches a loop that no longer narrows.
    const CRootResult r = FindRootBisection([root](double x) { return x - root; }, -4e15, 4e15);
    EXPECT_TRUE(r.m_bConverged);
    // The allowed error scales with the gap between neighbouring doubles at the root. At 3e15 that
    // gap is 0.5, so an error of up to 1.0 passes.
    const double spacing = std::nextafter(std::fabs(root), HUGE_VAL) - std::fabs(root);
    EXPECT_LE(std::fabs(r.m_dRoot - root), 2.0 * spacing);
    EXPECT_LT(r.m_nIterations, 200);
  }
}

TEST(RootFinding, FalsePositionStepsAndIllinoisSpeed)
{
  // The chord of a straight line is the line itself: from (0, -1) to (3, 2) it crosses zero at
  // exactly 1, so one step is enough.
  const CRootResult line = FindRootFalsePosition(LineMinusOne, 0.0, 3.0);
  EXPECT_TRUE(line.m_bConverged);
  EXPECT_EQ(line.m_dRoot, 1.0);
  EXPECT_EQ(line.m_nIterations, 1);

  // A convex function keeps one end of plain regula falsi in place; Illinois frees it.
  const RootFunction hard = [](double x) { return std::pow(x, 10.0) - 1.0; };
  // The end values are -1 and about 12.8, so the first chord crosses zero near 0.094, far from the
  // root at 1. With the end at 1.3 fixed, later steps stay short.
  const CRootResult plain = FindRootFalsePosition(hard, 0.0, 1.3);
  const CRootResult illinois = FindRootIllinois(hard, 0.0, 1.3);
  EXPECT_TRUE(illinois.m_bConverged);
  EXPECT_NEAR(illinois.m_dRoot, 1.0, 1e-9);
  EXPECT_LT(illinois.m_nIterations, 50);
  EXPECT_GT(plain.m_nIterations, illinois.m_nIterations);
  EXPECT_LE(plain.m_nIterations, kRootStepLimit);
  // Plain false position may use up its steps on this function, so its root is checked only if it
  // reports convergence.
  if (plain.m_bConverged)
  {
    EXPECT_NEAR(plain.m_dRoot, 1.0, 1e-9);
  }
}

TEST(RootFinding, SecantMethod)
{
  const CRootResult r = FindRootSecant(SquareMinusTwo, 1.0, 2.0);
  EXPECT_TRUE(r.m_bConverged);
  EXPECT_NEAR(r.m_dRoot, kSqrt2, 1e-10);

  // Two equal starting points define no secant, so the start comes back with no step counted.
  const CRootResult same = FindRootSecant(SquareMinusTwo, 1.0, 1.0);
  EXPECT_FALSE(same.m_bConverged);
  EXPECT_EQ(same.m_dRoot, 1.0);
  EXPECT_EQ(same.m_nIterations, 0);

  const CRootResult flat = FindRootSecant([](double) { return 3.0; }, 0.0, 1.0);
  EXPECT_FALSE(flat.m_bConverged) << "equal function values stop the secant";

  const CRootResult none = FindRootSecant([](double x) { return x * x + 1.0; }, 0.5, 2.0);
  EXPECT_FALSE(none.m_bConverged) << "no root: the secant gives up";
}

TEST(RootFinding, NewtonMethod)
{
  const CRootResult r = FindRootNewton(SquareMinusTwo, Twice, 1.0);
  EXPECT_TRUE(r.m_bConverged);
  EXPECT_NEAR(r.m_dRoot, kSqrt2, 1e-10);
  EXPECT_LT(r.m_nIterations, 10);

  const CRootResult flat = FindRootNewton(SquareMinusTwo, [](double) { return 0.0; }, 1.0);
  EXPECT_FALSE(flat.m_bConverged);
  // The start is shifted by kNewtonStartOffset before the derivative is first used. With a zero
  // derivative no step follows, and the shifted start is what comes back.
  EXPECT_EQ(flat.m_dRoot, 1.0 + kNewtonStartOffset);
  EXPECT_EQ(flat.m_nIterations, 0);

  // Newton on the cube root moves to -2x each step and runs away.
  const CRootResult away = FindRootNewton([](double x) { return std::cbrt(x); },
                                          [](double x) { return 1.0 / (3.0 * std::cbrt(x * x)); }, 1.0);
  EXPECT_FALSE(away.m_bConverged);
  EXPECT_LE(away.m_nIterations, kRootStepLimit);

  const CRootResult none = FindRootNewton([](double x) { return x * x + 1.0; }, Twice, 0.5);
  EXPECT_FALSE(none.m_bConverged) << "no root: Newton gives up";
  EXPECT_LE(none.m_nIterations, kRootStepLimit);
}

} // namespace
