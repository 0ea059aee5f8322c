// CInputBaseProject: the basic-data page (menu id 12001): five project texts in a two-column grid
// under the tab "프로젝트설정". Rows 3 and 4 show the designer and the site name, which the
// project stores as its fifth and fourth texts.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/TabCtrl.h"
#include "Grid/GridCtrlMng.h"

class CInputBaseProject : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13001;
  static constexpr int kRows = 5;

  CInputBaseProject();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  // Loads the texts at once, so a Next right after opening never stores an empty grid.
  void OnPreInitDialog() override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void InitTabCtrl() override;

  // The project text a grid row shows (0..4 -> 0, 1, 2, 4, 3).
  static int StoredTextOfRow(int nRow);

  CXTTabCtrl m_ctlTab;
  CGridCtrlMng m_Grid;

private:
  void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelchangingTab(NMHDR* pNMHDR, LRESULT* pResult);
  BOOL IsFirstTab() const;
};
