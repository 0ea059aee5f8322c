// The basic 2-D view's commands.
#include "Frame/View2DCommands.h"

#include "Frame/FrameSurface.h"

#include "Document/KsarDoc.h"

BOOL CView2DCommands::OnCommand(UINT nId)
{
  if (nId != kCmdDrawingOptionSheet)
    return FALSE;
  if (CKsarDoc* pDoc = m_surface.GetActiveChildDocument())
    pDoc->GetDrawingOptionLink().RunOptionSheet();
  return TRUE;
}

BOOL CView2DCommands::OnUpdateCommand(UINT nId, CCommandUpdate& update)
{
  if (nId != kCmdDrawingOptionSheet)
    return FALSE;
  const CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  update.bEnable = pDoc && pDoc->m_bProjectReady ? TRUE : FALSE;
  return TRUE;
}
