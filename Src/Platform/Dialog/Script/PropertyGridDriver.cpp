// The driver's property-grid actions.
#include "Script/PropertyGridDriver.h"

#include "PropertyGrid/PropertyGrid.h"
#include "Script/DialogDriver.h"

// Finds the grid by control id and enters text as a user would; a control of another type gives a
// null grid, which SetValue answers with FALSE.
CPropertyGridDriver CDialogDriver::PropertyGrid(UINT nID) const
{
  return CPropertyGridDriver(dynamic_cast<CXTPPropertyGrid*>(Item(nID)));
}

BOOL CPropertyGridDriver::SetValue(UINT nItemID, const CString& text)
{
  if (!m_pGrid || !m_pGrid->IsWindowVisible() || !m_pGrid->IsWindowEnabled())
    return FALSE;
  CXTPPropertyGridItem* pItem = m_pGrid->FindItem(nItemID);
  if (!pItem)
    return FALSE;
  m_pGrid->SetFocus();
  return m_pGrid->UserSetValue(pItem, text);
}
