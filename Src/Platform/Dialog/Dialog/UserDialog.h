// CUserDialog: the base of the grid's popup dialogs. The grid gives it the text of the cell it was
// opened for, runs it modally and, on IDOK, takes the text back into the cell.
#pragma once

#include "Dialog/Dialog.h"

class CUserDialog : public CDialog
{
public:
  CUserDialog() = default;
  explicit CUserDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}

  // The cell the popup is opened for (row and column of the grid; -1 before it is opened).
  void SetCell(int nRow, int nColumn)
  {
    m_nRow = nRow;
    m_nColumn = nColumn;
  }
  int GetCellRow() const { return m_nRow; }
  int GetCellColumn() const { return m_nColumn; }

  CString m_strText; // the cell text, in before DoModal and out after IDOK

private:
  int m_nRow = -1;
  int m_nColumn = -1;
};
