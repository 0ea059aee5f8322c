// The status line of the main window, which the structure-layout pages use for the hints of their
// commands.
#pragma once

#include "KsarMessages.h"
#include "MessageBus.h"
#include "String.h"

// Sends the text to the main window's status line (nothing without a main window).
inline void ShowLayoutStatusText(const CString& strText)
{
  static const UINT nStatusText = RegisterWindowMessage(kRegMsgStatsToolTip);
  if (HWND hMain = GetMainWindow())
    ::SendMessage(hMain, nStatusText, 0, 0, strText);
}
