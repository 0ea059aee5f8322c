// The sheet-pile wall check: the web area and stresses of the hand calculation, the peak below
// the excavation, both unit systems, the verdicts at equality, refused sections and the chapters.
#include "Wall/KsarCalcSheetPile.h"
#include "Wall/KsarCalcSoilWall.h"

#include "Allow/AllowStress.h"
#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "CalcTolerance.h"
#include "ChapterCells.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Sections/DBMatSheetPile.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// The example section's bit made a sheet pile (B 400, H 125, t 13 mm, Zx 1340 cm³/m, r 0.6) over
// one stage excavated to 7.5 m whose moment peaks at 8.5 m, 1 m below the excavation.
struct CSheetPileCase
{
  // Moment and shear are given in gravitational units whatever nUnit is; the constructor converts
  // them. The defaults give a wall that passes.
  explicit CSheetPileCase(LONG nUnit = 0, double dMoment = 10, double dShear = 15)
  {
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    fx.Root().m_nStressDecreaseMode = 0; // old steel
    fx.Root().m_dSheetPileModulusRatio = 0.6;
    Record().m_nWallKind = CKsarCalcSoilWall::kSheetPile;
    CDBMatSheetPile& pile = *Record().m_pSheetPile;
    pile.m_strName = "U-400x125x13";
    pile.m_dB = 400;
    pile.m_dH = 125;
    pile.m_dT = 13;
    // The modulus, area and inertia are per metre of wall, while B, H and t describe a single pile
    // in mm. They keep these units in an SI case too.
    pile.m_dZWall = 1340;
    pile.m_dAreaWall = 191;
    pile.m_dIWall = 16800;
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    auto* step = new CTDM_ResultStep;
    model.m_arrResultStep.Add(step);
    step->m_dExcavation = 7.5;
    // Ten kN to the tonf. Just the analysis results are scaled, as the record holds no forces.
    const double f = nUnit ? 10.0 : 1.0;
    step->m_matResult.SetSize(21, CTDM_ResultStep::COLUMN_COUNT, 0.0);
    // Column 1 is the depth, column 5 the shear and column 6 the moment. Row 17 lies at 8.5 m with
    // a negative moment, so the check must compare by size; row 12 puts the largest shear at 6 m.
    // The remaining moments reach 2.0 at most, so a smaller dMoment would no longer be the peak.
    for (int r = 0; r <= 20; ++r)
    {
      step->m_matResult(r, 0) = r + 1;
      step->m_matResult(r, 1) = 0.5 * r;
      step->m_matResult(r, 6) = (r == 17 ? -dMoment : 0.1 * r) * f;
      step->m_matResult(r, 5) = (r == 12 ? dShear : 0.2) * f;
    }
    model.m_bResult = 1;
    check.m_pCalcStd = &calc;
    // Tests that call the check directly bypass the dispatcher, so the key of the top bit is set
    // here by hand.
    check.m_strBitKey = fx.Site().GetRetainingWall(fx.Side().GetGUID())->GetBitKeyOfTopElev();
  }
  // Returns the live catalogue record. A test may change it after construction, as long as it does
  // so before CalculateAll.
  CKsarDBRetainingWall& Record() { return *fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0); }
  // Recomputes the allowable from the root's settings at the moment of the call, so the steel mode
  // has to be set first. SetCalcStress must run before m_dAllowStress is read.
  double Allowable(LONG nKind)
  {
    CAllowStress allow(fx.Root().m_nDesignStandard, fx.Root().m_nStressDecreaseMode == 1, 0.0, nKind,
                       fx.Root().IsSI(), 0);
    allow.SetCalcStress();
    return allow.m_dAllowStress;
  }

  // calc is built from fx, so fx is declared first. The constructor body runs after both, and its
  // settings reach calc through the root pointer.
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CKsarCalcSheetPile check;
};

TEST(CalcSheetPile, HandCalculation)
{
  CSheetPileCase s;
  s.check.CalculateAll();
  ASSERT_TRUE(s.check.HasResult());
  // The range covers the rows from 0 to 10 m and does not end at the 7.5 m excavation, which is
  // why the peak at 8.5 m counts.
  EXPECT_CALC_EQ(s.check.GetFrom(), 0.0);
  EXPECT_CALC_EQ(s.check.GetTo(), 10.0);
  // n = ⌊1000 / 400⌋ = 2; Aw = 2 × 2 × 13 × 125 = 6500 mm² = 65.0 cm².
  EXPECT_CALC_EQ(s.check.m_dAw, 65.0);
  EXPECT_CALC_EQ(s.check.m_dMmax, 10.0); // the peak 1 m below the excavation
  EXPECT_CALC_EQ(s.check.m_dSmax, 15.0);
  // The modulus is reduced by the ratio 0.6 to 804 cm³, so fb = 1000000 / 804 = 1243.8 kgf/cm².
  EXPECT_CALC_EQ(s.check.m_dfb, 10.0 * 100000 / (1340 * 0.6));
  // The web alone carries the shear: 15000 / 65 = 230.8 kgf/cm².
  EXPECT_CALC_EQ(s.check.m_dTau, 15.0 * 1000 / 65.0);
  EXPECT_CALC_EQ(s.check.m_dfba, s.Allowable(CAllowStress::kIncreasedAxial));
  EXPECT_CALC_EQ(s.check.m_dTaua, s.Allowable(CAllowStress::kIncreasedShear));
  // 0.9 is the reduction for old steel. The verdicts use the corrected values, not the plain
  // allowables.
  EXPECT_CALC_EQ(s.check.m_dfbaCorrected, 0.9 * s.check.m_dfba);
  EXPECT_CALC_EQ(s.check.m_dTauaCorrected, 0.9 * s.check.m_dTaua);
  EXPECT_GT(s.check.m_dfba, 0);
  // The comparison is strict. The verdict is a BOOL, so != 0 makes it a bool before the two are
  // compared.
  EXPECT_EQ(s.check.IsPassBending() != 0, s.check.m_dfb < s.check.m_dfbaCorrected);
  EXPECT_EQ(s.check.IsPassShear() != 0, s.check.m_dTau < s.check.m_dTauaCorrected);
}

// SI: kN·m and kN in, MPa and m² out: every stress a tenth of the gravitational one.
TEST(CalcSheetPile, BothUnitSystems)
{
  // The same wall twice; the constructor turns 10 tonf·m and 15 tonf into 100 kN·m and 150 kN for
  // the second.
  CSheetPileCase cgs(0), si(1);
  cgs.check.CalculateAll();
  si.check.CalculateAll();
  EXPECT_CALC_EQ(si.check.m_dAw, cgs.check.m_dAw * 1.0e-4);
  EXPECT_CALC_EQ(si.check.m_dMmax, cgs.check.m_dMmax * 10);
  EXPECT_CALC_EQ(si.check.m_dSmax, cgs.check.m_dSmax * 10);
  EXPECT_CALC_EQ(si.check.m_dfb, cgs.check.m_dfb * 0.1);
  EXPECT_CALC_EQ(si.check.m_dTau, cgs.check.m_dTau * 0.1);
  EXPECT_CALC_EQ(si.check.m_dfbaCorrected, cgs.check.m_dfbaCorrected * 0.1);
  EXPECT_CALC_EQ(si.check.m_dTauaCorrected, cgs.check.m_dTauaCorrected * 0.1);
  // Stress and allowable both shrink by 0.1, so the verdicts have to agree.
  EXPECT_EQ(si.check.IsPassBending(), cgs.check.IsPassBending());
  EXPECT_EQ(si.check.IsPassShear(), cgs.check.IsPassShear());
}

// New steel (c = 1), r = 1 and Zx = 100000 cm³: fb equals M, set equal to fba'. Equality fails in
// the verdict and in the chapter alike.
TEST(CalcSheetPile, StressEqualToTheAllowableFails)
{
  // The probe exists to read the allowable under the new-steel setting; the real case needs that
  // number as its moment at construction.
  CSheetPileCase probe;
  probe.fx.Root().m_nStressDecreaseMode = 1;
  const double fba = probe.Allowable(CAllowStress::kIncreasedAxial);
  // With Zx 100000 and a ratio of 1, fb = M × 100000 / 100000 = M. The shear of 1 tonf gives about
  // 15.4 kgf/cm² and keeps the second verdict a pass.
  CSheetPileCase s(0, fba, 1);
  s.fx.Root().m_nStressDecreaseMode = 1;
  s.fx.Root().m_dSheetPileModulusRatio = 1.0;
  s.Record().m_pSheetPile->m_dZWall = 100000;
  s.check.CalculateAll();
  // Asserts exact equality first: if rounding moved the two apart, the checks below would no
  // longer test the limit.
  ASSERT_EQ(s.check.m_dfb, s.check.m_dfbaCorrected);
  EXPECT_FALSE(s.check.IsPassBending());
  EXPECT_TRUE(s.check.IsPassShear());
  CChapterSheet sheet;
  s.check.WriteCalcCheckAllowSheet(sheet.text.get(), 3, 2, 1, 1);
  sheet.ExpectNoMarkup();
  sheet.ExpectVerdict("∴N.G");
  sheet.ExpectVerdict("∴O.K");
  // The signs must match the verdicts: ≥ beside the failed bending and ＜ beside the passed shear.
  EXPECT_EQ(sheet.Find("≥").size(), 1u);
  EXPECT_EQ(sheet.Find("＜").size(), 1u);
}

TEST(CalcSheetPile, SectionsThatCannotBeChecked)
{
  struct Case
  {
    const char* name;
    double b, zx;
  };
  // At a width of 1200 mm, ⌊1000 / 1200⌋ = 0 piles leaves no web area to divide the shear by. A
  // modulus of 0 does the same to the bending stress.
  const Case cases[] = {
      {"a pile wider than a metre", 1200, 1340},
      {"no section modulus", 400, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSheetPileCase s;
    s.Record().m_pSheetPile->m_dB = c.b;
    s.Record().m_pSheetPile->m_dZWall = c.zx;
    s.check.CalculateAll();
    EXPECT_TRUE(s.check.IsRefused());
    EXPECT_FALSE(s.check.IsPassBending()) << "an unchecked wall must not pass";
    EXPECT_FALSE(s.check.IsPassShear());
    // Finite values show that neither division by zero was carried out.
    EXPECT_TRUE(std::isfinite(s.check.m_dfb));
    EXPECT_TRUE(std::isfinite(s.check.m_dTau));
    CChapterSheet sheet;
    s.check.WriteCalcCheckAllowSheet(sheet.text.get(), 3, 2, 1, 1);
    EXPECT_EQ(sheet.Find("-강널말뚝 단면제원이 올바르지 않아 검토할 수 없습니다.").size(), 1u);
    EXPECT_EQ(sheet.Find("SheetPile    N.G").size(), 1u);
    EXPECT_TRUE(sheet.Find("∴O.K").empty());
  }
  // The other side of the width limit: ⌊1000 / 600⌋ = 1 pile still gives a web area, 32.5 cm², and
  // the wall is checked.
  CSheetPileCase wide;
  wide.Record().m_pSheetPile->m_dB = 600;
  wide.check.CalculateAll();
  EXPECT_CALC_EQ(wide.check.m_dAw, 2 * 1 * 13 * 125 * 0.01); // B 600: one pile per metre
}

TEST(CalcSheetPile, Chapters)
{
  for (LONG unit : {0, 1})
  {
    SCOPED_TRACE(unit);
    CSheetPileCase s(unit);
    s.check.CalculateAll();
    CChapterSheet sheet;
    s.check.WriteCalcJewonSheet(sheet.text.get(), 3, 2, 1, 1);
    // The number arguments become the headings: 3, 2, 3 gives 3.2.3, and the last writer starts at
    // 5, so its shear part is 3.2.6.
    s.check.WriteCalcLoadSheet(sheet.text.get(), 3, 2, 2, 1);
    s.check.WriteCalcAllowSheet(sheet.text.get(), 3, 2, 3, 1);
    s.check.WriteCalcCheckAllowSheet(sheet.text.get(), 3, 2, 5, 1);
    sheet.ExpectNoMarkup();
    EXPECT_EQ(sheet.Find("U-400x125x13").size(), 1u);
    EXPECT_EQ(sheet.Find(unit ? "복부단면적(Aw,㎡)" : "복부단면적(Aw,㎠)").size(), 1u);
    EXPECT_TRUE(sheet.HasNumber(unit ? 0.0065 : 65.0));
    EXPECT_TRUE(sheet.HasNumber(unit ? 100.0 : 10.0)) << "Mmax";
    // The chapter prints rounded values, so the search allows half of the third decimal.
    EXPECT_TRUE(sheet.HasNumber(s.check.m_dfb, 0.0005)) << "printed at 3 decimals";
    EXPECT_TRUE(sheet.HasNumber(s.check.m_dTau, 0.0005));
    EXPECT_EQ(sheet.Find("3.2.3 허용 휨응력(fba')").size(), 1u);
    EXPECT_EQ(sheet.Find("3.2.6 전단응력(τ)").size(), 1u);
    EXPECT_EQ(sheet.Find("구강재 사용").size(), 1u);
    // Bending and shear give one verdict each, whichever way they fall.
    EXPECT_EQ(sheet.Find("∴O.K").size() + sheet.Find("∴N.G").size(), 2u);
  }
}

// The dispatcher runs the sheet-pile check for a type-6 bit.
TEST(CalcSheetPile, DispatchedByItsWallType)
{
  CSheetPileCase s;
  // Runs the whole calculation. The result sits in the dispatcher's own sheet-pile check, not in
  // s.check, which stays unused here.
  s.calc.CalculateAll(0);
  ASSERT_EQ(s.calc.m_arrCalcSoilWall.GetSize(), 1);
  const auto& dispatcher = *static_cast<const CKsarCalcSoilWall*>(s.calc.m_arrCalcSoilWall[0]);
  EXPECT_EQ(dispatcher.GetWallType(), CKsarCalcSoilWall::kSheetPile);
  EXPECT_TRUE(dispatcher.m_pCalcSheetPile->HasResult());
  EXPECT_CALC_EQ(dispatcher.m_pCalcSheetPile->m_dMmax, 10.0);
}

// The dispatcher runs the sheet-pile check; the wall verdict reads its two stresses. A wall type
// without a verdict (soil-cement) gives none.
TEST(CalcSheetPile, WallVerdict)
{
  // A moment of 10 gives fb 1243.8 kgf/cm² and 60 gives 7462.7, so the loop covers a pass and a
  // failure.
  for (double dMoment : {10.0, 60.0})
  {
    SCOPED_TRACE(dMoment);
    CSheetPileCase s(0, dMoment);
    s.calc.CalculateAll(0);
    ASSERT_EQ(s.calc.m_arrCalcSoilWall.GetSize(), 1);
    const CKsarCalcSheetPile& pile =
        *static_cast<const CKsarCalcSoilWall*>(s.calc.m_arrCalcSoilWall[0])->m_pCalcSheetPile;
    const BOOL bPass = pile.IsPassBending() && pile.IsPassShear();
    // Fixes which moment passes. Without it both rounds could end in the same verdict and one text
    // would go untested.
    EXPECT_EQ(bPass, dMoment == 10.0);
    CString strText;
    EXPECT_EQ(s.calc.IsStressSoilWall(strText, 0), bPass ? 1 : 0);
    EXPECT_EQ(strText, bPass ? "SheetPile    O.K" : "SheetPile    N.G");
  }
  // Before a run there is no wall-bit dispatcher: no verdict.
  CSheetPileCase unrun;
  // A failed wall and a wall without a verdict both return 0, so the text tells them apart: it
  // must come back untouched when there is no verdict.
  CString strUnrun = "unchanged";
  EXPECT_EQ(unrun.calc.IsStressSoilWall(strUnrun, 0), 0);
  EXPECT_EQ(strUnrun, "unchanged");
  CSheetPileCase scw;
  // Changing the kind on the same record is enough to send the bit to another check. The run does
  // take place this time, and the text must still stay as it was.
  scw.Record().m_nWallKind = CKsarCalcSoilWall::kSCW;
  scw.calc.CalculateAll(0);
  CString strText = "unchanged";
  EXPECT_EQ(scw.calc.IsStressSoilWall(strText, 0), 0);
  EXPECT_EQ(strText, "unchanged");
}

} // namespace
