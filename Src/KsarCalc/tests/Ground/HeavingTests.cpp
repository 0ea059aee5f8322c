// The heaving check: the hand calculations of each method, the strip value without the length,
// the layer walks (the last layer without end, the shallowest rock), the reasons of no check, the
// toe at the wall's tip, and the chapter in both unit systems.
#include "Ground/KsarCalcHeaving.h"

#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "CalcTolerance.h"
#include "ChapterCells.h"

#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

constexpr double kPi = 3.141592653589793;

CHeavingLayer Layer(double dDepth, double dGamma, double dCohesion, double dPhi, BOOL bClay = FALSE,
                    BOOL bRock = FALSE)
{
  CHeavingLayer layer;
  layer.m_dDepth = dDepth;
  layer.m_dGamma = dGamma;
  layer.m_dCohesion = dCohesion;
  layer.m_dPhi = dPhi;
  layer.m_bClay = bClay;
  layer.m_bRock = bRock;
  return layer;
}

CHeavingCase Case(double H, double B, double d, double q, double dToe, BOOL bLength = FALSE, double L = 0)
{
  CHeavingCase data;
  data.m_dH = H;
  data.m_dB = B;
  data.m_dEmbed = d;
  data.m_dSurcharge = q;
  data.m_dToe = dToe;
  data.m_bLength = bLength;
  data.m_dLength = L;
  return data;
}

struct CHeavingFixture
{
  explicit CHeavingFixture(LONG nUnit = 0)
  {
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
  }
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CKsarCalcHeaving check{&calc};
};

// Sand (γ 1.8, c 2.0) to the bottom at H, soft clay (Cu 3) to H + 10, rock below.
std::vector<CHeavingLayer> ShallowLayers(double H)
{
  return {Layer(H, 1.8, 2.0, 0.0), Layer(H + 10, 1.8, 3.0, 0.0, TRUE),
          Layer(H + 30, 2.0, 10.0, 35.0, FALSE, TRUE)};
}

// H 6, B 20, D 10 (0.7 B ≥ D: B1 = D), Cu 3, γ 1.8, q 1.0, C_avg 2.0: Qu = 5.7 × 3 × 10 = 171,
// Q = 10 × 6 × (1.8 + 1/6 − 2/10) = 106, S.F = 1.613 ≥ 1.5.
TEST(CalcHeaving, TerzaghiPeck)
{
  CHeavingFixture s;
  s.check.CalculateFrom(ShallowLayers(6), Case(6, 20, 6, 1.0, 12));
  ASSERT_TRUE(s.check.IsChecked());
  EXPECT_FALSE(s.check.IsDeep());
  EXPECT_CALC_EQ(s.check.m_dD, 10.0);
  EXPECT_CALC_EQ(s.check.m_dCavg, 2.0);
  EXPECT_CALC_EQ(s.check.m_dGammaAvg, 1.8);
  EXPECT_CALC_EQ(s.check.m_dB1, 10.0);
  EXPECT_CALC_EQ(s.check.m_dQu, 171.0);
  EXPECT_CALC_EQ(s.check.m_dQ, 10 * 6 * (1.8 + 1.0 / 6 - 2.0 / 10));
  EXPECT_CALC_EQ(s.check.GetSafetyBearing(), 171.0 / 106.0);
  EXPECT_TRUE(s.check.IsPassBearing());
  // D beyond 0.7 B: B1 = B / √2.
  s.check.CalculateFrom(ShallowLayers(6), Case(6, 12, 6, 1.0, 12));
  EXPECT_CALC_EQ(s.check.m_dB1, 12 / std::sqrt(2.0));
  // D exactly 0.7 B: B1 = D, and the D line reads "＞".
  s.check.CalculateFrom(ShallowLayers(6), Case(6, 10 / 0.7, 6, 1.0, 12));
  EXPECT_CALC_EQ(s.check.m_dB1, 10.0);
  CChapterSheet sheet;
  s.check.WriteCalcHeaving(sheet.text.get(), 5, 1, 1);
  EXPECT_EQ(sheet.Find("＞").size(), 1u);
  EXPECT_TRUE(sheet.Find("≤").empty());
}

// A safety factor equal to the required one passes, in the verdict and in the chapter.
TEST(CalcHeaving, FactorEqualToTheRequiredPasses)
{
  CHeavingFixture s;
  s.check.CalculateFrom(ShallowLayers(10), Case(10, 20, 5, 1.0, 15));
  // Qu / Q = 171 / 170 lies below Mr / Md = 1.413.
  ASSERT_LT(s.check.GetSafetyBearing(), s.check.GetSafetyMoment());
  s.fx.Root().m_dSafetyFactor[5] = s.check.GetSafetyBearing();
  EXPECT_TRUE(s.check.IsPassBearing());
  EXPECT_TRUE(s.check.IsPassMoment());
  s.fx.Root().m_dSafetyFactor[5] = s.check.GetSafetyMoment();
  EXPECT_TRUE(s.check.IsPassMoment());
  EXPECT_FALSE(s.check.IsPassBearing());
  CChapterSheet sheet;
  s.check.WriteCalcHeaving(sheet.text.get(), 5, 1, 1);
  sheet.ExpectNoMarkup();
  sheet.ExpectVerdict("∴O.K");
  sheet.ExpectVerdict("∴N.G");
}

// H 12, B 10, Cu 3, γ 1.8, q 1: with L 30 Nc = 5.14 (1 + 0.2 × 10/30) = 5.483, S.F 0.728; without
// the length the strip value 5.14, where a length of 1 m would have given 15.42 and a pass.
TEST(CalcHeaving, BjerrumEide)
{
  struct Row
  {
    const char* name;
    BOOL bLength;
    double L, dNc;
  };
  const Row rows[] = {{"length 30 m", TRUE, 30, 5.14 * (1 + 0.2 * 10 / 30.0)}, {"strip", FALSE, 0, 5.14}};
  for (const Row& r : rows)
  {
    SCOPED_TRACE(r.name);
    CHeavingFixture s;
    s.check.CalculateFrom(ShallowLayers(12), Case(12, 10, 6, 1.0, 18, r.bLength, r.L));
    ASSERT_TRUE(s.check.IsChecked());
    EXPECT_TRUE(s.check.IsDeep());
    EXPECT_CALC_EQ(s.check.m_dNc, r.dNc);
    EXPECT_CALC_EQ(s.check.GetSafetyBearing(), 3 * r.dNc / (1.8 * 12 + 1));
    EXPECT_FALSE(s.check.IsPassBearing());
  }
  CHeavingFixture s;
  s.check.CalculateFrom(ShallowLayers(12), Case(12, 10, 6, 1.0, 18, TRUE, 30));
  EXPECT_NEAR(s.check.m_dNc, 5.483, 0.0005);
  EXPECT_NEAR(s.check.GetSafetyBearing(), 0.728, 0.0005);
  // H/B exactly 1 is deep.
  s.check.CalculateFrom(ShallowLayers(10), Case(10, 10, 6, 1.0, 16));
  EXPECT_TRUE(s.check.IsDeep());
}

// H 6, B 20, D 10: B1 = D; L at B1 or below, between B1 and 2 B1, beyond 2 B1.
TEST(CalcHeaving, Tschebotarioff)
{
  const double H = 6, B1 = 10, Cu = 3, C = 2, g = 1.8, q = 1;
  struct Row
  {
    double L, Qu, Q;
  };
  const Row rows[] = {
      {8, 5.14 * Cu * (1 + 0.44 * B1 / 8), H * (g + q / H - 2 * C * (1 / (2 * B1) + 1 / 8.0))},
      {10, 5.14 * Cu * (1 + 0.44 * B1 / 10), H * (g + q / H - 2 * C * (1 / (2 * B1) + 1 / 10.0))},
      {15, 5.14 * Cu * (1 + 0.44 * (2 * B1 - 15) / 15),
       H * (g + q / H - 2 * C * ((2 * B1 - 15) / (B1 * 15) + 1 / (2 * B1)))},
      {20, 5.14 * Cu * (1 + 0.44 * (2 * B1 - 20) / 20),
       H * (g + q / H - 2 * C * ((2 * B1 - 20) / (B1 * 20) + 1 / (2 * B1)))},
      {25, 5.14 * Cu, H * (g + q / H - C / 25)},
  };
  for (const Row& r : rows)
  {
    SCOPED_TRACE(r.L);
    CHeavingFixture s;
    s.check.CalculateFrom(ShallowLayers(H), Case(H, 20, 6, q, 12, TRUE, r.L));
    ASSERT_TRUE(s.check.IsChecked());
    EXPECT_CALC_EQ(s.check.m_dB1, B1);
    EXPECT_CALC_EQ(s.check.m_dQu, r.Qu);
    EXPECT_CALC_EQ(s.check.m_dQ, r.Q);
  }
}

// H 10, d 5, γ 1.8, q 1, Su 3 (φ 0), Savg 2: Md = 19 × 25 / 2 = 237.5, Mr = 75 π + 100, S.F 1.413.
TEST(CalcHeaving, MomentMethod)
{
  CHeavingFixture s;
  s.check.CalculateFrom(ShallowLayers(10), Case(10, 20, 5, 1.0, 15));
  ASSERT_TRUE(s.check.HasMomentMethod());
  EXPECT_CALC_EQ(s.check.m_dMd, 237.5);
  EXPECT_CALC_EQ(s.check.m_dSu, 3.0);
  EXPECT_CALC_EQ(s.check.m_dSavg, 2.0);
  EXPECT_CALC_EQ(s.check.m_dMr, kPi * 3 * 25 + 10 * 2 * 5);
  EXPECT_NEAR(s.check.GetSafetyMoment(), 1.413, 0.0005);
  EXPECT_FALSE(s.check.IsPassMoment()) << "1.413 < 1.5";
  // σ at the toe and the friction terms: Su = Cu + σ tan φ.
  std::vector<CHeavingLayer> layers = ShallowLayers(10);
  layers[0].m_dPhi = 30;
  layers[1].m_dPhi = 20;
  s.check.CalculateFrom(layers, Case(10, 20, 5, 1.0, 15));
  EXPECT_CALC_EQ(s.check.m_dSigma, 1.8 * 15);
  EXPECT_CALC_EQ(s.check.m_dSu, 3 + 27 * std::tan(20 * kPi / 180));
  EXPECT_CALC_EQ(s.check.m_dSavg, 2 + 27 * std::tan(30 * kPi / 180));
}

TEST(CalcHeaving, LayerRules)
{
  struct Row
  {
    const char* name;
    std::vector<CHeavingLayer> layers;
    CHeavingCase data;
    BOOL bClay, bFirm;
    double dD, dCavg, dSigma;
  };
  const Row rows[] = {
      {"no clay below H",
       {Layer(6, 1.8, 2, 0), Layer(20, 1.9, 0, 30), Layer(40, 2, 10, 35, FALSE, TRUE)},
       Case(6, 20, 6, 1, 12),
       FALSE,
       FALSE,
       0,
       0,
       0},
      {"clay without rock below the toe",
       {Layer(6, 1.8, 2, 0), Layer(20, 1.8, 3, 0, TRUE)},
       Case(6, 20, 6, 1, 12),
       TRUE,
       FALSE,
       0,
       2.0,
       1.8 * 12},
      {"H and the toe in the last layer",
       {Layer(3, 1.8, 1, 0), Layer(5, 1.7, 3, 0, TRUE)},
       Case(6, 20, 6, 1, 12),
       TRUE,
       FALSE,
       0,
       (1 * 3 + 3 * 3) / 6.0,
       1.8 * 3 + 1.7 * 9},
      {"a sandy first layer below H",
       {Layer(8, 1.8, 2, 0), Layer(20, 1.8, 3, 0, TRUE), Layer(40, 2, 9, 0, 0, TRUE)},
       Case(6, 20, 6, 1, 12),
       TRUE,
       TRUE,
       14,
       2.0,
       1.8 * 8 + 1.8 * 4},
      {"the shallowest of two rock layers",
       {Layer(6, 1.8, 2, 0), Layer(16, 1.8, 3, 0, TRUE), Layer(20, 2, 9, 0, 0, TRUE),
        Layer(40, 2, 9, 0, 0, TRUE)},
       Case(6, 20, 6, 1, 12),
       TRUE,
       TRUE,
       10,
       2.0,
       1.8 * 12},
      {"a rock layer ending above the toe",
       {Layer(6, 1.8, 2, 0), Layer(10, 2, 9, 0, 0, TRUE), Layer(30, 1.8, 3, 0, TRUE)},
       Case(6, 20, 6, 1, 12),
       TRUE,
       FALSE,
       0,
       2.0,
       1.8 * 6 + 2 * 4 + 1.8 * 2},
  };
  for (const Row& r : rows)
  {
    SCOPED_TRACE(r.name);
    CHeavingFixture s;
    s.check.CalculateFrom(r.layers, r.data);
    EXPECT_EQ(s.check.m_bClay, r.bClay);
    EXPECT_EQ(s.check.m_bFirm, r.bFirm);
    EXPECT_TRUE(s.check.IsPassBearing() || r.bFirm) << "a check not needed passes";
    if (!r.bClay)
      continue;
    EXPECT_CALC_EQ(s.check.m_dCavg, r.dCavg);
    EXPECT_CALC_EQ(s.check.m_dSigma, r.dSigma);
    if (r.bFirm)
      EXPECT_CALC_EQ(s.check.m_dD, r.dD);
  }
}

TEST(CalcHeaving, ReasonLines)
{
  struct Row
  {
    const char* name;
    std::vector<CHeavingLayer> layers;
    CHeavingCase data;
    const char* szLine;
  };
  const Row rows[] = {
      {"no clay",
       {Layer(6, 1.8, 2, 0), Layer(20, 1.9, 0, 30)},
       Case(6, 20, 6, 1, 12),
       "-굴착부가 점토질층이 아니므로 히빙검토를 할 필요가 없다."},
      {"no rock",
       {Layer(6, 1.8, 2, 0), Layer(20, 1.8, 3, 0, TRUE)},
       Case(6, 20, 6, 1, 12),
       "-근입부 이후에 단단한 지반이 없으므로 히빙검토를 할 필요가 없다."},
      {"no embedment", ShallowLayers(6), Case(6, 20, 0, 1, 6),
       "-근입부가 굴착저면 아래에 없어 검토를 생략한다."},
  };
  for (const Row& r : rows)
  {
    SCOPED_TRACE(r.name);
    CHeavingFixture s;
    s.check.CalculateFrom(r.layers, r.data);
    CChapterSheet sheet;
    s.check.WriteCalcHeaving(sheet.text.get(), 5, 1, 1);
    sheet.ExpectNoMarkup();
    EXPECT_EQ(sheet.Find("5.1 지지력 공식에 의한 안정성 검토").size(), 1u);
    EXPECT_EQ(sheet.Find(r.szLine).size(), 1u);
    EXPECT_TRUE(sheet.Find("Mr").empty());
  }
}

// The driver's run: the layers of the example section (fill, weathered soil: no clay), its toe at
// the wall's tip, and a chapter of one line.
TEST(CalcHeaving, DriverRunAndTheToe)
{
  CCalcSection fx;
  CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  model.m_arrResultStep.Add(new CTDM_ResultStep);
  model.m_bResult = 1;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  calc.CalculateAll(0);
  const CKsarCalcHeaving& heaving = *calc.m_pCalcHeaving;
  ASSERT_TRUE(heaving.HasResult());
  const CKsarAnalysisSoilInfo& side = fx.Side();
  EXPECT_CALC_EQ(heaving.m_dToeDepth, (side.m_dGroundLevel - side.m_ptWallBottom.y) * 0.001);
  EXPECT_CALC_EQ(heaving.m_dH, fx.Input().m_dDepthFinal * 0.001);
  EXPECT_CALC_EQ(heaving.m_dEmbed, fx.Input().m_dEmbedLength * 0.001);
  EXPECT_GT(heaving.m_dToeDepth, heaving.m_dH);
  EXPECT_FALSE(heaving.m_bClay);
  CChapterSheet sheet;
  heaving.WriteCalcHeaving(sheet.text.get(), 5, 1, 1);
  EXPECT_EQ(sheet.Find("-굴착부가 점토질층이 아니므로 히빙검토를 할 필요가 없다.").size(), 1u);
  // Without a result manager the check has no result and writes nothing.
  model.m_bResult = 0;
  CKsarCalcStd none{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex() + 5, 0};
  none.CalculateAll(0);
  EXPECT_FALSE(none.m_pCalcHeaving->HasResult());
  CChapterSheet empty;
  none.m_pCalcHeaving->WriteCalcHeaving(empty.text.get(), 5, 1, 1);
  EXPECT_TRUE(empty.Sheet().GetCells().empty());
}

// Both unit systems show the same chapter with the values converted: pressures ×10, line loads ×10.
TEST(CalcHeaving, Chapters)
{
  for (LONG unit : {0, 1})
  {
    SCOPED_TRACE(unit);
    const double f = unit ? 10.0 : 1.0;
    for (double H : {6.0, 12.0})
    {
      SCOPED_TRACE(H);
      CHeavingFixture s(unit);
      // Four layers above the bottom give a term list over two lines.
      std::vector<CHeavingLayer> layers = {
          Layer(1, 1.7, 1, 10),   Layer(2, 1.8, 1.5, 20),         Layer(3, 1.8, 2, 25),
          Layer(H, 1.9, 2.5, 30), Layer(H + 10, 1.8, 3, 0, TRUE), Layer(H + 30, 2, 9, 35, FALSE, TRUE)};
      s.check.CalculateFrom(layers, Case(H, 10, 6, 1.0, H + 6));
      ASSERT_TRUE(s.check.IsChecked());
      EXPECT_EQ(s.check.m_arrGamma.GetSize(), 4);
      CChapterSheet sheet;
      s.check.WriteCalcHeaving(sheet.text.get(), 5, 1, 1);
      sheet.ExpectNoMarkup();
      EXPECT_TRUE(sheet.HasNumber(3.0 * f, 0.0005)) << "Cu";
      EXPECT_TRUE(sheet.HasNumber(s.check.m_dGammaAvg * f, 0.0005)) << "γ";
      EXPECT_TRUE(sheet.HasNumber(s.check.m_dMd * f, 0.0005)) << "Md";
      EXPECT_TRUE(sheet.HasNumber(s.check.GetSafetyMoment(), 0.0005));
      EXPECT_TRUE(sheet.HasNumber(s.check.GetSafetyBearing(), 0.0005));
      EXPECT_EQ(sheet.Find("1.700×1.000").size() + sheet.Find("17.000×1.000").size(), 2u) << "γ and σ terms";
      EXPECT_EQ(sheet.Find("∴O.K").size() + sheet.Find("∴N.G").size(), 2u);
      EXPECT_EQ(sheet.Find("비고려(B/L = 0)").size(), H > 10 ? 1u : 0u) << "the strip value of a deep excavation";
    }
  }
}

} // namespace
