// The driver's wale step on the example section: one continuous and one simple wale check per
// strut check, reading the strut's governing force, its plan angle and its wale's section; a wale
// that cannot be found is not checked with its reason.
#include "Support/SupportSection.h"

#include "CalcTolerance.h"

#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarCalcWale.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace ksar::test;

namespace
{

const CKsarCalcWale& WaleAt(const CObArray& list, INT_PTR i)
{
  return *static_cast<const CKsarCalcWale*>(list[i]);
}

// The example's struts name no wale: each strut check still has its continuous and its simple wale
// check, in the dispatcher's order, not checked with the reason.
TEST(CalcWaleDriver, OneWaleCheckPerStrutCheckInBothLists)
{
  CSupportSection s;
  s.StrutType(1);
  for (LONG i = 0; i < 4; ++i)
    s.Strut(i).SetIdxDB(i < 2 ? 0 : 1);
  s.SetForces({10, 60, 20, 30});
  s.Calc().CalculateAll(0);
  const CKsarCalcDanmyeon& d = *s.Calc().m_pCalcDanmyeon;
  ASSERT_EQ(d.GetStrutCalcSize(), 2);
  ASSERT_EQ(s.Calc().m_arrCalcWale.GetSize(), 2);
  ASSERT_EQ(s.Calc().m_arrCalcWaleSimple.GetSize(), 2);
  for (LONG i = 0; i < 2; ++i)
  {
    SCOPED_TRACE(i);
    const CKsarCalcWale& cont = WaleAt(s.Calc().m_arrCalcWale, i);
    const CKsarCalcWale& simple = WaleAt(s.Calc().m_arrCalcWaleSimple, i);
    EXPECT_EQ(cont.m_bContinuous, 1);
    EXPECT_EQ(simple.m_bContinuous, 0);
    EXPECT_EQ(cont.m_nIndex, i);
    EXPECT_EQ(simple.m_nIndex, i);
    EXPECT_EQ(cont.m_strSupportKey, d.GetStrutCalc(i)->m_strStrutKey);
    EXPECT_EQ(cont.m_strWallKey, d.GetStrutCalc(i)->m_strWallKey);
    EXPECT_FALSE(cont.IsChecked());
    EXPECT_FALSE(cont.m_strReason.IsEmpty());
  }
}

// The example after a run, its first strut check marked checked at a plan angle of 60° and a
// doubled H-300×300 wale added on that strut's level.
struct CStrutWale
{
  explicit CStrutWale(bool bSI)
  {
    s.Root().m_nUnitType = bSI ? 1 : 0;
    s.Root().SetStringUnitType();
    s.Root().m_bTemperatureLoad = 0; // the temperature force is added
    s.SetForces({10, 60, 20, 30});
    s.Calc().CalculateAll(0);
    strut = s.Calc().m_pCalcDanmyeon->GetStrutCalc(0);
    strut->m_bChecked = 1;
    strut->m_dAnglePlan = 60;
    step = s.Fx().Site().GetDataSppStepKey(strut->m_strStepKey);
    wale = step->AddWale();
    SetH300(*wale->GetDBMatBeam());
    wale->SetBeamCount(2);
  }
  // A continuous wale check of the first strut check on that wale.
  void Fill(CKsarCalcWale& c)
  {
    c.m_pCalcStd = &s.Calc();
    c.m_strStepKey = strut->m_strStepKey;
    c.m_strSupportKey = strut->m_strStrutKey;
    c.m_strWaleKey = wale->GetKey();
    c.m_bContinuous = 1;
  }
  CSupportSection s;
  CKsarCalcStrut* strut = nullptr;
  CKsarSppStep* step = nullptr;
  CKsarWale* wale = nullptr;
};

// The wale check reads the strut check's governing force and plan angle, the level's strut spacing
// and the wale's section and member count, in both unit systems.
TEST(CalcWaleDriver, StrutWaleFromTheModel)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI);
    CStrutWale m(bSI);
    CKsarCalcWale c;
    m.Fill(c);
    c.CalculateAll();
    ASSERT_TRUE(c.IsChecked()) << c.m_strReason.GetString();
    const double F = bSI ? 10 : 1;
    const double dForce = std::fabs(m.s.Calc().GetStrutAxialForce(m.strut->m_nStand) + 12 * F);
    EXPECT_GT(dForce, 12 * F);
    EXPECT_CALC_EQ(c.m_dForce, dForce);
    EXPECT_CALC_EQ(c.m_dAnglePlan, 60.0);
    EXPECT_CALC_EQ(c.m_dRmax, dForce / std::sin(M_PI / 3));
    EXPECT_CALC_EQ(c.m_dSpan, m.step->GetCtcDoubleStand(0, m.strut->m_strStrutKey, 1, 0, 1));
    EXPECT_GT(c.m_dSpan, 0);
    EXPECT_EQ(c.GetSystemMembers(), 2);
    EXPECT_CALC_EQ(c.m_dAw, 27.0);
  }
}

// A wale key or level that names nothing, a strut check not in the dispatcher's list or one that
// was not checked: not checked, with the reason, failing; a run without owner keeps no numbers.
TEST(CalcWaleDriver, MissingWaleOrStrutIsNotChecked)
{
  struct CCase
  {
    const char* name;
    std::function<void(CKsarCalcWale&, CStrutWale&)> spoil;
  };
  const CCase cases[] = {
      {"no wale", [](CKsarCalcWale& c, CStrutWale&) { c.m_strWaleKey = "no-such-wale"; }},
      {"no level", [](CKsarCalcWale& c, CStrutWale&) { c.m_strStepKey = "no-such-level"; }},
      {"no strut check", [](CKsarCalcWale& c, CStrutWale&) { c.m_nIndex = 9; }},
      {"strut not checked", [](CKsarCalcWale&, CStrutWale& m) { m.strut->m_bChecked = 0; }},
  };
  for (const CCase& k : cases)
  {
    SCOPED_TRACE(k.name);
    CStrutWale m(false);
    CKsarCalcWale c;
    m.Fill(c);
    k.spoil(c, m);
    c.CalculateAll();
    EXPECT_FALSE(c.IsChecked());
    EXPECT_FALSE(c.m_strReason.IsEmpty());
    EXPECT_EQ(c.m_dRmax, 0);
    EXPECT_FALSE(c.IsWaleOk());
  }
  CKsarCalcWale alone;
  alone.CalculateAll();
  EXPECT_EQ(alone.m_bResult, 0);
}

} // namespace
