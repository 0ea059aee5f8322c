// CDlgAnalysisResult: the modal summary of the design checks of one analysed section side
// (dialog 13150): the walls tab and the supports tab, each row with its acting and allowable
// values, safety factor and verdict; a diaphragm wall on top shows the table of its design parts
// on the walls tab. The caller runs the checks first; the popup only reads the driver.
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"

class CKsarCalcStd;
class CKsarInputStd;

class CDlgAnalysisResult : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13150;
  static constexpr UINT IDC_RESULT_GRID = 14208;
  static constexpr UINT IDC_RESULT_TAB = 14704;
  static constexpr int kTabWalls = 0, kTabSupports = 1;
  // What a page says instead of opening the popup when its side has no results to check.
  static constexpr const char* kNoResultsMessage = "해석 결과가 없습니다. 먼저 해석을 수행하십시오.";

  explicit CDlgAnalysisResult(CWnd* pParent = nullptr);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Fills the grid with the shown tab from the driver's current results.
  void Refresh();
  void SelectTab(int nTab);

  CKsarInputStd* m_pStd = nullptr;
  CKsarCalcStd* m_pCalcStd = nullptr;
  LONG m_nAnalysis = 0;
  CString m_strTitle;
  int m_nTab = kTabWalls;
  BOOL m_bSlurry = FALSE;
  CGridCtrlMng m_Grid;
  CTabCtrl m_Tab;

private:
  void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
  void FillSlurryTable();
};
