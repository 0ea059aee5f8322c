// The layer tree: rows built from the layer items, the user's presses and double-clicks, the context
// menu and its commands, and the entity framework's notifications.
#include "Tree/ZnTreeListCtrl.h"

#include "Resources/TesselaResources.h"

#include "KsarMessages.h"
#include "LtNotify.h"
#include "MessageBus.h"
#include "Resources/Menu.h"
#include "VxEntityObj.h"
#include "VxEttManage.h"
#include "VxLtEntityItem.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"

#include <deque>
#include <utility>
#include <vector>

namespace
{

// Rows of this depth and above are expanded when they are made.
constexpr int kExpandedDepths = 2;

// OnEndlabeledit compares the edited text with the same "ON", so the two spellings must change
// together.
const char* OnOff(BOOL bOn) { return bOn ? "ON" : "OFF"; }

} // namespace

const CMessageMap* CZnTreeListCtrl::GetThisMessageMap()
{
  // A function-local static: the map is built on the first call, and the returned pointer stays
  // valid afterwards.
  static const CMessageMap map =
      CMessageMapBuilder<CZnTreeListCtrl>(CTreeListCtrl::GetThisMessageMap())
          .OnLButtonDown(&CZnTreeListCtrl::OnLButtonDown)
          .OnLButtonUp(&CZnTreeListCtrl::OnLButtonUp)
          .OnLButtonDblClk(&CZnTreeListCtrl::OnLButtonDblClk)
          .OnRButtonDown(&CZnTreeListCtrl::OnRButtonDown)
          .OnRButtonUp(&CZnTreeListCtrl::OnRButtonUp)
          .OnNotifyReflect(TVN_ENDLABELEDIT, &CZnTreeListCtrl::OnEndlabeledit)
          .OnCommand(ID_OBJLT_SELECT, &CZnTreeListCtrl::OnObjltSelect)
          .OnCommand(ID_OBJLT_GENERATEALL, &CZnTreeListCtrl::OnObjltGenerateall)
          .OnCommand(ID_OBJLT_DELETE, &CZnTreeListCtrl::OnObjltDelete)
          .OnCommand(ID_OBJLT_FITAREA_SELECTED, &CZnTreeListCtrl::OnObjltFitareaSelected)
          .OnCommand(ID_OBJLT_CULLING_PLANE, &CZnTreeListCtrl::OnObjltCullingPlane)
          .OnCommand(ID_OBJLT_CHECKON, &CZnTreeListCtrl::OnObjltCheckon)
          .OnCommand(ID_OBJLT_RETURNORGCOLOR, &CZnTreeListCtrl::OnObjltReturnorgcolor)
          .OnCommand(ID_OBJLT_CHECKOFF, &CZnTreeListCtrl::OnObjltCheckoff)
          .OnCommand(ID_OBJLT_MGCLSTNUM_SELECTED, &CZnTreeListCtrl::OnObjltMgclstnumSelected)
          .OnCommand(ID_OBJ_RENEW_COUNT, &CZnTreeListCtrl::OnObjRenewCount)
          .OnMessage(WM_VX_LT_NOTIFY, &CZnTreeListCtrl::OnLtNotify)
          .Build();
  return &map;
}

CZnTreeListCtrl::~CZnTreeListCtrl()
{
  // Destroyed while the whole object stands; a parent may have destroyed the window already.
  if (GetSafeHwnd())
    DestroyWindow();
}

BOOL CZnTreeListCtrl::CreateLayerTree(CWnd* pParent, UINT nID)
{
  RegisterTesselaResources();
  if (!Create(kLayerTreeStyle, CRect(0, 0, 227, 350), pParent, nID))
    return FALSE;
  // SendNotifyMessageLt sends to the owner, so the notifications go straight to the top-level
  // window and not to the panes in between.
  SetOwner(pParent ? pParent->GetTopLevelParent() : nullptr);
  // The layer names in column 0 need more room than the default; the state columns less.
  struct CColumn
  {
    const char* heading;
    int nWidth;
  };
  // The order is fixed by the rest of the class: columns 0, 1 and 2 show the item states of the
  // same number, and SetLtChildCount writes column 3. A column inserted before these would shift
  // the double-click toggling too.
  for (const CColumn& column :
       {CColumn{"On/Off", 130}, CColumn{"SELECTION", 78}, CColumn{"OSNAP", 54}, CColumn{"COUNT", 54}})
    InsertColumn(GetColumnCount(), column.heading, LVCFMT_LEFT, column.nWidth);
  SetExtendedStyle(kLayerTreeExStyle);
  SetUserDataSize(256);
  return TRUE;
}

// ---- rows ----

void CZnTreeListCtrl::Generation(CVxLtEntityItem* pRoot)
{
  // The rows go before the null test, so a null root leaves an empty tree.
  DeleteAllRows();
  if (!pRoot)
    return;
  // Replaces the manager each time, while the other row builders set it only when there is none.
  // The keys in m_rowKeys are looked up in this manager, so it may change only together with the
  // rows.
  m_pVxManage = pRoot->GetVxManage();
  if (CVxLtEntityItem* pFirst = pRoot->GetChildItem())
    LoopGeneration(pFirst, TVI_ROOT);
}

void CZnTreeListCtrl::LoopGeneration(CVxLtEntityItem* pFirst, HTREEITEM hParent)
{
  // TVI_ROOT is not null, so top-level rows pass this test.
  if (!pFirst || !hParent)
    return;
  if (!m_pVxManage)
    m_pVxManage = pFirst->GetVxManage();
  // Breadth first: each item queues its first child under its own row and its next sibling under the
  // same parent row, so siblings keep their order and children follow their parent.
  std::deque<std::pair<CVxLtEntityItem*, HTREEITEM>> queue{{pFirst, hParent}};
  // Rows are expanded after the loop, when their child rows exist.
  std::vector<HTREEITEM> expand;
  // With A having children A1 and A2 and a sibling B, the rows are made in the order A, A1, B, A2.
  // A2 still lands directly after A1, because each row is appended under its own parent.
  while (!queue.empty())
  {
    const auto [pItem, hUnder] = queue.front();
    queue.pop_front();
    const HTREEITEM hRow = LoopGenDesc(pItem, hUnder, TRUE);
    // Without a row there is nothing to hang children on; the item's following siblings are not
    // queued either.
    if (!hRow)
      continue;
    if (pItem->GetDepth() < kExpandedDepths)
      expand.push_back(hRow);
    if (CVxLtEntityItem* pChild = pItem->GetChildItem())
      queue.emplace_back(pChild, hRow);
    if (CVxLtEntityItem* pNext = pItem->GetNextSiblingItem())
      queue.emplace_back(pNext, hUnder);
  }
  for (const HTREEITEM hRow : expand)
    Expand(hRow, TVE_EXPAND);
}

void CZnTreeListCtrl::LoopGenerationByBoundItem(CVxLtEntityItem* pItem, HTREEITEM hParent)
{
  if (!pItem || !hParent)
    return;
  if (!m_pVxManage)
    m_pVxManage = pItem->GetVxManage();
  // Only pItem gets a row here, not its siblings. Its descendants go through LoopGeneration, which
  // writes their counts and accepts a null first child.
  const HTREEITEM hRow = LoopGenDesc(pItem, hParent, FALSE);
  if (!hRow)
    return;
  LoopGeneration(pItem->GetChildItem(), hRow);
  if (pItem->GetDepth() < kExpandedDepths)
    Expand(hRow, TVE_EXPAND);
}

// Ties row and item together in both directions: the item records the row handle, and m_rowKeys
// records the item's key. GetRowLtItem and RowOf depend on both, so new rows have to be made
// through here.
HTREEITEM CZnTreeListCtrl::LoopGenDesc(CVxLtEntityItem* pItem, HTREEITEM hParent, BOOL bCount)
{
  const HTREEITEM hRow = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, pItem->GetLtName().GetString(), 0,
                                    0, 0, 0, 0, hParent, TVI_LAST);
  if (!hRow)
    return nullptr;
  // Row lookups go by the key in m_rowKeys and not by this pointer, which dangles once the item is
  // deleted.
  SetItemData(hRow, reinterpret_cast<DWORD_PTR>(pItem));
  pItem->SetHandleTreeItem(hRow);
  m_rowKeys[hRow] = pItem->GetKey();
  SetLtLine(hRow, pItem);
  if (bCount)
    SetLtChildCount(hRow, pItem);
  return hRow;
}

void CZnTreeListCtrl::SetLtLine(HTREEITEM hItem, const CVxLtEntityItem* pItem)
{
  SetCheck(hItem, pItem->GetLtState(0));
  SetItemText(hItem, 1, OnOff(pItem->GetLtState(1)));
  SetItemText(hItem, 2, OnOff(pItem->GetLtState(2)));
}

// OnLtNotify does not rewrite a parent's count when rows below it come or go; OnObjRenewCount does
// that on command.
void CZnTreeListCtrl::SetLtChildCount(HTREEITEM hItem, const CVxLtEntityItem* pItem)
{
  CPtrList list;
  pItem->GetListChildItems(list);
  int nCount = 0;
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (static_cast<const CVxLtEntityItem*>(list.GetNext(pos))->IsSmartObject())
      ++nCount;
  CString text;
  text.Format("%d", nCount);
  SetItemText(hItem, 3, text.GetString());
}

CVxLtEntityItem* CZnTreeListCtrl::GetRowLtItem(HTREEITEM hItem) const
{
  if (!hItem || !m_pVxManage)
    return nullptr;
  // The key is looked up in the manager on each call, so no item pointer is kept from one message
  // to the next. This lookup leaves a stale row in place; TakeRowLtItem removes it.
  const auto it = m_rowKeys.find(hItem);
  return it == m_rowKeys.end() ? nullptr : m_pVxManage->GetItem(it->second);
}

CVxLtEntityItem* CZnTreeListCtrl::TakeRowLtItem(HTREEITEM hItem)
{
  CVxLtEntityItem* pItem = GetRowLtItem(hItem);
  // Only a row with a recorded key is deleted, so an unknown handle is left alone. After a null
  // result the handle may be dead, and its child rows with it, so callers must not use it again.
  if (!pItem && hItem && m_rowKeys.count(hItem))
    DeleteRow(hItem);
  return pItem;
}

// Reads the item, so pItem must still be alive.
HTREEITEM CZnTreeListCtrl::RowOf(const CVxLtEntityItem* pItem) const
{
  if (!pItem)
    return nullptr;
  const auto hRow = static_cast<HTREEITEM>(pItem->GetHandleTreeItem());
  const auto it = m_rowKeys.find(hRow);
  // The handle alone is not enough: after a row is deleted its handle value may be given to a new
  // row. If the item with key K1 still holds a handle that now belongs to K2, the keys differ and
  // the result is null.
  return it != m_rowKeys.end() && it->second == pItem->GetKey() ? hRow : nullptr;
}

// Walks the control's own child links, so it must run while the rows still exist.
void CZnTreeListCtrl::ForgetRows(HTREEITEM hItem)
{
  std::vector<HTREEITEM> stack{hItem};
  while (!stack.empty())
  {
    const HTREEITEM h = stack.back();
    stack.pop_back();
    m_rowKeys.erase(h);
    for (HTREEITEM c = GetChildItem(h); c; c = GetNextSiblingItem(c))
      stack.push_back(c);
  }
}

void CZnTreeListCtrl::DeleteRow(HTREEITEM hItem)
{
  // Keys first, since DeleteItem removes the descendants as well and they could no longer be
  // found.
  ForgetRows(hItem);
  DeleteItem(hItem);
}

void CZnTreeListCtrl::DeleteChildRows(HTREEITEM hItem)
{
  for (HTREEITEM c = GetChildItem(hItem); c;)
  {
    // Read before the deletion, because c is no longer a valid handle afterwards.
    const HTREEITEM next = GetNextSiblingItem(c);
    DeleteRow(c);
    c = next;
  }
}

void CZnTreeListCtrl::DeleteAllRows()
{
  m_rowKeys.clear();
  DeleteAllItems();
}

// ---- notifications to the main window ----

void CZnTreeListCtrl::SendNotifyMessageLt(UINT nCode, DWORD_PTR dwFirst, DWORD_PTR dwSecond, DWORD_PTR dwWord0)
{
  CWnd* pTarget = GetOwner();
  // Without a receiving window the notification is dropped silently.
  if (!pTarget || !pTarget->GetSafeHwnd())
    return;
  CLtNotifyRecord record;
  record.dwWord0 = dwWord0;
  record.dwWord1 = dwFirst;
  record.dwWord2 = dwSecond;
  ::SendMessage(pTarget->GetSafeHwnd(), WM_KSAR_LAYER_TREE_NOTIFY, nCode, 0, record);
}

void CZnTreeListCtrl::ContextMenu(CPoint ptScreen)
{
  CMenu menu;
  if (!menu.LoadMenu(IDR_MENU_OBJLT))
    return;
  // The pop-up belongs to menu and is destroyed with it below, so the receiver has to finish with
  // it before its handler returns.
  CMenu* pPopup = menu.GetSubMenu(GetSelectedItem() ? 0 : 1);
  SendNotifyMessageLt(LT_TREE_CONTEXT_MENU, reinterpret_cast<DWORD_PTR>(&ptScreen),
                      reinterpret_cast<DWORD_PTR>(this), reinterpret_cast<DWORD_PTR>(pPopup));
  menu.DestroyMenu();
}

// ---- mouse ----

void CZnTreeListCtrl::OnLButtonDown(UINT, CPoint point)
{
  // Row and check state are taken before Default() passes the press to the base control, so
  // OnLButtonUp can compare against the state before any toggle.
  m_hItemPress = HitTest(point);
  // Reduced to 0 or 1, so that two different non-zero values do not count as a change.
  m_nCheckOnPress = m_hItemPress ? (GetCheck(m_hItemPress) ? 1 : 0) : 0;
  Default();
}

void CZnTreeListCtrl::OnLButtonUp(UINT, CPoint)
{
  // TakeRowLtItem stands last because it may delete the row, whose check must be read first. The
  // item's state is not set here: the receiver asks for the item and the new check through
  // ILtTreePressedRow. A press at 0 and a release at 1 sends both codes.
  if (m_hItemPress && (GetCheck(m_hItemPress) ? 1 : 0) != m_nCheckOnPress && TakeRowLtItem(m_hItemPress))
  {
    SendNotifyMessageLt(LT_TREE_CHECK_CHANGED, reinterpret_cast<DWORD_PTR>(this), 0);
    SendNotifyMessageLt(LT_TREE_MODIFIED, 1, 0);
  }
  Default();
}

void CZnTreeListCtrl::OnLButtonDblClk(UINT, CPoint point)
{
  // Not passed on: a double-click neither expands nor collapses a row.
  m_hItemDblClk = HitTest(point);
  if (!m_hItemDblClk)
    return;
  m_nColumnDblClk = GetSelectedColumn();
  // Columns 1 and 2 carry states that a double-click toggles; column 0 has the check box and
  // column 3 a count. The row and column stay recorded even on this return, so OnEndlabeledit
  // tests the column again.
  if (m_nColumnDblClk != 1 && m_nColumnDblClk != 2)
    return;
  CVxLtEntityItem* pItem = TakeRowLtItem(m_hItemDblClk);
  if (!pItem)
  {
    // TakeRowLtItem has just deleted this row, so the handle must not reach a later
    // OnEndlabeledit.
    m_hItemDblClk = nullptr;
    return;
  }
  pItem->SetLtState(m_nColumnDblClk, !pItem->GetLtState(m_nColumnDblClk));
  SendNotifyMessageLt(LT_TREE_MODIFIED, 1, 0);
  SetLtLine(m_hItemDblClk, pItem);
}

void CZnTreeListCtrl::OnRButtonDown(UINT, CPoint) { Default(); }

void CZnTreeListCtrl::OnRButtonUp(UINT, CPoint point)
{
  CPoint ptScreen = point;
  ClientToScreen(&ptScreen);
  ContextMenu(ptScreen);
  Default();
}

void CZnTreeListCtrl::OnEndlabeledit(NMHDR* pNMHDR, LRESULT* pResult)
{
  *pResult = 0;
  const auto* pInfo = reinterpret_cast<const NMTREELISTDISPINFO*>(pNMHDR);
  const char* text = pInfo->info.item.pszText;
  // The edit is applied to the row and column of the last double-click, not to a row named in the
  // notification. Null or empty text changes nothing.
  if (!m_hItemDblClk || !text || !*text || (m_nColumnDblClk != 1 && m_nColumnDblClk != 2))
    return;
  CVxLtEntityItem* pItem = TakeRowLtItem(m_hItemDblClk);
  if (!pItem)
    return;
  // "ON" sets the state; other text, "OFF" included, clears it.
  pItem->SetLtState(m_nColumnDblClk, CString(text) == "ON");
  SendNotifyMessageLt(LT_TREE_MODIFIED, 1, 0);
}

// ---- commands ----

CVxLtEntityItem* CZnTreeListCtrl::CaretLtItem() { return TakeRowLtItem(GetSelectedItem()); }

// Without a caret row, or with one whose item is gone, nothing is sent.
void CZnTreeListCtrl::SendWithCaretItem(UINT nCode)
{
  if (CVxLtEntityItem* pItem = CaretLtItem())
    SendNotifyMessageLt(nCode, reinterpret_cast<DWORD_PTR>(pItem), 0);
}

void CZnTreeListCtrl::OnObjltSelect()
{
  CVxLtEntityItem* pItem = CaretLtItem();
  if (!pItem)
    return;
  pItem->SetSelection(TRUE);
  std::vector<CVxLtEntityItem*> stack;
  // Starts at the child, so the caret item's own siblings stay unselected.
  if (CVxLtEntityItem* pChild = pItem->GetChildItem())
    stack.push_back(pChild);
  while (!stack.empty())
  {
    CVxLtEntityItem* p = stack.back();
    stack.pop_back();
    p->SetSelection(TRUE);
    // The sibling is pushed before the child, so the child is popped first. For children A (with
    // child A1) and B the order is A, A1, B.
    if (CVxLtEntityItem* pNext = p->GetNextSiblingItem())
      stack.push_back(pNext);
    if (CVxLtEntityItem* pChild = p->GetChildItem())
      stack.push_back(pChild);
  }
  SendNotifyMessageLt(LT_TREE_INVALIDATE, 1, 0);
  SendNotifyMessageLt(LT_TREE_SELECT, 0, 0);
}

// The one command of the menu without a caret row: it needs none.
void CZnTreeListCtrl::OnObjltGenerateall() { SendNotifyMessageLt(LT_TREE_GENERATE_ALL, 0, 0); }

void CZnTreeListCtrl::SetChildEntries(int nState)
{
  CVxLtEntityItem* pItem = CaretLtItem();
  if (!pItem)
    return;
  CPtrList list;
  pItem->GetListChildItems(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
  {
    auto* pEntry = static_cast<CVxLtEntityItem*>(list.GetNext(pos));
    // Entries already in the wanted state are skipped. The BOOL is reduced to 0 or 1 first, so
    // nState must be 0 or 1 as well.
    if ((pEntry->GetLtState(0) ? 1 : 0) != nState)
      pEntry->SetLtState(0, nState);
  }
  SendNotifyMessageLt(LT_TREE_INVALIDATE, 1, 0);
}

void CZnTreeListCtrl::OnObjltReturnorgcolor()
{
  CVxLtEntityItem* pItem = CaretLtItem();
  if (!pItem)
    return;
  CPtrList list;
  pItem->GetListChildItems(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
  {
    auto* pEntry = static_cast<CVxLtEntityItem*>(list.GetNext(pos));
    // An entry may have no entity, so the pointer is tested first. Entries that fail either of the
    // other two tests keep their colour.
    if (CVxEntityObj* pEtt = pEntry->GetEntity(); pEtt && pEntry->IsSmartObject() && pEntry->IsPieceObject())
      pEtt->SetDrawColor(pEtt->GetThemeColor());
  }
  SendNotifyMessageLt(LT_TREE_INVALIDATE, 1, 0);
}

void CZnTreeListCtrl::OnObjRenewCount()
{
  CVxLtEntityItem* pItem = CaretLtItem();
  if (!pItem)
    return;
  CPtrList list;
  pItem->GetListChildItems(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
  {
    const auto* pEntry = static_cast<const CVxLtEntityItem*>(list.GetNext(pos));
    // Entries without a current row are passed over.
    if (const HTREEITEM hRow = RowOf(pEntry))
      SetLtChildCount(hRow, pEntry);
  }
}

// ---- the entity framework's notifications ----

LRESULT CZnTreeListCtrl::OnLtNotify(WPARAM wParam, LPARAM)
{
  const CWndMessage* pMsg = GetCurrentMessage();
  // The record travels as the message's payload, not in the LPARAM.
  const CLtNotifyRecord* pRecord = pMsg ? pMsg->Payload<CLtNotifyRecord>() : nullptr;
  if (!pRecord)
    return 1;
  auto* pA = reinterpret_cast<CVxLtEntityItem*>(pRecord->dwWord1);
  auto* pB = reinterpret_cast<CVxLtEntityItem*>(pRecord->dwWord2);
  // RowOf reads B's handle and key, so the sender must keep B alive during the notification, also
  // for a removal.
  const HTREEITEM hRowB = RowOf(pB);
  switch (wParam)
  {
  case VX_LT_NOTIFY_TAKE:
    if (pB)
    {
      if (!m_pVxManage)
        m_pVxManage = pB->GetVxManage();
      const HTREEITEM hParent = RowOf(pA);
      // A parent without a row, such as the root item, puts the new row at the top level.
      // Descendants of B get no rows here, and its count stays blank.
      LoopGenDesc(pB, hParent ? hParent : TVI_ROOT, FALSE);
      SendNotifyMessageLt(LT_TREE_REFRESH, 0, 0);
    }
    break;
  case VX_LT_NOTIFY_REMOVE:
    if (hRowB)
      DeleteRow(hRowB);
    SendNotifyMessageLt(LT_TREE_REFRESH, 0, 0);
    Invalidate(TRUE);
    break;
  case VX_LT_NOTIFY_CLEAR:
    if (hRowB)
      DeleteChildRows(hRowB);
    Invalidate(TRUE);
    break;
  case VX_LT_NOTIFY_RENAME:
    if (hRowB)
      SetItemText(hRowB, pB->GetLtName().GetString());
    break;
  case VX_LT_NOTIFY_REPAINT:
    // A serves only as the erase flag here and is not dereferenced.
    Invalidate(pA != nullptr);
    break;
  case VX_LT_NOTIFY_ENSURE_VISIBLE:
    if (hRowB)
    {
      EnsureVisible(hRowB);
      SelectItem(hRowB);
    }
    break;
  case VX_LT_NOTIFY_EXPAND:
    if (hRowB)
      Expand(hRowB, TVE_EXPAND);
    break;
  case VX_LT_NOTIFY_STATE:
    if (hRowB)
    {
      SetLtLine(hRowB, pB);
      SetCheck(hRowB, pB->GetLtState(0));
    }
    SendNotifyMessageLt(LT_TREE_REFRESH, 0, 0);
    break;
  // Rows of A under B's row; never of B itself or its ancestors, which have rows above it.
  case VX_LT_NOTIFY_ADD_CHAIN:
    // If A were an ancestor of B, the walk would reach B again, make a second row for it and move
    // B's recorded handle there.
    if (hRowB && pA && !pA->IsAncestorOf(pB))
      LoopGeneration(pA, hRowB);
    break;
  case VX_LT_NOTIFY_ADD_SUBTREE:
    // Unlike the chain case, A's following siblings get no rows.
    if (hRowB && pA && !pA->IsAncestorOf(pB))
      LoopGenerationByBoundItem(pA, hRowB);
    break;
  default:
    break;
  }
  return 1;
}
