// The grid's user actions for the dialog driver.
#include "Grid/GridDriver.h"

#include "Grid/GridCtrl.h"
#include "Script/DialogDriver.h"

// Passes a user's action on one cell to the matching User... entry point of the grid and hands
// back its answer, or FALSE when the driver holds no grid. CDialogDriver::Grid makes the driver
// from a control id; Key also needs the grid to have a window.
BOOL CGridDriver::Focus(int nRow, int nCol) const
{
  return m_pGrid && m_pGrid->UserSetFocusCell(nRow, nCol);
}
BOOL CGridDriver::Click(int nRow, int nCol) const
{
  return m_pGrid && m_pGrid->UserClickCell(nRow, nCol);
}

BOOL CGridDriver::Edit(int nRow, int nCol, const CString& text) const
{
  return m_pGrid && m_pGrid->UserEndEdit(nRow, nCol, text);
}

BOOL CGridDriver::BeginEdit(int nRow, int nCol) const
{
  return m_pGrid && m_pGrid->UserBeginEdit(nRow, nCol);
}
BOOL CGridDriver::Check(int nRow, int nCol) const
{
  return m_pGrid && m_pGrid->UserToggleCheck(nRow, nCol);
}
BOOL CGridDriver::PressButton(int nRow, int nCol) const
{
  return m_pGrid && m_pGrid->UserPressButton(nRow, nCol);
}

BOOL CGridDriver::Key(UINT vk) const
{
  if (!m_pGrid || !m_pGrid->GetSafeHwnd())
    return FALSE;
  // TRUE says only that the key was passed on; what the grid did with it is not reported.
  m_pGrid->UserKey(vk);
  return TRUE;
}

CGridDriver CDialogDriver::Grid(UINT nID) const
{
  // A control of another class casts to nullptr, which gives a driver that refuses every action.
  return CGridDriver(dynamic_cast<CGridCtrl*>(Item(nID)));
}
