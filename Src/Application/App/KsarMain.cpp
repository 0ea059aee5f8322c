// The program's entry: the toolkit runs the application object; the end of a session (SIGTERM)
// closes the main frame as a menu command would.
#include "App/KsarApp.h"
#include "App/StartupHooks.h"
#include "Frame/MainFrame.h"

#include <wx/arrstr.h>
#include <wx/ffile.h>

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>

namespace
{

// SIGTERM is blocked in every thread and taken by one waiting thread, which asks the UI thread
// to close the main frame.
std::mutex g_appMutex;
wxApp* g_runningApp = nullptr;
std::optional<int> g_nExitStatus; // set when the start-up ends the program itself

bool g_bTerminateAsked = false; // a SIGTERM came before start-up had finished

void CloseOnUiThread(wxApp& app)
{
  app.CallAfter(
      []
      {
        if (wxWindow* top = wxTheApp->GetTopWindow())
          top->Close(true);
        else
          wxTheApp->ExitMainLoop();
      });
}

void WaitForTerminate(sigset_t set)
{
  for (;;)
  {
    int signal = 0;
    if (sigwait(&set, &signal) != 0)
      continue;
    std::lock_guard lock(g_appMutex);
    if (g_runningApp)
      CloseOnUiThread(*g_runningApp);
    else
      g_bTerminateAsked = true;
  }
}

} // namespace

void ScheduleReadyFile(CMainFrame& frame)
{
  {
    std::lock_guard lock(g_appMutex);
    g_runningApp = wxTheApp;
    if (g_bTerminateAsked)
      CloseOnUiThread(*g_runningApp);
  }
  // Test hook: KSAR_TEST_READY_FILE names the file the frame's state is written to once;
  // KSAR_TEST_COMMANDS (steps separated by commas: command ids, "n<id>" for a navigation item and
  // the frame's other test steps) are taken before.
  const char* pszReady = std::getenv("KSAR_TEST_READY_FILE");
  if (!pszReady || !*pszReady)
    return;
  const wxString strPath = wxString::FromUTF8(pszReady);
  wxArrayString commands;
  if (const char* pszCommands = std::getenv("KSAR_TEST_COMMANDS"))
    commands = wxSplit(wxString::FromUTF8(pszCommands), ',');
  auto pDone = std::make_shared<bool>(false);
  frame.Bind(wxEVT_IDLE,
             [&frame, strPath, pDone, commands](wxIdleEvent& event)
             {
               event.Skip();
               if (*pDone)
                 return;
               *pDone = true;
               for (const wxString& strStep : commands)
                 frame.RunTestStep(strStep);
               // The state after the commands' layout has settled.
               frame.CallAfter([&frame, strPath] { frame.WriteStateFile(strPath); });
             });
}

void EndStartupHooks()
{
  std::lock_guard lock(g_appMutex);
  g_runningApp = nullptr;
}

void SetProgramExitStatus(int nStatus)
{
  g_nExitStatus = nStatus;
}

wxIMPLEMENT_APP_NO_MAIN(CKsarApp);

int main(int argc, char** argv)
{
  // Blocked before the toolkit starts its own threads, so only the waiting thread receives it.
  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &term, nullptr);
  std::thread(WaitForTerminate, term).detach();
  const int nResult = wxEntry(argc, argv);
  return g_nExitStatus.value_or(nResult);
}
