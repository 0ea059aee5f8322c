// The 2-D view's canvas view.
#include "View2D/KsarCanvasView.h"

// Routes the window's timer messages through the message map to the onTimer callback; ticks that
// arrive with no callback installed are dropped.
const CMessageMap* CKsarCanvasView::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CKsarCanvasView>(CSkedraGLView::GetThisMessageMap())
                                     .OnTimer(&CKsarCanvasView::OnTimer)
                                     .Build();
  return &map;
}

void CKsarCanvasView::OnTimer(UINT_PTR nIDEvent)
{
  if (onTimer)
    onTimer(nIDEvent);
}
