// The elasto-plastic soil: the law of one point with its slip, the limits kept and the
// equilibrium of every stage after the iteration, the passive limit reached as the springs
// stiffen, and a stage that cannot settle within its iteration count.
#include "Analysis/SoilSpring.h"
#include "Fixtures/ModelDecks.h"
#include "WallEngineErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ksar::test
{
namespace
{

TEST(ElastoPlastic, PointLawAndSlip)
{
  // p0 = 2, limits [1, 5], Ks = 100: elastic between u = -0.01 and 0.03 (excavation side).
  struct Case
  {
    const char* name;
    double sense, u;
    WallSpringMode mode;
    double pressure, slipAfter;
  };
  const Case cases[] = {
      {"elastic towards the excavation", 1, 0.02, WallSpringMode::Elastic, 4.0, 0.0},
      {"beyond the passive limit", 1, 0.05, WallSpringMode::Passive, 5.0, 0.05 - 0.03},
      {"below the active limit", 1, -0.02, WallSpringMode::Active, 1.0, -0.02 + 0.01},
      {"retained side pushed back", -1, -0.02, WallSpringMode::Elastic, 4.0, 0.0},
      {"retained side left behind", -1, 0.02, WallSpringMode::Active, 1.0, -0.02 + 0.01},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWallSoilPoint point;
    point.m_dSense = c.sense;
    point.m_limits = {2.0, 1.0, 5.0};
    point.m_dKs = 100.0;
    point.m_dWidth = 1.0;
    point.m_nMode = GetSoilPointMode(point, c.u);
    EXPECT_EQ(point.m_nMode, c.mode);
    EXPECT_NEAR(GetSoilPointPressure(point, c.u), c.pressure, 1e-12);
    SettleSoilPoint(point, c.u);
    EXPECT_NEAR(point.m_dSlip, c.slipAfter, 1e-12);
    // Unloading from the limit reached starts at Ks from it.
    point.m_nMode = WallSpringMode::Elastic;
    EXPECT_NEAR(GetTrialPressure(point, c.u), c.pressure, 1e-12);
  }
}

TEST(ElastoPlastic, APointLeavesItsLimitOnlyBeyondTheRoundOff)
{
  // p0 = 2, limits [1, 5], Ks = 100, at u = 0.03 the trial pressure is the passive limit; the band
  // is WALL_STATE_HYSTERESIS (|p0| + Ks |u|) = 5e-10 there.
  struct Case
  {
    const char* name;
    WallSpringMode before;
    double below; // how far the trial pressure lies below the passive limit
    WallSpringMode after;
  };
  const Case cases[] = {
      {"at the limit, back inside by round-off", WallSpringMode::Passive, 1e-12, WallSpringMode::Passive},
      {"at the limit, back inside by more", WallSpringMode::Passive, 1e-6, WallSpringMode::Elastic},
      {"elastic just inside stays elastic", WallSpringMode::Elastic, 1e-12, WallSpringMode::Elastic},
      {"elastic just beyond reaches the limit", WallSpringMode::Elastic, -1e-12, WallSpringMode::Passive},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CWallSoilPoint point;
    point.m_limits = {2.0, 1.0, 5.0};
    point.m_dKs = 100.0;
    point.m_dWidth = 1.0;
    point.m_nMode = c.before;
    EXPECT_EQ(GetSoilPointMode(point, 0.03 - c.below / 100.0), c.after);
  }
}

TEST(ElastoPlastic, EveryStageKeepsItsLimitsAndEquilibrium)
{
  struct Case
  {
    const char* name;
    double pile, w2, w3;
  };
  const Case cases[] = {{"continuous wall", 1.0, 1.0, 1.0}, {"H-pile wall", 1.8, 0.9, 0.3}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    BuildStagedWall(m, 1.0, c.pile, c.w2, c.w3);
    const auto run = AnalyseModel(m);
    for (const CWallStageResult& r : run->m_arrResult)
    {
      SCOPED_TRACE(r.m_nIndex);
      EXPECT_GE(r.m_nIterations, 1);
      EXPECT_LE(r.m_nIterations, r.m_nIterationLimit);
      const double scale =
          std::fabs(r.m_dLoad) + std::fabs(r.m_dReactionTotal) + std::fabs(r.m_dSupportTotal);
      EXPECT_NEAR(r.m_dResidual, 0.0, 1e-9 * scale);
      for (const CWallNodeResult& n : r.m_arrNode)
      {
        EXPECT_GE(n.m_dEarthPressure, 0.0) << n.m_dDepth;
        if (n.m_dDepth < r.m_dExcavation)
          continue;
        EXPECT_GE(n.m_dReaction, n.m_dActiveLimit - 1e-9) << n.m_dDepth;
        EXPECT_LE(n.m_dReaction, n.m_dPassiveLimit + 1e-9) << n.m_dDepth;
      }
      // Struts take no tension, anchors no compression.
      for (const auto* list : {&r.m_arrStrut, &r.m_arrAnchor})
        for (const CWallSupportResult& s : *list)
          EXPECT_GE(s.m_dForce, 0.0);
    }
  }
}

// A cantilever sheet pile in uniform sand (γ 1.8, φ 30°), excavated to d, embedded e.
void BuildCantilever(CTDM_Manager& m, double d, double embedment, double ks)
{
  m.AddSoil("sand", 1.8, 0.8, 0.0, 30.0, ks);
  m.AddProfile(0, d + embedment, 0, 0);
  m.AddVWall(d + embedment, 0.02, 2.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  m.m_dDivision = 0.1;
  CStepData_DAVOR* s = AddStage(m, "cantilever");
  s->m_nIteration = 500;
  SetExcavation(s, d);
}

TEST(ElastoPlastic, StifferSoilReachesThePassiveLimitBelowTheExcavation)
{
  // Just below the excavation level the passive pressure Kp γ (z - d) is small: the stiffer the
  // soil, the deeper it is reached; the moment's peak lies below the excavation level.
  const double d = 3.0, e = 5.0;
  double previousDepth = -1;
  for (double ks : {1.0e3, 1.0e4, 1.0e5})
  {
    SCOPED_TRACE(ks);
    CTDM_Manager m;
    BuildCantilever(m, d, e, ks);
    const auto run = AnalyseModel(m);
    const CWallStageResult& r = run->m_arrResult.at(0);
    double plastic = d;
    for (const CWallNodeResult& n : r.m_arrNode)
    {
      if (n.m_dDepth <= d)
        continue;
      if (n.m_dReaction < n.m_dPassiveLimit - 1e-9)
        break;
      plastic = n.m_dDepth;
    }
    EXPECT_GT(plastic, d);
    EXPECT_GE(plastic, previousDepth);
    previousDepth = plastic;
    const double zMax = std::fabs(r.m_maxMoment.m_dValue) >= std::fabs(r.m_minMoment.m_dValue)
                            ? r.m_maxMoment.m_dDepth
                            : r.m_minMoment.m_dDepth;
    EXPECT_GT(zMax, d);
  }
}

TEST(ElastoPlastic, AStrutPulledByTheWallLiftsOff)
{
  // A strut installed before any excavation, then an anchor with a large prestress below it pulls
  // the wall back: the strut would carry tension and lifts off instead; the wall is as if the
  // strut had been removed.
  auto build = [](CTDM_Manager& m, bool removeStrut)
  {
    m.AddSoil("sand", 1.8, 0.8, 0.0, 30.0, 2000.0);
    m.AddProfile(0, 12.0, 0, 0);
    m.AddVWall(12.0, 0.02, 2.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
    m.AddStrut(0.5, 0.01, 10.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0);
    m.AddAnchor(2.0, 0.0005, 20.0, 12.0, 1.0, 80.0, 0.0, 0.0, 0, "anchor");
    m.m_dDivision = 0.25;
    CStepData_DAVOR* s1 = AddStage(m, "strut");
    s1->m_nIteration = 500;
    SetSupportCard(s1, false, 0, 1);
    SetExcavation(s1, 1.0);
    CStepData_DAVOR* s2 = AddStage(m, "anchor prestressed");
    s2->m_nIteration = 500;
    SetSupportCard(s2, false, 1, 1);
    if (removeStrut)
      SetSupportCard(s2, true, 0, 1);
    SetExcavation(s2, 3.0);
  };
  CTDM_Manager lifted, removed;
  build(lifted, false);
  build(removed, true);
  const auto a = AnalyseModel(lifted);
  const auto b = AnalyseModel(removed);
  const CWallStageResult& ra = a->m_arrResult.at(1);
  const CWallStageResult& rb = b->m_arrResult.at(1);
  ASSERT_TRUE(ra.m_arrStrut.at(0).m_bActive);
  EXPECT_TRUE(ra.m_arrStrut[0].m_bLifted);
  EXPECT_EQ(ra.m_arrStrut[0].m_dForce, 0.0);
  EXPECT_GT(ra.m_arrAnchor.at(0).m_dForce, 0.0);
  const double peak = PeakOf(rb, &CWallNodeResult::m_dDisplacement);
  for (std::size_t i = 0; i < ra.m_arrNode.size(); ++i)
    EXPECT_NEAR(ra.m_arrNode[i].m_dDisplacement, rb.m_arrNode[i].m_dDisplacement, 1e-9 * peak);
}

TEST(ElastoPlastic, AStageThatCannotSettleNamesItself)
{
  CTDM_Manager m;
  BuildCantilever(m, 3.0, 5.0, 1.0e5);
  m.m_arrStepDAVOR[0]->m_nIteration = 1;
  try
  {
    AnalyseModel(m);
    FAIL() << "no exception";
  }
  catch (const CWallAnalysisException& ex)
  {
    EXPECT_EQ(ex.m_nStage, 1);
    EXPECT_NE(std::string(ex.what()).find("ITERATION"), std::string::npos) << ex.what();
  }
}

} // namespace
} // namespace ksar::test
