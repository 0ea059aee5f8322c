// The main-girder check on the example deck between two walls, against closed forms.

#include "CalcTolerance.h"
#include "Fixture/DeckRun.h"
#include "Deck/InfluenceClosedForms.h"
#include "Deck/KsarCalcJuHyeung.h"

#include "Deck/KsarLinning.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

// The girder's live-load envelope computed on its own from the check's train.
double EnvelopeMoment(double L, const std::vector<CLoad>& train)
{
  CInfluenceLineData data;
  Fill(data, L, train);
  return data.m_dMmaxLive;
}

} // namespace

TEST(MainGirder, ParallelWheelLoadsSharesAndEnvelope)
{
  // SI, DB-24, s = 2.0, L = 10: i = 15 / 50 = 0.3; the adjacent wheels at 1.8 (pass 1) and 1.2
  // (pass 2), both of class 24, carry 0.1 and 0.4.
  CDeckRun run(true, 0, 10.0, 2.0);
  CKsarCalcJuHyeung check;
  run.Fill(check);
  check.CalculateAll();
  ASSERT_TRUE(check.m_strReason.IsEmpty()) << check.m_strReason.GetString();
  EXPECT_CALC_EQ(check.m_dLength, 10.0);
  EXPECT_EQ(check.m_dImpact, 0.3);
  EXPECT_CALC_EQ(check.m_dPfi, 31.2);
  EXPECT_CALC_EQ(check.m_dPri, 124.8);
  EXPECT_CALC_EQ(check.m_dRf, 46.8);
  EXPECT_CALC_EQ(check.m_dRr, 187.2);
  ASSERT_EQ(check.m_sArrPfName.GetSize(), 2);
  EXPECT_STREQ(check.m_sArrPfName[0].GetString(), "Pf_24 × 0.20 / 2.00");
  EXPECT_STREQ(check.m_sArrPrName[1].GetString(), "Pr_24 × 0.80 / 2.00");
  EXPECT_STREQ(check.m_sArrPrValue[1].GetString(), "124.800 × 0.80 / 2.00");

  const std::vector<CLoad> train = {{0, 46.8},   {4.2, 187.2}, {4.2, 187.2},
                                    {2.8, 46.8}, {4.2, 187.2}, {4.2, 187.2}};
  EXPECT_CALC_EQ(check.m_dMl, EnvelopeMoment(10.0, train));
  // On the station grid the envelope reaches at most the absolute maximum of the resultant rule.
  EXPECT_LE(check.m_dMl, ResultantRule(10.0, train).dMoment + CalcTol(check.m_dMl));
  EXPECT_GT(check.m_dMl, 0.99 * ResultantRule(10.0, train).dMoment);
  EXPECT_CALC_EQ(check.m_dMmax, check.m_dWd * 100 / 8 + check.m_dMl);
  EXPECT_CALC_EQ(check.m_dSmax, check.m_dWd * 10 / 2 + std::fabs(check.m_dSl));

  // Stresses and the live-load deflection of the uniform load of equal moment without impact.
  const CKsarDataStd& root = run.fx.Root();
  const CDBMatBeam& beam = *run.Girder().m_pBeam;
  EXPECT_CALC_EQ(check.m_dFb, check.m_dMmax / (beam.m_dZx * 1000) * 1e6);
  EXPECT_CALC_EQ(check.m_dTau, check.m_dSmax / ((beam.m_dH - 2 * beam.m_dT2) * beam.m_dT1) * 1e3);
  const double E = root.GetValueUnitKg_Cm2(root.m_dEsSteel);
  const double w = 8 * (check.m_dMl / 1.3) / 100;
  EXPECT_CALC_EQ(check.m_dDelta, 5 * w * 1e4 / (384 * E * beam.m_dIx * 1e4) * 1e12);
  EXPECT_EQ(check.m_dDeltaAllow, 25.0);
}

TEST(MainGirder, ImpactAndAllowableDeflectionBySpan)
{
  struct CCase
  {
    const char* szName;
    double L;
    double dImpactCalc;
    double dImpact;
    double dDeltaAllow;
  };
  const CCase cases[] = {
      {"L 10: 15/50 not capped", 10, 0.3, 0.3, 25},
      {"L 5: 15/45 capped", 5, 0.333, 0.3, 12.5},
      {"L 8: L/400", 8, 0.313, 0.3, 20},
      {"L 12: the 25 mm cap", 12, 0.288, 0.288, 25},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CDeckRun run(true, 0, c.L, 2.0);
    CKsarCalcJuHyeung check;
    run.Fill(check);
    check.CalculateAll();
    EXPECT_EQ(check.m_dImpactCalc, c.dImpactCalc);
    EXPECT_EQ(check.m_dImpact, c.dImpact);
    EXPECT_CALC_EQ(check.m_dDeltaAllow, c.dDeltaAllow);
  }
}

TEST(MainGirder, VehicleClassesOfTheAdjacentWheels)
{
  // s = 3.5: pass 1 wheels at 1.8 (class 24) and 3.0 (class 18), pass 2 at 1.2 (24) and 3.0 (18).
  struct CCase
  {
    const char* szName;
    LONG nVehicle;
    double dPf; // design truck's front wheel, kN
    double dClass18;
  };
  const CCase cases[] = {
      {"DB-24: class 18 is three quarters", 0, 24, 0.75},
      {"DB-18: class 18 is the truck itself", 1, 18, 1.0},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CDeckRun run(true, 0, 10.0, 3.5);
    run.Deck().SetVehicleClass(c.nVehicle);
    CKsarCalcJuHyeung check;
    run.Fill(check);
    check.CalculateAll();
    const double Pfi = c.dPf * 1.3;
    EXPECT_CALC_EQ(check.m_dPfi, Pfi);
    const double dShare24 = (1.7 + 2.3) / 3.5;
    const double dShare18 = (0.5 + 0.5) / 3.5;
    EXPECT_CALC_EQ(check.m_dRf,
                   std::round((Pfi * (1 + dShare24) + c.dClass18 * Pfi * dShare18) * 1000) / 1000);
    ASSERT_EQ(check.m_sArrPfName.GetSize(), 4);
    EXPECT_STREQ(check.m_sArrPfName[1].GetString(), "Pf_18 × 0.50 / 3.50");
  }
}

TEST(MainGirder, PerpendicularTrainOfRearWheels)
{
  CDeckRun run(true, 1, 10.0, 2.0);
  CKsarCalcJuHyeung check;
  run.Fill(check);
  check.CalculateAll();
  EXPECT_CALC_EQ(check.m_dPf, 96);
  EXPECT_CALC_EQ(check.m_dP1, 124.8);
  EXPECT_CALC_EQ(check.m_dP2, 93.6);
  EXPECT_CALC_EQ(check.m_dP3, 70.2);
  const std::vector<CLoad> train = {{0, 70.2},    {1.8, 70.2}, {1.2, 93.6}, {1.8, 93.6},  {1.2, 124.8},
                                    {1.8, 124.8}, {1.2, 93.6}, {1.8, 93.6}, {1.2, 124.8}, {1.8, 124.8}};
  EXPECT_CALC_EQ(check.m_dMl, EnvelopeMoment(10.0, train));
  EXPECT_EQ(check.m_sArrPfName.GetSize(), 0);
  ASSERT_EQ(check.m_pInfluence->m_sArrAxleName.GetSize(), 10);
  EXPECT_STREQ(check.m_pInfluence->m_sArrAxleName[4].GetString(), "P1");
}

TEST(MainGirder, VerdictsAndTheStickyNG)
{
  CDeckRun run(true, 0, 10.0, 2.0);
  CKsarCalcJuHyeung check;
  run.Fill(check);
  check.CalculateAll();
  ASSERT_EQ(check.m_strResult, "OK") << check.m_dFb << " " << check.m_dFba << " " << check.m_dDelta;
  // A heavier truck overloads the girder; its verdict stays "NG" when the load is taken off again.
  run.fx.Site().m_dWheelRearDB24 = 60;
  check.CalculateAll();
  EXPECT_EQ(check.m_strResult, "NG");
  run.fx.Site().m_dWheelRearDB24 = 9.6;
  check.CalculateAll();
  EXPECT_EQ(check.m_strResult, "NG");
  EXPECT_TRUE(check.m_strReason.IsEmpty());
}

TEST(MainGirder, SpanFromTheSectionWrittenBackWhenTheSiteGivesNone)
{
  // A deck record with a middle pile but no dimension chain: the site gives no span, the section
  // length less the two side piles is used and kept in the cross-section.
  CDeckRun run(true, 0, 10.0, 2.0);
  run.Record().m_arrMidPileKey.Add("no such pile");
  CKsarCalcJuHyeung check;
  run.Fill(check);
  check.CalculateAll();
  EXPECT_CALC_EQ(check.m_dLength, 10.0);
  EXPECT_CALC_EQ(run.fx.Danmyun().m_dValue30, 10.0);
}
