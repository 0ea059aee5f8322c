// The program's entry: the toolkit runs the application object. The end of a session (SIGTERM,
// SIGINT from the terminal, SIGHUP when the terminal goes) never waits for a user: no dialog is shown
// any more, the recovery copy of a modified project is written whatever is open or running, the
// child processes are ended, the open modal runs are cancelled and the main frame closes without
// asking. The exit status says whether the copy was written (0) or not (KSAR_EXIT_COPY_ERROR).
#include "App/KsarApp.h"
#include "App/StartupHooks.h"
#include "Frame/MainFrame.h"

#include "ChildProcess.h"
#include "DialogGate.h"
#include "Document/KsarDoc.h"
#include "ProjectFile/ProjectLock.h"
#include "Startup/CommandLine.h"
#include "Worker/ThreadWork.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/ffile.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <unistd.h>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>

namespace
{

using namespace std::chrono_literals;

// The end of the session is done in steps on the UI thread, posted every 100 ms by the thread that
// takes the signal; 4 s after the signal a program that still runs ends itself, as the session's
// SIGKILL would end it a little later: its children are killed, its lock files removed.
constexpr auto kSessionEndStep = 100ms;
constexpr auto kSessionEndLimit = 4s;

// The signals that end the session are blocked in every thread and taken by one waiting thread.
std::mutex g_appMutex;
CKsarApp* g_pApp = nullptr;       // set while the application can take the steps
std::optional<int> g_nExitStatus; // set when the start-up ends the program itself

// The session end's progress: the copy is read by the waiting thread at its deadline.
enum class CopyState : int
{
  Due,     // not written yet
  Written, // written, or nothing was due
  Failed,  // could not be written (reported on standard error)
};
std::atomic<CopyState> g_copy{CopyState::Due};
bool g_bFrameClosed = false; // UI thread

// Test hook: KSAR_TEST_MODAL_FILE names the file "modal=<what the innermost run shows>" is written
// to once, when a modal run is open.
std::unique_ptr<wxTimer> g_pModalWatch;

const char* SignalName(int nSignal)
{
  switch (nSignal)
  {
  case SIGINT:
    return "SIGINT";
  case SIGHUP:
    return "SIGHUP";
  default:
    return "SIGTERM";
  }
}

// Ends the toolkit's own modal dialogs that no run registered.
void EndToolkitModals()
{
  for (wxWindow* pWindow : wxTopLevelWindows)
    if (auto* pDialog = dynamic_cast<wxDialog*>(pWindow); pDialog && pDialog->IsModal())
      pDialog->EndModal(wxID_CANCEL);
}

// One step: no dialog from now on; the copy of a modified project first, whatever dialog, box,
// output or analysis is open, once no worker thread holds the project (the output's workers are
// stopped first); then the child processes are ended and the open modal runs cancelled, and once
// control is back in the main loop the frame closes without asking. A step during the start-up only
// cancels: the frame closes at the first step after the start-up.
void EndSessionStep()
{
  SetDialogGate(DialogGate::SessionEnd);
  if (!g_pApp)
    return;
  if (g_copy.load() == CopyState::Due)
  {
    if (CThreadWork::GetRunningJobCount() > 0)
    {
      CThreadWork::AbortRunningJobs();
      CModalRunScope::CancelAll();
      return;
    }
    g_copy = g_pApp->WriteSessionCopy() ? CopyState::Written : CopyState::Failed;
    SignalRunningChildProcesses(SIGTERM);
  }
  if (CModalRunScope::GetDepth() > 0)
  {
    CModalRunScope::CancelAll();
    return;
  }
  wxEventLoopBase* pMainLoop = g_pApp->GetMainLoop();
  if (!pMainLoop || wxEventLoopBase::GetActive() != pMainLoop)
  {
    EndToolkitModals();
    return;
  }
  if (g_bFrameClosed)
    return;
  g_bFrameClosed = true;
  if (wxWindow* pTop = g_pApp->GetTopWindow())
    pTop->Close(true);
  else
    g_pApp->ExitMainLoop();
}

int SessionEndStatus()
{
  return g_copy.load() == CopyState::Written ? 0 : KSAR_EXIT_COPY_ERROR;
}

void WaitForSessionEnd(sigset_t set)
{
  int nSignal = 0;
  while (sigwait(&set, &nSignal) != 0)
    continue;
  const auto deadline = std::chrono::steady_clock::now() + kSessionEndLimit;
  while (std::chrono::steady_clock::now() < deadline)
  {
    {
      std::lock_guard lock(g_appMutex);
      if (g_pApp)
        g_pApp->CallAfter([] { EndSessionStep(); });
    }
    std::this_thread::sleep_for(kSessionEndStep);
  }
  // Still running: nothing of it may outlive it or keep its projects locked.
  SignalRunningChildProcesses(SIGKILL);
  CProjectLock::ReleaseAllNow();
  std::cerr << "Ksar: 종료 요청(" << SignalName(nSignal) << ") 뒤 제때 닫히지 않아 지금 끝냅니다"
            << (g_copy.load() == CopyState::Due ? "; 변경 내용의 복구 파일을 쓰지 못했습니다" : "") << "\n";
  _exit(SessionEndStatus());
}

void WatchForModalRun(const wxString& strPath)
{
  g_pModalWatch = std::make_unique<wxTimer>();
  g_pModalWatch->Bind(wxEVT_TIMER,
                      [strPath](wxTimerEvent&)
                      {
                        if (CModalRunScope::GetDepth() == 0)
                          return;
                        g_pModalWatch->Stop();
                        wxFFile file(strPath, "w");
                        file.Write(
                            wxString::FromUTF8("modal=" + CModalRunScope::GetInnermost().str() + "\n"));
                      });
  g_pModalWatch->Start(100);
}

// The start-up test's steps. Each step runs to its end, unless it opens a modal run: then the
// steps after it are taken inside that run, found by a short timer while the step is still going.
struct CTestSteps
{
  wxArrayString arrSteps;
  size_t nNext = 0;
  wxString strReadyPath;
  bool bWritten = false;
  int nStepDepth = 0; // the modal runs open when the step now running began
  bool bInStep = false;
  wxTimer modalWatch;

  void Run(CMainFrame& frame)
  {
    while (nNext < arrSteps.size())
    {
      const wxString strStep = arrSteps[nNext++];
      if (strStep == "modify")
      {
        if (CKsarDoc* pDoc = wxGetApp().GetDocument())
          pDoc->SetModifiedFlag();
        continue;
      }
      nStepDepth = CModalRunScope::GetDepth();
      bInStep = true;
      modalWatch.Start(100);
      frame.RunTestStep(strStep);
      bInStep = false;
      modalWatch.Stop();
    }
    if (bWritten)
      return;
    bWritten = true;
    // The state after the commands' layout has settled.
    frame.CallAfter([&frame, strPath = strReadyPath] { frame.WriteStateFile(strPath); });
  }

  void ContinueInModalRun(CMainFrame& frame)
  {
    if (!bInStep || CModalRunScope::GetDepth() <= nStepDepth)
      return;
    modalWatch.Stop();
    bInStep = false;
    Run(frame);
  }
};

} // namespace

void BeginStartupHooks(CKsarApp& app)
{
  {
    std::lock_guard lock(g_appMutex);
    g_pApp = &app;
  }
  if (const char* pszModal = std::getenv("KSAR_TEST_MODAL_FILE"); pszModal && *pszModal)
    WatchForModalRun(wxString::FromUTF8(pszModal));
}

void ScheduleReadyFile(CMainFrame& frame)
{
  // Test hook: KSAR_TEST_READY_FILE names the file the frame's state is written to once;
  // KSAR_TEST_COMMANDS (steps separated by commas: command ids, "n<id>" for a navigation item, the
  // frame's other test steps, and "modify", which marks the project changed as an edit does) are
  // taken before. A step that opens a modal dialog, message box or prompt leaves the steps after it
  // to that modal run, as a user's next clicks would be; the state is then written during the run.
  const char* pszReady = std::getenv("KSAR_TEST_READY_FILE");
  if (!pszReady || !*pszReady)
    return;
  auto pSteps = std::make_shared<CTestSteps>();
  pSteps->strReadyPath = wxString::FromUTF8(pszReady);
  if (const char* pszCommands = std::getenv("KSAR_TEST_COMMANDS"))
    pSteps->arrSteps = wxSplit(wxString::FromUTF8(pszCommands), ',');
  // The frame's idle handler owns the steps; the timer is theirs.
  CTestSteps* pRaw = pSteps.get();
  pSteps->modalWatch.Bind(wxEVT_TIMER, [&frame, pRaw](wxTimerEvent&) { pRaw->ContinueInModalRun(frame); });
  auto pDone = std::make_shared<bool>(false);
  frame.Bind(wxEVT_IDLE,
             [&frame, pSteps, pDone](wxIdleEvent& event)
             {
               event.Skip();
               if (*pDone)
                 return;
               *pDone = true;
               pSteps->Run(frame);
             });
}

void EndStartupHooks()
{
  g_pModalWatch.reset();
  std::lock_guard lock(g_appMutex);
  g_pApp = nullptr;
}

void SetProgramExitStatus(int nStatus)
{
  g_nExitStatus = nStatus;
}

wxIMPLEMENT_APP_NO_MAIN(CKsarApp);

int main(int argc, char** argv)
{
  // Grids and lists show their scroll bars: the toolkit's overlay bars appear only under the
  // pointer, so a grid wider than its place looked cut off. A user's own choice is kept. Set before
  // any thread starts and before the toolkit reads it.
  setenv("GTK_OVERLAY_SCROLLING", "0", 0);
  // Blocked before the toolkit starts its own threads, so only the waiting thread receives them.
  sigset_t end;
  sigemptyset(&end);
  sigaddset(&end, SIGTERM);
  sigaddset(&end, SIGINT);
  sigaddset(&end, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &end, nullptr);
  std::thread(WaitForSessionEnd, end).detach();
  const char* pszDisplay = std::getenv("DISPLAY");
  const char* pszWayland = std::getenv("WAYLAND_DISPLAY");
  if ((!pszDisplay || !*pszDisplay) && (!pszWayland || !*pszWayland))
  {
    std::cerr << "Ksar: 화면에 연결할 수 없습니다 (DISPLAY가 설정되지 않았습니다)\n";
    return KSAR_EXIT_NO_DISPLAY;
  }
  const int nResult = wxEntry(argc, argv);
  // The toolkit could not start (a display that cannot be opened): it said why.
  if (!g_nExitStatus && nResult == -1 && g_copy.load() == CopyState::Due)
    return KSAR_EXIT_NO_DISPLAY;
  // Ended by the session's end: the copy decides the status (its failure was reported).
  if (g_copy.load() != CopyState::Due)
    return SessionEndStatus();
  return g_nExitStatus.value_or(nResult);
}
