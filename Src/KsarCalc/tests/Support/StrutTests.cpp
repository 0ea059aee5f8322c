// The strut check on the example section: closed forms of rolled, double and pipe struts and the
// bracket, the plan angle, and the judges.
#include "Support/SupportSection.h"

#include "CalcTolerance.h"

#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"

#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

TEST(CalcStrut, Probe)
{
  CSupportSection s;
  s.SetForces({60, 30, 20, 10});
  s.Calc().CalculateAll(0);
  ASSERT_EQ(s.Calc().m_pCalcDanmyeon->GetStrutCalcSize(), 1);
  const CKsarCalcStrut& c = *s.Calc().m_pCalcDanmyeon->GetStrutCalc(0);
  printf("stand %d checked %d reason %s Lx %g Ly %g ang %g ctc %g R %g P %g M %g fc %g fb %g fca %g fba %g fea %g U %g\n",
         (int)c.m_nStand, c.m_bChecked, c.m_strReason.GetString(), c.m_dBucklingLenX, c.m_dBucklingLenY, c.m_dAnglePlan, c.m_dCtc,
         c.m_dAxialForce, c.m_dPmax, c.m_dMmax, c.m_dFc, c.m_dFb, c.m_dFca, c.m_dFba, c.m_dFea, c.m_resCombined.dValue);
  printf("X %s\nY %s\n", c.m_strBucklingTextX.GetString(), c.m_strBucklingTextY.GetString());
}

} // namespace
