// CInputFemExcavation: the excavation-stage analysis page (menu id 12052). It lists the analyses of
// the current site with their embedment and check, and runs them through the run service: every
// analysis, one analysis from its row, with the embedment optimisation.
#pragma once

#include "AnalysisResult/DlgAnalysisResult.h"
#include "AnalysisResult/GoverningCheck.h"

#include "KsarInputBaseDlg.h"

#include "AnalysisRun/AnalysisSectionSelection.h"
#include "AnalysisRun/DlgTextViewer.h"

#include "Controls/ComboBox.h"
#include "Controls/Static.h"
#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"

#include "Sections/AnalysedWall.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDPointArray;
class CDlgRailLoadHandbook;
class CDlgRailLoadRoadbed;
class CKsarCalcStd;
class CKsarSoilElasticAnalySis;
class CExcavationAnalysisRunner;

// clang-format off
inline constexpr UINT IDC_FEM_ANALYSIS_LIST = 14210;
inline constexpr UINT IDC_FEM_RUN           = 14356;
inline constexpr UINT IDC_FEM_INPUT_FILE    = 14359;
inline constexpr UINT IDC_FEM_OUTPUT_FILE   = 14361;
inline constexpr UINT IDC_FEM_SUMMARY       = 14363;
inline constexpr UINT IDC_FEM_STAGE         = 14496;
inline constexpr UINT IDC_FEM_STAGE_SPIN    = 14498;
inline constexpr UINT IDC_FEM_MANUAL_DESIGN = 14350;
inline constexpr UINT IDC_FEM_DEPTH_FREE    = 14351;
inline constexpr UINT IDC_FEM_LAYER_THICK   = 14367;
inline constexpr UINT IDC_FEM_OPTIMISE      = 14507;
inline constexpr UINT IDC_FEM_STEP          = 14509;
inline constexpr UINT IDC_FEM_LOAD_COUNT    = 14390;
inline constexpr UINT IDC_FEM_LOAD_COUNT_LABEL = 14388;
inline constexpr UINT IDC_FEM_LOAD_PICTURE  = 14403;
inline constexpr UINT IDC_FEM_FORMULA_LABEL = 14369;
inline constexpr UINT IDC_FEM_FORMULA       = 14371;
inline constexpr UINT IDC_FEM_FRICTION      = 14374;
inline constexpr UINT IDC_FEM_FRICTION_RATIO = 14376;
inline constexpr UINT IDC_FEM_EMPIRICAL     = 14378;
inline constexpr UINT IDC_FEM_SOIL_APPLY    = 14380;
inline constexpr UINT IDC_FEM_FRICTION_LABEL = 14382;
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
  // The refusal of an embedment of 0 or less in the analysis list.
  static constexpr const char* kEmbedNotPositive = "근입장은 0보다 큰 값을 입력하십시오.";
  // The analysis list's verdict of a side whose inputs changed since its run.
  static constexpr const char* kOutOfDateText = "재해석 필요";
  // The same where the ground was edited since the side took its layers: a run alone reads the
  // side's old layers, 단면 설정 takes the new ones.
  static constexpr const char* kGroundChangedText = "재해석 필요\n지반정보 변경: 단면 설정";
  // The same where a support level or member was changed since the section took its stands.
  static constexpr const char* kSupportsChangedText = "재해석 필요\n지보재 변경: 단면 설정";
  // The question before a move that gives sides their stage defaults again, naming them.
  static CString MoveQuestion(const std::vector<CString>& replaced);
  // The analysis list's name of the embedment check, beside "NG".
  static constexpr const char* kEmbedmentCheckName = "근입장";
  // Rows of the analysis list whose verdict names a check: three lines high.
  static constexpr int kReasonRowHeight = 48;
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
  // The result sheet of the chosen stage, or the cross-section of the analysis's design section.
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  // The walls of design section nSection as analysed, by wall key: each side's tip (its ground less
  // its final depth and embedment, mm) and embedment. The section figure draws them.
  static std::map<CString, CAnalysedWall> GetAnalysedWalls(CKsarObj& site, LONG nSection);
  // "해석결과보기" and "단면도" exclude each other.
  void OnCheckShowResult();
  void OnCheckShowSection();
  // The analysis list: an edit (column 3 picks the current analysis), and its focus row, whose
  // design section is selected in the 3-D view (the old one deselected).
  void OnCellChangedDataSection(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelchangingSection(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCellChangedRowSection(NMHDR* pNMHDR, LRESULT* pResult);
  void InitTabCtrl() override;
  // Another site: its analyses listed, the current analysis kept when the site has it.
  void OnSelchangeComboTemp() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  // The captions of the run buttons by the project's analysis program.
  void SetCaptions();
  void OnButtRunAnalysis();
  // Reads a listing the user picks for the current analysis (DAVOR).
  void OnButtLoadOutput();
  // The current analysis's deck (written unless it has results), and its listing and summary,
  // in the configured editor or the viewer.
  void OnButtInputFile();
  void OnButtOutputFile();

  // "해석결과 요약보기": the checks of the current analysis run on its results and shown in the
  // summary popup; refused while the analysis has no results.
  void OnButtSummary();
  static constexpr const char* kNoResultsMessage = CDlgAnalysisResult::kNoResultsMessage;

  CTextViewers& GetViewers() { return m_viewers; }
  CKsarCalcStd& GetCalc() { return *m_pCalc; }
  // The stage combo: one "STEP %d" per stage of the current analysis's model, the last selected.
  void SetComboStep();
  void OnSelchangeComboStep();
  // The stage combo's spin: the next (negative delta) or previous stage, as a change of the combo.
  void OnDeltaposSpinStep(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCheckOptimizeEmbedment();
  void OnCheckDavorRun();
  void OnCellButtonClickSection(NMHDR* pNMHDR, LRESULT* pResult);

  // The tabs of the main grid.
  static constexpr int kTabStage = 0, kTabSoil = 1, kTabLoad = 2, kTabEarthPressure = 3, kTabSupport = 4,
                       kTabHeaving = 5, kTabs = 6;
  void OnTabSelchange(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCheckRefresh();
  void OnCellButtonClick(NMHDR* pNMHDR, LRESULT* pResult);
  // The user earth-pressure point count (combo 14390): the lists keep their first points and are
  // padded with zeros to the new count.
  void OnSelchangeComboLoadCount();
  // The site's earth-pressure settings: formula, wall friction (choice and percent), the empirical
  // soil constants and their mode.
  void OnSelchangeComboFormula();
  void OnSelchangeComboFriction();
  void OnChangeEditFriction();
  void OnSelchangeComboSoilApply();
  void OnCheckEmpiricalSoil();
  // The side controls of the current tab: which checks and combos are shown and enabled.
  void SetSideControls();
  // The load picture of a focused row of the load tab: its bitmap in SI or gravitational units,
  // 0 for a row without one.
  static UINT GetLoadPictureId(int nRow, BOOL bSI);
  // The load tab's focus row changed: its picture is shown.
  void OnCellChangedRow(NMHDR* pNMHDR, LRESULT* pResult);

  // Defaults: the page's walks over the analyses (creation, Default, recommend) and the steps of
  // the groups; -1 for the site or the analysis means the current one.
  void SetDataDefault() override;
  void SetDataDefaultStage(LONG nSite, LONG nAnalysis);
  // The soil layers from the geological column at the analysed side.
  void SetDataDefaultSoil(LONG nSite, LONG nAnalysis);
  void SetDataDefaultLoad(LONG nSite, LONG nAnalysis);
  void SetDataDefaultHeaving(LONG nSite, LONG nAnalysis);
  // The six support lists of an analysis rebuilt for the supports on its wall: forces refilled from
  // the model (0 without results), initial stresses and loss rates kept by position.
  void SetDataDefaultSupports(LONG nSite, LONG nAnalysis);
  // "권고안": the scope popup, then the defaults of the chosen tab and analyses.
  void OnButtonDefault() override;
  int m_bRecommendAll = 0;   // the last recommend's analyses: 1 every analysis of the site
  int m_nRecommendScope = 0; // the last recommend's tab, -1 every tab

  // The analyses of the current site (analysis indices, in list order).
  LONG GetAnalysisCount() const;

  int m_nCurAnalysis = 0;
  int m_bOptimizeEmbed = 0;
  int m_nStepItem = 2; // "300 mm"
  int m_bDavorRun = 1;
  int m_bShowSection = 1;
  int m_bShowResult = 0;
  int m_nTab = kTabStage;
  int m_bManualDesign = 0;   // "지보재 설계변수 수동입력" (page state)
  int m_bDepthFree = 0;      // "지보재와 무관하게 굴착깊이 입력" (page state)
  int m_bLayerThickness = 0; // "지반토층 두께 변경" (page state)
  CTabCtrl m_Tab;
  CGridCtrlMng m_Grid;
  CComboBox m_cbSite;
  CComboBox m_cbStep;
  CComboBox m_cbStage;
  CComboBox m_cbLoadCount;
  CComboBox m_cbFormula;
  CComboBox m_cbFriction;
  CComboBox m_cbSoilApply;
  double m_dWallFriction = 100.0; // percent of φ
  int m_bEmpiricalSoil = 1;       // "경험토압 적용시 토질정수"
  CStatic m_stLoadPicture;
  CGridCtrlMng m_GridSection;

private:
  // The main grid of tab 0 (stages) and tab 1 (soil constants) of the current analysis.
  void SetGridDataStage();
  void SetGridDataSoil();
  void SetGridDataLoad();
  void SetGridDataEarthPressure();
  void SetGridDataSupport();
  void SetGridDataHeaving();
  // The edit rules of the load and heaving tabs after a cell of row nRow, column nCol changed.
  void OnLoadCellChanged(CKsarSoilElasticAnalySis& input, int nRow);
  void OnHeavingCellChanged(CKsarSoilElasticAnalySis& input, int nCol);
  // A typed final excavation depth (mm) of the current analysis, its old one dOldFinal: the pit's
  // bottom at the analysis's wall moves by the difference, with the faces, walls and every design
  // section on it. A depth of 0 or less, or one the bottom cannot take, is refused with a message and
  // the old depth kept; where sides hold stages of the user's own, which the move gives their
  // defaults again, the user is asked first and No keeps everything.
  void MoveFinalDepth(CKsarSoilElasticAnalySis& input, double dOldFinal);
  // The load tab puts its picture below a table of its own height; the other tabs give the grid
  // back its height and hide the picture.
  void LayoutLoadPicture();
  // The anchors give the grid its full height back: the load tab shortens it again.
  void OnSize(UINT nType, int cx, int cy);
  void ShowLoadPicture();
  int m_nGridFullHeight = 0; // pixels, while the load tab has shortened the grid
  // Design variables the user typed on the support tab go into their stands.
  void SaveSupportDesignValues();
  // The supports on the analysed wall of analysis g in digging order (x the stand index, -1 the
  // deck; y the depth in mm, as the analysis reads it), or FALSE when a part is missing.
  static BOOL GetSupportPoints(CKsarObj& site, LONG g, CDPointArray& arrDigging);
  // The input of the current analysis when it has its design section, else null.
  CKsarSoilElasticAnalySis* GetCurrentInput() const;
  // A site by index (-1 the current one).
  CKsarObj* GetSiteAt(LONG nSite) const;
  // The runner of the current site, its deck names from the project path.
  CExcavationAnalysisRunner MakeRunner();

  // The lists, the stage combo and the view after a command changed the results.
  void RefreshAfterRun();
  // The checks of every analysis with results (those of a reopened project read first) run once,
  // each failing one's governing check kept for the analysis list.
  void RefreshVerdicts();
  // The analysis list's verdict of analysis g: "OK", or "NG" over the member and the check that
  // govern a side whose checks ran (one line each; "근입장" when only the embedment fails); EXCAV
  // shows only a failing check. Nothing without results, kOutOfDateText for results of changed inputs
  // (kGroundChangedText where the ground changed, else kSupportsChangedText where the supports did).
  CString GetVerdictText(LONG g, const CKsarSoilElasticAnalySis& input, BOOL bExcav) const;
  std::vector<CGoverningCheck> m_arrGoverning; // per analysis: its governing failing check, or empty
  std::vector<BOOL> m_arrChecked;              // per analysis: its checks ran on its results
  std::vector<BOOL> m_arrOutOfDate;            // per analysis: its results are of changed inputs
  std::vector<BOOL> m_arrGroundChanged;        // per analysis: the ground changed since it took its layers
  std::vector<BOOL> m_arrSupportsChanged;      // per analysis: the supports changed since it took its stands
  // Opens a file in the editor or the viewer; a missing file is reported.
  void OpenFile(const CString& strPath);

  // One design-variable cell of the support tab: the value shown (the stand's own, else the one the
  // analysis uses) and where a typed value goes.
  struct CDesignCell
  {
    std::function<void(double)> set; // empty for a read-only cell
    double dShown = 0.0;
    double dValue = 0.0;
  };
  std::vector<CDesignCell> m_designCells;
  // The railway sheets the load tab's railway rows open, and the text of their button cells.
  std::unique_ptr<CDlgRailLoadRoadbed> m_pRoadbedSheet;
  std::unique_ptr<CDlgRailLoadHandbook> m_pHandbookSheet;
  CString m_strSheetButton = "...";
  std::unique_ptr<CKsarCalcStd> m_pCalc;
  CTextViewers m_viewers;
  CAnalysisSectionSelection m_sectionSelection;
};
