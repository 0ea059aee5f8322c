// GUID generation from a seeded 64-bit generator, guarded for use from several threads.
#include "Guid.h"

#include <mutex>
#include <random>

namespace {

// Both functions work on one process-wide state, created on first use, and hold its mutex while
// they touch it. A flag there decides whether the next GUID comes from the random engine or the
// counter; formatting then uses local copies after the lock is released.
struct GuidSource
{
  std::mutex mutex;
  std::mt19937_64 random{std::random_device{}() ^ (static_cast<std::uint64_t>(std::random_device{}()) << 32)};
  bool sequence = false;
  ULONGLONG next = 1;
};

GuidSource& Source()
{
  static GuidSource source;
  return source;
}

} // namespace

CString CreateGuidString()
{
  std::uint64_t hi = 0, lo = 0;
  {
    GuidSource& s = Source();
    std::lock_guard lock(s.mutex);
    if (s.sequence)
      lo = s.next++;
    else
    {
      hi = s.random();
      lo = s.random();
      // The low 16 bits of hi print as the third group, so 0xABCD becomes 4BCD.
      hi = (hi & ~0xF000ULL) | 0x4000ULL;                              // version 4
      lo = (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL; // RFC variant
    }
  }
  CString text;
  text.Format("{%08X-%04X-%04X-%04X-%04X%08X}", static_cast<DWORD>(hi >> 32),
              static_cast<DWORD>((hi >> 16) & 0xFFFF), static_cast<DWORD>(hi & 0xFFFF),
              static_cast<DWORD>(lo >> 48), static_cast<DWORD>((lo >> 32) & 0xFFFF),
              static_cast<DWORD>(lo & 0xFFFFFFFF));
  return text;
}

void SetGuidTestSequence(bool enabled, ULONGLONG first)
{
  GuidSource& s = Source();
  std::lock_guard lock(s.mutex);
  s.sequence = enabled;
  s.next = first;
}
