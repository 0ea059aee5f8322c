// The stratum and ground-water tabs of the ground-information page: the stratum tool bar (display
// subdivision, automatic stratum cells of every column group) over the rock-line grid, and the
// ground-water tool bar (the water cells of every group) over the ground-water depth grid.
#pragma once

#include "StructureLayout/GroundInfo/InputGroundChild.h"

#include "Grid/GridCtrlMng.h"

#include <vector>

class CKsarDataStd;
class CVxEttManage;

inline constexpr UINT IDC_GROUND_STRATUM_DETAIL = 14739;
inline constexpr UINT IDC_GROUND_MAKE_STRATUM = 30012;
inline constexpr UINT IDC_GROUND_MAKE_WATER = 30008;

class CInputGroundBarStratum : public CInputGroundChild
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14813;
  static constexpr const char* kReplaceQuestion =
      "이미 생성된 토층면이 있습니다. 지우고 다시 생성하시겠습니까?";
  CInputGroundBarStratum();

  BOOL OnInitDialog() override;
  void OnCheckDetail();
  // The automatic stratum cells of every column group with their entities, one creation step per
  // group. A group that has cells already is asked about: Yes replaces them, No skips the group.
  void OnButtonMakeStratum();
};

class CInputGroundRockLine : public CInputGroundChild
{
public:
  static constexpr UINT IDD = 14822;
  static constexpr const char* kNoRockLine = "연결된 암선이 없습니다";
  static constexpr const char* kNoGroup = "선택된 연결망이 없습니다";
  CInputGroundRockLine();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;

  CGridCtrlMng m_Grid;
};

class CInputGroundBarWater : public CInputGroundChild
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14857;
  CInputGroundBarWater();
  // Erases the old water cells, then makes one per column group.
  void OnButtonMakeWater();
};

class CInputGroundBoringOffset : public CInputGroundChild
{
public:
  static constexpr UINT IDD = 14856;
  CInputGroundBoringOffset();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  void SetDataInit() override;
  // Each depth d below a boring's top sets its water elevation to Z - d and marks it set.
  void SetDataSave() override;
  // A Default request puts every column's water at its top; a first entry only the columns whose
  // water level was never set.
  void SetDataDefault() override;
  void OnButtonApply() override;
  void OnButtonDefault() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  CGridCtrlMng m_Grid;
  const std::vector<double>& GetDepths() const { return m_depths; }

private:
  CStringArray m_arrKey;
  std::vector<double> m_depths; // m
};

// The ground-water cell of the column group with its entity (not yet in the tree), appended to
// arrEtt (emptied first; nothing for an unknown group). The group's columns are marked as having
// their water level set; the cell joins the root's first ground-water level (made when none).
void MakeGroundWaterCell(CPtrArray& arrEtt, const CString& strKeyGroup, CKsarDataStd* pData,
                         CVxEttManage* pManage);
