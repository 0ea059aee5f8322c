// CKsarBMOptGroutingDlg: the option page "그라우팅": the effective injection width and the L.W
// grouting table of porosity and filling rates per soil group.
#pragma once

#include "Options/BMOptPage.h"

#include "Grid/GridCtrlMng.h"

class CKsarBMOptGroutingDlg : public CKsarBMOptPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 30116;
  static constexpr UINT IDC_EDIT_WIDTH = 30115;
  static constexpr UINT IDC_GRID = 14208;
  static constexpr int kRows = 7;
  static constexpr int kCols = 5;

  CKsarBMOptGroutingDlg();

  // The table rebuilt on the copy of the page's site (only its two header rows without one), then
  // the width.
  void LoadPage() override;
  // The changed cells into the copy, then the width.
  BOOL SavePage() override;

  CGridCtrlMng& GetGrid() { return m_Grid; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;

private:
  void SetGridData();
  void OnCellChangedData(NMHDR*, LRESULT* pResult);

  CGridCtrlMng m_Grid;
};
