// Merging equal neighbouring texts of the grid and the cell store's merge bookkeeping.
#include "Grid/GridMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Position and size of a merge, counted in cells, not pixels.
struct CRect4
{
  int row, col, rows, cols;
  // Lets EXPECT_EQ compare whole vectors of merges.
  bool operator==(const CRect4&) const = default;
};

// Used by the test library when a comparison fails, so a merge prints as (0,0 1x2) and not as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const CRect4& r)
{
  return os << "(" << r.row << "," << r.col << " " << r.rows << "x" << r.cols << ")";
}

// A grid of the texts, row by row; "#" marks a bound cell showing "A".
CGridCells MakeCells(const std::vector<std::vector<std::string>>& texts)
{
  CGridCells cells;
  // The first row sets the column count, so texts must not be empty and no later row may be
  // shorter than the first.
  cells.Reset(static_cast<int>(texts.size()), static_cast<int>(texts[0].size()), 0, 0);
  for (int r = 0; r < cells.GetRowCount(); ++r)
    for (int c = 0; c < cells.GetColumnCount(); ++c)
    {
      CGridCell& cell = *cells.GetCell(r, c);
      // A bound cell shows the same "A" as its neighbours, so only its binding can be what keeps
      // it out of a merge; -1 means unbound.
      cell.m_strText = texts[r][c] == "#" ? "A" : texts[r][c].c_str();
      cell.m_nBinding = texts[r][c] == "#" ? 0 : -1;
    }
  return cells;
}

// Lists merges row by row, so the expected lists must have the same order.
std::vector<CRect4> Merges(const CGridCells& cells)
{
  std::vector<CRect4> merges;
  for (int r = 0; r < cells.GetRowCount(); ++r)
    for (int c = 0; c < cells.GetColumnCount(); ++c)
    {
      const CGridCell& cell = *cells.GetCell(r, c);
      // Only the first cell of a merge names itself as the origin. Covered cells name another
      // cell, and unmerged ones are not listed.
      if (cell.m_nMergeRow == r && cell.m_nMergeCol == c)
        merges.push_back({r, c, cell.m_nSpanRows, cell.m_nSpanCols});
    }
  return merges;
}

struct MergeCase
{
  const char* name;
  std::vector<std::vector<std::string>> texts;
  BOOL horizontal, vertical;
  std::vector<CRect4> expected;
};
} // namespace

// Texts join across a row first, and rows then join only where their spans cover the same columns.
// In A A over A B, the first row becomes one span of two columns, so the single A below it stays
// alone. Empty texts stay apart, and a trailing line break makes a text different.
TEST(PlatformDialogGridMerge, EqualTextsTable)
{
  const MergeCase cases[] = {
      {"equal header texts over columns", {{"A", "A", "B"}}, TRUE, TRUE, {{0, 0, 1, 2}}},
      {"equal texts over rows", {{"A", "B"}, {"A", "C"}}, TRUE, TRUE, {{0, 0, 2, 1}}},
      {"a title over two columns repeated in two rows becomes one block",
       {{"주철근", "주철근", "X"}, {"주철근", "주철근", "Y"}},
       TRUE,
       TRUE,
       {{0, 0, 2, 2}}},
      {"rows join only over spans of the same columns", {{"A", "A"}, {"A", "B"}}, TRUE, TRUE, {{0, 0, 1, 2}}},
      {"empty texts do not merge", {{"", ""}, {"", ""}}, TRUE, TRUE, {}},
      {"blanks count: 'mm ' and ' mm' stay apart", {{"mm ", " mm"}}, TRUE, TRUE, {}},
      {"a bound cell never merges", {{"A", "#", "A"}, {"#", "A", "A"}}, TRUE, TRUE, {{1, 1, 1, 2}}},
      {"vertical only", {{"A", "A"}, {"A", "A"}}, FALSE, TRUE, {{0, 0, 2, 1}, {0, 1, 2, 1}}},
      {"horizontal only", {{"A", "A"}, {"A", "A"}}, TRUE, FALSE, {{0, 0, 1, 2}, {1, 0, 1, 2}}},
      {"texts with line breaks compare whole", {{"구분\n", "구분\n", "구분"}}, TRUE, TRUE, {{0, 0, 1, 2}}},
  };
  for (const MergeCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CGridCells cells = MakeCells(c.texts);
    // The row and column limits are inclusive, and the final -1 leaves the formats as they are.
    MergeEqualTexts(cells, 0, cells.GetRowCount() - 1, 0, cells.GetColumnCount() - 1, c.horizontal,
                    c.vertical, -1);
    EXPECT_EQ(Merges(cells), c.expected);
  }
}

TEST(PlatformDialogGridMerge, RangeIsCutToTheGridAndRespected)
{
  // The callers pass one row past the header; the rows outside the range stay apart.
  CGridCells cells = MakeCells({{"A", "A"}, {"A", "A"}, {"A", "A"}});
  // Column 5 does not exist and is cut to 1. Row 2 has the same texts but lies outside the range,
  // so the block is 2 x 2, not 3 x 2.
  MergeEqualTexts(cells, 0, 1, 0, 5, TRUE, TRUE, -1);
  EXPECT_EQ(Merges(cells), (std::vector<CRect4>{{0, 0, 2, 2}}));
  // A range wholly below the grid does nothing and leaves the earlier merge alone.
  MergeEqualTexts(cells, 5, 9, 0, 1, TRUE, TRUE, -1);
  EXPECT_EQ(Merges(cells).size(), 1u);
}

TEST(PlatformDialogGridMerge, FormatIsGivenToMergedCellsOnly)
{
  CGridCells cells = MakeCells({{"A", "A", "B"}});
  MergeEqualTexts(cells, 0, 0, 0, 2, TRUE, TRUE, 37);
  // Both the first and the covered cell get the format, while the single B keeps the default.
  EXPECT_EQ(cells.GetCell(0, 0)->m_nFormat, 37u);
  EXPECT_EQ(cells.GetCell(0, 1)->m_nFormat, 37u);
  EXPECT_EQ(cells.GetCell(0, 2)->m_nFormat, GRID_FORMAT_DEFAULT);
  MergeEqualTexts(cells, 0, 0, 0, 2, TRUE, TRUE, -1);
  EXPECT_EQ(cells.GetCell(0, 1)->m_nFormat, 37u) << "-1 keeps the formats";
}

TEST(PlatformDialogGridMerge, CoveredCellsKeepTextsAndRemergeReplacesOldMerges)
{
  CGridCells cells = MakeCells({{"A", "A", "A"}});
  MergeEqualTexts(cells, 0, 0, 0, 2, TRUE, TRUE, -1);
  EXPECT_EQ(cells.GetCell(0, 2)->m_strText, "A");
  // Covering hides a cell but does not clear it, so its text is there again when the merge goes.
  EXPECT_TRUE(cells.GetCell(0, 2)->IsCovered(0, 2));
  cells.GetCell(0, 1)->m_strText = "B";
  // Merging again first drops the old merges in the range: with A, B, A no neighbours are equal,
  // and nothing may remain of the former span of three.
  MergeEqualTexts(cells, 0, 0, 0, 2, TRUE, TRUE, -1);
  EXPECT_TRUE(Merges(cells).empty());
}

// Each cell of a merge stores the row of its origin, so inserting or deleting a row has to shift
// those numbers as well as the cells.
TEST(PlatformDialogGridCells, RowInsertAndDeleteKeepMergesConsistent)
{
  CGridCells cells = MakeCells({{"A", "A"}, {"B", "C"}, {"D", "D"}});
  MergeEqualTexts(cells, 0, 2, 0, 1, TRUE, TRUE, -1);
  ASSERT_EQ(Merges(cells), (std::vector<CRect4>{{0, 0, 1, 2}, {2, 0, 1, 2}}));
  // The new row goes in above B C: the merge in row 0 stays, the one in row 2 moves to 3.
  cells.InsertRow(1);
  EXPECT_EQ(Merges(cells), (std::vector<CRect4>{{0, 0, 1, 2}, {3, 0, 1, 2}}));
  int r = -1, c = -1;
  // Asked from the covered cell (3, 1); the -1 start values make sure that both results are really
  // written.
  cells.GetMergeOrigin(3, 1, r, c);
  EXPECT_EQ(r, 3);
  EXPECT_EQ(c, 0);
  // The merge in row 0 goes with its row, and the other moves from 3 to 2. The row now on top must
  // not look covered by the deleted one.
  cells.DeleteRow(0);
  EXPECT_EQ(Merges(cells), (std::vector<CRect4>{{2, 0, 1, 2}}));
  EXPECT_FALSE(cells.GetCell(0, 1)->IsCovered(0, 1));
  // Cuts three rows to two, so the merge in row 2 loses its cells and must vanish with them.
  cells.SetRowCount(2);
  EXPECT_TRUE(Merges(cells).empty()) << "a merge beyond the new end is removed";
}

TEST(PlatformDialogGridCells, LayoutHitTestsFollowModelSizes)
{
  CGridCells cells;
  cells.Reset(3, 3, 1, 1);
  cells.SetColumnWidth(1, 0);
  cells.SetRowHeight(0, 35);
  // Each row and column includes its first pixel and excludes its end. Row 0 covers y 0 to 34, so
  // y = 35 is row 1. Column 0 covers x 0 to 79 and the hidden column 1 has no pixels, so x = 80
  // falls into column 2.
  struct
  {
    const char* name;
    int x, y;
    BOOL hit;
    int row, col;
  } const cases[] = {
      {"top-left corner", 0, 0, TRUE, 0, 0},
      {"second row starts after a 35 px row", 10, 35, TRUE, 1, 0},
      {"a hidden column is skipped", 80, 40, TRUE, 1, 2},
      {"beyond the last column", 160, 40, FALSE, 0, 0},
      {"negative point", -1, 5, FALSE, 0, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    int row = -1, col = -1;
    EXPECT_EQ(cells.HitTest(c.x, c.y, row, col), c.hit);
    // Without a hit, the row and column in the table are only fillers and are not compared.
    if (c.hit)
    {
      EXPECT_EQ(row, c.row);
      EXPECT_EQ(col, c.col);
    }
  }
  // 80 + 0 + 80 wide and 35 + 20 + 20 high, so x = 160 is the first point outside.
  EXPECT_EQ(cells.GetTotalWidth(), 160);
  EXPECT_EQ(cells.GetTotalHeight(), 75);
}
