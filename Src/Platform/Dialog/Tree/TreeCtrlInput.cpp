// CTreeCtrl's user side: the entry points that send mouse messages at points of the virtual layout,
// and the control's default handling of those messages.
#include "Tree/TreeCtrl.h"

#include "Window/Input.h"

// Turns a user action on an item into mouse messages at a point inside the wanted part of its row,
// and handles those messages by mapping the point back to an item and part. UserMouse asks the
// layout for the point and UserInput delivers the message; DefWindowProc hit-tests it, notifies
// the parent and then acts. Expansion toggles, drags and label edits skip the mouse and go
// straight to their notifications. An item without a row gets no message.
void CTreeCtrl::UserInput(UINT message, WPARAM keys, CPoint point)
{
  MSG msg;
  msg.hwnd = m_hWnd;
  msg.message = message;
  msg.wParam = keys;
  msg.lParam = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
  DeliverInput(msg);
}

BOOL CTreeCtrl::UserMouse(UINT message, WPARAM keys, HTREEITEM hItem, int nColumn, UINT nPart)
{
  int x = 0, y = 0;
  if (!Exists(__func__) || !Layout().PointOf(hItem, nColumn, nPart, x, y))
    return FALSE;
  UserInput(message, keys, CPoint(x, y));
  return TRUE;
}

BOOL CTreeCtrl::UserSelect(HTREEITEM hItem) { return UserClick(hItem, TVHT_ONITEMLABEL); }

BOOL CTreeCtrl::UserToggleExpand(HTREEITEM hItem) { return Exists(__func__) && m_items.IsShown(hItem) && ExpandBy(hItem, TVE_TOGGLE, true); }

BOOL CTreeCtrl::UserClick(HTREEITEM hItem, UINT nPart)
{
  // The release computes its own point, so a press that hides or deletes the item leaves the
  // release unsent and answers FALSE, although the press has already taken effect.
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
  const CTreeItem* record = ItemOf(hItem, __func__);
  if (!record || (GetStyle() & TVS_DISABLEDRAGDROP) || !Layout().PointOf(hItem, 0, TVHT_ONITEMLABEL, x, y))
    return FALSE;
  NMTREEVIEW nm;
  nm.action = TVC_BYMOUSE;
  nm.itemNew = ItemRecord(hItem);
  nm.ptDrag.x = x;
  nm.ptDrag.y = y;
  NotifyParent(nm.hdr, TVN_BEGINDRAG);
  return TRUE;
}

BOOL CTreeCtrl::UserEndLabelEdit(HTREEITEM hItem, LPCTSTR text)
{
  if (!Exists(__func__) || !m_items.IsShown(hItem))
    return FALSE;
  // An edit already open on this item is simply ended; otherwise the editor must open first, and a
  // refusal stops here with no end notification.
  if (m_hEditItem != hItem && (!(GetStyle() & TVS_EDITLABELS) || !EditLabel(hItem)))
    return FALSE;
  // Cleared before the notification, so the handler of TVN_ENDLABELEDIT already finds no edit
  // open.
  m_hEditItem = nullptr;
  CString edited = text ? text : "";
  NMTVDISPINFO info;
  info.item = ItemRecord(hItem, TVIF_HANDLE | TVIF_TEXT | TVIF_STATE | TVIF_PARAM);
  // The record points into the buffer of `edited`, which must outlive the notification. The size
  // counts the terminator: "abc" gives 4.
  info.item.pszText = edited.GetBuffer();
  info.item.cchTextMax = edited.GetLength() + 1;
  const LRESULT keep = NotifyParent(info.hdr, TVN_ENDLABELEDIT);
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
    // Taken before the focus change and NM_CLICK, so the press acts on what lay under the pointer
    // even if a handler scrolls or expands rows.
    const CTreeHit hit = Layout().HitTest(PointOfLParam(lParam).x, PointOfLParam(lParam).y);
    SetFocus();
    NotifyParent(hdr, NM_CLICK);
    // The click handler sees the state before the press takes effect, as the platform's does.
    CTreeItem* record = m_items.Find(hit.hItem);
    if (!record)
      return 0;
    // A state image of 2 is cleared; any other value, including none, becomes ticked.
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
    const CTreeHit hit = Layout().HitTest(PointOfLParam(lParam).x, PointOfLParam(lParam).y);
    NotifyParent(hdr, NM_DBLCLK);
    // The button and the indent are not in this mask, so a double-click there only notifies.
    if (m_items.Find(hit.hItem) && (hit.nFlags & (TVHT_ONITEM | TVHT_ONITEMRIGHT)))
      ExpandBy(hit.hItem, TVE_TOGGLE, true);
    return 0;
  }
  case WM_RBUTTONUP: NotifyParent(hdr, NM_RCLICK); return 0;
  case WM_DESTROY:
    // The selection, first-visible and edit handles are reset together with the items, so none of
    // them names a deleted item.
    m_items.Delete(TVI_ROOT);
    m_hSelected = m_hFirstVisible = m_hEditItem = nullptr;
    return CWnd::DefWindowProc(message, wParam, lParam);
  case WM_LBUTTONUP:
  case WM_RBUTTONDOWN: return 0;
  default: return CWnd::DefWindowProc(message, wParam, lParam);
  }
}
