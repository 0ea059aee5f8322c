// The helpers of the check writers: one judge per comparison, heading numbers and columns, the
// correction-factor note and table, the unit texts and the no-result line, laid out in a workbook.
#include "Text/CalcHeading.h"
#include "Text/CalcJudge.h"
#include "Text/CalcUnitTexts.h"
#include "Text/NoResultLine.h"
#include "Text/SteelCorrection.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace
{

using Rule = CCalcJudge::ERule;
using Style = CCalcJudge::EStyle;
using Signs = CCalcJudge::ESigns;

// The acting value stays at 10.0 while the allowable takes 9.5, 10.0 and 10.5. The outer two
// columns are the same for all five rules, so only the equality column tells the strict rules from
// the inclusive ones.
TEST(CalcJudge, RulesAtAndAroundEquality)
{
  struct Case
  {
    const char* name;
    Rule rule;
    bool below, equal, above; // pass with allowable below, equal to and above the acting value
  };
  // clang-format off
  const Case cases[] = {
    {"allowable > acting",  Rule::AllowGreater,      false, false, true},
    {"allowable ≥ acting",  Rule::AllowGreaterEqual, false, true,  true},
    {"acting < allowable",  Rule::ActingLess,        false, false, true},
    {"acting ≤ allowable",  Rule::ActingLessEqual,   false, true,  true},
    {"ratio ≥ 1",           Rule::RatioAtLeastOne,   false, true,  true},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CCalcJudge judge(c.rule, Style::Therefore, Signs::AllowAtLeast);
    // IsPass gives a BOOL; comparing it with 0 turns it into the bool of the table, so any
    // non-zero result counts as a pass.
    EXPECT_EQ(judge.IsPass(10.0, 9.5) != 0, c.below);
    EXPECT_EQ(judge.IsPass(10.0, 10.0) != 0, c.equal);
    EXPECT_EQ(judge.IsPass(10.0, 10.5) != 0, c.above);
  }
  // With nothing acting, the ratio 5.0 / 0.0 has no finite value, yet the rule has to pass.
  EXPECT_TRUE(CCalcJudge(Rule::RatioAtLeastOne, Style::Plain, Signs::AllowAtLeast).IsPass(0.0, 5.0))
      << "nothing acting: the safety factor is unbounded";
}

// A predicate reading the ratio allowable / acting and a writer reading both values judge alike,
// also at equality, where the two readings used to differ.
TEST(CalcJudge, RatioAndValuesAgree)
{
  // Factors 0.999 and 1.001 lie close on either side of equality, and 1.0 makes the allowable
  // exactly the acting value, so the ratio is exactly 1 there.
  const double acting[] = {0.5, 3.0, 10.0, 123.4};
  const double factor[] = {0.5, 0.999, 1.0, 1.001, 2.0};
  for (Rule rule : {Rule::AllowGreater, Rule::AllowGreaterEqual, Rule::ActingLess, Rule::ActingLessEqual,
                    Rule::RatioAtLeastOne})
    for (double a : acting)
      for (double f : factor)
      {
        const CCalcJudge judge(rule, Style::Plain, Signs::AllowAtLeast);
        const double allowable = a * f;
        SCOPED_TRACE(testing::Message() << static_cast<int>(rule) << " " << a << " " << allowable);
        // Only agreement is checked here, with no expected verdict; the correct answer for each
        // rule is pinned by RulesAtAndAroundEquality.
        EXPECT_EQ(judge.IsPass(a, allowable), judge.IsPassRatio(allowable / a));
      }
}

// The pass flag is handed in, so verdict and sign are checked apart from any comparison. Within a
// row the two signs are complements: "≥" on a pass goes with "＜" on a failure.
TEST(CalcJudge, VerdictSignsAndColours)
{
  struct Case
  {
    const char* name;
    Style style;
    Signs signs;
    // The strict signs are the full-width "＜" and "＞"; the ASCII characters would not compare
    // equal.
    const char *passVerdict, *failVerdict, *passSign, *failSign;
  };
  // clang-format off
  const Case cases[] = {
    {"report verdict, allowable at least", Style::Therefore,     Signs::AllowAtLeast, "∴O.K",  "∴N.G",  "≥", "＜"},
    {"nail and middle pile",               Style::ThereforeBang, Signs::ActingBelow,  "∴O.K!", "∴N.G!", "＜", "≥"},
    {"summary",                            Style::Plain,         Signs::AllowAbove,   "O.K",   "N.G",   "＞", "≤"},
    {"deck",                               Style::Deck,          Signs::ActingAtMost, "O.k",   "N.G",   "≤", "＞"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The rule is the same in every row, so the differences between rows come from the style and
    // the signs alone.
    const CCalcJudge judge(Rule::AllowGreater, c.style, c.signs);
    EXPECT_EQ(judge.GetVerdict(TRUE), c.passVerdict);
    EXPECT_EQ(judge.GetVerdict(FALSE), c.failVerdict);
    EXPECT_EQ(judge.GetSign(TRUE), c.passSign);
    EXPECT_EQ(judge.GetSign(FALSE), c.failSign);
  }
  // The colours are mark-up codes that depend on the pass flag alone, whatever the style or signs;
  // hence the static call.
  EXPECT_EQ(CCalcJudge::GetColour(TRUE), "$#05");
  EXPECT_EQ(CCalcJudge::GetColour(FALSE), "$#03");
}

// A workbook and its cursor, with the texts of its cells by (row, column).
struct CSheet
{
  // The writer is held by pointer so that it can be built here in the body, once NewXL has run.
  CSheet()
  {
    xl.NewXL();
    text = std::make_unique<CXLFormatText>(&xl, 0, 0);
  }
  // Returns a snapshot, so cells written later need a new call. Cells without text are left out,
  // and the map's order is by row, then by column.
  std::map<std::pair<LONG, LONG>, CString> Cells() const
  {
    std::map<std::pair<LONG, LONG>, CString> out;
    for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
      if (!cell.strText.IsEmpty())
        out[pos] = cell.strText;
    return out;
  }
  // Rows holding a cell of exactly that text.
  std::vector<LONG> RowsOf(const CString& value) const
  {
    // A row is listed once per matching cell, so size() counts cells: a text written twice in one
    // row gives 2. The rows come in ascending order.
    std::vector<LONG> rows;
    for (const auto& [pos, cell] : Cells())
      if (cell == value)
        rows.push_back(pos.first);
    return rows;
  }
  // Gives the column of the topmost match, the leftmost one within that row, or -1 when the text
  // is absent. Two absent texts would therefore compare equal, so make sure that at least one of
  // them exists before comparing columns.
  LONG ColumnOf(const CString& value) const
  {
    for (const auto& [pos, cell] : Cells())
      if (cell == value)
        return pos.second;
    return -1;
  }
  // Declared before the writer, which keeps a pointer to it: members are destroyed in reverse
  // order, so the writer goes first.
  CXLControl xl{0};
  std::unique_ptr<CXLFormatText> text;
};

// Both forms are driven through the same heading, formula, heading sequence. They differ in the
// number they start from (4 or 1) and in the writer's column (1 or 5).
TEST(CalcHeading, NumbersAndColumnsOfBothWriterForms)
{
  struct Case
  {
    const char* name;
    CCalcHeading heading;
    int first;
    LONG base;
  };
  const Case cases[] = {
      {"writer with a, b, c, d", CCalcHeading::Chapter(3, 2, 4, 1), 4, 1},
      {"writer with a, b, c", CCalcHeading::Section(3, 2, 5), 1, 5},
  };
  // Taken by value because Next() advances the heading's counter, while the table itself is const.
  for (Case c : cases)
  {
    SCOPED_TRACE(c.name);
    CSheet sheet;
    CXLFormatText& text = *sheet.text;
    EXPECT_EQ(c.heading.A(), 3);
    EXPECT_EQ(c.heading.B(), 2);
    c.heading.GoHeading(text);
    // Next() is called once per heading: the first form gives 3.2.4 here and 3.2.5 at the second
    // heading.
    text.AddFormatText("$h%d.%d.%d 첫째$n", c.heading.A(), c.heading.B(), c.heading.Next());
    c.heading.GoFormula(text);
    text.AddFormatText("$h식$n");
    // Returns from the formula column to the heading column; the equal columns expected of both
    // headings below depend on it.
    c.heading.GoHeading(text);
    text.AddFormatText("$h%d.%d.%d 둘째$n", c.heading.A(), c.heading.B(), c.heading.Next());
    CString first, second;
    first.Format("3.2.%d 첫째", c.first);
    second.Format("3.2.%d 둘째", c.first + 1);
    // Asserted, not just expected, because the row comparisons below read element [0] of both
    // heading lists.
    ASSERT_EQ(sheet.RowsOf(first).size(), 1u);
    ASSERT_EQ(sheet.RowsOf(second).size(), 1u);
    EXPECT_LT(sheet.RowsOf(first)[0], sheet.RowsOf("식")[0]);
    EXPECT_LT(sheet.RowsOf("식")[0], sheet.RowsOf(second)[0]);
    // Headings one column right of the writer's column, formulas two.
    EXPECT_EQ(sheet.ColumnOf(first), sheet.ColumnOf(second));
    EXPECT_EQ(sheet.ColumnOf("식"), sheet.ColumnOf(first) + 1);
    // A second sheet places a text directly at base + 1, position 2 or 6, and the columns are
    // compared. The test thus needs no knowledge of how a position maps to a sheet column.
    CSheet reference;
    reference.text->GoPosition(-1, c.base + 1);
    reference.text->AddFormatText("$h기준$n");
    EXPECT_EQ(sheet.ColumnOf(first), reference.ColumnOf("기준"));
  }
}

TEST(SteelCorrection, FactorNoteAndTableMarkTheSteelInUse)
{
  struct Case
  {
    const char* name;
    // 1 stands for new steel with factor 1.00, 0 for old steel with factor 0.90.
    LONG steelFlag;
    ECorrectionRows rows;
    double factor;
    const char* note;
    std::vector<const char*> marked;   // row titles with "○"
    std::vector<const char*> unmarked; // row titles without
  };
  // clang-format off
  const Case cases[] = {
    {"new steel", 1, ECorrectionRows::BothSteels, 1.00,
     "- 보정계수 : 신강재 사용과 재사용 및 부식을 고려한 허용응력 저감계수 적용", {"신강재 사용"}, {"구강재 사용"}},
    {"old steel", 0, ECorrectionRows::BothSteels, 0.90,
     "- 보정계수 : 구강재 사용과 재사용 및 부식을 고려한 허용응력 저감계수 적용", {"구강재 사용"}, {"신강재 사용"}},
    {"temporary works on new steel", 1, ECorrectionRows::TemporaryWorks, 1.00,
     "- 보정계수 : 신강재 사용과 재사용 및 부식을 고려한 허용응력 저감계수 적용", {"가설 구조물", "신강재 사용"}, {}},
    {"temporary works on old steel", 0, ECorrectionRows::TemporaryWorks, 0.90,
     "- 보정계수 : 구강재 사용과 재사용 및 부식을 고려한 허용응력 저감계수 적용", {"가설 구조물", "구강재 사용"}, {}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDataStd root;
    root.m_nStressDecreaseMode = c.steelFlag;
    // Compared exactly, without a tolerance, so the function has to return the very values of the
    // table.
    EXPECT_EQ(GetSteelCorrection(root), c.factor);
    CSheet sheet;
    WriteCorrectionNote(*sheet.text, IsNewSteel(root));
    WriteCorrectionTable(*sheet.text, IsNewSteel(root), c.rows);
    // RowsOf matches whole cells, so the steel named inside the note is not mistaken for the
    // table's row title of the same words.
    EXPECT_EQ(sheet.RowsOf(c.note).size(), 1u);
    for (const char* header : {"구  분", "보정계수", "적 용"})
      EXPECT_EQ(sheet.RowsOf(header).size(), 1u) << header;
    const std::vector<LONG> marks = sheet.RowsOf("○");
    // The count rules out stray marks, and the loop below ties each expected title to a marked
    // row. For temporary works that means two marks on two different rows.
    EXPECT_EQ(marks.size(), c.marked.size());
    for (const char* title : c.marked)
    {
      ASSERT_EQ(sheet.RowsOf(title).size(), 1u) << title;
      EXPECT_NE(std::find(marks.begin(), marks.end(), sheet.RowsOf(title)[0]), marks.end()) << title;
    }
    for (const char* title : c.unmarked)
    {
      ASSERT_EQ(sheet.RowsOf(title).size(), 1u) << title;
      EXPECT_EQ(std::find(marks.begin(), marks.end(), sheet.RowsOf(title)[0]), marks.end()) << title;
    }
    if (c.rows == ECorrectionRows::BothSteels)
    {
      EXPECT_TRUE(sheet.RowsOf("가설 구조물").empty());
    }
  }
}

TEST(CalcUnitTexts, TextsOfTheProjectsUnitSystem)
{
  CKsarDataStd root;
  // The unit type is set first and SetStringUnitType called after it, before the texts are built;
  // the switch to SI below keeps the same order.
  root.m_nUnitType = 0;
  root.SetStringUnitType();
  const CCalcUnitTexts gravitational(root);
  EXPECT_EQ(gravitational.m_strForce, "tonf");
  EXPECT_EQ(gravitational.m_strMoment, "tonf.m");
  EXPECT_EQ(gravitational.m_strStress, "kgf/cm²");
  EXPECT_EQ(gravitational.m_strPressure, "tonf/m²");
  root.m_nUnitType = 1;
  root.SetStringUnitType();
  const CCalcUnitTexts si(root);
  EXPECT_EQ(si.m_strForce, root.GetStringUnitType("tonf"));
  EXPECT_EQ(si.m_strStress, root.GetStringUnitType("kgf/cm²"));
  // The first object is read again after the root has moved to SI. It must still hold its
  // gravitational texts, so it cannot be a live view of the root.
  EXPECT_NE(si.m_strForce, gravitational.m_strForce);
  EXPECT_NE(si.m_strMoment, gravitational.m_strMoment);
  EXPECT_EQ(gravitational.m_strStressMM2, "kgf/mm²");
  EXPECT_EQ(si.m_strStressMM2, "N/mm²");
}

TEST(NoResultLine, OneRowWithoutNumbers)
{
  CSheet sheet;
  WriteNoResultLine(*sheet.text);
  const auto cells = sheet.Cells();
  // Counts the non-empty cells of the whole sheet, so a stray number or heading beside the message
  // would fail; it also guards the begin() below.
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells.begin()->second, "해석 결과가 없어 검토하지 않았습니다.");
}

// A user-entered name passed through "%s" stays text, mark-up characters included.
TEST(MarkupLiteral, UserNamesStayText)
{
  CSheet sheet;
  // The name carries "$n" and "$h", which are also the codes around "%s". Unless they are made
  // literal the name would not arrive as one cell with its exact text.
  sheet.text->AddFormatText("$h%s$n", MarkupLiteral("단면$n$h1").GetString());
  EXPECT_EQ(sheet.RowsOf("단면$n$h1").size(), 1u);
}

} // namespace
