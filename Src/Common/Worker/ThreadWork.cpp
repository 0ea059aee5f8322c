// The worker-thread base: one std::thread per job, joined on destruction, or detached when the
// object deletes itself on its own thread.
#include "Worker/ThreadWork.h"

#include "MessageBus.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace
{

// The objects whose job runs, from Begin until DoWork has returned.
std::mutex g_runningMutex;
std::vector<CThreadWork*> g_running;

void AddRunning(CThreadWork* pWork)
{
  std::lock_guard lock(g_runningMutex);
  g_running.push_back(pWork);
}

void RemoveRunning(CThreadWork* pWork)
{
  std::lock_guard lock(g_runningMutex);
  std::erase(g_running, pWork);
}

} // namespace

CThreadWork::~CThreadWork()
{
  if (m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id())
    m_thread.detach(); // auto-delete: the worker ends right after this destructor
  WaitForEnd();
}

BOOL CThreadWork::Begin(HWND window, UINT message)
{
  std::lock_guard<std::mutex> lock(m_startMutex);
  if (m_bRunning)
    return FALSE;
  if (m_thread.joinable())
    m_thread.join(); // the previous job has ended; its thread is finishing

  m_hWnd = window;
  m_nMessage = message;
  m_bAbort = FALSE;
  m_nResult = 0;
  m_bRunning = TRUE;
  AddRunning(this);
  try
  {
    m_thread = std::thread(&CThreadWork::Run, this);
  }
  catch (const std::system_error&)
  {
    m_bRunning = FALSE;
    RemoveRunning(this);
    return FALSE;
  }
  return TRUE;
}

void CThreadWork::Run()
{
  // Wait until Begin has stored the thread, so an auto-deleting object is complete when it goes.
  {
    std::lock_guard<std::mutex> lock(m_startMutex);
  }
  UINT result = kWorkFailed;
  try
  {
    result = DoWork();
  }
  catch (...)
  {
  }
  m_nResult = result;
  const BOOL autoDelete = m_bAutoDelete;
  RemoveRunning(this);
  m_bRunning = FALSE;
  // From here on the object belongs to its owner again, unless it deletes itself.
  if (autoDelete)
    delete this;
}

int CThreadWork::GetRunningJobCount()
{
  std::lock_guard lock(g_runningMutex);
  return static_cast<int>(g_running.size());
}

void CThreadWork::AbortRunningJobs()
{
  std::lock_guard lock(g_runningMutex);
  for (CThreadWork* pWork : g_running)
    pWork->m_bAbort = TRUE;
}

void CThreadWork::Abort(BOOL abort) { m_bAbort = abort; }

BOOL CThreadWork::IsAbort() const { return m_bAbort; }

void CThreadWork::WaitForEnd()
{
  if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
    m_thread.join();
}

BOOL CThreadWork::PostProgress(WPARAM wParam, LPARAM lParam)
{
  if (m_hWnd == nullptr || m_nMessage == 0)
    return FALSE;
  return PostMessage(m_hWnd, m_nMessage, wParam, lParam);
}

BOOL CThreadWork::PostProgress(WPARAM wParam, const CString& text)
{
  if (m_hWnd == nullptr || m_nMessage == 0)
    return FALSE;
  return PostMessage(m_hWnd, m_nMessage, wParam, 0, text);
}
