// CXTPPropertyGridItem: one item of a property grid (a category, or a value of one of the kinds
// below) with its children, as a plain model the grid control holds and the GUI shows.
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
  Color    = 4, // a COLORREF
  Double   = 5, // a real number shown with a fixed number of decimals
  List     = 6, // a text chosen from the item's constraints, with a combo button
};

// Item flag: the item opens its list of constraints from a combo button and takes only those texts.
inline constexpr UINT XTP_PGI_DROPDOWN_LIST = 4;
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
  // Color items: the colour; SetColor also sets the text ("r; g; b", each 0-255).
  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF color);
  // Double items: the value and its decimals; SetDouble also sets the text ("%.nf").
  double GetDouble() const { return m_dValue; }
  int GetDecimals() const { return m_nDecimals; }
  void SetDouble(double dValue);
  void SetDecimals(int nDecimals);

  // List items: the texts offered, in order; with XTP_PGI_DROPDOWN_LIST only they are accepted.
  void AddConstraint(const CString& strText) { m_constraints.push_back(strText); }
  const std::vector<CString>& GetConstraints() const { return m_constraints; }
  void SetFlags(UINT nFlags) { m_nFlags = nFlags; }
  UINT GetFlags() const { return m_nFlags; }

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
  CXTPPropertyGridItem* AddChildColor(UINT nID, const CString& strCaption, COLORREF color);
  CXTPPropertyGridItem* AddChildDouble(UINT nID, const CString& strCaption, double dValue, int nDecimals);
  // A list item showing strValue, offering choices, with nFlags (XTP_PGI_DROPDOWN_LIST or 0).
  CXTPPropertyGridItem* AddChildList(UINT nID, const CString& strCaption, const CString& strValue,
                                     const std::vector<CString>& choices, UINT nFlags);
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
  COLORREF m_color = 0;
  double m_dValue = 0.0;
  int m_nDecimals = 2;
  UINT m_nFlags = 0;
  std::vector<CString> m_constraints;
  BOOL m_bCheckBox = FALSE;
  BOOL m_bSlider = FALSE;
  BOOL m_bSpin = FALSE;
  BOOL m_bExpanded = FALSE;
  CXTPPropertyGridItem* m_pParent = nullptr;
  std::vector<std::unique_ptr<CXTPPropertyGridItem>> m_children;
};
