// The boiling check: Terzaghi's prism and the hydraulic gradient from the levels, the depths that
// cannot be checked, the sandy layer at the excavation bottom, the toe at the wall's tip, the
// verdicts at equality, and the chapter in both unit systems.
#include "Ground/KsarCalcBoiling.h"

#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "CalcTolerance.h"
#include "ChapterCells.h"

#include "BoringData.h"
#include "Ground/KsarGeologicColSec.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "SoilNameTable.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

struct CBoilingCase
{
  explicit CBoilingCase(LONG nUnit = 0)
  {
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE)->m_bResult = 1;
    boiling.m_pCalcStd = &calc;
  }
  // A column of the given layers (bottom depth m, sand or clay) with ground water at dWater (m).
  void AddColumn(const std::vector<std::pair<double, bool>>& layers, double dWater)
  {
    CKsarGeologicColSec& column = *fx.Root().AddGeoColSec();
    column.MakeBoring(static_cast<LONG>(layers.size()));
    CBoringDataEx& boring = *column.GetBoringDataEx();
    boring.m_bWater = 1;
    boring.m_dELWater = dWater;
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
      CBoringData& layer = *boring.GetBoringByIndex(static_cast<INT_PTR>(i));
      layer.m_dDepth = layers[i].first;
      layer.m_nSoilCode = SoilCode(layers[i].second ? 1 : 0);
    }
  }
  static LONG SoilCode(LONG nGroup)
  {
    for (LONG code = 0; code < kSoilCodeCount; ++code)
      if (CKsarDataStd::GetSoilType(GetSoilNameOfCode(code)) == nGroup)
        return code;
    return -1;
  }

  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CKsarCalcBoiling boiling;
};

TEST(CalcBoiling, ClosedForms)
{
  struct Case
  {
    const char* name;
    double wl, wlIn, toe, e, gammaSub;
    double hw, ha, d, w, u, l, i;
  };
  // hw = |WL − WL_in|, ha = hw / 2, D = |toe − WL_in|, W = γsub D² / 2, U = ha D / 2,
  // L = |toe − WL| + e / 2, I = hw / L, Ic = γsub.
  // clang-format off
  const Case cases[] = {
    {"the hand calculation", -2, -8, -14, 6, 1.0, 6, 3, 6, 18, 9, 15, 0.4},
    {"levels above datum",   12, 9, 1, 4, 0.9,     3, 1.5, 8, 0.9 * 32, 6, 13, 3.0 / 13},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBoilingCase b;
    b.boiling.CalculateFrom(c.wl, c.wlIn, c.toe, c.e, c.gammaSub);
    EXPECT_CALC_EQ(b.boiling.m_dHw, c.hw);
    EXPECT_CALC_EQ(b.boiling.m_dHa, c.ha);
    EXPECT_CALC_EQ(b.boiling.m_dDepthIn, c.d);
    EXPECT_CALC_EQ(b.boiling.m_dHaRatio, c.ha / c.d);
    EXPECT_CALC_EQ(b.boiling.m_dW, c.w);
    EXPECT_CALC_EQ(b.boiling.m_dU, c.u);
    EXPECT_CALC_EQ(b.boiling.m_dSeepLength, c.l);
    EXPECT_CALC_EQ(b.boiling.m_dGradient, c.i);
    EXPECT_CALC_EQ(b.boiling.m_dGradientCrit, c.gammaSub);
    EXPECT_CALC_EQ(b.boiling.GetSafetyTerzaghi(), c.w / c.u);
    EXPECT_CALC_EQ(b.boiling.GetSafetyGradient(), c.gammaSub / c.i);
    EXPECT_TRUE(b.boiling.IsChecked());
  }
}

// Required 2.0: the hand calculation's W / U = 2.0 passes at equality, in the chapter too.
TEST(CalcBoiling, VerdictsAtTheRequiredFactor)
{
  struct Case
  {
    const char* name;
    BOOL headLoss;
    double with, without;
    bool terzaghi, gradient;
  };
  const Case cases[] = {
      {"with head loss, 2.0 reached exactly", TRUE, 2.0, 1.2, true, true},
      {"without head loss, its own factor", FALSE, 1.0, 2.1, false, true},
      {"both short", FALSE, 1.0, 2.6, false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBoilingCase b;
    b.fx.Root().m_dSafetyFactor[6] = c.with;
    b.fx.Root().m_dSafetyFactor[7] = c.without;
    const double required = b.boiling.GetRequiredSafety(c.headLoss);
    EXPECT_EQ(required, c.headLoss ? c.with : c.without);
    // The run takes the factor of the input's head-loss flag; here it is set as that flag would.
    b.fx.Root().m_dSafetyFactor[7] = required;
    b.boiling.CalculateFrom(-2, -8, -14, 6, 1.0);
    EXPECT_EQ(b.boiling.IsPassTerzaghi() != 0, c.terzaghi);
    EXPECT_EQ(b.boiling.IsPassGradient() != 0, c.gradient);
    CChapterSheet sheet;
    b.boiling.WriteCalcBoiling(sheet.text.get(), 5, 1, 1);
    sheet.ExpectNoMarkup();
    const int passes = (c.terzaghi ? 1 : 0) + (c.gradient ? 1 : 0);
    EXPECT_EQ(sheet.Find("∴O.K").size(), static_cast<std::size_t>(passes));
    EXPECT_EQ(sheet.Find("∴N.G").size(), static_cast<std::size_t>(2 - passes));
    for (const auto& pos : sheet.Find("∴O.K"))
      EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(5));
    for (const auto& pos : sheet.Find("∴N.G"))
      EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(3));
    // The failing verdict line has no "S.F" label: one label per ratio line and passing line.
    EXPECT_EQ(sheet.Find("S.F").size(), static_cast<std::size_t>(2 + passes));
  }
}

TEST(CalcBoiling, DepthsThatCannotBeChecked)
{
  struct Case
  {
    const char* name;
    double wl, wlIn, toe, e;
    const char* line;
    bool pass;
  };
  const Case cases[] = {
      {"toe at the excavation-side water: D = 0", -2, -8, -8, 0, "-근입깊이가 없어 보일링검토를 할 수 없다.",
       false},
      {"toe at the water behind, no embedment: L = 0", -8, -8, -8, 0,
       "-근입깊이가 없어 보일링검토를 할 수 없다.", false},
      {"equal water levels", -5, -5, -14, 6,
       "-배면측과 굴착측의 수위차가 없으므로 보일링검토를 할 필요가 없다.", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBoilingCase b;
    b.boiling.CalculateFrom(c.wl, c.wlIn, c.toe, c.e, 1.0);
    EXPECT_EQ(b.boiling.IsPassTerzaghi() != 0, c.pass);
    EXPECT_EQ(b.boiling.IsPassGradient() != 0, c.pass);
    EXPECT_TRUE(std::isfinite(b.boiling.GetSafetyTerzaghi()));
    EXPECT_TRUE(std::isfinite(b.boiling.GetSafetyGradient()));
    CChapterSheet sheet;
    b.boiling.WriteCalcBoiling(sheet.text.get(), 5, 1, 1);
    EXPECT_EQ(sheet.Find(c.line).size(), 1u);
    EXPECT_TRUE(sheet.Find("S.F").empty());
  }
}

// The section's own ground: the input's water, the nearest column's layers, the toe at the tip.
// The analysed side's own ground: the water of the column at the side, the layers of the analysis
// input holding the bottom, and the pit's water at the final excavation level unless one is typed.
TEST(CalcBoiling, GroundOfTheSection)
{
  struct Case
  {
    const char* name;
    LONG groundWater;                            // the pit's water: 1 at the bottom, 2 typed (2.0)
    double dWater;                               // water level of the column (m); 0 without a column
    std::vector<std::pair<double, bool>> layers; // input layers: bottom depth, sand
    bool water, sand;
    double dIn; // the pit's water level (m)
  };
  // The example section: excavation to 7.5 m (input depth 7500 mm) below the ground at level 10,
  // wall tip at level 0.
  // clang-format off
  const Case cases[] = {
    {"no column: no water known",                1, 0.0, {{20, true}},              false, false, 0},
    {"water below the bottom",                   1, 2.0, {{20, true}},              false, false, 0},
    {"a sandy first layer reaching below H",     1, 8.0, {{20, true}},              true,  true,  2.5},
    {"the pit's water typed",                    2, 8.0, {{20, true}},              true,  true,  2.0},
    {"no level chosen: the bottom",              0, 8.0, {{20, true}},              true,  true,  2.5},
    {"sand below clay reaching past H",          1, 8.0, {{9, false}, {20, true}},  true,  false, 0},
    {"sand starting at H",                       1, 8.0, {{7.5, false}, {20, true}}, true, true,  2.5},
    {"sand below clay ending above H",           1, 8.0, {{4, false}, {20, true}},  true,  true,  2.5},
    {"clay at the bottom",                       1, 8.0, {{20, false}},             true,  false, 0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBoilingCase b;
    CKsarSoilElasticAnalySis& input = b.fx.Input();
    std::vector<CSoilLayer> layers;
    for (const auto& [dDepth, bSand] : c.layers)
      layers.push_back(
          {bSand ? "사질토" : "점성토", 10.0, dDepth, 1.9, bSand ? 0.9 : 1.0, 0.0, 30.0, 2000.0, 2.0});
    b.fx.SetLayers(layers);
    input.m_nGroundWater = c.groundWater;
    input.m_dDepthFinal = 7500;
    input.m_dEmbedLength = 2500;
    input.m_dGroundWater = 2.0; // level on the excavation side when typed, m
    if (c.dWater != 0)
      b.AddColumn({{20, true}}, c.dWater);
    b.boiling.CalculateAll();
    ASSERT_TRUE(b.boiling.HasResult());
    EXPECT_EQ(b.boiling.m_bWater != 0, c.water);
    EXPECT_EQ(b.boiling.m_bSand != 0, c.sand);
    if (c.sand)
    {
      // The toe is the wall's tip (level 0): D = |0 − in|, L = |0 − 8| + 2.5 / 2, hw = 8 − in.
      EXPECT_CALC_EQ(b.boiling.m_dDepthIn, c.dIn);
      EXPECT_CALC_EQ(b.boiling.m_dSeepLength, 8.0 + 1.25);
      EXPECT_CALC_EQ(b.boiling.m_dHw, 8.0 - c.dIn);
      EXPECT_CALC_EQ(b.boiling.m_dGammaSub, 0.9);
    }
    CChapterSheet sheet;
    b.boiling.WriteCalcBoiling(sheet.text.get(), 5, 1, 1);
    sheet.ExpectNoMarkup();
    if (!c.water)
      EXPECT_EQ(sheet.Find("-지하수가 없으므로 보일링검토를 할 필요가 없다.").size(), 1u);
    else if (!c.sand)
      EXPECT_EQ(sheet.Find("-굴착부가 사질토층이 아니므로 보일링검토를 할 필요가 없다.").size(), 1u);
    else
      EXPECT_EQ(sheet.Find("5.1 Terzaghi에 의한 Boiling 검토").size(), 1u);
  }
}

// SI: W and U in kN/m, γ in kN/m³, ten times the gravitational numbers; the factors alike.
TEST(CalcBoiling, BothUnitSystems)
{
  for (LONG unit : {0, 1})
  {
    SCOPED_TRACE(unit);
    CBoilingCase b(unit);
    b.boiling.CalculateFrom(-2, -8, -14, 6, 1.0);
    CChapterSheet sheet;
    b.boiling.WriteCalcBoiling(sheet.text.get(), 5, 1, 1);
    sheet.ExpectNoMarkup();
    const double f = unit ? 10.0 : 1.0;
    EXPECT_TRUE(sheet.HasNumber(18.0 * f)) << "W";
    EXPECT_TRUE(sheet.HasNumber(9.0 * f)) << "U";
    EXPECT_TRUE(sheet.HasNumber(1.0 * f)) << "γsub and γw";
    EXPECT_TRUE(sheet.HasNumber(2.0)) << "W / U";
    EXPECT_TRUE(sheet.HasNumber(2.5)) << "Ic / I";
    EXPECT_EQ(sheet.Find(unit ? "kN/m" : "tonf/m").size(), 2u);
  }
}

TEST(CalcBoiling, NoResultWritesNothing)
{
  CBoilingCase b;
  b.boiling.CalculateFrom(-2, -8, -14, 6, 1.0);
  b.calc.PointAt(b.calc.m_nSite, 42);
  b.boiling.CalculateAll();
  EXPECT_FALSE(b.boiling.HasResult());
  EXPECT_FALSE(b.boiling.IsPassTerzaghi());
  EXPECT_EQ(b.boiling.m_dW, 0);
  CChapterSheet sheet;
  b.boiling.WriteCalcBoiling(sheet.text.get(), 5, 1, 1);
  EXPECT_TRUE(sheet.Sheet().GetCells().empty());
}

} // namespace
