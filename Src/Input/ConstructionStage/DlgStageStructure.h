// CDlgStageStructure: the construction-work chooser of an order of the construction steps (dialog
// 13183), opened from the order's button cell. It lists the works of the side's catalogue (slabs,
// walls and supports installed, supports removed); a work an earlier step performs cannot be
// chosen. OK gives the order the chosen work.
#pragma once

#include "Dialog/UserDialog.h"

#include "Grid/GridCtrlMng.h"

class CKsarAnaysisConstruction;
class CKsarInputStd;

class CDlgStageStructure : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13183;
  static constexpr UINT IDC_GRID = 14208;

  CDlgStageStructure();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // TRUE when catalogue entry nData performs a work of an order of the steps before nStep.
  static BOOL IsEarlierWork(const CKsarAnaysisConstruction& model, LONG nStep, LONG nData);

  CKsarInputStd* m_pStd = nullptr; // not owned; set by the page with the indices below
  LONG m_nSite = 0;
  LONG m_nAnalysis = 0;
  LONG m_nStep = 0;
  LONG m_nOrder = 0;
  int m_nChosen = 0;   // the radio: index of the chosen catalogue entry
  int m_nReturned = 0; // the chosen entry after OK
  CGridCtrlMng m_grid;

private:
  CKsarAnaysisConstruction* GetModel() const;
  void SetGridData();
  void OnGridChanged(NMHDR* pNMHDR, LRESULT* pResult);
};
