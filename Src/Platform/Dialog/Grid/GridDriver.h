// CGridDriver: what a user does to a grid control, for the dialog driver's Grid(id); each call
// goes through the grid's user entry points and the pre-translate chain.
#pragma once

#include "String.h"
#include "Types.h"

class CGridCtrl;

class CGridDriver
{
public:
  // pGrid nullptr (no such grid): every call does nothing and answers FALSE.
  explicit CGridDriver(CGridCtrl* pGrid) : m_pGrid(pGrid) {}

  CGridCtrl* Grid() const { return m_pGrid; }
  BOOL Focus(int nRow, int nCol) const;
  // A mouse press on the cell: focus, 1128, then the cell kind's action.
  BOOL Click(int nRow, int nCol) const;
  // Opens the editor and ends it with the text.
  BOOL Edit(int nRow, int nCol, const CString& text) const;
  BOOL BeginEdit(int nRow, int nCol) const;
  BOOL Check(int nRow, int nCol) const;
  BOOL PressButton(int nRow, int nCol) const;
  // A key pressed in the grid.
  BOOL Key(UINT vk) const;

private:
  CGridCtrl* m_pGrid;
};
