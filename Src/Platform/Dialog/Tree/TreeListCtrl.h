// CTreeListCtrl: the tree-list control ("TreeList"), a tree whose rows carry list columns: the tree
// in column 0 with its check boxes, per-cell texts, the selected cell, and in-place cell editing.
#pragma once

#include "Tree/TreeCtrl.h"

// The record of TVN_ENDLABELEDIT after a cell edit: the tree's record, then the edited column.
struct NMTREELISTDISPINFO
{
  NMTVDISPINFO info;
  int iColumn = 0;
};

class CTreeListCtrl : public CTreeCtrl
{
public:
  static constexpr int kDefaultColumnWidth = 100;

  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Inserts a column at nCol (at most the column count); the cells of later columns move right.
  // A width below 0 is the default width. The new index, or -1 without a window.
  int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
  int GetColumnCount() const;
  BOOL SetColumnWidth(int nCol, int cx);
  int GetColumnWidth(int nCol) const;
  // The heading and the LVCFMT_* alignment of a column; empty and LVCFMT_LEFT for a column the
  // control does not have.
  CString GetColumnHeading(int nCol) const;
  int GetColumnFormat(int nCol) const;

  using CTreeCtrl::GetItemText;
  using CTreeCtrl::SetItemText;
  // Cell texts; column 0 is the item's own text. FALSE for a column the control does not have.
  CString GetItemText(HTREEITEM hItem, int nCol) const;
  BOOL SetItemText(HTREEITEM hItem, int nCol, LPCTSTR lpszText);

  // The column of the selected cell: set by a press on a cell's label.
  int GetSelectedColumn() const;

  // The look's bits (0x10000 grid lines, 0x20000 alternating rows, 0x40000 single-cell selection)
  // are recorded for the realisation; returns the previous bits.
  DWORD SetExtendedStyle(DWORD dwExStyle);
  DWORD GetExtendedStyle() const;
  // The size of per-item user data the caller asks for: accepted, since item data is pointer-sized.
  BOOL SetUserDataSize(int nBytes);

  // The item under a client point, its TVHT_* part and its column (-1 right of the last column).
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr, int* pColumn = nullptr) const;

  // What the user does, as mouse messages at points of the layout; FALSE when the user could not.
  using CTreeCtrl::UserClick;
  using CTreeCtrl::UserDoubleClick;
  using CTreeCtrl::UserRightClick;
  BOOL UserPress(HTREEITEM hItem, int nColumn, UINT nPart);
  BOOL UserRelease(); // where the last press was
  BOOL UserClick(HTREEITEM hItem, int nColumn, UINT nPart);
  BOOL UserDoubleClick(HTREEITEM hItem, int nColumn);
  BOOL UserRightClick(HTREEITEM hItem, int nColumn);
  // Ends an in-place edit of a cell (TVS_EDITLABELS) with the reflected TVN_ENDLABELEDIT carrying
  // the column; the cell keeps the text when the answer is 0.
  BOOL UserEditCell(HTREEITEM hItem, int nColumn, LPCTSTR text);

protected:
  void MoveStateFrom(CTreeCtrl& tree) override;
  CTreeMetrics Metrics() const override;
  void OnLabelPress(HTREEITEM hItem, int nColumn) override;

private:
  struct CColumn
  {
    CString strHeading;
    int nFormat = LVCFMT_LEFT;
    int nWidth = kDefaultColumnWidth;
  };
  void InsertCell(HTREEITEM hFirst, int nCol); // an empty cell at nCol in every item from hFirst on

  std::vector<CColumn> m_columns;
  int m_nSelectedColumn = 0;
  DWORD m_dwExStyle = 0;
  CPoint m_ptPress;
  bool m_bPressed = false;
};
