// The modal wait state: while the program waits for an outside program, a box with a caption, a
// text and Cancel keeps the user out of every other window. A headless service (installed by
// default), a scripted one for tests, a scope, and the wait for a child process.
#pragma once

#include "ServiceSlot.h"
#include "String.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <vector>

class CChildProcess;

// Begin, SetText, WaitUntil and End are what the program calls. One wait state may span a whole
// batch of waits: the outermost Begin opens it, nested begins are counted, the matching End closes
// it. Called on the UI thread only (std::logic_error elsewhere).
class IWaitService
{
public:
  virtual ~IWaitService() = default;

  // Opens the wait state with its caption (the outermost begin); a nested begin changes nothing.
  void Begin(const CString& strCaption);
  // The line of text under the caption (what is being waited for now).
  void SetText(const CString& strText);
  // Waits until isDone answers true (TRUE) or the user cancels (FALSE). isDone is polled on the UI
  // thread. Once cancelled, every further wait of the same state answers FALSE at once. A wait
  // outside Begin and End opens a wait state with an empty caption for its own length.
  BOOL WaitUntil(const std::function<bool()>& isDone);
  // Closes the wait state with the outermost begin. An end without a begin is ignored.
  void End();
  // Cancels the open wait state as the user's Cancel does (the end of the session): the wait
  // running answers FALSE as soon as it sees it, and so does every further wait of the state.
  // Each wait is a modal run (DialogGate.h, "wait:<caption>") cancelled through this.
  void RequestCancel();

  // Number of begins not yet ended; whether the user cancelled the open wait state.
  int GetDepth() const { return m_nDepth; }
  BOOL IsCancelled() const { return m_bCancelled; }

protected:
  virtual void OnBegin(const CString& strCaption) = 0;
  virtual void OnSetText(const CString& strText) = 0;
  // Polls isDone until it answers true (TRUE) or the user cancels (FALSE); a wait that sees
  // IsCancelRequested answers FALSE.
  virtual BOOL OnWait(const std::function<bool()>& isDone) = 0;
  virtual void OnEnd() = 0;
  // A cancel was requested while OnWait runs: the wait is to end at once.
  virtual void OnCancelRequested() {}
  BOOL IsCancelRequested() const { return m_bCancelRequested; }

private:
  int m_nDepth = 0;
  BOOL m_bCancelled = FALSE;
  BOOL m_bCancelRequested = FALSE;
  CString m_strCaption;
};

// Installs the service and returns the previous one; nullptr installs the headless service.
std::unique_ptr<IWaitService> InstallWaitService(std::unique_ptr<IWaitService> service);
// The installed service; never null.
IWaitService& GetWaitService();

// Shows nothing and never cancels: polls every 10 ms, for runs without a GUI.
class CHeadlessWaitService : public IWaitService
{
protected:
  void OnBegin(const CString&) override {}
  void OnSetText(const CString&) override {}
  BOOL OnWait(const std::function<bool()>& isDone) override;
  void OnEnd() override {}
};

// For tests: cancels once isDone has answered false n times (counted over the life of the service;
// 0 never cancels), polls every 10 ms, and records the captions and texts it was shown.
class CScriptedWaitService : public IWaitService
{
public:
  explicit CScriptedWaitService(int nCancelAfterPolls = 0) : m_nCancelAfterPolls(nCancelAfterPolls) {}

  const std::vector<CString>& Captions() const { return m_captions; }
  const std::vector<CString>& Texts() const { return m_texts; }
  int PollCount() const { return m_nPolls; }
  int BeginCount() const { return static_cast<int>(m_captions.size()); }
  int EndCount() const { return m_nEnds; }

protected:
  void OnBegin(const CString& strCaption) override { m_captions.push_back(strCaption); }
  void OnSetText(const CString& strText) override { m_texts.push_back(strText); }
  BOOL OnWait(const std::function<bool()>& isDone) override;
  void OnEnd() override { ++m_nEnds; }

private:
  int m_nCancelAfterPolls;
  int m_nPolls = 0;
  int m_nEnds = 0;
  std::vector<CString> m_captions;
  std::vector<CString> m_texts;
};

// Opens a wait state on the installed service for the life of a scope.
class CWaitScope
{
public:
  explicit CWaitScope(const CString& strCaption) { GetWaitService().Begin(strCaption); }
  ~CWaitScope() { GetWaitService().End(); }
  CWaitScope(const CWaitScope&) = delete;
  CWaitScope& operator=(const CWaitScope&) = delete;

  void SetText(const CString& strText) { GetWaitService().SetText(strText); }
  BOOL WaitUntil(const std::function<bool()>& isDone) { return GetWaitService().WaitUntil(isDone); }
};

// Waits through the installed service until the child has ended: TRUE then. When the user cancels,
// the child's process group is ended (CChildProcess::Terminate) and the answer is FALSE.
BOOL WaitForChildProcess(CChildProcess& child);

// Installs a service for the life of the object and puts the previous one back afterwards.
using CScopedWaitService = TScopedService<IWaitService, InstallWaitService>;
