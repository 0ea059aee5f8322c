// Tests of the concrete modulus of elasticity and the stress-block factor.
#include "Concrete/Concrete.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Relative, because the expected moduli are in the hundreds of thousands, where a fixed 1e-12
// would lie below the spacing of doubles.
constexpr double kRelativeTolerance = 1e-12;

// Strength, weight, unit system and the mean flag select the formula. With fck = 240 the SI cases
// use f = 24, giving 10 · 4700 · √24 ≈ 230252; the mean cases take 24 + 8 = 32 under the cube
// root. The weight 2.300001 is 1e-6 from normal and must use the normal formula: the other one
// gives a factor of about 14894 instead of 15000, far outside the tolerance.
TEST(Concrete, ModulusOfElasticity)
{
  struct Case
  {
    const char* name;
    double fck; // kgf/cm²
    double w;   // tonf/m³
    BOOL si;
    BOOL mean;
    double expected; // kgf/cm²
  };
  // SI formulas work in MPa with f = fck / 10 and m = 1000 w; their result is multiplied by 10.
  const Case cases[] = {
      {"normal weight", 240.0, 2.3, FALSE, FALSE, 15000.0 * std::sqrt(240.0)},
      {"weight within 1e-5 of 2.3 counts as normal", 240.0, 2.300001, FALSE, FALSE, 15000.0 * std::sqrt(240.0)},
      {"other weight", 240.0, 2.4, FALSE, FALSE, 4270.0 * std::pow(2.4, 1.5) * std::sqrt(240.0)},
      {"high strength, normal weight", 350.0, 2.3, FALSE, FALSE, 10500.0 * std::sqrt(350.0) + 70000.0},
      {"high strength, other weight", 350.0, 2.4, FALSE, FALSE,
       3000.0 * std::pow(2.4, 1.5) * std::sqrt(350.0) + 70000.0},
      {"SI normal weight", 240.0, 2.3, TRUE, FALSE, 10.0 * 4700.0 * std::sqrt(24.0)},
      {"SI high strength, normal weight", 400.0, 2.3, TRUE, FALSE, 10.0 * (3300.0 * std::sqrt(40.0) + 7700.0)},
      {"SI other weight", 240.0, 2.4, TRUE, FALSE, 10.0 * 0.043 * std::pow(2400.0, 1.5) * std::sqrt(24.0)},
      {"SI high strength, other weight", 400.0, 2.4, TRUE, FALSE,
       10.0 * (0.03 * std::pow(2400.0, 1.5) * std::sqrt(40.0) + 7700.0)},
      {"SI mean strength, normal weight", 240.0, 2.3, TRUE, TRUE, 10.0 * 8500.0 * std::cbrt(32.0)},
      {"SI mean strength, other weight", 240.0, 2.4, TRUE, TRUE,
       10.0 * 0.077 * std::pow(2400.0, 1.5) * std::cbrt(32.0)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GetConcreteEc(c.fck, c.w, c.si, c.mean), c.expected, c.expected * kRelativeTolerance);
  }
}

// Each full 10 above 280 takes off 0.007. At 309 there are 2.9 steps, counted as 2, which gives
// 0.836. At 600 the 32 steps would give 0.626, so the lower limit 0.65 applies.
TEST(Concrete, StressBlockFactor)
{
  struct Case
  {
    const char* name;
    double fck;
    double expected;
  };
  const Case cases[] = {
      {"up to 280", 250.0, 0.85},
      {"at 280", 280.0, 0.85},
      {"below the first 10 above 280", 289.0, 0.85},
      {"two steps", 300.0, 0.85 - 0.007 * 2},
      {"a part step is not counted", 309.0, 0.85 - 0.007 * 2},
      {"never below 0.65", 600.0, 0.65},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(GetBeta1(c.fck), c.expected, 1e-12);
  }
}

} // namespace
