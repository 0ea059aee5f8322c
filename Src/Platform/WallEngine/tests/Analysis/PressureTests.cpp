// The retained-side pressures against closed forms: active coefficients (Rankine, Coulomb by its
// trial wedges), cohesion and its tension cut-off, layered vertical stress under water, net water
// pressure with the pit kept dry, surface loads by the rigid-wall elastic solution, diagrams.
#include "Analysis/EarthPressure.h"
#include "Analysis/StageLoads.h"
#include "Analysis/SurfaceLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace
{

double Rad(double deg)
{
  return deg * std::numbers::pi / 180.0;
}

TEST(EarthPressure, RankineCoefficient)
{
  for (double phi : {0.0, 20.0, 30.0, 37.5, 45.0})
  {
    SCOPED_TRACE(phi);
    const CActiveCoefficient k = GetActiveCoefficient(WallTheory::Rankine, phi, 25.0);
    EXPECT_NEAR(k.m_dKa, (1 - std::sin(Rad(phi))) / (1 + std::sin(Rad(phi))), 1e-14);
    EXPECT_EQ(k.m_dHorizontal, 1.0); // Rankine ignores the wall friction
  }
}

TEST(EarthPressure, CoulombCoefficientIsTheWorstTrialWedge)
{
  // Coulomb's active thrust on a vertical wall with level ground is the largest thrust over plane
  // slip surfaces at ρ from the horizontal: P(ρ) = W sin(ρ - φ) / cos(ρ - φ - δ), W = γH²/2 cot ρ;
  // Ka = 2 P / (γ H²). The trial wedges are searched independently of the closed form.
  struct Case
  {
    const char* name;
    double phi, delta;
  };
  const Case cases[] = {{"no wall friction equals Rankine", 30.0, 0.0},
                        {"wall friction of half the friction angle", 30.0, 15.0},
                        {"wall friction of two thirds", 36.0, 24.0},
                        {"loose sand", 25.0, 10.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    double best = 0;
    for (double rho = c.phi + 0.001; rho < 89.999; rho += 0.001)
    {
      const double r = Rad(rho);
      const double thrust =
          0.5 / std::tan(r) * std::sin(r - Rad(c.phi)) / std::cos(r - Rad(c.phi) - Rad(c.delta));
      best = std::max(best, 2 * thrust);
    }
    const CActiveCoefficient k = GetActiveCoefficient(WallTheory::Coulomb, c.phi, c.delta);
    EXPECT_NEAR(k.m_dKa, best, 1e-7);
    EXPECT_NEAR(k.m_dHorizontal, std::cos(Rad(c.delta)), 1e-15);
    if (c.delta == 0)
    {
      EXPECT_NEAR(k.m_dKa, GetActiveCoefficient(WallTheory::Rankine, c.phi, 0).m_dKa, 1e-14);
    }
  }
}

TEST(EarthPressure, CohesionReducesThePressureNeverBelowZero)
{
  const CActiveCoefficient k = GetActiveCoefficient(WallTheory::Rankine, 20.0, 0.0);
  const double c = 2.0, gamma = 1.8;
  const double crack = 2 * c / (gamma * std::sqrt(k.m_dKa)); // depth of the tension crack
  for (double z : {0.0, 0.5 * crack, crack, 1.5 * crack, 4 * crack})
  {
    SCOPED_TRACE(z);
    const double expected = std::max(0.0, k.m_dKa * gamma * z - 2 * c * std::sqrt(k.m_dKa));
    EXPECT_NEAR(GetActivePressure(k, gamma * z, c), expected, 1e-12);
    EXPECT_GE(GetActivePressure(k, gamma * z, c), 0.0);
  }
}

// A two-layer deck: fill (γt 1.8, γ' 0.9, φ 30) to 3 m over sand (γt 2.0, γ' 1.0, φ 35, c 1).
CWallDeck TwoLayerDeck()
{
  CWallDeck deck;
  deck.m_nUnit = WallUnitSystem::TonfMetre;
  WallDeckSoil fill;
  fill.m_dUnitWeight = 1.8;
  fill.m_dSubmergedWeight = 0.9;
  fill.m_dFriction = 30.0;
  fill.m_dKsExc = 2000.0;
  WallDeckSoil sand = fill;
  sand.m_dUnitWeight = 2.0;
  sand.m_dSubmergedWeight = 1.0;
  sand.m_dFriction = 35.0;
  sand.m_dCohesion = 1.0;
  sand.m_dKsExc = 6000.0;
  deck.m_arrSoil = {fill, sand};
  deck.m_arrLayer = {{3.0, 0, 0, 1}, {20.0, 1, 1, 2}};
  deck.m_dMinKs = 2500.0;
  return deck;
}

TEST(StagePressures, LayeredSoilUnderWater)
{
  const CWallDeck deck = TwoLayerDeck();
  CWallLoadState state;
  state.m_water = WallDeckWater{2.0, 1.0, 0.0, 0};
  state.m_dSurcharge = 1.5;
  const double excavation = 4.0;
  const CWallPressures p(deck, state, excavation);
  const double ka1 = 1.0 / 3.0, ka2 = std::pow(std::tan(Rad(45 - 17.5)), 2);
  struct Case
  {
    const char* name;
    double z, stress, earth, water;
  };
  // σ'v: 1.5 + 1.8 z to the water at 2 m, + 0.9 below it in the fill, + 1.0 in the sand.
  const Case cases[] = {
      {"top: the surcharge", 0.0, 1.5, ka1 * 1.5, 0.0},
      {"above the water", 1.0, 3.3, ka1 * 3.3, 0.0},
      {"water level", 2.0, 5.1, ka1 * 5.1, 0.0},
      {"fill under water", 2.5, 5.55, ka1 * 5.55, 0.5},
      {"layer boundary takes the layer below", 3.0, 6.0, ka2 * 6.0 - 2 * std::sqrt(ka2), 1.0},
      // The excavation side's water stands at the excavation level, not above it.
      {"below the excavation", 6.0, 9.0, ka2 * 9.0 - 2 * std::sqrt(ka2), 4.0 - 2.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(p.GetVerticalStress(c.z), c.stress, 1e-12);
    EXPECT_NEAR(p.GetEarthPressure(c.z), c.earth, 1e-12);
    EXPECT_NEAR(p.GetWaterPressure(c.z), c.water, 1e-12);
  }
  // MINKS raises a soft layer's modulus; a stiffer one keeps its own.
  EXPECT_EQ(p.GetSpringModulus(2.0), 2500.0);
  EXPECT_EQ(p.GetSpringModulus(5.0), 6000.0);
  EXPECT_EQ(p.GetWaterUnitWeight(), 1.0);
}

TEST(StagePressures, DiagramsReplaceTheComputedPressures)
{
  const CWallDeck deck = TwoLayerDeck();
  CWallLoadState state;
  state.m_water = WallDeckWater{2.0, 2.0, 0.0, 0};
  state.m_earthPressure = WallDeckDiagram{{{0.0, 1.0}, {2.0, 3.0}, {2.0, 5.0}, {4.0, 5.0}}, 0};
  state.m_waterPressure = WallDeckDiagram{{{2.0, 0.0}, {5.0, 1.0}, {7.0, 0.0}}, 0};
  const CWallPressures p(deck, state, 3.0);
  const double ka2 = std::pow(std::tan(Rad(45 - 17.5)), 2);
  EXPECT_DOUBLE_EQ(p.GetEarthPressure(1.0), 2.0);
  EXPECT_DOUBLE_EQ(p.GetEarthPressure(2.0), 5.0); // a step takes its lower value
  EXPECT_DOUBLE_EQ(p.GetEarthPressure(4.0), 5.0);
  // Below the diagram the computed pressure comes back.
  EXPECT_NEAR(p.GetEarthPressure(6.0), ka2 * (1.8 * 2 + 0.9 + 1.0 * 3) - 2 * std::sqrt(ka2), 1e-12);
  EXPECT_DOUBLE_EQ(p.GetWaterPressure(1.0), 0.0);
  EXPECT_DOUBLE_EQ(p.GetWaterPressure(6.0), 0.5);
  EXPECT_DOUBLE_EQ(p.GetWaterPressure(8.0), 0.0); // zero outside the water diagram
}

TEST(StagePressures, CardsCarryOverUntilReplaced)
{
  // Water given as a diagram in one stage and as levels in a later one (construction decks do
  // both): the later card counts; the further pressure and the smallest active pressure carry on.
  const CWallDeck deck = TwoLayerDeck();
  CWallLoadState state;
  WallDeckStage first, second, third;
  first.m_waterPressure = WallDeckDiagram{{{2.0, 0.0}, {5.0, 1.0}}, 0};
  first.m_pressure = WallDeckDiagram{{{0.0, 1.0}, {1.0, 1.0}}, 0};
  first.m_dMinimumActive = 0.25;
  second.m_water = WallDeckWater{2.0, 4.0, 0.0, 0};
  third.m_waterPressure = WallDeckDiagram{{{0.0, 0.0}, {8.0, 2.0}}, 0};
  third.m_pressure = WallDeckDiagram{};
  state.Apply(first);
  EXPECT_DOUBLE_EQ(CWallPressures(deck, state, 3.0).GetWaterPressure(5.0), 1.0);
  state.Apply(second);
  // Levels: γw (z - 2) less the excavation side's below 4 m.
  EXPECT_DOUBLE_EQ(CWallPressures(deck, state, 3.0).GetWaterPressure(5.0), 3.0 - 1.0);
  EXPECT_TRUE(state.m_pressure.has_value());
  EXPECT_EQ(state.m_dMinimumActive, 0.25);
  state.Apply(third);
  EXPECT_DOUBLE_EQ(CWallPressures(deck, state, 3.0).GetWaterPressure(4.0), 1.0);
  EXPECT_FALSE(state.m_pressure.has_value()); // a diagram without points ends it
}

TEST(SurfaceLoad, RigidWallElasticSolution)
{
  // Strip of q from x1 to x2 at the surface, point at depth z: σh = (2q/π)(β - sin β cos 2α),
  // β the angle the strip subtends, α the angle of its centre line (both from the vertical).
  auto strip = [](double q, double x1, double x2, double z)
  {
    const double t1 = std::atan(x1 / z), t2 = std::atan(x2 / z);
    const double beta = t2 - t1, alpha = 0.5 * (t1 + t2);
    return 2 * q / std::numbers::pi * (beta - std::sin(beta) * std::cos(2 * alpha));
  };
  struct Case
  {
    const char* name;
    double q, x1, x2, z;
  };
  const Case cases[] = {{"strip at the wall, shallow", 3.0, 0.0, 2.0, 0.5},
                        {"strip at the wall, deep", 3.0, 0.0, 2.0, 6.0},
                        {"strip set back", 5.0, 1.5, 4.0, 2.0},
                        {"narrow strip far away", 10.0, 8.0, 8.5, 3.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::vector<WallDeckPoint> points = {{c.x1, c.q}, {c.x2, c.q}};
    EXPECT_NEAR(GetSurfaceLoadPressure(points, c.z), strip(c.q, c.x1, c.x2, c.z), 1e-12);
  }
  // A uniform load from the wall over a great distance acts as q on a rigid wall.
  EXPECT_NEAR(GetSurfaceLoadPressure({{0.0, 2.0}, {1.0e7, 2.0}}, 3.0), 2.0, 1e-6);
  // At the load level the limit from below: q at the wall for a load touching it.
  EXPECT_NEAR(GetSurfaceLoadPressure({{0.0, 2.0}, {3.0, 2.0}}, 0.0), 2.0, 1e-6);
  EXPECT_EQ(GetSurfaceLoadPressure({{0.0, 2.0}, {3.0, 2.0}}, -0.1), 0.0);
}

TEST(SurfaceLoad, LinearLoadAgainstIntegratedLineLoads)
{
  // A load rising from 0 to q over [x1, x2], then 1 to 5 m, against the line-load solution
  // (4Q/π) x² z / (x²+z²)² integrated piece by piece with Simpson's rule.
  const double q = 4.0, x1 = 0.5, x2 = 3.5;
  const std::vector<WallDeckPoint> points = {{x1, 0.0}, {x2, q}, {x2, 1.0}, {5.0, 1.0}};
  auto simpson = [](const std::function<double(double)>& f, double a, double b)
  {
    const int n = 2000;
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i)
      sum += f(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
  };
  for (double z : {0.3, 1.0, 2.5, 7.0})
  {
    SCOPED_TRACE(z);
    auto kernel = [z](double x) { return 4 / std::numbers::pi * x * x * z / std::pow(x * x + z * z, 2); };
    const double rising = simpson([&](double x) { return q * (x - x1) / (x2 - x1) * kernel(x); }, x1, x2);
    const double level = simpson([&](double x) { return 1.0 * kernel(x); }, x2, 5.0);
    EXPECT_NEAR(GetSurfaceLoadPressure(points, z), rising + level, 1e-9);
  }
}

TEST(StagePressures, InterpolationOfDiagrams)
{
  const std::vector<WallDeckPoint> d = {{1.0, 2.0}, {3.0, 6.0}, {3.0, 1.0}, {5.0, 1.0}};
  struct Case
  {
    const char* name;
    double z;
    BOOL inside;
    double value;
  };
  const Case cases[] = {{"above the first point", 0.5, FALSE, 0},
                        {"first point", 1.0, TRUE, 2.0},
                        {"between", 2.0, TRUE, 4.0},
                        {"at a step", 3.0, TRUE, 1.0},
                        {"last point", 5.0, TRUE, 1.0},
                        {"below the last point", 5.5, FALSE, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    double v = 0;
    EXPECT_EQ(InterpolateWallDiagram(d, c.z, v), c.inside);
    if (c.inside)
    {
      EXPECT_DOUBLE_EQ(v, c.value);
    }
  }
}

} // namespace
