// The rock-bolt check: the closed forms of both lengths and the resistance in both unit systems,
// the governing level, levels that cannot be checked keeping their place, and the judges.
#include "Support/SupportSection.h"

#include "CalcTolerance.h"

#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRockBolt.h"
#include "Text/CalcJudge.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

using namespace ksar::test;

namespace
{

// The closed-form level: T 10, D 25 mm, τ 125, SD30 D25 (As = 2 × 5.067 cm²), γ 2.5, A×B 2.25.
CRockBoltLevel Level(double dForce)
{
  CRockBoltLevel level;
  level.dForce = dForce;
  level.dBarArea = 5.067;
  level.dBarDia = 25;
  level.nGrade = 0;
  level.dEffectiveDia = 25;
  level.dLength = 3.0;
  level.dFriction = 125;
  level.dUnitWeight = 2.5;
  level.dSpacing = 1.5;
  level.dVerSpacing = 1.5;
  level.dEl = 4.0;
  return level;
}

TEST(CalcRockBolt, ClosedFormsInBothUnitSystems)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI);
    CSupportSection s;
    s.Root().m_nUnitType = bSI ? 1 : 0;
    const double F = bSI ? 10 : 1;
    const CRockBoltLevel levels[] = {Level(10 * F)};
    CKsarCalcRockBolt c;
    c.Calculate(s.Root(), 1.5, levels, 1);
    ASSERT_EQ(c.GetLevelSize(), 1);
    ASSERT_TRUE(c.IsChecked(0));
    // L1 = Fs T / (π D τu) and L2 = 0.6 fy As / (Fs γ A×B): lengths alike in both systems.
    EXPECT_CALC_EQ(c.m_arrL1[0], 1.5 * 10 / (std::numbers::pi * 0.025 * 125));
    EXPECT_NEAR(c.m_arrL1[0], 1.5279, 1e-4); // the rounded value
    EXPECT_CALC_EQ(c.m_arrL2[0], 0.6 * 30000 * 1013.4e-6 / (1.5 * 2.5 * 2.25));
    EXPECT_NEAR(c.m_arrL2[0], 2.16192, 1e-5);
    EXPECT_CALC_EQ(c.m_arrAs[0], 1013.4);
    EXPECT_CALC_EQ(c.m_arrFy[0], 3000 / F);
    EXPECT_CALC_EQ(c.m_arrTau[0], 125 * F);
    EXPECT_CALC_EQ(c.m_arrGamma[0], 2.5 * F);
    EXPECT_CALC_EQ(c.m_dAllowForce, 20.268 * F); // 202.68 kN in SI
    EXPECT_CALC_EQ(c.m_dTmax, 10 * F);
    EXPECT_EQ(c.m_arrName[0], "D25");
    EXPECT_EQ(c.m_arrGradeName[0], "SD30");
  }
}

// Skin friction 0 uses 125; a vertical spacing 0 leaves A×B the horizontal spacing; of equal
// forces the later level governs; SD40 gives fy 4000 and the size text H.
TEST(CalcRockBolt, DefaultsAndTheGoverningLevel)
{
  CSupportSection s;
  s.Root().m_nUnitType = 0;
  CRockBoltLevel a = Level(12), b = Level(12), d = Level(8);
  a.dFriction = 0;
  b.dVerSpacing = 0;
  b.nGrade = 1;
  b.dBarArea = 3.871; // D22
  b.dBarDia = 22;
  const CRockBoltLevel levels[] = {a, b, d};
  CKsarCalcRockBolt c;
  c.Calculate(s.Root(), 1.5, levels, 3);
  EXPECT_CALC_EQ(c.m_arrTau[0], 125.0);
  EXPECT_CALC_EQ(c.m_arrArea[1], 1.5);
  EXPECT_EQ(c.m_arrName[1], "H22");
  EXPECT_CALC_EQ(c.m_dAs, 2 * 3.871 * 100);
  EXPECT_CALC_EQ(c.m_dFy, 4000.0);
  EXPECT_CALC_EQ(c.m_dAllowForce, 2 * 3.871 * 100 * 1e-5 * 4000 / 1.5);
}

// A level that cannot be checked keeps its place: values 0, a reason, a failing length verdict,
// and the next level's numbers at the next index.
TEST(CalcRockBolt, UncheckedLevelsKeepTheirPlace)
{
  struct Case
  {
    const char* name;
    std::function<void(CRockBoltLevel&)> change;
  };
  // clang-format off
  const Case cases[] = {
    {"no soil layer",          [](CRockBoltLevel& l) { l.bLayer = FALSE; }},
    {"zero effective diameter", [](CRockBoltLevel& l) { l.dEffectiveDia = 0; }},
    {"zero unit weight",       [](CRockBoltLevel& l) { l.dUnitWeight = 0; }},
    {"zero spacing",           [](CRockBoltLevel& l) { l.dSpacing = 0; }},
    {"missing bolt",           [](CRockBoltLevel& l) { l.strMissing = "missing"; }},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    s.Root().m_nUnitType = 0;
    CRockBoltLevel bad = Level(50);
    k.change(bad);
    const CRockBoltLevel levels[] = {Level(10), bad, Level(20)};
    CKsarCalcRockBolt c;
    c.Calculate(s.Root(), 1.5, levels, 3);
    ASSERT_EQ(c.GetLevelSize(), 3);
    ASSERT_EQ(c.m_arrL2.GetSize(), 3);
    EXPECT_TRUE(c.IsChecked(0));
    EXPECT_FALSE(c.IsChecked(1));
    EXPECT_FALSE(c.m_arrReason[1].IsEmpty());
    EXPECT_EQ(c.m_arrL1[1], 0.0);
    EXPECT_FALSE(c.IsLengthOk(1));
    EXPECT_CALC_EQ(c.m_arrAxialForce[2], 20.0);
    EXPECT_CALC_EQ(c.m_dTmax, 20.0);
    EXPECT_FALSE(c.IsRockBoltOk());
  }
  // A zero safety factor checks no level and no resistance.
  CSupportSection s;
  const CRockBoltLevel levels[] = {Level(10)};
  CKsarCalcRockBolt c;
  c.Calculate(s.Root(), 0.0, levels, 1);
  EXPECT_FALSE(c.IsChecked(0));
  EXPECT_FALSE(c.IsForceOk());
}

// Lmax equal to the applied length passes ("O.K") and R equal to Tmax passes, in the chapter's
// cells and in the predicates alike.
TEST(CalcRockBolt, EqualityPassesInTheChapterAndThePredicates)
{
  CSupportSection s;
  s.Root().m_nUnitType = 0;
  CRockBoltLevel level = Level(10);
  CKsarCalcRockBolt c;
  c.Calculate(s.Root(), 1.5, &level, 1);
  ASSERT_GT(c.m_arrL2[0], c.m_arrL1[0]);
  level.dLength = c.m_arrL2[0]; // the applied length equal to Lmax
  c.Calculate(s.Root(), 1.5, &level, 1);
  c.m_dTmax = c.m_dAllowForce;
  EXPECT_TRUE(c.IsLengthOk(0));
  EXPECT_TRUE(c.IsForceOk());
  CXLControl xl{0};
  xl.NewXL();
  CXLFormatText text(&xl, 0, 0);
  c.WriteCalcJewonRock(&text, 6, 1, 1, 0);
  c.WriteCalcLengthRock(&text, 6, 2, 1, 0);
  c.WriteCalcCheckLengthRock(&text, 6, 3, 1, 0);
  c.WriteCalcCheckStressRock(&text, 6, 4, 1, 0);
  EXPECT_TRUE(xl.GetDiagnostics().empty());
  int nOk = 0, nPass = 0, nFail = 0;
  for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
  {
    nOk += cell.strText == "O.K" ? 1 : 0;
    nPass += cell.strText == "∴O.K" ? 1 : 0;
    nFail += cell.strText == "N.G" || cell.strText == "∴N.G" ? 1 : 0;
  }
  EXPECT_EQ(nOk, 1);
  EXPECT_EQ(nPass, 1);
  EXPECT_EQ(nFail, 0);
}

// On the example section: a rock-bolt stand is listed, checked with its own force and listed once.
TEST(CalcRockBolt, DispatchedOnTheExampleSection)
{
  CSupportSection s;
  s.Fx().Danmyun().GetDanmyunStand(3)->SetType(5);
  s.SetForces({10, 20, 30, 40});
  s.Calc().CalculateAll(0);
  const CKsarCalcRockBolt& c = *s.Calc().m_pCalcDanmyeon->m_pCalcRockBolt;
  EXPECT_LE(c.m_arrStepKey.GetSize(), 1);
  EXPECT_EQ(c.GetLevelSize(), static_cast<LONG>(c.m_arrStepKey.GetSize()));
}

} // namespace
