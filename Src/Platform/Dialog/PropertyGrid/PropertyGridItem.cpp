// A property grid item: its value in each kind, its children and flags.
#include "PropertyGrid/PropertyGridItem.h"

#include "Numbers.h"
#include "Text/NumberText.h"

// Keeps an item's value as text and, for checks, colours and real numbers, also in a typed field.
// The typed setters write both forms, while SetValue changes the text alone. The AddChild...
// shorthands build an item, give it its value and pass it to AddChildItem, which takes ownership
// and sets the parent link. The tree is thus owned from the top down, and the plain parent
// pointers lead back up.
CXTPPropertyGridItem::CXTPPropertyGridItem(PropertyItemKind kind, UINT nID, const CString& strCaption)
    : m_kind(kind), m_nID(nID), m_strCaption(strCaption)
{
}

CXTPPropertyGridItem::~CXTPPropertyGridItem() = default;

LONG CXTPPropertyGridItem::GetNumber() const
{
  // A number has no field of its own: it is parsed from the text at each call, and a text that
  // does not start with a number gives 0.
  return _ttoi(m_strValue);
}

void CXTPPropertyGridItem::SetNumber(LONG nValue)
{
  m_strValue.Format("%d", nValue);
}

void CXTPPropertyGridItem::SetBool(BOOL bValue)
{
  // Any non-zero value is stored as TRUE, so GetBool can be compared with TRUE.
  m_bValue = bValue ? TRUE : FALSE;
  m_strValue = m_bValue ? "True" : "False";
}

void CXTPPropertyGridItem::SetColor(COLORREF color)
{
  m_color = color;
  // RGB(255, 128, 0) becomes "255; 128; 0".
  m_strValue.Format("%d; %d; %d", GetRValue(color), GetGValue(color), GetBValue(color));
}

void CXTPPropertyGridItem::SetDouble(double dValue)
{
  m_dValue = dValue;
  // Only the text is rounded: with 2 decimals, 1.239 shows as "1.24" while GetDouble still returns
  // 1.239.
  m_strValue = GetStringDouble(m_dValue, m_nDecimals);
}

void CXTPPropertyGridItem::SetDecimals(int nDecimals)
{
  m_nDecimals = nDecimals < 0 ? 0 : nDecimals;
  // Writes the text again from the unrounded value, so going from 2 to 3 decimals turns "1.24"
  // back into "1.239". Negative counts were raised to 0 above.
  SetDouble(m_dValue);
}

CXTPPropertyGridItem* CXTPPropertyGridItem::AddChildItem(std::unique_ptr<CXTPPropertyGridItem> pItem)
{
  if (!pItem)
    return nullptr;
  // Must be set before the move below, which leaves pItem empty. The item cannot be copied or
  // moved, so the address stored here holds for the parent's whole life.
  pItem->m_pParent = this;
  m_children.push_back(std::move(pItem));
  return m_children.back().get();
}

CXTPPropertyGridItem* CXTPPropertyGridItem::AddChildText(UINT nID, const CString& strCaption,
                                                         const CString& strValue)
{
  auto p = std::make_unique<CXTPPropertyGridItem>(PropertyItemKind::Text, nID, strCaption);
  p->SetValue(strValue);
  return AddChildItem(std::move(p));
}

CXTPPropertyGridItem* CXTPPropertyGridItem::AddChildNumber(UINT nID, const CString& strCaption, LONG nValue)
{
  auto p = std::make_unique<CXTPPropertyGridItem>(PropertyItemKind::Number, nID, strCaption);
  p->SetNumber(nValue);
  return AddChildItem(std::move(p));
}

CXTPPropertyGridItem* CXTPPropertyGridItem::AddChildBool(UINT nID, const CString& strCaption, BOOL bValue)
{
  auto p = std::make_unique<CXTPPropertyGridItem>(PropertyItemKind::Bool, nID, strCaption);
  p->SetBool(bValue);
  return AddChildItem(std::move(p));
}

CXTPPropertyGridItem* CXTPPropertyGridItem::AddChildColor(UINT nID, const CString& strCaption, COLORREF color)
{
  auto p = std::make_unique<CXTPPropertyGridItem>(PropertyItemKind::Color, nID, strCaption);
  p->SetColor(color);
  return AddChildItem(std::move(p));
}

CXTPPropertyGridItem* CXTPPropertyGridItem::AddChildDouble(UINT nID, const CString& strCaption, double dValue,
                                                           int nDecimals)
{
  auto p = std::make_unique<CXTPPropertyGridItem>(PropertyItemKind::Double, nID, strCaption);
  p->m_dValue = dValue;
  // The value is stored directly first, as SetDecimals then formats it once with the right number
  // of decimals.
  p->SetDecimals(nDecimals);
  return AddChildItem(std::move(p));
}

CXTPPropertyGridItem* CXTPPropertyGridItem::AddChildList(UINT nID, const CString& strCaption,
                                                         const CString& strValue, const std::vector<CString>& choices,
                                                         UINT nFlags)
{
  auto p = std::make_unique<CXTPPropertyGridItem>(PropertyItemKind::List, nID, strCaption);
  // The starting text is not checked against the choices; that happens only when the user enters
  // one.
  p->SetValue(strValue);
  p->m_constraints = choices;
  p->SetFlags(nFlags);
  return AddChildItem(std::move(p));
}

CXTPPropertyGridItem* CXTPPropertyGridItem::GetChild(INT_PTR i) const
{
  if (i < 0 || i >= GetChildCount())
    return nullptr;
  return m_children[static_cast<std::size_t>(i)].get();
}

CXTPPropertyGridItem* CXTPPropertyGridItem::FindItem(UINT nID) const
{
  // Categories are passed over because the grid gives them id 0, which would otherwise match a
  // search for 0. Their children are still searched.
  if (m_kind != PropertyItemKind::Category && m_nID == nID)
    return const_cast<CXTPPropertyGridItem*>(this);
  // Each child's whole subtree is searched before the next child, so with duplicate ids the first
  // in that order is returned.
  for (const auto& child : m_children)
    if (CXTPPropertyGridItem* found = child->FindItem(nID))
      return found;
  return nullptr;
}
