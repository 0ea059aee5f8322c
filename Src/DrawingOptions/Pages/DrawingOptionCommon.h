// CDrawingOptionCommon: the drawing-general page ("도면 일반") of the option root: table and title
// styles, the symbol-block switch, the elevation notation and the output method in the tree, the
// border files and the drawing-number prefix in grid 18101, and the border's title-block texts in
// grid 18102, kept in step with the drawing set's border object.
#pragma once

#include "Pages/OptionBase.h"
#include "Pages/OptionFileCells.h"

#include "Grid/GridCtrlMng.h"

class CDrawZoraz;

inline constexpr LPCTSTR kBorderFileFilter = "도각 파일 (.dgk)|*.dgk|XRef DWG 파일 (.dwg)|*.dwg||";

class CDrawingOptionCommon : public COptionBase
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr int kPageIndex = 0;
  CDrawingOptionCommon();

  void DoDataExchange(CDataExchange* pDX) override;
  void InitTree() override;
  // Both grids: the settings, then the title block (empty without border attributes).
  void InitGrid() override;
  // The tree's switches, the notation and the method, the three texts, the border initialised
  // with the file and prefix, and the title-block texts into the root and the border.
  void SetDataSave() override;

  CGridCtrlMng m_GridSetting;
  CGridCtrl m_GridTitle;

protected:
  BOOL CheckEntries() override;
  bool UsesStructureCombo() const override { return false; }
  // The root's drawing-general defaults (the whole-output switches too); the border re-read.
  void OnDefault() override;

private:
  // The border object of the drawing set; null without one.
  CDrawZoraz* GetBorder() const;
  // The root's title-block arrays taken from the border when it has attributes.
  void TakeBorderTexts();
  void FillTitleGrid();
  void OnSettingChanged(NMHDR* pNMHDR, LRESULT* pResult);

  COptionFileCells m_fileCells{kBorderFileFilter};
};
