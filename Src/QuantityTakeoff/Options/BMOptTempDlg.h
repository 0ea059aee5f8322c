// CKsarBMOptTempDlg: the option page "가시설수량": joints, boring, casing tubes, H-pile extraction,
// strut joints, the H-beam length class, the middle-pile boring report and the sheet-pile method.
#pragma once

#include "Options/BMOptPage.h"

class CKsarBMOptTempDlg : public CKsarBMOptPage
{
public:
  static constexpr UINT IDD = 30007;
  static constexpr UINT IDC_RADIO_BACKFILL_EXCEPT = 30119;
  static constexpr UINT IDC_RADIO_BACKFILL_ALL = 30120;
  static constexpr UINT IDC_COMBO_MAXLEN_HBEAM = 30123;
  static constexpr UINT IDC_COMBO_MIDPILE_BORING = 30105;
  static constexpr UINT IDC_COMBO_SHEETPILE = 30043;

  CKsarBMOptTempDlg();

  // The check-and-value rows of the page (lengths in m, diameters in ㎜, shown 2).
  static std::span<const COptValueRow> ValueRows();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void FillLists() override;
};
