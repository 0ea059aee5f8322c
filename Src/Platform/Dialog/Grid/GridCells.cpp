// The grid's cell store: size, layout, merges and editability.
#include "Grid/GridCells.h"

#include <algorithm>

// Holds the cells as a vector of rows beside matching height and width lists, so whatever changes
// the size must change these and the counts together, as Resize, InsertRow and DeleteRow do. A
// merge is stored in its cells: they name the first cell, which alone carries the span. Methods
// that insert or cut rows remove the merges that would be torn, through RemoveMergeAt, and
// renumber the rest. Layout positions are sums of heights and widths, which HitTest searches for a
// point.
void CGridCells::Reset(int rows, int cols, int fixedRows, int fixedCols)
{
  m_rows.clear();
  m_heights.clear();
  m_widths.clear();
  m_radioGroups.clear();
  // With the counts at 0 Resize sees no shrinking, and the emptied vectors make the new cells and
  // sizes default ones.
  m_nRows = m_nCols = 0;
  m_nAddedRows = m_nAddedCols = 0;
  Resize(std::max(rows, 0), std::max(cols, 0));
  SetFixedRowCount(fixedRows);
  SetFixedColumnCount(fixedCols);
}

void CGridCells::Resize(int rows, int cols)
{
  m_rows.resize(rows);
  for (auto& cells : m_rows)
    cells.resize(cols);
  m_heights.resize(rows, GRID_DEFAULT_ROW_HEIGHT);
  m_widths.resize(cols, GRID_DEFAULT_COLUMN_WIDTH);
  // Compared before the counts are overwritten; DropMergesBeyondSize then needs the new counts.
  const BOOL shrunk = rows < m_nRows || cols < m_nCols;
  m_nRows = rows;
  m_nCols = cols;
  if (shrunk)
    DropMergesBeyondSize();
}

void CGridCells::SetRowCount(int rows)
{
  Resize(std::max(rows, 0), m_nCols);
}
void CGridCells::SetColumnCount(int cols)
{
  Resize(m_nRows, std::max(cols, 0));
}

void CGridCells::EnsureCell(int row, int col)
{
  if (row >= m_nRows || col >= m_nCols)
    Resize(std::max(m_nRows, row + 1), std::max(m_nCols, col + 1));
}

CGridCell* CGridCells::GetCell(int row, int col)
{
  return IsValid(row, col) ? &m_rows[row][col] : nullptr;
}

const CGridCell* CGridCells::GetCell(int row, int col) const
{
  return IsValid(row, col) ? &m_rows[row][col] : nullptr;
}

BOOL CGridCells::IsEditable(int row, int col) const
{
  const CGridCell* cell = GetCell(row, col);
  if (!cell || !m_bEditable || IsFixed(row, col) || cell->IsCovered(row, col))
    return FALSE;
  return !(cell->m_nAttribute & GRID_ATTR_READONLY) && !(cell->m_nState & GVIS_READONLY);
}

int CGridCells::InsertRow(int row)
{
  if (row < 0 || row >= m_nRows)
    row = m_nRows;
  // Merges crossing the new row would be split; they are removed like those of a deleted row.
  for (int c = 0; c < m_nCols && row < m_nRows; ++c)
  {
    const CGridCell& cell = m_rows[row][c];
    // A merge that starts at row itself is not split and moves down whole: with row 3, one over
    // rows 2-4 is removed, one over rows 3-4 becomes 4-5.
    if (cell.m_nMergeRow >= 0 && cell.m_nMergeRow < row)
      RemoveMergeAt(cell.m_nMergeRow, cell.m_nMergeCol);
  }
  m_rows.insert(m_rows.begin() + row, std::vector<CGridCell>(m_nCols));
  m_heights.insert(m_heights.begin() + row, GRID_DEFAULT_ROW_HEIGHT);
  ++m_nRows;
  // Rows below already sit one place lower, so the first-cell rows stored in them must follow.
  for (int r = row + 1; r < m_nRows; ++r)
    for (auto& cell : m_rows[r])
      if (cell.m_nMergeRow >= row)
        ++cell.m_nMergeRow;
  return row;
}

void CGridCells::DeleteRow(int row)
{
  if (row < 0 || row >= m_nRows)
    return;
  for (int c = 0; c < m_nCols; ++c)
  {
    const CGridCell& cell = m_rows[row][c];
    // This runs before the erase, while the first cell and its span can still be found.
    if (cell.m_nMergeRow >= 0)
      RemoveMergeAt(cell.m_nMergeRow, cell.m_nMergeCol);
  }
  m_rows.erase(m_rows.begin() + row);
  m_heights.erase(m_heights.begin() + row);
  --m_nRows;
  for (int r = row; r < m_nRows; ++r)
    for (auto& cell : m_rows[r])
      if (cell.m_nMergeRow > row)
        --cell.m_nMergeRow;
}

void CGridCells::SetRowHeight(int row, int height)
{
  if (row >= 0 && row < m_nRows)
    m_heights[row] = std::max(height, 0);
}

void CGridCells::SetColumnWidth(int col, int width)
{
  if (col >= 0 && col < m_nCols)
    m_widths[col] = std::max(width, 0);
}

int CGridCells::GetRowHeight(int row) const
{
  return row >= 0 && row < m_nRows ? m_heights[row] : 0;
}
int CGridCells::GetColumnWidth(int col) const
{
  return col >= 0 && col < m_nCols ? m_widths[col] : 0;
}

int CGridCells::GetRowTop(int row) const
{
  // Clamping lets row equal the count, which gives the total height; GetCellRect needs this for
  // the lower edge of the last row.
  row = std::clamp(row, 0, m_nRows);
  int top = 0;
  for (int r = 0; r < row; ++r)
    top += m_heights[r];
  return top;
}

int CGridCells::GetColumnLeft(int col) const
{
  col = std::clamp(col, 0, m_nCols);
  int left = 0;
  for (int c = 0; c < col; ++c)
    left += m_widths[c];
  return left;
}

BOOL CGridCells::HitTest(int x, int y, int& row, int& col) const
{
  if (x < 0 || y < 0)
    return FALSE;
  int r = 0;
  for (int top = 0; r < m_nRows; ++r)
  {
    top += m_heights[r];
    if (y < top)
      break;
  }
  int c = 0;
  // A column of width 0 does not move left and so is not hit: with widths 80, 0, 80, x = 80 falls
  // in column 2.
  for (int left = 0; c < m_nCols; ++c)
  {
    left += m_widths[c];
    if (x < left)
      break;
  }
  if (r >= m_nRows || c >= m_nCols)
    return FALSE;
  row = r;
  col = c;
  return TRUE;
}

void CGridCells::RemoveMergeAt(int originRow, int originCol)
{
  CGridCell* origin = GetCell(originRow, originCol);
  if (!origin)
    return;
  // The span is clipped to the grid, as after shrinking a merge may reach past the new end.
  const int lastRow = std::min(originRow + origin->m_nSpanRows, m_nRows);
  const int lastCol = std::min(originCol + origin->m_nSpanCols, m_nCols);
  for (int r = originRow; r < lastRow; ++r)
    for (int c = originCol; c < lastCol; ++c)
    {
      CGridCell& cell = m_rows[r][c];
      if (cell.m_nMergeRow == originRow && cell.m_nMergeCol == originCol)
      {
        cell.m_nMergeRow = cell.m_nMergeCol = -1;
        cell.m_nSpanRows = cell.m_nSpanCols = 1;
      }
    }
}

// Checking first cells is enough: they are the top-left ones, so while any cell of a merge
// remains, its first cell remains too.
void CGridCells::DropMergesBeyondSize()
{
  for (int r = 0; r < m_nRows; ++r)
    for (int c = 0; c < m_nCols; ++c)
    {
      const CGridCell& cell = m_rows[r][c];
      if (cell.m_nMergeRow == r && cell.m_nMergeCol == c &&
          (r + cell.m_nSpanRows > m_nRows || c + cell.m_nSpanCols > m_nCols))
        RemoveMergeAt(r, c);
    }
}

void CGridCells::Merge(int firstRow, int firstCol, int lastRow, int lastCol)
{
  if (!IsValid(firstRow, firstCol) || !IsValid(lastRow, lastCol) || lastRow < firstRow || lastCol < firstCol)
    return;
  // An overlapped merge is dissolved whole, including its cells outside the rectangle; otherwise
  // those could still name a first cell that now belongs to this merge.
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstCol; c <= lastCol; ++c)
      if (m_rows[r][c].m_nMergeRow >= 0)
        RemoveMergeAt(m_rows[r][c].m_nMergeRow, m_rows[r][c].m_nMergeCol);
  if (firstRow == lastRow && firstCol == lastCol)
    return;
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstCol; c <= lastCol; ++c)
    {
      m_rows[r][c].m_nMergeRow = firstRow;
      m_rows[r][c].m_nMergeCol = firstCol;
    }
  m_rows[firstRow][firstCol].m_nSpanRows = lastRow - firstRow + 1;
  m_rows[firstRow][firstCol].m_nSpanCols = lastCol - firstCol + 1;
}

void CGridCells::Unmerge(int firstRow, int firstCol, int lastRow, int lastCol)
{
  // The rectangle is clipped, so it may reach beyond the grid; a merge that merely extends into it
  // from above or the left stays.
  for (int r = std::max(firstRow, 0); r <= std::min(lastRow, m_nRows - 1); ++r)
    for (int c = std::max(firstCol, 0); c <= std::min(lastCol, m_nCols - 1); ++c)
      if (m_rows[r][c].m_nMergeRow == r && m_rows[r][c].m_nMergeCol == c)
        RemoveMergeAt(r, c);
}

void CGridCells::GetMergeOrigin(int row, int col, int& originRow, int& originCol) const
{
  const CGridCell* cell = GetCell(row, col);
  originRow = cell && cell->m_nMergeRow >= 0 ? cell->m_nMergeRow : row;
  originCol = cell && cell->m_nMergeRow >= 0 ? cell->m_nMergeCol : col;
}

void CGridCells::NoteAdded(int row, int col)
{
  m_nAddedRows = std::max(m_nAddedRows, row + 1);
  m_nAddedCols = std::max(m_nAddedCols, col + 1);
}

void CGridCells::AddRadioGroup(int firstRow, int firstCol, int lastRow, int lastCol)
{
  m_radioGroups.push_back({firstRow, firstCol, lastRow, lastCol});
}

std::vector<std::pair<int, int>> CGridCells::RadioGroupOf(int row, int col) const
{
  std::vector<std::pair<int, int>> members;
  // Searched from the newest group back, so a later rectangle overrides an earlier one.
  for (auto group = m_radioGroups.rbegin(); group != m_radioGroups.rend(); ++group)
  {
    if (row < group->firstRow || row > group->lastRow || col < group->firstCol || col > group->lastCol)
      continue;
    // Other cells in the rectangle do not count: with radio cells in columns 1 and 3 of one row,
    // the cell in column 3 is at position 1.
    for (int r = group->firstRow; r <= group->lastRow; ++r)
      for (int c = group->firstCol; c <= group->lastCol; ++c)
        if (const CGridCell* cell = GetCell(r, c); cell && cell->m_nKind == GRID_KIND_RADIO)
          members.emplace_back(r, c);
    break;
  }
  return members;
}
