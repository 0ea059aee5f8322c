// The ground settlement: the influence distance of an excavation by hand, the parabolic profile of
// a known deflection shape, and a deck's excavation depth, width and mean friction angle reaching
// the profile.
#include "Analysis/GroundSettlement.h"
#include "Fixtures/EngineFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ksar::test
{
namespace
{

// Nodes every 0.5 m down a 10 m wall leaning into the excavation: u = a (L - z) - shift.
struct CDeflection
{
  std::vector<double> depth, u;
};

CDeflection GetLeaningWall(double a, double shift)
{
  constexpr double L = 10.0;
  CDeflection w;
  for (int i = 0; i <= 20; ++i)
  {
    w.depth.push_back(0.5 * i);
    w.u.push_back(a * (L - w.depth.back()) - shift);
  }
  return w;
}

TEST(Settlement, InfluenceDistanceAndProfileByHand)
{
  // Every case on the wall u = 0.002 (10 - z): Vs = 0.002 × 10² / 2 = 0.1 m².
  // Hp = 0.5 B tan(45° + φ/2) (B for φ = 0), Hw = H + Hp, D = Hw tan(45° - φ/2), Sw = 3 Vs / D,
  // S(kD/5) = Sw (1 - k/5)² = Sw × (1, 0.64, 0.36, 0.16, 0.04, 0).
  struct Case
  {
    const char* name;
    double H, B, phi;
    double Hp, D, Sw; // m
    double S[WALL_SETTLEMENT_POINTS];
  };
  const Case cases[] = {
      // Hp = 6 tan 60° = 10.392305, Hw = 18.392305, D = Hw tan 30° = 10.618802, Sw = 0.3 / D.
      {"two walls 12 m apart in sand of 30 degrees",
       8.0,
       12.0,
       30.0,
       10.392305,
       10.618802,
       0.0282518,
       {0.0282518, 0.0180811, 0.0101706, 0.0045203, 0.0011301, 0.0}},
      // φ = 0: Hp = B = 5, Hw = 11, D = 11 tan 45° = 11, Sw = 0.3 / 11.
      {"clay of no friction: Hp is the width",
       6.0,
       5.0,
       0.0,
       5.0,
       11.0,
       0.0272727,
       {0.0272727, 0.0174545, 0.0098182, 0.0043636, 0.0010909, 0.0}},
      // One-sided: B = 0, Hp = 0, Hw = H = 8, D = 8 tan 30° = 4.618802, Sw = 0.3 / D.
      {"a one-sided pit has no width",
       8.0,
       0.0,
       30.0,
       0.0,
       4.618802,
       0.0649519,
       {0.0649519, 0.0415692, 0.0233827, 0.0103923, 0.0025981, 0.0}},
  };
  const CDeflection wall = GetLeaningWall(0.002, 0.0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CSettlementInfluence influence = GetSettlementInfluence(c.H, c.B, c.phi);
    EXPECT_DOUBLE_EQ(influence.m_dDepth, c.H);
    EXPECT_DOUBLE_EQ(influence.m_dWidth, c.B);
    EXPECT_DOUBLE_EQ(influence.m_dFriction, c.phi);
    EXPECT_NEAR(influence.m_dPlastic, c.Hp, 1e-6);
    EXPECT_NEAR(influence.m_dDistance, c.D, 1e-6);
    const CWallSettlement s = GetWallSettlement(wall.depth, wall.u, influence);
    EXPECT_NEAR(s.m_dArea, 0.1, 1e-12);
    EXPECT_NEAR(s.m_dWall, c.Sw, 1e-7);
    for (int k = 0; k < WALL_SETTLEMENT_POINTS; ++k)
    {
      EXPECT_NEAR(s.m_arrDistance[static_cast<std::size_t>(k)], c.D * k / 5, 1e-6) << k;
      EXPECT_NEAR(s.m_arrValue[static_cast<std::size_t>(k)], c.S[k], 1e-7) << k;
    }
  }
}

TEST(Settlement, OnlyTheDeflectionTowardsTheExcavationCounts)
{
  // D = 11 (H 6, B 5, φ 0). A toe moved back by 0.01 leaves u > 0 over the top 5 m only:
  // Vs = 0.002 × 5² / 2 = 0.025, Sw = 0.075 / 11; a wall moved back only settles nothing.
  struct Case
  {
    const char* name;
    double a, shift, area;
  };
  const Case cases[] = {
      {"toe moved back: only the part towards the excavation", 0.002, 0.01, 0.025},
      {"wall moved back only", -0.001, 0.0, 0.0},
  };
  const CSettlementInfluence influence = GetSettlementInfluence(6.0, 5.0, 0.0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CDeflection wall = GetLeaningWall(c.a, c.shift);
    const CWallSettlement s = GetWallSettlement(wall.depth, wall.u, influence);
    EXPECT_NEAR(s.m_dArea, c.area, 1e-12);
    EXPECT_NEAR(s.m_dWall, 3 * c.area / 11.0, 1e-12);
    EXPECT_EQ(s.m_arrValue.back(), 0.0);
  }
}

TEST(Settlement, NothingExcavatedAndNoWidthGivesNoProfile)
{
  const CDeflection wall = GetLeaningWall(0.002, 0.0);
  const CWallSettlement s = GetWallSettlement(wall.depth, wall.u, GetSettlementInfluence(0.0, 0.0, 30.0));
  EXPECT_NEAR(s.m_dArea, 0.1, 1e-12);
  EXPECT_EQ(s.m_dWall, 0.0);
  EXPECT_TRUE(std::all_of(s.m_arrValue.begin(), s.m_arrValue.end(), [](double v) { return v == 0.0; }));
}

// A propped wall 12 m long in two sands, φ 30° down to 6 m and 36° below: φ = (6 × 30 + 6 × 36) / 12
// = 33°; the final excavation H = 4 m.
std::string GetSettlementDeck(const std::string& card)
{
  return "PROJECT    settlement\r\n"
         "UNIT       m\r\n"
         "SOIL    1   sand\r\n"
         "           1.80 0.90 0.00 30.00 3000.00 0.00 30.00 3000.00\r\n"
         "        2   dense sand\r\n"
         "           1.90 1.00 0.00 36.00 5000.00 0.00 36.00 5000.00\r\n"
         "PROFILE   1  6.00  1  1\r\n"
         "          2 12.00  2  2\r\n"
         "VWALL    1   12.00 0.0119000 0.0002040 21000000.00 1.00 1.00 1.00 0.00\r\n"
         "STRUT    1  1.000 0.0119000 8.000 2.500 10.00 5.00 0.00 0.00\r\n"
         "DIVISION       0.10\r\n"
         "OUTPUT       0\r\n"
         "STEP    1   first\r\n"
         "            BOTTOM  free\r\n"
         "            RANKINE  1.00  0.00  0.00\r\n"
         "            EXCAVATION  2.000\r\n"
         "STEP    2   strut\r\n"
         "            CONSTRUCTION  STRUT  1\r\n"
         "STEP    3   final\r\n"
         "            EXCAVATION  4.000\r\n"
         "            " +
         card + "\r\nEND";
}

TEST(Settlement, TheDeckGivesDepthWidthAndMeanFriction)
{
  // B 12: Hp = 6 tan 61.5° = 11.050625, Hw = 15.050625, D = Hw tan 28.5° = 8.171823.
  // No width: Hp = 0, D = 4 tan 28.5° = 2.171823.
  struct Case
  {
    const char* name;
    const char* card;
    double B, Hp, D;
  };
  const Case cases[] = {
      {"a width 12 m", "GROUND SETTLEMENT  12.00", 12.0, 11.050625, 8.171823},
      {"no width given", "GROUND SETTLEMENT", 0.0, 0.0, 2.171823},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const auto run = AnalyseDeckBytes(GetSettlementDeck(c.card));
    const CWallStageResult& last = run->m_arrResult.back();
    ASSERT_TRUE(last.m_bSettlement);
    const CSettlementInfluence& influence = last.m_settlement.m_influence;
    EXPECT_DOUBLE_EQ(influence.m_dDepth, 4.0);
    EXPECT_DOUBLE_EQ(influence.m_dWidth, c.B);
    EXPECT_NEAR(influence.m_dFriction, 33.0, 1e-12);
    EXPECT_NEAR(influence.m_dPlastic, c.Hp, 1e-6);
    EXPECT_NEAR(influence.m_dDistance, c.D, 1e-6);
    // Vs is the final stage's deflection area towards the excavation, by the trapezoidal rule.
    double area = 0;
    for (std::size_t i = 1; i < last.m_arrNode.size(); ++i)
      area += 0.5 *
              (std::max(0.0, last.m_arrNode[i - 1].m_dDisplacement) +
               std::max(0.0, last.m_arrNode[i].m_dDisplacement)) *
              (last.m_arrNode[i].m_dDepth - last.m_arrNode[i - 1].m_dDepth);
    EXPECT_GT(area, 0.0);
    EXPECT_NEAR(last.m_settlement.m_dWall, 3 * area / c.D, 1e-6 * 3 * area / c.D);
  }
}

} // namespace
} // namespace ksar::test
