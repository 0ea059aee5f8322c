// The installed wait service, the nesting of wait states, the headless and scripted waits and the
// wait for a child process.
#include "WaitService.h"

#include "ChildProcess.h"
#include "DialogGate.h"
#include "MessageBus.h"

#include <chrono>
#include <thread>

namespace
{

// Runs modal waits on the UI thread: the base class keeps the nesting depth and the cancel flags,
// and the installed service supplies the polling loop. WaitUntil opens a state of its own when
// none is open and keeps a cancel in force until the next outermost Begin. RequestCancel only sets
// a flag and tells the service; the loops look at it between polls.
constexpr auto kPollInterval = std::chrono::milliseconds(10);

TServiceSlot<IWaitService, CHeadlessWaitService>& Slot()
{
  static TServiceSlot<IWaitService, CHeadlessWaitService> slot;
  return slot;
}

} // namespace

std::unique_ptr<IWaitService> InstallWaitService(std::unique_ptr<IWaitService> service)
{
  return Slot().Install(std::move(service));
}

IWaitService& GetWaitService()
{
  return Slot().Get();
}

void IWaitService::Begin(const CString& strCaption)
{
  RequireUiThread("the wait service");
  if (m_nDepth++ == 0)
  {
    m_bCancelled = FALSE;
    m_bCancelRequested = FALSE;
    m_strCaption = strCaption;
    OnBegin(strCaption);
  }
}

void IWaitService::SetText(const CString& strText)
{
  RequireUiThread("the wait service");
  if (m_nDepth > 0)
    OnSetText(strText);
}

BOOL IWaitService::WaitUntil(const std::function<bool()>& isDone)
{
  RequireUiThread("the wait service");
  const bool bOwnState = m_nDepth == 0;
  if (bOwnState)
    Begin(CString());
  if (!m_bCancelled)
  {
    const CModalRunScope run("wait:" + m_strCaption, [this] { RequestCancel(); });
    // The flag is tested before the wait because a cancel may come between two waits, and again
    // after it because isDone may turn true in the same poll that brought the cancel; the cancel
    // wins.
    if (m_bCancelRequested || !OnWait(isDone) || m_bCancelRequested)
      m_bCancelled = TRUE;
  }
  const BOOL bDone = m_bCancelled ? FALSE : TRUE;
  if (bOwnState)
    End();
  return bDone;
}

void IWaitService::End()
{
  RequireUiThread("the wait service");
  if (m_nDepth == 0)
    return;
  if (--m_nDepth == 0)
    OnEnd();
}

void IWaitService::RequestCancel()
{
  RequireUiThread("the wait service");
  if (m_nDepth == 0 || m_bCancelRequested)
    return;
  m_bCancelRequested = TRUE;
  OnCancelRequested();
}

BOOL CHeadlessWaitService::OnWait(const std::function<bool()>& isDone)
{
  while (!isDone())
  {
    if (IsCancelRequested())
      return FALSE;
    std::this_thread::sleep_for(kPollInterval);
  }
  return TRUE;
}

BOOL CScriptedWaitService::OnWait(const std::function<bool()>& isDone)
{
  while (!isDone())
  {
    // With a limit of 3, the third false answer ends the wait; reaching it in one wait also cuts
    // later ones short.
    if (IsCancelRequested() || (++m_nPolls >= m_nCancelAfterPolls && m_nCancelAfterPolls > 0))
      return FALSE;
    std::this_thread::sleep_for(kPollInterval);
  }
  return TRUE;
}

BOOL WaitForChildProcess(CChildProcess& child)
{
  if (GetWaitService().WaitUntil([&child] { return !child.IsRunning(); }))
    return TRUE;
  // In a state already cancelled WaitUntil answers FALSE without polling, so the child is ended
  // here straight away.
  child.Terminate();
  return FALSE;
}
