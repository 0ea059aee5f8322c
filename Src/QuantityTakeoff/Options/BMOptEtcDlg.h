// CKsarBMOptEtcDlg: the option page "수량기타": the cap beam and its bars, wall concrete, shotcrete,
// deck non-skid treatment, raker base formwork, SGR and LW grouting and the instrumentation months.
#pragma once

#include "Options/BMOptPage.h"

class CKsarBMOptEtcDlg : public CKsarBMOptPage
{
public:
  static constexpr UINT IDD = 30009;
  static constexpr UINT IDC_EDIT_CAP_WIDTH = 30051;
  static constexpr UINT IDC_EDIT_CAP_HEIGHT = 30052;
  static constexpr UINT IDC_RADIO_MAIN_D19 = 30053;
  static constexpr UINT IDC_RADIO_MAIN_D16 = 30054;
  static constexpr UINT IDC_RADIO_TIE_D13 = 30055;
  static constexpr UINT IDC_RADIO_TIE_D10 = 30056;
  static constexpr UINT IDC_EDIT_FORMWORK = 30024;
  static constexpr UINT IDC_COMBO_SGR1 = 30060;
  static constexpr UINT IDC_COMBO_SGR2 = 30061;
  static constexpr UINT IDC_COMBO_LW1 = 30062;
  static constexpr UINT IDC_COMBO_LW2 = 30063;
  static constexpr UINT IDC_EDIT_MONTHS = 30064;

  CKsarBMOptEtcDlg();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void FillLists() override;
};
