// Columns, rows, selection and notifications of list views.
#include "Controls/ListCtrl.h"

#include "Controls/StandIn.h"

#include <algorithm>

namespace
{
// Space on both sides of a text in a cell, in pixels.
constexpr int kCellMargin = 6;
} // namespace

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("SysListView32", "", dwStyle, rect, pParentWnd, nID);
}

DWORD CListCtrl::GetExtendedStyle() const
{
  return Exists("GetExtendedStyle") ? m_state.dwExStyle : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
  if (!Exists("SetExtendedStyle"))
    return 0;
  const DWORD previous = m_state.dwExStyle;
  m_state.dwExStyle = dwNewStyle;
  NotifyPeer(WndAspect::Content);
  return previous;
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int)
{
  if (!Exists("InsertColumn") || nCol < 0)
    return -1;
  CColumn column{lpszColumnHeading ? lpszColumnHeading : "", nFormat, nWidth};
  if (nWidth < 0)
    column.nWidth = GetStringWidth(column.heading) + 2 * kCellMargin;
  const int at = std::min(nCol, static_cast<int>(m_state.columns.size()));
  m_state.columns.insert(m_state.columns.begin() + at, column);
  // Column 0 is the row's own text; a column inserted before another shifts the sub-item texts.
  if (at > 0)
    for (CRow& row : m_state.rows)
      if (static_cast<int>(row.texts.size()) > at)
        row.texts.insert(row.texts.begin() + at, CString());
  NotifyPeer(WndAspect::Content);
  return at;
}

int CListCtrl::GetColumnCount() const
{
  return Exists("GetColumnCount") ? static_cast<int>(m_state.columns.size()) : 0;
}

CString CListCtrl::GetColumnHeading(int nCol) const
{
  if (!Exists("GetColumnHeading") || nCol < 0 || nCol >= static_cast<int>(m_state.columns.size()))
    return CString();
  return m_state.columns[nCol].heading;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
  if (!Exists("SetColumnWidth") || nCol < 0 || nCol >= static_cast<int>(m_state.columns.size()))
    return FALSE;
  if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER)
  {
    int widest = 0;
    for (const CRow& row : m_state.rows)
      if (nCol < static_cast<int>(row.texts.size()))
        widest = std::max(widest, GetStringWidth(row.texts[nCol]));
    if (cx == LVSCW_AUTOSIZE_USEHEADER)
      widest = std::max(widest, GetStringWidth(m_state.columns[nCol].heading));
    cx = widest + 2 * kCellMargin;
  }
  m_state.columns[nCol].nWidth = std::max(cx, 0);
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
  if (!Exists("GetColumnWidth") || nCol < 0 || nCol >= static_cast<int>(m_state.columns.size()))
    return 0;
  return m_state.columns[nCol].nWidth;
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
  if (!Exists("InsertItem") || nItem < 0)
    return -1;
  const int at = std::min(nItem, static_cast<int>(m_state.rows.size()));
  CRow row;
  row.texts.emplace_back(lpszItem ? lpszItem : "");
  row.nImage = nImage;
  m_state.rows.insert(m_state.rows.begin() + at, std::move(row));
  NotifyPeer(WndAspect::Content);
  return at;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
  if (!Exists("SetItemText") || !IsRow(nItem) || nSubItem < 0 ||
      (nSubItem > 0 && nSubItem >= static_cast<int>(m_state.columns.size())))
    return FALSE;
  std::vector<CString>& texts = m_state.rows[nItem].texts;
  if (nSubItem >= static_cast<int>(texts.size()))
    texts.resize(nSubItem + 1);
  texts[nSubItem] = lpszText ? lpszText : "";
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
  if (!Exists("GetItemText") || !IsRow(nItem) || nSubItem < 0 ||
      nSubItem >= static_cast<int>(m_state.rows[nItem].texts.size()))
    return CString();
  return m_state.rows[nItem].texts[nSubItem];
}

int CListCtrl::GetItemImage(int nItem) const
{
  return Exists("GetItemImage") && IsRow(nItem) ? m_state.rows[nItem].nImage : -1;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
  if (!Exists("SetItemData") || !IsRow(nItem))
    return FALSE;
  m_state.rows[nItem].dwData = dwData;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
  return Exists("GetItemData") && IsRow(nItem) ? m_state.rows[nItem].dwData : 0;
}

int CListCtrl::GetItemCount() const
{
  return Exists("GetItemCount") ? static_cast<int>(m_state.rows.size()) : 0;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
  if (!Exists("DeleteItem") || !IsRow(nItem))
    return FALSE;
  m_state.rows.erase(m_state.rows.begin() + nItem);
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
  if (!Exists("DeleteAllItems"))
    return FALSE;
  m_state.rows.clear();
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

int CListCtrl::GetNextItem(int nItem, UINT nFlags) const
{
  if (!Exists("GetNextItem"))
    return -1;
  const UINT wanted = nFlags & (LVNI_FOCUSED | LVNI_SELECTED);
  for (int i = std::max(nItem + 1, 0); i < static_cast<int>(m_state.rows.size()); ++i)
    if ((m_state.rows[i].nState & wanted) == wanted)
      return i;
  return -1;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
  if (!Exists("SetItemState") || (nItem != -1 && !IsRow(nItem)))
    return FALSE;
  if (nItem == -1)
  {
    for (int i = 0; i < static_cast<int>(m_state.rows.size()) && GetSafeHwnd(); ++i)
      ChangeState(i, nState, nMask);
    return TRUE;
  }
  // A single-selection list keeps one selected row: the others lose the mark first.
  if ((GetStyle() & LVS_SINGLESEL) && (nMask & nState & LVIS_SELECTED))
    for (int i = 0; i < static_cast<int>(m_state.rows.size()) && GetSafeHwnd(); ++i)
      if (i != nItem)
        ChangeState(i, 0, LVIS_SELECTED);
  if (IsRow(nItem))
    ChangeState(nItem, nState, nMask);
  return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
  return Exists("GetItemState") && IsRow(nItem) ? m_state.rows[nItem].nState & nMask : 0;
}

int CListCtrl::GetSelectedCount() const
{
  if (!Exists("GetSelectedCount"))
    return 0;
  return static_cast<int>(std::count_if(m_state.rows.begin(), m_state.rows.end(),
                                        [](const CRow& row) { return (row.nState & LVIS_SELECTED) != 0; }));
}

BOOL CListCtrl::GetCheck(int nItem) const
{
  return Exists("GetCheck") && IsRow(nItem) &&
         (m_state.rows[nItem].nState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

BOOL CListCtrl::SetCheck(int nItem, BOOL bCheck)
{
  if (!Exists("SetCheck") || !IsRow(nItem))
    return FALSE;
  ChangeState(nItem, INDEXTOSTATEIMAGEMASK(bCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
  return TRUE;
}

BOOL CListCtrl::UserToggleCheck(int nItem)
{
  if (!Exists("UserToggleCheck") || !(m_state.dwExStyle & LVS_EX_CHECKBOXES) || !IsWindowEnabled() ||
      !IsRow(nItem))
    return FALSE;
  return SetCheck(nItem, !GetCheck(nItem));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageList)
{
  if (!Exists("SetImageList") || (nImageList != LVSIL_NORMAL && nImageList != LVSIL_SMALL))
    return nullptr;
  CImageList*& slot = nImageList == LVSIL_NORMAL ? m_state.pNormalImages : m_state.pSmallImages;
  CImageList* previous = slot;
  slot = pImageList;
  NotifyPeer(WndAspect::Content);
  return previous;
}

CImageList* CListCtrl::GetImageList(int nImageList) const
{
  if (!Exists("GetImageList"))
    return nullptr;
  if (nImageList == LVSIL_NORMAL)
    return m_state.pNormalImages;
  return nImageList == LVSIL_SMALL ? m_state.pSmallImages : nullptr;
}

int CListCtrl::GetStringWidth(LPCTSTR lpsz) const
{
  return Exists("GetStringWidth") ? GetTextExtent(CString(lpsz ? lpsz : "")).cx : 0;
}

void CListCtrl::UserClick(int nItem)
{
  if (!Exists("UserClick") || !IsWindowEnabled() || (nItem != -1 && !IsRow(nItem)))
    return;
  for (int i = 0; i < static_cast<int>(m_state.rows.size()) && GetSafeHwnd(); ++i)
    if (i != nItem)
      ChangeState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (IsRow(nItem) && GetSafeHwnd())
    ChangeState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  if (GetSafeHwnd())
    NotifyActivate(NM_CLICK, nItem);
}

void CListCtrl::UserDoubleClick(int nItem)
{
  if (!Exists("UserDoubleClick") || !IsWindowEnabled() || (nItem != -1 && !IsRow(nItem)))
    return;
  UserClick(nItem);
  if (GetSafeHwnd())
    NotifyActivate(NM_DBLCLK, IsRow(nItem) ? nItem : -1);
}

void CListCtrl::ChangeState(int nItem, UINT nState, UINT nMask)
{
  CRow& row = m_state.rows[nItem];
  const UINT before = row.nState;
  row.nState = (before & ~nMask) | (nState & nMask);
  if (row.nState == before)
    return;
  NotifyPeer(WndAspect::Content);
  NMLISTVIEW changed;
  changed.iItem = nItem;
  changed.uOldState = before;
  changed.uNewState = row.nState;
  changed.uChanged = LVIF_STATE;
  NotifyParent(changed.hdr, LVN_ITEMCHANGED);
}

void CListCtrl::NotifyActivate(UINT code, int nItem)
{
  NMITEMACTIVATE activate;
  activate.iItem = nItem;
  NotifyParent(activate.hdr, code);
}

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_DESTROY)
    m_state = CState{};
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CListCtrl::TakeOverFrom(CWnd& standIn)
{
  TakeOverState(*this, standIn, &CListCtrl::m_state);
}
