// CDlgAnalysisOption: the analysis options popup (dialog 13068, "해석옵션"). One grid of 35 rows
// edits a working copy of the project's analysis options, which goes into the project root only on
// "확인(&O)"; buttons save and read option files and the user's registry defaults. Rows 13 and 33
// open the reference chart and the timber popup.
#pragma once

#include "AnalysisOptions/AnalysisOptionValues.h"
#include "AnalysisOptions/DlgAnalysisOptionSub.h"
#include "AnalysisOptions/DlgTimberStress.h"

#include "Arrays.h"
#include "Dialog/Dialog.h"
#include "Grid/GridCtrlMng.h"

class CKsarDataStd;
class CKsarInputStd;

class CDlgAnalysisOption : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13068;
  static constexpr UINT IDC_GRID = 14208;
  static constexpr UINT IDC_EXPORT = 14200;
  static constexpr UINT IDC_IMPORT = 14202;
  static constexpr UINT IDC_RESTORE = 14681;
  static constexpr UINT IDC_SET_DEFAULT = 14705;
  static constexpr UINT IDC_GET_DEFAULT = 14706;
  static constexpr UINT IDC_IS_CHECK = 14713;
  static constexpr int kRows = 35;
  static constexpr int kColumns = 7;

  explicit CDlgAnalysisOption(CWnd* pParent = nullptr);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The working copy from the root, and into it.
  void SetDataInit();
  void SetDataToProject();
  // Reads the grid into the working copy; FALSE (message shown, value kept) when a value cell
  // holds a text that is not a number.
  BOOL SetDataSave();
  // The registry defaults from and into the working copy (profile section "OPTION").
  void SaveRegistryDefault();
  void LoadRegistryDefault();
  // Rebuilds the grid and shows the working copy.
  void SetGridData();
  // The colours and read-only states of the value and unit cells; with bUnit the unit texts too.
  void SetCellState(BOOL bUnit);

  CKsarInputStd* m_pStd = nullptr; // set by the opener; not owned
  CAnalysisOptionValues m_values;  // the working copy
  int m_nIsSave = 0;               // "IS_SAVE": defaults have been saved
  int m_nIsCheck = 0;              // "IS_CHECK": offer the defaults on opening (check box 14713)
  CStringArray m_sArrDesignStandard;
  CGridCtrlMng m_Grid;

private:
  CKsarDataStd* Root() const;
  void InitGrid();
  void AddLabels();
  void AddValueCells();
  // Row 33: the timber stresses of the root.
  void ShowTimberStress();
  void OnGridButtonClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridEndEdit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCheckIsCheck();
  void OnRestore();
  void OnSetDefault();
  void OnGetDefault();
  void OnExport();
  void OnImport();
  // Shows the copy with states and units.
  void Refill();

  CDlgAnalysisOptionSub m_dlgChart;
  CDlgTimberStress m_dlgTimber;
  CString m_strChartButton = "..."; // the popup-button cells of rows 13 and 33
  CString m_strTimberButton = "...";
};
