// The retained-side pressure cards of a stage: the apparent pressures of PECK (per layer) and
// PECK2 (soil averaged over the excavated height) against their closed forms, the check analysed
// from rest without disturbing the stages after it, and the MINIMUM - ACTIVE and PRESSURE cards.
#include "Fixtures/ModelDecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ksar::test
{
namespace
{

double RankineKa(double phiDeg)
{
  const double t = std::tan((45.0 - phiDeg / 2) * std::numbers::pi / 180.0);
  return t * t;
}

// The apparent pressure of one soil at the vertical stress sv of the excavation level: 0.65 times
// its active pressure, and for a cohesive soil at least 0.2 sv.
double Apparent(double phiDeg, double c, double sv)
{
  const double ka = RankineKa(phiDeg);
  const double p = 0.65 * std::max(0.0, ka * sv - 2 * c * std::sqrt(ka));
  return c > 0 ? std::max(p, 0.2 * sv) : p;
}

struct Soil
{
  double gamma, c, phi;
};

// A 14 m wall in two layers split at 3 m, a strut at 1 m: excavation to 2, the strut, excavation
// to H, then (when card >= 0) the apparent-pressure stage "peck check" with 0.65, 0.2, 0, 0, 0,
// then (when deeper > 0) a further excavation.
void BuildPeckWall(CTDM_Manager& m, const Soil& upper, const Soil& lower, double surcharge, double H,
                   int card, double deeper)
{
  m.AddSoil("upper", upper.gamma, upper.gamma - 1.0, upper.c, upper.phi, 3000.0, upper.c, upper.phi, 4000.0);
  m.AddSoil("lower", lower.gamma, lower.gamma - 1.0, lower.c, lower.phi, 3000.0, lower.c, lower.phi, 4000.0);
  m.AddProfile(0, 3.0, 0, 0);
  m.AddProfile(1, 14.0, 1, 1);
  m.AddVWall(14.0, 0.02, 4.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  m.AddStrut(1.0, 0.01, 8.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0);
  m.m_dDivision = 0.1;
  CStepData_DAVOR* s1 = AddStage(m, "excavation 2");
  s1->m_nIteration = 100;
  if (surcharge > 0)
  {
    s1->SetFlag(DavorCard::Surcharge, TRUE);
    s1->m_dSurcharge1 = surcharge;
  }
  SetExcavation(s1, 2.0);
  SetSupportCard(AddStage(m, "strut"), false, 0, 1);
  SetExcavation(AddStage(m, "excavation H"), H);
  if (card >= 0)
  {
    CStepData_DAVOR* peck = AddStage(m, "peck check");
    peck->SetFlag(card == 0 ? DavorCard::Peck : DavorCard::Peck2, TRUE);
    peck->m_dPeck[0][card] = 0.65;
    peck->m_dPeck[1][card] = 0.2;
  }
  if (deeper > 0)
    SetExcavation(AddStage(m, "deeper"), deeper);
}

TEST(ApparentPressure, RetainedSidePressureAboveTheExcavationLevel)
{
  // Per layer (PECK): each layer its own apparent pressure from σv at H; averaged (PECK2): one
  // pressure of the thickness-weighted φ and c over H. Below H the active pressure stays.
  constexpr double kTolerance = 1e-9; // relative
  const double H = 6.0;
  struct Case
  {
    const char* name;
    Soil upper, lower;
    double surcharge;
    int card;
  };
  const Case cases[] = {
      {"sand, per layer", {1.8, 0, 30}, {1.8, 0, 30}, 0.0, 0},
      {"sand with a surcharge in the vertical stress", {1.8, 0, 30}, {1.8, 0, 30}, 2.0, 0},
      {"sand over stiff clay, per layer", {1.8, 0, 30}, {1.7, 2.0, 10}, 0.0, 0},
      {"sand over stiff clay, averaged", {1.8, 0, 30}, {1.7, 2.0, 10}, 0.0, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    BuildPeckWall(m, c.upper, c.lower, c.surcharge, H, c.card, 0.0);
    const auto run = AnalyseModel(m);
    const CWallStageResult& r = run->m_arrResult.at(3);
    ASSERT_TRUE(r.m_bApparent);
    EXPECT_EQ(r.m_nApparentCard, c.card);
    const double sv = c.surcharge + 3.0 * c.upper.gamma + (H - 3.0) * c.lower.gamma;
    EXPECT_NEAR(r.m_dApparentStress, sv, kTolerance * sv);
    const double averaged =
        Apparent((3.0 * c.upper.phi + 3.0 * c.lower.phi) / H, (3.0 * c.upper.c + 3.0 * c.lower.c) / H, sv);
    for (const CWallNodeResult& n : r.m_arrNode)
    {
      const Soil& soil = n.m_dDepth < 3.0 ? c.upper : c.lower;
      if (n.m_dDepth < H - 1e-9)
      {
        const double expected = c.card == 0 ? Apparent(soil.phi, soil.c, sv) : averaged;
        ASSERT_NEAR(n.m_dEarthPressure, expected, kTolerance * expected) << n.m_dDepth;
      }
    }
    // Below the excavation level where the wall moves towards the pit, the active pressure.
    const CWallNodeResult& below =
        r.m_arrNode.at(static_cast<std::size_t>(run->m_pAnalysis->GetMesh().GetNodeAt(H + 0.5)));
    ASSERT_GT(below.m_dDisplacement, 0.0);
    const double svBelow = sv + 0.5 * c.lower.gamma;
    const double ka = RankineKa(c.lower.phi);
    const double active = std::max(0.0, ka * svBelow - 2 * c.lower.c * std::sqrt(ka));
    EXPECT_NEAR(below.m_dEarthPressure, active, kTolerance * active + 1e-12);
    EXPECT_NEAR(r.m_dResidual, 0.0, 1e-9 * std::fabs(r.m_dLoad));
  }
}

TEST(ApparentPressure, CheckFromRestLeavesTheStagesAfterItAlone)
{
  // The check is the analysis of the undeformed wall with the supports in place (as if the strut
  // were installed before any excavation), and the next stage goes on from the stage before it.
  constexpr double kTolerance = 1e-9; // relative, over the peak
  const Soil sand{1.8, 0, 30};
  CTDM_Manager with, without, fromRest;
  BuildPeckWall(with, sand, sand, 0.0, 6.0, 0, 8.0);
  BuildPeckWall(without, sand, sand, 0.0, 6.0, -1, 8.0);
  // The same check as one stage: strut and excavation at once, the apparent pressure, from rest.
  BuildPeckWall(fromRest, sand, sand, 0.0, 6.0, -1, 0.0);
  fromRest.m_arrStepDAVOR[2]->SetFlag(DavorCard::Peck, TRUE);
  fromRest.m_arrStepDAVOR[2]->m_dPeck[0][0] = 0.65;
  fromRest.m_arrStepDAVOR[2]->m_dPeck[1][0] = 0.2;
  const auto a = AnalyseModel(with), b = AnalyseModel(without), c = AnalyseModel(fromRest);
  ASSERT_EQ(a->m_arrResult.size(), 5u);
  ASSERT_EQ(b->m_arrResult.size(), 4u);
  const CWallStageResult& after = a->m_arrResult[4];
  const CWallStageResult& plain = b->m_arrResult[3];
  ASSERT_EQ(after.m_arrNode.size(), plain.m_arrNode.size());
  for (std::size_t i = 0; i < after.m_arrNode.size(); ++i)
    ASSERT_EQ(after.m_arrNode[i].m_dDisplacement, plain.m_arrNode[i].m_dDisplacement) << i;
  EXPECT_EQ(after.m_arrStrut[0].m_dForce, plain.m_arrStrut[0].m_dForce);

  const CWallStageResult& check = a->m_arrResult[3];
  const CWallStageResult& rest = c->m_arrResult[2];
  ASSERT_TRUE(check.m_bApparent && rest.m_bApparent);
  EXPECT_EQ(check.m_arrStrut[0].m_dInstallDisplacement, 0.0);
  const double peak = PeakOf(rest, &CWallNodeResult::m_dDisplacement);
  ASSERT_EQ(check.m_arrNode.size(), rest.m_arrNode.size());
  for (std::size_t i = 0; i < check.m_arrNode.size(); ++i)
    ASSERT_NEAR(check.m_arrNode[i].m_dDisplacement, rest.m_arrNode[i].m_dDisplacement, kTolerance * peak)
        << i;
  EXPECT_NEAR(check.m_arrStrut[0].m_dForce, rest.m_arrStrut[0].m_dForce,
              kTolerance * rest.m_arrStrut[0].m_dForce);
  // The apparent diagram of sand is larger than the active one in total above H, and the strut,
  // installed on the undeformed wall, carries it: more than in the staged excavation.
  EXPECT_GT(check.m_arrStrut[0].m_dForce, a->m_arrResult[2].m_arrStrut[0].m_dForce);
}

TEST(ApparentPressure, MinimumActiveAndFurtherPressure)
{
  // A cantilever in a cohesive sand whose active pressure vanishes near the top: MINIMUM - ACTIVE
  // raises the active pressure to at least its value; PRESSURE adds its diagram within its depths.
  // Above the excavation level the cantilever moves towards the pit, so column 2 is that pressure.
  constexpr double kTolerance = 1e-9;
  const double gamma = 1.8, c = 1.0, ka = 1.0 / 3.0, H = 3.0;
  struct Case
  {
    const char* name;
    double minimum;
    bool further;
  };
  const Case cases[] = {
      {"smallest active pressure", 0.5, false},
      {"further pressure from 0 to 2 m", 0.0, true},
      {"both", 0.5, true},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CTDM_Manager m;
    m.AddSoil("cohesive sand", gamma, gamma - 1.0, c, 30.0, 3000.0, c, 30.0, 4000.0);
    m.AddProfile(0, 10.0, 0, 0);
    m.AddVWall(10.0, 0.02, 4.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
    m.m_dDivision = 0.1;
    CStepData_DAVOR* s = AddStage(m, "cantilever");
    s->m_nIteration = 100;
    s->m_dMinActive = k.minimum;
    if (k.further)
    {
      s->SetFlag(DavorCard::Pressure, TRUE);
      SetPoints(s->m_arrPressureDepth, s->m_arrPressure, {0.0, 2.0}, {1.0, 0.5});
    }
    SetExcavation(s, H);
    const auto run = AnalyseModel(m);
    const CWallStageResult& r = run->m_arrResult.at(0);
    for (const CWallNodeResult& n : r.m_arrNode)
    {
      if (n.m_dDepth >= H)
        break;
      ASSERT_GT(n.m_dDisplacement, 0.0);
      double expected = std::max(k.minimum, std::max(0.0, ka * gamma * n.m_dDepth - 2 * c * std::sqrt(ka)));
      if (k.further && n.m_dDepth <= 2.0)
        expected += 1.0 - 0.25 * n.m_dDepth;
      ASSERT_NEAR(n.m_dEarthPressure, expected, kTolerance * (1 + expected)) << n.m_dDepth;
    }
  }
}

} // namespace
} // namespace ksar::test
