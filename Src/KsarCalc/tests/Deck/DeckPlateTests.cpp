// The deck-plate check on the example section's deck with the built-in plate "B-1-750".

#include "CalcTolerance.h"
#include "Deck/KsarCalcBokgong.h"
#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLinning.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

using ksar::test::CCalcSection;

// Holds one project, the driver's calc and a plate check on the example deck. The check is called
// directly, so a test can edit the plate or the deck first and read the stored fields afterwards.
// Use a new run for an independent verdict, because a failed one stays with the check object.
struct CPlateRun
{
  // Declared before calc, whose initialiser takes the root, site and side index from it.
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CKsarCalcBokgong check;

  // Total weight 43.2 tonf, share 0.222, allowable-deflection criterion; SI or gravitational.
  explicit CPlateRun(bool bSI, LONG nCriterion = 1)
  {
    fx.Root().m_nUnitType = bSI ? 1 : 0;
    fx.Root().SetStringUnitType();
    CKsarLinning& deck = *fx.Example().pDeck;
    deck.SetIdxBokgong(0);
    deck.SetWeightTotal(43.2);
    deck.SetWeightRatio(0.222);
    deck.SetDeflectionCriterion(nCriterion);
    check.m_pCalcStd = &calc;
    check.m_nSection = fx.SideIndex();
    check.m_nTempObj = 0;
    // The check finds its deck by this key, so replacing the key is enough to test a missing deck.
    check.m_strLinning = deck.GetKey();
  }
  // Returns the catalogue entry itself, index 0 as chosen by SetIdxBokgong(0). Changes made
  // through it before CalculateAll are what the check reads.
  CKsarDBBokgong& Plate() { return *fx.Root().m_pDBDataStd->m_pDBDefault->GetBokgong(0); }
};

} // namespace

TEST(DeckPlate, ClosedFormsInBothUnitSystems)
{
  struct CCase
  {
    const char* szName;
    bool bSI;
    double dP1;
    double dWeight; // one plate, 280 kg
    double dStress; // bending factor
    double dShear;  // shear factor
    double dDelta1; // δ1 factor
    double dDelta2; // δ2 factor
    double dFba;
    double dTaua;
  };
  // The factors turn the unit-free formulas into the printed units. In SI, kN·m over mm³ needs 1e6
  // to give MPa; in gravitational units tonf·m over mm³ needs 1e8 to give kgf/cm².
  const CCase cases[] = {
      {"SI", true, 95.9, 2.8, 1e6, 1e3, 1, 1e3, 1.5 * 0.9 * 140, 1.5 * 0.9 * 80},
      {"gravitational", false, 9.6, 0.28, 1e8, 1e5, 100, 1e5, 1.5 * 0.9 * 1400, 1.5 * 0.9 * 800},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CPlateRun run(c.bSI);
    run.check.CalculateAll();
    const CKsarCalcBokgong& k = run.check;
    // The plate's span is 1990 mm. It is used in metres for moment and shear and in millimetres
    // for the deflections.
    const double L = 1.99;
    const double Lmm = 1990;
    const double E = run.fx.Root().GetValueUnitKg_Cm2(run.fx.Root().m_dEsSteel);
    EXPECT_CALC_EQ(k.m_dWeight, c.dWeight);
    // The weight of one plate is spread evenly over its span, which makes it the uniform load wd.
    EXPECT_CALC_EQ(k.m_dWd, c.dWeight / L);
    EXPECT_CALC_EQ(k.m_dP1, c.dP1);
    EXPECT_CALC_EQ(k.m_dPmax, 1.4 * c.dP1);
    // The wheel stands at midspan (P·L / 4) and the plate's own weight adds wd·L² / 8. In SI:
    // 134.26 × 1.99 / 4 + 2.8 × 1.99 / 8 = 66.79 + 0.70 = 67.49 kN·m.
    const double M = 1.4 * c.dP1 * L / 4 + c.dWeight / L * L * L / 8;
    // For shear the wheel counts in full, as if at the support, plus half the plate's weight:
    // 134.26 + 1.4 = 135.66 kN in SI.
    const double S = 1.4 * c.dP1 + c.dWeight / L * L / 2;
    EXPECT_CALC_EQ(k.m_dMmax, M);
    EXPECT_CALC_EQ(k.m_dSmax, S);
    EXPECT_CALC_EQ(k.m_dFb, M / 443e3 * c.dStress);
    EXPECT_CALC_EQ(k.m_dTau, S / 13806 * c.dShear);
    EXPECT_CALC_EQ(k.m_dFba, c.dFba);
    EXPECT_CALC_EQ(k.m_dTaua, c.dTaua);
    const double EI = E * 6413e4;
    // Simple-beam deflections: 5wL⁴ / 384EI for the uniform load and PL³ / 48EI for the wheel at
    // midspan. Each term has its own unit factor because w is a load per metre and P is a load.
    const double d1 = 5 * c.dWeight / L * std::pow(Lmm, 4) / (384 * EI) * c.dDelta1;
    const double d2 = 1.4 * c.dP1 * std::pow(Lmm, 3) / (48 * EI) * c.dDelta2;
    EXPECT_CALC_EQ(k.m_dDeltaMax, d1 + d2);
    // A span below 2000 mm is held to L / 400: 1990 / 400 = 4.975 mm.
    EXPECT_CALC_EQ(k.m_dDeltaAllow, 4.975);
    EXPECT_EQ(k.m_strResult, CString("OK"));
    EXPECT_TRUE(k.m_strReason.IsEmpty());
  }
  // The wheel-load deflection of the gravitational case is millimetres, not a ten-thousandth.
  CPlateRun grav(false);
  grav.check.CalculateAll();
  EXPECT_NEAR(grav.check.m_dDelta2, 1.6385, 1e-4);
}

TEST(DeckPlate, DeflectionCriteriaAndStickyVerdict)
{
  // A plate of 2000 mm or more is held to 5 mm.
  CPlateRun longPlate(false);
  // Dimension 1 is the span in millimetres. L / 400 would allow 2400 / 400 = 6 mm here, so the
  // expected 5.0 shows the upper limit at work.
  longPlate.Plate().m_dDim[1] = 2400;
  longPlate.check.CalculateAll();
  EXPECT_CALC_EQ(longPlate.check.m_dDeltaAllow, 5.0);

  // Member angle: δa holds 1/300, the angle δmax / L.
  CPlateRun angle(false, 0);
  // With criterion 0 the field that otherwise holds millimetres holds a ratio, so compare it with
  // the angle and never with δmax.
  angle.check.CalculateAll();
  EXPECT_CALC_EQ(angle.check.m_dDeltaAllow, 1.0 / 300);
  EXPECT_CALC_EQ(angle.check.m_dDeltaAngle, angle.check.m_dDeltaMax / 1990);

  // A heavy load makes the check fail; a later light run of the same object stays "NG".
  CPlateRun run(false);
  run.fx.Example().pDeck->SetWeightTotal(400);
  run.check.CalculateAll();
  EXPECT_EQ(run.check.m_strResult, CString("NG"));
  run.fx.Example().pDeck->SetWeightTotal(43.2);
  run.check.CalculateAll();
  // CalculateAll does not set the verdict back to "OK". P1 below is back at 9.6, which proves that
  // the second run did recompute its values.
  EXPECT_EQ(run.check.m_strResult, CString("NG"));
  EXPECT_CALC_EQ(run.check.m_dP1, 9.6);
}

TEST(DeckPlate, SteelFactorAppliedOnce)
{
  // The ratio of old to new steel has to be exactly 0.9. A factor applied twice would give 0.81
  // and a forgotten one 1.0.
  for (bool bSI : {true, false})
  {
    SCOPED_TRACE(bSI ? "SI" : "gravitational");
    CPlateRun oldSteel(bSI);
    oldSteel.check.CalculateAll();
    CPlateRun newSteel(bSI);
    newSteel.fx.Root().m_nStressDecreaseMode = 1;
    newSteel.check.CalculateAll();
    EXPECT_CALC_EQ(oldSteel.check.m_dFba, 0.9 * newSteel.check.m_dFba);
    EXPECT_CALC_EQ(oldSteel.check.m_dTaua, 0.9 * newSteel.check.m_dTaua);
    // Without the reduction the allowable is 1.5 × 140 = 210 MPa or 1.5 × 1400 = 2100 kgf/cm².
    EXPECT_CALC_EQ(newSteel.check.m_dFba, bSI ? 210 : 2100);
  }
}

TEST(DeckPlate, UndefinedValuesFailWithAReason)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct CCase
  {
    const char* szName;
    // Index into the plate's dimension list: 1 is the span, 4 the weight, 5 the area, 6 Ix and 7
    // Zx.
    int nDim;
    double dValue;
  };
  const CCase cases[] = {
      {"span 0", 1, 0}, {"area 0", 5, 0}, {"Ix negative", 6, -1}, {"Zx 0", 7, 0}, {"NaN weight", 4, nan},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CPlateRun run(true);
    run.Plate().m_dDim[c.nDim] = c.dValue;
    run.check.CalculateAll();
    EXPECT_EQ(run.check.m_strResult, CString("NG"));
    EXPECT_FALSE(run.check.m_strReason.IsEmpty());
    // These fields would turn infinite or NaN if the division were carried out, so the check has
    // to stop earlier or reset them.
    for (double v : {run.check.m_dFb, run.check.m_dTau, run.check.m_dDeltaMax, run.check.m_dMmax})
      EXPECT_TRUE(std::isfinite(v));
  }
  // A missing deck ends the check silently.
  CPlateRun missing(true);
  missing.check.m_strLinning = "no such deck";
  missing.check.CalculateAll();
  // "OK" is the verdict the object starts with. With no deck found the check returns before it
  // computes, which is why P1 is still 0.
  EXPECT_EQ(missing.check.m_strResult, CString("OK"));
  EXPECT_EQ(missing.check.m_dP1, 0.0);
}

TEST(DeckPlate, DriverRunsOnePlateCheckPerRegularDeck)
{
  // The plate check does not depend on the mode, so the full run and the deck-only run have to
  // give the same result.
  for (int bDeckOnly : {0, 1})
  {
    SCOPED_TRACE(bDeckOnly);
    CPlateRun run(false);
    run.calc.CalculateAll(bDeckOnly);
    // Asserted because element 0 is read next. The array stores plain CObject pointers, so the
    // cast relies on this list holding plate checks.
    ASSERT_EQ(run.calc.m_arrCalcBokgong.GetSize(), run.fx.Danmyun().GetRegularLinningSize());
    const auto* pPlate = static_cast<const CKsarCalcBokgong*>(run.calc.m_arrCalcBokgong[0]);
    EXPECT_EQ(pPlate->m_strLinning, run.fx.Example().pDeck->GetKey());
    EXPECT_CALC_EQ(pPlate->m_dP1, 9.6);
    EXPECT_EQ(pPlate->m_strResult, CString("OK"));
  }
}

// The wheel load comes from the deck's total weight; a deck whose total was never set takes
// vehicle load + additional load, and a deck without either is not checked.
TEST(DeckPlate, WheelLoadOfTheTruck)
{
  struct CCase
  {
    const char* szName;
    double dTotal, dVehicle, dAdd; // tonf as stored
    double dP1, dPmax;             // kN, by hand (× 10 in SI)
    bool bChecked;
  };
  const CCase cases[] = {
      // 43.2 × 10 × 0.222 = 95.904 → 95.9; × 1.4 = 134.26.
      {"DB-24, total never set", 0, 43.2, 0, 95.9, 134.26, true},
      // (43.2 + 5.0) × 10 × 0.222 = 107.004 → 107.0; × 1.4 = 149.8.
      {"DB-24 with an additional load", 0, 43.2, 5.0, 107.0, 149.8, true},
      // The total entered wins: 32.4 × 10 × 0.222 = 71.928 → 71.9; × 1.4 = 100.66.
      {"total entered", 32.4, 43.2, 0, 71.9, 100.66, true},
      {"no truck at all", 0, 0, 0, 0, 0, false},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CPlateRun run(true);
    CKsarLinning& deck = *run.fx.Example().pDeck;
    // Replaces the constructor's 43.2. A stored 0 stands for a total that was never set and makes
    // the check fall back on vehicle plus additional load.
    deck.SetWeightTotal(c.dTotal);
    deck.SetLoadVehicle(c.dVehicle);
    deck.SetLoadAdd(c.dAdd);
    run.check.CalculateAll();
    // The reason is empty exactly when the deck could be checked, so the row without any load has
    // to leave a text.
    EXPECT_EQ(run.check.m_strReason.IsEmpty(), c.bChecked) << run.check.m_strReason.GetString();
    if (!c.bChecked)
      continue;
    EXPECT_CALC_EQ(run.check.m_dP1, c.dP1);
    EXPECT_CALC_EQ(run.check.m_dPmax, c.dPmax);
    // The total is stored in tonf and reported in kN, hence the 10. An entered total is used
    // alone; the other two loads are not added to it.
    EXPECT_CALC_EQ(run.check.m_dTotalWeight, 10 * (c.dTotal > 0 ? c.dTotal : c.dVehicle + c.dAdd));
  }
}
