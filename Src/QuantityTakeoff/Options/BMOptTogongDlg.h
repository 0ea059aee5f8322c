// CKsarBMOptTogongDlg: the option page "토공수량": trench digging, surface levelling, the quantity
// basis and the (hidden) side-ditch spacing.
#pragma once

#include "Options/BMOptPage.h"

class CKsarBMOptTogongDlg : public CKsarBMOptPage
{
public:
  static constexpr UINT IDD = 30008;
  static constexpr UINT IDC_CHECK_LINE_DIGGING = 30045;
  static constexpr UINT IDC_EDIT_LINE_DIGGING = 30090;
  static constexpr UINT IDC_COMBO_BASIS = 30091;

  CKsarBMOptTogongDlg();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void FillLists() override;
};
