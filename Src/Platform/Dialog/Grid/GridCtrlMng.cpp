// The grid manager's bound cells and their data exchange.
#include "Grid/GridCtrlMng.h"

#include "Rebar/RebarTables.h"

namespace
{
// Bar sizes of the rebar cells: the list from 13 mm.
constexpr int kRebarSizes = 8;
} // namespace

CGridCtrlMng::CGridCtrlMng()
{
  // A zero fy fills the list at construction, so rebar cells have marks to offer even if the
  // program never calls InitGrid itself.
  InitGrid(0.0);
}

void CGridCtrlMng::InitGrid(double fy)
{
  // Clearing first keeps the list at its eight marks on a repeated call. Cells added earlier hold
  // their own copy of the choices and keep the old marks.
  m_rebarMarks.clear();
  for (int i = 0; i < kRebarSizes; ++i)
    m_rebarMarks.push_back(GetStringRebarMark(i, fy));
}

void CGridCtrlMng::AddBound(int nRow, int nCol, CGridBinding::Target target, UINT nFormat, UINT nAttribute,
                            const CString& text, int nKind, const CStringArray* pChoices, CUserDialog* pPopup,
                            double d1, double d2)
{
  if (!Exists("AddCell") || nRow < 0 || nCol < 0)
    return;
  // The text-cell overload grows the grid to hold the cell, which is why GetCell below can be
  // dereferenced without a null test. It has to come first.
  CGridCtrl::AddCell(nRow, nCol, CString(), nFormat, nAttribute);
  CGridCell& cell = *m_cells.GetCell(nRow, nCol);
  cell.m_nKind = cell.m_nType = nKind;
  cell.m_strHelp = text;
  cell.m_pPopup = pPopup;
  if (pChoices)
    cell.m_choices.assign(pChoices->GetData(), pChoices->GetData() + pChoices->GetSize());
  // Tested after the caller's choices are copied, so an empty array counts as no choices, just
  // like a null pointer.
  if (nKind == GRID_KIND_REBAR && cell.m_choices.empty())
    cell.m_choices = m_rebarMarks;
  // Added last, with kind and attribute settled. SetCellDec and SetCellUnit then act on this
  // newest binding, so they must be called before the next bound cell is added.
  m_bindings.Add(m_cells, nRow, nCol, CGridBinding(target, nKind, nAttribute, d1, d2));
}

void CGridCtrlMng::AddCell(int nRow, int nCol, double* pValue, UINT nFormat, UINT nAttribute,
                           const CString& text, int nKind, const CStringArray* pChoices, CUserDialog* pPopup,
                           double d1, double d2)
{
  // A null pointer adds neither cell nor binding. Otherwise the binding refers to the caller's
  // variable, which must outlive it.
  if (pValue)
    AddBound(nRow, nCol, pValue, nFormat, nAttribute, text, nKind, pChoices, pPopup, d1, d2);
}

void CGridCtrlMng::AddCell(int nRow, int nCol, int* pValue, UINT nFormat, UINT nAttribute,
                           const CString& text, int nKind, const CStringArray* pChoices, CUserDialog* pPopup)
{
  // Integers have no range; the pair (0, 0) says so to the binding.
  if (pValue)
    AddBound(nRow, nCol, pValue, nFormat, nAttribute, text, nKind, pChoices, pPopup, 0, 0);
}

void CGridCtrlMng::AddCell(int nRow, int nCol, int* pValue, UINT nFormat, UINT nAttribute, int /*flag*/,
                           const CString& text, int nKind, const CStringArray* pChoices, CUserDialog* pPopup)
{
  AddCell(nRow, nCol, pValue, nFormat, nAttribute, text, nKind, pChoices, pPopup);
}

void CGridCtrlMng::AddCell(int nRow, int nCol, CString* pValue, UINT nFormat, UINT nAttribute,
                           const CString& text, int nKind, const CStringArray* pChoices, CUserDialog* pPopup)
{
  if (pValue)
    AddBound(nRow, nCol, pValue, nFormat, nAttribute, text, nKind, pChoices, pPopup, 0, 0);
}

void CGridCtrlMng::SetCellDec(int nDecimals)
{
  // Without a window or a binding the call is ignored.
  if (CGridBinding* binding = Exists("SetCellDec") ? m_bindings.Last() : nullptr)
    binding->SetDecimals(nDecimals);
}

void CGridCtrlMng::SetCellUnit(const CString& storedUnit, const CString& shownUnit)
{
  if (CGridBinding* binding = Exists("SetCellUnit") ? m_bindings.Last() : nullptr)
    binding->SetUnits(storedUnit, shownUnit);
}

BOOL CGridCtrlMng::UpdateData(BOOL bSaveAndValidate)
{
  if (!Exists("UpdateData"))
    return FALSE;
  if (!bSaveAndValidate)
  {
    m_bindings.Show(m_cells);
    PushContent();
    return TRUE;
  }
  CGridRefusal refusal;
  // Store stops at the refused cell and fills in the refusal; values written before it are not
  // rolled back.
  if (m_bindings.Store(m_cells, refusal))
    return TRUE;
  // Pushed before the message appears, so the grid already shows the cell's previous text while
  // the box is open.
  PushContent();
  ShowRefusal(refusal.row, refusal.col, refusal.message);
  return FALSE;
}

CString CGridCtrlMng::CheckCellText(int nRow, int nCol, const CString& text) const
{
  // EndEdit asks here before it stores a text. A cell without a binding gives an empty string,
  // which means accepted.
  const CGridBinding* binding = m_bindings.Find(m_cells, nRow, nCol);
  return binding ? binding->Check(*m_cells.GetCell(nRow, nCol), text) : CString();
}

void CGridCtrlMng::OnCellTextChanged(int nRow, int nCol)
{
  // This note is what lets UpdateData(TRUE) write back only the changed cells.
  m_bindings.NoteChanged(m_cells, nRow, nCol);
}
void CGridCtrlMng::OnGridReset()
{
  m_bindings.Clear();
}
void CGridCtrlMng::OnRowInserted(int nRow)
{
  m_bindings.OnRowInserted(nRow);
}
void CGridCtrlMng::OnRowDeleted(int nRow)
{
  m_bindings.OnRowDeleted(nRow);
}
