// The items of a combo box or list box: texts with item data and selection marks, sorted insertion
// by the program's collation, prefix and exact searches, and the current item kept on its entry
// while items come and go.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CItemList
{
public:
  int GetCount() const { return static_cast<int>(m_items.size()); }
  BOOL IsIndex(int index) const { return index >= 0 && index < GetCount(); }

  // Index at which a sorted list takes text: after every item that collates before or equal to it,
  // so equal texts keep the order they were added in.
  int SortedPosition(const CString& text) const;
  // Inserts at index (-1 appends); -1 for an index beyond the end. Returns the new item's index.
  int Insert(int index, const CString& text);
  // Removes one item; returns the number of items left, -1 for a bad index.
  int Delete(int index);
  void Clear();

  // Text of an item; empty for a bad index.
  CString GetText(int index) const;
  BOOL SetData(int index, DWORD_PTR data);
  // Item data; DWORD_PTR(-1) for a bad index, as the platform answers.
  DWORD_PTR GetData(int index) const;
  BOOL SetSelected(int index, BOOL selected);
  BOOL IsSelected(int index) const;

  // First item at or after startAfter + 1, wrapping round to the start, whose text begins with prefix
  // (FindPrefix) or equals text (FindExact), ASCII letters without regard to case; startAfter -1 (or
  // any value outside the list) searches the whole list from the start. -1 when none matches; an
  // empty prefix matches nothing.
  int FindPrefix(int startAfter, const CString& prefix) const;
  int FindExact(int startAfter, const CString& text) const;

  // The current item (-1: none). It follows its entry when items are inserted or deleted before it
  // and becomes -1 when its entry is deleted. SetCurrent of a bad index clears it.
  int GetCurrent() const { return m_nCurrent; }
  void SetCurrent(int index) { m_nCurrent = IsIndex(index) ? index : -1; }

private:
  struct CItem
  {
    CString text;
    DWORD_PTR data = 0;
    BOOL selected = FALSE;
  };
  template <class Match>
  int FindFrom(int startAfter, Match match) const;

  std::vector<CItem> m_items;
  int m_nCurrent = -1;
};
