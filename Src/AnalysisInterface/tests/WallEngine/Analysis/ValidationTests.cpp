// Validation of the staged analysis through whole decks written by the analysis interface: a
// single-propped wall against a hand calculation, Hetényi's end load through the deck, the
// equilibrium of every stage, H-pile walls against their continuous equivalent and the "m" and
// "SI" unit systems against each other.
#include "Fixtures/ModelDecks.h"
#include "Fixtures/HandModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace ksar::test
{
namespace
{

constexpr double kSteelE = PROPPED_WALL_STEEL_E;

TEST(Validation, SinglePropWallAgainstHandCalculation)
{
  // The hand calculation of SolveProppedWallByHand.
  constexpr double kTolerance = 0.005; // relative
  struct Case
  {
    const char* name;
    double d, embedment, ks, strutArea, EI;
  };
  const Case cases[] = {
      {"stiff springs", 6.0, 6.0, 1.0e5, 0.01, 4284.0},
      {"moderate springs", 6.0, 8.0, 1.0e4, 0.01, 4284.0},
      {"soft prop", 5.0, 8.0, 5.0e3, 0.0005, 10000.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    BuildProppedWall(m, c.d, c.embedment, c.ks, c.strutArea, c.EI);
    const auto run = AnalyseModel(m);
    const CWallStageResult& r = run->m_arrResult.at(0);

    const CProppedWallHand hand =
        SolveProppedWallByHand(1.8 / 3.0, c.d, c.ks, kSteelE * c.strutArea / 10.0, c.EI);
    const double R = hand.m_dProp, zMax = hand.m_dMaxMomentDepth, mMax = hand.m_dMaxMoment;
    const double mLevel = hand.m_dLevelMoment, d = c.d;
    EXPECT_NEAR(r.m_arrStrut.at(0).m_dMemberForce, R, kTolerance * R);
    EXPECT_NEAR(r.m_maxMoment.m_dValue, mMax, kTolerance * mMax);
    EXPECT_NEAR(r.m_maxMoment.m_dDepth, zMax, 0.1);
    const CWallMesh& mesh = run->m_pAnalysis->GetMesh();
    EXPECT_NEAR(r.m_arrNode.at(static_cast<std::size_t>(mesh.GetNodeAt(d))).m_dMoment, mLevel,
                kTolerance * std::fabs(mLevel));
  }
}

TEST(Validation, StiffSpringsApproachTheProppedCantilever)
{
  // With springs stiff enough to clamp the wall at the excavation level and a rigid prop, the
  // span is a propped cantilever under a triangular load: R = a d² / 10, fixed-end moment
  // -a d³ / 15 (retained face in tension). The springs are linear only until the retained sand
  // reaches its passive pressure where the wall rebounds into it below the excavation level,
  // which takes a little of the clamping away.
  constexpr double kTolerance = 0.1;
  CTDM_Manager m;
  const double d = 6.0, a = 0.6;
  BuildProppedWall(m, d, 6.0, 1.0e10, 10.0, 4284.0);
  const auto run = AnalyseModel(m);
  const CWallStageResult& r = run->m_arrResult.at(0);
  EXPECT_NEAR(r.m_arrStrut.at(0).m_dMemberForce, a * d * d / 10, kTolerance * a * d * d / 10);
  const double fixedEnd = -a * d * d * d / 15;
  EXPECT_NEAR(r.m_minMoment.m_dValue, fixedEnd, kTolerance * std::fabs(fixedEnd));
}

TEST(Validation, EndForceThroughTheDeckAgainstHetenyi)
{
  // A long wall in springs from the top (no excavation), cohesion that cancels the active
  // pressure, and a strut of negligible stiffness whose prestress P pushes the top back: the
  // semi-infinite beam with an end force -P (u(0) = -2βP/k, M(z) = (P/β) e^(-βz) sin βz).
  constexpr double kTolerance = 0.01;
  const double ks = 3000.0, EI = 2380.0, P = 12.0;
  const double beta = std::pow(ks / (4 * EI), 0.25);
  const double length = 14.0 / beta;
  CTDM_Manager m;
  m.AddSoil("clay", 1.8, 0.8, 1000.0, 0.0, ks);
  m.AddProfile(0, length, 0, 0);
  m.AddVWall(length, 0.01, EI / kSteelE, kSteelE, 1.0, 1.0, 1.0, 0.0);
  m.AddStrut(0.0, 1e-6, 1000.0, 1.0, P, 0.0, 0.0, 0.0, 0, 0, 0);
  m.m_dDivision = 0.1;
  CStepData_DAVOR* s = AddStage(m, "prestress at the top");
  SetSupportCard(s, false, 0, 1);
  const auto run = AnalyseModel(m);
  const CWallStageResult& r = run->m_arrResult.at(0);
  double peakM = P / beta * std::exp(-std::numbers::pi / 4) * std::sin(std::numbers::pi / 4);
  for (const CWallNodeResult& n : r.m_arrNode)
  {
    const double z = n.m_dDepth;
    const double u = -2 * beta * P / ks * std::exp(-beta * z) * std::cos(beta * z);
    const double moment = P / beta * std::exp(-beta * z) * std::sin(beta * z);
    EXPECT_NEAR(n.m_dDisplacement, u, kTolerance * 2 * beta * P / ks) << "u at " << z;
    EXPECT_NEAR(n.m_dMoment, moment, kTolerance * peakM) << "M at " << z;
    // The retained clay has no active pressure and resists with k where the wall is pushed back.
    EXPECT_NEAR(n.m_dEarthPressure, ks * std::max(0.0, -n.m_dDisplacement), 1e-9 * ks * 2 * beta * P / ks);
  }
  // The strut (k = 0.02 per metre) keeps its prestress to within k u.
  EXPECT_NEAR(r.m_arrStrut.at(0).m_dMemberForce, P, 1e-4 * P);
}

TEST(Validation, SinglePropHPileWallInThreeExcavations)
{
  // An H-pile wall (piles at 1.8 m, w2 = 0.9, w3 = 0.3) in sand, excavated to 2 m, propped at
  // 1 m, then excavated to 4.5 m and 7 m. The prop carries only the displacement after its
  // installation: its force is k (u - u1) with u1 the displacement of the first excavation at
  // its node, nothing at its own stage; prop force, displacement and moment grow with the depth.
  CTDM_Manager m;
  m.AddSoil("sand", 1.8, 0.9, 0.0, 30.0, 3000.0, 0.0, 30.0, 4000.0);
  m.AddProfile(0, 13.0, 0, 0);
  m.AddVWall(13.0, 0.0119, 2.04e-4 * 1.8, kSteelE, 1.8, 0.9, 0.3, 0.0);
  m.AddStrut(1.0, 0.0119, 12.0, 3.6, 0.0, 0.0, 0.0, 0.0, 0, 0, 0);
  m.m_dDivision = 0.1;
  SetExcavation(AddStage(m, "excavation 2.0"), 2.0);
  SetSupportCard(AddStage(m, "prop"), false, 0, 1);
  SetExcavation(AddStage(m, "excavation 4.5"), 4.5);
  SetExcavation(AddStage(m, "excavation 7.0"), 7.0);
  for (INT_PTR i = 0; i < m.m_arrStepDAVOR.GetSize(); ++i)
    m.m_arrStepDAVOR[i]->m_nIteration = 100;
  const auto run = AnalyseModel(m);
  ASSERT_EQ(run->m_arrResult.size(), 4u);
  const CWallSupport& prop = run->m_pAnalysis->GetSupports(WallMemberKind::Strut).at(0);
  const std::size_t node = static_cast<std::size_t>(prop.m_nNode);
  const double u1 = run->m_arrResult[0].m_arrNode[node].m_dDisplacement;
  ASSERT_GT(u1, 0.0);
  EXPECT_NEAR(prop.m_dStiffness, kSteelE * 0.0119 / (12.0 * 3.6), 1e-9 * prop.m_dStiffness);
  for (std::size_t st = 1; st < 4; ++st)
  {
    SCOPED_TRACE(st + 1);
    const CWallSupportResult& r = run->m_arrResult[st].m_arrStrut.at(0);
    ASSERT_TRUE(r.m_bActive);
    EXPECT_EQ(r.m_dInstallDisplacement, u1);
    const double u = run->m_arrResult[st].m_arrNode[node].m_dDisplacement;
    EXPECT_EQ(r.m_dForce, prop.m_dStiffness * (u - u1));
    EXPECT_EQ(r.m_dMemberForce, r.m_dForce * 3.6);
  }
  const double final = run->m_arrResult[3].m_arrStrut[0].m_dForce;
  // At its installation the wall does not move: the prop takes nothing of stage 1.
  EXPECT_NEAR(run->m_arrResult[1].m_arrStrut[0].m_dForce, 0.0, 1e-9 * final);
  EXPECT_GT(run->m_arrResult[2].m_arrStrut[0].m_dForce, 0.0);
  EXPECT_GT(final, run->m_arrResult[2].m_arrStrut[0].m_dForce);
  // Over the excavations the wall moves on at the prop and its moment grows; after the prop, the
  // largest movement since the first excavation grows too (the cantilever's top movement of
  // stage 1 may exceed the propped wall's largest one).
  auto movedSince = [&run](std::size_t st)
  {
    double peak = 0;
    for (std::size_t i = 0; i < run->m_arrResult[st].m_arrNode.size(); ++i)
      peak = std::max(peak, std::fabs(run->m_arrResult[st].m_arrNode[i].m_dDisplacement -
                                      run->m_arrResult[0].m_arrNode[i].m_dDisplacement));
    return peak;
  };
  const std::size_t excavations[] = {0, 2, 3};
  for (std::size_t k = 1; k < 3; ++k)
  {
    const CWallStageResult& before = run->m_arrResult[excavations[k - 1]];
    const CWallStageResult& after = run->m_arrResult[excavations[k]];
    EXPECT_GT(PeakOf(after, &CWallNodeResult::m_dMoment), PeakOf(before, &CWallNodeResult::m_dMoment));
    EXPECT_GT(after.m_arrNode[node].m_dDisplacement, before.m_arrNode[node].m_dDisplacement);
    EXPECT_GT(movedSince(excavations[k]), movedSince(excavations[k - 1]));
  }
  EXPECT_GT(std::fabs(run->m_arrResult[3].m_maxDisplacement.m_dValue),
            std::fabs(run->m_arrResult[2].m_maxDisplacement.m_dValue));
}

TEST(Validation, EveryStageIsInEquilibrium)
{
  struct Case
  {
    const char* name;
    double pile, w2, w3;
    LONG bottom;
  };
  const Case cases[] = {
      {"H-pile wall, free tip", 1.8, 0.9, 0.3, 0},
      {"continuous wall, hinged tip", 1.0, 1.0, 1.0, 1},
      {"H-pile wall, fixed tip", 1.8, 0.9, 0.3, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    BuildStagedWall(m, 1.0, c.pile, c.w2, c.w3, c.bottom);
    const auto run = AnalyseModel(m);
    ASSERT_EQ(run->m_arrResult.size(), 8u);
    for (const CWallStageResult& r : run->m_arrResult)
    {
      SCOPED_TRACE(r.m_nIndex);
      const double scale = std::fabs(r.m_dLoad) + std::fabs(r.m_dReactionTotal) +
                           std::fabs(r.m_dSupportTotal) + std::fabs(r.m_dTipForce);
      // Pressures - subgrade reaction - supports + tip restraint = 0.
      EXPECT_NEAR(r.m_dLoad - r.m_dReactionTotal - r.m_dSupportTotal + r.m_dTipForce, 0.0, 1e-9 * scale);
      EXPECT_NEAR(r.m_dResidual, 0.0, 1e-9 * scale);
      // The free top carries no shear and no moment; a free tip neither.
      const double peakV = PeakOf(r, &CWallNodeResult::m_dShear);
      const double peakM = PeakOf(r, &CWallNodeResult::m_dMoment);
      EXPECT_NEAR(r.m_arrNode.front().m_dShear, 0.0, 1e-7 * peakV);
      EXPECT_NEAR(r.m_arrNode.front().m_dMoment, 0.0, 1e-7 * peakM);
      if (c.bottom == 0)
      {
        EXPECT_EQ(r.m_dTipForce, 0.0);
        EXPECT_NEAR(r.m_arrNode.back().m_dShear, 0.0, 1e-7 * peakV);
      }
      else
      {
        EXPECT_NEAR(r.m_arrNode.back().m_dShear, r.m_dTipForce, 1e-7 * peakV);
      }
      if (c.bottom != 2)
      {
        EXPECT_NEAR(r.m_arrNode.back().m_dMoment, 0.0, 1e-7 * peakM);
      }
      // The support forces per member follow from the forces per metre.
      for (std::size_t k = 0; k < r.m_arrStrut.size(); ++k)
        EXPECT_DOUBLE_EQ(r.m_arrStrut[k].m_dMemberForce, r.m_arrStrut[k].m_dForce * 3.0);
      const double cos30 = std::cos(std::numbers::pi / 6);
      EXPECT_NEAR(r.m_arrAnchor[0].m_dMemberForce, r.m_arrAnchor[0].m_dForce * 2.0 / cos30,
                  1e-12 * (std::fabs(r.m_arrAnchor[0].m_dMemberForce) + 1));
    }
  }
}

// Largest relative difference of two stage results' per-metre quantities, each quantity scaled:
// a result b expected to be scale times a.
void ExpectScaled(const CWallStageResult& a, const CWallStageResult& b, double forceScale, double tolerance)
{
  ASSERT_EQ(a.m_arrNode.size(), b.m_arrNode.size());
  const double peakU = PeakOf(a, &CWallNodeResult::m_dDisplacement);
  const double peakP = PeakOf(a, &CWallNodeResult::m_dEarthPressure);
  const double peakR = PeakOf(a, &CWallNodeResult::m_dReaction);
  const double peakV = PeakOf(a, &CWallNodeResult::m_dShear);
  const double peakM = PeakOf(a, &CWallNodeResult::m_dMoment);
  const double peakW = PeakOf(a, &CWallNodeResult::m_dWaterPressure);
  for (std::size_t i = 0; i < a.m_arrNode.size(); ++i)
  {
    const CWallNodeResult& x = a.m_arrNode[i];
    const CWallNodeResult& y = b.m_arrNode[i];
    EXPECT_EQ(x.m_dDepth, y.m_dDepth);
    EXPECT_NEAR(y.m_dDisplacement, x.m_dDisplacement, tolerance * peakU);
    EXPECT_NEAR(y.m_dEarthPressure, forceScale * x.m_dEarthPressure, tolerance * forceScale * peakP);
    EXPECT_NEAR(y.m_dReaction, forceScale * x.m_dReaction, tolerance * forceScale * peakR);
    EXPECT_NEAR(y.m_dShear, forceScale * x.m_dShear, tolerance * forceScale * peakV);
    EXPECT_NEAR(y.m_dMoment, forceScale * x.m_dMoment, tolerance * forceScale * peakM);
    EXPECT_NEAR(y.m_dWaterPressure, forceScale * x.m_dWaterPressure,
                tolerance * forceScale * (peakW + 1e-30));
  }
  for (std::size_t k = 0; k < a.m_arrStrut.size(); ++k)
    EXPECT_NEAR(b.m_arrStrut[k].m_dMemberForce, forceScale * a.m_arrStrut[k].m_dMemberForce,
                tolerance * forceScale * (std::fabs(a.m_arrStrut[k].m_dMemberForce) + 1));
  for (std::size_t k = 0; k < a.m_arrAnchor.size(); ++k)
    EXPECT_NEAR(b.m_arrAnchor[k].m_dMemberForce, forceScale * a.m_arrAnchor[k].m_dMemberForce,
                tolerance * forceScale * (std::fabs(a.m_arrAnchor[k].m_dMemberForce) + 1));
}

TEST(Validation, HPileWallEqualsItsContinuousEquivalent)
{
  // An H-pile wall at 1.8 m whose widths w2 and w3 equal the spacing, computed per pile with the
  // pile's E I, gives the per-metre results of a continuous wall of E I / 1.8. A w2 beyond the
  // spacing is capped at it.
  constexpr double kTolerance = 1e-9;
  CTDM_Manager pile, continuous, capped;
  BuildStagedWall(pile, 1.0, 1.8, 1.8, 1.8);
  BuildStagedWall(continuous, 1.0, 1.0, 1.0, 1.0);
  BuildStagedWall(capped, 1.0, 1.8, 5.4, 1.8);
  const auto a = AnalyseModel(pile);
  const auto b = AnalyseModel(continuous);
  const auto c = AnalyseModel(capped);
  ASSERT_EQ(a->m_arrResult.size(), b->m_arrResult.size());
  for (std::size_t s = 0; s < a->m_arrResult.size(); ++s)
  {
    SCOPED_TRACE(s + 1);
    ExpectScaled(a->m_arrResult[s], b->m_arrResult[s], 1.0, kTolerance);
    ExpectScaled(a->m_arrResult[s], c->m_arrResult[s], 1.0, kTolerance);
  }
}

TEST(Validation, HPileWidthsActBelowTheExcavationLevelOnly)
{
  // Narrowing w3 (the loaded width below the excavation level) lowers the load but leaves the
  // pressure intensity and everything above the excavation level's loading unchanged.
  CTDM_Manager wide, narrow;
  BuildStagedWall(wide, 1.0, 1.8, 0.9, 0.9);
  BuildStagedWall(narrow, 1.0, 1.8, 0.9, 0.3);
  const auto a = AnalyseModel(wide);
  const auto b = AnalyseModel(narrow);
  const CWallStageResult& ra = a->m_arrResult.front();
  const CWallStageResult& rb = b->m_arrResult.front();
  // Where the wall moves towards the excavation the retained soil acts with its active pressure,
  // the same intensity in both; where it rebounds into the soil the pressure follows the wall.
  for (std::size_t i = 0; i < ra.m_arrNode.size(); ++i)
  {
    if (ra.m_arrNode[i].m_dDisplacement >= 0 && rb.m_arrNode[i].m_dDisplacement >= 0)
    {
      EXPECT_DOUBLE_EQ(ra.m_arrNode[i].m_dEarthPressure, rb.m_arrNode[i].m_dEarthPressure);
    }
  }
  EXPECT_LT(rb.m_dLoad, ra.m_dLoad);
}

TEST(Validation, TheRetainedSoilResistsOverTheResistingWidthBelowTheExcavationLevel)
{
  // An H-pile wall (spacing w1 2.0 m, 3B = w2 0.9 m, B = w3 0.3 m), 10 m long, all of it below the
  // excavation level (nothing excavated), pushed back into the retained soil by a strut at mid-depth
  // with a prestress of 100 kN per strut at 2.0 m and next to no stiffness (E A / (L s) = 1 kN/m²
  // against the soil's 45 000). In the light clay (γ 1 kN/m³,
  // φ 0, c 100 kPa) the active pressure γ z - 2c is 0 down the whole wall, so both sides start at
  // 0: the excavation side lets go of the wall and only the retained soil resists, elastically
  // (Ks u = 11 kPa, far below its passive γ z + 2c), as the excavation side would: over the
  // resisting width min(w2, w1) / w1 = 0.45 per metre. The wall is
  // rigid (E I / w1 = 1e9 kN m²/m), so it translates by
  //   u = (P / s) / (Ks (w2 / w1) L) = 50 / (10 000 × 0.45 × 10) = 1.1111 mm
  // towards the retained side (not 3.3333 mm, the load width w3 / w1 = 0.15).
  CTDM_Manager m;
  m.m_nUnit = 1;
  m.AddSoil("clay", 1.0, 1.0, 100.0, 0.0, 1.0e4);
  m.AddProfile(0, 20.0, 0, 0);
  m.AddVWall(10.0, 0.02, 10.0, 2.0e8, 2.0, 0.9, 0.3, 0.0);
  m.m_dDivision = 0.1;
  m.AddStrut(5.0, 1.0e-7, 10.0, 2.0, 100.0, 0.0, 0.0, 0.0, 0, 0, 0);
  SetSupportCard(AddStage(m, "prestressed strut"), false, 0, 1);
  const auto run = AnalyseModel(m);
  const CWallStageResult& r = run->m_arrResult.at(0);
  for (const CWallNodeResult& n : r.m_arrNode)
    EXPECT_NEAR(n.m_dDisplacement, -1.1111e-3, 0.002 * 1.1111e-3) << n.m_dDepth;
}

TEST(Validation, UnitSystemsDifferByTenExactly)
{
  // The same wall in "m" and in "SI" (every force-based value ten times): displacements equal,
  // pressures, section forces and support forces ten times, to round-off.
  constexpr double kTolerance = 1e-9;
  CTDM_Manager tonf, si;
  BuildStagedWall(tonf, 1.0, 1.8, 0.9, 0.3);
  BuildStagedWall(si, 10.0, 1.8, 0.9, 0.3);
  const auto a = AnalyseModel(tonf);
  const auto b = AnalyseModel(si);
  EXPECT_EQ(b->m_deck.m_nUnit, WallUnitSystem::SI);
  ASSERT_EQ(a->m_arrResult.size(), b->m_arrResult.size());
  for (std::size_t s = 0; s < a->m_arrResult.size(); ++s)
  {
    SCOPED_TRACE(s + 1);
    ExpectScaled(a->m_arrResult[s], b->m_arrResult[s], 10.0, kTolerance);
  }
}

} // namespace
} // namespace ksar::test
