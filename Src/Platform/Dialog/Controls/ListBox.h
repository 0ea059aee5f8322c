// CListBox: a list of items as a state object, with single, multiple (LBS_MULTIPLESEL) or extended
// (LBS_EXTENDEDSEL) selection and sorting by the program's collation under LBS_SORT. A user's
// choice sends LBN_SELCHANGE, a double-click LBN_DBLCLK (both under LBS_NOTIFY).
#pragma once

#include "Controls/ItemList.h"
#include "Window/Wnd.h"

inline constexpr int LB_OKAY = 0;
inline constexpr int LB_ERR = -1;

class CListBox : public CWnd
{
public:
  CListBox() = default;

  using CWnd::Create;
  // A "ListBox" window; LBS_* bits in dwStyle.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // As the combo box's calls of the same names.
  int AddString(LPCTSTR lpszItem);
  int InsertString(int nIndex, LPCTSTR lpszItem);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const;
  void GetText(int nIndex, CString& rString) const;
  int GetTextLen(int nIndex) const;
  int FindString(int nStartAfter, LPCTSTR lpszItem) const;
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  DWORD_PTR GetItemData(int nIndex) const;

  // Single selection: the selected item (LB_ERR when none); SetCurSel(-1) clears it. With several
  // selections GetCurSel gives the item with the caret and SetCurSel and SelectString answer LB_ERR.
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  int SelectString(int nStartAfter, LPCTSTR lpszItem);
  // Several selections: the mark of one item (nIndex -1: every item); LB_ERR for a bad index or a
  // single-selection list.
  int SetSel(int nIndex, BOOL bSelect = TRUE);
  // Positive when the item is selected, 0 when not, LB_ERR for a bad index.
  int GetSel(int nIndex) const;
  int GetSelCount() const;
  // Writes up to nMaxItems indexes of selected items; their number.
  int GetSelItems(int nMaxItems, int* rgIndex) const;

  // The user clicks an item: a single- or extended-selection list selects only it, a multiple-
  // selection list toggles its mark; the caret moves to it; then LBN_SELCHANGE. A double-click
  // clicks it and then sends LBN_DBLCLK. Nothing on a disabled list or a bad index.
  void UserSelect(int nIndex);
  void UserDoubleClick(int nIndex);

  // Takes the items and selection of a list stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  bool IsMultiple() const { return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
  void Notify(UINT code);

  CItemList m_items;
};
