// The input and detail input panes' tree.
#include "Panes/PaneTreeCtrl.h"

const CMessageMap* CPaneTreeCtrl::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CPaneTreeCtrl>(CXTTreeCtrl::GetThisMessageMap())
                                     .OnNotifyReflect(TVN_SELCHANGED, &CPaneTreeCtrl::OnSelChanged)
                                     .OnNotifyReflect(TVN_BEGINDRAG, &CPaneTreeCtrl::OnBeginDrag)
                                     .OnNotifyReflect(TVN_ITEMEXPANDED, &CPaneTreeCtrl::OnItemExpanded)
                                     .OnMessage(WM_MOUSEMOVE, &CPaneTreeCtrl::OnMouseMove)
                                     .OnMessage(WM_LBUTTONUP, &CPaneTreeCtrl::OnLButtonUp)
                                     .Build();
  return &map;
}

void CPaneTreeCtrl::OnSelChanged(NMHDR*, LRESULT* pResult)
{
  // An unset hook is skipped, since calling an empty std::function throws.
  if (onSelChanged)
    onSelChanged();
  *pResult = 0;
}

void CPaneTreeCtrl::OnBeginDrag(NMHDR* pNotify, LRESULT* pResult)
{
  if (onBeginDrag)
    onBeginDrag(reinterpret_cast<NMTREEVIEW*>(pNotify)->itemNew.hItem);
  *pResult = 0;
}

void CPaneTreeCtrl::OnItemExpanded(NMHDR* pNotify, LRESULT* pResult)
{
  // The hook's return value becomes the notification's result; with no hook set the result is 0.
  const NMTREEVIEW* pTree = reinterpret_cast<NMTREEVIEW*>(pNotify);
  *pResult = onItemExpanded ? onItemExpanded(pTree->itemNew.hItem, pTree->itemNew.state) : 0;
}

LRESULT CPaneTreeCtrl::OnMouseMove(WPARAM, LPARAM)
{
  // A move counts as part of a drag only while this tree holds the mouse capture. The base
  // handling follows in either case.
  if (GetCapture() == this && onDragMove)
    onDragMove();
  return Default();
}

LRESULT CPaneTreeCtrl::OnLButtonUp(WPARAM, LPARAM)
{
  if (GetCapture() == this && onDragRelease)
  {
    // A release that ends a drag stops here, without the default handling. An ordinary click, made
    // without the capture, still reaches the tree control below.
    onDragRelease();
    return 0;
  }
  return Default();
}
