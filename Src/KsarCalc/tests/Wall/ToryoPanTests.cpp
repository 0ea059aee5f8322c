// The timber lagging check: the board of the hand calculation in both unit systems, one rule per
// quantity at equality (chapter line, table row, predicate), the stage table over the bit with its
// skips, and the chapters.
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"

#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "CalcTolerance.h"
#include "ChapterCells.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Davor/StepDataDAVOR.h"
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

// The example section's lagging (B 300 mm flange, 15 cm boards, piles 2 m apart) over DAVOR stages
// of the given depths (m), each with its largest earth pressure (tonf/m², ×10 in SI) at 1 m depth.
struct CLaggingCase
{
  struct Stage
  {
    double dDepth, dPressure;
  };
  CLaggingCase(LONG nUnit, std::initializer_list<Stage> stages)
  {
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    fx.Root().m_dUserTimberBending = 105.0;
    fx.Root().m_dUserTimberShear = 10.5;
    CKsarDBRetainingWall& record = *fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
    record.m_nWallKind = CKsarCalcSoilWall::kTimberLagging;
    record.m_pBeam->m_dB = 300;
    record.m_dThick = 0.15;
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    const double f = nUnit ? 10.0 : 1.0;
    for (const Stage& s : stages)
    {
      auto* pStage = new CStepData_DAVOR;
      pStage->m_dExcavation = s.dDepth;
      model.m_arrStepDAVOR.Add(pStage);
      auto* step = new CTDM_ResultStep;
      model.m_arrResultStep.Add(step);
      step->m_dExcavation = s.dDepth;
      step->m_matResult.SetSize(21, CTDM_ResultStep::COLUMN_COUNT, 0.0);
      for (int r = 0; r <= 20; ++r)
      {
        step->m_matResult(r, 0) = r + 1;
        step->m_matResult(r, 1) = 0.5 * r;
        step->m_matResult(r, 2) = r == 2 ? s.dPressure * f : 0.0;
      }
    }
    model.m_bResult = 1;
    check.m_pCalcStd = &calc;
    check.m_strBitKey = fx.Site().GetRetainingWall(fx.Side().GetGUID())->GetBitKeyOfTopElev();
  }

  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CKsarCalcToryoPan check;
};

// ctc 2.0 m, B 300 mm: ℓ = 2.0 − 0.75 × 0.3 = 1.775 m; W 5.0 tonf/m²; fba 105, fva 10.5 kgf/cm²;
// t 15 cm: Z = 100 × 15² / 6 = 3750 cm³ (0.00375 m³). SI: W 50 kN/m², fba 10.5, fva 1.05 MPa.
TEST(CalcToryoPan, HandCalculationInBothUnitSystems)
{
  CKsarCalcToryoPan cgs, si;
  cgs.CalculateFrom(5.0, 2.0, 300, 0.15, 105.0, 10.5, FALSE);
  si.CalculateFrom(50.0, 2.0, 300, 0.15, 10.5, 1.05, TRUE);
  const double l = 1.775, M = 5.0 * l * l / 8, S = 5.0 * l / 2;
  EXPECT_EQ(cgs.m_dSpan, l);
  EXPECT_CALC_EQ(cgs.m_dMmax, M);
  EXPECT_CALC_EQ(cgs.m_dSmax, S);
  EXPECT_CALC_EQ(cgs.m_dThickReq, std::sqrt(6000 * M / 105.0));
  EXPECT_NEAR(cgs.m_dThickReq, 10.61, 0.005);
  EXPECT_CALC_EQ(cgs.m_dThickUsed, 15.0);
  EXPECT_CALC_EQ(cgs.m_dZ, 3750.0);
  EXPECT_CALC_EQ(cgs.m_dBendStress, M * 100000 / 3750.0);
  // The largest shear stress of the rectangular strip, 1.5 × S / (b·t): 1.5 × 4437.5 / 1500.
  EXPECT_CALC_EQ(cgs.m_dShearStress, 1.5 * S * 1000 / (15.0 * 100));
  EXPECT_CALC_EQ(cgs.m_dShearStress, 4.4375);
  // SI: the same span and thicknesses; moments and forces ×10, stresses ×0.1, Z in m³.
  EXPECT_EQ(si.m_dSpan, l);
  EXPECT_CALC_EQ(si.m_dMmax, cgs.m_dMmax * 10);
  EXPECT_CALC_EQ(si.m_dSmax, cgs.m_dSmax * 10);
  EXPECT_CALC_EQ(si.m_dThickReq, cgs.m_dThickReq);
  EXPECT_CALC_EQ(si.m_dZ, 0.00375);
  EXPECT_CALC_EQ(si.m_dBendStress, cgs.m_dBendStress * 0.1);
  EXPECT_CALC_EQ(si.m_dShearStress, cgs.m_dShearStress * 0.1);
  for (const CKsarCalcToryoPan* p : {&cgs, &si})
  {
    EXPECT_TRUE(p->IsPassThick());
    EXPECT_TRUE(p->IsPassBend());
    EXPECT_TRUE(p->IsPassShear());
  }
}

// The board's shear is the peak of the rectangle, 1.5 times the mean: boards whose mean stress passes
// fva 1.05 MPa can fail. ℓ = 1.775 m (ctc 2.0 m, B 300 mm), S = W × ℓ / 2.
TEST(CalcToryoPan, ShearIsThePeakOfTheRectangle)
{
  struct Case
  {
    const char* name;
    double dLoad, dBoard; // kN/m², m
    double dTau;          // MPa, by hand
    bool bPass;
  };
  const Case cases[] = {
      // S = 88.75 kN: 1.5 × 0.08875 / 0.15 = 0.8875 (mean 0.592).
      {"light load", 100, 0.15, 0.8875, true},
      // S = 133.125 kN: 1.5 × 0.133125 / 0.15 = 1.33125 (mean 0.8875 would pass).
      {"mean passes, peak fails", 150, 0.15, 1.33125, false},
      // S = 44.375 kN on a 10 cm board: 1.5 × 0.044375 / 0.10 = 0.665625.
      {"thin board", 50, 0.10, 0.665625, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarCalcToryoPan check;
    check.CalculateFrom(c.dLoad, 2.0, 300, c.dBoard, 100.0, 1.05, TRUE);
    EXPECT_CALC_EQ(check.m_dShearStress, c.dTau);
    EXPECT_EQ(check.IsPassShear() != FALSE, c.bPass);
  }
}

// Each quantity equal to its limit fails in the chapter line, the table row and the verdict alike.
TEST(CalcToryoPan, EqualityFailsEverywhere)
{
  struct Case
  {
    const char* name;
    int nQuantity; // 0 thickness, 1 bending, 2 shear
  };
  const Case cases[] = {{"thickness", 0}, {"bending", 1}, {"shear", 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CLaggingCase s(0, {{5.0, 5.0}});
    s.check.CalculateAll();
    ASSERT_TRUE(s.check.HasResult());
    ASSERT_EQ(s.check.GetRowCount(), 1);
    if (c.nQuantity == 0)
      s.check.m_dThickReq = s.check.m_arrThickReq[0] = s.check.m_dThickUsed;
    else if (c.nQuantity == 1)
      s.check.m_dAllowBend = s.check.m_dBendStress = s.check.m_arrBendStress[0];
    else
      s.check.m_dAllowShear = s.check.m_dShearStress = s.check.m_arrShearStress[0];
    const BOOL pass[] = {s.check.IsPassThick(), s.check.IsPassBend(), s.check.IsPassShear()};
    const BOOL row[] = {s.check.IsPassThick(0), s.check.IsPassBend(0), s.check.IsPassShear(0)};
    for (int q = 0; q < 3; ++q)
    {
      EXPECT_EQ(pass[q], q != c.nQuantity) << q;
      EXPECT_EQ(row[q], pass[q]) << "the table row follows the chapter " << q;
    }
    CChapterSheet sheet;
    s.check.WriteCalcThick(sheet.text.get(), 3, 1, 4, 1);
    s.check.WriteCalcStress(sheet.text.get(), 3, 1, 6, 1);
    s.check.WriteCalcTable(sheet.text.get(), 3, 1, 9, 3);
    sheet.ExpectNoMarkup();
    EXPECT_EQ(sheet.Find("∴N.G").size(), 1u);
    EXPECT_EQ(sheet.Find("∴O.K").size(), 2u);
    EXPECT_EQ(sheet.Find("＜").size(), 1u);
    sheet.ExpectVerdict("N.G");
    EXPECT_EQ(sheet.Find("O.K").size(), 2u);
  }
}

// Stages: 0 m (no depth), 3 m, 3 m again, 4 m without pressure, 6 m, 10 m at the bit's lower end,
// 10.001 m off the bit, and 6 m again after a different depth. The wall top is at 10 m.
TEST(CalcToryoPan, StageTableOverTheBit)
{
  CLaggingCase s(
      0,
      {{0.0, 1.0}, {3.0, 2.0}, {3.0, 9.0}, {4.0, 0.0}, {6.0, 4.0}, {10.0, 3.0}, {10.001, 8.0}, {6.0, 4.0}});
  s.check.CalculateAll();
  ASSERT_TRUE(s.check.HasResult());
  ASSERT_EQ(s.check.GetRowCount(), 4);
  const double levels[] = {7.0, 4.0, 0.0, 4.0};
  const double pressures[] = {2.0, 4.0, 3.0, 4.0};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_CALC_EQ(s.check.m_arrEL[i], levels[i]);
    EXPECT_CALC_EQ(s.check.m_arrLoad[i], pressures[i]);
  }
  EXPECT_EQ(s.check.m_nDesignRow, 3) << "the largest pressure, the last of equal ones";
  // W is the largest pressure over every stage, the skipped ones included.
  EXPECT_CALC_EQ(s.check.m_dLoad, 9.0);
  CChapterSheet sheet;
  s.check.WriteCalcTable(sheet.text.get(), 3, 1, 9, 3);
  sheet.ExpectNoMarkup();
  // The depth column holds the stages' depths below the wall's top: 10 − 7 = 3, 10 − 4 = 6, 10 − 0 = 10.
  for (double dDepth : {3.0, 6.0, 10.0})
    EXPECT_TRUE(sheet.HasNumber(dDepth)) << dDepth;
  EXPECT_TRUE(sheet.Find("GL+7.00").empty()) << "no elevation in the depth column";
  EXPECT_EQ(sheet.Find("작용토압\n(tonf/m²)").size(), 1u) << "a pressure column";

  // A run that ends early leaves no table and no governing row.
  s.fx.Site().GetSoilTDMManager(s.fx.SideIndex(), FALSE)->m_bResult = 0;
  s.check.m_strBitKey = "no such bit";
  s.check.CalculateAll();
  EXPECT_FALSE(s.check.HasResult());
  EXPECT_EQ(s.check.GetRowCount(), 0);
  EXPECT_EQ(s.check.m_nDesignRow, -1);
  CChapterSheet empty;
  s.check.WriteCalcTable(empty.text.get(), 3, 1, 9, 3);
  s.check.WriteCalcLoad(empty.text.get(), 3, 1, 2, 1);
  EXPECT_EQ(empty.Find("해석 결과가 없어 검토하지 않았습니다.").size(), 1u);
  EXPECT_TRUE(empty.Find("굴착깊이\n(m)").empty());
}

// An allowable bending stress of 0 leaves no finite thickness: no verdict passes and the chapters
// say so instead of printing infinities.
TEST(CalcToryoPan, NumbersThatAreNotFinite)
{
  CLaggingCase s(0, {{5.0, 5.0}});
  s.fx.Root().m_dUserTimberBending = 0;
  s.check.CalculateAll();
  ASSERT_TRUE(s.check.HasResult());
  EXPECT_TRUE(s.check.IsRefused());
  EXPECT_FALSE(s.check.IsPassThick());
  EXPECT_FALSE(s.check.IsPassBend());
  EXPECT_FALSE(s.check.IsPassShear());
  EXPECT_FALSE(s.check.IsPassThick(0));
  CChapterSheet sheet;
  s.check.WriteCalcThick(sheet.text.get(), 3, 1, 4, 1);
  s.check.WriteCalcStress(sheet.text.get(), 3, 1, 6, 1);
  s.check.WriteCalcTable(sheet.text.get(), 3, 1, 9, 3);
  sheet.ExpectNoMarkup();
  EXPECT_EQ(sheet.Find("-계산값이 유한하지 않아 검토 불가").size(), 3u);
  for (const auto& [pos, cell] : sheet.Sheet().GetCells())
    EXPECT_TRUE(cell.kind != ESheetCellKind::Number || std::isfinite(cell.dValue));
  EXPECT_TRUE(sheet.Find("∴O.K").empty());
}

// The EXCAV model builds no stage list: the governing values without a table.
TEST(CalcToryoPan, NoTableFromExcavResults)
{
  CLaggingCase s(0, {{5.0, 5.0}, {10.0, 4.0}});
  s.fx.Site().GetSoilTDMManager(s.fx.SideIndex(), FALSE)->m_nSolver = 1;
  s.check.CalculateAll();
  ASSERT_TRUE(s.check.HasResult());
  EXPECT_CALC_EQ(s.check.m_dLoad, 5.0);
  EXPECT_EQ(s.check.GetRowCount(), 0);
  EXPECT_EQ(s.check.m_nDesignRow, -1);
  CChapterSheet sheet;
  s.check.WriteCalcTable(sheet.text.get(), 3, 1, 9, 3);
  EXPECT_TRUE(sheet.Sheet().GetCells().empty());
}

// The "굴착깊이(m)" column prints depths below the wall's top at 10 m, never the levels: stages at
// 8.5 m (level +1.50) and 10 m (level 0.00), and a row at level −2.25, 10 + 2.25 = 12.25 m deep.
TEST(CalcToryoPan, DepthColumnHoldsDepths)
{
  CLaggingCase s(0, {{8.5, 2.0}, {10.0, 2.0}});
  s.check.CalculateAll();
  s.check.AddRow(-2.25, 1.0);
  ASSERT_EQ(s.check.GetRowCount(), 3);
  const double depths[] = {8.5, 10.0, 12.25};
  for (int i = 0; i < 3; ++i)
    EXPECT_CALC_EQ(s.check.GetRowDepth(i), depths[i]);
  CChapterSheet sheet;
  s.check.WriteCalcTable(sheet.text.get(), 3, 1, 9, 3);
  sheet.ExpectNoMarkup();
  for (double dDepth : depths)
    EXPECT_TRUE(sheet.HasNumber(dDepth)) << dDepth;
  for (const char* szLevel : {"GL+1.50", "GL0.00", "GL-2.25"})
    EXPECT_TRUE(sheet.Find(szLevel).empty()) << szLevel;
}

// The dispatcher runs the lagging check of the bit; the wall verdict reads it by the chapters' rules.
TEST(CalcToryoPan, DispatchAndWallVerdict)
{
  for (double dBoard : {0.15, 0.05})
  {
    SCOPED_TRACE(dBoard);
    CLaggingCase s(0, {{5.0, 5.0}, {10.0, 5.0}});
    s.fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0)->m_dThick = dBoard;
    s.calc.CalculateAll(0);
    ASSERT_EQ(s.calc.m_arrCalcSoilWall.GetSize(), 1);
    const auto& wall = *static_cast<const CKsarCalcSoilWall*>(s.calc.m_arrCalcSoilWall[0]);
    ASSERT_EQ(wall.GetWallType(), CKsarCalcSoilWall::kTimberLagging);
    const CKsarCalcToryoPan& lagging = *wall.m_pCalcToryoPan;
    ASSERT_TRUE(lagging.HasResult());
    EXPECT_EQ(lagging.m_dCtc, 2.0) << "the wall's pile spacing when the side has none";
    const BOOL bPass = lagging.IsPassThick() && lagging.IsPassBend() && lagging.IsPassShear();
    EXPECT_EQ(bPass, dBoard == 0.15);
    CString strText;
    EXPECT_EQ(s.calc.IsStressSoilWall(strText, 0), bPass ? 1 : 0);
    EXPECT_EQ(strText, bPass ? "토류판    O.K" : "토류판    N.G");
  }
}

TEST(CalcToryoPan, Chapters)
{
  for (LONG unit : {0, 1})
  {
    SCOPED_TRACE(unit);
    CLaggingCase s(unit, {{5.0, 5.0}, {10.0, 4.0}});
    s.check.CalculateAll();
    CChapterSheet sheet;
    s.check.WriteCalcAllowStress(sheet.text.get(), 3, 1, 1, 1);
    s.check.WriteCalcDesignL(sheet.text.get(), 3, 1, 3, 1);
    s.check.WriteCalcLoad(sheet.text.get(), 3, 1, 4, 1);
    s.check.WriteCalcThick(sheet.text.get(), 3, 1, 7, 1);
    s.check.WriteCalcStress(sheet.text.get(), 3, 1, 9, 1);
    s.check.WriteCalcTable(sheet.text.get(), 3, 1, 12, 3);
    sheet.ExpectNoMarkup();
    EXPECT_EQ(sheet.Find("-철도교 설계기준(일반) :소나무,해송,낙엽송 등").size(), 1u);
    EXPECT_TRUE(sheet.HasNumber(1.775));
    EXPECT_TRUE(sheet.HasNumber(unit ? 50.0 : 5.0)) << "W";
    EXPECT_TRUE(sheet.HasNumber(unit ? 0.00375 : 3750.0)) << "Z";
    EXPECT_TRUE(sheet.HasNumber(s.check.m_dThickReq, 0.0005));
    EXPECT_TRUE(sheet.HasNumber(s.check.m_dBendStress, 0.0005));
    EXPECT_EQ(sheet.Find(unit ? "㎥" : "㎤").size(), 1u);
    EXPECT_EQ(sheet.Find("3.1.8 토류판 사용두께 ").size(), 1u);
    EXPECT_EQ(sheet.Find("∴O.K").size() + sheet.Find("∴N.G").size(), 3u);
    EXPECT_EQ(sheet.Find("O.K").size() + sheet.Find("N.G").size(), 6u) << "two rows of three verdicts";
  }
}

} // namespace
