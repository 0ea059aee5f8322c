// The soil-nail check: the closed forms in both unit systems with the nail's force read per member,
// the length to the failure line, a shear beyond the bar's shear strength, the judges at equality,
// a nail that cannot be checked, and its chapter in a workbook.
#include "CalcTolerance.h"
#include "ChapterCells.h"
#include "Support/SavedChapter.h"

#include "Fixture/CalcSection.h"
#include "Support/KsarCalcSoilNail.h"
#include "Text/CalcJudge.h"

#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace ksar::test;

namespace
{

double Deg(double d)
{
  return d * std::numbers::pi / 180.0;
}

// D25 SD400 (As 506.7, Ds 25.4), Ks 2000 tonf/m³, φ 30°, α 15°, T 5 tonf/m at ctc 1.5 (7.5 tonf a
// nail), τ 10 tonf/m²; the head 5 m above the start of the failure line; L 6 m.
CSoilNailInput Nail(double dFactor)
{
  CSoilNailInput in;
  in.dForce = 7.5 * dFactor;
  in.nGrade = 1;
  in.dAs = 506.7;
  in.dDs = 25.4;
  in.dAngle = 15;
  in.dCtc = 1.5;
  in.dKs = 2000;
  in.dPhi = 30;
  in.dFriction = 10;
  in.ptReference = CDPoint(2.0, 10.0);
  in.dHeadZ = 15.0;
  in.dLength = 6.0;
  return in;
}

struct CRoot
{
  explicit CRoot(bool bSI)
  {
    fx.Root().m_nUnitType = bSI ? 1 : 0;
    fx.Root().SetStringUnitType();
  }
  CCalcSection fx;
};

// Every result against its closed form; an SI result is the gravitational one times 10 for forces,
// pressures and stresses, and the same for lengths.
TEST(CalcSoilNail, ClosedFormsInBothUnitSystems)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI);
    CRoot r(bSI);
    const double F = bSI ? 10 : 1;
    CKsarCalcSoilNail c;
    c.Calculate(r.fx.Root(), Nail(F));
    ASSERT_TRUE(c.IsChecked());
    // The nail's force over its spacing is T per metre; T × ctc is the force of one nail again.
    EXPECT_CALC_EQ(c.m_dAxialForce, 5.0 * F);
    EXPECT_CALC_EQ(c.GetDesignForce(), 7.5 * F);
    EXPECT_CALC_EQ(c.m_dfy, 40 * F);
    EXPECT_CALC_EQ(c.m_dfa, 20 * F);
    EXPECT_CALC_EQ(c.m_dEs, 20000 * F);
    // Ks and τ in the project's units.
    EXPECT_CALC_EQ(c.m_dKs, 2000 * F);
    EXPECT_CALC_EQ(c.m_dSkinFriction, 10 * F);
    const double I = std::pow(25.4, 4) * std::numbers::pi / 64;
    EXPECT_CALC_EQ(c.m_dI, I);
    const double Rn = 506.7 * 20 * 0.001;
    EXPECT_CALC_EQ(c.m_dRn, Rn * F);
    EXPECT_CALC_EQ(c.m_dRc, Rn / 2 * F);
    EXPECT_CALC_EQ(c.m_dPy, 50 * F);
    const double Lo = std::pow(4 * 20000 * I / (2000 * 25.4 * 1e-6), 0.25) * 0.001;
    EXPECT_CALC_EQ(c.m_dLo, Lo);
    EXPECT_NEAR(c.m_dLo, 0.4235, 1e-4);
    const double Za = Lo * std::numbers::pi / 4;
    EXPECT_CALC_EQ(c.m_dZa, Za);
    const double M = 0.16 * 50 * 0.0254 * Za * Za;
    EXPECT_CALC_EQ(c.m_dMmax, M * F);
    const double Vsoil = 0.5 * 2000 * 0.025 * 0.1 * Lo;
    const double Vnail = 0.5 * M / (0.16 * Lo);
    EXPECT_CALC_EQ(c.m_dVsoil, Vsoil * F);
    EXPECT_CALC_EQ(c.m_dVnail, Vnail * F);
    EXPECT_CALC_EQ(c.m_dVmax, std::min(Vsoil, Vnail) * F);
    EXPECT_CALC_EQ(c.m_dBeta, 75.0);
    const double t = std::tan(Deg(15));
    const double Vf = Rn / 2 / std::sqrt(1 + 4 * t * t);
    EXPECT_CALC_EQ(c.m_dVf, Vf * F);
    EXPECT_CALC_EQ(c.m_dTf, 4 * Vf * t * F);
    const double V = std::min(Vsoil, Vnail);
    const double Tp = std::sqrt((1 - V * V / (Rn * Rn / 4)) * Rn * Rn);
    EXPECT_CALC_EQ(c.m_dTpmax, Tp * F);
    EXPECT_CALC_EQ(c.GetResistance(), std::min(Rn, Tp) * F);
    EXPECT_CALC_EQ(c.m_dLengthMin, 3 * Lo);
    const double La = 7.5 * 2.0 / (std::numbers::pi * 0.1 * 10);
    EXPECT_CALC_EQ(c.m_dLengthFriction, La);
    EXPECT_CALC_EQ(c.GetAnchorageNeeded(), La);
    EXPECT_TRUE(c.IsShearOk());
    EXPECT_TRUE(c.IsForceOk());
    EXPECT_TRUE(c.IsAnchorageOk());
  }
}

// The failure line rises at 45° + φ/2 from the reference point; the nail leaves its head 5 m above
// at α below the horizontal. They meet after s = h cos θ / sin(α + θ), θ = 45° + φ/2: not along β,
// which would make the line steeper and the nail shorter (h cos β / sin(α + β)).
TEST(CalcSoilNail, LengthToTheFailureLine)
{
  struct CCase
  {
    double dPhi, dAngle, dHead;
  };
  for (const CCase& k : {CCase{30, 15, 5}, CCase{20, 10, 3}, CCase{40, 0, 8}})
  {
    SCOPED_TRACE(k.dPhi);
    CRoot r(false);
    CSoilNailInput in = Nail(1);
    in.dPhi = k.dPhi;
    in.dAngle = k.dAngle;
    in.dHeadZ = in.ptReference.y + k.dHead;
    CKsarCalcSoilNail c;
    c.Calculate(r.fx.Root(), in);
    const double theta = Deg(45 + k.dPhi / 2);
    EXPECT_CALC_EQ(c.m_dLengthPlane, k.dHead * std::cos(theta) / std::sin(Deg(k.dAngle) + theta));
    EXPECT_CALC_EQ(c.GetLengthGasang(), c.m_dLengthPlane);
  }
  // 2.588 m for the closed-form nail, where the line along β would give 1.294 m.
  CRoot r(false);
  CKsarCalcSoilNail c;
  c.Calculate(r.fx.Root(), Nail(1));
  EXPECT_NEAR(c.m_dLengthPlane, 2.5882, 1e-4);
  // A head below the start of the line meets it behind the head: no length to reach.
  CSoilNailInput below = Nail(1);
  below.dHeadZ = below.ptReference.y - 1;
  c.Calculate(r.fx.Root(), below);
  EXPECT_EQ(c.m_dLengthPlane, 0);
}

// A shear beyond Rc leaves no tension: Tpmax is 0 and the design force fails, in both systems.
TEST(CalcSoilNail, ShearBeyondTheShearStrengthFails)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI);
    CRoot r(bSI);
    CSoilNailInput in = Nail(bSI ? 10 : 1);
    in.dAs = 10; // Rc 0.1 tonf, under Vmax 0.166 tonf
    CKsarCalcSoilNail c;
    c.Calculate(r.fx.Root(), in);
    ASSERT_GT(c.m_dVmax, c.m_dRc);
    EXPECT_EQ(c.m_dTpmax, 0);
    EXPECT_FALSE(std::isnan(c.m_dTpmax));
    EXPECT_EQ(c.GetResistance(), 0);
    EXPECT_FALSE(c.IsForceOk());
    EXPECT_FALSE(c.IsSoilNailOk());
  }
}

// At equality the shear check fails (Vmax < Vf) and the force and lengths pass (≤); the anchorage
// takes 3 Lo when it is the longer; SD300 halves to fa 15.
TEST(CalcSoilNail, JudgesAndGrades)
{
  EXPECT_FALSE(CKsarCalcSoilNail::ShearJudge().IsPass(1.0, 1.0));
  EXPECT_EQ(CKsarCalcSoilNail::ShearJudge().GetSign(FALSE), "≥");
  EXPECT_EQ(CKsarCalcSoilNail::ShearJudge().GetVerdict(FALSE), "∴N.G!");
  EXPECT_TRUE(CKsarCalcSoilNail::LengthJudge().IsPass(1.0, 1.0));
  EXPECT_EQ(CKsarCalcSoilNail::LengthJudge().GetSign(TRUE), "≤");
  EXPECT_EQ(CKsarCalcSoilNail::LengthJudge().GetVerdict(TRUE), "∴O.K!");

  CRoot r(true);
  CSoilNailInput in = Nail(10);
  in.nGrade = 0;
  in.dFriction = 1000; // La 0.48 m, under 3 Lo
  CKsarCalcSoilNail c;
  c.Calculate(r.fx.Root(), in);
  EXPECT_CALC_EQ(c.m_dfy, 300);
  EXPECT_CALC_EQ(c.m_dRn, 0.15 * 506.7);
  EXPECT_CALC_EQ(c.m_dRc, 0.075 * 506.7);
  EXPECT_CALC_EQ(c.GetAnchorageNeeded(), c.m_dLengthMin);
  // The applied length equal to the needed one passes.
  in.dLength = c.m_dLengthMin;
  c.Calculate(r.fx.Root(), in);
  EXPECT_TRUE(c.IsAnchorageOk());
}

// Missing data or a zero spacing, area or layer value: not checked, with the reason, zeros and no
// passing verdict; a later good run clears it.
TEST(CalcSoilNail, NotCheckedKeepsNoNumbers)
{
  CRoot r(false);
  CSoilNailInput missing = Nail(1);
  missing.strMissing = "없음";
  CSoilNailInput noCtc = Nail(1);
  noCtc.dCtc = 0;
  CSoilNailInput noKs = Nail(1);
  noKs.dKs = 0;
  CSoilNailInput noTau = Nail(1);
  noTau.dFriction = 0;
  for (const CSoilNailInput& in : {missing, noCtc, noKs, noTau})
  {
    CKsarCalcSoilNail c;
    c.Calculate(r.fx.Root(), in);
    EXPECT_FALSE(c.IsChecked());
    EXPECT_FALSE(c.m_strReason.IsEmpty());
    EXPECT_EQ(c.m_dAxialForce, 0);
    EXPECT_EQ(c.m_dLo, 0);
    EXPECT_EQ(c.GetLengthGasang(), 0);
    EXPECT_FALSE(c.IsShearOk() || c.IsForceOk() || c.IsPlaneLengthOk() || c.IsAnchorageOk());
    c.Calculate(r.fx.Root(), Nail(1));
    EXPECT_TRUE(c.IsSoilNailOk());
  }
  // Without a driver there is nothing to read: no result and no chapter.
  CKsarCalcSoilNail c;
  c.CalculateAll();
  EXPECT_EQ(c.m_bResult, 0);
  CChapterSheet sheet;
  c.WriteCalcJewonNail(sheet.text.get(), 5, 1, 1, 0);
  c.WriteCalcCheckAllowStress(sheet.text.get(), 5, 1, 3, 0);
  c.WriteCalcCheckLength(sheet.text.get(), 5, 1, 6, 0);
  EXPECT_TRUE(sheet.Sheet().GetCells().empty());
}

// The three writers in one sheet: the bar's values and the results as numbers, each verdict once in
// its colour, no mark-up left; an unchecked nail writes its reason instead of numbers.
TEST(CalcSoilNail, ChapterInAWorkbook)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI);
    CRoot r(bSI);
    CSoilNailInput in = Nail(bSI ? 10 : 1);
    in.dLength = 2.0; // shorter than the failure line (2.588 m) and the anchorage
    CKsarCalcSoilNail c;
    c.Calculate(r.fx.Root(), in);
    CChapterSheet sheet;
    c.WriteCalcJewonNail(sheet.text.get(), 5, 1, 1, 0);
    c.WriteCalcCheckAllowStress(sheet.text.get(), 5, 1, 3, 0);
    c.WriteCalcCheckLength(sheet.text.get(), 5, 1, 6, 0);
    sheet.ExpectNoMarkup();
    EXPECT_FALSE(sheet.Find("5.1.1 사용NAILING").empty());
    EXPECT_FALSE(sheet.Find("H25 (SD400)").empty());
    EXPECT_TRUE(sheet.HasNumber(506.7));
    EXPECT_TRUE(sheet.HasNumber(c.m_dRn, 1e-3));
    // Every result stands whole in its cell, also those of two or more integer digits.
    for (const double d : {c.m_dRn, c.m_dTpmax, c.m_dVsoil, c.m_dVnail, c.m_dVf, c.m_dTf, c.m_dLength})
      EXPECT_TRUE(sheet.HasNumber(d, 1e-3)) << d;
    EXPECT_EQ(sheet.Find(bSI ? "Es(N/mm²)" : "Es(kgf/mm²)").size(), 1u);
    EXPECT_EQ(sheet.Find(bSI ? "수평지반반력계수(kN/m³)" : "수평지반반력계수(tonf/m³)").size(), 1u);
    EXPECT_EQ(sheet.Find("적용Nail길이").size(), 1u);
    // Shear and force pass; both lengths fail.
    EXPECT_EQ(sheet.Find("∴O.K!").size(), 2u);
    EXPECT_EQ(sheet.Find("∴N.G!").size(), 2u);
    for (const auto& pos : sheet.Find("∴O.K!"))
      EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(5));
    for (const auto& pos : sheet.Find("∴N.G!"))
      EXPECT_EQ(sheet.Colour(pos), GetLegacyPaletteColour(3));
    if (bSI)
      ExpectSavedChapter(sheet, "soil-nail-chapter.xlsx", {"∴O.K!", "∴N.G!"});
  }
  CRoot r(false);
  CSoilNailInput in = Nail(1);
  in.dCtc = 0;
  CKsarCalcSoilNail c;
  c.Calculate(r.fx.Root(), in);
  CChapterSheet sheet;
  c.WriteCalcJewonNail(sheet.text.get(), 5, 1, 1, 0);
  c.WriteCalcCheckLength(sheet.text.get(), 5, 1, 6, 0);
  sheet.ExpectNoMarkup();
  EXPECT_EQ(sheet.Find(c.m_strReason).size(), 2u);
  EXPECT_TRUE(sheet.Find("∴O.K!").empty());
}

} // namespace
