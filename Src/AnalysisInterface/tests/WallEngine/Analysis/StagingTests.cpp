// The stage sequence: supports load only with the displacements after their installation and
// start from their prestress, removal takes them out again, excavation removes the springs above
// the new level, and loads given once stay in force.
#include "Fixtures/ModelDecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ksar::test
{
namespace
{

constexpr double kSteelE = 2.0e7;

// A continuous wall in one sand, 14 m, with one strut at 1 m (area and length given) and an
// anchor at 4 m.
void BuildWall(CTDM_Manager& m, double strutArea, double prestress, double strutLength = 8.0)
{
  m.AddSoil("sand", 1.8, 0.9, 0.0, 30.0, 3000.0);
  m.AddProfile(0, 14.0, 0, 0);
  m.AddVWall(14.0, 0.02, 4.0e-4, kSteelE, 1.0, 1.0, 1.0, 0.0);
  m.AddStrut(1.0, strutArea, strutLength, 2.5, prestress, 10.0, 0.0, 0.0, 0, 0, 0);
  m.AddAnchor(4.0, 0.0005, 25.0, 12.0, 2.0, 30.0, 0.0, 0.0, 0, "anchor");
}

TEST(Staging, SupportsCarryTheirPrestressAndOnlyLaterDisplacements)
{
  CTDM_Manager m;
  BuildWall(m, 0.01, 20.0);
  SetExcavation(AddStage(m, "excavation 2"), 2.0);
  SetSupportCard(AddStage(m, "strut"), false, 0, 1);
  SetExcavation(AddStage(m, "excavation 5"), 5.0);
  const auto run = AnalyseModel(m);
  const CWallSupport& strut = run->m_pAnalysis->GetSupports(WallMemberKind::Strut).at(0);
  const std::size_t node = static_cast<std::size_t>(strut.m_nNode);
  const double u0 = run->m_arrResult[0].m_arrNode[node].m_dDisplacement;
  // k = E A / (L s), prestress per metre P (1 - loss) / s.
  EXPECT_NEAR(strut.m_dStiffness, kSteelE * 0.01 / (8.0 * 2.5), 1e-9);
  EXPECT_NEAR(strut.m_dPrestress, 20.0 * 0.9 / 2.5, 1e-12);
  for (std::size_t s = 1; s < 3; ++s)
  {
    SCOPED_TRACE(s + 1);
    const CWallSupportResult& r = run->m_arrResult[s].m_arrStrut.at(0);
    const double u = run->m_arrResult[s].m_arrNode[node].m_dDisplacement;
    EXPECT_TRUE(r.m_bActive);
    EXPECT_DOUBLE_EQ(r.m_dInstallDisplacement, u0);
    EXPECT_NEAR(r.m_dForce, strut.m_dPrestress + strut.m_dStiffness * (u - u0), 1e-9);
    EXPECT_NEAR(r.m_dMemberForce, r.m_dForce * 2.5, 1e-9);
  }
  // Excavating further pushes the wall on: the strut takes more than its prestress.
  EXPECT_GT(run->m_arrResult[2].m_arrStrut[0].m_dMemberForce,
            run->m_arrResult[1].m_arrStrut[0].m_dMemberForce);
  EXPECT_FALSE(run->m_arrResult[0].m_arrStrut[0].m_bActive);
}

TEST(Staging, AStrutWithoutStiffnessKeepsItsPrestress)
{
  // k = 2e7 1e-6 / (1000 2.5) = 0.008 per metre: the wall's movement of some millimetres changes
  // the member force by well under a thousandth of it.
  CTDM_Manager m;
  BuildWall(m, 1e-6, 20.0, 1000.0);
  SetExcavation(AddStage(m, "excavation 2"), 2.0);
  SetSupportCard(AddStage(m, "strut"), false, 0, 1);
  const auto run = AnalyseModel(m);
  EXPECT_NEAR(run->m_arrResult[1].m_arrStrut[0].m_dMemberForce, 20.0 * 0.9, 1e-3 * 18.0);
}

TEST(Staging, RemovalTakesTheSupportOutAgain)
{
  // Once the support is removed the wall is nearly as if it had never been there: only the slips
  // the soil took at its limits while the strut acted remain.
  CTDM_Manager m;
  BuildWall(m, 0.01, 20.0);
  SetExcavation(AddStage(m, "excavation 3"), 3.0);
  SetSupportCard(AddStage(m, "strut"), false, 0, 1);
  SetSupportCard(AddStage(m, "strut removed"), true, 0, 1);
  const auto run = AnalyseModel(m);
  const CWallStageResult& before = run->m_arrResult[0];
  const CWallStageResult& after = run->m_arrResult[2];
  const double peak = PeakOf(before, &CWallNodeResult::m_dDisplacement);
  EXPECT_NE(run->m_arrResult[1].m_arrNode[0].m_dDisplacement, before.m_arrNode[0].m_dDisplacement);
  for (std::size_t i = 0; i < before.m_arrNode.size(); ++i)
    EXPECT_NEAR(after.m_arrNode[i].m_dDisplacement, before.m_arrNode[i].m_dDisplacement, 5e-3 * peak);
  EXPECT_FALSE(after.m_arrStrut[0].m_bActive);
  EXPECT_EQ(after.m_arrRemoved.size(), 1u);
}

TEST(Staging, ExcavationRemovesTheSpringsAboveTheLevelAndLoadsStay)
{
  CTDM_Manager m;
  BuildWall(m, 0.01, 0.0);
  CStepData_DAVOR* first = AddStage(m, "excavation 2 with a surcharge");
  SetExcavation(first, 2.0);
  first->SetFlag(DavorCard::Surcharge, TRUE);
  first->m_dSurcharge1 = 2.0;
  AddStage(m, "nothing new: depth and surcharge stay");
  SetExcavation(AddStage(m, "excavation 6"), 6.0);
  const auto run = AnalyseModel(m);
  ASSERT_EQ(run->m_arrResult.size(), 3u);
  EXPECT_EQ(run->m_arrResult[1].m_dExcavation, 2.0);
  for (const CWallStageResult& r : run->m_arrResult)
  {
    SCOPED_TRACE(r.m_nIndex);
    EXPECT_NEAR(r.m_arrNode[0].m_dEarthPressure, 2.0 / 3.0, 1e-12); // Ka q at the top
    for (const CWallNodeResult& n : r.m_arrNode)
    {
      if (n.m_dDepth < r.m_dExcavation)
      {
        EXPECT_EQ(n.m_dReaction, 0.0) << n.m_dDepth;
      }
      else
      {
        // The excavation side's pressure stays between its active and passive limits.
        EXPECT_GE(n.m_dReaction, n.m_dActiveLimit - 1e-12) << n.m_dDepth;
        EXPECT_LE(n.m_dReaction, n.m_dPassiveLimit + 1e-12) << n.m_dDepth;
      }
    }
  }
  // The repeated stage is the same analysis, to the iteration's tolerance (0.01 of the largest
  // displacement change).
  const double peakM = PeakOf(run->m_arrResult[0], &CWallNodeResult::m_dMoment);
  for (std::size_t i = 0; i < run->m_arrResult[0].m_arrNode.size(); ++i)
    EXPECT_NEAR(run->m_arrResult[1].m_arrNode[i].m_dMoment, run->m_arrResult[0].m_arrNode[i].m_dMoment,
                0.01 * peakM);
  EXPECT_GT(run->m_arrResult[2].m_maxDisplacement.m_dValue, run->m_arrResult[0].m_maxDisplacement.m_dValue);
}

TEST(Staging, AnchorsAndRakersActAtTheirAngles)
{
  // α = the anchor's inclination; a raker's α = 90° - its card angle (from the vertical); a strut
  // (card angle 0) is horizontal.
  CTDM_Manager m;
  BuildWall(m, 0.01, 0.0);
  m.AddStrut(2.0, 0.01, 8.0, 2.5, 0.0, 0.0, 0.0, 60.0, 1, 0, 0); // raker at 30° from the horizontal
  SetExcavation(AddStage(m, "excavation 5"), 5.0);
  const auto run = AnalyseModel(m);
  const auto& struts = run->m_pAnalysis->GetSupports(WallMemberKind::Strut);
  const auto& anchors = run->m_pAnalysis->GetSupports(WallMemberKind::Anchor);
  EXPECT_EQ(struts[0].m_dAngle, 0.0);
  EXPECT_DOUBLE_EQ(struts[1].m_dAngle, 30.0);
  const double c30 = std::cos(30.0 * std::numbers::pi / 180), c25 = std::cos(25.0 * std::numbers::pi / 180);
  EXPECT_NEAR(struts[1].m_dStiffness, kSteelE * 0.01 * c30 * c30 / (8.0 * 2.5), 1e-6);
  EXPECT_NEAR(anchors[0].m_dStiffness, kSteelE * 0.0005 * c25 * c25 / (12.0 * 2.0), 1e-6);
  EXPECT_NEAR(anchors[0].m_dPrestress, 30.0 * c25 / 2.0, 1e-12);
  EXPECT_NEAR(anchors[0].GetMemberForce(1.0), 2.0 / c25, 1e-12);
}

} // namespace
} // namespace ksar::test
