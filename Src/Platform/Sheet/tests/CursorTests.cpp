// The cursor's moves and blocks: rows kept and restored, blocks that do not move it, table
// borders, figures beside text and automatic page division.
#include "Markup/XLFormatText.h"

#include "Control/XLControl.h"
#include "SheetGrid.h"
#include "Workbook/SheetWorkbook.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using ksar::test::SheetGrid;

namespace
{

// googletest builds a new fixture for each test, so each starts with an empty workbook of its own.
// Tests make their own cursor on m_xl; m_text has no control at all and serves only to show that
// such a cursor can be called.
class CursorTest : public testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(m_xl.NewXL()); }
  CSheetData& Sheet() { return *m_xl.GetWorkbook()->GetActiveSheet(); }
  std::string Text(LONG row, LONG col)
  {
    const CSheetCell* c = Sheet().FindCell(row, col);
    // Tells a cell that does not exist from one with an empty text.
    return c ? c->strText.str() : std::string("<none>");
  }

  CXLControl m_xl{0};
  CXLFormatText m_text{nullptr, 0, 0};
};

CSkedra Figure()
{
  CSkedra c;
  c.Rectangle(0, 0, 80, 40);
  c.LineTo(0, 0, 80, 40);
  return c;
}

// Rows count from 0 and columns from 1, so column 4 is index 3. The second GoPosition keeps row 7
// but replaces the start column, and $n returns to that column: B lands under A.
TEST_F(CursorTest, GoPositionMinusOneKeepsTheRowAndSetsTheStartColumn)
{
  CXLFormatText t(&m_xl, 0, 0);
  t.GoPosition(7, 1);
  t.GoPosition(-1, 4);
  t.AddFormatText("$hA$n$hB");
  EXPECT_EQ(Text(7, 3), "A");
  EXPECT_EQ(Text(8, 3), "B");
  EXPECT_EQ(t.GetRowPostion(), 8);
}

TEST_F(CursorTest, MergeTextAndTableLeaveTheCursorWhereItWas)
{
  CXLFormatText t(&m_xl, 0, 0);
  t.GoPosition(3, 2);
  // Two columns on from column 2, so the cursor stands at index 3, where all three blocks below
  // begin.
  t.AddFormatText("$h$m+02");
  t.AddMergeFormatText(1, 2, "$c%s", "머리");
  t.AddTable(4, 5, 1, 0);
  t.AddMergeText(0, 1, "끝$n", 9);
  t.AddFormatText("X$n");
  EXPECT_EQ(t.GetRowPostion(), 4);
  // The plain text of AddMergeText is no mark-up; the next text goes into the same cell.
  EXPECT_EQ(Text(3, 3), "끝$nX");
  const CSheetRange* merge = Sheet().FindMerge(3, 3);
  ASSERT_NE(merge, nullptr);
  // Extents count the cells beyond the first: 0 and 1 give one row and two columns. This merge has
  // replaced the larger one made from the same cell.
  EXPECT_EQ(*merge, (CSheetRange{3, 3, 3, 4}));
}

// Extents 3 and 4 from row 2 and column index 2 give 4 rows and 5 columns, with a medium frame,
// thin inner lines and a bold first row.
TEST_F(CursorTest, TableBordersCoverExactlyItsCells)
{
  CXLFormatText t(&m_xl, 0, 0);
  t.GoPosition(2, 3); // column index 2
  t.AddTable(3, 4, 1, 6);
  const auto edge = [&](LONG r, LONG c, ESheetEdge e)
  {
    const auto b = Sheet().GetEffectiveStyle(r, c).edges[static_cast<std::size_t>(e)];
    // No border gives 0.
    return b ? static_cast<int>(b->weight) : 0;
  };
  const int thin = static_cast<int>(ESheetBorderWeight::Thin);
  const int medium = static_cast<int>(ESheetBorderWeight::Medium);
  // Extents 3 and 4 as the merges count them: rows 2-5, columns 2-6, as a writer that merges a
  // label over "$me4" and a value over "$me5" in a table of extent 10 expects.
  for (LONG r = 1; r <= 6; ++r)
    for (LONG c = 1; c <= 7; ++c)
    {
      SCOPED_TRACE(testing::Message() << "row " << r << " col " << c);
      const bool inside = r >= 2 && r <= 5 && c >= 2 && c <= 6;
      EXPECT_EQ(edge(r, c, ESheetEdge::Top), inside ? (r == 2 ? medium : thin) : 0);
      EXPECT_EQ(edge(r, c, ESheetEdge::Left), inside ? (c == 2 ? medium : thin) : 0);
      EXPECT_EQ(edge(r, c, ESheetEdge::Bottom), inside ? (r == 5 ? medium : thin) : 0);
      EXPECT_EQ(edge(r, c, ESheetEdge::Right), inside ? (c == 6 ? medium : thin) : 0);
      EXPECT_EQ(Sheet().GetEffectiveStyle(r, c).bold.value_or(false), inside && r == 2);
    }
}

// The figure moves the cursor from row 4 to 14, and PopRow brings it back to the pushed row.
// Column 16 is index 15, to the right of the 14 columns the figure covers.
TEST_F(CursorTest, TextContinuesBesideAFigureBetweenPushAndPop)
{
  CXLFormatText t(&m_xl, 0, 0);
  t.GoPosition(4, 1);
  t.PushRow();
  CSkedra figure = Figure();
  t.InsertSkedra(&figure, nullptr, 10, 14);
  EXPECT_EQ(t.GetRowPostion(), 14);
  figure.ClearEtt(); // the workbook keeps its own copy
  t.PopRow();
  t.GoPosition(-1, 16);
  t.AddFormatText("$h옆$n");
  EXPECT_EQ(Text(4, 15), "옆");
  ASSERT_EQ(Sheet().GetPictures().size(), 1u);
  const CSheetPicture& p = Sheet().GetPictures()[0];
  EXPECT_EQ(std::tuple(p.nRow, p.nCol, p.nRows, p.nCols), std::tuple(4, 0, 10, 14));
  // Still has its objects although the caller's canvas was cleared after the insert.
  EXPECT_GT(p.canvas->GetObjCount(), 0);
}

TEST_F(CursorTest, FigureWithoutColumnsTakesThePrintWidthAndTheRowsLeftOnThePage)
{
  m_xl.OpenXL("DravoExcelBM.dll", "");
  ASSERT_TRUE(m_xl.SetActiveSheet("DOM"));
  struct Case
  {
    const char* name;
    LONG row;
    LONG number;
    LONG rows;
  };
  // In each case the height is the smaller of the number and the rows left on the 50-row page: 22
  // of 46 at row 4, 20 left at row 30, and 100 - 60 = 40 at row 60.
  const Case cases[] = {{"a row count at row 4", 4, 22, 22},
                        {"the cursor row at row 30 of a 50-row page", 30, 30, 20},
                        {"on the second page", 60, 45, 40}};
  CSkedra figure = Figure();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CXLFormatText t(&m_xl, 0, 0);
    t.GoPosition(c.row, 3);
    t.InsertSkedra(&figure, nullptr, c.number, 1);
    const CSheetPicture& p = Sheet().GetPictures().back();
    // The box starts at column 0 and is 26 wide, wherever the cursor's column is.
    EXPECT_EQ(std::tuple(p.nRow, p.nCol, p.nRows, p.nCols), std::tuple(c.row, 0, c.rows, 26));
    EXPECT_EQ(t.GetRowPostion(), c.row + c.rows);
  }
  // A shared canvas takes the same box and is not copied.
  const auto shared = std::make_shared<const CSkedra>(figure);
  CXLFormatText t(&m_xl, 0, 0);
  t.GoPosition(4, 3);
  t.InsertSharedSkedra(shared, 22, 1);
  const CSheetPicture& p = Sheet().GetPictures().back();
  using Box = std::tuple<LONG, LONG, LONG, LONG>;
  EXPECT_EQ(Box(p.nRow, p.nCol, p.nRows, p.nCols), Box(4, 0, 22, 26));
  // The same object, not an equal one; InsertSkedra above takes a copy instead.
  EXPECT_EQ(p.canvas.get(), shared.get());
}

// An empty canvas and a null one both move the cursor by their 8 rows, so text after a missing
// figure stays where the layout expects it. Each leaves one diagnostic.
TEST_F(CursorTest, EmptyFigureInsertsNothingButKeepsItsRows)
{
  CXLFormatText t(&m_xl, 0, 0);
  CSkedra empty;
  t.InsertSkedra(&empty, nullptr, 8, 14);
  t.InsertSkedra(nullptr, nullptr, 8, 14);
  EXPECT_TRUE(Sheet().GetPictures().empty());
  EXPECT_EQ(t.GetRowPostion(), 16);
  EXPECT_EQ(m_xl.GetDiagnostics().size(), 2u);
}

TEST_F(CursorTest, PageBreaksFallAtPageStartsOnlyWithAutomaticDivision)
{
  for (const BOOL automatic : {TRUE, FALSE})
  {
    SCOPED_TRACE(automatic ? "automatic" : "manual");
    // A workbook for each pass, so that breaks from the automatic one cannot show up in the manual
    // one.
    CXLControl xl(0);
    xl.NewXL();
    CXLFormatText t(&xl, 0, 0);
    t.SetRowPerPage(10);
    t.SetAutoDivePage(automatic);
    for (int i = 0; i < 35; ++i)
      t.AddFormatText("$h%d$n", i);
    // 35 lines fill rows 0 to 34. Row 0 gets no break, and row 40 is never reached.
    const std::set<LONG> expected = automatic ? std::set<LONG>{10, 20, 30} : std::set<LONG>{};
    EXPECT_EQ(xl.GetWorkbook()->GetActiveSheet()->GetPrint().breaks, expected);
  }
}

// A cursor may outlive its workbook: its calls must do nothing, and the row height reads as 0. The
// last call does the same on a cursor that never had a control.
TEST_F(CursorTest, CursorOnAQuitWorkbookDoesNothing)
{
  CXLFormatText t(&m_xl, 0, 0);
  m_xl.QuitXL();
  t.AddFormatText("$hA$n");
  t.AddTable(2, 2, 1, 0);
  t.InsertSkedra(nullptr, nullptr, 3, 3);
  t.SetRowPerPage(20);
  EXPECT_EQ(t.GetRowHeight(), 0);
  m_text.AddFormatText("$h$n");
  SUCCEED();
}

} // namespace
