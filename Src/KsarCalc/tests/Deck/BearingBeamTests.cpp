// The bearing-beam check and its two part checks on the example deck between two walls.

#include "CalcTolerance.h"
#include "ChapterCells.h"
#include "Deck/CalcArrayBearingBeam.h"
#include "Fixture/DeckRun.h"
#include "Deck/InfluenceLineData.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcJuHyeung.h"

#include "ObjectContainers.h"

#include "Deck/KsarLinning.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace ksar::test;

namespace
{

// The driver's deck step for the example deck: its two girder checks and the bearing-beam check
// of design record 0 (bearing beams at 0 and 10 m, which carry girder 0).
struct CBearingRun : CDeckRun
{
  CKsarCalcBearingBeam check;

  CBearingRun(bool bSI, LONG nDirection, double dSpacing) : CDeckRun(bSI, nDirection, 10.0, dSpacing)
  {
    // A bolt with its database id needs no look-up: an F8T M20.
    CDBMatBolt& bolt = *Bracket().m_pBolt;
    bolt.m_nID = 1;
    bolt.m_strName = "F8T M20";
    bolt.m_dDia = 20;
    bolt.m_dAllowShear = 150;
  }
  void Run()
  {
    RunGirders();
    Fill(check, 0);
    check.CalculateAll();
  }
  const CKsarCalcJuHyeung& Girder0() const
  {
    return *static_cast<CKsarCalcJuHyeung*>(calc.m_arrCalcJuHyeung[0]);
  }
};

} // namespace

TEST(BearingBeam, GirderFoundByTheBearingBeamsItRestsOn)
{
  CBearingRun run(true, 0, 2.0);
  run.Run();
  const CKsarDanmyunRegularLinning& record = run.Record();
  const CString deck = run.Deck().GetKey();
  const CString b0 = record.m_arrText2[0], b1 = record.m_arrText2[1], b2 = record.m_arrText2[2];
  EXPECT_EQ(run.calc.GetMainGirderIndexAtBearing(deck, b0, b1), 0);
  EXPECT_EQ(run.calc.GetMainGirderIndexAtBearing(deck, b1, b0), 0) << "either way round";
  EXPECT_EQ(run.calc.GetMainGirderIndexAtBearing(deck, b1, b2), 1);
  EXPECT_EQ(run.calc.GetMainGirderIndexAtBearing(deck, b0, b2), -1) << "no girder spans both";
  EXPECT_EQ(run.calc.GetMainGirderIndexAtBearing("other deck", b0, b1), -1);
  EXPECT_CALC_EQ(run.check.m_dSd, run.Girder0().m_dSd);
  EXPECT_CALC_EQ(run.check.m_dSl, run.Girder0().m_dSl);
}

TEST(BearingBeam, GirderReactionsAlongTheGirders)
{
  // s = 2.0: the girder's adjacent wheels at 1.8 and 1.2 (both class 24): N = 1 + 0.2/2 + 0.8/2 = 1.5.
  CBearingRun run(true, 0, 2.0);
  run.Run();
  const CKsarCalcBearingBeam& k = run.check;
  const double Sd = k.m_dSd;
  const double P24 = std::fabs(k.m_dSl) / 1.5;
  const double P18 = 0.75 * P24;
  const double P13 = 0.75 * P18;
  ASSERT_GT(P24, 0);
  EXPECT_CALC_EQ(k.m_dFactorN, 1.5);
  EXPECT_CALC_EQ(k.m_dP24r, P24);
  ASSERT_EQ(k.m_sArrReactTerm.GetSize(), 2);
  EXPECT_STREQ(k.m_sArrReactTerm[0].GetString(), "0.20 / 2.00");
  EXPECT_STREQ(k.m_sArrReactTerm[1].GetString(), "0.80 / 2.00");
  // P1: train A's class-24 wheel at 1.8, the wheel on the girder, train B's class-18 wheel at 1.2.
  EXPECT_CALC_EQ(k.m_dP1, Sd + P24 + 0.1 * P24 + 0.4 * P18);
  // P2: 1.2 (0.6) and 3.0 (0.5) of train B; P3: 3.0 (0.5), 4.2 (0.9) and 6.0 (0).
  EXPECT_CALC_EQ(k.m_dP2, Sd + 0.6 * P18 + 0.5 * P18);
  EXPECT_CALC_EQ(k.m_dP3, Sd + 0.5 * P18 + 0.9 * P13 + 0 * P13);
  ASSERT_EQ(k.m_sArrP1Name.GetSize(), 3);
  EXPECT_STREQ(k.m_sArrP1Name[0].GetString(), " P24r × y1 ");
  EXPECT_STREQ(k.m_sArrP1Name[2].GetString(), " P18r × y3 ");
  ASSERT_EQ(k.m_sArrP3Name.GetSize(), 3);
  EXPECT_STREQ(k.m_sArrP3Name[2].GetString(), "P13.5r × y3");
  CString text;
  text.Format("%.3f × %.3f / %.3f", P18, 1.0, 2.0);
  EXPECT_EQ(k.m_sArrP2Value[1], text) << "a wheel on the second girder takes half";
}

TEST(BearingBeam, GirderReactionsAcrossTheGirders)
{
  // No axle of the train within 2 m: P1 carries the rear axle on the girder alone.
  CBearingRun run(true, 1, 2.0);
  run.Run();
  const CKsarCalcBearingBeam& k = run.check;
  EXPECT_CALC_EQ(k.m_dPr, std::fabs(k.m_dSl));
  EXPECT_CALC_EQ(k.m_dPf, 0.25 * k.m_dPr);
  EXPECT_CALC_EQ(k.m_dP1, k.m_dSd + k.m_dPr);
  // P2: the front axle at 2.8 (share 1.2/2); P3: 2.8 (0.8/2) only.
  EXPECT_CALC_EQ(k.m_dP2, k.m_dSd + k.m_dPf * 0.6);
  EXPECT_CALC_EQ(k.m_dP3, k.m_dSd + k.m_dPf * 0.4);
}

TEST(BearingBeam, PartEnvelopeWithThreeEqualReactions)
{
  // P1 = P2 = P3 = P at 2 m on a 3 m span: one reaction at mid-span governs, 0.75 P at 1.5.
  CBearingRun run(true, 0, 2.0);
  CCalcArrayBearingBeam part;
  part.m_pCalcStd = &run.calc;
  part.m_nSection = run.fx.SideIndex();
  part.m_strLinning = run.Deck().GetKey();
  part.m_strBearing = run.Record().m_arrText2[0];
  part.m_dP1 = part.m_dP2 = part.m_dP3 = 100;
  part.m_dGirderSpace = 2000;
  part.m_dLength = 0; // taken as 3.0
  *part.m_pJewon = *run.Bearing().m_pBeam;
  part.CalculateAll();
  ASSERT_TRUE(part.m_strReason.IsEmpty()) << part.m_strReason.GetString();
  EXPECT_EQ(part.m_dLength, 3.0);
  EXPECT_CALC_EQ(part.m_pInfluence->m_dMmaxLive, 75);
  EXPECT_CALC_EQ(part.m_pInfluence->m_ptMmax.x, 1.5);
  const double w = run.fx.Root().GetValueUnitTon(part.m_pJewon->m_dWeight * 0.001);
  EXPECT_CALC_EQ(part.m_dMmax, 75 + w * 9 / 8);
  EXPECT_CALC_EQ(part.m_dSmax, w * 3 / 2 + std::fabs(part.m_pInfluence->m_dSmaxLive));
}

TEST(BearingBeam, BoltsInBothUnitSystems)
{
  struct CCase
  {
    const char* szName;
    bool bSI;
    LONG nSteel;
    double dTaua;  // of one bolt
    double dDia;   // m or cm
    double dConst; // force unit from stress × area
  };
  const CCase cases[] = {
      {"SI, new steel: kN from MPa and m²", true, 1, 150 * 1.0 * 1.5, 0.02, 1000},
      {"gravitational, old steel: tonf from kgf/cm² and cm²", false, 0, 1500 * 0.9 * 1.5, 2.0, 0.001},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CBearingRun run(c.bSI, 0, 2.0);
    run.fx.Root().m_nStressDecreaseMode = c.nSteel;
    run.Run();
    const CCalcArrayBearingBeam& part = *run.check.m_pArrayLeft;
    ASSERT_TRUE(part.m_strReason.IsEmpty()) << part.m_strReason.GetString();
    EXPECT_CALC_EQ(part.m_dBoltTaua, c.dTaua);
    EXPECT_CALC_EQ(part.m_dBoltReq,
                   part.m_dSmax / (c.dConst * c.dTaua * std::numbers::pi * c.dDia * c.dDia / 4));
    EXPECT_EQ(part.m_dBoltFactor, c.dConst);
  }
  // The closed forms of the unit constants: 100 kN on M20 at 225 MPa; 10 tonf on M20 at 2025
  // kgf/cm².
  EXPECT_NEAR(100 / (1000 * 225 * std::numbers::pi * 0.02 * 0.02 / 4), 1.415, 5e-4);
  EXPECT_NEAR(10 / (0.001 * 2025 * std::numbers::pi * 2.0 * 2.0 / 4), 1.572, 5e-4);
}

// A bolt's allowable shear stress is its grade's (F8T 150, F10T 190 N/mm²) with the increase 1.5
// and the steel factor, never the catalogue's friction value read as a stress. One bolt carries
// c × τa × π d² / 4; Nreq = Smax over that.
// The bearing beam takes the girder's own adjacent-wheel factor off its live shear: the wheel line
// with the adjacent wheels over the design wheel, 1 + Σ class share × (s − d)/s.
TEST(BearingBeam, AdjacentWheelsRemovedByTheGirdersFactor)
{
  struct CCase
  {
    const char* szName;
    double dSpacing;
    LONG nVehicle;
    double dFactor; // by hand
    std::vector<const char*> terms;
  };
  const CCase cases[] = {
      // 1.8 and 1.2, both class 24: 1 + 0.2/2 + 0.8/2.
      {"s 2.0, DB-24", 2.0, 0, 1.5, {"0.20 / 2.00", "0.80 / 2.00"}},
      // pass 1: 1.8 (24), 3.0 (18); pass 2: 1.2 (24), 3.0 (18): 1 + (1.7 + 0.75 × 0.5 + 2.3 + 0.75 ×
      // 0.5)/3.5.
      {"s 3.5, DB-24",
       3.5,
       0,
       1 + 4.75 / 3.5,
       {"1.70 / 3.50", "0.75 × 0.50 / 3.50", "2.30 / 3.50", "0.75 × 0.50 / 3.50"}},
      // A DB-18 truck's class 18 is the truck itself: 1 + (1.7 + 0.5 + 2.3 + 0.5)/3.5.
      {"s 3.5, DB-18", 3.5, 1, 1 + 5.0 / 3.5, {"1.70 / 3.50", "0.50 / 3.50", "2.30 / 3.50", "0.50 / 3.50"}},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CBearingRun run(true, 0, c.dSpacing);
    run.Deck().SetVehicleClass(c.nVehicle);
    run.Run();
    EXPECT_CALC_EQ(run.Girder0().m_dWheelFactor, c.dFactor);
    EXPECT_CALC_EQ(run.check.m_dFactorN, c.dFactor);
    EXPECT_CALC_EQ(run.check.m_dP24r, std::fabs(run.Girder0().m_dSl) / c.dFactor);
    ASSERT_EQ(run.check.m_sArrReactTerm.GetSize(), static_cast<INT_PTR>(c.terms.size()));
    for (std::size_t i = 0; i < c.terms.size(); ++i)
      EXPECT_STREQ(run.check.m_sArrReactTerm[i].GetString(), c.terms[i]);
  }
}

TEST(BearingBeam, BoltAllowableIsTheGrades)
{
  struct CCase
  {
    const char* szName;
    const char* szBolt;
    double dDia;       // mm
    double dCatalogue; // the catalogue's shear value, kgf/cm²: never used as the allowable
    bool bSI;
    LONG nSteel;
    double dTaua;    // by hand
    double dPerBolt; // kN or tonf, by hand
  };
  const CCase cases[] = {
      // 1.5 × 1.0 × 150 = 225 N/mm²; 1000 × 225 × π × 0.024² / 4 = 101.788 kN.
      {"F8T M24, SI, new steel", "F8T M24", 24, 995, true, 1, 225, 101.7876020},
      // 1.5 × 1.0 × 190 = 285 N/mm²; 1000 × 285 × π × 0.022² / 4 = 108.338 kN.
      {"F10T M22, SI, new steel", "F10T M22", 22, 1263, true, 1, 285, 108.3378227},
      // 1.5 × 0.9 × 1500 = 2025 kgf/cm²; 0.001 × 2025 × π × 2.4² / 4 = 9.161 tonf.
      {"F8T M24, gravitational, old steel", "F8T M24", 24, 995, false, 0, 2025, 9.160884178},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CBearingRun run(c.bSI, 0, 2.0);
    CDBMatBolt& bolt = *run.Bracket().m_pBolt;
    bolt.m_strName = c.szBolt;
    bolt.m_dDia = c.dDia;
    bolt.m_dAllowShear = c.dCatalogue;
    run.fx.Root().m_nStressDecreaseMode = c.nSteel;
    run.Run();
    const CCalcArrayBearingBeam& part = *run.check.m_pArrayLeft;
    ASSERT_TRUE(part.m_strReason.IsEmpty()) << part.m_strReason.GetString();
    ASSERT_GT(part.m_dSmax, 0);
    EXPECT_CALC_EQ(part.m_dBoltTaua, c.dTaua);
    EXPECT_NEAR(part.m_dBoltReq, part.m_dSmax / c.dPerBolt, 1e-8 * part.m_dBoltReq);
    EXPECT_EQ(part.IsBoltOK(), part.m_dBoltUse >= part.m_dSmax / c.dPerBolt);
  }
  // A grade without an allowable shear stress is not checked.
  CBearingRun run(true, 0, 2.0);
  run.Bracket().m_pBolt->m_strName = "SS400 M20";
  run.Run();
  EXPECT_FALSE(run.check.m_pArrayLeft->m_strReason.IsEmpty());
  EXPECT_FALSE(run.check.m_pArrayLeft->IsBoltOK());
}

TEST(BearingBeam, WritesIntoTheDesignRecord)
{
  CBearingRun run(true, 0, 2.0);
  CKsarBearingBeamDesign& record = *run.Record().GetBearingBeam(0);
  record.m_beam1.m_dValue = 0;
  record.m_beam2.m_dValue = 4.0;
  record.m_beam1.m_dBracket = 0;
  record.m_beam2.m_dBracket = 3;
  run.Bracket().m_nBoltRows = 4;
  run.Run();
  EXPECT_EQ(record.m_beam1.m_dValue, 3.0) << "a pile spacing of 0 is stored as 3.0";
  EXPECT_EQ(record.m_beam2.m_dValue, 4.0);
  EXPECT_EQ(run.check.m_pArrayLeft->m_dLength, 3.0);
  EXPECT_EQ(record.m_beam1.m_dBracket, 8.0) << "a bolt count of 0 becomes twice the bracket's rows";
  EXPECT_EQ(record.m_beam2.m_dBracket, 3.0);
  const CCalcArrayBearingBeam& l = *run.check.m_pArrayLeft;
  const CCalcArrayBearingBeam& r = *run.check.m_pArrayRight;
  const bool bStress =
      l.m_dFba >= l.m_dFb && l.m_dTaua >= l.m_dTau && r.m_dFba >= r.m_dFb && r.m_dTaua >= r.m_dTau;
  EXPECT_EQ(record.m_strResult1, bStress ? "OK" : "NG");
  EXPECT_EQ(record.m_strResult2, l.m_dBoltUse >= l.m_dBoltReq && r.m_dBoltUse >= r.m_dBoltReq ? "OK" : "NG");
  EXPECT_EQ(run.check.m_pArrayLeft->m_strName, "주형받침보1");
  EXPECT_EQ(run.check.m_pArrayRight->m_strTitle,
            "주형받침보3 - 주형받침보에 주형반력을 재하하여 최대단면력 산정");
}

// A bearing beam between two spans carries both spans' girders: it is checked once, by the later
// span's check, under the sum of their reactions. The girder shears by hand (s = 2.0, N = 1.5):
// span 1 Sd 10, Sl 150: P24r 100, P18r 75, P13.5r 56.25; P1 = 10 + 100 + 0.1 × 100 + 0.4 × 75 = 150,
// P2 = 10 + 0.6 × 75 + 0.5 × 75 = 92.5, P3 = 10 + 0.5 × 75 + 0.9 × 56.25 = 98.125.
// span 2 Sd 20, Sl 75: P24r 50, P18r 37.5, P13.5r 28.125; P1 = 90, P2 = 61.25, P3 = 64.0625.
// The shared beam: P1 240, P2 153.75, P3 162.1875 kN. Its piles 1.6 m apart, closer than the
// girders: one reaction on the span at a time, P1 governs: Mmax = 240 × 1.6 / 4 + w × 1.6² / 8 =
// 96 + 0.32 w, Smax = 240 + w × 1.6 / 2.
TEST(BearingBeam, BeamBetweenTwoSpansCheckedOnceUnderBothSpansReactions)
{
  CBearingRun run(true, 0, 2.0);
  run.RunGirders();
  const struct
  {
    double dSd, dSl;
  } girders[2] = {{10, 150}, {20, 75}};
  for (int k = 0; k < 2; ++k)
  {
    auto& g = *static_cast<CKsarCalcJuHyeung*>(run.calc.m_arrCalcJuHyeung[k]);
    ASSERT_TRUE(g.m_strReason.IsEmpty()) << g.m_strReason.GetString();
    g.m_dSd = girders[k].dSd;
    g.m_dSl = girders[k].dSl;
    g.m_dWheelFactor = 1.5;
    CKsarBearingBeamDesign& record = *run.Record().GetBearingBeam(k);
    record.m_beam1.m_dValue = record.m_beam2.m_dValue = 1.6;
  }
  CKsarCalcBearingBeam first, second;
  run.Fill(first, 0);
  run.Fill(second, 1);
  ASSERT_TRUE(CKsarCalcBearingBeam::LinkSpans(first, second));
  first.CalculateAll();
  second.CalculateAll();
  ASSERT_TRUE(first.m_strReason.IsEmpty()) << first.m_strReason.GetString();
  ASSERT_TRUE(second.m_strReason.IsEmpty()) << second.m_strReason.GetString();
  EXPECT_CALC_EQ(first.m_dP1, 150);
  EXPECT_CALC_EQ(first.m_dP2, 92.5);
  EXPECT_CALC_EQ(first.m_dP3, 98.125);
  EXPECT_CALC_EQ(second.m_dP1, 90);
  EXPECT_CALC_EQ(second.m_dP2, 61.25);
  EXPECT_CALC_EQ(second.m_dP3, 64.0625);

  const CCalcArrayBearingBeam& shared = *second.m_pArrayLeft;
  EXPECT_EQ(shared.m_strName, "주형받침보2");
  EXPECT_EQ(first.m_pArrayRight->m_strName, "주형받침보2");
  EXPECT_CALC_EQ(shared.m_dP1, 240);
  EXPECT_CALC_EQ(shared.m_dP2, 153.75);
  EXPECT_CALC_EQ(shared.m_dP3, 162.1875);
  EXPECT_EQ(shared.m_dLength, 1.6);
  const double w = run.fx.Root().GetValueUnitTon(shared.m_pJewon->m_dWeight * 0.001); // kN/m
  EXPECT_CALC_EQ(shared.m_dMmax, 96 + 0.32 * w);
  EXPECT_CALC_EQ(shared.m_dSmax, 240 + 0.8 * w);
  EXPECT_CALC_EQ(shared.m_dFb, (96 + 0.32 * w) * 1e6 / (shared.m_pJewon->m_dZx * 1000));
  // The beam at the deck's ends carries its own span alone: P1 of span 1 at mid-span.
  EXPECT_CALC_EQ(first.m_pArrayLeft->m_dMmax, 150 * 0.4 + 0.32 * w);
  EXPECT_CALC_EQ(second.m_pArrayRight->m_dMmax, 90 * 0.4 + 0.32 * w);

  // Checked once: the first span reports its left beam only, the second both of its beams.
  EXPECT_FALSE(first.IsRightPartChecked());
  EXPECT_TRUE(second.IsRightPartChecked());
  EXPECT_EQ(first.GetVerdicts().size(), first.m_pArrayLeft->GetVerdicts().size());
  EXPECT_EQ(second.GetVerdicts().size(),
            second.m_pArrayLeft->GetVerdicts().size() + second.m_pArrayRight->GetVerdicts().size());
  // The first span's record takes the shared beam's verdict.
  const CCalcArrayBearingBeam& l = *first.m_pArrayLeft;
  EXPECT_EQ(run.Record().GetBearingBeam(0)->m_strResult1,
            l.IsStressOK() && shared.IsStressOK() ? "OK" : "NG");
  EXPECT_EQ(run.Record().GetBearingBeam(0)->m_strResult2, l.IsBoltOK() && shared.IsBoltOK() ? "OK" : "NG");

  // The chapters: the first says where its right beam is checked, the second prints the sums.
  CChapterSheet one;
  first.WriteCalcArrayBearingBeam(one.text.get(), 5, 4, 1, 0);
  one.ExpectNoMarkup();
  EXPECT_EQ(one.Find("※ 주형받침보2 : 이웃 경간의 주형반력과 함께 다음 주형받침보 설계에서 검토").size(), 1u);
  EXPECT_TRUE(one.Find("5.5 주형받침보2 - 주형 받침보에 주형반력을 재하하여 최대 단면력 산정").empty());
  CChapterSheet two;
  second.WriteCalcArrayBearingBeam(two.text.get(), 5, 4, 1, 0);
  two.ExpectNoMarkup();
  for (double v : {150.0, 90.0, 240.0, 92.5, 61.25, 153.75, 98.125, 64.0625, 162.1875})
    EXPECT_TRUE(two.HasNumber(v, 1e-3)) << v; // printed with three decimals

  // Without the second span's girder check the second span is not judged; the first checks the
  // shared beam itself under its own span's reactions alone, P1 = 150 at mid-span of the 1.6 m
  // beam: M = 150 × 1.6 / 4 = 60 plus the beam's own weight, w × 1.6² / 8 = 0.32 w, and says so.
  auto& secondGirder = *static_cast<CKsarCalcJuHyeung*>(run.calc.m_arrCalcJuHyeung[1]);
  secondGirder.m_strReason = "주형 지간이 0 이하입니다";
  second.CalculateAll();
  EXPECT_FALSE(second.m_strReason.IsEmpty());
  EXPECT_FALSE(second.m_bReactions);
  EXPECT_TRUE(first.IsRightPartChecked());
  const CCalcArrayBearingBeam& own = *first.m_pArrayRight;
  EXPECT_CALC_EQ(own.m_dP1, 150);
  EXPECT_CALC_EQ(own.m_dMmax, 60 + 0.32 * w);
  EXPECT_EQ(first.GetVerdicts().size(), l.GetVerdicts().size() + own.GetVerdicts().size());
  EXPECT_EQ(run.Record().GetBearingBeam(0)->m_strResult1, l.IsStressOK() && own.IsStressOK() ? "OK" : "NG");
  EXPECT_EQ(run.Record().GetBearingBeam(0)->m_strResult2, l.IsBoltOK() && own.IsBoltOK() ? "OK" : "NG");
  CChapterSheet handedBack;
  first.WriteCalcArrayBearingBeam(handedBack.text.get(), 5, 4, 1, 0);
  EXPECT_EQ(
      handedBack.Find("※ 주형받침보2 : 다음 경간의 주형반력을 구할 수 없어 이 경간의 주형반력만으로 검토")
          .size(),
      1u);
  EXPECT_EQ(handedBack.Find("5.5 주형받침보2 - 주형 받침보에 주형반력을 재하하여 최대 단면력 산정").size(),
            1u);

  // Without the first span's girder check the second span checks the shared beam under its own
  // reactions alone: P1 = 90, M = 90 × 1.6 / 4 = 36 + 0.32 w.
  secondGirder.m_strReason.Empty();
  static_cast<CKsarCalcJuHyeung*>(run.calc.m_arrCalcJuHyeung[0])->m_strReason = "주형 지간이 0 이하입니다";
  first.CalculateAll();
  second.CalculateAll();
  EXPECT_FALSE(first.m_bReactions);
  EXPECT_TRUE(second.m_strReason.IsEmpty()) << second.m_strReason.GetString();
  EXPECT_FALSE(second.IsLeftPartShared());
  EXPECT_CALC_EQ(second.m_pArrayLeft->m_dP1, 90);
  EXPECT_CALC_EQ(second.m_pArrayLeft->m_dMmax, 36 + 0.32 * w);
  CChapterSheet alone;
  second.WriteCalcArrayBearingBeam(alone.text.get(), 5, 4, 1, 0);
  EXPECT_EQ(
      alone.Find("※ 주형받침보2 : 이전 경간의 주형반력을 구할 수 없어 이 경간의 주형반력만으로 검토").size(),
      1u);
}

TEST(BearingBeamReport, PartChaptersPrintTheUnitConstantAndVerdicts)
{
  struct CCase
  {
    const char* szName;
    bool bSI;
    const char* szConstant;
  };
  const CCase cases[] = {{"SI", true, "×1000×π"}, {"gravitational", false, "×0.001×π"}};
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CBearingRun run(c.bSI, 0, 2.0);
    run.Run();
    CCalcArrayBearingBeam& part = *run.check.m_pArrayLeft;
    ASSERT_TRUE(part.m_strReason.IsEmpty()) << part.m_strReason.GetString();
    // Nuse exactly Nreq passes.
    part.m_dBoltUse = part.m_dBoltReq;
    CChapterSheet sheet;
    part.WriteCalcStress(sheet.text.get(), 5, 1, 1, 0);
    part.WriteCalcAllowStress(sheet.text.get(), 5, 1, 2, 0);
    part.WriteCalcCheckStress(sheet.text.get(), 5, 1, 3, 0);
    part.WriteCalcBolt(sheet.text.get(), 5, 1, 4, 0);
    sheet.ExpectNoMarkup();
    bool bConstant = false;
    bool bKN = false;
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
    {
      bConstant = bConstant || cell.strText.Find(c.szConstant) >= 0;
      bKN = bKN || cell.strText.Find("kN") >= 0;
    }
    EXPECT_TRUE(bConstant) << "the bolt divisor prints the constant used";
    EXPECT_FALSE(bKN && !c.bSI) << "no SI unit in the gravitational chapter";
    const auto passes = sheet.Find("∴O.K!");
    EXPECT_EQ(passes.size(), 3u) << "bending, shear and the bolts at Nuse = Nreq";
    for (const auto& pos : passes)
      EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(5));
    EXPECT_TRUE(sheet.HasNumber(part.m_dBoltReq, 5e-3));
  }
}
