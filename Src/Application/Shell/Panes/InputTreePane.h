// CInputTreePane: the content of the navigation pane "입력트리": the workflow groups of menus
// 2000-2004 with their input pages. A click opens the page (a command to the main window) and
// prepares its data; pages that cannot be used yet are grey; dragging an item of a later group
// and releasing the mouse has the input manager create that kind of object.
#pragma once

#include "Panes/MenuTreePane.h"

class CInputStdLink;
class CKsarDoc;

class CInputTreePane : public CMenuTreePane
{
public:
  explicit CInputTreePane(CXTTreeCtrl& tree);

  // Builds the groups and pages, then draws their states for the document (null: none yet).
  void Create(CKsarDoc* pDoc);
  // The first page is always enabled, every other one as the input manager says.
  void RefreshStates(CKsarDoc* pDoc);
  // Removes the items the input manager hung under the pages, then refreshes the states.
  void Clear(CKsarDoc* pDoc);
  // Every page item of the menu id is drawn enabled and selected.
  void MarkOpened(UINT nMenuId);
  // Repaints the tree while a page item is selected.
  void RepaintOnSelection();

  // The selection changed: a page item opens its page (WM_COMMAND with its menu id to the main
  // window) and the page of the branch initialises its data.
  void OnSelectionChanged(CKsarDoc* pDoc);
  // A drag starts on the item: roots, items with children and the pages of the first group are
  // not dragged. TRUE when the drag runs (the tree holds the mouse until the release).
  BOOL OnBeginDrag(HTREEITEM hItem);
  // The mouse was released during a drag: the drag ends and, with a project, the input manager
  // creates the object of the dragged item at its index among its siblings (wherever the mouse is).
  void OnDragRelease(CKsarDoc* pDoc);
  BOOL IsDragging() const { return m_bDragging; }

  static constexpr COLORREF kDisabledText = RGB(166, 166, 166);

private:
  void DrawState(HTREEITEM hItem, BOOL bEnabled);
  BOOL IsEnabled(CInputStdLink& input, int nIndex) const;

  HTREEITEM m_hDragItem = nullptr;
  BOOL m_bDragging = FALSE;
};
