// Item storage shared by combo boxes and list boxes.
#include "Controls/ItemList.h"

#include "Controls/Collation.h"

#include <algorithm>

int CItemList::SortedPosition(const CString& text) const
{
  const auto at = std::upper_bound(m_items.begin(), m_items.end(), text,
                                   [](const CString& t, const CItem& item) { return CollateText(t, item.text) < 0; });
  return static_cast<int>(at - m_items.begin());
}

int CItemList::Insert(int index, const CString& text)
{
  if (index == -1)
    index = GetCount();
  if (index < 0 || index > GetCount())
    return -1;
  m_items.insert(m_items.begin() + index, CItem{text});
  if (m_nCurrent >= index)
    ++m_nCurrent;
  return index;
}

int CItemList::Delete(int index)
{
  if (!IsIndex(index))
    return -1;
  m_items.erase(m_items.begin() + index);
  if (m_nCurrent == index)
    m_nCurrent = -1;
  else if (m_nCurrent > index)
    --m_nCurrent;
  return GetCount();
}

void CItemList::Clear()
{
  m_items.clear();
  m_nCurrent = -1;
}

CString CItemList::GetText(int index) const { return IsIndex(index) ? m_items[index].text : CString(); }

BOOL CItemList::SetData(int index, DWORD_PTR data)
{
  if (!IsIndex(index))
    return FALSE;
  m_items[index].data = data;
  return TRUE;
}

DWORD_PTR CItemList::GetData(int index) const
{
  return IsIndex(index) ? m_items[index].data : static_cast<DWORD_PTR>(-1);
}

BOOL CItemList::SetSelected(int index, BOOL selected)
{
  if (!IsIndex(index))
    return FALSE;
  m_items[index].selected = selected ? TRUE : FALSE;
  return TRUE;
}

BOOL CItemList::IsSelected(int index) const { return IsIndex(index) && m_items[index].selected; }

template <class Match>
int CItemList::FindFrom(int startAfter, Match match) const
{
  const int count = GetCount();
  const int start = IsIndex(startAfter) ? startAfter + 1 : 0;
  for (int k = 0; k < count; ++k)
  {
    const int i = (start + k) % count;
    if (match(m_items[i].text))
      return i;
  }
  return -1;
}

int CItemList::FindPrefix(int startAfter, const CString& prefix) const
{
  if (prefix.IsEmpty())
    return -1;
  return FindFrom(startAfter, [&](const CString& t) { return CollateText(t.Left(prefix.GetLength()), prefix) == 0; });
}

int CItemList::FindExact(int startAfter, const CString& text) const
{
  return FindFrom(startAfter, [&](const CString& t) { return CollateText(t, text) == 0; });
}
