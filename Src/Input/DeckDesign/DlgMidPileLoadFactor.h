// CDlgMidPileLoadFactor: the popup of the deck design page's middle-pile tab that shows the table
// of load distribution factors of deck middle piles (dialog 13148, picture 13154) and closes with
// "확인". It has no data of its own.
#pragma once

#include "Dialog/UserDialog.h"

class CDlgMidPileLoadFactor : public CUserDialog
{
public:
  static constexpr UINT IDD = 13148;
  static constexpr UINT IDC_PICTURE = 13154;
  static constexpr UINT kPictureBitmap = 13154;

  CDlgMidPileLoadFactor();
};
