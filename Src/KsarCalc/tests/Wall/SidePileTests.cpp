// The side-pile check: the loads, stresses, allowables and combined ratio against their closed
// forms in both unit systems, a pile braced everywhere (no unbraced length), the displacement
// modes, the judges at equality, a pile that cannot be checked, the driver's step and the chapter.
#include "CalcTolerance.h"
#include "ChapterCells.h"
#include "Support/SavedChapter.h"
#include "Support/SupportSection.h"

#include "Allow/AllowStress.h"
#include "Fixture/CalcSection.h"
#include "Wall/KsarCalcSidePile.h"
#include "Text/CalcJudge.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace ksar::test;

namespace
{

struct CRoot
{
  explicit CRoot(bool bSI)
  {
    fx.Root().m_nUnitType = bSI ? 1 : 0;
    fx.Root().SetStringUnitType();
    fx.Root().m_nDesignStandard = 0;
    fx.Root().m_nStressDecreaseMode = 0; // old steel, c = 0.9
    fx.Root().m_nDisplacementLimitMode = 1;
  }
  CCalcSection fx;
};

// H-300×300×10×15 at 1.8 m, 15 m long, one wale of 0.094 tonf/m, one anchor of 30 tonf at 30°
// spaced 1.8 m, M 5.0 tonf·m/m, S 4.0 tonf/m, Lb 3.0 m; forces ×10 in SI (kN).
CSidePileInput Pile(bool bSI)
{
  const double F = bSI ? 10 : 1;
  CSidePileInput in;
  SetH300(in.section);
  in.section.m_strName = "H-300x300x10x15";
  in.dCtc = 1.8;
  in.dLength = 15;
  in.arrWaleWeight = {0.094 * F};
  in.arrInclined = {{2, 30 * F, 30, 1.8}};
  in.dMomentPerM = 5.0 * F;
  in.dShearPerM = 4.0 * F;
  in.dLb = 3.0;
  in.dDisplace = 12;
  in.dDepthFinal = 15000;
  return in;
}

// fca = 2100 − 13 (L/r − 20) for 20 < L/r ≤ 93, fba = 2100 − 36 (L/B − 4.5) for 4.5 < L/B ≤ 30,
// τa = 1200 (kgf/cm², road bridge), each × c; fcax = c 12,000,000 / (L/r)² × 1.5. SI: forces ×10,
// stresses ×0.1, the ratio the same.
TEST(CalcSidePile, ClosedFormsInBothUnitSystems)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI);
    CRoot r(bSI);
    CKsarCalcSidePile c;
    c.Calculate(r.fx.Root(), Pile(bSI));
    ASSERT_TRUE(c.IsChecked());
    const double F = bSI ? 10 : 1, S = bSI ? 0.1 : 1;
    const double wPile = 94.0 * 0.001 * 15, wWale = 0.094 * 1.8, vert = std::sin(std::numbers::pi / 6) * 30;
    const double P = wPile + wWale + vert;
    const double M = 5.0 * 1.8, V = 4.0 * 1.8;
    EXPECT_CALC_EQ(c.m_dWeightPile, wPile * F);
    EXPECT_CALC_EQ(c.m_dWeightWale, wWale * F);
    EXPECT_CALC_EQ(c.m_dVerticalSupport, vert * F);
    EXPECT_CALC_EQ(c.m_dPmax, P * F);
    EXPECT_CALC_EQ(c.m_dMmax, M * F);
    EXPECT_CALC_EQ(c.m_dSmax, V * F);
    EXPECT_EQ(c.m_bAnchor, 1);
    EXPECT_EQ(c.m_bSoilNail + c.m_bRaker, 0);
    EXPECT_CALC_EQ(c.GetAw(), 27.0);
    const double fb = M * 100000 / 1360, fc = P * 1000 / 119.8, tau = V * 1000 / 27.0;
    EXPECT_CALC_EQ(c.m_dfb, fb * S);
    EXPECT_CALC_EQ(c.m_dfc, fc * S);
    EXPECT_CALC_EQ(c.m_dTau, tau * S);
    const double Lr = 3000 / 131.0, LB = 3000 / 300.0;
    EXPECT_CALC_EQ(c.GetSlenderness(), Lr);
    EXPECT_CALC_EQ(c.GetFlangeRatio(), LB);
    const double fca = 0.9 * (2100 - 13 * (Lr - 20)), fba = 0.9 * (2100 - 36 * (LB - 4.5));
    const double fcax = 0.9 * 12000000 / (Lr * Lr) * 1.5, taua = 0.9 * 1200;
    EXPECT_CALC_EQ(c.m_dfca, fca * S);
    EXPECT_CALC_EQ(c.m_dfba, fba * S);
    EXPECT_CALC_EQ(c.m_dfcax, fcax * S);
    EXPECT_CALC_EQ(c.m_dTaua, taua * S);
    EXPECT_CALC_EQ(c.m_dCombined, fc / fca + fb / (fba * (1 - fc / fcax)));
    EXPECT_TRUE(c.IsSidePileOk());
  }
}

// The loads of struts, nails and rakers: each strut's weight per metre times its share, each
// inclined member's vertical component times pile spacing over member spacing.
TEST(CalcSidePile, StrutAndInclinedSupportTerms)
{
  CRoot r(false);
  CSidePileInput in = Pile(false);
  in.arrWaleWeight.clear();
  in.arrStrut = {{0.1, 2.0}, {0.2, 1.5}, {0.3, 1.0}};
  in.arrInclined = {{4, 10, 15, 1.2}, {3, 50, 45, 3.6}};
  CKsarCalcSidePile c;
  c.Calculate(r.fx.Root(), in);
  ASSERT_TRUE(c.IsChecked());
  EXPECT_CALC_EQ(c.m_dWeightStrut, 0.1 * 2.0 + 0.2 * 1.5 + 0.3 * 1.0);
  EXPECT_CALC_EQ(c.m_dWeightWale, 0.0);
  const double d2r = std::numbers::pi / 180;
  EXPECT_CALC_EQ(c.m_dVerticalSupport, std::sin(15 * d2r) * 10 * 1.8 / 1.2 + std::sin(45 * d2r) * 50 * 1.8 / 3.6);
  EXPECT_EQ(c.m_bAnchor, 0);
  EXPECT_EQ(c.m_bSoilNail, 1);
  EXPECT_EQ(c.m_bRaker, 1);
  ASSERT_EQ(c.m_arrStrutLength.size(), 3u);
  EXPECT_EQ(c.m_arrStrutLength[1], 1.5);
}

// A support chain too short for an unbraced length: the ratios are 0, the allowables those of the
// first ranges, and the combined ratio fc/fca + fb/fba without the Euler term.
TEST(CalcSidePile, BracedEverywhereDropsTheEulerTerm)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI);
    CRoot r(bSI);
    CSidePileInput in = Pile(bSI);
    in.dLb = 0;
    CKsarCalcSidePile c;
    c.Calculate(r.fx.Root(), in);
    const double S = bSI ? 0.1 : 1;
    EXPECT_EQ(c.GetSlenderness(), 0.0);
    EXPECT_CALC_EQ(c.m_dfca, 0.9 * 2100 * S);
    EXPECT_CALC_EQ(c.m_dfba, 0.9 * 2100 * S);
    EXPECT_EQ(c.m_dfcax, 0.0);
    EXPECT_CALC_EQ(c.m_dCombined, c.m_dfc / c.m_dfca + c.m_dfb / c.m_dfba);
    EXPECT_TRUE(std::isfinite(c.m_dCombined));
    EXPECT_TRUE(c.IsCombinedOk());
  }
}

// The allowable displacement by the project's mode, and the judges at equality (each fails).
TEST(CalcSidePile, DisplacementModesAndEquality)
{
  struct Case
  {
    const char* name;
    LONG nMode;
    double dUser, dDisplace, dAllow;
    BOOL bPass;
  };
  // clang-format off
  const Case cases[] = {
    {"user allowable",                    0, 25, 12, 25, TRUE},
    {"0.2 % of a 15 m excavation",        1, 0,  12, 30, TRUE},
    {"not checked: an allowable of 0",    2, 25, 12, 0,  FALSE},
    {"displacement equal to allowable",   0, 12, 12, 12, FALSE},
    {"displacement above the 0.2 %",      1, 0,  31, 30, FALSE},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CRoot r(false);
    r.fx.Root().m_nDisplacementLimitMode = k.nMode;
    r.fx.Root().m_dUserDisplacementLimit = k.dUser;
    CSidePileInput in = Pile(false);
    in.dDisplace = -k.dDisplace;
    CKsarCalcSidePile c;
    c.Calculate(r.fx.Root(), in);
    EXPECT_CALC_EQ(c.m_dDisplace, k.dDisplace);
    EXPECT_CALC_EQ(c.m_dDisplaceAllow, k.dAllow);
    EXPECT_EQ(c.IsDisplaceOk(), k.bPass);
  }
  EXPECT_FALSE(CKsarCalcSidePile::StressJudge().IsPass(100, 100));
  EXPECT_FALSE(CKsarCalcSidePile::LimitJudge().IsPass(1.0, 1.0));
}

// A pile that cannot be checked keeps no numbers and fails every verdict; a flange ratio past the
// allowable's range gives fba 0 and an unbounded combined ratio, never NaN.
TEST(CalcSidePile, NotCheckedAndOutOfRange)
{
  struct Case
  {
    const char* name;
    void (*edit)(CSidePileInput&);
  };
  const Case cases[] = {
      {"reason from the model", [](CSidePileInput& in) { in.strMissing = "측면말뚝이 H형강이 아니어서"; }},
      {"section not found: zero values", [](CSidePileInput& in) { in.section = CDBMatBeam(); }},
      {"pile spacing 0", [](CSidePileInput& in) { in.dCtc = 0; }},
      {"anchor spacing 0", [](CSidePileInput& in) { in.arrInclined[0].dCtc = 0; }},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CRoot r(false);
    CKsarCalcSidePile c;
    c.Calculate(r.fx.Root(), Pile(false));
    CSidePileInput in = Pile(false);
    k.edit(in);
    c.Calculate(r.fx.Root(), in);
    EXPECT_FALSE(c.IsChecked());
    EXPECT_FALSE(c.m_strReason.IsEmpty());
    EXPECT_EQ(c.m_dPmax, 0.0);
    EXPECT_EQ(c.m_dfb, 0.0);
    EXPECT_FALSE(c.IsBendingOk() || c.IsCompressionOk() || c.IsShearOk() || c.IsCombinedOk() ||
                 c.IsDisplaceOk());
  }

  CRoot r(false);
  CSidePileInput in = Pile(false);
  in.dLb = 10.0; // L/B 33.3 > 30
  CKsarCalcSidePile c;
  c.Calculate(r.fx.Root(), in);
  EXPECT_EQ(c.m_dfba, 0.0);
  EXPECT_FALSE(std::isnan(c.m_dCombined));
  EXPECT_FALSE(c.IsBendingOk());
  EXPECT_FALSE(c.IsCombinedOk());
}

// The driver runs the check on the example's lagging wall: the sample pile, without a 3-D beam of
// its own, is checked as the analysis has it, the side's wall 10 m from its top to its tip; a side
// naming no pile is not checked and says why; a sheet-pile top bit leaves it without results.
TEST(CalcSidePile, DriverStep)
{
  CSupportSection s;
  s.SetForces({10, 20, 30, 40});
  s.Calc().CalculateAll(0);
  const CKsarCalcSidePile& c = *s.Calc().m_pCalcSidePile;
  EXPECT_EQ(c.m_bResult, 1);
  EXPECT_TRUE(c.IsChecked()) << c.m_strReason.GetString();
  EXPECT_DOUBLE_EQ(c.m_dLengthPile, 10.0);
  EXPECT_EQ(c.m_strSidePileKey, s.Fx().Side().GetSidePileKey());
  s.Fx().Side().SetSidePileKey("no such pile");
  s.Calc().CalculateAll(0);
  EXPECT_FALSE(c.IsChecked());
  EXPECT_NE(c.m_strReason.Find("찾을 수 없어"), -1) << c.m_strReason.GetString();

  CKsarRetainingWall& wall = *s.Fx().Site().GetRetainingWall(s.Fx().Side().GetGUID());
  CKsarDBRetainingWall* pRecord = wall.GetDBDataBit(wall.GetBitKeyOfTopElev());
  ASSERT_NE(pRecord, nullptr);
  pRecord->m_nWallKind = 6;
  s.Calc().CalculateAll(0);
  EXPECT_EQ(s.Calc().m_pCalcSidePile->m_bResult, 0);
}

// Every writer into one sheet in both unit systems: the verdicts in their colours, no mark-up, the
// numbers of the closed forms; a braced pile, a pile not checked and one past the range write no
// NaN and no infinity.
TEST(CalcSidePile, ChapterInBothUnitSystems)
{
  struct Case
  {
    const char* name;
    bool bSI;
    double dLb;
    const char* szMissing;
    LONG nMode;
  };
  const Case cases[] = {
      {"CGS, depth ratio", false, 3.0, "", 1},
      {"SI, user allowable", true, 3.0, "", 0},
      {"braced everywhere", false, 0.0, "", 2},
      {"past the flange range", false, 10.0, "", 1},
      {"not checked", false, 3.0, "측면말뚝이 H형강이 아니어서 검토하지 않았습니다.", 1},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CRoot r(k.bSI);
    r.fx.Root().m_nDisplacementLimitMode = k.nMode;
    r.fx.Root().m_dUserDisplacementLimit = 25;
    CSidePileInput in = Pile(k.bSI);
    in.dLb = k.dLb;
    in.strMissing = k.szMissing;
    in.arrStrut = {{0.1, 2.0}, {0.2, 1.5}, {0.3, 1.0}};
    in.arrWaleWeight = {0.094, 0.094, 0.094};
    CKsarCalcSidePile c;
    c.Calculate(r.fx.Root(), in);
    CChapterSheet sheet;
    c.WriteCalcJewonSidePile(sheet.text.get(), 3, 4, 1, 0);
    c.WriteCalcLoadSidePile(sheet.text.get(), 3, 5, 1, 0);
    c.WriteCalcStressSidePile(sheet.text.get(), 3, 6, 1, 0);
    c.WriteCalcAllowStressSidePile(sheet.text.get(), 3, 7, 1, 0);
    c.WriteCalcCheckStressSidePile(sheet.text.get(), 3, 8, 1, 0);
    c.WriteCalcCheckDisSidePile(sheet.text.get(), 3, 9, 1, 0);
    sheet.ExpectNoMarkup();
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
    {
      EXPECT_FALSE(cell.kind == ESheetCellKind::Number && !std::isfinite(cell.dValue));
      EXPECT_EQ(cell.strText.Find("nan"), -1);
      EXPECT_EQ(cell.strText.Find("inf"), -1);
    }
    if (!c.IsChecked())
    {
      EXPECT_EQ(sheet.Find(CString("검토 불가 : ") + k.szMissing).size(), 3u);
      EXPECT_EQ(sheet.Find("∴O.K").size(), 0u);
      continue;
    }
    EXPECT_TRUE(sheet.HasNumber(c.m_dPmax, 1e-3));
    EXPECT_TRUE(sheet.HasNumber(c.m_dfb, 1e-3));
    EXPECT_TRUE(sheet.HasNumber(c.m_dTaua, 1e-3));
    EXPECT_TRUE(sheet.HasNumber(c.m_dWeightStrut, 1e-3));
    // Three stresses, the combined ratio and the displacement: each verdict in its colour.
    const BOOL verdicts[] = {c.IsBendingOk(), c.IsCompressionOk(), c.IsShearOk(), c.IsCombinedOk(),
                             c.IsDisplaceOk()};
    size_t nOk = 0;
    for (const BOOL b : verdicts)
      nOk += b ? 1 : 0;
    EXPECT_EQ(sheet.Find("∴O.K").size(), nOk);
    EXPECT_EQ(sheet.Find("∴N.G").size(), 5 - nOk);
    for (const char* v : {"∴O.K", "∴N.G"})
      for (const auto& pos : sheet.Find(v))
        EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(CString(v).Find("O.K") >= 0 ? 5 : 3));
    if (k.bSI)
      ExpectSavedChapter(sheet, "side-pile-chapter.xlsx", {"∴O.K"});
  }
}

} // namespace

namespace
{

// A check that never ran writes the no-result line in place of its chapter, and no number.
TEST(CalcSidePile, ChapterWithoutResults)
{
  const CKsarCalcSidePile c;
  CChapterSheet sheet;
  c.WriteCalcJewonSidePile(sheet.text.get(), 3, 4, 1, 0);
  c.WriteCalcLoadSidePile(sheet.text.get(), 3, 5, 1, 0);
  c.WriteCalcCheckStressSidePile(sheet.text.get(), 3, 8, 1, 0);
  c.WriteCalcCheckDisSidePile(sheet.text.get(), 3, 9, 1, 0);
  EXPECT_EQ(sheet.Find("해석 결과가 없어 검토하지 않았습니다.").size(), 3u);
  for (const auto& [pos, cell] : sheet.Sheet().GetCells())
    EXPECT_NE(cell.kind, ESheetCellKind::Number);
}

} // namespace
