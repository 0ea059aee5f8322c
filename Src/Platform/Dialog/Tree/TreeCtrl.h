// CTreeCtrl: the tree-view control as a state object: items, selection, expansion, check boxes,
// label editing, the virtual layout with its hit test, and the user entry points that send the
// platform's mouse messages and notifications.
#pragma once

#include "Tree/TreeLayout.h"
#include "Window/Wnd.h"

class CImageList;

class CTreeCtrl : public CWnd
{
public:
  CTreeCtrl() = default;

  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Items. Every call needs the window; without it, it does nothing and answers null, 0 or FALSE.
  HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST);
  // The fields `nMask` names (TVIF_TEXT, TVIF_IMAGE, TVIF_SELECTEDIMAGE, TVIF_STATE, TVIF_PARAM).
  HTREEITEM InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState, UINT nStateMask,
                       LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
  BOOL DeleteItem(HTREEITEM hItem); // with its descendants; handles of deleted items find nothing
  BOOL DeleteAllItems();

  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM hItem) const; // TVI_ROOT or null: the first top-level item
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetParentItem(HTREEITEM hItem) const;
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const; // TVGN_*
  BOOL ItemHasChildren(HTREEITEM hItem) const;
  UINT GetCount() const;

  HTREEITEM GetSelectedItem() const;
  // Selects as the program does: TVN_SELCHANGING and TVN_SELCHANGED with TVC_UNKNOWN; a non-zero
  // answer to the first keeps the old selection. Collapsed ancestors are expanded. Null deselects.
  BOOL SelectItem(HTREEITEM hItem);
  // TVE_EXPAND, TVE_COLLAPSE or TVE_TOGGLE, without notifications (as the platform's program call).
  BOOL Expand(HTREEITEM hItem, UINT nCode);

  CString GetItemText(HTREEITEM hItem) const;
  BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
  // Check boxes are state images 1 (clear) and 2 (ticked); items of a TVS_CHECKBOXES tree start clear.
  BOOL GetCheck(HTREEITEM hItem) const;
  BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);

  // Not owned; returns the previous list of that kind (TVSIL_NORMAL or TVSIL_STATE).
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  CImageList* GetImageList(int nImageListType) const;
  BOOL EnsureVisible(HTREEITEM hItem);       // expands the ancestors and scrolls the row into view
  BOOL SelectSetFirstVisible(HTREEITEM hItem); // scrolls so that the item's row is the top row
  SHORT SetItemHeight(SHORT cyHeight);         // returns the previous height; below 1: the default 18
  SHORT GetItemHeight() const;
  COLORREF SetBkColor(COLORREF clr); // returns the previous colour; (COLORREF)-1 is the system colour
  COLORREF GetBkColor() const;
  BOOL SortChildren(HTREEITEM hItem); // by the shared collation; TVI_ROOT sorts the top level

  // Opens the label editor as the program does: TVN_BEGINLABELEDIT, a non-zero answer refuses.
  // TRUE when the editor is open.
  BOOL EditLabel(HTREEITEM hItem);
  // A new one-image list of the row's icon and label, for dragging the item; the caller deletes it.
  // Null for an item that is not shown.
  CImageList* CreateDragImage(HTREEITEM hItem);

  // The item under a client point, with its TVHT_* part.
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
  // The label's rectangle when bTextOnly, else the whole row; FALSE when the item is not shown.
  BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;

  // What the user does. Each returns FALSE and does nothing when the user could not do it (no
  // window, an item not shown, a part the row does not have).
  BOOL UserSelect(HTREEITEM hItem);                 // a click on the label
  BOOL UserToggleExpand(HTREEITEM hItem);           // TVN_ITEMEXPANDING (non-zero vetoes), TVN_ITEMEXPANDED
  BOOL UserClick(HTREEITEM hItem, UINT nPart);      // press and release on a TVHT_* part
  BOOL UserDoubleClick(HTREEITEM hItem);            // down, up, double-click, up on the label
  BOOL UserRightClick(HTREEITEM hItem);             // right down and up on the label
  BOOL UserToggleCheck(HTREEITEM hItem);            // a click on the check box
  BOOL UserBeginDrag(HTREEITEM hItem);              // TVN_BEGINDRAG from the label
  // Ends a label edit with `text` (opening it first as the user does when none is open, which needs
  // TVS_EDITLABELS); the text is kept when the handler of TVN_ENDLABELEDIT answers non-zero.
  BOOL UserEndLabelEdit(HTREEITEM hItem, LPCTSTR text);

  void TakeOverFrom(CWnd& standIn) override;

protected:
  // The default handling of the mouse messages: a press sends NM_CLICK, then toggles the button,
  // the check box, or selects on the icon or label; a double-click sends NM_DBLCLK and toggles the
  // expansion; a right release sends NM_RCLICK. The items go with the window.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The items and settings of a stand-in this control takes over.
  virtual void MoveStateFrom(CTreeCtrl& tree);
  virtual CTreeMetrics Metrics() const;
  CTreeLayout Layout() const;
  // The press on the label of a cell; the tree-list records the column first.
  virtual void OnLabelPress(HTREEITEM hItem, int nColumn);
  // Sends a mouse message to this control as the user's input, at a point of the layout.
  BOOL UserMouse(UINT message, WPARAM keys, HTREEITEM hItem, int nColumn, UINT nPart);

  BOOL SelectBy(HTREEITEM hItem, UINT nAction);
  BOOL ExpandBy(HTREEITEM hItem, UINT nCode, bool bNotify);
  // The item of a handle while the window exists (call names the caller for the diagnostic).
  CTreeItem* ItemOf(HTREEITEM hItem, const char* call) { return Exists(call) ? m_items.Find(hItem) : nullptr; }
  const CTreeItem* ItemOf(HTREEITEM hItem, const char* call) const
  {
    return Exists(call) ? m_items.Find(hItem) : nullptr;
  }
  // The record of an item as the notifications carry it.
  TVITEM ItemRecord(HTREEITEM hItem, UINT nMask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM) const;
  void UserInput(UINT message, WPARAM keys, CPoint point);

  static constexpr UINT kCheckClear = 1; // state images of the check box
  static constexpr UINT kCheckTicked = 2;

  CTreeItemStore m_items;
  HTREEITEM m_hSelected = nullptr;
  HTREEITEM m_hFirstVisible = nullptr;
  HTREEITEM m_hEditItem = nullptr;
  SHORT m_nItemHeight = CTreeMetrics::kDefaultItemHeight;
  COLORREF m_crBk = static_cast<COLORREF>(-1);
  CImageList* m_pNormalImages = nullptr;
  CImageList* m_pStateImages = nullptr;
};
