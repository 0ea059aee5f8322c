// Start and pumping of the toolkit for gui test binaries.
#include "GuiTestSession.h"

#include "FrontEnd/PeerRegistry.h"
#include "WxHostServices.h"
#include "Window/Wnd.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/window.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace
{
class CTestApp : public wxApp
{
public:
  bool OnInit() override { return true; }
};

wxGUIEventLoop*& Loop()
{
  static wxGUIEventLoop* pLoop = nullptr;
  return pLoop;
}

void EndSession()
{
  // The front end (with its timers) goes before the toolkit.
  InstallWndFrontEnd(nullptr);
  if (wxGUIEventLoop* pLoop = Loop())
  {
    wxEventLoopBase::SetActive(nullptr);
    delete pLoop;
    Loop() = nullptr;
  }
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
  Loop() = new wxGUIEventLoop;
  wxEventLoopBase::SetActive(Loop());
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
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  do
  {
    while (Loop()->Pending())
      Loop()->Dispatch();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < end);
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

void CGuiTestSession::Post(void (*fn)(void*), void* context)
{
  wxTheApp->CallAfter([fn, context] { fn(context); });
}

CString CGuiTestSession::GetScreenshotFolder() const
{
  std::filesystem::path folder;
  if (const char* pDir = std::getenv("KSAR_SCREENSHOT_DIR"); pDir && *pDir)
    folder = pDir;
  else
    folder = std::filesystem::temp_directory_path() / ("ksar-gui-" + std::to_string(wxGetProcessId()));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return CString(folder.string().c_str());
}
