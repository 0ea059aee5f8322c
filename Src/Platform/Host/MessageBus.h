// The message bus that carries the program's numbered window messages between its libraries:
// targets register a handler and get a handle, SendMessage calls a handler at once on the UI
// thread, PostMessage queues a message from any thread until the UI thread dispatches it.
#pragma once

#include "Types.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>

// The first number of the program's own messages.
inline constexpr UINT WM_USER = 0x0400;

// One message as its handler sees it. The message owns its payload: a posted text is a copy that
// lives until the message has been handled or dropped.
struct CBusMessage
{
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::any payload;

  // The payload as a T, or nullptr when there is none or it holds another type.
  template <class T>
  const T* Payload() const
  {
    return std::any_cast<T>(&payload);
  }
};

using BusHandler = std::function<LRESULT(const CBusMessage&)>;

class CMessageBus
{
public:
  // A bus whose UI thread is the creating thread.
  CMessageBus();
  ~CMessageBus();
  CMessageBus(const CMessageBus&) = delete;
  CMessageBus& operator=(const CMessageBus&) = delete;

  // The program's bus, created while the library loads, so its UI thread is the main thread.
  static CMessageBus& Global();

  // The calling thread becomes the UI thread: the only one that may send and dispatch.
  void SetUiThread();
  bool IsUiThread() const;
  // Throws std::logic_error naming what on any thread but the UI thread.
  void RequireUiThread(const char* what) const;

  // Registers a handler; the handle is unique among all buses and never reused during the run.
  HWND Register(BusHandler handler);
  // Removes the target and drops the messages queued for it. Unknown handles are ignored.
  void Unregister(HWND target);
  bool IsRegistered(HWND target) const;

  // Calls the target's handler and returns its result; 0 for an unknown or unregistered target.
  // Throws std::logic_error when called outside the UI thread. A handler's exception passes through.
  LRESULT Send(HWND target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0, std::any payload = {});

  // Queues a message with its owned payload and then calls the wake handler; any thread.
  // FALSE (payload freed) when the target is not registered.
  BOOL Post(HWND target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0, std::any payload = {});

  // Delivers the messages queued so far, in posting order, and returns how many were delivered.
  // Messages whose target has gone are dropped; messages posted while dispatching wait for the
  // next call. Throws std::logic_error outside the UI thread. A handler's exception passes through;
  // its message is spent and the messages after it stay queued, ahead of newer posts.
  int DispatchPosted();
  std::size_t PendingCount() const;

  // Called after every successful post, on the posting thread, so the GUI can schedule a dispatch.
  void SetWakeHandler(std::function<void()> wake);

  // The target of the messages the libraries send to the main window; nullptr until set.
  void SetMainWindow(HWND target);
  HWND GetMainWindow() const;

private:
  struct State;
  std::unique_ptr<State> m_state;
};

// A registration that ends with its owner: unregisters the target on destruction.
class CBusTarget
{
public:
  CBusTarget() = default;
  explicit CBusTarget(BusHandler handler, CMessageBus& bus = CMessageBus::Global());
  ~CBusTarget() { Reset(); }
  CBusTarget(CBusTarget&& other) noexcept;
  CBusTarget& operator=(CBusTarget&& other) noexcept;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }
  // Unregisters now; the handle stays dead.
  void Reset();

private:
  CMessageBus* m_pBus = nullptr;
  HWND m_hWnd = nullptr;
};

// The program's calls, on the global bus.
void SetUiThread();
BOOL IsUiThread();
// Throws std::logic_error naming what (a call that only the UI thread may make) on any other thread.
void RequireUiThread(const char* what);
LRESULT SendMessage(HWND target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0, std::any payload = {});
BOOL PostMessage(HWND target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0, std::any payload = {});
int DispatchPosted();
void SetWakeHandler(std::function<void()> wake);
void SetMainWindow(HWND target);
HWND GetMainWindow();

// A message number for a name, the same for the whole run (names compare ignoring ASCII case):
// 0xC000 and up. 0 for nullptr or "" and once the range is used up.
UINT RegisterWindowMessage(LPCTSTR name);
