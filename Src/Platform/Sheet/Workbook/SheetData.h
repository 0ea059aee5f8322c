// CSheetData: one sheet of the in-memory workbook: sparse cells, merges, row heights and column
// widths, style and border records over ranges, pictures and the print set-up. Positions from 0.
#pragma once

#include "Workbook/FormulaRows.h"
#include "Workbook/SheetStyle.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class CSkedraBase;

// The limits of the file format.
constexpr LONG kSheetLastRow = 1048575;
constexpr LONG kSheetLastColumn = 16383;
// A record whose last row reaches this row covers the whole column (the old format's last row).
constexpr LONG kSheetColumnWideRow = 65535;

// First row, first column, last row, last column, inclusive.
struct CSheetRange
{
  LONG nRow1 = 0;
  LONG nCol1 = 0;
  LONG nRow2 = 0;
  LONG nCol2 = 0;

  bool Contains(LONG row, LONG col) const
  {
    return row >= nRow1 && row <= nRow2 && col >= nCol1 && col <= nCol2;
  }
  bool Intersects(const CSheetRange& o) const
  {
    return nRow1 <= o.nRow2 && o.nRow1 <= nRow2 && nCol1 <= o.nCol2 && o.nCol1 <= nCol2;
  }
  // Inside the format's limits, first before last.
  bool IsValid() const
  {
    return nRow1 >= 0 && nCol1 >= 0 && nRow1 <= nRow2 && nCol1 <= nCol2 && nRow2 <= kSheetLastRow &&
           nCol2 <= kSheetLastColumn;
  }
  bool operator==(const CSheetRange&) const = default;
};

enum class ESheetCellKind : std::uint8_t
{
  Text = 0,
  Number = 1,
  Formula = 2
};

struct CSheetCell
{
  ESheetCellKind kind = ESheetCellKind::Text;
  CString strText;     // the text, or the formula with its leading '='
  double dValue = 0.0; // a number
  int nDecimals = -1;  // decimals of a number or a formula's result; -1 general
  CSheetStyle style;   // the cell's own marks, over every record below
};

// A style over a range (fonts, alignment).
struct CSheetStyleRecord
{
  CSheetRange range;
  CSheetStyle style;
};

// A border on one edge of every cell of the range (an outline is four one-cell-wide records).
struct CSheetBorderRecord
{
  CSheetRange range;
  ESheetEdge edge = ESheetEdge::Left;
  CSheetBorder border;
};

struct CSheetHeightRecord
{
  LONG nRow1 = 0;
  LONG nRow2 = 0;
  double dHeight = 0.0; // points
};

// A picture anchored at a cell with a box in cells; the canvas is shared and never changed.
struct CSheetPicture
{
  CString strName;
  LONG nRow = 0;
  LONG nCol = 0;
  LONG nRows = 1;
  LONG nCols = 1;
  std::shared_ptr<const CSkedraBase> canvas;
};

struct CSheetPrintSetup
{
  // Margins in cm.
  double dLeft = 1.9;
  double dRight = 1.9;
  double dTop = 2.5;
  double dBottom = 2.5;
  bool bPortrait = true; // A4
  bool bFitWidth = false;
  // The whole print area on one page (a cover).
  bool bFitPage = false;
  // Every row prints at the height the sheet gives it, whatever its text: the page breaks the
  // writer placed are then the printed pages.
  bool bFixedRowHeights = false;
  bool bHasPrintArea = false;
  CSheetRange printArea;
  std::set<LONG> breaks; // rows that start a new page
  LONG nPageRows = 0;    // the page length of the form in rows; 0: the workbook's rows per page
};

class CSheetData
{
public:
  explicit CSheetData(CString name) : m_strName(std::move(name)) {}

  const CString& GetName() const { return m_strName; }
  void SetName(const CString& name) { m_strName = name; }

  // Cells. A position outside the format's limits is refused (FALSE) and changes nothing.
  BOOL SetCell(LONG row, LONG col, CSheetCell cell);
  // The cell at the position, or null.
  const CSheetCell* FindCell(LONG row, LONG col) const;
  CSheetCell* FindCell(LONG row, LONG col);
  // The cell at the position, made empty text when missing; null outside the limits.
  CSheetCell* TouchCell(LONG row, LONG col);
  void EraseCell(LONG row, LONG col) { m_cells.erase({row, col}); }
  const std::map<std::pair<LONG, LONG>, CSheetCell>& GetCells() const { return m_cells; }
  // Whether a cell of the row holds something.
  bool HasCellInRow(LONG row) const;

  // Merges: a merge that overlaps earlier ones replaces them; returns how many it replaced. A
  // one-cell range is no merge. The range must be valid.
  int AddMerge(const CSheetRange& range);
  const std::vector<CSheetRange>& GetMerges() const { return m_merges; }
  // The merge that contains the cell, or null.
  const CSheetRange* FindMerge(LONG row, LONG col) const;

  void AddStyle(const CSheetRange& range, const CSheetStyle& style) { m_styles.push_back({range, style}); }
  void AddBorder(const CSheetBorderRecord& record) { m_borders.push_back(record); }
  const std::vector<CSheetStyleRecord>& GetStyles() const { return m_styles; }
  const std::vector<CSheetBorderRecord>& GetBorders() const { return m_borders; }
  // The effective style of a cell: the sheet's default, the records in order, the cell's own marks.
  CSheetStyle GetEffectiveStyle(LONG row, LONG col) const;

  void SetColumnWidth(LONG col1, LONG col2, double width);
  void AddRowHeight(LONG row1, LONG row2, double height) { m_heights.push_back({row1, row2, height}); }
  const std::map<LONG, double>& GetColumnWidths() const { return m_widths; }
  const std::vector<CSheetHeightRecord>& GetRowHeights() const { return m_heights; }
  // The height of a row (the last record over it, else the default).
  double GetRowHeight(LONG row) const;

  // The sheet's font and default sizes.
  CSheetStyle& GetDefaultStyle() { return m_default; }
  const CSheetStyle& GetDefaultStyle() const { return m_default; }
  double GetDefaultRowHeight() const { return m_dDefaultRowHeight; }
  void SetDefaultRowHeight(double height) { m_dDefaultRowHeight = height; }
  double GetDefaultColumnWidth() const { return m_dDefaultColumnWidth; }
  // The width of a column (its own, else the default), in characters.
  double GetColumnWidth(LONG col) const;

  void AddPicture(CSheetPicture picture) { m_pictures.push_back(std::move(picture)); }
  const std::vector<CSheetPicture>& GetPictures() const { return m_pictures; }
  // The first picture of that name, or null.
  const CSheetPicture* FindPicture(const CString& name) const;

  CSheetPrintSetup& GetPrint() { return m_print; }
  const CSheetPrintSetup& GetPrint() const { return m_print; }

  // Inserts count empty rows before row and moves everything at or below it down; records that
  // run across the row grow. Rows pushed past the last row are dropped. The sheet's formulas keep
  // pointing at the cells they named (formulas on other sheets:
  // CSheetWorkbook::MoveReferencesTo).
  void InsertRows(LONG row, LONG count);
  // Deletes rows first..first+count-1 and moves everything below up; records lose those rows, the
  // sheet's formulas are re-pointed (references into the deleted rows become #REF!).
  void DeleteRows(LONG first, LONG count);
  // Re-points the references of every formula of this sheet to the sheet of that name after its
  // rows moved; bOwnSheet: this is the moved sheet (references without a sheet name move too).
  void MoveFormulaReferences(const CSheetRowMove& move, const CString& strMovedSheet, bool bOwnSheet);
  // Inserts a copy of rows srcFirst..srcFirst+count-1 (cells, styles, borders, merges, heights,
  // pictures that lie inside them) before destRow.
  void InsertCopyOfRows(LONG srcFirst, LONG count, LONG destRow);
  // One past the last row that holds a cell, a merge or a picture (0 for an empty sheet).
  LONG GetUsedRowEnd() const;

private:
  CString m_strName;
  std::map<std::pair<LONG, LONG>, CSheetCell> m_cells;
  std::vector<CSheetRange> m_merges;
  std::vector<CSheetStyleRecord> m_styles;
  std::vector<CSheetBorderRecord> m_borders;
  std::map<LONG, double> m_widths;
  std::vector<CSheetHeightRecord> m_heights;
  CSheetStyle m_default;
  double m_dDefaultRowHeight = 15.0;
  double m_dDefaultColumnWidth = 8.43;
  std::vector<CSheetPicture> m_pictures;
  CSheetPrintSetup m_print;
};
