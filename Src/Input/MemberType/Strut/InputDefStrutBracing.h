// CInputDefStrutBracing: the strut bracing type page (menu id 12076): one grid over the section,
// the hidden installation method and the gap of the current bracing type; the preview is the
// section's catalogue figure.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Grid/GridCtrlMng.h"

class CInputDefStrutBracing : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 17001;

  CInputDefStrutBracing();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // The current type's section; null without one.
  CDBMatBeam* GetBeamSelectTree() const override;

  CGridCtrlMng m_Grid;
  // The H-steel popup of the section button: adds a section to the page's section list.
  CDlgSteelSelect m_dlgSteelSelect;

protected:
  void SetPageResize() override;

private:
  // Popup preparation of a clicked cell, before its popup opens.
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  int m_nButton = 0; // bound to the button cell
};
