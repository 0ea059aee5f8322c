// The example section's EXCAV model end to end: the bridge writes the EXCAV deck, the sxr program
// analyses it, the analysis interface's EXCAV readers take the listing back, and the results agree
// with the DAVOR path of the same section (EXCAV results are tonf-based: × 10 in SI).
#include "Driver/KsarCalcStd.h"

#include "Fem/SectionFemTestSupport.h"
#include "Fixture/CalcSection.h"

#include "RunProgram.h"
#include "TempDir.h"

#include "Excav/StepDataEXCAV.h"
#include "Fem/KsarSectionFem.h"
#include "Model/AnalysisData.h"
#include "Model/TDM_Manager.h"
#include "Results/ResultStep.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

using namespace ksar::test;

namespace
{

constexpr double kAgreement = 0.005;

// One path of the section: the model of the solver built, written, analysed and read back.
struct CSolverPath
{
  CSolverPath(LONG nUnit, LONG nSolver, const std::function<void(CCalcSection&)>& change = {})
  {
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    if (change)
      change(fx);
    Model().SetSolver(nSolver);
    deck = dir.File(nSolver ? "excav.dat" : "davor.dat");
    if (!calc.m_pSectionFem->MakeInputData(deck.c_str(), 0))
    {
      for (INT_PTR i = 0; i < calc.m_pSectionFem->GetMessages().GetSize(); ++i)
        ADD_FAILURE() << calc.m_pSectionFem->GetMessages()[i].str();
      return;
    }
    const ProgramOutcome run = RunProgram({SXR_PROGRAM_PATH, deck}, std::chrono::seconds(60));
    if (!run.m_bExited || run.m_nExitCode != 0)
    {
      ADD_FAILURE() << "sxr: exit " << run.m_nExitCode << ", signal " << run.m_nSignal << "\n"
                    << run.m_strStderr;
      return;
    }
    const std::string out = dir.File(nSolver ? "excav.out" : "davor.out");
    EXPECT_EQ(Model().ReadOutput(out.c_str()), TDMReadStatus::Read);
    for (INT_PTR i = 0; i < Model().m_ReadReport.m_arrMessage.GetSize(); ++i)
      ADD_FAILURE() << Model().m_ReadReport.m_arrMessage[i].str();
    m_bRead = true;
  }

  CTDM_Manager& Model() { return *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE); }

  // Largest magnitude of a nodal column over every stage.
  double NodeMax(int column)
  {
    double result = 0;
    for (INT_PTR s = 0; s < Model().m_arrResultStep.GetSize(); ++s)
    {
      const CDMatrix& m = Model().m_arrResultStep[s]->m_matResult;
      for (int r = 0; r < m.m_nRows; ++r)
        result = std::fmax(result, std::fabs(m(r, column)));
    }
    return result;
  }

  // Largest magnitude of a support column over the stages.
  double ForceMax(const CDMatrix& table, int column)
  {
    double result = 0;
    for (int r = 0; r < table.m_nRows; ++r)
      result = std::fmax(result, std::fabs(table(r, column)));
    return result;
  }

  CCalcSection fx;
  TempDir dir;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  std::string deck;
  bool m_bRead = false;
};

bool Agree(double excav, double davor)
{
  return std::fabs(excav - davor) <= kAgreement * std::fmax(std::fabs(davor), 1e-3);
}

TEST(SectionFemExcav, BothPathsAgreeThroughSxr)
{
  const struct
  {
    const char* name;
    LONG nUnit;
    std::function<void(CCalcSection&)> change;
  } cases[] = {
      {"struts, gravitational", 0, {}},
      {"struts, SI", 1, {}},
      {"the four anchor kinds and struts, SI", 1, UseAnchorKinds},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const LONG nUnit = c.nUnit;
    CSolverPath davor(nUnit, 0, c.change);
    CSolverPath excav(nUnit, 1, c.change);
    ASSERT_TRUE(davor.m_bRead && excav.m_bRead);
    const double scale = nUnit ? 10.0 : 1.0;
    CTDM_Manager& d = davor.Model();
    CTDM_Manager& e = excav.Model();
    ASSERT_EQ(e.m_arrResultStep.GetSize(), d.m_arrResultStep.GetSize());
    ASSERT_EQ(e.m_matStrutForce.m_nCols, d.m_matStrutForce.m_nCols);
    ASSERT_GT(d.m_matStrutForce.m_nCols, 2);
    for (int column = 2; column < d.m_matStrutForce.m_nCols; ++column)
    {
      const double de = scale * excav.ForceMax(e.m_matStrutForce, column);
      const double dd = davor.ForceMax(d.m_matStrutForce, column);
      EXPECT_TRUE(Agree(de, dd)) << "strut " << column - 2 << ": EXCAV " << de << ", DAVOR " << dd;
    }
    ASSERT_EQ(e.m_matAnchorForce.m_nCols, d.m_matAnchorForce.m_nCols);
    if (c.change)
    {
      EXPECT_EQ(d.m_matAnchorForce.m_nCols, 2 + 4) << "the four anchor kinds are in the model";
    }
    for (int column = 2; column < d.m_matAnchorForce.m_nCols; ++column)
    {
      const double de = scale * excav.ForceMax(e.m_matAnchorForce, column);
      const double dd = davor.ForceMax(d.m_matAnchorForce, column);
      EXPECT_TRUE(Agree(de, dd)) << "anchor " << column - 2 << ": EXCAV " << de << ", DAVOR " << dd;
    }
    // The anchor records keep their kinds (anchor, rock bolt, tie cable, soil nail) as in DAVOR.
    ASSERT_EQ(e.m_arrAnchor.GetSize(), d.m_arrAnchor.GetSize());
    for (INT_PTR i = 0; i < d.m_arrAnchor.GetSize(); ++i)
      EXPECT_EQ(e.m_arrAnchor[i]->m_nKind, d.m_arrAnchor[i]->m_nKind) << i;
    const struct
    {
      const char* name;
      int column;
      double scale;
    } quantities[] = {{"displacement", 3, 1.0}, {"shear", 5, scale}, {"moment", 6, scale}};
    for (const auto& q : quantities)
    {
      const double de = q.scale * excav.NodeMax(q.column);
      const double dd = davor.NodeMax(q.column);
      EXPECT_GT(dd, 0.0) << q.name;
      EXPECT_TRUE(Agree(de, dd)) << q.name << ": EXCAV " << de << ", DAVOR " << dd;
    }
  }
}

TEST(SectionFemExcav, DeckCarriesSupportsStagesAndTheTip)
{
  CSolverPath excav(0, 1);
  ASSERT_TRUE(excav.m_bRead);
  const CTDM_Manager& m = excav.Model();
  const CKsarSoilElasticAnalySis& in = excav.fx.Input();
  ASSERT_GT(m.m_arrStepEXCAV.GetSize(), 0);
  // Depths never decrease; the deepest is the final excavation; the tip lies at the wall's length.
  double previous = 0;
  for (INT_PTR i = 0; i < m.m_arrStepEXCAV.GetSize(); ++i)
  {
    EXPECT_EQ(m.m_arrStepEXCAV[i]->m_nNumber1, i + 1);
    EXPECT_LE(m.m_arrStepEXCAV[i]->m_dExcavation, previous) << i;
    previous = m.m_arrStepEXCAV[i]->m_dExcavation;
  }
  EXPECT_NEAR(-previous, in.m_dDepthFinal * 0.001, 1e-9);
  ASSERT_EQ(m.m_arrVWall.GetSize(), 1);
  EXPECT_NEAR(-previous + m.m_dBottom1, m.m_arrVWall[0]->m_dValue1, 1e-9) << "the tip is the wall's end";
  // One support row per strut, in their order, each naming its own row and a stage of the deck
  // (0 for a support the excavation never reaches), never removed.
  ASSERT_EQ(m.m_arrAnchorStrut.GetSize(), m.m_arrStrut.GetSize() + m.m_arrAnchor.GetSize());
  for (INT_PTR i = 0; i < m.m_arrAnchorStrut.GetSize(); ++i)
  {
    const CAnalysisData_AnchorStrut& row = *m.m_arrAnchorStrut[i];
    EXPECT_EQ(row.m_nNumber1, i + 1 - m.m_arrAnchor.GetSize() * (i >= m.m_arrAnchor.GetSize() ? 1 : 0));
    EXPECT_GE(row.m_nNumber2, 0);
    EXPECT_LE(row.m_nNumber2, m.m_arrStepEXCAV.GetSize());
    EXPECT_EQ(row.m_nNumber3, -1);
    if (row.m_nNumber2 > 0)
    {
      EXPECT_GE(-m.m_arrStepEXCAV[row.m_nNumber2 - 1]->m_dExcavation, row.m_dValue1)
          << "installed once the excavation has passed it";
    }
  }
}

TEST(SectionFemExcav, DrainCountedInTheExcavationLeavesBothTipsAtTheWallsEnd)
{
  // The drain ditch (0.5 m) counted in the final excavation depth, as the analysis defaults do.
  const auto drain = [](CCalcSection& fx) { fx.Input().m_dDepthFinal += 500.0; };
  CSolverPath davor(0, 0, drain);
  CSolverPath excav(0, 1, drain);
  ASSERT_TRUE(davor.m_bRead && excav.m_bRead);
  const CTDM_Manager& d = davor.Model();
  const CTDM_Manager& e = excav.Model();
  ASSERT_GT(d.m_arrVWall.GetSize(), 0);
  ASSERT_GT(e.m_arrStepEXCAV.GetSize(), 0);
  const double deepest = -e.m_arrStepEXCAV[e.m_arrStepEXCAV.GetSize() - 1]->m_dExcavation;
  EXPECT_NEAR(deepest, excav.fx.Input().m_dDepthFinal * 0.001, 1e-9) << "the drain is in the excavation";
  const double davorTip = d.m_arrVWall[d.m_arrVWall.GetSize() - 1]->m_dValue1;
  EXPECT_NEAR(deepest + e.m_dBottom1, davorTip, 1e-9) << "EXCAV tip against the DAVOR wall's end";
  EXPECT_NEAR(e.m_arrVWall[0]->m_dValue1, davorTip, 1e-9) << "the EXCAV wall record's length";
}

} // namespace
