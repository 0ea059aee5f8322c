// The shared window state: handle map, forwarding windows, the dispatch stack, focus and capture.
#include "Window/WndRegistry.h"

#include "Window/Wnd.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace
{
// Holds borrowed pointers in windows, focus and capture, so a window has to pass through
// Unregister before it dies or they dangle. The forwarders in foreign are different: that map owns
// them.
struct Registry
{
  std::unordered_map<HWND, CWnd*> windows;
  std::unordered_map<HWND, std::unique_ptr<CWnd>> foreign;
  std::vector<const CWndMessage*> dispatching;
  CWnd* focus = nullptr;
  CWnd* capture = nullptr;
  int held = 0;
};

Registry& State()
{
  static Registry registry;
  return registry;
}

// Sets the message being dispatched for the length of a call.
class CDispatchScope
{
public:
  // Stores the address, so the message must outlive the scope. The stack lets a nested dispatch
  // hide the outer message and uncover it again on return.
  explicit CDispatchScope(const CWndMessage& m) { State().dispatching.push_back(&m); }
  ~CDispatchScope() { State().dispatching.pop_back(); }
  CDispatchScope(const CDispatchScope&) = delete;
  CDispatchScope& operator=(const CDispatchScope&) = delete;
};

LRESULT Deliver(HWND hWnd, const CBusMessage& message)
{
  // Looked up at each delivery, so after Rebind the same bus registration reaches the new object.
  // A handle without a window answers 0.
  CWnd* pWnd = CWndRegistry::Find(hWnd);
  if (!pWnd)
    return 0;
  CWndMessage current;
  static_cast<CBusMessage&>(current) = message;
  current.hwnd = hWnd;
  CDispatchScope scope(current);
  return pWnd->WindowProc(message.message, message.wParam, message.lParam);
}
} // namespace

HWND CWndRegistry::Register(CWnd& wnd)
{
  // The callback needs the handle, but the bus returns it only after taking the callback. The
  // shared slot bridges this: it starts null and is filled right after registration.
  auto slot = std::make_shared<HWND>(nullptr);
  HWND hWnd = CMessageBus::Global().Register([slot](const CBusMessage& m) { return Deliver(*slot, m); });
  *slot = hWnd;
  State().windows[hWnd] = &wnd;
  return hWnd;
}

void CWndRegistry::Unregister(CWnd& wnd)
{
  Registry& r = State();
  r.windows.erase(wnd.m_hWnd);
  CMessageBus::Global().Unregister(wnd.m_hWnd);
  if (r.focus == &wnd)
    r.focus = nullptr;
  if (r.capture == &wnd)
    r.capture = nullptr;
}

void CWndRegistry::Rebind(HWND hWnd, CWnd& wnd)
{
  Registry& r = State();
  // Read before the map entry is overwritten; afterwards Find would return wnd, and focus or
  // capture held by the old object would not move.
  CWnd* pOld = Find(hWnd);
  r.windows[hWnd] = &wnd;
  if (r.focus == pOld)
    r.focus = &wnd;
  if (r.capture == pOld)
    r.capture = &wnd;
}

CWnd* CWndRegistry::Find(HWND hWnd)
{
  const auto& windows = State().windows;
  const auto it = windows.find(hWnd);
  return it == windows.end() ? nullptr : it->second;
}

CWnd* CWndRegistry::Foreign(HWND hWnd)
{
  auto& foreign = State().foreign;
  // Forwarders of targets that have gone are dropped here, so the map stays small.
  std::erase_if(foreign, [](const auto& entry) { return !CMessageBus::Global().IsRegistered(entry.first); });
  if (!hWnd || !CMessageBus::Global().IsRegistered(hWnd))
    return nullptr;
  // Inserts an empty pointer for a new handle, so repeated calls return one forwarder until its
  // target leaves the bus and a later call drops it.
  auto& pWnd = foreign[hWnd];
  if (!pWnd)
  {
    pWnd = std::make_unique<CWnd>();
    pWnd->m_hWnd = hWnd;
  }
  return pWnd.get();
}

const CWndMessage* CWndRegistry::CurrentMessage()
{
  const auto& stack = State().dispatching;
  return stack.empty() ? nullptr : stack.back();
}

CWnd*& CWndRegistry::Focus() { return State().focus; }
CWnd*& CWndRegistry::Capture() { return State().capture; }
int& CWndRegistry::FocusNotificationsHeld() { return State().held; }
