// One cell of the grid control model and the numbers its callers pass: cell kinds, attribute and
// state bits, text formats and the standard cell colours.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CUserDialog;

// clang-format off
// Cell kinds of AddCell. A kind-0 cell with a popup, and a kind-14 cell, is a button cell.
inline constexpr int GRID_KIND_EDIT   = 0;
inline constexpr int GRID_KIND_REBAR  = 1;   // choice of bar marks, bound to the diameter in mm
inline constexpr int GRID_KIND_COMBO  = 2;
inline constexpr int GRID_KIND_CHECK  = 4;
inline constexpr int GRID_KIND_RADIO  = 6;
inline constexpr int GRID_KIND_BUTTON = 14;
// SetCellType's value for an unbound check box.
inline constexpr int GRID_TYPE_CHECK  = 9;

// AddCell attribute bits.
inline constexpr UINT GRID_ATTR_INDEX    = 0x1; // a choice cell binds the index of its text
inline constexpr UINT GRID_ATTR_READONLY = 0x2;

// Item state bits of SetItemState/GetItemState.
inline constexpr UINT GVIS_FOCUSED  = 0x01;
inline constexpr UINT GVIS_SELECTED = 0x02;
inline constexpr UINT GVIS_READONLY = 0x08;

// DrawText flags the pages pass as a cell format.
inline constexpr UINT DT_LEFT       = 0x00;
inline constexpr UINT DT_CENTER     = 0x01;
inline constexpr UINT DT_RIGHT      = 0x02;
inline constexpr UINT DT_VCENTER    = 0x04;
inline constexpr UINT DT_SINGLELINE = 0x20;
inline constexpr UINT GRID_FORMAT_DEFAULT = DT_CENTER | DT_VCENTER; // 5

// Cell colours: CLR_DEFAULT leaves the grid's own colour; editable and read-only input cells.
inline constexpr COLORREF CLR_DEFAULT       = 0xFF000000;
inline constexpr COLORREF GRID_CLR_EDITABLE = 0xFFFAFD; // RGB(253, 250, 255)
inline constexpr COLORREF GRID_CLR_READONLY = 0xC8F2FF; // RGB(255, 242, 200)
// clang-format on

struct CGridCell
{
  CString m_strText;
  UINT m_nFormat = GRID_FORMAT_DEFAULT;
  UINT m_nAttribute = 0; // GRID_ATTR_* bits
  UINT m_nState = 0;     // GVIS_* bits the program set
  COLORREF m_clrBk = CLR_DEFAULT;
  COLORREF m_clrFg = CLR_DEFAULT;
  int m_nKind = GRID_KIND_EDIT;    // how the cell behaves
  int m_nType = GRID_KIND_EDIT;    // what GetCellType answers: the AddCell kind or the SetCellType value
  std::vector<CString> m_choices;  // entries of a choice cell
  CString m_strHelp;               // help or unit text of a bound cell
  CString m_strCheckLabel;         // text drawn beside the box of a check or radio cell
  CUserDialog* m_pPopup = nullptr; // not owned
  UINT m_nBitmapID = 0;            // a picture cell's bitmap resource, drawn over its text; 0 none
  int m_nBinding = -1;             // index of the cell's bound value in its grid manager, -1 unbound
  int m_nMergeRow = -1;            // first cell of the merge covering this cell, -1 when not merged
  int m_nMergeCol = -1;
  int m_nSpanRows = 1; // size of the merge, at its first cell only
  int m_nSpanCols = 1;

  // Everything but the cell's place in a merge, back to a new cell's.
  void ClearContent()
  {
    CGridCell fresh;
    fresh.m_nMergeRow = m_nMergeRow;
    fresh.m_nMergeCol = m_nMergeCol;
    fresh.m_nSpanRows = m_nSpanRows;
    fresh.m_nSpanCols = m_nSpanCols;
    *this = std::move(fresh);
  }

  BOOL IsBound() const { return m_nBinding >= 0; }
  BOOL IsCheckLike() const { return m_nKind == GRID_KIND_CHECK || m_nKind == GRID_KIND_RADIO; }
  BOOL IsChoice() const { return m_nKind == GRID_KIND_COMBO || m_nKind == GRID_KIND_REBAR; }
  BOOL IsButton() const
  {
    return m_nKind == GRID_KIND_BUTTON || (m_nKind == GRID_KIND_EDIT && m_pPopup != nullptr);
  }
  // Covered by a merge whose first cell is another one.
  BOOL IsCovered(int row, int col) const
  {
    return m_nMergeRow >= 0 && (m_nMergeRow != row || m_nMergeCol != col);
  }
};
