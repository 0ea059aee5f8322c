// Tests of the banded Cholesky solver: agreement with a dense elimination on random symmetric
// positive definite band matrices, and the refusal of singular and indefinite ones.
#include "Solver/BandMatrix.h"

#include "Fixtures/EngineFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{

// Checks the band solver from two sides: solutions of well-conditioned random systems must match a
// dense elimination, and matrices that are not positive definite must be refused at the expected
// row. Both tests fill only the lower triangle, factor, and only after a successful factorisation
// solve in place.
TEST(BandMatrix, SolvesLikeDenseElimination)
{
  struct Case
  {
    const char* name;
    int n, halfBand;
  };
  const Case cases[] = {{"one unknown", 1, 3},
                        {"tridiagonal", 9, 1},
                        {"beam band of 3", 40, 3},
                        {"band wider than half", 6, 4}};
  // The fixed seed repeats the same matrices on each run with the same library.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> uni(-1.0, 1.0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBandMatrix band(c.n, c.halfBand);
    std::vector<std::vector<double>> dense(static_cast<std::size_t>(c.n),
                                           std::vector<double>(static_cast<std::size_t>(c.n), 0.0));
    // Diagonally dominant, hence positive definite.
    for (int i = 0; i < c.n; ++i)
      for (int j = std::max(0, i - c.halfBand); j < i; ++j)
      {
        const double v = uni(rng);
        band.Add(i, j, v);
        dense[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
            dense[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = v;
      }
    for (int i = 0; i < c.n; ++i)
    {
      // Lies between 2h and 2h + 2 for half-band h. A row has at most 2h neighbours of magnitude
      // up to 1, so for h = 3 a diagonal of at least 6 faces at most six of them.
      const double d = 2.0 * c.halfBand + 1.0 + uni(rng);
      band.Add(i, i, d);
      dense[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = d;
    }
    std::vector<double> b(static_cast<std::size_t>(c.n));
    for (double& v : b)
      v = uni(rng);
    // Must come before band.Solve, which replaces b with the solution.
    const std::vector<double> expected = ksar::test::SolveDenseSystem(dense, b);
    ASSERT_TRUE(band.Factor(1e-12));
    band.Solve(b);
    for (int i = 0; i < c.n; ++i)
      EXPECT_NEAR(b[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)], 1e-12);
  }
}

TEST(BandMatrix, RefusesSingularAndIndefiniteMatrices)
{
  struct Case
  {
    const char* name;
    double a00, a10, a11;
    int failedRow;
  };
  // The second pivot is a11 - a10² / a00: 1 - 1 = 0 for the singular case and 1 - 4 = -3 for the
  // indefinite one, so both fail at row 1. A first pivot that is zero or negative fails at row 0.
  const Case cases[] = {
      {"rigid-body mode (singular)", 1.0, -1.0, 1.0, 1},
      {"negative diagonal", -1.0, 0.0, 1.0, 0},
      {"indefinite", 1.0, 2.0, 1.0, 1},
      {"zero matrix", 0.0, 0.0, 0.0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBandMatrix m(2, 1);
    m.Set(0, 0, c.a00);
    m.Set(1, 0, c.a10);
    m.Set(1, 1, c.a11);
    EXPECT_FALSE(m.Factor(1e-12));
    EXPECT_EQ(m.GetFailedRow(), c.failedRow);
  }
}

} // namespace
