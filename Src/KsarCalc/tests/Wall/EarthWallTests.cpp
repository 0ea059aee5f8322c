// The concrete earth wall check: the panel strip of the hand calculation in both unit systems (the
// required rebar in cm² in the gravitational system), records that cannot be checked, the rules
// at equality, the dispatcher with the wall verdict, and the chapters.
#include "Wall/KsarCalcEarthWall.h"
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
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

// Ties one unit system to one panel check so that a test can build a gravitational and an SI case
// side by side. The fixture supplies the root, and the check is driven directly, without the
// dispatcher.
struct CEarthWallCase
{
  explicit CEarthWallCase(LONG nUnit)
  {
    // Unit type 0 is the gravitational system and 1 is SI. The type is set before
    // SetStringUnitType so that the call sees the new value.
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    check.m_pCalcStd = &calc;
  }
  // L 2.0 m, H 300, B 300, t1 10 mm, the default panel (fck 210, fy 3000, D16 @ 150, D13 @ 200).
  void Run(double dLoad, const CKsarDBEarthWall& panel)
  {
    // The SI flag comes from the root, but the load is passed through as given, so the caller
    // scales it: 5.0 tonf/m² in a gravitational case, 50.0 kN/m² in an SI case.
    check.CalculateFrom(dLoad, 2.0, 300, 300, 10, panel, fx.Root().IsSI());
  }

  // Members are constructed in the order they are declared. calc takes pointers from fx in its
  // initialiser, so fx has to stay above it.
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CKsarCalcEarthWall check;
};

// n = RoundHalfUp(2 000 000 / (15 000 √210)) = 9; fca = 84, fsa = 2250 kgf/cm²; d = 0.29 m;
// As,req = 1000 M / (fsa j d) cm² per metre = 3.294 cm².
TEST(CalcEarthWall, HandCalculationInBothUnitSystems)
{
  CEarthWallCase cgs(0), si(1);
  const CKsarDBEarthWall panel;
  cgs.Run(5.0, panel);
  si.Run(50.0, panel);
  const CKsarCalcEarthWall& c = cgs.check;
  // The span is 0.225 m shorter than the 2.0 m spacing. M = wl²/8 = 5 × 3.150625 / 8 = 1.969
  // tonf·m per metre of height.
  const double l = 1.775, M = 5.0 * l * l / 8, n = 9, fca = 84, fsa = 2250;
  // k = 756 / (756 + 2250) = 0.2515 and j = 0.9162. d is in metres here and is 300 mm less the 10
  // mm of t1; the stress formulas further down use it as 29 cm.
  const double k = n * fca / (n * fca + fsa), j = 1 - k / 3, d = 0.29;
  // The area of one bar in cm² times the bars in a metre: 1000 / 150 = 6.67 bars.
  const double As = cgs.calc.GetAreaRebar(16) * 1000 / 150;
  EXPECT_CALC_EQ(c.m_dSpan, l);
  // n is rounded to a whole number (9.2 gives 9), so it can be compared exactly.
  EXPECT_EQ(c.m_dN, n);
  EXPECT_CALC_EQ(c.m_dfca, fca);
  EXPECT_CALC_EQ(c.m_dfsa, fsa);
  EXPECT_CALC_EQ(c.m_dK, k);
  EXPECT_CALC_EQ(c.m_dJ, j);
  EXPECT_CALC_EQ(c.m_dMmax, M);
  EXPECT_CALC_EQ(c.m_dSmax, 5.0 * l / 2);
  // The factor 1000 turns tonf·m into kgf·m. Dividing by kgf/cm² and by d in metres then leaves
  // cm² directly.
  EXPECT_CALC_EQ(c.m_dAsReq, 1000 * M / (fsa * j * d));
  // A literal figure next to the formula: a mistake made both in the code and in the expression
  // above would still show here.
  EXPECT_NEAR(c.m_dAsReq, 3.294, 0.0005);
  EXPECT_CALC_EQ(c.m_dAs, As);
  EXPECT_CALC_EQ(c.m_dAsMin, 0.002 * 100 * 29);
  EXPECT_CALC_EQ(c.m_dAsDist, cgs.calc.GetAreaRebar(13) * 1000 / 200);
  // 1e5 turns tonf·m into kgf·cm, to go with a strip 100 cm wide and 29 cm deep. fc comes to about
  // 20.3 kgf/cm² against the 84 allowed.
  EXPECT_CALC_EQ(c.m_dfc, 2 * M * 1e5 / (k * j * 100 * 29 * 29));
  EXPECT_CALC_EQ(c.m_dfs, M * 1e5 / (As * j * 29));
  EXPECT_TRUE(c.IsPassRebar());

  // SI: areas in m² (×10⁻⁴), stresses in MPa (×0.1), forces ×10; n, k, j unchanged.
  const CKsarCalcEarthWall& s = si.check;
  // n has no unit and must not pick up a conversion factor. k stays the same as well, because fca
  // and fsa shrink by the same 0.1.
  EXPECT_EQ(s.m_dN, n);
  EXPECT_CALC_EQ(s.m_dK, k);
  EXPECT_CALC_EQ(s.m_dMmax, M * 10);
  EXPECT_CALC_EQ(s.m_dfca, fca * 0.1);
  EXPECT_CALC_EQ(s.m_dfsa, fsa * 0.1);
  // The first element names std::pair so that the type of the list can be deduced; the bare braces
  // after it could not supply a type themselves.
  for (auto [dSI, dCGS] : {std::pair{s.m_dAsReq, c.m_dAsReq},
                           {s.m_dAs, c.m_dAs},
                           {s.m_dAsMin, c.m_dAsMin},
                           {s.m_dAsDist, c.m_dAsDist}})
    EXPECT_CALC_EQ(dSI, dCGS * 1e-4);
  EXPECT_CALC_EQ(s.m_dfc, c.m_dfc * 0.1);
  EXPECT_CALC_EQ(s.m_dfs, c.m_dfs * 0.1);
  // Both sides of a comparison scale alike, so changing the unit system must not change a verdict.
  EXPECT_EQ(s.IsPassRebar(), c.IsPassRebar());
  EXPECT_EQ(s.IsPassConc(), c.IsPassConc());
  EXPECT_EQ(s.IsPassSteel(), c.IsPassSteel());
}

TEST(CalcEarthWall, RecordsThatCannotBeChecked)
{
  struct Case
  {
    const char* name;
    double dMainCtc, dDistCtc, dT1;
  };
  // Each row spoils one input. A spacing of 0 would divide by zero in the bars per metre, and a t1
  // of 300 leaves an effective depth of 300 − 300 = 0.
  const Case cases[] = {
      {"no main-bar spacing", 0, 200, 10},
      {"no distribution-bar spacing", 150, 0, 10},
      {"a web as deep as the pile", 150, 200, 300},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CEarthWallCase s(0);
    CKsarDBEarthWall panel;
    panel.m_dMainCtc = c.dMainCtc;
    panel.m_dDistCtc = c.dDistCtc;
    // Calls the check itself because Run fixes t1 at 10. FALSE matches the gravitational root
    // chosen above.
    s.check.CalculateFrom(5.0, 2.0, 300, 300, c.dT1, panel, FALSE);
    EXPECT_TRUE(s.check.IsRefused());
    // A refusal must also fail the verdicts, so that a caller reading just these never takes an
    // unchecked wall for a good one.
    EXPECT_FALSE(s.check.IsPassRebar());
    EXPECT_FALSE(s.check.IsPassConc());
    EXPECT_FALSE(s.check.IsPassSteel());
    CChapterSheet sheet;
    s.check.WriteCalcRebar(sheet.text.get(), 3, 1, 1, 1);
    EXPECT_EQ(sheet.Find("-토류벽 단면제원이 올바르지 않아 검토할 수 없습니다.").size(), 1u);
    EXPECT_TRUE(sheet.Find("∴O.K").empty());
  }
}

// Each judged quantity at its limit fails in the chapter and in the verdict.
TEST(CalcEarthWall, EqualityFails)
{
  for (int q = 0; q < 3; ++q)
  {
    SCOPED_TRACE(q);
    CEarthWallCase s(0);
    s.Run(5.0, CKsarDBEarthWall());
    CKsarCalcEarthWall& c = s.check;
    // The result is overwritten after the run, which makes the two values bit for bit equal
    // without hunting for an input that lands there. The chapter is then written from the same
    // altered fields.
    if (q == 0)
      c.m_dAsReq = c.m_dAs;
    else if (q == 1)
      c.m_dfc = c.m_dfca;
    else
      c.m_dfs = c.m_dfsa;
    EXPECT_EQ(c.IsPassRebar(), q != 0);
    EXPECT_EQ(c.IsPassConc(), q != 1);
    EXPECT_EQ(c.IsPassSteel(), q != 2);
    CChapterSheet sheet;
    c.WriteCalcRebar(sheet.text.get(), 3, 1, 1, 1);
    sheet.ExpectNoMarkup();
    sheet.ExpectVerdict("∴N.G");
    // The chapter holds three verdicts, so one failure leaves exactly two passes.
    EXPECT_EQ(sheet.Find("∴O.K").size(), 2u);
  }
}

// A stage whose largest pressure (5 tonf/m² at 1 m) acts on the default panel of the example
// section's bit; the wall verdict follows the panel's checks.
TEST(CalcEarthWall, DispatchAndWallVerdict)
{
  CCalcSection fx;
  fx.Root().m_nUnitType = 0;
  fx.Root().SetStringUnitType();
  // A reference into the catalogue: the edits below are made in place and have to come before
  // CalculateAll.
  CKsarDBRetainingWall& record = *fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
  record.m_nWallKind = CKsarCalcSoilWall::kEarthWall;
  record.m_dSpace = 2.0;
  record.m_pBeam->m_dH = 300;
  record.m_pBeam->m_dB = 300;
  record.m_pBeam->m_dT1 = 10;
  CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  auto* step = new CTDM_ResultStep;
  model.m_arrResultStep.Add(step);
  step->m_dExcavation = 8.0;
  step->m_matResult.SetSize(21, CTDM_ResultStep::COLUMN_COUNT, 0.0);
  // Column 0 holds the row number from 1, column 1 the depth in steps of 0.5 m and column 2 the
  // pressure. Row 2 is therefore 1 m deep, and its −5.0 outweighs the 0.1 elsewhere by size, not
  // by sign.
  for (int r = 0; r <= 20; ++r)
  {
    step->m_matResult(r, 0) = r + 1;
    step->m_matResult(r, 1) = 0.5 * r;
    step->m_matResult(r, 2) = r == 2 ? -5.0 : 0.1;
  }
  model.m_bResult = 1;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  calc.CalculateAll(0);
  ASSERT_EQ(calc.m_arrCalcSoilWall.GetSize(), 1);
  const CKsarCalcEarthWall& wall =
      *static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[0])->m_pCalcEarthWall;
  ASSERT_TRUE(wall.HasResult());
  // the absolute pressure
  EXPECT_CALC_EQ(wall.m_dLoad, 5.0);
  // The expected verdict is built from the panel's own checks, so this part tests the link to the
  // wall verdict and not the strength of the panel.
  const BOOL bPass = wall.IsPassRebar() && wall.IsPassConc() && wall.IsPassSteel();
  CString strText;
  EXPECT_EQ(calc.IsStressSoilWall(strText, 0), bPass ? 1 : 0);
  EXPECT_EQ(strText, bPass ? "토류벽    O.K" : "토류벽    N.G");
}

TEST(CalcEarthWall, Chapters)
{
  for (LONG unit : {0, 1})
  {
    SCOPED_TRACE(unit);
    CEarthWallCase s(unit);
    CKsarDBEarthWall panel;
    // Unit and steel change together: the SI pass has fy 4000 and expects bars marked H, the
    // gravitational pass has 3000 and expects D.
    panel.m_dFy = unit ? 4000 : 3000;
    s.Run(unit ? 50.0 : 5.0, panel);
    CChapterSheet sheet;
    s.check.WriteCalcDesignL(sheet.text.get(), 3, 1, 1, 1);
    s.check.WriteCalcConc(sheet.text.get(), 3, 1, 3, 1);
    s.check.WriteCalcRebar(sheet.text.get(), 3, 1, 5, 1);
    sheet.ExpectNoMarkup();
    EXPECT_TRUE(sheet.HasNumber(1.775));
    EXPECT_TRUE(sheet.HasNumber(9.0)) << "n";
    // The tolerance is half of the last printed digit: five decimals in m², three in cm².
    EXPECT_TRUE(sheet.HasNumber(s.check.m_dAsReq, unit ? 5e-6 : 5e-4));
    EXPECT_TRUE(sheet.HasNumber(s.check.m_dfc, 0.0005));
    EXPECT_EQ(sheet.Find(unit ? "사용 As\n(㎡)" : "사용 As\n(㎠)").size(), 1u);
    CString strUsed;
    if (unit)
      strUsed.Format("H16 @ 150\n%.5f", s.check.m_dAs);
    else
      strUsed.Format("D16 @ 150\n%.3f", s.check.m_dAs);
    EXPECT_EQ(sheet.Find(strUsed).size(), 1u) << strUsed.GetString();
    EXPECT_EQ(sheet.Find(unit ? "H13 @ 200" : "D13 @ 200").size(), 1u);
    // Counts verdicts of either kind, so the test holds whatever the outcome at fy 4000.
    EXPECT_EQ(sheet.Find("∴O.K").size() + sheet.Find("∴N.G").size(), 3u);
  }
  // This case never calls Run, so the writer must give the no-result line.
  CEarthWallCase none(0);
  CChapterSheet sheet;
  none.check.WriteCalcConc(sheet.text.get(), 3, 1, 3, 1);
  EXPECT_EQ(sheet.Find("해석 결과가 없어 검토하지 않았습니다.").size(), 1u);
}

} // namespace
