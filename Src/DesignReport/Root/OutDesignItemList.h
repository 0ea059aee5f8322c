// COutDesignItemList: a list of named switches, a name and a flag stored as 0 or 1 per entry: the
// report items that say which chapters are written, and the other options.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

class COutDesignItemList
{
public:
  // Appends a name with its flag (any non-zero flag is stored as 1).
  void AddItem(const CString& strName, BOOL bCheck);
  // Name and flag of entry i; empty and FALSE outside the list.
  CString GetItemName(int i) const;
  BOOL GetItemCheck(int i) const;
  // Sets the flag of entry i (any non-zero value stores 1); nothing outside the list.
  void SetItemCheck(int i, BOOL bCheck);
  int GetItemSize() const { return static_cast<int>(m_arrName.GetSize()); }
  void ClearAll();

private:
  CStringArray m_arrName;
  CDWordArray m_arrCheck;
};
