// The support dispatcher on the example section: the governing stand of each strut type, the
// types in order of first appearance, and the wale loads with their ordinals.
#include "Support/SupportSection.h"

#include "CalcTolerance.h"

#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// The strut types of the example's four stands; each type is checked once, at its stand of the
// largest absolute force, the types in the order they first appear from the top.
TEST(CalcDanmyeon, OneStrutCheckPerTypeAtTheLargestForce)
{
  struct Case
  {
    const char* name;
    std::vector<LONG> types;
    std::vector<double> forces;
    std::vector<LONG> governing; // per check, in order
  };
  // clang-format off
  const Case cases[] = {
    {"one type, largest in the middle", {0, 0, 0, 0}, {10, 60, -70, 30}, {2}},
    {"one type, equal forces",          {0, 0, 0, 0}, {40, 40, 40, 40}, {0}},
    {"two types",                       {0, 0, 1, 1}, {10, 60, 20, 30}, {1, 3}},
    {"second type first from the top",  {1, 0, 0, 1}, {10, 60, 20, 30}, {3, 1}},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    s.StrutType(1);
    for (LONG i = 0; i < 4; ++i)
      s.Strut(i).SetIdxDB(k.types[i]);
    s.SetForces(k.forces);
    s.Calc().CalculateAll(0);
    const CKsarCalcDanmyeon& d = *s.Calc().m_pCalcDanmyeon;
    ASSERT_EQ(d.GetStrutCalcSize(), static_cast<LONG>(k.governing.size()));
    for (LONG j = 0; j < d.GetStrutCalcSize(); ++j)
    {
      const CKsarCalcStrut& c = *d.GetStrutCalc(j);
      EXPECT_EQ(c.m_nStand, k.governing[j]);
      EXPECT_EQ(c.m_strStrutKey, s.Fx().Danmyun().GetDanmyunStand(k.governing[j])->GetKey());
      EXPECT_EQ(c.m_strWallKey, s.Fx().Side().GetGUID());
    }
  }
}

// A strut stand that crosses the section on another wall has no force of this wall's analysis:
// it never governs, also when it comes first and every force is equal.
TEST(CalcDanmyeon, AStandOfAnotherWallNeverGoverns)
{
  CSupportSection s;
  CKsarDanmyun& danmyun = s.Fx().Danmyun();
  const CString strStep = danmyun.GetDanmyunStand(0)->GetStepKey();
  const CString strKey = danmyun.GetDanmyunStand(0)->GetKey();
  CKsarDanmyunStand& other = *danmyun.AddDanmyunStand(0);
  other.SetType(0);
  other.SetStepKey(strStep);
  other.SetKey(strKey);
  other.SetRtWall1("OTHER-WALL");
  other.SetRtWall2("OTHER-WALL");
  s.SetForces({});
  s.Calc().CalculateAll(0);
  const CKsarCalcDanmyeon& d = *s.Calc().m_pCalcDanmyeon;
  ASSERT_EQ(d.GetStrutCalcSize(), 1);
  EXPECT_EQ(d.GetStrutCalc(0)->m_nStand, 1);
}

// Each strut bearing on a wale gives one wale load, ordinals 0, 1, 2 … in order of depth: here
// the level's wale found at distance 0, the struts naming no wale of their own. The weight is the
// wale section's kgf/m as tonf/m, ×10 in SI.
TEST(CalcDanmyeon, WaleLoadsWithTheirOrdinals)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI);
    CSupportSection s;
    s.Root().m_nUnitType = bSI ? 1 : 0;
    CKsarSppStep& step = *s.Fx().Example().pStep;
    CKsarWale* pWale = step.AddWale();
    pWale->SetDistStt(CVector(-50, 0, 0));
    pWale->SetDistEnd(CVector(50, 0, 0));
    pWale->SetLength(100);
    pWale->GetDBMatBeam()->m_dWeight = 94.0;
    s.SetForces({10, 20, 30, 40});
    s.Calc().CalculateAll(0);
    const CPtrArray& loads = s.Calc().m_arrWaleLoad;
    ASSERT_EQ(loads.GetSize(), 4);
    for (INT_PTR i = 0; i < loads.GetSize(); ++i)
    {
      const auto& load = *static_cast<const CKsarCalcWaleLoad*>(loads[i]);
      EXPECT_EQ(load.m_dOrdinal, static_cast<double>(i));
      EXPECT_CALC_EQ(load.m_dWeight, 94.0 * 0.001 * (bSI ? 10 : 1));
    }
    // A second run starts the ordinals again.
    s.Calc().CalculateAll(0);
    ASSERT_EQ(loads.GetSize(), 4);
    EXPECT_EQ(static_cast<const CKsarCalcWaleLoad*>(loads[0])->m_dOrdinal, 0.0);
  }
}

// Without wales there is no load; a driver that ends early leaves no strut check behind.
TEST(CalcDanmyeon, NoWaleNoLoadAndAnEarlyEndResets)
{
  CSupportSection s;
  s.SetForces({10, 20, 30, 40});
  s.Calc().CalculateAll(0);
  EXPECT_EQ(s.Calc().m_arrWaleLoad.GetSize(), 0);
  EXPECT_EQ(s.Calc().m_pCalcDanmyeon->GetStrutCalcSize(), 1);
  s.Calc().PointAt(s.Calc().m_nSite, 99);
  s.Calc().CalculateAll(0);
  EXPECT_EQ(s.Calc().m_pCalcDanmyeon->GetStrutCalcSize(), 0);
}

// The check reads its stand's spacing and writes nothing into the stand.
TEST(CalcDanmyeon, NoSpacingWrittenIntoTheStands)
{
  CSupportSection s;
  s.SetForces({10, 20, 30, 40});
  s.Calc().CalculateAll(0);
  for (LONG i = 0; i < 4; ++i)
    EXPECT_EQ(s.Fx().Danmyun().GetDanmyunStand(i)->GetCtc(), 0.0);
}

} // namespace
