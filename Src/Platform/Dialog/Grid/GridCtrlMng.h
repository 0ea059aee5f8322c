// CGridCtrlMng: the grid manager, a grid whose cells are bound to model values: AddCell for every
// bound type, decimals and units of number cells, bar marks of rebar cells, and UpdateData, which
// shows the values and writes back only the cells the user changed.
#pragma once

#include "Grid/GridBindings.h"
#include "Grid/GridCtrl.h"

class CGridCtrlMng : public CGridCtrl
{
public:
  CGridCtrlMng();

  using CGridCtrl::AddCell;
  // Bound cells. text is the cell's help or unit text; the choices are copied (a rebar cell
  // without choices offers the bar marks of InitGrid); the popup of a button cell is not owned;
  // a double refuses values outside (d1, d2) unless the pair is (-1, 0) or (0, 0), "no range".
  void AddCell(int nRow, int nCol, double* pValue, UINT nFormat = GRID_FORMAT_DEFAULT, UINT nAttribute = 0,
               const CString& text = CString(), int nKind = GRID_KIND_EDIT,
               const CStringArray* pChoices = nullptr, CUserDialog* pPopup = nullptr, double d1 = -1,
               double d2 = 0);
  // LONG is int here.
  void AddCell(int nRow, int nCol, int* pValue, UINT nFormat = GRID_FORMAT_DEFAULT, UINT nAttribute = 0,
               const CString& text = CString(), int nKind = GRID_KIND_EDIT,
               const CStringArray* pChoices = nullptr, CUserDialog* pPopup = nullptr);
  // The callers' form of integer choice and button cells with a further flag after the attribute
  // (accepted, without effect).
  void AddCell(int nRow, int nCol, int* pValue, UINT nFormat, UINT nAttribute, int flag, const CString& text,
               int nKind = GRID_KIND_EDIT, const CStringArray* pChoices = nullptr,
               CUserDialog* pPopup = nullptr);
  void AddCell(int nRow, int nCol, CString* pValue, UINT nFormat = GRID_FORMAT_DEFAULT, UINT nAttribute = 0,
               const CString& text = CString(), int nKind = GRID_KIND_EDIT,
               const CStringArray* pChoices = nullptr, CUserDialog* pPopup = nullptr);

  // The bar marks rebar cells offer from now on: "H13" ... for fy (kgf/cm²) >= 4000, else "D13" ...
  void InitGrid(double fy);
  // Decimals ("%.nf") and units of the number cell added last.
  void SetCellDec(int nDecimals);
  void SetCellUnit(const CString& storedUnit, const CString& shownUnit);

  // FALSE: every bound value into its cell. TRUE: the cells whose text changed since then into
  // their values; a refused text shows its message, puts the focus on its cell, which shows its
  // previous text again, and gives FALSE (the cells before it are written).
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
  CString CheckCellText(int nRow, int nCol, const CString& text) const override;
  void OnCellTextChanged(int nRow, int nCol) override;
  void OnGridReset() override;
  void OnRowInserted(int nRow) override;
  void OnRowDeleted(int nRow) override;

private:
  void AddBound(int nRow, int nCol, CGridBinding::Target target, UINT nFormat, UINT nAttribute,
                const CString& text, int nKind, const CStringArray* pChoices, CUserDialog* pPopup, double d1,
                double d2);

  CGridBindings m_bindings;
  std::vector<CString> m_rebarMarks;
};
