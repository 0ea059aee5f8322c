// CComboBox and CXTFlatComboBox: a drop-down list, or an edit field with a list (CBS_DROPDOWN), as
// state objects with their items (sorted by the program's collation under CBS_SORT), selection,
// item data and drop-down state. A user's choice sends CBN_SELCHANGE and CBN_SELENDOK.
#pragma once

#include "Controls/ItemList.h"
#include "Window/Wnd.h"

inline constexpr int CB_OKAY = 0;
inline constexpr int CB_ERR = -1;

class CComboBox : public CWnd
{
public:
  CComboBox() = default;

  using CWnd::Create;
  // A "ComboBox" window; CBS_* bits in dwStyle.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Adds an item at the end, or at its sorted place under CBS_SORT; the new item's index.
  int AddString(LPCTSTR lpszString);
  // Inserts at nIndex (-1: at the end), never sorted; CB_ERR for an index beyond the end.
  int InsertString(int nIndex, LPCTSTR lpszString);
  // The number of items left, CB_ERR for a bad index.
  int DeleteString(UINT nIndex);
  // Removes every item and empties the edit field.
  void ResetContent();
  int GetCount() const;
  // The selected item, CB_ERR when none.
  int GetCurSel() const;
  // Selects an item (the edit field shows its text); -1 or a bad index clears the selection and
  // gives CB_ERR.
  int SetCurSel(int nSelect);
  void GetLBText(int nIndex, CString& rString) const;
  // The item's text length in bytes, CB_ERR for a bad index.
  int GetLBTextLen(int nIndex) const;
  // The first item after nStartAfter (wrapping; -1 from the start) beginning with the text, or
  // equal to it (FindStringExact), ASCII letters without regard to case; CB_ERR when none.
  int FindString(int nStartAfter, LPCTSTR lpszString) const;
  int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
  // FindString, then selects the item found; CB_ERR (selection unchanged) when none.
  int SelectString(int nStartAfter, LPCTSTR lpszString);
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  DWORD_PTR GetItemData(int nIndex) const;
  BOOL GetDroppedState() const;
  // Opens or closes the list without notifications.
  void ShowDropDown(BOOL bShowIt = TRUE);

  // What the user does: picks an item (CBN_SELCHANGE, CBN_SELENDOK, then CBN_CLOSEUP when the list
  // was open), opens the list (CBN_DROPDOWN first, so the parent may fill it), closes it
  // (CBN_CLOSEUP), types into the edit field of a CBS_DROPDOWN combo (CBN_EDITUPDATE,
  // CBN_EDITCHANGE). Nothing on a disabled combo or a bad index.
  void UserSelect(int nIndex);
  void UserDropDown();
  void UserCloseUp();
  void UserSetEditText(const CString& text);

  // Takes the items, selection and drop-down state of a combo stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  bool HasEdit() const { return (GetStyle() & 0x3) != CBS_DROPDOWNLIST; }
  bool Usable(const char* call) const;
  // The shown text follows the selection: a drop-down list shows the selected item (or nothing), an
  // edit field takes the text of a newly selected item.
  void ShowSelection();

  struct CState
  {
    CItemList items;
    BOOL bDropped = FALSE;
  };
  CState m_state;
};

// The control toolkit's flat-looking combo box; it behaves as CComboBox.
class CXTFlatComboBox : public CComboBox
{
};
