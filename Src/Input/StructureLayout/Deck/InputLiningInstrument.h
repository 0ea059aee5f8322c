// CInputLiningInstrument: the instrumentation page (menu id 12041). It names the site's ten
// instrument types, counts the instruments of each, chooses the type and the mark size the
// placement command uses, shows the type's mark and rebuilds the instrument entities on Apply.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Controls/Static.h"
#include "Grid/GridCtrlMng.h"

inline constexpr UINT IDC_INSTRUMENT_TYPE = 14889;
inline constexpr UINT IDC_INSTRUMENT_PICTURE = 14891;
inline constexpr UINT IDC_INSTRUMENT_SIZE = 14890;

class CInputLiningInstrument : public CKsarInputBaseDlg
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 14850;
  static constexpr int kTypes = 10;

  CInputLiningInstrument();

  void DoDataExchange(CDataExchange* pDX) override;
  void OnPreInitDialog() override;
  void SetGridData() override;
  // The table, with the count column read-only.
  void SetDataInit() override;
  // The names of the table into the site's type names.
  void SetDataSave() override;
  void SetDataDefault() override;
  // Every instrument entity rebuilt; the base Apply sequence is not run.
  void OnButtonApply() override;
  void OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult) override;
  void ExecuteActionAA() override;
  BOOL IsValidCommandAA() const override { return TRUE; }
  void GetCommandHelpAA(CString& strHelp) override { strHelp = "계측기 설치"; }

  void OnSelchangeType();
  void OnDeltaposType(NMHDR* pNMHDR, LRESULT* pResult);
  void OnKillfocusSize();

  // The bitmap id of the mark of a type; 0 for an index outside 0..9.
  static UINT GetMarkBitmapId(int nType);
  int GetTypeIndex() const { return m_nType; }
  double GetMarkSize() const { return m_dMarkSize; }

  CComboBox m_cbSite;
  CComboBox m_cbType;
  CStatic m_picture;
  CGridCtrlMng m_Grid;

private:
  // The site's names (the ten defaults when it has none) into the type list.
  void FillTypeList();
  void SetType(int nType);

  int m_nType = 0;
  double m_dMarkSize = 0.0;
};
