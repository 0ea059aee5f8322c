// CTickSelectGrid: the section popups' grid of database rows with a tick box in column 0. Two
// header rows (a title given once spans both), a hidden id column 1, the rows of a section table
// from row 2 (field n in column n), read-only data cells, converted columns by unit system, and
// the tick rules (a popup with other header rows builds them itself and fills with FillRows): with a single
// tick the ticked row shows red on green and every other row is unticked, black on the list colour; in
// free-tick mode boxes tick independently.
#pragma once

#include "String.h"
#include "Types.h"

#include <span>

class CDBControl;
class CGridCtrlMng;

// One column of a header layout: the upper and lower titles (a null lower title repeats the upper
// one, a null upper title is the caller's unit-weight title) and the width in pixels.
struct CTickColumn
{
  const char* pszTop;
  const char* pszBottom;
  int nWidth;
};

// A data column shown converted: the stored value times the factor of the unit system, with that
// many decimals.
struct CTickConvert
{
  int nCol;
  double dFactorSI;
  double dFactorCGS;
  int nDecimals;
};

inline constexpr int kTickFirstRow = 2;
inline constexpr COLORREF kTickedText = RGB(255, 0, 0);
inline constexpr COLORREF kTickedBack = RGB(0, 255, 0);
inline constexpr COLORREF kUntickedText = RGB(0, 0, 0);
inline constexpr COLORREF kUntickedBack = RGB(225, 250, 250);

class CTickSelectGrid
{
public:
  explicit CTickSelectGrid(CGridCtrlMng& grid) : m_grid(grid) {}

  // Free tick: any number of rows ticked, no colours change (the single-tick rule otherwise).
  void SetFreeTick(BOOL bFree) { m_bFreeTick = bFree; }
  // Every opening starts with no row ticked (-1); a cleared tick leaves 0.
  void ResetTick() { m_nTickedRow = -1; }
  int GetTickedRow() const { return m_nTickedRow; }

  // The header rows of the layout, the rows of the table from row 2 with their tick boxes, and the
  // converted columns. The tick is cleared: the rows are another list now.
  void Fill(std::span<const CTickColumn> layout, const CString& strUnitWeightTitle, CDBControl* pDB,
            const CString& strTable, std::span<const CTickConvert> converts, BOOL bSI);
  // Under header rows 0 … nFirstRow − 1 the caller added (with counts and widths set): the headers
  // merged, the rows of the table from nFirstRow with their tick boxes, and the converted columns.
  void FillRows(int nFirstRow, CDBControl* pDB, const CString& strTable,
                std::span<const CTickConvert> converts, BOOL bSI);
  // The first data row of the rows filled last.
  int GetFirstRow() const { return m_nFirstRow; }
  // A changed cell (notification 1130): only a tick box of column 0 counts.
  void OnCellChanged(int nRow, int nCol);
  // The id in column 1 of a row (its leading digits; 0 when none).
  LONG GetRowId(int nRow) const;
  // The ticked row's id; 0 when no row is ticked.
  LONG GetTickedId() const;
  CString GetTickedText(int nCol) const;
  // The id of the row of the grid's current cell, or of the first data row above it; 0 for none.
  LONG GetCurrentRecordId() const;

private:
  void PaintRow(int nRow, COLORREF clrText, COLORREF clrBack);

  CGridCtrlMng& m_grid;
  int m_nTickedRow = -1;
  int m_nFirstRow = kTickFirstRow;
  BOOL m_bFreeTick = FALSE;
};
