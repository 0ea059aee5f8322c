// The permanent structure of construction decks: a slab is a concrete strut of its thickness and
// span, a permanent wall bears on the retaining wall through a back-fill of the gap width and
// modulus in force at its installation, both carry only what happens after their installation and
// come out with REMOVE.
#include "Fixtures/ModelDecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ksar::test
{
namespace
{

constexpr double kConcreteE = 2.5e6; // tonf/m², the engine's slab concrete

// A 14 m wall in sand with a steel strut at 1 m: excavation to 3, the strut, excavation to 6,
// then stage 4 installs what install() adds, stage 5 excavates to 8, stage 6 removes what
// remove() takes out.
void BuildConstruction(CTDM_Manager& m, void (*install)(CTDM_Manager&, CStepData_DAVOR*),
                       void (*remove)(CStepData_DAVOR*))
{
  m.AddSoil("sand", 1.8, 0.9, 0.0, 30.0, 3000.0, 0.0, 30.0, 4000.0);
  m.AddProfile(0, 14.0, 0, 0);
  m.AddVWall(14.0, 0.02, 4.0e-4, 2.0e7, 1.0, 1.0, 1.0, 0.0);
  m.AddStrut(1.0, 0.01, 8.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0);
  m.m_dDivision = 0.1;
  SetExcavation(AddStage(m, "excavation 3"), 3.0);
  SetSupportCard(AddStage(m, "strut"), false, 0, 1);
  SetExcavation(AddStage(m, "excavation 6"), 6.0);
  install(m, AddStage(m, "structure"));
  SetExcavation(AddStage(m, "excavation 8"), 8.0);
  remove(AddStage(m, "removal"));
  for (INT_PTR i = 0; i < m.m_arrStepDAVOR.GetSize(); ++i)
    m.m_arrStepDAVOR[i]->m_nIteration = 100;
}

TEST(Structure, SlabIsAConcreteStrutOfItsThicknessAndSpan)
{
  // SLAB 1 (5.5 m, 0.5 m thick, 10 m span) against STRUT 2 of area 0.5, length 10, spacing 1 and
  // the concrete's modulus: the same wall in every stage, removal included.
  CTDM_Manager slab, strut;
  BuildConstruction(
      slab,
      [](CTDM_Manager& m, CStepData_DAVOR* s)
      {
        m.AddSlab(5.5, 0.5, 10.0);
        SetSupportCard(s, false, 2, 1);
      },
      [](CStepData_DAVOR* s) { SetSupportCard(s, true, 2, 1); });
  BuildConstruction(
      strut,
      [](CTDM_Manager& m, CStepData_DAVOR* s)
      {
        m.AddStrut(5.5, 0.5, 10.0, 1.0, 0.0, 0.0, kConcreteE, 0.0, 0, 0, 0);
        SetSupportCard(s, false, 0, 2);
      },
      [](CStepData_DAVOR* s) { SetSupportCard(s, true, 0, 2); });
  const auto a = AnalyseModel(slab), b = AnalyseModel(strut);
  ASSERT_EQ(a->m_arrResult.size(), 6u);
  for (std::size_t st = 0; st < a->m_arrResult.size(); ++st)
  {
    SCOPED_TRACE(st + 1);
    const CWallStageResult& ra = a->m_arrResult[st];
    const CWallStageResult& rb = b->m_arrResult[st];
    ASSERT_EQ(ra.m_arrNode.size(), rb.m_arrNode.size());
    for (std::size_t i = 0; i < ra.m_arrNode.size(); ++i)
      ASSERT_EQ(ra.m_arrNode[i].m_dDisplacement, rb.m_arrNode[i].m_dDisplacement) << i;
    ASSERT_EQ(ra.m_arrSlab.size(), 1u);
    EXPECT_EQ(ra.m_arrSlab[0].m_bActive, rb.m_arrStrut[1].m_bActive);
    EXPECT_EQ(ra.m_arrSlab[0].m_dForce, rb.m_arrStrut[1].m_dForce);
    EXPECT_EQ(ra.m_dResidual, rb.m_dResidual);
  }
  // Installed on the wall as it stands: nothing of the earlier displacement; carried later.
  EXPECT_NEAR(a->m_arrResult[3].m_arrSlab[0].m_dForce, 0.0, 1e-9);
  EXPECT_GT(a->m_arrResult[4].m_arrSlab[0].m_dForce, 0.0);
  EXPECT_FALSE(a->m_arrResult[5].m_arrSlab[0].m_bActive);
}

TEST(Structure, BackfillTakesTheGapWidthAndModulusInForce)
{
  // The back-fill's springs per area are EGAP / GAP at the wall's installation: the model's
  // GAP 0.1 with EGAP 1000 and a stage's GAP 0.2 with EGAP 2000 give the same wall exactly. The
  // back-fill takes nothing at its installation, then only compression.
  auto strutOut = [](CStepData_DAVOR* s) { SetSupportCard(s, true, 0, 1); };
  CTDM_Manager model, stage;
  BuildConstruction(
      model,
      [](CTDM_Manager& m, CStepData_DAVOR* s)
      {
        m.AddSlab(5.5, 0.5, 10.0);
        m.AddWall(1.5, 5.5);
        m.m_bGap = 1;
        m.m_dGap = 0.1;
        m.m_dEGap = 1000.0;
        SetSupportCard(s, false, 2, 1);
        SetSupportCard(s, false, 3, 1);
      },
      strutOut);
  BuildConstruction(
      stage,
      [](CTDM_Manager& m, CStepData_DAVOR* s)
      {
        m.AddSlab(5.5, 0.5, 10.0);
        m.AddWall(1.5, 5.5);
        s->m_dGap = 0.2;
        s->m_dEGap = 2000.0;
        SetSupportCard(s, false, 2, 1);
        SetSupportCard(s, false, 3, 1);
      },
      strutOut);
  const auto a = AnalyseModel(model), b = AnalyseModel(stage);
  for (std::size_t st = 0; st < a->m_arrResult.size(); ++st)
  {
    SCOPED_TRACE(st + 1);
    const CWallStageResult& ra = a->m_arrResult[st];
    const CWallStageResult& rb = b->m_arrResult[st];
    for (std::size_t i = 0; i < ra.m_arrNode.size(); ++i)
      ASSERT_EQ(ra.m_arrNode[i].m_dDisplacement, rb.m_arrNode[i].m_dDisplacement) << i;
    ASSERT_EQ(ra.m_arrWall.size(), 1u);
    EXPECT_EQ(ra.m_arrWall[0].m_dForce, rb.m_arrWall[0].m_dForce);
    EXPECT_GE(ra.m_arrWall[0].m_dForce, 0.0);
    EXPECT_NEAR(ra.m_dResidual, 0.0, 1e-9 * std::fabs(ra.m_dLoad));
  }
  EXPECT_NEAR(a->m_arrResult[3].m_arrWall[0].m_dForce, 0.0, 1e-9);
  EXPECT_TRUE(a->m_arrResult[3].m_arrWall[0].m_bActive);
  // Removing the strut hands its force to the structure.
  EXPECT_GT(a->m_arrResult[5].m_arrWall[0].m_dForce + a->m_arrResult[5].m_arrSlab[0].m_dForce,
            a->m_arrResult[4].m_arrWall[0].m_dForce + a->m_arrResult[4].m_arrSlab[0].m_dForce);
}

TEST(Structure, StiffBackfillHoldsTheWallOverItsHeight)
{
  // Removing the strut: with a slab alone the wall moves towards the pit above it; with a stiff
  // back-fill over 1.5-5.5 m the wall hardly moves there, and without the permanent wall again
  // (REMOVE WALL) the back-fill takes nothing.
  auto moveAtStrut = [](const CEngineRun& run)
  {
    const std::size_t node = static_cast<std::size_t>(run.m_pAnalysis->GetMesh().GetNodeAt(2.0));
    return run.m_arrResult[5].m_arrNode[node].m_dDisplacement -
           run.m_arrResult[4].m_arrNode[node].m_dDisplacement;
  };
  CTDM_Manager slabOnly, stiff;
  BuildConstruction(
      slabOnly,
      [](CTDM_Manager& m, CStepData_DAVOR* s)
      {
        m.AddSlab(5.5, 0.5, 10.0);
        SetSupportCard(s, false, 2, 1);
      },
      [](CStepData_DAVOR* s) { SetSupportCard(s, true, 0, 1); });
  BuildConstruction(
      stiff,
      [](CTDM_Manager& m, CStepData_DAVOR* s)
      {
        m.AddSlab(5.5, 0.5, 10.0);
        m.AddWall(1.5, 5.5);
        s->m_dGap = 0.01;
        s->m_dEGap = 1.0e6;
        SetSupportCard(s, false, 2, 1);
        SetSupportCard(s, false, 3, 1);
      },
      [](CStepData_DAVOR* s) { SetSupportCard(s, true, 0, 1); });
  const auto a = AnalyseModel(slabOnly), b = AnalyseModel(stiff);
  const double free = moveAtStrut(*a), held = moveAtStrut(*b);
  ASSERT_GT(free, 0.0);
  EXPECT_LT(std::fabs(held), 0.02 * free);

  // The permanent wall removed in a later stage carries nothing there.
  CStepData_DAVOR* s7 = AddStage(stiff, "wall removed");
  SetSupportCard(s7, true, 3, 1);
  s7->m_nIteration = 100;
  const auto c = AnalyseModel(stiff);
  EXPECT_FALSE(c->m_arrResult.back().m_arrWall[0].m_bActive);
  EXPECT_EQ(c->m_arrResult.back().m_arrWall[0].m_dForce, 0.0);
}

} // namespace
} // namespace ksar::test
