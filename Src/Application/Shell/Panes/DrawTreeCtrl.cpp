// The drawing list's tree.
#include "Panes/DrawTreeCtrl.h"

// Passes the tree's own reflected selection change to the onSelChanged callback, if one is set;
// other messages go to the CTreeCtrl map chained here.
const CMessageMap* CDrawTreeCtrl::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CDrawTreeCtrl>(CTreeCtrl::GetThisMessageMap())
                                     .OnNotifyReflect(TVN_SELCHANGED, &CDrawTreeCtrl::OnSelChanged)
                                     .Build();
  return &map;
}

void CDrawTreeCtrl::OnSelChanged(NMHDR*, LRESULT* pResult)
{
  if (onSelChanged)
    onSelChanged();
  *pResult = 0;
}
