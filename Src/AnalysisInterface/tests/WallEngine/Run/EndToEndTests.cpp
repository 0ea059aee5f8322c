// Whole runs as the analysis pages make them: the analysis interface's deck writer, the spawned
// sxr program, the listing and totals readers and the result queries, against hand models.
#include "Fixtures/ModelDecks.h"
#include "Fixtures/HandModels.h"
#include "Fixtures/SxrProgram.h"
#include "Results/EngineExit.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ksar::test
{
namespace
{

// Writes the model's deck, runs sxr on it and reads its results back into the model.
void RunThroughSxr(CTDM_Manager& m)
{
  TempDir dir;
  WriteModelDeck(m, dir.File("wall.dat"));
  const ProgramOutcome run = RunSxr(dir.File("wall.dat"));
  ASSERT_TRUE(run.m_bExited) << run.m_nSignal;
  ASSERT_EQ(run.m_nExitCode, 0) << run.m_strStderr;
  EXPECT_EQ(m.ReadOutput(dir.File("wall.out").c_str()), TDMReadStatus::Read);
  for (INT_PTR i = 0; i < m.m_ReadReport.m_arrMessage.GetSize(); ++i)
    ADD_FAILURE() << m.m_ReadReport.m_arrMessage[i].str();
}

TEST(EndToEnd, ProppedWallForcesAndMaximaAgainstTheHandCalculation)
{
  // The single-propped wall with linear springs below the excavation level: the prop force, its
  // largest value over the stages, the largest span moment of the totals, the moment at the
  // excavation level and the top displacement R / kp of the listing, as the queries give them.
  constexpr double kTolerance = 0.005; // relative, as the in-process validation
  const double d = 6.0, ks = 1.0e4, area = 0.01, EI = 4284.0;
  CTDM_Manager m;
  BuildProppedWall(m, d, 8.0, ks, area, EI);
  RunThroughSxr(m);
  const double kp = PROPPED_WALL_STEEL_E * area / 10.0;
  const CProppedWallHand hand = SolveProppedWallByHand(1.8 / 3.0, d, ks, kp, EI);
  BOOL exist = FALSE;
  EXPECT_NEAR(m.GetValueStrutForce(0, 0, &exist), hand.m_dProp, kTolerance * hand.m_dProp);
  EXPECT_TRUE(exist);
  EXPECT_NEAR(m.GetValueStrutForceMax(0), hand.m_dProp, kTolerance * hand.m_dProp);
  // Pile-force columns 2 and 3: the largest moment of the stage and its depth.
  EXPECT_NEAR(m.GetValuePileForce(0, 2), hand.m_dMaxMoment, kTolerance * hand.m_dMaxMoment);
  EXPECT_NEAR(m.GetValuePileForce(0, 3), hand.m_dMaxMomentDepth, 0.1);
  EXPECT_NEAR(m.GetValueResult(0, d, 6), hand.m_dLevelMoment, kTolerance * std::fabs(hand.m_dLevelMoment));
  const double top = hand.m_dProp / kp * 1000.0; // mm
  EXPECT_NEAR(m.GetValueResult(0, 0.0, 3), top, kTolerance * top);
}

TEST(EndToEnd, AWallThatCannotStandIsAFailedAnalysisWithTheEnginesMessage)
{
  // A cantilever in sand (γ 1.8, φ 30°) 6 m long excavated to 4.5 m: far too short to stand.
  CTDM_Manager m;
  m.AddSoil("sand", 1.8, 0.9, 0.0, 30.0, 3000.0);
  m.AddProfile(0, 6.0, 0, 0);
  m.AddVWall(6.0, 0.02, 4.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  m.m_dDivision = 0.1;
  SetExcavation(AddStage(m, "too short"), 4.5);
  TempDir dir;
  WriteModelDeck(m, dir.File("wall.dat"));
  const ProgramOutcome run = RunSxr(dir.File("wall.dat"));
  ASSERT_TRUE(run.m_bExited) << run.m_nSignal;
  EXPECT_EQ(run.m_nExitCode, 3) << run.m_strStderr;
  EXPECT_EQ(NoteEngineExit(m.m_ReadReport, run.m_nExitCode, run.m_strStderr.c_str(),
                           dir.File("wall.out").c_str(), dir.File("wall.tot").c_str()),
            TDMReadStatus::AnalysisFailed);
  ASSERT_EQ(m.m_ReadReport.m_arrMessage.GetSize(), 1);
  const std::string message = m.m_ReadReport.m_arrMessage[0].str();
  EXPECT_NE(message.find("stage 1: the wall is not held"), std::string::npos) << message;
}

TEST(EndToEnd, EmbedmentSafetyFactorAgainstFreeEarthSupport)
{
  // A cantilever sheet pile in sand (γ 1.8, φ 30°: Ka = 1/3, Kp = 3), L = 9 m excavated to 3 m:
  // about the toe Ma = Ka γ L³ / 6 and Mp = Kp γ D³ / 6, D = L - d, so the factor the analysis
  // pages compare is Kp D³ / (Ka L³).
  constexpr double kTolerance = 1e-3; // relative: the moments are printed with three decimals
  const double L = 9.0, d = 3.0;
  CTDM_Manager m;
  m.AddSoil("sand", 1.8, 0.8, 0.0, 30.0, 5000.0);
  m.AddProfile(0, L, 0, 0);
  m.AddVWall(L, 0.02, 2.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  m.m_dDivision = 0.25;
  CStepData_DAVOR* s = AddStage(m, "excavation and embedment check");
  s->m_nIteration = 500;
  s->m_bDepthCheck = TRUE;
  s->m_bGroundSettlement = TRUE;
  s->m_dSettlementWidth = 4.0;
  SetExcavation(s, d);
  RunThroughSxr(m);
  const double factor = 3.0 * std::pow(L - d, 3) / (std::pow(L, 3) / 3.0);
  ASSERT_TRUE(m.m_bSafetyFactor);
  EXPECT_NEAR(m.m_dSafetyFactor, factor, kTolerance * factor);
  // The settlement lines come with six distances from the wall to the influence distance of the
  // pit 4 m wide: Hp = 0.5 × 4 × tan 60° = 3.464102, D = (3 + Hp) tan 30° = 3.732051; and a parabola
  // that ends at 0.
  ASSERT_EQ(m.m_arrSettleDist.GetSize(), 6);
  ASSERT_EQ(m.m_arrSettleValue.GetSize(), 6);
  EXPECT_NEAR(m.m_arrSettleDist[5], 3.732051, 1e-3);
  EXPECT_EQ(m.m_arrSettleValue[5], 0.0);
  EXPECT_GT(m.m_arrSettleValue[0], m.m_arrSettleValue[1]);
}

TEST(EndToEnd, ConstructionDeckReadsBackWithItsSupportForces)
{
  // The eight-stage wall, then the permanent structure (slab and wall with its back-fill), the
  // anchor removed as the structure takes over, the water rising, and the apparent-pressure
  // check: every stage reads back, and the queries give the forces of the in-process analysis.
  CTDM_Manager m;
  BuildStagedWall(m, 1.0, 1.8, 0.9, 0.3);
  m.AddSlab(9.5, 0.8, 20.0);
  m.AddWall(5.0, 10.0);
  m.m_bGap = 1;
  m.m_dGap = 0.1;
  m.m_dEGap = 1000.0;
  CStepData_DAVOR* s9 = AddStage(m, "SLAB OR WALL");
  SetSupportCard(s9, false, 2, 1);
  SetSupportCard(s9, false, 3, 1);
  CStepData_DAVOR* s10 = AddStage(m, "anchor removed, water rising");
  SetSupportCard(s10, true, 1, 1);
  s10->SetFlag(DavorCard::Gwl, TRUE);
  s10->m_dGWL1 = s10->m_dGWL2 = 3.5;
  CStepData_DAVOR* s11 = AddStage(m, "peck check");
  s11->SetFlag(DavorCard::Peck, TRUE);
  s11->m_dPeck[0][0] = 0.65;
  s11->m_dPeck[1][0] = 0.2;
  for (CStepData_DAVOR* s : {s9, s10, s11})
    s->m_nIteration = 60;
  const auto run = AnalyseModel(m);
  RunThroughSxr(m);
  ASSERT_EQ(m.m_arrResultStep.GetSize(), 11);
  constexpr double kPrinted = 0.005; // forces are printed with two decimals
  for (LONG st = 0; st < 11; ++st)
  {
    SCOPED_TRACE(st + 1);
    const CWallStageResult& r = run->m_arrResult[static_cast<std::size_t>(st)];
    for (LONG k = 0; k < 2; ++k)
      EXPECT_NEAR(m.GetValueStrutForce(st, k), r.m_arrStrut[static_cast<std::size_t>(k)].m_dMemberForce,
                  kPrinted);
    EXPECT_NEAR(m.GetValueAnchorForce(st, 0), r.m_arrAnchor[0].m_dMemberForce, kPrinted);
    EXPECT_NEAR(m.GetValuePileForce(st, 2), r.m_maxMoment.m_dValue, 0.0005);
  }
  EXPECT_TRUE(run->m_arrResult[10].m_bApparent);
  EXPECT_GT(run->m_arrResult[9].m_arrWall[0].m_dForce, 0.0);
}

} // namespace
} // namespace ksar::test
