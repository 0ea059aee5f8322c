// The program's entry: initialises the toolkit and the Host services, shows the main frame and
// closes it cleanly, also when the session asks the process to end (SIGTERM).
#include "MainFrame.h"

#include "MessageBus.h"
#include "WxHostServices.h"

#include <wx/app.h>

#include <csignal>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

// SIGTERM is blocked in every thread and taken by one waiting thread, which asks the UI thread
// to close the main frame, so the end of a session closes the program as a menu command would.
std::mutex g_appMutex;
wxApp* g_runningApp = nullptr;

void WaitForTerminate(sigset_t set)
{
  for (;;)
  {
    int signal = 0;
    if (sigwait(&set, &signal) != 0)
      continue;
    std::lock_guard lock(g_appMutex);
    if (g_runningApp)
      g_runningApp->CallAfter([] {
        if (wxWindow* top = wxTheApp->GetTopWindow())
          top->Close(true);
        else
          wxTheApp->ExitMainLoop();
      });
  }
}

} // namespace

class CKsarApp : public wxApp
{
public:
  bool OnInit() override;
  int OnExit() override;
};

bool CKsarApp::OnInit()
{
  if (!wxApp::OnInit())
    return false;
  InstallWxHostServices();

  auto* frame = new CMainFrame();
  SetTopWindow(frame);
  frame->Show();

  std::lock_guard lock(g_appMutex);
  g_runningApp = this;
  return true;
}

int CKsarApp::OnExit()
{
  {
    std::lock_guard lock(g_appMutex);
    g_runningApp = nullptr;
  }
  SetWakeHandler(nullptr); // posts after this point wait in the queue instead of reaching the toolkit
  return wxApp::OnExit();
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
  return wxEntry(argc, argv);
}
