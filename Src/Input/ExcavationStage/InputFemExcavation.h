// CInputFemExcavation: the excavation-stage analysis page (menu id 12052). It lists the analyses of
// the current site with their embedment and check, and runs them through the run service: every
// analysis, one analysis from its row, with the embedment optimisation.
#pragma once

#include "KsarInputBaseDlg.h"

#include "AnalysisRun/DlgTextViewer.h"

#include "Controls/ComboBox.h"
#include "Grid/GridCtrlMng.h"

#include <memory>

class CKsarCalcStd;
class CExcavationAnalysisRunner;

// clang-format off
inline constexpr UINT IDC_FEM_ANALYSIS_LIST = 14210;
inline constexpr UINT IDC_FEM_RUN           = 14356;
inline constexpr UINT IDC_FEM_INPUT_FILE    = 14359;
inline constexpr UINT IDC_FEM_OUTPUT_FILE   = 14361;
inline constexpr UINT IDC_FEM_SUMMARY       = 14363;
inline constexpr UINT IDC_FEM_OPTIMISE      = 14507;
inline constexpr UINT IDC_FEM_STEP          = 14509;
inline constexpr UINT IDC_FEM_LOAD_OUTPUT   = 14705;
inline constexpr UINT IDC_FEM_RUN_DAVOR     = 14715;
inline constexpr UINT IDC_FEM_SHOW_SECTION  = 14934;
inline constexpr UINT IDC_FEM_SHOW_RESULT   = 14936;
// clang-format on

class CInputFemExcavation : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13031;
  // Analysis-list columns.
  static constexpr int kColName = 0, kColEmbed = 1, kColResetRun = 2, kColCurrent = 3, kColRun = 4,
                       kColCheck = 5;

  CInputFemExcavation();
  ~CInputFemExcavation() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;
  void SetDataSave() override;
  void SetEnableWindow() override;

  // The captions of the run buttons by the project's analysis program.
  void SetCaptions();
  void OnButtRunAnalysis();
  // Reads a listing the user picks for the current analysis (DAVOR).
  void OnButtLoadOutput();
  // The current analysis's deck (written unless it has results), and its listing and summary,
  // in the configured editor or the viewer.
  void OnButtInputFile();
  void OnButtOutputFile();

  CTextViewers& GetViewers() { return m_viewers; }
  void OnCheckOptimizeEmbedment();
  void OnCheckDavorRun();
  void OnCellButtonClickSection(NMHDR* pNMHDR, LRESULT* pResult);

  // The analyses of the current site (analysis indices, in list order).
  LONG GetAnalysisCount() const;

  int m_nCurAnalysis = 0;
  int m_bOptimizeEmbed = 0;
  int m_nStepItem = 2; // "300 mm"
  int m_bDavorRun = 1;
  int m_bShowSection = 1;
  int m_bShowResult = 0;
  CComboBox m_cbSite;
  CComboBox m_cbStep;
  CGridCtrlMng m_GridSection;

private:
  // The runner of the current site, its deck names from the project path.
  CExcavationAnalysisRunner MakeRunner();

  // Opens a file in the editor or the viewer; a missing file is reported.
  void OpenFile(const CString& strPath);

  std::unique_ptr<CKsarCalcStd> m_pCalc;
  CTextViewers m_viewers;
};
