// The message bus: target table, posted-message queue, UI-thread rule and registered message names.
#include "MessageBus.h"

#include "String.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>

namespace {

// Handles count up across all buses and are never reused, so a stale handle never reaches a newer target.
std::atomic<std::uintptr_t> g_nextHandle{1};

HWND NewHandle() { return reinterpret_cast<HWND>(g_nextHandle.fetch_add(1)); }

// Creates the global bus while the library loads, on the main thread.
[[maybe_unused]] CMessageBus& g_loadTimeBus = CMessageBus::Global();

} // namespace

struct CMessageBus::State
{
  struct Posted
  {
    HWND target = nullptr;
    CBusMessage message;
  };

  mutable std::mutex mutex;
  std::thread::id uiThread = std::this_thread::get_id();
  std::unordered_map<HWND, std::shared_ptr<const BusHandler>> targets;
  std::deque<Posted> queue;
  std::shared_ptr<const std::function<void()>> wake;
  HWND mainWindow = nullptr;

  // Caller holds the mutex.
  void RequireUiThread(const char* call) const
  {
    if (std::this_thread::get_id() != uiThread)
      throw std::logic_error(std::string(call) + " called outside the UI thread");
  }

  std::shared_ptr<const BusHandler> HandlerOf(HWND target) const
  {
    std::lock_guard lock(mutex);
    const auto it = targets.find(target);
    return it == targets.end() ? nullptr : it->second;
  }
};

CMessageBus::CMessageBus() : m_state(std::make_unique<State>()) {}

CMessageBus::~CMessageBus() = default;

CMessageBus& CMessageBus::Global()
{
  static CMessageBus bus;
  return bus;
}

void CMessageBus::SetUiThread()
{
  std::lock_guard lock(m_state->mutex);
  m_state->uiThread = std::this_thread::get_id();
}

bool CMessageBus::IsUiThread() const
{
  std::lock_guard lock(m_state->mutex);
  return std::this_thread::get_id() == m_state->uiThread;
}

void CMessageBus::RequireUiThread(const char* what) const
{
  std::lock_guard lock(m_state->mutex);
  m_state->RequireUiThread(what);
}

HWND CMessageBus::Register(BusHandler handler)
{
  const HWND target = NewHandle();
  auto shared = std::make_shared<const BusHandler>(std::move(handler));
  std::lock_guard lock(m_state->mutex);
  m_state->targets.emplace(target, std::move(shared));
  return target;
}

void CMessageBus::Unregister(HWND target)
{
  // Dropped messages and the handler are destroyed after unlocking: their destructors may use the bus.
  std::deque<State::Posted> dropped;
  std::shared_ptr<const BusHandler> handler;
  {
    std::lock_guard lock(m_state->mutex);
    const auto it = m_state->targets.find(target);
    if (it == m_state->targets.end())
      return;
    handler = std::move(it->second);
    m_state->targets.erase(it);
    std::deque<State::Posted> kept;
    for (State::Posted& posted : m_state->queue)
      (posted.target == target ? dropped : kept).push_back(std::move(posted));
    m_state->queue.swap(kept);
  }
}

bool CMessageBus::IsRegistered(HWND target) const { return m_state->HandlerOf(target) != nullptr; }

LRESULT CMessageBus::Send(HWND target, UINT message, WPARAM wParam, LPARAM lParam, std::any payload)
{
  std::shared_ptr<const BusHandler> handler;
  {
    std::lock_guard lock(m_state->mutex);
    m_state->RequireUiThread("SendMessage");
    const auto it = m_state->targets.find(target);
    if (it != m_state->targets.end())
      handler = it->second;
  }
  if (!handler || !*handler)
    return 0;
  const CBusMessage sent{message, wParam, lParam, std::move(payload)};
  return (*handler)(sent);
}

BOOL CMessageBus::Post(HWND target, UINT message, WPARAM wParam, LPARAM lParam, std::any payload)
{
  std::shared_ptr<const std::function<void()>> wake;
  {
    std::lock_guard lock(m_state->mutex);
    if (m_state->targets.find(target) == m_state->targets.end())
      return FALSE;
    m_state->queue.push_back(State::Posted{target, CBusMessage{message, wParam, lParam, std::move(payload)}});
    wake = m_state->wake;
  }
  if (wake && *wake)
    (*wake)();
  return TRUE;
}

int CMessageBus::DispatchPosted()
{
  std::deque<State::Posted> batch;
  {
    std::lock_guard lock(m_state->mutex);
    m_state->RequireUiThread("DispatchPosted");
    batch.swap(m_state->queue);
  }
  int delivered = 0;
  while (!batch.empty())
  {
    State::Posted posted = std::move(batch.front());
    batch.pop_front();
    const std::shared_ptr<const BusHandler> handler = m_state->HandlerOf(posted.target);
    if (!handler || !*handler)
      continue;
    try
    {
      (*handler)(posted.message);
    }
    catch (...)
    {
      std::lock_guard lock(m_state->mutex);
      for (State::Posted& later : m_state->queue)
        batch.push_back(std::move(later));
      m_state->queue.swap(batch);
      throw;
    }
    ++delivered;
  }
  return delivered;
}

std::size_t CMessageBus::PendingCount() const
{
  std::lock_guard lock(m_state->mutex);
  return m_state->queue.size();
}

void CMessageBus::SetWakeHandler(std::function<void()> wake)
{
  auto shared = wake ? std::make_shared<const std::function<void()>>(std::move(wake)) : nullptr;
  std::lock_guard lock(m_state->mutex);
  m_state->wake = std::move(shared);
}

void CMessageBus::SetMainWindow(HWND target)
{
  std::lock_guard lock(m_state->mutex);
  m_state->mainWindow = target;
}

HWND CMessageBus::GetMainWindow() const
{
  std::lock_guard lock(m_state->mutex);
  return m_state->mainWindow;
}

CBusTarget::CBusTarget(BusHandler handler, CMessageBus& bus) : m_pBus(&bus), m_hWnd(bus.Register(std::move(handler))) {}

CBusTarget::CBusTarget(CBusTarget&& other) noexcept : m_pBus(other.m_pBus), m_hWnd(other.m_hWnd)
{
  other.m_pBus = nullptr;
  other.m_hWnd = nullptr;
}

CBusTarget& CBusTarget::operator=(CBusTarget&& other) noexcept
{
  if (this != &other)
  {
    Reset();
    m_pBus = other.m_pBus;
    m_hWnd = other.m_hWnd;
    other.m_pBus = nullptr;
    other.m_hWnd = nullptr;
  }
  return *this;
}

void CBusTarget::Reset()
{
  if (m_pBus && m_hWnd)
    m_pBus->Unregister(m_hWnd);
  m_pBus = nullptr;
  m_hWnd = nullptr;
}

void SetUiThread() { CMessageBus::Global().SetUiThread(); }

BOOL IsUiThread() { return CMessageBus::Global().IsUiThread() ? TRUE : FALSE; }

void RequireUiThread(const char* what) { CMessageBus::Global().RequireUiThread(what); }

LRESULT SendMessage(HWND target, UINT message, WPARAM wParam, LPARAM lParam, std::any payload)
{
  return CMessageBus::Global().Send(target, message, wParam, lParam, std::move(payload));
}

BOOL PostMessage(HWND target, UINT message, WPARAM wParam, LPARAM lParam, std::any payload)
{
  return CMessageBus::Global().Post(target, message, wParam, lParam, std::move(payload));
}

int DispatchPosted() { return CMessageBus::Global().DispatchPosted(); }

void SetWakeHandler(std::function<void()> wake) { CMessageBus::Global().SetWakeHandler(std::move(wake)); }

void SetMainWindow(HWND target) { CMessageBus::Global().SetMainWindow(target); }

HWND GetMainWindow() { return CMessageBus::Global().GetMainWindow(); }

UINT RegisterWindowMessage(LPCTSTR name)
{
  static std::mutex mutex;
  static std::unordered_map<std::string, UINT> numbers;
  static UINT next = 0xC000;
  if (!name || !*name)
    return 0;
  CString key(name);
  key.MakeLower();
  std::lock_guard lock(mutex);
  if (const auto it = numbers.find(key.str()); it != numbers.end())
    return it->second;
  if (next > 0xFFFF)
    return 0;
  numbers.emplace(key.str(), next);
  return next++;
}
