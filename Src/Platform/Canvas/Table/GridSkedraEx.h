// CGridSkedraEx: a table drawn on the canvas. It is itself a child canvas of its target (scale,
// look, text state inherited; merged into the target with <<) and keeps its structure (rows,
// columns, sizes, merges, texts) across merges.
#pragma once

#include "Skedra/Skedra.h"

#include <vector>

class CGridSkedraEx : public CSkedra
{
public:
  // A child of the target; null gives a table on a default canvas.
  explicit CGridSkedraEx(CSkedra* target);
  CGridSkedraEx(const CGridSkedraEx&) = delete;
  CGridSkedraEx& operator=(const CGridSkedraEx&) = delete;

  // Counts may shrink; cells, sizes and merges beyond the new size go.
  void SetRowCount(int rows);
  void SetColumnCount(int columns);
  int GetRowCount() const { return static_cast<int>(m_rowHeights.size()); }
  int GetColumnCount() const { return static_cast<int>(m_columnWidths.size()); }
  // Drawing units.
  void SetRowHeight(int row, double height);
  void SetColumnWidth(int column, double width);
  double GetRowHeight(int row) const;
  double GetColumnWidth(int column) const;

  // Code bits: 1 centre horizontally, 2 left, 4 right, 8 centre vertically (else the text stands on
  // the lower margin), 16 wrap long lines at blanks to the cell width; "\n" always starts a line.
  void SetTextMatrix(int row, int column, const CString& text, int code = 9);
  // The value with the decimals (rounded half up).
  void SetTextMatrixDouble(int row, int column, double value, int code = 9, int decimals = 3);
  // The text turned by 90 degrees (reading upwards), shifted by offset along x.
  void SetTextMatrixElevation(int row, int column, const CString& text, int code = 9, double offset = 0.0);
  CString GetTextMatrix(int row, int column) const;

  // Merges the cells c1..c2 of the row, or the rows r1..r2 of the column; a merge overlapping an
  // earlier one replaces it.
  void SetMergeCol(int row, int c1, int c2, int nReserved = 1);
  void SetMergeRow(int r1, int r2, int column, int nReserved = 1);
  // Lines drawn by Draw(1, ...): 1 horizontal, 2 vertical, 3 both.
  void SetGridLines(int mode) { m_nGridLines = mode; }
  // Cell margin in drawing units (not multiplied by the scale).
  void SetMargin(double margin) { m_dMargin = margin; }
  // The top-left corner of row 0.
  void SetBasePoint(const CDPoint& p)
  {
    m_base = p;
    ForgetEdges();
  }
  const CDPoint& GetBasePoint() const { return m_base; }

  // useGridMode 0: every cell line, respecting merges; 1: the lines of SetGridLines. texts 0 leaves
  // the texts out.
  void Draw(int useGridMode = 0, int texts = 1);
  // The outer frame in the current look.
  void DrawOutLine();
  // A filled shadow band of 1.5 paper mm along the right and bottom edges; the value is kept.
  void DrawOutLineShade(int value = 255);
  int GetShadeValue() const { return m_nShade; }
  // Writes and merges outside the grid, ignored.
  int GetSkippedCount() const { return m_nSkipped; }

private:
  struct Cell
  {
    CString strText;
    int nCode = 9;
    bool bElevation = false;
    double dOffset = 0.0;
  };
  struct Merge
  {
    int r1, c1, r2, c2;
  };

  bool InGrid(int row, int column) const;
  Cell* CellAt(int row, int column);
  const Merge* MergeOf(int row, int column) const;
  void AddMerge(const Merge& merge);
  double RowTop(int row) const;
  double ColumnLeft(int column) const;
  void ForgetEdges()
  {
    m_rowTops.clear();
    m_columnLefts.clear();
  }
  void DrawLines(bool horizontal, bool vertical);
  void DrawCellText(int row, int column, const Cell& cell);

  std::vector<double> m_rowHeights;
  std::vector<double> m_columnWidths;
  std::vector<std::vector<Cell>> m_cells;
  std::vector<Merge> m_merges;
  int m_nGridLines = 3;
  double m_dMargin = 1.0;
  CDPoint m_base;
  // RowTop and ColumnLeft of every line, summed once after the sizes or the base last changed.
  mutable std::vector<double> m_rowTops;
  mutable std::vector<double> m_columnLefts;
  int m_nShade = 0;
  int m_nSkipped = 0;
};
