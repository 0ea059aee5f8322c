// CKsarBMOptCIPDlg: the option page "기계기구": the construction length per installation of the
// machinery and of the plant for C.I.P, S.C.W, SGR, L.W and JSP.
#pragma once

#include "Options/BMOptPage.h"

class CKsarBMOptCIPDlg : public CKsarBMOptPage
{
public:
  static constexpr UINT IDD = 30092;
  static constexpr UINT IDC_EDIT_MACHINE_CIP = 30093;

  CKsarBMOptCIPDlg();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
