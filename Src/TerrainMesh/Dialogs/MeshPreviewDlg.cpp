// The preview window: its canvas view bound to the template's custom control and kept client-sized.
#include "Dialogs/MeshPreviewDlg.h"

#include "Resources/TesselaResources.h"

#include "Dialog/DataExchange.h"
#include "Window/MessageMap.h"

// Keeps one canvas view as large as the dialog's client area, refitting it when the dialog is
// initialised and after each size message. It draws nothing itself: callers reach the canvas
// through GetView.
const CMessageMap* CMeshPreviewDlg::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CMeshPreviewDlg>(CDialog::GetThisMessageMap()).OnSize(&CMeshPreviewDlg::OnSize).Build();
  return &map;
}

CMeshPreviewDlg::CMeshPreviewDlg() : CDialog(IDD_MESH_PREVIEW_DLG) {}

BOOL CMeshPreviewDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  m_view.SetDFEnable(14, TRUE);
  m_view.SetDFEnable(21, TRUE);
  FitView();
  return TRUE;
}

void CMeshPreviewDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_SkedraControl(pDX, IDC_PREVIEW_VIEW, m_view);
}

void CMeshPreviewDlg::OnSize(UINT nType, int cx, int cy)
{
  CDialog::OnSize(nType, cx, cy);
  FitView();
}

void CMeshPreviewDlg::FitView()
{
  // A size message can arrive before the data exchange has bound the view; OnInitDialog fits it
  // again once it is.
  if (!m_view.GetSafeHwnd())
    return;
  CRect rc;
  GetClientRect(&rc);
  m_view.MoveWindow(&rc);
}
