// CInputDefJuhyeung: the main girder type page (menu id 12081): the girder section, its web
// stiffeners and the lagging angle with its spacing; the preview is the four-view bearing beam.
#pragma once

#include "MemberType/Deck/DlgDeckSteelSelect.h"
#include "MemberType/Frame/TypeListPage.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBMainGirder;

class CInputDefJuhyeung : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14829;
  CInputDefJuhyeung();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  // The store step, then the lagging-angle spacing in metres.
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnCursorChange(LONG nRow, LONG nCol) override;
  // Every girder type stored again when the window goes.
  void SetDlgDestoryData() override;

  CGridCtrlMng m_Grid;
  CDlgDeckSteelSelect m_dlgSteelSelect;

protected:
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  CKsarDBMainGirder* GetCurrentRecord() const;

  int m_nButton = 0;
};
