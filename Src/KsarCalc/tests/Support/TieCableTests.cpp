// The tie-cable check: closed forms in both unit systems with spacing and length in metres, the
// short-cable rule, the governing level, a service condition outside its range, and the judge.
#include "Support/SupportSection.h"

#include "CalcTolerance.h"

#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcTieCable.h"
#include "Text/CalcJudge.h"

#include "Control/XLControl.h"
#include "Markup/MarkupTokens.h"
#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace ksar::test;

namespace
{

// A 20 m cable of 0.9871 cm² carrying 15 tonf at 2.5 m spacing.
CTieCableLevel Level(double dForce, double dLength, bool bSI)
{
  CTieCableLevel level;
  level.dDepth = 3.0;
  level.dSpacing = 2.5;
  level.dLength = dLength;
  level.dForce = dForce * (bSI ? 10 : 1);
  level.dArea = bSI ? 0.9871e-4 : 0.9871;
  level.strType = "7-wire";
  return level;
}

TEST(CalcTieCable, ClosedFormsInBothUnitSystems)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI);
    CSupportSection s;
    s.Root().m_nUnitType = bSI ? 1 : 0;
    s.Root().m_nStrandStressCase = 0; // temporary
    const CTieCableLevel level = Level(15, 20.0, bSI);
    CKsarCalcTieCable c;
    c.Calculate(s.Root(), &level, 1);
    ASSERT_TRUE(c.IsChecked(0));
    // Lengths are metres: free length half the cable, spacing as given.
    EXPECT_CALC_EQ(c.m_arrFreeLength[0], 10.0);
    EXPECT_CALC_EQ(c.m_arrCtc[0], 2.5);
    const double L = 2 * (10.0 + 0.846) * 1000; // 21692 mm
    EXPECT_CALC_EQ(L, 21692.0);
    const double fps = 2000000.0 * 0.5 / (L * 0.1); // kgf/cm²
    const double Pp = 0.9871 * fps * 0.001;         // tonf
    const double fpt = std::min(0.65 * 19000, 0.80 * 16000);
    const double Ppr = 0.05 * 0.9871 * fpt * 0.001;
    const double Jf = Ppr + 15 + Pp;
    const double eps = Jf * 1000 * (L * 0.1) / (0.9871 * 2000000.0); // cm
    const double F = bSI ? 10 : 1, S = bSI ? 0.1 : 1;
    EXPECT_CALC_EQ(c.m_arrFps[0], fps * S);
    EXPECT_CALC_EQ(c.m_arrPp[0], Pp * F);
    EXPECT_CALC_EQ(c.m_arrPpr[0], Ppr * F);
    EXPECT_CALC_EQ(c.m_arrJackForce[0], Jf * F);
    EXPECT_CALC_EQ(c.m_arrElongation[0], eps * (bSI ? 0.01 : 1));
    EXPECT_CALC_EQ(c.m_dPa1, 0.9871 * 19000 * 0.65 * 0.001 * F);
    EXPECT_CALC_EQ(c.m_dPa2, 0.9871 * 16000 * 0.80 * 0.001 * F);
    EXPECT_NEAR(c.m_dPa, 12.191 * F, 1e-3 * F);
    // 0.95 × 12.191 < 15: fails.
    EXPECT_FALSE(c.IsTieOk());
  }
}

// Below 4000 mm the loss uses 4000 mm; the elongation the length itself. Of equal forces the
// later level governs, and Pa is taken on that level's cable.
TEST(CalcTieCable, ShortCableAndTheGoverningLevel)
{
  CSupportSection s;
  s.Root().m_nUnitType = 0;
  s.Root().m_nStrandStressCase = 1;
  CTieCableLevel a = Level(8, 2.0, false), b = Level(8, 20.0, false);
  b.dArea = 1.387;
  const CTieCableLevel levels[] = {a, b};
  CKsarCalcTieCable c;
  c.Calculate(s.Root(), levels, 2);
  EXPECT_CALC_EQ(c.m_arrFps[0], 2000000.0 * 0.5 / 400.0);
  const double Jf = c.m_arrJackForce[0];
  EXPECT_CALC_EQ(c.m_arrElongation[0], Jf * 1000 * 369.2 / (0.9871 * 2000000.0));
  EXPECT_EQ(c.m_nMaxIndex, 1);
  EXPECT_CALC_EQ(c.m_dPa1, 1.387 * 19000 * 0.60 / 1000);
  EXPECT_CALC_EQ(c.m_dPa2, 1.387 * 16000 * 0.75 / 1000);
}

// A service condition outside 0-2: no allowable tension, a reason, a failing check, no
// relaxation loss; a level that cannot be read keeps its place.
TEST(CalcTieCable, ServiceConditionOutOfRangeAndUnreadLevels)
{
  CSupportSection s;
  s.Root().m_nUnitType = 0;
  s.Root().m_nStrandStressCase = 7;
  CTieCableLevel missing = Level(30, 20.0, false);
  missing.strMissing = "missing";
  const CTieCableLevel levels[] = {Level(5, 20.0, false), missing, Level(6, 20.0, false)};
  CKsarCalcTieCable c;
  c.m_dPa1 = c.m_dPa2 = 99; // a previous run's values
  c.Calculate(s.Root(), levels, 3);
  EXPECT_EQ(c.m_dPa1, 0.0);
  EXPECT_EQ(c.m_dPa2, 0.0);
  EXPECT_FALSE(c.m_strReason.IsEmpty());
  EXPECT_FALSE(c.IsTieOk());
  EXPECT_EQ(c.m_arrPpr[0], 0.0);
  ASSERT_EQ(c.GetLevelSize(), 3);
  EXPECT_FALSE(c.IsChecked(1));
  EXPECT_EQ(c.m_arrForce[1], 0.0);
  EXPECT_CALC_EQ(c.m_arrForce[2], 6.0);
  EXPECT_EQ(c.m_nMaxIndex, 2);
}

// 0.95 Pa equal to Tmax passes, with "≤".
TEST(CalcTieCable, EqualityPasses)
{
  CSupportSection s;
  s.Root().m_nUnitType = 0;
  s.Root().m_nStrandStressCase = 0;
  CKsarCalcTieCable c;
  CTieCableLevel level = Level(1, 20.0, false);
  c.Calculate(s.Root(), &level, 1);
  level.dForce = 0.95 * c.m_dPa;
  c.Calculate(s.Root(), &level, 1);
  EXPECT_TRUE(c.IsTieOk());
  EXPECT_EQ(CKsarCalcTieCable::TensionJudge().GetSign(TRUE), "≤");
}

// Without tie cables the check is not run and holds no level.
TEST(CalcTieCable, NotRunWithoutTieCables)
{
  CSupportSection s;
  s.SetForces({10, 20, 30, 40});
  s.Calc().CalculateAll(0);
  EXPECT_EQ(s.Calc().m_pCalcDanmyeon->m_pCalcTieCable->GetLevelSize(), 0);
  EXPECT_EQ(s.Calc().m_pCalcDanmyeon->m_pCalcTieCable->m_arrStepKey.GetSize(), 0);
}

// The chapter's verdict follows the judge, in its colour: the 20 m cable at 15 tonf fails, the
// same cable at 0.95 Pa passes; a service condition outside its range gives no allowable tension:
// "검토 불가" with its reason, no verdict.
TEST(CalcTieCable, ChapterVerdictsInTheirColours)
{
  struct Case
  {
    const char* name;
    LONG nCondition;
    bool bAtAllowable;
    const char* verdict;
    bool bReason;
  };
  const Case cases[] = {{"overloaded", 0, false, "∴N.G", false},
                        {"at 0.95 Pa", 0, true, "∴O.K", false},
                        {"condition 7", 7, false, "검토 불가", true}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    s.Root().m_nUnitType = 0;
    s.Root().m_nStrandStressCase = k.nCondition;
    CTieCableLevel level = Level(15, 20.0, false);
    CKsarCalcTieCable c;
    c.Calculate(s.Root(), &level, 1);
    if (k.bAtAllowable)
    {
      level.dForce = 0.95 * c.m_dPa;
      c.Calculate(s.Root(), &level, 1);
    }
    CXLControl xl{0};
    xl.NewXL();
    CXLFormatText text(&xl, 0, 0);
    c.WriteCalcJewonTie(&text, 7, 1, 1, 0);
    c.WriteCalcAllowTie(&text, 7, 2, 1, 0);
    for (const auto& diag : xl.GetDiagnostics())
      ADD_FAILURE() << diag.strWhat.GetString() << " | " << diag.strWhere.GetString() << " | " << diag.strFormat.GetString();
    int nVerdict = 0, nOther = 0, nReason = 0;
    std::optional<COLORREF> colour;
    for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
    {
      if (cell.strText == k.verdict || (k.bReason && cell.strText == "검토 불가 : " + c.m_strReason))
      {
        ++nVerdict;
        colour = cell.style.colour;
      }
      nOther += (cell.strText == "∴O.K" || cell.strText == "∴N.G") && cell.strText != k.verdict ? 1 : 0;
      nReason += cell.strText == "검토 불가 : " + c.m_strReason && !c.m_strReason.IsEmpty() ? 1 : 0;
    }
    EXPECT_EQ(nVerdict, 1);
    EXPECT_EQ(nOther, 0);
    EXPECT_EQ(nReason, k.bReason ? 1 : 0);
    EXPECT_EQ(c.IsTieOk(), CString(k.verdict) == "∴O.K" ? TRUE : FALSE);
    ASSERT_TRUE(colour.has_value());
  }
}

// The jacking force stands against the allowable tension of the design force, 0.95 Pa. A 20 m
// cable (L = 2 × (10 + 0.846) = 21.692 m) of 0.9871 cm², temporary: Pa = min(0.65 × 19000, 0.80 ×
// 16000) × 0.9871 / 1000 = 12.191 tonf, 0.95 Pa = 11.581; ΔPp = 0.9871 × (2,000,000 × 0.5 /
// 2169.2) / 1000 = 0.455, ΔPpr = 0.05 × 0.9871 × 12350 / 1000 = 0.610: Jf = T + 1.065.
TEST(CalcTieCable, JackingForceAgainstTheAllowableTension)
{
  struct Case
  {
    const char* name;
    double dForce; // tonf
    LONG nCondition;
    double dJf;          // by hand
    const char* verdict; // in the table's remark cell; empty when not judged
  };
  const Case cases[] = {{"10 tonf: Jf 11.065 within 11.581", 10, 0, 11.0646, "∴O.K"},
                        {"11 tonf passes, its Jf 12.065 does not", 11, 0, 12.0646, "∴N.G"},
                        {"no allowable tension (condition 7): not judged", 10, 7, 11.0, ""}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    s.Root().m_nUnitType = 0;
    s.Root().m_nStrandStressCase = k.nCondition;
    const CTieCableLevel level = Level(k.dForce, 20.0, false);
    CKsarCalcTieCable c;
    c.Calculate(s.Root(), &level, 1);
    ASSERT_TRUE(c.IsChecked(0));
    if (k.nCondition == 0)
    {
      EXPECT_NEAR(c.GetUsableTension(), 11.5812, 1e-4);
      EXPECT_NEAR(c.m_arrJackForce[0], k.dJf, 1e-4);
      EXPECT_TRUE(c.IsTensionOk(0));
    }
    EXPECT_EQ(c.IsJackForceOk(0), CString(k.verdict) == "∴O.K" ? TRUE : FALSE);
    CXLControl xl{0};
    xl.NewXL();
    CXLFormatText text(&xl, 0, 0);
    c.WriteCalcJackingForce_Elongation(&text, 7, 5, 1, 0);
    int nVerdict = 0;
    for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
      if (cell.strText == "∴O.K" || cell.strText == "∴N.G")
      {
        EXPECT_EQ(cell.strText, k.verdict);
        EXPECT_EQ(cell.style.colour, GetLegacyPaletteColour(cell.strText == "∴O.K" ? 5 : 3));
        ++nVerdict;
      }
    EXPECT_EQ(nVerdict, *k.verdict ? 1 : 0);
  }
}

} // namespace
