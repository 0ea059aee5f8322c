// The toolkit session of a gui test binary: the toolkit started once per process with the wx front
// end and Host services installed, and event pumping. Names no toolkit type.
#pragma once

#include "String.h"

#include <functional>

class CWnd;

class CGuiTestSession
{
public:
  // Starts the toolkit on first use (needs a display: run under xvfb-run).
  static CGuiTestSession& Get();

  // Processes the toolkit's events for ms milliseconds.
  void Pump(int ms);
  // Pumps until the window's widget is shown on screen and has been painted; FALSE on timeout.
  bool PumpUntilPainted(CWnd& wnd, int timeoutMs = 3000);
  // Runs fn on the toolkit's event loop after the current event (inside a modal run, for example).
  void Post(std::function<void()> fn);
  // The folder screenshots go to: $KSAR_SCREENSHOT_DIR when set (created), else a folder of the
  // session under the system's temporary folder.
  CString GetScreenshotFolder() const;

private:
  CGuiTestSession();
};

// The path of a screenshot file in the session's screenshot folder.
inline CString ShotPath(const char* pszName)
{
  return CGuiTestSession::Get().GetScreenshotFolder() + "/" + pszName;
}
