// The wale check: both beam models against their closed forms in both unit systems, the force of
// each support kind turned across the wale, a doubled wale system counted once, the allowable past
// its slenderness range, the judges at equality, a wale that cannot be checked, and its chapter.
#include "CalcTolerance.h"
#include "ChapterCells.h"
#include "Support/SavedChapter.h"

#include "Allow/AllowStress.h"
#include "Fixture/CalcSection.h"
#include "Support/KsarCalcWale.h"
#include "Text/CalcJudge.h"

#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <cmath>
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
  }
  CCalcSection fx;
};

// R 40 tonf across one H-300×300×10×15 (Zx 1360, Aw 27.0) over L 3.0 m: a raker at 0°, whose force
// goes across the wale unturned.
CWaleInput Wale(double dForce)
{
  CWaleInput in;
  in.nKind = 2;
  in.dForce = dForce;
  in.dAngle = 0;
  in.dSpan = 3.0;
  in.dWeight = 94.0;
  in.dArea = 119.8;
  in.dIx = 20400;
  in.dZx = 1360;
  in.dRx = 13.1;
  in.dH = 300;
  in.dB = 300;
  in.dT1 = 10;
  in.dT2 = 15;
  return in;
}

CString Verdict(BOOL bPass)
{
  return CKsarCalcWale::StressJudge().GetVerdict(bPass);
}

double Sigma(const CKsarDataStd& root, double dRatio, LONG nKind)
{
  return CAllowStress(root.m_nDesignStandard, 0, dRatio, nKind, root.IsSI(), 0).m_dAllowStress;
}

// W = 10R/(11L), M = WL²/10, S = 0.6WL continuous; W = 12R/(13L), M = WL²/8, S = WL/2 simple;
// fb = M/Zx, τ = S/Aw; λ = L/B = 10; old steel c = 0.9.
TEST(CalcWale, BeamModelsInBothUnitSystems)
{
  struct CModel
  {
    int bContinuous;
    double w, m, s; // W = w R / L, M = m W L², S = s W L
  };
  for (const CModel& k : {CModel{1, 10.0 / 11, 0.1, 0.6}, CModel{0, 12.0 / 13, 0.125, 0.5}})
    for (const bool bSI : {false, true})
    {
      SCOPED_TRACE(testing::Message() << k.bContinuous << bSI);
      CRoot r(bSI);
      r.fx.Root().m_nStressDecreaseMode = 0;
      const double F = bSI ? 10 : 1;
      CKsarCalcWale c;
      c.m_bContinuous = k.bContinuous;
      c.Calculate(r.fx.Root(), Wale(40 * F));
      ASSERT_TRUE(c.IsChecked());
      const double W = k.w * 40 / 3.0, M = k.m * W * 9, S = k.s * W * 3;
      EXPECT_CALC_EQ(c.m_dRmax, 40 * F);
      EXPECT_CALC_EQ(c.m_dWmax, W * F);
      EXPECT_CALC_EQ(c.m_dMmax, M * F);
      EXPECT_CALC_EQ(c.m_dSmax, S * F);
      EXPECT_CALC_EQ(c.m_dAw, 27.0);
      // kgf/cm² in CGS; N/mm², a tenth of the kN·m and kN figures over cm³ and cm², in SI.
      EXPECT_CALC_EQ(c.m_dFb, M * 100000 / 1360 * (bSI ? 0.1 : 1));
      EXPECT_CALC_EQ(c.m_dTau, S * 1000 / 27.0 * (bSI ? 0.1 : 1));
      EXPECT_CALC_EQ(c.m_dFba, 0.9 * Sigma(r.fx.Root(), 10, CAllowStress::kBendingCompression));
      EXPECT_CALC_EQ(c.m_dTaua, 0.9 * Sigma(r.fx.Root(), 10, CAllowStress::kShear));
      EXPECT_GT(c.m_dFba, 0);
      EXPECT_EQ(c.GetSystemMembers(), 1);
    }
}

// The force across the wale by kind: a strut's axial plus temperature force over |sin| of its plan
// angle, an anchor's and a raker's times the cosine of their inclination, a tie cable's as it is.
TEST(CalcWale, ForceAcrossTheWaleByKind)
{
  struct CCase
  {
    LONG nKind;
    double dAngle, dTemperature;
    BOOL bPlan;
    double dRmax;
  };
  const double d30 = std::numbers::pi / 6;
  for (const CCase& k :
       {CCase{0, 90, 0, TRUE, 40}, CCase{0, 30, 0, TRUE, 80}, CCase{0, 150, 12, TRUE, 104},
        CCase{0, 30, 0, FALSE, 40}, CCase{0, 210, 0, TRUE, 80}, CCase{1, 30, 0, TRUE, 40 * std::cos(d30)},
        CCase{2, 30, 0, TRUE, 40 * std::cos(d30)}, CCase{3, 30, 0, TRUE, 40}})
  {
    SCOPED_TRACE(testing::Message() << k.nKind << " " << k.dAngle);
    CRoot r(false);
    CWaleInput in = Wale(40);
    in.nKind = k.nKind;
    in.dAngle = k.dAngle;
    in.dTemperature = k.dTemperature;
    in.bPlanAngle = k.bPlan;
    CKsarCalcWale c;
    c.Calculate(r.fx.Root(), in);
    EXPECT_CALC_EQ(c.m_dRmax, k.dRmax);
  }
}

// The anchor on a single wale: the chapter shows the anchor's force and turns it across the wale,
// P = 159.320 kN at 30°: Rmax = 159.320 × cos30.0˚ = 137.975 kN (Sample2's first anchor).
TEST(CalcWale, AnchorForceTurnedAcrossTheWaleInTheChapter)
{
  CRoot r(true);
  CWaleInput in = Wale(159.32);
  in.nKind = 1;
  in.dAngle = 30;
  CKsarCalcWale c;
  c.Calculate(r.fx.Root(), in);
  ASSERT_TRUE(c.IsChecked()) << c.m_strReason.GetString();
  EXPECT_NEAR(c.m_dRmax, 137.975, 0.0005);
  CChapterSheet sheet;
  c.WriteCalcLoadWale(sheet.text.get(), 0, 0, 0, 0);
  EXPECT_TRUE(sheet.HasNumber(159.32, 1e-9));
  EXPECT_EQ(sheet.Find("cos30.0˚").size(), 1u);
  EXPECT_TRUE(sheet.HasNumber(137.975, 0.0005)); // printed to three decimals
  EXPECT_EQ(sheet.Find("P").size(), 1u);
}

// A doubled wale, a tie cable or an anchor on a double wale: the whole force on a system of two
// members, so fb and τ are half those of one member, never a quarter.
TEST(CalcWale, DoubledWaleSystemCountedOnce)
{
  CRoot r(false);
  CKsarCalcWale single;
  single.Calculate(r.fx.Root(), Wale(40));
  CWaleInput doubled = Wale(40);
  doubled.nMembers = 2;
  CWaleInput tie = Wale(40);
  tie.nKind = 3;
  tie.nMembers = 2; // a doubled wale under a tie cable is still two members
  CWaleInput anchor = Wale(40);
  anchor.nKind = 1;
  anchor.bDoubleWale = TRUE;
  for (const CWaleInput& in : {doubled, tie, anchor})
  {
    SCOPED_TRACE(in.nKind);
    CKsarCalcWale c;
    c.Calculate(r.fx.Root(), in);
    EXPECT_EQ(c.GetSystemMembers(), 2);
    EXPECT_CALC_EQ(c.m_dRmax, 40.0);
    EXPECT_CALC_EQ(c.m_dFb, single.m_dFb / 2);
    EXPECT_CALC_EQ(c.m_dTau, single.m_dTau / 2);
  }
}

// L/B above 30 is outside the range: fba 0 with the range text, and the bending check fails.
TEST(CalcWale, SlenderWaleFails)
{
  CRoot r(false);
  CWaleInput in = Wale(1);
  in.dSpan = 9.3;
  CKsarCalcWale c;
  c.Calculate(r.fx.Root(), in);
  EXPECT_CALC_EQ(c.m_dFba, 0);
  EXPECT_EQ(c.m_strAllowRange, "허용범위 초과");
  EXPECT_FALSE(c.IsBendingOk());
  EXPECT_FALSE(c.IsWaleOk());
}

// Equality fails both stresses; missing data or a zero section leaves the wale not checked.
TEST(CalcWale, JudgesAndNotChecked)
{
  EXPECT_FALSE(CKsarCalcWale::StressJudge().IsPass(100, 100));
  EXPECT_EQ(CKsarCalcWale::StressJudge().GetSign(FALSE), "≤");
  EXPECT_EQ(CKsarCalcWale::StressJudge().GetVerdict(FALSE), "∴N.G");
  EXPECT_EQ(CKsarCalcWale::StressJudge().GetSign(TRUE), "＞");

  CRoot r(false);
  CWaleInput missing = Wale(40);
  missing.strMissing = "없음";
  CWaleInput noSpan = Wale(40);
  noSpan.dSpan = 0;
  CWaleInput noZ = Wale(40);
  noZ.dZx = 0;
  CWaleInput badKind = Wale(40);
  badKind.nKind = 7;
  for (const CWaleInput& in : {missing, noSpan, noZ, badKind})
  {
    CKsarCalcWale c;
    c.Calculate(r.fx.Root(), in);
    EXPECT_FALSE(c.IsChecked());
    EXPECT_FALSE(c.m_strReason.IsEmpty());
    EXPECT_EQ(c.m_dFb, 0);
    EXPECT_FALSE(c.IsBendingOk() || c.IsShearOk());
    CChapterSheet sheet;
    c.WriteCalcJewonWale(sheet.text.get(), 0, 0, 0, 0);
    c.WriteCalcLoadWale(sheet.text.get(), 0, 0, 0, 0);
    c.WriteCalcCheckStressWale(sheet.text.get(), 0, 0, 0, 0);
    EXPECT_EQ(sheet.Find(c.m_strReason).size(), 2u);
    EXPECT_TRUE(sheet.Find("∴O.K").empty());
  }
}

// An anchor's picture missing from the workbook is a diagnostic, not silence.
TEST(CalcWale, MissingAnchorPictureIsReported)
{
  CRoot r(false);
  CWaleInput in = Wale(40);
  in.nKind = 1;
  CKsarCalcWale c;
  c.Calculate(r.fx.Root(), in);
  CChapterSheet sheet;
  c.WriteCalcLoadWale(sheet.text.get(), 0, 0, 0, 0);
  ASSERT_FALSE(sheet.xl.GetDiagnostics().empty());
  EXPECT_NE(sheet.xl.GetDiagnostics()[0].strWhat.Find("Anchor_S"), -1);
}

// The anchor's figure stands on rows of its own: the force lines follow under its box, so that no
// cell lies under the figure however wide it prints, on a single or a double wale.
TEST(CalcWale, TheAnchorFigureCoversNoneOfItsLines)
{
  for (const BOOL bDouble : {FALSE, TRUE})
  {
    SCOPED_TRACE(bDouble ? "double wale" : "single wale");
    CRoot r(true);
    CWaleInput in = Wale(400);
    in.nKind = 1;
    in.dAngle = 30;
    in.bDoubleWale = bDouble;
    CKsarCalcWale c;
    c.Calculate(r.fx.Root(), in);
    CChapterSheet sheet;
    sheet.text->SetExcelFileName("DravoExcelBase.dll");
    sheet.text->SetExcelFileSheetName("Title");
    sheet.text->GoPosition(0, 2);
    c.WriteCalcLoadWale(sheet.text.get(), 0, 0, 0, 2);
    ASSERT_EQ(sheet.Sheet().GetPictures().size(), 1u);
    const CSheetPicture& p = sheet.Sheet().GetPictures().front();
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      EXPECT_FALSE(pos.first >= p.nRow && pos.first < p.nRow + p.nRows)
          << "\"" << cell.strText.str() << "\" beside the figure, row " << pos.first;
    EXPECT_TRUE(sheet.HasNumber(c.m_dRmax, 1e-3));
  }
}

// The five writers for each kind in both systems: verdicts in their colours, the section values and
// results as numbers, the member count, no mark-up left.
TEST(CalcWale, ChapterInAWorkbook)
{
  for (const bool bSI : {false, true})
    for (const LONG nKind : {0L, 1L, 2L, 3L})
    {
      SCOPED_TRACE(testing::Message() << bSI << nKind);
      CRoot r(bSI);
      CWaleInput in = Wale(40 * (bSI ? 10 : 1));
      in.nKind = nKind;
      in.dAngle = nKind == 0 ? 60 : 20;
      in.bDoubleWale = nKind == 1 ? TRUE : FALSE;
      CKsarCalcWale c;
      c.m_bContinuous = 1;
      c.Calculate(r.fx.Root(), in);
      // The report's base template holds the anchor pictures.
      CChapterSheet sheet;
      sheet.text->SetExcelFileName("DravoExcelBase.dll");
      sheet.text->SetExcelFileSheetName("Title");
      c.WriteCalcJewonWale(sheet.text.get(), 0, 0, 0, 0);
      c.WriteCalcLoadWale(sheet.text.get(), 0, 0, 0, 0);
      c.WriteCalcStressWale(sheet.text.get(), 0, 0, 0, 0);
      c.WriteCalcAllowStressWale(sheet.text.get(), 0, 0, 0, 0);
      c.WriteCalcCheckStressWale(sheet.text.get(), 0, 0, 0, 0);
      sheet.ExpectNoMarkup();
      EXPECT_TRUE(sheet.HasNumber(c.m_dRmax, 1e-3));
      EXPECT_TRUE(sheet.HasNumber(c.m_dMmax, 1e-3));
      EXPECT_TRUE(sheet.HasNumber(c.m_dFb, 1e-3));
      EXPECT_TRUE(sheet.HasNumber(c.m_dTaua, 1e-3));
      EXPECT_TRUE(sheet.HasNumber(bSI ? 27.0e-4 : 27.0, 1e-6));
      EXPECT_TRUE(sheet.HasNumber(c.GetSystemMembers()));
      const CString strBending = Verdict(c.IsBendingOk());
      const CString strShear = Verdict(c.IsShearOk());
      EXPECT_EQ(sheet.Find(strBending).size() + sheet.Find(strShear).size(),
                strBending == strShear ? 4u : 2u);
      for (const CString& s : {strBending, strShear})
        for (const auto& pos : sheet.Find(s))
          EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(s.Find("O.K") >= 0 ? 5 : 3));
      if (bSI && nKind == 1)
        ExpectSavedChapter(sheet, "wale-chapter.xlsx", {"∴O.K"});
    }
}

} // namespace
