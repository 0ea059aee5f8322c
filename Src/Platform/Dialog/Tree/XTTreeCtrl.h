// CXTTreeCtrl: the toolkit's tree control, a tree with per-item text colours and bold items (the
// panes draw items of pages that cannot be used yet in grey).
#pragma once

#include "Tree/TreeCtrl.h"

class CXTTreeCtrl : public CTreeCtrl
{
public:
  // 0 is the default text colour.
  BOOL SetItemColor(HTREEITEM hItem, COLORREF color);
  COLORREF GetItemColor(HTREEITEM hItem) const;
  BOOL SetItemBold(HTREEITEM hItem, BOOL bBold = TRUE);
  BOOL GetItemBold(HTREEITEM hItem) const;
};
