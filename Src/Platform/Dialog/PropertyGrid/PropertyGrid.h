// CXTPPropertyGrid: the property grid control, a window that holds categories of items
// (PropertyGridItem.h) and tells its owner when the user changed a value (message 10975).
#pragma once

#include "PropertyGrid/PropertyGridItem.h"
#include "Window/Wnd.h"

// The property grid's notification to its owner: wParam the code, lParam the item.
inline constexpr UINT XTPWM_PROPERTYGRID_NOTIFY = 10975;
// The code of a property-grid notification that says an item's value changed.
inline constexpr UINT XTP_PGN_ITEMVALUE_CHANGED = 3;

class CXTPPropertyGrid : public CWnd
{
public:
  CXTPPropertyGrid();
  ~CXTPPropertyGrid() override;
  CXTPPropertyGrid(const CXTPPropertyGrid&) = delete;
  CXTPPropertyGrid& operator=(const CXTPPropertyGrid&) = delete;

  // Creates the control as a child of pParentWnd (its owner unless SetOwner says otherwise).
  BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP);
  // The view that holds the items: the grid itself.
  CXTPPropertyGrid& GetGridView() { return *this; }

  // Removes every category and item.
  void ResetContent();
  void SetVariableItemsHeight(BOOL bOn) { m_bVariableHeight = bOn; }
  BOOL IsVariableItemsHeight() const { return m_bVariableHeight; }
  // Appends a category (an item of kind Category with id 0) and returns it; owned by the grid.
  CXTPPropertyGridItem* AddCategory(const CString& strCaption);
  INT_PTR GetCategoryCount() const { return static_cast<INT_PTR>(m_categories.size()); }
  CXTPPropertyGridItem* GetCategory(INT_PTR i) const;
  // The first item with the id in any category, or null.
  CXTPPropertyGridItem* FindItem(UINT nID) const;

  // The user's entry of a value: the text is read by the item's kind (a whole number, a real
  // number, "True"/"False" or "1"/"0", a colour "r; g; b", a list text among the constraints for a
  // drop-down list, any text otherwise). An accepted text sets the value and sends the owner
  // XTPWM_PROPERTYGRID_NOTIFY with XTP_PGN_ITEMVALUE_CHANGED and the item; a refused one leaves it
  // unchanged and sends nothing (a number item shows the program's number message). FALSE when
  // refused, for a category and for an item of another grid.
  BOOL UserSetValue(CXTPPropertyGridItem* pItem, const CString& strText);

  // Data exchange take-over: the items of the stand-in come along with its window.
  void TakeOverFrom(CWnd& standIn) override;

private:
  BOOL Holds(const CXTPPropertyGridItem* pItem) const;

  BOOL m_bVariableHeight = FALSE;
  std::vector<std::unique_ptr<CXTPPropertyGridItem>> m_categories;
};
