// The refresh of a realised control from its model, taken once at the next turn of the event loop
// however many changes the program pushes before it (a page fills a grid cell by cell), and a
// token that tells a caller whether the peer still exists after a model call.
#pragma once

#include <functional>
#include <memory>

class wxWindow;

class CWxDeferredSync
{
public:
  explicit CWxDeferredSync(std::function<void()> sync) : m_sync(std::move(sync)) {}
  ~CWxDeferredSync() { *m_pAlive = false; }
  CWxDeferredSync(const CWxDeferredSync&) = delete;
  CWxDeferredSync& operator=(const CWxDeferredSync&) = delete;

  // Asks for one refresh on the widget's event loop; nothing when one is pending or no widget.
  void Schedule(wxWindow* pWidget);
  // Runs a pending refresh now.
  void Flush();
  // Runs the refresh now (a pending one is taken with it).
  void Run();
  // True while the owner lives: held across a model call that may destroy it.
  std::shared_ptr<const bool> Alive() const { return m_pAlive; }

private:
  std::function<void()> m_sync;
  std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
  bool m_bPending = false;
};
