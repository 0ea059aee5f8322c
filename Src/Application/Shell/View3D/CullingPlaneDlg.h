// CCullingPlaneDlg: the culling plane of the 3-D view: a point, a normal and a switch. "적용"
// gives the plane to the render window (the side the normal points to is cut away) or takes it off;
// one modeless dialog for the program.
#pragma once

#include "Dialog/Dialog.h"

#include "Values/Vector.h"

class CCmdRenderWnd;

class CCullingPlaneDlg : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 19015;
  static constexpr UINT IDC_POINT_X = 1000; // point x, y, z: 1000-1002; normal x, y, z: 1003-1005
  static constexpr UINT IDC_NORMAL_X = 1003;
  static constexpr UINT IDC_ON = 1006;
  static constexpr UINT IDC_APPLY = 1007;

  // The program's dialog, made on first use.
  static CCullingPlaneDlg& Get();
  ~CCullingPlaneDlg() override;

  // Shows the dialog for the window (not owned; it must outlive its use here), filled from the
  // window's plane, or from the centre of its model and +z when it has none.
  void Open(CWnd* pParent, CCmdRenderWnd& wnd);
  // Forgets a render window that goes away, closing the dialog when it was the window's.
  void Forget(const CCmdRenderWnd& wnd);
  void OnCancel() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;

private:
  CCullingPlaneDlg();
  void OnApply();

  CCmdRenderWnd* m_pWnd = nullptr;
  double m_dValues[6] = {0, 0, 0, 0, 0, 1};
  int m_nOn = 1;
};
