// The embedded tool object.
#include "SkedraTool.h"

#include "SkedraGLView.h"

BOOL CSkedraTool::OnChar(CSkedraGLView& view, UINT)
{
  const int nMode = view.GetZoomMode();
  if (nMode != kZoomModeWindow && nMode != kZoomModeDistance)
    return FALSE;
  view.SetZoomMode(nMode); // starts again without its first point
  return TRUE;
}
