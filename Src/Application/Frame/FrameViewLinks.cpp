// The frame's view links over its views.
#include "Frame/FrameViewLinks.h"

#include "Frame/MainFrame.h"
#include "Views/KsarView.h"
#include "Views/KsarView3D.h"
#include "View2D/KsarViewCore.h"

#include "KsarMessages.h"
#include "SkedraGLView.h"
#include "View/CmdRenderWnd.h"
#include "View3D/KsarView3DCore.h"

// Forwards calls from the message handlers to the frame's current 2-D and 3-D views. The links
// store only the frame and ask it for the view on each call, so no view pointer can go stale
// between calls. Without a view, commands do nothing and queries give null or FALSE.
CWnd* CFrameView2DLink::GetDrawingView()
{
  CKsarView* pView = m_frame.GetView2D();
  return pView ? &pView->GetCanvasView() : nullptr;
}

void CFrameView2DLink::ShowQuantityDialog(BOOL bQuantityItem)
{
  if (CKsarView* pView = m_frame.GetView2D())
    pView->GetCore().ShowQuantityDialog(bQuantityItem);
}

void CFrameView2DLink::TakeFocus()
{
  if (CKsarView* pView = m_frame.GetView2D())
    pView->SetFocus();
}

void CFrameView2DLink::ApplyProgramSettings(const CProgramViewSettings& settings)
{
  if (CKsarView* pView = m_frame.GetView2D())
    pView->GetCore().ApplyProgramSettings(settings);
}

// FALSE also stands for the case of no 2-D view, so a caller cannot tell that apart from a FALSE
// given by the view's core.
BOOL CFrameView2DLink::DrawCurrentPage()
{
  CKsarView* pView = m_frame.GetView2D();
  return pView ? pView->GetCore().DrawCurrentPage() : FALSE;
}

void CFrameView2DLink::ExportAlignment(int nIndex)
{
  if (CKsarView* pView = m_frame.GetView2D())
    pView->GetCore().ExportAlignment(nIndex);
}

// The window belongs to the view, so callers should fetch it again rather than keep the pointer.
CVxRenderWnd* CFrameView3DLink::GetRenderWnd()
{
  CKsarView3D* pView = m_frame.GetView3D();
  return pView ? &pView->GetRenderWnd() : nullptr;
}

void CFrameView3DLink::SetEttsInEyes(int)
{
  if (CVxRenderWnd* pWnd = GetRenderWnd())
    pWnd->InvalidateWnd();
}

void CFrameView3DLink::OpenRenderWnd(int nIndex, const CString& strCaption)
{
  if (CKsarView3D* pView = m_frame.GetView3D())
    pView->GetCore().OpenRenderWnd(nIndex, strCaption);
}

void CFrameView3DLink::SetCullingPlane(CVxLtEntityItem* pItem)
{
  // Both the view and the item are tested, as the item is dereferenced for the core.
  if (CKsarView3D* pView = m_frame.GetView3D(); pView && pItem)
    pView->GetCore().SetCullingPlaneFromItem(*pItem);
}

void CFrameView3DLink::OnRenderInfoChanged(UINT nCode, CXTPPropertyGridItem* pItem)
{
  if (CKsarView3D* pView = m_frame.GetView3D())
    pView->GetCore().OnRenderInfoChanged(nCode, pItem);
}

void CFrameView3DLink::PostSelectionChanged()
{
  if (CKsarView3D* pView = m_frame.GetView3D())
    PostMessage(pView->GetBusHandle(), WM_KSAR_SELECTION_CHANGED);
}
