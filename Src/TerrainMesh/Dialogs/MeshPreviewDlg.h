// CMeshPreviewDlg: the "Preview" window of the measure dialog: one canvas view filling its client
// area, on which the section by the cut plane is drawn.
#pragma once

#include "Dialog/Dialog.h"
#include "SkedraGLView.h"

class CMeshPreviewDlg : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  CMeshPreviewDlg();

  CSkedraGLView& GetView() { return m_view; }
  const CSkedraGLView& GetView() const { return m_view; }

  BOOL OnInitDialog() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;

private:
  void OnSize(UINT nType, int cx, int cy);
  void FitView();

  CSkedraGLView m_view;
};
