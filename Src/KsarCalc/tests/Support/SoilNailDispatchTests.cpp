// The soil nails of the support dispatcher on the example section: one check per nail type at its
// stand of the largest force, with the nail's key, level and force read through the whole run.
#include "Support/SupportSection.h"

#include "CalcTolerance.h"

#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcSoilNail.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Turns stand i of the example into a soil nail of catalogue type nType, 6 m long at 15°.
CKsarSoilNail& MakeNail(CSupportSection& s, LONG nStand, LONG nType)
{
  CKsarDanmyunStand& stand = *s.Fx().Danmyun().GetDanmyunStand(nStand);
  stand.SetType(4);
  CKsarSppStep& step = *s.Fx().Site().GetDataSppStepKey(stand.GetStepKey());
  CKsarSoilNail& nail = *step.AddDataSoilNail(stand.GetKey(), nType);
  const double z = s.Fx().Side().m_dGroundLevel * 0.001 - 1.0 - nStand;
  nail.SetPositionStt(CVector(0, 0, z));
  nail.SetPositionEnd(CVector(6 * std::cos(M_PI / 12), 0, z - 6 * std::sin(M_PI / 12)));
  CKsarDBDefault& db = *s.Fx().Project().Catalogue().m_pDBDefault;
  if (db.GetSoilNailSize() <= nType)
    db.MakeTempSoilNail(nType + 1);
  return nail;
}

TEST(CalcDanmyeon, OneSoilNailCheckPerTypeAtTheLargestForce)
{
  struct Case
  {
    const char* name;
    std::vector<std::pair<LONG, LONG>> nails; // (stand, type)
    std::vector<double> forces;
    std::vector<LONG> governing; // per check, in order
  };
  // clang-format off
  const Case cases[] = {
    {"no nails",                         {},                         {10, 20, 30, 40}, {}},
    {"one type, deeper stand larger",    {{1, 0}, {3, 0}},           {10, 20, 30, 40}, {3}},
    {"one type, equal forces",           {{1, 0}, {3, 0}},           {10, 40, 30, 40}, {1}},
    {"two types, second first from top", {{1, 1}, {2, 0}, {3, 1}},  {10, 20, 30, 15}, {1, 2}},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    for (const auto& [nStand, nType] : k.nails)
      MakeNail(s, nStand, nType);
    s.SetForces(k.forces);
    s.Calc().CalculateAll(0);
    const CKsarCalcDanmyeon& d = *s.Calc().m_pCalcDanmyeon;
    ASSERT_EQ(d.GetSoilNailCalcSize(), static_cast<LONG>(k.governing.size()));
    for (LONG j = 0; j < d.GetSoilNailCalcSize(); ++j)
    {
      const CKsarCalcSoilNail& c = *d.GetSoilNailCalc(j);
      const CKsarDanmyunStand& stand = *s.Fx().Danmyun().GetDanmyunStand(k.governing[j]);
      EXPECT_EQ(c.m_nStand, k.governing[j]);
      EXPECT_EQ(c.m_strNailKey, stand.GetKey());
      EXPECT_EQ(c.m_strStepKey, stand.GetStepKey());
      EXPECT_EQ(c.m_strSoilInfoGUID, s.Fx().Side().GetGUID());
      EXPECT_EQ(c.m_bResult, 1);
      // The check's T is the governing nail's force over its spacing.
      EXPECT_TRUE(c.IsChecked()) << c.m_strReason.GetString();
      EXPECT_CALC_EQ(c.GetDesignForce(), k.forces[k.governing[j]]);
    }
    EXPECT_EQ(d.GetSoilNailCalc(d.GetSoilNailCalcSize()), nullptr);
  }
}

// A run that ends early leaves no nail check behind.
TEST(CalcDanmyeon, SoilNailChecksResetOnAnEarlyEnd)
{
  CSupportSection s;
  MakeNail(s, 3, 0);
  s.SetForces({10, 20, 30, 40});
  s.Calc().CalculateAll(0);
  EXPECT_EQ(s.Calc().m_pCalcDanmyeon->GetSoilNailCalcSize(), 1);
  s.Calc().PointAt(s.Calc().m_nSite, 99);
  s.Calc().CalculateAll(0);
  EXPECT_EQ(s.Calc().m_pCalcDanmyeon->GetSoilNailCalcSize(), 0);
}

} // namespace
