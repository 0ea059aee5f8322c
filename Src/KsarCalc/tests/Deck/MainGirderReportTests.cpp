// The main-girder chapters as the workbook holds them: headings, values with their decimals, the
// unit texts of both systems and the verdict lines with their signs and colours.

#include "ChapterCells.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Fixture/DeckRun.h"

#include "Deck/KsarLinning.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Declaration order matters: members are destroyed in reverse, so the check goes before the run it
// was filled from. A test may change either one after construction, but a change to the input
// shows in the results only after another CalculateAll.
struct CGirderChapter
{
  CDeckRun run;
  CKsarCalcJuHyeung check;
  CChapterSheet sheet;

  CGirderChapter(bool bSI, LONG nSteel) : run(bSI, 0, 10.0, 2.0)
  {
    // Set before CalculateAll, so that the first results already follow the chosen steel mode.
    run.fx.Root().m_nStressDecreaseMode = nSteel;
    run.Fill(check);
    check.CalculateAll();
  }
  // Chapter 2, the loads, is not written here; the negative-shear test writes it alone. The first
  // two numbers open the headings: 4 and 6 give "4.6.2".
  void WriteAll()
  {
    CXLFormatText* p = sheet.text.get();
    check.WriteCalcJewonJuHyeung(p, 4, 1, 1, 0);
    check.WriteCalcStressJuHyeung(p, 4, 3, 1, 0);
    check.WriteCalcAllowStressJuHyeung(p, 4, 4, 1, 0);
    check.WriteCalcCheckStressJuHyeung(p, 4, 5, 1, 0);
    check.WriteCalcCheckEtcJuHyeung(p, 4, 6, 1, 0);
  }
  // Matches part of a cell's text and skips number cells, so a value stored as a number has to be
  // looked up with HasNumber.
  bool Contains(const char* sz) const
  {
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      if (cell.kind != ESheetCellKind::Number && cell.strText.Find(sz) >= 0)
        return true;
    return false;
  }
};

} // namespace

TEST(MainGirderReport, ChaptersInBothUnitSystems)
{
  struct CCase
  {
    const char* szName;
    bool bSI;
    LONG nSteel;
    const char* szStress;
    const char* szPower;
    const char* szSteelRow;
  };
  // Unit system and steel mode change together, so SI with old steel and gravitational with new
  // steel are not covered.
  const CCase cases[] = {
      {"SI, new steel", true, 1, "MPa", "10^12", "신강재 사용"},
      {"gravitational, old steel", false, 0, "kgf/cm²", "10^14", "구강재 사용"},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CGirderChapter ch(c.bSI, c.nSteel);
    // A failed ASSERT leaves the whole test, so the second case would not run either.
    ASSERT_TRUE(ch.check.m_strReason.IsEmpty()) << ch.check.m_strReason.GetString();
    ch.WriteAll();
    ch.sheet.ExpectNoMarkup();
    EXPECT_TRUE(ch.Contains("4.1.1 계산지간 :"));
    EXPECT_TRUE(ch.Contains("I-700x300x13x24"));
    EXPECT_TRUE(ch.Contains("4.4.2 허용 전단응력"));
    EXPECT_TRUE(ch.Contains("4.6.2 허용처짐에 대한 검토"));
    EXPECT_TRUE(ch.Contains(c.szStress));
    EXPECT_TRUE(ch.Contains(c.szPower));
    EXPECT_FALSE(ch.sheet.Find(c.szSteelRow).empty());
    // Numbers as printed, to their three decimals.
    EXPECT_TRUE(ch.sheet.HasNumber(ch.check.m_dLength, 5e-4) || ch.Contains("10.000"));
    // 5e-4 is half a unit of the third decimal: a printed 12.346 matches a computed 12.3456.
    EXPECT_TRUE(ch.sheet.HasNumber(ch.check.m_dFba, 5e-4));
    EXPECT_TRUE(ch.sheet.HasNumber(ch.check.m_dDelta, 5e-4));
    if (!c.bSI)
    {
      EXPECT_FALSE(ch.Contains("kN")) << "the gravitational chapter prints its own units";
    }
    // Three verdict lines, all passing on this deck.
    EXPECT_EQ(ch.sheet.Find("∴O.K!").size(), 3u);
    for (const auto& pos : ch.sheet.Find("∴O.K!"))
      EXPECT_EQ(ch.sheet.Colour(pos), GetLegacyPaletteColour(5));
  }
}

TEST(MainGirderReport, FailingChecksPrintTheFailSignAndColour)
{
  CGirderChapter ch(true, 1);
  // The constructor has already calculated a passing girder, so the NG below comes from this
  // heavier wheel alone.
  ch.run.fx.Site().m_dWheelRearDB24 = 60;
  ch.check.CalculateAll();
  ASSERT_EQ(ch.check.m_strResult, "NG");
  ch.WriteAll();
  ch.sheet.ExpectNoMarkup();
  const auto fails = ch.sheet.Find("∴N.G!");
  // Without this the colour loop would pass on an empty list.
  ASSERT_FALSE(fails.empty());
  for (const auto& pos : fails)
    EXPECT_EQ(ch.sheet.Colour(pos), GetLegacyPaletteColour(3));
  EXPECT_FALSE(ch.sheet.Find("＜").empty());
}

TEST(MainGirderReport, NothingWithoutTheDriversDeck)
{
  CGirderChapter ch(true, 1);
  // The key changes after the calculation, so the check still holds its results and yet the three
  // writers must leave the sheet empty.
  ch.check.m_strLinning = "no such deck";
  CXLFormatText* p = ch.sheet.text.get();
  ch.check.WriteCalcStressJuHyeung(p, 4, 3, 1, 0);
  ch.check.WriteCalcAllowStressJuHyeung(p, 4, 4, 1, 0);
  ch.check.WriteCalcCheckStressJuHyeung(p, 4, 5, 1, 0);
  EXPECT_TRUE(ch.sheet.Sheet().GetCells().empty());
}

TEST(MainGirderReport, NamesWithMarkupCharactersPrintAsTheyStand)
{
  CGirderChapter ch(true, 1);
  ch.check.m_strJewon = "H$m+05A$B";
  ch.check.WriteCalcJewonJuHyeung(ch.sheet.text.get(), 4, 1, 1, 0);
  // The dollar signs must reach the cell unchanged, and the loop below turns each diagnostic of
  // the workbook into a failure.
  EXPECT_FALSE(ch.sheet.Find("H$m+05A$B").empty());
  for (const CSheetDiagnostic& diagnostic : ch.sheet.xl.GetDiagnostics())
    ADD_FAILURE() << diagnostic.strWhat.GetString();
}

TEST(MainGirderReport, ANegativeLiveShearAddsItsSizeToTheDeadShear)
{
  // The largest live shear may come out negative (the influence line's other side): the chapter
  // adds its size, 15.770 + |-221.316| = 237.086, as the check does, never "+ -221.316".
  CGirderChapter ch(true, 1);
  // These replace calculated values, so CalculateAll must not run again before the chapter is
  // written. The total is set by hand and has to agree with the two parts.
  ch.check.m_dSd = 15.77;
  ch.check.m_dSl = -221.316;
  ch.check.m_dSmax = 237.086;
  ch.check.WriteCalcLoadJuHyeung(ch.sheet.text.get(), 4, 2, 1, 0);
  EXPECT_TRUE(ch.sheet.HasNumber(221.316, 5e-4));
  EXPECT_FALSE(ch.sheet.HasNumber(-221.316, 5e-4));
  EXPECT_TRUE(ch.sheet.HasNumber(237.086, 5e-4));
}
