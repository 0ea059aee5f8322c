// CInputDefUBolt: the U-bolt type page (menu id 12073): one grid over the bolt, the connection and
// the angle of the current U-bolt type, with the bolt and angle popups; the preview is the fixed
// sheet of the two connection variants, the same for every type.
#pragma once

#include "MemberType/Frame/TypeListPage.h"
#include "MemberType/Popup/DlgSteelBoltSelect.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Grid/GridCtrlMng.h"

class CKsarDBUBolt;

class CInputDefUBolt : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14836;
  // The captions of the preview and where they stand (model units).
  static constexpr const char* kDirectCaption = "볼트 직접 연결";
  static constexpr const char* kAngleCaption = "볼트 L형강 연결";

  CInputDefUBolt();

  void DoDataExchange(CDataExchange* pDX) override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  void SetDataSave() override;
  void SetDataInit() override;
  void SetGridData() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;

  CGridCtrlMng m_Grid;
  // The steel and bolt popup of the bolt button and the H-steel popup of the angle button.
  CDlgSteelBoltSelect m_dlgSteelBoltSelect;
  CDlgSteelSelect m_dlgSteelSelect;

protected:
  void SetPageResize() override;

private:
  CKsarDBUBolt* GetCurrentRecord() const;
  // Popup preparation of a clicked button cell, before its popup opens.
  void OnCellChangedCol(NMHDR* pNMHDR, LRESULT* pResult);

  int m_nButton = 0; // bound to the button cells
};
