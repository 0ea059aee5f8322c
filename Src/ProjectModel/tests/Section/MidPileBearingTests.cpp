// Bearing capacity of a deck middle pile: friction length units, the friction interval over the
// soil layers, section values and the soil and rock tip formulas.
#include "Section/MidPileBearing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Checks the pile formulas from the inside out: first the length conversion and the layer overlap
// alone, then ComputeMidPileQu, which is tested on results that depend on both. The fixture holds
// one valid input, and each test changes only the fields it is about before computing. Results
// come back as the return value and through two output arrays, one of section values and one with
// an entry per layer that gives friction. Expected figures are worked out again here in metres and
// compared within a small tolerance.
constexpr double kTol = 1e-12;

TEST(MidPileBearing, FrictionLengthUnits)
{
  struct Case
  {
    const char* name;
    double value;
    double metres;
  };
  // The unit is judged from the size of the number alone, and the limit 10 belongs to millimetres:
  // 9.5 stays 9.5 m, while 10 becomes 0.01 m.
  const Case cases[] = {
      {"1500 is millimetres", 1500.0, 1.5},
      {"9.5 is metres", 9.5, 9.5},
      {"10 itself is millimetres", 10.0, 0.01},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(GetFrictionLengthM(c.value), c.metres);
  }
}

TEST(MidPileBearing, LayerOverlapWithTheInterval)
{
  struct Case
  {
    const char* name;
    double p, c, d1, d2, expect;
  };
  // The overlap is the shallower bottom less the deeper top, never below 0. Layer 0-4 with
  // interval 2-5 gives 4 - 2 = 2; layer 6-9 gives 5 - 6 = -1, so 0.
  const Case cases[] = {
      {"interval inside the layer", 0, 10, 2, 5, 3},
      {"interval starts in the layer", 0, 4, 2, 5, 2},
      {"interval ends in the layer", 4, 10, 2, 5, 1},
      {"layer wholly inside the interval", 3, 4, 2, 5, 1},
      {"layer above the interval", 0, 2, 2, 5, 0},
      {"layer below the interval", 6, 9, 2, 5, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(GetLayerOverlap(c.p, c.c, c.d1, c.d2), c.expect);
  }
}

class MidPileQu : public ::testing::Test
{
protected:
  CDoubleArray m_depth;
  CDoubleArray m_friction;
  SMidPileQuInput m_in;
  CDoubleArray m_values;
  CDPointArray m_layers;

  void SetUp() override
  {
    // Layers 0-3, 3-3.5, 3.5-20 m below the ground at 10.0; tip at -2.0 (12 m deep), 1.5 m friction.
    for (double d : {3.0, 3.5, 20.0})
      m_depth.Add(d);
    for (double f : {2.0, 5.0, 7.0})
      m_friction.Add(f);
    m_in.dRefEL = 10.0;
    m_in.dEndZ = -2.0;
    m_in.dFrictionLength = 1500.0;
    m_in.dH = 300.0;
    m_in.dB = 300.0;
    m_in.dA = 100.0;
    m_in.dN = 30.0;
    // The input holds pointers to the layer arrays, so they must stay alive until the computation
    // is done.
    m_in.pLayerDepth = &m_depth;
    m_in.pFriction = &m_friction;
    m_in.nLayers = 3;
  }
};

TEST_F(MidPileQu, SoilTipWithSkinFriction)
{
  const double q = ComputeMidPileQu(m_in, m_values, m_layers);
  const double ap = 0.3 * 0.3;
  const double u = 1.2;
  ASSERT_EQ(m_values.GetSize(), 4);
  EXPECT_NEAR(m_values[1], ap, kTol);
  EXPECT_NEAR(m_values[2], u, kTol);
  ASSERT_EQ(m_layers.GetSize(), 1) << "the interval 10.5-12 lies in the third layer";
  EXPECT_NEAR(m_layers[0].x, 1.5, kTol);
  // Tip 0.09 * 30 * 40 = 108 plus skin 7 * 1.2 * 1.5 = 12.6 gives 120.6.
  EXPECT_NEAR(q, ap * 30.0 * 40.0 + 7.0 * u * 1.5, kTol);
}

TEST_F(MidPileQu, ALayerWhollyInsideTheIntervalCounts)
{
  m_in.dEndZ = 6.0; // tip 4 m deep, interval 2.5-4 m: layer 3-3.5 inside it
  ComputeMidPileQu(m_in, m_values, m_layers);
  ASSERT_EQ(m_layers.GetSize(), 3);
  EXPECT_NEAR(m_layers[0].x, 0.5, kTol);
  EXPECT_NEAR(m_layers[1].x, 0.5, kTol);
  EXPECT_NEAR(m_layers[2].x, 0.5, kTol);
  // Each of the three layers shares 0.5 m with the interval, so the sum is 14 * 1.2 * 0.5 = 8.4.
  EXPECT_NEAR(m_values[3], (2.0 + 5.0 + 7.0) * 1.2 * 0.5, kTol);
}

TEST_F(MidPileQu, SkinFrictionOff)
{
  m_in.bSkinFriction = 0;
  ComputeMidPileQu(m_in, m_values, m_layers);
  EXPECT_EQ(m_layers.GetSize(), 0);
  EXPECT_EQ(m_values[3], 0.0);
}

TEST_F(MidPileQu, RockTip)
{
  struct Case
  {
    const char* name;
    double qu;
    double areaCm2;
    BOOL bZero;
  };
  // A steel area of 900 cm2 is the whole 0.09 m2 tip, which leaves nothing for the second power.
  // Rounding could even make that rest slightly negative, and std::pow of a negative base with a
  // fractional exponent is NaN, hence the check below.
  const Case cases[] = {
      {"qu 100", 100.0, 100.0, FALSE},
      {"negative strength", -1.0, 100.0, TRUE},
      {"steel area filling the tip", 100.0, 900.0, TRUE},
  };
  m_in.nTipFormula = 1;
  m_in.bSkinFriction = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_in.dQu = c.qu;
    m_in.dA = c.areaCm2;
    const double q = ComputeMidPileQu(m_in, m_values, m_layers);
    const double at = c.areaCm2 * 1e-4;
    const double ai = 0.09 - at;
    const double expect = c.bZero ? 0.0 : 140.0 * 10.0 * std::pow(at, 0.4) * std::pow(ai, 1.0 / 3.0);
    EXPECT_NEAR(q, expect, 1e-9);
    EXPECT_FALSE(std::isnan(q));
    // The steel area is reported even when the capacity is 0. The output arrays are reused from
    // case to case, so old values must not stay in front.
    EXPECT_NEAR(m_values[0], at, kTol);
  }
}

} // namespace
