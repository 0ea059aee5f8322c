// CAlignSelectDlg: the modal choice of one of the ten layout alignments of the selected sheet
// objects (the commands 1256-1265, in their order).
#pragma once

#include "Dialog/Dialog.h"

class CAlignSelectDlg : public CDialog
{
public:
  static constexpr UINT IDD = 19010;
  static constexpr UINT IDC_FIRST_ALIGN = 1000; // ten radio buttons from here
  static constexpr int kAlignCount = 10;

  CAlignSelectDlg();

  // The alignment chosen (0-9), kept after OK; 0 is checked when the dialog opens.
  int m_nAlign = 0;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};
