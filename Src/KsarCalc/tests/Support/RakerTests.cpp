// The raker check: closed forms of a single and a double raker in both unit systems, the guards
// that leave a raker "not checked", one verdict at equality, the chapter's texts, and the
// dispatch of one raker and one block check per raker type.
#include "Support/SupportSection.h"

#include "CalcTolerance.h"
#include "ChapterCells.h"

#include "Allow/AllowStress.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"

#include "ArchiveBytes.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

#include "Records/Raker/KsarDBRaker.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace ksar::test;

namespace
{

// H-300×300 on a span of √(6² + 6²) m carrying 50 tonf, temperature force applied, old steel.
struct CRakerCase
{
  CRakerCase(bool bSI, bool bDouble)
  {
    SetStrutOptions(s.Root(), bSI);
    s.Root().m_nStressDecreaseMode = 0; // old steel: 0.90
    SetH300(*record.m_pBeam);
    record.m_nRakerType = bDouble ? 1 : 0;
    in.dLengthHor = 6;
    in.dLengthVer = 6;
    in.dForce = bSI ? 500 : 50;
    in.dSpacing = 3;
  }
  CSupportSection s;
  CKsarDBRaker record;
  CRakerInputs in;
};

// Every stored result from its closed form; SI results are the CGS ones times their factor
// (forces and moments × 10, stresses × 0.1).
TEST(CalcRaker, ClosedFormsSingleAndDoubleInBothUnitSystems)
{
  for (const bool bDouble : {false, true})
    for (const bool bSI : {false, true})
    {
      SCOPED_TRACE(std::string(bDouble ? "double" : "single") + (bSI ? " SI" : " CGS"));
      CRakerCase k(bSI, bDouble);
      CKsarCalcRaker c;
      c.Calculate(k.s.Root(), k.record, k.in);
      ASSERT_TRUE(c.IsChecked()) << c.m_strReason.GetString();
      const double F = bSI ? 10 : 1, S = bSI ? 0.1 : 1, m = bDouble ? 2 : 1;
      const double L = std::sqrt(72.0);
      const double P = 50 + 12;
      const double M = 0.5 * L * L / 8 / m; // one member's moment
      const double fb = M * 100000 / 1360;  // over one member's Zx, kgf/cm²
      const double fc = P * 1000 / (m * 119.8);
      const double lambdaY = L * 100 / 7.51, lambdaB = L * 100 / 30.0, lambdaX = L * 100 / 13.1;
      const double fca =
          0.9 * CAllowStress(0, 0, lambdaY, CAllowStress::kAxialCompression, 0, 0).m_dAllowStress;
      const double fba =
          0.9 * CAllowStress(0, 0, lambdaB, CAllowStress::kBendingCompression, 0, 0).m_dAllowStress;
      const double fea = 0.9 * 12000000 / (lambdaX * lambdaX);
      EXPECT_CALC_EQ(c.m_dLength, L);
      EXPECT_CALC_EQ(c.m_dPmax, P * F);
      EXPECT_CALC_EQ(c.m_dTemperature, 12 * F);
      EXPECT_CALC_EQ(c.m_dMmax, M * F);
      EXPECT_CALC_EQ(c.m_dFb, fb * S);
      EXPECT_CALC_EQ(c.m_dFc, fc * S);
      EXPECT_CALC_EQ(c.m_dFca, fca * S);
      EXPECT_CALC_EQ(c.m_dFba, fba * S);
      EXPECT_CALC_EQ(c.m_dFea, fea * S);
      EXPECT_CALC_EQ(c.m_dRatio, fc / fca + fb / (fba * (1 - fc / fea)));
      EXPECT_EQ(c.m_dCtc, 3.0);
      if (!bDouble)
      {
        EXPECT_CALC_EQ(M, 4.5);
        EXPECT_NEAR(c.m_dRatio, 0.992, 0.0005);
        EXPECT_TRUE(c.IsRakerOk());
      }
    }
}

// A raker that cannot be checked has failing verdicts and its reason in the stress check, never a
// number that is not finite.
TEST(CalcRaker, UncheckableRakersFail)
{
  struct Case
  {
    const char* name;
    std::function<void(CRakerCase&)> change;
  };
  // clang-format off
  const Case cases[] = {
    {"zero span",                 [](CRakerCase& k) { k.in.dLengthHor = k.in.dLengthVer = 0; }},
    {"zero area",                 [](CRakerCase& k) { k.record.m_pBeam->m_dArea = 0; }},
    {"zero section modulus",      [](CRakerCase& k) { k.record.m_pBeam->m_dZx = 0; }},
    {"zero radius",               [](CRakerCase& k) { k.record.m_pBeam->m_dRy = 0; }},
    {"fc above the Euler stress", [](CRakerCase& k) { k.in.dForce = 1e6; }},
  };
  // clang-format on
  for (const Case& t : cases)
  {
    SCOPED_TRACE(t.name);
    CRakerCase k(false, false);
    t.change(k);
    CKsarCalcRaker c;
    c.Calculate(k.s.Root(), k.record, k.in);
    EXPECT_FALSE(c.IsChecked());
    EXPECT_FALSE(c.m_strReason.IsEmpty());
    EXPECT_FALSE(c.IsRakerOk());
    for (const double d : {c.m_dFb, c.m_dFc, c.m_dFca, c.m_dFba, c.m_dFea, c.m_dRatio})
      EXPECT_TRUE(std::isfinite(d));
    CChapterSheet sheet;
    c.WriteCalcAllowStressExamineRaker(sheet.text.get(), 7, 5, 1, 0);
    EXPECT_FALSE(sheet.Find(c.m_strReason).empty());
    EXPECT_TRUE(sheet.Find("∴O.K").empty());
    sheet.ExpectNoMarkup();
  }
}

// fba equal to fb fails with "＜"; a combined ratio of exactly 1 passes, in the chapter and the
// predicates alike.
TEST(CalcRaker, EqualityGivesOneVerdictEverywhere)
{
  CRakerCase k(false, false);
  CKsarCalcRaker c;
  c.Calculate(k.s.Root(), k.record, k.in);
  ASSERT_TRUE(c.IsChecked());
  c.m_dFb = c.m_dFba;
  c.m_dRatio = 1.0;
  EXPECT_FALSE(c.IsBendingOk());
  EXPECT_TRUE(c.IsRatioOk());
  EXPECT_FALSE(c.IsRakerOk());
  CChapterSheet sheet;
  c.WriteCalcAllowStressExamineRaker(sheet.text.get(), 7, 5, 1, 0);
  EXPECT_EQ(sheet.Find("∴N.G").size(), 1u);
  EXPECT_EQ(sheet.Find("＜").size(), 1u);
  EXPECT_EQ(sheet.Find("∴O.K").size(), 2u);
  for (const auto& pos : sheet.Find("∴N.G"))
    EXPECT_EQ(*sheet.Colour(pos), GetLegacyPaletteColour(3));
  for (const auto& pos : sheet.Find("∴O.K"))
    EXPECT_EQ(*sheet.Colour(pos), GetLegacyPaletteColour(5));
  sheet.ExpectNoMarkup();
}

// Without the temperature load T = 0 and its heading is left out, the later headings taking its
// number; a double raker writes its member count and the pair's totals in the section table.
TEST(CalcRaker, ChapterTextsFollowTheOptions)
{
  for (const bool bTemperature : {true, false})
  {
    SCOPED_TRACE(bTemperature);
    CRakerCase k(false, true);
    k.s.Root().m_bTemperatureLoad = bTemperature ? 0 : 1;
    CKsarCalcRaker c;
    c.Calculate(k.s.Root(), k.record, k.in);
    EXPECT_EQ(c.m_dTemperature, bTemperature ? 12.0 : 0.0);
    CChapterSheet sheet;
    c.WriteCalcJewonRaker(sheet.text.get(), 7, 1, 1, 0);
    c.WriteCalcSectionLoadRaker(sheet.text.get(), 7, 2, 1, 0);
    c.WriteCalcStressRaker(sheet.text.get(), 7, 3, 1, 0);
    c.WriteCalcAllowStressRaker(sheet.text.get(), 7, 4, 1, 0);
    c.WriteCalcAllowStressExamineRaker(sheet.text.get(), 7, 5, 1, 0);
    EXPECT_EQ(sheet.Find("7.2.2 온도차에 의한 축력  ").size(), bTemperature ? 1u : 0u);
    EXPECT_EQ(sheet.Find(bTemperature ? "7.2.4 설계휨모멘트  " : "7.2.3 설계휨모멘트  ").size(), 1u);
    EXPECT_TRUE(sheet.HasNumber(2 * 119.8));
    EXPECT_TRUE(sheet.HasNumber(2 * 20400.0));
    EXPECT_TRUE(sheet.HasNumber(13.1));
    sheet.ExpectNoMarkup();
  }
}

} // namespace

namespace
{

// Rakers of two types on the example section: one raker check and one block check per type, in
// order of first appearance, each at the stand of its type's largest force; the checks write
// nothing into the support records.
TEST(CalcRaker, DispatchedPerTypeAtTheLargestForce)
{
  CSupportSection s;
  CKsarDBDefault& db = *s.Fx().Project().Catalogue().m_pDBDefault;
  if (db.GetRakerSize() < 2)
    db.MakeTempRaker(2);
  const LONG types[] = {0, 1, 0}; // stands 1, 2, 3
  for (LONG i = 1; i <= 3; ++i)
  {
    CKsarDanmyunStand& stand = *s.Fx().Danmyun().GetDanmyunStand(i);
    stand.SetType(static_cast<LONG>(EDanmyunStandType::Raker));
    s.Fx().Site().GetDataSppStepKey(stand.GetStepKey())->AddDataRaker(stand.GetKey(), types[i - 1]);
  }
  s.SetForces({10, 20, 30, 40});
  const auto store = [&] { return s.StoreSupportRecords(); };
  const Bytes before = store();
  s.Calc().CalculateAll(0);
  EXPECT_EQ(store(), before);
  const CKsarCalcDanmyeon& d = *s.Calc().m_pCalcDanmyeon;
  ASSERT_EQ(d.GetRakerCalcSize(), 2);
  ASSERT_EQ(d.GetRakerBlockCalcSize(), 2);
  EXPECT_EQ(d.GetRakerCalc(0)->m_nStand, 3); // type 0: stands 1 (20) and 3 (40)
  EXPECT_EQ(d.GetRakerCalc(1)->m_nStand, 2); // type 1
  EXPECT_EQ(d.GetRakerBlockCalc(0)->m_nStand, 3);
  EXPECT_EQ(d.GetRakerBlockCalc(1)->m_nStand, 2);
  EXPECT_EQ(std::fabs(d.GetRakerCalc(0)->m_dRmax), 40.0);
}

} // namespace
