// Start and pumping of the toolkit for gui test binaries.
#include "GuiTestSession.h"

#include "FrontEnd/PeerRegistry.h"
#include "WxHostServices.h"
#include "Window/Wnd.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace
{
class CTestApp : public wxApp
{
public:
  bool OnInit() override { return true; }
};

void EndSession()
{
  // The front end (with its timers) goes before the toolkit.
  InstallWndFrontEnd(nullptr);
  wxEntryCleanup();
}
} // namespace

CGuiTestSession::CGuiTestSession()
{
  wxApp::SetInstance(new CTestApp);
  static char name[] = "gui-tests";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  wxEntryStart(argc, argv);
  wxTheApp->CallOnInit();
  InstallWxHostServices();
  std::atexit(EndSession);
}

CGuiTestSession& CGuiTestSession::Get()
{
  static CGuiTestSession session;
  return session;
}

void CGuiTestSession::Pump(int ms)
{
  // A loop of its own that ends on a timer: the toolkit dispatches only inside a running loop.
  wxGUIEventLoop loop;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
  timer.StartOnce(std::max(1, ms));
  loop.Run();
}

bool CGuiTestSession::PumpUntilPainted(CWnd& wnd, int timeoutMs)
{
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end)
  {
    wxWindow* pWidget = GetRealisedWindow(&wnd);
    if (pWidget && pWidget->IsShownOnScreen())
    {
      pWidget->Refresh();
      pWidget->Update();
      // The native widgets paint in the toolkit's own frame cycle.
      Pump(300);
      return true;
    }
    Pump(20);
  }
  return false;
}

void CGuiTestSession::Post(std::function<void()> fn) { wxTheApp->CallAfter(std::move(fn)); }

CString CGuiTestSession::GetScreenshotFolder() const
{
  std::filesystem::path folder;
  if (const char* pDir = std::getenv("KSAR_SCREENSHOT_DIR"); pDir && *pDir)
    folder = pDir;
  else
  {
    CString name;
    name.Format("ksar-gui-%lu", static_cast<unsigned long>(wxGetProcessId()));
    folder = std::filesystem::temp_directory_path() / name.str();
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return CString(folder.string().c_str());
}
