// The property grid model: items with their values, children and flags, and the categories.
#include "Display/PropertyGrid.h"

#include "Numbers.h"

CXTPPropertyGridItem::CXTPPropertyGridItem(PropertyItemKind kind, UINT nID, const CString& strCaption)
    : m_kind(kind), m_nID(nID), m_strCaption(strCaption)
{
}

CXTPPropertyGridItem::~CXTPPropertyGridItem() = default;

LONG CXTPPropertyGridItem::GetNumber() const
{
  // The text is the one store of the number. Text that does not start with a number reads as 0,
  // and "12abc" reads as 12.
  return _ttoi(m_strValue);
}

void CXTPPropertyGridItem::SetNumber(LONG nValue)
{
  m_strValue.Format("%d", nValue);
}

void CXTPPropertyGridItem::SetBool(BOOL bValue)
{
  // The flag and its text are set together here. SetValue changes the text alone, so a check has
  // to be changed through SetBool for GetBool to follow.
  m_bValue = bValue ? TRUE : FALSE;
  m_strValue = m_bValue ? "True" : "False";
}

CXTPPropertyGridItem* CXTPPropertyGridItem::AddChildItem(std::unique_ptr<CXTPPropertyGridItem> pItem)
{
  if (!pItem)
    return nullptr;
  // The parent must be set before the move, which leaves pItem null. The children are held by
  // pointer, so an item keeps its address when the vector grows, and the returned pointer stays
  // good as long as this item lives.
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

CXTPPropertyGridItem* CXTPPropertyGridItem::GetChild(INT_PTR i) const
{
  if (i < 0 || i >= GetChildCount())
    return nullptr;
  return m_children[static_cast<std::size_t>(i)].get();
}

CXTPPropertyGridItem* CXTPPropertyGridItem::FindItem(UINT nID) const
{
  // Searches depth first, an item before its children. Categories are passed over because their id
  // is a mere 0; a search for 0 therefore finds the first ordinary item with that id.
  if (m_kind != PropertyItemKind::Category && m_nID == nID)
    return const_cast<CXTPPropertyGridItem*>(this);
  for (const auto& child : m_children)
    if (CXTPPropertyGridItem* found = child->FindItem(nID))
      return found;
  return nullptr;
}

CXTPPropertyGrid::CXTPPropertyGrid() = default;

CXTPPropertyGrid::~CXTPPropertyGrid() = default;

void CXTPPropertyGrid::ResetContent()
{
  // Destroys the whole tree, so pointers got earlier from AddCategory, AddChildItem or FindItem
  // must not be used afterwards.
  m_categories.clear();
}

CXTPPropertyGridItem* CXTPPropertyGrid::AddCategory(const CString& strCaption)
{
  m_categories.push_back(std::make_unique<CXTPPropertyGridItem>(PropertyItemKind::Category, 0, strCaption));
  return m_categories.back().get();
}

CXTPPropertyGridItem* CXTPPropertyGrid::GetCategory(INT_PTR i) const
{
  if (i < 0 || i >= GetCategoryCount())
    return nullptr;
  return m_categories[static_cast<std::size_t>(i)].get();
}

CXTPPropertyGridItem* CXTPPropertyGrid::FindItem(UINT nID) const
{
  // Categories are searched in the order they were added, so with a repeated id the earliest one
  // wins.
  for (const auto& category : m_categories)
    if (CXTPPropertyGridItem* found = category->FindItem(nID))
      return found;
  return nullptr;
}
