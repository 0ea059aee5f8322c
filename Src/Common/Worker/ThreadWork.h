// CThreadWork: the base of objects whose lengthy job runs on a worker thread, with an abort flag the
// job polls and progress posted through the message bus.
#pragma once

#include "String.h"
#include "Types.h"

#include <atomic>
#include <mutex>
#include <thread>

class CThreadWork
{
public:
  // DoWork's result when it ended by throwing (the exception cannot cross the thread).
  static constexpr UINT kWorkFailed = 0xFFFFFFFFu;

  CThreadWork() = default;
  // Waits for a running job to end (a job that deleted itself is not waited for).
  virtual ~CThreadWork();
  CThreadWork(const CThreadWork&) = delete;
  CThreadWork& operator=(const CThreadWork&) = delete;

  // The job, run on the worker thread; its result is kept (GetResult).
  virtual UINT DoWork() = 0;
  // Keeps the progress target and message (nullptr or 0: nothing is posted), clears the abort flag
  // and the result, and starts DoWork on a new thread. FALSE when a job still runs or no thread
  // could be made. With auto-delete set the object may be gone when Begin returns.
  virtual BOOL Begin(HWND window, UINT message);
  // Asks the running job to stop; the job tests IsAbort between its steps.
  virtual void Abort(BOOL abort);
  virtual BOOL IsAbort() const;

  // When set before Begin, the worker deletes the object after DoWork returns; nobody else may.
  void SetAutoDelete(BOOL autoDelete) { m_bAutoDelete = autoDelete; }
  BOOL IsAutoDelete() const { return m_bAutoDelete; }
  // TRUE from Begin until DoWork has returned.
  BOOL IsRunning() const { return m_bRunning; }
  // The jobs of all objects that run now (any thread): while one runs, its object may hold the
  // project (the report's and the take-off's workers), so nothing else may read it as a whole.
  static int GetRunningJobCount();
  // Asks every running job to stop, as Abort(TRUE) on each would (the end of the session).
  static void AbortRunningJobs();
  // The result of the last finished DoWork; 0 before.
  UINT GetResult() const { return m_nResult; }
  // Blocks until the running job (if any) has ended. A derived class whose DoWork uses its own
  // members calls it first in its destructor, before those members go.
  void WaitForEnd();

protected:
  // Posts the message given to Begin with both parameters; FALSE (nothing posted) without a target
  // or message, or when the target is gone. Any thread.
  BOOL PostProgress(WPARAM wParam, LPARAM lParam);
  // Posts the message with wParam and an owned copy of the text as payload (a CString, read with
  // CBusMessage::Payload<CString>()); lParam is 0. The text stays intact however many messages wait.
  BOOL PostProgress(WPARAM wParam, const CString& text);

private:
  void Run();

  std::thread m_thread;
  std::mutex m_startMutex; // held by Begin until m_thread is stored, before the job may start
  std::atomic<BOOL> m_bAutoDelete{FALSE};
  std::atomic<BOOL> m_bRunning{FALSE};
  std::atomic<BOOL> m_bAbort{FALSE};
  std::atomic<UINT> m_nResult{0};
  HWND m_hWnd = nullptr;
  UINT m_nMessage = 0;
};
