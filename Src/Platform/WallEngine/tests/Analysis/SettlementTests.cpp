// The ground settlement: the parabolic profile of a known deflection shape.
#include "Analysis/GroundSettlement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ksar::test
{
namespace
{

TEST(Settlement, ParabolaOfAKnownDeflection)
{
  // u = a (L - z) on nodes: the trapezoidal rule is exact, Vs = a L² / 2; a shape partly behind
  // the wall counts only where it moves towards the excavation.
  constexpr double kTolerance = 1e-12; // relative
  struct Case
  {
    const char* name;
    double a, shift; // u = a (L - z) - shift
    double area;
  };
  const double L = 10.0;
  const Case cases[] = {
      {"wall leaning into the excavation", 0.002, 0.0, 0.002 * L * L / 2},
      {"toe moved back: only the part towards the excavation", 0.002, 0.01, 0.002 * 5.0 * 5.0 / 2},
      {"wall moved back only", -0.001, 0.0, 0.0},
  };
  std::vector<double> depth;
  for (int i = 0; i <= 20; ++i)
    depth.push_back(0.5 * i);
  const double D = GetSettlementDistance(L, 30.0);
  EXPECT_NEAR(D, L * std::tan(std::numbers::pi / 6), kTolerance * L);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<double> u;
    for (double z : depth)
      u.push_back(c.a * (L - z) - c.shift);
    const CWallSettlement s = GetWallSettlement(depth, u, D);
    EXPECT_NEAR(s.m_dArea, c.area, kTolerance * 0.1);
    const double sw = 3 * c.area / D;
    EXPECT_NEAR(s.m_dWall, sw, kTolerance * 0.1);
    for (int k = 0; k < WALL_SETTLEMENT_POINTS; ++k)
    {
      const double d = D * k / 5.0;
      EXPECT_NEAR(s.m_arrDistance[static_cast<std::size_t>(k)], d, kTolerance * D);
      EXPECT_NEAR(s.m_arrValue[static_cast<std::size_t>(k)], sw * (D - d) * (D - d) / (D * D),
                  kTolerance * 0.1);
    }
    EXPECT_EQ(s.m_arrValue.back(), 0.0);
  }
}

} // namespace
} // namespace ksar::test
