// CDlgStagePreview: the construction-stage preview of an analysed side (dialog 13185), a modeless
// popup owned by the construction-stage page. It lists the construction steps and the orders of the
// current step; the user picks a step and an order or walks every order with "<<" and ">>"
// (wrapping at both ends), and sees the side after the chosen order. "확인" hides it.
#pragma once

#include "Dialog/Dialog.h"

#include "Grid/GridCtrlMng.h"
#include "SkedraView.h"

class CKsarAnaysisConstruction;
class CKsarInputStd;

class CDlgStagePreview : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13185;
  static constexpr UINT IDC_STEP_GRID = 14208;
  static constexpr UINT IDC_ORDER_GRID = 14217;
  static constexpr UINT IDC_PREVIOUS = 14204;
  static constexpr UINT IDC_NEXT = 14206;
  static constexpr UINT IDC_VIEW = 14247;

  CDlgStagePreview();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  // Both grids from the model of the side (empty without one).
  void FillGrids();
  // The side after the current order of the current step; an empty view when either is missing.
  void DrawPicture();
  void OnPrevious();
  void OnNext();

  CKsarInputStd* m_pStd = nullptr; // not owned; set by the page with the site and analysis
  LONG m_nSite = 0;
  LONG m_nAnalysis = 0;
  int m_nStep = 0;
  int m_nOrder = 0;
  CGridCtrlMng m_gridStep;
  CGridCtrlMng m_gridOrder;
  CSkedraView m_view;

private:
  CKsarAnaysisConstruction* GetModel() const;
  void SetGridStep();
  void SetGridOrder();
  void OnStepGridChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnOrderGridChanged(NMHDR* pNMHDR, LRESULT* pResult);
};
