// The CIP wall check: the equal-area square of the hand calculation in both unit systems (the
// stresses in kgf/cm² and the root of fck taken in kgf/cm² in SI too), records that cannot be
// checked, the shear at τca, the rules at equality, the dispatcher and the chapters.
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcSoilWall.h"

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
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

// A check fed directly with moment and shear, without wall results or dispatcher. It holds
// pointers into itself (calc points at the fixture, check at calc), so a copy would still refer to
// the source object.
struct CCIPCase
{
  explicit CCIPCase(LONG nUnit)
  {
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    check.m_pCalcStd = &calc;
    cip.m_nRebarType = 1; // six bars
  }
  // The loads are in the project's units, tonf·m and tonf or kN·m and kN, for a pile of 0.5 m. The
  // record is read at the call, so a change to it needs another Run.
  void Run(double dMoment, double dShear)
  {
    check.CalculateFrom(dMoment, dShear, 0.5, cip, fx.Root().IsSI());
  }

  // Has to stay ahead of calc, whose initialiser takes addresses from it; members are initialised
  // in order of declaration.
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CKsarDBCIP cip; // fck 210, fy 3000, D25, cover 50, D16 @ 300
  CKsarCalcCIP check;
};

// D 0.5 m: B = 1000 √(0.25 π/4), d = B − 50; fca = 0.4 × 1.5 × 210 = 126,
// τca = 0.08 × 1.5 × √21 (fck in N/mm²) = 0.54991 N/mm² = 5.4991 kgf/cm², fsa = 1.5 × min(0.5 × 3000, 1800) =
// 2250 kgf/cm²; n = 9; M 8.0 tonf·m, S 6.0 tonf.
TEST(CalcCIP, HandCalculationInBothUnitSystems)
{
  // The same loads in both systems at 1 tonf = 10 kN: 8.0 tonf·m is 80 kN·m and 6.0 tonf is 60 kN.
  CCIPCase cgs(0), si(1);
  cgs.Run(8.0, 6.0);
  si.Run(80.0, 60.0);
  const CKsarCalcCIP& c = cgs.check;
  // The square has the area of the round pile: 0.25 is the diameter squared and the long constant
  // is π/4, giving B = 443.1 mm and d = 393.1 mm.
  const double B = 1000 * std::sqrt(0.25 * 0.7853981633974483), d = B - 50;
  const double fca = 126, tauca = 5.499090833947008, fsa = 2250, n = 9;
  // k0 and j0 follow from the allowable stresses alone: 1134 / 3384 = 0.335 and j0 = 0.888. They
  // serve the required steel, while k and j below come from the steel provided.
  const double k0 = n * fca / (n * fca + fsa), j0 = 1 - k0 / 3;
  // One whole bar takes a factor of 100, from cm² to mm². The 50 thus counts half of the six bars,
  // those on the tension side, and the 200 counts two legs of the shear bar.
  const double As = 6 * cgs.calc.GetAreaRebar(25) * 50, Av = cgs.calc.GetAreaRebar(16) * 200;
  // The factor 10⁵ turns tonf over mm² into kgf/cm²: 6.0 × 10⁵ / (443.1 × 393.1) = 3.44, which is
  // below τca.
  const double tau = 6.0 * 100000 / (B * d);
  const double rho = As / (B * d), k = std::sqrt(n * rho * n * rho + 2 * n * rho) - n * rho, j = 1 - k / 3;
  EXPECT_CALC_EQ(c.m_dWidth, B);
  EXPECT_CALC_EQ(c.m_dDepth, d);
  EXPECT_CALC_EQ(c.m_dfca, fca);
  EXPECT_CALC_EQ(c.m_dTauca, tauca);
  EXPECT_CALC_EQ(c.m_dfsa, fsa);
  EXPECT_CALC_EQ(c.m_dK0, k0);
  EXPECT_CALC_EQ(c.m_dJ0, j0);
  // About 1018 mm²: 8 × 10⁸ / (2250 × 0.888 × 393.1).
  EXPECT_CALC_EQ(c.m_dAsReq, 8.0 * 1e8 / (fsa * j0 * d));
  EXPECT_CALC_EQ(c.m_dAs, As);
  EXPECT_CALC_EQ(c.m_dTau, tau);
  EXPECT_CALC_EQ(c.m_dAv, Av);
  // With τ 3.44 under τca 5.50 this is negative. The field keeps the plain value of the formula,
  // and IsShearRebarNeeded tells whether reinforcement is called for.
  EXPECT_CALC_EQ(c.m_dAvReq, (tau - tauca) * 300 * B / fsa);
  EXPECT_CALC_EQ(c.m_dTausa, Av * fsa / (300 * B));
  EXPECT_CALC_EQ(c.m_dTaua, tauca + Av * fsa / (300 * B));
  EXPECT_CALC_EQ(c.m_dK, k);
  EXPECT_CALC_EQ(c.m_dJ, j);
  // Stresses in kgf/cm²: tonf·m × 10⁸ over mm³ gives kgf/cm².
  EXPECT_CALC_EQ(c.m_dfc, 2 * 8.0 * 1e8 / (k * j * B * d * d));
  EXPECT_CALC_EQ(c.m_dfs, 8.0 * 1e8 / (rho * j * B * d * d));
  EXPECT_GT(c.m_dfc, 10.0) << "a stress of the order of the allowable " << fca;

  // SI: the same section and areas; every stress a tenth, τca included.
  const CKsarCalcCIP& s = si.check;
  // Lengths, areas and ratios do not depend on the unit system. Only the first entry names
  // std::pair; it fixes the element type for the braced entries after it.
  for (auto [dSI, dCGS] : {std::pair{s.m_dWidth, c.m_dWidth},
                           {s.m_dDepth, c.m_dDepth},
                           {s.m_dK0, c.m_dK0},
                           {s.m_dAsReq, c.m_dAsReq},
                           {s.m_dAs, c.m_dAs},
                           {s.m_dAv, c.m_dAv},
                           {s.m_dAvReq, c.m_dAvReq},
                           {s.m_dK, c.m_dK},
                           {s.m_dJ, c.m_dJ}})
    EXPECT_CALC_EQ(dSI, dCGS);
  // One kgf/cm² is 0.1 N/mm², so τca goes from 5.4991 to 0.54991. A root taken of fck in kgf/cm²
  // would be √10 times too large and break the τca line.
  for (auto [dSI, dCGS] : {std::pair{s.m_dfca, c.m_dfca},
                           {s.m_dTauca, c.m_dTauca},
                           {s.m_dfsa, c.m_dfsa},
                           {s.m_dTau, c.m_dTau},
                           {s.m_dTausa, c.m_dTausa},
                           {s.m_dTaua, c.m_dTaua},
                           {s.m_dfc, c.m_dfc},
                           {s.m_dfs, c.m_dfs}})
    EXPECT_CALC_EQ(dSI, dCGS * 0.1);
  // Compares the verdicts of the two systems with each other, not with an expected pass or
  // failure.
  for (auto pass : {&CKsarCalcCIP::IsPassRebar, &CKsarCalcCIP::IsPassShear, &CKsarCalcCIP::IsPassShearRebar,
                    &CKsarCalcCIP::IsPassConc, &CKsarCalcCIP::IsPassSteel, &CKsarCalcCIP::IsShearRebarNeeded})
    EXPECT_EQ((s.*pass)(), (c.*pass)());
}

// The concrete's allowable shear takes √fck with fck in N/mm², in both unit systems.
TEST(CalcCIP, ConcreteShearTakesFckInNewtonPerSquareMillimetre)
{
  struct Case
  {
    const char* name;
    double dFck;          // kgf/cm², as stored
    double dSI, dGravity; // τca by hand: N/mm², kgf/cm²
  };
  const Case cases[] = {
      {"fck 210", 210, 0.549909083, 5.49909083}, // 0.12 × √21
      {"fck 240", 240, 0.587877538, 5.87877538}, // 0.12 × √24
      {"fck 270", 270, 0.623538290, 6.23538290}, // 0.12 × √27
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCIPCase si(1), cgs(0);
    // The record stores fck in kgf/cm² whatever the project's unit system, so both cases get the
    // same number.
    si.cip.m_dFck = cgs.cip.m_dFck = c.dFck;
    si.Run(80.0, 60.0);
    cgs.Run(8.0, 6.0);
    EXPECT_NEAR(si.check.m_dTauca, c.dSI, 1e-8);
    // The tolerance is ten times the SI one because the value is ten times larger, so both are
    // equally strict.
    EXPECT_NEAR(cgs.check.m_dTauca, c.dGravity, 1e-7);
  }
}

// Layout 2 stands for eight bars. The written cells then show the modular ratio, and the bar mark
// changes from D25 to H25 as fy goes from 3000 to 4000.
TEST(CalcCIP, LayoutAndModularRatio)
{
  CCIPCase s(0);
  s.cip.m_nRebarType = 2;
  s.cip.m_dFck = 240;
  s.Run(8.0, 6.0);
  // four bars on the tension side
  EXPECT_CALC_EQ(s.check.m_dAs, 8 * s.calc.GetAreaRebar(25) * 50);
  CChapterSheet sheet;
  s.check.WriteCalcJewonCIP(sheet.text.get(), 3, 1, 1, 1);
  s.check.WriteCalcRebarCheckCIP(sheet.text.get(), 3, 1, 1, 1);
  sheet.ExpectNoMarkup();
  EXPECT_TRUE(sheet.HasNumber(9.0)) << "n of fck 240";
  EXPECT_EQ(sheet.Find("D25").size(), 1u);
  s.cip.m_dFy = 4000;
  s.Run(8.0, 6.0);
  // A new sheet, so that the count of H25 is not mixed with cells of the earlier run.
  CChapterSheet high;
  s.check.WriteCalcRebarCheckCIP(high.text.get(), 3, 1, 1, 1);
  EXPECT_EQ(high.Find("H25").size(), 1u);
}

TEST(CalcCIP, RecordsThatCannotBeChecked)
{
  struct Case
  {
    const char* name;
    LONG nType;
    double dDiameter, dTieCtc;
  };
  const Case cases[] = {
      {"an unknown layout", 3, 0.5, 300},
      {"a negative layout", -1, 0.5, 300},
      {"a pile thinner than its cover", 1, 0.05, 300},
      {"no shear-bar spacing", 1, 0.5, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCIPCase s(0);
    s.cip.m_nRebarType = c.nType;
    s.cip.m_dTieCtc = c.dTieCtc;
    // Called directly because Run always uses a 0.5 m pile; FALSE selects the gravitational units.
    s.check.CalculateFrom(8.0, 6.0, c.dDiameter, s.cip, FALSE);
    EXPECT_TRUE(s.check.IsRefused());
    // A refused record must fail every one of these checks, so a caller that asks only for the
    // verdicts cannot take it as passed.
    for (auto pass : {&CKsarCalcCIP::IsPassRebar, &CKsarCalcCIP::IsPassShear, &CKsarCalcCIP::IsPassShearRebar,
                      &CKsarCalcCIP::IsPassConc, &CKsarCalcCIP::IsPassSteel})
      EXPECT_FALSE((s.check.*pass)());
    CChapterSheet sheet;
    s.check.WriteCalcRebarCheckCIP(sheet.text.get(), 3, 1, 1, 1);
    s.check.WriteCalcStressCheckCIP(sheet.text.get(), 3, 1, 1, 1);
    // Two cells, because each of the two chapters writes the message in place of its check.
    EXPECT_EQ(sheet.Find("-C.I.P 단면제원이 올바르지 않아 검토할 수 없습니다.").size(), 2u);
    EXPECT_TRUE(sheet.Find("∴O.K").empty());
  }
}

// τ at τca needs no shear reinforcement; above it the lines show what is computed. S 12 tonf:
// τ = 12 × 10⁵ / (B × d) = 6.89 kgf/cm² above τca 5.50.
TEST(CalcCIP, ShearReinforcement)
{
  CCIPCase s(0);
  s.Run(8.0, 12.0);
  ASSERT_TRUE(s.check.IsShearRebarNeeded());
  CChapterSheet needed;
  s.check.WriteCalcRebarCheckCIP(needed.text.get(), 3, 1, 1, 1);
  needed.ExpectNoMarkup();
  needed.ExpectVerdict("∴전단철근 필요");
  EXPECT_EQ(needed.Find("(τ-τca)×s×b / fsa").size(), 1u);
  EXPECT_EQ(needed.Find("Av×fsa / (s×b)").size(), 1u);
  // 6.89 − 5.50 = 1.39 kgf/cm², found within half a unit of the third decimal.
  EXPECT_TRUE(needed.HasNumber(s.check.m_dTau - s.check.m_dTauca, 0.0005));

  // Set on the field after the calculation, which makes the equality exact. The predicate and the
  // writer read the stored fields; another Run would overwrite this value.
  s.check.m_dTau = s.check.m_dTauca;
  EXPECT_FALSE(s.check.IsShearRebarNeeded());
  CChapterSheet none;
  s.check.WriteCalcRebarCheckCIP(none.text.get(), 3, 1, 1, 1);
  const auto cells = none.Find("∴전단철근 필요없음");
  ASSERT_EQ(cells.size(), 1u);
  // The verdict that no reinforcement is needed has palette colour 5, the one used for a pass.
  EXPECT_EQ(none.Colour(cells[0]), GetLegacyPaletteColour(5));
  EXPECT_EQ(none.Find("≤").size(), 1u);
  EXPECT_TRUE(none.Find("Av_req").empty());
}

// Each pass sets one demand equal to its capacity and expects that check alone to fail. The case
// numbers and the order of the pass array below must stay in step.
TEST(CalcCIP, EqualityFails)
{
  for (int q = 0; q < 5; ++q)
  {
    SCOPED_TRACE(q);
    CCIPCase s(0);
    s.Run(8.0, 12.0); // shear reinforcement needed, so every line is written
    CKsarCalcCIP& c = s.check;
    switch (q)
    {
    case 0:
      c.m_dAsReq = c.m_dAs;
      break;
    case 1:
      // τa is τca plus τsa, so τ stays above τca and the shear reinforcement lines are still
      // written.
      c.m_dTau = c.m_dTaua;
      break;
    case 2:
      c.m_dAvReq = c.m_dAv;
      break;
    case 3:
      c.m_dfc = c.m_dfca;
      break;
    default:
      c.m_dfs = c.m_dfsa;
      break;
    }
    const BOOL pass[] = {c.IsPassRebar(), c.IsPassShear(), c.IsPassShearRebar(), c.IsPassConc(),
                         c.IsPassSteel()};
    EXPECT_FALSE(pass[q]);
    CChapterSheet sheet;
    c.WriteCalcRebarCheckCIP(sheet.text.get(), 3, 1, 1, 1);
    c.WriteCalcStressCheckCIP(sheet.text.get(), 3, 1, 1, 1);
    sheet.ExpectNoMarkup();
    // One N.G over both chapters shows that the written verdict follows the predicate and that the
    // other lines still pass.
    EXPECT_EQ(sheet.Find("∴N.G").size(), 1u);
  }
}

// Runs the whole path in each unit system: wall results in the model, the driver's CalculateAll,
// the CIP check it creates, the summary text and then the five chapters.
TEST(CalcCIP, DispatchAndChapters)
{
  for (LONG unit : {0, 1})
  {
    SCOPED_TRACE(unit);
    CCalcSection fx;
    fx.Root().m_nUnitType = unit;
    fx.Root().SetStringUnitType();
    CKsarDBRetainingWall& record = *fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
    record.m_nWallKind = CKsarCalcSoilWall::kCIP;
    record.m_dThick = 0.5;
    record.m_pCIP->m_nRebarType = 1;
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    auto* step = new CTDM_ResultStep;
    model.m_arrResultStep.Add(step);
    step->m_dExcavation = 6.0;
    // 21 rows at 0.5 m cover depths from 0 to 10 m; the columns not filled below stay at 0.
    step->m_matResult.SetSize(21, CTDM_ResultStep::COLUMN_COUNT, 0.0);
    const double f = unit ? 10.0 : 1.0;
    for (int r = 0; r <= 20; ++r)
    {
      step->m_matResult(r, 0) = r + 1;
      step->m_matResult(r, 1) = 0.5 * r;
      step->m_matResult(r, 6) = (r == 16 ? 16.0 : 0.1) * f; // 8 m, below the excavation
      // The shear peak is negative and sits at 5 m. The expected Smax is positive, 12 × 0.5 = 6.0,
      // so the maximum goes by magnitude.
      step->m_matResult(r, 5) = (r == 10 ? -12.0 : 0.1) * f;
    }
    model.m_bResult = 1;
    CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
    calc.CalculateAll(0);
    ASSERT_EQ(calc.m_arrCalcSoilWall.GetSize(), 1);
    const CKsarCalcCIP& cip = *static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[0])->m_pCalcCIP;
    ASSERT_TRUE(cip.HasResult());
    // 16 per metre over a 0.5 m pile
    EXPECT_CALC_EQ(cip.m_dMmax, 8.0 * f);
    EXPECT_CALC_EQ(cip.m_dSmax, 6.0 * f);
    // The expected summary rests on the required steel and the two bending stresses; the shear
    // predicates take no part in it.
    const BOOL bPass = cip.IsPassRebar() && cip.IsPassConc() && cip.IsPassSteel();
    CString strText;
    EXPECT_EQ(calc.IsStressSoilWall(strText, 0), bPass ? 1 : 0);
    EXPECT_EQ(strText, bPass ? "C.I.P    O.K" : "C.I.P    N.G");

    CChapterSheet sheet;
    cip.WriteCalcJewonCIP(sheet.text.get(), 3, 1, 1, 1);
    cip.WriteCalcLoadCIP(sheet.text.get(), 3, 1, 1, 1);
    cip.WriteCalcAllowStressCIP(sheet.text.get(), 3, 2, 1, 1);
    cip.WriteCalcRebarCheckCIP(sheet.text.get(), 3, 3, 1, 1);
    cip.WriteCalcStressCheckCIP(sheet.text.get(), 3, 4, 1, 1);
    sheet.ExpectNoMarkup();
    // The load chapter shows the moment per metre of wall, 16, next to the 8.0 per pile that the
    // check uses.
    EXPECT_TRUE(sheet.HasNumber(16.0 * f)) << "Mmax per metre";
    EXPECT_TRUE(sheet.HasNumber(cip.m_dTauca, 0.0005));
    EXPECT_TRUE(sheet.HasNumber(cip.m_dfc, 0.0005));
    EXPECT_TRUE(sheet.HasNumber(cip.m_dfs, 0.0005));
    CString strFck;
    // The label is one cell with a line break inside it, and its unit follows the project although
    // the record's fck does not.
    strFck.Format("콘크리트 설계기준강도\n(fck,%s)", unit ? "MPa" : "kgf/cm²");
    EXPECT_EQ(sheet.Find(strFck).size(), 1u) << strFck.GetString();
  }
}

} // namespace
