// CDrawingOptionGeneral: the general-sheet page ("일반도") of one structure's record: the sheets and
// their options in the tree, the scales and table sizes in grid 18005, and the plan rotation (the
// reference retaining wall and its start or end) in grid 18102.
#pragma once

#include "Pages/OptionTablePage.h"

class CDrawingOptionGeneral : public COptionTablePage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr int kPageIndex = 1;
  CDrawingOptionGeneral();

  void DoDataExchange(CDataExchange* pDX) override;
  // The settings grid, then the plan-rotation grid.
  void InitGrid() override;
  // The tree and grid 18005; then the wall (its combo index, -1 for a text that names no wall of
  // the structure), the position and the structure's number of earthwork soil names.
  void SetDataSave() override;

  CGridCtrl m_GridRotate;

protected:
  void AddTreeItems() override;
  void SaveTree() override;
  std::vector<COptionGridRow> GetGridRows() override;
  void OnDefault() override;

private:
  void OnRotateEditStart(NMHDR* pNMHDR, LRESULT* pResult);
};
