// Tests of tables on the canvas: cell geometry from the base point, code bits, merges, grid modes,
// the outline and its shadow, writes outside the grid and the structure across merges.
#include "CanvasQuery.h"
#include "Table/GridSkedraEx.h"

#include <gtest/gtest.h>

#include <cmath>

using ksar::test::EntitiesOfKind;
using ksar::test::TextsEqual;

namespace
{

// Coordinates come out of double arithmetic, so they are compared within this tolerance, while
// counts and alignment codes are compared exactly.
constexpr double kTol = 1e-9;

// A 2 x 3 table at (100, 200) with rows of 10 and columns of 20, 30, 40.
void Build(CGridSkedraEx& t)
{
  // The base point is the upper left corner and rows run downwards: row 0 covers y from 200 to 190
  // and row 1 from 190 to 180. The column borders fall at x = 100, 120, 150 and 190, the numbers
  // the tests below expect.
  t.SetBasePoint(CDPoint(100.0, 200.0));
  t.SetMargin(1.0);
  // The counts come before the sizes, because a height set for a row outside the grid is skipped
  // and would leave the table without it.
  t.SetRowCount(2);
  t.SetColumnCount(3);
  t.SetRowHeight(0, 10.0);
  t.SetRowHeight(1, 10.0);
  t.SetColumnWidth(0, 20.0);
  t.SetColumnWidth(1, 30.0);
  t.SetColumnWidth(2, 40.0);
}

// Bits 1, 2 and 4 choose centre, left and right, and bit 8 centres vertically. Without bit 8 the
// text sits on the lower margin. With the margin of 1, left is 120 + 1 = 121, right is 150 - 1 =
// 149 and the lower line is 180 + 1 = 181.
TEST(SkedraTable, CodeBitsPlaceTheCellText)
{
  struct Case
  {
    const char* name;
    int code;
    double x, y;
    int alignH, alignV;
  };
  // Cell (1, 1): x from 120 to 150, y from 190 down to 180.
  const Case cases[] = {{"9: centred both ways", 9, 135.0, 185.0, 1, 2},
                        {"10: left, centred vertically", 10, 121.0, 185.0, 0, 2},
                        {"12: right-aligned total", 12, 149.0, 185.0, 2, 2},
                        {"2: left on the lower margin", 2, 121.0, 181.0, 0, 1},
                        {"1: centred on the lower margin", 1, 135.0, 181.0, 1, 1},
                        {"unknown bits ignored", 9 | 64, 135.0, 185.0, 1, 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new canvas and table for each case keep the text of the previous case out of the count
    // below.
    CSkedra target;
    CGridSkedraEx table(&target);
    Build(table);
    table.SetTextMatrix(1, 1, "X", c.code);
    table.Draw(0, 1);
    const auto t = TextsEqual(table, "X");
    // A fatal check, because the lines after it read t[0].
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].p.x, c.x, kTol);
    EXPECT_NEAR(t[0].p.y, c.y, kTol);
    EXPECT_EQ(t[0].nAlignH, c.alignH);
    EXPECT_EQ(t[0].nAlignV, c.alignV);
  }
}

TEST(SkedraTable, TextHeightFollowsTheScaleTheMarginDoesNot)
{
  CSkedra target;
  target.SetScaleDim(10.0);
  CGridSkedraEx table(&target);
  Build(table);
  table.SetTextHeight(2.0);
  table.SetTextMatrix(0, 0, "X", 2);
  table.Draw(0, 1);
  const auto t = TextsEqual(table, "X");
  ASSERT_EQ(t.size(), 1u);
  // The height is 2 x 10 = 20, but the margin stays 1 in drawing units, so x is 100 + 1 = 101 and
  // not 110.
  EXPECT_NEAR(t[0].dHeight, 20.0, kTol);
  EXPECT_NEAR(t[0].p.x, 101.0, kTol);
}

TEST(SkedraTable, WrapAndLineBreaks)
{
  CSkedra target;
  CGridSkedraEx table(&target);
  Build(table);
  table.SetTextHeight(5.0);
  table.SetTextMatrix(0, 0, "AAAA BBBB CCCC", 17); // 18 wide inside the margins: one word per line
  // Code 9 lacks the wrap bit 16, yet the explicit line break must still split the text.
  table.SetTextMatrix(0, 1, "ONE\nTWO", 9);
  table.SetTextMatrix(0, 2, "AAAA BBBB CCCC", 9); // no wrap bit
  table.Draw(0, 1);
  // Wrapped lines stay one text entity joined by line breaks, and the blank at each break is
  // dropped.
  ASSERT_EQ(TextsEqual(table, "AAAA\nBBBB\nCCCC").size(), 1u);
  ASSERT_EQ(TextsEqual(table, "ONE\nTWO").size(), 1u);
  ASSERT_EQ(TextsEqual(table, "AAAA BBBB CCCC").size(), 1u);
}

TEST(SkedraTable, MergesHideInnerLinesAndShowTheFirstText)
{
  CSkedra target;
  CGridSkedraEx table(&target);
  Build(table);
  // Row 0, columns 0 to 2. Text set in a covered cell is kept but not drawn, and shows again once
  // the merge is gone.
  table.SetMergeCol(0, 0, 2, 1);
  table.SetTextMatrix(0, 0, "TITLE", 9);
  table.SetTextMatrix(0, 1, "HIDDEN", 9);
  table.Draw(0, 1);
  const auto title = TextsEqual(table, "TITLE");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_NEAR(title[0].p.x, 145.0, kTol); // the merged range from 100 to 190
  EXPECT_TRUE(TextsEqual(table, "HIDDEN").empty());
  // No vertical line crosses row 0 inside the merge.
  for (const CSkedraEntity* e : EntitiesOfKind(table, ESkedraKind::Line))
  {
    const CSkLine& l = *e->As<CSkLine>();
    if (l.p1.x == l.p2.x && l.p1.x > 100.0 && l.p1.x < 190.0)
    {
      // Row 0 lies between y = 190 and 200, so an inner vertical line may reach up to 190 at most.
      // The outer borders at 100 and 190 are excluded above.
      EXPECT_LE(std::max(l.p1.y, l.p2.y), 190.0);
    }
  }
  // An overlapping merge replaces the earlier one.
  table.SetMergeRow(0, 1, 0, 1);
  // The first drawing has to go before the second, or TextsEqual would still find the old title at
  // 145 first. The cell texts survive this call, as the next Draw shows them again.
  table.ClearEtt(1, 0);
  table.Draw(0, 1);
  // The title now spans rows 0 and 1 of column 0 alone, so its centre is (100 + 120) / 2 = 110.
  EXPECT_NEAR(TextsEqual(table, "TITLE")[0].p.x, 110.0, kTol);
  EXPECT_EQ(TextsEqual(table, "HIDDEN").size(), 1u);
}

TEST(SkedraTable, GridModesDrawTheirLines)
{
  struct Case
  {
    const char* name;
    int mode, grid;
    int horizontal, vertical;
  };
  // Two rows have three horizontal borders and three columns have four vertical ones. In mode 1
  // the grid value works as bits, 1 for horizontal and 2 for vertical, while mode 0 draws every
  // line even with a grid value of 0.
  const Case cases[] = {{"every line", 0, 0, 3, 4},
                        {"horizontal only", 1, 1, 3, 0},
                        {"vertical only", 1, 2, 0, 4},
                        {"both", 1, 3, 3, 4}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra target;
    CGridSkedraEx table(&target);
    Build(table);
    table.SetGridLines(c.grid);
    table.Draw(c.mode, 0);
    int h = 0, v = 0;
    // The exact counts also require a border to be one line over the whole table, not one piece
    // per cell.
    for (const CSkedraEntity* e : EntitiesOfKind(table, ESkedraKind::Line))
      (e->As<CSkLine>()->p1.y == e->As<CSkLine>()->p2.y ? h : v)++;
    EXPECT_EQ(h, c.horizontal);
    EXPECT_EQ(v, c.vertical);
  }
}

TEST(SkedraTable, OutlineShadeAndStructureAcrossMerges)
{
  CSkedra target;
  target.SetScaleDim(2.0);
  CGridSkedraEx table(&target);
  Build(table);
  table.Draw(0, 1);
  target << table;
  // The structure survives the merge: an outline and a title placed from the row count follow.
  EXPECT_EQ(table.GetRowCount(), 2);
  // Drawn after the first merge into the target, so it depends on the table still knowing its
  // rows, columns and sizes.
  table.DrawOutLine();
  table.DrawOutLineShade(255);
  target << table;
  EXPECT_EQ(table.GetShadeValue(), 255);
  const auto solids = EntitiesOfKind(target, ESkedraKind::Solid);
  ASSERT_EQ(solids.size(), 2u);
  const CSkSolid& right = *solids[0]->As<CSkSolid>();
  // The first solid is the strip along the right side and the second lies below the table, so this
  // order matters here.
  EXPECT_NEAR(right.p[1].x - right.p[0].x, 3.0, kTol); // 1.5 paper mm at scale 2
  const CDRect r = target.GetExtRect();
  // The shadow widens the extent by 3: 190 + 3 on the right and 180 - 3 below, where top holds the
  // smaller y.
  EXPECT_NEAR(r.right, 193.0, kTol);
  EXPECT_NEAR(r.top, 180.0 - 3.0, kTol);
}

TEST(SkedraTable, OutsideWritesAreIgnoredAndCounted)
{
  CSkedra target;
  CGridSkedraEx table(&target);
  Build(table);
  table.SetTextMatrix(5, 0, "X", 9);
  table.SetTextMatrix(0, -1, "X", 9);
  table.SetRowHeight(9, 1.0);
  // The range starts inside the grid but ends at column 7, so the merge as a whole is refused and
  // counts once.
  table.SetMergeCol(0, 1, 7, 1);
  EXPECT_EQ(table.GetSkippedCount(), 4);
  table.SetRowCount(1); // shrinking drops the second row
  EXPECT_EQ(table.GetRowCount(), 1);
  table.SetTextMatrix(1, 0, "X", 9);
  // Row 1 was valid before the shrink. The shrink itself adds nothing to the count, this write
  // does.
  EXPECT_EQ(table.GetSkippedCount(), 5);

  // A table without rows or columns must accept the drawing calls and produce no entities.
  CGridSkedraEx none(&target);
  none.Draw(0, 1);
  none.DrawOutLine();
  none.DrawOutLineShade(1);
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST(SkedraTable, NumbersAndElevationTexts)
{
  CSkedra target;
  CGridSkedraEx table(&target);
  Build(table);
  // Halves round up: 1.0005 to three decimals gives 1.001, and 2.5 to none gives 3, where rounding
  // halves to even would give 2.
  table.SetTextMatrixDouble(0, 0, 1.0005, 9, 3);
  table.SetTextMatrixDouble(0, 1, 2.5, 9, 0);
  table.SetTextMatrixElevation(1, 2, "EL", 9, 3.0);
  table.Draw(0, 1);
  EXPECT_EQ(TextsEqual(table, "1.001").size(), 1u);
  EXPECT_EQ(TextsEqual(table, "3").size(), 1u);
  const auto el = TextsEqual(table, "EL");
  ASSERT_EQ(el.size(), 1u);
  EXPECT_NEAR(el[0].dAngle, 90.0, kTol);
  // The text is turned by 90 degrees and shifted by the last argument from the middle of column 2,
  // (150 + 190) / 2 = 170.
  EXPECT_NEAR(el[0].p.x, 170.0 + 3.0, kTol);
}

} // namespace
