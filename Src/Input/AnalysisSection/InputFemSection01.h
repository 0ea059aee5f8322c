// CInputFemSection01: the analysis-section page (menu id 12050). One tab per design section of the
// current site, a grid with the section's name, decks and sides, the section's drawing, and the
// commands that place sections in 3-D, rebuild their models from the placed members and delete them.
#pragma once

#include "AnalysisSection/DlgSectionSetting.h"

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"

#include "Arrays/VectorArray.h"

#include <vector>

class CKsarDanmyun;
class CKsarMapSoilAnalysis;
class CSmartPieceOutputSec;
class CVxEntityObj;

// clang-format off
inline constexpr UINT IDC_FEMSEC_DELETE        = 14352;
inline constexpr UINT IDC_FEMSEC_OPTION        = 14345;
inline constexpr UINT IDC_FEMSEC_SETTING       = 14347;
inline constexpr UINT IDC_FEMSEC_RECOMMEND     = 17501;
inline constexpr UINT IDC_FEMSEC_SHOW_LINE     = 14623;
inline constexpr UINT IDC_FEMSEC_RANGE_LABEL   = 14922;
inline constexpr UINT IDC_FEMSEC_RANGE         = 14535;
inline constexpr UINT IDC_FEMSEC_DRAIN         = 14584;
inline constexpr UINT IDC_FEMSEC_PLAN          = 14585;
inline constexpr UINT IDC_FEMSEC_EXCAV         = 17004;
inline constexpr UINT IDC_FEMSEC_ROCK          = 20002;
inline constexpr UINT IDC_FEMSEC_DRAW_UTILITY  = 14508;
// clang-format on

class CInputFemSection01 : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13029;
  // Grid columns.
  static constexpr int kColName = 0, kColDraw = 1, kColPlace = 2, kColCalc = 3, kColWall = 4, kColPos = 5,
                       kColMesh = 6, kColLeftWidth = 7, kColRightWidth = 8, kColLength = 9, kColDeckDir = 10,
                       kColDirection = 11, kCols = 12;
  static constexpr int kHeaderRows = 2;
  static constexpr COLORREF kReadOnlyColour = RGB(255, 242, 200);
  static constexpr double kDefaultRange = 2000.0; // mm
  // The one cell of the hint of a site without a section (pixels).
  static constexpr int kHintWidth = 900, kHintHeight = 40;

  // clang-format off
  static constexpr const char* kNoSectionMessage = "선택된 단면이 없습니다.";
  static constexpr const char* kNoSectionHint    =
      "설계단면이 없습니다. 명령줄에 AA를 입력하거나 [명령어] 탭의 [1st 고유명령]을 누른 뒤, "
      "3D 화면에서 굴착부를 가로지르는 두 점을 선택하십시오.";
  static constexpr const char* kSettingCaption   = "단면설정";
  static constexpr const char* kRebuildQuestion  =
      "단면을 다시 설정하면 이 단면의 탄소성해석 입력이 기본값으로 바뀝니다. 계속하시겠습니까?";
  static constexpr const char* kDeleteQuestion   = "선택된 단면(%s)과 해석 데이터를 삭제합니다. 계속하시겠습니까?";
  static constexpr const char* kDefaultQuestion  = "설정된 모든 단면의 데이터를 기본값으로 변경합니다";
  static constexpr const char* kGroundAnalysisMessage =
      "지반정보 입력 메뉴에서 '지반해석' 옵션을 선택하신후 진행하시기 바랍니다.";
  static constexpr const char* kCrossesNoWallMessage =
      "출력단면이 흙막이벽과 만나지 않아 만들지 않았습니다. 흙막이벽을 가로지르도록 두 점을 선택하십시오.";
  static constexpr const char* kAddedMessage     =
      "%d개의 출력단면이 추가 되었습니다.  그룹트리의 [출력단면]에서 확인할 수 있습니다.";
  // clang-format on

  CInputFemSection01();
  ~CInputFemSection01() override;

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void OnPreInitDialog() override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCursorChange(LONG nRow, LONG nCol) override;
  void InitTabCtrl() override;
  void OnSelchangeComboTemp() override;
  void ExecuteActionAA() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  BOOL IsValidCommandBB() const override { return FALSE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "출력단면 추가"; }
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  void SetDlgDestoryData() override;
  // Apply stores the section setting popup too (message 10049), then the page.
  void OnButtonApply() override;

  // Rebuilds design section nIndex of the current site (a new one for -1) from the placed 3-D members
  // met by the piece. The section's sides, stands, bottom line and elastic-analysis inputs are
  // replaced; without piece, root, site or its tree item nothing happens.
  void SyncAnalysisData(CSmartPieceOutputSec* pPiece, LONG nIndex);
  // After the 3-D section command: the tree and the view repainted, the tabs and the grid refilled.
  void CheckCreateData(int nUnused);
  void SetDanmyun(LONG, LONG, LONG, LONG, LONG) {}
  // The 3-D section command's handlers: a placed piece gets its new design section (and its name),
  // or is refused with kCrossesNoWallMessage when the section has no side to analyse; after the
  // command, the count message and the refill.
  BOOL OnDesignSectionPlaced(CSmartPieceOutputSec& piece);
  void OnDesignSectionsDone(LONG nAdded);

  // Handlers of the message map.
  void OnButtDel();
  void OnButtAnalysisOption();
  void OnButtAnalysisSetting();
  void OnButtonRecommand();
  void OnCheckShowLine();
  void OnKillfocusEditSpan();
  void OnCheckDrain();
  void OnButExcav();
  void OnCheckPlan();
  void OnCheckRock();
  void OnClickedCheckDrawUtility();
  LRESULT OnTabSelchange(WPARAM wParam, LPARAM lParam);
  void OnCellButtonClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCellChangedRow(NMHDR* pNMHDR, LRESULT* pResult);

  // The design section of the tab (the base's current item), its cross-section; null without.
  CKsarMapSoilAnalysis* GetCurrentSection() const;
  CKsarDanmyun* GetCurrentDanmyun() const;
  // The deck records of the cross-section whose deck exists in the site (the grid's deck rows).
  std::vector<LONG> GetShownDeckRecords(const CKsarDanmyun& danmyun) const;
  // The in-cell combo items of a column (4 walls then "없음", 10 deck directions, 11 directions).
  CStringArray GetComboItems(int nCol) const;
  // The section's corners as a piece of the site, rebuilt through the sync after the S1 question;
  // FALSE (nothing changed) with 3 corners or fewer or when the user declines.
  BOOL RebuildCurrentSection();
  // The user's consent to replace the elastic-analysis inputs of a section that has some.
  BOOL ConfirmRebuild(const CKsarMapSoilAnalysis& section) const;

  CComboBox m_cbSite;
  // The sections' tabs; a user's pick sends the page WM_XTP_TABSELCHANGE.
  CXTTabCtrl m_Tab;
  CGridCtrlMng m_Grid;
  int m_bShowLine = 0;
  double m_dMaxRange = kDefaultRange;
  int m_bDrain = 0;
  int m_bPlan = 0;
  int m_bRock = 0;
  int m_bDrawUtility = 1;
  int m_nCurGridRow = -1;
  // The section setting popup of the current section, opened by a double click on its tab.
  CDlgSectionSetting m_dlgSetting;

private:
  void InitRadio();
  void InitEdit();
  void InitCheck();
  void InitCheckDraw();
  void RenderTxtOnlySelect();
  void SetDataDefault(LONG nSite);
  // The grid's combo cell items replaced by those of its column (a combo cell only).
  void SetGridComboItems(int nRow, int nCol);
  void DrawPlaneFigure(CSkedra* pCanvas, const CSkedra& section);

  CVxEntityObj* m_pSelectedEtt = nullptr;
};
