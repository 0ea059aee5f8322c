// CXTPPropertyGrid and CXTPPropertyGridItem: the property grid the mesh library fills and reads, as a
// plain model of categories and items without a display. The GUI shows the model and reports edited
// items back; tests read it directly.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstdint>
#include <memory>
#include <vector>

// clang-format off
enum class PropertyItemKind : std::int32_t
{
  Category = 0,
  Text     = 1, // a free text value
  Number   = 2, // a whole number, with optional slider and spin button
  Bool     = 3, // a check value, shown as a check box or as a True/False choice
};
// clang-format on

class CXTPPropertyGridItem
{
public:
  CXTPPropertyGridItem(PropertyItemKind kind, UINT nID, const CString& strCaption);
  virtual ~CXTPPropertyGridItem();
  CXTPPropertyGridItem(const CXTPPropertyGridItem&) = delete;
  CXTPPropertyGridItem& operator=(const CXTPPropertyGridItem&) = delete;

  PropertyItemKind GetKind() const { return m_kind; }
  UINT GetID() const { return m_nID; }
  const CString& GetCaption() const { return m_strCaption; }

  // The value as text (what a text item holds, and the shown form of numbers and checks).
  const CString& GetValue() const { return m_strValue; }
  void SetValue(const CString& strValue) { m_strValue = strValue; }
  // Number items: the value read as a whole number; SetNumber also sets the text.
  LONG GetNumber() const;
  void SetNumber(LONG nValue);
  // Bool items: the value; SetBool also sets the text ("True" / "False").
  BOOL GetBool() const { return m_bValue; }
  void SetBool(BOOL bValue);

  void SetCheckBoxStyle(BOOL bOn) { m_bCheckBox = bOn; }
  BOOL IsCheckBoxStyle() const { return m_bCheckBox; }
  void AddSliderControl() { m_bSlider = TRUE; }
  void AddSpinButton() { m_bSpin = TRUE; }
  BOOL HasSlider() const { return m_bSlider; }
  BOOL HasSpinButton() const { return m_bSpin; }

  // Takes the child item and returns it.
  CXTPPropertyGridItem* AddChildItem(std::unique_ptr<CXTPPropertyGridItem> pItem);
  // Shorthands that make and add a child.
  CXTPPropertyGridItem* AddChildText(UINT nID, const CString& strCaption, const CString& strValue);
  CXTPPropertyGridItem* AddChildNumber(UINT nID, const CString& strCaption, LONG nValue);
  CXTPPropertyGridItem* AddChildBool(UINT nID, const CString& strCaption, BOOL bValue);
  INT_PTR GetChildCount() const { return static_cast<INT_PTR>(m_children.size()); }
  // The child at an index, or null.
  CXTPPropertyGridItem* GetChild(INT_PTR i) const;
  CXTPPropertyGridItem* GetParentItem() const { return m_pParent; }
  // The first item with the id in this item's subtree (this item included), or null.
  CXTPPropertyGridItem* FindItem(UINT nID) const;

  void Expand() { m_bExpanded = TRUE; }
  BOOL IsExpanded() const { return m_bExpanded; }

private:
  PropertyItemKind m_kind;
  UINT m_nID;
  CString m_strCaption;
  CString m_strValue;
  BOOL m_bValue = FALSE;
  BOOL m_bCheckBox = FALSE;
  BOOL m_bSlider = FALSE;
  BOOL m_bSpin = FALSE;
  BOOL m_bExpanded = FALSE;
  CXTPPropertyGridItem* m_pParent = nullptr;
  std::vector<std::unique_ptr<CXTPPropertyGridItem>> m_children;
};

class CXTPPropertyGrid
{
public:
  CXTPPropertyGrid();
  virtual ~CXTPPropertyGrid();
  CXTPPropertyGrid(const CXTPPropertyGrid&) = delete;
  CXTPPropertyGrid& operator=(const CXTPPropertyGrid&) = delete;

  // Removes every category and item.
  void ResetContent();
  void SetVariableItemsHeight(BOOL bOn) { m_bVariableHeight = bOn; }
  BOOL IsVariableItemsHeight() const { return m_bVariableHeight; }
  // Appends a category (an item of kind Category with id 0) and returns it.
  CXTPPropertyGridItem* AddCategory(const CString& strCaption);
  INT_PTR GetCategoryCount() const { return static_cast<INT_PTR>(m_categories.size()); }
  CXTPPropertyGridItem* GetCategory(INT_PTR i) const;
  // The first item with the id in any category, or null.
  CXTPPropertyGridItem* FindItem(UINT nID) const;

private:
  BOOL m_bVariableHeight = FALSE;
  std::vector<std::unique_ptr<CXTPPropertyGridItem>> m_categories;
};

// The code of a property-grid notification that says an item's value changed.
inline constexpr UINT XTP_PGN_ITEMVALUE_CHANGED = 3;
