// CInputDefBearing: the bearing beam type page (menu id 12083): the beam section and the bearing
// angle; the preview is the four-view bearing beam of the main girder page.
#pragma once

#include "MemberType/Deck/DlgDeckSteelSelect.h"
#include "MemberType/Frame/TypeListPage.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBBearingBeam;

class CInputDefBearing : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14832;
  CInputDefBearing();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  CGridCtrlMng m_Grid;
  CDlgDeckSteelSelect m_dlgSteelSelect;

protected:
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  CKsarDBBearingBeam* GetCurrentRecord() const;

  int m_nButton = 0;
};
