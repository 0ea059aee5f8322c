// CGridCtrl: the grid control as a state object: size, text cells, attributes and colours, merges,
// focus and selection, keys, editing and the notifications of the user's actions. Rows and columns
// count from 0; fixed rows and columns come first and are cells like the others.
#pragma once

#include "Arrays.h"
#include "Grid/GridCells.h"
#include "Grid/GridNotify.h"
#include "Window/Wnd.h"

#include <vector>

struct CCellID
{
  int row = -1;
  int col = -1;
  BOOL IsValid() const { return row >= 0 && col >= 0; }
  bool operator==(const CCellID&) const = default;
};

struct CCellRange
{
  int minRow = -1;
  int minCol = -1;
  int maxRow = -1;
  int maxCol = -1;
  BOOL IsValid() const { return minRow >= 0 && minCol >= 0 && maxRow >= minRow && maxCol >= minCol; }
  bool operator==(const CCellRange&) const = default;
};

// A format argument that keeps the cell's format.
inline constexpr UINT GRID_FORMAT_KEEP = static_cast<UINT>(-1);

class CGridCtrl : public CWnd
{
public:
  CGridCtrl() = default;

  // Size. SetGridDefault clears every cell, attribute, merge, link and the focus and sets the size;
  // flag1 and flag2 are recorded.
  void SetGridDefault(int nRows, int nCols, int nFixedRows, int nFixedCols, int flag1 = 0, int flag2 = 0);
  BOOL SetRowCount(int nRows);
  BOOL SetColumnCount(int nCols);
  BOOL SetFixedRowCount(int nFixedRows);
  BOOL SetFixedColumnCount(int nFixedCols);
  int GetRowCount() const;
  int GetColumnCount() const;
  int GetFixedRowCount() const;
  int GetFixedColumnCount() const;
  // The size the cells added since SetGridDefault span.
  void GetCellCount(int& nRows, int& nCols, int flag = 0) const;
  // Pixels; a column of width 0 is hidden but exists.
  BOOL SetRowHeight(int nRow, int nHeight);
  BOOL SetColumnWidth(int nCol, int nWidth);
  int GetRowHeight(int nRow) const;
  int GetColumnWidth(int nCol) const;
  // Inserts a row before nRow (-1: at the end) with the heading in column 0; returns its index or -1.
  int InsertRow(LPCTSTR strHeading, int nRow = -1);
  BOOL DeleteRow(int nRow);
  // Removes every row and column.
  BOOL DeleteAllItems();
  // Widens the columns (and rows) evenly so that they fill the client area.
  void ExpandToFit(BOOL bExpandFixed = TRUE);
  void ExpandColumnsToFit(BOOL bExpandFixed = TRUE);

  // Text cells. AddCell grows the grid to hold the cell.
  void AddCell(int nRow, int nCol, const CString& text, UINT nFormat = GRID_FORMAT_DEFAULT,
               UINT nAttribute = 0);
  BOOL SetTextMatrix(int nRow, int nCol, const CString& text, UINT nFormat = GRID_FORMAT_KEEP, int flag = 0);
  // The number with that many decimals ("%.nf").
  BOOL SetTextMatrix(int nRow, int nCol, double value, int nDecimals, UINT nFormat = GRID_FORMAT_KEEP);
  // The cell's text; "1" or "0" for a check cell; empty outside the grid.
  CString GetTextMatrix(int nRow, int nCol) const;

  // Merges, with the callers' argument order (rows first, then columns): neighbouring cells of
  // equal text inside the range, or an explicit rectangle.
  void MergeGrid(int nFirstRow, int nLastRow, int nFirstCol, int nLastCol, BOOL bHorizontal = TRUE,
                 BOOL bVertical = TRUE, int flag = 0, int nFormat = -1);
  void MergeGridEx(int nFirstRow, int nLastRow, int nFirstCol, int nLastCol, BOOL bHorizontal = TRUE,
                   BOOL bVertical = TRUE, int nFormat = -1);
  void SetMergeRow(int nFirstRow, int nLastRow, int nCol, int flag = 0);
  void SetMergeCol(int nRow, int nFirstCol, int nLastCol, int flag = 0);
  // The first cell of the merge covering the cell, or the cell itself.
  CCellID GetMergeOrigin(int nRow, int nCol) const;
  int GetMergeFlag() const { return m_nMergeFlag; }

  // Attributes. The item state holds GVIS_READONLY as the program set it, and the focus and
  // selection bits of the cell.
  BOOL SetItemState(int nRow, int nCol, UINT state);
  UINT GetItemState(int nRow, int nCol) const;
  BOOL SetItemBkColour(int nRow, int nCol, COLORREF clr = CLR_DEFAULT);
  BOOL SetItemFgColour(int nRow, int nCol, COLORREF clr = CLR_DEFAULT);
  // The colour the cell is drawn in: its own, else the fixed or the text background.
  COLORREF GetItemBkColour(int nRow, int nCol) const;
  COLORREF GetItemFgColour(int nRow, int nCol) const;
  BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
  UINT GetItemFormat(int nRow, int nCol) const;
  // Type GRID_TYPE_CHECK makes an unbound check box; the AddCell kinds give their behaviour.
  BOOL SetCellType(int nRow, int nCol, int nType);
  // The SetCellType value, else the AddCell kind.
  int GetCellType(int nRow, int nCol) const;
  BOOL SetCheck(int nRow, int nCol, BOOL bChecked = TRUE);
  BOOL GetCheck(int nRow, int nCol) const;
  // The label of a check or radio cell, drawn beside its box (a tick cell's text is its state).
  // FALSE, and nothing kept, for another kind of cell or one outside the grid.
  BOOL SetCheckLabel(int nRow, int nCol, const CString& strLabel);
  CString GetCheckLabel(int nRow, int nCol) const;
  // The picture of a bitmap resource id drawn in the cell, fitted to it (0: none). A cell is
  // cleared of it with its content. FALSE for a cell outside the grid.
  BOOL SetCellBitmap(int nRow, int nCol, UINT nBitmapID);
  UINT GetCellBitmap(int nRow, int nCol) const;
  void SetComboString(int nRow, int nCol, const CStringArray& choices);
  // The index of the cell's text in its choices, -1 when it is none of them.
  int GetComboIndex(int nRow, int nCol) const;
  // The choices of a choice cell.
  std::vector<CString> GetComboStrings(int nRow, int nCol) const;
  // The whole state of a cell as the realised grid draws it (kind, popup, merge span); nullptr
  // outside the grid or without a window.
  const CGridCell* GetCellInfo(int nRow, int nCol) const;
  // The radio cells of the rectangle form one group.
  void SetLastCellRangeOfRadio(int nFirstRow, int nFirstCol, int nLastRow, int nLastCol);
  // A cell linked to a text: UpdateLink(FALSE) shows the texts, UpdateLink(TRUE) stores the cells'
  // texts, refusing one the project file cannot store (FALSE, message shown, text unchanged).
  void SetTextMatrixLink(int nRow, int nCol, CString* pText);
  BOOL UpdateLink(BOOL bSaveAndValidate);
  // Editable cells get GRID_CLR_EDITABLE, other cells that are not fixed GRID_CLR_READONLY.
  void SetCellColorAuto();
  // Every cell's colours and item state back to the defaults.
  void ResetAttrib();
  BOOL IsCellEditable(int nRow, int nCol) const;
  void SetTextBkColor(COLORREF clr);
  COLORREF GetTextBkColor() const { return m_clrTextBk; }
  void SetFixedBkColor(COLORREF clr);
  COLORREF GetFixedBkColor() const { return m_clrFixedBk; }
  // Options, recorded for the realised grid; SetEditable(FALSE) makes every cell read-only.
  void SetEditable(BOOL bEditable = TRUE);
  BOOL IsEditable() const;
  void SetListMode(BOOL bEnable = TRUE) { m_bListMode = bEnable; }
  void SetSingleRowSelection(BOOL bSing = TRUE) { m_bSingleRowSelection = bSing; }
  void EnableSelection(BOOL bEnable = TRUE) { m_bEnableSelection = bEnable; }
  void SetRowResize(BOOL bResize = TRUE) { m_bRowResize = bResize; }
  void SetColumnResize(BOOL bResize = TRUE) { m_bColumnResize = bResize; }
  void SetHeaderSort(BOOL bSortOnClick = TRUE) { m_bHeaderSort = bSortOnClick; }
  BOOL GetListMode() const { return m_bListMode; }
  BOOL GetSingleRowSelection() const { return m_bSingleRowSelection; }
  BOOL IsSelectionEnabled() const { return m_bEnableSelection; }
  BOOL GetRowResize() const { return m_bRowResize; }
  BOOL GetColumnResize() const { return m_bColumnResize; }
  BOOL GetHeaderSort() const { return m_bHeaderSort; }
  // The two flags SetGridDefault recorded.
  int GetGridDefaultFlag(int index) const { return index == 0 ? m_nDefaultFlag1 : m_nDefaultFlag2; }

  // Focus and drawing. The program's focus and selection changes send no notification.
  void SetFocusCell(int nRow, int nCol, BOOL flag = TRUE);
  CCellID GetFocusCell() const { return m_focus; }
  void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint = FALSE);
  CCellRange GetSelectedRange() const { return m_selection; }
  void ResetSelectedRange();
  // With drawing off, changes are not pushed to the realised grid; switching it on pushes them once.
  void SetRedraw(BOOL bAllowDraw, BOOL bResetScrollBars = FALSE);
  // The rectangle of a cell (of its merge when merged) in the grid's client pixels.
  BOOL GetCellRect(int nRow, int nCol, LPRECT pRect) const;
  // The cell under a point of the client area; an invalid id outside the cells.
  CCellID GetCellFromPt(CPoint point) const;

  // Keys: TRUE for a key the grid handles itself (while editing: Enter, Escape, arrows, Tab;
  // otherwise F2 and arrows). PreTranslateMessage then moves the focus cell (arrows), starts the
  // edit (F2), ends it (Enter, Tab, arrows) or cancels it (Escape).
  BOOL TranslateMsg(MSG* pMsg) const;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The user's actions (the realised grid and the driver call these), with the notifications in
  // their order. Each returns FALSE when the action did not happen (vetoed, refused, read-only).
  BOOL UserSetFocusCell(int nRow, int nCol);
  // A mouse press on the cell, through the pre-translate chain: focus move, 1128, then a check
  // box toggles (1174, 1130), a radio cell is checked (1130), a button cell opens its popup (1130
  // on OK) or sends 1154.
  BOOL UserClickCell(int nRow, int nCol);
  // Opens the editor on the cell (focus move, -105) with the choices as the cell then has them.
  BOOL UserBeginEdit(int nRow, int nCol);
  // Ends the edit of the cell with the text (opening it first when needed): a refused text shows
  // its message and leaves the cell; an accepted one is stored, then -106 and 1130.
  BOOL UserEndEdit(int nRow, int nCol, const CString& text);
  void UserCancelEdit();
  BOOL UserToggleCheck(int nRow, int nCol);
  BOOL UserPressButton(int nRow, int nCol);
  // A key pressed in the grid, through the pre-translate chain and the dialog keys.
  void UserKey(UINT nVirtKey);
  BOOL IsEditing() const { return m_bEditing; }
  CCellID GetEditCell() const { return m_editCell; }

  // Takes over a grid stand-in's cells with its window.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The message that refuses a text for the cell, empty when it may be stored (bound cells).
  virtual CString CheckCellText(int nRow, int nCol, const CString& text) const;
  // A cell's text changed (bound cells note it for their write-back).
  virtual void OnCellTextChanged(int nRow, int nCol);
  virtual void OnGridReset();
  virtual void OnRowInserted(int nRow);
  virtual void OnRowDeleted(int nRow);
  // Pushes a change of the cells to the realised grid, or keeps it while drawing is off.
  void PushContent();
  void SetCellText(int nRow, int nCol, const CString& text);
  LRESULT SendGridNotify(UINT code, int nRow, int nCol);
  // Shows a refusal through the message-box service and puts the focus on the cell.
  void ShowRefusal(int nRow, int nCol, const CString& message);

  CGridCells m_cells;

private:
  // The cell when the window exists and the cell is in the grid, else nullptr.
  CGridCell* CellFor(const char* call, int nRow, int nCol);
  const CGridCell* CellFor(const char* call, int nRow, int nCol) const;
  // Applies the change to the cell and pushes it; FALSE when there is no such cell.
  template <class F> BOOL ChangeCell(const char* call, int nRow, int nCol, F change)
  {
    CGridCell* cell = CellFor(call, nRow, nCol);
    if (!cell)
      return FALSE;
    change(*cell);
    PushContent();
    return TRUE;
  }
  void ClickCell(int nRow, int nCol);
  BOOL MoveFocusBy(int dRow, int dCol);
  BOOL EndEdit(const CString& text);
  BOOL DeliverMouse(UINT message, int nRow, int nCol);
  void ResetGrid(int nRows, int nCols, int nFixedRows, int nFixedCols);

  struct CLink
  {
    int row, col;
    CString* pText;
  };

  CCellID m_focus;
  CCellRange m_selection;
  BOOL m_bEditing = FALSE;
  CCellID m_editCell;
  CString m_strEditText;
  std::vector<CLink> m_links;
  int m_nDefaultFlag1 = 0;
  int m_nDefaultFlag2 = 0;
  int m_nMergeFlag = 0;
  COLORREF m_clrTextBk = RGB(255, 255, 255);
  COLORREF m_clrFixedBk = RGB(240, 240, 240);
  BOOL m_bListMode = FALSE;
  BOOL m_bSingleRowSelection = FALSE;
  BOOL m_bEnableSelection = TRUE;
  BOOL m_bRowResize = TRUE;
  BOOL m_bColumnResize = TRUE;
  BOOL m_bHeaderSort = FALSE;
  BOOL m_bContentPending = FALSE;
  BOOL m_bClickDone = FALSE; // the last press reached a cell that took the focus
};

// Binds the grid member to the dialog's grid control of the id (DDX_Control for grids).
void DDX_GridControl(CDataExchange* pDX, int nIDC, CGridCtrl& rGrid);
