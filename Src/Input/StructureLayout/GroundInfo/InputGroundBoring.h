// The boring-location tab of the ground-information page: the tool bar CInputGroundBarRock (line
// input and its band width, hand-entered elevations, elevations from the picked surfaces) over the
// boring list CInputGroundBoringList (position, top and layer count of every column, and the
// column groups).
#pragma once

#include "StructureLayout/GroundInfo/InputGroundChild.h"

#include "Grid/GridCtrlMng.h"

#include <vector>

inline constexpr UINT IDC_GROUND_LINE_INPUT = 14733;
inline constexpr UINT IDC_GROUND_LINE_WIDTH = 14893;
inline constexpr UINT IDC_GROUND_MANUAL_EL = 14732;
inline constexpr UINT IDC_GROUND_AUTO_EL = 14897;

class CInputGroundBarRock : public CInputGroundChild
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14811;
  CInputGroundBarRock();

  BOOL OnInitDialog() override;
  void OnCheckLineInput();
  void OnCheckManualEL();
  // The width edit's text as the root's band width (m) whenever it is a number; a text that is
  // none stores nothing, and leaving the edit with it shows the number message.
  void OnChangeWidth();
  void OnKillFocusWidth();
  // Every column with an entity moves its top to the first selected entity that the vertical line
  // through its top meets; nothing changes without a selection.
  void OnButtonAutoEL();
};

class CInputGroundBoringList : public CInputGroundChild
{
public:
  static constexpr UINT IDD = 14820;
  static constexpr const char* kNoGroups = "생성된 주상도연결망이 없습니다";
  static constexpr const char* kLayerCountMessage = "토층수는 1에서 100 사이의 정수로 입력해 주십시오.";
  static constexpr int kMaxLayers = 100;
  CInputGroundBoringList();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;
  // The list back into the columns; a layer count outside 1-100 or not whole is refused.
  void SetDataSave() override;
  // A Default request gives every column one layer; a first entry only the columns without any.
  void SetDataDefault() override;
  // Saves, then every column with an entity gets its layer count and its entity follows its top.
  void OnButtonApply() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  CGridCtrlMng m_Grid;
  CGridCtrlMng m_GridNetwork;

  struct CRow
  {
    CString strKey;
    CString strName;
    double dX = 0.0;   // m: plan x, or the station in line input
    double dY = 0.0;   // m: plan y, or the offset in line input
    double dZ = 0.0;   // m
    CString strLayers; // whole number 1-100
  };
  const std::vector<CRow>& GetRows() const { return m_rows; }

private:
  void SetGridNetwork();
  std::vector<CRow> m_rows;
};
