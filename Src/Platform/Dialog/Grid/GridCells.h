// The cell store of the grid control: size, fixed rows and columns, row heights and column widths
// (the virtual layout that hit tests use), the cells with their merges, and editability.
#pragma once

#include "Grid/GridCell.h"

#include <utility>
#include <vector>

inline constexpr int GRID_DEFAULT_ROW_HEIGHT = 20;   // pixels
inline constexpr int GRID_DEFAULT_COLUMN_WIDTH = 80; // pixels

class CGridCells
{
public:
  // Clears every cell and merge and sets the size; heights and widths go back to the defaults.
  void Reset(int rows, int cols, int fixedRows, int fixedCols);

  int GetRowCount() const { return m_nRows; }
  int GetColumnCount() const { return m_nCols; }
  int GetFixedRowCount() const { return m_nFixedRows; }
  int GetFixedColumnCount() const { return m_nFixedCols; }
  // Resizing keeps the cells that remain; merges reaching past a new end are removed.
  void SetRowCount(int rows);
  void SetColumnCount(int cols);
  void SetFixedRowCount(int rows) { m_nFixedRows = rows < 0 ? 0 : rows; }
  void SetFixedColumnCount(int cols) { m_nFixedCols = cols < 0 ? 0 : cols; }
  // Grows the grid so that (row, col) exists.
  void EnsureCell(int row, int col);

  BOOL IsValid(int row, int col) const { return row >= 0 && col >= 0 && row < m_nRows && col < m_nCols; }
  // The cell at (row, col); nullptr outside the grid.
  CGridCell* GetCell(int row, int col);
  const CGridCell* GetCell(int row, int col) const;
  BOOL IsFixed(int row, int col) const { return row < m_nFixedRows || col < m_nFixedCols; }
  // Not fixed, not read-only by attribute or state, not covered by a merge, and the grid editable.
  BOOL IsEditable(int row, int col) const;
  void SetEditable(BOOL editable) { m_bEditable = editable; }
  BOOL IsGridEditable() const { return m_bEditable; }

  // Inserts an empty row before row (at the end for -1 or row >= count); returns its index.
  int InsertRow(int row);
  // Removes a row; merges that touched it are removed.
  void DeleteRow(int row);

  // Heights and widths in pixels; a width of 0 hides a column that still exists.
  void SetRowHeight(int row, int height);
  void SetColumnWidth(int col, int width);
  int GetRowHeight(int row) const;
  int GetColumnWidth(int col) const;
  // Sum of the heights or widths of the rows or columns before the given one.
  int GetRowTop(int row) const;
  int GetColumnLeft(int col) const;
  int GetTotalHeight() const { return GetRowTop(m_nRows); }
  int GetTotalWidth() const { return GetColumnLeft(m_nCols); }
  // The cell under a point of the layout (x, y from the grid's top-left corner); FALSE outside.
  BOOL HitTest(int x, int y, int& row, int& col) const;

  // Joins the rectangle into one merge whose first cell is its top-left cell, after removing the
  // merges it overlaps. A one-cell rectangle only removes them.
  void Merge(int firstRow, int firstCol, int lastRow, int lastCol);
  // Removes every merge whose first cell lies in the rectangle.
  void Unmerge(int firstRow, int firstCol, int lastRow, int lastCol);
  // The first cell of the merge covering (row, col), or the cell itself.
  void GetMergeOrigin(int row, int col, int& originRow, int& originCol) const;

  // The radio cells of the rectangle form one group; the last group given for a cell holds.
  void AddRadioGroup(int firstRow, int firstCol, int lastRow, int lastCol);
  // The radio cells of the group of (row, col), row by row; empty when the cell is in none.
  std::vector<std::pair<int, int>> RadioGroupOf(int row, int col) const;

  // Span of the cells added since the last Reset: one past the largest row and column.
  void NoteAdded(int row, int col);
  int GetAddedRows() const { return m_nAddedRows; }
  int GetAddedCols() const { return m_nAddedCols; }

private:
  void Resize(int rows, int cols);
  void RemoveMergeAt(int originRow, int originCol);
  void DropMergesBeyondSize();

  int m_nRows = 0;
  int m_nCols = 0;
  int m_nFixedRows = 0;
  int m_nFixedCols = 0;
  BOOL m_bEditable = TRUE;
  int m_nAddedRows = 0;
  int m_nAddedCols = 0;
  struct CRange
  {
    int firstRow, firstCol, lastRow, lastCol;
  };
  std::vector<std::vector<CGridCell>> m_rows;
  std::vector<CRange> m_radioGroups;
  std::vector<int> m_heights;
  std::vector<int> m_widths;
};
