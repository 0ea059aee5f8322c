// CMeshMeasureDlg: the modeless "Measure" dialog: a slider moves a translucent cut plane along the
// current layer's alignment in the 3-D view; the preview window shows the section by it, and in
// walking mode the camera stands on the alignment at eye height looking along it.
#pragma once

#include "Dialogs/MeshSection.h"

#include "Controls/SliderCtrl.h"
#include "Dialog/Dialog.h"
#include "String.h"

#include "Values/Vector.h"

#include <memory>

class CMeshDataStd;
class CMeshLayer;
class CMeshPreviewDlg;
class CVxEttFace;
class CVxRenderWnd;

class CMeshMeasureDlg : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  explicit CMeshMeasureDlg(CMeshDataStd* pMeshData);
  ~CMeshMeasureDlg() override;

  void SetParentWnd(CWnd* pParent) { m_pParentWnd = pParent; }
  void SetRenderWnd(CVxRenderWnd* pRenderWnd) { m_pRenderWnd = pRenderWnd; }
  void SetMeshLayer(CMeshLayer* pLayer) { m_pLayer = pLayer; }
  CMeshLayer* GetMeshLayer() const { return m_pLayer; }
  CMeshPreviewDlg* GetPreviewDlg() const { return m_pPreviewDlg.get(); }
  // The key of the cut plane's face; empty until it was first drawn.
  const CString& GetPlaneKey() const { return m_strPlaneKey; }
  // The plane in the line's millimetres and its unit direction.
  const CVector& GetPlaneCentre() const { return m_vPlaneCentre; }
  const CVector& GetPlaneDirection() const { return m_vPlaneDirection; }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Hides the dialog.
  void OnCancel() override;

  // The plane, the preview and the walking eye at slider position nPos (0-100).
  void Refresh(int nPos);

  double m_dPlaneWidth = 200.0;
  BOOL m_bVertical = TRUE;
  double m_dEyeDistance = -1.0;
  BOOL m_bWalking = FALSE;

protected:
  void DoDataExchange(CDataExchange* pDX) override;

private:
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnCheckVertical();
  void OnKillFocusEdit();
  void OnCheckPreview();
  void OnCheckWalking();
  // FALSE when nothing is drawn (the plane would have no width).
  BOOL DrawPlane(double dSta);
  CVxEttFace* GetPlaneFace();
  void DrawPreview();
  void SetWalkingEye();
  BOOL IsPreviewOpen() const;

  CMeshDataStd* m_pMeshData;
  CVxRenderWnd* m_pRenderWnd = nullptr;
  CMeshLayer* m_pLayer = nullptr;
  CSliderCtrl m_slider;
  std::unique_ptr<CMeshPreviewDlg> m_pPreviewDlg;
  CString m_strPlaneKey;
  CVector m_vPlaneCentre;
  CVector m_vPlaneDirection;
  // The plane in the scene's metres, as the preview cuts with it.
  CMeshCutPlane m_plane;
};
