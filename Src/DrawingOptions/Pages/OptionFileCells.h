// The file-choosing cells of the option grids: a button cell that opens the file dialog with the
// page's filter and takes the chosen path as its text.
#pragma once

#include "Dialog/UserDialog.h"

#include <deque>

class CGridCtrlMng;

// The popup behind the cells: the Host file dialog, opening on the cell's path.
class COptionFilePopup : public CUserDialog
{
public:
  explicit COptionFilePopup(LPCTSTR filter) : m_szFilter(filter) {}
  // IDOK with m_strText the chosen path; IDCANCEL when the user cancelled.
  INT_PTR DoModal() override;

private:
  LPCTSTR m_szFilter;
};

class COptionFileCells
{
public:
  explicit COptionFileCells(LPCTSTR filter) : m_popup(filter) {}

  // The grid's cell shows path and chooses files; the texts are shown by grid.UpdateData(FALSE).
  // Call Clear after the grid was reset and before the cells are added again.
  void Add(CGridCtrlMng& grid, int nRow, int nCol, const CString& path);
  void Clear() { m_texts.clear(); }

private:
  COptionFilePopup m_popup;
  std::deque<CString> m_texts; // the bound texts; a deque keeps them in place as cells are added
};
