// CTreeCtrl's user side: the entry points that send mouse messages at points of the virtual layout,
// and the control's default handling of those messages.
#include "Tree/TreeCtrl.h"

#include <vector>

namespace {


CPoint PointOf(LPARAM lParam) { return CPoint(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))); }

} // namespace

BOOL CTreeCtrl::UserMouse(UINT message, WPARAM keys, HTREEITEM hItem, int nColumn, UINT nPart)
{
  int x = 0, y = 0;
  if (!IsWindow() || !Layout().PointOf(hItem, nColumn, nPart, x, y))
    return FALSE;
  UserInput(message, keys, MAKELPARAM(x, y));
  return TRUE;
}

BOOL CTreeCtrl::UserSelect(HTREEITEM hItem) { return UserClick(hItem, TVHT_ONITEMLABEL); }

BOOL CTreeCtrl::UserToggleExpand(HTREEITEM hItem) { return IsWindow() && m_items.IsShown(hItem) && ExpandBy(hItem, TVE_TOGGLE, true); }

BOOL CTreeCtrl::UserClick(HTREEITEM hItem, UINT nPart)
{
  return UserMouse(WM_LBUTTONDOWN, MK_LBUTTON, hItem, 0, nPart) && UserMouse(WM_LBUTTONUP, 0, hItem, 0, nPart);
}

BOOL CTreeCtrl::UserDoubleClick(HTREEITEM hItem)
{
  if (!UserClick(hItem, TVHT_ONITEMLABEL))
    return FALSE;
  // The first click may have changed the rows; the second half goes where the item is now.
  return UserMouse(WM_LBUTTONDBLCLK, MK_LBUTTON, hItem, 0, TVHT_ONITEMLABEL) &&
         UserMouse(WM_LBUTTONUP, 0, hItem, 0, TVHT_ONITEMLABEL);
}

BOOL CTreeCtrl::UserRightClick(HTREEITEM hItem)
{
  return UserMouse(WM_RBUTTONDOWN, MK_RBUTTON, hItem, 0, TVHT_ONITEMLABEL) &&
         UserMouse(WM_RBUTTONUP, 0, hItem, 0, TVHT_ONITEMLABEL);
}

BOOL CTreeCtrl::UserToggleCheck(HTREEITEM hItem) { return UserClick(hItem, TVHT_ONITEMSTATEICON); }

BOOL CTreeCtrl::UserBeginDrag(HTREEITEM hItem)
{
  int x = 0, y = 0;
  const CTreeItem* record = IsWindow() ? m_items.Find(hItem) : nullptr;
  if (!record || (GetStyle() & TVS_DISABLEDRAGDROP) || !Layout().PointOf(hItem, 0, TVHT_ONITEMLABEL, x, y))
    return FALSE;
  NMTREEVIEW nm{};
  nm.action = TVC_BYMOUSE;
  nm.itemNew.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
  nm.itemNew.hItem = hItem;
  nm.itemNew.state = record->nState;
  nm.itemNew.lParam = static_cast<LPARAM>(record->dwData);
  nm.ptDrag.x = x;
  nm.ptDrag.y = y;
  SendTreeNotify(TVN_BEGINDRAG, nm.hdr);
  return TRUE;
}

BOOL CTreeCtrl::UserEndLabelEdit(HTREEITEM hItem, LPCTSTR text)
{
  if (!IsWindow() || !m_items.IsShown(hItem))
    return FALSE;
  if (m_hEditItem != hItem && (!(GetStyle() & TVS_EDITLABELS) || !EditLabel(hItem)))
    return FALSE;
  m_hEditItem = nullptr;
  CString edited = text ? text : "";
  const CTreeItem& record = *m_items.Find(hItem);
  NMTVDISPINFO info{};
  info.item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_STATE | TVIF_PARAM;
  info.item.hItem = hItem;
  info.item.state = record.nState;
  info.item.lParam = static_cast<LPARAM>(record.dwData);
  info.item.pszText = edited.GetBuffer();
  info.item.cchTextMax = edited.GetLength() + 1;
  const LRESULT keep = SendTreeNotify(TVN_ENDLABELEDIT, info.hdr);
  edited.ReleaseBuffer();
  return keep != 0 && SetItemText(hItem, edited);
}

void CTreeCtrl::OnLabelPress(HTREEITEM hItem, int /*nColumn*/) { SelectBy(hItem, TVC_BYMOUSE); }

LRESULT CTreeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  NMHDR hdr{};
  switch (message)
  {
  case WM_LBUTTONDOWN:
  {
    const CTreeHit hit = Layout().HitTest(PointOf(lParam).x, PointOf(lParam).y);
    SetFocus();
    SendTreeNotify(NM_CLICK, hdr);
    // The click handler sees the state before the press takes effect, as the platform's does.
    CTreeItem* record = m_items.Find(hit.hItem);
    if (!record)
      return 0;
    if (hit.nFlags == TVHT_ONITEMBUTTON)
      ExpandBy(hit.hItem, TVE_TOGGLE, true);
    else if (hit.nFlags == TVHT_ONITEMSTATEICON)
      SetCheck(hit.hItem, (record->nState & TVIS_STATEIMAGEMASK) != INDEXTOSTATEIMAGEMASK(kCheckTicked));
    else if (hit.nFlags == TVHT_ONITEMLABEL || hit.nFlags == TVHT_ONITEMICON)
      OnLabelPress(hit.hItem, hit.nColumn);
    return 0;
  }
  case WM_LBUTTONDBLCLK:
  {
    const CTreeHit hit = Layout().HitTest(PointOf(lParam).x, PointOf(lParam).y);
    SendTreeNotify(NM_DBLCLK, hdr);
    if (m_items.Find(hit.hItem) && (hit.nFlags & (TVHT_ONITEM | TVHT_ONITEMRIGHT)))
      ExpandBy(hit.hItem, TVE_TOGGLE, true);
    return 0;
  }
  case WM_RBUTTONUP: SendTreeNotify(NM_RCLICK, hdr); return 0;
  case WM_LBUTTONUP:
  case WM_RBUTTONDOWN: return 0;
  default: return CWnd::DefWindowProc(message, wParam, lParam);
  }
}
