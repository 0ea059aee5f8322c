// The deck-plate chapters as the workbook holds them: headings, the plate's values with their
// decimals, and the verdict lines with their signs and colours.

#include "Deck/KsarCalcBokgong.h"
#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Control/XLControl.h"
#include "Deck/KsarLinning.h"
#include "Markup/XLFormatText.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Root/KsarDataStd.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using ksar::test::CCalcSection;

// Runs the deck-plate check and writes its chapters into a workbook in memory, where the search
// methods look for the printed cells. Tests change the deck or the root after construction, then
// call CalculateAll, then the chapter writers, because these print what the check has stored.
struct CChapter
{
  // Member order matters. calc is initialised from fx, and text holds the address of xl, so each
  // is declared after what it uses and destroyed before it.
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CKsarCalcBokgong check;
  CXLControl xl{0};
  std::unique_ptr<CXLFormatText> text;

  // The unit type is 1 for SI and 0 for gravitational units, and the unit strings are set right
  // after it so that both agree. The deck gets the passing example load: 43.2 × 0.222 = 9.6 tonf
  // on a wheel.
  explicit CChapter(bool bSI)
  {
    fx.Root().m_nUnitType = bSI ? 1 : 0;
    fx.Root().SetStringUnitType();
    CKsarLinning& deck = *fx.Example().pDeck;
    deck.SetIdxBokgong(0);
    deck.SetWeightTotal(43.2);
    deck.SetWeightRatio(0.222);
    deck.SetDeflectionCriterion(1);
    check.m_pCalcStd = &calc;
    check.m_nSection = fx.SideIndex();
    check.m_strLinning = deck.GetKey();
    // The workbook is opened before the text writer is created on it.
    xl.NewXL();
    text = std::make_unique<CXLFormatText>(&xl, 0, 0);
  }
  // Matches the whole text of a cell, unlike Contains. The pointer refers to a cell held by this
  // chapter's workbook, so use it while the chapter lives. A null result means no cell has that
  // text.
  const CSheetCell* Find(const CString& value) const
  {
    for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
      if (cell.strText == value)
        return &cell;
    return nullptr;
  }
  // A number cell of those decimals showing the value (as printed, rounded to its decimals).
  const CSheetCell* FindNumber(double value, int nDecimals) const
  {
    // Half a unit of the last printed decimal is allowed: 0.0005 for three decimals, 0.5 for none.
    // The extra 1e-12 keeps a value lying exactly on the limit from failing through floating-point
    // error.
    const double dHalfStep = 0.5 * std::pow(10.0, -nDecimals) + 1e-12;
    // The number of decimals has to match as well as the value. The first hit is returned, which
    // proves that the value is printed somewhere but not in which row.
    for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
      if (cell.kind == ESheetCellKind::Number && cell.nDecimals == nDecimals &&
          std::fabs(cell.dValue - value) <= dHalfStep)
        return &cell;
    return nullptr;
  }
  // The mark-up diagnostics of every call, as "what @ where: format".
  CString Diagnostics() const
  {
    CString out;
    for (const CSheetDiagnostic& diagnostic : xl.GetDiagnostics())
      out += diagnostic.strWhat + " @ " + diagnostic.strWhere + ": " + diagnostic.strFormat + "\n";
    return out;
  }
  // Searches for a part of a cell's text, for headings and formulas that share a cell with other
  // words. CString::Find returns -1 when there is no match, hence the test for 0 or more.
  bool Contains(const char* sz) const
  {
    for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
      if (cell.strText.Find(sz) >= 0)
        return true;
    return false;
  }
};

} // namespace

TEST(DeckPlateReport, DesignDataAndVerdicts)
{
  struct CCase
  {
    const char* szName;
    bool bSI;
    const char* szStressUnit;
    double dWeight;
  };
  // The same plate of 280 kg is printed as 2.8 in SI and as 0.28 in gravitational units, so a
  // missed conversion is off by a factor of ten.
  const CCase cases[] = {{"SI", true, "MPa", 2.8}, {"gravitational", false, "kgf/cm²", 0.28}};
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CChapter ch(c.bSI);
    ch.check.CalculateAll();
    // Both chapters go into one sheet, and the searches below cover them together.
    ch.check.WriteCalcJewonBokgong(ch.text.get(), 3, 2, 1, 0);
    ch.check.WriteCalcStressCheckBokgong(ch.text.get(), 3, 3, 1, 0);
    // The heading number is made of the arguments 3, 2 and 1 passed to the writer.
    EXPECT_TRUE(ch.Contains("3.2.1 사용제원 :"));
    EXPECT_TRUE(ch.Contains("B-1-750"));
    EXPECT_NE(ch.FindNumber(c.dWeight, 3), nullptr) << "W with three decimals";
    EXPECT_NE(ch.FindNumber(6413e4, 0), nullptr) << "Ix without decimals";
    EXPECT_NE(ch.FindNumber(ch.check.m_dFba, 3), nullptr);
    EXPECT_TRUE(ch.Contains(c.szStressUnit));
    const CSheetCell* pVerdict = ch.Find("∴O.K!");
    // Asserted before the style is read, since Find returns null when the mark is missing.
    ASSERT_NE(pVerdict, nullptr);
    ASSERT_TRUE(pVerdict->style.colour.has_value());
    EXPECT_FALSE(ch.Contains("∴N.G!"));
    // The unit is forbidden in the gravitational run only. In SI the condition is false whatever
    // the sheet holds.
    EXPECT_FALSE(ch.Contains("kN") && !c.bSI);
    EXPECT_NE(ch.Find("≥"), nullptr);
    // The diagnostics are streamed into the failure message, so a bad format string shows up with
    // its place.
    EXPECT_TRUE(ch.Diagnostics().IsEmpty()) << ch.Diagnostics().GetString();
  }
}

// Pass and fail are written into two separate workbooks, so that a mark found in one cannot come
// from the other.
TEST(DeckPlateReport, FailingStressPrintsTheFailSignAndColour)
{
  CChapter pass(false);
  pass.check.CalculateAll();
  pass.check.WriteCalcStressCheckBokgong(pass.text.get(), 3, 3, 1, 0);
  CChapter fail(false);
  // 400 × 0.222 = 88.8 tonf on a wheel instead of 9.6, about nine times the passing load.
  fail.fx.Example().pDeck->SetWeightTotal(400);
  fail.check.CalculateAll();
  fail.check.WriteCalcStressCheckBokgong(fail.text.get(), 3, 3, 1, 0);
  const CSheetCell* pFail = fail.Find("∴N.G!");
  const CSheetCell* pPass = pass.Find("∴O.K!");
  ASSERT_NE(pFail, nullptr);
  ASSERT_NE(pPass, nullptr);
  // The sign is the full-width character, so an ordinary less-than sign in the cell would not
  // match.
  EXPECT_NE(fail.Find("＜"), nullptr);
  ASSERT_TRUE(pFail->style.colour.has_value());
  // The colours are compared with each other and not with a fixed value, so the palette may change
  // as long as the two verdicts differ.
  EXPECT_NE(*pFail->style.colour, *pPass->style.colour);
}

TEST(DeckPlateReport, NameWithMarkupIsPrintedAndMissingDeckWritesNothing)
{
  CChapter ch(true);
  // The dollar sign belongs to the mark-up of the text writer, so a name holding one has to reach
  // the cell unchanged.
  ch.fx.Root().m_pDBDataStd->m_pDBDefault->GetBokgong(0)->m_strName = "A$B";
  ch.check.CalculateAll();
  ch.check.WriteCalcJewonBokgong(ch.text.get(), 1, 1, 1, 0);
  EXPECT_TRUE(ch.Contains("A$B"));
  // This would be found if the dollar sign had been consumed as mark-up.
  EXPECT_FALSE(ch.Contains("AB"));

  CChapter none(true);
  // The key leads to no deck. The writers have to return before their first cell, headings
  // included.
  none.check.m_strLinning = "no such deck";
  none.check.WriteCalcJewonBokgong(none.text.get(), 1, 1, 1, 0);
  none.check.WriteCalcStressCheckBokgong(none.text.get(), 1, 1, 1, 0);
  EXPECT_TRUE(none.xl.GetWorkbook()->GetActiveSheet()->GetCells().empty());
}

TEST(DeckPlateReport, DeflectionPrintsTheFactorsUsed)
{
  struct CCase
  {
    const char* szName;
    bool bSI;
    LONG nCriterion;
    const char* szFactor; // of the wheel-load term
    const char* szSign;
  };
  // The wheel-load term prints 1000 in SI and 100000 in gravitational units. The sign depends on
  // the criterion: the allowable deflection stands before the actual one with ≥, while the member
  // angle has to be below its limit. Both signs therefore go with a passing verdict here.
  const CCase cases[] = {
      {"SI, allowable deflection", true, 1, "×1000 / 48×", "≥"},
      {"gravitational, allowable deflection", false, 1, "×100000 / 48×", "≥"},
      {"gravitational, member angle", false, 0, "×100000 / 48×", "＜"},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CChapter ch(c.bSI);
    // Replaces the criterion 1 set by the constructor and has to come before CalculateAll, which
    // computes the limit from it.
    ch.fx.Example().pDeck->SetDeflectionCriterion(c.nCriterion);
    ch.check.CalculateAll();
    ch.check.WriteCalcDeltaCheckBokgong(ch.text.get(), 3, 4, 1, 0);
    EXPECT_TRUE(ch.Contains(c.szFactor));
    EXPECT_NE(ch.FindNumber(ch.check.m_dDeltaMax, 3), nullptr);
    EXPECT_NE(ch.Find(c.szSign), nullptr);
    EXPECT_NE(ch.Find("∴O.K!"), nullptr);
    EXPECT_TRUE(ch.Diagnostics().IsEmpty()) << ch.Diagnostics().GetString();
  }
}

TEST(DeckPlateReport, StressAndAllowableChapters)
{
  struct CCase
  {
    const char* szName;
    bool bSI;
    LONG nNewSteel;
    const char* szSteel;
    const char* szFormula;
  };
  // Old steel carries the factor 0.9 and new steel 1.0, so the printed products are 1.50 × 0.9 ×
  // 140 = 189 MPa and 1.50 × 1.0 × 1400 = 2100 kgf/cm².
  const CCase cases[] = {
      {"SI, old steel", true, 0, "구강재 사용", "1.50 × 0.9 × 140"},
      {"gravitational, new steel", false, 1, "신강재 사용", "1.50 × 1.0 × 1400"},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CChapter ch(c.bSI);
    ch.fx.Root().m_nStressDecreaseMode = c.nNewSteel;
    ch.check.CalculateAll();
    ch.check.WriteCalcStressBokgong(ch.text.get(), 3, 5, 1, 0);
    ch.check.WriteCalcAllowStressBokgong(ch.text.get(), 3, 6, 1, 0);
    EXPECT_TRUE(ch.Contains("3.5.1 휨응력"));
    EXPECT_TRUE(ch.Contains("3.5.2 전단응력"));
    EXPECT_NE(ch.FindNumber(ch.check.m_dFb, 3), nullptr);
    EXPECT_NE(ch.FindNumber(ch.check.m_dTau, 3), nullptr);
    // An exact match, so the note on the steel has to fill a cell of its own.
    EXPECT_NE(ch.Find(c.szSteel), nullptr);
    EXPECT_TRUE(ch.Contains(c.szFormula));
    EXPECT_NE(ch.Find("구  분"), nullptr);
    EXPECT_TRUE(ch.Diagnostics().IsEmpty()) << ch.Diagnostics().GetString();
  }
}

TEST(DeckPlateReport, LoadChapterVehicleTextsAndUnits)
{
  struct CCase
  {
    const char* szName;
    bool bSI;
    LONG nVehicle;
    const char* szVehicle;
  };
  // The stored class number selects the printed name: 0, 1 and 2 give DB-24, DB-18 and DB-13.5.
  const CCase cases[] = {
      {"SI, DB-24", true, 0, "DB-24"},
      {"gravitational, DB-18", false, 1, "DB-18"},
      {"gravitational, third kind", false, 2, "DB-13.5"},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CChapter ch(c.bSI);
    // Only the class is changed. The total weight stays at 43.2, so P1 is looked up from the check
    // and not from a value typical of the named truck.
    ch.fx.Example().pDeck->SetVehicleClass(c.nVehicle);
    ch.check.CalculateAll();
    ch.check.WriteCalcLoadBokgong(ch.text.get(), 3, 2, 1, 0);
    EXPECT_NE(ch.Find(c.szVehicle), nullptr);
    EXPECT_NE(ch.FindNumber(ch.check.m_dP1, 3), nullptr);
    EXPECT_NE(ch.FindNumber(ch.check.m_dMmax, 3), nullptr);
    // Checks both directions at once: the unit has to appear in SI and has to be absent in
    // gravitational units.
    EXPECT_EQ(ch.Contains("kN"), c.bSI);
    EXPECT_TRUE(ch.Diagnostics().IsEmpty()) << ch.Diagnostics().GetString();
  }
}
