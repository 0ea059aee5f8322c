// CInputDefBogeoli: the wale support bracket type page (menu id 12072): one grid row over the
// bracket's sizes, its material (a bar with its diameter or an angle with the popup that adds
// angles), the wale section of its support kind, the quantity per metre and the support kind.
// Every type is finished and the member sections' bracket links rebuilt after each change and
// when the window is destroyed.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgSteelBoltSelect.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBBogeoli;

// The window message that rebuilds the page's tree, grid and preview.
inline constexpr UINT WM_KSAR_BOGEOLI_REFRESH = 10048;

class CInputDefBogeoli : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14833;

  CInputDefBogeoli();

  void DoDataExchange(CDataExchange* pDX) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  // The bracket detail of the current type at the page scale, then 10 (line-type scale 10).
  void DrawInputSkedraView(BOOL bZoom) override;

  // The current type; null without one.
  CKsarDBBogeoli* Current() const;

  CGridCtrlMng m_Grid;
  // The angle popup of the material's button: adds an angle to the bracket angle list.
  CDlgSteelBoltSelect m_dlgSteelBolt;

protected:
  void SetPageResize() override;

private:
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDestroyPage();
  LRESULT OnRefresh(WPARAM, LPARAM);
  int m_nButton = 0;
  CString m_strBlank;
};
