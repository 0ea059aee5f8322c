// CPropertyGridDriver: what a user does to a property grid of a window (CDialogDriver::PropertyGrid),
// through the grid's user entry point.
#pragma once

#include "String.h"
#include "Types.h"

class CXTPPropertyGrid;

class CPropertyGridDriver
{
public:
  // pGrid may be null (no property grid of that id): every action then fails.
  explicit CPropertyGridDriver(CXTPPropertyGrid* pGrid) : m_pGrid(pGrid) {}

  CXTPPropertyGrid* Grid() const { return m_pGrid; }
  // Focus on the grid, then text entered as the value of the item with nItemID
  // (CXTPPropertyGrid::UserSetValue). FALSE without a visible, enabled grid, without such an item,
  // or when the item refused the text.
  BOOL SetValue(UINT nItemID, const CString& text);

private:
  CXTPPropertyGrid* m_pGrid;
};
