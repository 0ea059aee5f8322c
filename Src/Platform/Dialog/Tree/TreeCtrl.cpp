// CTreeCtrl's program calls: items, navigation, selection, expansion, states, layout queries and
// label editing as the program starts it.
#include "Tree/TreeCtrl.h"

#include "Resources/ImageList.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// Answers the program's calls on a tree whose items live in m_items and are looked up by handle on
// each use. Queries read the item's record; changes to what is shown also notify the peer, so that
// a realised widget can follow. Selection and expansion run through SelectBy and ExpandBy, which
// can ask the parent window for consent before the change and report it afterwards. Row geometry
// is not stored: Layout is built anew from the items, the first visible item and the metrics
// whenever a call needs it.
BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("SysTreeView32", "", dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
  return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0, hParent,
                    hInsertAfter);
}

// The other two overloads end here. Only the fields named in nMask are taken; the rest keep the
// defaults of CTreeItem.
HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
  if (!Exists(__func__))
    return nullptr;
  CTreeItem values;
  if ((nMask & TVIF_TEXT) && lpszItem)
    values.strText = lpszItem;
  if (nMask & TVIF_IMAGE)
    values.nImage = nImage;
  if (nMask & TVIF_SELECTEDIMAGE)
    values.nSelectedImage = nSelectedImage;
  if (nMask & TVIF_STATE)
    values.nState = nState & nStateMask;
  if (nMask & TVIF_PARAM)
    values.dwData = static_cast<DWORD_PTR>(lParam);
  // An item gets a clear box unless the caller supplied a state image. The style is read at
  // insertion, so it has to be set before the items are added.
  if ((GetStyle() & TVS_CHECKBOXES) && !(values.nState & TVIS_STATEIMAGEMASK))
    values.nState |= INDEXTOSTATEIMAGEMASK(kCheckClear);
  const HTREEITEM item = m_items.Insert(hParent, hInsertAfter, values);
  if (item)
    NotifyPeer(WndAspect::Content);
  return item;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
  if (!Exists(__func__) || !m_items.Delete(hItem))
    return FALSE;
  // The control's own handles of deleted items are let go without notifications.
  for (HTREEITEM* kept : {&m_hSelected, &m_hFirstVisible, &m_hEditItem})
    if (!m_items.Find(*kept))
      *kept = nullptr;
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

// Clearing goes through DeleteItem, so the selected, first visible and edited handles are reset by
// the same loop.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }

HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
  if (!Exists(__func__))
    return nullptr;
  const CTreeItem* record = m_items.Find(hItem);
  switch (nCode)
  {
  case TVGN_ROOT: return m_items.FirstChild(TVI_ROOT);
  // A null handle or TVI_ROOT asks for the first top-level item; any other handle without a record
  // gives null.
  case TVGN_CHILD: return (hItem == nullptr || hItem == TVI_ROOT) ? m_items.FirstChild(TVI_ROOT) : record ? record->hFirstChild : nullptr;
  case TVGN_NEXT: return record ? record->hNext : nullptr;
  case TVGN_PREVIOUS: return record ? record->hPrev : nullptr;
  case TVGN_PARENT: return record ? record->hParent : nullptr;
  case TVGN_CARET: return m_hSelected;
  // The stored handle counts only while its item is shown; otherwise the first shown item stands
  // in for it and the member stays as it was.
  case TVGN_FIRSTVISIBLE: return m_items.IsShown(m_hFirstVisible) ? m_hFirstVisible : m_items.NextShown(nullptr);
  case TVGN_NEXTVISIBLE: return m_items.IsShown(hItem) ? m_items.NextShown(hItem) : nullptr;
  case TVGN_PREVIOUSVISIBLE: return m_items.IsShown(hItem) ? m_items.PrevShown(hItem) : nullptr;
  case TVGN_LASTVISIBLE: return m_items.LastShown();
  default: return nullptr; // TVGN_DROPHILITE: no drop target is ever highlighted here
  }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
  const CTreeItem* record = ItemOf(hItem, __func__);
  return record && record->hFirstChild;
}

UINT CTreeCtrl::GetCount() const { return Exists(__func__) ? static_cast<UINT>(m_items.Count()) : 0; }

HTREEITEM CTreeCtrl::GetSelectedItem() const { return Exists(__func__) ? m_hSelected : nullptr; }

// TVC_UNKNOWN tells the parent's handlers that neither mouse nor keyboard caused the change. The
// parent can still veto it.
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) { return Exists(__func__) && SelectBy(hItem, TVC_UNKNOWN); }

// Passes false for bNotify: expansion by the program sends neither TVN_ITEMEXPANDING nor
// TVN_ITEMEXPANDED.
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) { return Exists(__func__) && ExpandBy(hItem, nCode, false); }

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
  const CTreeItem* record = ItemOf(hItem, __func__);
  return record ? record->strText : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
  CTreeItem* record = ItemOf(hItem, __func__);
  if (!record)
    return FALSE;
  record->strText = lpszItem ? lpszItem : "";
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
  const CTreeItem* record = ItemOf(hItem, __func__);
  return record ? record->dwData : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
  CTreeItem* record = ItemOf(hItem, __func__);
  if (!record)
    return FALSE;
  record->dwData = dwData;
  return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
  const CTreeItem* record = ItemOf(hItem, __func__);
  if (!record)
    return FALSE;
  nImage = record->nImage;
  nSelectedImage = record->nSelectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
  CTreeItem* record = ItemOf(hItem, __func__);
  if (!record)
    return FALSE;
  record->nImage = nImage;
  record->nSelectedImage = nSelectedImage;
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
  const CTreeItem* record = ItemOf(hItem, __func__);
  return record ? record->nState & nStateMask : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
  CTreeItem* record = ItemOf(hItem, __func__);
  if (!record)
    return FALSE;
  // Only bits inside the mask change: state 0x22 with nState 0x40 and mask 0x60 becomes 0x42.
  record->nState = (record->nState & ~nStateMask) | (nState & nStateMask);
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const
{
  // The state image index is compared as a whole, so an item without a box (index 0) and a missing
  // item both count as unticked.
  return GetItemState(hItem, TVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(kCheckTicked);
}

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck)
{
  // Replaces the whole state image index, so an item that had no box gets one.
  return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? kCheckTicked : kCheckClear), TVIS_STATEIMAGEMASK);
}

// Only the pointer is kept, and Metrics reads the normal list through it for later layouts, so the
// caller must keep the list alive while it is set. The previous pointer is returned.
CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
  if (!Exists(__func__))
    return nullptr;
  CImageList*& slot = nImageListType == TVSIL_STATE ? m_pStateImages : m_pNormalImages;
  NotifyPeer(WndAspect::Content);
  return std::exchange(slot, pImageList);
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const
{
  if (!Exists(__func__))
    return nullptr;
  return nImageListType == TVSIL_STATE ? m_pStateImages : m_pNormalImages;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
  if (!Exists(__func__) || !m_items.Find(hItem))
    return FALSE;
  // Ancestors are opened directly in their state, without notifying the parent window, and before
  // the row indexes are taken, because opening them shifts the rows.
  for (HTREEITEM parent = m_items.Find(hItem)->hParent; parent; parent = m_items.Find(parent)->hParent)
    m_items.Find(parent)->nState |= TVIS_EXPANDED;
  const int index = m_items.ShownIndex(hItem);
  const int first = m_items.ShownIndex(GetNextItem(nullptr, TVGN_FIRSTVISIBLE));
  CRect client;
  GetClientRect(&client);
  // Whole rows only: a client height of 100 with items 16 high gives 6.
  const int rows = client.Height() / m_nItemHeight;
  // Scrolls as little as needed: an item above the view becomes the first row, one below it the
  // last. With first 0, 6 rows and index 9 the new first row is 4, so rows 4 to 9 show. If not
  // even one row fits, there is no scrolling down.
  if (index < first)
    m_hFirstVisible = hItem;
  else if (rows > 0 && index >= first + rows)
    m_hFirstVisible = m_items.ShownAt(index - rows + 1);
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM hItem)
{
  if (!EnsureVisible(hItem))
    return FALSE;
  // EnsureVisible has checked the item and opened its ancestors; its own choice of first row,
  // which may leave the item lower down, is replaced here.
  m_hFirstVisible = hItem;
  return TRUE;
}

SHORT CTreeCtrl::SetItemHeight(SHORT cyHeight)
{
  if (!Exists(__func__))
    return 0;
  const SHORT previous = m_nItemHeight;
  // A height below 1 selects the default, which also keeps the division in EnsureVisible from
  // dividing by zero.
  m_nItemHeight = cyHeight < 1 ? static_cast<SHORT>(CTreeMetrics::kDefaultItemHeight) : cyHeight;
  NotifyPeer(WndAspect::Content);
  return previous;
}

SHORT CTreeCtrl::GetItemHeight() const { return Exists(__func__) ? m_nItemHeight : 0; }

COLORREF CTreeCtrl::SetBkColor(COLORREF clr)
{
  if (!Exists(__func__))
    return static_cast<COLORREF>(-1);
  NotifyPeer(WndAspect::Content);
  return std::exchange(m_crBk, clr);
}

COLORREF CTreeCtrl::GetBkColor() const { return Exists(__func__) ? m_crBk : static_cast<COLORREF>(-1); }

// Sorts the children of hItem within m_items; the peer is told only when the sort succeeded.
BOOL CTreeCtrl::SortChildren(HTREEITEM hItem)
{
  if (!Exists(__func__) || !m_items.SortChildren(hItem))
    return FALSE;
  NotifyPeer(WndAspect::Content);
  return TRUE;
}

BOOL CTreeCtrl::EditLabel(HTREEITEM hItem)
{
  const CTreeItem* record = ItemOf(hItem, __func__);
  if (!record)
    return FALSE;
  // The notification points into this local copy, so the text pointer is good only while the
  // parent handles it.
  CString text = record->strText;
  NMTVDISPINFO info;
  info.item = ItemRecord(hItem, TVIF_HANDLE | TVIF_TEXT | TVIF_STATE | TVIF_PARAM);
  info.item.pszText = text.GetBuffer();
  info.item.cchTextMax = text.GetLength() + 1;
  // A nonzero answer vetoes the edit, and m_hEditItem is recorded only after consent.
  if (NotifyParent(info.hdr, TVN_BEGINLABELEDIT) != 0)
    return FALSE;
  m_hEditItem = hItem;
  return TRUE;
}

// The width runs from the icon's left edge, or the label's when the icon box is empty, to the
// label's right edge, and is at least 1: an icon starting at 20 and a label from 38 to 90 give 70.
// Null when the item has no row or a bitmap step fails.
CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
  CTreeRowBoxes boxes;
  if (!Exists(__func__) || !Layout().Row(hItem, boxes))
    return nullptr;
  // Icon and label of the row; the pixels are the realisation's, headless they stay clear.
  const int cx = std::max(1, boxes.label.right - (boxes.icon.right > boxes.icon.left ? boxes.icon.left : boxes.label.left));
  const int cy = boxes.bottom - boxes.top;
  const std::vector<BYTE> clear(static_cast<std::size_t>(cx) * static_cast<std::size_t>(cy) * 4, 0);
  CBitmap picture;
  // The unique_ptr frees the list if a step below fails; on success release() passes ownership to
  // the caller, who has to delete it.
  auto image = std::make_unique<CImageList>();
  if (!picture.CreateFromRgba(cx, cy, clear.data()) || !image->Create(cx, cy, ILC_COLOR32 | ILC_MASK, 1, 0) ||
      image->Add(&picture, CLR_NONE) != 0)
    return nullptr;
  return image.release();
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
  if (!Exists(__func__))
  {
    if (pFlags)
      *pFlags = TVHT_NOWHERE;
    return nullptr;
  }
  const CTreeHit hit = Layout().HitTest(pt.x, pt.y);
  if (pFlags)
    *pFlags = hit.nFlags;
  return hit.hItem;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
  CTreeRowBoxes boxes;
  if (!Exists(__func__) || !lpRect || !Layout().Row(hItem, boxes))
    return FALSE;
  CRect client;
  GetClientRect(&client);
  lpRect->top = boxes.top;
  lpRect->bottom = boxes.bottom;
  lpRect->left = bTextOnly ? boxes.label.left : 0;
  // The full row spans the client area, or more when the label runs past it: a client width of 100
  // and a label ending at 130 give 130.
  lpRect->right = bTextOnly ? boxes.label.right : std::max<LONG>(client.right, boxes.label.right);
  return TRUE;
}

CTreeMetrics CTreeCtrl::Metrics() const
{
  CTreeMetrics metrics;
  metrics.nItemHeight = m_nItemHeight;
  metrics.dwStyle = GetStyle();
  // The icon width comes from the normal list alone and is 0 without one; the state image list
  // plays no part here.
  metrics.nIconWidth = m_pNormalImages ? m_pNormalImages->GetImageSize().cx : 0;
  return metrics;
}

CTreeLayout CTreeCtrl::Layout() const
{
  // The text measuring lambda captures this, so a layout must not outlive the control; the callers
  // here use it within a single expression.
  return CTreeLayout(m_items, m_hFirstVisible, Metrics(), [this](const CString& text) { return GetTextExtent(text).cx; });
}

BOOL CTreeCtrl::SelectBy(HTREEITEM hItem, UINT nAction)
{
  if (hItem && !m_items.Find(hItem))
    return FALSE;
  // Selecting the current item again succeeds without notifications. A null hItem passes the check
  // above and clears the selection.
  if (hItem == m_hSelected)
    return TRUE;
  NMTREEVIEW nm;
  nm.action = nAction;
  nm.itemOld = ItemRecord(m_hSelected);
  nm.itemNew = ItemRecord(hItem);
  // Asked before anything is changed, so a veto leaves the old selection and its state bit intact.
  if (NotifyParent(nm.hdr, TVN_SELCHANGING) != 0)
    return FALSE;
  // The handler may have deleted either item.
  if (CTreeItem* old = m_items.Find(m_hSelected))
    old->nState &= ~TVIS_SELECTED;
  m_hSelected = nullptr;
  // Looked up after the notification; if the handler deleted the new item, nothing is selected.
  if (CTreeItem* selected = m_items.Find(hItem))
  {
    selected->nState |= TVIS_SELECTED;
    m_hSelected = hItem;
    // A selected item must not sit under a collapsed one, so its ancestors are opened, without
    // expansion notifications.
    for (HTREEITEM parent = selected->hParent; parent; parent = m_items.Find(parent)->hParent)
      m_items.Find(parent)->nState |= TVIS_EXPANDED;
  }
  NotifyPeer(WndAspect::Content);
  NotifyParent(nm.hdr, TVN_SELCHANGED);
  return TRUE;
}

BOOL CTreeCtrl::ExpandBy(HTREEITEM hItem, UINT nCode, bool bNotify)
{
  CTreeItem* record = m_items.Find(hItem);
  // An item without children can be neither expanded nor collapsed, so it answers FALSE.
  if (!record || !record->hFirstChild)
    return FALSE;
  const bool expanded = (record->nState & TVIS_EXPANDED) != 0;
  // TVE_TOGGLE aims for the opposite of the present state. A target equal to the present state
  // returns TRUE below without notifying anyone.
  const bool expand = nCode == TVE_TOGGLE ? !expanded : nCode == TVE_EXPAND;
  if (nCode != TVE_TOGGLE && nCode != TVE_EXPAND && nCode != TVE_COLLAPSE)
    return FALSE;
  if (expand == expanded)
    return TRUE;
  NMTREEVIEW nm;
  nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
  nm.itemNew = ItemRecord(hItem);
  if (bNotify && NotifyParent(nm.hdr, TVN_ITEMEXPANDING) != 0)
    return FALSE;
  // Looked up again because a TVN_ITEMEXPANDING handler may have deleted the item, which would
  // leave the earlier pointer dangling.
  record = m_items.Find(hItem);
  if (!record)
    return FALSE;
  record->nState = expand ? record->nState | TVIS_EXPANDED : record->nState & ~TVIS_EXPANDED;
  // The notification record was filled before the change, so its state is refreshed for the
  // TVN_ITEMEXPANDED handler.
  nm.itemNew.state = record->nState;
  NotifyPeer(WndAspect::Content);
  if (bNotify)
    NotifyParent(nm.hdr, TVN_ITEMEXPANDED);
  return TRUE;
}

// A handle without an item gives a TVITEM as constructed, with nothing filled in; SelectBy depends
// on this when there is no old or no new selection.
TVITEM CTreeCtrl::ItemRecord(HTREEITEM hItem, UINT nMask) const
{
  TVITEM record;
  if (const CTreeItem* found = m_items.Find(hItem))
  {
    record.mask = nMask;
    record.hItem = hItem;
    record.state = found->nState;
    record.lParam = static_cast<LPARAM>(found->dwData);
  }
  return record;
}

void CTreeCtrl::TakeOverFrom(CWnd& standIn)
{
  auto* tree = dynamic_cast<CTreeCtrl*>(&standIn);
  if (tree && tree != this && FromHandlePermanent(standIn.GetSafeHwnd()) == &standIn)
  {
    // The take-over deletes the stand-in, and destroys a window of this object (with its items)
    // first: both happen before the stand-in's items move in.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
      DestroyWindow();
    MoveStateFrom(*tree);
  }
  CWnd::TakeOverFrom(standIn);
}

void CTreeCtrl::MoveStateFrom(CTreeCtrl& tree)
{
  // The items move together with the three handles copied below, which name items of this store
  // and would mean nothing without it.
  m_items = std::move(tree.m_items);
  m_hSelected = tree.m_hSelected;
  m_hFirstVisible = tree.m_hFirstVisible;
  m_hEditItem = tree.m_hEditItem;
  m_nItemHeight = tree.m_nItemHeight;
  m_crBk = tree.m_crBk;
  m_pNormalImages = tree.m_pNormalImages;
  m_pStateImages = tree.m_pStateImages;
}
