// CDlgAnalysisOptionSub: the reference chart of the analysis options (dialog 13069): the published
// limits of angular distortion of structures, shown beside the allowable-settlement rows. It holds
// no data.
#pragma once

#include "Dialog/UserDialog.h"

class CDlgAnalysisOptionSub : public CUserDialog
{
public:
  static constexpr UINT IDD = 13069;
  static constexpr UINT IDC_PICTURE = 14709;

  CDlgAnalysisOptionSub();
};
