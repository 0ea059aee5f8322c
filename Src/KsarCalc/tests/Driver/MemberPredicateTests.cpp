// The side-pile and wale verdicts of the driver: the checks' own judges, a check that could not be
// made failing, and no verdict without the side's results.
#include "Support/SupportSection.h"

#include "Support/KsarCalcWale.h"
#include "Wall/KsarCalcSidePile.h"

#include "Model/TDM_Manager.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

TEST(CalcPredicates, SidePileAndWaleVerdicts)
{
  CSupportSection s;
  CString text = "unchanged";
  // Before any results: no side-pile verdict, and no wale check to fail.
  EXPECT_EQ(s.Calc().IsStressSoilWall(text, 1), 0);
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(s.Calc().IsStressWale(text), 1);
  EXPECT_EQ(text, "띠장    O.K");

  // A side naming no pile and struts naming no wale: neither is checked. The side pile not made
  // does not pass; wales none of which was checked are not judged.
  s.Fx().Side().SetSidePileKey("no such pile");
  s.SetForces({10, 20, 30, 40});
  s.Calc().CalculateAll(0);
  ASSERT_FALSE(s.Calc().m_pCalcSidePile->IsChecked());
  EXPECT_EQ(s.Calc().IsStressSoilWall(text, 1), 0);
  EXPECT_EQ(text, "측면파일    N.G");
  ASSERT_GT(s.Calc().m_arrCalcWale.GetSize(), 0);
  EXPECT_EQ(s.Calc().IsStressWale(text), 0);
  EXPECT_EQ(text, "띠장    검토 불가");

  // A side pile that passes every check.
  CSidePileInput in;
  SetH300(in.section);
  in.dCtc = 1.8;
  in.dLength = 15;
  in.dMomentPerM = 1;
  in.dShearPerM = 1;
  in.dLb = 3;
  s.Calc().m_pCalcSidePile->Calculate(s.Root(), in);
  EXPECT_EQ(s.Calc().IsStressSoilWall(text, 1), 1);
  EXPECT_EQ(text, "측면파일    O.K");
}

} // namespace
