// CDlgWaterStepAdd: adds a ground-water record for one construction step of an analysed side
// (dialog 13184). The step is chosen in the step list or walked with "<<" and ">>" (wrapping);
// OK inserts the record in step order, or says that the step has one already and stays open. The
// picture shows the side after the chosen step's last order.
// Without construction steps OK is disabled and the walk does nothing.
#pragma once

#include "Dialog/UserDialog.h"

#include "Grid/GridCtrlMng.h"
#include "SkedraView.h"

class CKsarAnaysisConstruction;
class CKsarInputStd;
class CKsarObj;

class CDlgWaterStepAdd : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13184;
  static constexpr UINT IDC_STEP_GRID = 14208;
  static constexpr UINT IDC_PREVIOUS = 14204;
  static constexpr UINT IDC_NEXT = 14206;
  static constexpr UINT IDC_VIEW = 14247;

  CDlgWaterStepAdd();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  CKsarObj* m_pSite = nullptr;     // not owned; set by the caller with the analysis index
  CKsarInputStd* m_pStd = nullptr; // not owned; the picture's drawing scale, site index and data
  LONG m_nAnalysis = 0;
  int m_nStep = 0;
  CGridCtrlMng m_grid;
  CSkedraView m_view;

private:
  CKsarAnaysisConstruction* GetModel() const;
  void SetGridData();
  void DrawPicture();
  void Walk(int nDelta);
  void OnPrevious() { Walk(-1); }
  void OnNext() { Walk(1); }
  void OnGridChanged(NMHDR* pNMHDR, LRESULT* pResult);
};
