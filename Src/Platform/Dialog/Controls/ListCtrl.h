// CListCtrl: a list view as a state object: rows of texts (one per column) with an image, in icon
// or report view, single or multiple selection, with check boxes under LVS_EX_CHECKBOXES. A user's
// click selects the row (LVN_ITEMCHANGED for every row whose state changed) and then sends
// NM_CLICK; a double-click also NM_DBLCLK; a click on a row's box toggles its check mark
// (LVN_ITEMCHANGED with the state image changed).
#pragma once

#include "String.h"
#include "Window/Notifications.h"
#include "Window/Wnd.h"

#include <vector>

class CImageList;

// clang-format off
inline constexpr DWORD LVS_ICON          = 0x0000;
inline constexpr DWORD LVS_REPORT        = 0x0001;
inline constexpr DWORD LVS_SMALLICON     = 0x0002;
inline constexpr DWORD LVS_LIST          = 0x0003;
inline constexpr DWORD LVS_TYPEMASK      = 0x0003;
inline constexpr DWORD LVS_SINGLESEL     = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;

inline constexpr DWORD LVS_EX_GRIDLINES     = 0x00000001;
inline constexpr DWORD LVS_EX_CHECKBOXES    = 0x00000004;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;
inline constexpr DWORD LVS_EX_FLATSB        = 0x00000100;
inline constexpr DWORD LVS_EX_INFOTIP       = 0x00000400;

inline constexpr int LVSIL_NORMAL = 0;
inline constexpr int LVSIL_SMALL  = 1;

inline constexpr UINT LVNI_ALL      = 0x0000;
inline constexpr UINT LVNI_FOCUSED  = 0x0001;
inline constexpr UINT LVNI_SELECTED = 0x0002;

inline constexpr UINT LVIS_FOCUSED  = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
// The state image of a row: 1 a box without, 2 a box with its check mark.
inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;

inline constexpr UINT LVIF_STATE = 0x0008;

// SetColumnWidth: the widest row text, or the wider of it and the heading.
inline constexpr int LVSCW_AUTOSIZE           = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

inline constexpr UINT LVN_ITEMCHANGED = 0u - 101u;
// clang-format on

// The row of a click or double-click (-1 outside every row) and its column.
struct NMITEMACTIVATE
{
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction{};
  LPARAM lParam = 0;
  UINT uKeyFlags = 0;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

// A row whose state changed (uChanged LVIF_STATE) from uOldState to uNewState.
struct NMLISTVIEW
{
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction{};
  LPARAM lParam = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;

class CListCtrl : public CWnd
{
public:
  CListCtrl() = default;

  using CWnd::Create;
  // A "SysListView32" window; LVS_* bits in dwStyle.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // LVS_EX_* bits; SetExtendedStyle returns the previous ones.
  DWORD GetExtendedStyle() const;
  DWORD SetExtendedStyle(DWORD dwNewStyle);

  // Inserts a column before nCol (at the end for an index past it); its index, -1 for a negative
  // one. A negative width gives the heading's width plus a margin.
  int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                   int nSubItem = -1);
  int GetColumnCount() const;
  CString GetColumnHeading(int nCol) const;
  // cx in pixels, or LVSCW_AUTOSIZE / LVSCW_AUTOSIZE_USEHEADER. FALSE for a bad column.
  BOOL SetColumnWidth(int nCol, int cx);
  // 0 for a bad column.
  int GetColumnWidth(int nCol) const;

  // Inserts a row before nItem (at the end for an index past it) with the text of column 0 and the
  // image index (-1 none); its index, -1 for a negative one.
  int InsertItem(int nItem, LPCTSTR lpszItem, int nImage = -1);
  // The text of a row's column nSubItem (0 the row's own text); FALSE for a bad row or column.
  BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
  // Empty for a bad row or column.
  CString GetItemText(int nItem, int nSubItem) const;
  // -1 for a bad row.
  int GetItemImage(int nItem) const;
  BOOL SetItemData(int nItem, DWORD_PTR dwData);
  DWORD_PTR GetItemData(int nItem) const;
  int GetItemCount() const;
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();

  // The first row after nItem (-1: from the start) whose state has every bit of nFlags (LVNI_ALL:
  // any row); -1 when none.
  int GetNextItem(int nItem, UINT nFlags) const;
  // Sets the bits of nMask in the state of row nItem (-1: every row) to those of nState. Selecting a
  // row of a single-selection list clears the others. LVN_ITEMCHANGED for each row that changed.
  BOOL SetItemState(int nItem, UINT nState, UINT nMask);
  UINT GetItemState(int nItem, UINT nMask) const;
  int GetSelectedCount() const;
  // The check mark of a row (its state image 2); FALSE for a bad row.
  BOOL GetCheck(int nItem) const;
  // Sets the check mark of a row; LVN_ITEMCHANGED when it changed. FALSE for a bad row.
  BOOL SetCheck(int nItem, BOOL bCheck = TRUE);

  // The list's image list for LVSIL_NORMAL (icon view) or LVSIL_SMALL (report view); not owned.
  // Returns the previous one.
  CImageList* SetImageList(CImageList* pImageList, int nImageList);
  CImageList* GetImageList(int nImageList) const;
  // The width of a text in the list's font, in pixels.
  int GetStringWidth(LPCTSTR lpsz) const;

  // The user clicks row nItem (-1: beside every row, which clears the selection): it becomes the
  // only selected row, then NM_CLICK. A double-click clicks and then sends NM_DBLCLK. Nothing on a
  // disabled list or an index beyond the rows.
  void UserClick(int nItem);
  void UserDoubleClick(int nItem);
  // The user clicks the check box of row nItem: its mark is toggled. FALSE on a list without check
  // boxes, a disabled list or a bad row.
  BOOL UserToggleCheck(int nItem);

  // Takes the columns, rows and selection of a list stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  struct CColumn
  {
    CString heading;
    int nFormat = LVCFMT_LEFT;
    int nWidth = 0;
  };
  struct CRow
  {
    std::vector<CString> texts; // one per column, at least one
    int nImage = -1;
    UINT nState = 0;
    DWORD_PTR dwData = 0;
  };
  struct CState
  {
    std::vector<CColumn> columns;
    std::vector<CRow> rows;
    DWORD dwExStyle = 0;
    CImageList* pNormalImages = nullptr;
    CImageList* pSmallImages = nullptr;
  };

  bool IsRow(int nItem) const { return nItem >= 0 && nItem < static_cast<int>(m_state.rows.size()); }
  // Sets one row's state bits and tells the parent when they changed.
  void ChangeState(int nItem, UINT nState, UINT nMask);
  void NotifyActivate(UINT code, int nItem);

  CState m_state;
};
