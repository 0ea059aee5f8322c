// CInputDefBasic: the basic support settings page (menu id 12060). Tab "기초설정" edits the
// project's design code, unit system and the elastic moduli Es and Eg; tab "볼트이음" shows the
// bolt-length table read-only. No type list and no drawing.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"

class CInputDefBasic : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13006;
  static constexpr const char* kDesignQuestion = "적용설계에 의해 지보공 데이터를 바꾸시겠습니까?";

  CInputDefBasic();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void OnPreInitDialog() override;
  // Tab 0: the cells into the project, message 1038 to the main window, the unit texts rebuilt,
  // then the base save (document modified). Tab 1 stores nothing.
  void SetDataSave() override;
  void SetDataInit() override;
  // While the recommended-values button is handled, on tab 0: Es and Eg back to their defaults.
  void SetDataDefault() override;
  void SetGridData() override;
  void InitTabCtrl() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  BOOL IsFirstTab() const;

  CXTTabCtrl m_ctlTab;
  CGridCtrlMng m_Grid;

private:
  void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
  void SetGridSettings();
  void SetGridBolt();
};
