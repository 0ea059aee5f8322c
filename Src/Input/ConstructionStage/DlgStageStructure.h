// CDlgStageStructure: the construction-work chooser of an order of the construction steps (dialog
// 13183), opened from the order's button cell. It lists the works of the side's catalogue (slabs,
// walls and supports installed, supports removed); a work an earlier step performs cannot be
// chosen. The picture shows the side with the works of the earlier steps and the chosen
// installation. OK gives the order the chosen work.
#pragma once

#include "Dialog/UserDialog.h"

#include "Grid/GridCtrlMng.h"
#include "SkedraView.h"

#include "Arrays/NumberArrays.h"

class CKsarAnaysisConstruction;
class CKsarInputStd;

class CDlgStageStructure : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13183;
  static constexpr UINT IDC_GRID = 14208;
  static constexpr UINT IDC_VIEW = 14247;

  CDlgStageStructure();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // TRUE when catalogue entry nData performs a work of an order of the steps before nStep.
  static BOOL IsEarlierWork(const CKsarAnaysisConstruction& model, LONG nStep, LONG nData);
  // The picture's lists of catalogue entries: the chosen entry when it installs, then every entry an
  // earlier step performs, into removed or installed by its removal flag.
  static void CollectPictureWorks(const CKsarAnaysisConstruction& model, LONG nStep, LONG nChosen,
                                  CDoubleArray& installed, CDoubleArray& removed);

  CKsarInputStd* m_pStd = nullptr; // not owned; set by the page with the indices below
  LONG m_nSite = 0;
  LONG m_nAnalysis = 0;
  LONG m_nStep = 0;
  LONG m_nOrder = 0;
  int m_nChosen = 0;   // the radio: index of the chosen catalogue entry
  int m_nReturned = 0; // the chosen entry after OK
  CGridCtrlMng m_grid;
  CSkedraView m_view;

private:
  CKsarAnaysisConstruction* GetModel() const;
  void SetGridData();
  void DrawPicture();
  void OnGridChanged(NMHDR* pNMHDR, LRESULT* pResult);
};
