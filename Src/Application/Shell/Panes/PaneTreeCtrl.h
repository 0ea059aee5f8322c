// CPaneTreeCtrl: the tree of the input and detail input panes. Its own notifications (selection,
// drag start, expand) and the mouse of a running drag (moves and the release, which reach it while
// it holds the capture) go to the pane's hooks.
#pragma once

#include "Tree/XTTreeCtrl.h"

#include <functional>

class CPaneTreeCtrl : public CXTTreeCtrl
{
  DECLARE_MESSAGE_MAP()

public:
  std::function<void()> onSelChanged;
  std::function<void(HTREEITEM)> onBeginDrag;
  // The item and its new state; the result is the notification's.
  std::function<LRESULT(HTREEITEM, UINT)> onItemExpanded;
  std::function<void()> onDragMove;
  std::function<void()> onDragRelease;

private:
  void OnSelChanged(NMHDR* pNotify, LRESULT* pResult);
  void OnBeginDrag(NMHDR* pNotify, LRESULT* pResult);
  void OnItemExpanded(NMHDR* pNotify, LRESULT* pResult);
  LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
};
