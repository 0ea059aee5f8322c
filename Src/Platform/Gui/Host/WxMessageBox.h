// The message-box service shown with wxMessageDialog.
#pragma once

#include "MessageBox.h"

class CWxMessageBox : public IMessageBoxService
{
public:
  int Show(const CString& text, const CString& caption, UINT type) override;
};
