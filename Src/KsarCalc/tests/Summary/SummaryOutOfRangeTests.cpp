// The summary table's rule for values a check could not compute: an allowable beyond the code's
// range, a ratio without bound or a factor of nothing print "범위초과" with the "∽" form, never 0
// with a verdict; computed rows keep their numbers and their check's verdict.
#include "ChapterCells.h"
#include "Summary/SummarySheet.h"

#include "Summary/SummaryTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace ksar::test;

namespace
{
// The columns of a row written from column 1: acting 7, allowable 10, factor 13 (the label, name
// and unit before them, the verdict and the remark after).
constexpr LONG kActing = 7, kAllowable = 10, kFactor = 13;
const CSheetCell kNone;

// The cell of the table's only body row (row 1, the header is row 0) at a column, or an empty one.
const CSheetCell& BodyCell(const CChapterSheet& sheet, LONG nCol)
{
  const CSheetCell* cell = sheet.Sheet().FindCell(1, nCol);
  return cell ? *cell : kNone;
}
} // namespace

TEST(SummaryOutOfRange, AValueThatCouldNotBeComputedPrintsAsText)
{
  const double kInf = std::numeric_limits<double>::infinity();
  struct Case
  {
    const char* name;
    CSummaryRow row;
    const char* szAllowable; // the allowable cell's text, or null for its number
    const char* szVerdict;
  };
  const auto row = [](double dActing, double dAllowable, BOOL bPass)
  { return SummaryRow("휨응력", "MPa", dActing, dAllowable, bPass); };
  CSummaryRow noFactor = row(135.17, 160.0, FALSE);
  noFactor.dFactor = 0; // a stored factor the check could not compute
  CSummaryRow infiniteAllow = row(135.17, kInf, FALSE);
  const Case cases[] = {
      // 160 / 100 = 1.60: a computed row keeps its numbers and its verdict.
      {"computed row", row(100.0, 160.0, TRUE), nullptr, "O.K"},
      {"failing computed row", row(200.0, 160.0, FALSE), nullptr, "N.G"},
      // ℓ/B beyond the code's range: no allowable bending stress.
      {"allowable beyond the range", row(135.17, 0.0, FALSE), "범위초과", "범위초과"},
      {"allowable without bound", infiniteAllow, "범위초과", "범위초과"},
      {"factor not computed", noFactor, nullptr, "범위초과"},
      // The combined ratio of a member whose Euler stress is below the acting stress has no bound.
      {"combined ratio without bound", SummaryCombinedRow(kInf, FALSE), nullptr, "범위초과"},
      {"combined ratio not finite", SummaryCombinedRow(std::nan(""), FALSE), nullptr, "범위초과"},
      // Nothing acting: the Part's "∽" form.
      {"nothing acting", row(0.0, 160.0, TRUE), nullptr, "범위초과"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CChapterSheet sheet;
    CSummaryBlock block;
    block.strLabel = "버팀보";
    block.arrRow = {c.row};
    WriteSummaryTable(*sheet.text, 1, {block});
    sheet.ExpectNoMarkup();
    const CSheetCell& acting = BodyCell(sheet, kActing);
    const CSheetCell& allowable = BodyCell(sheet, kAllowable);
    const CSheetCell& factor = BodyCell(sheet, kFactor);
    EXPECT_EQ(VerdictInRow(sheet, 1), c.szVerdict);
    if (c.szAllowable)
    {
      EXPECT_EQ(allowable.strText, c.szAllowable);
    }
    else
    {
      EXPECT_EQ(allowable.kind, ESheetCellKind::Number);
    }
    // No number cell of the row shows 0 beside a verdict, and none shows a value that is not finite.
    for (const CSheetCell* cell : {&acting, &allowable, &factor})
      if (cell->kind == ESheetCellKind::Number)
      {
        EXPECT_TRUE(std::isfinite(cell->dValue));
        if (CString(c.szVerdict) != "범위초과")
        {
          EXPECT_NE(cell->dValue, 0.0);
        }
      }
    if (CString(c.szVerdict) == "범위초과")
    {
      EXPECT_EQ(factor.strText, "∽");
    }
    if (!std::isfinite(c.row.dActing))
    {
      EXPECT_EQ(acting.strText, "범위초과");
    }
  }
}

// A remark longer than its five-column cell (a reason why a check was not judged) is a numbered note
// under the table; blocks that give the same reason share it; a short remark stays in its cell.
TEST(SummaryOutOfRange, ALongRemarkIsANoteUnderTheTable)
{
  const CString strReason = "띠장의 지간 또는 단면 제원이 0이어서 검토하지 않았습니다.";
  std::vector<CSummaryBlock> arrBlock(3);
  for (CSummaryBlock& block : arrBlock)
  {
    block.strLabel = "띠장";
    block.arrRow = {SummaryRow("휨응력", "MPa", 100.0, 160.0, TRUE)};
    MarkNotJudged(block, strReason);
  }
  arrBlock[2].strRemark = "H-300x300x10x15";
  CChapterSheet sheet;
  WriteSummaryTable(*sheet.text, 1, arrBlock);
  sheet.ExpectNoMarkup();
  EXPECT_EQ(sheet.Find("주1)").size(), 2u) << "the two cells name one note";
  EXPECT_EQ(sheet.Find("주1) " + strReason).size(), 1u);
  EXPECT_TRUE(sheet.Find("주2)").empty());
  EXPECT_EQ(sheet.Find("H-300x300x10x15").size(), 1u) << "a remark that fits stays in its cell";
}

// A block's label or remark with more lines than the block has rows prints at 6 points, two lines
// a row, so that it stays within its cell: the wale's "띠장 / 앵커1 / (연속보)" over its two rows;
// one with no more lines than rows keeps the sheet's size.
TEST(SummaryOutOfRange, ACrowdedLabelOrRemarkPrintsSmallerToStayInItsCell)
{
  std::vector<CSummaryBlock> arrBlock(2);
  arrBlock[0].strLabel = "띠장\n앵커1\n(연속보)";
  arrBlock[0].strRemark = "H-300x300x10x15";
  arrBlock[1].strLabel = "앵커\n1단";
  arrBlock[1].strRemark = "P.C strand\n12.7mm 7연선\n4ea";
  for (CSummaryBlock& block : arrBlock)
    block.arrRow = {SummaryRow("휨응력", "MPa", 100.0, 160.0, TRUE),
                    SummaryRow("전단응력", "MPa", 50.0, 100.0, TRUE)};
  CChapterSheet sheet;
  WriteSummaryTable(*sheet.text, 1, arrBlock);
  sheet.ExpectNoMarkup();
  const auto size = [&](const char* szText)
  {
    const auto cells = sheet.Find(szText);
    EXPECT_EQ(cells.size(), 1u) << szText;
    return cells.empty() ? 0.0 : sheet.Sheet().GetCells().at(cells.front()).style.size.value_or(0.0);
  };
  EXPECT_EQ(size("띠장\n앵커1\n(연속보)"), 6.0);
  EXPECT_EQ(size("P.C strand\n12.7mm 7연선\n4ea"), 6.0);
  EXPECT_NE(size("앵커\n1단"), 6.0);
  EXPECT_NE(size("H-300x300x10x15"), 6.0);
}
