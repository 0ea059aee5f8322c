// The main window of a dialog test: records every message the dialog sends it while in scope.
#pragma once

#include "MessageBus.h"

#include <vector>

namespace ksar::test
{

struct CMainWindowRecorder
{
  std::vector<CBusMessage> seen;
  CBusTarget target{[this](const CBusMessage& m)
                    {
                      seen.push_back(m);
                      return LRESULT{0};
                    }};
  HWND previous = GetMainWindow();
  CMainWindowRecorder() { SetMainWindow(target); }
  ~CMainWindowRecorder() { SetMainWindow(previous); }
  CMainWindowRecorder(const CMainWindowRecorder&) = delete;
  CMainWindowRecorder& operator=(const CMainWindowRecorder&) = delete;
};

} // namespace ksar::test
