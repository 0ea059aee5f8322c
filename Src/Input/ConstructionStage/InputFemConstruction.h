// CInputFemConstruction: the construction-stage analysis page (menu id 12053). For each analysed
// side of the current site it edits what happens after the excavation (slabs and walls, supports,
// construction steps, ground water, merged walls) on five tabs, and runs the construction-stage
// analysis through the run service.
#pragma once

#include "KsarInputBaseDlg.h"

#include "AnalysisRun/AnalysisSectionSelection.h"
#include "AnalysisRun/DlgTextViewer.h"
#include "ConstructionStage/DlgStageStructure.h"

#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"

#include <memory>

class CKsarAnaysisConstruction;
class CKsarCalcStd;
class CConstructionAnalysisRunner;
class CConstructionStageEdits;
class CDlgStagePreview;
class CSkedra;

// clang-format off
inline constexpr UINT IDC_CONS_SIDE_LIST    = 14208;
inline constexpr UINT IDC_CONS_STEP_LIST    = 14209;
inline constexpr UINT IDC_CONS_MAIN_GRID    = 14217;
inline constexpr UINT IDC_CONS_VIEW_OUTPUT  = 14262;
inline constexpr UINT IDC_CONS_VIEW_STAGES  = 14269;
inline constexpr UINT IDC_CONS_VIEW_SECTION = 14273;
inline constexpr UINT IDC_CONS_DELETE       = 14352;
inline constexpr UINT IDC_CONS_ADD          = 14406;
inline constexpr UINT IDC_CONS_TAB          = 14472;
inline constexpr UINT IDC_CONS_STEP_COMBO   = 14496;
inline constexpr UINT IDC_CONS_STEP_SPIN    = 14498;
inline constexpr UINT IDC_CONS_SUPPORT_TYPE = 14542;
inline constexpr UINT IDC_CONS_VIEW_GROUP   = 14599;
inline constexpr UINT IDC_CONS_RUN_ALL      = 14767;
inline constexpr UINT IDC_CONS_INPUT_FILE   = 14768;
inline constexpr UINT IDC_CONS_OUTPUT_FILE  = 14769;
inline constexpr UINT IDC_CONS_LOAD_OUTPUT  = 14770;
inline constexpr UINT IDC_CONS_SUMMARY      = 14771;
inline constexpr UINT IDC_CONS_STEP_ADD     = 14772;
inline constexpr UINT IDC_CONS_PREVIEW      = 14773;
inline constexpr UINT IDC_CONS_STEP_DELETE  = 14774;
inline constexpr UINT IDC_CONS_LEVEL_LABEL  = 14887;
inline constexpr UINT IDC_CONS_GROUND_WATER = 14915;
inline constexpr UINT IDC_CONS_SUPPORT_GROUP = 14926;
inline constexpr UINT IDC_CONS_TYPE_LABEL   = 14927;
inline constexpr UINT IDC_CONS_KIND_LABEL   = 14928;
inline constexpr UINT IDC_CONS_SUPPORT_KIND = 14931;
inline constexpr UINT IDC_CONS_PECK_GROUP   = 14933;
inline constexpr UINT IDC_CONS_PECK_EXCAV   = 14935;
inline constexpr UINT IDC_CONS_PECK_EXCAV_METHOD = 14936;
inline constexpr UINT IDC_CONS_PECK_DISMANTLE = 14938;
inline constexpr UINT IDC_CONS_PECK_DISMANTLE_METHOD = 14939;
inline constexpr UINT IDC_CONS_LEVEL_FORM   = 14945;
inline constexpr UINT IDC_CONS_RECOMMEND    = 17501;
// clang-format on

class CInputFemConstruction : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14816;

  CInputFemConstruction();
  ~CInputFemConstruction() override;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetDataDefault() override;
  void SetGridData() override;
  void InitTabCtrl() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // The view (InputFemConstructionDrawing.cpp): the output cross section, the construction-stage
  // sequence or the analysis section with its results, as m_nView chooses.
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;

  // Handlers.
  void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelchangeSupportType();
  void OnSelchangePeckMethod();
  void OnCheckPeckExcavation();
  void OnCheckPeckDismantle();
  void OnCheckGroundWater();
  void OnSelchangeLevelForm();
  void OnButtonAdd();
  void OnButtonDelete();
  void OnButtonStepAdd();
  void OnButtonStepDelete();
  // "권고안": the scope popup, then the recommended values of the chosen scope.
  void OnButtonRecommend();
  void OnButtonAutoRun();
  void OnButtonMakeInput();
  void OnButtonViewOutput();
  void OnButtonLoadOutput();
  // "미리보기": the preview popup, made on the first press, with the current side.
  void OnButtonPreview();
  // "해석결과 요약보기": the side's listing read again and checked, then the result summary.
  void OnButtonSummary();
  void OnSelchangeStepCombo();
  // One of the three view radios: the choice read and the view drawn again.
  void OnSelectView();
  // Spin up (positive delta) selects the previous result step, down the next one.
  void OnDeltaposStepSpin(NMHDR* pNMHDR, LRESULT* pResult);
  // Hides the preview popup.
  void SetDlgDestoryData() override;
  void OnSideButtonClick(NMHDR* pNMHDR, LRESULT* pResult);
  // The side list's focus row: the design section of the old row deselected in the 3-D view before
  // it moves, that of the new row selected.
  void OnSelchangingSide(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSideRowChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnMainCellChangedData(NMHDR* pNMHDR, LRESULT* pResult);
  void OnMainCheckClick(NMHDR* pNMHDR, LRESULT* pResult);
  // Before an order's button cell opens the work chooser: the chooser's side, step and order.
  void OnMainCellClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnStepCellChangedData(NMHDR* pNMHDR, LRESULT* pResult);
  // The recommended values of a scope (every analysis with bAll), as the scope popup's OK gives them.
  void ApplyRecommended(BOOL bAll, LONG nScope);

  // The analyses listed in the side list (analysis indices 0 .. count - 1).
  LONG GetListedCount() const { return m_nListed; }
  CKsarAnaysisConstruction* GetCurrentModel() const;
  CTextViewers& GetViewers() { return m_viewers; }
  // The preview popup; null before the first "미리보기".
  CDlgStagePreview* GetPreview() const { return m_pPreview.get(); }

  int m_nTab = 0;
  int m_nAnalysis = 0;
  int m_nStep = 0;
  int m_bPeckExcavation = 0;
  int m_bPeckDismantling = 0;
  int m_bGroundWater = 0;
  int m_nView = 0;
  CComboBox m_cbSite;
  CComboBox m_cbResultStep;
  CComboBox m_cbSupportType;
  CComboBox m_cbSupportKind;
  CComboBox m_cbPeckExcavMethod;
  CComboBox m_cbPeckDismantleMethod;
  CComboBox m_cbLevelForm;
  CTabCtrl m_ctlTab;
  CGridCtrlMng m_gridSection;
  CGridCtrlMng m_gridMain;
  CGridCtrlMng m_gridStep;
  CDlgStageStructure m_dlgStageStructure;

private:
  CConstructionStageEdits MakeEdits();
  CConstructionAnalysisRunner MakeRunner();
  void SetButtonCaptions();
  void LayoutForTab();
  void LoadSideControls();
  // The support type combo's entry for the current side: the kind of its first support.
  int GetShownSupportType() const;
  void FillKindCombo();
  void FillStepCombo();
  void Refresh();
  void OpenFile(const CString& strPath);
  // The side at the end of excavation and after every construction step, in two rows, labelled.
  void DrawStageSequence(CSkedra& canvas);

  // The grids (ConstructionGrids.cpp).
  void SetGridSection();
  void SetGridStep();
  void SetGridStructure();
  void SetGridSupport();
  void SetGridOrder();
  void SetGridWater();
  void SetGridHapWall();
  void MergeMainGrid();

  std::unique_ptr<CKsarCalcStd> m_pCalcStd;
  std::unique_ptr<CDlgStagePreview> m_pPreview;
  CTextViewers m_viewers;
  CAnalysisSectionSelection m_sectionSelection;
  LONG m_nListed = 0;
  int m_nButtonScratch = 0; // the order button cells' binding; nothing reads it
};
