// The frame's two views as the message handlers reach them: the 2-D view's logic and the 3-D view's
// render window and logic.
#pragma once

#include "EntryLinks/ViewLinks.h"

class CMainFrame;

class CFrameView2DLink : public CView2DLink
{
public:
  explicit CFrameView2DLink(CMainFrame& frame) : m_frame(frame) {}
  BOOL DrawCurrentPage() override;
  void ExportAlignment(int nIndex) override;
  CWnd* GetDrawingView() override;
  void ShowQuantityDialog(BOOL bQuantityItem) override;
  void TakeFocus() override;
  void ApplyProgramSettings(const CProgramViewSettings& settings) override;

private:
  CMainFrame& m_frame;
};

class CFrameView3DLink : public CView3DLink
{
public:
  explicit CFrameView3DLink(CMainFrame& frame) : m_frame(frame) {}
  CVxRenderWnd* GetRenderWnd() override;
  // Redraws the model.
  void SetEttsInEyes(int nFlag) override;
  void PostSelectionChanged() override;
  // The culling plane from the item, in the 3-D view.
  void SetCullingPlane(CVxLtEntityItem* pItem) override;
  void OpenRenderWnd(int nIndex, const CString& strCaption) override;
  void OnRenderInfoChanged(UINT nCode, CXTPPropertyGridItem* pItem) override;

private:
  CMainFrame& m_frame;
};
