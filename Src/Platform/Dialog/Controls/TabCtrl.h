// CTabCtrl and CXTTabCtrl: a tab strip as a state object (items, selection, padding, item size).
// The strip is only a strip: the controls of each tab are siblings that the page shows and hides.
// A user's choice asks the parent (TCN_SELCHANGING may veto), selects, then sends TCN_SELCHANGE;
// the toolkit's strip then also sends message 10048 to its parent.
#pragma once

#include "String.h"
#include "Window/Wnd.h"

#include <vector>

// Padding of the items: MAKELPARAM(horizontal, vertical) pixels.
inline constexpr UINT TCM_SETPADDING = 0x1300 + 43;
// The toolkit strip's selection change, sent to its parent after TCN_SELCHANGE: wParam the strip's
// control id, lParam the new tab index.
inline constexpr UINT WM_XTP_TABSELCHANGE = WM_USER + 9024;

class CTabCtrl : public CWnd
{
public:
  CTabCtrl() = default;

  using CWnd::Create;
  // A "SysTabControl32" window; TCS_* bits in dwStyle.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Inserts a tab before nItem (at the end for an index past it); its index, -1 for a negative one.
  // The first tab of an empty strip becomes the selected one.
  LONG InsertItem(int nItem, LPCTSTR lpszItem);
  LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  // The tab's caption; empty for a bad index.
  CString GetItemText(int nItem) const;
  // The selected tab, -1 when none.
  int GetCurSel() const;
  // Selects without notifications; returns the previous selection, -1 for a bad index.
  int SetCurSel(int nItem);
  // The tab's rectangle in the strip's client pixels: tabs side by side from the left, each its
  // caption's width plus the padding on both sides (or the fixed item width), as high as the item
  // height or the caption plus the padding.
  // A TCS_MULTILINE strip wraps the tabs into rows of its client width.
  BOOL GetItemRect(int nItem, LPRECT lpRect) const;
  // The rows of tabs (0 without tabs).
  int GetRowCount() const;
  // The display area below the tab rows of a window rectangle in the strip's client pixels
  // (bLarger FALSE), or the window rectangle of a display area (TRUE).
  void AdjustRect(BOOL bLarger, LPRECT lpRect) const;
  void SetPadding(CSize size);
  CSize GetPadding() const;
  // A fixed item size (0 keeps the measured one); returns the previous size.
  CSize SetItemSize(CSize size);

  // The user clicks a tab other than the selected one: TCN_SELCHANGING (a non-zero result vetoes),
  // the selection, TCN_SELCHANGE. TRUE when the selection changed.
  virtual BOOL UserSelect(int nItem);

  // Takes the tabs and selection of a tab-strip stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  // The tabs' rectangles in order.
  std::vector<CRect> LayoutItems() const;
  int GetClientWidth() const;

  struct CTabItem
  {
    CString text;
    int nImage = -1;
  };
  struct CState
  {
    std::vector<CTabItem> items;
    int nCurSel = -1;
    CSize padding{6, 3};
    CSize itemSize{0, 0};
  };

  CState m_state;
};

// The control toolkit's themed tab strip: the theme is recorded for the realised strip, and a
// user's choice of a tab ends with message 10048 to the parent.
class CXTTabCtrl : public CTabCtrl
{
public:
  void SetTheme(int nTheme);
  int GetTheme() const;
  BOOL UserSelect(int nItem) override;

private:
  // The toolkit keeps the theme in the object, not in the window: it outlives the window.
  int m_nTheme = 0;
};
