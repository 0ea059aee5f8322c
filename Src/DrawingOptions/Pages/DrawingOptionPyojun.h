// CDrawingOptionPyojun: the standard-sheet page ("표준도") of one structure's record: the standard
// sheets and the support levels of the standard plan in the tree, the scales, the brace cut length
// and the external DXF files in grid 18005, and each file's target sheet and offset in grid 18102.
#pragma once

#include "Pages/OptionBase.h"
#include "Pages/OptionFileCells.h"
#include "Pages/OptionGridRows.h"

#include "Grid/GridCtrlMng.h"

inline constexpr LPCTSTR kDxfFileFilter = "Dxf 파일(.dxf)|*.dxf||";
// The most external DXF files a record takes.
inline constexpr LONG kMaxDxfFiles = 100;

class CDrawingOptionPyojun : public COptionBase
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr int kPageIndex = 6;
  static constexpr int kRowFileCount = 5;
  CDrawingOptionPyojun();

  void DoDataExchange(CDataExchange* pDX) override;
  void InitTree() override;
  // The settings grid, then the placement grid (placements first brought to the file count).
  void InitGrid() override;
  void SetDataSave() override;

  // The target sheets of the placements: "평면도", then the structure's design sections.
  const CStringArray& GetTargets() const { return m_arrTarget; }

  CGridCtrlMng m_GridSetting;
  CGridCtrl m_GridPlace;

protected:
  BOOL CheckEntries() override;
  void OnDefault() override;
  // The targets of the new structure.
  void OnStructureChanged() override;

private:
  std::vector<COptionGridRow> GetSettingRows();
  void FillPlaceGrid();
  void OnSettingChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnPlaceEditStart(NMHDR* pNMHDR, LRESULT* pResult);

  CStringArray m_arrTarget;
  COptionFileCells m_fileCells{kDxfFileFilter};
};
