// The soil-cement wall check: the arch of the hand calculation in both unit systems, a column too
// thin for an arch, the formula lines and the dispatcher.
#include "Wall/KsarCalcSCW.h"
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

// D 0.55 m, L 0.45 m, Wmax 5.0, H = B = 300 mm: f = 270 mm, Ph = 5 × 0.2025 / 2.16, Pv = 1.125,
// A = √(150² + 150²) × 1000, Le = 450 − 300, shear area 300 000 mm².
TEST(CalcSCW, ArchInBothUnitSystems)
{
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  // One loop serves both systems because the lengths stay the same; just the pressure and the
  // stress factors depend on the unit.
  for (BOOL bSI : {FALSE, TRUE})
  {
    SCOPED_TRACE(bSI);
    CKsarCalcSCW scw;
    const double w = bSI ? 50.0 : 5.0;
    scw.CalculateFrom(w, 0.55, 0.45, 300, 300, bSI);
    // 270 = (550 − 10) / 2, in mm, while the diameter is passed in metres. The rise falls to zero
    // at a diameter of 10 mm.
    EXPECT_CALC_EQ(scw.m_dArchRise, 270.0);
    // The thrust of a parabolic arch, wL²/(8f), with f in metres: 5 × 0.2025 / 2.16 = 0.46875
    // tonf.
    EXPECT_CALC_EQ(scw.m_dPh, w * 0.45 * 0.45 / (8 * 0.27));
    EXPECT_CALC_EQ(scw.m_dPv, w * 0.45 / 2);
    // With Ph 0.46875 and Pv 1.125 the resultant is 1.21875 tonf.
    const double n = std::sqrt(scw.m_dPh * scw.m_dPh + scw.m_dPv * scw.m_dPv);
    EXPECT_CALC_EQ(scw.m_dAxialForce, n);
    EXPECT_CALC_EQ(scw.m_dAreaAxial, std::sqrt(150.0 * 150 + 150.0 * 150) * 1000);
    // Pins the whole number that the chapter test looks for again.
    EXPECT_EQ(std::floor(scw.m_dAreaAxial), 212132.0);
    EXPECT_CALC_EQ(scw.m_dEffectiveWidth, 150.0);
    EXPECT_CALC_EQ(scw.m_dAreaShear, 300000.0);
    // Force over mm²: tonf to kgf is 1000 and per mm² to per cm² is 100, hence 100000. In SI, kN
    // to N is 1000, and N/mm² is already MPa.
    EXPECT_CALC_EQ(scw.m_dAxialStress, n * (bSI ? 1000.0 : 100000.0) / scw.m_dAreaAxial);
    // tonf/m times mm gives kgf, so just the step from mm² to cm² remains: 3 × 5 × 150 × 100 /
    // 600000 = 0.375 kgf/cm². In SI the same product is in N and needs no factor.
    EXPECT_CALC_EQ(scw.m_dShearStress, 3 * w * 150.0 * (bSI ? 1.0 : 100.0) / (2 * 300000.0));
  }
  // Ten times the pressure in SI gives a tenth of the gravitational stresses (MPa against kgf/cm²).
  CKsarCalcSCW cgs, si;
  cgs.CalculateFrom(5.0, 0.55, 0.45, 300, 300, FALSE);
  si.CalculateFrom(50.0, 0.55, 0.45, 300, 300, TRUE);
  EXPECT_CALC_EQ(si.m_dAxialStress, cgs.m_dAxialStress * 0.1);
  EXPECT_CALC_EQ(si.m_dShearStress, cgs.m_dShearStress * 0.1);
}

TEST(CalcSCW, ColumnTooThinForAnArch)
{
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  // No diameter, one just under 10 mm, and 10 mm itself, where the rise is exactly zero and the
  // thrust would divide by it. The limit counts as too thin.
  for (double d : {0.0, 0.009, 0.010})
  {
    SCOPED_TRACE(d);
    CKsarCalcSCW scw;
    scw.m_pCalcStd = &calc;
    scw.CalculateFrom(5.0, d, 0.45, 300, 300, FALSE);
    EXPECT_TRUE(scw.IsRefused());
    // The thrust stays at zero, which shows that the refusal comes before the division by the
    // rise.
    EXPECT_EQ(scw.m_dPh, 0);
    CChapterSheet sheet;
    scw.WriteCalcAxialLoadSCW(sheet.text.get(), 0, 0, 0, 1);
    scw.WriteCalcShearSCW(sheet.text.get(), 0, 0, 0, 1);
    // Two writers share the sheet and each must explain itself, so the line appears twice and no
    // formula row with Wmax follows.
    EXPECT_EQ(sheet.Find("-S.C.W 직경이 올바르지 않아 검토하지 않았습니다.").size(), 2u);
    EXPECT_TRUE(sheet.Find("Wmax").empty());
  }
}

TEST(CalcSCW, FormulaLinesAndDispatch)
{
  CCalcSection fx;
  fx.Root().m_nUnitType = 0;
  fx.Root().SetStringUnitType();
  CKsarDBRetainingWall& record = *fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
  record.m_nWallKind = CKsarCalcSoilWall::kSCW;
  // The diameter and the spacing are in metres, the beam below in mm. The soil-cement check takes
  // its H and B from m_pStressBeam, where the earth wall test fills m_pBeam.
  record.m_dThick = 0.55;
  record.m_dSpace = 0.45;
  record.m_pStressBeam->m_dH = 300;
  record.m_pStressBeam->m_dB = 300;
  CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  auto* step = new CTDM_ResultStep;
  model.m_arrResultStep.Add(step);
  step->m_dExcavation = 10.0;
  step->m_matResult.SetSize(11, CTDM_ResultStep::COLUMN_COUNT, 0.0);
  // Depth equals the row index in metres. The background grows to 2.5 at row 10, so the 5.0 at 6 m
  // stays the largest pressure.
  for (int r = 0; r <= 10; ++r)
  {
    step->m_matResult(r, 0) = r + 1;
    step->m_matResult(r, 1) = r;
    step->m_matResult(r, 2) = r == 6 ? 5.0 : 0.5 * r / 2;
  }
  model.m_bResult = 1;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  calc.CalculateAll(0);
  ASSERT_EQ(calc.m_arrCalcSoilWall.GetSize(), 1);
  // The cast is unchecked and the index is 0, so the size assertion above has to stop the test
  // first.
  const CKsarCalcSCW& scw = *static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[0])->m_pCalcSCW;
  ASSERT_TRUE(scw.HasResult());
  // The inputs repeat the hand calculation, so the dispatched run must give its Wmax and Pv. That
  // shows the record and the step reached the check unaltered.
  EXPECT_CALC_EQ(scw.m_dWmax, 5.0);
  EXPECT_CALC_EQ(scw.m_dPv, 1.125);
  CChapterSheet sheet;
  scw.WriteCalcAxialLoadSCW(sheet.text.get(), 0, 0, 0, 1);
  scw.WriteCalcShearSCW(sheet.text.get(), 0, 0, 0, 1);
  sheet.ExpectNoMarkup();
  EXPECT_TRUE(sheet.HasNumber(270.0));
  EXPECT_TRUE(sheet.HasNumber(212132.0, 0.5)) << "the area keeps its row";
  EXPECT_TRUE(sheet.HasNumber(300000.0));
  EXPECT_TRUE(sheet.HasNumber(1.125));
  // The pressure unit and the root expression must each stand in one cell, which catches a formula
  // line split up or written twice.
  EXPECT_EQ(sheet.Find("tonf/m²").size(), 1u);
  EXPECT_EQ(sheet.Find("(Ph²＋ Pv²)").size(), 1u);
}

} // namespace
