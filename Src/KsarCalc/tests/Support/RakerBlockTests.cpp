// The raker-block check: closed forms of a chamfered block and of a plain block whose tension crack
// reaches its base, in both unit systems; the active pressure over the block length; a block
// without rakers; one verdict at equality; the component lines of one and of three rakers.
#include "Support/SupportInputs.h"
#include "Support/SupportSection.h"

#include "CalcTolerance.h"
#include "ChapterCells.h"

#include "Support/KsarCalcRakerBlock.h"

#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace ksar::test;

namespace
{

void SetUnits(CKsarDataStd& root, bool bSI)
{
  root.m_nUnitType = bSI ? 1 : 0;
  root.SetStringUnitType();
}

// Every stored result from its closed form; SI results are these times 10 (forces, moments).
TEST(CalcRakerBlock, ClosedFormsInBothUnitSystems)
{
  struct Case
  {
    const char* name;
    LONG nType;
    double c;
  };
  const Case cases[] = {{"chamfered block, cohesionless", 1, 0.0},
                        {"plain block, crack below its base", 0, 2.0}};
  for (const Case& k : cases)
    for (const bool bSI : {false, true})
    {
      SCOPED_TRACE(std::string(k.name) + (bSI ? " SI" : " CGS"));
      CSupportSection s;
      SetUnits(s.Root(), bSI);
      CKsarCalcRakerBlock c;
      c.Calculate(s.Root(), RakerBlock(k.nType, k.c, bSI));
      ASSERT_TRUE(c.IsChecked()) << c.m_strReason.GetString();
      const double F = bSI ? 10 : 1;
      const double B = 1.5, H = 1.0, L = 2.0, g = 1.8;
      const double A = B * H - (k.nType == 1 ? 0.3 * 0.3 * 0.5 : 0.0);
      const double W = A * L * 2.35;
      const double Kp = 3.0, Ka = 1.0 / 3.0;
      const double Pp = 0.5 * Kp * g * H * H * L + 2 * k.c * std::sqrt(Kp) * H * L;
      const double Zc = 2 * k.c / (g * std::sqrt(Ka));
      // Over the block length; no thrust once the tension crack reaches the base.
      const double Pa = Zc < H ? 0.5 * (H - Zc) * (Ka * g * H - 2 * k.c * std::sqrt(Ka)) * L : 0.0;
      const double Ph = 50 * std::cos(std::numbers::pi / 4), Pv = 50 * std::sin(std::numbers::pi / 4);
      const double Pmax = Pv + W, Pf = 0.6 * Pmax;
      const double av = k.nType == 1 ? (1500 - 150) / 1000.0 : (150 + 750 + 300) / 1000.0;
      const double ah = k.nType == 1 ? (1000 - 150) / 1000.0 : (1000 + 150) / 1000.0;
      const double Mr = Pv * av + W * B / 2 + Pp * H / 3, Mo = Ph * ah + Pa * H / 3;
      EXPECT_CALC_EQ(c.m_dWeight, W * F);
      EXPECT_CALC_EQ(c.m_dKp, Kp);
      EXPECT_CALC_EQ(c.m_dKa, Ka);
      EXPECT_CALC_EQ(c.m_dPp, Pp * F);
      EXPECT_CALC_EQ(c.m_dPa, Pa * F);
      EXPECT_CALC_EQ(c.m_dPh, Ph * F);
      EXPECT_CALC_EQ(c.m_dPv, Pv * F);
      EXPECT_CALC_EQ(c.m_dPmax, Pmax * F);
      EXPECT_CALC_EQ(c.m_dPf, Pf * F);
      EXPECT_CALC_EQ(c.m_dFsSliding, (Pf + Pp - Pa) / Ph);
      EXPECT_CALC_EQ(c.GetArmVertical(), av);
      EXPECT_CALC_EQ(c.GetArmHorizontal(), ah);
      EXPECT_CALC_EQ(c.m_dMr, Mr * F);
      EXPECT_CALC_EQ(c.m_dMo, Mo * F);
      EXPECT_CALC_EQ(c.m_dFsOverturning, Mr / Mo);
      EXPECT_CALC_EQ(c.m_dQua, 50 * F);
      if (k.c > 0)
      {
        EXPECT_GT(c.GetZc(), H);
        EXPECT_EQ(c.m_dPa, 0.0);
      }
    }
}

// No collected raker, no soil layer or a missing block: "not checked", failing verdicts and the
// reason in the chapter, never a factor that is not finite.
TEST(CalcRakerBlock, UncheckableBlocksFail)
{
  struct Case
  {
    const char* name;
    std::function<void(CRakerBlockInputs&)> change;
  };
  // clang-format off
  const Case cases[] = {
    {"no raker on the block", [](CRakerBlockInputs& in) { in.arrForce.RemoveAll(); in.arrAngle.RemoveAll(); }},
    {"no soil layer",         [](CRakerBlockInputs& in) { in.bLayer = FALSE; }},
    {"missing block type",    [](CRakerBlockInputs& in) { in.strMissing = "missing"; }},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    SetUnits(s.Root(), false);
    CRakerBlockInputs in = RakerBlock(1, 0, false);
    k.change(in);
    CKsarCalcRakerBlock c;
    c.Calculate(s.Root(), in);
    EXPECT_FALSE(c.IsChecked());
    EXPECT_FALSE(c.m_strReason.IsEmpty());
    EXPECT_FALSE(c.IsRakerBlockOk());
    EXPECT_TRUE(std::isfinite(c.m_dFsSliding));
    EXPECT_TRUE(std::isfinite(c.m_dFsOverturning));
    CChapterSheet sheet;
    c.WriteCalcHwaldong_RakerPile(sheet.text.get(), 8, 11, 1, 0);
    c.WriteCalcJewondo_RakerPile(sheet.text.get(), 8, 12, 1, 0);
    c.WriteCalcGigi_RakerPile(sheet.text.get(), 8, 13, 1, 0);
    EXPECT_FALSE(sheet.Find(c.m_strReason).empty());
    EXPECT_TRUE(sheet.Find("∴O.K").empty());
    sheet.ExpectNoMarkup();
  }
}

// A sliding factor equal to the required one fails with "＜"; Pmax equal to Qua passes with "≤".
TEST(CalcRakerBlock, EqualityGivesOneVerdictEverywhere)
{
  CSupportSection s;
  SetUnits(s.Root(), false);
  CRakerBlockInputs in = RakerBlock(1, 0, false);
  CKsarCalcRakerBlock c;
  c.Calculate(s.Root(), in);
  in.dQu = 2 * c.m_dPmax; // Qua = Qu / 2 = Pmax
  c.Calculate(s.Root(), in);
  s.Root().m_dSafetyRakerSliding = c.m_dFsSliding;
  ASSERT_EQ(c.m_dQua, c.m_dPmax);
  EXPECT_FALSE(c.IsSlidingOk());
  EXPECT_TRUE(c.IsBearingOk());
  CChapterSheet sliding;
  c.WriteCalcHwaldong_RakerPile(sliding.text.get(), 8, 11, 1, 0);
  sliding.ExpectVerdict("∴N.G");
  EXPECT_EQ(sliding.Find("＜").size(), 1u);
  sliding.ExpectNoMarkup();
  CChapterSheet bearing;
  c.WriteCalcGigi_RakerPile(bearing.text.get(), 8, 13, 1, 0);
  bearing.ExpectVerdict("∴O.K");
  EXPECT_EQ(bearing.Find("≤").size(), 1u);
  bearing.ExpectNoMarkup();
}

// One raker: its term on the single-term line; three rakers: two on the labelled line and the
// third on its own line; the sum follows.
TEST(CalcRakerBlock, ComponentLines)
{
  for (const int nRakers : {1, 3})
  {
    SCOPED_TRACE(nRakers);
    CSupportSection s;
    SetUnits(s.Root(), false);
    CRakerBlockInputs in = RakerBlock(1, 0, false);
    for (int i = 1; i < nRakers; ++i)
    {
      in.arrForce.Add(40.0 - 10 * i);
      in.arrAngle.Add(30);
      in.arrCtc.Add(3);
      in.arrLevel.Add(i + 1);
    }
    CKsarCalcRakerBlock c;
    c.Calculate(s.Root(), in);
    CChapterSheet sheet;
    c.WriteCalcPhmax_RakerPile(sheet.text.get(), 8, 8, 1, 0);
    EXPECT_EQ(sheet.Find("Raker 수평력(Ph)       =").size(), nRakers == 1 ? 0u : 1u);
    EXPECT_EQ(sheet.Find("50.000 × cos(45.000)").size(), 1u);
    if (nRakers == 3)
    {
      EXPECT_EQ(sheet.Find("20.000 × cos(30.000)").size(), 1u);
    }
    // Cells show three decimals.
    EXPECT_TRUE(sheet.HasNumber(c.m_dPh, 0.0005));
    sheet.ExpectNoMarkup();
  }
}

// Every writer of the chapter on one block leaves no mark-up and no diagnostic.
TEST(CalcRakerBlock, WholeChapterWritesCleanly)
{
  CSupportSection s;
  SetUnits(s.Root(), false);
  CKsarCalcRakerBlock c;
  c.Calculate(s.Root(), RakerBlock(1, 0, false));
  CChapterSheet sheet;
  CXLFormatText* t = sheet.text.get();
  c.WriteCalcJewonRakerPile(t, 8, 1, 1, 0);
  c.WriteCalcConditionSol_RakerPile(t, 8, 2, 1, 0);
  c.WriteCalcSafeFactor_RakerPile(t, 8, 3, 1, 0);
  c.WriteCalcRakerJewon_RakerPile(t, 8, 4, 1, 0);
  c.WriteCalcConW_RakerPile(t, 8, 5, 1, 0);
  c.WriteCalcPp_RakerPile(t, 8, 6, 1, 0);
  c.WriteCalcPa_RakerPile(t, 8, 7, 1, 0);
  c.WriteCalcPhmax_RakerPile(t, 8, 8, 1, 0);
  c.WriteCalcPvmax_RakerPile(t, 8, 9, 1, 0);
  c.WriteCalcPmax_RakerPile(t, 8, 10, 1, 0);
  t->AddText("$n");
  c.WriteCalcHwaldong_RakerPile(t, 8, 11, 1, 0);
  c.WriteCalcJewondo_RakerPile(t, 8, 12, 1, 0);
  c.WriteCalcGigi_RakerPile(t, 8, 13, 1, 0);
  EXPECT_TRUE(sheet.HasNumber(c.m_dWeight, 0.0005));
  EXPECT_TRUE(sheet.HasNumber(2.35, 1e-9));
  sheet.ExpectNoMarkup();
}

} // namespace
