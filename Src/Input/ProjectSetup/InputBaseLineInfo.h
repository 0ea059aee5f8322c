// CInputBaseLineInfo: the alignment page (menu id 12003). It imports alignment files, shows one
// line of them at a time in five tables (plan intersection points, design profile, ground profile,
// left and right superelevation), and renames and deletes lines.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"

#include <vector>

class CLineInfo;
struct CVLineSlopeSide;
class CLineInfoApp;
class CVxLtEntityItem;

inline constexpr UINT IDC_LINEINFO_MODE_FILE = 14243;
inline constexpr UINT IDC_LINEINFO_MODE_INPUT = 14245;
inline constexpr UINT IDC_LINEINFO_MODE_NONE = 14248;
inline constexpr UINT IDC_LINEINFO_IMPORT = 14785;
inline constexpr UINT IDC_LINEINFO_FILE = 14722;
inline constexpr UINT IDC_LINEINFO_LINE = 14720;
inline constexpr UINT IDC_LINEINFO_NAME = 14252;
inline constexpr UINT IDC_LINEINFO_STATION = 14258;
inline constexpr UINT IDC_LINEINFO_EXPORT = 14725;
inline constexpr UINT IDC_LINEINFO_EXPORT_GROUP = 14277;
inline constexpr UINT IDC_LINEINFO_ADD_ROW = 14238;
inline constexpr UINT IDC_LINEINFO_DELETE_ROW = 14241;
inline constexpr UINT IDC_LINEINFO_DELETE_LINE = 14242;

class CInputBaseLineInfo : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13003;
  // The tables, in tab order.
  static constexpr int kTabPlan = 0;
  static constexpr int kTabDesignProfile = 1;
  static constexpr int kTabGroundProfile = 2;
  static constexpr int kTabSlopeLeft = 3;
  static constexpr int kTabSlopeRight = 4;
  static constexpr int kTabCount = 5;
  // The plan table holds BP, at most 97 intersection points and EP.
  static constexpr int kMaxRows = 100;
  static constexpr const char* kMaxIpMessage =
      "현재 IP수가 최대 IP수(%ld개))에 해당하므로 더 이상 추가할 수 없습니다.  ";
  static constexpr const char* kPlanCaption = "평면 선형 입력";
  static constexpr const char* kFirstLastRowMessage = "첫째 행과 마지막 행은 삭제할 수 없습니다.  ";
  static constexpr const char* kNoLineMessage = "선형이 존재하지 않습니다.";
  static constexpr const char* kDeleteLineQuestion = "현재 선형을 삭제 하시겠습니까?";
  static constexpr const char* kAddFileQuestion = "선형파일을 추가하시겠습니까?\r\n";
  static constexpr const char* kFileFilter = "Trevo 파일 (*.lin)|*.lin||";
  static constexpr UINT kMsgExportAlignment = 1324; // to the main window: wParam the file index

  CInputBaseLineInfo();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void OnPreInitDialog() override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void SetEnableWindow() override;
  void InitTabCtrl() override;
  void ExecuteActionAA() override { OnButtonImport(); }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "선형 파일 추가"; }
  void OnButtonApply() override { SetDataSave(); }
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  // Reads an alignment file and adds it to the project when all its lines pass the check
  // (ShowErrorMsg). Nothing happens when the file cannot be opened or read.
  void LoadLineFile(const CString& strPath);
  // The 3-D objects of an alignment file in a group named strName under the alignment item, then the
  // view fitted and redrawn; nothing without a file, a render window or the alignment item.
  void MakeLineObject(const CLineInfoApp* pFile, const CString& strName);
  // Shows the refusal and answers TRUE when the line bends without a curve or turns on R < 50 m.
  BOOL ShowErrorMsg(const CLineInfo& line) const;
  // The line shown (file index, line index), or null.
  CLineInfo* GetCurrentLine() const;
  int GetFileIndex() const { return m_nFile; }
  int GetLineIndex() const { return m_nLine; }
  int GetTabIndex() const { return m_nTab; }

  CGridCtrlMng m_Grid;
  CXTTabCtrl m_ctlTab;
  CComboBox m_cbFile;
  CComboBox m_cbLine;

private:
  void OnButtonImport();
  void OnButtonExport();
  void OnRadioFile();
  void OnRadioNone();
  void OnButtonAddRow();
  void OnButtonDeleteRow();
  void OnButtonDeleteLine();
  void OnSelchangeFile();
  void OnSelchangeLine();
  void OnKillfocusName();
  void OnSelchangingTab(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);

  void FillFileCombo();
  void FillLineCombo();
  void SetRowLabels();
  void InitPlanTable(const CLineInfo& line);
  void InitDesignProfileTable(const CLineInfo& line);
  void InitGroundProfileTable(const CLineInfo& line);
  void InitSlopeTable(const CLineInfo& line, BOOL bLeft);
  // The current tab's table into the line; FALSE (with the cell refused) on a non-number.
  BOOL SaveTable(CLineInfo& line);
  void AddPlanRow(int nRow);
  // The slope list of the current slope tab's side (the right one on the other tabs).
  std::vector<CVLineSlopeSide>& SlopeSide(CLineInfo& line) const;
  const std::vector<CVLineSlopeSide>& SlopeSide(const CLineInfo& line) const;
  // The row count of the current tab's table for the line.
  int GetTableRowCount(const CLineInfo& line) const;
  // The entity-tree item of a line's 3-D objects: the first child of the alignment item with its name.
  CVxLtEntityItem* FindLineItem(const CString& strName) const;

  CString m_strName;
  CString m_strStation;
  int m_nMode = 2;
  int m_nFile = 0;
  int m_nLine = 0;
  int m_nTab = kTabPlan;
};
