// CZnTreeListCtrl: the layer tree of the 3-D model: one row per layer item of the entity manager with
// its visibility check box, its "SELECTION" and "OSNAP" states and its object count, a context menu
// of layer actions, and the entity framework's notifications (WM_VX_LT_NOTIFY) kept in the rows.
// Every effect on the 3-D view is a notification to the main window (WM_KSAR_LAYER_TREE_NOTIFY).
#pragma once

#include "Tree/LtTreePressedRow.h"

#include "String.h"
#include "Tree/TreeListCtrl.h"

#include <unordered_map>

class CVxEttManage;
class CVxLtEntityItem;

// The notification codes the tree sends to the main window (wParam of WM_KSAR_LAYER_TREE_NOTIFY; the
// CLtNotifyRecord travels as the message's payload).
// clang-format off
inline constexpr UINT LT_TREE_CHECK_CHANGED = 0;  // word 1 the CZnTreeListCtrl* (an ILtTreePressedRow)
inline constexpr UINT LT_TREE_INVALIDATE    = 2;  // word 1 the erase flag
inline constexpr UINT LT_TREE_GENERATE_ALL  = 4;
inline constexpr UINT LT_TREE_CONTEXT_MENU  = 5;  // word 0 the CMenu* pop-up, word 1 the CPoint* (screen), word 2 the control
inline constexpr UINT LT_TREE_FIT_AREA      = 6;  // word 1 the layer item
inline constexpr UINT LT_TREE_SELECT        = 7;
inline constexpr UINT LT_TREE_CULLING_PLANE = 8;  // word 1 the layer item
inline constexpr UINT LT_TREE_MODIFIED      = 9;  // word 1 is 1
inline constexpr UINT LT_TREE_DELETE        = 10; // word 1 the layer item
inline constexpr UINT LT_TREE_MERGE_LISTS   = 11; // word 1 the layer item
inline constexpr UINT LT_TREE_REFRESH       = 12;
// clang-format on

// The control's window style, id and columns as the main window's layer-tree pane makes it.
inline constexpr DWORD kLayerTreeStyle = 0x4080110F;
inline constexpr UINT IDC_LAYER_TREE = 1400;
inline constexpr DWORD kLayerTreeExStyle = 0x70000;

class CZnTreeListCtrl : public CTreeListCtrl, public ILtTreePressedRow
{
  DECLARE_MESSAGE_MAP()

public:
  CZnTreeListCtrl() = default;
  ~CZnTreeListCtrl() override;

  // The control nID under pParent with the layer tree's styles, columns "On/Off", "SELECTION", "OSNAP",
  // "COUNT", extended style and item data size; its owner (the receiver of the notifications) is
  // pParent's top-level window.
  BOOL CreateLayerTree(CWnd* pParent, UINT nID = IDC_LAYER_TREE);

  // Deletes every row, then makes the rows of the root's children and all their descendants (the
  // root gets no row); depths 0 and 1 expanded.
  void Generation(CVxLtEntityItem* pRoot);
  // Rows of pFirst, its following siblings and all their descendants under hParent, breadth first.
  void LoopGeneration(CVxLtEntityItem* pFirst, HTREEITEM hParent);
  // The row of pItem (without its count) and the rows of its descendants under hParent.
  void LoopGenerationByBoundItem(CVxLtEntityItem* pItem, HTREEITEM hParent);
  // The row of pItem as the last child of hParent; bCount writes its object count.
  HTREEITEM LoopGenDesc(CVxLtEntityItem* pItem, HTREEITEM hParent, BOOL bCount);
  // Check box = state 0; "SELECTION" and "OSNAP" = "ON" or "OFF" by states 1 and 2.
  void SetLtLine(HTREEITEM hItem, const CVxLtEntityItem* pItem);
  // "COUNT" = the number of the item's children that are the program's own 3-D pieces.
  void SetLtChildCount(HTREEITEM hItem, const CVxLtEntityItem* pItem);
  // Sends WM_KSAR_LAYER_TREE_NOTIFY with the code to the owner (else the parent); the record
  // {dwWord0, dwFirst, dwSecond} is valid while it is handled.
  void SendNotifyMessageLt(UINT nCode, DWORD_PTR dwFirst, DWORD_PTR dwSecond, DWORD_PTR dwWord0 = 0);
  // Offers pop-up 0 ("select", with a caret row) or 1 ("deselect") of the tree's menu to the main
  // window (code 5) at the screen point.
  void ContextMenu(CPoint ptScreen);

  // The layer item of a row, found again through the entity manager by the row's key; null for no
  // row, or a row whose item is gone.
  CVxLtEntityItem* GetRowLtItem(HTREEITEM hItem) const;

  // ILtTreePressedRow.
  CVxLtEntityItem* GetPressedLtItem() const override { return GetRowLtItem(m_hItemPress); }
  BOOL GetPressedRowCheck() const override { return m_hItemPress ? GetCheck(m_hItemPress) : FALSE; }

  HTREEITEM GetPressedRow() const { return m_hItemPress; }
  HTREEITEM GetDblClkRow() const { return m_hItemDblClk; }
  int GetDblClkColumn() const { return m_nColumnDblClk; }

private:
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnRButtonDown(UINT nFlags, CPoint point);
  void OnRButtonUp(UINT nFlags, CPoint point);
  void OnEndlabeledit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnObjltSelect();
  void OnObjltGenerateall();
  void OnObjltDelete() { SendWithCaretItem(LT_TREE_DELETE); }
  void OnObjltFitareaSelected() { SendWithCaretItem(LT_TREE_FIT_AREA); }
  void OnObjltCullingPlane() { SendWithCaretItem(LT_TREE_CULLING_PLANE); }
  void OnObjltMgclstnumSelected() { SendWithCaretItem(LT_TREE_MERGE_LISTS); }
  void OnObjltCheckon() { SetChildEntries(1); }
  void OnObjltCheckoff() { SetChildEntries(0); }
  void OnObjltReturnorgcolor();
  void OnObjRenewCount();
  LRESULT OnLtNotify(WPARAM wParam, LPARAM lParam);

  // The caret row's layer item; a row whose item is gone is dropped.
  CVxLtEntityItem* CaretLtItem();
  // The layer item of a row, dropping the row when its item is gone.
  CVxLtEntityItem* TakeRowLtItem(HTREEITEM hItem);
  // The row pItem recorded, when it is still that item's row.
  HTREEITEM RowOf(const CVxLtEntityItem* pItem) const;
  void SendWithCaretItem(UINT nCode);
  // Child entries' state 0 switched to nState.
  void SetChildEntries(int nState);
  void DeleteRow(HTREEITEM hItem);
  void DeleteChildRows(HTREEITEM hItem);
  void ForgetRows(HTREEITEM hItem);
  void DeleteAllRows();

  HTREEITEM m_hItemDblClk = nullptr;
  int m_nColumnDblClk = 0;
  int m_nCheckOnPress = 0;
  HTREEITEM m_hItemPress = nullptr;
  // The entity manager of the rows' items and the key of each row's item.
  const CVxEttManage* m_pVxManage = nullptr;
  std::unordered_map<HTREEITEM, CString> m_rowKeys;
};
