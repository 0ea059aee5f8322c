// CSceneDlg: the saved scenes of the project (the root's list of CVxSceneData): a new scene stores
// the render window's view and the entities it shows under a name, a chosen scene is shown again
// or deleted.
#pragma once

#include "Dialog/Dialog.h"

class CKsarDoc;
class CVxRenderWnd;

class CSceneDlg : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 19014;
  static constexpr UINT IDC_SCENES = 1000;
  static constexpr UINT IDC_NAME = 1001;
  static constexpr UINT IDC_STORE = 1002;
  static constexpr UINT IDC_SHOW = 1003;
  static constexpr UINT IDC_DELETE = 1004;

  // The document and the render window are not owned and outlive the dialog.
  CSceneDlg(CKsarDoc& doc, CVxRenderWnd& wnd);

  BOOL OnInitDialog() override;

private:
  void FillList();
  void OnStore();
  void OnShow();
  void OnDelete();

  CKsarDoc& m_doc;
  CVxRenderWnd& m_wnd;
};
