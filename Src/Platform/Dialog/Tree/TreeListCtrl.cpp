// CTreeListCtrl: columns, cell texts, the selected cell, cell editing and the user's presses.
#include "Tree/TreeListCtrl.h"

#include <algorithm>
#include <utility>

// Lays list columns over the tree's items: column 0 is the item's own strText, and column n above
// 0 is entry n - 1 of its arrColumnText, which may be shorter than the column count. Changes to
// columns and cells notify the peer of new content. Simulated presses become points of the layout,
// which takes its column widths from Metrics, and go out as mouse messages; OnLabelPress records
// the pressed column. A cell edit asks the parent first and reaches SetItemText only when the
// answer is 0.
BOOL CTreeListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("TreeList", "", dwStyle, rect, pParentWnd, nID);
}

// Walks the siblings from hFirst and recurses into their children, so collapsed items shift too.
// An item whose cells end before nCol needs no change, because a missing cell already reads as
// empty.
void CTreeListCtrl::InsertCell(HTREEITEM hFirst, int nCol)
{
  for (HTREEITEM item = hFirst; item; item = m_items.Find(item)->hNext)
  {
    CTreeItem& record = *m_items.Find(item);
    if (nCol == 0)
    {
      // The item's text becomes the first extra cell and column 0 is left empty: text A with cells
      // [B] becomes an empty text with cells [A, B].
      record.arrColumnText.insert(record.arrColumnText.begin(), std::exchange(record.strText, CString()));
    }
    else if (nCol - 1 < static_cast<int>(record.arrColumnText.size()))
      record.arrColumnText.insert(record.arrColumnText.begin() + (nCol - 1), CString());
    InsertCell(record.hFirstChild, nCol);
  }
}

int CTreeListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth)
{
  if (!Exists(__func__) || nCol < 0)
    return -1;
  nCol = std::min(nCol, GetColumnCount());
  // Cells move before the column is added, and appending moves none. The first column of a control
  // without columns therefore takes over the existing item texts.
  if (nCol < GetColumnCount())
    InsertCell(m_items.FirstChild(TVI_ROOT), nCol);
  m_columns.insert(m_columns.begin() + nCol,
                   CColumn{lpszColumnHeading ? lpszColumnHeading : "", nFormat, nWidth < 0 ? kDefaultColumnWidth : nWidth});
  NotifyPeer(WndAspect::Content);
  return nCol;
}

int CTreeListCtrl::GetColumnCount() const { return Exists(__func__) ? static_cast<int>(m_columns.size()) : 0; }

BOOL CTreeListCtrl::SetColumnWidth(int nCol, int cx)
{
  // GetColumnCount is 0 without a window, so this range check covers that case as well.
  if (nCol < 0 || nCol >= GetColumnCount())
    return FALSE;
  m_columns[nCol].nWidth = std::max(0, cx);
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

int CTreeListCtrl::GetColumnWidth(int nCol) const
{
  return nCol >= 0 && nCol < GetColumnCount() ? m_columns[nCol].nWidth : 0;
}

CString CTreeListCtrl::GetColumnHeading(int nCol) const
{
  if (!Exists(__func__) || nCol < 0 || nCol >= GetColumnCount())
    return {};
  return m_columns[static_cast<size_t>(nCol)].strHeading;
}

int CTreeListCtrl::GetColumnFormat(int nCol) const
{
  if (!Exists(__func__) || nCol < 0 || nCol >= GetColumnCount())
    return LVCFMT_LEFT;
  return m_columns[static_cast<size_t>(nCol)].nFormat;
}

CString CTreeListCtrl::GetItemText(HTREEITEM hItem, int nCol) const
{
  // Column 0 is answered before the range check, so it works even when no column has been
  // inserted.
  if (nCol == 0)
    return GetItemText(hItem);
  const CTreeItem* record = nCol > 0 && nCol < GetColumnCount() ? m_items.Find(hItem) : nullptr;
  if (!record || nCol - 1 >= static_cast<int>(record->arrColumnText.size()))
    return CString();
  return record->arrColumnText[nCol - 1];
}

BOOL CTreeListCtrl::SetItemText(HTREEITEM hItem, int nCol, LPCTSTR lpszText)
{
  if (nCol == 0)
    return SetItemText(hItem, lpszText);
  CTreeItem* record = nCol > 0 && nCol < GetColumnCount() ? m_items.Find(hItem) : nullptr;
  if (!record)
    return FALSE;
  // Grows the cells just far enough: for column 3 the size becomes 3 and the text lands at index
  // 2, with any skipped cells empty.
  if (static_cast<int>(record->arrColumnText.size()) < nCol)
    record->arrColumnText.resize(nCol);
  record->arrColumnText[nCol - 1] = lpszText ? lpszText : "";
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

int CTreeListCtrl::GetSelectedColumn() const { return Exists(__func__) ? m_nSelectedColumn : 0; }

DWORD CTreeListCtrl::SetExtendedStyle(DWORD dwExStyle)
{
  if (!Exists(__func__))
    return 0;
  NotifyPeer(WndAspect::Content);
  return std::exchange(m_dwExStyle, dwExStyle);
}

DWORD CTreeListCtrl::GetExtendedStyle() const { return Exists(__func__) ? m_dwExStyle : 0; }

BOOL CTreeListCtrl::SetUserDataSize(int nBytes)
{
  return Exists(__func__) && nBytes >= 0;
}

HTREEITEM CTreeListCtrl::HitTest(CPoint pt, UINT* pFlags, int* pColumn) const
{
  CTreeHit hit;
  // Without a window the answer is no item, TVHT_NOWHERE and column -1.
  hit.nFlags = TVHT_NOWHERE;
  if (Exists(__func__))
    hit = Layout().HitTest(pt.x, pt.y);
  if (pFlags)
    *pFlags = hit.nFlags;
  if (pColumn)
    *pColumn = hit.nColumn;
  return hit.hItem;
}

BOOL CTreeListCtrl::UserPress(HTREEITEM hItem, int nColumn, UINT nPart)
{
  int x = 0, y = 0;
  if (!Exists(__func__) || !Layout().PointOf(hItem, nColumn, nPart, x, y))
    return FALSE;
  // The point is kept before the message goes out, so UserRelease uses the same place even if a
  // handler changes the layout.
  m_ptPress = CPoint(x, y);
  m_bPressed = true;
  UserInput(WM_LBUTTONDOWN, MK_LBUTTON, m_ptPress);
  return TRUE;
}

BOOL CTreeListCtrl::UserRelease()
{
  // Clears the press as it tests it, so a second release without a new press returns FALSE.
  if (!Exists(__func__) || !std::exchange(m_bPressed, false))
    return FALSE;
  UserInput(WM_LBUTTONUP, 0, m_ptPress);
  return TRUE;
}

BOOL CTreeListCtrl::UserClick(HTREEITEM hItem, int nColumn, UINT nPart)
{
  return UserPress(hItem, nColumn, nPart) && UserRelease();
}

BOOL CTreeListCtrl::UserDoubleClick(HTREEITEM hItem, int nColumn)
{
  // Sends the platform's full sequence: down, up, double-click, up.
  if (!UserClick(hItem, nColumn, TVHT_ONITEMLABEL))
    return FALSE;
  return UserMouse(WM_LBUTTONDBLCLK, MK_LBUTTON, hItem, nColumn, TVHT_ONITEMLABEL) &&
         UserMouse(WM_LBUTTONUP, 0, hItem, nColumn, TVHT_ONITEMLABEL);
}

BOOL CTreeListCtrl::UserRightClick(HTREEITEM hItem, int nColumn)
{
  return UserMouse(WM_RBUTTONDOWN, MK_RBUTTON, hItem, nColumn, TVHT_ONITEMLABEL) &&
         UserMouse(WM_RBUTTONUP, 0, hItem, nColumn, TVHT_ONITEMLABEL);
}

BOOL CTreeListCtrl::UserEditCell(HTREEITEM hItem, int nColumn, LPCTSTR text)
{
  const CTreeItem* record = ItemOf(hItem, __func__);
  // A control without columns still allows editing column 0, hence the minimum of 1.
  if (!record || !(GetStyle() & TVS_EDITLABELS) || !m_items.IsShown(hItem) || nColumn < 0 ||
      nColumn >= std::max(1, GetColumnCount()))
    return FALSE;
  CString edited = text ? text : "";
  NMTREELISTDISPINFO edit;
  edit.info.item = ItemRecord(hItem, TVIF_HANDLE | TVIF_TEXT | TVIF_STATE | TVIF_PARAM);
  edit.info.item.pszText = edited.GetBuffer();
  // Room for the text and its terminator: 4 for a text of 3 characters.
  edit.info.item.cchTextMax = edited.GetLength() + 1;
  edit.iColumn = nColumn;
  const LRESULT refused = NotifyParent(edit.info.hdr, TVN_ENDLABELEDIT);
  // Sets the length again from the terminator, so text shortened by the handler is stored at its
  // new length.
  edited.ReleaseBuffer();
  return refused == 0 && SetItemText(hItem, nColumn, edited);
}

CTreeMetrics CTreeListCtrl::Metrics() const
{
  CTreeMetrics metrics = CTreeCtrl::Metrics();
  for (const CColumn& column : m_columns)
    metrics.arrWidth.push_back(column.nWidth);
  return metrics;
}

// A column of -1, right of the last column, is recorded as 0.
void CTreeListCtrl::OnLabelPress(HTREEITEM hItem, int nColumn)
{
  // The column first, so that a selection handler reads the new cell.
  m_nSelectedColumn = std::max(0, nColumn);
  CTreeCtrl::OnLabelPress(hItem, nColumn);
}

void CTreeListCtrl::MoveStateFrom(CTreeCtrl& tree)
{
  CTreeCtrl::MoveStateFrom(tree);
  // A plain tree has no columns to hand over, so this control then keeps its own. A pending press
  // is not carried over.
  if (auto* list = dynamic_cast<CTreeListCtrl*>(&tree))
  {
    m_columns = std::move(list->m_columns);
    m_nSelectedColumn = list->m_nSelectedColumn;
    m_dwExStyle = list->m_dwExStyle;
  }
}
