// CInputDefBokBracing: the girder bracing type page (menu id 12082): the first bracing angle and its
// spacing (the second angle and the other fields are not shown); the preview is the bracing detail.
#pragma once

#include "MemberType/Deck/DlgDeckSteelSelect.h"
#include "MemberType/Frame/TypeListPage.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBBracing;

class CInputDefBokBracing : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14835;
  CInputDefBokBracing();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnCursorChange(LONG nRow, LONG nCol) override;

  CGridCtrlMng m_Grid;
  CDlgDeckSteelSelect m_dlgSteelSelect;

protected:
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  CKsarDBBracing* GetCurrentRecord() const;

  int m_nButton = 0;
};
