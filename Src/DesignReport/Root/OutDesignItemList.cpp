// The named switches of the report items and the other options.
#include "Root/OutDesignItemList.h"

// Name and flag are appended together, so one index addresses both arrays; the size is taken from
// the names alone.
void COutDesignItemList::AddItem(const CString& strName, BOOL bCheck)
{
  m_arrName.Add(strName);
  m_arrCheck.Add(bCheck ? 1u : 0u);
}

CString COutDesignItemList::GetItemName(int i) const
{
  return i >= 0 && i < GetItemSize() ? m_arrName[i] : CString();
}

BOOL COutDesignItemList::GetItemCheck(int i) const
{
  return i >= 0 && i < GetItemSize() && m_arrCheck[i] != 0;
}

void COutDesignItemList::SetItemCheck(int i, BOOL bCheck)
{
  if (i >= 0 && i < GetItemSize())
    m_arrCheck[i] = bCheck ? 1u : 0u;
}

// Both arrays are emptied together; flags left behind would pair with the names added next.
void COutDesignItemList::ClearAll()
{
  m_arrName.RemoveAll();
  m_arrCheck.RemoveAll();
}
