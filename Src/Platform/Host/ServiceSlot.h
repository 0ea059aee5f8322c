// The two pieces every Host service shares: the slot that holds the installed implementation (a
// null one until another is installed) and the scoped installer that tests use.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

// Holds the installed implementation of interface I; Null is installed when nothing else is.
template <class I, class Null>
class TServiceSlot
{
public:
  // Installs service and returns the previous one; nullptr installs a new Null.
  std::unique_ptr<I> Install(std::unique_ptr<I> service)
  {
    if (!service)
      service = std::make_unique<Null>();
    std::lock_guard lock(m_mutex);
    std::swap(m_service, service);
    return service;
  }

  // The installed service. Used without the lock, so a service may lead to another call of itself.
  I& Get()
  {
    std::lock_guard lock(m_mutex);
    return *m_service;
  }

private:
  std::mutex m_mutex;
  std::unique_ptr<I> m_service = std::make_unique<Null>();
};

// Installs a service for the life of the object through Install and puts the previous one back
// afterwards.
template <class I, std::unique_ptr<I> (*Install)(std::unique_ptr<I>)>
class TScopedService
{
public:
  explicit TScopedService(std::unique_ptr<I> service)
      : m_pService(service.get()), m_previous(Install(std::move(service)))
  {
  }
  ~TScopedService() { Install(std::move(m_previous)); }
  TScopedService(const TScopedService&) = delete;
  TScopedService& operator=(const TScopedService&) = delete;

  // The installed service; owned by the installation.
  I* Get() const { return m_pService; }

private:
  I* m_pService;
  std::unique_ptr<I> m_previous;
};
