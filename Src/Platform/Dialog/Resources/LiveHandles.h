// Handles of shared resources (menus, bitmaps): a handle is the address of the resource's content,
// which is shared by every object that holds it. The set of live contents lets a raw handle that
// the program passes back (AppendMenu with MF_POPUP, a control's SetBitmap) be checked and shared,
// so a stale handle is refused instead of followed. T derives from CLiveHandle<T> first, so a
// handle and its CLiveHandle share one address.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_set>

template <class T>
class CLiveHandle : public std::enable_shared_from_this<T>
{
public:
  // The content behind a handle, shared; null for a null or stale handle.
  static std::shared_ptr<T> Share(const T* handle)
  {
    std::lock_guard lock(Mutex());
    if (!handle || !Live().count(static_cast<const void*>(handle)))
      return nullptr;
    return const_cast<T*>(handle)->weak_from_this().lock();
  }

protected:
  CLiveHandle()
  {
    std::lock_guard lock(Mutex());
    Live().insert(static_cast<const void*>(this));
  }
  CLiveHandle(const CLiveHandle&) = delete;
  CLiveHandle& operator=(const CLiveHandle&) = delete;
  ~CLiveHandle()
  {
    std::lock_guard lock(Mutex());
    Live().erase(static_cast<const void*>(this));
  }

private:
  static std::unordered_set<const void*>& Live()
  {
    static std::unordered_set<const void*> live;
    return live;
  }
  static std::mutex& Mutex()
  {
    static std::mutex mutex;
    return mutex;
  }
};
