// The rectangular section check: the strength design closed forms, the minimum-rebar rule, the
// sections it refuses, and its calculation text.
#include "Concrete/ConcBasic.h"
#include "Concrete/Factor.h"
#include "Concrete/RectBeam.h"

#include "CalcTolerance.h"

#include "Control/XLControl.h"
#include "Markup/MarkupTokens.h"
#include "Markup/XLFormatText.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// A 1 m strip of wall: b 1000 mm, d 700 mm (cover 50 mm, D22), fck 240, fy 4000 kgf/cm², D22 @ 150.
CConcBasic MakeStrip(double dMu, double dFck = 240, double dFy = 4000)
{
  CConcBasic section;
  section.m_dFy = dFy;
  section.m_dFck = dFck;
  section.m_dWidth = 1000;
  section.m_dCover = 50;
  section.m_dDia = 22;
  // The height is built up so that d comes out at exactly 700: cover 50 plus half of the 22 mm bar
  // puts the steel 61 mm from the tension face. If cover or diameter changes, this sum must
  // follow, because the closed forms are handed d = 700 directly.
  section.m_dHeight = 700 + 50 + 11;
  section.m_dMu[0] = section.m_dMu[1] = dMu;
  section.m_dBarsPerM = 1000.0 / 150.0;
  return section;
}

// The strength design in N and mm, 1 kgf = 10 N as every conversion of the program.
struct CClosedForm
{
  CClosedForm(double dMuTonfM, double dFckKgf, double dFyKgf, double b, double d, double dAsUseMm2)
  {
    // kgf/cm² × 0.1 gives N/mm² (240 becomes 24, 4000 becomes 400), and tonf·m × 1e7 gives N·mm
    // (64 becomes 6.4e8).
    const double fck = dFckKgf * 0.1, fy = dFyKgf * 0.1, Mu = dMuTonfM * 1.0e7;
    Rn = Mu / (0.85 * b * d * d);
    // For Mu 64, Rn = 1.537 and rho = 0.0040. The root is real only while 2·Rn ≤ 0.85·fck; a
    // larger moment makes this NaN, so such cases cannot be compared through this struct.
    rho = 0.85 * fck / fy * (1 - std::sqrt(1 - 2 * Rn / (0.85 * fck)));
    // b and d in mm give mm², and the division by 100 turns that into the cm² of the area getters.
    // dAsUseMm2 alone stays in mm².
    AsReq = rho * b * d / 100;
    // At fck 24 and fy 400 the second term governs: 0.25·√24 / 400 = 0.00306 against 1.4 / 400 =
    // 0.0035.
    AsMin = std::max(0.25 * std::sqrt(fck) / fy, 1.4 / fy) * b * d / 100;
    a = dAsUseMm2 * fy / (0.85 * fck * b);
    // For D22 @ 150, As = 2581 mm² gives a = 50.6 mm, a lever arm of 674.7 mm and φMn = 59.2
    // tonf·m.
    PhiMn = 0.85 * dAsUseMm2 * fy * (d - a / 2) / 1.0e7;
  }
  double Rn, rho, AsReq, AsMin, a, PhiMn;
};

TEST(RectBeam, StrengthDesignOfTheStrip)
{
  const CConcBasic section = MakeStrip(64);
  EXPECT_CALC_EQ(section.GetRebarDistTension(), 61.0);
  const CRectBeam beam(&section, 1);
  const double dAsUse = 3.871 * 100 * 1000.0 / 150.0; // D22 nominal area 3.871 cm²
  const CClosedForm expected(64, 240, 4000, 1000, 700, dAsUse);
  ASSERT_TRUE(beam.IsValid());
  EXPECT_CALC_EQ(beam.GetRebarAreaRequired(), expected.AsReq);
  // The strength area 27.99 cm² exceeds the minimum of 24.5 cm², so it governs unchanged.
  EXPECT_CALC_EQ(beam.GetRebarAreaGoverning(), expected.AsReq);
  EXPECT_CALC_EQ(beam.GetRebarAreaMinimum(), expected.AsMin);
  EXPECT_CALC_EQ(beam.GetRebarAreaUse(), dAsUse / 100);
  EXPECT_CALC_EQ(beam.GetMu(), 64.0);
  EXPECT_CALC_EQ(beam.GetPiMn(), expected.PhiMn);
  EXPECT_CALC_EQ(beam.GetSafeFactorMoment(), expected.PhiMn / 64.0);
  EXPECT_EQ(beam.GetCheckRebarRate(), 0);
  // The strip fails on purpose: 25.81 cm² is provided where 27.99 cm² is required, so φMn 59.2
  // stays below Mu 64.
  EXPECT_EQ(beam.IsOkMoment(), 0);
  // The figures of the hand calculation.
  EXPECT_NEAR(beam.GetRebarAreaRequired(), 27.99, 0.005);
  EXPECT_NEAR(beam.GetRebarAreaUse(), 25.81, 0.005);
  EXPECT_NEAR(beam.GetPiMn(), 59.2, 0.05);
  EXPECT_NEAR(beam.GetSafeFactorMoment(), 0.925, 0.0005);
}

TEST(RectBeam, MinimumRebarRule)
{
  struct Case
  {
    const char* name;
    double dMu;
    bool bMinRule;
    bool bAsMinGoverns; // else 4/3 As,req governs under the rule
  };
  // As,min = 1.4 / 400 × 1000 × 700 = 24.5 cm² here.
  const Case cases[] = {
      {"small moment: 4/3 of the strength area", 5, true, false},
      {"4/3 As,req still below As,min", 40, true, false},
      {"4/3 As,req above As,min: As,min", 50, true, true},
      {"strength area above As,min: no rule", 64, false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CConcBasic section = MakeStrip(c.dMu);
    const CRectBeam beam(&section, 1);
    // The steel area of 0 only zeroes a and PhiMn, which this test does not read; As,req depends
    // on the moment alone.
    const CClosedForm expected(c.dMu, 240, 4000, 1000, 700, 0);
    EXPECT_CALC_EQ(beam.GetRebarAreaMinimum(), 24.5);
    EXPECT_EQ(beam.GetCheckRebarRate(), c.bMinRule ? 1 : 0);
    // Below As,min the smaller of As,min and 4/3 As,req governs. Mu 40 needs 17.22 cm², and 4/3 of
    // it is 22.96, below 24.5; Mu 50 needs 21.67, and 4/3 of it is 28.89, so 24.5 is taken.
    const double dGoverning = !c.bMinRule       ? expected.AsReq
                              : c.bAsMinGoverns ? 24.5
                                                : 4.0 / 3.0 * expected.AsReq;
    EXPECT_CALC_EQ(beam.GetRebarAreaGoverning(), dGoverning);
    EXPECT_CALC_EQ(beam.GetRebarAreaRequired(), expected.AsReq);
  }
}

TEST(RectBeam, MomentVerdictAtEquality)
{
  // Mu set to the strip's own φMn passes (φMn ≥ Mu); a little more fails.
  const CConcBasic strip = MakeStrip(10);
  // φMn follows from the section and its steel, not from the moment, so a strip with any checkable
  // moment yields the capacity to load the next one with.
  const double dPhiMn = CRectBeam(&strip, 1).GetPiMn();
  const CConcBasic atCapacity = MakeStrip(dPhiMn);
  EXPECT_EQ(CRectBeam(&atCapacity, 1).IsOkMoment(), 1);
  const CConcBasic above = MakeStrip(dPhiMn * 1.0001);
  EXPECT_EQ(CRectBeam(&above, 1).IsOkMoment(), 0);
}

TEST(RectBeam, SectionsThatCannotBeChecked)
{
  struct Case
  {
    const char* name;
    void (*change)(CConcBasic&);
  };
  // Height 55 lies inside the 61 mm to the bar centre, so d would be −6. Moment 1000 gives Rn =
  // 24.0, and 2·Rn exceeds 0.85·fck = 20.4, which leaves no real root for the steel ratio.
  const Case cases[] = {
      {"no width", [](CConcBasic& s) { s.m_dWidth = 0; }},
      {"height within the cover", [](CConcBasic& s) { s.m_dHeight = 55; }},
      {"no concrete strength", [](CConcBasic& s) { s.m_dFck = 0; }},
      {"no yield strength", [](CConcBasic& s) { s.m_dFy = 0; }},
      {"moment beyond the concrete", [](CConcBasic& s) { s.m_dMu[0] = s.m_dMu[1] = 1000; }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CConcBasic section = MakeStrip(64);
    // The section must be changed before the beam is built on it, as no separate calculation call
    // follows.
    c.change(section);
    const CRectBeam beam(&section, 1);
    EXPECT_FALSE(beam.IsValid());
    EXPECT_EQ(beam.IsOkMoment(), 0) << "an unchecked section must not pass";
    // Zero strengths or widths are divisors in the design formulas, so infinity or NaN must not
    // reach a caller who reads a result without asking IsValid first.
    EXPECT_TRUE(std::isfinite(beam.GetPiMn()));
    EXPECT_TRUE(std::isfinite(beam.GetRebarAreaRequired()));
  }
  EXPECT_EQ(CRectBeam(nullptr, 1).IsOkMoment(), 0);
}

TEST(ConcBasic, CopyAndBarGroups)
{
  CConcBasic section = MakeStrip(64);
  section.m_dDia2[0] = section.m_dDia2[1] = 16;
  section.m_dSpace2[0] = section.m_dSpace2[1] = 200;
  CConcBasic copy;
  // Default construction followed by assignment exercises operator=, which a copy initialisation
  // would bypass.
  copy = section;
  EXPECT_EQ(copy.m_dMu[1], 64);
  const CConcBarGroup main = copy.GetMainBarGroup();
  EXPECT_EQ(main.m_set[0].m_dDia, 22);
  EXPECT_CALC_EQ(main.m_set[0].m_dCount, 1000.0 / 150.0);
  EXPECT_EQ(main.m_set[1].m_dCount, 0);
  const CConcBarGroup second = copy.GetSecondBarGroup();
  EXPECT_EQ(second.m_set[0].m_dDia, 16);
  // A spacing of 200 mm is turned into 1000 / 200 = 5 bars per metre.
  EXPECT_CALC_EQ(second.m_set[0].m_dCount, 5.0);
  EXPECT_EQ(second.m_set[1].m_dCount, 0) << "the same second bars in both places are one set";
  // CFactor takes fy before fck, the reverse of MakeStrip; the unequal values expose a swap.
  const CFactor factor(4000, 240);
  EXPECT_EQ(factor.m_dFy, 4000);
  EXPECT_EQ(factor.m_dFck, 240);
}

// The text's cells: the verdict with its colour, numbers as numeric cells, no mark-up left.
TEST(RectBeam, CalculationText)
{
  struct Case
  {
    const char* name;
    double dMu;
    LONG bSI;
    const char* verdict;
    const char* momentUnit;
  };
  const Case cases[] = {
      {"failing strip, gravitational", 64, 0, "∴N.G", "tonf·m"},
      {"passing strip, SI", 30, 1, "∴O.K", "kN·m"},
      {"minimum rebar, gravitational", 5, 0, "∴O.K", "tonf·m"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CXLControl xl{0};
    xl.NewXL();
    auto text = std::make_unique<CXLFormatText>(&xl, 0, 0);
    CConcBasic section = MakeStrip(c.dMu);
    section.m_bSI = c.bSI;
    const CRectBeam beam(&section, 1);
    beam.MakeOutputDesignExcelFile(text.get(), 3, 1, 0, 0);
    const CSheetData& sheet = *xl.GetWorkbook()->GetActiveSheet();
    int nVerdicts = 0, nNumbers = 0, nMinRule = 0;
    bool bMomentUnit = false, bMuValue = false;
    for (const auto& [pos, cell] : sheet.GetCells())
    {
      EXPECT_EQ(cell.strText.Find('$'), -1) << cell.strText.GetString();
      EXPECT_GE(pos.second, 2) << "column 3 of the cursor is the sheet's third column";
      if (cell.kind == ESheetCellKind::Number)
      {
        ++nNumbers;
        // At 10 kN per tonf, 30 tonf·m must appear as 300 in SI, while 64 and 5 are printed as
        // entered.
        if (std::fabs(cell.dValue - c.dMu * (c.bSI ? 10 : 1)) < 1e-9)
          bMuValue = true;
      }
      if (cell.strText == c.verdict)
      {
        ++nVerdicts;
        const CSheetStyle style = sheet.GetEffectiveStyle(pos.first, pos.second);
        // The colour is optional, so it is asserted before being dereferenced; a failure here ends
        // the whole test, including the remaining cases.
        ASSERT_TRUE(style.colour.has_value());
        EXPECT_EQ(*style.colour, GetLegacyPaletteColour(CString(c.verdict) == "∴O.K" ? 5 : 3));
      }
      if (cell.strText == "min(As,min, 4/3·As,req)")
        ++nMinRule;
      if (cell.strText == c.momentUnit)
        bMomentUnit = true;
    }
    EXPECT_EQ(nVerdicts, 1);
    EXPECT_GT(nNumbers, 10);
    EXPECT_TRUE(bMomentUnit);
    EXPECT_TRUE(bMuValue) << "Mu printed in the project's unit";
    // The label belongs in the text once when the minimum rule applies and not at all otherwise,
    // so the count equals the 0 or 1 flag.
    EXPECT_EQ(nMinRule, beam.GetCheckRebarRate());
  }
}

} // namespace
